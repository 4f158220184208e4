#include "ethscreenwidgets.h"

#include <QCoreApplication>
#include <QLabel>

#include "ethscreenexchange.h"
#include "paramformprompts.h"
#include "paramformresources.h"

namespace {
QPixmap ethScreenStateIcon(bool on)
{
    return QPixmap(on ? StateIcon::yes() : StateIcon::no());
}
} // namespace

void showEthScreenReports(EthScreenExchange *exchange, const EthScreenStatusLabels &labels)
{
    initParamFormResources();
    labels.cable->setPixmap(QPixmap(StateIcon::unknown()));
    labels.dhcp->setPixmap(QPixmap(StateIcon::unknown()));
    QObject::connect(exchange, &EthScreenExchange::versionReported, labels.version,
                     [label = labels.version](const QVersionNumber &v) { label->setText(v.toString()); });
    QObject::connect(exchange, &EthScreenExchange::cableReported, labels.cable,
                     [label = labels.cable](bool connected) { label->setPixmap(ethScreenStateIcon(connected)); });
    QObject::connect(exchange, &EthScreenExchange::addressReported, labels.address,
                     [label = labels.address](const QNetworkAddressEntry &e) { label->setText(e.ip().toString()); });
    QObject::connect(exchange, &EthScreenExchange::dhcpReported, labels.dhcp,
                     [label = labels.dhcp](bool on) { label->setPixmap(ethScreenStateIcon(on)); });
}

bool tellEthScreenWriteFailure(QWidget *dialog, const EthScreenExchange *exchange, const MyTreatComPc *engine,
                               MyTreatComPc::returnOfTaskStatus status, const EthScreenWriteFailureTexts &texts)
{
    if (status == MyTreatComPc::TaskOk)
        return false;
    const bool lost = !engine || !engine->isConnected();
    const QString cause = lost ? texts.lost : status == MyTreatComPc::TaskTimeout ? texts.noAnswer : texts.refused;
    const int step = exchange->endedAt() == EthScreenExchange::WriteDhcp ? 2 : 1;
    ParamFormPrompts::current().warning(
        dialog, QCoreApplication::translate("EthScreenExchange", "Apply now"),
        QCoreApplication::translate("EthScreenExchange", "The network settings were not applied: %1 (step %2 of 2).")
            .arg(cause)
            .arg(step));
    return true;
}
