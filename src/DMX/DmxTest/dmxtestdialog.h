#ifndef DMXTESTDIALOG_H
#define DMXTESTDIALOG_H

#include <QDialog>
#include <QList>
#include <QRandomGenerator>
#include <QTimer>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class DmxTestChannelsModel;
class DmxTestChannelsModelDelegate;
class QDmxIo;
class QSlider;

namespace Ui {
class DmxTestDialog;
}

// Tests one DMX output live: checks that its module answers, compares the
// module's configuration of the output with the installation's (offering to
// copy it), shows the values the module outputs and sends the controls'
// values 200 ms after each pause of the user. The installation is not
// changed. Each bus exchange is a task of a manager and a frame handler,
// stepped by the engine's answers.
class DmxTestDialog : public QDialog
{
    Q_OBJECT
public:
    DmxTestDialog(QDmxIo *output, MyTreatComPc *com, QWidget *parent);
    ~DmxTestDialog() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    QList<unsigned char> getChannels() const;

public slots:
    void changeColorChannel(int value);
    void dmxTestTaskManagerSynchronizeColors(MyTreatComPc::returnOfTaskStatus status);
    void dmxTestTreatFrameSynchronizeColors(MyFrameDec frame);
    void pendingDmxTestTaskManager();
    void dmxTestTaskManagerGetColors(MyTreatComPc::returnOfTaskStatus status);
    void dmxTestTreatFrameGetColors(MyFrameDec frame);
    void dmxTestTaskManagerSendColors(MyTreatComPc::returnOfTaskStatus status);
    void dmxTestTreatFrameSendColors(MyFrameDec frame);

private:
    enum Task { NoTask, SynchronizeTask, SendTask, GetTask };

    void prepareUi();
    void prepareUiRgbOutputs();
    void prepareUiChannels();
    void openChannelEditors();
    void connectRgbOutputs();
    void connectChannels();
    QColor getCurrentColor() const;
    void setRgbSliders(const QColor &color);
    void updateCurrentColor();
    int getChannelIndexOfType(int type) const;
    void setSliderRange(QSlider *slider, int type);
    QSlider *sliderOf(int target) const;
    void showSliderValue(QSlider *slider);

    bool readColorOptions(const QByteArray &data) const;
    void setChannels(const QByteArray &data);

    // The running task's signals, joined at its step 0 and cut at its end.
    void connectTask(Task task);
    void disconnectTask();
    // The checks each manager makes first; false when they ended the task.
    bool taskMayGoOn(MyTreatComPc::returnOfTaskStatus status);
    void beginTask(Task task, int stepAfterCheck);
    // The send and get tasks: the module check from step 0, the request at
    // `requestStep`, its answer at step 5, then `end`.
    void runRequestTask(MyTreatComPc::returnOfTaskStatus status, Task task, int requestStep,
                        bool (DmxTestDialog::*request)(), void (DmxTestDialog::*end)(MyTreatComPc::returnOfTaskStatus));
    bool helloAnswered(const MyFrameDec &frame);
    bool handleMyTreatComPcError(const MyTreatComPc::returnOfTaskStatus &status);
    bool engineReady() const;
    void taskNotAnswered();
    bool send(const QByteArray &data, const MyTreatComPc::retryParams &retry);
    int moduleKind() const;
    quint8 randomByte();

    bool checkModuleConnection();
    bool readModuleValues();
    bool copyModuleValues();
    bool retrieveChannelValues();
    bool sendChannelValues();

    void endTask(MyTreatComPc::returnOfTaskStatus status);
    void endTaskSynchronizeColors(MyTreatComPc::returnOfTaskStatus status);
    void endTaskGetColors(MyTreatComPc::returnOfTaskStatus status);
    void endTaskSendColors(MyTreatComPc::returnOfTaskStatus status);
    void finishTask(MyTreatComPc::returnOfTaskStatus status);
    void setStatus(const QString &text);

    Ui::DmxTestDialog *ui;
    QDmxIo *m_output;
    MyTreatComPc *m_com;
    int m_step = 0;
    QTimer m_sendTimer; // no Qt parent: it ends with the dialog
    DmxTestChannelsModel *m_channelsModel = nullptr;
    DmxTestChannelsModelDelegate *m_channelsDelegate = nullptr;
    Task m_task = NoTask;
    bool m_copying = false;
    QList<QMetaObject::Connection> m_taskConnections;
    MyOwnFrames m_ownFrames; // the tasks' requests
    QRandomGenerator m_random;
};

#endif // DMXTESTDIALOG_H
