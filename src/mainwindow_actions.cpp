// Menu commands that open a tool dialog. Each command is one row of the
// table below: a row with an opener runs it; a row without one is a dialog
// this build does not have yet, and its action stays disabled with a tool tip
// that says so. Giving a command its dialog is filling in its row.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>

#include "imgimporterdialog.h"
#include "myoifmanager.h"
#include "myupdaterwindow.h"

namespace {

using Opener = void (*)(MainWindow &window);

void openImageImporter(MainWindow &window)
{
    ImgImporterDialog dialog(&window, window.installation()->getModuleList().isEmpty());
    dialog.exec();
}

struct ToolAction {
    const char *action;
    Opener open;
};

const ToolAction kToolActions[] = {
    {"actionRegionalPref", nullptr},
    {"actionTransform_modules", nullptr},
    {"actionSet_clock", nullptr},
    {"actionRestoreSimulation", nullptr},
    {"actionIcon_selection", nullptr},
    {"actionStation_management", nullptr},
    {"actionStation_group", nullptr},
    {"actionContacts", nullptr},
    {"actionWebradio", nullptr},
    {"actionIp_Camera_Management", nullptr},
    {"actionVoice_assistant", nullptr},
    {"actionOHOVIZ_Img_importer", openImageImporter},
    {"actionModules_management", nullptr},
    {"actionTableOfVersions", nullptr},
    {"actionAssignSerial", nullptr},
    {"actionGet_log_file", nullptr},
    {"actionTemperature_profile_dialog", nullptr},
    {"actionLOGINPSW_generator", nullptr},
    {"actionExport", nullptr},
    {"actionChangelog", nullptr},
    {"actionRegenerate_image_DB", nullptr},
    {"actionAbout", nullptr},
    {"actionRead_Application", nullptr},
    {"actionTransfer_Application", nullptr},
    {"actionOrvanta_Scan", nullptr},
    {"actionSysStatus", nullptr},
    {"actionRestartModule", nullptr},
};

const ToolAction *findToolAction(const QString &name)
{
    for (const ToolAction &row : kToolActions) {
        if (name == QLatin1String(row.action))
            return &row;
    }
    return nullptr;
}

} // namespace

QString MainWindow::notAvailableText()
{
    return tr("Not available in this version");
}

void MainWindow::disableUnavailableActions()
{
    for (const ToolAction &row : kToolActions) {
        if (row.open)
            continue;
        auto *action = findChild<QAction *>(QLatin1String(row.action));
        if (!action) {
            qWarning() << "No action" << row.action;
            continue;
        }
        action->setEnabled(false);
        action->setToolTip(notAvailableText());
    }
}

// Runs the opener of the command whose action sent the signal.
static void runToolAction(MainWindow &window, const char *name)
{
    const ToolAction *row = findToolAction(QLatin1String(name));
    if (row && row->open)
        row->open(window);
}

void MainWindow::on_actionRegionalPref_triggered() { runToolAction(*this, "actionRegionalPref"); }
void MainWindow::on_actionTransform_modules_triggered() { runToolAction(*this, "actionTransform_modules"); }
void MainWindow::on_actionSet_clock_triggered() { runToolAction(*this, "actionSet_clock"); }
void MainWindow::on_actionRestoreSimulation_triggered() { runToolAction(*this, "actionRestoreSimulation"); }
void MainWindow::on_actionIcon_selection_triggered() { runToolAction(*this, "actionIcon_selection"); }
void MainWindow::on_actionStation_management_triggered() { runToolAction(*this, "actionStation_management"); }
void MainWindow::on_actionStation_group_triggered() { runToolAction(*this, "actionStation_group"); }
void MainWindow::on_actionContacts_triggered() { runToolAction(*this, "actionContacts"); }
void MainWindow::on_actionWebradio_triggered() { runToolAction(*this, "actionWebradio"); }
void MainWindow::on_actionIp_Camera_Management_triggered() { runToolAction(*this, "actionIp_Camera_Management"); }
void MainWindow::on_actionVoice_assistant_triggered() { runToolAction(*this, "actionVoice_assistant"); }
void MainWindow::on_actionOHOVIZ_Img_importer_triggered() { runToolAction(*this, "actionOHOVIZ_Img_importer"); }
void MainWindow::on_actionModules_management_triggered() { runToolAction(*this, "actionModules_management"); }
void MainWindow::on_actionTableOfVersions_triggered() { runToolAction(*this, "actionTableOfVersions"); }
void MainWindow::on_actionAssignSerial_triggered() { runToolAction(*this, "actionAssignSerial"); }
void MainWindow::on_actionGet_log_file_triggered() { runToolAction(*this, "actionGet_log_file"); }
void MainWindow::on_actionTemperature_profile_dialog_triggered() { runToolAction(*this, "actionTemperature_profile_dialog"); }
void MainWindow::on_actionLOGINPSW_generator_triggered() { runToolAction(*this, "actionLOGINPSW_generator"); }
void MainWindow::on_actionExport_triggered() { runToolAction(*this, "actionExport"); }
void MainWindow::on_actionChangelog_triggered() { runToolAction(*this, "actionChangelog"); }
// From the menu the verdict always shows; at start-up the dialog stays only
// when a newer version exists.
void MainWindow::on_actionCheck_for_new_version_triggered()
{
    const bool startupMode = sender() != ui->actionCheck_for_new_version;
    MyUpdaterWindow dialog(this, QVersionNumber::fromString(QCoreApplication::applicationVersion()), m_updateBranch,
                           startupMode);
    dialog.setCheckAtStart(m_settings.getCheckUpdate());
    dialog.exec();
    m_settings.setCheckUpdate(dialog.isCheckAtStart());
}
void MainWindow::on_actionRegenerate_image_DB_triggered() { runToolAction(*this, "actionRegenerate_image_DB"); }
void MainWindow::on_actionAbout_triggered() { runToolAction(*this, "actionAbout"); }

// Commands whose handlers have nothing to do.
void MainWindow::on_actionSmart_detector_triggered() {}
void MainWindow::on_actionHouseLayoutSwap_triggered() {}
void MainWindow::on_actionOpen_overview_triggered() {}

void MainWindow::on_actionTemplog_triggered()
{
    m_dialogs->critical(this, tr("Error"), tr("Function not yet available !"));
}

void MainWindow::on_actionSimulationlog_triggered()
{
    m_dialogs->critical(this, tr("Error"), tr("Function not yet available !"));
}

void MainWindow::cb_actionCustomUrl()
{
}
