#ifndef MYDOORSTATIONFORM_H
#define MYDOORSTATIONFORM_H

#include <QDialog>
#include <QList>

class MyDoorStationButtonForm;
class MyDoorStationIoForm;
class MyDoorStationModule;
class MyOifManager;
class MyVoiceAssistantIoConfigForm;

namespace Ui {
class MyDoorStationForm;
}

// The settings of one door-station module: its identity, the names of its
// buttons, inputs and outputs, the credentials of each button, its one
// parameter and what the voice assistant exposes. Writes only on OK; the
// opener marks the installation modified.
class MyDoorStationForm : public QDialog
{
    Q_OBJECT
public:
    MyDoorStationForm(QWidget *parent, MyDoorStationModule *module, MyOifManager *oifManager);
    ~MyDoorStationForm() override;

    static QString getDoorStationTypeText(int type);

signals:
    void showPasswords(bool show);

private slots:
    void on_checkBoxShowPasswords_toggled(bool checked);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBox_helpRequested();

private:
    void createIoForms();
    bool checkFields();
    void applyChanges();
    void saveButtons();
    void saveInputs();
    void saveOutputs();
    void saveIoNames(const QList<MyDoorStationIoForm *> &forms);

    Ui::MyDoorStationForm *ui;
    MyDoorStationModule *m_module;
    MyOifManager *m_oifManager;
    QList<MyDoorStationButtonForm *> m_buttonForms;
    QList<MyDoorStationIoForm *> m_inputForms;
    QList<MyDoorStationIoForm *> m_outputForms;
    MyVoiceAssistantIoConfigForm *m_voiceAssistantForm = nullptr;
};

#endif // MYDOORSTATIONFORM_H
