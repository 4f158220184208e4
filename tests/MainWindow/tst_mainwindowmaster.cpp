#include "IoObj/qtorio.h"
#include "ModuleObj/myhuv02module.h"
#include "ModuleObj/qdimmodule.h"
#include "ParamObj/myparamglobal.h"
#include "logcapture.h"
#include "mainwindow.h"
#include "mastertooldialogs.h"
#include "mastersimulator.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "mytreewidget.h"
#include "ovclock.h"
#include "simcertificates.h"
#include "status/mystatusdata.h"
#include "ui_mainwindow.h"
#include "windowmasterlink.h"
#include "oiftestaccess.h"

#include <QComboBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using E = MyFrameDecEnum;

namespace {

class AnsweringDialogs : public MainWindowDialogs {
public:
    QMessageBox::StandardButton answer = QMessageBox::No;
    QStringList shown;
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << QStringLiteral("ask|") + title;
        return answer;
    }
    void information(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void critical(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    QString openPath, savePath; // what the file dialogs answer
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return openPath; }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return savePath; }
    // no command of these tests offers a choice, a folder or a number
    int choose(QWidget *, const QString &title, const QString &, const QStringList &) override
    {
        shown << QStringLiteral("choose|") + title;
        return -1;
    }
    QString getExistingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    int getInt(QWidget *, const QString &, const QString &, int value, int, int, bool *ok) override
    {
        if (ok)
            *ok = false;
        return value;
    }
    // Logins typed by the "user", one per dialog.
    QList<QPair<QString, QString>> logins;
    int loginDialogs = 0;
    bool askLogin(QWidget *, QString *user, QString *password, bool *remember) override
    {
        ++loginDialogs;
        if (logins.isEmpty())
            return false;
        *user = logins.first().first;
        *password = logins.takeFirst().second;
        *remember = false;
        return true;
    }
};

// A send dialog that notes whether PC-active mode was on while it ran.
class SendOnlyTools : public MasterToolDialogs {
public:
    MainWindow *window = nullptr;
    QList<bool> pcActiveDuringSend;
    int runSend(QWidget *, MyTreatComPc *, const QString &, int *endAction) override
    {
        pcActiveDuringSend << window->isPcActive();
        *endAction = 0;
        return 0;
    }
    int runReadApp(QWidget *, MyOifManager *, MyTreatComPc *) override { return 0; }
    void removeReadTmpFile() override {}
    int runScan(QWidget *, MyTreatComPc *, MyOifManager *, int, bool *altered) override
    {
        *altered = false;
        return 0;
    }
    bool runSystemStatus(QWidget *, MyTreatComPc *) override { return false; }
};

bool sawCommand(const MasterSimulator &master, int command)
{
    for (const MyFrameDec &f : master.receivedFrames())
        if (f.getCommand() == command)
            return true;
    return false;
}

} // namespace

class TestMainWindowMaster : public QObject {
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_home;
    SimCertificates m_certs;

    // A window connected to `master` as an OHUV02 with the given serial.
    bool connectWindow(MainWindow &window, MasterSimulator &master, quint32 serial,
                       const QString &userInfo = QString())
    {
        master.setLoginMode(MasterSimulator::LoginNone);
        if (!master.startWebSocket(true, m_certs.serverCertificate(), m_certs.serverKey()))
            return false;
        QUrl url(QStringLiteral("wss://127.0.0.1:%1").arg(master.webSocketPort()));
        if (!userInfo.isEmpty())
            url.setUserInfo(userInfo);
        return connectWindowTo(window, master, serial, url);
    }

    // The same over the master's UDP port, with its password.
    bool connectWindowOverUdp(MainWindow &window, MasterSimulator &master, quint32 serial)
    {
        const QString password = QStringLiteral("UdpPw-5120kt");
        master.setUdpPassword(password);
        if (!master.startUdp())
            return false;
        QUrl url;
        url.setScheme(QStringLiteral("udp"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(master.udpPort());
        url.setPassword(password);
        return connectWindowTo(window, master, serial, url);
    }

    bool connectWindowTo(MainWindow &window, MasterSimulator &master, quint32 serial, const QUrl &url)
    {
        master.setMasterSerial(serial);
        MyOvComDevice device;
        device.setUrl(url, MyOvComDevice::TargetLan, false);
        device.setModType(MyOvComDevice::MODOHUV02);
        device.setSerial(serial);
        window.cb_portSearcher_scannedPorts({device});
        window.toggleConnectPort(true);
        return QTest::qWaitFor([&] { return sawCommand(master, E::COREADABSOLADR) && window.engine()->isConnected(); },
                               10000);
    }

    // A new installation in `window` and the custom port "site" of model
    // `type` to `master`, an OHUV02 that opens its sessions without login.
    bool newInstallationWithPort(MainWindow &window, MasterSimulator &master, int type)
    {
        window.on_actionNew_triggered();
        master.setLoginMode(MasterSimulator::LoginNone);
        master.setMasterSerial(0x52000052);
        if (!master.startWebSocket(true, m_certs.serverCertificate(), m_certs.serverKey()))
            return false;
        MyOvComDevice port;
        port.setUrl(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(master.webSocketPort())), MyOvComDevice::TargetLan,
                    false);
        port.setAlias(QStringLiteral("site"));
        port.setModType(MyOvComDevice::ftModType(type));
        window.takeCustomPorts({port});
        return true;
    }

    static void selectCustomPort(MainWindow &window, const QString &alias)
    {
        auto *combo = window.form()->mainToolBar->findChild<QComboBox *>(QStringLiteral("tbPortList"));
        QVERIFY(combo);
        for (int i = 0; i < combo->count(); ++i) {
            const QVariant data = combo->itemData(i);
            if (data.canConvert<MyOvComDevice>() && data.value<MyOvComDevice>().getAlias() == alias) {
                combo->setCurrentIndex(i);
                return;
            }
        }
        QFAIL("the custom port is not in the port list");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_certs.generate(), qPrintable(m_certs.errorString()));
        MyOvFtdi::setCaCertificates({m_certs.caCertificate()});
        MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
    }

    void init()
    {
        m_home.reset(new QTemporaryDir);
        qputenv("HOME", m_home->path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_home->path() + "/.config").toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (m_home->path() + "/Documents").toLocal8Bit());
        const QString cfg = m_home->path() + "/Documents/Orvanta2/cfg";
        QDir().mkpath(cfg);
        QSettings ini(cfg + "/dozevez.ini", QSettings::IniFormat);
        ini.setValue("communication/searchFlags", 0);
        ini.setValue("dontshow/DialogPcActive", true);
        ini.sync();
        OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    }

    // Connect, identify, PC-active on, a status that updates a node.
    void connectPcActiveAndLiveStatus_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("tooOld");
        QTest::newRow("24.16.9") << "24.16.9" << true;
        QTest::newRow("24.17.0") << "24.17.0" << false;
    }
    void connectPcActiveAndLiveStatus()
    {
        QFETCH(QString, version);
        QFETCH(bool, tooOld);
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        master.setMasterVersion(QVersionNumber::fromString(version));
        QVERIFY(connectWindow(window, master, 0x52000052));

        // The new installation took the connected master, which got its version.
        QBaseModule *module = window.installation()->getModuleBySerial(0x52000052);
        QVERIFY(module);
        QTRY_COMPARE(module->getVersion(), QVersionNumber::fromString(version));
        QCOMPARE(window.engine()->getOhuvPort()->getComDevice().getSerial(), 0x52000052u);

        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(window.isPcActive());
        QCOMPARE(dialogs.shown.join('\n').contains("O.S. of Master is too old"), tooOld);
        QTRY_VERIFY(sawCommand(master, E::COREADSTATE));

        // A status that switches the first output on reaches its tree item.
        auto *output = dynamic_cast<QTorIo *>(module->getIoOfKind(QBaseIoDefs::TypeTorIo, 0));
        QVERIFY(output);
        MyStatusData status;
        status.setStatusType(QBaseIoDefs::TypeTorIo);
        status.setAddress(0x52000052);
        status.setValueList({{0, QVariant(true)}, {999, QVariant(true)}});
        QByteArray payload;
        {
            QDataStream out(&payload, QIODevice::WriteOnly);
            out << status;
        }
        master.sendObject(QStringLiteral("MyStatusData"), payload);
        QTRY_VERIFY(output->isStatusOn());
        const QList<QTreeWidgetItem *> items = window.form()->outputTree->getIndexedItems(output);
        QVERIFY(!items.isEmpty());
        QTRY_COMPARE(items.first()->text(0), output->getIoText(true, window.settings().getSerialHexa(),
                                                                 window.settings().getLocaleAddress()));

        // A Ctrl+press on that output makes the master drive it (a plain
        // press is left to dragging while link creation is allowed).
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidgetItem *pressed = nullptr;
        for (QTreeWidgetItemIterator it(window.form()->outputTree); *it && !pressed; ++it)
            if (MainWindow::objectOfItem(*it) == output)
                pressed = *it;
        QVERIFY(pressed);
        window.form()->outputTree->expandAll();
        window.form()->outputTree->scrollToItem(pressed);
        const QRect rect = window.form()->outputTree->visualItemRect(pressed);
        QVERIFY(!rect.isEmpty());
        QTest::mousePress(window.form()->outputTree->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
        QTest::mouseRelease(window.form()->outputTree->viewport(), Qt::LeftButton, Qt::ControlModifier, rect.center());
        MyFrameDec toggle;
        QTRY_VERIFY([&] {
            for (const MyFrameDec &f : master.receivedFrames())
                if (f.getCommand() == E::COTOGGLEOUTPUTNG)
                    toggle = f;
            return toggle.getCommand() == E::COTOGGLEOUTPUTNG;
        }());
        // Command id, serial, IO kind, index among the module's outputs of that kind, action.
        QCOMPARE(toggle.getData().mid(1), QByteArray("\x52\x00\x00\x52"
                                                     "\x00\x00\x00\x01"
                                                     "\x00\x00\x00\x00"
                                                     "\x00\x00\x00\x01",
                                                     16));

        // Off again and disconnected.
        window.form()->actionPC_Active->setChecked(false);
        QVERIFY(!window.isPcActive());
        window.toggleConnectPort(false);
        QTRY_VERIFY(!window.engine()->isConnected());
    }

    // The port list finds the last master again at the next start; its
    // password never reaches the settings file.
    void connectionStoresTheUrlWithoutPassword()
    {
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        QVERIFY(connectWindow(window, master, 0x52000052, QStringLiteral("installer:s3cret")));
        const QString expected = QStringLiteral("wss://installer@127.0.0.1:%1").arg(master.webSocketPort());
        QVERIFY2(window.settings().getUri().startsWith(expected + '?'), qPrintable(window.settings().getUri()));
        QFile ini(m_home->path() + "/Documents/Orvanta2/cfg/dozevez.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray stored = ini.readAll();
        QVERIFY(stored.contains(expected.toLatin1()));
        QVERIFY(!stored.contains("s3cret"));
        window.toggleConnectPort(false);
        QTRY_VERIFY(!window.engine()->isConnected());
    }

    // A file written by Save As and opened again while its master stays
    // connected is the file as saved: no "*" in the title, also the second
    // time round and from the recent-files menu.
    void savedFileReopensUnmodifiedWhileConnected()
    {
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        QVERIFY(connectWindow(window, master, 0x52000052));
        QBaseModule *module = window.installation()->getModuleBySerial(0x52000052);
        QVERIFY(module);
        QTRY_VERIFY(!module->getVersion().isNull());
        QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
        window.installation()->getParamGlobal()->setCloudMode(0); // opening asks nothing about the cloud
        window.installation()->setModified(true);
        QVERIFY(window.windowTitle().endsWith('*'));

        const QString path = m_home->filePath("mod.oif");
        dialogs.savePath = path;
        dialogs.openPath = path;
        for (int round = 0; round < 2; ++round) {
            window.on_actionSave_as_triggered();
            QCOMPARE(window.windowTitle(), path);
            window.on_actionOuvrir_triggered();
            QCOMPARE(window.currentFile(), path);
            QVERIFY(window.engine()->isConnected()); // the master is in the file
            QVERIFY(!window.isModified());
            QCOMPARE(window.windowTitle(), path);
        }
        QAction *recent = window.form()->menuRecent_projects->actions().value(0);
        QVERIFY(recent && recent->data().toString() == path);
        recent->trigger();
        QVERIFY(window.engine()->isConnected());
        QCOMPARE(window.windowTitle(), path);
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.join('\n')));
        window.toggleConnectPort(false);
        QTRY_VERIFY(!window.engine()->isConnected());
    }

    void closingAUdpConnectedWindowLogsOut_data()
    {
        QTest::addColumn<bool>("closeFirst");
        QTest::newRow("closed, then deleted") << true;
        QTest::newRow("deleted while connected") << false;
    }

    // Taking down a window while the master is connected over UDP sends the
    // logout and does not wait on the master.
    void closingAUdpConnectedWindowLogsOut()
    {
        QFETCH(bool, closeFirst);
        LogCapture log;
        AnsweringDialogs dialogs;
        auto *window = new MainWindow(nullptr, &dialogs);
        MasterSimulator master;
        QVERIFY(connectWindowOverUdp(*window, master, 0x52000052));
        window->show();
        if (closeFirst)
            QVERIFY(window->close());
        delete window;
        QTRY_COMPARE(master.logouts(), 1);
    }

    void pcActiveRefusedWhenNotConnected()
    {
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.installation()->addModule(QBaseModule::make<MyHuv02Module>(0x52000052, QVersionNumber(1, 0, 0)));
        window.installation()->updateModuleHashes();
        QSignalSpy toggled(window.form()->actionPC_Active, &QAction::toggled);
        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(!window.isPcActive());
        QTRY_VERIFY(!window.form()->actionPC_Active->isChecked());
        QCOMPARE(toggled.size(), 1); // no second toggle when it is unchecked again
        QCOMPARE(dialogs.shown.last(),
                 QStringLiteral("Error|The PC active mode can not enabled when not connected to a Master."));
    }

    void unsupportedMasterIsRefused()
    {
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        master.setLoginMode(MasterSimulator::LoginNone);
        master.setMasterSerial(0x52000051);
        QVERIFY(master.startWebSocket(true, m_certs.serverCertificate(), m_certs.serverKey()));
        MyOvComDevice device;
        device.setUrl(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(master.webSocketPort())),
                      MyOvComDevice::TargetLan, false);
        device.setModType(MyOvComDevice::MODOHUV02);
        window.cb_portSearcher_scannedPorts({device});
        window.toggleConnectPort(true);
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.shown.join('\n').contains("Unsupported OHUV|"), 10000);
        QVERIFY(!sawCommand(master, E::COASKVERSION));
        QTRY_VERIFY(!window.engine()->isConnected());
    }

    // A wrong password opens the login dialog once; the typed credentials
    // are used for one more attempt, which connects or fails for good.
    void loginDialogOncePerConnection_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right password") << "right" << true;
        QTest::newRow("wrong again") << "wrong2" << false;
    }
    void loginDialogOncePerConnection()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        LogCapture log;
        AnsweringDialogs dialogs;
        dialogs.logins << qMakePair(QStringLiteral("guest"), typed);
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        master.setLoginMode(MasterSimulator::LoginSalted);
        master.addAccount(QStringLiteral("guest"), QStringLiteral("right"), QStringLiteral("s"));
        QVERIFY(master.startWebSocket(true, m_certs.serverCertificate(), m_certs.serverKey()));
        MyOvComDevice device;
        device.setUrl(QUrl(QStringLiteral("wss://guest:wrong@127.0.0.1:%1").arg(master.webSocketPort())),
                      MyOvComDevice::TargetLan, false);
        device.setModType(MyOvComDevice::MODOHUV02);
        window.cb_portSearcher_scannedPorts({device});
        window.toggleConnectPort(true);
        QTRY_COMPARE_WITH_TIMEOUT(dialogs.loginDialogs, 1, 10000);
        if (opens) {
            QTRY_VERIFY_WITH_TIMEOUT(window.engine()->isConnected() && sawCommand(master, E::COASKMASTERID), 10000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(dialogs.shown.join('\n').contains("Connection|"), 10000);
            QTest::qWait(300);
            QVERIFY(!window.engine()->isConnected());
        }
        QCOMPARE(dialogs.loginDialogs, 1);
        for (const QString &m : log.messages())
            QVERIFY2(!m.contains(QLatin1String("wrong")) && !m.contains(QLatin1String("right")), qPrintable(m));
    }

    // A master whose certificate the program's CA did not sign is refused,
    // at every attempt, in words: the box names the CA that signed the
    // master, the CA the program holds (or that it holds none) and how to
    // build it with another, from a source tree and as the package; no
    // protocol markers.
    void refusedCertificateSaysHowToGiveTheCa_data()
    {
        QTest::addColumn<bool>("holdsCa");
        QTest::newRow("a master of another CA") << true;
        QTest::newRow("no usable CA held") << false;
    }
    void refusedCertificateSaysHowToGiveTheCa()
    {
        QFETCH(bool, holdsCa);
        const QSslCertificate ca = m_certs.caCertificate();
        if (!holdsCa)
            MyOvFtdi::setCaCertificates({});
        const auto restore = qScopeGuard([&] { MyOvFtdi::setCaCertificates({ca}); });
        SimCertificates rogue;
        QVERIFY2(rogue.generate(QStringLiteral("Another CA")), qPrintable(rogue.errorString()));
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        master.setLoginMode(MasterSimulator::LoginNone);
        QVERIFY(master.startWebSocket(true, rogue.serverCertificate(), rogue.serverKey()));
        MyOvComDevice device;
        device.setUrl(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(master.webSocketPort())),
                      MyOvComDevice::TargetLan, false);
        device.setModType(MyOvComDevice::MODOHUV02);
        window.cb_portSearcher_scannedPorts({device});
        for (int attempt = 0; attempt < 2; ++attempt) {
            dialogs.shown.clear();
            window.toggleConnectPort(true);
            QTRY_VERIFY_WITH_TIMEOUT(dialogs.shown.join('\n').contains("Connection|"), 10000);
            const QStringList boxes = dialogs.shown.filter("Connection|");
            QCOMPARE(boxes.size(), 1);
            const QString box = boxes.first();
            QCOMPARE(box.count("Server's certificate issued by unknown authority"), 1);
            QVERIFY2(!box.contains("ERROR:") && !box.contains(":ERROR"), qPrintable(box));
            QCOMPARE(box.count("not signed by the certificate authority (CA) this program trusts"), 1);
            // the CA that signed the master, beside the CA held: the file to fetch
            const QSslCertificate served = rogue.serverCertificate();
            QVERIFY2(box.contains(QStringLiteral("The master's certificate \"%1\", valid from %2 to %3 is signed by "
                                                 "\"%4\"")
                                      .arg(served.subjectDisplayName(),
                                           served.effectiveDate().toUTC().date().toString(Qt::ISODate),
                                           served.expiryDate().toUTC().date().toString(Qt::ISODate),
                                           rogue.caCertificate().subjectDisplayName())),
                     qPrintable(box));
            if (holdsCa) {
                QVERIFY2(box.contains(QStringLiteral("\"%1\", valid from %2 to %3")
                                          .arg(ca.subjectDisplayName(),
                                               ca.effectiveDate().toUTC().date().toString(Qt::ISODate),
                                               ca.expiryDate().toUTC().date().toString(Qt::ISODate))),
                         qPrintable(box));
            } else {
                QVERIFY2(box.contains("This program holds no usable CA certificate."), qPrintable(box));
            }
            QVERIFY2(box.contains("BRISALTO_MASTER_CA=/path/to/ca.pem bash scripts/run.sh"), qPrintable(box));
            QVERIFY2(box.contains("BRISALTO_MASTER_CA=/path/to/ca.pem bash scripts/package.sh"), qPrintable(box));
            QVERIFY(!window.engine()->isConnected());
            window.toggleConnectPort(false);
        }
    }

    // The password typed in the port editor serves this run's connections
    // (the settings file never holds it); a port whose password the program
    // does not know asks for it before any login is sent. No login is
    // refused either way: a master counts them.
    void customPortPasswordServesTheConnection_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("typed in the port editor") << true;
        QTest::newRow("not known, as at a later start") << false;
    }
    void customPortPasswordServesTheConnection()
    {
        QFETCH(bool, typed);
        const QString password = QStringLiteral("Port-Pw-7781");
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        master.setLoginMode(MasterSimulator::LoginSalted);
        master.addAccount(QStringLiteral("installer"), password, QStringLiteral("5a17"));
        master.setMasterSerial(0x52000052);
        QVERIFY(master.startWebSocket(true, m_certs.serverCertificate(), m_certs.serverKey()));
        QUrl url(QStringLiteral("wss://127.0.0.1:%1").arg(master.webSocketPort()));
        url.setUserName(QStringLiteral("installer"));
        if (typed)
            url.setPassword(password);
        else
            dialogs.logins << qMakePair(QStringLiteral("installer"), password);
        MyOvComDevice port;
        port.setUrl(url, MyOvComDevice::TargetLan, false);
        port.setAlias(QStringLiteral("site"));
        port.setModType(MyOvComDevice::MODOHUV02);
        window.takeCustomPorts({port});
        selectCustomPort(window, QStringLiteral("site"));
        window.toggleConnectPort(true);
        QTRY_VERIFY_WITH_TIMEOUT(window.engine()->isConnected() && sawCommand(master, E::COASKMASTERID), 10000);
        QCOMPARE(master.refusedLogins(), 0);
        QCOMPARE(master.receivedTexts().filter(QStringLiteral("LOGINPSW@")).size(), 1);
        QCOMPARE(dialogs.loginDialogs, typed ? 0 : 1);
        QFile ini(m_home->path() + "/Documents/Orvanta2/cfg/dozevez.ini");
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QVERIFY(!ini.readAll().contains(password.toLatin1()));
        for (const QString &m : log.messages())
            QVERIFY2(!m.contains(password), qPrintable(m));
        window.toggleConnectPort(false);
        QTRY_VERIFY(!window.engine()->isConnected());
    }

    // A new installation connected through a port that does not know its
    // master's serial takes the master as it answers: its model and serial,
    // with the name such a master gets, whatever model the port was given.
    void newInstallationTakesTheAnsweredMaster_data()
    {
        QTest::addColumn<int>("portType");
        QTest::newRow("port of the master's model") << int(MyOvComDevice::MODOHUV02);
        QTest::newRow("port of another model") << int(MyOvComDevice::MODOHUV04);
    }
    void newInstallationTakesTheAnsweredMaster()
    {
        QFETCH(int, portType);
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        QVERIFY(newInstallationWithPort(window, master, portType));
        selectCustomPort(window, QStringLiteral("site"));
        window.toggleConnectPort(true);
        QTRY_VERIFY_WITH_TIMEOUT(sawCommand(master, E::COREADABSOLADR), 10000);
        const QList<QBaseModule *> modules = window.installation()->getModuleList();
        QCOMPARE(modules.size(), 1);
        QCOMPARE(modules.first()->getSerial(), 0x52000052u);
        QCOMPARE(modules.first()->getModuleType(), QBaseModuleDefs::ModuleType(MyOvComDevice::MODOHUV02));
        QCOMPARE(modules.first()->getName(), LocalModule<MyHuv02Module>(0x52000052, QVersionNumber())->getName());
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.join('\n')));
        window.toggleConnectPort(false);
        QTRY_VERIFY(!window.engine()->isConnected());
    }

    // A new installation whose first Connect fails, through a port that names
    // another model than its master's, takes the master it reaches once the
    // installer has mended the cause: its model and serial, no box, the
    // identification to its end and the port named after that model.
    void newInstallationTakesItsMasterAfterAFailedConnect_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("refused certificate") << "certificate";
        QTest::newRow("wrong port") << "port";
        QTest::newRow("refused login") << "login";
        QTest::newRow("silent master") << "silent";
        QTest::newRow("a master this program does not serve") << "unsupported";
    }
    void newInstallationTakesItsMasterAfterAFailedConnect()
    {
        QFETCH(QString, failure);
        const QSslCertificate ca = m_certs.caCertificate();
        const auto restore = qScopeGuard([&] { MyOvFtdi::setCaCertificates({ca}); });
        SimCertificates rogue;
        QVERIFY2(rogue.generate(QStringLiteral("Another CA")), qPrintable(rogue.errorString()));
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.on_actionNew_triggered();
        MasterSimulator master;
        master.setMasterSerial(failure == QLatin1String("unsupported") ? 0x52000051 : 0x52000052);
        const QString password = QStringLiteral("Site-Pw-4471");
        if (failure == QLatin1String("login")) {
            master.setLoginMode(MasterSimulator::LoginSalted);
            master.addAccount(QStringLiteral("installer"), password, QStringLiteral("5a17"));
        } else {
            master.setLoginMode(MasterSimulator::LoginNone);
        }
        const SimCertificates &served = failure == QLatin1String("certificate") ? rogue : m_certs;
        QVERIFY(master.startWebSocket(true, served.serverCertificate(), served.serverKey()));
        QUrl right(QStringLiteral("wss://127.0.0.1:%1").arg(master.webSocketPort()));
        if (failure == QLatin1String("login")) {
            right.setUserName(QStringLiteral("installer"));
            right.setPassword(password);
        }
        QUrl first = right;
        if (failure == QLatin1String("port")) {
            QTcpServer closed; // a port nobody listens on once this is gone
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            first.setPort(closed.serverPort());
        } else if (failure == QLatin1String("login")) {
            first.setPassword(QStringLiteral("mistyped"));
        }
        if (failure == QLatin1String("silent"))
            master.switches().dropFrames = true;
        const auto givePort = [&](const QUrl &url) {
            MyOvComDevice port;
            port.setUrl(url, MyOvComDevice::TargetLan, false);
            port.setAlias(QStringLiteral("site"));
            port.setModType(MyOvComDevice::MODOHUV04);
            window.takeCustomPorts({port});
            selectCustomPort(window, QStringLiteral("site"));
        };
        givePort(first);
        window.toggleConnectPort(true);
        if (failure == QLatin1String("silent")) {
            QVERIFY(QTest::qWaitFor([&] {
                return window.form()->statusBar->currentMessage()
                       == QStringLiteral("No answer from the master to the request for its identity.");
            }, 15000));
        } else {
            const QString box = failure == QLatin1String("unsupported") ? QStringLiteral("Unsupported OHUV|")
                                                                        : QStringLiteral("Connection|");
            QVERIFY(QTest::qWaitFor([&] { return !dialogs.shown.filter(box).isEmpty(); }, 15000));
        }
        // the installer mends the cause and connects again
        window.toggleConnectPort(false);
        QTRY_VERIFY(!window.engine()->isConnected());
        if (failure == QLatin1String("certificate"))
            MyOvFtdi::setCaCertificates({ca, rogue.caCertificate()});
        master.switches().dropFrames = false;
        master.setMasterSerial(0x52000052);
        givePort(right);
        dialogs.shown.clear();
        dialogs.loginDialogs = 0;
        window.toggleConnectPort(true);
        QVERIFY(waitIdentified(window, master, 1));
        const QList<QBaseModule *> modules = window.installation()->getModuleList();
        QCOMPARE(modules.size(), 1);
        QCOMPARE(modules.first()->getSerial(), 0x52000052u);
        QCOMPARE(modules.first()->getModuleType(), QBaseModuleDefs::TypeOhuv02);
        QCOMPARE(modules.first()->getName(), LocalModule<MyHuv02Module>(0x52000052, QVersionNumber())->getName());
        QVERIFY2(dialogs.shown.isEmpty(), qPrintable(dialogs.shown.join('\n')));
        QCOMPARE(dialogs.loginDialogs, 0);
        QCOMPARE(window.settings().getCustomComPortList().size(), 1);
        QCOMPARE(int(window.settings().getCustomComPortList().first().getModType()), int(MyOvComDevice::MODOHUV02));
        window.toggleConnectPort(false);
        QTRY_VERIFY(!window.engine()->isConnected());
    }

    // A new installation connected through a port whose Type names another
    // model than its master's keeps reaching that master: connected again,
    // with a module added, saved and reopened, nothing is asked or refused.
    void newInstallationReconnectsToItsMaster()
    {
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        QVERIFY(newInstallationWithPort(window, master, MyOvComDevice::MODOHUV04));
        int identified = 0;
        const auto connectAndIdentify = [&](const char *when) {
            selectCustomPort(window, QStringLiteral("site"));
            window.toggleConnectPort(true);
            ++identified;
            QVERIFY2(waitIdentified(window, master, identified), when);
            QVERIFY2(dialogs.shown.isEmpty(), qPrintable(QString::fromLatin1(when) + ": " + dialogs.shown.join('\n')));
            QBaseModule *held = window.installation()->getModuleBySerial(0x52000052);
            QVERIFY2(held && held->getModuleType() == QBaseModuleDefs::TypeOhuv02, when);
        };
        const auto disconnect = [&] {
            window.toggleConnectPort(false);
            QTRY_VERIFY(!window.engine()->isConnected());
        };
        connectAndIdentify("first connection");
        if (QTest::currentTestFailed())
            return;
        disconnect();
        connectAndIdentify("connected again");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0));
        window.installation()->setModified(true);
        disconnect();
        connectAndIdentify("with a module");
        if (QTest::currentTestFailed())
            return;
        window.installation()->getParamGlobal()->setCloudMode(0); // opening asks nothing about the cloud
        const QString path = m_home->filePath("site.oif");
        dialogs.savePath = path;
        dialogs.openPath = path;
        window.on_actionSave_as_triggered();
        disconnect();
        window.on_actionOuvrir_triggered();
        QCOMPARE(window.currentFile(), path);
        QCOMPARE(window.installation()->getModuleList().size(), 2);
        connectAndIdentify("saved and reopened");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window.installation()->getModuleList().size(), 2);
        disconnect();
    }

    // A port of another model than the installation's used master is
    // refused before anything is sent; the box names the port as the
    // installer made it (or by its master's serial when known) and the
    // model of the installation's master.
    void portOfAnotherModelIsNamedAsMade_data()
    {
        QTest::addColumn<quint32>("serial");
        QTest::addColumn<QString>("named");
        QTest::newRow("custom port") << 0u << "site OHUV04 (WSS 127.0.0.1)";
        QTest::newRow("found master") << 0x54000070u << "OHUV04[112]";
    }
    void portOfAnotherModelIsNamedAsMade()
    {
        QFETCH(quint32, serial);
        QFETCH(QString, named);
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.installation()->addModule(QBaseModule::make<MyHuv02Module>(0x52000101, QVersionNumber(1, 0, 0)));
        window.installation()->addModule(QBaseModule::make<QDimModule>(0x10000001, QVersionNumber(40)));
        window.installation()->updateModuleHashes();
        MasterSimulator master;
        master.setLoginMode(MasterSimulator::LoginNone);
        QVERIFY(master.startWebSocket(true, m_certs.serverCertificate(), m_certs.serverKey()));
        MyOvComDevice port;
        port.setUrl(QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(master.webSocketPort())), MyOvComDevice::TargetLan,
                    false);
        port.setAlias(QStringLiteral("site"));
        port.setModType(MyOvComDevice::MODOHUV04);
        port.setSerial(serial);
        window.takeCustomPorts({port});
        selectCustomPort(window, QStringLiteral("site"));
        window.toggleConnectPort(true);
        QCOMPARE(dialogs.shown.size(), 1);
        const QString box = dialogs.shown.first();
        QCOMPARE(box, QStringLiteral("Error|Unable to connect to %1 because it does not have the same type of the one "
                                     "in the application (OHUV02[257]).")
                          .arg(named));
        QTest::qWait(200);
        QCOMPARE(master.openSessions(), 0);
        QVERIFY(!window.engine()->isConnected());
        QCOMPARE(window.installation()->getModuleList().size(), 2);
    }

    // PC-active mode is off while the application is sent and on again
    // afterwards, without the action's own signal.
    void transferSuspendsPcActive()
    {
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        SendOnlyTools tools;
        tools.window = &window;
        window.setMasterToolDialogs(&tools);
        MasterSimulator master;
        QVERIFY(connectWindow(window, master, 0x52000052));
        window.form()->actionPC_Active->setChecked(true);
        QVERIFY(window.isPcActive());
        window.installation()->setModified(false);
        QSignalSpy toggled(window.form()->actionPC_Active, &QAction::toggled);
        dialogs.answer = QMessageBox::Yes;
        window.on_actionTransfer_Application_triggered();
        QCOMPARE(tools.pcActiveDuringSend, QList<bool>{false});
        QVERIFY(window.isPcActive());
        QVERIFY(window.form()->actionPC_Active->isChecked());
        QCOMPARE(toggled.size(), 0);
        window.toggleConnectPort(false);
    }

    // A master that never answers its identity request: the session stays
    // open and the status bar says which request went unanswered.
    void unansweredIdentityIsShown()
    {
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        master.switches().dropFrames = true;
        QVERIFY(!connectWindow(window, master, 0x52000052)); // no address is ever asked
        QVERIFY(QTest::qWaitFor([&] {
            return window.form()->statusBar->currentMessage()
                   == QStringLiteral("No answer from the master to the request for its identity.");
        }, 15000));
        QVERIFY(window.engine()->isConnected());
        QVERIFY(dialogs.shown.isEmpty());
        window.toggleConnectPort(false);
    }

    void eraseAsksThenSendsOneFramePerMaster()
    {
        LogCapture log;
        AnsweringDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MasterSimulator master;
        QVERIFY(connectWindow(window, master, 0x52000052));
        const int before = master.receivedFrames().size();
        dialogs.answer = QMessageBox::No;
        window.on_actionErase_Application_triggered();
        QTest::qWait(100);
        QVERIFY(!sawCommand(master, E::COSETDATA));
        // A second master, an OHUV04: one frame each, one box for both answers.
        QVERIFY(window.installation()->CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 0x5400006C,
                                                        QVersionNumber(1, 0), 0));
        window.installation()->updateModuleHashes();
        QCOMPARE(window.installation()->getMasterModuleHash().size(), 2);
        dialogs.answer = QMessageBox::Yes;
        window.on_actionErase_Application_triggered();
        QTRY_VERIFY(dialogs.shown.contains(QStringLiteral("brisalto|Application erased")));
        QTRY_VERIFY([&] {
            int erases = 0;
            for (const MyFrameDec &f : master.receivedFrames())
                erases += f.getCommand() == E::COSETDATA ? 1 : 0;
            return erases == 2;
        }());
        QTest::qWait(300);
        QCOMPARE(dialogs.shown.filter(QStringLiteral("Application erased")).size(), 1);
        QStringList data;
        for (const MyFrameDec &f : master.receivedFrames().mid(before))
            if (f.getCommand() == E::COSETDATA)
                data << QString::fromLatin1(f.getData().toHex());
        QCOMPARE(data, (QStringList{QString::fromLatin1(QByteArray("\x52\x03OVSAF", 7).toHex()),
                                    QString::fromLatin1(QByteArray("\x54\x03OVSAF", 7).toHex())}));
    }
};

QTEST_MAIN(TestMainWindowMaster)
#include "tst_mainwindowmaster.moc"
