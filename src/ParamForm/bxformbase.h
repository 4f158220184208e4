#ifndef BXFORMBASE_H
#define BXFORMBASE_H

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include "Widgets/untouched.h"
#include "Widgets/untoucheddialog.h"

class MyBxBaseModule;
class QBaseIo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QInputIo;
class QLabel;
class QLineEdit;
class QParamBacklight;
class QSpinBox;
class QTimeEdit;

// The widgets of one key of a classic push-button module: its input with long
// push and inversion, and the LED that belongs to it.
struct BxKeyRow {
    QLabel *inputNumber;
    QLineEdit *inputName;
    QCheckBox *longPush;
    QCheckBox *inverted;
    QLabel *outputNumber;
    QLineEdit *outputName;
};

// The widgets a classic push-button form offers, handed over by each model's
// dialog from its own form.
struct BxFormWidgets {
    QLineEdit *moduleName;
    QLabel *type;
    QLabel *version;
    QLabel *address;
    QList<BxKeyRow> rows;
    QLabel *inputCommon;
    QLabel *inputCommonText;
    QLabel *outputCommon;
    QLabel *outputCommonText;
    QGroupBox *night;
    QGroupBox *intensity;
    QComboBox *nightHandling;
    QTimeEdit *nightBegin;
    QTimeEdit *nightEnd;
    QLabel *offCaption;
    QLabel *onCaption;
    QSpinBox *dayOff;
    QSpinBox *nightOff;
    QSpinBox *dayOn;
    QSpinBox *nightOn;
};

// The classic push-button modules with one, two, four or six keys: the
// module's name, each key's input (name, long push, inversion) and LED name,
// and the LED backlight, whose part of the form follows the product line
// (the push-button family) of the module. The four models differ only in the
// few points their Traits give.
// The widgets every model's form holds under the same names.
template <typename Form> BxFormWidgets bxCommonWidgets(const Form *ui)
{
    BxFormWidgets w{};
    w.moduleName = ui->lineEditModuleName;
    w.type = ui->labelModType;
    w.version = ui->labelVersionValue;
    w.address = ui->LabelAdressValue;
    w.inputCommon = ui->lblInputCommon;
    w.inputCommonText = ui->lblInputCommonText;
    w.outputCommon = ui->lblOutputCommon;
    w.outputCommonText = ui->lblOutputCommonText;
    w.night = ui->groupBoxNight;
    w.intensity = ui->groupBoxIntensity;
    w.nightHandling = ui->comboBoxNightHandling;
    w.nightBegin = ui->timeEditBeginNight;
    w.nightEnd = ui->timeEditEndNight;
    w.offCaption = ui->lineEditBlueintensity;
    w.onCaption = ui->lineEditRedintensity;
    w.dayOff = ui->spinBoxDayOff;
    w.nightOff = ui->spinBoxNightOff;
    w.dayOn = ui->spinBoxDayOn;
    w.nightOn = ui->spinBoxNightOn;
    return w;
}

// Key k of a form whose row widgets end in their number.
#define BX_KEY_ROW(ui, k)                                                                                  \
    BxKeyRow{ui->labelInput##k, ui->lineEditInput##k, ui->checkBoxLongPush##k, ui->checkBoxInverted##k,    \
             ui->labelOutput##k, ui->lineEditOutput##k}

class BxFormBase : public QDialog
{
    Q_OBJECT
protected:
    struct Traits {
        const char *moduleClassName;
        bool marksOpenedIo;       // the opened IO's name is shown in red
        bool stopsAtBadInput;     // an IO that is not a key input refuses the whole form
        bool familyZeroShowsTimes;
        bool fitsSize;
        bool parametersFirst;     // OK writes the backlight before the keys
    };

    BxFormBase(QWidget *parent, const Traits &traits);
    // Fills the form from the module of `io`; `module` is that module as the
    // dialog's own class, null when it is of another one.
    void setUp(const BxFormWidgets &widgets, QBaseIo *io, MyBxBaseModule *module);
    void applyNightHandling();
    void storeAndAccept();

    // The name of the IO at a position (inputs first, then LEDs) and the
    // boxes of an input; null outside the module's keys.
    QLineEdit *getLineEdit(int position) const;
    QCheckBox *getCheckBoxLongPush(int input) const;
    QCheckBox *getCheckBoxInverted(int input) const;

private:
    int keyCount() const { return m_widgets.rows.size(); }
    QInputIo *inputAt(int k) const;
    void showBacklight(int family);
    void watchIntensities();
    void fillNightModes();
    void colourTerminals();
    bool storeInputs();
    void storeOutputs();
    void storeParameters();

    Traits m_traits;
    BxFormWidgets m_widgets{};
    MyBxBaseModule *m_module = nullptr;
    QParamBacklight *m_param = nullptr;
    QMap<QString, int> m_nightModes;
    // which backlight values the module's family let the form load
    struct Loaded {
        bool off = false;
        bool on = false;
        bool times = false;
        bool mode = false;
    } m_loaded;
    Untouched::Dialog m_touched;
    // an intensity the boxes cannot show stays as stored until edited
    Untouched::Edits m_edits;
};

#endif // BXFORMBASE_H
