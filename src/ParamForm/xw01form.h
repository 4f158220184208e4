#ifndef XW01FORM_H
#define XW01FORM_H

#include <QDialog>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"
#include "Widgets/untouched.h"

class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class Stm32UpdateFlow;

namespace Ui {
class xw01_form;
}

// The light-bus module OXW01: names, the output's minimum level, memorised
// level and consumption; with a master connected it reads the module's
// version and the output's operating time, and updates the module's O.S.
class xw01_form : public QDialog
{
    Q_OBJECT
public:
    // Steps of the module read.
    enum ReadStep { ReadStart = 0, ReadTimes = 1, ReadHello = 2, ReadIdle = 3 };

    xw01_form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~xw01_form() override;

    QLineEdit *getLineEditName(int index) const;
    QLabel *getLabelName(int index) const;
    QSpinBox *getSpinBoxValMin(int index) const;
    QSpinBox *getSpinBoxConso(int index) const;
    QCheckBox *getCheckBoxValMemo(int index) const;
    QLabel *getLabelDuree(int index) const;

    int readStep() const { return m_taskIndex; }
    Stm32UpdateFlow *updateFlow() const { return m_update; }

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_stopSendOsButton(bool checked);
    void reject() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_lineEditName_1_editingFinished();
    void on_pushButtonUpdate_clicked();

private:
    template <typename T> T *channel(T *widget, const char *accessor, int index) const;
    void updateVersionLabels();
    void startRead();
    void showError();

    Ui::xw01_form *ui;
    QBaseIo *m_io = nullptr;
    QBaseModule *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyVoiceAssistantIoConfigForm *m_voiceForm = nullptr;
    Stm32UpdateFlow *m_update = nullptr;
    // a consumption or minimum the boxes cannot show stays as stored until edited
    Untouched::Edits m_edits;
    int m_taskIndex = ReadIdle;
    QList<QMetaObject::Connection> m_readConnections;
    MyOwnFrames m_ownFrames; // the read's hello and operating time requests
};

#endif // XW01FORM_H
