#ifndef MYTREATCOMPC_H
#define MYTREATCOMPC_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QScopedValueRollback>
#include <QString>
#include <QTimer>
#include <QVersionNumber>

#include <functional>

#include <QHostAddress>
#include <QUrl>

#include "containers/myscannedcardinfo.h"
#include "myanswerwait.h"
#include "myframedec.h"
#include "myframedecenum.h"
#include "myframelog.h"
#include "mymulticastframe.h"
#include "mymulticastgroup.h"
#include "myovcomdevice.h"
#include "myovftdi.h"

class HovizConvertedPictures;
class MyAppInformation;
class MyOifManager;
class QBaseModule;
class QIniSettings;
class QNetworkAccessManager;
class QNetworkReply;

// The one communication engine of the program. It owns the link to the master
// and the status multicast membership, sends one awaited frame at a time with
// retries, acknowledges and dispatches what arrives, hands module status to
// the installation, keeps the frame log and runs the multi-step sub-tasks
// (memory, operating-system and IR uploads) against one module at a time.
//
// The send and sub-task operations are virtual so that a dialog can be tested
// against a scripted engine as well as against the master simulator.
class MyTreatComPc : public QObject {
    Q_OBJECT
public:
    enum returnOfTaskStatus {
        TaskOk = 0,
        TaskError = 1,
        TaskTimeout = 2,
        TaskWip = 3,
        TaskAborted = 4,
        TaskTimeoutInTask = 5,
        TaskErrorVersion = 6,
        TaskWarning = 7
    };
    Q_ENUM(returnOfTaskStatus)

    enum ComError {
        NoError = 0,
        ErrorTaskComFail = 1,
        ErrorTaskBusy = 2,
        ErrorTaskNoAnswer = 3,
        ErrorTaskNoDataFrame = 4,
        ErrorTaskTimeout = 5,
        ErrorTaskFrame = 6,
        ErrorTaskExit = 7,
        ErrorTaskData = 8,
        ErrorTaskAddress = 9,
        ErrorTaskDataLength = 10,
        ErrorTaskUndefined = 11,
        ErrorAddressOutOfRange = 12,
        ErrorLengthExceedMaxBuffer = 13,
        ErrorWriting = 14,
        ErrorNoSubTask = 15,
        ErrorLocalFile = 16, // a file of this computer that a sub-task sends is missing
        // another send took the place of a frame before its first try went
        // (held while an earlier frame's answers could come, or behind its
        // probes): the frame never reached the bus
        ErrorTaskNotSent = 17
    };
    Q_ENUM(ComError)

    enum EnumSubTask {
        SubTaskNone = 0,
        SubTaskSendArmOs = 4,
        SubTaskWriteIr = 5,
        SubTaskHoVizImage = 6,
        SubTaskFont = 7,
        SubTaskSendOkvoOs = 8,
        SubTaskSendOxwArmOs = 9,
        SubTaskSendEspOs = 10
    };
    Q_ENUM(EnumSubTask)

    // Task codes of the master, the parameter of COASKTASK.
    enum OhuvTask {
        TASKNORMAL = 1, TASKSCAN, TASKVC, TASKTABLE, TASKFLASH, TASKTEMP, TASKGOTAUTO, TASKGOTABSENCE,
        TASKCHECKCONSIGNE, TASKREADINPUT, TASKREADOUTPUT, TASKVERIFAPP, TASKPROGAPP, TASKVERIFAPPDATA,
        TASKERASE, TASKOUTPUTFOLLOWER, TASKINITTEMP, TASKASKVAR, TASKASKVARSYS, TASKRXSMS, TASKDIAGNOSTIC,
        TASKTXSMS, TASKHORLOGE, TASKVARFOLLOWER, TASKVARSYSFOLLOWER, TASKSILENCE, TASKSILENCEOFF,
        TASKPLAGELIST, TASKSMSINFO, TASKGSMSTATUS, TASKAPPINFO, TASKSAVECADRES, TASKGOTCONFORT, TASKGOTGEL,
        TASKINITREPORT, TASKMAINTIEN, TASKEXECRESETCLOCKS, TASKHOVIZVISUAL, TASKCHECKIN10V, TASKASKQOL03STAT,
        TASKASKNTP, TASKINITMODULE, TASKASKIP, TASKDATAPULSE, TASKVIDEOSTATUS, TASKRESETDP, TASKDATAELEC,
        TASKHOVIZRESETAT91
    };
    Q_ENUM(OhuvTask)

    // One answer that ends the wait for a frame, and how long and how often
    // a frame is resent (myanswerwait.h).
    using ExpectedAnswer = MyExpectedAnswer;
    using retryParams = MyRetryParams;

    static constexpr int kTimeUnitMs = 50;
    static constexpr int kMinRetryIntervalMs = 120;
    static constexpr int kSessionTimeoutSeconds = 180;
    static constexpr int kKeepAliveSeconds = 5;
    static constexpr int kMulticastRejoinMs = 60000;
    static constexpr int kIrBlockSize = 128;
    static constexpr int kArmHeaderSize = 256;
    static constexpr int kOxwChunkSize = 304;
    static constexpr int kEspChunkSize = 592;
    static constexpr int kFtpTransferTimeoutMs = 120000;
    // refusals of one ESP chunk before the upload gives up
    static constexpr int kEspRefusalLimit = 3;

    // Interval of the retry timer for a time unit: unit x 50 ms, at least 120.
    static int retryIntervalMs(int timeUnit);

    explicit MyTreatComPc(QIniSettings *settings, MyOifManager *oif = nullptr);

    // Interfaces the status group joins on, by name; empty (the default) is
    // every usable interface. Read at construction; tests name loopback only.
    static void setStatusGroupInterfaces(const QStringList &names);
    ~MyTreatComPc() override;

    // --- installation ---
    void setOif(MyOifManager *oif);
    void clearOif();
    MyOifManager *getOif() const { return m_oif; }
    MyOifManager *getOifManager() const { return m_oif; }
    bool hasOif() const { return m_oif != nullptr; }
    static bool fillAppInformation(const QByteArray &raw, MyAppInformation &info);

    // --- link and identity ---
    MyOvFtdi *getOhuvPort() const { return m_ohuvport; }
    virtual bool connectPort(const MyOvComDevice &device);
    virtual bool connectPort(const QString &url);
    QString getUrl() const;
    virtual bool isConnected() const;
    MyFrameDecEnum::HDR_TxRxType getPcComType() const;
    QVersionNumber getDeviceVersion() const;
    void setDeviceVersion(const QVersionNumber &version);
    virtual quint16 getBufLen() const;
    QString getLogFileName() const;
    EnumSubTask getCurrentSubTask() const { return m_currentSubTask; }
    ComError getLastComError() const { return m_lastComError; }
    quint8 getNextCommandId();
    QList<MyOvComDevice> searchPort(int flags);
    QList<MyOvComDevice> getPortList() const;
    bool isUrlInPortList(const QString &url) const;

    // --- retry presets ---
    const retryParams &getRetryDefault() const { return m_retryDefault; }
    const retryParams &getRetryLong() const { return m_retryLong; }
    const retryParams &getRetryVeryLong() const { return m_retryVeryLong; }
    const retryParams &getRetryNone() const { return m_retryNone; }

    // --- sending ---
    // Every send call gives the frame it takes a number of its own, carried
    // by what the engine tells of that frame (errorSendFrame). The number is
    // set on the caller's frame before anything of the send is told: an
    // error may be told inside the call, and a listener may send again from
    // it. A listener takes a "not sent" as its own by that number alone
    // (MyOwnFrames).
    ComError sendFrame(MyFrameDec &frame, retryParams params);
    // a frame whose number its caller does not keep
    ComError sendFrame(const MyFrameDec &frame, retryParams params)
    {
        MyFrameDec numbered = frame;
        return sendFrame(numbered, params);
    }
    // The write of a frame's first try and the start of its wait.
    ComError writeFirstTry(const MyFrameDec &frame, const retryParams &params);
    // The first try now, or held while an earlier frame's answers may come.
    ComError sendHeldOrNow(const MyFrameDec &frame, const retryParams &params);
    // The module asked what no earlier frame awaits before the frame goes
    // (MyAnswerWait::probeFirst).
    ComError sendProbe(const MyFrameDec &frame, const retryParams &params, int probe);
    void sendAfterProbe(bool answered);
    virtual ComError sendFrameToMaster(int command, const QByteArray &data, retryParams params, MyFrameDec &frame);
    virtual ComError sendFrameToMasterNoAck(int command, const QByteArray &data, retryParams params,
                                            MyFrameDec &frame);
    virtual ComError sendFrameToModule(int command, QBaseModule *module, const QByteArray &data,
                                       retryParams params, MyFrameDec &frame, int ackRequest = 4);
    void startRetryTimer(const MyFrameDec &frame, const retryParams &params);
    void startDefaultRetryTimer(MyFrameDec frame);
    void stopRetryTimer();
    bool isWaiting() const { return m_retryTimer.isActive(); }
    const MyFrameDec &getAwaitedFrame() const { return m_awaitedFrame; }
    // How long the engine is set to wait for an answer to a try of `frame`
    // before it sends it again (or, for a probe, sends the frame it comes
    // before): the retry interval of the frame's own parameters. 0 for a
    // frame it awaits no answer for.
    int retryPeriodMs(const MyFrameDec &frame) const;
    bool receiveAcknowledge(const MyFrameDec &received);
    // The answer just handed over failed the caller's checks: the wait for
    // the awaited frame goes on with the retries it has left, so the step
    // still ends by its own time-out.
    void keepWaiting();
    // The answer just handed over is byte for byte one the module gave an
    // earlier frame within that frame's whole wait: a bus's repeat of it
    // cannot be told from it. A frame that goes once is then settled by its
    // task's own check, or told as not known.
    bool answerMayBeARepeat() const { return m_wait.answerMayBeARepeat(); }
    void releaseAwaitedFrame(const MyFrameDec &frame);
    void reportComError(ComError error, const MyFrameDec &frame);
    int writeFrame(const MyFrameDec &frame);
    // Writes a frame already in its text form; the bytes written.
    int writeText(const QByteArray &text);

    // --- module memory and checksums ---
    virtual ComError WriteModuleMemory(QBaseModule *module, quint32 address, quint16 length, QByteArray data,
                                       retryParams params);
    virtual ComError ReadModuleMemory(QBaseModule *module, quint32 address, quint16 length, retryParams params);
    virtual ComError EraseModuleExtMemory(QBaseModule *module, quint32 address, quint8 units);
    virtual ComError WriteModuleExtMemory(QBaseModule *module, quint32 address, quint16 length, QByteArray data,
                                          qint8 retries);
    virtual ComError AskModuleExtChecksum(QBaseModule *module, quint32 address, quint32 length);
    virtual ComError sendFrameCopyToModule(int command, QBaseModule *carrier, QBaseModule *target,
                                           QByteArray data, retryParams params, MyFrameDec &sent,
                                           int headerValue);
    // `sent`, when given, receives the request as numbered by its send; it
    // keeps no number when nothing went (no session).
    virtual ComError askTimeOutput(QBaseModule *module, MyFrameDec *sent = nullptr);

    // --- receiving ---
    static QVersionNumber decodePrj4Version(const QByteArray &text);

    // --- tasks, texts ---
    QString getComErrorText(ComError error) const;
    // The text for `error` as it ended `frame`. A frame that acts (a write,
    // an order: its module answers it by an acknowledgement alone) given up
    // with every try unanswered may have been carried out, its
    // acknowledgements lost: its text says so, and is no plain failure.
    QString getComErrorText(ComError error, const MyFrameDec &frame) const;
    // `frame` is the frame last given up with no answer, and it may have
    // been carried out (see getComErrorText).
    bool mayHaveActed(const MyFrameDec &frame) const;
    QString getLastComErrorText() const { return getComErrorText(m_lastComError); }
    // Whether an error told for `frame` may be one of its listener's own
    // frames. Every error but "not sent" is told for the frame awaited, the
    // one sent last; "not sent" is told for a frame another send took the
    // place of, once that send is made, and is that frame's sender's alone:
    // a listener whose frames go elsewhere, or that has another frame in
    // flight, takes it for none of its own. A listener that keeps the
    // numbers of its sends (MyOwnFrames) tells it exactly, whatever the
    // frame addresses.
    // `inFlight` is the listener's frame in flight as its send call filled
    // it in: it is told apart by the number of that send, not by its bytes.
    static bool errorMayBeOwn(ComError error, const MyFrameDec &frame, const MyFrameDec &inFlight);
    QString taskToString(int task) const;
    static bool validateOhuvTask(char value, OhuvTask &task);
    QString osStepText(int index) const;

    // --- sub-tasks ---
    virtual ComError abortSubTask();
    virtual void stopSubTask();
    virtual ComError subTask_sendArmOSFile(QBaseModule *module, QByteArray image);
    virtual ComError subTask_WriteIrCode(QBaseModule *module, QByteArray content);
    virtual ComError subTask_SendOkvoOSFile(QBaseModule *module, QFile *file, const QPair<QString, QString> &names);
    virtual ComError subTask_SendOxwArmOSFile(QBaseModule *carrier, quint32 target, QByteArray image);
    virtual ComError subTask_SendEspOsFile(QBaseModule *module, QByteArray file);
    // The pictures and the fonts of an LCD push-button module, each written
    // only where the module's memory differs from what it must hold.
    virtual ComError subTask_SendHOVIZlmage(QBaseModule *module, bool force);
    virtual ComError subTask_SendHOVIZFont(QBaseModule *module, bool force);
    // While set, the picture uploads convert each distinct picture list once
    // and take the bytes of the modules showing the same pictures from it.
    void setConvertedPictures(HovizConvertedPictures *converted) { m_convertedPictures = converted; }

    // The FTP address an IP module takes its files at.
    static QUrl ftpUploadUrl(quint8 moduleType, const QHostAddress &address, const QString &remoteName,
                             quint16 port = 21);
    // The FTP port of the IP modules; tests point it at their own server.
    void setFtpPort(quint16 port) { m_ftpPort = port; }

signals:
    void newFrameReceived(MyFrameDec frame);
    void endofSubTask(MyTreatComPc::returnOfTaskStatus status);
    void transfertFrame(MyFrameDec frame);
    void errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void subtask_upDateProcent(int percent);
    void taskIndexDescription(QString text);
    void taskInfo(QString text, MyTreatComPc::EnumSubTask task, int step, MyTreatComPc::ComError error);
    void timeoutOccurs(MyFrameDec frame);
    void connectStateChanged(bool connected, MyOvFtdi::SessionState state, QString message);

public slots:
    void cb_treatSubTaskFrame(MyFrameDec frame);
    void cb_closeSubTask(MyTreatComPc::returnOfTaskStatus status);

private slots:
    void cb_ohuvport_newFrame(MyOvFtdi *link);
    void cb_retryTimer_timeout();
    void cb_ohuvport_connectStateChanged(bool connected, MyOvFtdi::SessionState state, QString message);
    void cb_networkReply_uploadProgress(qint64 sent, qint64 total);
    void cb_networkAccessManager_finished(QNetworkReply *reply);
    void cb_multicastgroup_newFrame(MyMulticastFrame frame, const QHostAddress &sender);
    void cb_timer10s_timeout();
    void cb_treat_subTaskSendOkvoOs(MyFrameDec frame);
    void cb_treat_subTaskSendArmOs(MyFrameDec frame);
    void cb_treat_subTaskWriteIr(MyFrameDec frame);
    void cb_treat_subTaskSendOxwArmOs(MyFrameDec frame);
    void cb_treat_subTaskSendEspOs(MyFrameDec frame);
    void cb_treat_subTaskHoVizImage(MyFrameDec frame);
    void cb_treat_subTaskFont(MyFrameDec frame);

protected:
    // The send of a frame sendFrame has numbered (a seam: a test engine may
    // fail it as a dropped link does).
    virtual ComError sendNumbered(const MyFrameDec &frame, retryParams params);

private:
    void startLog();
    void writeLog(const QByteArray &bytes);
    void stopLog();
    void initTaskNames();
    void initComErrorTexts();
    void initOsStepTexts();
    bool linkReady() const;
    ComError failSend(const MyFrameDec &frame);
    quint32 takeSendNumber();
    // A frame another send took the place of before its first try went: its
    // caller hears it was not sent.
    void tellNotSent(const MyFrameDec &frame);
    ComError sendInItsTurn(MyFrameDec frame, retryParams params);
    void treatReceivedFrame(const MyFrameDec &frame);
    void sendAcknowledgeIfRequested(const MyFrameDec &frame);
    void decodeNewFrame(const MyFrameDec &frame, int depth = 0);
    void treatReceivedObject(const QByteArray &bytes);
    // Common start of every sub-task: refuses a missing or absent module.
    ComError checkSubTaskModule(QBaseModule *module, bool extraMissing = false);
    // Makes `kind` the running sub-task; while the returned guard lives,
    // the frames sent are the sub-task's own.
    QScopedValueRollback<bool> beginSubTask(EnumSubTask kind);
    QScopedValueRollback<bool> ownSubTaskSends();
    ComError startSubTask(EnumSubTask kind, ComError firstSend);
    void closeSubTaskQueued(returnOfTaskStatus status);
    bool sameSubTaskRun(EnumSubTask kind, quint32 run) const;
    void invokeStepQueued(const char *slot, const MyFrameDec &frame);
    void describeOsStep(int index);
    // Inner frame to a module behind a carrier, wrapped in a frame copy.
    ComError sendWrappedToCarrier(int command, const QByteArray &data, const retryParams &params);
    MyFrameDec buildInnerFrame(int command, quint32 target, int txType, const QByteArray &data) const;
    static QByteArray be24(quint32 value);
    static QByteArray be16(quint32 value);
    static bool checksumMatches(const MyFrameDec &answer, const QByteArray &region);
    ComError sendEspChunk();
    ComError sendIrBlock(quint8 op);
    void finishFtpUpload(returnOfTaskStatus status, const QString &text);
    // LCD push-button uploads: one memory area (images, screensaver or a
    // font) is erased sector by sector, then written in link-sized blocks.
    struct LcdArea {
        QByteArray bytes;
        quint32 base = 0;
        QList<QPair<quint32, quint8>> erases; // address, units of 1 KiB
        QByteArray checksum; // of the bytes, computed at the first answer and kept for the last
    };
    bool lcdChecksumMatches(const MyFrameDec &answer, LcdArea &area, bool *failed);
    ComError askLcdChecksum(const LcdArea &area);
    ComError eraseLcdSector(const LcdArea &area, int index);
    ComError writeLcdBlock(const LcdArea &area, quint32 offset, qint8 retries);
    bool lcdAreaFits(const LcdArea &area, int areaEnd, const QString &what);
    // A refusal that ends the running sub-task: the step and what the module
    // refused are told, then the sub-task ends with TaskError.
    void endOnRefusal(const QString &step, const MyFrameDec &answer);
    static QString refusalText(const MyFrameDec &answer);
    void lcdInfo(const QString &text, int step, ComError error = NoError);

    retryParams m_retryDefault{20, 3, MyFrameDecEnum::COACKN};
    retryParams m_retryLong{40, 4, MyFrameDecEnum::COACKN};
    retryParams m_retryVeryLong{100, 2, MyFrameDecEnum::COACKN};
    retryParams m_retryNone{0, 0, MyFrameDecEnum::CONONE};
    MyOvFtdi *m_ohuvport = nullptr;
    QIniSettings *m_settings = nullptr;
    MyOifManager *m_oif = nullptr;
    quint8 m_commandId = 0;
    quint32 m_sendCount = 0; // the number sendFrame gave last
    QList<MyOvComDevice> m_portList;
    mutable QMutex m_portListMutex;
    MyMulticastGroup m_multicastGroup;
    QTimer m_timer10s;
    ComError m_lastComError = NoError;
    MyFrameDec m_givenUp;       // the frame last given up with no answer
    bool m_givenUpActs = false; // it acts, so it may have been carried out
    MyFrameLog m_log;
    MyFrameDec m_awaitedFrame;
    retryParams m_retryCurrent;
    quint8 m_retryCount = 0;
    // The module refused the try in flight (it did not take the frame): a
    // frame otherwise sent once may go again.
    bool m_tryRefused = false;
    // The awaited frame's first try is held back until an earlier frame's
    // answers can no longer come; the retry timer runs until then.
    bool m_firstTryHeld = false;
    // The probe of the awaited frame's module awaited before its first try, -1 none.
    int m_probe = -1;
    // The awaited frame's module was probed before its first try: a hold
    // after the probes ends in the first try, not in probes again.
    bool m_probedFirst = false;
    // Which received frame answers the awaited one (myanswerwait.h).
    MyAnswerWait m_wait;
    QElapsedTimer m_clock; // the steady clock the wait is told the time on
    qint64 nowMs() const { return m_clock.elapsed(); }
    // The event loop tells each pass: the wait hears then that the frame
    // written has left, with no event posted per frame. Without a
    // dispatcher a queued call tells it.
    bool m_passesWatched = false;
    void watchEventLoopPasses();
    EnumSubTask m_currentSubTask = SubTaskNone;
    // A running sub-task holds the one wait: only its own steps may send a
    // frame that awaits an answer, until it has asked to close.
    bool m_subTaskSends = false;
    bool m_subTaskClosing = false;
    quint32 m_subTaskRun = 0; // counts the starts: a queued step knows its run

    // Working state of the sub-tasks; one block per kind, overwritten by the
    // next start of that kind.
    struct ArmOsState {
        QBaseModule *module = nullptr; // the module, or the carrier of a light-bus module
        quint32 target = 0;            // the light-bus module behind the carrier
        QByteArray image;
        quint32 offset = 0;
        quint16 chunk = 0;
        int step = 0;
        int loaderSwitches = 1; // switches to the loader sent
    } m_arm, m_oxw;
    // How an ARM upload reaches its module: directly, or wrapped for a carrier.
    struct ArmUploadPath {
        std::function<ComError(int, const QByteArray &, const retryParams &)> send;
        int maxChunk = 0;
        retryParams bodyWrite;
        retryParams bodyChecksum;
        bool readVersion = true;
        bool logBodyMismatch = false;
        // a checksum answer too short to carry its CRC leaves the step waiting
        bool waitOnUnreadableChecksum = false;
    };
    void stepArmUpload(ArmOsState &state, const ArmUploadPath &path, const MyFrameDec &answer);
    struct EspOsState {
        QBaseModule *module = nullptr;
        QByteArray file;
        quint32 sent = 0;
        quint32 lastChunk = 0;
        int refusals = 0;
        int step = 0;
    } m_esp;
    struct IrState {
        QBaseModule *module = nullptr;
        QByteArray content;
        QByteArray readBack;
        quint16 compareLength = 0;
        quint32 offset = 0;
        bool readRefused = false;
        int step = 0;
    } m_ir;
    struct FtpState {
        QBaseModule *module = nullptr;
        QFile *file = nullptr;
        QString remoteName;
        int step = 1;
        QNetworkAccessManager *manager = nullptr;
        QNetworkReply *reply = nullptr;
    } m_ftp;
    struct LcdState {
        QBaseModule *module = nullptr;
        bool force = false;
        int step = 0;
        LcdArea area;
        quint32 offset = 0;   // bytes of the area written so far
        int erased = 0;       // sectors of the area erased so far
        int font = 0;         // the font being written (fonts only)
        QList<LcdArea> fonts; // small, medium, big (fonts only)
    } m_lcd;
    HovizConvertedPictures *m_convertedPictures = nullptr;

    quint16 m_ftpPort = 21;
    QTimer m_retryTimer;
    QMap<int, QString> m_taskNames;
    QMap<ComError, QString> m_comErrorTexts;
    QMap<int, QString> m_osStepTexts;
};

Q_DECLARE_METATYPE(MyTreatComPc::returnOfTaskStatus)
Q_DECLARE_METATYPE(MyTreatComPc::ComError)
Q_DECLARE_METATYPE(MyTreatComPc::EnumSubTask)

#endif // MYTREATCOMPC_H
