// The user's own ports: aliases kept unique, types following schemes, the
// field checks behind Save, the two states and what the caller gets back.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

#include "hardtexts.h"
#include "mycustomporteditor.h"
#include "scriptedprompts.h"

namespace {

MyOvComDevice portOf(const QString &url, const QString &alias = QString())
{
    MyOvComDevice port;
    port.setUrl(QUrl(url), false);
    if (!alias.isNull())
        port.setAlias(alias);
    return port;
}

QStringList aliasesOf(const QList<MyOvComDevice> &ports)
{
    QStringList out;
    for (const MyOvComDevice &port : ports)
        out << port.getAlias();
    return out;
}

} // namespace

class TestMyCustomPortEditor : public QObject {
    Q_OBJECT

    ScriptedPrompts prompts;

    template<typename T>
    static T *w(QWidget *editor, const char *name)
    {
        T *found = editor->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    static QLineEdit *field(QWidget *editor, const char *name) { return w<QLineEdit>(editor, name); }
    static bool marked(QWidget *editor, const char *name) { return !field(editor, name)->styleSheet().isEmpty(); }
    static bool saveEnabled(QWidget *editor) { return w<QPushButton>(editor, "pbSave")->isEnabled(); }
    static QString preview(QWidget *editor) { return w<QLabel>(editor, "lbUriPreview")->text(); }
    static void select(QWidget *editor, const QString &alias)
    {
        auto *list = w<QListWidget>(editor, "lwPorts");
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).value<MyOvComDevice>().getAlias() == alias)
                list->setCurrentRow(row);
    }
    static bool editing(QWidget *editor)
    {
        return !w<QFrame>(editor, "frNew")->isEnabled() && !w<QListWidget>(editor, "lwPorts")->isEnabled()
               && w<QFrame>(editor, "frSave")->isEnabled();
    }

    // The clear buttons of the user and password fields fade in and out on
    // the event loop, each fade releasing itself once it ends, and a new fade
    // stops the one before. A fade still running when its field goes would
    // outlive the test: end the test with one last fade in and out, seen to
    // its end.
    static void letClearButtonsSettle(QWidget *editor)
    {
        for (QLineEdit *edit : editor->findChildren<QLineEdit *>()) {
            if (!edit->isClearButtonEnabled())
                continue;
            const QList<QToolButton *> buttons = edit->findChildren<QToolButton *>();
            edit->setText(QStringLiteral("x"));
            for (QToolButton *button : buttons)
                QTRY_COMPARE_WITH_TIMEOUT(button->property("opacity").toReal(), 1.0, 10000);
            edit->clear();
            for (QToolButton *button : buttons)
                QTRY_COMPARE_WITH_TIMEOUT(button->property("opacity").toReal(), 0.0, 10000);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init()
    {
        prompts = ScriptedPrompts();
        QCoreApplication::setApplicationVersion(QStringLiteral("20.16.0"));
    }

    void newPortsGetFreeAliasesAndAType()
    {
        MyCustomPortEditor editor(nullptr, {}, &prompts);
        QVERIFY(!w<QWidget>(&editor, "widgetForm")->isEnabled());
        for (int i = 0; i < 3; ++i)
            w<QPushButton>(&editor, "pbNew")->click();
        QCOMPARE(aliasesOf(editor.getPortList()), (QStringList{"custom", "custom_1", "custom_2"}));
        // The new port's type is that of its default text, so its scheme
        // and its type agree whatever the type list showed.
        const MyOvComDevice port = editor.getPortList().first();
        QCOMPARE(port.getModType(), MyOvComDevice::MODOHUV04);
        QCOMPARE(port.getUrl(false).scheme(), QStringLiteral("wss"));
        QCOMPARE(port.getUrl(false).port(), 17483);
        QVERIFY(w<QWidget>(&editor, "widgetForm")->isEnabled());
        QCOMPARE(w<QComboBox>(&editor, "cbType")->currentText(), QStringLiteral("OHUV04 (wss)"));
    }

    // The model of the installation's master is given to a new port, of an
    // old program too; a model reached otherwise is not. The type list keeps
    // its own order whatever the master.
    void newPortTakesTheInstallationsMasterType_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("masterType");
        QTest::addColumn<int>("newType");
        QTest::newRow("OHUV02") << "20.16.0" << int(MyOvComDevice::MODOHUV02) << int(MyOvComDevice::MODOHUV02);
        QTest::newRow("OHUV02, old program") << "1.14.0" << int(MyOvComDevice::MODOHUV02)
                                             << int(MyOvComDevice::MODOHUV02);
        QTest::newRow("OJYW01") << "20.16.0" << int(MyOvComDevice::MODOJYW01) << int(MyOvComDevice::MODOJYW01);
        QTest::newRow("OHUV01, not over wss") << "20.16.0" << int(MyOvComDevice::MODOHUV01)
                                              << int(MyOvComDevice::MODOHUV04);
    }
    void newPortTakesTheInstallationsMasterType()
    {
        QFETCH(QString, version);
        QFETCH(int, masterType);
        QFETCH(int, newType);
        QCoreApplication::setApplicationVersion(version);
        MyCustomPortEditor editor(nullptr, {}, &prompts);
        editor.setInstallationMasterType(MyOvComDevice::ftModType(masterType));
        auto *types = w<QComboBox>(&editor, "cbType");
        QStringList labels;
        for (int i = 0; i < types->count(); ++i)
            labels << types->itemText(i);
        QCOMPARE(labels, (QStringList{"OQOL03 (udp)", "OHUV01 (serial)", "OHUV02 (wss)", "OHUV04 (wss)",
                                      "OJYW01 (wss)"}));
        w<QPushButton>(&editor, "pbNew")->click();
        const MyOvComDevice port = editor.getPortList().first();
        QCOMPARE(int(port.getModType()), newType);
        QCOMPARE(port.getUrl(false).scheme(), QStringLiteral("wss"));
        QCOMPARE(types->currentData().value<MyOvComDevice::ftModType>(), MyOvComDevice::ftModType(newType));
    }

    void newPortOfAnOldProgramIsUdp()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.14.0"));
        MyCustomPortEditor editor(nullptr, {}, &prompts);
        w<QPushButton>(&editor, "pbNew")->click();
        const MyOvComDevice port = editor.getPortList().first();
        QCOMPARE(port.getModType(), MyOvComDevice::MODQOL03);
        QCOMPARE(port.getUrl(false).scheme(), QStringLiteral("udp"));
    }

    void loadedPortsAreMadeConsistent_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("type");
        QTest::newRow("wss, new program") << "20.16.0" << "wss://10.0.0.2:17483" << int(MyOvComDevice::MODOHUV04);
        QTest::newRow("wss, old program") << "1.9.0" << "wss://10.0.0.2:17483" << int(MyOvComDevice::MODOJYW01);
        QTest::newRow("wss, no version") << "" << "wss://10.0.0.2:17483" << int(MyOvComDevice::MODOJYW01);
        QTest::newRow("wss with a type") << "20.16.0" << "wss://10.0.0.2:17483?type=ohuv02"
                                         << int(MyOvComDevice::MODOHUV02);
        QTest::newRow("udp") << "20.16.0" << "udp://10.0.0.2:17481?type=ohuv02" << int(MyOvComDevice::MODQOL03);
        QTest::newRow("usb") << "20.16.0" << "usb://ttyUSB0" << int(MyOvComDevice::MODOHUV01);
    }
    void loadedPortsAreMadeConsistent()
    {
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(int, type);
        QCoreApplication::setApplicationVersion(version);
        MyCustomPortEditor editor(nullptr, {portOf(url, QStringLiteral("a"))}, &prompts);
        QCOMPARE(int(editor.getPortList().first().getModType()), type);
    }

    void loadedAliasesAreMadeUnique()
    {
        MyCustomPortEditor editor(nullptr,
                                  {portOf("udp://10.0.0.2", "garage"), portOf("udp://10.0.0.3", "garage"),
                                   portOf("udp://10.0.0.4", "custom"), portOf("udp://10.0.0.5", "   ")},
                                  &prompts);
        QCOMPARE(aliasesOf(editor.getPortList()), (QStringList{"custom", "custom_1", "garage", "garage_1"}));
    }

    void portListIsByAliasIgnoringCase()
    {
        MyCustomPortEditor editor(nullptr,
                                  {portOf("udp://10.0.0.2", "gamma"), portOf("udp://10.0.0.3", "alpha"),
                                   portOf("udp://10.0.0.4", "Beta")},
                                  &prompts);
        QCOMPARE(aliasesOf(editor.getPortList()), (QStringList{"alpha", "Beta", "gamma"}));
    }

    void mtuRule_data()
    {
        QTest::addColumn<QString>("mtu");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("item"); // in the preview; empty: none
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("zero") << "0" << true << "";
        QTest::newRow("1099") << "1099" << false << "1099";
        QTest::newRow("1100") << "1100" << true << "1100";
        QTest::newRow("1500") << "1500" << true << "1500";
        QTest::newRow("1501") << "1501" << false << "1501";
        QTest::newRow("not a number") << "abc" << false << "abc";
    }
    void mtuRule()
    {
        QFETCH(QString, mtu);
        QFETCH(bool, valid);
        QFETCH(QString, item);
        MyCustomPortEditor editor(nullptr, {portOf("udp://10.0.0.2:17481", "house")}, &prompts);
        select(&editor, QStringLiteral("house"));
        field(&editor, "leHost")->setText(QStringLiteral("10.0.0.9")); // Save counts while editing
        field(&editor, "leMtu")->setText(QStringLiteral("1200"));
        field(&editor, "leMtu")->setText(mtu);
        QCOMPARE(marked(&editor, "leMtu"), !valid);
        QCOMPARE(saveEnabled(&editor), valid);
        const QUrlQuery query(QUrl(preview(&editor)));
        QCOMPARE(query.queryItemValue(QStringLiteral("mtu")), item);
    }

    void portWithoutNumberBlocksSave()
    {
        MyCustomPortEditor editor(nullptr, {portOf("wss://10.0.0.2", "house")}, &prompts);
        select(&editor, QStringLiteral("house"));
        QCOMPARE(field(&editor, "lePort")->text(), QStringLiteral("-1"));
        QVERIFY(marked(&editor, "lePort"));
        field(&editor, "leHost")->setText(QStringLiteral("10.0.0.9"));
        QVERIFY(editing(&editor));
        QVERIFY(!saveEnabled(&editor));
        field(&editor, "lePort")->setText(QStringLiteral("17483"));
        QVERIFY(!marked(&editor, "lePort"));
        QVERIFY(saveEnabled(&editor));
    }

    void typedHost_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // empty: refused
        QTest::newRow("address") << "10.0.0.9" << "10.0.0.9";
        QTest::newRow("name") << "master.example.net" << "master.example.net";
        QTest::newRow("name between blanks") << " master.example.net " << "master.example.net";
        QTest::newRow("IPv6 address") << "fe80::1" << "fe80::1";
        QTest::newRow("IPv6 address and its interface") << "fe80::1%eth0" << "fe80::1%eth0";
        QTest::newRow("IPv6 address and its interface number") << "fe80::1%3" << "fe80::1%3";
        // a zone is an interface name or number: the URL would end its host,
        // or read a user, a port or a query, at the other signs
        QTest::newRow("zone of signs") << "::%?#0" << "";
        QTest::newRow("zone with a bracket") << "fe80::1%e]x" << "";
        QTest::newRow("zone with an at sign") << "fe80::1%e@x" << "";
        QTest::newRow("zone with a slash") << "fe80::1%e/x" << "";
        QTest::newRow("zone with a colon") << "fe80::1%e:1" << "";
        QTest::newRow("zone with a letter beyond ASCII") << "fe80::1%ethé" << "";
        QTest::newRow("empty zone") << "fe80::1%" << "";
        QTest::newRow("with its port") << "192.168.1.5:17481" << "";
        QTest::newRow("with a scheme") << "http://192.168.1.5" << "";
        QTest::newRow("name with a space") << "master .example.net" << "";
        QTest::newRow("leading zero") << "192.168.1.010" << "";
        QTest::newRow("leading zeros") << "192.168.001.020" << "";
        QTest::newRow("leading zero, no octal digit") << "192.168.1.09" << "";
        QTest::newRow("three numbers") << "192.168.1" << "";
        QTest::newRow("hexadecimal") << "0x7f.1" << "";
        QTest::newRow("above 255") << "192.168.1.256" << "";
    }

    // A host the box shows is the host saved; one the URL would drop or read
    // as another is marked, Save stays off and the saved port keeps its host.
    void typedHost()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        MyCustomPortEditor editor(nullptr, {portOf("wss://10.0.0.2:17483", "house")}, &prompts);
        select(&editor, QStringLiteral("house"));
        field(&editor, "leHost")->setText(typed);
        QVERIFY(editing(&editor));
        QCOMPARE(marked(&editor, "leHost"), saved.isEmpty());
        QCOMPARE(saveEnabled(&editor), !saved.isEmpty());
        QCOMPARE(field(&editor, "leHost")->text(), typed);
        if (saved.isEmpty()) {
            QVERIFY(!field(&editor, "leHost")->toolTip().isEmpty());
            QVERIFY(!preview(&editor).contains(typed.trimmed()));
            prompts.answers << QMessageBox::Yes;
            w<QPushButton>(&editor, "pbSave")->click();
            QCOMPARE(editor.getPortList().first().getUrl(false).host(), QStringLiteral("10.0.0.2"));
            return;
        }
        prompts.answers << QMessageBox::Yes;
        w<QPushButton>(&editor, "pbSave")->click();
        const QUrl url = editor.getPortList().first().getUrl(false);
        QCOMPARE(url.host(), saved);
        QCOMPARE(url.port(), 17483);
        QCOMPARE(field(&editor, "leHost")->text(), saved);
        QVERIFY(!editing(&editor));
    }

    // A stored port shows its host in the box as the box takes it back: the
    // same text typed again is no edit, and the port keeps its URL.
    void storedHostIsShownAsTakenBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("IPv4") << "wss://10.0.0.2:17483" << "10.0.0.2";
        QTest::newRow("name") << "wss://master.example.net:17483" << "master.example.net";
        QTest::newRow("IPv6") << "udp://[fe80::1]:17481" << "fe80::1";
        QTest::newRow("IPv6 and interface") << "wss://[fe80::1%25eth0]:17483" << "fe80::1%eth0";
        QTest::newRow("IPv6 and interface number") << "udp://[fe80::1%253]:17481" << "fe80::1%3";
        QTest::newRow("IPv6 and interface 25") << "wss://[fe80::1%2525]:17483" << "fe80::1%25";
        QTest::newRow("IPv6 and VLAN interface") << "wss://[fe80::1%25br0.100]:17483" << "fe80::1%br0.100";
    }
    void storedHostIsShownAsTakenBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        MyCustomPortEditor editor(nullptr, {portOf(stored, "house")}, &prompts);
        const QUrl before = editor.getPortList().first().getUrl(false);
        QCOMPARE(before, QUrl(stored));
        select(&editor, QStringLiteral("house"));
        QLineEdit *host = field(&editor, "leHost");
        QCOMPARE(host->text(), shown);
        QVERIFY(host->hasAcceptableInput());
        QVERIFY(!marked(&editor, "leHost"));
        QVERIFY(!editing(&editor));
        host->setText(QStringLiteral("10.9.9.9"));
        QVERIFY(editing(&editor));
        host->setText(shown);
        QVERIFY(!marked(&editor, "leHost"));
        QVERIFY(!editing(&editor));
        QVERIFY(preview(&editor).startsWith(stored));
        QCOMPARE(editor.getPortList().first().getUrl(false), before);
    }

    // Every text an installer meets, typed or pasted into the host box: the
    // host saved is the one the box shows (trimmed; a name in any letter
    // case), or the box is marked and Save stays off.
    void hostTakesWhatAnInstallerMeets()
    {
        QStringList failures;
        for (const HardText &hard : kHardTexts) {
            MyCustomPortEditor editor(nullptr, {portOf("wss://192.168.1.5:17483", "house")}, &prompts);
            select(&editor, QStringLiteral("house"));
            QLineEdit *host = field(&editor, "leHost");
            enter(host, hard.make(host->text()), hard.entry);
            const QString shown = host->text();
            if (!editing(&editor)) {
                // nothing to save: the same host as saved
                if (editor.getPortList().first().getUrl(false).host() != shown.trimmed())
                    failures << QStringLiteral("%1: \"%2\" taken as no edit").arg(hard.name, printable(shown));
                continue;
            }
            if (!saveEnabled(&editor)) {
                if (!marked(&editor, "leHost"))
                    failures << QStringLiteral("%1: \"%2\" refused unmarked").arg(hard.name, printable(shown));
                continue;
            }
            prompts.answers << QMessageBox::Yes;
            w<QPushButton>(&editor, "pbSave")->click();
            const QString saved = editor.getPortList().first().getUrl(false).host(QUrl::FullyDecoded);
            if (QString::compare(saved, shown.trimmed(), Qt::CaseInsensitive) != 0
                || QString::compare(host->text(), shown.trimmed(), Qt::CaseInsensitive) != 0)
                failures << QStringLiteral("%1: showed \"%2\", saved \"%3\", shows \"%4\" again")
                                .arg(hard.name, printable(shown), printable(saved), printable(host->text()));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }

    // A serial port has no port number: its hidden port field does not
    // hold back Save.
    void serialPortSavesWithoutANumber()
    {
        MyCustomPortEditor editor(nullptr, {portOf("serial://com3", "bench")}, &prompts);
        select(&editor, QStringLiteral("bench"));
        QVERIFY(field(&editor, "lePort")->isHidden());
        QVERIFY(!field(&editor, "leMtu")->isVisibleTo(&editor));
        field(&editor, "leHost")->setText(QStringLiteral("com4"));
        QVERIFY(saveEnabled(&editor));
        QCOMPARE(QUrlQuery(QUrl(preview(&editor))).queryItemValue(QStringLiteral("baud")), QStringLiteral("38400"));
        prompts.answers << QMessageBox::Yes;
        w<QPushButton>(&editor, "pbSave")->click();
        QCOMPARE(editor.getPortList().first().getUrl(false).host(), QStringLiteral("com4"));
    }

    void aliasOfAnotherPortIsMarked()
    {
        MyCustomPortEditor editor(nullptr, {portOf("udp://10.0.0.2:1", "house"), portOf("udp://10.0.0.3:1", "barn")},
                                  &prompts);
        select(&editor, QStringLiteral("house"));
        field(&editor, "leAlias")->setText(QStringLiteral("barn"));
        QVERIFY(marked(&editor, "leAlias"));
        QVERIFY(!saveEnabled(&editor));
        field(&editor, "leAlias")->setText(QStringLiteral("Barn")); // another alias
        QVERIFY(!marked(&editor, "leAlias"));
        field(&editor, "leAlias")->setText(QStringLiteral("house"));
        QVERIFY(!marked(&editor, "leAlias"));
        QVERIFY(!editing(&editor));
        field(&editor, "leAlias")->setText(QStringLiteral("  "));
        QVERIFY(marked(&editor, "leAlias"));
    }

    // The password never shows; user and password lose their blanks; an
    // edit locks the list until it is saved, reverted or typed back.
    void editingStateAndPreview()
    {
        MyCustomPortEditor editor(nullptr, {portOf("wss://10.0.0.2:17483", "house")}, &prompts);
        select(&editor, QStringLiteral("house"));
        QVERIFY(!editing(&editor));
        field(&editor, "leUser")->setText(QStringLiteral(" admin "));
        field(&editor, "lePsw")->setText(QStringLiteral(" s3cret "));
        QVERIFY(editing(&editor));
        QVERIFY(preview(&editor).startsWith(QLatin1String("wss://admin:xxx@10.0.0.2:17483")));
        QVERIFY(!preview(&editor).contains(QLatin1String("s3cret")));
        field(&editor, "leUser")->clear();
        field(&editor, "lePsw")->clear();
        QVERIFY(!editing(&editor));

        field(&editor, "lePsw")->setText(QStringLiteral("s3cret"));
        prompts.answers << QMessageBox::No << QMessageBox::Yes;
        w<QPushButton>(&editor, "pbRevert")->click(); // No: still editing
        QVERIFY(editing(&editor));
        w<QPushButton>(&editor, "pbRevert")->click();
        QVERIFY(!editing(&editor));
        QCOMPARE(field(&editor, "lePsw")->text(), QString());
        QCOMPARE(prompts.asked.last(), QStringLiteral("Do you really want to discard your modifications ?"));
        letClearButtonsSettle(&editor);
    }

    void saveReplacesThePortUnderItsNewAlias()
    {
        MyCustomPortEditor editor(nullptr, {portOf("udp://10.0.0.2:17481", "house")}, &prompts);
        select(&editor, QStringLiteral("house"));
        field(&editor, "leAlias")->setText(QStringLiteral("home"));
        field(&editor, "leHost")->setText(QStringLiteral("10.0.0.7"));
        prompts.answers << QMessageBox::Yes;
        w<QPushButton>(&editor, "pbSave")->click();
        QCOMPARE(prompts.asked.last(), QStringLiteral("Do you really want to save your modifications ?"));
        const QList<MyOvComDevice> ports = editor.getPortList();
        QCOMPARE(aliasesOf(ports), QStringList{"home"});
        QCOMPARE(ports.first().getUrl(false).host(), QStringLiteral("10.0.0.7"));
        QVERIFY(!editing(&editor));
        // Unsaved edits stay out of the list.
        field(&editor, "leHost")->setText(QStringLiteral("10.0.0.8"));
        QCOMPARE(editor.getPortList().first().getUrl(false).host(), QStringLiteral("10.0.0.7"));
    }

    void duplicateCopiesTheSavedPort()
    {
        MyCustomPortEditor editor(nullptr, {portOf("udp://10.0.0.2:17481", "custom")}, &prompts);
        select(&editor, QStringLiteral("custom"));
        w<QPushButton>(&editor, "pbDuplicate")->click();
        QCOMPARE(aliasesOf(editor.getPortList()), (QStringList{"custom", "custom_1"}));
        QCOMPARE(editor.getPortList().last().getUrl(false).host(), QStringLiteral("10.0.0.2"));
    }

    void removeAsksAndDeleteKeyDoesTheSame()
    {
        MyCustomPortEditor editor(nullptr, {portOf("udp://10.0.0.2:1", "house"), portOf("udp://10.0.0.3:1", "barn")},
                                  &prompts);
        select(&editor, QStringLiteral("house"));
        const QString rowText = w<QListWidget>(&editor, "lwPorts")->currentItem()->text();
        prompts.answers << QMessageBox::No;
        QTest::keyClick(w<QListWidget>(&editor, "lwPorts"), Qt::Key_Delete);
        QCOMPARE(prompts.asked.last(), QStringLiteral("Do you really want to remove port '%1' ?").arg(rowText));
        QCOMPARE(editor.getPortList().size(), 2);
        prompts.answers << QMessageBox::Yes;
        QTest::keyClick(w<QListWidget>(&editor, "lwPorts"), Qt::Key_Delete);
        QCOMPARE(aliasesOf(editor.getPortList()), QStringList{"barn"});
        select(&editor, QStringLiteral("barn"));
        prompts.answers << QMessageBox::Yes;
        w<QPushButton>(&editor, "pbRemove")->click();
        QVERIFY(editor.getPortList().isEmpty());
        QVERIFY(!w<QWidget>(&editor, "widgetForm")->isEnabled());
    }

    void typeChoiceSetsTheScheme()
    {
        MyCustomPortEditor editor(nullptr, {portOf("udp://10.0.0.2:17481", "house")}, &prompts);
        select(&editor, QStringLiteral("house"));
        w<QComboBox>(&editor, "cbType")->setCurrentText(QStringLiteral("OHUV02 (wss)"));
        QVERIFY(preview(&editor).startsWith(QLatin1String("wss://10.0.0.2:17481")));
        QVERIFY(preview(&editor).contains(QLatin1String("type=ohuv02")));
        QVERIFY(field(&editor, "leMtu")->isHidden());
    }

    void editsWithoutAPortChangeNothing()
    {
        MyCustomPortEditor editor(nullptr, {}, &prompts);
        QTest::ignoreMessage(QtWarningMsg, "No port selected abort");
        field(&editor, "leHost")->setText(QStringLiteral("10.0.0.2"));
        QVERIFY(editor.getPortList().isEmpty());
    }
};

QTEST_MAIN(TestMyCustomPortEditor)
#include "tst_mycustomporteditor.moc"
