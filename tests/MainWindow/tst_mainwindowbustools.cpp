// The bus tools of the window's menus open their dialogs: the master clock,
// the serial assignment and the module restart, offline and against the
// simulated master.
#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include "mainwindow.h"
#include "mastersimulator.h"
#include "myassignserialform.h"
#include "mydatetimesetup.h"
#include "myresetmoduleform.h"
#include "silentdialogs.h"
#include "simcertificates.h"
#include "whenshown.h"
#include "windowmasterlink.h"
#include "windowtesthome.h"

class TestMainWindowBusTools : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_home;
    SimCertificates m_certs;

    static QAction *action(MainWindow &window, const char *name)
    {
        return window.findChild<QAction *>(QLatin1String(name));
    }
    // Opens the dialog of `name`, runs `look` on it once shown, then closes it.
    template<typename T>
    static bool opens(MainWindow &window, const char *name, std::function<void(T *)> look = nullptr)
    {
        bool shown = false;
        whenShown<T>(&window, [&](T *dialog) {
            shown = true;
            if (look)
                look(dialog);
            dialog->close();
        });
        if (!action(window, name)->isEnabled())
            return false;
        action(window, name)->trigger();
        return shown;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_certs.generate(), qPrintable(m_certs.errorString()));
        MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
    }
    void init()
    {
        m_home.reset(new QTemporaryDir);
        useWindowTestHome(m_home->path());
    }
    void cleanup() { m_home.reset(); }

    void offlineTheToolsSayWhatIsMissing()
    {
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        // the clock dialog closes by itself without a link
        QVERIFY(action(window, "actionSet_clock")->isEnabled());
        action(window, "actionSet_clock")->trigger();
        QCOMPARE(dialogs.shown, QStringList{"Please open a communication port."});
        // the serial assignment is in the debug menu
        window.applyAboutFlags(true, false);
        QString status;
        QVERIFY(opens<MyAssignSerialForm>(window, "actionAssignSerial", [&](MyAssignSerialForm *d) {
            status = d->findChild<QLabel *>(QStringLiteral("lbStatus"))->text();
        }));
        QVERIFY2(status.contains(QLatin1String("Not connected to OHUV !")), qPrintable(status));
        QVERIFY(opens<MyResetModuleForm>(window, "actionRestartModule"));
    }

    void clockShowsTheConnectedMaster()
    {
        SilentDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        master.clock().setTimeZone("Asia/Tokyo");
        QVERIFY(connectWindowToMaster(window, master, m_certs, 0x52000052));
        QString zone;
        QVERIFY(opens<MyDateTimeSetup>(window, "actionSet_clock", [&](MyDateTimeSetup *d) {
            auto *label = d->findChild<QLabel *>(QStringLiteral("labelTzVal"));
            QVERIFY(QTest::qWaitFor([label] { return label->text() != QLatin1String("-"); }, 30000));
            zone = label->text();
        }));
        QCOMPARE(zone, QStringLiteral("Asia/Tokyo"));
        QVERIFY(dialogs.shown.isEmpty());
    }
};

QTEST_MAIN(TestMainWindowBusTools)
#include "tst_mainwindowbustools.moc"
