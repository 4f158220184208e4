#ifndef MYTRANSFERSTEPFORM_H
#define MYTRANSFERSTEPFORM_H

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

#include "myframedec.h"
#include "mytreatcompc.h"

class MyBaseHuvNgModule;
class MyFileManagerClient;
class MyListRowPacer;
class MyProgressPacer;
class MyOifManager;
class MyTaskbarButton;
class MyTaskbarProgress;
class QDialogButtonBox;
class QFile;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class UserPrompts;

// What the dialogs that move a file between the PC and the connected master
// share: the checks before they start, the status rows, the taskbar
// progress, the transfer client's frames and progress, the master's reports
// while it starts its application, and the end with a single Close button.
class MyTransferStepForm : public QDialog {
    Q_OBJECT
public:
    // The step rows' icon name, kept on the row so it can be read back.
    static constexpr int kIconNameRole = Qt::UserRole + 2;
    static constexpr int kInitWaitMs = 300000;
    // A frame that keeps failing for another reason than a missing answer
    // runs its step this many times at most.
    static constexpr int kMaxStepAttempts = 3;

    MyTaskbarProgress *taskbarProgress() const { return m_taskbarProgress; }
    // Where the master's file manager listens and how long its start-up
    // may take; tests shorten both.
    void setFileServerPort(quint16 port) { m_fileServerPort = port; }
    void setInitWaitMs(int ms) { m_initWaitMs = ms; }

public slots:
    void cb_fileManager_finished(bool success, QString errorMessage);
    void cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame);
    virtual void cb_fileManager_progress(qint64 bytesProcessed, qint64 bytesTotal);
    void cb_TaskInfo(QString str, MyTreatComPc::EnumSubTask currentTask, int index,
                     MyTreatComPc::ComError errorStatus);
    // The master's report on the file: a refusal ends the transfer step,
    // or the wait when it came late.
    void cb_sendOif_status(MyFrameDec frame);
    void cb_waitInitFrame(MyFrameDec frame);
    void cb_linkStateChanged(bool connected);

protected:
    static const QString kIconRunning;
    static const QString kIconDone;
    static const QString kIconFailed;
    static const QString kIconWarning;
    static const QString kIndent;

    MyTransferStepForm(QWidget *parent, MyTreatComPc *engine, const QString &fileName, UserPrompts *prompts);
    ~MyTransferStepForm() override;

    // The last row of a time-out: the send dialog has always shown it as it
    // stands, in every language; the log download offers it for translation.
    virtual QString timeoutEndRow() const { return QStringLiteral("Error while sending application."); }

    void bindForm(QListWidget *list, QProgressBar *bar, QDialogButtonBox *buttons);

    enum class Start { Refused, Empty, Ready };
    // The checks of the engine, the installation, its file and the connected
    // master; an empty installation queues the end with TaskError.
    Start checkStart(bool warnOutdatedDmx);
    // The start of each pass of the step machine: false after the end; else
    // the row of the step that ended settles on success and shows it runs
    // again on TaskWip. The caller deals with the other statuses.
    bool beginPass(int step, MyTreatComPc::returnOfTaskStatus status);
    // The start of each end of a sub-task: true when the task already ended
    // (the late report is dropped and nothing is left holding).
    bool droppedAfterEnd(int step, MyTreatComPc::returnOfTaskStatus status);
    // A send error the step machine does not deal with: after the end,
    // while an engine sub-task handles its own frames, or one of a frame the
    // step did not send.
    bool sendErrorOutsideStep(MyTreatComPc::ComError error, const MyFrameDec &frame) const;
    // A refusal of the master is answered by the frame's own step.
    static bool isDroppedNack(const MyFrameDec &frame);
    // Whether the transfer step is the one running.
    virtual bool inTransferStep() const = 0;
    void startTaskbar();
    void setBusy();
    // The end: only a Close button, and the taskbar left stopped after a
    // failure.
    void showCloseOnly();
    void showFailureOnTaskbar();
    // The end of the task, once: the step timer stops, the engine's sub-task
    // is cleared, the transfer released and the rows of the outcome added
    // with a single Close button. False when it already ran.
    bool endTask(MyTreatComPc::returnOfTaskStatus value, bool abortedRow);
    // What a failed frame means for the step: TaskTimeout for a missing or
    // late answer, TaskError once a frame failed kMaxStepAttempts times,
    // else TaskWip (the step runs again). Its rows are added.
    MyTreatComPc::returnOfTaskStatus statusOfSendError(MyTreatComPc::ComError error, bool countAttempt);
    void resetAttempts() { m_stepAttempts = 0; }
    // Closing while the task runs asks first; true when the dialog may close.
    bool confirmStop(bool running);

    QListWidgetItem *addStepRow(const QString &text, const QString &icon);
    QListWidgetItem *addNote(const QString &text, const QColor &color = QColor());
    QListWidgetItem *addColouredRow(const QString &text, const QColor &color);
    void setRowIcon(QListWidgetItem *row, const QString &icon);
    QIcon iconNamed(const QString &name);
    void settleCurrentRow(const QString &icon);
    QString masterDescription() const;

    void queueCall(const char *slot, MyTreatComPc::returnOfTaskStatus status);
    // The engine's frames, errors, sub-task ends, progress and texts reach
    // the dialog's slots of those names until the end.
    void connectEngine();
    void disconnectEngine();

    // The transfer client with its connections to the engine and the
    // master's report listener; false when the installation file cannot be
    // read. The caller starts the transfer.
    bool prepareTransfer();
    // The transfer client's end: the step ends once.
    bool concludeTransfer();
    void releaseFileTransfer();
    void dropClient();
    // The report listener's verdict on one frame: -1 while it goes on,
    // else TaskOk (the file is there) or TaskError (refused, row added).
    int treatFileReport(const MyFrameDec &frame);
    // The wait for the master's start-up.
    void startInitWait();
    // A report of the master's start-up; its end ends the wait step.
    void treatInitReport(const MyFrameDec &frame, bool withDetails);
    void stopInitWait();
    // -1 while the wait goes on, else the status it ended with.
    int initReportStatus(const MyFrameDec &frame, bool withDetails);
    void endSubTaskNow(MyTreatComPc::returnOfTaskStatus status);

    MyTreatComPc *m_treatComPc = nullptr;
    MyOifManager *m_oifManager = nullptr;
    UserPrompts *m_prompts = nullptr;
    QString m_fileName;
    MyBaseHuvNgModule *m_master = nullptr;
    QListWidgetItem *m_currentRow = nullptr;
    bool m_errorOccurred = false;
    // The running sub-task found a file of this computer missing: its
    // failure is no silence of the module.
    bool m_localFileMissing = false;
    QTimer m_stepTimer;
    MyFileManagerClient *m_fileManager = nullptr;
    QFile *m_sendFile = nullptr;
    QPointer<QWidget> m_taskbarWindow;
    MyTaskbarButton *m_taskbarButton = nullptr;
    MyTaskbarProgress *m_taskbarProgress = nullptr;
    bool m_ended = false;
    bool m_waitingInit = false;
    bool m_reportListening = false;
    bool m_transferConcluded = false;
    // The master refused the file after the client was done with it.
    bool m_fileRefused = false;
    // The wait shows the master's warnings and why it cannot open the file.
    bool m_initReportDetails = false;
    quint16 m_fileServerPort;
    int m_initWaitMs = kInitWaitMs;
    int m_stepAttempts = 0;
    QList<QMetaObject::Connection> m_engineConnections;
    // The frame the running step sent itself (a sub-task's are the engine's)
    MyFrameDec m_stepFrame;

private:
    QProgressBar *m_bar = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    MyListRowPacer *m_rows = nullptr;
    MyProgressPacer *m_barPacer = nullptr;
    QHash<QString, QIcon> m_icons;
};

#endif // MYTRANSFERSTEPFORM_H
