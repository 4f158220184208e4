#ifndef NETWORKFIELDS_H
#define NETWORKFIELDS_H

#include <QObject>
#include <functional>

#include "containers/myethcfg.h"
#include "Widgets/untouched.h"

class MyIpStatusWidget;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The IPv4 settings of an IP module's dialog: DHCP, address, netmask, manual
// gateway and manual DNS, judged while typed and stored into the dialog's
// working Ethernet configuration when a field is left valid. A field shows
// its state by its style sheet alone (empty: valid; painted as kept: a
// stored address the rules refuse, left as stored), which OK reads back
// through fieldRefusal. "Apply now" is disabled by typing and enabled again only here; what it
// sends stays the dialog's business.
class NetworkFields : public QObject
{
    Q_OBJECT
public:
    struct Widgets {
        QCheckBox *useDhcp;
        QCheckBox *manualGateway;
        QCheckBox *manualDns;
        QLineEdit *ip;
        QLineEdit *netmask;
        QLineEdit *gateway;
        QLineEdit *dns;
        QPushButton *apply;
    };
    // Every dialog with these fields names them alike.
    template <class Form> static Widgets of(Form *ui)
    {
        return {ui->cbUseDHCP,  ui->cbManualGw,      ui->cbManualDns, ui->lineEditIP,
                ui->lineEditNetmask, ui->lineEditGateway, ui->lineEditDns, ui->pbApplyIp};
    }

    using ConfigReader = std::function<MyEthCfg()>;
    using ConfigWriter = std::function<void(const MyEthCfg &)>;

    // Who hears the fields' signals: the fields themselves, or the dialog,
    // whose slots connected by name pass each signal on to the rule below
    // of the same name (and check the sender of the IP and DNS fields'
    // editingFinished themselves).
    enum Wiring { ConnectsItself, ByDialog };

    NetworkFields(const Widgets &widgets, ConfigReader read, ConfigWriter write, QObject *parent = nullptr,
                  Wiring wiring = ConnectsItself);

    // Shows the stored configuration; a fixed address stored without netmask
    // gets the netmask of its class, in the fields and in the configuration.
    // A stored address the rules refuse is shown as kept: OK keeps it until
    // the installer types in its field.
    void fill();
    // What OK writes otherwise than `stored` holds, one line each.
    QStringList openingNotes(const MyEthCfg &stored) const;

    // Why OK cannot take the fields: the first field in use (IP address,
    // netmask, gateway, DNS) that is being edited or that its rules refuse,
    // a kept one aside; with the manual gateway, a gateway outside the
    // subnet. `field` is null when OK may go on.
    struct Refusal {
        QLineEdit *field = nullptr;
        QString text;
    };
    Refusal fieldRefusal() const;
    Refusal gatewayRefusal() const;
    // Gives the refused field the focus, its text selected, and tells the
    // installer in a box; false when there is no refusal.
    bool tell(QWidget *dialog, const Refusal &refusal) const;
    // The line of the opening notes for service option bits OK writes
    // otherwise than stored; empty when they are the same.
    static QStringList servicesNote(qint32 stored, qint32 written);
    // Copies the live values a module reported into the fields, as if typed.
    void copyLive(const MyIpStatusWidget &status);
    // True when the fields say what the module reports: the same DHCP state
    // (unknown never matches) and, without DHCP, the same four addresses.
    bool matchesLive(const MyIpStatusWidget &status) const;

    // With DHCP or without manual gateway always true; otherwise the typed
    // address, netmask and gateway must make a gateway inside the subnet.
    bool isGatewayValid() const;
    // `cfg` as OK stores it: no address under DHCP, and 0.0.0.0 for a gateway
    // or DNS server not set by hand or not an address.
    MyEthCfg configToStore(MyEthCfg cfg) const;
    // True when an enabled field is being edited or refused.
    bool hasMarkedField() const;
    // Enables "Apply now" when every field in use is valid; never disables it.
    bool updateApplyButton();

    // A complete dotted IPv4 address (four numbers 0 to 255).
    static bool isDottedIpv4(const QString &text);
    // A dotted address a host may take (no 0 or 255 at either end).
    static bool isHostAddress(const QString &text);
    // Why `text` is no address a host may take; empty when it is one.
    static QString hostAddressProblem(const QString &text);

public slots:
    // The rules of the fields' signals.
    void onUseDhcpToggled(bool checked);
    void onManualGatewayToggled(bool checked);
    void onManualDnsToggled(bool checked);
    void onIpChanged(const QString &text);
    void onNetmaskChanged(const QString &text);
    void onGatewayChanged(const QString &text);
    void onDnsChanged(const QString &text);
    void onIpFinished();
    void onNetmaskFinished();
    void onGatewayFinished();
    void onDnsFinished();

private:
    bool startJudging(QLineEdit *edit);
    // Marks a field refused when there is a reason, and shows the reason (or
    // the field's own tool tip) when the pointer rests on it; a kept field
    // stays painted as kept.
    void judged(QLineEdit *edit, const QString &reason);
    void judgeGateway();
    QString fieldName(const QLineEdit *edit) const;
    QString problemOf(QLineEdit *edit) const;
    QString gatewayProblem() const;
    QString netmaskProblem(const QString &text) const;

    bool senderIsLineEdit() const;

    Widgets m_w;
    ConfigReader m_read;
    ConfigWriter m_write;
    Wiring m_wiring;
    Untouched::Texts m_kept;
};

#endif // NETWORKFIELDS_H
