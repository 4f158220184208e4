#ifndef MOVFORM_H
#define MOVFORM_H

#include <QDialog>
#include <QSharedPointer>

#include "ModuleObj/qbasemoduledefs.h"
#include "mytreatcompc.h"

class MyOifManager;
class MyStatusData;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;
class QRuzIo;
class Stm32UpdateFlow;

namespace Ui {
class movform;
}

// The motion detectors OPYV01, OPYV06 and OPYV07: names, inversion, LED and
// sensitivity; on the smart detectors the light level above which detection
// stops with its hysteresis, the smart-detector timer, the live light level
// and the update of their STM32 firmware while connected.
class movform : public QDialog
{
    Q_OBJECT
public:
    movform(QWidget *parent, MyTreatComPc *com, QBaseIo *io);
    ~movform() override;

    Stm32UpdateFlow *updateFlow() const { return m_update; }

public slots:
    void cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData> status);
    void cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_stopSendOsButton(bool checked);
    void reject() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void on_check_NoAction_stateChanged(int state);
    void on_spinBox_valueChanged(int value);
    void on_checkBoxEnablesmartDetector_stateChanged(int state);
    void on_pb_update_clicked();

private:
    void initForm(QBaseModuleDefs::ModuleType type);
    void rejectLater();
    QRuzIo *motionInput() const;
    bool smartDetectorFromVersion() const;
    void loadLightLevel();
    void loadSmartDetector(QRuzIo *input);
    void saveLightLevelAndTimer(bool withTimer);

    Ui::movform *ui;
    QBaseModule *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyOifManager *m_oif = nullptr;
    QBaseModuleDefs::ModuleType m_moduleType = QBaseModuleDefs::ModuleType(255);
    MyVoiceAssistantIoConfigForm *m_voiceAssistantForm = nullptr;
    Stm32UpdateFlow *m_update = nullptr;
};

#endif // MOVFORM_H
