/*
 * Checks how a scene item takes its values from a SAmbianceAct byte record and keeps those that
 * come from elsewhere. The record tests write known bytes with OvBytes, load them through
 * ov2_setDataValue() and read them back by getter, so the expected numbers double as a map of the
 * record. The last case covers the text item, which copies of a scene item share by reference
 * count.
 */
#include <QtTest>

#include "AmbianceObj/qambscene.h"
#include "globalclass/mysceneitemdata.h"
#include "logcapture.h"
#include "ovbytes.h"

class TestMySceneItemData : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void paramPositions_data();
    void paramPositions();
    void fromActRecord();
    void nullRecord();
    void sharedText();
};

void TestMySceneItemData::defaults()
{
    MySceneItemData free;
    QCOMPARE(free.getScene(), static_cast<QAmbScene *>(nullptr));
    QCOMPARE(int(free.getAction()), 0);
    QCOMPARE(free.getStationId(), 0);
    QVERIFY(free.getExtraData().isEmpty());
    QVERIFY(!free.getTextItem());
    QAmbScene *scene = reinterpret_cast<QAmbScene *>(quintptr(0x10));   // only stored, never used
    MySceneItemData owned(scene);
    QCOMPARE(owned.getScene(), scene);
    QCOMPARE(int(owned.getDmxChannelMask()), 0);
}

void TestMySceneItemData::paramPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("stored");
    QTest::newRow("0") << 0 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << false;
    QTest::newRow("-1") << -1 << false;
}

void TestMySceneItemData::paramPositions()
{
    QFETCH(int, position);
    QFETCH(bool, stored);
    SAmbianceAct act;
    // Each byte holds its own offset, so a value read back tells where it came from: parameters 0
    // to 3 sit at bytes 2 to 5, extra parameters 0 to 2 at bytes 6 to 8.
    for (int i = 2; i < 9; ++i)
        OvBytes::putU8(act.bytes(), i, quint8(i));
    MySceneItemData item;
    QVERIFY(item.ov2_setDataValue(&act));
    LogCapture cap;
    // Value first, position second. At position 3 the 7 replaces the loaded 5; for 4 and -1 the
    // item logs a message and both groups keep their loaded values.
    item.setParam(7, position);
    QCOMPARE(cap.contains(QStringLiteral("offset out of range")), !stored);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(int(item.getParam(i)), (stored && i == position) ? 7 : i + 2);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(item.getExtraParam(i)), i + 6);
    QCOMPARE(int(item.getParam(4)), 0);
    QCOMPARE(int(item.getParam(-1)), 0);
    QCOMPARE(int(item.getExtraParam(3)), 0);
}

void TestMySceneItemData::fromActRecord()
{
    SAmbianceAct act;
    QByteArray &b = act.bytes();
    // 0xEE marks bytes that the getters below must not pick up: 0, 9 and those from 14 on.
    OvBytes::putU8(b, 0, 0xEE);
    OvBytes::putU8(b, 1, MySceneItemData::kActionDmx);
    for (int i = 0; i < 4; ++i)
        OvBytes::putU8(b, 2 + i, quint8(0x10 + i));
    OvBytes::putU8(b, 9, 0xEE);
    // Little-endian: 0xA1B2 is stored as B2 at byte 10 and A1 at byte 11.
    OvBytes::putLe16(b, 10, 0xA1B2);
    OvBytes::putLe16(b, 12, 0x0304);
    for (int i = 14; i < SAmbianceAct::kSize; ++i)
        OvBytes::putU8(b, i, 0xEE);

    MySceneItemData item;
    // This and the next five values are set before the load, so a load that reset them would show.
    item.setStationId(9);
    item.setExtraData(QByteArray("\x01\x02", 2));
    item.setDmxChannelMask(0x03);
    item.setByte1(4);
    item.setByte2(5);
    QExplicitlySharedDataPointer<MyTextItem> text(new MyTextItem);
    item.setTextItem(text);
    QVERIFY(item.ov2_setDataValue(&act));

    QCOMPARE(int(item.getAction()), 71);
    QCOMPARE(int(item.getParam0()), 0x10);
    QCOMPARE(int(item.getParam1()), 0x11);
    QCOMPARE(int(item.getParam2()), 0x12);
    QCOMPARE(int(item.getParam3()), 0x13);
    QCOMPARE(item.getWord1(), quint16(0xA1B2));
    QCOMPARE(item.getWord2(), quint16(0x0304));
    // what the file reader resolves itself stays
    QCOMPARE(item.getStationId(), 9);
    QCOMPARE(item.getExtraData(), QByteArray("\x01\x02", 2));
    QCOMPARE(int(item.getDmxChannelMask()), 3);
    QCOMPARE(int(item.getByte1()), 4);
    QCOMPARE(int(item.getByte2()), 5);
    QCOMPARE(item.getTextItem().data(), text.data());
}

void TestMySceneItemData::nullRecord()
{
    MySceneItemData item;
    item.setAction(18);
    item.setParam(3, 1);
    // A null record is refused with false before any field changes.
    QVERIFY(!item.ov2_setDataValue(nullptr));
    QCOMPARE(int(item.getAction()), 18);
    QCOMPARE(int(item.getParam1()), 3);
}

void TestMySceneItemData::sharedText()
{
    QExplicitlySharedDataPointer<MyTextItem> first(new MyTextItem);
    first->setText(QStringLiteral("Bonjour"));
    MySceneItemData item;
    item.setAction(MySceneItemData::kActionText);
    item.setTextItem(first);
    MySceneItemData copy = item;
    QCOMPARE(copy.getTextItem().data(), first.data());
    // The holders are first, item and copy. QExplicitlySharedDataPointer does not clone on write,
    // so giving one item another text takes a new pointer, as below; setText() on the shared
    // object would change both.
    QCOMPARE(int(first->ref.loadRelaxed()), 3);

    QExplicitlySharedDataPointer<MyTextItem> second(new MyTextItem);
    second->setText(QStringLiteral("Bonsoir"));
    copy.setTextItem(second);
    QCOMPARE(item.getTextItem()->getText(), QStringLiteral("Bonjour"));
    QCOMPARE(copy.getTextItem()->getText(), QStringLiteral("Bonsoir"));
    // copy has let go of the old text; first and item still hold it.
    QCOMPARE(int(first->ref.loadRelaxed()), 2);
}

QTEST_GUILESS_MAIN(TestMySceneItemData)
#include "tst_mysceneitemdata.moc"
