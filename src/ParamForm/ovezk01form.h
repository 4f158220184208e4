#ifndef OVEZK01FORM_H
#define OVEZK01FORM_H

#include <QDialog>
#include <QList>

#include <optional>

#include "Widgets/untouched.h"
#include "mytreatcompc.h"

class MyOifManager;
class MyOvezk01Module;
class QBaseIo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStatusBar;

namespace Ui {
class Ovezk01Form;
}

// The RGBW dimmer: name, operating mode (four dimmer channels or one RGBW
// light) with the outputs of that mode, and the firmware upload. A mode
// change prepares new outputs that the module receives only on OK; Cancel
// deletes them.
class Ovezk01Form : public QDialog
{
    Q_OBJECT
public:
    Ovezk01Form(QWidget *parent, QBaseIo *io, MyOifManager *oif, MyTreatComPc *com);
    ~Ovezk01Form() override;

    // The outputs the rows show (the module's own until the mode changes).
    const QList<QBaseIo *> &shownIos() const { return m_ioList; }
    bool isUploadRunning() const { return m_updateStep != 2; }

public slots:
    void done(int result) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void cb_cb_operatingMode_currentIndexChanged(int index);
    void on_pb_update_clicked();
    void cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_stopSendOsButton();

private:
    struct OutputRow {
        QLineEdit *name;
        QSpinBox *minimum;
        QCheckBox *memorize;
    };

    bool setUp(QBaseIo *io, MyOifManager *oif, MyTreatComPc *com);
    void refuse(const QString &text);
    int chosenMode() const;
    void updateRowsVisibility();
    void rebuildIoList();
    // What an output of the chosen mode stores for its row; nothing for an
    // output of the other mode.
    struct StoredRow {
        int minimum;
        bool memorize;
    };
    std::optional<StoredRow> storedRow(QBaseIo *io) const;
    void fillOutputRows();
    QStringList maximumNotes() const;
    void refreshFirmwareState();
    void initStatusBar();
    void stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void connectUpload(bool on);
    // Deletes the prepared and replaced outputs that the module does not
    // keep; both lists end empty.
    void dropPreparedIos(QList<QBaseIo *> kept);

    Ui::Ovezk01Form *ui;
    QList<OutputRow> m_rows;
    MyOvezk01Module *m_module = nullptr;
    MyTreatComPc *m_com = nullptr;
    MyOifManager *m_oif = nullptr;
    QList<QBaseIo *> m_ioList;
    QList<QBaseIo *> m_removedIos;
    QList<QBaseIo *> m_created;
    bool m_modeChanged = false;
    // what OK writes of the stored outputs' maximum levels, said on opening
    QLabel *m_maximumNotes = nullptr;

    QStatusBar *m_statusBar = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_statusLabel = nullptr;
    QPushButton *m_stopButton = nullptr;
    int m_updateStep = 2;  // 0: start asked, 1: upload running, 2: idle
    QString m_firmwareFilePath;
    QList<QMetaObject::Connection> m_uploadConnections;
    // a minimum beyond its box stays as stored until edited
    Untouched::Edits m_edits;
};

#endif // OVEZK01FORM_H
