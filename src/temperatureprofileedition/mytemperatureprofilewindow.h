#ifndef MYTEMPERATUREPROFILEWINDOW_H
#define MYTEMPERATUREPROFILEWINDOW_H

#include <QActionGroup>
#include <QDialog>
#include <QMessageBox>

#include "mytemperatureprofilelistmanager.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureprofilesaver.h"

class MyOifManager;
class MyTemperatureSeries;
class UserPrompts;

namespace Ui {
class MyTemperatureProfileWindow;
}

// The editor of the installation's day profiles: one profile at a time on a
// chart and in a table; New, Save, Remove, Flush chart and a switch between
// profiles. Saves and removals write the installation at once.
class MyTemperatureProfileWindow : public QDialog
{
    Q_OBJECT
public:
    // `prompts` answers the boxes (real boxes when null).
    explicit MyTemperatureProfileWindow(MyOifManager *oif, QWidget *parent = nullptr,
                                        Qt::WindowFlags f = Qt::WindowFlags(), UserPrompts *prompts = nullptr);
    ~MyTemperatureProfileWindow() override;

    void openProfile(const int &index);
    void openFirstProfile() { openProfile(0); }

    MyTemperatureProfileModel *getModel() { return &m_model; }
    MyTemperatureProfileListManager *getListManager() { return &m_listManager; }
    MyTemperatureProfileSaver *getSaver() { return &m_saver; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void accept() override;
    void cb_action_new_triggered(bool checked = false);
    void cb_action_save_triggered(bool checked = false);
    void cb_action_remove_triggered(bool checked = false);
    void cb_action_flush_chart_triggered(bool checked = false);
    void cb_action_t_scale_auto_triggered(bool checked = false);
    void cb_action_t_scale_0_30_triggered(bool checked = false);
    void cb_action_t_scale__20_80_triggered(bool checked = false);
    void cb_action_t_scale_0_100_triggered(bool checked = false);
    void cb_action_resolution_5_min(bool checked = false);
    void cb_action_resolution_15_min(bool checked = false);
    void cb_action_resolution_1_C(bool checked = false);
    void cb_action_resolution_5_C(bool checked = false);
    void cb_profile_action_group_triggered(QAction *action);
    void cb_text_edit_profile_name_edited(const QString &text);
    void cb_model_series_added(MyTemperatureSeries *series);
    void cb_model_series_removed();
    void cb_model_selected_series(int index);
    void cb_tableview_clicked(const QModelIndex &index);
    void cb_tableview_activated(const QModelIndex &index);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectActions();
    void initParameterGroups();
    void applyProfileState();
    void applyNoProfileState();
    void applyEditability();
    void rebuildEntries();
    void addEntry(const QString &name);
    void removeEntry(int position);
    bool maybeSave();
    void save();
    void dropModifications();
    QMessageBox::StandardButton ask(const QString &title, const QString &text, QMessageBox::StandardButtons buttons);
    void tell(const QString &title, const QString &text);

    Ui::MyTemperatureProfileWindow *ui;
    QActionGroup m_entries;
    QActionGroup m_scales;
    QActionGroup m_temperatureSteps;
    QActionGroup m_timeSteps;
    MyTemperatureProfileModel m_model;
    MyTemperatureProfileListManager m_listManager;
    MyTemperatureProfileSaver m_saver;
    UserPrompts *m_prompts = nullptr;
};

#endif // MYTEMPERATUREPROFILEWINDOW_H
