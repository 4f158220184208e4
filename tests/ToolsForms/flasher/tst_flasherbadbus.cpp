// The firmware updater's bus tasks, the system status scan and Update All,
// once on a clean link and once under each fault of a bad bus. Each ends by
// its own time-outs with the clean run's result or with what failed, and
// once it has ended the window sends nothing when those answers come again
// (it keeps listening to every frame for its status, by design).
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "badbus.h"
#include "enginehold.h"
#include "flashermaster.h"
#include "logcapture.h"
#include "myflasherdialog.h"
#include "myflasherformview.h"
#include "myflasherftpupdater.h"
#include "qinisettings.h"
#include "scriptedprompts.h"
#include "simbusmodule.h"

class TestFlasherBadBus : public QObject {
    Q_OBJECT
    MasterToolFixture fx;
    ScriptedPrompts prompts;
    QStringList m_cleanScan; // the modules as the clean scan leaves them

    // The demo's other modules answer too: only the faults cost time.
    void answerForEveryModule()
    {
        for (QBaseModule *module : fx.oif->getModuleList())
            if (module != fx.masterInOif && !fx.master->module(module->getSerial()))
                fx.master->addModule(new SimBusModule(module->getSerial(), module->getVersion().majorVersion()));
    }

private slots:
    void initTestCase() { QVERIFY(fx.initCase()); }
    void init()
    {
        QVERIFY(fx.setUp());
        prompts = ScriptedPrompts();
    }
    void cleanup() { fx.tearDown(); }

    void scanUnderABadBus_data() { addBadBusRows(true); }
    // Over a bad bus the scan ends by its own time-outs, either with what
    // the clean scan finds or with a red status that says what failed; a
    // failed scan leaves the installation's modules as they were.
    void scanUnderABadBus()
    {
        QFETCH(BadBusFault, fault);
        cannedFlasherMaster(fx, QDateTime::currentDateTime());
        QBaseModule *answering = fx.addModule(QBaseModuleDefs::TypeB4, 0x111, QVersionNumber(7));
        QVERIFY(answering);
        fx.master->addModule(new SimBusModule(answering->getSerial(), 9));
        answerForEveryModule();
        fx.oif->setModified(false);
        const auto modulesState = [&] {
            QStringList out;
            for (const QBaseModule *m : fx.oif->getModuleList())
                if (m != fx.masterInOif && m != answering)
                    out << QStringLiteral("%1 %2 %3").arg(m->getSerial(), 8, 16).arg(m->getVersion().toString()).arg(m->isAway());
            return out;
        };
        const auto versionsState = [&] {
            QStringList out;
            for (const QBaseModule *m : fx.oif->getModuleList())
                if (m != fx.masterInOif && m != answering)
                    out << QStringLiteral("%1 %2").arg(m->getSerial(), 8, 16).arg(m->getVersion().toString());
            return out;
        };
        const QStringList before = versionsState();
        applyBadBusFault(*fx.master, fault, 4); // the master goes at its NTP request
        QElapsedTimer clock;
        clock.start();
        EngineHold hold(fx.engine.data());
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        MyFlasherFormView *view = dialog.view();
        const bool ended = flasherScanEnded(dialog);
        QCoreApplication::processEvents();
        const QString status = view->statusLabel()->text();
        const QStringList said = view->errorList() + prompts.told;
        qInfo().noquote() << "TABLE system status scan |" << QTest::currentDataTag() << "|" << status << "|"
                          << said.join(" / ") << "|" << clock.elapsed() / 1000.0 << "s";
        QVERIFY2(ended, qPrintable(status));
        if (fault != BadBusFault::MasterGone) {
            const QStringList sent = hold.sentAfterReplay(*fx.master);
            QVERIFY2(sent.isEmpty(), qPrintable(sent.join(' ')));
        }
        if (status == QLatin1String("Done.")) {
            QVERIFY2(fault != BadBusFault::MasterGone, "a scan cut off reported as done");
            QCOMPARE(labelText(view, "labelAppName"), QStringLiteral("Villa"));
            QCOMPARE(labelText(view, "labelTzVal"), QStringLiteral("Europe/Brussels"));
            QCOMPARE(answering->getVersion(), QVersionNumber(9));
            QVERIFY(!answering->isAway());
            if (!endsAsOnASteadyLink(fault))
                QCOMPARE(modulesState(), m_cleanScan);
            else
                m_cleanScan = modulesState();
            QVERIFY(nodeOf(dialog.treeWidget()->presentGroup(), answering->getSerial()));
            QVERIFY(view->findChild<QDialogButtonBox *>("buttonBox")->isEnabled());
            return;
        }
        QVERIFY(!endsAsOnASteadyLink(fault));
        QCOMPARE(view->statusLabel()->styleSheet(), QStringLiteral("color: red"));
        // the red status names the step that failed, or the cause
        QVERIFY(!status.isEmpty());
        if (fault == BadBusFault::MasterGone)
            QVERIFY2(said.join(' ').contains(QLatin1String("Master disconnected.")), qPrintable(said.join('|')));
        // nothing taken from an answer that could not be read: a header cut
        // short shows as no header, and a module whose answers all come cut
        // is only marked away by its own time-out
        const QString shownName = labelText(view, "labelAppName");
        QVERIFY2(shownName == QLatin1String("-") || shownName == MyAppInformation().getName(), qPrintable(shownName));
        QCOMPARE(answering->getVersion(), QVersionNumber(7));
        QCOMPARE(versionsState(), before);
        // the window no longer behaves as if the scan still ran
        QVERIFY(view->findChild<QDialogButtonBox *>("buttonBox")->isEnabled());
    }

    // A newer master's NTP record and one module whose hellos all come cut
    // short: the scan still ends done, with the default NTP settings, that
    // module left unread (away) and every other module read.
    void scanGoesPastWhatItCannotRead()
    {
        const char masterType = char(MyOvComDevice::MODOHUV02);
        // before the canned record, so this is the one the master sends
        fx.master->cannedAnswers().add(
            0, MyFrameDecEnum::COASKDATA, pair(masterType, char(5)), MyFrameDecEnum::CODATA,
            pair(masterType, char(6)) + streamed([](QDataStream &s) { s << qint32(3) << true << QByteArray("Asia/Tokyo"); }));
        cannedFlasherMaster(fx, QDateTime::currentDateTime());
        QBaseModule *answering = fx.addModule(QBaseModuleDefs::TypeB4, 0x111, QVersionNumber(7));
        QBaseModule *cut = fx.addModule(QBaseModuleDefs::TypeB4, 0x112, QVersionNumber(7));
        QVERIFY(answering && cut);
        fx.master->addModule(new SimBusModule(answering->getSerial(), 9));
        fx.master->addModule(new SimBusModule(cut->getSerial(), 9));
        answerForEveryModule();
        fx.master->switches().shortAnswers = true;
        fx.master->switches().faultySerial = cut->getSerial();
        LogCapture log(false);
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        MyFlasherFormView *view = dialog.view();
        QVERIFY(flasherScanEnded(dialog));
        QCOMPARE(view->statusLabel()->text(), QStringLiteral("Done."));
        QCOMPARE(labelText(view, "labelTzVal"), QString::fromLatin1(MyNtpInfo::kDefaultTimeZone));
        QVERIFY(log.containsPart(QStringLiteral("version of MyNtpInfo not handled")));
        QCOMPARE(answering->getVersion(), QVersionNumber(9));
        QVERIFY(!answering->isAway());
        QVERIFY(cut->isAway());
        QCOMPARE(cut->getVersion(), QVersionNumber(7));
        QVERIFY(nodeOf(dialog.treeWidget()->presentGroup(), answering->getSerial()));
    }

    void updateAllUnderABadBus_data() { addBadBusRows(); }
    // Update All over a bad bus: the module's firmware written whole, or the
    // run ends by its own time-outs with the failure in its error list.
    void updateAllUnderABadBus()
    {
        QFETCH(BadBusFault, fault);
        cannedFlasherMaster(fx, QDateTime::currentDateTime());
        QBaseModule *kyz = fx.addModule(QBaseModuleDefs::TypeOkyz01, 0x333, QVersionNumber(40));
        QVERIFY(kyz);
        auto *bus = new SimBusModule(kyz->getSerial(), 40);
        bus->setVersionAfterProgram(41);
        fx.master->addModule(bus);
        answerForEveryModule();
        const QByteArray image = stm32Firmware(kyz, 41);
        QVERIFY(!image.isEmpty());
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(flasherScanEnded(dialog));
        QVERIFY(dialog.updater()->getListToUpdate().contains(kyz));
        fx.master->switches().faultySerial = kyz->getSerial();
        applyBadBusFault(*fx.master, fault, 3);
        fx.master->restartFaultCount();
        QElapsedTimer clock;
        clock.start();
        QSignalSpy ended(dialog.updater(), &MyFlasherFtpUpdater::updateEnd);
        QStringList said; // the run's error list, as its box shows it
        prompts.onTell = [&] { said << dialog.view()->errorList(); };
        dialog.view()->findChild<QPushButton *>("updateAllButton")->click();
        const bool end = ended.wait(90000);
        QCoreApplication::processEvents();
        prompts.onTell = nullptr;
        const bool written = bus->memory().left(image.size()) == image;
        qInfo().noquote() << "TABLE Update All (STM32 module) |" << QTest::currentDataTag() << "|"
                          << (written ? "written" : "not written") << "|" << said.join(" / ") << "|"
                          << clock.elapsed() / 1000.0 << "s";
        QVERIFY(end);
        QVERIFY(!dialog.updater()->isUpdateAllRunning());
        if (said.isEmpty()) {
            QVERIFY2(written, "an update reported as done for a firmware not written");
            QCOMPARE(kyz->getVersion(), QVersionNumber(41));
        } else {
            QVERIFY(!endsAsOnASteadyLink(fault));
            QVERIFY2(said.join(' ').contains(kyz->getModuleDescription(false, false)), qPrintable(said.join('|')));
            QCOMPARE(kyz->getVersion(), QVersionNumber(40));
        }
    }
};

QTEST_MAIN(TestFlasherBadBus)
#include "tst_flasherbadbus.moc"
