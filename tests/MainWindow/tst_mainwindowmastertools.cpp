// The master tool commands of the window, run from their menu actions: what
// the window does with what the about box, the bus scan and the modules
// management give back.
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ParamObj/myparamglobal.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "mastertooldialogs.h"
#include "myaboutform.h"
#include "myoifmanager.h"
#include "myscanform.h"
#include "silentdialogs.h"
#include "whenshown.h"
#include "windowtesthome.h"

namespace {

// Records which scan the window asked for and answers with `scanResult`.
class RecordingTools : public MasterToolDialogs {
public:
    QStringList runs;
    int scanResult = 0;
    int runSend(QWidget *, MyTreatComPc *, const QString &, int *) override { return 0; }
    int runReadApp(QWidget *, MyOifManager *, MyTreatComPc *) override { return 0; }
    void removeReadTmpFile() override {}
    int runScan(QWidget *, MyTreatComPc *, MyOifManager *, int mode, bool *altered) override
    {
        runs << QStringLiteral("scan %1").arg(mode);
        *altered = false;
        return scanResult;
    }
    bool runSystemStatus(QWidget *, MyTreatComPc *) override { return false; }
};

} // namespace

class TestMainWindowMasterTools : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_home;

    static QAction *action(MainWindow &window, const char *name)
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        useWindowTestHome(m_home->path());
    }
    void cleanup() { m_home.reset(); }

    // The flags the box ends with show or hide the debug commands, reach the
    // installation (marked modified only when one changed), and a change of
    // the trade-fair mode builds the add-module menu again.
    void aboutFlagsReachTheWindowAndTheInstallation_data()
    {
        QTest::addColumn<bool>("debugBefore");
        QTest::addColumn<bool>("debugAfter");
        QTest::addColumn<bool>("fairBefore");
        QTest::addColumn<bool>("fairAfter");
        QTest::newRow("nothing changed") << false << false << false << false;
        QTest::newRow("debug menu on") << false << true << false << false;
        QTest::newRow("debug menu off") << true << false << false << false;
        QTest::newRow("trade-fair mode on") << false << false << false << true;
        QTest::newRow("both off") << true << false << true << false;
    }
    void aboutFlagsReachTheWindowAndTheInstallation()
    {
        QFETCH(bool, debugBefore);
        QFETCH(bool, debugAfter);
        QFETCH(bool, fairBefore);
        QFETCH(bool, fairAfter);
        LogCapture log;
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MyParamGlobal *global = window.installation()->getParamGlobal();
        global->setDebugMenuOn(debugBefore);
        global->setFeldquinModeOn(fairBefore);
        window.installation()->setModified(false);
        auto *addModules = window.findChild<QMenu *>(QStringLiteral("menuAdd_modules"));
        QVERIFY(addModules && !addModules->actions().isEmpty());
        const QList<QAction *> entriesBefore = addModules->actions();

        bool boxSawFlags = false;
        whenShown<MyAboutForm>(&window, [&](MyAboutForm *box) {
            boxSawFlags = box->isDebugMenuOn() == debugBefore && box->isFeldquinModeOn() == fairBefore;
            box->setDebugMenuOn(debugAfter);
            box->setFeldquinModeOn(fairAfter);
            box->close();
        });
        QVERIFY(action(window, "actionAbout")->isEnabled());
        action(window, "actionAbout")->trigger();

        QVERIFY(boxSawFlags);
        auto *debugMenu = window.findChild<QMenu *>(QStringLiteral("menuDebug"));
        QCOMPARE(debugMenu->menuAction()->isVisible(), debugAfter);
        QCOMPARE(action(window, "actionAssignSerial")->isVisible(), debugAfter);
        QCOMPARE(global->isDebugMenuOn(), debugAfter);
        QCOMPARE(global->isFeldquinModeOn(), fairAfter);
        QCOMPARE(window.installation()->isModified(), debugBefore != debugAfter || fairBefore != fairAfter);
        // Pointers compared only: a rebuilt menu holds new entries.
        QCOMPARE(addModules->actions() != entriesBefore, fairBefore != fairAfter);
        QCOMPARE(addModules->actions().size(), entriesBefore.size());
        QVERIFY(dialogs.shown.isEmpty());
    }

    // The scan command asks for the scan mode; a scan that took modules
    // marks the installation modified, one that did not leaves it.
    void scanCommandRunsTheScanMode_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("accepted") << 1;
        QTest::newRow("cancelled") << 0;
    }
    void scanCommandRunsTheScanMode()
    {
        QFETCH(int, result);
        LogCapture log;
        SilentDialogs dialogs;
        RecordingTools tools;
        tools.scanResult = result;
        MainWindow window(nullptr, &dialogs);
        window.setMasterToolDialogs(&tools);
        window.installation()->setModified(false);
        QVERIFY(action(window, "actionOrvanta_Scan")->isEnabled());
        action(window, "actionOrvanta_Scan")->trigger();
        QCOMPARE(tools.runs, QStringList{QStringLiteral("scan 3")});
        QCOMPARE(window.installation()->isModified(), result == 1);
    }

    // The modules management opens on the window's installation without a
    // master: Ok marks it modified, Cancel leaves it as it was.
    void modulesManagementWritesOnOkOnly_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("ok") << true;
        QTest::newRow("cancel") << false;
    }
    void modulesManagementWritesOnOkOnly()
    {
        QFETCH(bool, ok);
        LogCapture log;
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(14, 0), 0));
        window.installation()->setModified(false);
        int listed = -1;
        whenShown<MyScanForm>(&window, [&](MyScanForm *dialog) {
            listed = 0;
            for (const char *name : {"listWidgetPresent", "listWidgetAway"})
                listed += dialog->findChild<QListWidget *>(QLatin1String(name))->count();
            if (ok)
                dialog->accept();
            else
                dialog->reject();
        });
        QVERIFY(action(window, "actionModules_management")->isEnabled());
        action(window, "actionModules_management")->trigger();
        QCOMPARE(listed, 1);
        QCOMPARE(window.installation()->isModified(), ok);
        QCOMPARE(window.installation()->getModuleList().size(), 1);
    }
};

QTEST_MAIN(TestMainWindowMasterTools)
#include "tst_mainwindowmastertools.moc"
