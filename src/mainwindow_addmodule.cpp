// The add-module menu: one table row per submenu or entry, in menu order.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QMenu>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ParamObj/myparamglobal.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "utils.h"

namespace {

using LineSlot = void (MainWindow::*)();

// A row is a submenu (type -2) or an entry: generic entries carry their type
// code, line entries a slot of their own. Depth 0 is "Add modules" itself.
// A submenu of a kind the trees also show as a title takes that title's
// text and icon.
struct AddModuleRow {
    int depth;
    const char *text; // null: the reference name of the type code
    int type;
    LineSlot slot;
    const char *icon;
    int treeTitle = 0;
};

constexpr int kMenu = -2;
constexpr int kLine = -1;

const AddModuleRow kAddModuleRows[] = {
    {1, nullptr, kMenu, nullptr, nullptr, 22},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Prismo line"), kMenu, nullptr, ":/Icons/Zev4ButOff"},
    {2, nullptr, 42, nullptr, ":/Icons/Zev2ButOff"},
    {2, nullptr, 60, nullptr, ":/Icons/Zev4ButOff"},
    {2, nullptr, 69, nullptr, ":/Icons/Zev6ButOff"},
    {2, nullptr, 41, nullptr, ":/Icons/JemvotTemp"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Orvanta line"), kMenu, nullptr, ":/Icons/B4IcoOff"},
    {2, nullptr, 76, nullptr, ":/Icons/Oyok01InOff"},
    {2, nullptr, 77, nullptr, ":/Icons/Oyok02InOff"},
    {2, nullptr, 78, nullptr, ":/Icons/Oyok04InOff"},
    {2, nullptr, 79, nullptr, ":/Icons/Oyok06InOff"},
    {2, "OJEX01", kLine, &MainWindow::cb_addModule_OJEX01, ":/Icons/B1IcoOff"},
    {2, "OJEX02", kLine, &MainWindow::cb_addModule_OJEX02, ":/Icons/B2IcoOff"},
    {2, "OJEX04", kLine, &MainWindow::cb_addModule_OJEX04, ":/Icons/B4IcoOff"},
    {2, "OJEX06", kLine, &MainWindow::cb_addModule_OJEX06, ":/Icons/B6IcoOff"},
    {2, "OGUXVAN01", kLine, &MainWindow::cb_addModule_OHOVIZ01, ":/Icons/HoVizIcoOff"},
    {2, "OGUXVAN02", kLine, &MainWindow::cb_addModule_OHOVIZ02, ":/Icons/HoVizTemp"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Quarzel line"), kMenu, nullptr, ":/Icons/Ziq4Off"},
    {2, nullptr, 65, nullptr, ":/Icons/Ziq1Off"},
    {2, nullptr, 66, nullptr, ":/Icons/Ziq2Off"},
    {2, nullptr, 67, nullptr, ":/Icons/Ziq4Off"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Rodoziz line"), kMenu, nullptr, ":/Icons/B4IcoOff"},
    {2, "OJULF01", kLine, &MainWindow::cb_addModule_OJULF01, ":/Icons/B1IcoOff"},
    {2, "OJULF02", kLine, &MainWindow::cb_addModule_OJULF02, ":/Icons/B2IcoOff"},
    {2, "OJULF04", kLine, &MainWindow::cb_addModule_OJULF04, ":/Icons/B4IcoOff"},
    {2, "OJULF06", kLine, &MainWindow::cb_addModule_OJULF06, ":/Icons/B6IcoOff"},
    {2, "OWOLTRIM01", kLine, &MainWindow::cb_addModule_OHOVIZ01, ":/Icons/HoVizIcoOff"},
    {2, "OWOLTRIM02", kLine, &MainWindow::cb_addModule_OHOVIZ02, ":/Icons/HoVizTemp"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Vuzodu line"), kMenu, nullptr, ":/Icons/B4IcoOff"},
    {2, "OVEQ01", kLine, &MainWindow::cb_addModule_OVEQ01, ":/Icons/B1IcoOff"},
    {2, "OVEQ02", kLine, &MainWindow::cb_addModule_OVEQ02, ":/Icons/B2IcoOff"},
    {2, "OVEQ04", kLine, &MainWindow::cb_addModule_OVEQ04, ":/Icons/B4IcoOff"},
    {2, "OVEQ06", kLine, &MainWindow::cb_addModule_OVEQ06, ":/Icons/B6IcoOff"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Pure line"), kMenu, nullptr, ":/Icons/B4IcoOff"},
    {2, "OVESK01", kLine, &MainWindow::cb_addModule_OVESK01, ":/Icons/B1IcoOff"},
    {2, "OVESK02", kLine, &MainWindow::cb_addModule_OVESK02, ":/Icons/B2IcoOff"},
    {2, "OVESK04", kLine, &MainWindow::cb_addModule_OVESK04, ":/Icons/B4IcoOff"},
    {2, "OVESK06", kLine, &MainWindow::cb_addModule_OVESK06, ":/Icons/B6IcoOff"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Vur line"), kMenu, nullptr, ":/Icons/Vur4IcoOff"},
    {2, "OZUL01", kLine, &MainWindow::cb_addModule_OZUL01, ":/Icons/Vur1IcoOff"},
    {2, "OZUL02", kLine, &MainWindow::cb_addModule_OZUL02, ":/Icons/Vur2IcoOff"},
    {2, "OZUL04", kLine, &MainWindow::cb_addModule_OZUL04, ":/Icons/Vur4IcoOff"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "For dry contacts"), kMenu, nullptr, ":/Icons/Kew08Off"},
    {2, nullptr, 15, nullptr, ":/Icons/Kew04IcoOff"},
    {2, nullptr, 1, nullptr, ":/Icons/Kew08Off"},
    {2, nullptr, 70, nullptr, ":/Icons/Kew20IcoOff"},
    {2, "OFUMZ04", kLine, &MainWindow::cb_addModule_OFUMZ04, ":/Icons/Ofumz04IcoOff"},
    {2, "OFUMZ06", kLine, &MainWindow::cb_addModule_OFUMZ06, ":/Icons/Ofumz06IcoOff"},
    {1, nullptr, 13, nullptr, ":/Icons/IrIcoOff"},
    {1, nullptr, 24, nullptr, ":/Icons/RuzIcoOff"},
    {1, nullptr, 88, nullptr, ":/Icons/OpyvLux"},
    {1, nullptr, 101, nullptr, ":/Icons/OpyvLux"},
    {1, nullptr, kMenu, nullptr, nullptr, 23},
    {1, nullptr, 6, nullptr, ":/Icons/TorBipOff"},
    {1, nullptr, 40, nullptr, ":/Icons/TorMonOff"},
    {1, nullptr, 106, nullptr, ":/Icons/TorMonOff"},
    {1, nullptr, 8, nullptr, ":/Icons/FoyIcoOff"},
    {1, nullptr, 35, nullptr, ":/Icons/AmpliIcoOn"},
    {1, nullptr, 23, nullptr, ":/Icons/FanOff"},
    {1, nullptr, 14, nullptr, ":/Icons/OQafIcoOff"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Dimmers"), kMenu, nullptr, ":/Icons/DimIco000"},
    {2, nullptr, 9, nullptr, ":/Icons/DimIco000"},
    {2, nullptr, 36, nullptr, ":/Icons/Out10VIco000"},
    {2, nullptr, 92, nullptr, ":/Icons/RgbwModuleOnIco"},
    {2, QT_TRANSLATE_NOOP("MainWindow", "Shutters"), kMenu, nullptr, ":/Icons/ShutterMid"},
    {2, nullptr, 7, nullptr, ":/Icons/WyzIcoUp"},
    {2, nullptr, 34, nullptr, ":/Icons/FoykIcoUp"},
    {2, nullptr, 30, nullptr, ":/Icons/WyzjoIcoUp"},
    {1, nullptr, kMenu, nullptr, nullptr, 33},
    {1, nullptr, 46, nullptr, ":/Icons/RazaDazoIco"},
    {1, nullptr, 47, nullptr, ":/Icons/TriElecAIco"},
    {1, nullptr, 31, nullptr, ":/Icons/In10VIco"},
    {1, nullptr, 86, nullptr, ":/Icons/Okyz01"},
    {1, nullptr, 87, nullptr, ":/Icons/Okyz02"},
    {1, nullptr, 73, nullptr, ":/Icons/Obryx01"},
    {1, "OZOBU01", 104, nullptr, ":/Icons/RazaDazoIco"},
    {1, QT_TRANSLATE_NOOP("MainWindow", "Displays"), kMenu, nullptr, ":/Icons/Display"},
    {1, "OKVO02", kLine, &MainWindow::cb_addModule_OKVO02, ":/Icons/OKVO0xInputIco"},
    {1, "OKVO04", kLine, &MainWindow::cb_addModule_OKVO04, ":/Icons/OKVO0xInputIco"},
    {1, nullptr, 85, nullptr, ":/Icons/OKVO0xInputIco"},
    {1, nullptr, kMenu, nullptr, nullptr, 34},
    {1, nullptr, 22, nullptr, ":/Icons/RSBusIco"},
    {1, nullptr, 93, nullptr, ":/Icons/Jyw01IcoOn"},
    {1, nullptr, 37, nullptr, ":/Icons/IrEmit"},
    {1, nullptr, 52, nullptr, ":/Icons/DmxModuleIco"},
    {1, nullptr, 74, nullptr, ":/Icons/DmxModuleIco"},
    {1, nullptr, 63, nullptr, ":/Icons/DaliIco"},
    {1, nullptr, 90, nullptr, ":/Icons/DaliIco"},
    {1, "OVOXAL02", 97, nullptr, ":/Icons/ModBus3Ico"},
    {1, nullptr, kMenu, nullptr, nullptr, 28},
    {1, nullptr, 10, nullptr, ":/Icons/T1Ico"},
    {1, nullptr, 39, nullptr, ":/Icons/OWejOff"},
    {1, nullptr, 11, nullptr, ":/Icons/T2Ico"},
    {1, nullptr, 102, nullptr, ":/Icons/Kusavenoa01"},
    {0, nullptr, 94, nullptr, ":/Icons/Oyuk0xIco"},
    {0, nullptr, 95, nullptr, ":/Icons/Oyuk0xIco"},
};

} // namespace

// A lone master counts as empty only while nothing uses its IOs.
bool MainWindow::isInstallationEmpty() const
{
    return m_oif->isEmpty(false);
}

void MainWindow::buildAddModuleMenu()
{
    // clear() drops the entries but leaves the submenus alive as children
    qDeleteAll(ui->menuAdd_modules->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly));
    ui->menuAdd_modules->clear();
    // menus[d] is the menu that takes rows of depth d + 1's entries.
    QList<QMenu *> menus{ui->menuAdd_modules};
    for (const AddModuleRow &row : kAddModuleRows) {
        // An entry sits in the innermost open submenu of its depth.
        while (menus.size() > row.depth + (row.type == kMenu ? 0 : 1))
            menus.removeLast();
        QMenu *parent = menus.last();
        const QIcon icon(row.treeTitle ? MyTreeWidget::getTitleIconName(row.treeTitle) : QString::fromLatin1(row.icon));
        if (row.type == kMenu) {
            auto *menu = new QMenu(row.treeTitle ? MyTreeWidget::getTitleName(row.treeTitle) : tr(row.text), parent);
            menu->setIcon(icon);
            parent->addMenu(menu);
            menus.append(menu);
            continue;
        }
        const QString text = row.text ? QString::fromLatin1(row.text)
                                      : QBaseModuleDefs::getReferenceName(QBaseModuleDefs::ModuleType(row.type),
                                                                          QVersionNumber());
        QAction *action = parent->addAction(icon, text);
        action->setIconVisibleInMenu(true);
        if (row.slot) {
            connect(action, &QAction::triggered, this, row.slot);
        } else {
            action->setData(row.type);
            connect(action, &QAction::triggered, this, &MainWindow::cb_addModuleFromQAction);
        }
    }
}

void MainWindow::cb_addModuleFromQAction()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action) {
        qWarning() << "cb_addModuleFromQAction" << "Sender is not a QAction";
        return;
    }
    addModule(QBaseModuleDefs::ModuleType(action->data().toInt()), QVersionNumber(255), 255);
}

// addModule: with the serial dialog, in mainwindow_tree_addmodule.cpp.

void MainWindow::cb_addModule_OVEQ01() { addModule(QBaseModuleDefs::ModuleType(2), QVersionNumber(248), 255); }
void MainWindow::cb_addModule_OVEQ02() { addModule(QBaseModuleDefs::ModuleType(3), QVersionNumber(248), 255); }
void MainWindow::cb_addModule_OVEQ04() { addModule(QBaseModuleDefs::ModuleType(4), QVersionNumber(248), 255); }
void MainWindow::cb_addModule_OVEQ06() { addModule(QBaseModuleDefs::ModuleType(5), QVersionNumber(248), 255); }
void MainWindow::cb_addModule_OJEX01() { addModule(QBaseModuleDefs::ModuleType(2), QVersionNumber(249), 255); }
void MainWindow::cb_addModule_OJEX02() { addModule(QBaseModuleDefs::ModuleType(3), QVersionNumber(249), 255); }
void MainWindow::cb_addModule_OJEX04() { addModule(QBaseModuleDefs::ModuleType(4), QVersionNumber(249), 255); }
void MainWindow::cb_addModule_OJEX06() { addModule(QBaseModuleDefs::ModuleType(5), QVersionNumber(249), 255); }
void MainWindow::cb_addModule_OJULF01() { addModule(QBaseModuleDefs::ModuleType(2), QVersionNumber(250), 255); }
void MainWindow::cb_addModule_OJULF02() { addModule(QBaseModuleDefs::ModuleType(3), QVersionNumber(250), 255); }
void MainWindow::cb_addModule_OJULF04() { addModule(QBaseModuleDefs::ModuleType(4), QVersionNumber(250), 255); }
void MainWindow::cb_addModule_OJULF06() { addModule(QBaseModuleDefs::ModuleType(5), QVersionNumber(250), 255); }
void MainWindow::cb_addModule_OFUMZ04() { addModule(QBaseModuleDefs::ModuleType(4), QVersionNumber(251), 255); }
void MainWindow::cb_addModule_OFUMZ06() { addModule(QBaseModuleDefs::ModuleType(5), QVersionNumber(251), 255); }
void MainWindow::cb_addModule_OVESK01() { addModule(QBaseModuleDefs::ModuleType(2), QVersionNumber(252), 255); }
void MainWindow::cb_addModule_OVESK02() { addModule(QBaseModuleDefs::ModuleType(3), QVersionNumber(252), 255); }
void MainWindow::cb_addModule_OVESK04() { addModule(QBaseModuleDefs::ModuleType(4), QVersionNumber(252), 255); }
void MainWindow::cb_addModule_OVESK06() { addModule(QBaseModuleDefs::ModuleType(5), QVersionNumber(252), 255); }
void MainWindow::cb_addModule_OZUL01() { addModule(QBaseModuleDefs::ModuleType(2), QVersionNumber(253), 255); }
void MainWindow::cb_addModule_OZUL02() { addModule(QBaseModuleDefs::ModuleType(3), QVersionNumber(253), 255); }
void MainWindow::cb_addModule_OZUL04() { addModule(QBaseModuleDefs::ModuleType(4), QVersionNumber(253), 255); }
void MainWindow::cb_addModule_OKVO02() { addModule(QBaseModuleDefs::ModuleType(50), QVersionNumber(255), 255); }
void MainWindow::cb_addModule_OKVO04() { addModule(QBaseModuleDefs::ModuleType(55), QVersionNumber(255), 255); }
void MainWindow::cb_addModule_OHOVIZ01() { addModule(QBaseModuleDefs::ModuleType(38), QVersionNumber(254), 255); }
void MainWindow::cb_addModule_OHOVIZ02() { addModule(QBaseModuleDefs::ModuleType(38), QVersionNumber(255), 255); }
