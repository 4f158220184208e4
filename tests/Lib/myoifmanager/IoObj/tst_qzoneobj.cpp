/*
 * Tests zones, which carry a name, an address, four images and a list of temperature sensors,
 * first alone and then inside an installation manager. A zone can be built empty or from a
 * fixed-layout record, whose flags, images and name are decoded in the constructor. The sensor
 * list takes temperature objects without duplicates and keeps its order on replacement. The stream
 * holds a version and a counted text, and faulty input must not alter the zone. The manager tests
 * look zones up by offset, serial or sensor.
 */
#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>

#include "../LinkObj/tst_qbaselink_fixture.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qtempio.h"
#include "IoObj/qzoneobj.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"

class TestQZoneObj : public QObject
{
    Q_OBJECT
private slots:
    void newZone();
    void addressTexts();
    void images();
    void legacyRecord_data();
    void legacyRecord();
    void nameBoundedWithoutCodec();
    void sensors();
    void replaceTempIo();
    void stream();
    void streamFaults();
    void installationZones();
    void abstractReference();
};

void TestQZoneObj::newZone()
{
    QZoneObj zone;
    QCOMPARE(zone.getName(), QStringLiteral("New zone"));
    QCOMPARE(int(zone.getImage(0)), 212);
    QCOMPARE(int(zone.getImage(1)), 211);
    QVERIFY(zone.isVisibleOnScreen());
    QVERIFY(!zone.isExpanded());
    QCOMPARE(zone.getSerial(), 0xF7000000u);
    QCOMPARE(zone.getNodeIcon(true), QStringLiteral(":/Icons/ZoneIco"));
    QVERIFY(!zone.getRoom());
}

void TestQZoneObj::addressTexts()
{
    QZoneObj zone;
    zone.setName(QStringLiteral("Hall"));
    zone.setOv2Offset(18);
    // The flag selects the notation: 18 becomes 0x000012 in six hex digits when true and plain 18
    // when false. The serial below puts the same 0x12 under a top byte of 0xF7.
    QCOMPARE(zone.getAbsoluteAdrInString(true), QStringLiteral("0x000012"));
    QCOMPARE(zone.getAbsoluteNumberInString(false), QStringLiteral("18"));
    QCOMPARE(zone.getNameWithAddress(true), QStringLiteral("Hall [0x000012]"));
    QCOMPARE(zone.getSerial(), 0xF7000012u);
}

void TestQZoneObj::images()
{
    QZoneObj zone;
    zone.setImage(7, 3);
    QCOMPARE(int(zone.getImage(3)), 7);
    // indexes outside 0-3 neither read nor write anything
    zone.setImage(99, 4);
    zone.setImage(99, -1);
    QCOMPARE(int(zone.getImage(4)), 0);
    QCOMPARE(int(zone.getImage(-1)), 0);
    QCOMPARE(int(zone.getImage(0)), 212);
    QCOMPARE(int(zone.getImage(1)), 211);
    QCOMPARE(int(zone.getImage(2)), 0);
}

void TestQZoneObj::legacyRecord_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<bool>("visible");
    // Bit 0x80 means expanded and bit 0x04 visible, so 0x84 sets both; the 0x80 row shows that the
    // two are independent.
    QTest::newRow("0x84") << 0x84 << true << true;
    QTest::newRow("0x00") << 0x00 << false << false;
    QTest::newRow("0x80") << 0x80 << true << false;
}

void TestQZoneObj::legacyRecord()
{
    QFETCH(int, flags);
    QFETCH(bool, expanded);
    QFETCH(bool, visible);
    SZone rec;
    rec.bytes()[1] = char(flags);
    // Bytes 4 to 11 hold the four images as 16-bit little-endian numbers: 01 00 is image 1 and 04
    // 00 is image 4.
    rec.bytes().replace(4, 8, QByteArray::fromHex("0100020003000400"));
    // The name starts at byte 20. The word has six bytes and left(5) drops the last, which is why
    // the expected text ends in "jou". Byte 0xE9 becomes é through the codec.
    rec.bytes().replace(20, 5, QByteArray("S\xe9jour", 6).left(5));
    QZoneObj zone(&rec, QTextCodec::codecForName("Windows-1252"));
    QCOMPARE(zone.isExpanded(), expanded);
    QCOMPARE(zone.isVisibleOnScreen(), visible);
    QCOMPARE(int(zone.getImage(0)), 1);
    QCOMPARE(int(zone.getImage(3)), 4);
    QCOMPARE(zone.getName(), QStringLiteral("S\u00e9jou"));
    // Without a record the zone falls back to the defaults of a new one.
    QZoneObj none(nullptr, nullptr);
    QCOMPARE(none.getName(), QStringLiteral("New zone"));
}

void TestQZoneObj::nameBoundedWithoutCodec()
{
    // a name that fills its 64 bytes stops there, even when more bytes follow
    class LongZone : public QOv2Record
    {
    public:
        LongZone() : QOv2Record(120) {}
    };
    LongZone big;
    // Fills the record from byte 20 to its end at 120. The name field ends after byte 83, so 36
    // further letters follow with no terminator, and a read up to the first zero byte would run
    // into them.
    big.bytes().replace(20, 100, QByteArray(100, 'n'));
    QZoneObj zone(reinterpret_cast<const SZone *>(&big), nullptr);
    QCOMPARE(zone.getName(), QString(64, QLatin1Char('n')));
    SZone rec;
    // Here the name fills its field exactly, so the length limit alone has to end it.
    rec.bytes().replace(20, 64, QByteArray(64, 'z'));
    QZoneObj exact(&rec, nullptr);
    QCOMPARE(exact.getName(), QString(64, QLatin1Char('z')));
}

void TestQZoneObj::sensors()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QTempIo *a = module.add(QBaseIo::make<QTempIo>(&module, 0));
    QTempIo *b = module.add(QBaseIo::make<QTempIo>(&module, 1));
    QBaseIo *relay = module.addIo(1);
    // Declared after the module, so the zone is destroyed first and its list does not outlive the
    // sensors it points to.
    QZoneObj zone;
    zone.addTempIo(a);
    // The repeated sensor is ignored: three calls leave two entries, and b sits at index 1.
    zone.addTempIo(a);
    zone.addTempIo(b);
    QCOMPARE(zone.getNumberOfTempIo(), 2);
    QCOMPARE(zone.getTempIo(1), b);
    QVERIFY(!zone.getTempIo(2));
    QVERIFY(!zone.getTempIo(-1));
    QVERIFY(zone.isInList(a));
    LogCapture cap;
    QVERIFY(!zone.isInList(relay));
    QVERIFY(!zone.isInList(nullptr));
    // Counted before the removals, so it covers just the two lookups: the relay and the null
    // pointer are each reported as not being a sensor.
    QCOMPARE(cap.messages().count(QStringLiteral("Is not a tempio")), 2);
    QVERIFY(!zone.removeTempIo(relay));
    QVERIFY(!zone.removeTempIo(nullptr));
    QVERIFY(zone.removeTempIo(a));
    // The second removal fails because the duplicate add stored nothing extra.
    QVERIFY(!zone.removeTempIo(a));
    QCOMPARE(zone.getTempIoList(), (QList<QBaseIo *>{b}));
    zone.clearTempIo();
    QCOMPARE(zone.getNumberOfTempIo(), 0);
}

void TestQZoneObj::replaceTempIo()
{
    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QTempIo *a = module.add(QBaseIo::make<QTempIo>(&module, 0));
    QTempIo *b = module.add(QBaseIo::make<QTempIo>(&module, 1));
    QTempIo *c = module.add(QBaseIo::make<QTempIo>(&module, 2));
    QTempIo *d = module.add(QBaseIo::make<QTempIo>(&module, 3));
    QBaseIo *relay = module.addIo(1);
    QZoneObj zone;
    zone.setName(QStringLiteral("Upstairs"));
    zone.setTempIoList({a, b, c});
    // The new sensor takes over the position of the old one: a, b, c becomes a, d, c rather than
    // a, c, d.
    zone.replaceTempIo(b, d);
    QCOMPARE(zone.getTempIoList(), (QList<QBaseIo *>{a, d, c}));
    LogCapture cap;
    // b has already been replaced, so it is no longer a valid sensor to exchange; the message
    // names the zone.
    zone.replaceTempIo(b, a);
    QVERIFY(cap.containsPart(QStringLiteral("does not belong to Upstairs")));
    zone.replaceTempIo(a, relay);
    QVERIFY(cap.containsPart(QStringLiteral("does not have the same type as")));
    // Giving the relay the type number of the sensor gets it past the type check, so that the
    // class check behind it is reached. The relay is still not a QTempIo and must be refused.
    relay->setOv2Type(a->getOv2Type());
    zone.replaceTempIo(a, relay);
    QVERIFY(cap.contains(QStringLiteral("Unable to convert QBaseIo to QTempIo")));
    zone.replaceTempIo(nullptr, a);
    QCOMPARE(zone.getTempIoList(), (QList<QBaseIo *>{a, d, c}));
}

void TestQZoneObj::stream()
{
    QZoneObj zone;
    zone.setParamNg(QStringLiteral("option é"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        zone.serializeParam(out);
    }
    // Version 1, then the length in bytes, not characters: the text has 8 characters, but é takes
    // two bytes in UTF-8, giving 9.
    QCOMPARE(bytes.left(8), QByteArray::fromHex("00000001" "00000009"));
    QZoneObj back;
    QDataStream in(bytes);
    back.deSerializeParam(in);
    QCOMPARE(back.getParamNg(), QStringLiteral("option é"));

    QZoneObj empty;
    // A non-empty text beforehand shows that a length of 0 clears the parameter rather than
    // leaving it as it was.
    empty.setParamNg(QStringLiteral("x"));
    QDataStream zero(QByteArray::fromHex("00000001" "00000000"));
    empty.deSerializeParam(zero);
    QVERIFY(empty.getParamNg().isEmpty());
}

void TestQZoneObj::streamFaults()
{
    QZoneObj zone;
    zone.setName(QStringLiteral("Hall"));
    zone.setParamNg(QStringLiteral("keep"));
    LogCapture cap;
    {
        // a byte count far beyond what the stream holds allocates nothing
        QDataStream in(QByteArray::fromHex("00000001" "7fffffff" "4142"));
        zone.deSerializeParam(in);
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QCOMPARE(zone.getParamNg(), QStringLiteral("keep"));
        QVERIFY(cap.contains(QStringLiteral("deSerializeParam Unable to extract memo param NG")));
    }
    {
        QDataStream in(QByteArray::fromHex("00000002" "00000000"));
        zone.deSerializeParam(in);
        QVERIFY(cap.contains(QStringLiteral("Version of memo param NG not handled for Hall")));
        QCOMPARE(zone.getParamNg(), QStringLiteral("keep"));
    }
    {
        // Two bytes cannot fill the 32-bit version, so the load fails before any length is read.
        QDataStream in(QByteArray::fromHex("0000"));
        zone.deSerializeParam(in);
        QVERIFY(cap.contains(QStringLiteral("deSerializeParam Unable to extract version of memo param NG")));
    }
}

void TestQZoneObj::installationZones()
{
    MyOifManager oif;
    // The spy is connected before the zone is added, otherwise the signal would be missed.
    QSignalSpy modified(&oif, &MyOifManager::modified);
    QZoneObj *first = oif.addZone();
    QCOMPARE(modified.count(), 1);
    QVERIFY(oif.isModified());
    first->setOv2Offset(3);
    auto *second = new QZoneObj;
    second->setOv2Offset(5);
    oif.appendZone(second);
    // Appending the same zone again has no effect: with the first zone the list has 2 entries, not
    // 3.
    oif.appendZone(second);
    QCOMPARE(oif.getZoneList().size(), 2);
    QCOMPARE(oif.getZoneByOv2Offset(5), second);
    QCOMPARE(oif.getZoneByOv2Offset(3), first);
    QCOMPARE(oif.getZoneBySerial(0xF7000005u), second);
    // The low part, 5, matches a zone but the top byte does not, so the lookup has to compare the
    // whole serial.
    QVERIFY(!oif.getZoneBySerial(0xFC000005u));
    QVERIFY(!oif.getZoneByOv2Offset(4));
    // an offset changed after the first lookup is still found
    first->setOv2Offset(9);
    QCOMPARE(oif.getZoneByOv2Offset(9), first);
    // The offset the zone had before must no longer lead to it.
    QVERIFY(!oif.getZoneByOv2Offset(3));

    LocalModule<LinkTestModule> moduleHeld(3);
    LinkTestModule &module = *moduleHeld;
    QTempIo *sensor = module.add(QBaseIo::make<QTempIo>(&module, 0));
    QBaseIo *relay = module.addIo(1);
    second->addTempIo(sensor);
    QCOMPARE(oif.getZonesContainingIo(sensor), (QList<QZoneObj *>{second}));
    LogCapture cap;
    // Asking a zone directly about a relay logs a message, as the sensor test shows. This search
    // has to return an empty list without logging.
    QVERIFY(oif.getZonesContainingIo(relay).isEmpty());
    QCOMPARE(cap.count(), 0);
    oif.clear();
    QVERIFY(oif.getZoneList().isEmpty());
    // After clearing, an offset that was found before must give null, so the lookup may not keep
    // stale entries.
    QVERIFY(!oif.getZoneByOv2Offset(5));
}

void TestQZoneObj::abstractReference()
{
    QZoneObj zone;
    zone.setName(QStringLiteral("Hall"));
    zone.setOv2Offset(18);
    const MyAbstractObject ref(&zone);
    QCOMPARE(ref.getZone(), &zone);
    QCOMPARE(ref.getSerial(), 0xF7000012u);
    // The serial fills the upper 32 bits and the lower half is 0. It is widened before the shift
    // because shifting a 32-bit value by 32 is undefined. The flag makes no difference for a zone.
    QCOMPARE(ref.getUid(false), qint64(quint64(0xF7000012u) << 32));
    QCOMPARE(ref.getUid(true), qint64(quint64(0xF7000012u) << 32));
    QCOMPARE(ref.getNodeText(), QStringLiteral("Hall"));
    QCOMPARE(ref.getNodeIcon(), QStringLiteral(":/Icons/ZoneIco"));
    QCOMPARE(ref.getTypeIo(), 0);
}

QTEST_GUILESS_MAIN(TestQZoneObj)
#include "tst_qzoneobj.moc"
