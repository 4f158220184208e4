#ifndef DRYCONTACTFORM_H
#define DRYCONTACTFORM_H

#include <QDialog>
#include <QScopedPointer>

#include "dryinputrows.h"

class MyTreatComPc;
class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;
class QCheckBox;
class QLabel;
class QLineEdit;

// What the dialogs of the dry-contact input modules share: the module rows,
// per input its name, long push and inversion, the inputs' voice-assistant
// tab, and the write on Ok. Works on the model only.
class DryContactForm : public QDialog
{
    Q_OBJECT
public:
    ~DryContactForm() override;

    // The widgets of input `index`; null outside the module's rows.
    QLineEdit *getInputNameEdit(int index) const;
    QCheckBox *getLongPushCheckBox(int index) const;
    QCheckBox *getInvertCheckBox(int index) const;

protected:
    DryContactForm(QWidget *parent, QBaseIo *io, int rows);

    struct ModuleRows {
        QLineEdit *name;
        QLabel *version;
        QLabel *address;
        QWidget *voiceTab;
    };
    // Fills the form from the module of the IO; the tips are the dialog's
    // own texts, translated in its context.
    void fill(MyTreatComPc *com, const ModuleRows &rows, const DryInputRows::Tips &tips,
              const char *notAnInputWarning);
    void save();
    void cancel();

    QBaseIo *m_io = nullptr;
    QBaseModule *m_module = nullptr;

private:
    QScopedPointer<DryInputRows> m_rows;
    QLineEdit *m_nameEdit = nullptr;
    MyVoiceAssistantIoConfigForm *m_voiceAssistantForm = nullptr;
};

#endif // DRYCONTACTFORM_H
