#ifndef MYMODBUSTESTDIALOG_H
#define MYMODBUSTESTDIALOG_H

#include <QDialog>
#include <QList>

#include "containers/mymodbusitems/mymodbuscomconfigitem.h"
#include "containers/mymodbusitems/mymodbusregitem.h"
#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

namespace Ui {
class MyModbusTestDialog;
}
class QBaseModule;
class QCheckBox;
class QMessageBox;
class MyBaseModbusComWidget;
class UserPrompts;

// Reads and writes registers of a Modbus device live, through the Modbus
// interface module: the module's configuration is cleared while the dialog
// is open and loaded again when it closes. One request at a time; each step
// is queued, so none runs inside the slot that asked for it.
class MyModbusTestDialog : public QDialog {
    Q_OBJECT
public:
    enum ComState { ComNotReady = 0, ComAskClearCfg, ComIdle, ComReadReg, ComWriteReg, ComResetModule };
    Q_ENUM(ComState)

    MyModbusTestDialog(QWidget *parent, MyTreatComPc *com, QBaseModule *module, const MyModbusComConfigItem &comConfig,
                       const quint16 &slaveId, UserPrompts *prompts = nullptr);
    ~MyModbusTestDialog() override;

    ComState comState() const { return m_comState; }
    QCheckBox *coilCheckBox(int index) const;
    MyBaseModbusComWidget *comWidget() const { return m_comWidget; }

public slots:
    void accept() override;
    void reject() override;

private slots:
    void cb_pbRead_clicked(bool checked);
    void cb_pbWrite_clicked(bool checked);
    void cb_radSerial_toggled(bool checked);
    void cb_radTcp_toggled(bool checked);
    void cb_com_connectStateChanged(bool connected, MyOvFtdi::SessionState state, QString message);
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_formTreatFrame(MyFrameDec myFrame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, MyFrameDec sentFrame);
    void cb_cbRegType_currentIndexChanged(int index);
    void cb_sbNbrItems_valueChanged(int i);
    void cb_radWrite16bit_toggled(bool checked);
    void cb_radWrite32bit_toggled(bool checked);
    void cb_radWriteFloat_toggled(bool checked);
    void cb_radWriteRaw_toggled(bool checked);
    void cb_tabWidget_currentChanged(int index);
    void cb_buttonBox_helpRequested();

private:
    void queueTask(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfTask();
    void send(int command, const QByteArray &payload, MyTreatComPc::retryParams params);
    MyTreatComPc::retryParams preset(int index, int timeUnit, quint8 retries) const;
    bool buildRequest(bool write, QByteArray &payload);
    void treatAnswer(const MyFrameDec &frame, bool writing);
    void closeWaitBox();
    bool moduleAskReset();
    void resetBeforeClosing();
    void endSession();
    void updateComWidget();
    void updateDataWidgets();
    void updateRequestButtons();
    bool displayReadValues();
    void clearReadFrame();
    int selectedType() const;
    QString selectedLabel() const;
    quint8 moduleTypeCode() const;
    void showInfo(const QString &text);
    void showSuccess(const QString &text);
    void showError(const QString &text);
    QString malformedText() const;
    void showConnected(const QString &message);
    void showDisconnected(const QString &message);

    Ui::MyModbusTestDialog *m_ui;
    QMessageBox *m_waitBox = nullptr;
    MyBaseModbusComWidget *m_comWidget = nullptr;
    QList<MyModbusRegItem> m_readItems;
    QList<QWidget *> m_readWidgets;
    QList<QWidget *> m_coilWidgets;
    QBaseModule *m_module;
    MyTreatComPc *m_com;
    MyOwnFrames m_ownFrames; // the test's requests
    ComState m_comState = ComNotReady;
    MyModbusComConfigItem m_comConfig;
    quint16 m_slaveId;
    UserPrompts *m_prompts;
    // a request is out and neither answered nor failed: the engine has a
    // single pending slot, so no second request may go out
    bool m_pending = false;
    bool m_resetDone = false;
    // A clear was sent and no reset confirmed since: the module may be
    // without its configuration.
    bool m_clearSent = false;
    // The request's last answer could not be read to its end: the request
    // waits on for a whole one, and its time-out shows why.
    bool m_malformedAnswer = false;
    QString m_linkMessage; // what the link said when it went down
    // answer items that confirm the write that is out
    int m_itemsToConfirm = 0;
};

#endif // MYMODBUSTESTDIALOG_H
