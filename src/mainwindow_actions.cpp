// Menu commands that open a tool dialog. Each command is one row of the
// table below: a row with an opener runs it; a row without one is a dialog
// this build does not have yet, and its action stays disabled with a tool tip
// that says so. Giving a command its dialog is filling in its row.
#include "mainwindow.h"
#include "mystationgroupdialog.h"
#include "mystationmanagementdialog.h"
#include "mainwindow_objecteditors.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QSqlDatabase>
#include <QTemporaryFile>

#include "db3filechecker.h"
#include "dbdirssynchronizer.h"
#include "imgimporterdialog.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "ModuleObj/qbasemodule.h"
#include "Tools/qoiftools.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/mytempplageitem.h"
#include "myglobaldata.h"
#include "ParamObj/myparamglobal.h"
#include "myaboutform.h"
#include "myassignserialform.h"
#include "mydatetimesetup.h"
#include "myipcameraform.h"
#include "mywebradioeditorform.h"
#include "tasksloadprogressdialog.h"
#include "userimagessynchronizer.h"
#include "mydbutils.h"
#include "myiconeselectionform.h"
#include "oifdbimagesmanager.h"
#include "mydldlogfileform.h"
#include "myloginpswgeneratorform.h"
#include "mymarkdownviewer.h"
#include "myoifmanager.h"
#include "myrestoreform.h"
#include "myresetmoduleform.h"
#include "myscanform.h"
#include "mytransformfrom.h"
#include "myupdaterwindow.h"
#include "myversionsummaryform.h"
#include "myvoiceassistantioconfigform.h"

namespace {

using Opener = void (*)(MainWindow &window);

void openImageImporter(MainWindow &window)
{
    // a lone master that nothing uses leaves the installation empty
    ImgImporterDialog dialog(&window, window.installation()->isEmpty(false));
    ObjectEditors::run(&window, &dialog);
}

// The voice-assistant settings of every scene and IO of the installation;
// the form marks the installation modified when Ok changed anything.
void openVoiceAssistant(MainWindow &window)
{
    auto *form = new MyVoiceAssistantIoConfigForm(nullptr, window.installation(), Qt::Dialog);
    ObjectEditors::run(&window, form);
    form->deleteLater();
}

// The station groups; the dialog marks the installation modified on OK.
void openStationGroup(MainWindow &window)
{
    MyStationGroupDialog dialog(window.installation(), &window);
    dialog.exec();
}

// The radio stations and the live control of an amplifier.
void openStationManagement(MainWindow &window)
{
    MyStationManagementDialog dialog(window.installation(), window.engine(), &window);
    if (dialog.exec() == QDialog::Accepted)
        window.installation()->setModified(true);
}

struct ToolAction {
    const char *action;
    Opener open;
};

void openTransferApplication(MainWindow &window)
{
    window.on_actionTransfer_Application_triggered();
}

void openReadApplication(MainWindow &window)
{
    window.on_actionRead_Application_triggered();
}

void openAbout(MainWindow &window)
{
    // the box shows the versions the engine reads from the master
    if (!window.engine())
        return;
    auto *box = new MyAboutForm(&window, window.engine(), window.dialogs());
    box->setModal(true);
    if (const MyParamGlobal *global = window.installation() ? window.installation()->getParamGlobal() : nullptr) {
        box->setDebugMenuOn(global->isDebugMenuOn());
        box->setFeldquinModeOn(global->isFeldquinModeOn());
    }
    box->exec();
    window.applyAboutFlags(box->isDebugMenuOn(), box->isFeldquinModeOn());
    box->deleteLater();
}

void openGetLogFile(MainWindow &window)
{
    MyDldLogFileForm dialog(&window, window.engine(), window.currentFile(), window.dialogs());
    dialog.setModal(true);
    dialog.exec();
}

void openRegionalSettings(MainWindow &window)
{
    window.on_actionRegionalPref_triggered();
}

void openVersionSummary(MainWindow &window)
{
    MyVersionSummaryForm dialog(&window, window.dialogs());
    dialog.exec();
}

// Only while a port is chosen: the answer is for the master behind it.
void openLoginPswGenerator(MainWindow &window)
{
    const auto *ports = window.findChild<QComboBox *>(QStringLiteral("tbPortList"));
    if (!ports) {
        qWarning() << "Unable to find combo portlist in toolbar, abort";
        return;
    }
    if (ports->currentIndex() < 0) {
        qWarning() << "No port selected , abort";
        return;
    }
    MyLoginPswGeneratorForm dialog(&window);
    dialog.setModal(true);
    dialog.exec();
}

// The clock dialog marks the installation itself when Apply changed it.
void openMasterClock(MainWindow &window)
{
    MyDateTimeSetup dialog(&window, window.engine(), window.installation(), window.dialogs());
    dialog.exec();
}

// A module given its number shows it in the trees.
void openAssignSerial(MainWindow &window)
{
    MyAssignSerialForm dialog(&window, window.installation(), window.engine());
    dialog.exec();
    if (window.installation()->isModified())
        window.drawTrees();
}

void openModuleRestart(MainWindow &window)
{
    MyResetModuleForm dialog(&window, window.installation(), window.engine());
    dialog.exec();
}

void openBusScan(MainWindow &window)
{
    window.on_actionOrvanta_Scan_triggered();
}

void openSystemStatus(MainWindow &window)
{
    window.on_actionSysStatus_triggered();
}

void openModulesManagement(MainWindow &window)
{
    MyScanForm dialog(&window, window.installation(), &window.settings(), window.dialogs());
    dialog.setModal(true);
    if (dialog.exec() == QDialog::Accepted) {
        window.installation()->setModified(true);
        window.drawTrees();
    }
}

// Which outputs restore their state after a power failure and which take
// part in the simulation; the dialog writes the IOs on OK.
void openRestoreSimulation(MainWindow &window)
{
    MyRestoreForm dialog(&window, window.installation(), window.dialogs());
    dialog.setModal(true);
    if (ObjectEditors::run(&window, &dialog) == QDialog::Accepted)
        window.installation()->setModified(true);
}

// The installation's IP cameras; Apply writes at once and marks the
// installation itself, OK hands over the edited list. Station cameras
// renamed here are IOs of the trees.
void openIpCameras(MainWindow &window)
{
    MyIpCameraForm dialog(&window, window.installation(), window.dialogs());
    if (dialog.exec() == QDialog::Accepted)
        window.installation()->setModified(true);
    window.drawTrees();
}

// The web radios; Save and Remove write at once and mark the installation.
void openWebradios(MainWindow &window)
{
    auto *dialog = new MyWebradioEditorForm(nullptr, window.installation(), window.dialogs());
    dialog->exec();
    dialog->deleteLater();
}

// The pictures touch screens show, from the images database: the objects
// take database images for their picture numbers first, and give the chosen
// ones back as numbers when the dialog is accepted. Its window button
// leaves what was dropped or clicked in the objects, so such a close is
// taken like OK, or the next save would keep changes never marked.
void openIconSelection(MainWindow &window)
{
    MyOifManager *oif = window.installation();
    if (!oif || oif->isEmpty(false)) {
        window.dialogs()->critical(&window, MainWindow::tr("Error"), MainWindow::tr("Application is empty !"));
        return;
    }
    OifDbImagesManager images;
    window.checkTempIodefaultImage();
    myDbUtils(oif, &images).convertOv2ImagetoDbImage();
    auto *form = new MyIconeSelectionForm(&window, oif);
    form->setModal(true);
    if (ObjectEditors::run(&window, form) == QDialog::Accepted || form->hasChanges()) {
        myDbUtils(oif, &images).setImgNumInOif();
        oif->setModified(true);
    }
    form->deleteLater();
}

// Modules replaced by modules of another model; the trees show the result.
void openTransformModules(MainWindow &window)
{
    auto *dialog = new MyTransformFrom(&window, window.installation(), window.dialogs());
    if (dialog->exec() == QDialog::Accepted) {
        window.installation()->setModified(true);
        window.drawTrees();
    }
    dialog->disconnect(&window);
    dialog->deleteLater();
}

const ToolAction kToolActions[] = {
    {"actionRegionalPref", openRegionalSettings},
    {"actionTransform_modules", openTransformModules},
    {"actionSet_clock", openMasterClock},
    {"actionRestoreSimulation", openRestoreSimulation},
    {"actionIcon_selection", openIconSelection},
    {"actionStation_management", openStationManagement},
    {"actionStation_group", openStationGroup},
    {"actionContacts", ObjectEditors::openContacts},
    {"actionWebradio", openWebradios},
    {"actionIp_Camera_Management", openIpCameras},
    {"actionVoice_assistant", openVoiceAssistant},
    {"actionOHOVIZ_Img_importer", openImageImporter},
    {"actionModules_management", openModulesManagement},
    {"actionTableOfVersions", openVersionSummary},
    {"actionAssignSerial", openAssignSerial},
    {"actionGet_log_file", openGetLogFile},
    {"actionLOGINPSW_generator", openLoginPswGenerator},
    {"actionAbout", openAbout},
    {"actionRead_Application", openReadApplication},
    {"actionTransfer_Application", openTransferApplication},
    {"actionOrvanta_Scan", openBusScan},
    {"actionSysStatus", openSystemStatus},
    {"actionRestartModule", openModuleRestart},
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

// Touch screens draw a temperature sensor only with its fixed pictures; a
// sensor that holds others gets them back, and the installer is told which.
void MainWindow::checkTempIodefaultImage()
{
    static const quint16 kDefaults[] = {32, 165, 164};
    // a sensor whose first picture is 176 only had the old default
    static const quint16 kOldDefault = 176;
    QStringList reported;
    for (const QBaseModule *module : m_oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io || io->getTypeIo() != QBaseIoDefs::TypeTempIo)
                continue;
            if (io->getImage(0) == kDefaults[0] && io->getImage(1) == kDefaults[1] && io->getImage(2) == kDefaults[2])
                continue;
            const QString text = io->getIoText(false, m_settings.getSerialHexa(), false);
            if (io->getImage(0) != kOldDefault)
                reported << text;
            qWarning() << "Resetting images of" << text << ": [0]" << io->getImage(0) << "-> 32"
                       << "- [1]" << io->getImage(1) << "-> 165"
                       << "- [2]" << io->getImage(2) << "-> 164";
            for (int state = 0; state < 3; ++state) {
                io->setDbImageId(0, state);
                io->setImage(kDefaults[state], state);
            }
        }
    }
    if (!reported.isEmpty())
        m_dialogs->information(nullptr, tr("Information"),
                               tr("Image of temperature sensor has been reinitialized:\n%1:")
                                   .arg(reported.join(QLatin1Char('\n'))));
}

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
    // Menus hide tooltips by default; the installer should see why an entry
    // is grey.
    for (QMenu *menu : findChildren<QMenu *>())
        menu->setToolTipsVisible(true);
}

// Runs the opener of the command whose action sent the signal.
static void runToolAction(MainWindow &window, const char *name)
{
    const ToolAction *row = findToolAction(QLatin1String(name));
    if (row && row->open)
        row->open(window);
}

// on_actionRegionalPref_triggered: in mainwindow_tree_addmodule.cpp.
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
void MainWindow::on_actionRestartModule_triggered() { runToolAction(*this, "actionRestartModule"); }
// A quick profile for trying regulation: slots every two minutes from 14:00
// and from 14:30, swinging between two temperatures.
void MainWindow::on_actionTemperature_profile_dialog_triggered()
{
    QList<MyTempPlageItem> plages;
    auto add = [&plages](const QTime &time, double temperature) {
        MyTempPlageItem slot;
        slot.setTime(time);
        slot.setTemp(temperature);
        plages.append(slot);
    };
    add(QTime(0, 0), 18.0);
    for (int i = 0; i < 15; ++i)
        add(QTime(14, 0).addSecs(120 * i), i % 2 == 0 ? 29.0 : 18.0);
    for (int i = 0; i < 15; ++i)
        add(QTime(14, 30).addSecs(120 * i), i % 2 == 0 ? 28.0 : 20.0);
    m_oif->getGlobalData()->addTempProfile(QStringLiteral("Fast Profile"), plages, -1);
}
void MainWindow::on_actionLOGINPSW_generator_triggered() { runToolAction(*this, "actionLOGINPSW_generator"); }
// The pair of files a touch screen without network takes from an SD card.
// The intermediate copy is private to the user (QTemporaryFile, 0600) in the
// program's own temporary directory, and success is told only when every
// write succeeded.
void MainWindow::on_actionExport_triggered()
{
    QDir().mkpath(QIniSettings::getTmpPath());
    QTemporaryFile temporary(QIniSettings::getTmpPath() + QDir::separator() + QStringLiteral("dudEva-XXXXXX.oif"));
    if (!temporary.open()) {
        qWarning() << "Unable to open Temporary OIF file" << temporary.fileName();
        return;
    }
    MyOifFileReader writer(m_oif);
    const bool written = writer.saveOifToDisk(temporary, QFileInfo(m_currentFile).fileName(), false, true, false)
                         && temporary.flush();
    temporary.close();
    if (!written) {
        qWarning() << "Unable to write" << temporary.fileName();
        m_dialogs->warning(this, tr("Export failed"), tr("Unable to create %1").arg(temporary.fileName()));
        return;
    }
    const QString dir = m_dialogs->getExistingDirectory(this, tr("Select directory"), QIniSettings::getDocumentsPath());
    if (dir.isEmpty()) {
        qInfo() << "Export canceled";
        return;
    }
    QString error;
    const QStringList files = QOifTools::generateAppFiles(temporary.fileName(), dir, error);
    if (files.size() < 2) {
        m_dialogs->warning(this, tr("Export failed"), error);
        qWarning() << "Unable to save" << temporary.fileName() << "to" << dir;
        return;
    }
    m_dialogs->information(this, tr("Export successful"),
                           tr("Files has been exported.") + QLatin1Char('\n') + files.at(0) + QLatin1Char('\n')
                               + files.at(1));
}

// The release notes are shipped with the program's data (the build copies
// them next to the executable, an installation puts them under share).
void MainWindow::on_actionChangelog_triggered()
{
    const QString path = QIniSettings::getBundledDataPath() + QDir::separator() + QStringLiteral("readme.md");
    if (!QFileInfo(path).isFile()) {
        qWarning().noquote() << "No change log at" << path;
        m_dialogs->information(this, QStringLiteral("Changelog"), tr("The change log %1 was not found.").arg(path));
        return;
    }
    MyMarkdownViewer viewer(this, QStringLiteral("Changelog"), QString(), path);
    viewer.exec();
}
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
// Deletes the images database and starts the program again, which builds a
// new one at start-up. Only on an empty installation, and only when the user
// confirms.
void MainWindow::on_actionRegenerate_image_DB_triggered()
{
    QSqlDatabase db = QSqlDatabase::database();
    // a lone master counts as empty only while nothing uses it
    if (m_oif && !m_oif->isEmpty(false)) {
        m_dialogs->critical(this, tr("Error"), tr("This operation can only be done on a new/empty OIF file"));
        return;
    }
    const QString text = tr("The database of images will be completely rebuild. If some images used in some "
                            "applications (OIF files) are no more available, they will be replaced by a default image.")
                         + QStringLiteral("<br>")
                         + QStringLiteral("<font color=red>%1</font>")
                               .arg(tr("Only use this function if you not what you are doing and/or after contacting "
                                       "the support of Orvanta !"))
                         + QStringLiteral("<br>") + tr("Do you really want to continue ?");
    if (m_dialogs->askWithIcon(this, QMessageBox::Warning, tr("Confirmation"), text, QMessageBox::No | QMessageBox::Yes,
                               QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const QString path = db.databaseName();
    db.close();
    qDebug() << path;
    if (QFile::exists(path) && !QFile::remove(path))
        qWarning() << "Unable to delete DB";
    QCoreApplication::quit();
    restartProgram();
}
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

void MainWindow::abort(const QString &error)
{
    m_dialogs->warning(this, tr("Error"), error);
}

void MainWindow::runStartupTasks()
{
    auto *dirs = new DbDirsSynchronizer(tr("Checking the database directories"));
    auto *file = new Db3FileChecker(tr("Checking if the images database exists"));
    auto *userImages = new UserImagesSynchronizer(tr("User images synchronization"));
    connect(dirs, &AbstractProgressTask::onTaskErrorTriggered, this, &MainWindow::abort);
    connect(file, &AbstractProgressTask::onTaskErrorTriggered, this, &MainWindow::abort);
    connect(userImages, &AbstractProgressTask::onTaskErrorTriggered, this,
            &MainWindow::handleUserImagesSynchronizerAction);
    connect(this, &MainWindow::onUserImagesSynchronizerActionDone, userImages,
            &UserImagesSynchronizer::handleActionError);
    auto *dialog = new TasksLoadProgressDialog(tr("Startup tasks loader"), this);
    dialog->addTask(dirs);
    dialog->addTask(file);
    dialog->addTask(userImages);
    dialog->exec();
    delete dialog;
}

// The images task waits for this answer: a box closed without a choice
// counts as "do nothing", so the task never waits for ever.
void MainWindow::handleUserImagesSynchronizerAction(QString error)
{
    const int choice = m_dialogs->choose(nullptr, tr("Synchronization error"),
                                         error + QStringLiteral("\n\n") + tr("What do you want to do ?"),
                                         {tr("Update local files"), tr("Update database")});
    if (choice == 0)
        emit onUserImagesSynchronizerActionDone(QMessageBox::ApplyRole);
    else if (choice == 1)
        emit onUserImagesSynchronizerActionDone(QMessageBox::DestructiveRole);
    else
        emit onUserImagesSynchronizerActionDone(QMessageBox::RejectRole);
}

