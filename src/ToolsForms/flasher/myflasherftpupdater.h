#ifndef MYFLASHERFTPUPDATER_H
#define MYFLASHERFTPUPDATER_H

#include <QHash>
#include <QList>
#include <QFile>
#include <QMap>
#include <QObject>
#include <QScopedPointer>
#include <QTimer>

#include "myflasherenums.h"
#include "mymoduleinfomodel.h"
#include "ModuleObj/mybaseipmodule.h"
#include "mytreatcompc.h"

class MyFlasherScanTaskManager;
class MyOifManager;
class QBaseModule;

// The update engine: the list of modules to update, the choice of the
// method per module (STM32 and ESP firmware through the master by frames,
// IP modules by FTP), the update-all run through the list, the upload of
// the installation to an IP module, and the records that follow each
// module through its update, its restart and its new version.
class MyFlasherFtpUpdater : public QObject {
    Q_OBJECT
public:
    enum Stm32TaskState { TaskStm32Begin = 0, TaskStm32Write = 1, TaskStm32Done = 2 };
    enum TcpTaskState { TaskTcpBegin = 0, TaskTcpWrite = 1, TaskTcpDone = 2 };
    enum FtpTaskState { TaskFtpBegin = 0, TaskFtpWrite = 1, TaskFtpDone = 2 };
    using FtpFileType = MyBaseIpModule::FileTransfertFileType;

    MyFlasherFtpUpdater(QObject *parent, MyFlasherScanTaskManager *scanManager, MyTreatComPc *engine);

    bool isCurrentModuleStm32() const;
    bool isUpdateAllRunning() const { return m_updateAllRunning; }
    const QList<QBaseModule *> &getListToUpdate() const { return m_listToUpdate; }
    // In serial order.
    QList<MyModuleInfoModel> getModuleInfos() const { return m_moduleInfos.values(); }
    QBaseModule *getCurrentModule() const { return m_currentModule; }
    void setCurrentModule(QBaseModule *module) { m_currentModule = module; }
    MyFlasherEnums::EnumUpdateState getUpdateState() const;
    // The STM32 modules first, the OHUV02 and OHUV04 masters last: a master
    // restarting after its O.S. would cut the link for the others.
    static void sortListToUpdate(QList<QBaseModule *> &list);
    // The model whose O.S. files serve a module: an OJYW01 takes the OJYW02's.
    static QString osReferenceName(const QBaseModule *module);
    const QList<int> &updatedOsModuleTypes() const { return m_updatedOsModuleTypes; }
    // Ends an update-all run for good (the window closes): the flag goes
    // first, so that the end of the aborted transfer starts nothing.
    void endRun();

    // One status text of a module: moves its record through the update states.
    void newUpdateStatus(const QString &status, QBaseModule *module);
    // The version line of one record; a version change is stored.
    void emitVersionChanges(MyModuleInfoModel &record);
    QString getStatusDisplayText(const MyModuleInfoModel &record) const;
    static MyTreatComPc::ComError requestVersionToFtpMod(MyTreatComPc *engine, QBaseModule *module);
    static MyTreatComPc::ComError requestVersionToStm32Mod(MyTreatComPc *engine, QBaseModule *module);
    void requestVersionNumberFtp(QBaseModule *module, MyModuleInfoModel &record);
    void requestVersionNumberStm32(QBaseModule *module, MyModuleInfoModel &record);
    void refreshFtpModuleVersion(MyModuleInfoModel &record);
    void refreshTcpModuleVersion(MyModuleInfoModel &record);
    void setModuleVersion(QBaseModule *module, const QVersionNumber &version);
    bool isStatusTimerActive() const { return m_refreshStatusTimer.isActive(); }
    bool isVersionTimerActive() const { return m_refreshVersionTimer.isActive(); }

signals:
    void displayInfo(QString message);
    void updateStatus(QString status);
    void showStatLabels();
    void maxStatProgress(int value);
    void statusLabel(QString status);
    void resetStatLabels();
    void enableUpdateAllButton(bool enabled);
    void setStatusBarHidden(bool hidden);
    void setStatAllLabel(QString status);
    void setButtonBoxEnabled(bool enabled);
    void refreshFirmwareList();
    void displayWarning(QString title, QString message);
    void updateSubtaskPercent(int percent);
    void addError(QString error);
    void displayErrorList();
    void updateModuleStatus(quint32 serial, QString status, QString color);
    void updateModuleVersion(quint32 serial, QString version, QString color);
    void updateEnd();
    void reloadOifFile();
    void updateStopped();

public slots:
    void cb_timer_refreshOhuovStatus();
    void cb_timer_refreshVersion();
    void cb_sendOifToFtpModule();
    void cb_updateModule();
    void cb_clearListToUpdate();
    void cb_updateNext();
    void cb_addToUpdateList(QBaseModule *module);
    void cb_stopUpdate();
    void cb_startUpdateAll();
    void cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_tcpUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_tcpUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_ftpOsUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_ftpOsUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_ftpOifUpdateTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_ftpOifUpdateEndOfTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_subtask_upDateProcent(int percent);
    void cb_moduleOhuv_newUpdateStatus(QString status);
    void cb_taskIndexDescription(QString text);
    void cb_ipModule_newUpdateStatus(QString status);

private:
    void startUpdate();
    bool initFtpUpdate();
    bool writeOjyw01Md5();
    // Starts the upload of one file kind; false (the task ended through the
    // handler of its kind, O.S. or installation) when it cannot.
    bool sendFtpFile(FtpFileType kind, const QString &missingDestination);
    void endFtpTask(FtpFileType kind, MyTreatComPc::returnOfTaskStatus status);
    bool exportInstallation();
    void connectModuleStatus();
    void convertOjyw01(const QString &status, QBaseModule *module);
    QString restartedText(QBaseModule *module) const;
    void showVersionChange(MyModuleInfoModel &record, const QVersionNumber &version);
    static QString versionLine(int versionState, const QVersionNumber &version);
    void updateAll(int index);
    void finishUpdateTask();
    void showUpdateWarnings();
    void endNetworkTask(MyTreatComPc::returnOfTaskStatus taskStatus);
    enum class SubTaskKind { Stm32, Tcp, Ftp, Oif };
    void connectSubTask(SubTaskKind kind);
    void disconnectSubTask();
    // A module whose update cannot start gets its error line and the run
    // goes on with the next one.
    void skipModule(const QString &error);
    void queueNext();
    bool readFirmware(const QString &path, QByteArray &image);
    void beginWrite(bool stm32);
    void refusedWithoutEnd(MyTreatComPc::ComError error);
    QString describe(QBaseModule *module) const;

    QTimer m_refreshVersionTimer;
    QTimer m_refreshStatusTimer;
    MyFlasherScanTaskManager *m_scanManager;
    MyTreatComPc *m_engine;
    MyOifManager *m_oif = nullptr;
    QList<QBaseModule *> m_listToUpdate;
    QMap<quint32, MyModuleInfoModel> m_moduleInfos;
    QBaseModule *m_currentModule = nullptr;
    bool m_updateAllRunning = false;
    int m_updateAllIndex = 0;
    Stm32TaskState m_stm32TaskState = TaskStm32Done;
    TcpTaskState m_tcpTaskState = TaskTcpDone;
    FtpTaskState m_ftpTaskState = TaskFtpDone;
    QHash<int, QString> m_sourceFileList;
    MyBaseIpModule::DestFileList m_destFileList;
    QList<int> m_updatedOsModuleTypes;
    QScopedPointer<QFile> m_ftpFile;
    int m_ftpEnds = 0;
    // an error line was added since the errors were last shown
    bool m_unshownErrors = false;
    QList<QMetaObject::Connection> m_subTaskLinks;
};

#endif // MYFLASHERFTPUPDATER_H
