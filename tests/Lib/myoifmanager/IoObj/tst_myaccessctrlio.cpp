/*
 * Checks an IO that records card accesses, under a clock the tests set by hand. An accepted card
 * goes to the front of a bounded history and also makes the status "on" for a short time, after
 * which only the history still knows it. Time is shared global state in OvClock: it is fixed
 * before each test, moved by the tests that need it and reset afterwards. The stream tests then
 * show that settings are saved but accesses are not, and how bad input is reported.
 */
#include <QtTest>

#include "IoObj/myaccessctrlio.h"
#include "logcapture.h"
#include "oiftestaccess.h"
#include "ovclock.h"
#include "ovstream.h"

namespace {
const QDateTime kStart(QDate(2026, 3, 14), QTime(9, 30, 0));

MyCardAccessItem card(const QByteArray &uuid, const QString &name = QString())
{
    MyCardAccessItem c;
    c.setUuid(uuid);
    c.setName(name);
    return c;
}

// Returns the stream status so that a test can tell a refused version from missing bytes. The
// stream gets the same preparation as the writers below, since both ends must agree on the format.
QDataStream::Status readInto(QBaseIo &io, const QByteArray &bytes)
{
    QDataStream s(bytes);
    OvStream::prepare(s);
    io.deSerializeParam(s);
    return s.status();
}
} // namespace

class TestMyAccessCtrlIo : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before and cleanup() after each test function and each data row, so a
    // clock moved by one row can't leak into the next.
    void init() { OvClock::setFixed(kStart); }
    void cleanup() { OvClock::reset(); }
    void construction();
    void emptyCardRefused();
    void twoSecondWindow_data();
    void twoSecondWindow();
    void listKeepsNewest99();
    void noConditionAndResetKeepsList();
    void streamCarriesNoAccess();
    void streamRefused();
};

void TestMyAccessCtrlIo::construction()
{
    LocalIo<MyAccessCtrlIo> ioHeld(nullptr, 23);
    MyAccessCtrlIo &io = *ioHeld;
    QCOMPARE(int(io.getTypeIo()), 40);
    QCOMPARE(io.getOv2Type(), 1);
    QVERIFY(!io.isDisplayable());
    QVERIFY(!io.isMemoAllowed());
    QVERIFY(!io.isSceneAllowed());
    QVERIFY(!io.isRestoreAllowed());
    QVERIFY(!io.isSimulationAllowed());
    QVERIFY(!io.isConditionAllowed());
    QVERIFY(!io.canFollow());
    QVERIFY(!io.isAutoFollow());
    QVERIFY(!io.isOnChangeAllowed());
    QVERIFY(io.getConditionActions().isEmpty());
    QVERIFY(io.getAccessList().isEmpty());
    QVERIFY(!io.isStatusOn());
    QCOMPARE(io.getStatusText(), QString());
    // the status snapshot carries cards in QVariants
    QVERIFY(QMetaType::type("MyCardAccessItem") != QMetaType::UnknownType);
}

void TestMyAccessCtrlIo::emptyCardRefused()
{
    LocalIo<MyAccessCtrlIo> ioHeld(nullptr, 0);
    MyAccessCtrlIo &io = *ioHeld;
    // The identifier decides, not the name: a named card without one is refused and leaves list,
    // status and last access untouched.
    QVERIFY(!io.addAccess(card(QByteArray(), QStringLiteral("No id"))));
    QVERIFY(io.getAccessList().isEmpty());
    QVERIFY(!io.isStatusOn());
    QVERIFY(!io.isStatusReceived());
    QVERIFY(io.getLastAccess().getUuid().isEmpty());
}

void TestMyAccessCtrlIo::twoSecondWindow_data()
{
    QTest::addColumn<int>("msecsLater");
    QTest::addColumn<bool>("current");
    QTest::newRow("at once") << 0 << true;
    // The age is counted in whole seconds and up to two still count as current: 2900 ms gives 2
    // and passes, 3000 ms gives 3 and does not.
    QTest::newRow("2.9 s: two whole seconds") << 2900 << true;
    QTest::newRow("3 s") << 3000 << false;
    QTest::newRow("an hour") << 3600000 << false;
    // A clock set back makes the age negative, which still counts as current.
    QTest::newRow("clock set back") << -60000 << true;
}

void TestMyAccessCtrlIo::twoSecondWindow()
{
    QFETCH(int, msecsLater);
    QFETCH(bool, current);
    LocalIo<MyAccessCtrlIo> ioHeld(nullptr, 0);
    MyAccessCtrlIo &io = *ioHeld;
    // The literal becomes a QByteArray through its terminating zero, so an identifier written this
    // way can't contain a zero byte.
    const MyCardAccessItem badge = card("\x01\x02\x03\x04", QStringLiteral("Alice"));
    QVERIFY(io.addAccess(badge));
    QVERIFY(io.isStatusReceived());
    OvClock::setFixed(kStart.addMSecs(msecsLater));
    QCOMPARE(io.isStatusOn(), current);
    // Once the window is over the last access reads as a default card, even though the list below
    // still holds the real one.
    QCOMPARE(io.getLastAccess(), current ? badge : MyCardAccessItem());
    // the history keeps the access when the window is over
    QCOMPARE(io.getAccessList().size(), 1);
    QCOMPARE(io.getAccessList().first().second, kStart);
}

void TestMyAccessCtrlIo::listKeepsNewest99()
{
    LocalIo<MyAccessCtrlIo> ioHeld(nullptr, 0);
    MyAccessCtrlIo &io = *ioHeld;
    // The clock moves one second per card so that each entry has its own time. Of the cards 0 to
    // 149 the newest 99 remain, newest first: 149 down to 51.
    for (int i = 0; i < 150; ++i) {
        OvClock::setFixed(kStart.addSecs(i));
        QVERIFY(io.addAccess(card(QByteArray::number(i))));
    }
    const QList<MyAccessCtrlIo::Access> list = io.getAccessList();
    QCOMPARE(list.size(), 99);
    QCOMPARE(list.first().first.getUuid(), QByteArray("149"));
    QCOMPARE(list.first().second, kStart.addSecs(149));
    QCOMPARE(list.last().first.getUuid(), QByteArray("51"));
    QCOMPARE(io.getLastAccess().getUuid(), QByteArray("149"));
    io.clearAccessList();
    QVERIFY(io.getAccessList().isEmpty());
    // Clearing the list also ends the "on" status, although card 149 was added at the current
    // clock time and would still be inside its window.
    QVERIFY(!io.isStatusOn());
}

void TestMyAccessCtrlIo::noConditionAndResetKeepsList()
{
    LocalIo<MyAccessCtrlIo> ioHeld(nullptr, 0);
    MyAccessCtrlIo &io = *ioHeld;
    io.addAccess(card("AB"));
    LogCapture cap;
    // Conditions are not supported by this IO, so both actions yield "unknown" even with a current
    // access, and without writing to the log.
    for (MyCondition::EnumConditionAction action : {MyCondition::CondOn, MyCondition::CondOff})
        QCOMPARE(int(io.isStatusMatches(action, QVariant())), int(MyCondition::CondUnknown));
    QCOMPARE(cap.count(), 0);
    // A reset is expected to change nothing here: the history, the received flag and the running
    // window all survive it.
    io.resetStatus();
    QCOMPARE(io.getAccessList().size(), 1);
    QVERIFY(io.isStatusReceived());
    QVERIFY(io.isStatusOn());
}

void TestMyAccessCtrlIo::streamCarriesNoAccess()
{
    LocalObjects local;
    MyAccessCtrlIo &source = local.make<MyAccessCtrlIo>(nullptr, 0);
    source.setExtraValue(9);
    // The same IO is saved before and after an access. Equal bytes prove that no part of the
    // access reaches the stream.
    QByteArray empty;
    {
        QDataStream s(&empty, QIODevice::WriteOnly);
        OvStream::prepare(s);
        source.serializeParam(s);
    }
    source.addAccess(card("AB"));
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        source.serializeParam(s);
    }
    QCOMPARE(bytes, empty);
    QDataStream head(bytes);
    qint32 version = 0;
    head >> version;
    QCOMPARE(version, 1);

    MyAccessCtrlIo &copy = local.make<MyAccessCtrlIo>(nullptr, 0);
    QCOMPARE(int(readInto(copy, bytes)), int(QDataStream::Ok));
    QCOMPARE(copy.getExtraValue(), 9);
    QVERIFY(copy.getAccessList().isEmpty());
}

void TestMyAccessCtrlIo::streamRefused()
{
    LocalIo<MyAccessCtrlIo> ioHeld(nullptr, 0);
    MyAccessCtrlIo &io = *ioHeld;
    // The name is set because the log messages checked below quote it.
    io.setName(QStringLiteral("Access control 1"));
    io.setExtraValue(4);
    QByteArray bytes;
    {
        QDataStream s(&bytes, QIODevice::WriteOnly);
        OvStream::prepare(s);
        // Version 3 is not known to the reader. It must mark the stream as corrupt and leave the
        // extra value at 4.
        s << qint32(3) << qint32(2);
    }
    LogCapture cap;
    QCOMPARE(int(readInto(io, bytes)), int(QDataStream::ReadCorruptData));
    QVERIFY(cap.contains("Version 3 of MyAccessCtrlIo \"Access control 1\" parameters not handled !!"));
    QCOMPARE(io.getExtraValue(), 4);
    cap.clear();
    // An empty stream fails earlier, while the version itself is read, so the status is
    // ReadPastEnd and the message differs.
    QCOMPARE(int(readInto(io, QByteArray())), int(QDataStream::ReadPastEnd));
    QVERIFY(cap.contains("Unable to extract version of MyAccessCtrlIo \"Access control 1\" parameters !!"));
}

QTEST_GUILESS_MAIN(TestMyAccessCtrlIo)
#include "tst_myaccessctrlio.moc"
