#ifndef LEDFORM_H
#define LEDFORM_H

#include <QDialog>

class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;

namespace Ui {
class ledform;
}

// The LED indicator module OQAF01: module name, the names of its four LED
// outputs and their voice settings.
class ledform : public QDialog
{
    Q_OBJECT
public:
    ledform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    ~ledform() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    Ui::ledform *ui;
    QBaseModule *m_module = nullptr;
    MyVoiceAssistantIoConfigForm *m_vaForm = nullptr;
};

#endif // LEDFORM_H
