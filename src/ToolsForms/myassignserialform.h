#ifndef MYASSIGNSERIALFORM_H
#define MYASSIGNSERIALFORM_H

#include <QDialog>

#include "myframedec.h"
#include "mytreatcompc.h"

class MyOifManager;

namespace Ui {
class MyAssignSerialForm;
}

// Gives a bus module that has no number yet (its number part all ones) the
// number the installer types, over the bus; once the module acknowledges,
// the installation's module is renumbered too. Hello, Loader and OS probe the
// module and switch it between its loader and its program.
class MyAssignSerialForm : public QDialog {
    Q_OBJECT

public:
    static constexpr quint32 kUnsetNumber = 0xFFFFFF;
    // The numbers the installation hands out to new modules.
    static constexpr quint32 kFirstNumber = 1;
    static constexpr quint32 kLastNumber = 0x7FFFFF;

    MyAssignSerialForm(QWidget *parent, MyOifManager *oif, MyTreatComPc *com);
    ~MyAssignSerialForm() override;

private slots:
    void on_pbSet_clicked();
    void on_pbHello_clicked();
    void on_pbLoader_clicked();
    void on_pbOs_clicked();
    void cb_com_transfertFrame(MyFrameDec frame);
    void cb_com_newFrameReceived(MyFrameDec frame);
    void cb_com_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);

private:
    void fillModuleList();
    bool hasRow() const;
    quint32 rowSerial() const;
    // A frame to the selected module, resent as the default preset gives
    // until `answer` comes back; `step` names it when no answer comes.
    void sendToRow(const QString &step, int command, const QByteArray &data, int answer = MyFrameDecEnum::COACKN);
    void endStep();
    void renumberRow();

    Ui::MyAssignSerialForm *ui;
    MyOifManager *m_oifManager;
    MyTreatComPc *m_treatComPc;
    quint32 m_newSerial = 0;
    MyFrameDec m_sentFrame;
    QString m_sentStep; // the button whose answer is awaited
    int m_sentAnswer = 0;
    QMetaObject::Connection m_stepErrors;
    QMetaObject::Connection m_stepAnswers;
    bool m_waitingSetAck = false;
};

#endif // MYASSIGNSERIALFORM_H
