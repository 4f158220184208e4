#ifndef BASEKEW04FORM_H
#define BASEKEW04FORM_H

#include <QDialog>
#include <QScopedPointer>

class DryInputRows;
class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;

namespace Ui {
class kew04form;
}

// A module of up to four push-button or contact inputs: module name, the name
// of each input, its long-push handling and whether it is inverted (normally
// closed contacts), and the voice-assistant settings of the inputs. Written
// only on Ok.
class basekew04form : public QDialog
{
    Q_OBJECT
public:
    basekew04form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~basekew04form() override;

protected:
    Ui::kew04form *ui;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    MyVoiceAssistantIoConfigForm *m_vaForm = nullptr;
    QBaseModule *m_module = nullptr;
    QScopedPointer<DryInputRows> m_rows;
};

#endif // BASEKEW04FORM_H
