#ifndef OUT10VFORM_H
#define OUT10VFORM_H

#include <QDialog>

class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;
class QOut10VIo;

namespace Ui {
class out10vform;
}

// One output of the 0-10 V output module OKEP10Y02: module and output
// names, the 1-10 V mode, whether the last value is remembered, and the
// output's voice settings.
class out10vform : public QDialog
{
    Q_OBJECT
public:
    out10vform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    ~out10vform() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    Ui::out10vform *ui;
    QOut10VIo *m_output = nullptr;
    QBaseModule *m_module = nullptr;
    MyVoiceAssistantIoConfigForm *m_vaForm = nullptr;
};

#endif // OUT10VFORM_H
