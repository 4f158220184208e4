#ifndef MYREADAPPFORM_H
#define MYREADAPPFORM_H

#include <QDialog>
#include <QSharedPointer>
#include <QVersionNumber>

#include "myframedec.h"
#include "mytreatcompc.h"

class MyFileManagerClient;
class MyOifManager;
class MyTaskbarButton;
class MyProgressPacer;
class MyTaskbarProgress;
class QIODevice;
class UserPrompts;

namespace Ui {
class MyReadAppForm;
}

// Reads the installation the connected master holds into the installation
// object it is given: by file transfer into "readedorvapp.oif" from master
// version 17.7 on, by one COASKDATA exchange from older masters. Accepted
// means the object now holds the installation read.
class MyReadAppForm : public QDialog {
    Q_OBJECT
public:
    MyReadAppForm(QWidget *parent, MyOifManager *oifManager, MyTreatComPc *treatComPc,
                  UserPrompts *prompts = nullptr);
    ~MyReadAppForm() override;

    bool removeTmpFile();
    QString tmpFilePath() const { return m_tmpFilePath; }
    MyTaskbarProgress *taskbarProgress() const { return m_taskbarProgress; }
    void setFileServerPort(quint16 port) { m_fileServerPort = port; }

public slots:
    void cb_taskManager(MyTreatComPc::returnOfTaskStatus taskStatus);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_TimeoutReceived(MyFrameDec myFrame);
    void cb_fileManager_finished(bool success, QString finishMessage);
    void cb_fileManager_newFrame(QSharedPointer<MyFrameDec> frame);
    void cb_fileManager_progress(qint64 proceed, qint64 total);
    void on_buttonBox_rejected();
    void reject() override;

private:
    void stopExchange();
    void stepApplication();
    void takeApplicationFrame(const MyFrameDec &frame);
    bool openReadApplication(QIODevice &device, const QString &name);
    void failWith(const QString &text);
    void endOnLostLink();
    void dropFileManager();
    void disconnectEngine();

    Ui::MyReadAppForm *ui;
    QString m_tmpFilePath;
    MyOifManager *m_oifManager = nullptr;
    MyTreatComPc *m_treatComPc = nullptr;
    UserPrompts *m_prompts = nullptr;
    MyTaskbarButton *m_taskbarButton = nullptr;
    MyTaskbarProgress *m_taskbarProgress = nullptr;
    // the bar repaints at once for each change of its percentage
    MyProgressPacer *m_barPacer = nullptr;
    int m_taskIndex = 4;
    QVersionNumber m_masterVersion;
    MyFileManagerClient *m_fileManager = nullptr;
    quint16 m_fileServerPort;
    QList<QMetaObject::Connection> m_engineConnections;
};

#endif // MYREADAPPFORM_H
