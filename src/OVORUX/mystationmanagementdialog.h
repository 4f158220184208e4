#ifndef MYSTATIONMANAGEMENTDIALOG_H
#define MYSTATIONMANAGEMENTDIALOG_H

#include <QDialog>
#include <QMap>
#include <QPair>
#include <QRandomGenerator>

#include "containers/myscannedcardinfo.h"
#include "myframedec.h"
#include "mytreatcompc.h"

class MyOifManager;
class QAmpliModule;
class QPushButton;

namespace Ui {
class MyStationManagementDialog;
}

// Keeps the installation's radio stations (a working copy written back on
// OK) and, beside the list, drives the tuner of one amplifier live on one of
// its four loudspeaker outputs: sound, volume, tuning and station scans. Each
// bus exchange is a short task stepped by the engine's answers; the
// frequency the amplifier reports is watched on every frame it sends.
class MyStationManagementDialog : public QDialog
{
    Q_OBJECT
public:
    MyStationManagementDialog(MyOifManager *installation, MyTreatComPc *com, QWidget *parent);
    ~MyStationManagementDialog() override;

    void accept() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The whole MHz and the ten-thousandths of MHz a frequency is sent with;
    // a frequency between two tenths goes up to the next tenth.
    static QPair<quint8, quint16> encodeFrequency(double mhz);
    // True for the amplifier's answer to a state request.
    static bool isStateAnswer(const MyFrameDec &frame);
    // A task with the amplifier is under way.
    bool isExchanging() const { return m_runningTask >= 0; }

public slots:
    void stopCurrentModule(int index);
    void toggleSound(bool play);
    void prevSound(bool clicked);
    void nextSound(bool clicked);
    void changeHpVolume(int value);
    void displayCurrentVolume(int value);
    void changeHpSensitivity(int value);
    void changeCurrentHp(bool clicked);
    void addNewStation(bool clicked);
    void setStation(bool clicked);
    void searchStation(bool clicked);
    void selectTreeViewStation(const QModelIndex &index);
    void displayContextMenu(const QPoint &position);
    void displayStationGroupDialog();
    void ovoruxTaskManagerGetFrequency(MyTreatComPc::returnOfTaskStatus taskStatus);
    void ovoruxTaskManagerStart(MyTreatComPc::returnOfTaskStatus taskStatus);
    void ovoruxTaskManagerPrev(MyTreatComPc::returnOfTaskStatus taskStatus);
    void ovoruxTaskManagerNext(MyTreatComPc::returnOfTaskStatus taskStatus);
    void ovoruxTreatFrameGetFrequency(MyFrameDec myFrame);
    void ovoruxTreatFrameStart(MyFrameDec myFrame);
    void ovoruxTreatFramePrev(MyFrameDec myFrame);
    void ovoruxTreatFrameNext(MyFrameDec myFrame);
    void ovoruxDecodeFrequency(MyFrameDec myFrame);

private:
    enum Task { TaskGetFrequency, TaskStart, TaskPrev, TaskNext };

    // station side
    bool fillModuleList();
    void initConnections();
    void saveStations();
    void deleteStation(const QModelIndex &index);
    bool isStationInGroup(const int &id) const;
    QStringList stationUsers(int id) const;
    void updateLiveGroup();

    // live side
    void runTask(Task task, MyTreatComPc::returnOfTaskStatus taskStatus);
    void connectTask(Task task);
    void endTask(Task task, int status);
    void endTaskGetFrequency(int status) { endTask(TaskGetFrequency, status); }
    void endTaskStart(int status) { endTask(TaskStart, status); }
    void endTaskPrev(int status) { endTask(TaskPrev, status); }
    void endTaskNext(int status) { endTask(TaskNext, status); }
    void endAllTasks(int status);
    bool handleMyTreatComPcError(const MyTreatComPc::returnOfTaskStatus &status);
    bool sendSound(const QByteArray &request, int answer, const QString &what);
    bool sendHelloRequest();
    bool sendStateRequest();
    bool sendFrequency();
    bool sendVolume();
    bool sendNextStation();
    bool sendPreviousStation();
    void takeHello(const MyFrameDec &frame);
    bool waitOnRefusal(const MyFrameDec &frame);
    void updateSoundControls();
    void resetOutputs();
    QPushButton *getCurrentHpButton() const;
    int getCurrentHpIndex() const;
    QList<QPushButton *> outputButtons() const;
    void setVolumeSilently(int value);
    bool sendTracked(int command, const QByteArray &data, int answer, const QString &what);
    // The engine gave up the frame a task waits for, or lost the link: the
    // task ends and the live group says what was not done.
    void liveSendError(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void failRunningTask(const QString &text);
    QString lostLinkText() const;

    Ui::MyStationManagementDialog *ui;
    MyOifManager *m_installation;
    MyTreatComPc *m_com;
    int m_step = 6;
    int m_runningTask = -1;  // the task whose slots are connected, -1 none
    MyFrameDec m_sentFrame;  // the frame the running task waits on
    QString m_sentWhat;      // what that frame asks, for a message
    bool m_sentRefused = false; // the amplifier refused a try of that frame
    QAmpliModule *m_module = nullptr;
    MyScannedCardInfo m_card;
    QMap<QPushButton *, bool> m_soundOn;
    QMap<QPushButton *, quint8> m_volume;
    QMap<QPushButton *, quint8> m_sensitivity;
    QMap<QPushButton *, double> m_frequency;
    double m_pendingFrequency = 0.0;
    bool m_movingVolume = false;
    QRandomGenerator m_random;
};

#endif // MYSTATIONMANAGEMENTDIALOG_H
