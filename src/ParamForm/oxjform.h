#ifndef OXJFORM_H
#define OXJFORM_H

#include <QDialog>

#include "myframedec.h"

class MyTorIoListWidget;
class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;

namespace Ui {
class oxjform;
}

// The monostable relay modules OXJ01 (five outputs) and OXJ02 (eight): the
// rows come from the shared relay list, sized to the module.
class oxjform : public QDialog
{
    Q_OBJECT
public:
    oxjform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    ~oxjform() override;

public slots:
    void cb_treatFrame(MyFrameDec frame);

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();

private:
    Ui::oxjform *ui;
    QBaseModule *m_module = nullptr;
    MyTreatComPc *m_engine;
    MyVoiceAssistantIoConfigForm *m_vaForm = nullptr;
    MyTorIoListWidget *m_list = nullptr;
};

#endif // OXJFORM_H
