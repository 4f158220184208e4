#ifndef DIMFORM_H
#define DIMFORM_H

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
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;

namespace Ui {
class dim_form;
}

// The OJOQ01 dimmer: module and channel names, consumptions and the dimming
// parameters of its eight channels; with a master connected it reads the
// module's firmware version and operating times when it opens, and upgrades
// the module's firmware from the firmware directory.
class dim_form : public QDialog
{
    Q_OBJECT
public:
    dim_form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~dim_form() override;

    QLineEdit *getLineEditName(int index) const;
    QLabel *getLabelName(int index) const;
    QLabel *getOptionLabelName(int index) const;
    QSpinBox *getSpinBoxConso(int index) const;
    QSpinBox *getSpinBoxValMin(int index) const;
    QCheckBox *getCheckBoxValMemo(int index) const;
    QCheckBox *getCheckBoxSingleEdge(int index) const;
    QSpinBox *getSpinBoxBoost(int index) const;
    QSpinBox *getSpinBoxMax(int index) const;
    QCheckBox *getCheckBoxcancelSotDim(int index) const;
    QCheckBox *getCheckBoxStartAtMin(int index) const;
    QLabel *getLabelDuree(int index) const;

public slots:
    void reject() override;

private slots:
    void on_lineEditName_1_editingFinished() { copyNameToTimingPage(0); }
    void on_lineEditName_2_editingFinished() { copyNameToTimingPage(1); }
    void on_lineEditName_3_editingFinished() { copyNameToTimingPage(2); }
    void on_lineEditName_4_editingFinished() { copyNameToTimingPage(3); }
    void on_lineEditName_5_editingFinished() { copyNameToTimingPage(4); }
    void on_lineEditName_6_editingFinished() { copyNameToTimingPage(5); }
    void on_lineEditName_7_editingFinished() { copyNameToTimingPage(6); }
    void on_lineEditName_8_editingFinished() { copyNameToTimingPage(7); }
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_pushButtonUpdate_clicked();

    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_formSendError(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_stopSendOsButton(bool checked);

private:
    void askTimeOutput();
    template <typename T> T *channelWidget(const char *accessor, const QString &stem, int index) const;
    void displayParam();
    void displayStm32Version();
    void copyNameToTimingPage(int index);
    void startRead();
    void readVersionAnswer(const QByteArray &data);
    void readOperatingTimes(const QByteArray &data);
    void startTransfer();
    // During an upgrade: asks whether to stop it, and stops it on Yes.
    bool mayClose();
    void showError(MyTreatComPc::returnOfTaskStatus status);

    Ui::dim_form *ui;
    QBaseIo *mIo = nullptr;
    QBaseModule *mModule = nullptr;
    MyTreatComPc *mCom = nullptr;
    MyVoiceAssistantIoConfigForm *mVoiceForm = nullptr;
    // a consumption or level the boxes cannot show stays as stored until edited
    Untouched::Edits mEdits;
    int mGeneration = 0;
    QStatusBar *mStatusBar = nullptr;
    QLabel *mStatusLabel = nullptr;
    QProgressBar *mProgressBar = nullptr;
    QPushButton *mStopButton = nullptr;
    int mTaskIndex = 3;
    int mUpgradeState = 2;
    QString mFirmwarePath;
    QList<QMetaObject::Connection> mReadConnections;
    MyOwnFrames mOwnFrames; // the read's hello and operating time requests
    QList<QMetaObject::Connection> mTransferConnections;
};

#endif // DIMFORM_H
