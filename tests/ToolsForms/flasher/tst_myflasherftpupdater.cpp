// The update-all run of the update engine against an engine whose firmware
// sub-tasks a test ends by hand: the order of a run, a stop, a closing
// window and modules that cannot be updated.
#include <QtTest>

#include "ModuleObj/qbasemodule.h"
#include "myflasherftpupdater.h"
#include "myflasherscantaskmanager.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "qinisettings.h"

namespace {

// Takes firmware uploads and keeps them running until the test ends them.
class HeldEngine : public MyTreatComPc {
public:
    using MyTreatComPc::MyTreatComPc;
    QList<quint32> started;
    bool running = false;
    ComError refusal = NoError;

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

private slots:
    void init()
    {
        home.reset(new QTemporaryDir);
        qputenv("HOME", home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home->path() + "/.config").toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (home->path() + "/Documents").toLocal8Bit());
        settings.reset(new QIniSettings);
        oif.reset(new MyOifManager);
        engine.reset(new HeldEngine(settings.data(), oif.data()));
        scan.reset(new MyFlasherScanTaskManager(nullptr, engine.data(), {}));
        updater.reset(new MyFlasherFtpUpdater(nullptr, scan.data(), engine.data()));
        modules.clear();
    }
    void cleanup()
    {
        updater.reset();
        scan.reset();
        engine.reset();
        oif.reset();
        settings.reset();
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

    // A confirmed stop ends the run: the aborted module is reported and the
    // next one is not started.
    void stopEndsTheRun()
    {
        addModules(2);
        QSignalSpy errors(updater.data(), &MyFlasherFtpUpdater::addError);
        updater->cb_startUpdateAll();
        QCOMPARE(engine->started.size(), 1);
        updater->cb_stopUpdate();
        settle();
        QTest::qWait(50);
        QCOMPARE(engine->started.size(), 1);
        QVERIFY(!updater->isUpdateAllRunning());
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.first().first().toString().startsWith(QLatin1String("Task aborted while updating")));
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
};

QTEST_MAIN(TestMyFlasherFtpUpdater)
#include "tst_myflasherftpupdater.moc"
