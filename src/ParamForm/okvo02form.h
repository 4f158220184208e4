#ifndef OKVO02FORM_H
#define OKVO02FORM_H

#include <QDialog>
#include <QNetworkAddressEntry>
#include <QTimer>

#include <optional>

#include "Widgets/untouched.h"
#include "dialogsendhold.h"
#include "ethscreenexchange.h"

class MyTreatComPc;
class QBaseIo;
class QLineEdit;
class QOkvo02Module;
class QParamOkvo;

namespace Ui {
class okvo02form;
}

// The touch screens OKVO02 and OKVO04: names of the inputs, outputs and
// screen lock, long push, access code, volume and IP configuration, written
// on Ok; while connected it shows what the screen reports of its network
// every 10 s, writes the IP configuration on "Apply now" and, on Ok, offers
// to write the stored configuration when the screen reports another.
class okvo02form : public QDialog
{
    Q_OBJECT
public:
    okvo02form(QWidget *parent, QBaseIo *io, MyTreatComPc *treatComPc);
    ~okvo02form() override;
    // While an "Apply now" write waits or runs, the dialog stays open, its
    // buttons off, and closes once the screen took it or was told not to.
    void done(int result) override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void on_lineEditIpAdr_textChanged(const QString &text);
    void on_lineEditCode_textChanged(const QString &text);
    void on_lineEditIpAdr_editingFinished();
    void on_lineEditCode_editingFinished();
    void on_checkBoxUseDHPC_toggled(bool checked);
    void on_pushButtonApply_clicked();
    void cb_refreshStatusTimer_timeout();
    void cb_checkNetworkCfg();
    void exchangeFinished(EthScreenExchange::Kind kind, MyTreatComPc::returnOfTaskStatus status);

private:
    void checkField(QLineEdit *edit);
    void updateApplyButton();
    bool isAcceptable(QLineEdit *edit) const;
    void writeModel(const QHostAddress &address);

    Ui::okvo02form *ui;
    QOkvo02Module *m_module = nullptr;
    QParamOkvo *m_param = nullptr;
    MyTreatComPc *m_treatComPc = nullptr;
    EthScreenExchange *m_exchange = nullptr;
    QTimer m_refreshStatusTimer;
    QNetworkAddressEntry m_deviceAddressEntry;
    // unknown until the screen tells it
    std::optional<bool> m_deviceDhcp;
    bool m_applyOnClose = false;
    // Ok came before any report: the check waits for a read cycle's end
    bool m_checkAfterRead = false;
    // a volume beyond its box stays as stored until edited
    Untouched::Edits m_edits;
    DialogSendHold m_sendHold{this, [this] { return m_exchange && m_exchange->writeAsked(); }};
};

#endif // OKVO02FORM_H
