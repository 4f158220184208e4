#ifndef MYTEMPERATURESENSORWINDOW_H
#define MYTEMPERATURESENSORWINDOW_H

#include <QDialog>
#include <QHash>
#include <QMessageBox>
#include <QStringList>
#include <array>
#include <functional>

#include "Tools/myovenum.h"
#include "Widgets/untouched.h"
#include "mytemperaturesensorprofilemodel.h"
#include "mytemperatureweekmanager.h"

class MyOifManager;
class MyParamGlobal;
class MyTemperatureProfileModel;
class MyTemperatureSensorChartView;
class MyVoiceAssistantIoConfigForm;
class QBaseModule;
class QTempIo;
class UserPrompts;

namespace Ui {
class MyTemperatureSensorDialog;
}

// The settings of one temperature sensor: names, calibration, set-point
// limits and increment, displayed modes, voice assistant, slave sensors, and
// the heating and cooling profile of each day of its week. The fields and
// the week are written on OK; the copy actions and the slave removal write
// at once.
class MyTemperatureSensorWindow : public QDialog
{
    Q_OBJECT
public:
    // `prompts` answers the questions (real boxes when null).
    MyTemperatureSensorWindow(MyOifManager *oif, QTempIo *sensor, QWidget *parent, UserPrompts *prompts = nullptr);
    ~MyTemperatureSensorWindow() override;

    MyTemperatureProfileModel *getCurrentProfileModel() const;
    MyTemperatureSensorChartView *getCurrentChartView() const;
    MyTemperatureProfileModel *getDayModel(int day) const { return m_dayModels.at(size_t(day)); }
    MyTemperatureSensorProfileModel *getProfileListModel() { return &m_profileList; }
    QTempIo *getTemperatureIo() const { return m_sensor; }
    MyParamGlobal *getParamGlobal() const;
    // The window wrote its fields: on OK, or on the close button answered Yes
    // (which returns Rejected).
    bool isSaved() const { return m_saved; }

    // The object name of a regulation mode's box, as "dynCbAutoHVAC".
    static QString getDynamicCheckBoxName(int mode);
    // Display order of the regulation modes; -1 for a mode not shown.
    static int getRegulationModeOrder(int mode);

    // Runs the window's own dialogs (copy, profile window); exec when empty.
    void setDialogRunner(std::function<int(QDialog *)> runner) { m_runDialog = std::move(runner); }

    bool checkProfiles();
    void eraseAllProfiles();
    void reloadDayProfiles();
    void saveWeekProfiles();

public slots:
    void accept() override;
    void cb_action_triggered_add_profile();
    void cb_action_triggered_copy_settings_setpoint_adjustment();
    void cb_action_triggered_copy_settings_mode_temperature();
    void cb_action_triggered_copy_settings_mode_regulation();
    void cb_action_triggered_copy_all_settings();
    void cb_listview_slaves_display_context_menu(const QPoint &pos);
    void cb_action_triggered_remove_all_slaves();
    void cb_btn_clicked_modify_slaves_list();
    void cb_tabview_days_current_changed(int index);
    void cb_model_profileChanged();
    void cb_action_triggered_erase_heating();
    void cb_action_triggered_erase_cooling();
    void cb_action_triggered_erase_all();
    void cb_action_triggered_copy();
    void cb_action_triggered_go_to_temperature_profile_window();
    void cb_copy_dialog_new_heating_profile_loaded_in_current_sensor(const MyOvEnum::OneWeekOfProfile &day);
    void cb_copy_dialog_new_cooling_profile_loaded_in_current_sensor(const MyOvEnum::OneWeekOfProfile &day);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createRegulationModeBoxes();
    void fillUiFieldsForSensorSettings();
    void fillUiFieldsForTabSettings();
    QStringList fillUiFieldsForTabSetpointAdjustment();
    QStringList maskNotes() const;
    int writtenTemperatureModeMask() const;
    int writtenRegulationModeMask() const;
    void fillUiFieldsForTabModeTemperature();
    void fillUiFieldsForTabModeRegulation();
    void fillUiFieldsForSlaveSensors();
    void createDayProfileView(int day);
    void createDayProfileViews();
    void initProfileFrames();
    void initProfileListView();
    void connectSignals();
    void refreshProfileListView();
    void saveSensor();
    void showTemperature(QDoubleSpinBox *box, double stored);
    double writtenTemperature(const QDoubleSpinBox *box) const;
    void copySetPointAdjustment(QTempIo *target) const;
    int checkedTemperatureModes() const;
    int checkedRegulationModes() const;
    int runDialog(QDialog *dialog);
    void reloadCopiedDay(int day, bool cooling);
    QMessageBox::StandardButton askUser(const QString &title, const QString &text, bool warning);

    Ui::MyTemperatureSensorDialog *ui;
    MyVoiceAssistantIoConfigForm *m_voiceForm = nullptr;
    MyOifManager *m_oif = nullptr;
    QBaseModule *m_module = nullptr;
    QTempIo *m_sensor = nullptr;
    UserPrompts *m_prompts = nullptr;
    std::function<int(QDialog *)> m_runDialog;
    std::array<MyTemperatureSensorChartView *, MyTemperatureWeekManager::kDays> m_dayViews{};
    MyTemperatureWeekManager::Week m_dayModels{};
    MyTemperatureSensorProfileModel m_profileList;
    // the installer's edits of the boxes that may hold a kept value
    Untouched::Edits m_edits;
    // what the temperature boxes were given when the window opened
    QHash<const QDoubleSpinBox *, double> m_storedTemperatures;
    bool m_saved = false;
};

#endif // MYTEMPERATURESENSORWINDOW_H
