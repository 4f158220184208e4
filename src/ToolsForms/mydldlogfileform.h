#ifndef MYDLDLOGFILEFORM_H
#define MYDLDLOGFILEFORM_H

#include "myframedec.h"
#include "mytransferstepform.h"
#include "mytreatcompc.h"

namespace Ui {
class MyDldLogFileForm;
}

// Fetches the master's log file into the program's temporary directory as
// "logstatus.db", then waits for the master to run its application again.
// It closes itself when all went well; after a failure it stays open with
// its rows.
class MyDldLogFileForm : public MyTransferStepForm {
    Q_OBJECT
public:
    static constexpr int kStepTransfer = 14;
    static constexpr int kStepWait = 15;
    static constexpr int kStepEnded = 16;

    MyDldLogFileForm(QWidget *parent, MyTreatComPc *treatComPc, const QString &fileName,
                     UserPrompts *prompts = nullptr);
    ~MyDldLogFileForm() override;

    static QString logFilePath();

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_timerUpdate();
    void cb_fileManager_progress(qint64 bytesProcessed, qint64 bytesTotal) override;
    void reject() override;

private:
    bool inTransferStep() const override;
    QString timeoutEndRow() const override;
    void runStep();
    void stepTransfer();

    Ui::MyDldLogFileForm *ui;
    // A dialog that never started has nothing to stop: closing asks nothing.
    int m_taskIndex = kStepEnded;
};

#endif // MYDLDLOGFILEFORM_H
