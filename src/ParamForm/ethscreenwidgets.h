#ifndef ETHSCREENWIDGETS_H
#define ETHSCREENWIDGETS_H

#include <QString>

#include "mytreatcompc.h"

class EthScreenExchange;
class QLabel;
class QWidget;

// The status labels of an IP screen's dialog (touch screen, door station).
struct EthScreenStatusLabels {
    QLabel *version;
    QLabel *cable;
    QLabel *address;
    QLabel *dhcp;
};

// Shows the unknown state, then every report of `exchange` in the labels.
void showEthScreenReports(EthScreenExchange *exchange, const EthScreenStatusLabels &labels);

// Why a write of "Apply now" did not go through, in the dialog's own words.
struct EthScreenWriteFailureTexts {
    QString lost;     // the link to the master went away
    QString noAnswer; // the screen did not answer
    QString refused;  // the screen refused the settings
};

// Tells the installer, through the dialog prompts, that the write of
// `exchange` that ended with `status` did not go through: why, and at which
// of its two steps. False, and nothing told, when it went through.
bool tellEthScreenWriteFailure(QWidget *dialog, const EthScreenExchange *exchange, const MyTreatComPc *engine,
                               MyTreatComPc::returnOfTaskStatus status, const EthScreenWriteFailureTexts &texts);

#endif // ETHSCREENWIDGETS_H
