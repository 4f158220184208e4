#include "okvo05form.h"
#include "ui_okvo05form.h"

#include <QDebug>
#include <QGroupBox>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "IoObj/qinputio.h"
#include "keyrows.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/myokvo05module.h"
#include "Tools/myovenum.h"
#include "mapcombo.h"
#include "myfilemanagerclient.h"
#include "myipstatuswidget.h"
#include "myoifmanager.h"
#include "networkfields.h"
#include "paramformprompts.h"
#include "paramformresources.h"

namespace {

const char kOkvo05formRedLabel[] = "color: red;";

// The temperature IOs of the installation, module by module in IO order.
QList<QBaseIo *> temperatureIos(const MyOifManager *oif)
{
    QList<QBaseIo *> sensors;
    for (QBaseModule *module : oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeTempIo)
                sensors << io;
        }
    }
    return sensors;
}

QMap<QString, int> nightAndDayModes()
{
    return MyParamBacklightOkvoNg::getNightAndDayModeMap();
}

} // namespace

okvo05form::okvo05form(QWidget *parent, MyOkvo05Module *module, MyTreatComPc *treatComPc,
                       MyOifManager *oifManager, QBaseIo *io)
    : QDialog(parent), ui(new Ui::okvo05form), m_module(module), m_treatComPc(treatComPc),
      m_oifManager(oifManager)
{
    initParamFormResources();
    qRegisterMetaType<MyEthCfg>("MyEthCfg");
    qRegisterMetaType<MyFrameDec>("MyFrameDec");
    qRegisterMetaType<QSharedPointer<MyFrameDec>>("QSharedPointer<MyFrameDec>");
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");

    ui->setupUi(this);
    ui->lbConnectError->hide();
    ui->lbStatus->hide();
    if (auto *layout = qobject_cast<QVBoxLayout *>(ui->scrollAreaWidgetContents->layout())) {
        m_ipStatusWidget = new MyIpStatusWidget(this);
        layout->insertWidget(2, m_ipStatusWidget);
        connect(m_ipStatusWidget, &MyIpStatusWidget::setAsConfigButton_clicked, this,
                &okvo05form::cb_pbSetAsConfig_clicked);
    }
    if (!m_module) {
        qWarning() << "No module provided, abort opening";
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    if (!m_oifManager) {
        qWarning() << "No MyOifManager provided, abort opening";
        m_module = nullptr;
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    const bool connected = m_treatComPc && m_treatComPc->isConnected();

    cb_module_newUpdateStatus(m_module->getUpdateStatus());
    connect(m_module, &MyBaseIpModule::newUpdateStatus, this, &okvo05form::cb_module_newUpdateStatus);

    ui->lineEditModuleName->setText(m_module->getName());
    setWindowTitle(m_module->getName());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));
    ui->labelTypeValue->setText(m_module->getReferenceName());

    m_param = m_module->getParam();
    m_networkFields = new NetworkFields(
        NetworkFields::of(ui), [this] { return m_param.getEthCfg(); },
        [this](const MyEthCfg &cfg) { m_param.setEthCfg(cfg); }, this, NetworkFields::ByDialog);
    m_networkFields->fill();

    // Backlight tab
    const MyParamBacklightOkvoNg backlight = m_param.getBacklight();
    MapCombo::fill(ui->comboBoxNightAndDay, nightAndDayModes());
    MapCombo::select(ui->comboBoxNightAndDay, nightAndDayModes(), backlight.getNightAndDayMode());
    switch (backlight.getBrightnessMode()) {
    case 0:
        ui->radioButtonConstant->setChecked(true);
        break;
    case 1:
        ui->radioButtonNightAndDay->setChecked(true);
        break;
    case 2:
        ui->radioButtonAuto->setChecked(true);
        break;
    default: {
        // a mode the dialog does not know checks none of the three
        ui->radioButtonConstant->setAutoExclusive(false);
        ui->radioButtonConstant->setChecked(false);
        ui->radioButtonConstant->setAutoExclusive(true);
        break;
    }
    }
    ui->comboBoxScreenSaver->hide();
    ui->timeEditScreensaverDelay->setTime(backlight.getScreensaverDelay());
    ui->checkBoxProximity->setEnabled(backlight.getScreensaverDelay() != QTime(0, 0));
    ui->checkBoxProximity->setChecked(backlight.isProximityEnabled());
    updateBacklightWidgets();
    ui->spinBoxIntensityDay->setValue(backlight.getDayIntensity());
    ui->spinBoxIntensityNight->setValue(backlight.getNightIntensity());
    ui->timeEditBegin->setTime(backlight.getNightBeginTime());
    ui->timeEditEnd->setTime(backlight.getNightEndTime());

    // Status
    if (connected) {
        cb_refreshStatusTimer_timeout();
    } else if (m_ipStatusWidget) {
        const QByteArray mac = MyOvEnum::getMacAddress(MyBaseIpModule::getMacTypeByte(m_module->getModuleType()),
                                                       quint16(m_module->getSerial() & 0xFFFF));
        m_ipStatusWidget->setMacAddress(mac);
        m_ipStatusWidget->setIpv6LinkLocalAddress(QHostAddress(MyOvEnum::getIpv6LinkLocalAddress(mac)));
    }

    fillIos(io);

    // Home screen tab
    fillDisplayedSensorList();
    showWallpaperHint();

    // Audio tab
    ui->sliderVolume->setValue(m_param.getTouchVolume() / 10);
    ui->sliderCallVolume->setValue(m_param.getDoorbellVolume() / 10);
    ui->cbRepeatRing->setChecked(m_param.isRepeatDoorbell());
    ui->grpLimitDoorbell->setChecked(m_param.isDoorbellScheduleEnabled());
    {
        // the stored schedule is shown as it is, without the equal-times warning
        const QSignalBlocker startBlocker(ui->timeLimitDoorbellStart);
        const QSignalBlocker endBlocker(ui->timeLimitDoorbellEnd);
        const QPair<QTime, QTime> schedule = m_param.getDoorbellSchedule();
        if (schedule.first.isValid())
            ui->timeLimitDoorbellStart->setTime(schedule.first);
        if (schedule.second.isValid())
            ui->timeLimitDoorbellEnd->setTime(schedule.second);
    }
    for (QAbstractSlider *slider : {ui->sliderVolume, ui->sliderCallVolume})
        m_edits.watch(slider);
    for (QAbstractSpinBox *box :
         std::initializer_list<QAbstractSpinBox *>{ui->timeEditBegin, ui->timeEditEnd, ui->timeLimitDoorbellStart,
                                                   ui->timeLimitDoorbellEnd, ui->spinBoxIntensityDay,
                                                   ui->spinBoxIntensityNight})
        m_edits.watch(box);

    if (io) {
        const int type = io->getTypeIo();
        if (type == QBaseIoDefs::TypeInputIo || type == QBaseIoDefs::TypeGestureIo)
            ui->tabWidget->setCurrentWidget(ui->tabInputs);
        else if (type == QBaseIoDefs::TypeLedIndicatorIo)
            ui->tabWidget->setCurrentWidget(ui->tabLeds);
    }

    if (connected) {
        m_refreshTimer.setInterval(10000);
        connect(&m_refreshTimer, &QTimer::timeout, this, &okvo05form::cb_refreshStatusTimer_timeout);
        m_refreshTimer.start();
    }

    // the press owed says so on its button: the network settings, else the
    // sound test that goes first
    m_sendHold.setControls({&m_refreshTimer,
                            {ui->buttonBox, ui->pbApplyIp, ui->pbTestSndTouch, ui->pbTestSndCall,
                             ui->pbSendWallpaper},
                            nullptr,
                            tr("Sending to the touch screen..."),
                            {},
                            [this]() -> QAbstractButton * {
                                if (m_taskIndex == kApplyTask || m_pendingTasks.contains(kApplyTask))
                                    return ui->pbApplyIp;
                                if (m_soundTests.isEmpty())
                                    return nullptr;
                                return m_soundTests.first().first == 0x01 ? ui->pbTestSndTouch : ui->pbTestSndCall;
                            }});
    updateVersionDependentWidgets();
    fillWallpaperList();
    m_openedSettings = shownSettings();
}

okvo05form::~okvo05form()
{
    m_refreshTimer.stop();
    disconnectEngine();
    if (m_ipStatusWidget)
        m_ipStatusWidget->deleteLater();
    if (m_wallpaperFile)
        m_wallpaperFile->deleteLater();
    if (m_fileManager)
        m_fileManager->deleteLater();
    delete m_msgBox.data();
    delete ui;
}

void okvo05form::fillIos(QBaseIo *io)
{
    QLineEdit *inputNames[] = {ui->LineEditKEW1, ui->LineEditKEW2, ui->LineEditKEW3, ui->LineEditKEW4};
    QCheckBox *longPush[] = {ui->cbLong1, ui->cbLong2, ui->cbLong3, ui->cbLong4};
    QLabel *inputLabels[] = {ui->labelIn1, ui->labelIn2, ui->labelIn3, ui->labelIn4};
    for (int i = 0; i < 4; ++i) {
        auto *input = dynamic_cast<QInputIo *>(m_module->getIoOfKind(QBaseIoDefs::TypeInputIo, i));
        if (!input) {
            qWarning() << "TypeInputIo not found at index" << i;
            continue;
        }
        inputNames[i]->setText(input->getName());
        longPush[i]->setChecked(input->isLongPushSelected());
        if (input == io) {
            inputLabels[i]->setStyleSheet(QString::fromLatin1(kOkvo05formRedLabel));
            inputNames[i]->setFocus();
        }
    }
    if (QBaseIo *gesture = m_module->getIoOfKind(QBaseIoDefs::TypeGestureIo, 0)) {
        ui->lineEditGesture1->setText(gesture->getName());
        if (gesture == io) {
            ui->labelGestureInput->setStyleSheet(QString::fromLatin1(kOkvo05formRedLabel));
            ui->lineEditGesture1->setFocus();
        }
    }
    QLineEdit *ledNames[] = {ui->lineEditLed1, ui->lineEditLed2, ui->lineEditLed3, ui->lineEditLed4};
    QLabel *ledLabels[] = {ui->labelLed1, ui->labelLed2, ui->labelLed3, ui->labelLed4};
    for (int i = 0; i < 4; ++i) {
        QBaseIo *led = m_module->getIoOfKind(QBaseIoDefs::TypeLedIndicatorIo, i);
        if (!led) {
            qWarning() << "TypeLedIo not found at index" << i;
            continue;
        }
        ledNames[i]->setText(led->getName());
        if (led == io) {
            ledLabels[i]->setStyleSheet(QString::fromLatin1(kOkvo05formRedLabel));
            ledNames[i]->setFocus();
        }
    }
}

void okvo05form::writeIos()
{
    QLineEdit *inputNames[] = {ui->LineEditKEW1, ui->LineEditKEW2, ui->LineEditKEW3, ui->LineEditKEW4};
    QCheckBox *longPush[] = {ui->cbLong1, ui->cbLong2, ui->cbLong3, ui->cbLong4};
    for (int i = 0; i < 4; ++i) {
        if (auto *input = dynamic_cast<QInputIo *>(m_module->getIoOfKind(QBaseIoDefs::TypeInputIo, i))) {
            input->setName(inputNames[i]->text());
            KeyRows::storeLongPush(input, longPush[i]->isChecked());
        }
    }
    if (QBaseIo *gesture = m_module->getIoOfKind(QBaseIoDefs::TypeGestureIo, 0))
        gesture->setName(ui->lineEditGesture1->text());
    QLineEdit *ledNames[] = {ui->lineEditLed1, ui->lineEditLed2, ui->lineEditLed3, ui->lineEditLed4};
    for (int i = 0; i < 4; ++i) {
        if (QBaseIo *led = m_module->getIoOfKind(QBaseIoDefs::TypeLedIndicatorIo, i))
            led->setName(ledNames[i]->text());
    }
}

// What the boxes OK writes from show, to tell an OK the installer changed
// nothing in from one he edited.
QStringList okvo05form::shownSettings() const
{
    QStringList shown;
    for (const QLineEdit *edit : findChildren<QLineEdit *>())
        shown << edit->objectName() + QLatin1Char('=') + edit->text();
    for (const QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            shown << button->objectName() + QLatin1Char('=') + QString::number(button->isChecked());
    }
    for (const QGroupBox *group : findChildren<QGroupBox *>()) {
        if (group->isCheckable())
            shown << group->objectName() + QLatin1Char('=') + QString::number(group->isChecked());
    }
    for (const QComboBox *list : findChildren<QComboBox *>())
        shown << list->objectName() + QLatin1Char('=') + QString::number(list->currentIndex());
    for (const QAbstractSlider *slider : findChildren<QAbstractSlider *>())
        shown << slider->objectName() + QLatin1Char('=') + QString::number(slider->value());
    return shown;
}

// A time the screen holds none of (a new screen's doorbell schedule, say)
// shows the box's own time. Once the installer has changed anything in the
// dialog, OK writes that time as shown, so the screen rings and dims at the
// hours he saw; an untouched OK leaves it unset.
void okvo05form::writeShownForUnsetTimes()
{
    MyParamOkvoNg param = m_module->getParam();
    MyParamBacklightOkvoNg backlight = param.getBacklight();
    if (!backlight.getNightBeginTime().isValid())
        backlight.setNightBeginTime(ui->timeEditBegin->time());
    if (!backlight.getNightEndTime().isValid())
        backlight.setNightEndTime(ui->timeEditEnd->time());
    param.setBacklight(backlight);
    QPair<QTime, QTime> schedule = param.getDoorbellSchedule();
    if (!schedule.first.isValid())
        schedule.first = ui->timeLimitDoorbellStart->time();
    if (!schedule.second.isValid())
        schedule.second = ui->timeLimitDoorbellEnd->time();
    param.setDoorbellSchedule(schedule.first, schedule.second);
    if (param != m_module->getParam()) {
        m_module->setParam(param);
        m_param = param;
    }
}

void okvo05form::updateBacklightWidgets()
{
    if (ui->radioButtonNightAndDay->isChecked()) {
        ui->spinBoxIntensityDay->setEnabled(true);
        ui->spinBoxIntensityNight->setEnabled(true);
        ui->comboBoxNightAndDay->setEnabled(true);
        applyNightAndDayRule(ui->comboBoxNightAndDay->currentText());
        return;
    }
    ui->spinBoxIntensityDay->setEnabled(ui->radioButtonConstant->isChecked());
    ui->spinBoxIntensityNight->setEnabled(false);
    ui->comboBoxNightAndDay->setEnabled(false);
    ui->timeEditBegin->setEnabled(false);
    ui->timeEditEnd->setEnabled(false);
}

void okvo05form::applyNightAndDayRule(const QString &text)
{
    const QMap<QString, int> modes = nightAndDayModes();
    if (!modes.contains(text))
        return;
    // astronomical nights follow the sun, user nights the two times
    const bool userTimes = modes.value(text) == 2;
    ui->timeEditBegin->setEnabled(userTimes);
    ui->timeEditEnd->setEnabled(userTimes);
}

void okvo05form::on_radioButtonConstant_toggled(bool)
{
    updateBacklightWidgets();
}

void okvo05form::on_radioButtonNightAndDay_toggled(bool)
{
    updateBacklightWidgets();
}

void okvo05form::on_radioButtonAuto_toggled(bool)
{
    updateBacklightWidgets();
}

void okvo05form::on_comboBoxNightAndDay_currentIndexChanged(const QString &text)
{
    applyNightAndDayRule(text);
}

void okvo05form::on_timeEditScreensaverDelay_editingFinished()
{
    const bool never = ui->timeEditScreensaverDelay->time() == QTime(0, 0);
    if (never)
        ui->checkBoxProximity->setChecked(false);
    ui->checkBoxProximity->setEnabled(!never);
}

void okvo05form::on_timeEditScreensaverDelay_timeChanged(const QTime &time)
{
    if (time != QTime(0, 0))
        ui->checkBoxProximity->setEnabled(true);
}

void okvo05form::warnSameDoorbellTimes(const QTime &start, const QTime &end)
{
    if (!start.isValid() || start != end)
        return;
    ParamFormPrompts::current().warning(this, tr("Warning"),
                                        tr("If start and end time are set to the same value, this display will "
                                           "not ring at all when a doorsation will call."));
}

void okvo05form::on_timeLimitDoorbellStart_timeChanged(const QTime &time)
{
    warnSameDoorbellTimes(time, ui->timeLimitDoorbellEnd->time());
}

void okvo05form::on_timeLimitDoorbellEnd_timeChanged(const QTime &time)
{
    warnSameDoorbellTimes(time, ui->timeLimitDoorbellStart->time());
}

void okvo05form::fillDisplayedSensorList()
{
    ui->cbDisplayedSensor->clear();
    QTempIo *current = m_module->getDisplayedSensor();
    if (!current)
        current = dynamic_cast<QTempIo *>(m_module->getSensorIo(0));
    for (QBaseIo *io : temperatureIos(m_oifManager)) {
        ui->cbDisplayedSensor->addItem(io->getIoText(false, false, false));
        if (io == current)
            ui->cbDisplayedSensor->setCurrentIndex(ui->cbDisplayedSensor->count() - 1);
    }
}

// A null sensor clears the choice.
void okvo05form::storeDisplayedSensor()
{
    const QList<QBaseIo *> sensors = temperatureIos(m_oifManager);
    const int chosen = ui->cbDisplayedSensor->currentIndex();
    m_module->setDisplayedSensor(chosen >= 0 && chosen < sensors.size() ? dynamic_cast<QTempIo *>(sensors.at(chosen))
                                                                          : nullptr);
}

void okvo05form::accept()
{
    if (!m_module)
        return;
    for (QLineEdit *edit : {ui->lineEditIP, ui->lineEditNetmask, ui->lineEditGateway, ui->lineEditDns}) {
        if (!edit->styleSheet().isEmpty()) {
            ui->tabWidget->setCurrentWidget(ui->tabIP);
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    if (!completeNetworkConfig())
        return;
    m_module->setName(ui->lineEditModuleName->text());

    MyParamBacklightOkvoNg backlight;
    if (ui->radioButtonConstant->isChecked())
        backlight.setBrightnessMode(0);
    else if (ui->radioButtonNightAndDay->isChecked())
        backlight.setBrightnessMode(1);
    else if (ui->radioButtonAuto->isChecked())
        backlight.setBrightnessMode(2);
    const QTime delay = ui->timeEditScreensaverDelay->time();
    backlight.setScreensaverDelay(delay);
    const bool never = delay == QTime(0, 0);
    backlight.setProximityEnabled(!never && ui->checkBoxProximity->isChecked());
    backlight.setScreensaverType(never ? 0 : 1);
    backlight.setNightAndDayMode(MapCombo::value(ui->comboBoxNightAndDay, nightAndDayModes()));
    const MyParamBacklightOkvoNg stored = m_param.getBacklight();
    const QTime begin = ui->timeEditBegin->time();
    const QTime end = ui->timeEditEnd->time();
    backlight.setNightBeginTime(m_edits.keep(ui->timeEditBegin, stored.getNightBeginTime(), begin));
    backlight.setNightEndTime(m_edits.keep(ui->timeEditEnd, stored.getNightEndTime(), end));
    const int day = ui->spinBoxIntensityDay->value();
    const int night = ui->spinBoxIntensityNight->value();
    backlight.setDayIntensity(m_edits.keep(ui->spinBoxIntensityDay, stored.getDayIntensity(), quint8(day)));
    backlight.setNightIntensity(
        m_edits.keep(ui->spinBoxIntensityNight, stored.getNightIntensity(), quint8(night)));
    m_param.setBacklight(backlight);

    const int touch = ui->sliderVolume->value();
    const int call = ui->sliderCallVolume->value();
    m_param.setTouchVolume(m_edits.keep(ui->sliderVolume, m_param.getTouchVolume(), quint8(touch * 10)));
    m_param.setDoorbellVolume(
        m_edits.keep(ui->sliderCallVolume, m_param.getDoorbellVolume(), quint8(call * 10)));
    m_param.setRepeatDoorbell(ui->cbRepeatRing->isChecked());
    m_param.setDoorbellScheduleEnabled(ui->grpLimitDoorbell->isChecked());
    const QPair<QTime, QTime> schedule = m_param.getDoorbellSchedule();
    const QTime start = ui->timeLimitDoorbellStart->time();
    const QTime stop = ui->timeLimitDoorbellEnd->time();
    m_param.setDoorbellSchedule(m_edits.keep(ui->timeLimitDoorbellStart, schedule.first, start),
                                m_edits.keep(ui->timeLimitDoorbellEnd, schedule.second, stop));
    m_module->setParam(m_param);
    writeIos();
    storeDisplayedSensor();
    if (shownSettings() != m_openedSettings)
        writeShownForUnsetTimes();
    m_oifManager->setModified(true);
    // the device is asked for what it runs once the presses are answered
    if (pressOwed()) {
        m_sendHold.holdForOk();
        return;
    }
    checkDeviceAndClose();
}

void okvo05form::checkDeviceAndClose()
{
    if (isVersionAtLeast(QVersionNumber(1, 0, 0)) && m_treatComPc && m_treatComPc->isConnected()) {
        // the buttons off while the screen is asked, a wallpaper on its way
        m_sendHold.lockWhileOkRuns();
        cb_askDeviceNetworkCfg();
    } else
        cb_closeDialog(configForTheScreen());
}

bool okvo05form::pressOwed() const
{
    return m_taskIndex == kApplyTask || m_taskIndex == kSoundTestTask || m_pendingTasks.contains(kApplyTask)
        || m_pendingTasks.contains(kSoundTestTask);
}

void okvo05form::done(int result)
{
    // the task machine goes with the dialog: a sound test or network
    // settings waiting for their turn would never reach the screen
    if (!m_sendHold.hold(result))
        QDialog::done(result);
}

void okvo05form::closeIfHeld()
{
    if (pressOwed())
        return;
    if (m_sendHold.okWaits()) {
        // the device is asked once the read the press started is over
        if (m_taskIndex != 0)
            return;
        m_sendHold.endOkWait();
        ui->buttonBox->setEnabled(true);
        checkDeviceAndClose();
    } else {
        m_sendHold.endIfDone();
    }
}
