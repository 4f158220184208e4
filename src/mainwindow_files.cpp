// File commands of the main window: new, open, recent files, drop, save,
// the modified state, the window title and the recent-files menu.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

#include "ModuleObj/qbasemodule.h"
#include "globalclass/myappinformation.h"
#include "globalclass/mymigrationwarninglist.h"
#include "filereader/myoiffilereader.h"
#include "myoifmanager.h"
#include "ParamObj/myparamglobal.h"
#include "mydbutils.h"
#include "mytreatcompc.h"
#include "oifdbimagesmanager.h"
#include "Tools/qoiftools.h"
#include "utils.h"

namespace {

// The reader notes among its warnings an installation whose cloud is not yet
// set up, as every new one is until the installer decides: that asks for no
// conversion, and the regional-settings button already shows it in colour.
constexpr int kCloudNotConfigured = 11;

// Whether the read met something the installer must check: a warning other
// than the cloud's (the reader adds that one once at most).
bool needsConversionReport(const MyMigrationWarningList &warnings)
{
    return warnings.count() > (warnings.contains(kCloudNotConfigured) ? 1 : 0);
}

// A path shown relative to the version folder or the documents folder when
// it lies inside one of them.
QString displayForm(const QString &path, const QString &examined, const QString &versionDir)
{
    const QString canonical = QDir(examined).canonicalPath();
    const QString docs = QDir(QIniSettings::getDocumentsPath()).canonicalPath();
    const QString version = QDir(versionDir).canonicalPath();
    if (!version.isEmpty() && canonical.startsWith(version) && path.size() > version.size())
        return path.mid(version.size() + 1);
    if (!docs.isEmpty() && canonical.startsWith(docs) && path.size() > docs.size())
        return path.mid(docs.size() + 1);
    return path;
}

// The warning the reader gives for a module kind it cannot build.
constexpr int kUnhandledModuleWarning = 7;

} // namespace

bool MainWindow::hasUnsavedEdits() const
{
    return m_oif && (m_modified || m_oif->isModified());
}

bool MainWindow::maybeSave(const QString &question)
{
    // The installation's own flag: an installation holding only a master
    // leaves the window's flag and title as they are, yet its edits are
    // still worth the question.
    if (!hasUnsavedEdits())
        return true;
    const QMessageBox::StandardButton answer = m_dialogs->ask(
        this, tr("Quit application"), question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return m_currentFile.isEmpty() ? saveAs(true, true) : save();
    return answer == QMessageBox::No;
}

void MainWindow::on_actionNew_triggered()
{
    if (!maybeSave(tr("All modifications in your application are not saved. Do you want to save oif file ?")))
        return;
    closeSearchTabs();
    ui->inputTree->clearTree();
    ui->outputTree->clearTree();
    ui->roomTree->clearTree();

    auto *oif = new MyOifManager;
    installOif(oif);
    // Texts stored in the installation are made in its own language.
    oif->getParamGlobal()->setLanguage(m_settings.getLanguage().language());
    Utils::loadLanguage(QLocale(QLocale::Language(oif->getParamGlobal()->getLanguage())));
    oif->createSystemClocks(true);
    oif->setAppName(tr("New application"));
    Utils::loadLanguage(m_settings.getLanguage());

    {
        const QSignalBlocker blocker(ui->roomTree);
        drawRoomTree();
        drawTrees();
    }
    if (ui->roomTree->topLevelItemCount() > 0)
        ui->roomTree->setCurrentItem(ui->roomTree->topLevelItem(0));

    m_modified = false;
    m_currentFile.clear();
    oif->setModified(false);
    cb_oifModified(false);
}

bool MainWindow::loadOif(const QString &requested)
{
    // A copy: the caller may pass the current file, which is cleared below.
    const QString path = requested;
    if (m_pcActive)
        ui->actionPC_Active->setChecked(false);
    if (!maybeSave(tr("All modifications in your application are not saved yet. Do you want to save oif file ?")))
        return false;
    closeSearchTabs();
    m_currentFile.clear();
    ui->inputTree->clearTree();
    ui->outputTree->clearTree();
    ui->roomTree->clearTree();
    // the cloud warning colour belongs to the installation given up
    if (auto *regional = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbRegionalPref")))
        regional->setStyleSheet(QString());

    auto *oif = new MyOifManager;
    installOif(oif);
    m_lastPath = QFileInfo(path).absoluteFilePath();

    MyOifFileReader reader(oif);
    bool read = reader.read(path, false);
    QString reason = reader.errorString();
    // What a failed read leaves in the installation is no application: the
    // report goes by the name the file gave, or by the file's own.
    QString readName = reader.getAppInformation().getName();
    // A module this build does not know can be left out, if the user agrees.
    if (!read && oif->getMigrationWarningList().contains(kUnhandledModuleWarning)
        && m_dialogs->ask(nullptr, tr("Unhandled module"),
                          oif->getMigrationWarningList().getDetailedText() + QLatin1Char('\n')
                              + tr("Do you want to remove this module from your application ?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes) {
        MyOifFileReader again(oif);
        read = again.read(path, true);
        reason = again.errorString();
        readName = again.getAppInformation().getName();
    }
    if (!read) {
        // One box says which file could not be read and why, with what the
        // conversion found; a new installation follows.
        QString text = tr("The file %1 could not be read.").arg(QDir::toNativeSeparators(path));
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        const QString report =
            writeConversionReportFile(readName.isEmpty() ? QFileInfo(path).completeBaseName() : readName);
        if (report.isEmpty())
            m_dialogs->warning(nullptr, tr("Unable to open the file"), text);
        else
            showConversionReport(tr("Unable to open the file"), text + QStringLiteral("\n\n"), report);
        oif->clear();
        QMetaObject::invokeMethod(this, "on_actionNew_triggered", Qt::QueuedConnection);
        return false;
    }
    OifDbImagesManager images;
    oifAfterReadStuff(images);
    QString current = path;
    if (!path.isEmpty() && oif->isConverted())
        current = QIniSettings::getOifPath(oif->getOifVersion()) + QDir::separator() + QFileInfo(path).fileName();
    m_modified = oif->isModified();
    setCurrentFile(current);
    drawTrees();
    drawRoomTree();
    cb_oifModified(oif->isModified());
    return true;
}

// Finishes a read installation: picture ids of the images database from the
// legacy numbers, and the report of what the conversion changed.
void MainWindow::oifAfterReadStuff(OifDbImagesManager &images)
{
    myDbUtils(m_oif, &images).convertOv2ImagetoDbImage();
    resolveLcdPictures(images);
    writeConversionReport(QString());
}

void MainWindow::writeConversionReport(const QString &fallbackName)
{
    if (!m_oif || !needsConversionReport(m_oif->getMigrationWarningList()))
        return;
    const QString name = m_oif->getAppInformation().getName();
    const QString path = writeConversionReportFile(name.isEmpty() ? fallbackName : name);
    if (!path.isEmpty())
        showConversionReport(tr("Warning: conversion of oif file"), QString(), path);
}

// Conversion warnings go to the log directory, named after the application
// with only safe characters, whatever it calls itself. The report's path,
// or empty when there is nothing to report.
QString MainWindow::writeConversionReportFile(const QString &name)
{
    if (!m_oif || !m_oif->getMigrationWarningList().hasWarnings())
        return QString();
    const QString path = QIniSettings::getLogPath() + QLatin1Char('/') + MyOifFileReader::warningsFileName(name);
    const MyMigrationWarningList &warnings = m_oif->getMigrationWarningList();
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        for (int i = 0; i < warnings.count(); ++i)
            file.write((warnings.textAt(i) + QStringLiteral("\r\n")).toUtf8());
        file.close();
    }
    return path;
}

// The warnings go behind the box's details button: however many there are,
// the box keeps to the screen and its OK button in reach.
void MainWindow::showConversionReport(const QString &title, const QString &lead, const QString &reportPath)
{
    m_dialogs->warningWithDetails(nullptr, title,
                                  lead + tr("Warning: conversion of oif file") + QLatin1Char('\n')
                                      + tr("info log file saved in") + QStringLiteral(": ") + reportPath,
                                  tr("please check your configuration"),
                                  m_oif->getMigrationWarningList().getDetailedText());
}

void MainWindow::on_actionOuvrir_triggered()
{
    QString start = m_lastPath;
    if (start.isEmpty() && m_oif)
        start = QIniSettings::getOifPath(m_oif->getOifVersion());
    const QString path = m_dialogs->getOpenFileName(this, tr("Open File"), start,
                                                    QStringLiteral("Oif Files (*.oif) ;;All files (*.*) "));
    if (!path.isEmpty())
        loadOif(path);
    checkConnectedMaster();
}

void MainWindow::cb_startRecentOif()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    loadOif(action->data().toString());
    checkConnectedMaster();
}

void MainWindow::checkConnectedMaster()
{
    if (!m_com || !m_com->isConnected() || !m_oif)
        return;
    const quint32 serial = m_com->getOhuvPort()->getComDevice().getSerial();
    if (QBaseModule *master = m_oif->getModuleBySerial(serial)) {
        master->setSubVersion(m_com->getDeviceVersion());
        return;
    }
    qInfo() << "The opened installation has no module" << Qt::hex << serial << ": the link is closed";
    cb_tbConnect_toggled(false);
    toggleConnectPort(false);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    loadOif(urls.first().toLocalFile());
}

void MainWindow::on_actionSave_triggered()
{
    save();
}

void MainWindow::on_actionSave_as_triggered()
{
    saveAs(true, true);
}

bool MainWindow::save()
{
    if (m_currentFile.isEmpty())
        return false;
    prepareImagesForSave();
    if (!QFileInfo::exists(m_currentFile))
        return saveAs(true, true);
    if (writeOif(m_currentFile, true, true))
        return true;
    // A file the user may not write (an example installed with the program,
    // a folder of someone else's) is saved under another name, in the
    // user's own installation files. The writer replaces the file through a
    // new one beside it, so it is the folder that decides; a read-only file
    // in a folder the user may write is replaced.
    const QFileInfo file(m_currentFile);
    if (QFileInfo(file.absolutePath()).isWritable())
        return false;
    const QString text =
        tr("%1 is read-only: your changes cannot be saved in it.\nDo you want to save them under another name ?")
            .arg(QDir::toNativeSeparators(m_currentFile));
    if (m_dialogs->choose(this, tr("Read-only file"), text, {tr("Save As"), tr("Cancel")}) != 0)
        return false;
    return saveAs(true, true,
                  QIniSettings::getOifPath(m_oif->getOifVersion()) + QDir::separator() + file.fileName());
}

bool MainWindow::writeOif(const QString &path, bool updateDate, bool rebuild)
{
    MyOifFileReader writer(m_oif);
    if (!writer.saveOifToDisk(path, updateDate, rebuild, true)) {
        m_dialogs->critical(nullptr, QCoreApplication::applicationName(), tr("Unable to create %1").arg(path));
        return false;
    }
    m_modified = false;
    m_oif->setModified(false);
    return afterSave(path);
}

// The copies an IP module takes ("dudeva.oif" and its ".md5") follow every
// save; Export is offered only while they match the saved installation.
bool MainWindow::afterSave(const QString &path)
{
    if (m_oif->getIpModules().isEmpty()) {
        ui->actionExport->setEnabled(false);
        return true;
    }
    QString error;
    const QString tmp = QIniSettings::getTmpPath();
    if (QOifTools::generateAppFiles(path, tmp, error).size() < 2) {
        m_dialogs->warning(this, tr("Export failed"), error);
        qWarning() << "Unable to save" << path << "to" << tmp << ":" << error;
        return false;
    }
    ui->actionExport->setEnabled(!m_oif->isModified());
    return true;
}

bool MainWindow::saveAs(bool updateDate, bool rebuild)
{
    return saveAs(updateDate, rebuild, m_currentFile);
}

bool MainWindow::saveAs(bool updateDate, bool rebuild, const QString &startPath)
{
    QString start = startPath;
    const QString versionDir = QIniSettings::getOifPath(m_oif->getOifVersion());
    if (start.isEmpty())
        start = versionDir + QDir::separator();
    else if (start == QFileInfo(start).fileName())
        start = versionDir + QDir::separator() + start;
    QString path;
    for (;;) {
        path = m_dialogs->getSaveFileName(this, tr("Save file"), start, QStringLiteral("Oif Files (*.oif)"));
        if (path.isEmpty())
            return false;
        qWarning() << path;
        if (path.endsWith(QLatin1String(".oif")))
            break;
        // The dialog asked about the name without the suffix: the file
        // written is another one, which may exist.
        path += QLatin1String(".oif");
        if (!QFileInfo::exists(path)
            || m_dialogs->ask(this, tr("Save file"),
                              tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes)
            break;
        start = path;
    }
    m_lastPath = QFileInfo(path).absoluteFilePath();
    prepareImagesForSave();
    if (!writeOif(path, updateDate, rebuild))
        return false;
    setCurrentFile(path);
    return true;
}

void MainWindow::enableModuleActions()
{
    using T = QBaseModuleDefs::ModuleType;
    struct Row {
        QAction *action;
        QList<T> types;
    };
    const Row rows[] = {
        {ui->actionContacts, {QBaseModuleDefs::TypeOhyx01}},
        {ui->actionIp_Camera_Management, {QBaseModuleDefs::TypeOkvo04, QBaseModuleDefs::TypeOkvo05}},
        {ui->actionWebradio, {QBaseModuleDefs::TypeOkvo05}},
        {ui->actionStation_management, {QBaseModuleDefs::TypeOvorux01}},
        {ui->actionStation_group, {QBaseModuleDefs::TypeOvorux01}},
    };
    for (const Row &row : rows)
        row.action->setEnabled(m_oif && !m_oif->getModulesOfTypes(row.types, true).isEmpty());
}

void MainWindow::cb_oifModified(bool value)
{
    enableModuleActions();
    // Editing an installation that holds nothing but a master is not worth a
    // save: the flag and the title stay as they are.
    if (value && m_oif && m_oif->isEmpty(true))
        return;
    // Export offers the copies of the last save, so only while nothing changed.
    ui->actionExport->setEnabled(!value && m_oif && !m_oif->getIpModules().isEmpty());
    m_modified = value;
    updateSaveEnabled(value);
    setCurrentFile(m_currentFile);
    refreshSearchTabs();
}

void MainWindow::setCurrentFile(const QString &path)
{
    m_currentFile = path;
    updateWindowTitle();
    if (!path.isEmpty())
        addRecentFile(path);
}

void MainWindow::updateWindowTitle()
{
    QString shown;
    if (m_currentFile.isEmpty()) {
        shown = m_oif ? m_oif->getAppInformation().getName() : QString();
    } else {
        const QString versionDir = m_oif ? QIniSettings::getOifPath(m_oif->getOifVersion()) : QString();
        shown = displayForm(m_currentFile, QFileInfo(m_currentFile).absolutePath(), versionDir);
    }
    setWindowTitle(QStringLiteral("%1%2").arg(shown, m_modified ? QStringLiteral("*") : QString()));
}

void MainWindow::updateSaveEnabled(bool modified)
{
    const bool enabled = !m_currentFile.isEmpty() && modified;
    ui->actionSave->setEnabled(enabled);
    if (auto *button = ui->mainToolBar->findChild<QToolButton *>(QStringLiteral("tbSave")))
        button->setEnabled(enabled);
}

void MainWindow::addRecentFile(const QString &path)
{
    m_settings.addRecentOifFile(path);
    updateRecentFileActions();
}

void MainWindow::buildRecentFilesMenu()
{
    m_recentFileActs.clear();
    for (int i = 0; i < m_settings.getMaxRecentFiles(); ++i) {
        auto *action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::cb_startRecentOif);
        m_recentFileActs.append(action);
        ui->menuRecent_projects->addAction(action);
    }
    updateRecentFileActions();
}

void MainWindow::updateRecentFileActions()
{
    const QStringList files = m_settings.getRecentOifFiles();
    const int shown = qMin(qMin(files.size(), m_settings.getMaxRecentFiles()), m_recentFileActs.size());
    const QString versionDir = m_oif ? QIniSettings::getOifPath(m_oif->getOifVersion()) : QString();
    for (int i = 0; i < m_recentFileActs.size(); ++i) {
        QAction *action = m_recentFileActs.at(i);
        if (i < shown) {
            action->setText(displayForm(files.at(i), files.at(i), versionDir));
            action->setData(files.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}
