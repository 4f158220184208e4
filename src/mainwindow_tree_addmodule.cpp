// Adding a module from the add-module menu, and the regional preferences,
// whose language change redraws every translated text of the window.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLocale>

#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "mydbutils.h"
#include "myoifmanager.h"
#include "oifdbimagesmanager.h"
#include "utils.h"

namespace {

quint32 serialOf(QBaseModuleDefs::ModuleType type, int value)
{
    return (quint32(type) << 24) + (quint32(value) & 0xFFFFFFu);
}

} // namespace

bool MainWindow::addModule(QBaseModuleDefs::ModuleType type, const QVersionNumber &version, quint8 byte)
{
    Q_UNUSED(byte)
    if (!m_oif)
        return false;
    const int before = m_oif->getModuleList().size();
    addNewModule(type, version);
    return m_oif->getModuleList().size() > before;
}

// The serial of a new module: the proposed value or one the installer types,
// asked again while another module of the type has it.
bool MainWindow::askSerialNumber(QBaseModuleDefs::ModuleType type, int &serial)
{
    if (!m_oif)
        return false;
    int value = serial;
    for (;;) {
        bool ok = false;
        value = m_dialogs->getInt(this, QCoreApplication::applicationName(), tr("You can assign a serial number here."),
                                  value, -1000, 16000000, &ok);
        if (!ok)
            return false;
        if (!m_oif->getModuleBySerial(serialOf(type, value))) {
            serial = value;
            return true;
        }
        m_dialogs->information(this, QGuiApplication::applicationDisplayName(), tr("This serial already exist"));
    }
}

void MainWindow::addNewModule(QBaseModuleDefs::ModuleType type, const QVersionNumber &version)
{
    if (!m_oif)
        return;
    if (m_oif->getModuleList().isEmpty() && !QBaseModuleDefs::isMasterModule(type)) {
        m_dialogs->critical(this, tr("Error"), tr("A master must be added before adding a module."));
        return;
    }
    int serial = QBaseModuleDefs::isMasterModule(type) ? 0 : m_oif->getNextVirtualNumber(type);
    if (!askSerialNumber(type, serial))
        return;
    // Default names come out in the installation's language.
    const QLocale kept;
    Utils::loadLanguage(QLocale(QLocale::Language(m_oif->getParamGlobal()->getLanguage())));
    m_oif->CreateModuleItem(type, quint32(serial), version, 255);
    Utils::loadLanguage(kept);
    OifDbImagesManager images;
    myDbUtils(m_oif, &images).convertOv2ImagetoDbImage();
    drawTrees(0, 0);
}

// ------------------------------------------------------- regional preferences

void MainWindow::on_actionRegionalPref_triggered()
{
    if (!m_oif)
        return;
    // The regional settings dialog edits the installation's global
    // parameters and the settings; without it in the build nothing runs.
    if (treeEditors.regionalSettings && treeEditors.regionalSettings(this)) {
        const QLocale chosen = m_settings.getLanguage();
        if (chosen != m_currentLanguage) {
            Utils::loadLanguage(chosen);
            refreshAfterLanguageChange();
            m_currentLanguage = chosen;
        }
        if (!isInstallationEmpty())
            m_oif->setModified(true);
    }
    refreshRegionalPrefButton();
}

void MainWindow::refreshAfterLanguageChange()
{
    ui->retranslateUi(this);
    drawTrees(0, 0);
    buildAddModuleMenu();
    buildToolBar();
}
