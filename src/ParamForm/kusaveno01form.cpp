/*
 * Shows the settings of a module and of its backlight block and writes them back on OK. The
 * constructor runs setUp, which finds m_module, then fill, which loads the widgets and watches
 * them for edits; if setUp fails, fill is skipped and a queued reject ends the dialog. On OK,
 * m_edits and m_touched choose for the boxes passed through them between the stored value and the
 * shown one, so that confirming without an edit keeps what a box could not show. The mode and
 * screensaver slots only enable or disable fields.
 */
#include "kusaveno01form.h"
#include "ui_kusaveno01form.h"
#include "Widgets/scrollingbody.h"

#include "mapcombo.h"

#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/mykusavenoamodule.h"
#include "ParamObj/qparambx.h"

namespace {
// A time edit shows seconds as a time of day from midnight.
QTime fromSeconds(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

// 90 seconds show as 00:01:30 and come back as 90. The quint16 reaches 65535, which is 18:12:15.
quint16 toSeconds(const QTime &time)
{
    return quint16(QTime(0, 0).secsTo(time));
}
} // namespace

kusaveno01form::kusaveno01form(QWidget *parent, QBaseIo *io) : QDialog(parent), ui(new Ui::kusaveno01form), m_io(io)
{
    // raw values of the module: a lower value is a more sensitive touch
    m_sensitivityMap = {{1, 624}, {2, 576}, {3, 416}, {4, 368}};
    ui->setupUi(this);
    // taller than a small screen: the settings scroll above the buttons
    ScrollingBody::wrap(this, ui->buttonBox);
    if (!setUp()) {
        // Queued, because a reject inside the constructor would come before the caller's modal
        // loop and not end it. fill must not run here: it uses m_module unchecked.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    fill();
    adjustSize();
}

kusaveno01form::~kusaveno01form()
{
    delete ui;
}

bool kusaveno01form::setUp()
{
    if (!m_io || m_io->getTypeIo() != QBaseIoDefs::TypeTempIo) {
        qWarning() << "oxjform must be assciated to an IO";
        return false;
    }
    m_module = dynamic_cast<MyKusavenoaModule *>(m_io->getParentModule());
    if (!m_module) {
        qWarning() << "Unable to get parent module";
        return false;
    }
    if (!m_module->getBacklightParam()) {
        qWarning() << "Unable to get module param";
        // OK takes a null m_module as a failed set-up, so the pointer found above is dropped
        // again.
        m_module = nullptr;
        return false;
    }
    return true;
}

void kusaveno01form::fill()
{
    const QParamBx *param = m_module->getBacklightParam();
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    ui->leName->setText(m_module->getName());
    ui->lbVersionValue->setText(m_module->getVersionInString());
    ui->lbAddressValue->setText(m_module->getAddressInString(false));
    ui->lbModuleTypeValue->setText(m_module->getReferenceName());

    MapCombo::fill(ui->cbSound, QParamBx::getSoundModeMap());
    MapCombo::select(ui->cbSound, QParamBx::getSoundModeMap(), param->getSoundMode());
    MapCombo::fill(ui->cbMode, QParamBacklight::getNightIntensityModeMap());
    MapCombo::select(ui->cbMode, QParamBacklight::getNightIntensityModeMap(), param->getNightIntensityMode());
    ui->teFrom->setTime(param->getNightBeginTime());
    ui->teTo->setTime(param->getNightEndTime());
    ui->spDay->setValue(param->getDayOnIntensity());
    ui->spNight->setValue(param->getNightOnIntensity());
    ui->teScSaverDelay->setTime(fromSeconds(m_module->getScreensaverDelay()));
    ui->teScSaverDur->setTime(fromSeconds(m_module->getScreensaverDuration()));
    MapCombo::fill(ui->cbScSaverType, MyKusavenoaModule::getScreensaverTypes());
    MapCombo::select(ui->cbScSaverType, MyKusavenoaModule::getScreensaverTypes(), m_module->getScreensaverType());
    ui->ckbProximity->setChecked(m_module->isProximityWakeUp());
    switch (m_module->getDateFormat()) {
    case 0:
        ui->rbEuDate->setChecked(true);
        break;
    case 1:
        ui->rbUkDate->setChecked(true);
        break;
    case 2:
        ui->rbUsDate->setChecked(true);
        break;
    default:
        break;
    }
    (m_module->is24HourClock() ? ui->rb24h : ui->rbAmPm)->setChecked(true);
    // older firmware has no touch sensitivity setting
    if (QVersionNumber::compare(m_module->getVersion().normalized(), QVersionNumber(6)) < 0)
        ui->gbTouchSens->hide();
    // Reverse lookup from raw value to slider position: 416 gives 3. A raw value not in the map,
    // such as 500, gives 0, which is no key, so the slider cannot show it; the keep call on OK
    // preserves the 500 while the slider is untouched.
    ui->hs_sensitivity->setValue(m_sensitivityMap.key(m_module->getTouchSensitivity(), 0));
    // Watching begins after the values are set, so that the filling itself does not pass for an
    // edit by the installer.
    m_edits.watch(ui->hs_sensitivity);
    for (QAbstractSpinBox *box :
         std::initializer_list<QAbstractSpinBox *>{ui->teScSaverDelay, ui->teScSaverDur, ui->spDay, ui->spNight})
        m_edits.watch(box);
    m_touched.watch(this);
}

// Keeps the night fields in step with the mode; a text not in the map counts as NoNightChange.
void kusaveno01form::on_cbMode_currentIndexChanged(const QString &text)
{
    const QMap<QString, int> modes = QParamBacklight::getNightIntensityModeMap();
    switch (modes.value(text, QParamBacklight::NoNightChange)) {
    case QParamBacklight::NoNightChange:
        ui->teFrom->setEnabled(false);
        ui->teTo->setEnabled(false);
        ui->spNight->setEnabled(false);
        break;
    // The period is not the installer's to set in this mode, so the times are locked, but the
    // night intensity stays editable.
    case QParamBacklight::AstronomicalNight:
        ui->teFrom->setEnabled(false);
        ui->teTo->setEnabled(false);
        ui->spNight->setEnabled(true);
        break;
    case QParamBacklight::UserNight:
        ui->teFrom->setEnabled(true);
        ui->teTo->setEnabled(true);
        ui->spNight->setEnabled(true);
        break;
    default:
        break;
    }
}

void kusaveno01form::on_cbScSaverType_currentIndexChanged(const QString &text)
{
    // Type 1 opens the duration field and type 0 locks it; other types leave it as it was. A text
    // not in the map counts as 0.
    const int type = MyKusavenoaModule::getScreensaverTypes().value(text, 0);
    if (type == 0 || type == 1)
        ui->teScSaverDur->setEnabled(type == 1);
}

void kusaveno01form::on_buttonBox_accepted()
{
    if (!m_module) {
        qWarning() << "Something went wrong parent module don't exist anymore !";
        reject();
        return;
    }
    QParamBx *param = m_module->getBacklightParam();
    if (!param) {
        qWarning() << "Can't retreive module parameters abort saving new config";
        reject();
        return;
    }
    // A stored value a box brought into its range or list when the dialog
    // opened is kept unless the installer edited that box; the off
    // intensities, which the module does not use, stay as stored.
    m_module->setName(ui->leName->text());
    const int day = ui->spDay->value();
    const int night = ui->spNight->value();
    param->setDayOnIntensity(m_edits.keep(ui->spDay, param->getDayOnIntensity(), quint8(day)));
    param->setNightOnIntensity(m_edits.keep(ui->spNight, param->getNightOnIntensity(), quint8(night)));
    param->setNightIntensityMode(QParamBacklight::NightIntensityMode(
        MapCombo::value(ui->cbMode, QParamBacklight::getNightIntensityModeMap())));
    // The night times are not among the boxes given to m_edits; m_touched, which watches the whole
    // dialog, decides for them between stored and shown time.
    param->setNightBeginTime(m_touched.time(param->getNightBeginTime(), ui->teFrom->time()));
    param->setNightEndTime(m_touched.time(param->getNightEndTime(), ui->teTo->time()));
    param->setSoundMode(QParamBx::SoundMode(MapCombo::value(ui->cbSound, QParamBx::getSoundModeMap())));

    m_module->setScreensaverType(quint8(MapCombo::value(ui->cbScSaverType, MyKusavenoaModule::getScreensaverTypes())));
    const int delay = toSeconds(ui->teScSaverDelay->time());
    const int duration = toSeconds(ui->teScSaverDur->time());
    m_module->setScreensaverDelay(
        m_edits.keep(ui->teScSaverDelay, m_module->getScreensaverDelay(), quint16(delay)));
    m_module->setScreensaverDuration(
        m_edits.keep(ui->teScSaverDur, m_module->getScreensaverDuration(), quint16(duration)));
    // Inverse of the switch in fill: UK gives 1, US gives 2, and 0 is written when neither of them
    // is checked.
    m_module->setDateFormat(ui->rbUkDate->isChecked() ? 1 : ui->rbUsDate->isChecked() ? 2 : 0);
    m_module->set24HourClock(ui->rb24h->isChecked());
    m_module->setProximityWakeUp(ui->ckbProximity->isChecked());
    const int sensitivity = ui->hs_sensitivity->value();
    // Forward lookup: an edit to position 2 writes 576, while without an edit the stored raw value
    // goes back unchanged.
    m_module->setTouchSensitivity(m_edits.keep(ui->hs_sensitivity, m_module->getTouchSensitivity(),
                                                  m_sensitivityMap.value(sensitivity, 0)));
    accept();
}

void kusaveno01form::on_buttonBox_rejected()
{
    reject();
}
