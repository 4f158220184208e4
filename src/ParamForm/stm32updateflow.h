#ifndef STM32UPDATEFLOW_H
#define STM32UPDATEFLOW_H

#include <QList>
#include <QObject>
#include <QString>
#include <QVersionNumber>
#include <functional>

#include "mytreatcompc.h"

class QBaseModule;
class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;

// The STM32 firmware update a module's settings dialog offers: the version
// check that decides the version text and whether the update button shows,
// a status bar with progress and a Stop button while the engine uploads the
// newest firmware file, and the text the upload ends with. The dialog owns
// its buttons and labels; the flow owns nothing but its status bar group,
// whose widgets are children of the dialog.
class Stm32UpdateFlow : public QObject
{
    Q_OBJECT
public:
    enum Step { StartRequested = 0, Uploading = 1, Idle = 2 };

    Stm32UpdateFlow(QWidget *dialog, MyTreatComPc *com);

    // How the status bar looks before the first upload.
    enum IdleBar { HiddenUntilUpload, ShownEmpty };

    // The status bar goes into `layout`.
    void createStatusBar(QBoxLayout *layout, IdleBar idle = HiddenUntilUpload);
    // A firmware file that cannot be read ends the update as failed, with
    // its text, instead of leaving the screen as it was.
    void setOpenFailureShown(bool shown) { m_openFailureShown = shown; }
    // Takes the module's newest firmware file, shows the version state in
    // `label` and offers the update on `button` when the module is older.
    // The button is disabled while an upload runs.
    void checkVersion(QBaseModule *module, QLabel *label, QPushButton *button);
    // The same for what the engine updates through a module, such as a
    // light-bus device behind its driver: its version, the newest file's
    // version and that file.
    void checkVersion(const QVersionNumber &current, const QVersionNumber &available, const QString &filePath,
                      QLabel *label, QPushButton *button);
    // The engine call that starts the upload of the image read; by default
    // the STM32 upload of the module checked.
    using Starter = std::function<MyTreatComPc::ComError(const QByteArray &image)>;
    void setStarter(Starter starter) { m_starter = std::move(starter); }

    int step() const { return m_step; }
    QString filePath() const { return m_filePath; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QStatusBar *statusBar() const { return m_statusBar; }

    // Step 0: reads the file and starts the engine's upload; a file that
    // cannot be read leaves the screen as it was. An upload the engine
    // refuses to start ends as failed at once.
    void start();
    // The end of the upload with the engine's status: success only for TaskOk.
    void end(MyTreatComPc::returnOfTaskStatus status);
    // Asks the engine to stop the upload.
    void stop();
    // Whether the dialog may close: at once when no upload runs, otherwise
    // after the user agreed to stop it, which stops it.
    bool confirmClose();

signals:
    // The engine's end of the upload, while one runs.
    void subTaskEnded(MyTreatComPc::returnOfTaskStatus status);

private:
    void connectEngine(bool on);

    QWidget *m_dialog;
    MyTreatComPc *m_com;
    QBaseModule *m_module = nullptr;
    int m_step = Idle;
    bool m_openFailureShown = false;
    QString m_filePath;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_statusLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_updateButton = nullptr;
    Starter m_starter;
    QList<QMetaObject::Connection> m_connections;
};

#endif // STM32UPDATEFLOW_H
