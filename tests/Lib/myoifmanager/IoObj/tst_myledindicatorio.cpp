/*
 * Checks the LED indicator IO as a specialised relay: what it allows, how its on/off state answers
 * conditions, and how its stream wraps the relay's. The stream slots share readInto, which loads
 * bytes into an IO and hands back the stream status. Each slot creates its own LED, so no state
 * passes from one to the next.
 */
#include <QtTest>

#include "IoObj/myledindicatorio.h"
#include "ioparamstream.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovstream.h"

namespace {
// Takes the base class so the call goes through the virtual deSerializeParam. The stream is local,
// so its status is the only trace of a failed read that the caller gets.
QDataStream::Status readInto(QBaseIo &io, const QByteArray &bytes)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    io.deSerializeParam(s);
    return s.status();
}
} // namespace

class TestMyLedIndicatorIo : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void onStateAndConditions();
    void resetStatus();
    void streamRoundTrip();
    void streamRefused_data();
    void streamRefused();
};

void TestMyLedIndicatorIo::construction()
{
    LocalIo<MyLedIndicatorIo> ledHeld(nullptr, 4);
    MyLedIndicatorIo &led = *ledHeld;
    QCOMPARE(int(led.getTypeIo()), 10);
    QCOMPARE(led.getOv2Type(), 2);
    QCOMPARE(int(led.getIoIndex()), 4);
    QVERIFY(led.isMemoAllowed());
    QVERIFY(!led.isSimulationAllowed());
    QVERIFY(led.isAutoFollow());
    QVERIFY(led.canFollow());
    QVERIFY(led.isOnChangeAllowed());
    QVERIFY(led.isHiddenInHouseLayout());
    QVERIFY(!led.isStatusOn());
    QVERIFY(!led.isStatusReceived());
    QCOMPARE(led.getStatusText(), QString());
    const QHash<QString, int> actions = led.getConditionActions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.value(QStringLiteral("On")), int(MyCondition::CondOn));
    QCOMPARE(actions.value(QStringLiteral("Off")), int(MyCondition::CondOff));
    // simulation stays off whatever the user asks
    led.setSimulationOn(true);
    QVERIFY(!led.isSimulationOn());
}

void TestMyLedIndicatorIo::onStateAndConditions()
{
    LocalIo<MyLedIndicatorIo> ledHeld(nullptr, 0);
    MyLedIndicatorIo &led = *ledHeld;
    // A new LED already meets CondOff although no status has been received.
    QCOMPARE(int(led.isStatusMatches(MyCondition::CondOff, QVariant())), int(MyCondition::CondMet));
    QVERIFY(led.setOnState(1));
    QVERIFY(led.isStatusOn());
    QVERIFY(led.isStatusReceived());
    QCOMPARE(int(led.isStatusMatches(MyCondition::CondOn, QVariant())), int(MyCondition::CondMet));
    QCOMPARE(int(led.isStatusMatches(MyCondition::CondOff, QVariant())), int(MyCondition::CondNotMet));
    // The return value means "changed": a second 1 gives false, and going back to 0 gives true.
    QVERIFY(!led.setOnState(1));
    QVERIFY(led.setOnState(0));
    // Capturing starts here so that only the unsupported condition below can account for the
    // single warning.
    LogCapture cap;
    QCOMPARE(int(led.isStatusMatches(MyCondition::CondLevelHigher, QVariant())), int(MyCondition::CondUnknown));
    QCOMPARE(cap.messages(QtWarningMsg).size(), 1);
}

void TestMyLedIndicatorIo::resetStatus()
{
    LocalIo<MyLedIndicatorIo> ledHeld(nullptr, 0);
    MyLedIndicatorIo &led = *ledHeld;
    led.setOnState(1);
    led.resetStatus();
    QVERIFY(!led.isStatusOn());
    QVERIFY(!led.isStatusReceived());
    // the first state after a reset counts as a change even when it is off
    QVERIFY(led.setOnState(0));
}

void TestMyLedIndicatorIo::streamRoundTrip()
{
    LocalObjects local;
    MyLedIndicatorIo &source = local.make<MyLedIndicatorIo>(nullptr, 1);
    source.setExtraValue(7);
    source.setIoSubType(3);
    const QByteArray bytes = ioParamStream(source);

    // its own version 1 comes before the relay's stream
    QDataStream head(bytes);
    qint32 version = 0;
    head >> version;
    QCOMPARE(version, 1);
    QTorIo &relay = local.make<QTorIo>(nullptr, 1);
    relay.setExtraValue(7);
    relay.setIoSubType(3);
    // Skipping the 4 bytes of the LED's version must leave exactly the relay's stream. The relay
    // therefore gets the same index, extra value and subtype as the source.
    QCOMPARE(bytes.mid(4), ioParamStream(relay));

    MyLedIndicatorIo &copy = local.make<MyLedIndicatorIo>(nullptr, 1);
    QCOMPARE(int(readInto(copy, bytes)), int(QDataStream::Ok));
    QCOMPARE(copy.getExtraValue(), 7);
    QCOMPARE(copy.getIoSubType(), 3);
}

void TestMyLedIndicatorIo::streamRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("status");
    QByteArray two;
    {
        QDataStream s(&two, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // The first 2 is the LED's own version. The second stands where the relay's version would
        // follow.
        s << qint32(2) << qint32(2);
    }
    // With no bytes at all, reading the version itself runs past the end, which QDataStream
    // reports as ReadPastEnd.
    QTest::newRow("empty") << QByteArray()
                           << "Unable to extract version of MyLedIndicatorIo \"Led\" parameters !!"
                           << int(QDataStream::ReadPastEnd);
    // The version can be read here, so ReadCorruptData does not come from missing bytes: the
    // reader sets it on refusal.
    QTest::newRow("version 2") << two << "Version 2 of MyLedIndicatorIo \"Led\" parameters not handled !!"
                               << int(QDataStream::ReadCorruptData);
}

void TestMyLedIndicatorIo::streamRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    QFETCH(int, status);
    LocalIo<MyLedIndicatorIo> ledHeld(nullptr, 0);
    MyLedIndicatorIo &led = *ledHeld;
    led.setName(QStringLiteral("Led"));
    // A value other than the default, so that a refused record that still touched the field would
    // show up below.
    led.setExtraValue(5);
    LogCapture cap;
    QCOMPARE(int(readInto(led, bytes)), status);
    // Comparing the whole list also proves that one failure logs one warning and no more.
    QCOMPARE(cap.messages(QtWarningMsg), QStringList{warning});
    QCOMPARE(led.getExtraValue(), 5);
}

QTEST_GUILESS_MAIN(TestMyLedIndicatorIo)
#include "tst_myledindicatorio.moc"
