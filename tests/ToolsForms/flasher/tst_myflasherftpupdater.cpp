// The update engine against an engine whose firmware sub-tasks a test ends
// by hand: the order of a run, a stop, a closing window, modules that
// cannot be updated, the status texts and versions that follow a module
// through its update, and the upload of the installation.
#include <QAction>
#include <QtTest>

#include "ModuleObj/mybaseipmodule.h"
#include "globalclass/qnodedata.h"
#include "ovclock.h"

#include "ModuleObj/qbasemodule.h"
#include "myflasherftpupdater.h"
#include "myflasherscantaskmanager.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "qinisettings.h"
#include "testprogramdata.h"

namespace {

// Takes firmware uploads and keeps them running until the test ends them.
class HeldEngine : public MyTreatComPc {
public:
    using MyTreatComPc::MyTreatComPc;
    QList<quint32> started;
    bool running = false;
    ComError refusal = NoError;
    bool linked = false; // says it is connected, though no port is open
    bool isConnected() const override { return linked; }

    ComError subTask_sendArmOSFile(QBaseModule *module, QByteArray) override
    {
        if (refusal != NoError)
            return refusal;
        started << module->getSerial();
        running = true;
        return NoError;
    }
    struct Upload {
        QString source;
        QString destination;
    };
    QList<Upload> uploads;
    ComError subTask_SendOkvoOSFile(QBaseModule *module, QFile *file, const QPair<QString, QString> &names) override
    {
        started << module->getSerial();
        uploads.append({file->fileName(), names.second});
        running = true;
        return NoError;
    }
    ComError subTask_SendEspOsFile(QBaseModule *module, QByteArray) override
    {
        started << module->getSerial();
        running = true;
        return NoError;
    }
    ComError abortSubTask() override
    {
        if (!running)
            return ErrorNoSubTask;
        running = false;
        emit endofSubTask(TaskAborted);
        return NoError;
    }
    void finish(returnOfTaskStatus status)
    {
        running = false;
        emit endofSubTask(status);
    }
};

} // namespace

class TestMyFlasherFtpUpdater : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> home;
    QScopedPointer<TestProgramData> programData;
    QScopedPointer<QIniSettings> settings;
    QScopedPointer<MyOifManager> oif;
    QScopedPointer<HeldEngine> engine;
    QScopedPointer<MyFlasherScanTaskManager> scan;
    QScopedPointer<MyFlasherFtpUpdater> updater;
    QList<QBaseModule *> modules;

    void addModules(int count)
    {
        for (int i = 0; i < count; ++i) {
            QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOkyz01, quint32(0x100 + i), QVersionNumber(40), 0));
            QBaseModule *module = oif->getModuleList().last();
            modules << module;
            updater->cb_addToUpdateList(module);
        }
        QFile file(QIniSettings::getFirmwarePath() + "/" + modules.first()->getReferenceName()
                   + "-OS-STM32-v41-x.bin");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(600, 'x'));
    }
    static void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }

    // The engine listens to the modules present when it is made.
    QBaseModule *addAndListen(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version)
    {
        if (!oif->CreateModuleItem(type, number, version, 0))
            return nullptr;
        updater.reset(new MyFlasherFtpUpdater(nullptr, scan.data(), engine.data()));
        return oif->getModuleList().last();
    }
    MyModuleInfoModel recordOf(const QBaseModule *module) const
    {
        for (const MyModuleInfoModel &record : updater->getModuleInfos())
            if (record.getModule() == module)
                return record;
        return MyModuleInfoModel();
    }
    static QDateTime noon() { return QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC); }
    // An update of one module as the firmware list's menu starts it.
    void updateFromMenu(QBaseModule *module)
    {
        QNodeData node(2, module, 2);
        QAction action;
        action.setData(QVariant::fromValue(&node));
        connect(&action, &QAction::triggered, updater.data(), &MyFlasherFtpUpdater::cb_updateModule);
        action.trigger();
    }
    // The installation upload as the firmware list's menu starts it.
    void sendInstallationTo(QBaseModule *module)
    {
        QNodeData node(2, module, 2);
        QAction action;
        action.setData(QVariant::fromValue(&node));
        connect(&action, &QAction::triggered, updater.data(), &MyFlasherFtpUpdater::cb_sendOifToFtpModule);
        action.trigger();
    }

private slots:
    void init()
    {
        home.reset(new QTemporaryDir);
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (home->path() + "/Documents").toLocal8Bit());
        programData.reset(new TestProgramData(home->path() + QStringLiteral("/program")));
        settings.reset(new QIniSettings);
        oif.reset(new MyOifManager);
        engine.reset(new HeldEngine(settings.data(), oif.data()));
        scan.reset(new MyFlasherScanTaskManager(nullptr, engine.data(), {}));
        updater.reset(new MyFlasherFtpUpdater(nullptr, scan.data(), engine.data()));
        modules.clear();
    }
    void cleanup()
    {
        OvClock::reset();
        updater.reset();
        scan.reset();
        engine.reset();
        oif.reset();
        settings.reset();
        programData.reset();
        home.reset();
    }

    // STM32 modules first, the masters that restart the link last.
    void listOrderForAnUpdateAllRun()
    {
        const auto add = [&](QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version) {
            return oif->CreateModuleItem(type, number, version, 0) ? oif->getModuleList().last() : nullptr;
        };
        QBaseModule *m2 = add(QBaseModuleDefs::TypeOhuv02, 0x41, {1, 0, 0});
        QBaseModule *s1 = add(QBaseModuleDefs::TypeOkyz01, 0x42, QVersionNumber(40));
        QBaseModule *x = add(QBaseModuleDefs::TypeOjyw02, 0x43, {1, 0, 0});
        QBaseModule *s2 = add(QBaseModuleDefs::TypeOkyz02, 0x44, QVersionNumber(40));
        QBaseModule *m4 = add(QBaseModuleDefs::TypeOhuv04, 0x45, {1, 0, 0});
        QBaseModule *m3 = add(QBaseModuleDefs::TypeOhuv03, 0x46, {1, 0, 0});
        QList<QBaseModule *> list{m2, s1, x, s2, m4, m3};
        MyFlasherFtpUpdater::sortListToUpdate(list);
        QCOMPARE(list, (QList<QBaseModule *>{s2, s1, x, m3, m2, m4}));
    }

    void runSteps()
    {
        addModules(3);
        QStringList steps;
        connect(updater.data(), &MyFlasherFtpUpdater::setStatAllLabel, this, [&](QString s) { steps << s; });
        QSignalSpy ended(updater.data(), &MyFlasherFtpUpdater::updateEnd);
        updater->cb_startUpdateAll();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(engine->started.size(), i + 1);
            engine->finish(MyTreatComPc::TaskOk);
            settle();
        }
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(steps, (QStringList{"Step 1 of 3", "Step 2 of 3", "Step 3 of 3", QString()}));
    }

    // An OJYW01 gets the OJYW02 O.S. under the OJYW02 name, with a fresh
    // one-line MD5 file naming that destination.
    void networkModuleGetsTheNewerModelsSystem()
    {
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOjyw01, 0x77, QVersionNumber(1, 0, 0), 0));
        QBaseModule *module = oif->getModuleList().last();
        const QString os = QIniSettings::getFirmwarePath() + "/OJYW02-2.1.0.bin";
        QFile file(os);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("system image");
        file.close();
        QFile stale(os + ".md5");
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale");
        stale.close();
        updater->cb_addToUpdateList(module);
        QSignalSpy ended(updater.data(), &MyFlasherFtpUpdater::updateEnd);
        QSignalSpy warnings(updater.data(), &MyFlasherFtpUpdater::displayWarning);
        updater->cb_startUpdateAll();
        QCOMPARE(engine->uploads.size(), 1);
        QCOMPARE(engine->uploads.at(0).source, os);
        const QString destination = engine->uploads.at(0).destination;
        QVERIFY2(destination.contains("OJYW02", Qt::CaseInsensitive) && !destination.contains("OJYW01", Qt::CaseInsensitive),
                 qPrintable(destination));
        engine->finish(MyTreatComPc::TaskOk);
        QCOMPARE(engine->uploads.size(), 2);
        QFile md5(engine->uploads.at(1).source);
        QVERIFY(md5.fileName() != os + ".md5");
        QVERIFY(md5.open(QIODevice::ReadOnly));
        const QByteArray digest = QCryptographicHash::hash("system image", QCryptographicHash::Md5).toHex();
        QCOMPARE(md5.readAll(), digest + "  " + destination.toUtf8() + "\n");
        engine->finish(MyTreatComPc::TaskOk);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(warnings.count(), 1);
        QVERIFY(updater->updatedOsModuleTypes().isEmpty());
    }

    // Touch screens have no warning; a master model gets one however many
    // of its kind were updated.
    void oneWarningPerUpdatedModel()
    {
        const QList<QPair<QBaseModuleDefs::ModuleType, QString>> models{
            {QBaseModuleDefs::TypeOkvo02, "OKVO02-2.0.0.bin"},
            {QBaseModuleDefs::TypeOkvo02, "OKVO02-2.0.0.bin"},
            {QBaseModuleDefs::TypeOhuv04, "OHUV04-2.0.0.bin"}};
        quint32 number = 0x90;
        for (const auto &model : models) {
            for (const QString &name : {model.second, model.second + ".md5"}) {
                QFile file(QIniSettings::getFirmwarePath() + "/" + name);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("x");
            }
            QVERIFY(oif->CreateModuleItem(model.first, number++, QVersionNumber(1, 0, 0), 0));
            updater->cb_addToUpdateList(oif->getModuleList().last());
        }
        QStringList titles;
        connect(updater.data(), &MyFlasherFtpUpdater::displayWarning, this, [&](QString title) { titles << title; });
        QSignalSpy ended(updater.data(), &MyFlasherFtpUpdater::updateEnd);
        updater->cb_startUpdateAll();
        for (int i = 0; i < 6; ++i) {
            QTRY_VERIFY(engine->running);
            engine->finish(MyTreatComPc::TaskOk);
        }
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(titles, QStringList{QStringLiteral("Update in progress...")});
    }

    void missingSystemFileIsReported()
    {
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::TypeOhuv03, 0x78, QVersionNumber(1, 0, 0), 0));
        updater->cb_addToUpdateList(oif->getModuleList().last());
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        QSignalSpy ended(updater.data(), &MyFlasherFtpUpdater::updateEnd);
        updater->cb_startUpdateAll();
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(errors.count(), 1);
        QVERIFY(engine->uploads.isEmpty());
    }

    // A confirmed stop aborts the module being updated: it is reported, the
    // run goes on with the next module and ends as every run does.
    void stopAbortsTheCurrentModule()
    {
        addModules(2);
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        QSignalSpy ended(updater.data(), &MyFlasherFtpUpdater::updateEnd);
        QSignalSpy errorLists(updater.data(), &MyFlasherFtpUpdater::displayErrorList);
        QSignalSpy labels(updater.data(), &MyFlasherFtpUpdater::setStatAllLabel);
        updater->cb_startUpdateAll();
        QCOMPARE(engine->started.size(), 1);
        updater->cb_stopUpdate();
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.first().first().toString().startsWith(QLatin1String("Task aborted while updating")));
        QTRY_COMPARE(engine->started.size(), 2);
        QVERIFY(engine->started.at(1) != engine->started.at(0));
        QVERIFY(updater->isUpdateAllRunning());
        engine->finish(MyTreatComPc::TaskOk);
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(!updater->isUpdateAllRunning());
        QCOMPARE(errorLists.count(), 1);
        QCOMPARE(labels.last().first().toString(), QString());
        QCOMPARE(errors.count(), 1);
    }

    // The window closing mid-run: the transfer is aborted and nothing else starts.
    void closingEndsTheRun()
    {
        addModules(2);
        updater->cb_startUpdateAll();
        updater->endRun();
        QVERIFY(!engine->running);
        settle();
        QTest::qWait(50);
        QCOMPARE(engine->started.size(), 1);
    }

    // Refused without an end, or without a file: an error line each, and on.
    void modulesThatCannotStartAreSkipped_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("engine refuses") << true;
        QTest::newRow("no firmware file") << false;
    }
    void modulesThatCannotStartAreSkipped()
    {
        QFETCH(bool, withFile);
        addModules(2);
        if (!withFile)
            QDir(QIniSettings::getFirmwarePath()).removeRecursively();
        engine->refusal = MyTreatComPc::ErrorTaskNoAnswer;
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        QSignalSpy ended(updater.data(), &MyFlasherFtpUpdater::updateEnd);
        updater->cb_startUpdateAll();
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(errors.count(), 2);
        QVERIFY(!updater->isUpdateAllRunning());
    }
    // Status texts move a module's record; each row is a list of
    // "seconds after noon|text" reports.
    void statusTextsMoveTheRecord_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text"); // "restarted": the restart line
        using S = MyFlasherEnums;
        const QStringList installing{"0|Archive uncompress started", "10|Flashing rootfs"};
        QTest::newRow("uncompress, then rootfs keeps the text")
            << 83 << installing << int(S::ModuleStateUpdating) << "Archive uncompress started";
        QTest::newRow("running after the install is a restart")
            << 83 << installing + QStringList{"20|Master is running"} << int(S::ModuleStateRestarted) << "restarted";
        QTest::newRow("running in capitals does not count")
            << 83 << installing + QStringList{"20|MASTER IS RUNNING"} << int(S::ModuleStateUpdating)
            << "MASTER IS RUNNING";
        QTest::newRow("running again after 91 s") << 50 << QStringList{"0|App is running", "91|App is running"}
                                                  << int(S::ModuleStateRestarted) << "restarted";
        QTest::newRow("running again after 90 s") << 50 << QStringList{"0|App is running", "90|App is running"}
                                                  << int(S::ModuleStateRunning) << "App is running";
        QTest::newRow("abort in any case") << 83 << QStringList{"0|uncompress", "5|Update ABORTED"}
                                           << int(S::ModuleStateRunning) << "Update ABORTED";
        QTest::newRow("running wins over abort")
            << 83 << installing + QStringList{"20|is running, abort cleared"} << int(S::ModuleStateRestarted)
            << "restarted";
    }
    void statusTextsMoveTheRecord()
    {
        QFETCH(int, type);
        QFETCH(QStringList, reports);
        QFETCH(int, state);
        QFETCH(QString, text);
        auto *module = dynamic_cast<MyBaseIpModule *>(addAndListen(QBaseModuleDefs::ModuleType(type), 0x31,
                                                                  QVersionNumber(1, 0, 0)));
        QVERIFY(module);
        for (const QString &report : reports) {
            OvClock::setFixed(noon().addSecs(report.section('|', 0, 0).toInt()));
            module->setUpdateStatus(report.section('|', 1));
        }
        const MyModuleInfoModel record = recordOf(module);
        QCOMPARE(record.getModuleState(), state);
        if (text == QLatin1String("restarted"))
            text = module->getModuleDescription(false, false) + " is updated and has restarted!";
        QCOMPARE(record.getUpdateStatus(), text);
    }

    // The status line tells how long ago the text came; the same text keeps
    // its time, another case is another text.
    void statusLineTellsTheAge()
    {
        auto *module = dynamic_cast<MyBaseIpModule *>(addAndListen(QBaseModuleDefs::TypeOhuv03, 0x32, {1, 0, 0}));
        OvClock::setFixed(noon());
        module->setUpdateStatus("uncompress 1");
        OvClock::setFixed(noon().addSecs(40));
        module->setUpdateStatus("uncompress 1");
        QCOMPARE(recordOf(module).getUpdateStatusTime(), noon());
        OvClock::setFixed(noon().addSecs(95));
        QSignalSpy lines(updater.data(), &MyFlasherFtpUpdater::updateModuleStatus);
        updater->cb_timer_refreshOhuovStatus();
        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines.first().at(0).toUInt(), module->getSerial());
        QCOMPARE(lines.first().at(1).toString(), QStringLiteral("uncompress 1 (1:35 ago)"));
        QCOMPARE(lines.first().at(2).toString(), QStringLiteral("blue"));
        module->setUpdateStatus("UNCOMPRESS 1");
        QCOMPARE(recordOf(module).getUpdateStatusTime(), noon().addSecs(95));
    }

    // A version request the engine refuses shows its reason in red on the
    // status line of a running module.
    void refusedVersionRequestIsShown()
    {
        QBaseModule *meter = addAndListen(QBaseModuleDefs::TypeOzobu01, 0x3B, {1, 0, 0});
        updater->setCurrentModule(meter);
        updater->cb_taskIndexDescription(QStringLiteral("Writing block 3"));
        engine->linked = true;
        updater->cb_timer_refreshVersion();
        const MyModuleInfoModel record = recordOf(meter);
        QVERIFY(record.getVersionRequestError() != 0);
        QCOMPARE(record.getUpdatedVersionState(), int(MyFlasherEnums::VersionStateWaiting));
        QSignalSpy lines(updater.data(), &MyFlasherFtpUpdater::updateModuleStatus);
        updater->cb_timer_refreshOhuovStatus();
        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines.first().at(1).toString(),
                 engine->getComErrorText(MyTreatComPc::ComError(record.getVersionRequestError())));
        QVERIFY(!lines.first().at(1).toString().isEmpty());
        QCOMPARE(lines.first().at(2).toString(), QStringLiteral("red"));
    }

    // The update turns an OJYW01 into an OJYW02: the installation follows
    // once and the record moves to the new serial. The same text from an
    // OJYW02 is an ordinary status.
    void networkModuleConversion()
    {
        auto *old = dynamic_cast<MyBaseIpModule *>(addAndListen(QBaseModuleDefs::TypeOjyw01, 0x33, {1, 0, 0}));
        QBaseModule *newer = oif->CreateModuleItem(QBaseModuleDefs::TypeOjyw02, 0x34, {2, 0, 0}, 0)
                                 ? oif->getModuleList().last() : nullptr;
        updater.reset(new MyFlasherFtpUpdater(nullptr, scan.data(), engine.data()));
        oif->setModified(false);
        const quint32 before = old->getSerial();
        QSignalSpy reload(updater.data(), &MyFlasherFtpUpdater::reloadOifFile);
        old->setUpdateStatus("converting ojyw01 to ojyw02...");
        QCOMPARE(reload.count(), 1);
        QCOMPARE(int(old->getModuleType()), int(QBaseModuleDefs::TypeOjyw02));
        QCOMPARE(old->getSerial() & 0xFFFFFF, before & 0xFFFFFF);
        QVERIFY(oif->isModified());
        QCOMPARE(oif->getModuleBySerial(old->getSerial()), static_cast<QBaseModule *>(old));
        const QList<MyModuleInfoModel> records = updater->getModuleInfos();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().getUpdateStatus(), QStringLiteral("converting ojyw01 to ojyw02..."));
        QCOMPARE(recordOf(old).getModuleState(), int(MyFlasherEnums::ModuleStateRunning));

        dynamic_cast<MyBaseIpModule *>(newer)->setUpdateStatus("Converting OJYW01 to OJYW02");
        QCOMPARE(reload.count(), 1);
        QCOMPARE(int(newer->getModuleType()), int(QBaseModuleDefs::TypeOjyw02));
        QCOMPARE(recordOf(newer).getUpdateStatus(), QStringLiteral("Converting OJYW01 to OJYW02"));
    }

    // The version line of a record by the module's update method, its state
    // and how far its version check has got.
    void versionLines_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("followUp");
        QTest::addColumn<QVersionNumber>("reported"); // the module's version once the record exists
        QTest::addColumn<QString>("line");            // "" for no line
        QTest::addColumn<QString>("colour");
        QTest::addColumn<int>("stateAfter");
        QTest::addColumn<int>("followUpAfter");
        using S = MyFlasherEnums;
        const int run = S::ModuleStateRunning, upd = S::ModuleStateUpdating, rst = S::ModuleStateRestarted;
        const int wait = S::VersionStateWaiting, req = S::VersionStateRequested, up = S::VersionStateUpgraded;
        QTest::newRow("master installing") << 83 << upd << wait << QVersionNumber(2, 1, 0) << "Updating..." << "blue"
                                           << upd << wait;
        QTest::newRow("master uncompressing")
            << 83 << int(S::ModuleStateUncompressing) << wait << QVersionNumber(2, 1, 0) << "Starting update..."
            << "blue" << int(S::ModuleStateUncompressing) << wait;
        QTest::newRow("master back, not asked yet")
            << 83 << rst << wait << QVersionNumber(2, 1, 0) << "Update successful." << "green" << rst << wait;
        QTest::newRow("master answered a newer version")
            << 83 << rst << req << QVersionNumber(2, 2, 0) << "Updated to version 2.2.0." << "green" << rst << up;
        QTest::newRow("master answered the same version")
            << 83 << rst << req << QVersionNumber(2, 1, 0) << "" << "" << rst << req;
        QTest::newRow("master running, never updated")
            << 83 << run << wait << QVersionNumber(2, 1, 0) << "" << "" << run << wait;
        QTest::newRow("bus module in its loader")
            << int(QBaseModuleDefs::TypeOkyz01) << run << wait << QVersionNumber(0)
            << "The module is either in loader mode or currently updating." << "blue" << upd << wait;
        QTest::newRow("bus module with new firmware")
            << int(QBaseModuleDefs::TypeOkyz01) << run << wait << QVersionNumber(41) << "Updated to version 41."
            << "green" << run << up;
        QTest::newRow("bus module with older firmware")
            << int(QBaseModuleDefs::TypeOkyz01) << run << wait << QVersionNumber(39) << "Downgraded to version 39."
            << "green" << run << int(S::VersionStateDowngraded);
        QTest::newRow("ESP module answered nothing yet")
            << int(QBaseModuleDefs::TypeOzobu01) << run << req << QVersionNumber(0, 0, 0) << "" << "" << run << wait;
    }
    void versionLines()
    {
        QFETCH(int, type);
        QFETCH(int, state);
        QFETCH(int, followUp);
        QFETCH(QVersionNumber, reported);
        QFETCH(QString, line);
        QFETCH(QString, colour);
        QFETCH(int, stateAfter);
        QFETCH(int, followUpAfter);
        const QVersionNumber installed = type == QBaseModuleDefs::TypeOkyz01 ? QVersionNumber(40)
                                         : type == QBaseModuleDefs::TypeOzobu01 ? QVersionNumber(1, 0, 0)
                                                                                : QVersionNumber(2, 1, 0);
        QBaseModule *module = addAndListen(QBaseModuleDefs::ModuleType(type), 0x35, installed);
        QVERIFY(module);
        MyModuleInfoModel record(module);
        record.setModuleState(state);
        record.setUpdatedVersionState(followUp);
        module->setVersion(reported);
        QSignalSpy lines(updater.data(), &MyFlasherFtpUpdater::updateModuleVersion);
        updater->emitVersionChanges(record);
        if (line.isEmpty()) {
            QCOMPARE(lines.count(), 0);
        } else {
            QCOMPARE(lines.count(), 1);
            QCOMPARE(lines.first().at(1).toString(), line);
            QCOMPARE(lines.first().at(2).toString(), colour);
        }
        QCOMPARE(record.getModuleState(), stateAfter);
        QCOMPARE(record.getUpdatedVersionState(), followUpAfter);
    }

    // Versions read from a module: the O.S. of a master or a touch screen is
    // its own business, a bus module's firmware belongs to the installation.
    void storedVersions()
    {
        QBaseModule *master = addAndListen(QBaseModuleDefs::TypeOhuv04, 0x36, {1, 0, 0});
        QBaseModule *dimmer = oif->CreateModuleItem(QBaseModuleDefs::TypeOkyz01, 0x37, QVersionNumber(40), 0)
                                  ? oif->getModuleList().last() : nullptr;
        oif->setModified(false);
        QSignalSpy refreshed(updater.data(), &MyFlasherFtpUpdater::refreshFirmwareList);
        updater->setModuleVersion(master, {2, 0, 0});
        QVERIFY(!oif->isModified());
        updater->setModuleVersion(dimmer, QVersionNumber(40));
        QVERIFY(!oif->isModified());
        updater->setModuleVersion(dimmer, QVersionNumber(41));
        QVERIFY(oif->isModified());
        QCOMPARE(dimmer->getVersion(), QVersionNumber(41));
        QCOMPARE(refreshed.count(), 3);
    }

    // The installation goes to a touch screen as the application file and
    // its ".md5", made in the program's temporary directory, readable by
    // their owner only; the private copy they come from is gone.
    void installationUpload()
    {
        QBaseModule *screen = addAndListen(QBaseModuleDefs::TypeOkvo02, 0x38, {2, 0, 0});
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        sendInstallationTo(screen);
        QCOMPARE(engine->uploads.size(), 1);
        const QString tmp = QIniSettings::getTmpPath();
        const QString copy = engine->uploads.at(0).source;
        QCOMPARE(QFileInfo(copy).absolutePath(), QFileInfo(tmp).absoluteFilePath());
        QCOMPARE(engine->uploads.at(0).destination, QStringLiteral("dudeva.oif"));
        engine->finish(MyTreatComPc::TaskOk);
        QCOMPARE(engine->uploads.size(), 2);
        QCOMPARE(engine->uploads.at(1).source, copy + ".md5");
        engine->finish(MyTreatComPc::TaskOk);
        QVERIFY(errors.isEmpty());
        QCOMPARE(updater->getUpdateState(), MyFlasherEnums::UpdateStateDone);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther;
        for (const QString &file : {copy, copy + ".md5"}) {
            QVERIFY(QFileInfo::exists(file));
            QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
        }
        QCOMPARE(QDir(tmp).entryList({"dudEva-*"}, QDir::Files), QStringList());
        QCOMPARE(QDir(QDir::tempPath()).entryList({"dudEva-*"}, QDir::Files), QStringList());
    }

    // No private file can be made: "Export failed", an error line, no upload.
    void installationThatCannotBeWrittenIsReported()
    {
        QBaseModule *screen = addAndListen(QBaseModuleDefs::TypeOkvo02, 0x39, {2, 0, 0});
        const QString tmp = QIniSettings::getTmpPath();
        QVERIFY(QDir(tmp).removeRecursively());
        QFile blocker(tmp);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QStringList titles;
        connect(updater.data(), &MyFlasherFtpUpdater::displayWarning, this, [&](QString title) { titles << title; });
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        sendInstallationTo(screen);
        QCOMPARE(titles, QStringList{QStringLiteral("Export failed")});
        QCOMPARE(errors.count(), 1);
        QVERIFY(engine->uploads.isEmpty());
        QCOMPARE(updater->getUpdateState(), MyFlasherEnums::UpdateStateDone);
    }

    // A module reported away gets nothing, and the error line names it.
    // A module whose update cannot start is told in a box, and the run goes
    // on without it: a missing firmware file with the reason it did not
    // open, a network module's missing newer system by its MD5 file, which
    // its box alone reports.
    void moduleThatCannotStartIsTold_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("errorLines");
        const QString noFile = QStringLiteral("The O.S. file can not be opened (: No file name specified)");
        QTest::newRow("bus module") << int(QBaseModuleDefs::TypeOkyz01) << noFile << 1;
        QTest::newRow("energy meter") << int(QBaseModuleDefs::TypeOzobu01) << noFile << 1;
        QTest::newRow("network module") << int(QBaseModuleDefs::TypeOjyw01)
                                        << QStringLiteral("Unable to generate MD5 data !") << 0;
    }
    void moduleThatCannotStartIsTold()
    {
        QFETCH(int, type);
        QFETCH(QString, warning);
        QFETCH(int, errorLines);
        QBaseModule *module = addAndListen(QBaseModuleDefs::ModuleType(type), 0x3C, {1, 0, 0});
        QVERIFY(module);
        updater->cb_addToUpdateList(module);
        QSignalSpy warnings(updater.data(), &MyFlasherFtpUpdater::displayWarning);
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        QSignalSpy ended(updater.data(), &MyFlasherFtpUpdater::updateEnd);
        updater->cb_startUpdateAll();
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Error"));
        QCOMPARE(warnings.first().at(1).toString(), warning);
        QCOMPARE(errors.count(), errorLines);
        QVERIFY(engine->started.isEmpty());
    }

    // An end that says the task is still at work adds no error line and
    // leaves the Ok button to the run, but the run goes on with the next
    // module (an ESP module, and an IP module after its O.S. file).
    void endStillAtWorkGoesOnWithTheNext_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("filesBeforeTheEnd");
        QTest::newRow("energy meter") << int(QBaseModuleDefs::TypeOzobu01) << QStringList{"OZOBU01-9.0.0"} << 0;
        QTest::newRow("master") << int(QBaseModuleDefs::TypeOhuv04)
                                << QStringList{"OHUV04-9.0.0", "OHUV04-9.0.0.md5"} << 1;
    }
    void endStillAtWorkGoesOnWithTheNext()
    {
        QFETCH(int, type);
        QFETCH(QStringList, files);
        QFETCH(int, filesBeforeTheEnd);
        for (quint32 n : {0x10u, 0x11u})
            QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::ModuleType(type), n, QVersionNumber(1, 0, 0), 0));
        for (const QString &name : files) {
            QFile file(QIniSettings::getFirmwarePath() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(600, 'x'));
        }
        updater.reset(new MyFlasherFtpUpdater(nullptr, scan.data(), engine.data()));
        for (QBaseModule *module : oif->getModuleList())
            updater->cb_addToUpdateList(module);
        updater->cb_startUpdateAll();
        for (int i = 0; i < filesBeforeTheEnd; ++i) {
            engine->finish(MyTreatComPc::TaskOk);
            settle();
        }
        const QList<quint32> before = engine->started;
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        QSignalSpy okButton(updater.data(), &MyFlasherFtpUpdater::setButtonBoxEnabled);
        engine->finish(MyTreatComPc::TaskWip);
        settle();
        QCOMPARE(engine->started.size(), before.size() + 1);
        QVERIFY(engine->started.last() != before.first());
        QCOMPARE(errors.count(), 0);
        for (const QList<QVariant> &call : okButton)
            QVERIFY(!call.first().toBool());
    }

    // An update started from the list's menu shows its errors when it ends,
    // as a run shows them at its end; one without error shows nothing.
    void singleUpdateShowsItsErrors()
    {
        addModules(2);
        QStringList events;
        connect(updater.data(), &MyFlasherFtpUpdater::addError, this, [&](QString e) { events << e; });
        connect(updater.data(), &MyFlasherFtpUpdater::displayErrorList, this, [&] { events << "shown"; });
        updateFromMenu(modules.first());
        engine->finish(MyTreatComPc::TaskOk);
        settle();
        QCOMPARE(events, QStringList());
        updateFromMenu(modules.last());
        QCOMPARE(engine->started, (QList<quint32>{modules.first()->getSerial(), modules.last()->getSerial()}));
        engine->finish(MyTreatComPc::TaskTimeout);
        settle();
        QCOMPARE(events, (QStringList{"Command timeout while updating " + modules.last()->getModuleDescription(false, false),
                                      "shown"}));
        QCOMPARE(engine->started.size(), 2);
    }

    void awayModuleGetsNoInstallation()
    {
        QBaseModule *screen = addAndListen(QBaseModuleDefs::TypeOkvo02, 0x3A, {2, 0, 0});
        screen->setAway(true);
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        sendInstallationTo(screen);
        QVERIFY(engine->uploads.isEmpty());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(),
                 "Error when updating " + screen->getModuleDescription(false, false));
    }
};

QTEST_MAIN(TestMyFlasherFtpUpdater)
#include "tst_myflasherftpupdater.moc"
