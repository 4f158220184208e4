#ifndef XWIOFORM_H
#define XWIOFORM_H

#include <QDialog>

#include "dialogsendhold.h"
#include "myframedec.h"
#include "mytreatcompc.h"
#include "Widgets/untouched.h"

class MyJoqew01Module;
class MyVoiceAssistantIoConfigForm;
class MyXwIo;
class QBaseIo;
class Stm32UpdateFlow;

namespace Ui {
class XwIoForm;
}

// One light-bus device behind its dimmer driver: name, dimming range,
// memorised level and lamp current (confirmed twice when changed), its
// light-on duration read and reset through the driver, its version asked
// through the driver's relay, and the update of its firmware.
class XwIoForm : public QDialog
{
    Q_OBJECT
public:
    enum Operation { ReadDuration = 0, ResetDuration = 1, AskVersion = 2, NoOperation = 3 };
    enum Step { StepDriverHello = 0, StepDuration = 1, StepReset = 2, StepDeviceHello = 3, StepEnd = 4 };

    XwIoForm(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~XwIoForm() override;

    int operation() const { return m_operation; }
    Stm32UpdateFlow *updateFlow() const { return m_update; }

public slots:
    void accept() override;
    void reject() override;
    // Held while a Refresh or a Reset Time pressed waits for its turn or
    // runs: the dialog ends once it is over.
    void done(int result) override;
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formTreatAnswer(MyFrameDec frame);
    void cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_stopSendOsButton(bool checked);

private slots:
    void on_pb_update_clicked();
    void on_pb_updateTime_clicked() { startProcedure(ReadDuration); }
    void on_pb_reset_clicked() { startProcedure(ResetDuration); }
    void on_cbMaxCurrent_currentIndexChanged(int index);

private:
    void refuse(const QString &text);
    void updateVersionLabels();
    void startProcedure(Operation operation);
    // A procedure the installer pressed waits for its turn or runs.
    bool pressOwed() const;
    void formEndOfTask(MyTreatComPc::returnOfTaskStatus status, const QString &message);
    void sendStep();
    void cb_sendError(MyTreatComPc::ComError error);
    QString stepWhat() const;
    quint8 chosenMaxCurrent() const;
    void treatDriverHello(const MyFrameDec &frame);
    void treatDuration(const MyFrameDec &frame);
    void treatDeviceHello(const MyFrameDec &frame);

    Ui::XwIoForm *ui;
    MyXwIo *m_device = nullptr;
    MyJoqew01Module *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyVoiceAssistantIoConfigForm *m_voiceForm = nullptr;
    Stm32UpdateFlow *m_update = nullptr;
    int m_operation = NoOperation;
    int m_step = StepEnd;
    QList<Operation> m_held; // pressed while another procedure ran, in order
    DialogSendHold m_sendHold{this, [this] { return pressOwed(); }};
    MyFrameDec m_sent; // the last request, released when the procedure ends
    bool m_unreadAnswer = false; // the step's answer came but could not be read
    QList<QMetaObject::Connection> m_connections;
    Untouched::Edits m_edits;
};

#endif // XWIOFORM_H
