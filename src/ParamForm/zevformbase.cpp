/*
 * Fills, checks and stores the settings dialog shared by the push-button forms of 2, 4 and 6 rows.
 * A derived constructor creates the widgets and then calls setUp, which copies the module, its
 * inputs, its outputs and its backlight parameters into widgets found by object name. Edits stay
 * in those widgets until OK, which checks the IOs again and then writes everything back through
 * the same row helpers. A module or IO of the wrong type goes through refuse, which clears the
 * module and parameter pointers and closes the dialog.
 */
#include "zevformbase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimeEdit>

#include "IoObj/qinputio.h"
#include "IoObj/qzevio.h"
#include "ModuleObj/mybasezevxmodule.h"
#include "ParamObj/qparambx.h"
#include "ParamObj/qparamledcolor.h"
#include "Widgets/qcolorshape.h"
#include "keyrows.h"
#include "mapcombo.h"

namespace {

const char kZevformbaseNotAnInput[] = "Unable to convert QBaseIo to QInputIo";
const char kNotAnOutput[] = "Unable to convert QBaseIo to QZevIo";
// Marks the name field of the output the dialog was opened for.
const char kZevformbaseRedName[] = "QLineEdit {color:red}";

// Returns null, with a warning, when the output's parameter is not a QParamLedColor; callers then
// skip the colours, while the output's name is still shown and stored.
QParamLedColor *colorsOf(QZevIo *output)
{
    auto *colors = dynamic_cast<QParamLedColor *>(output->getParam());
    if (!colors)
        qWarning().noquote() << "!! outputParam is NULL for output " + output->getName();
    return colors;
}

} // namespace

// The widgets do not exist yet here, so filling them is left to setUp. The class name serves only
// the refusal text: whatever the form, setUp casts to MyBaseZevxModule.
ZevFormBase::ZevFormBase(QWidget *parent, int rows, const char *moduleClassName)
    : QDialog(parent), m_rows(rows), m_moduleClassName(moduleClassName)
{
}

// Rows count from 0 in the code and from 1 in the object names: stem "labelOn" with i = 0 finds
// labelOn1. The template is defined in this source file, so its uses belong here, as in the
// getters below.
template <typename T> T *ZevFormBase::rowWidget(const char *stem, int i) const
{
    T *widget = findChild<T *>(QString::fromLatin1(stem) + QString::number(i + 1));
    if (!widget)
        qWarning().noquote() << QStringLiteral("%1 with index %2 does not exist").arg(QLatin1String(stem)).arg(i);
    return widget;
}

QLineEdit *ZevFormBase::getLineEditInput(int i) const { return rowWidget<QLineEdit>("lineEditInput", i); }
QLineEdit *ZevFormBase::getLineEditOutput(int i) const { return rowWidget<QLineEdit>("lineEditOutput", i); }
QColorShape *ZevFormBase::getLabelOn(int i) const { return rowWidget<QColorShape>("labelOn", i); }
QColorShape *ZevFormBase::getLabelOff(int i) const { return rowWidget<QColorShape>("labelOff", i); }
QCheckBox *ZevFormBase::getCheckBoxLongPush(int i) const { return rowWidget<QCheckBox>("checkBoxLongPush", i); }

// The module lists its inputs first, so row i is IO i. Null when that IO is of another type.
QInputIo *ZevFormBase::inputAt(int i) const
{
    return dynamic_cast<QInputIo *>(m_module->getIo(i));
}

// Outputs follow the m_rows inputs: with 4 rows, output row 2 is IO 6.
QZevIo *ZevFormBase::outputAt(int i) const
{
    return dynamic_cast<QZevIo *>(m_module->getIo(m_rows + i));
}

// The reject is queued because setUp runs inside the constructor, before the dialog is executed:
// it takes effect once the event loop runs. The cleared pointers make an OK in the meantime end in
// reject instead of writing.
void ZevFormBase::refuse(const QString &warning)
{
    qWarning().noquote() << warning;
    m_module = nullptr;
    m_param = nullptr;
    QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
}

void ZevFormBase::setUp(QBaseIo *io)
{
    if (!io)
        return;
    m_module = dynamic_cast<MyBaseZevxModule *>(io->getParentModule());
    // One test covers both failures: a parent that is not a MyBaseZevxModule, and a backlight
    // parameter that is not a QParamBx.
    m_param = m_module ? dynamic_cast<QParamBx *>(m_module->getBacklightParam()) : nullptr;
    if (!m_param) {
        refuse(QStringLiteral("Unable to convert QBaseModule to %1").arg(QLatin1String(m_moduleClassName)));
        return;
    }
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    // These object names are a contract with the derived forms: each .ui file has to carry them,
    // spelled the same.
    findChild<QLineEdit *>(QStringLiteral("lEModuleName"))->setText(m_module->getName());
    findChild<QLabel *>(QStringLiteral("labelVersionValue"))->setText(m_module->getVersionInString());
    findChild<QLabel *>(QStringLiteral("LabelAdressValue"))->setText(m_module->getAddressInString(false));
    findChild<QLabel *>(QStringLiteral("labelTypeValue"))->setText(m_module->getReferenceName());

    for (int i = 0; i < m_rows; ++i) {
        QInputIo *input = inputAt(i);
        if (!input) {
            refuse(QString::fromLatin1(kZevformbaseNotAnInput));
            return;
        }
        KeyRows::showInput(input, getLineEditInput(i), getCheckBoxLongPush(i), io);
    }
    for (int k = 0; k < m_rows; ++k) {
        QZevIo *output = outputAt(k);
        if (!output) {
            refuse(QString::fromLatin1(kNotAnOutput));
            return;
        }
        getLineEditOutput(k)->setText(output->getName());
        if (QParamLedColor *colors = colorsOf(output)) {
            getLabelOn(k)->setColor(colors->getOnColor());
            getLabelOff(k)->setColor(colors->getOffColor());
            if (output == io)
                getLineEditOutput(k)->setStyleSheet(QString::fromLatin1(kZevformbaseRedName));
        }
    }

    // The maps are set before the lists are filled: filling changes the current index, and
    // on_comboBoxMode_currentIndexChanged looks its mode up in m_nightModes.
    m_nightModes = QParamBacklight::getNightIntensityModeMap();
    m_soundModes = QParamBx::getSoundModeMap();
    auto *mode = findChild<QComboBox *>(QStringLiteral("comboBoxMode"));
    // a mode the lists do not know leaves the first entry shown
    mode->clear();
    MapCombo::fill(mode, m_nightModes);
    MapCombo::select(mode, m_nightModes, m_param->getNightIntensityMode());
    auto *sound = findChild<QComboBox *>(QStringLiteral("comboBoxSound"));
    sound->clear();
    MapCombo::fill(sound, m_soundModes);
    MapCombo::select(sound, m_soundModes, m_param->getSoundMode());
    findChild<QSpinBox *>(QStringLiteral("spinBoxDayOff"))->setValue(m_param->getDayOffIntensity());
    findChild<QSpinBox *>(QStringLiteral("spinBoxNightOff"))->setValue(m_param->getNightOffIntensity());
    findChild<QSpinBox *>(QStringLiteral("spinBoxDayOn"))->setValue(m_param->getDayOnIntensity());
    findChild<QSpinBox *>(QStringLiteral("spinBoxNightOn"))->setValue(m_param->getNightOnIntensity());
    findChild<QTimeEdit *>(QStringLiteral("timeEditBegin"))->setTime(m_param->getNightBeginTime());
    findChild<QTimeEdit *>(QStringLiteral("timeEditEnd"))->setTime(m_param->getNightEndTime());

    // Connections by SIGNAL and SLOT text are matched at run time, so renaming the slot or
    // changing its arguments still compiles and shows only as a warning when the dialog opens.
    for (int i = 0; i < m_rows; ++i) {
        for (QColorShape *swatch : {getLabelOn(i), getLabelOff(i)})
            connect(swatch, SIGNAL(clicked(QColorShape *, QMouseEvent *)), this,
                    SLOT(labelColor_clicked(QColorShape *, QMouseEvent *)));
    }
    // Watching starts after the fields have their values, since setValue and setTime emit the same
    // change signals as an edit by hand.
    m_touched.watch(this);
    // an intensity above 100 % is shown as 100 % and kept, and the box says so
    const QPair<const char *, quint8> intensities[] = {{"spinBoxDayOff", m_param->getDayOffIntensity()},
                                                       {"spinBoxNightOff", m_param->getNightOffIntensity()},
                                                       {"spinBoxDayOn", m_param->getDayOnIntensity()},
                                                       {"spinBoxNightOn", m_param->getNightOnIntensity()}};
    for (const auto &intensity : intensities)
        m_edits.watch(findChild<QSpinBox *>(QString::fromLatin1(intensity.first)), intensity.second);
}

// Turns the shown text back into its mode through the map; a text the map lacks, such as that of
// an emptied list, counts as 0.
void ZevFormBase::on_comboBoxMode_currentIndexChanged(int)
{
    auto *combo = findChild<QComboBox *>(QStringLiteral("comboBoxMode"));
    KeyRows::applyNightMode(this, m_nightModes.value(combo->currentText(), 0),
                            {QStringLiteral("spinBoxNightOn"), QStringLiteral("spinBoxNightOff")});
}

// The colour is compared before and after editColor, so closing the editor on the same colour does
// not count as a change.
void ZevFormBase::labelColor_clicked(QColorShape *shape, QMouseEvent *event)
{
    if (shape && event && event->button() == Qt::LeftButton) {
        const QColor before = shape->getColor();
        shape->editColor();
        if (shape->getColor() != before)
            m_touched.touch();
    }
}

// Repeats the casts of setUp for both halves of each row: with 2 rows, IOs 0 and 1 have to be
// inputs, 2 and 3 outputs. The store loops below use inputAt and outputAt unchecked and rely on
// this.
bool ZevFormBase::allIosFit() const
{
    return KeyRows::allRowsFit(
        m_rows, [this](int i) { return inputAt(i) != nullptr; }, [this](int i) { return outputAt(i) != nullptr; },
        kZevformbaseNotAnInput, kNotAnOutput);
}

void ZevFormBase::on_buttonBoxOkCancel_accepted()
{
    if (!m_module || !m_param) {
        reject();
        return;
    }
    // every IO is checked before the first write, so a refusal leaves the
    // installation as it was
    if (!allIosFit())
        return;
    for (int i = 0; i < m_rows; ++i) {
        KeyRows::storeInput(inputAt(i), getLineEditInput(i), getCheckBoxLongPush(i));
    }
    for (int k = 0; k < m_rows; ++k) {
        QZevIo *output = outputAt(k);
        output->setName(getLineEditOutput(k)->text());
        if (QParamLedColor *colors = colorsOf(output)) {
            colors->setOnColor(getLabelOn(k)->getColor());
            colors->setOffColor(getLabelOff(k)->getColor());
        }
    }
    // Hands over the stored intensity beside the shown one, so that an untouched box gives back
    // the stored value: 130, shown as 100, stays 130.
    auto spin = [this](const char *name, quint8 stored) {
        const QSpinBox *box = findChild<QSpinBox *>(QString::fromLatin1(name));
        return m_edits.keep(box, stored, quint8(box->value()));
    };
    m_param->setDayOffIntensity(spin("spinBoxDayOff", m_param->getDayOffIntensity()));
    m_param->setNightOffIntensity(spin("spinBoxNightOff", m_param->getNightOffIntensity()));
    m_param->setDayOnIntensity(spin("spinBoxDayOn", m_param->getDayOnIntensity()));
    m_param->setNightOnIntensity(spin("spinBoxNightOn", m_param->getNightOnIntensity()));
    m_param->setNightEndTime(
        m_touched.time(m_param->getNightEndTime(), findChild<QTimeEdit *>(QStringLiteral("timeEditEnd"))->time()));
    m_param->setNightBeginTime(
        m_touched.time(m_param->getNightBeginTime(), findChild<QTimeEdit *>(QStringLiteral("timeEditBegin"))->time()));
    // The lists are read by their text, so the maps have to be the ones setUp filled them from.
    auto chosen = [this](const char *name, const QMap<QString, int> &map) {
        return map.value(findChild<QComboBox *>(QString::fromLatin1(name))->currentText(), 0);
    };
    m_param->setNightIntensityMode(QParamBacklight::NightIntensityMode(chosen("comboBoxMode", m_nightModes)));
    m_param->setSoundMode(QParamBx::SoundMode(chosen("comboBoxSound", m_soundModes)));
    m_module->setName(findChild<QLineEdit *>(QStringLiteral("lEModuleName"))->text());
    accept();
}

// Nothing has to be undone: names, colours and intensities reach the module only through OK.
void ZevFormBase::on_buttonBoxOkCancel_rejected()
{
    reject();
}
