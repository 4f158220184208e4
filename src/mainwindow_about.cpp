// What the about box changes in the window and the installation.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "ParamObj/myparamglobal.h"
#include "myoifmanager.h"

void MainWindow::applyAboutFlags(bool debugMenuOn, bool feldquinModeOn)
{
    ui->menuDebug->menuAction()->setVisible(debugMenuOn);
    ui->actionAssignSerial->setVisible(debugMenuOn);
    MyParamGlobal *global = m_oif ? m_oif->getParamGlobal() : nullptr;
    if (!global)
        return;
    if (global->isDebugMenuOn() != debugMenuOn) {
        global->setDebugMenuOn(debugMenuOn);
        m_oif->setModified(true);
    }
    if (global->isFeldquinModeOn() != feldquinModeOn) {
        global->setFeldquinModeOn(feldquinModeOn);
        m_oif->setModified(true);
        // The trade-fair mode changes which modules the menu offers and the
        // house's picture in the room tree.
        buildAddModuleMenu();
        drawRoomTree();
    }
}
