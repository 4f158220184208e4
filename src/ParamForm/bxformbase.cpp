/*
 * Loads a push-button module into the widgets that a model's dialog hands over, and writes them
 * back on OK. A module with n keys has its inputs at IO 0 to n-1 and its LEDs at n to 2n-1. The
 * push-button family decides which backlight values are loaded, and m_loaded records this so that
 * storing leaves the others alone. setUp must run after the dialog's setupUi; until it has set
 * m_module, OK only rejects.
 */
#include "bxformbase.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>

#include <iterator>

#include "IoObj/qinputio.h"
#include "ModuleObj/mybxbasemodule.h"
#include "ParamObj/qparambacklight.h"
#include "keyrows.h"
#include "mapcombo.h"

namespace {

const char kBxformbaseNotAnInput[] = "Unable to convert QBaseIo to QInputIo";
const char kBxformbaseRedName[] = "QLineEdit {color:red}";

// The wire colours of the terminals of the flush-mounted line (family 4),
// input and LED of each key, as text colour on ground colour.
struct WireColour {
    QRgb text;
    QRgb ground;
};
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;
const WireColour kInputWires[] = {{kBlack, 0xaaaaaa}, {kWhite, 0xaa007f}, {kBlack, 0x00aaff},
                                  {kWhite, 0x55aa00}, {kBlack, 0xffff00}, {kBlack, 0xffaa00}};
// The input colours in reverse order: key 1 has 0xaaaaaa on its input and 0xffaa00 on its LED, key
// 6 the other way round.
const WireColour kOutputWires[] = {{kBlack, 0xffaa00}, {kBlack, 0xffff00}, {kWhite, 0x55aa00},
                                   {kBlack, 0x00aaff}, {kWhite, 0xaa007f}, {kBlack, 0xaaaaaa}};

// 0xaa007f becomes "rgb(170, 0, 127)".
QString rgb(QRgb colour)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

QString terminalStyle(const WireColour &wire)
{
    return QStringLiteral("color: %1;\nbackground-color: %2;\nborder-color: rgb(0, 0, 0);")
        .arg(rgb(wire.text), rgb(wire.ground));
}

} // namespace

BxFormBase::BxFormBase(QWidget *parent, const Traits &traits) : QDialog(parent), m_traits(traits)
{
}

// Null when the IO is missing or of another class. Needs m_module to be set.
QInputIo *BxFormBase::inputAt(int k) const
{
    return dynamic_cast<QInputIo *>(m_module->getIo(k));
}

QLineEdit *BxFormBase::getLineEdit(int position) const
{
    const int n = keyCount();
    if (position < 0 || position >= 2 * n)
        return nullptr;
    // With two keys, positions 0 and 1 are the inputs, 2 and 3 the LEDs of the first and second
    // key, and 4 gives null.
    return position < n ? m_widgets.rows.at(position).inputName : m_widgets.rows.at(position - n).outputName;
}

QCheckBox *BxFormBase::getCheckBoxLongPush(int input) const
{
    return input >= 0 && input < keyCount() ? m_widgets.rows.at(input).longPush : nullptr;
}

QCheckBox *BxFormBase::getCheckBoxInverted(int input) const
{
    return input >= 0 && input < keyCount() ? m_widgets.rows.at(input).inverted : nullptr;
}

void BxFormBase::setUp(const BxFormWidgets &widgets, QBaseIo *io, MyBxBaseModule *module)
{
    // Kept before anything is loaded, because filling the night-handling list calls
    // applyNightHandling, which uses these widgets.
    m_widgets = widgets;
    if (!io)
        return;
    if (!module) {
        // every model closes at once: there is no module to show or write
        qWarning().noquote() << QStringLiteral("Unable to convert QBaseModule to %1")
                                    .arg(QLatin1String(m_traits.moduleClassName));
        // Queued because this still runs in the dialog's constructor, before the dialog is shown;
        // the call arrives once the event loop runs.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_module = module;
    // May be null; the backlight is then neither shown nor written.
    m_param = module->getBacklightParam();

    setWindowTitle(tr("Settings of %1").arg(module->getReferenceName()));
    widgets.type->setText(module->getReferenceName());
    widgets.version->setText(module->getVersionInString());
    widgets.address->setText(module->getAddressInString(false));
    widgets.moduleName->setText(module->getName());

    // Null when the model does not mark the opened IO, so no name turns red.
    const QBaseIo *opened = m_traits.marksOpenedIo ? io : nullptr;
    const int n = keyCount();
    for (int k = 0; k < n; ++k) {
        QInputIo *input = inputAt(k);
        if (!input) {
            qWarning() << kBxformbaseNotAnInput;
            if (m_traits.stopsAtBadInput)
                return;
            continue;
        }
        const BxKeyRow &row = widgets.rows.at(k);
        KeyRows::showInput(input, row.inputName, row.longPush, opened);
        row.inverted->setChecked(input->isInverted());
    }
    for (int k = 0; k < n; ++k) {
        const QBaseIo *output = module->getIo(n + k);
        if (!output)
            continue;
        widgets.rows.at(k).outputName->setText(output->getName());
        if (output == opened)
            widgets.rows.at(k).outputName->setStyleSheet(QString::fromLatin1(kBxformbaseRedName));
    }

    // Hidden before showBacklight runs, since family 4 shows these labels again.
    for (QLabel *common : {widgets.inputCommon, widgets.inputCommonText, widgets.outputCommon, widgets.outputCommonText})
        common->hide();
    if (m_param)
        showBacklight(module->getPushButtonFamily());
    if (m_traits.fitsSize)
        adjustSize();
    m_touched.watch(this);
    // Reads m_loaded, so it must come after showBacklight.
    watchIntensities();
}

// A stored intensity above 100 % is shown as 100 % and kept: the box says so
// until the installer edits it.
void BxFormBase::watchIntensities()
{
    const BxFormWidgets &w = m_widgets;
    // A stored value is passed along only for a box that was loaded from it. For family 3 that
    // means the two "on" boxes but not the "off" ones.
    const auto watch = [this](QSpinBox *box, bool loaded, quint8 stored) {
        if (loaded)
            m_edits.watch(box, stored);
        else
            m_edits.watch(box);
    };
    // False without a backlight object, which also keeps the conditional reads below from using a
    // null m_param.
    const bool off = m_param && m_loaded.off;
    const bool on = m_param && m_loaded.on;
    watch(w.dayOff, off, off ? m_param->getDayOffIntensity() : 0);
    watch(w.nightOff, off, off ? m_param->getNightOffIntensity() : 0);
    watch(w.dayOn, on, on ? m_param->getDayOnIntensity() : 0);
    watch(w.nightOn, on, on ? m_param->getNightOnIntensity() : 0);
}

// Each loader sets its flag in m_loaded along with the boxes; a value loaded without its flag
// would never be written back.
void BxFormBase::showBacklight(int family)
{
    const BxFormWidgets &w = m_widgets;
    auto loadTimes = [&] {
        w.nightEnd->setTime(m_param->getNightEndTime());
        w.nightBegin->setTime(m_param->getNightBeginTime());
        m_loaded.times = true;
    };
    auto loadOn = [&] {
        w.dayOn->setValue(m_param->getDayOnIntensity());
        w.nightOn->setValue(m_param->getNightOnIntensity());
        m_loaded.on = true;
    };
    auto hideOff = [&] {
        for (QWidget *widget : {static_cast<QWidget *>(w.offCaption), static_cast<QWidget *>(w.dayOff),
                                static_cast<QWidget *>(w.nightOff)})
            widget->hide();
    };
    switch (family) {
    // Both groups are disabled and no mode or intensity is loaded. If the trait loads the times,
    // OK writes them back as well.
    case 0:
        w.night->setEnabled(false);
        w.intensity->setEnabled(false);
        if (m_traits.familyZeroShowsTimes)
            loadTimes();
        break;
    case 1:
    case 2:
    case 5:
        fillNightModes();
        loadTimes();
        w.dayOff->setValue(m_param->getDayOffIntensity());
        w.nightOff->setValue(m_param->getNightOffIntensity());
        m_loaded.off = true;
        loadOn();
        break;
    case 3:
        fillNightModes();
        loadTimes();
        w.onCaption->setText(tr("LED indicator"));
        hideOff();
        loadOn();
        break;
    // Loads the same values as family 3 but keeps the form's own caption, and adds the common
    // terminals and wire colours.
    case 4:
        fillNightModes();
        loadTimes();
        loadOn();
        hideOff();
        for (QLabel *common : {w.inputCommon, w.inputCommonText, w.outputCommon, w.outputCommonText})
            common->show();
        colourTerminals();
        break;
    // Nothing is loaded here, so OK leaves the whole backlight as stored.
    default:
        qDebug() << "Unknown button type";
        break;
    }
}

// Filling the list moves its current entry, so the night-handling rules of
// the stored mode hold once this returns; a mode no entry carries leaves the
// first entry current, and OK stores that entry's mode.
void BxFormBase::fillNightModes()
{
    // Set before the list is filled, because applyNightHandling looks the current entry up in this
    // map.
    m_nightModes = QParamBacklight::getNightIntensityModeMap();
    m_widgets.nightHandling->clear();
    MapCombo::fill(m_widgets.nightHandling, m_nightModes);
    MapCombo::select(m_widgets.nightHandling, m_nightModes, m_param->getNightIntensityMode());
    m_loaded.mode = true;
}

void BxFormBase::colourTerminals()
{
    // Stops at the six colours in the tables; a two-key form uses the first two of each.
    const int n = qMin(keyCount(), int(std::size(kInputWires)));
    for (int k = 0; k < n; ++k) {
        m_widgets.rows.at(k).inputNumber->setStyleSheet(terminalStyle(kInputWires[k]));
        m_widgets.rows.at(k).outputNumber->setStyleSheet(terminalStyle(kOutputWires[k]));
    }
}

// Called by each model's slot whenever the current night-handling entry changes, including while
// fillNightModes runs.
void BxFormBase::applyNightHandling()
{
    const int mode = MapCombo::value(m_widgets.nightHandling, m_nightModes);
    if (!KeyRows::applyNightMode(mode, {m_widgets.nightBegin, m_widgets.nightEnd},
                                 {m_widgets.nightOff, m_widgets.nightOn}))
        qDebug() << "Unknown night handling type";
}

// Returns false only for a model that stops at a bad input; the others skip that key and store the
// rest.
bool BxFormBase::storeInputs()
{
    for (int k = 0; k < keyCount(); ++k) {
        QInputIo *input = inputAt(k);
        if (!input) {
            qWarning() << kBxformbaseNotAnInput;
            if (m_traits.stopsAtBadInput)
                return false;
            continue;
        }
        const BxKeyRow &row = m_widgets.rows.at(k);
        KeyRows::storeInput(input, row.inputName, row.longPush);
        input->setInverted(row.inverted->isChecked());
    }
    return true;
}

void BxFormBase::storeOutputs()
{
    const int n = keyCount();
    for (int k = 0; k < n; ++k) {
        // Any IO will do here, as only its name is written; a missing one is skipped.
        if (QBaseIo *output = m_module->getIo(n + k))
            output->setName(m_widgets.rows.at(k).outputName->text());
    }
}

// Only the values the form loaded are written back: the boxes the module's
// family hides or leaves empty hold 0, midnight and mode 0, not the stored
// values, which stay as they are.
void BxFormBase::storeParameters()
{
    if (!m_param)
        return;
    const BxFormWidgets &w = m_widgets;
    if (m_loaded.off) {
        // The stored value goes in beside the box's: a stored 120 is shown as 100 and stays 120
        // unless the box is edited.
        m_param->setDayOffIntensity(m_edits.keep(w.dayOff, m_param->getDayOffIntensity(), quint8(w.dayOff->value())));
        m_param->setNightOffIntensity(
            m_edits.keep(w.nightOff, m_param->getNightOffIntensity(), quint8(w.nightOff->value())));
    }
    if (m_loaded.on) {
        m_param->setDayOnIntensity(m_edits.keep(w.dayOn, m_param->getDayOnIntensity(), quint8(w.dayOn->value())));
        m_param->setNightOnIntensity(
            m_edits.keep(w.nightOn, m_param->getNightOnIntensity(), quint8(w.nightOn->value())));
    }
    if (m_loaded.times) {
        m_param->setNightEndTime(m_touched.time(m_param->getNightEndTime(), w.nightEnd->time()));
        m_param->setNightBeginTime(m_touched.time(m_param->getNightBeginTime(), w.nightBegin->time()));
    }
    // Without this check a family that never filled the list would store a mode read from an
    // unfilled box.
    if (m_loaded.mode)
        m_param->setNightIntensityMode(
            QParamBacklight::NightIntensityMode(MapCombo::value(w.nightHandling, m_nightModes)));
}

void BxFormBase::storeAndAccept()
{
    if (!m_module) {
        // nothing was shown, so nothing is written
        reject();
        return;
    }
    if (m_traits.parametersFirst)
        storeParameters();
    // Leaving here without accept() keeps the dialog open, and the LED names and module name stay
    // unwritten.
    if (!storeInputs())
        return;
    storeOutputs();
    if (!m_traits.parametersFirst)
        storeParameters();
    m_module->setName(m_widgets.moduleName->text());
    accept();
}
