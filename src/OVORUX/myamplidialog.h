#ifndef MYAMPLIDIALOG_H
#define MYAMPLIDIALOG_H

#include <QDialog>
#include <QList>
#include <QScopedPointer>

class MyOifManager;
class QAmpliModule;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
class QSoundIo;
class QSpinBox;

namespace Ui {
class MyAmpliDialog;
}

// The settings of an audio amplifier: its name, its four auxiliary inputs
// (enabled, name, dedicated IR emitter) and its four loudspeaker outputs
// (name, maximum volume, station group, balance). The widgets are the
// working state; the model is written only on OK.
class MyAmpliDialog : public QDialog
{
    Q_OBJECT
public:
    MyAmpliDialog(QSoundIo *output, MyOifManager *installation, QWidget *parent = nullptr);
    ~MyAmpliDialog() override;

public slots:
    void accept() override;
    void enableAuxiliary(bool enabled);

private:
    struct AuxRow {
        QCheckBox *enabled;
        QLineEdit *name;
        QComboBox *emitter;
    };
    struct OutputRow {
        QLineEdit *name;
        QSpinBox *maxVolume;
        QComboBox *stationGroup;
        QSlider *balance;
    };

    void connectWidgets();
    void displaySettings();
    void displayModuleSettings();
    void displayAuxiliarySettings();
    void displayIrEmitters();
    void displayOutputSettings();
    void fillStationGroups(const QList<QSoundIo *> &outputs);
    void saveSettings();
    void saveModuleSettings();
    void saveAuxiliarySettings();
    void saveOutputSettings();
    QList<QSoundIo *> outputs() const;

    QScopedPointer<Ui::MyAmpliDialog> ui;
    QSoundIo *m_output;
    QAmpliModule *m_module;
    MyOifManager *m_installation;
    QList<AuxRow> m_aux;
    QList<OutputRow> m_rows;
};

#endif // MYAMPLIDIALOG_H
