#ifndef DALIFORM_H
#define DALIFORM_H

#include <QDialog>

class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QDaliIo;

namespace Ui {
class daliform;
}

// One DALI output: its name, maximum, minimum and reset levels, whether it
// comes back at its last level, and its voice-assistant settings. The levels
// are written maximum first, so the output's own rules keep them ordered.
class daliform : public QDialog
{
    Q_OBJECT
public:
    daliform(QWidget *parent, QDaliIo *io, MyTreatComPc *com);
    ~daliform() override;

    MyVoiceAssistantIoConfigForm *voiceForm() const { return m_vaForm; }

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_spinBoxReset_editingFinished();

private:
    QStringList levelNotes() const;

    Ui::daliform *ui;
    QDaliIo *m_io;
    MyVoiceAssistantIoConfigForm *m_vaForm = nullptr;
};

#endif // DALIFORM_H
