#ifndef MYSENDFORM_H
#define MYSENDFORM_H

#include <QList>

#include "ModuleObj/qbasemoduledefs.h"
#include "myframedec.h"
#include "mytransferstepform.h"
#include "mytreatcompc.h"

class MyBaseHuvNgModule;
class QAbstractButton;
class QBaseModule;
class QListWidgetItem;

namespace Ui {
class MySendForm;
}

// The images and fonts of the LCD push buttons go to the modules through
// this, while the installation is sent. Without one the send leaves them out.
class MyLcdContentSender {
public:
    virtual ~MyLcdContentSender() = default;
    virtual MyTreatComPc::ComError sendImages(QBaseModule *module, bool force) = 0;
    virtual MyTreatComPc::ComError sendFonts(QBaseModule *module, bool force) = 0;
};

// Writes the saved installation into the connected master: checks its
// software and network, erases the old application, asks the IP modules
// their versions, writes the IR codes and the LCD contents, transfers the
// file and waits for the master to start it. Each step is one pass of
// cb_formTaskManager, queued, so a pass never runs inside the slot that
// received the event that ended the previous one.
class MySendForm : public MyTransferStepForm {
    Q_OBJECT
public:
    enum ActionType { ActionNone = 0, ActionUpgradeMaster = 1, ActionMasterSettings = 2 };
    Q_ENUM(ActionType)

    static constexpr int kEraseWaitMs = 5000;

    MySendForm(QWidget *parent, MyTreatComPc *engine, const QString &fileName, UserPrompts *prompts);
    ~MySendForm() override;

    // What the main window opens after the dialog (ActionType).
    const int &getResult() const { return m_result; }

    void setEraseWaitMs(int ms) { m_eraseWaitMs = ms; }
    void setLcdSender(MyLcdContentSender *sender) { m_lcdSender = sender; }

    bool nextModule();
    int previousModule();
    bool prepareModuleList(const QList<QBaseModuleDefs::ModuleType> &types);
    bool prepareIpModuleList();
    bool writeIrEmitter();

public slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_formTreatFrame(MyFrameDec myFrame);
    void cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &sentFrame);
    void cb_listWidgetStatus_itemDoubleClicked(QListWidgetItem *item);
    void cb_endOfSubTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_timerUpdate();
    void on_buttonBox_clicked(QAbstractButton *button);
    void reject() override;

private:
    bool inTransferStep() const override;
    void queuePass(MyTreatComPc::returnOfTaskStatus status);
    void queueEnd(MyTreatComPc::returnOfTaskStatus status);
    void queueEndOfSubTask(MyTreatComPc::returnOfTaskStatus status);
    void nextStep(MyTreatComPc::returnOfTaskStatus status = MyTreatComPc::TaskOk);
    void gotoStep(int step, MyTreatComPc::returnOfTaskStatus status = MyTreatComPc::TaskOk);
    void refused();
    void runStep();
    void stepCloud();
    void stepOifUid();
    void stepAskMasterVersion();
    void stepEth(quint8 question, quint8 answer, const QString &text);
    void stepErase();
    void stepAskModuleVersion();
    void stepLcd(bool images);
    void stepSendFile();
    void stepWaitInit();
    void answerMasterVersion(const MyFrameDec &frame);
    void answerDhcp(const QByteArray &data);
    void answerNetwork(const QByteArray &data);
    void answerModuleVersion(const MyFrameDec &frame);
    QListWidgetItem *addActionRow(const QString &text, ActionType action);

    Ui::MySendForm *ui;
    QList<MyBaseHuvNgModule *> m_masterList;
    // A dialog that never started has nothing to stop: closing asks nothing.
    int m_taskIndex = 18;
    QList<QBaseModule *> m_moduleList;
    int m_moduleIndex = 0;
    QBaseModule *m_currentModule = nullptr;
    MyLcdContentSender *m_lcdSender = nullptr;
    int m_result = 0;
    int m_attemptStep = -1;
    int m_eraseWaitMs = kEraseWaitMs;

    // Set while the DHCP warning is open: frames arriving meanwhile belong
    // to no step.
    static bool s_dhcpWarningOpen;
};

Q_DECLARE_METATYPE(MySendForm::ActionType)

#endif // MYSENDFORM_H
