#ifndef IPV4ENTRYROWS_H
#define IPV4ENTRYROWS_H

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "containers/myethcfg.h"
#include "Widgets/untouched.h"

// Texts an installer types or pastes into an address box, and what the box
// must then show: either an address it stores as shown, or a text it marks
// refused with the reason in its tool tip. Every dialog that takes a typed
// IPv4 address runs these rows.
inline void addIpv4EntryColumns()
{
    QTest::addColumn<QString>("field"); // which box of the dialog, for the dialogs with several
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("pasted");   // else typed key by key
    QTest::addColumn<QString>("shown"); // the box's text afterwards
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("why");   // a part of the tool tip of a refused text
}

// The rows for the box `field`, around `good`, an address the box takes.
inline void addIpv4EntryRows(const QString &field = QStringLiteral("ip"),
                             const QString &good = QStringLiteral("192.168.1.30"))
{
    const QString stem = good.left(good.lastIndexOf(QLatin1Char('.')) + 1);
    const QString last = good.mid(stem.size());
    const auto row = [&field](const char *tag) {
        return &(QTest::newRow(qPrintable(field + QStringLiteral(", ") + QLatin1String(tag))) << field);
    };
    *row("typed") << good << false << good << true << "";
    *row("pasted") << good << true << good << true << "";
    *row("typed, octal-looking leading zero") << stem + "010" << false << stem + "010" << false
                                              << "010 starts with a zero";
    *row("typed, 09") << stem + "09" << false << stem + "09" << false << "09 starts with a zero";
    *row("pasted, leading zero") << stem + "0" + last.left(2) << true << stem + "0" + last.left(2) << false << "starts with a zero";
    *row("typed, 256") << stem + "256" << false << stem + "256" << false << "256 is above 255";
    *row("typed, three numbers") << stem << false << stem << false << "not complete";
    *row("typed, letters after") << good + "abc" << false << good << true << "";
    *row("pasted, space before") << " " + good << true << " " + good << false << "no spaces";
    *row("pasted, space after") << good + " " << true << good + " " << false << "no spaces";
    *row("pasted, line end") << good + "\n" << true << good + "\n" << false << "line ends";
    *row("pasted, tab") << "\t" + good << true << "\t" + good << false << "tabs";
    // a paste that cannot become an address is not taken: the box stays empty
    *row("pasted, with a prefix length") << good + "/24" << true << "" << false << "Type an IP address";
    *row("emptied") << "" << false << "" << false << "Type an IP address";
}

// The rows for the four boxes of a dialog's network settings.
inline void addNetworkEntryRows()
{
    addIpv4EntryColumns();
    addIpv4EntryRows(QStringLiteral("ip"), QStringLiteral("192.168.1.30"));
    addIpv4EntryRows(QStringLiteral("netmask"), QStringLiteral("255.255.255.0"));
    addIpv4EntryRows(QStringLiteral("gateway"), QStringLiteral("192.168.1.254"));
    addIpv4EntryRows(QStringLiteral("dns"), QStringLiteral("192.168.1.53"));
}

// The object name of the box of a row's field, alike in every network dialog.
inline const char *networkBoxName(const QString &field)
{
    return field == QLatin1String("ip")        ? "lineEditIP"
         : field == QLatin1String("netmask") ? "lineEditNetmask"
         : field == QLatin1String("gateway") ? "lineEditGateway"
                                             : "lineEditDns";
}

// The box OK names when it refuses what the box of `field` holds: "The
// <name> is not taken: <why>".
inline QString refusalOf(const QString &field)
{
    const QString name = field == QLatin1String("ip")        ? QStringLiteral("IP address")
                       : field == QLatin1String("netmask") ? QStringLiteral("netmask")
                       : field == QLatin1String("gateway") ? QStringLiteral("gateway")
                                                           : QStringLiteral("DNS address");
    return QStringLiteral("The %1 is not taken: ").arg(name);
}

// Stored network settings whose `field` the rules of the boxes refuse: the
// dialog shows it kept, and an untouched OK writes it back as stored.
inline void addKeptAddressRows()
{
    QTest::addColumn<MyEthCfg>("stored");
    QTest::addColumn<QString>("field");
    const auto cfg = [](bool dhcp, const char *ip, const char *mask, const char *gateway, const char *dns) {
        MyEthCfg c;
        c.setDhcp(dhcp);
        if (*ip) {
            c.getAddressEntry().setIp(QHostAddress(QString::fromLatin1(ip)));
            c.getAddressEntry().setNetmask(QHostAddress(QString::fromLatin1(mask)));
        }
        c.setGateway(QHostAddress(QString::fromLatin1(gateway)));
        c.setDns(QHostAddress(QString::fromLatin1(dns)));
        return c;
    };
    QTest::newRow("address 0.0.0.0") << cfg(false, "0.0.0.0", "255.0.0.0", "0.0.0.0", "0.0.0.0") << "ip";
    QTest::newRow("address ending in 255") << cfg(false, "192.168.1.255", "255.255.255.0", "0.0.0.0", "0.0.0.0")
                                           << "ip";
    QTest::newRow("netmask of 32 ones") << cfg(false, "10.1.2.3", "255.255.255.255", "0.0.0.0", "0.0.0.0")
                                        << "netmask";
    QTest::newRow("gateway outside the subnet")
        << cfg(false, "192.168.1.10", "255.255.255.0", "192.168.2.1", "0.0.0.0") << "gateway";
    QTest::newRow("DNS 255.255.255.255 with DHCP") << cfg(true, "", "", "0.0.0.0", "255.255.255.255") << "dns";
}

// The box of `field` shows the stored text painted as kept, its tool tip
// naming it; empty when it does.
inline QString keptMismatch(const QLineEdit *box, const QString &stored)
{
    if (box->text() != stored)
        return QStringLiteral("shows \"%1\" for \"%2\"").arg(box->text(), stored);
    if (box->styleSheet() != Untouched::keptStyleSheet(QStringLiteral("QLineEdit")))
        return QStringLiteral("is not painted as kept: \"%1\"").arg(box->styleSheet());
    if (!box->toolTip().contains(stored))
        return QStringLiteral("has the tool tip \"%1\"").arg(box->toolTip());
    return QString();
}

// Types over a kept box the very text it shows: from then on the box is the
// installer's, and marked refused. False when it is not.
inline bool typeOverKept(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
    return box->styleSheet() == QLatin1String("QLineEdit {background-color:#FFA07A;}");
}

// What `cfg` holds for the box of `field`.
inline QHostAddress storedOf(const MyEthCfg &cfg, const QString &field)
{
    if (field == QLatin1String("ip"))
        return cfg.getAddressEntry().ip();
    if (field == QLatin1String("netmask"))
        return cfg.getAddressEntry().netmask();
    return field == QLatin1String("gateway") ? cfg.getGateway() : cfg.getDns();
}

// Empties `edit` and enters `input` as the installer would: key by key, or
// pasted from the clipboard. The box has the focus, as while typing.
inline void enterIpv4(QLineEdit *edit, const QString &input, bool pasted)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    if (pasted) {
        QApplication::clipboard()->setText(input);
        edit->paste();
    } else {
        QTest::keyClicks(edit, input);
    }
}

// Empty when `edit` and the buttons it gates show what the current row
// expects: its text, and for a refused text the invalid colour, the reason in
// the tool tip and every button off (on for an accepted one); else what differs.
inline QString ipv4EntryMismatch(const QLineEdit *edit, const QList<const QPushButton *> &gated = {})
{
    const auto column = [](const char *name) { return *static_cast<QString *>(QTest::qData(name, QMetaType::QString)); };
    const bool accepted = *static_cast<bool *>(QTest::qData("accepted", QMetaType::Bool));
    QStringList differs;
    if (edit->text() != column("shown"))
        differs << QStringLiteral("text \"%1\"").arg(edit->text());
    // the colour is the box's own, or that of the widget it sits in
    bool marked = false;
    for (const QWidget *w = edit; w && !marked; w = w->isWindow() ? nullptr : w->parentWidget())
        marked = w->styleSheet().contains(QLatin1String("#FFA07A"));
    if (marked == accepted)
        differs << QStringLiteral("style \"%1\"").arg(edit->styleSheet());
    // an accepted text gives the box back the tool tip it had before any reason
    const QVariant own = edit->property("ipv4OwnToolTip");
    if (accepted ? own.isValid() && edit->toolTip() != own.toString() : !edit->toolTip().contains(column("why")))
        differs << QStringLiteral("tool tip \"%1\"").arg(edit->toolTip());
    for (const QPushButton *button : gated)
        if (button->isEnabled() != accepted)
            differs << QStringLiteral("%1 %2").arg(button->text(), button->isEnabled() ? "on" : "off");
    return differs.join(QStringLiteral(", "));
}

// Enters the current row's input into `edit` and leaves the box with Return;
// empty when the box and `gated` then show what the row expects.
inline QString enterIpv4Row(QLineEdit *edit, const QList<const QPushButton *> &gated = {})
{
    enterIpv4(edit, *static_cast<QString *>(QTest::qData("input", QMetaType::QString)),
              *static_cast<bool *>(QTest::qData("pasted", QMetaType::Bool)));
    QTest::keyClick(edit, Qt::Key_Return);
    return ipv4EntryMismatch(edit, gated);
}

#endif // IPV4ENTRYROWS_H
