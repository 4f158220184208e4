/*
 * Checks how the sound, DALI and colour records go through QDataStream, and what is left in them
 * when the bytes are too short or carry a version they do not know. The helpers turn a record into
 * bytes, or build bytes by hand, and read them into a record that a test may have filled
 * beforehand, so that a value stored by mistake shows up. Writer and reader both call
 * OvStream::prepare before the first field, which keeps the two sides on the same stream settings.
 * The other tests cover comparison, the on/off flag and the debug text.
 */
#include <QtTest>

#include "logcapture.h"
#include "mysoundiostatus.h"
#include "myowoskefaiostatus.h"
#include "ovstream.h"
#include "Tools/mycoloritem.h"

namespace {

template <typename T> QByteArray streamOf(const T &v)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << v;
    return bytes;
}

template <typename T> QDataStream::Status readInto(const QByteArray &bytes, T &v)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    s >> v;
    return s.status();
}

// The layout is four bytes of version, one byte each for status, source and volume, then the
// double and three more single bytes. The tests for source clamping and for short input depend on
// this order.
QByteArray soundBytes(qint8 source)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    OvStream::prepare(s);
    s << qint32(1) << qint8(0x60) << source << qint8(30) << 99.5 << qint8(40) << qint8(3) << qint8(2);
    return bytes;
}

} // namespace

class TestMySoundIoStatus : public QObject
{
    Q_OBJECT
private slots:
    void soundSourceClamp_data();
    void soundSourceClamp();
    void soundFrequencyTolerance();
    void shortStreamsStoreNothing();
    void unknownVersions();
    void daliOnOffFlag();
    void soundTextForm_data();
    void soundTextForm();
    void colorItem();
};

void TestMySoundIoStatus::soundSourceClamp_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("stored");
    QTest::newRow("aux 2") << 1 << 1;
    QTest::newRow("7 is the tuner") << 7 << 4;
    QTest::newRow("-1 is the tuner") << -1 << 4;
}

void TestMySoundIoStatus::soundSourceClamp()
{
    QFETCH(int, source);
    QFETCH(int, stored);
    MySoundIoStatus v;
    QCOMPARE(readInto(soundBytes(qint8(source)), v), QDataStream::Ok);
    QCOMPARE(v.getSource(), stored);
    QCOMPARE(v.getStatus(), 0x60);
    QCOMPARE(int(v.getVolume()), 30);
    QVERIFY(!v.getSourceText().isEmpty());
    QCOMPARE(MySoundIoStatus::getSourceText(5), QString());
}

void TestMySoundIoStatus::soundFrequencyTolerance()
{
    QVERIFY(QMetaType::type("MySoundIoStatus") != QMetaType::UnknownType);
    MySoundIoStatus a, b;
    a.setFrequency(99.50);
    // 99.505 is 0.005 away from 99.50 and still counts as equal, while 99.52 is 0.02 away and does
    // not. An exact comparison of the doubles would fail the first check.
    b.setFrequency(99.505);
    QVERIFY(a == b);
    b.setFrequency(99.52);
    QVERIFY(a != b);
    MySoundIoStatus back;
    QCOMPARE(readInto(streamOf(a), back), QDataStream::Ok);
    QVERIFY(back == a);
}

void TestMySoundIoStatus::shortStreamsStoreNothing()
{
    MySoundIoStatus sound;
    sound.setVolume(55);
    sound.setSource(2);
    // Ten bytes hold the version, status, source and volume, and then break off inside the double.
    // Source 1 and volume 30 have been passed by then, yet the record must still hold 2 and 55.
    QCOMPARE(readInto(soundBytes(1).left(10), sound), QDataStream::ReadPastEnd);
    QCOMPARE(int(sound.getVolume()), 55);
    QCOMPARE(sound.getSource(), 2);

    MyOwoskefaIoStatus dali;
    dali.setValue(40);
    // A complete record takes 13 bytes, so seven end in the middle of a four-byte field.
    QCOMPARE(readInto(streamOf(MyOwoskefaIoStatus()).left(7), dali), QDataStream::ReadPastEnd);
    QCOMPARE(int(dali.getValue()), 40);

    MyColorItem color;
    color.setName("red");
    // After version 1 come three of the four bytes that give the length of the name.
    QCOMPARE(readInto(QByteArray::fromHex("00000001000000"), color), QDataStream::ReadPastEnd);
    QCOMPARE(color.getName(), QString("red"));
}

void TestMySoundIoStatus::unknownVersions()
{
    LogCapture cap;
    MySoundIoStatus sound;
    // Nothing follows the version number, so the corrupt status has to come from the version
    // check; reading on would give ReadPastEnd instead.
    QCOMPARE(readInto(QByteArray::fromHex("00000002"), sound), QDataStream::ReadCorruptData);
    MyOwoskefaIoStatus dali;
    QCOMPARE(readInto(QByteArray::fromHex("00000003"), dali), QDataStream::ReadCorruptData);
    MyColorItem color;
    QCOMPARE(readInto(QByteArray::fromHex("00000004"), color), QDataStream::ReadCorruptData);
    QVERIFY(cap.contains("!! version of MySoundIoStatus not handled 2"));
    QVERIFY(cap.contains("!! version of MyOwoskefaIoStatus not handled 3"));
    QVERIFY(cap.contains("!! version of MyColorItem not handled 4"));
}

void TestMySoundIoStatus::soundTextForm_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");
    QTest::newRow("no flag") << 0 << "QFlags()";
    QTest::newRow("bits 5 and 6") << 0x60 << "QFlags(0x20|0x40)";
    QTest::newRow("bit 0") << 0x01 << "QFlags(0x1)";
}

void TestMySoundIoStatus::soundTextForm()
{
    QFETCH(int, status);
    QFETCH(QString, printed);
    MySoundIoStatus v;
    v.setStatus(status);
    v.setVolume(30);
    v.setSource(1);
    QString text;
    // The word printed after the record shows that automatic spacing still works once the record
    // has been written. trimmed() below then drops the space QDebug leaves at the end.
    QDebug(&text) << v << "after";
    QCOMPARE(text.trimmed(), QString("(Vol.:30, Status:%1, Source:1, Freq.:0, Temp.:0, Qual.:0, Att.:0) after").arg(printed));
}

void TestMySoundIoStatus::daliOnOffFlag()
{
    MyOwoskefaIoStatus off, on40, on60;
    on40.setValue(40);
    on60.setValue(60);
    off = on40;
    QVERIFY(off.isOnOffChanged());
    // Going from 40 to 60 stays on, so the flag must drop. It is worked out against the value the
    // target held before, not copied from the source: on60 was set once from a fresh record, just
    // like `a` below, whose flag is set.
    off = on60;
    QVERIFY(!off.isOnOffChanged());
    MyOwoskefaIoStatus a, b;
    a.setValue(10);
    b.setValue(10);
    b.setValue(10); // flag cleared, value equal
    QVERIFY(a.isOnOffChanged() != b.isOnOffChanged());
    QVERIFY(a == b);
    QVERIFY(QMetaType::type("MyOwoskefaIoStatus::DimStates") != QMetaType::UnknownType);

    MyOwoskefaIoStatus s;
    s.setDimState(MyOwoskefaIoStatus::DimStateValue2);
    s.setHwState(MyOwoskefaIoStatus::HwState64);
    s.setValue(77);
    QCOMPARE(streamOf(s).size(), 4 + 1 + 4 + 4);
    MyOwoskefaIoStatus back;
    QCOMPARE(readInto(streamOf(s), back), QDataStream::Ok);
    QVERIFY(back == s);
    // Starting from true proves that the refusal of 3 writes the result; the call with 128 must
    // then turn it back.
    bool ok = true;
    MyOwoskefaIoStatus::validateHwState(3, &ok);
    QVERIFY(!ok);
    MyOwoskefaIoStatus::validateHwState(128, &ok);
    QVERIFY(ok);
}

void TestMySoundIoStatus::colorItem()
{
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        s << qint32(1) << QString("sea") << QColor(10, 20, 30);
    }
    MyColorItem item;
    QCOMPARE(readInto(bytes, item), QDataStream::Ok);
    QCOMPARE(item.getName(), QString("sea"));
    QCOMPARE(item.getColor(), QColor(10, 20, 30));
}

QTEST_GUILESS_MAIN(TestMySoundIoStatus)
#include "tst_mysoundiostatus.moc"
