// The toolbar's port list: the masters found on the network and the custom
// ports, never a gateway, with the last connected master selected; the
// refresh button always looks on the network. The network's answers come
// from the stand-in DNS-SD library.
#include "ui_mainwindow.h"
#include "treefixture.h"

#include <QComboBox>
#include <QToolButton>

#include "dnssdapi.h"
#include "myovcomdevice.h"

namespace {

MyOvComDevice port(MyOvComDevice::ftModType type, const QString &url, const QString &alias)
{
    MyOvComDevice device;
    device.setModType(type);
    device.setUrl(QUrl(url), true);
    device.setAlias(alias);
    return device;
}

// The entries of the list, the current one marked with "*", a separator
// as "-".
QStringList entries(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) {
        const bool separator = combo->itemData(i, Qt::AccessibleDescriptionRole).toString()
                               == QLatin1String("separator");
        QString text = separator ? QStringLiteral("-") : combo->itemText(i);
        if (i == combo->currentIndex())
            text += QLatin1Char('*');
        out << text;
    }
    return out;
}

} // namespace

class TestMainWindowPorts : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    void init()
    {
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
        QSettings ini(m_home->path() + "/Documents/Orvanta2/cfg/dozevez.ini", QSettings::IniFormat);
        ini.setValue("dontshow/DialogWelcome", true);
        ini.sync();
        DnsSdApi::setLibraryName(QStringLiteral(FAKE_DNSSD_PATH));
    }
    void cleanup()
    {
        qunsetenv("FAKE_DNSSD_RECORDS");
        DnsSdApi::setLibraryName(QString());
    }

    // Custom ports: the gateway is left out; the stored URI, which never
    // keeps a password, selects the master whose URL has one; without any
    // port the list says so.
    void customPortsAndTheStoredMaster()
    {
        TreeDialogs dialogs;
        LogCapture log;
        MainWindow window(nullptr, &dialogs);
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("tbPortList"));
        QVERIFY(combo);
        QCOMPARE(entries(combo), QStringList{"No port found !*"});

        const MyOvComDevice gateway = port(MyOvComDevice::MODOJYW01, "wss://10.0.0.7:17483", "Gateway");
        const MyOvComDevice first = port(MyOvComDevice::MODOHUV03, "wss://10.0.0.8:17481", "First");
        const MyOvComDevice stored = port(MyOvComDevice::MODOHUV03, "wss://admin:secret@10.0.0.9:17481", "Home");
        window.settings().setCustomComPortList({gateway, first, stored});
        window.settings().setUri(QStringLiteral("wss://admin@10.0.0.9:17481"));
        window.updateComboPort();
        QCOMPARE(entries(combo), (QStringList{"-", first.getDescription(), stored.getDescription() + '*'}));
        // a URI that differs in its user only still finds the master
        window.settings().setUri(QStringLiteral("wss://10.0.0.9:17481"));
        window.updateComboPort();
        QCOMPARE(combo->currentText(), stored.getDescription());
    }

    // With the search at start switched off the refresh still searches the
    // network: "Searching..." and no connecting meanwhile, then the master
    // found, without the gateway found beside it.
    void refreshSearchesTheNetwork()
    {
        qputenv("FAKE_DNSSD_RECORDS", "OHUV03-258|_orvantabus._tcp|local.;ojyw01|_orvanta._tcp|local.");
        TreeDialogs dialogs;
        LogCapture log;
        MainWindow window(nullptr, &dialogs);
        QCOMPARE(window.settings().getSearchFlags() & 4, 0);
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("tbPortList"));
        auto *refresh = window.findChild<QToolButton *>(QStringLiteral("tbRefresh"));
        auto *connectButton = window.findChild<QToolButton *>(QStringLiteral("tbConnect"));
        QVERIFY(combo && refresh && connectButton);
        refresh->click();
        QCOMPARE(entries(combo), QStringList{"Searching...*"});
        QVERIFY(!connectButton->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(combo->itemText(0) != QLatin1String("Searching..."), 60000);
        QCOMPARE(combo->count(), 2); // the master, the separator
        QVERIFY2(combo->itemText(0).contains("OHUV03"), qPrintable(combo->itemText(0)));
        QVERIFY(connectButton->isEnabled());
    }
};

QTEST_MAIN(TestMainWindowPorts)
#include "tst_mainwindowports.moc"
