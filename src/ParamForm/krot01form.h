#ifndef KROT01FORM_H
#define KROT01FORM_H

#include <QDialog>
#include <QTimer>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class QComboBox;
class QLineEdit;
class QPulseCombinationIo;
class QPulseIo;
class QPulseModule;
class QSpinBox;

namespace Ui {
class krot01form;
}

// The OKROTA01 pulse counter: three pulse inputs and their combination, each
// with its name, what it meters, its pulse ratio, unit and time unit, and
// which inputs the combination adds or subtracts. With a master connected it
// reads the counters of the used inputs.
class krot01form : public QDialog
{
    Q_OBJECT
public:
    krot01form(QWidget *parent, QPulseModule *module, MyTreatComPc *com);
    ~krot01form() override;

    bool findFirstUsedInput(quint8 *index) const;
    bool findNextUsedInput(quint8 current, quint8 *index) const;
    void refreshCounters();
    // True from the start of a counter read until it ends.
    bool isReading() const;

private slots:
    void on_buttonBox_accepted();
    void on_comboBoxType1_currentIndexChanged(int index) { enableInputEditors(1, index); }
    void on_comboBoxType2_currentIndexChanged(int index) { enableInputEditors(2, index); }
    void on_comboBoxType3_currentIndexChanged(int index) { enableInputEditors(3, index); }
    void on_comboBoxType4_currentIndexChanged(int index);
    void enableComboCombination();
    void on_buttonBox_rejected() { reject(); }
    void on_pushButtonRead_clicked();
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formSendError(MyTreatComPc::ComError error, const MyFrameDec &frame);

private:
    // The editors of row n: inputs 1 to 3, the combination 4.
    struct Row {
        QLineEdit *name;
        QComboBox *type;
        QSpinBox *pulses;
        QSpinBox *value;
        QLineEdit *unit;
        QComboBox *timeUnit;
    };
    // What a row showed once filled: a field left as shown keeps the
    // stored value, which the editor may not be able to show.
    struct Shown {
        QVariant type;
        QVariant timeUnit;
        int pulses = 0;
        int value = 0;
        QString unit;
    };
    bool findUsedInputFrom(int first, quint8 *index) const;
    Row row(int n) const;
    QPulseIo *input(int index) const;
    QPulseCombinationIo *combination() const;
    void enableInputEditors(int n, int index);
    QComboBox *sensorCombo(int position) const;
    QComboBox *signCombo(int position) const;
    bool checkInputs();
    void connectRead();
    void sendCounterRequest(quint8 kind);

    Ui::krot01form *ui;
    QPulseModule *mModule;
    MyTreatComPc *mCom;
    bool mComboBusy = false;
    int mTaskIndex = 4;
    quint8 mFrameCounter = 0;
    quint8 mCurrentInput = 0;
    quint8 mRequestedKind = 0;
    Shown mShown[4];
    QList<QMetaObject::Connection> mReadConnections;
    MyOwnFrames mOwnFrames; // the presence and counter requests
    // the engine may drop a request without telling: the read ends anyway
    QTimer mWatchdog;
};

#endif // KROT01FORM_H
