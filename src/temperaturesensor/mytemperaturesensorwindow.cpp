/*
 * Lets the installer edit one temperature sensor, its weekly profiles and a few values of the
 * whole installation. The constructor copies the stored values into widgets and gives each day a
 * chart view with its own profile model. Erasing or dropping profiles changes those models, and
 * saveSensor writes boxes and models back when accept or closeEvent calls it. The actions that
 * copy settings or remove all slaves do not wait for that: they act at once and set the modified
 * flag. The selected tab decides which day the list's colours and the single-day menu actions
 * refer to.
 */
#include "mytemperaturesensorwindow.h"
#include "ui_mytemperaturesensorwindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QTextStream>

#include "IoObj/myabstractobject.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/qparamsensor.h"
#include "Tools/myovenum.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "mytemperaturechart.h"
#include "mytemperatureprofilecopydialog.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureprofilewindow.h"
#include "mytemperatureprofilesaver.h"
#include "mytemperaturesensorchartview.h"
#include "mytemperatureslavedialog.h"
#include "myvoiceassistantioconfig.h"
#include "myvoiceassistantioconfigform.h"
#include "userprompts.h"
#include "Widgets/openingnotes.h"

namespace {

// Module type of the air-conditioner Modbus module, whose increment stays
// its own.
constexpr int kAirConditionerModule = 243;

// A QSet has no defined order, so the modes are placed through getRegulationModeOrder, whose
// positions serve as map keys and come back ascending. Modes 0, 2 and 5 have the positions 7, 2
// and 4 and are returned as 2, 5, 0. A mode with position -1 is left out and gets no box. The
// other positions in the table all differ, so no mode overwrites another.
QList<int> modesInDisplayOrder(const QSet<MyOvEnum::ModeRegulation> &modes)
{
    QMap<int, int> byOrder;
    QList<int> keys;
    for (MyOvEnum::ModeRegulation mode : modes)
        keys << int(mode);
    std::sort(keys.begin(), keys.end());
    for (int key : keys) {
        const int order = MyTemperatureSensorWindow::getRegulationModeOrder(key);
        if (order >= 0)
            byOrder.insert(order, key);
    }
    return byOrder.values();
}

// Bits of the four temperature-mode boxes.
constexpr int kTemperatureModeBoxes = 15;

} // namespace

// The order of the steps matters. setupUi creates the widgets the rest uses, the regulation boxes
// must exist before they are ticked, and the day views and models must exist before checkProfiles,
// initProfileListView and connectSignals use them. The sensor must not be null, as its parent
// module is read in the initialiser list.
MyTemperatureSensorWindow::MyTemperatureSensorWindow(MyOifManager *oif, QTempIo *sensor, QWidget *parent,
                                                     UserPrompts *prompts)
    : QDialog(parent), ui(new Ui::MyTemperatureSensorDialog), m_oif(oif), m_module(sensor->getParentModule()),
      m_sensor(sensor), m_prompts(prompts), m_profileList(oif, this)
{
    ui->setupUi(this);
    ui->listViewProfile->setOifManager(m_oif);
    ui->listViewProfile->setSensorWindow(this);
    setWindowTitle(tr("Settings of %1").arg(m_sensor->getName()));
    createRegulationModeBoxes();
    fillUiFieldsForSensorSettings();
    fillUiFieldsForTabSettings();
    const QStringList incrementNotes = fillUiFieldsForTabSetpointAdjustment();
    fillUiFieldsForTabModeTemperature();
    fillUiFieldsForTabModeRegulation();
    // maskNotes compares the stored masks with what the boxes would write, so it has to run after
    // both mode tabs are filled; earlier, the unticked boxes would report changes that are not
    // there.
    OpeningNotes::show(this, ui->buttonBox, incrementNotes + maskNotes());
    fillUiFieldsForSlaveSensors();
    createDayProfileViews();
    checkProfiles();
    initProfileFrames();
    initProfileListView();
    connectSignals();
}

MyTemperatureSensorWindow::~MyTemperatureSensorWindow()
{
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    // The views belong to the tab pages and are destroyed after this body, while the models have
    // no parent and are deleted here. Detaching first keeps a view from holding a deleted model.
    for (MyTemperatureSensorChartView *view : m_dayViews)
        if (view)
            view->setModel(nullptr);
    for (MyTemperatureProfileModel *model : m_dayModels)
        delete model;
    delete ui;
}

MyParamGlobal *MyTemperatureSensorWindow::getParamGlobal() const
{
    return m_oif->getParamGlobal();
}

// Gives the position of a mode among the boxes, 1 to 7, or -1 for one that is not shown: mode 0
// comes last with 7, while mode 4 and numbers outside 0 to 7 give -1.
int MyTemperatureSensorWindow::getRegulationModeOrder(int mode)
{
    static const int order[] = {7, 1, 2, 3, -1, 4, 5, 6};
    return mode >= 0 && mode < 8 ? order[mode] : -1;
}

// createRegulationModeBoxes sets this name, and the methods that tick and read the boxes find them
// by it, so all must build it here. simplified turns tabs and line breaks into plain spaces, which
// are then removed: a text "Dry  air" would give dynCbDryair.
QString MyTemperatureSensorWindow::getDynamicCheckBoxName(int mode)
{
    return QStringLiteral("dynCb")
        + MyOvEnum::getModeRegulationString(MyOvEnum::ModeRegulation(mode)).simplified().remove(QLatin1Char(' '));
}

void MyTemperatureSensorWindow::createRegulationModeBoxes()
{
    const QList<int> modes = modesInDisplayOrder(m_sensor->getParamSensor()->getRegulationModes());
    for (int n = 0; n < modes.size(); ++n) {
        auto *box = new QCheckBox(MyOvEnum::getModeRegulationString(MyOvEnum::ModeRegulation(modes.at(n))),
                                  ui->tabRegulMode);
        box->setObjectName(getDynamicCheckBoxName(modes.at(n)));
        // Two columns, filled row by row: the third box, n = 2, goes to row 1, column 0.
        ui->gridLayoutRegulMode->addWidget(box, n / 2, n % 2);
    }
}

void MyTemperatureSensorWindow::fillUiFieldsForSensorSettings()
{
    ui->editSensorSettingsModName->setText(m_module->getName());
    ui->editSensorSettingsIoName->setText(m_sensor->getName());
    ui->editSensorSettingsType->setText(m_module->getReferenceName());
    ui->editSensorSettingsVersion->setText(m_module->getVersionInString());
    ui->editSensorSettingsAddress->setText(m_module->getAddressInString(false));
    // A sensor whose type is not compatible leaves the rows empty, but the form is created all the
    // same: saveSensor calls accept on it without a null check.
    QList<MyVoiceAssistantIoConfig> rows;
    if (MyVoiceAssistantIoConfig::isIoTypeCompatible(m_sensor->getTypeIo(), m_sensor->getTypeModuleOfParent()))
        rows.append(MyVoiceAssistantIoConfig(MyAbstractObject(m_sensor), *m_sensor->getParamVoiceControl()));
    m_voiceForm = new MyVoiceAssistantIoConfigForm(this, m_oif, rows, Qt::WindowFlags());
    QLayout *layout = ui->tabVoiceAssist->layout();
    if (!layout)
        layout = new QHBoxLayout(ui->tabVoiceAssist);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_voiceForm);
}

void MyTemperatureSensorWindow::fillUiFieldsForTabSettings()
{
    // The ranges come before the values, because setValue clamps to the range in force at that
    // moment.
    for (QDoubleSpinBox *box : {ui->sbAbsenceHeating, ui->sbAbsenceCooling, ui->sbFrost})
        box->setRange(0, 100);
    const QParamSensor *param = m_sensor->getParamSensor();
    const MyParamGlobal *global = m_oif->getParamGlobal();
    showTemperature(ui->sbAdjustment, param->getAdjustment());
    showTemperature(ui->sbHysteresis, param->getHysteresis());
    // The two absence values and the frost value belong to the installation, not to this sensor,
    // so saving here changes them for the installation as a whole.
    showTemperature(ui->sbAbsenceHeating, global->getAbsenceHeatingSetPoint());
    showTemperature(ui->sbAbsenceCooling, global->getAbsenceCoolingSetPoint());
    showTemperature(ui->sbFrost, global->getFrostSetPoint());
}

// A value beyond the box's range is painted as kept, and OK keeps it until
// the installer edits the box.
void MyTemperatureSensorWindow::showTemperature(QDoubleSpinBox *box, double stored)
{
    // The box clamps and rounds what it is given: 120 in a box of 0 to 100 becomes 100. The exact
    // number is therefore kept apart in m_storedTemperatures, from where writtenTemperature takes
    // it.
    box->setValue(stored);
    m_storedTemperatures.insert(box, stored);
    m_edits.watch(box, stored);
}

double MyTemperatureSensorWindow::writtenTemperature(const QDoubleSpinBox *box) const
{
    return m_edits.keep(box, m_storedTemperatures.value(box, box->value()));
}

QStringList MyTemperatureSensorWindow::fillUiFieldsForTabSetpointAdjustment()
{
    const QParamSensor *param = m_sensor->getParamSensor();
    showTemperature(ui->sbHeatingMax, param->getMaxHeatSetPoint());
    showTemperature(ui->sbHeatingMin, param->getMinHeatSetPoint());
    showTemperature(ui->sbCoolingMax, param->getMaxCoolSetPoint());
    showTemperature(ui->sbCoolingMin, param->getMinCoolSetPoint());
    // The window changes the increment it opens with in two cases, and OK
    // writes what the box shows: the installer is told at once.
    QStringList notes;
    const double stored = m_sensor->getSetPointIncrement();
    double increment = stored;
    if (!(increment > 0)) {
        qWarning() << " setpoint increment take from global param";
        increment = m_oif->getParamGlobal()->getSetPointIncrement();
        notes << tr("Inc. setpoint: the sensor holds none (%1), the box shows the installation's %2 °C: OK writes it")
                     .arg(stored)
                     .arg(increment);
    }
    // an increment below the box's 0.1 is written as 0.1; one above its
    // range is kept
    const double least = ui->sbSetpoint->minimum();
    // A stored 0.05 with a minimum of 0.1 is raised here, before showTemperature remembers it;
    // otherwise the 0.05 would count as the kept value and OK would write it back.
    if (!(increment >= least)) {
        notes << tr("Inc. setpoint: %1 °C is below the box's %2 °C: OK writes %2 °C").arg(increment).arg(least);
        increment = least;
    }
    showTemperature(ui->sbSetpoint, increment);
    // the sensor's increment is the installation's too (saveSensor)
    const double installation = m_oif->getParamGlobal()->getSetPointIncrement();
    // writtenTemperature gives what OK would write, so this has to follow the showTemperature call
    // above. With 0.5 for the sensor and 1 for the installation the note appears. The
    // air-conditioner module is left out because saveSensor does not pass its increment on.
    if (m_sensor->getTypeModuleOfParent() != kAirConditionerModule
        && writtenTemperature(ui->sbSetpoint) != installation)
        notes << tr("Inc. setpoint of the installation: %1 °C in the file, OK writes this sensor's %2 °C")
                     .arg(installation)
                     .arg(writtenTemperature(ui->sbSetpoint));
    ui->checkBoxProfileAtmidnight->setChecked(param->isProfileSetPointAtMidnight());
    return notes;
}

// OK writes both display masks whole, from the boxes (see saveSensor): a
// stored mask with other bits, or none at all, changes with an untouched
// OK, so the window says so as it opens.
QStringList MyTemperatureSensorWindow::maskNotes() const
{
    const QParamSensor *param = m_sensor->getParamSensor();
    // Cuts to the low byte and pads to two digits: 5 becomes 0x05 and -4 becomes 0xfc.
    const auto hex = [](int byte) { return QStringLiteral("0x%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')); };
    QStringList notes;
    const int storedTemperature = param->getTemperatureModeMask() & 0xFF;
    const int writtenTemperature = writtenTemperatureModeMask() & 0xFF;
    if (storedTemperature != writtenTemperature)
        notes << tr("Temperature modes: mask %1 in the file, OK writes %2, the modes as their boxes show them")
                     .arg(hex(storedTemperature), hex(writtenTemperature));
    const int storedRegulation = param->getRegulationModeMask() & 0xFF;
    // The written mask is a complement with its high bits set, so only the low bytes are compared.
    // With the bits 0x03 ticked, ~3 is -4; its low byte 0xfc equals a stored 0xfc and gives no
    // note.
    const int writtenRegulation = writtenRegulationModeMask() & 0xFF;
    if (storedRegulation != writtenRegulation)
        notes << tr("Regulation modes: mask %1 in the file, OK writes %2, the modes as their boxes show them and "
                    "every mode this sensor does not offer hidden")
                     .arg(hex(storedRegulation), hex(writtenRegulation));
    return notes;
}

// The temperature modes in the four low bits only (what "Copy temperature
// modes" set above them goes).
int MyTemperatureSensorWindow::writtenTemperatureModeMask() const
{
    // A set bit hides a mode, so the ticks are inverted within the four bits: automatic and
    // comfort ticked give 3, and 3 ^ 15 = 12 hides absence and frost.
    return checkedTemperatureModes() ^ kTemperatureModeBoxes;
}

// Every mode the sensor does not offer hidden.
int MyTemperatureSensorWindow::writtenRegulationModeMask() const
{
    return ~checkedRegulationModes();
}

void MyTemperatureSensorWindow::fillUiFieldsForTabModeTemperature()
{
    const QParamSensor *param = m_sensor->getParamSensor();
    ui->cbAutomatic->setChecked(param->isTemperatureModeDisplayed(MyOvEnum::ModeAuto));
    ui->cbComfort->setChecked(param->isTemperatureModeDisplayed(MyOvEnum::ModeComfort));
    ui->cbAbsence->setChecked(param->isTemperatureModeDisplayed(MyOvEnum::ModeAbsence));
    ui->cbFrost->setChecked(param->isTemperatureModeDisplayed(MyOvEnum::ModeFrost));
}

void MyTemperatureSensorWindow::fillUiFieldsForTabModeRegulation()
{
    const QParamSensor *param = m_sensor->getParamSensor();
    for (MyOvEnum::ModeRegulation mode : param->getRegulationModes())
        if (auto *box = ui->tabRegulMode->findChild<QCheckBox *>(getDynamicCheckBoxName(mode)))
            box->setChecked(param->isRegulationModeDisplayed(mode));
}

void MyTemperatureSensorWindow::fillUiFieldsForSlaveSensors()
{
    if (m_sensor->getNumberOfSlave() <= 0) {
        ui->stackedSlaveSensor->setCurrentIndex(0);
        return;
    }
    ui->stackedSlaveSensor->setCurrentIndex(1);
    // This also runs after the slave dialog, when the old names are still in the list; without
    // clearing, they would appear twice.
    ui->listViewSlaveSensors->clear();
    for (const MyTempSlaveItem &slave : m_sensor->getSlaveList())
        if (slave.sensor)
            ui->listViewSlaveSensors->addItem(slave.sensor->getIoText(false, false, false));
}

void MyTemperatureSensorWindow::createDayProfileView(int day)
{
    auto *view = new MyTemperatureSensorChartView(nullptr);
    auto *model = new MyTemperatureProfileModel(nullptr);
    m_dayViews.at(size_t(day)) = view;
    m_dayModels.at(size_t(day)) = model;
    connect(model, &MyTemperatureProfileModel::profileChanged, this,
            &MyTemperatureSensorWindow::cb_model_profileChanged);
    view->getChart()->getAxisX()->setTitleText(QString());
    view->getChart()->getAxisX()->setTickCount(13);
    view->getChart()->getAxisY()->setTitleText(QString());
    // Six ticks over 0 to 100 put one at every 20; the 13 ticks on the other axis make 12 equal
    // steps.
    view->getChart()->getAxisY()->setRange(0, 100);
    view->getChart()->getAxisY()->setTickCount(6);
    view->setModel(model);
    model->setChartView(view);
    ui->tabViewDays->widget(day)->layout()->addWidget(view);
}

void MyTemperatureSensorWindow::createDayProfileViews()
{
    const MyGlobalData *global = m_oif->getGlobalData();
    for (int day = 0; day < MyTemperatureWeekManager::kDays; ++day) {
        createDayProfileView(day);
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        if (global->getTempProfileById(profile, m_sensor->getHeatingProfile(day)))
            m_dayModels.at(size_t(day))->loadHeatingProfile(profile);
        profile.reset();
        if (global->getTempProfileById(profile, m_sensor->getCoolingProfile(day)))
            m_dayModels.at(size_t(day))->loadCoolingProfile(profile);
    }
}

// Marks each day tab that lacks a profile the sensor's regulation needs, and returns false if
// there is one. Direct regulation needs a heating profile, inverted regulation a cooling one, and
// a negative id means none is set. When both are missing the tab names just the heating profile;
// once that is set, the next run shows the cooling message. A sensor without regulation links
// needs nothing and counts as complete.
bool MyTemperatureSensorWindow::checkProfiles()
{
    if (m_sensor->getNumberOfRegulationLink() == 0)
        return true;
    bool complete = true;
    QTabBar *tabs = ui->tabViewDays->tabBar();
    for (int day = 0; day < MyTemperatureWeekManager::kDays; ++day) {
        const MyTemperatureProfileModel *model = m_dayModels.at(size_t(day));
        // A model's profileChanged is connected before the later days are built, so a change
        // reported during construction must not touch a day that has no view or model yet.
        if (!m_dayViews.at(size_t(day)) || !model)
            continue;
        // Cleared before each check, so a day that has become complete loses its old warning; an
        // invalid colour gives the tab its default text colour back.
        tabs->setTabToolTip(day, QString());
        tabs->setTabTextColor(day, QColor());
        QString missing;
        if (m_sensor->hasDirectRegulation() && model->getHeatingProfileId() < 0)
            missing = tr("A heating profile is required !");
        else if (m_sensor->hasInvertedRegulation() && model->getCoolingProfileId() < 0)
            missing = tr("A cooling profile is required !");
        if (missing.isEmpty())
            continue;
        tabs->setTabToolTip(day, missing);
        tabs->setTabTextColor(day, QColor(QStringLiteral("red")));
        complete = false;
    }
    return complete;
}

void MyTemperatureSensorWindow::initProfileFrames()
{
    const auto init = [](MyTemperatureSensorFrame *frame, MyTemperatureSensorFrame::FrameType type) {
        frame->setAutoFillBackground(false);
        frame->setFrameType(type);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
    };
    init(ui->imgCooling, MyTemperatureSensorFrame::CoolingFrame);
    init(ui->imgHeating, MyTemperatureSensorFrame::HeatingFrame);
}

void MyTemperatureSensorWindow::initProfileListView()
{
    m_profileList.setCurrentProfileModel(m_dayModels.at(0));
    ui->listViewProfile->setModel(&m_profileList);
}

void MyTemperatureSensorWindow::connectSignals()
{
    connect(ui->actionAdd_Modify, &QAction::triggered, this, &MyTemperatureSensorWindow::cb_action_triggered_add_profile);
    connect(ui->actionCopy_setpoint_adjustment, &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_copy_settings_setpoint_adjustment);
    connect(ui->actionCopy_mode_temperature, &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_copy_settings_mode_temperature);
    connect(ui->actionCopy_mode_regulation, &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_copy_settings_mode_regulation);
    connect(ui->actionCopy_all_parameters, &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_copy_all_settings);
    connect(ui->listViewSlaveSensors, &QWidget::customContextMenuRequested, this,
            &MyTemperatureSensorWindow::cb_listview_slaves_display_context_menu);
    connect(ui->tabViewDays, &QTabWidget::currentChanged, this,
            &MyTemperatureSensorWindow::cb_tabview_days_current_changed);
    // Each day view has a menu of its own, but all are wired to the same slots; those for a single
    // day find it through the selected tab.
    for (MyTemperatureSensorChartView *view : m_dayViews) {
        MyTemperatureSensorChartMenu *menu = view->getSensorChartMenu();
        connect(menu->getEraseHeatingAction(), &QAction::triggered, this,
                &MyTemperatureSensorWindow::cb_action_triggered_erase_heating);
        connect(menu->getEraseCoolingAction(), &QAction::triggered, this,
                &MyTemperatureSensorWindow::cb_action_triggered_erase_cooling);
        connect(menu->getEraseAllAction(), &QAction::triggered, this,
                &MyTemperatureSensorWindow::cb_action_triggered_erase_all);
        connect(menu->getCopyAction(), &QAction::triggered, this, &MyTemperatureSensorWindow::cb_action_triggered_copy);
    }
    connect(ui->listViewProfile->getGoToProfilesAction(), &QAction::triggered, this,
            &MyTemperatureSensorWindow::cb_action_triggered_go_to_temperature_profile_window);
    connect(ui->btnSlaveSensorModify, &QPushButton::clicked, this,
            &MyTemperatureSensorWindow::cb_btn_clicked_modify_slaves_list);
}

MyTemperatureProfileModel *MyTemperatureSensorWindow::getCurrentProfileModel() const
{
    // With no tab selected currentIndex is -1, which must not reach at(); callers get null instead
    // and have to check for it.
    const int day = ui->tabViewDays->currentIndex();
    return day >= 0 && day < MyTemperatureWeekManager::kDays ? m_dayModels.at(size_t(day)) : nullptr;
}

MyTemperatureSensorChartView *MyTemperatureSensorWindow::getCurrentChartView() const
{
    const int day = ui->tabViewDays->currentIndex();
    return day >= 0 && day < MyTemperatureWeekManager::kDays ? m_dayViews.at(size_t(day)) : nullptr;
}

void MyTemperatureSensorWindow::cb_tabview_days_current_changed(int index)
{
    if (index < 0 || index >= MyTemperatureWeekManager::kDays)
        return;
    // The rows stay the same, but their colours are worked out from this model, so the view has to
    // be told to ask again.
    m_profileList.setCurrentProfileModel(m_dayModels.at(size_t(index)));
    emit m_profileList.layoutChanged();
}

void MyTemperatureSensorWindow::cb_model_profileChanged()
{
    checkProfiles();
}

void MyTemperatureSensorWindow::refreshProfileListView()
{
    emit m_profileList.layoutChanged();
}

// Changes just the open day's model; the sensor keeps its heating profile until saveSensor writes
// the week. The list is refreshed because its colours depend on the ids in that model.
void MyTemperatureSensorWindow::cb_action_triggered_erase_heating()
{
    if (MyTemperatureProfileModel *model = getCurrentProfileModel())
        model->clearHeatingProfile();
    if (MyTemperatureSensorChartView *view = getCurrentChartView())
        view->autoScaleWeekChart();
    refreshProfileListView();
}

void MyTemperatureSensorWindow::cb_action_triggered_erase_cooling()
{
    if (MyTemperatureProfileModel *model = getCurrentProfileModel())
        model->clearCoolingProfile();
    if (MyTemperatureSensorChartView *view = getCurrentChartView())
        view->autoScaleWeekChart();
    refreshProfileListView();
}

// Goes through the models of the whole week, not just the open tab. Leaving without saving still
// keeps the sensor's own week.
void MyTemperatureSensorWindow::eraseAllProfiles()
{
    for (MyTemperatureProfileModel *model : m_dayModels) {
        model->clearHeatingProfile();
        model->clearCoolingProfile();
    }
}

void MyTemperatureSensorWindow::cb_action_triggered_erase_all()
{
    eraseAllProfiles();
    refreshProfileListView();
}

int MyTemperatureSensorWindow::runDialog(QDialog *dialog)
{
    dialog->setModal(true);
    return m_runDialog ? m_runDialog(dialog) : dialog->exec();
}

void MyTemperatureSensorWindow::cb_action_triggered_copy()
{
    const MyTemperatureProfileModel *model = getCurrentProfileModel();
    if (!model)
        return;
    // The ids come from the day model, not from the sensor, so a profile dropped or erased but not
    // yet saved is taken into account by the copy.
    MyTemperatureProfileCopyDialog dialog(m_oif, m_sensor, MyOvEnum::OneWeekOfProfile(ui->tabViewDays->currentIndex()),
                                          model->getHeatingProfileId(), model->getCoolingProfileId(), this);
    connect(&dialog, &MyTemperatureProfileCopyDialog::newHeatingProfileLoadedInCurrentSensor, this,
            &MyTemperatureSensorWindow::cb_copy_dialog_new_heating_profile_loaded_in_current_sensor);
    connect(&dialog, &MyTemperatureProfileCopyDialog::newCoolingProfileLoadedInCurrentSensor, this,
            &MyTemperatureSensorWindow::cb_copy_dialog_new_cooling_profile_loaded_in_current_sensor);
    runDialog(&dialog);
}

// The copy dialog has written the day into the sensor: its chart follows,
// also when the day was emptied, or OK would write the old profile back.
void MyTemperatureSensorWindow::reloadCopiedDay(int day, bool cooling)
{
    if (day < 0 || day >= MyTemperatureWeekManager::kDays)
        return;
    MyTemperatureProfileModel *model = m_dayModels.at(size_t(day));
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    // Read from the sensor, where the copy dialog has put it, since the model still holds the
    // choice from before.
    const int id = cooling ? m_sensor->getCoolingProfile(day) : m_sensor->getHeatingProfile(day);
    if (!m_oif->getGlobalData()->getTempProfileById(profile, id)) {
        qInfo() << (cooling ? "No cooling profile to copy for day" : "No heating profile to copy for day") << day;
        if (cooling)
            model->clearCoolingProfile();
        else
            model->clearHeatingProfile();
        return;
    }
    if (cooling)
        model->loadCoolingProfile(profile);
    else
        model->loadHeatingProfile(profile);
}

void MyTemperatureSensorWindow::cb_copy_dialog_new_heating_profile_loaded_in_current_sensor(
    const MyOvEnum::OneWeekOfProfile &day)
{
    reloadCopiedDay(day, false);
}

void MyTemperatureSensorWindow::cb_copy_dialog_new_cooling_profile_loaded_in_current_sensor(
    const MyOvEnum::OneWeekOfProfile &day)
{
    reloadCopiedDay(day, true);
}

void MyTemperatureSensorWindow::cb_action_triggered_add_profile()
{
    MyTemperatureProfileWindow window(m_oif, this, Qt::WindowFlags(), m_prompts);
    window.openFirstProfile();
    if (runDialog(&window) == QDialog::Accepted)
        m_oif->setModified(true);
    // Done whatever the dialog's result, since profiles may have changed there: the models are
    // reloaded first, then the tabs are judged by the ids that remain, and the list is rebuilt
    // last.
    reloadDayProfiles();
    checkProfiles();
    m_profileList.refreshProfileList();
}

void MyTemperatureSensorWindow::cb_action_triggered_go_to_temperature_profile_window()
{
    // Taken before the window opens: refreshProfileList rebuilds the rows and may reorder them, so
    // a row number would no longer serve. The id finds the row again afterwards, or none if the
    // profile is gone.
    const int id = ui->listViewProfile->currentIndex().data(Qt::UserRole).toInt();
    MyTemperatureProfileWindow window(m_oif, this, Qt::WindowFlags(), m_prompts);
    window.openProfile(m_oif->getGlobalData()->getTempProfileIndexById(id));
    runDialog(&window);
    reloadDayProfiles();
    m_profileList.refreshProfileList();
    const QModelIndex shown = m_profileList.getIndexOfProfile(id);
    if (shown.isValid())
        ui->listViewProfile->setCurrentIndex(shown);
}

void MyTemperatureSensorWindow::reloadDayProfiles()
{
    const MyGlobalData *global = m_oif->getGlobalData();
    for (MyTemperatureProfileModel *model : m_dayModels) {
        // The ids have to be read before the reset, since the profiles are looked up again by
        // them. They come from the model rather than the sensor, so unsaved choices survive; a
        // profile that no longer exists is not loaded again.
        const int heating = model->getHeatingProfileId();
        const int cooling = model->getCoolingProfileId();
        model->resetProfile();
        QExplicitlySharedDataPointer<MyTempProfileItem> profile;
        if (global->getTempProfileById(profile, heating))
            model->loadHeatingProfile(profile);
        profile.reset();
        if (global->getTempProfileById(profile, cooling))
            model->loadCoolingProfile(profile);
    }
}

void MyTemperatureSensorWindow::saveWeekProfiles()
{
    const MyGlobalData *global = m_oif->getGlobalData();
    for (int day = 0; day < MyTemperatureWeekManager::kDays; ++day) {
        // A day without a profile is not skipped: its id is handed on like any other, so that an
        // erased day reaches the sensor too.
        const MyTemperatureProfileModel *model = m_dayModels.at(size_t(day));
        MyTemperatureWeekManager::setCoolingDay(m_sensor, global, day, model->getCoolingProfileId());
        MyTemperatureWeekManager::setHeatingDay(m_sensor, global, day, model->getHeatingProfileId());
    }
}

int MyTemperatureSensorWindow::checkedTemperatureModes() const
{
    // Automatic, comfort, absence and frost are worth 1, 2, 4 and 8, so comfort and frost ticked
    // give 10. The weights must add up to kTemperatureModeBoxes, 15, against which the written
    // mask is inverted.
    return (ui->cbAutomatic->isChecked() ? 1 : 0) | (ui->cbComfort->isChecked() ? 2 : 0)
        | (ui->cbAbsence->isChecked() ? 4 : 0) | (ui->cbFrost->isChecked() ? 8 : 0);
}

int MyTemperatureSensorWindow::checkedRegulationModes() const
{
    int value = 0;
    for (MyOvEnum::ModeRegulation mode : m_sensor->getParamSensor()->getRegulationModes()) {
        const auto *box = ui->tabRegulMode->findChild<QCheckBox *>(getDynamicCheckBoxName(mode));
        if (box && box->isChecked())
            value |= QParamSensor::getRegulationModeBit(mode);
    }
    return value;
}

// Writes what the window holds to the module, the sensor and the installation without asking
// anything; the questions belong to accept and closeEvent. The profiles come from the day models,
// the temperatures through writtenTemperature, so a value nobody edited goes back as it was
// stored.
void MyTemperatureSensorWindow::saveSensor()
{
    m_module->setName(ui->editSensorSettingsModName->text());
    m_sensor->setName(ui->editSensorSettingsIoName->text());
    m_voiceForm->accept();

    QParamSensor *param = m_sensor->getParamSensor();
    MyParamGlobal *global = m_oif->getParamGlobal();
    param->setAdjustment(writtenTemperature(ui->sbAdjustment));
    param->setHysteresis(writtenTemperature(ui->sbHysteresis));
    global->setAbsenceHeatingSetPoint(writtenTemperature(ui->sbAbsenceHeating));
    global->setAbsenceCoolingSetPoint(writtenTemperature(ui->sbAbsenceCooling));
    global->setFrostSetPoint(writtenTemperature(ui->sbFrost));

    copySetPointAdjustment(m_sensor);
    param->setProfileSetPointAtMidnight(ui->checkBoxProfileAtmidnight->isChecked());
    if (m_sensor->getTypeModuleOfParent() != kAirConditionerModule)
        global->setSetPointIncrement(writtenTemperature(ui->sbSetpoint));

    // OK writes whole masks, as the window said when it opened
    param->setTemperatureModeMask(writtenTemperatureModeMask());
    param->setRegulationModeMask(writtenRegulationModeMask());
    saveWeekProfiles();
    // the flag, not only the signal: the title and the save question before
    // a transfer or a read both follow it
    m_oif->setModified(true);
    // Set here alone, because the dialog's result does not tell: accept also closes with Accepted
    // after a No, when nothing was written.
    m_saved = true;
}

// m_prompts, when set, answers in place of a real box and is not told about the warning flag. The
// plain box at the end shows the text alone; the title is used by the other two ways.
QMessageBox::StandardButton MyTemperatureSensorWindow::askUser(const QString &title, const QString &text,
                                                               bool warning)
{
    const QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    if (m_prompts)
        return m_prompts->ask(nullptr, title, text, buttons, QMessageBox::NoButton);
    if (warning)
        return QMessageBox::warning(nullptr, title, text, buttons, QMessageBox::NoButton);
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(buttons);
    // Escape counts as Cancel, the button QMessageBox picks for it, and so keeps the window open.
    return QMessageBox::StandardButton(box.exec());
}

// Saves and closes, asking first when checkWeek throws because heating and cooling overlap on some
// day. Cancel returns to the window with nothing written, No closes without saving and Yes saves
// the overlapping week. The handler returns by itself, so the plain save at the end runs just for
// a week that passed the check.
void MyTemperatureSensorWindow::accept()
{
    try {
        MyTemperatureWeekManager().checkWeek(m_dayModels);
    } catch (MyTemperatureWeekManagerException) {
        const QMessageBox::StandardButton answer = askUser(
            QString(),
            tr("Heating and cooling profiles are overlapping for some days of the week. Do you really want to save "
               "the changes ?"),
            false);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes)
            saveSensor();
        QDialog::accept();
        return;
    }
    saveSensor();
    QDialog::accept();
}

void MyTemperatureSensorWindow::closeEvent(QCloseEvent *event)
{
    const QMessageBox::StandardButton answer =
        askUser(tr("Warning"), tr("Do you want to save sensor modifications ?"), true);
    if (answer == QMessageBox::Cancel) {
        event->ignore();
        return;
    }
    // After a No the edits are dropped, but actions that took effect at once, such as copying
    // settings, are not undone.
    if (answer == QMessageBox::Yes)
        saveSensor();
    QDialog::closeEvent(event);
}

void MyTemperatureSensorWindow::cb_action_triggered_copy_settings_setpoint_adjustment()
{
    // Written to the listed sensors right away, from the boxes as they stand, including edits not
    // yet saved for this sensor.
    for (QTempIo *target : getTempIoList(m_oif))
        copySetPointAdjustment(target);
    m_oif->setModified(true);
}

// The set-point limits and increment the window holds, a kept value as kept.
void MyTemperatureSensorWindow::copySetPointAdjustment(QTempIo *target) const
{
    QParamSensor *param = target->getParamSensor();
    param->setMaxHeatSetPoint(writtenTemperature(ui->sbHeatingMax));
    param->setMinHeatSetPoint(writtenTemperature(ui->sbHeatingMin));
    param->setMaxCoolSetPoint(writtenTemperature(ui->sbCoolingMax));
    param->setMinCoolSetPoint(writtenTemperature(ui->sbCoolingMin));
    target->setSetPointIncrement(writtenTemperature(ui->sbSetpoint));
}

void MyTemperatureSensorWindow::cb_action_triggered_copy_settings_mode_temperature()
{
    // Unlike writtenTemperatureModeMask, this complements the whole number: with all four boxes
    // ticked the low byte is 0xf0, where OK writes 0x00. The four low bits agree in both.
    const int mask = ~checkedTemperatureModes();
    for (QTempIo *target : getTempIoList(m_oif))
        target->getParamSensor()->setTemperatureModeMask(mask);
    m_oif->setModified(true);
}

void MyTemperatureSensorWindow::cb_action_triggered_copy_settings_mode_regulation()
{
    // The ticks cover the modes this sensor offers; the bits of all others are set, which hides
    // those modes in the targets too.
    const int mask = ~checkedRegulationModes();
    for (QTempIo *target : getTempIoList(m_oif))
        target->getParamSensor()->setRegulationModeMask(mask);
    m_oif->setModified(true);
}

void MyTemperatureSensorWindow::cb_action_triggered_copy_all_settings()
{
    // Built from the three single actions, so a further group of settings needs its own call here.
    // Profiles, names, adjustment and hysteresis are not copied.
    cb_action_triggered_copy_settings_setpoint_adjustment();
    cb_action_triggered_copy_settings_mode_temperature();
    cb_action_triggered_copy_settings_mode_regulation();
}

void MyTemperatureSensorWindow::cb_listview_slaves_display_context_menu(const QPoint &pos)
{
    QMenu menu;
    menu.addAction(tr("Delete all slave sensors"), this, &MyTemperatureSensorWindow::cb_action_triggered_remove_all_slaves);
    // exec waits until the menu is closed, so a local menu is enough. A scroll area reports the
    // position in viewport coordinates, hence the mapping through viewport().
    menu.exec(ui->listViewSlaveSensors->viewport()->mapToGlobal(pos));
}

void MyTemperatureSensorWindow::cb_btn_clicked_modify_slaves_list()
{
    MyTemperatureSlaveDialog dialog(m_oif, m_sensor, this);
    if (runDialog(&dialog) != QDialog::Accepted)
        return;
    fillUiFieldsForSlaveSensors();
    m_oif->setModified(true);
}

void MyTemperatureSensorWindow::cb_action_triggered_remove_all_slaves()
{
    // The sensor's list, the shown names and the page are changed together, without waiting for
    // OK; page 0 is the one fillUiFieldsForSlaveSensors picks when there are no slaves.
    m_sensor->getSlaveList().clear();
    ui->listViewSlaveSensors->clear();
    ui->stackedSlaveSensor->setCurrentIndex(0);
    m_oif->setModified(true);
}
