// The system status window against the simulated master: the scan of the
// master and its modules, offline mode, the refusal without engine, and the
// view's reactions that an installer sees.
#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "../mastertoolfixture.h"
#include "flashermaster.h"
#include "IoObj/myxwio.h"
#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "globalclass/myappinformation.h"
#include "myflasherdiagnotreewidget.h"
#include "myflasherdialog.h"
#include "myflasherfirmwarelist.h"
#include "myflasherformview.h"
#include "filereader/myoiffilereader.h"
#include "myoifmanager.h"
#include "globalclass/qnodedata.h"
#include "myflasherframeprocessor.h"
#include "myflasherftpupdater.h"
#include "myflashertools.h"
#include "myflasherscantaskmanager.h"
#include "myscanform.h"
#include "qinisettings.h"
#include "scriptedprompts.h"
#include "simbusmodule.h"
#include "simftpserver.h"
#include "status/mycloudstatus.h"

using E = MyFrameDecEnum;

namespace {

QString labelStyle(QWidget *view, const char *name) { return view->findChild<QLabel *>(name)->styleSheet(); }

QStringList linesOf(QTreeWidgetItem *node)
{
    QStringList out;
    for (int i = 0; i < node->childCount(); ++i)
        out << node->child(i)->text(0);
    return out;
}

} // namespace

class TestMyFlasherDialog : public QObject {
    Q_OBJECT
    MasterToolFixture fx;
    ScriptedPrompts prompts;
    quint8 masterType = 0;

    // The master's application, clock and NTP, and its own version, cloud
    // and address as a module.
    void cannedMaster(const QDateTime &clock) { masterType = cannedFlasherMaster(fx, clock); }

    void goOffline()
    {
        fx.engine->getOhuvPort()->disconnectPort(QString());
        QVERIFY(QTest::qWaitFor([&] { return !fx.engine->isConnected(); }, 5000));
    }

private slots:
    void initTestCase() { QVERIFY(fx.initCase()); }
    void init()
    {
        QVERIFY(fx.setUp());
        prompts = ScriptedPrompts();
    }
    void cleanup() { fx.tearDown(); }

    void withoutEngineOnlyAsksForAPort()
    {
        {
            MyFlasherDialog dialog(nullptr, nullptr, &prompts);
            dialog.exec();
            QVERIFY(!dialog.isOifReloadRequired());
            QVERIFY(!dialog.view());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(prompts.told, QStringList{QStringLiteral("Please open a communication port.")});
    }

    // The main window's opener: no port, no window, nothing to reload.
    void toolsOpenerWithoutPort()
    {
        MyFlasherTools tools(&prompts);
        QVERIFY(!tools.runSystemStatus(nullptr, nullptr));
        QCOMPARE(prompts.told, QStringList{QStringLiteral("Please open a communication port.")});
    }

    void offlineShowsItselfAndSendsNothing()
    {
        goOffline();
        const int before = fx.master->receivedFrames().size();
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(dialog.view());
        QCOMPARE(dialog.view()->statusLabel()->text(), QStringLiteral("Offline mode"));
        QCOMPARE(dialog.view()->statusLabel()->styleSheet(), QStringLiteral("color: red"));
        QCOMPARE(labelText(dialog.view(), "labelAppName"), QStringLiteral("-"));
        QCOMPARE(dialog.scanManager()->getCurrentTask(), MyFlasherEnums::SubTaskDone);
        QTest::qWait(200);
        QCOMPARE(fx.master->receivedFrames().size(), before);
        QVERIFY(dialog.view()->findChild<QDialogButtonBox *>("buttonBox")->isEnabled());
    }

    // The window opens without writing the installation out: the form it
    // compares with is taken when the bus first answers, before the answer
    // is written; closing after the scan leaves the installation modified
    // exactly when its file would differ.
    void savedFormWaitsForTheBus_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("offline") << false;
        QTest::newRow("scanning") << true;
    }
    void savedFormWaitsForTheBus()
    {
        QFETCH(bool, connected);
        if (connected)
            cannedMaster(QDateTime::currentDateTime().addSecs(-30));
        else
            goOffline();
        fx.oif->setModified(false);
        const QByteArray before = MyOifFileReader::savedForm(fx.oif.data());
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(!dialog.holdsSavedForm());
        if (connected) {
            QVERIFY(flasherScanEnded(dialog));
            QVERIFY(dialog.holdsSavedForm());
        }
        QTimer::singleShot(0, dialog.view(), &QDialog::reject);
        dialog.exec();
        QCOMPARE(fx.oif->isModified(), MyOifFileReader::savedForm(fx.oif.data()) != before);
        QCOMPARE(fx.oif->isModified(), connected);
    }

    // The whole scan: master, application, clock, NTP, then each module's
    // version, cloud and address; a silent bus module ends up missing.
    void scanFillsHeaderAndTree()
    {
        cannedMaster(QDateTime::currentDateTime().addSecs(-30));
        QBaseModule *answering = fx.addModule(QBaseModuleDefs::TypeB4, 0x111, QVersionNumber(7));
        QBaseModule *silent = fx.addModule(QBaseModuleDefs::TypeB4, 0x222, QVersionNumber(7));
        QVERIFY(answering && silent);
        auto *bus = new SimBusModule(answering->getSerial(), 9);
        fx.master->addModule(bus);
        // a Modbus interface is a bus module; the device of another maker
        // behind it is not, and is never asked
        QBaseModule *modbusInterface = fx.addModule(QBaseModuleDefs::TypeModbusDevice, 0x333, QVersionNumber(7));
        QVERIFY(modbusInterface);
        QBaseModule *modbusDevice = QModuleClassTable::createModule(
            QBaseModuleDefs::TypeModbus, (quint32(QBaseModuleDefs::TypeModbus) << 24) | 0x444, QVersionNumber(1));
        QVERIFY(modbusDevice && modbusDevice->isModbusDevice());
        fx.oif->addModule(modbusDevice);
        fx.oif->setModified(false);

        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(flasherScanEnded(dialog));
        QList<quint32> asked;
        for (const MyFrameDec &hello : fx.framesOf(E::COREADABSOLADR))
            asked << hello.getRxAbsAddress();
        QVERIFY(asked.contains(modbusInterface->getSerial()));
        QVERIFY(!asked.contains(modbusDevice->getSerial()));
        MyFlasherFormView *view = dialog.view();
        QCOMPARE(view->statusLabel()->text(), QStringLiteral("Done."));
        QCOMPARE(labelText(view, "labelAppName"), QStringLiteral("Villa"));
        QCOMPARE(labelText(view, "labelAppVersion"), QStringLiteral("3.1"));
        QCOMPARE(labelStyle(view, "labelAppName"), QStringLiteral("color: red;"));
        QCOMPARE(labelText(view, "labelTzVal"), QStringLiteral("Europe/Brussels"));
        QCOMPARE(view->findChild<QLabel *>("labelNtpVal")->toolTip(),
                 QStringLiteral("Enabled: true - Synchronized: true"));
        QCOMPARE(labelStyle(view, "labelMasterTime"), QString());
        QVERIFY(view->findChild<QDialogButtonBox *>("buttonBox")->isEnabled());

        QCOMPARE(answering->getVersion(), QVersionNumber(9));
        QVERIFY(!answering->isAway());
        QVERIFY(silent->isAway());
        QVERIFY(fx.oif->isModified());
        QCOMPARE(fx.masterInOif->getAddressEntry().ip(), QHostAddress(QStringLiteral("192.168.1.10")));
        QCOMPARE(fx.masterInOif->getAddressEntry().netmask(), QHostAddress(QStringLiteral("255.255.255.0")));

        MyFlasherDiagnoTreeWidget *tree = dialog.treeWidget();
        QVERIFY(nodeOf(tree->missingGroup(), silent->getSerial()));
        QTreeWidgetItem *master = nodeOf(tree->presentGroup(), fx.masterInOif->getSerial());
        QVERIFY(master);
        const QStringList lines = linesOf(master);
        QVERIFY2(lines.contains(QStringLiteral("IP : 192.168.1.10")), qPrintable(lines.join('|')));
        QVERIFY(lines.contains(QStringLiteral("Netmask : 255.255.255.0")));
        QVERIFY(lines.contains(QStringLiteral("Version : 2.5.0")));
        // The requests of the module steps follow the installation's order.
        QList<quint32> order;
        for (QBaseModule *module : fx.oif->getModuleList())
            order << module->getSerial();
        int last = -1;
        for (const MyFrameDec &hello : fx.framesOf(E::COREADABSOLADR)) {
            const int at = order.indexOf(hello.getRxAbsAddress());
            QVERIFY(at >= last);
            last = at;
        }
        QVERIFY(last >= order.indexOf(silent->getSerial()));
    }

    // The master's header or clock settings cut short on the way read as
    // empty; the scan still reads the clock and every module.
    void cutMasterRecordLetsTheScanGoOn_data()
    {
        QTest::addColumn<char>("subCode");
        QTest::newRow("application header") << char(2);
        QTest::newRow("clock settings") << char(6);
    }
    void cutMasterRecordLetsTheScanGoOn()
    {
        QFETCH(char, subCode);
        const char type = char(MyOvComDevice::MODOHUV02);
        QByteArray record;
        if (subCode == 2) {
            MyAppInformation app;
            app.setName(QStringLiteral("Villa"));
            record = streamed([&](QDataStream &s) { s << app; });
        } else {
            MyNtpInfo ntp;
            ntp.setTimeZone("Asia/Tokyo");
            record = streamed([&](QDataStream &s) { s << ntp; });
        }
        // the first rule that fits answers: the cut record comes before the rest
        fx.master->cannedAnswers().add(0, E::COASKDATA, pair(type, char(subCode - 1)), E::CODATA,
                                       (pair(type, subCode) + record).chopped(1));
        cannedMaster(QDateTime::currentDateTime().addSecs(-30));
        QBaseModule *answering = fx.addModule(QBaseModuleDefs::TypeB4, 0x111, QVersionNumber(7));
        fx.master->addModule(new SimBusModule(answering->getSerial(), 9));

        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(flasherScanEnded(dialog));
        QCOMPARE(dialog.view()->statusLabel()->text(), QStringLiteral("Done."));
        QCOMPARE(labelText(dialog.view(), "labelAppName"), subCode == 2 ? MyAppInformation().getName() : QStringLiteral("Villa"));
        QCOMPARE(labelText(dialog.view(), "labelTzVal"),
                 subCode == 6 ? QString::fromLatin1(MyNtpInfo::kDefaultTimeZone) : QStringLiteral("Europe/Brussels"));
        QCOMPARE(answering->getVersion(), QVersionNumber(9));
    }

    // After the scan the module with a newer firmware file is listed, and
    // Update All writes that file into it through the master.
    void updateAllWritesAnStm32Module()
    {
        cannedMaster(QDateTime::currentDateTime());
        QBaseModule *kyz = fx.addModule(QBaseModuleDefs::TypeOkyz01, 0x333, QVersionNumber(40));
        QVERIFY(kyz && kyz->isStm32Updatable());
        auto *bus = new SimBusModule(kyz->getSerial(), 40);
        bus->setVersionAfterProgram(41);
        fx.master->addModule(bus);
        const QByteArray image = stm32Firmware(kyz, 41);
        QVERIFY(!image.isEmpty());

        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(flasherScanEnded(dialog));
        QVERIFY(dialog.updater()->getListToUpdate().contains(kyz));
        auto *button = dialog.view()->findChild<QPushButton *>("updateAllButton");
        QVERIFY(button->isEnabled());
        QSignalSpy ended(dialog.updater(), &MyFlasherFtpUpdater::updateEnd);
        button->click();
        QVERIFY(ended.wait(60000));
        QCOMPARE(bus->memory().left(image.size()), image);
        QVERIFY2(dialog.view()->errorList().isEmpty(), qPrintable(dialog.view()->errorList().join('|')));
        QVERIFY(prompts.told.isEmpty());
        QVERIFY(!dialog.updater()->isUpdateAllRunning());
    }

    // An IP module gets its O.S. and the ".md5" beside it by anonymous FTP.
    void ipModuleUpdatedByFtp()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir("public"));
        SimFtpServer server;
        QVERIFY(server.start(root.path()));
        fx.engine->setFtpPort(server.port());
        QBaseModule *gateway = fx.addModule(QBaseModuleDefs::TypeOjyw02, 0x555, QVersionNumber(1, 0, 0));
        QVERIFY(gateway && gateway->isFtpUpdatable());
        fx.master->addModule(new SimBusModule(gateway->getSerial(), 1));
        const QString os = QIniSettings::getFirmwarePath() + "/OJYW02-2.1.0.bin";
        for (const QString &path : {os, os + ".md5"}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(path.endsWith("md5") ? "digest" : QByteArray(4096, 's'));
        }
        MyFlasherFtpUpdater updater(nullptr, nullptr, fx.engine.data());
        updater.cb_addToUpdateList(gateway);
        QSignalSpy ended(&updater, &MyFlasherFtpUpdater::updateEnd);
        QSignalSpy errors(&updater, &MyFlasherFtpUpdater::addError);
        const FtpConnectionWatcher connections;
        updater.cb_startUpdateAll();
        QVERIFY(ended.wait(60000));
        // the program's event loop lets the uploads' connections say goodbye
        QTRY_VERIFY_WITH_TIMEOUT(connections.allGone(), 10000);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
        QStringList sent;
        QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            sent << QFileInfo(it.next()).fileName();
        sent.sort();
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.last().endsWith(QLatin1String("md5")));
    }

    // After its O.S. the gateway reports its install and restart; the next
    // version refresh asks it for its version once, and the answer stored
    // in the module (as the frame processor does) makes its line say so.
    void restartedModuleIsAskedItsVersion()
    {
        auto *gateway = dynamic_cast<MyBaseIpModule *>(
            fx.addModule(QBaseModuleDefs::TypeOjyw02, 0x556, QVersionNumber(1, 0, 0)));
        QVERIFY(gateway);
        fx.master->addModule(new SimBusModule(gateway->getSerial(), 1));
        MyFlasherFtpUpdater updater(nullptr, nullptr, fx.engine.data());
        QStringList lines;
        connect(&updater, &MyFlasherFtpUpdater::updateModuleVersion, this,
                [&](quint32, QString text, QString colour) { lines << text + '|' + colour; });
        for (const char *text : {"uncompress", "rootfs", "Gateway is running"})
            gateway->setUpdateStatus(QString::fromLatin1(text));
        const auto asked = [&] {
            int count = 0;
            for (const MyFrameDec &frame : fx.framesOf(E::COASKVERSION))
                count += frame.getRxAbsAddress() == gateway->getSerial();
            return count;
        };
        const int before = asked();
        updater.cb_timer_refreshVersion();
        QTRY_COMPARE_WITH_TIMEOUT(asked(), before + 1, 10000);
        // asked, not yet answered: the line stays as it was
        QVERIFY(lines.isEmpty());
        QCOMPARE(updater.getModuleInfos().first().getUpdatedVersionState(), int(MyFlasherEnums::VersionStateRequested));
        gateway->setSubVersion(QVersionNumber(2, 1, 0));
        updater.cb_timer_refreshVersion();
        QCOMPARE(lines.last(), QStringLiteral("Updated to version 2.1.0.|green"));
        // asked once: the check is over
        updater.cb_timer_refreshVersion();
        QTest::qWait(200);
        QCOMPARE(asked(), before + 1);
    }

    // After the scan, an IP module that has installed its O.S. is asked its
    // version once; its answer reaches the module, whatever the scan's step
    // (an update's end puts it back at its beginning).
    void versionAskedAfterAnUpdateReachesTheModule()
    {
        cannedMaster(QDateTime::currentDateTime());
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(flasherScanEnded(dialog));
        dialog.scanManager()->setCurrentTask(MyFlasherEnums::SubTaskBegin);
        fx.masterInOif->setVersion(QVersionNumber(1, 0, 0));
        QCOMPARE(MyFlasherFtpUpdater::requestVersionToFtpMod(fx.engine.data(), fx.masterInOif), MyTreatComPc::NoError);
        QTRY_COMPARE_WITH_TIMEOUT(fx.masterInOif->getDefaultVersion(), QVersionNumber(2, 5, 0), 10000);
    }

    // The open installation reaches a touch screen by anonymous FTP as the
    // application file and its checksum line.
    void installationSentToATouchScreen()
    {
        QTemporaryDir root;
        SimFtpServer server;
        QVERIFY(server.start(root.path()));
        fx.engine->setFtpPort(server.port());
        QBaseModule *screen = fx.addModule(QBaseModuleDefs::TypeOkvo02, 0x557, QVersionNumber(2, 0, 0));
        QVERIFY(screen);
        fx.master->addModule(new SimBusModule(screen->getSerial(), 1));
        MyFlasherFtpUpdater updater(nullptr, nullptr, fx.engine.data());
        QSignalSpy errors(&updater, &MyFlasherFtpUpdater::addError);
        QNodeData node(2, screen, 2);
        QAction action;
        action.setData(QVariant::fromValue(&node));
        connect(&action, &QAction::triggered, &updater, &MyFlasherFtpUpdater::cb_sendOifToFtpModule);
        const FtpConnectionWatcher connections;
        action.trigger();
        const QString oif = root.filePath(QStringLiteral("dudeva.oif"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(oif + ".md5")
                                     && updater.getUpdateState() == MyFlasherEnums::UpdateStateDone, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(connections.allGone(), 10000);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.isEmpty() ? QString() : errors.first().first().toString()));
        QFile sent(oif);
        QVERIFY(sent.open(QIODevice::ReadOnly));
        const QByteArray digest = QCryptographicHash::hash(sent.readAll(), QCryptographicHash::Md5).toHex();
        QFile md5(oif + ".md5");
        QVERIFY(md5.open(QIODevice::ReadOnly));
        QCOMPARE(md5.readAll(), digest + "  dudeva.oif\n");
        MyOifManager reread;
        QVERIFY(MyOifFileReader(&reread).read(oif, false));
        QCOMPARE(reread.getModuleBySerial(screen->getSerial()) != nullptr, true);
    }

    // A touch screen that does not answer gets no installation, and the
    // window says so: the upload stands alone, no run shows its error later.
    void installationNotSentIsShown()
    {
        cannedMaster(QDateTime::currentDateTime());
        QBaseModule *screen = fx.addModule(QBaseModuleDefs::TypeOkvo02, 0x557, QVersionNumber(2, 0, 0));
        QVERIFY(screen);
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(flasherScanEnded(dialog));
        prompts.told.clear();
        QNodeData node(2, screen, 2);
        QAction action;
        action.setData(QVariant::fromValue(&node));
        connect(&action, &QAction::triggered, dialog.updater(), &MyFlasherFtpUpdater::cb_sendOifToFtpModule);
        action.trigger();
        QTRY_COMPARE_WITH_TIMEOUT(prompts.told,
                                  QStringList{QStringLiteral("An error occured while updating module. The system may "
                                                             "not work correctly !")},
                                  20000);
        QVERIFY(dialog.view()->errorList().isEmpty());
    }

    // A scan that the engine refuses at once (another sub-task is running)
    // ends at once: the window tells why and can be closed with Ok.
    void scanRefusedAtOnceLeavesOkUsable()
    {
        cannedMaster(QDateTime::currentDateTime());
        QBaseModule *screen = fx.addModule(QBaseModuleDefs::TypeOkvo02, 0x558, QVersionNumber(2, 0, 0));
        QVERIFY(screen);
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(fx.engine->subTask_SendOkvoOSFile(screen, &file, {QStringLiteral("ftp://127.0.0.1/"), "x"}),
                 MyTreatComPc::NoError);
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QCOMPARE(prompts.told, QStringList{fx.engine->getComErrorText(MyTreatComPc::ErrorTaskBusy)});
        QVERIFY(dialog.view()->findChild<QDialogButtonBox *>("buttonBox")->isEnabled());
        fx.engine->abortSubTask();
    }

    void noAnswerToTheClockEndsWithTimeout()
    {
        cannedMaster(QDateTime::currentDateTime());
        fx.master->cannedAnswers().clear();
        MyAppInformation app;
        const quint8 type = quint8(MyOvComDevice::MODOHUV02);
        fx.master->cannedAnswers().add(0, E::COASKDATA, pair(char(type), char(1)), E::CODATA,
                                       pair(char(type), char(2))
                                           + streamed([&](QDataStream &s) { s << app; }));
        fx.master->cannedAnswers().add(0, E::COASKTIME, QByteArray(), E::CONONE, QByteArray());
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(flasherScanEnded(dialog));
        QCOMPARE(dialog.view()->statusLabel()->text(), QStringLiteral("Error: Timeout"));
        QCOMPARE(dialog.view()->errorList(), QStringList{QStringLiteral("Error: Timeout")});
    }

    // A bus scan of the window that failed ("No reply, abort") leaves its
    // widget idle; the next scan takes its place, and the bus sees one scan.
    void failedBusScanMakesWayForTheNext()
    {
        cannedMaster(QDateTime::currentDateTime());
        fx.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(flasherScanEnded(dialog));
        fx.master->switches().dropFrames = true;
        dialog.view()->cb_startScan();
        QTRY_VERIFY_WITH_TIMEOUT(prompts.told.contains(QStringLiteral("No reply, abort")), 20000);
        QVERIFY(dialog.view()->scanForm());
        QCOMPARE(dialog.view()->scanForm()->taskIndex(), 3);
        fx.master->switches().dropFrames = false;
        dialog.view()->cb_startScan();
        QCOMPARE(dialog.view()->findChildren<MyScanForm *>().size(), 1);
        // the scan's end takes its widget away
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.view()->scanForm(), 20000);
        QCOMPARE(fx.framesOf(E::COSCAN).size(), 1);
        QVERIFY(dialog.view()->findChildren<MyScanForm *>().isEmpty());
    }

    // The end of a bus scan stops the controls, hands the processor to
    // every frame, then gives the tabs back, in that order.
    void scanDoneReachesViewProcessorView()
    {
        goOffline();
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        auto *tabs = dialog.view()->findChild<QTabWidget *>("tabStatus");
        QVERIFY(dialog.frameProcessor()->isAnswerMode());
        QStringList order;
        connect(dialog.scanManager(), &MyFlasherScanTaskManager::scanDone, this, [&] {
            order << QStringLiteral("after %1 %2 %3")
                         .arg(tabs->isEnabled())
                         .arg(dialog.frameProcessor()->isEveryFrameMode())
                         .arg(dialog.view()->progressBar()->maximum());
        });
        emit dialog.scanManager()->scanDone();
        QCOMPARE(order, QStringList{QStringLiteral("after 1 1 0")});
        QVERIFY(!dialog.frameProcessor()->isAnswerMode());
    }

    void masterClockTolerance_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("synchronised");
        QTest::newRow("on time") << 0 << true;
        QTest::newRow("15 minutes off") << 900 << true;
        // the view reads the PC's clock a moment after the row: a second may
        // pass between, so each row stands a second clear of the limit on
        // the side that second could move it to
        QTest::newRow("600000 s ahead") << 600000 << true;
        QTest::newRow("599999 s behind") << -599999 << true;
        QTest::newRow("600002 s ahead") << 600002 << false;
        QTest::newRow("600001 s behind") << -600001 << false;
        QTest::newRow("a year off") << 365 * 86400 << false;
    }
    void masterClockTolerance()
    {
        QFETCH(int, offset);
        QFETCH(bool, synchronised);
        goOffline();
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        dialog.view()->cb_setMasterTime(QDateTime::currentDateTime().addSecs(offset));
        auto *label = dialog.view()->findChild<QLabel *>("labelMasterTime");
        QCOMPARE(label->styleSheet().isEmpty(), synchronised);
        QCOMPARE(label->toolTip().isEmpty(), synchronised);
        dialog.view()->cb_setMasterTime(QDateTime());
        QCOMPARE(label->text(), QStringLiteral("Unable to decode date/time !"));
    }

    void updateAllIsOffThroughANetworkModuleLink()
    {
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        auto *button = dialog.view()->findChild<QPushButton *>("updateAllButton");
        auto *tabs = dialog.view()->findChild<QTabWidget *>("tabStatus");
        dialog.view()->cb_firmwareListRefreshed(false);
        QVERIFY(button->isEnabled());
        QCOMPARE(tabs->currentIndex(), 1);
        fx.engine->getOhuvPort()->getComDevice().setModType(MyOvComDevice::MODOJYW01);
        dialog.view()->cb_firmwareListRefreshed(false);
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("Full system update disabled when connected using OJYW01."));
        dialog.view()->cb_firmwareListRefreshed(true);
        QVERIFY(!button->isEnabled());
    }

    void errorsAreGatheredAndShownOnce()
    {
        goOffline();
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        MyFlasherFormView *view = dialog.view();
        view->cb_MyFlasherFtpUpdater_displayErrorList();
        QVERIFY(prompts.told.isEmpty());
        view->cb_addError(QStringLiteral("first"));
        view->cb_addError(QStringLiteral("second"));
        QCOMPARE(MyFlasherFormView::errorListText(view->errorList()), QStringLiteral("- first\n- second\n"));
        view->cb_MyFlasherFtpUpdater_displayErrorList();
        QCOMPARE(prompts.told, QStringList{QStringLiteral(
                                   "An error occured while updating module. The system may not work correctly !")});
        QVERIFY(view->errorList().isEmpty());
        view->cb_addError(QStringLiteral("old"));
        QSignalSpy started(view, &MyFlasherFormView::startUpdateAll);
        connect(view, &MyFlasherFormView::startUpdateAll, this, [&] { QVERIFY(view->errorList().isEmpty()); });
        view->cb_updateAllButton_clicked();
        QCOMPARE(started.count(), 1);
    }

    // While a run goes on, closing asks first; No keeps the window.
    void closingDuringARunAsks()
    {
        goOffline();
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        MyFlasherFormView *view = dialog.view();
        view->show();
        view->cb_setButtonBoxEnabled(false);
        prompts.answers = {QMessageBox::No};
        QVERIFY(!view->close());
        QCOMPARE(prompts.asked, QStringList{QStringLiteral("Do you really wish to stop the upgrade ?")});
        QCOMPARE(prompts.askedIcons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        prompts.answers = {QMessageBox::Yes};
        QSignalSpy stopped(view, &MyFlasherFormView::stopUpdate);
        QVERIFY(view->close());
        QCOMPARE(stopped.count(), 0);
        view->cb_setButtonBoxEnabled(true);
    }

    void reloadFlagFollowsTheUpdater()
    {
        goOffline();
        MyFlasherDialog dialog(nullptr, fx.engine.data(), &prompts);
        QVERIFY(!dialog.isOifReloadRequired());
        emit dialog.updater()->reloadOifFile();
        dialog.view()->close();
        QVERIFY(dialog.isOifReloadRequired());
    }
};

QTEST_MAIN(TestMyFlasherDialog)
#include "tst_myflasherdialog.moc"
