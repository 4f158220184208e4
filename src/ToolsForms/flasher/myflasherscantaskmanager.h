#ifndef MYFLASHERSCANTASKMANAGER_H
#define MYFLASHERSCANTASKMANAGER_H

#include <QList>
#include <QObject>

#include "myflasherenums.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class QBaseModule;

// Reads the state of the installation one request at a time: the master's
// version, application, clock and NTP, then each module's firmware and O.S.
// version, cloud state and address, and on request a bus scan. The frame
// processor decodes each answer and hands back the status that runs the
// next step.
class MyFlasherScanTaskManager : public QObject {
    Q_OBJECT
public:
    using EnumTask = MyFlasherEnums::EnumTask;

    MyFlasherScanTaskManager(QObject *parent, MyTreatComPc *engine, QList<QBaseModule *> modules);

    MyTreatComPc::ComError executeTaskStep(QByteArray &data, QDataStream *stream, MyFrameDec &frame,
                                           MyTreatComPc::retryParams &params);

    const EnumTask &getCurrentTask() const { return m_task; }
    void setCurrentTask(const EnumTask &task) { m_task = task; }
    int getModuleCounter() const { return m_counter; }
    void setModuleCounter(int counter) { m_counter = counter; }
    bool isScanRequested() const { return m_scan; }
    void setScanRequested(bool scan) { m_scan = scan; }
    bool isDiagnoRequested() const { return m_diagno; }
    void setDiagnoRequested(bool diagno) { m_diagno = diagno; }
    const QList<QBaseModule *> &modules() const { return m_modules; }
    // The frames the scan's steps sent, for what the engine tells of them.
    const MyOwnFrames &ownFrames() const { return m_ownFrames; }

signals:
    void startScan();
    void formEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void displayWarning(QString message);
    void taskStatus(QString status);
    void scanDone();
    void endProgress();
    void errorSendFrame(QString error);
    void masterDisconnected();
    void newCloudInfo();

public slots:
    void cb_initTaskManager(bool scan, bool diagno);
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_scanFormFinished();
    void cb_MyFlasherFrameProcessor_errorSendFrame(MyTreatComPc::ComError error);
    void cb_nextModCpt();

private:
    using Params = MyTreatComPc::retryParams;
    using Error = MyTreatComPc::ComError;

    Error subTaskBegin(Params &params, QByteArray &data, MyFrameDec &frame);
    Error subTaskMasterVersion(Params &params, QByteArray &data, MyFrameDec &frame);
    Error subTaskAppVersion(Params &params, QByteArray &data, MyFrameDec &frame);
    Error subTaskMasterTime(Params &params, QByteArray &data, MyFrameDec &frame);
    Error subTaskMasterNtp(Params &params, QByteArray &data, MyFrameDec &frame);
    Error subTaskGetModBusVersion(Params &params, QByteArray &data, MyFrameDec &frame);
    Error subTaskGetModOSVersion(Params &params, QByteArray &data, MyFrameDec &frame);
    Error subTaskGetModCloudStatus(Params &params, QByteArray &data, MyFrameDec &frame);
    Error subTaskGetModIp(Params &params, QByteArray &data, MyFrameDec &frame);
    bool bufferContainsSVAPP();
    bool retryAfterTimeout(MyTreatComPc::returnOfTaskStatus &status);
    // `sent` is the frame the step's send call filled in: one of the scan's own.
    Error reportComError(Error error, const MyFrameDec &sent);
    // One request to the master; on success the task moves on and the text shows.
    Error askMaster(int command, const QByteArray &data, const Params &params, MyFrameDec &frame, EnumTask next,
                    const QString &text);
    Error startScanOrEnd();
    quint8 masterTypeByte() const;
    int count() const { return m_modules.size(); }

    MyTreatComPc *m_engine;
    MyOwnFrames m_ownFrames;
    EnumTask m_task = MyFlasherEnums::SubTaskDone;
    QList<QBaseModule *> m_modules;
    int m_counter = 0;
    int m_endsReported = 0; // the scan ends told to the window
    bool m_diagno = false;
    bool m_scan = false;
};

#endif // MYFLASHERSCANTASKMANAGER_H
