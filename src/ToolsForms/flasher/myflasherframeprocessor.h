#ifndef MYFLASHERFRAMEPROCESSOR_H
#define MYFLASHERFRAMEPROCESSOR_H

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

#include "containers/myntpinfo.h"
#include "globalclass/myappinformation.h"
#include "myframedec.h"
#include "mytreatcompc.h"

class MyFlasherScanTaskManager;
class MyOifManager;
class QBaseModule;

// The receiving half of the scan: decodes the answers the engine matched to
// the scan's requests, stores what they say into the modules, and gives the
// status that runs the next request. After the scan it follows every frame
// to keep the module versions current (modules restarting after an update).
class MyFlasherFrameProcessor : public QObject {
    Q_OBJECT
public:
    MyFlasherFrameProcessor(QObject *parent, MyTreatComPc *engine, QList<QBaseModule *> modules,
                            MyFlasherScanTaskManager *scanManager);
    ~MyFlasherFrameProcessor() override;

    void connectToProcessFrame(bool on);
    void connectToTransfertFrame(bool on);
    QBaseModule *getFrameSender(const MyFrameDec &frame) const;
    bool isAnswerMode() const { return m_answerMode; }
    bool isEveryFrameMode() const { return m_everyFrameMode; }

signals:
    void noAppVersion();
    void newStatus(QString status);
    void newAppVersion(MyAppInformation appVersion);
    void masterTime(QDateTime myMasterTime);
    void newNtpInfo(MyNtpInfo info);
    void taskReturn(MyTreatComPc::returnOfTaskStatus returnStatus);
    void nextModule();
    void errorSendFrame(MyTreatComPc::ComError error);

public slots:
    void cb_MyTreatComPc_processFrame(MyFrameDec myFrame);
    void cb_MyTreatComPc_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &sentFrame);
    void cb_MyTreatComPc_transfertFrame(MyFrameDec myFrame);
    void cb_MyFlasherScanTaskManager_taskBegin();
    void cb_MyFlasherScanTaskManager_taskEnd();
    void cb_formEndOfTask();

private:
    void processMasterVersion(const MyFrameDec &frame);
    void processAppVersion(const MyFrameDec &frame);
    void processMasterTime(const MyFrameDec &frame);
    void processMasterNtp(const MyFrameDec &frame);
    void processModVersion(const MyFrameDec &frame);
    void subTaskGetModCloudStatus(const MyFrameDec &frame);
    void subTaskGetModIp(const MyFrameDec &frame);
    void subtaskListenVersionFrames(const MyFrameDec &frame);
    QBaseModule *moduleAtCounter() const;
    bool switchMode(bool on, bool &mode, const char *onText, const char *offText);
    // Sets the version and marks the installation modified when it changed.
    void storeVersion(QBaseModule *module, const QVersionNumber &version, bool forceModified);

    QList<QBaseModule *> m_modules;
    // The engine may go first when the updater's objects are deleted late.
    QPointer<MyTreatComPc> m_engine;
    MyOifManager *m_oif;
    MyFlasherScanTaskManager *m_scanManager;
    bool m_answerMode = false;
    bool m_everyFrameMode = false;
    QList<QMetaObject::Connection> m_answerLinks;
    QMetaObject::Connection m_everyFrameLink;
};

#endif // MYFLASHERFRAMEPROCESSOR_H
