// Decoding of the scan's answers and of the frames that follow it, with an
// installation of its own and an engine that stays offline.
#include <QtTest>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myappinformation.h"
#include "containers/myntpinfo.h"
#include "logcapture.h"
#include "myflasherframeprocessor.h"
#include "myflasherscantaskmanager.h"
#include "myframeconstants.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "qinisettings.h"

using E = MyFrameDecEnum;
using Status = MyTreatComPc::returnOfTaskStatus;

namespace {

// Builds a received frame. With sender 0 the header stays at its default, which is enough for scan
// answers, where the current step tells which module is meant. Any other value is the serial
// number of the sending module, needed once the scan is over.
MyFrameDec frameOf(int command, const QByteArray &data, quint32 sender = 0)
{
    MyFrameDec frame;
    if (sender) {
        MyFrameDecEnum::ovHeader h;
        h.addressSize = 0x18;
        h.txType = E::TXRX_ADDRESSED;
        h.txAddress = h.txAbsAddress = sender;
        frame.setHeader(h);
    }
    frame.setCommandAndData(command, data);
    return frame;
}

// Three leading bytes, then the version byte, then "LDR" if the loader is speaking: hello(7, true)
// is 00 01 00 07 followed by those letters. The version must be read back as unsigned, or 200
// would turn negative.
QByteArray hello(quint8 version, bool loader)
{
    QByteArray data = QByteArray::fromHex("000100") + QByteArray(1, char(version));
    return loader ? data + "LDR" : data;
}

} // namespace

class TestMyFlasherFrameProcessor : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> home;
    // Declared in order of dependence: the engine uses the settings and the manager, the scan uses
    // the engine, and the processor uses both engine and scan. Tear them down in the reverse
    // order.
    QScopedPointer<QIniSettings> settings;
    QScopedPointer<MyOifManager> oif;
    QScopedPointer<MyTreatComPc> engine;
    QScopedPointer<MyFlasherScanTaskManager> scan;
    QScopedPointer<MyFlasherFrameProcessor> processor;
    // Plain pointers into the manager's module list. They are good only as long as that manager
    // lives, so build() sets both again whenever it replaces it.
    QBaseModule *button = nullptr;
    MyBaseIpModule *master = nullptr;

    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version)
    {
        return oif->CreateModuleItem(type, number, version, 0) ? oif->getModuleList().last() : nullptr;
    }
    // Replaces the whole installation. The processor, scan and engine go first, because they were
    // built on the manager that is about to be replaced. The button gets index 0 in the module
    // list and the master, if wanted, index 1.
    void build(bool withMaster)
    {
        processor.reset();
        scan.reset();
        engine.reset();
        oif.reset(new MyOifManager);
        button = add(QBaseModuleDefs::TypeB4, 0x10, QVersionNumber(7));
        master = withMaster ? dynamic_cast<MyBaseIpModule *>(add(QBaseModuleDefs::TypeOhuv02, 0x20, {1, 0}))
                            : nullptr;
        // Clears the flag after the modules are added, so that a later isModified() tells only of
        // changes made by an answer.
        oif->setModified(false);
        makeScan();
    }
    // An engine, a scan and its processor over the installation's modules.
    void makeScan()
    {
        // The scan and processor receive the module list when they are constructed, so a test that
        // adds modules afterwards has to call this again. The old processor and scan are dropped
        // before the engine they point to.
        processor.reset();
        scan.reset();
        engine.reset(new MyTreatComPc(settings.data(), oif.data()));
        scan.reset(new MyFlasherScanTaskManager(nullptr, engine.data(), oif->getModuleList()));
        processor.reset(new MyFlasherFrameProcessor(nullptr, engine.data(), oif->getModuleList(), scan.data()));
    }
    // The status the processor gives for one answer in one step.
    QList<Status> answer(MyFlasherEnums::EnumTask task, int counter, const MyFrameDec &frame)
    {
        scan->setCurrentTask(task);
        // The counter is an index into the module list, not a serial number. For the steps that
        // ask each module in turn it decides which module the answer belongs to.
        scan->setModuleCounter(counter);
        QList<Status> statuses;
        auto c = connect(processor.data(), &MyFlasherFrameProcessor::taskReturn, this,
                         [&](Status s) { statuses << s; });
        processor->cb_MyTreatComPc_processFrame(frame);
        // The lambda holds a reference to a local list, so it must be disconnected before this
        // method returns. Left in place, the next answer would write to a list that is gone.
        disconnect(c);
        return statuses;
    }

private slots:
    void init()
    {
        home.reset(new QTemporaryDir);
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit());
        settings.reset(new QIniSettings);
        build(true);
    }
    void cleanup()
    {
        processor.reset();
        scan.reset();
        engine.reset();
        oif.reset();
        settings.reset();
    }

    void helloFromLoaderThenFromProgram()
    {
        // A hello from the loader sets the version to 0 whatever its version byte says: the 7 sent
        // here is not taken over. Going from 7 to 0 is a change, so the installation becomes
        // modified.
        QCOMPARE(answer(MyFlasherEnums::SubTaskGetModBusVersion, 0, frameOf(E::COHELLO, hello(7, true))),
                 QList<Status>{MyTreatComPc::TaskWip});
        QCOMPARE(button->getVersion(), QVersionNumber(0));
        QVERIFY(oif->isModified());
        oif->setModified(false);
        // The spy is created after the loader's answer, so it counts only the move to the next
        // module caused by the program's hello.
        QSignalSpy next(processor.data(), &MyFlasherFrameProcessor::nextModule);
        answer(MyFlasherEnums::SubTaskGetModBusVersion, 0, frameOf(E::COHELLO, hello(200, false)));
        QCOMPARE(button->getVersion(), QVersionNumber(200));
        QVERIFY(oif->isModified());
        QCOMPARE(next.count(), 1);
        // The same version again changes nothing.
        oif->setModified(false);
        answer(MyFlasherEnums::SubTaskGetModBusVersion, 0, frameOf(E::COHELLO, hello(200, false)));
        QVERIFY(!oif->isModified());
    }

    void ipAnswers_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("netmask");
        QTest::addColumn<QString>("log");
        QTest::newRow("address and netmask") << QByteArray::fromHex("0301c0a80105ffffff00") << int(MyTreatComPc::TaskWip)
                                             << "192.168.1.5" << "255.255.255.0" << QString();
        QTest::newRow("address alone") << QByteArray::fromHex("0301c0a80105") << int(MyTreatComPc::TaskWip)
                                       << "192.168.1.5" << QString() << QString();
        // Here the byte after 03 is 00 and the address still counts: 0a000001 gives 10.0.0.1.
        QTest::newRow("old form without flags") << QByteArray::fromHex("03000a000001") << int(MyTreatComPc::TaskWip)
                                                << "10.0.0.1" << QString() << QString();
        QTest::newRow("IPv6 only") << QByteArray::fromHex("0304c0a80105ffffff00") << int(MyTreatComPc::TaskWip)
                                   << "0.0.0.0" << QString() << QString();
        // Five bytes in all. Without the leading 03, four remain, the flags and three address
        // bytes, which is the 4 in the message. The module's address stays unset.
        QTest::newRow("too short") << QByteArray::fromHex("0301c0a801") << int(MyTreatComPc::TaskError) << QString()
                                   << QString() << "Bad IP address size 4";
        // The guard word follows directly after the 03, where an address answer would have its
        // flags. Such a command must be refused and not read as an address.
        QTest::newRow("guarded command") << (QByteArray(1, '\x03') + MyFrameConstants::guardWord() + "xx")
                                         << int(MyTreatComPc::TaskError) << QString() << QString()
                                         << "COETH answer carries a guarded command, not an IP configuration";
    }
    void ipAnswers()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, status);
        QFETCH(QString, ip);
        QFETCH(QString, netmask);
        QFETCH(QString, log);
        LogCapture capture;
        // The master's place is looked up rather than written as 1, so the step asks for the right
        // module even if build() adds modules in another order.
        const int at = oif->getModuleList().indexOf(master);
        QCOMPARE(answer(MyFlasherEnums::SubTaskGetModIP, at, frameOf(E::COETH, data)),
                 QList<Status>{Status(status)});
        // An address never set prints as an empty string, so the rows that expect an error check
        // that nothing was stored, and not only that the status is an error.
        QCOMPARE(master->getAddressEntry().ip().toString(), ip.isEmpty() ? QString() : ip);
        QCOMPARE(master->getAddressEntry().netmask().isNull(), netmask.isEmpty());
        if (!netmask.isEmpty())
            QCOMPARE(master->getAddressEntry().netmask().toString(), netmask);
        if (!log.isEmpty())
            QVERIFY2(capture.contains(log), qPrintable(capture.messages().join('\n')));
    }

    void masterVersion()
    {
        // The version is taken from the end of the text, 14.2.0, and replaces the master's 1.0.
        // The counter is 0, the button's index, so the master is not found through the counter in
        // this step.
        QCOMPARE(answer(MyFlasherEnums::SubTaskMasterVersion, 0, frameOf(E::COVERSION, "PROG C 14.2.0")),
                 QList<Status>{MyTreatComPc::TaskWip});
        QCOMPARE(master->getVersion(), QVersionNumber(14, 2, 0));
        QVERIFY(oif->isModified());
    }

    // Without a master the scan still gets a status, or it would wait for ever.
    void masterVersionWithoutMasterEndsTheScan()
    {
        // init() has already built an installation with a master; this one replaces it and leaves
        // only the button.
        build(false);
        LogCapture capture;
        QCOMPARE(answer(MyFlasherEnums::SubTaskMasterVersion, 0, frameOf(E::COVERSION, "PROG C 14.2.0")),
                 QList<Status>{MyTreatComPc::TaskError});
        QVERIFY(capture.containsPart(QStringLiteral("No master module")));
    }

    void cutRecordsGiveTheDefaults_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<MyFrameDec>("frame");
        // A complete record is streamed behind its two-byte prefix, and the rows below cut off the
        // last byte. Append is needed so that the stream writes after the prefix and not over it.
        const QByteArray app = [] {
            QByteArray bytes = QByteArray::fromHex("5202");
            QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
            out.setByteOrder(QDataStream::BigEndian);
            MyAppInformation info;
            // A name is filled in so that a record read only in part would show: the test compares
            // the name it is told with that of a new object.
            info.setName(QStringLiteral("Villa"));
            out << info;
            return bytes;
        }();
        const QByteArray ntp = [] {
            QByteArray bytes = QByteArray::fromHex("5206");
            QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
            out.setByteOrder(QDataStream::BigEndian);
            MyNtpInfo info;
            info.setTimeZone("Asia/Tokyo");
            out << info;
            return bytes;
        }();
        QTest::newRow("application record cut") << int(MyFlasherEnums::SubTaskAppVersion)
                                                << frameOf(E::CODATA, app.chopped(1));
        QTest::newRow("clock settings cut") << int(MyFlasherEnums::SubTaskMasterNtp) << frameOf(E::CODATA, ntp.chopped(1));
    }
    // A record cut short reads as the default: the window shows it, the
    // scan goes on to the next step, and nothing of the cut record reaches
    // the header or the installation.
    void cutRecordsGiveTheDefaults()
    {
        QFETCH(int, task);
        QFETCH(MyFrameDec, frame);
        LogCapture capture;
        QList<MyAppInformation> apps;
        QList<MyNtpInfo> ntps;
        connect(processor.data(), &MyFlasherFrameProcessor::newAppVersion, this, [&](MyAppInformation i) { apps << i; });
        connect(processor.data(), &MyFlasherFrameProcessor::newNtpInfo, this, [&](MyNtpInfo i) { ntps << i; });
        QCOMPARE(answer(MyFlasherEnums::EnumTask(task), 0, frame), QList<Status>{MyTreatComPc::TaskWip});
        // Only one of the two signals may fire, and only once. The sum checks this for both rows,
        // and the branch below then looks at whichever list was filled.
        QCOMPARE(apps.size() + ntps.size(), 1);
        if (!apps.isEmpty())
            QCOMPARE(apps.first().getName(), MyAppInformation().getName());
        else
            QCOMPARE(ntps.first().getTimeZone(), QByteArray(MyNtpInfo::kDefaultTimeZone));
        // Record steps are not about the button, although the counter points to it, so its version
        // must remain 7.
        QCOMPARE(button->getVersion(), QVersionNumber(7));
        QVERIFY(!oif->isModified());
        QVERIFY(capture.containsPart(QStringLiteral("Malformed")));
    }

    // A hello without its version byte is no answer: no status and no next
    // module; the request's own tries and time-out decide, and the module
    // keeps its version.
    void cutHelloIsNoAnswer()
    {
        LogCapture capture;
        QSignalSpy next(processor.data(), &MyFlasherFrameProcessor::nextModule);
        // hello(9, false) has four bytes with the version last, so chopping one leaves 00 01 00.
        // The expected list is empty, which is different from a list holding an error status.
        QCOMPARE(answer(MyFlasherEnums::SubTaskGetModBusVersion, 0, frameOf(E::COHELLO, hello(9, false).chopped(1))),
                 QList<Status>{});
        QCOMPARE(next.count(), 0);
        QCOMPARE(button->getVersion(), QVersionNumber(7));
        QVERIFY(!oif->isModified());
        QVERIFY(capture.containsPart(QStringLiteral("Malformed COHELLO frame")));
    }

    // NTP settings streamed in a version this reader does not know give the
    // default settings, and the scan goes on.
    void newerClockSettingsGiveTheDefault()
    {
        QByteArray ntp = QByteArray::fromHex("5206");
        QDataStream out(&ntp, QIODevice::WriteOnly | QIODevice::Append);
        out.setByteOrder(QDataStream::BigEndian);
        // The stream begins with the version number, here 3, and goes on with plausible values.
        // The reader has to stop at the number: taking over "Asia/Tokyo" would mean trusting a
        // layout it does not know.
        out << qint32(3) << true << QByteArray("Asia/Tokyo") << true;
        QList<MyNtpInfo> told;
        connect(processor.data(), &MyFlasherFrameProcessor::newNtpInfo, this, [&](MyNtpInfo i) { told << i; });
        QCOMPARE(answer(MyFlasherEnums::SubTaskMasterNtp, 0, frameOf(E::CODATA, ntp)),
                 QList<Status>{MyTreatComPc::TaskWip});
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().getTimeZone(), QByteArray(MyNtpInfo::kDefaultTimeZone));
        // The servers are compared as well, so a reader that resets only the time zone and keeps
        // other fields from the stream would be caught.
        QCOMPARE(told.first().getServers(), MyNtpInfo().getServers());
    }

    void shortClockAnswerStillMovesOn()
    {
        QList<QDateTime> times;
        connect(processor.data(), &MyFlasherFrameProcessor::masterTime, this, [&](QDateTime t) { times << t; });
        // Four characters are too few for a date and time. The signal is still sent, with an
        // invalid QDateTime, and the status lets the scan continue, so receivers of masterTime
        // have to check isValid().
        QCOMPARE(answer(MyFlasherEnums::SubTaskMasterTime, 0, frameOf(E::COTIME, "2612")),
                 QList<Status>{MyTreatComPc::TaskWip});
        QCOMPARE(times.size(), 1);
        QVERIFY(!times.first().isValid());
    }

    // An error becomes either a status for the scan or a report about the link, never both. No
    // answer gives a time-out, a lost master gives the link report alone, and a busy engine gives
    // a plain error.
    void engineErrors_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("status"); // -1: none, the link is reported instead
        QTest::newRow("no answer") << int(MyTreatComPc::ErrorTaskNoAnswer) << int(MyTreatComPc::TaskTimeout);
        QTest::newRow("master gone") << int(MyTreatComPc::ErrorTaskComFail) << -1;
        QTest::newRow("other") << int(MyTreatComPc::ErrorTaskBusy) << int(MyTreatComPc::TaskError);
    }
    void engineErrors()
    {
        QFETCH(int, error);
        QFETCH(int, status);
        QSignalSpy statuses(processor.data(), &MyFlasherFrameProcessor::taskReturn);
        QSignalSpy link(processor.data(), &MyFlasherFrameProcessor::errorSendFrame);
        // The signal is emitted from outside the engine, so the test covers the processor's
        // connection as well as its handling. A processor is in answer mode from construction,
        // which is why no scan has to be started first.
        emit engine->errorSendFrame(MyTreatComPc::ComError(error), MyFrameDec());
        QCOMPARE(statuses.count(), status < 0 ? 0 : 1);
        QCOMPARE(link.count(), status < 0 ? 1 : 0);
        if (status >= 0)
            QCOMPARE(statuses.first().first().value<Status>(), Status(status));
    }

    // "Not sent" is told to every listener for a frame another send took
    // the place of: the scan takes it only for a frame its own step sent,
    // here a light-bus module's hello that goes through its carrier and so
    // addresses the carrier. Another sender's like frame, or a frame no
    // send took, leaves the step waiting.
    void notSentIsTheScansOnlyForItsOwnFrame_data()
    {
        QTest::addColumn<int>("sender"); // 0: the scan's step, 1: another send of the same frame, 2: none
        QTest::addColumn<bool>("ends");
        QTest::newRow("the scan's hello through the carrier") << 0 << true;
        QTest::newRow("another sender's like frame") << 1 << false;
        QTest::newRow("a frame no send took") << 2 << false;
    }
    void notSentIsTheScansOnlyForItsOwnFrame()
    {
        QFETCH(int, sender);
        QFETCH(bool, ends);
        QBaseModule *carrier = add(QBaseModuleDefs::TypeOjoqew01, 0x30, QVersionNumber(1));
        QBaseModule *lightBus = add(QBaseModuleDefs::TypeOxwn500, 0x31, QVersionNumber(1));
        QVERIFY(carrier && lightBus);
        // With the carrier as its parent the light-bus module is not addressed itself: its hello
        // is wrapped and sent to the carrier, which the checks on command and receiver below
        // confirm.
        lightBus->setParent(carrier);
        // The two modules were added after init() built the scan, so the scan and processor are
        // made again over the longer list.
        makeScan();
        scan->setCurrentTask(MyFlasherEnums::SubTaskGetModBusVersion);
        scan->setModuleCounter(oif->getModuleList().indexOf(lightBus));
        QByteArray data;
        MyFrameDec sent;
        MyTreatComPc::retryParams params = engine->getRetryDefault();
        // the engine is offline: the step's send is numbered, then fails
        scan->executeTaskStep(data, nullptr, sent, params);
        QCOMPARE(sent.getCommand(), int(E::COFRAMECOPY));
        QCOMPARE(sent.getRxAbsAddress(), carrier->getSerial());
        MyFrameDec told = sent;
        if (sender == 1) {
            MyFrameDec other;
            engine->sendFrameToModule(E::COFRAMECOPY, carrier, sent.getData(), params, other, 0);
            // The frames compare equal although they come from two sends, so equality cannot tell
            // whose frame it was. The processor has to go by the send number.
            QCOMPARE(other, sent);
            told = other;
        } else if (sender == 2) {
            // Number 0 stands for a frame that no send took; the content stays the same as that of
            // the scan's own frame.
            told.setSendNumber(0);
        }
        QSignalSpy statuses(processor.data(), &MyFlasherFrameProcessor::taskReturn);
        emit engine->errorSendFrame(MyTreatComPc::ErrorTaskNotSent, told);
        if (ends) {
            QCOMPARE(statuses.count(), 1);
            QCOMPARE(statuses.first().first().value<Status>(), MyTreatComPc::TaskError);
        } else {
            // No status means the step goes on waiting for its own answer or time-out. An error
            // here would end it because of somebody else's frame.
            QCOMPARE(statuses.count(), 0);
        }
    }

    void modesSwitchOnceAndWarnTwice()
    {
        LogCapture capture;
        // The processor is already in answer mode, so beginning again tries to connect and to
        // disconnect a second time. Both attempts are logged and the mode stays as it was.
        processor->cb_MyFlasherScanTaskManager_taskBegin();
        QVERIFY(capture.contains(QStringLiteral("Attempted to connect to MyTreatComPc twice!")));
        QVERIFY(capture.contains(QStringLiteral("Attempted to disconnect from MyTreatComPc twice!")));
        QVERIFY(processor->isAnswerMode());
        QVERIFY(!processor->isEveryFrameMode());
        // An answer after the end of the scan is not decoded: it hands over.
        answer(MyFlasherEnums::SubTaskDone, 0, frameOf(E::COHELLO, hello(50, false)));
        QVERIFY(!processor->isAnswerMode());
        QVERIFY(processor->isEveryFrameMode());
        QCOMPARE(button->getVersion(), QVersionNumber(7));
    }

    void everyFrameKeepsVersionsCurrent()
    {
        // Ending the scan switches the mode. From here on frames arrive through transfertFrame and
        // the module is found by the sender's serial number, no longer by the scan's counter.
        processor->cb_MyFlasherScanTaskManager_taskEnd();
        // The loader's hello gives version 0 here too, the same rule as during the scan, so a
        // module that falls back to its loader is noticed without a new scan.
        emit engine->transfertFrame(frameOf(E::COHELLO, hello(0, true), button->getSerial()));
        QCOMPARE(button->getVersion(), QVersionNumber(0));
        QVERIFY(oif->isModified());
        emit engine->transfertFrame(frameOf(E::COHELLO, hello(12, false), button->getSerial()));
        QCOMPARE(button->getVersion(), QVersionNumber(12));
        LogCapture capture(false);
        // No sender is given, so the header keeps its default and names no module. Such a frame is
        // logged and changes nothing that could be attributed to a sender.
        emit engine->transfertFrame(frameOf(E::COVERSION, "1.0"));
        QVERIFY(capture.containsPart(QStringLiteral("Address format not handled")));
    }
};

QTEST_MAIN(TestMyFlasherFrameProcessor)
#include "tst_myflasherframeprocessor.moc"
