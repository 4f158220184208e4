#ifndef RELAYOUTPUTSFORM_H
#define RELAYOUTPUTSFORM_H

#include <QDialog>
#include <QPointer>

#include "myframedec.h"
#include "mytreatcompc.h"
#include "outputmoduleframe.h"
#include "Widgets/untouched.h"

class MyVoiceAssistantIoConfigForm;
class QBaseIo;
class QBaseModule;
class QLabel;
class QLineEdit;
class QSpinBox;

// The relay and power output modules whose forms hold one fixed row per
// output (name, consumption, operating time): module and output names and
// consumptions, voice settings, and the operating times the module counts.
// Each model's dialog sets up its own form and hands over here.
class RelayOutputsForm : public QDialog
{
    Q_OBJECT
public:
    ~RelayOutputsForm() override;

public slots:
    void cb_treatFrame(MyFrameDec frame);

protected:
    struct Layout {
        const char *context;      // translation context: the dialog's class
        OutputModuleFrame::ModuleBox box;
        const char *nameStem;     // output i's widgets end in i + 1
        const char *timeStem;
        int outputs;
        bool setsTitle;
        const char *missingIoWarning; // logged for a null IO of the module, when set
        bool logsShortAnswer;
        QWidget *voicePage;
    };
    RelayOutputsForm(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    void setUp(const Layout &layout);
    void okPressed();
    void cancelPressed();

private:
    struct Row {
        QLineEdit *name = nullptr;
        QSpinBox *consumption = nullptr;
        QLabel *time = nullptr;
    };
    bool rowOf(int index, Row *row) const;

    Layout m_layout{};
    QBaseIo *m_io;
    QBaseModule *m_module = nullptr;
    // the window may release its engine before the dialogs it still holds
    QPointer<MyTreatComPc> m_engine;
    MyVoiceAssistantIoConfigForm *m_vaForm = nullptr;
    // a consumption the boxes cannot show stays as stored until edited
    Untouched::Edits m_edits;
};

#endif // RELAYOUTPUTSFORM_H
