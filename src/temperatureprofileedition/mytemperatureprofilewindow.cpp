/*
 * Runs the profile editor: menu actions, name field, chart and table feed one model, while
 * m_listManager tracks which profile is shown and m_saver writes it and holds the saved and new
 * flags. Chart changes come back as seriesAdded and seriesRemoved, which mark the profile unsaved,
 * also while one is being loaded; code that opens a profile therefore calls setSaved afterwards.
 * The entries in m_entries stand in the same order as the profile names and keep the stored name
 * until a save. Starting a new profile, switching and closing ask through maybeSave first.
 */
#include "mytemperatureprofilewindow.h"
#include "ui_mytemperatureprofilewindow.h"

#include <QCloseEvent>

#include "mytemperatureseries.h"
#include "userprompts.h"

MyTemperatureProfileWindow::MyTemperatureProfileWindow(MyOifManager *oif, QWidget *parent, Qt::WindowFlags f,
                                                       UserPrompts *prompts)
    : QDialog(parent, f), ui(new Ui::MyTemperatureProfileWindow), m_entries(this), m_scales(this),
      m_temperatureSteps(this), m_timeSteps(this), m_model(nullptr), m_listManager(&m_model, oif),
      m_saver(&m_model, oif), m_prompts(prompts)
{
    ui->setupUi(this);
    connectActions();
    initParameterGroups();
    // textEdited fires only for typing, not for setText, so showing another profile's name does
    // not mark it unsaved.
    connect(ui->editNewProfile, &QLineEdit::textEdited, this,
            &MyTemperatureProfileWindow::cb_text_edit_profile_name_edited);
    m_model.setChartView(ui->chartView);
    ui->chartView->setModel(&m_model);
    ui->tableView->setModel(&m_model);
    connect(&m_model, &MyTemperatureProfileModel::selectedSeries, this,
            &MyTemperatureProfileWindow::cb_model_selected_series);
    connect(ui->tableView, &QAbstractItemView::clicked, this, &MyTemperatureProfileWindow::cb_tableview_clicked);
    connect(ui->tableView, &QAbstractItemView::activated, this, &MyTemperatureProfileWindow::cb_tableview_activated);
    connect(&m_model, &MyTemperatureProfileModel::seriesAdded, this, &MyTemperatureProfileWindow::cb_model_series_added);
    connect(&m_model, &MyTemperatureProfileModel::seriesRemoved, this,
            &MyTemperatureProfileWindow::cb_model_series_removed);
    m_model.resetProfile();
    for (QWidget *watched : {static_cast<QWidget *>(ui->editNewProfile), static_cast<QWidget *>(ui->chartView),
                             static_cast<QWidget *>(ui->tableView)})
        watched->installEventFilter(this);
}

MyTemperatureProfileWindow::~MyTemperatureProfileWindow()
{
    // The members are destroyed before the child widgets, so the chart view outlives m_model; both
    // links are cut here so that neither side follows a dead pointer.
    ui->chartView->setModel(nullptr);
    m_model.setChartView(nullptr);
    delete ui;
}

void MyTemperatureProfileWindow::connectActions()
{
    using W = MyTemperatureProfileWindow;
    const QList<QPair<QAction *, void (W::*)(bool)>> slots_{
        {ui->actionNew, &W::cb_action_new_triggered},
        {ui->actionSave, &W::cb_action_save_triggered},
        {ui->actionRemove, &W::cb_action_remove_triggered},
        {ui->actionFlush_chart, &W::cb_action_flush_chart_triggered},
        {ui->actionAuto, &W::cb_action_t_scale_auto_triggered},
        {ui->action0_30_C, &W::cb_action_t_scale_0_30_triggered},
        {ui->action_20_80_C, &W::cb_action_t_scale__20_80_triggered},
        {ui->action0_100_C, &W::cb_action_t_scale_0_100_triggered},
        {ui->action5_min, &W::cb_action_resolution_5_min},
        {ui->action15_min, &W::cb_action_resolution_15_min},
        {ui->action1_C, &W::cb_action_resolution_1_C},
        {ui->action5_C, &W::cb_action_resolution_5_C}};
    for (const auto &entry : slots_)
        connect(entry.first, &QAction::triggered, this, entry.second);
    connect(&m_entries, &QActionGroup::triggered, this, &W::cb_profile_action_group_triggered);
}

// Marks the menu entries that match the view's present settings and moves a value without an entry
// to a listed one: a time step of 10 becomes 5, an unknown scale mode becomes 1. setChecked does
// not emit triggered, so no handler runs here.
void MyTemperatureProfileWindow::initParameterGroups()
{
    MyTemperatureChartView *view = ui->chartView;
    for (QAction *action : {ui->action0_30_C, ui->action_20_80_C, ui->action0_100_C, ui->actionAuto})
        m_scales.addAction(action);
    switch (view->getScaleMode()) {
    case 2:
        ui->action0_30_C->setChecked(true);
        break;
    case 3:
        ui->action_20_80_C->setChecked(true);
        break;
    case 4:
        ui->action0_100_C->setChecked(true);
        break;
    default:
        if (view->getScaleMode() != 1)
            view->setScaleMode(1);
        ui->actionAuto->setChecked(true);
        break;
    }
    m_timeSteps.addAction(ui->action5_min);
    m_timeSteps.addAction(ui->action15_min);
    if (view->getTimeStep() == 15) {
        ui->action15_min->setChecked(true);
    } else {
        view->setTimeStep(5);
        ui->action5_min->setChecked(true);
    }
    m_temperatureSteps.addAction(ui->action1_C);
    m_temperatureSteps.addAction(ui->action5_C);
    if (view->getTemperatureStep() == 5) {
        ui->action5_C->setChecked(true);
    } else {
        view->setTemperatureStep(1);
        ui->action1_C->setChecked(true);
    }
    for (QActionGroup *group : {&m_entries, &m_scales, &m_timeSteps, &m_temperatureSteps})
        group->setExclusive(true);
    ui->menuProfile_2->setEnabled(true);
}

QMessageBox::StandardButton MyTemperatureProfileWindow::ask(const QString &title, const QString &text,
                                                            QMessageBox::StandardButtons buttons)
{
    if (m_prompts)
        return m_prompts->ask(nullptr, title, text, buttons, QMessageBox::NoButton);
    return QMessageBox::warning(nullptr, title, text, buttons, QMessageBox::NoButton);
}

void MyTemperatureProfileWindow::tell(const QString &title, const QString &text)
{
    if (m_prompts)
        m_prompts->tell(nullptr, QMessageBox::Warning, title, text);
    else
        QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

// Index -1 only loads the names and leaves no profile shown; the window ends in the same state
// when the requested profile is not selected.
void MyTemperatureProfileWindow::openProfile(const int &index)
{
    bool selected = false;
    if (index == -1)
        m_listManager.loadProfileNames();
    else
        selected = m_listManager.loadAndSelectProfile(index);
    // Loading fills the chart and thereby marks the profile unsaved, so the flag is set back after
    // it and before applyProfileState reads it for the Save action.
    m_saver.setSaved();
    rebuildEntries();
    if (selected) {
        applyProfileState();
        // Has to come second: applyProfileState enables the widgets that a refusal must disable
        // again.
        applyEditability();
    } else {
        applyNoProfileState();
    }
}

// A stored profile the chart would change is shown by its name only and
// cannot be edited or saved, only removed; the installer is told why.
void MyTemperatureProfileWindow::applyEditability()
{
    const QString refusal = m_listManager.getRefusal();
    for (QWidget *widget : {static_cast<QWidget *>(ui->menuParameters), static_cast<QWidget *>(ui->editNewProfile),
                            static_cast<QWidget *>(ui->chartView), static_cast<QWidget *>(ui->tableView)})
        widget->setEnabled(refusal.isEmpty());
    if (refusal.isEmpty())
        return;
    ui->actionSave->setEnabled(false);
    ui->actionFlush_chart->setEnabled(false);
    const QString title = tr("Profile not editable");
    const QString text = tr("The profile \"%1\" cannot be edited here without changing its time slots: %2. It is "
                            "kept as it is.")
                             .arg(m_listManager.getCurrentProfileName(), refusal);
    tell(title, text);
}

// Leaves Flush chart alone, which the seriesAdded and seriesRemoved handlers keep in step with the
// chart.
void MyTemperatureProfileWindow::applyProfileState()
{
    ui->actionSave->setEnabled(!m_saver.isSaved());
    ui->actionRemove->setEnabled(true);
    for (QWidget *widget : {static_cast<QWidget *>(ui->menuParameters), static_cast<QWidget *>(ui->editNewProfile),
                            static_cast<QWidget *>(ui->chartView), static_cast<QWidget *>(ui->tableView)})
        widget->setEnabled(true);
    ui->editNewProfile->setText(m_listManager.getCurrentProfileName());
    ui->menuOther_profiles->setEnabled(true);
}

void MyTemperatureProfileWindow::applyNoProfileState()
{
    for (QAction *action : {ui->actionSave, ui->actionRemove, ui->actionFlush_chart})
        action->setEnabled(false);
    for (QWidget *widget : {static_cast<QWidget *>(ui->menuParameters), static_cast<QWidget *>(ui->editNewProfile),
                            static_cast<QWidget *>(ui->chartView), static_cast<QWidget *>(ui->tableView)})
        widget->setEnabled(false);
    ui->editNewProfile->clear();
    ui->menuOther_profiles->setEnabled(false);
}

// The group and the menu get the entry at their end. Its position in the group is what ties it to
// a profile name, so entries may only be added or removed in step with the names.
void MyTemperatureProfileWindow::addEntry(const QString &name)
{
    auto *entry = new QAction(name, this);
    entry->setCheckable(false);
    m_entries.addAction(entry);
    ui->menuOther_profiles->addAction(entry);
}

void MyTemperatureProfileWindow::rebuildEntries()
{
    // actions() returns a copy of the list, so removing from the group does not disturb the loop.
    for (QAction *entry : m_entries.actions()) {
        m_entries.removeAction(entry);
        entry->deleteLater();
    }
    ui->menuOther_profiles->clear();
    for (const QString &name : m_listManager.getProfileNameList())
        addEntry(name);
}

void MyTemperatureProfileWindow::removeEntry(int position)
{
    const QList<QAction *> entries = m_entries.actions();
    if (position < 0 || position >= entries.size())
        return;
    QAction *entry = entries.at(position);
    ui->menuOther_profiles->removeAction(entry);
    m_entries.removeAction(entry);
    entry->deleteLater();
}

void MyTemperatureProfileWindow::save()
{
    const QString name = m_listManager.getCurrentProfileName();
    const int position = m_listManager.getCurrentIndex();
    if (m_saver.isNew()) {
        // A new name is the last in the list, so the entry added here lands at the current
        // position. With two stored profiles the new one has position 2, and so has its entry.
        addEntry(name);
        m_saver.saveNewProfile(name);
    } else {
        m_saver.updateProfile(name, position);
    }
    const QList<QAction *> entries = m_entries.actions();
    // After a rename the entry takes the new name only here; until then it holds the stored one
    // that dropModifications needs.
    if (position >= 0 && position < entries.size())
        entries.at(position)->setText(name);
    ui->actionSave->setEnabled(false);
    ui->actionRemove->setEnabled(true);
    ui->menuOther_profiles->setEnabled(true);
}

// A new profile leaves the list; a stored one takes its stored name back.
void MyTemperatureProfileWindow::dropModifications()
{
    if (m_saver.isNew()) {
        m_listManager.removeCurrentProfileName();
        m_saver.dropNew();
        return;
    }
    const QList<QAction *> entries = m_entries.actions();
    const int position = m_listManager.getCurrentIndex();
    // Renaming A to B changes the list at once but not the menu entry, so its text A is put back.
    if (position >= 0 && position < entries.size())
        m_listManager.renameCurrentProfile(entries.at(position)->text());
}

// True means the caller may go on, because nothing was unsaved, the changes were written or they
// were given up. False means the user did not agree, and the caller has to leave everything as it
// is. After No the saved flag itself is not touched.
bool MyTemperatureProfileWindow::maybeSave()
{
    if (m_saver.isSaved())
        return true;
    const QMessageBox::StandardButton answer =
        ask(tr("Warning"), tr("Do you want to save profile modifications ?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) {
        save();
        return true;
    }
    if (answer == QMessageBox::No) {
        dropModifications();
        return true;
    }
    return false;
}

void MyTemperatureProfileWindow::cb_action_save_triggered(bool)
{
    save();
}

void MyTemperatureProfileWindow::cb_action_new_triggered(bool)
{
    if (!maybeSave())
        return;
    m_listManager.addNewProfile();
    m_saver.setNew();
    m_saver.setUnsaved();
    applyProfileState();
    // applyProfileState enables too much for a profile that is not stored yet: there are others to
    // switch to only if the list holds more than the new name, there is nothing to remove, and
    // nothing to flush until a range is added.
    ui->menuOther_profiles->setEnabled(m_listManager.getProfileNameList().size() > 1);
    ui->actionRemove->setEnabled(false);
    ui->actionFlush_chart->setEnabled(false);
}

void MyTemperatureProfileWindow::cb_profile_action_group_triggered(QAction *action)
{
    // This position stays valid across maybeSave, as saving adds and dropping removes only the new
    // profile at the end of the list.
    const int position = m_entries.actions().indexOf(action);
    if (position == m_listManager.getCurrentIndex())
        return;
    if (!maybeSave())
        return;
    m_listManager.selectProfile(position);
    m_saver.setSaved();
    ui->editNewProfile->setText(m_listManager.getCurrentProfileName());
    ui->actionSave->setEnabled(false);
    ui->actionRemove->setEnabled(true);
    applyEditability();
}

void MyTemperatureProfileWindow::cb_action_remove_triggered(bool)
{
    // Kept for all steps below, since removeCurrentProfileName may change the current index before
    // the menu entry is removed.
    const int position = m_listManager.getCurrentIndex();
    // Only a profile in use is asked about; an unused one goes at once, and unsaved changes to it
    // are not offered for saving.
    if (m_listManager.isCurrentProfileUsed()) {
        const QMessageBox::StandardButton answer = ask(
            tr("Warning"),
            tr("This profile is currently used by at least one temperature sensor. If you click 'Yes', this profile "
               "will be removed everywhere."),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
        m_saver.removeProfileFromAllTemperatureSensors(position);
    }
    m_saver.removeProfileFromOif(position);
    m_listManager.removeCurrentProfileName();
    removeEntry(position);
    // Chart changes during the removal may have marked the window unsaved, though the profile
    // shown now has no edits of its own.
    m_saver.setSaved();
    if (m_listManager.hasProfile()) {
        ui->editNewProfile->setText(m_listManager.getCurrentProfileName());
        ui->actionSave->setEnabled(false);
        applyEditability();
    } else {
        applyNoProfileState();
    }
}

void MyTemperatureProfileWindow::cb_action_flush_chart_triggered(bool)
{
    if (ask(tr("Flush chart"), tr("Do you want to remove everything from the chart?"),
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Clears only the chart; the stored profile keeps its slots until the next save.
    m_model.resetProfile();
    ui->actionSave->setEnabled(true);
    ui->actionFlush_chart->setEnabled(!m_model.isEmpty());
    ui->chartView->setDefaultScale();
    // Set here as well, because resetProfile sends no seriesRemoved when the chart was already
    // empty.
    m_saver.setUnsaved();
}

// The four scale handlers use the mode numbers that initParameterGroups reads back: 1 scales
// automatically, 2 to 4 select the fixed scales.
void MyTemperatureProfileWindow::cb_action_t_scale_auto_triggered(bool)
{
    ui->chartView->setScaleMode(1);
}

void MyTemperatureProfileWindow::cb_action_t_scale_0_30_triggered(bool)
{
    ui->chartView->setScaleMode(2);
}

void MyTemperatureProfileWindow::cb_action_t_scale__20_80_triggered(bool)
{
    ui->chartView->setScaleMode(3);
}

void MyTemperatureProfileWindow::cb_action_t_scale_0_100_triggered(bool)
{
    ui->chartView->setScaleMode(4);
}

void MyTemperatureProfileWindow::cb_action_resolution_5_min(bool)
{
    ui->chartView->setTimeStep(5);
    ui->action5_min->setChecked(true);
}

void MyTemperatureProfileWindow::cb_action_resolution_15_min(bool)
{
    ui->chartView->setTimeStep(15);
    ui->action15_min->setChecked(true);
}

void MyTemperatureProfileWindow::cb_action_resolution_1_C(bool)
{
    ui->chartView->setTemperatureStep(1);
    ui->action1_C->setChecked(true);
}

void MyTemperatureProfileWindow::cb_action_resolution_5_C(bool)
{
    ui->chartView->setTemperatureStep(5);
    ui->action5_C->setChecked(true);
}

// Changes only the name in the list; save writes it to the profile and the menu entry.
void MyTemperatureProfileWindow::cb_text_edit_profile_name_edited(const QString &text)
{
    m_listManager.renameCurrentProfile(text);
    m_saver.setUnsaved();
    ui->actionSave->setEnabled(true);
}

void MyTemperatureProfileWindow::cb_model_series_added(MyTemperatureSeries *series)
{
    Q_UNUSED(series)
    m_saver.setUnsaved();
    ui->actionSave->setEnabled(true);
    ui->actionFlush_chart->setEnabled(true);
    // Mode 1 is the automatic scale, which is worked out again after an addition; a fixed scale
    // chosen in the menu stays.
    if (ui->chartView->getScaleMode() == 1)
        ui->chartView->autoScale();
}

void MyTemperatureProfileWindow::cb_model_series_removed()
{
    m_saver.setUnsaved();
    ui->actionSave->setEnabled(true);
    ui->actionFlush_chart->setEnabled(!m_model.isEmpty());
}

// selectRow does not emit clicked, so a selection made in the chart moves the table without coming
// back as another selectSeries.
void MyTemperatureProfileWindow::cb_model_selected_series(int index)
{
    ui->tableView->selectRow(index);
}

void MyTemperatureProfileWindow::cb_tableview_clicked(const QModelIndex &index)
{
    m_model.selectSeries(index.row());
}

void MyTemperatureProfileWindow::cb_tableview_activated(const QModelIndex &index)
{
    m_model.selectSeries(index.row());
}

// Returning true consumes the press, so the widget does not see it; other events, and presses
// while a profile is loaded, go on to the base class.
bool MyTemperatureProfileWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool editing = watched == ui->editNewProfile || watched == ui->chartView || watched == ui->tableView;
    if (editing && event->type() == QEvent::MouseButtonPress && m_listManager.getCurrentIndex() < 0) {
        const QString title = tr("No loaded profile");
        const QString text = tr("Please insert a profile in 'Profile' menu before trying to edit it.");
        tell(title, text);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// An ignored close event keeps the window open, which is how Cancel takes effect.
void MyTemperatureProfileWindow::closeEvent(QCloseEvent *event)
{
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Asks the same question as maybeSave, but No closes the dialog without calling dropModifications
// and leaves the stored profile as it was. Cancel returns before QDialog::accept, so the dialog
// stays open.
void MyTemperatureProfileWindow::accept()
{
    if (m_saver.isSaved()) {
        QDialog::accept();
        return;
    }
    const QMessageBox::StandardButton answer =
        ask(tr("Warning"), tr("Do you want to save profile modifications ?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        save();
    else if (answer != QMessageBox::No)
        return;
    QDialog::accept();
}
