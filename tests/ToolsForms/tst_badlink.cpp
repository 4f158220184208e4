// The master tools' bus tasks, once on a clean link and once under each
// fault of a bad bus (answers dropped, doubled, late, out of order, cut
// short, the master going away). Whatever the fault, a task ends within its
// own time-outs, either with the clean run's result (every frame of the
// clean run sent again, the same effect) or with a message that says what
// failed; a failure leaves the installation as it was and never reports the
// work as done. Once a task has ended, its dialog holds no connection to
// the engine and sends nothing when the master's answers come again.
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimeZone>
#include <QtTest>

#include <QCheckBox>
#include <QLineEdit>

#include "../ParamForm/paramformfixture.h"
#include "badbus.h"
#include "doorstation/doorstationfixture.h"
#include "enginehold.h"
#include "ModuleObj/mybasejywmodule.h"
#include "myframeconstants.h"
#include "logcapture.h"
#include "mastertoolfixture.h"
#include "ojyw01exchange.h"
#include "ojyw01form.h"
#include "simnetworkgateway.h"
#include "mydatetimesetup.h"
#include "mydldlogfileform.h"
#include "myreadappform.h"
#include "myscanform.h"
#include "mysendform.h"
#include "scriptedprompts.h"

using E = MyFrameDecEnum;

namespace {

using Fault = BadBusFault;

void applyFault(MasterSimulator &master, Fault fault, int cutAt = 2) { applyBadBusFault(master, fault, cutAt); }

void addFaultRows() { addBadBusRows(true); }

// How a task ended.
struct Outcome {
    bool ended = false;   // within its bound
    bool done = false;    // the clean run's effect is there
    QStringList messages; // what the installer was told
};

QString fmt(const Outcome &o)
{
    if (!o.ended)
        return QStringLiteral("did not end");
    if (o.done)
        return QStringLiteral("done") + (o.messages.isEmpty() ? QString() : QStringLiteral(", told: ") + o.messages.join(" / "));
    return QStringLiteral("failed: ") + o.messages.join(QStringLiteral(" / "));
}

// The modules' serials and away flags: what a failed task must not change.
QStringList installationState(const MyOifManager &oif)
{
    QStringList out;
    for (const QBaseModule *m : oif.getModuleList())
        out << QStringLiteral("%1:%2").arg(m->getSerial(), 8, 16).arg(m->isAway());
    return out;
}

QStringList failureRows(QWidget *d)
{
    QStringList out;
    for (const QString &row : MasterToolFixture::rows(d))
        if (row.contains(QLatin1String("Error")) || row.contains(QLatin1String("lost"))
            || row.contains(QLatin1String("No answer")) || row.contains(QLatin1String("No reply")))
            out << row.trimmed();
    return out;
}

} // namespace

class TestBadLink : public QObject {
    Q_OBJECT

    MasterToolFixture f;
    // The distinct frames of each task's clean run.
    QHash<QString, QSet<QByteArray>> m_cleanFrames;
    // task | fault | outcome, printed at the end
    QStringList m_table;
    QElapsedTimer m_clock;

    static QSet<QByteArray> framesTaken(const MasterSimulator &master)
    {
        QSet<QByteArray> out;
        for (const MyFrameDec &frame : master.receivedFrames())
            if (frame.getCommand() != E::COACKN)
                out.insert(frame.getFrame(E::FORMAT_ASCII));
        return out;
    }

    // The checks every task shares, and its line of the table.
    void check(const QString &task, Fault fault, const Outcome &o, bool installationKept)
    {
        check(task, fault, o, installationKept, *f.master);
    }
    // `sessionLink`: a WebSocket session, whose loss the program sees; over
    // UDP a master that went away is a master that does not answer.
    void check(const QString &task, Fault fault, const Outcome &o, bool installationKept,
               const MasterSimulator &master, bool sessionLink = true)
    {
        m_table << QStringLiteral("%1 | %2 | %3 (%4 s)")
                       .arg(task, QString::fromLatin1(QTest::currentDataTag()), fmt(o))
                       .arg(m_clock.elapsed() / 1000.0, 0, 'f', 1);
        QVERIFY2(o.ended, qPrintable(task));
        const QSet<QByteArray> frames = framesTaken(master);
        // where the link loses nothing, nothing is written twice
        QCOMPARE(qMax(0, framesWrittenAgainOnACleanLink(master, fault)), 0);
        if (endsAsOnASteadyLink(fault)) {
            QVERIFY2(o.done, qPrintable(fmt(o)));
            QVERIFY2(o.messages.isEmpty(), qPrintable(fmt(o)));
            if (fault == Fault::None) {
                m_cleanFrames.insert(task, frames);
                return;
            }
        }
        if (o.done) {
            // the work of the clean run, frame for frame
            const QSet<QByteArray> clean = m_cleanFrames.value(task);
            QVERIFY(!clean.isEmpty());
            for (const QByteArray &frame : clean)
                QVERIFY2(frames.contains(frame), frame.constData());
        } else {
            QVERIFY2(!o.messages.isEmpty(), qPrintable(task + QStringLiteral(": a failure without a word")));
            QVERIFY2(installationKept, qPrintable(task + QStringLiteral(": the installation changed")));
        }
        // a task cut off by the master's going away says so
        if (fault == Fault::MasterGone && !o.done && sessionLink)
            QVERIFY2(o.messages.join(' ').contains(QLatin1String("lost")), qPrintable(fmt(o)));
    }

    // After the end of a task: nothing of the dialog left on the engine.
    void letGo(const QString &task, EngineHold &hold, MasterSimulator &master)
    {
        QFETCH(Fault, fault);
        const QString left = hold.leftOver(master, fault != Fault::MasterGone);
        if (!left.isEmpty())
            m_table << QStringLiteral("%1 | %2 | %3").arg(task, QString::fromLatin1(QTest::currentDataTag()), left);
        QVERIFY2(left.isEmpty(), qPrintable(task + QStringLiteral(": ") + left));
    }

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init()
    {
        QVERIFY(f.setUp());
        m_clock.start();
    }
    void cleanup() { f.tearDown(); }
    void cleanupTestCase()
    {
        for (const QString &line : qAsConst(m_table))
            qInfo().noquote() << "TABLE" << line;
    }

    void clockSettings_data() { addFaultRows(); }
    // Read the master's clock, then set a zone and a manual date.
    void clockSettings()
    {
        QFETCH(Fault, fault);
        LogCapture log;
        MyNtpInfo &clock = f.master->clock();
        clock.setTimeZone("America/New_York");
        clock.setDateTime(QDateTime(QDate(2026, 2, 3), QTime(4, 5, 6), QTimeZone("America/New_York")));
        const MyNtpInfo stored = f.oif->getParamGlobal()->getNtpInfo();
        applyFault(*f.master, fault);
        ScriptedPrompts prompts;
        EngineHold hold(f.engine.data());
        MyDateTimeSetup d(nullptr, f.engine.data(), f.oif.data(), &prompts);
        d.setPollInterval(600000);
        d.show();
        auto *buttons = d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        auto idle = [&] { return d.taskIndex() == 2 && buttons->isEnabled(); };
        Outcome o;
        bool applied = false;
        o.ended = QTest::qWaitFor(idle, 20000);
        const QString shownZone = d.findChild<QLabel *>(QStringLiteral("labelTzVal"))->text();
        // a zone is shown only from an answer that could be read
        QVERIFY2(shownZone == QLatin1String("-") || shownZone == QLatin1String("America/New_York"),
                 qPrintable(shownZone));
        if (o.ended && d.isVisible()) {
            auto *zones = d.findChild<QComboBox *>(QStringLiteral("comboBoxContinentTZ"));
            zones->setCurrentIndex(zones->findText(QStringLiteral("Asia/Tokyo")));
            d.findChild<QGroupBox *>(QStringLiteral("groupBoxNtp"))->setChecked(false);
            d.findChild<QCalendarWidget *>(QStringLiteral("calendarWidget"))->setSelectedDate(QDate(2030, 5, 6));
            d.findChild<QTimeEdit *>(QStringLiteral("timeEdit"))->setTime(QTime(7, 8, 9));
            buttons->button(QDialogButtonBox::Apply)->click();
            applied = true;
            // within the write's whole wait (3 tries, 15 s each)
            o.ended = QTest::qWaitFor([&] { return f.master->clockWrites() > 0 || !prompts.told.isEmpty(); }, 60000)
                   && QTest::qWaitFor(idle, 20000);
        }
        o.messages = prompts.told;
        o.done = f.master->clockWrites() >= 1 && f.master->clock().getTimeZone() == "Asia/Tokyo"
              && f.oif->getParamGlobal()->getNtpInfo().getTimeZone() == "Asia/Tokyo" && prompts.told.isEmpty();
        // Apply gives the installation the zone and NTP state at once, what
        // the master then makes of the write; before it nothing changes
        MyNtpInfo kept = stored;
        if (applied) {
            kept.setTimeZone("Asia/Tokyo");
            kept.setEnabled(false);
        }
        check(QStringLiteral("clock"), fault, o,
              f.oif->getParamGlobal()->getNtpInfo() == kept && f.oif->isModified() == (applied && kept != stored));
        letGo(QStringLiteral("clock"), hold, *f.master);
    }

    void scan_data() { addFaultRows(); }
    // A full scan of a bus on which every module of the installation answers.
    void scan()
    {
        QFETCH(Fault, fault);
        LogCapture log;
        f.masterModule->scanCards = f.installationAnswers();
        const QStringList before = installationState(*f.oif);
        applyFault(*f.master, fault);
        ScriptedPrompts prompts;
        EngineHold hold(f.engine.data());
        MyScanForm d(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
        d.show();
        Outcome o;
        // the scan ends, or the dialog closes on what it was told
        o.ended = QTest::qWaitFor([&] { return d.taskIndex() == 3 || !d.isVisible(); }, 30000);
        QCoreApplication::processEvents(); // the end's message is queued
        for (int i = 0; i < prompts.told.size(); ++i)
            if (prompts.toldTitles.value(i) != QLatin1String("New version detected"))
                o.messages << prompts.told.at(i);
        o.done = o.messages.isEmpty() && d.result() != QDialog::Rejected
              && d.presentList().size() == f.oif->getModuleList().size() && d.awayList().isEmpty();
        check(QStringLiteral("scan"), fault, o, installationState(*f.oif) == before && !f.oif->isModified());
        letGo(QStringLiteral("scan"), hold, *f.master);
    }

    void readBack_data() { addFaultRows(); }
    // The master's installation, read back in one frame.
    void readBack()
    {
        QFETCH(Fault, fault);
        LogCapture log;
        QFile file(f.file);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray answer = QByteArray::fromHex("5203");
        {
            QDataStream out(&answer, QIODevice::WriteOnly | QIODevice::Append);
            out.setByteOrder(QDataStream::BigEndian);
            out << QStringLiteral("demo.oif") << qCompress(file.readAll());
        }
        f.master->setApplicationAnswer(E::CODATA, answer);
        applyFault(*f.master, fault);
        ScriptedPrompts prompts;
        MyOifManager target;
        EngineHold hold(f.engine.data());
        MyReadAppForm d(nullptr, &target, f.engine.data(), &prompts);
        d.setFileServerPort(f.dataPort);
        d.show();
        Outcome o;
        o.ended = QTest::qWaitFor([&] { return !d.isVisible(); }, 60000);
        o.messages = prompts.told;
        if (o.messages.isEmpty() && d.result() == QDialog::Rejected)
            o.messages << QStringLiteral("<closed without a word>");
        o.done = d.result() == QDialog::Accepted
              && installationState(target) == installationState(*f.oif);
        check(QStringLiteral("read-back"), fault, o, target.getModuleList().isEmpty());
        letGo(QStringLiteral("read-back"), hold, *f.master);
    }

    void send_data() { addFaultRows(); }
    // The installation sent to the master, which then starts it.
    void send()
    {
        QFETCH(Fault, fault);
        LogCapture log;
        const QStringList before = installationState(*f.oif);
        applyFault(*f.master, fault);
        ScriptedPrompts prompts;
        EngineHold hold(f.engine.data());
        MySendForm d(nullptr, f.engine.data(), f.file, &prompts);
        d.setFileServerPort(f.dataPort);
        d.setEraseWaitMs(10);
        d.setInitWaitMs(15000);
        Outcome o;
        o.ended = MasterToolFixture::waitEnd(&d, 60000);
        const QStringList rows = MasterToolFixture::rows(&d);
        QFile sent(f.file);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        o.done = rows.contains(QStringLiteral("File transfered with success."))
              && f.masterModule->storedFile() == sent.readAll();
        o.messages = failureRows(&d) + prompts.told;
        if (o.done)
            o.messages.clear(); // a module that did not answer is a note of a good send
        check(QStringLiteral("send"), fault, o, installationState(*f.oif) == before);
        if (!o.done)
            QVERIFY(!rows.contains(QStringLiteral("File transfered with success.")));
        letGo(QStringLiteral("send"), hold, *f.master);
    }

    void networkApplyNow_data() { addFaultRows(); }
    // "Apply now" of a network module: its address and gateway written,
    // then the module told to take them.
    void networkApplyNow()
    {
        QFETCH(Fault, fault);
        LogCapture log;
        RecordingPrompts prompts;
        ParamFormFixture p;
        constexpr quint32 kSerial = (93u << 24) | 5;
        auto *module = QBaseModule::make<MyJyw02Module>(kSerial, QVersionNumber(4, 3));
        p.oif().addModule(module);
        MyParamOjyw param = *module->getParam();
        param.setEthCfg(fixedEthCfg());
        module->setParam(param);
        p.oif().setModified(false);
        auto *peer = new SimNetworkGateway(kSerial, QVersionNumber(4, 3));
        p.master().addModule(peer);
        p.master().setLoginMode(MasterSimulator::LoginNone);
        QVERIFY(p.master().startWebSocket(true, f.certs.serverCertificate(), f.certs.serverKey()));
        QVERIFY(p.engine()->connectPort(QStringLiteral("wss://127.0.0.1:%1").arg(p.master().webSocketPort())));
        QVERIFY(QTest::qWaitFor([&] { return p.engine()->isConnected(); }, 10000));
        EngineHold hold(p.engine());
        ojyw01form d(nullptr, module, p.engine(), &p.oif());
        auto idle = [&] { return d.taskIndex() == 0 && d.pendingTasks().isEmpty(); };
        QVERIFY(QTest::qWaitFor([&] { return !peer->ethFrames.isEmpty(); }, 10000) && QTest::qWaitFor(idle, 20000));
        peer->ethFrames.clear();
        prompts.shown.clear();
        applyFault(p.master(), fault);
        p.master().restartFaultCount();
        m_clock.start();
        d.findChild<QLineEdit *>(QStringLiteral("lineEditIP"))->setText(QStringLiteral("192.168.1.20"));
        QMetaObject::invokeMethod(d.findChild<QLineEdit *>(QStringLiteral("lineEditIP")), "editingFinished");
        d.findChild<QCheckBox *>(QStringLiteral("cbManualGw"))->setChecked(true);
        QMetaObject::invokeMethod(&d, "on_pbApplyIp_clicked");
        Outcome o;
        // with answers out of order the engine takes no answer it cannot tell
        // from an earlier write's repeat, so a write may go through its tries
        o.ended = QTest::qWaitFor([&] { return !d.pendingTasks().contains(Ojyw01Exchange::TaskApplyIp); }, 5000)
               && QTest::qWaitFor(idle, 90000);
        QList<QByteArray> written;
        for (const QByteArray &frame : qAsConst(peer->ethFrames))
            // a resent frame is the same write; an address read is none
            if ((written.isEmpty() || written.last() != frame) && !frame.startsWith(char(4)))
                written << frame;
        const QList<QByteArray> clean{QByteArray::fromHex("0300c0a80114ffffff00"), QByteArray::fromHex("100c00c0a80101"),
                                      QByteArray::fromHex("10010000000000"), QByteArray::fromHex("0a00"),
                                      QByteArray("\x20", 1) + MyFrameConstants::guardWord()};
        o.done = written == clean;
        o.messages = prompts.shown;
        check(QStringLiteral("network Apply now"), fault, o, !p.oif().isModified(), p.master());
        if (!o.done)
            QVERIFY2(written.size() < clean.size() || written.mid(0, clean.size()) != clean, "a partial write");
        letGo(QStringLiteral("network Apply now"), hold, p.master());
    }

    void doorStationScan_data() { addFaultRows(); }
    // The IP door stations a network gateway sees, asked through the bus.
    void doorStationScan()
    {
        QFETCH(Fault, fault);
        LogCapture log;
        DoorStationFixture p;
        QVERIFY(p.setUp());
        p.peer->stations << doorBird(QStringLiteral("1CCAE3720001"), QStringLiteral("bha-1"))
                         << doorBird(QStringLiteral("1CCAE3720002"), QStringLiteral("bha-2"));
        applyFault(p.master(), fault, 1); // one frame: the list request
        EngineHold hold(p.engine());
        MyDoorstationScanner scanner(nullptr, p.engine(), p.gateway);
        scanner.setTaskLimits(5000, 5000);
        ScannerTrace trace(&scanner);
        m_clock.start();
        scanner.cb_myDoorStationScanForm_startDoorStationScan();
        Outcome o;
        o.ended = QTest::qWaitFor([&] { return !scanner.isRunning(); }, 20000);
        QCoreApplication::processEvents(); // the stations follow the end
        o.done = trace.events.contains(QLatin1String("ended")) && trace.found.size() == 2;
        o.messages = trace.errors;
        if (trace.events.contains(QLatin1String("timeout")))
            o.messages << QStringLiteral("Request timed out."); // what the scan's dialog shows
        check(QStringLiteral("door-station scan (UDP)"), fault, o, !p.oif().isModified(), p.master(), false);
        letGo(QStringLiteral("door-station scan (UDP)"), hold, p.master());
    }

    void cancelledDuringTheTask_data()
    {
        QTest::addColumn<QString>("task");
        QTest::newRow("read-back") << "read-back";
        QTest::newRow("send") << "send";
        QTest::newRow("log download") << "log download";
    }
    // Cancel, Escape and the window's close button (all three reject the
    // dialog) while the task waits for the master's first answer: the task
    // ends there and the dialog, still open to its caller, lets go.
    void cancelledDuringTheTask()
    {
        QFETCH(QString, task);
        LogCapture log;
        f.master->switches().delayMs = 1600; // the first answer is still to come at the Cancel
        ScriptedPrompts prompts;
        prompts.answers << QMessageBox::Yes; // stop the transfer
        MyOifManager target;
        EngineHold hold(f.engine.data());
        QScopedPointer<QDialog> d;
        if (task == QLatin1String("read-back")) {
            auto *read = new MyReadAppForm(nullptr, &target, f.engine.data(), &prompts);
            read->setFileServerPort(f.dataPort);
            d.reset(read);
        } else if (task == QLatin1String("send")) {
            auto *send = new MySendForm(nullptr, f.engine.data(), f.file, &prompts);
            send->setFileServerPort(f.dataPort);
            send->setEraseWaitMs(10);
            send->setInitWaitMs(15000);
            d.reset(send);
        } else {
            auto *logs = new MyDldLogFileForm(nullptr, f.engine.data(), f.file, &prompts);
            logs->setFileServerPort(f.dataPort);
            logs->setInitWaitMs(15000);
            d.reset(logs);
        }
        d->show();
        QVERIFY(QTest::qWaitFor([&] { return !f.master->receivedFrames().isEmpty(); }, 10000));
        d->reject();
        QVERIFY(!d->isVisible());
        // the end may be queued behind the Cancel; what is left is told below
        if (!QTest::qWaitFor([&] { return hold.connectionsLeft().isEmpty(); }, 5000))
            qInfo() << "Still connected after the Cancel";
        QVERIFY_LET_GO(hold, *f.master);
        QVERIFY(target.getModuleList().isEmpty());
    }

    void logDownload_data() { addFaultRows(); }
    // The master's log fetched into the program.
    void logDownload()
    {
        QFETCH(Fault, fault);
        LogCapture log;
        const QByteArray content = QByteArray("SQLite format 3\0", 16) + QByteArray(70000, 'L');
        QFile served(f.masterData->filePath(QStringLiteral("logstatus.db")));
        QVERIFY(served.open(QIODevice::WriteOnly));
        served.write(content);
        served.close();
        applyFault(*f.master, fault);
        ScriptedPrompts prompts;
        EngineHold hold(f.engine.data());
        MyDldLogFileForm d(nullptr, f.engine.data(), f.file, &prompts);
        d.setFileServerPort(f.dataPort);
        d.setInitWaitMs(15000);
        d.show();
        Outcome o;
        o.ended = QTest::qWaitFor([&] { return !d.isVisible() || MasterToolFixture::ended(&d); }, 60000);
        QFile fetched(MyDldLogFileForm::logFilePath());
        const bool same = fetched.open(QIODevice::ReadOnly) && fetched.readAll() == content;
        o.done = same && MasterToolFixture::rows(&d).contains(QStringLiteral("File transfered with success."));
        o.messages = o.done ? QStringList() : failureRows(&d) + prompts.told;
        check(QStringLiteral("log download"), fault, o, true);
        letGo(QStringLiteral("log download"), hold, *f.master);
    }
};

QTEST_MAIN(TestBadLink)
#include "tst_badlink.moc"
