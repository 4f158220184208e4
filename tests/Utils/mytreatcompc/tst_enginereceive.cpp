/*
 * Drives the receive side of the engine from outside and checks which signals, log lines and
 * answers come of it. In the tests that use a link, EngineFixture connects the engine to a
 * simulated master, which sends frames built by toProgram, and the test waits for a signal spy, a
 * list or the master's own record to fill. The group and upload tests open no link and call the
 * engine's slots by name instead. Each test makes its own fixture, so no state passes from one to
 * the next.
 */
#include <QtTest>

#include "ModuleObj/myhuv02module.h"
#include "enginetestfixture.h"
#include "logcapture.h"
#include "myoifmanager.h"

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kModule = 0x09000010;

// A frame a module sends to the program on a UDP link (type 1).
MyFrameDec toProgram(int command, const QByteArray &data, int ack)
{
    // The sender is addressed by serial and the receiver carries no address.
    // acknowledgesBeforeShowing expects these roles swapped in the answer.
    MyFrameDec f;
    f.buildFrame(1, ack, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_PLAIN, kModule, 0, command, data);
    return f;
}

} // namespace

// What the engine does with what arrives: acknowledgement, dispatch, the
// master's own commands, the status group.
class TestEngineReceive : public QObject {
    Q_OBJECT
private slots:
    void acknowledgesBeforeShowing();
    void noAcknowledgementWhenNotAsked();
    void twoFramesInOneDatagramInOrder();
    void undecodableFrameIsLoggedAndDropped();
    void frameCopyShowsBothAndChecksTheInner();
    void debugFrames_data();
    void debugFrames();
    void updateStatusOnlyFromTheModuleItself();
    void uploadProgressNeedsATotal();
};

void TestEngineReceive::acknowledgesBeforeShowing()
{
    EngineFixture f;
    QVERIFY(f.connect());
    // Stays -1 if the frame is never shown, so the comparison below cannot pass by accident.
    int sendsWhenShown = -1;
    QObject::connect(&f.engine(), &MyTreatComPc::transfertFrame,
                     [&](const MyFrameDec &) { sendsWhenShown = f.engine().sends; });
    // Read after connecting, so frames sent to open the link do not count.
    const int before = f.engine().sends;
    f.master().sendFrame(toProgram(E::COBUTTONSTATE, QByteArray::fromHex("0102"), 4));
    QTRY_COMPARE(f.master().receivedFrames().size(), 1);
    QCOMPARE(sendsWhenShown, before + 1); // the acknowledgement went first
    const MyFrameDec ack = f.master().receivedFrames().first();
    QCOMPARE(ack.getCommand(), int(E::COACKN));
    QVERIFY(ack.getData().isEmpty());
    QCOMPARE(ack.getHdrBits56(), 0x60);
    QCOMPARE(ack.getAckRequest(), 0);
    QCOMPARE(int(ack.getTxType()), int(E::TXRX_NOADDR_PLAIN));
    QCOMPARE(int(ack.getRxType()), int(E::TXRX_ADDRESSED));
    QCOMPARE(ack.getRxAbsAddress(), kModule);
}

void TestEngineReceive::noAcknowledgementWhenNotAsked()
{
    EngineFixture f;
    QVERIFY(f.connect());
    QSignalSpy seen(&f.engine(), &MyTreatComPc::transfertFrame);
    QSignalSpy answers(&f.engine(), &MyTreatComPc::newFrameReceived);
    f.master().sendFrame(toProgram(E::COBUTTONSTATE, QByteArray::fromHex("0102"), 0));
    QTRY_COMPARE(seen.size(), 1);
    // An empty list proves nothing at once; the pause gives an unwanted acknowledgement time to
    // reach the master.
    QTest::qWait(100);
    QVERIFY(f.master().receivedFrames().isEmpty());
    QVERIFY(answers.isEmpty()); // it answers nothing the engine waits for
}

void TestEngineReceive::twoFramesInOneDatagramInOrder()
{
    EngineFixture f;
    QVERIFY(f.connect());
    QList<int> commands;
    QObject::connect(&f.engine(), &MyTreatComPc::transfertFrame,
                     [&](const MyFrameDec &fr) { commands.append(fr.getCommand()); });
    // Joined by hand because sendFrame takes one frame at a time, and the engine has to split the
    // datagram itself.
    f.master().sendUdpRaw(toProgram(E::COTORON, "\x01", 0).getFrame(E::FORMAT_ASCII)
                       + toProgram(E::COTOROFF, "\x01", 0).getFrame(E::FORMAT_ASCII));
    QTRY_COMPARE(commands.size(), 2);
    QCOMPARE(commands, (QList<int>{E::COTORON, E::COTOROFF}));
}

void TestEngineReceive::undecodableFrameIsLoggedAndDropped()
{
    EngineFixture f;
    QVERIFY(f.connect());
    QSignalSpy seen(&f.engine(), &MyTreatComPc::transfertFrame);
    LogCapture log(false);
    // a frame whose checksum does not match, then a good one
    QByteArray bad = toProgram(E::COTORON, "\x01", 0).getFrame(E::FORMAT_ASCII);
    // Swaps one character and keeps the length: '0' becomes '1' and anything else becomes '0', so
    // the byte differs whatever it was.
    bad[bad.size() - 2] = bad.at(bad.size() - 2) == '0' ? '1' : '0';
    f.master().sendUdpRaw(bad);
    // Marks the end of the wait: it is sent after the bad frame, so its arrival shows that
    // reception went on.
    f.master().sendFrame(toProgram(E::COTOROFF, "\x01", 0));
    QTRY_COMPARE(seen.size(), 1);
    QVERIFY(log.contains("Unable to decode frame. abort"));
    // The name has to be fetched while the engine still exists; the file is read after it is
    // destroyed.
    const QString logName = f.engine().getLogFileName();
    f.destroyEngine();
    QFile file(logName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The dropped frame still stands in the log file, byte for byte as it arrived.
    QVERIFY(file.readAll().contains(bad));
}

void TestEngineReceive::frameCopyShowsBothAndChecksTheInner()
{
    EngineFixture f;
    QVERIFY(f.connect());
    QList<int> shown;
    QObject::connect(&f.engine(), &MyTreatComPc::transfertFrame,
                     [&](const MyFrameDec &fr) { shown.append(fr.getCommand()); });
    QSignalSpy errors(&f.engine(), &MyTreatComPc::errorSendFrame);
    MyFrameDec inner = toProgram(E::COGIVENBRMOD, QByteArray(), 0);
    QByteArray innerRaw = inner.getFrame(E::FORMAT_RAW);
    innerRaw.chop(1); // carried without its checksum
    // The outer frame is valid; the error expected below comes from the inner one, whose command
    // arrives with no data.
    f.master().sendFrame(toProgram(E::COFRAMECOPY, innerRaw, 0));
    QTRY_COMPARE(errors.size(), 1);
    QCOMPARE(shown, (QList<int>{E::COFRAMECOPY, E::COGIVENBRMOD}));
    QCOMPARE(errors.first().first().value<MyTreatComPc::ComError>(), MyTreatComPc::ErrorTaskDataLength);
    // The error carries the inner frame, not the copy that brought it.
    QCOMPARE(errors.first().at(1).value<MyFrameDec>().getCommand(), int(E::COGIVENBRMOD));
}

void TestEngineReceive::debugFrames_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("line");
    // A leading T marks text and is stripped; other data is logged as spaced hex, so 01 02 becomes
    // dbg "01 02". An empty line column means that nothing may be logged.
    QTest::newRow("text") << QByteArray("Thello") << "hello";
    QTest::newRow("bytes") << QByteArray("\x01\x02", 2) << "dbg \"01 02\"";
    QTest::newRow("T alone") << QByteArray("T") << QString();
}

void TestEngineReceive::debugFrames()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, line);
    EngineFixture f;
    QVERIFY(f.connect());
    QSignalSpy seen(&f.engine(), &MyTreatComPc::transfertFrame);
    LogCapture log(false);
    f.master().sendFrame(toProgram(E::CODEBUGFRAME, data, 0));
    QTRY_COMPARE(seen.size(), 1);
    if (line.isEmpty()) {
        QVERIFY(!log.containsPart("dbg"));
        // Guards against a T with no text being logged as a blank message.
        QVERIFY(!log.contains(""));
    } else {
        QVERIFY2(log.contains(line), qPrintable(log.messages().join('\n')));
    }
}

void TestEngineReceive::updateStatusOnlyFromTheModuleItself()
{
    EngineFixture f;
    MyOifManager oif;
    auto *gateway = QBaseModule::make<MyHuv02Module>(0x52000005, QVersionNumber(2));
    oif.addModule(gateway);
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress("192.168.1.20"));
    gateway->setAddressEntry(entry);
    f.engine().setOif(&oif);
    // Calls the slot as the multicast group would, without a network. A failed QVERIFY in here
    // returns from the lambda only, so the test itself runs on, though it is marked failed.
    const auto deliver = [&](quint32 serial, const QString &from, const QByteArray &text) {
        MyMulticastFrame frame;
        frame.setType(MyMulticastFrame::FrameUpdateStatus);
        frame.setSender(serial);
        frame.setData(text);
        frame.setValid(true);
        QVERIFY(QMetaObject::invokeMethod(&f.engine(), "cb_multicastgroup_newFrame", Q_ARG(MyMulticastFrame, frame),
                                          Q_ARG(QHostAddress, QHostAddress(from))));
    };
    QSignalSpy updates(gateway, &MyBaseIpModule::newUpdateStatus);
    // Each refused delivery has one thing wrong: first an unknown serial from the right address,
    // then the right serial from another address. Only a match of both updates the module.
    deliver(0x52000009, "192.168.1.20", "not in the installation");
    deliver(0x52000005, "192.168.1.99", "from someone else");
    QVERIFY(updates.isEmpty());
    deliver(0x52000005, "192.168.1.20", "Downloading 40%");
    QCOMPARE(updates.size(), 1);
    QCOMPARE(gateway->getUpdateStatus(), QString("Downloading 40%"));
}

void TestEngineReceive::uploadProgressNeedsATotal()
{
    EngineFixture f;
    QSignalSpy percent(&f.engine(), &MyTreatComPc::subtask_upDateProcent);
    // With a total of 0 there is no percentage to work out, so no signal may follow.
    QVERIFY(QMetaObject::invokeMethod(&f.engine(), "cb_networkReply_uploadProgress", Q_ARG(qint64, 5),
                                      Q_ARG(qint64, 0)));
    QVERIFY(percent.isEmpty());
    QVERIFY(QMetaObject::invokeMethod(&f.engine(), "cb_networkReply_uploadProgress", Q_ARG(qint64, 1),
                                      Q_ARG(qint64, 3)));
    // 1 of 3 bytes is reported as the whole number 33.
    QCOMPARE(percent.first().first().toInt(), 33);
}

// The tests need an event loop but no GUI. The .moc include below is required because the Q_OBJECT
// class is declared in a source file.
QTEST_GUILESS_MAIN(TestEngineReceive)
#include "tst_enginereceive.moc"
