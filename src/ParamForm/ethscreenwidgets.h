#ifndef ETHSCREENWIDGETS_H
#define ETHSCREENWIDGETS_H

class EthScreenExchange;
class QLabel;
class QObject;
class QValidator;

// The status labels of an IP screen's dialog (touch screen, door station).
struct EthScreenStatusLabels {
    QLabel *version;
    QLabel *cable;
    QLabel *address;
    QLabel *dhcp;
};

// Shows the unknown state, then every report of `exchange` in the labels.
void showEthScreenReports(EthScreenExchange *exchange, const EthScreenStatusLabels &labels);

// Accepts a whole dotted IPv4 address, each number 0 to 255.
QValidator *makeIpv4Validator(QObject *parent);

#endif // ETHSCREENWIDGETS_H
