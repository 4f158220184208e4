// The context menus of the three trees. Each menu is built per request from
// the node under the cursor; its entries carry the node (or a group type) and
// call the window's slots, which do the work. An entry whose slot this build
// does not have is shown greyed out with a tool tip saying so.
#include "mainwindow.h"
#include "treedisplayutils.h"
#include "qvariableform.h"
#include "mainwindow_objecteditors.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QMenu>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "ParamObj/myparamglobal.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qdmxmodule.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "mytreewidget.h"
#include "memoform.h"
#include "notificationform.h"
#include "mykyb02form.h"
#include "ambianceform.h"
#include "utils.h"

namespace {

// The module of a module node, or null with the log line of both trees.
QBaseModule *moduleOfNode(QNodeData *node)
{
    QBaseModule *module = nullptr;
    if (!node->getData(&module)) {
        qDebug() << "[ERROR] Module data not found";
        return nullptr;
    }
    return module;
}

// Adds an entry calling the window's slot `slot` (a name without
// arguments); `node` null means the entry carries no node.
QAction *addEntry(MainWindow *window, QMenu *menu, const QString &text, const char *icon, const char *slot,
                  QNodeData *node)
{
    QAction *action = node ? MainWindow::addNodeAction(menu, text, node) : menu->addAction(text);
    if (icon)
        action->setIcon(QIcon(QString::fromLatin1(icon)));
    action->setIconVisibleInMenu(true);
    if (!slot)
        return action;
    const QByteArray signature = QByteArray(slot) + "()";
    if (window->metaObject()->indexOfSlot(signature.constData()) >= 0) {
        QObject::connect(action, SIGNAL(triggered()), window, ("1" + signature).constData());
    } else {
        action->setEnabled(false);
        action->setToolTip(MainWindow::notAvailableText());
    }
    return action;
}

} // namespace

// A "Help" entry opening the document of `topic` through the window's
// documents helper.
QAction *MainWindow::addHelpEntry(QMenu *menu, MyDocsHelper::DocType topic)
{
    QAction *help = addEntry(this, menu, tr("Help"), ":/PrgIcons/QuestionIco", nullptr, nullptr);
    help->setData(uint(topic));
    connect(help, &QAction::triggered, &m_docsHelper, &MyDocsHelper::cb_requestDoc_actionTriggered);
    return help;
}

namespace {

enum Std { Rename, Edit, Search, SearchModule, Delete, EditModule, ScreenLayout, Contacts };

QAction *addStd(MainWindow *w, QMenu *menu, Std kind, QNodeData *node)
{
    switch (kind) {
    case Rename:
        return addEntry(w, menu, MainWindow::tr("Rename"), ":/Icons/RenamePen", "cb_renameNode", node);
    case Edit:
        return addEntry(w, menu, MainWindow::tr("Edit"), ":/Icons/EditCle", "cb_qaction_editNodeIo_requested", node);
    case Search:
        return addEntry(w, menu, MainWindow::tr("Search"), ":/Icons/SearchLoupe", "cb_searchNode", node);
    case SearchModule:
        return addEntry(w, menu, MainWindow::tr("Search module"), ":/Icons/SearchLoupe", "cb_searchNodeModule", node);
    case Delete:
        return addEntry(w, menu, MainWindow::tr("Delete"), ":/Icons/NoXRed", "cb_popupDeleteLink", node);
    case EditModule:
        return addEntry(w, menu, MainWindow::tr("Edit module settings"), ":/Icons/EditCle",
                        "cb_qaction_editNodeBaseIoFromTempIo_requested", node);
    case ScreenLayout:
        return addEntry(w, menu, MainWindow::tr("Screen layout"), ":/Icons/MaisonIco", "cb_screenLayout", node);
    case Contacts:
        return addEntry(w, menu, MainWindow::tr("Contacts"), ":/PrgIcons/AddressBook", "on_actionContacts_triggered",
                        node);
    }
    return nullptr;
}

void addStds(MainWindow *w, QMenu *menu, const QList<Std> &kinds, QNodeData *node)
{
    for (Std kind : kinds)
        addStd(w, menu, kind, node);
}

// The plain module menus, by tree and module type; the DMX and Modbus
// interface menus of the output tree are built apart.
struct ModuleMenu {
    bool outputTree;
    QList<int> types;
    QList<Std> entries;
};

const QList<Std> *moduleEntries(bool outputTree, int type)
{
    static const QList<ModuleMenu> menus{
        {true, {20}, {Rename, Edit, Search, Contacts}},
        {true, {22, 63, 90, 245}, {Rename, Edit, SearchModule}},
        {true, {53, 71}, {Edit}},
        {true, {82, 83, 84, 93}, {Rename, Edit}},
        {true, {241, 242, 243}, {Edit, SearchModule}},
        {false, {20}, {Rename, Edit, Search, Contacts}},
        {false, {22, 28, 43, 44}, {Rename, Edit, SearchModule}},
        {false, {61}, {Rename, Edit, Search}},
        {false, {82, 83, 84, 93, 245}, {Rename, Edit}},
    };
    for (const ModuleMenu &menu : menus) {
        if (menu.outputTree == outputTree && menu.types.contains(type))
            return &menu.entries;
    }
    return nullptr;
}

// The group type a selection of outputs of one IO type can form.
int groupTypeOfIoType(int ioType)
{
    switch (ioType) {
    case 3: return 2;
    case 6: return 1;
    case 10: return 9;
    case 12: return 4;
    case 13: return 10;
    case 15: return 9;
    case 18: return 3;
    case 25: return 6;
    case 29: return 11;
    case 31: return 8;
    case 42: return 13;
    case 46: return 14;
    default: return -1;
    }
}

// Whether the installation has a module that a group of `memoType` takes;
// the mixed group takes any output.
bool canCreateMemo(int memoType, const MyOifManager *oif)
{
    if (memoType == 0)
        return true;
    return TreeDisplayUtils::canCreateMemo(QMemoObj::EnumMemoType(memoType), oif->getModuleHash());
}

QAction *addGroupTypeEntry(MainWindow *w, QMenu *menu, const QString &format, int memoType, const char *slot)
{
    const auto type = QMemoObj::EnumMemoType(memoType);
    QAction *action = addEntry(w, menu, format.arg(QMemoObj::getMemoTypeText(type)), nullptr, slot, nullptr);
    action->setIcon(QIcon(QMemoObj::getTypeIcon(type, false, false)));
    action->setData(memoType);
    if (!canCreateMemo(memoType, w->installation()))
        action->setEnabled(false);
    return action;
}

QMenu *redMenu(const QString &text)
{
    auto *menu = new QMenu;
    menu->addAction(QIcon(), text);
    menu->setStyleSheet(QStringLiteral("color: red;"));
    return menu;
}

bool engineConnected(const MainWindow *w) { return w->engine() && w->engine()->isConnected(); }

} // namespace

QAction *MainWindow::execTreeMenu(QMenu *menu, QWidget *origin, const QPoint &pos)
{
    const QPoint global = origin ? origin->mapToGlobal(pos) : pos;
    // the grey "not available" entries say why through their tooltip
    menu->setToolTipsVisible(true);
    for (QMenu *sub : menu->findChildren<QMenu *>())
        sub->setToolTipsVisible(true);
    QAction *chosen = treeEditors.execMenu ? treeEditors.execMenu(menu, global) : menu->exec(global);
    return chosen;
}

// ---------------------------------------------------------------- output tree

void MainWindow::on_outputTree_customContextMenuRequested(const QPoint &pos)
{
    auto *origin = qobject_cast<QWidget *>(sender());
    MyTreeWidget *tree = ui->outputTree;
    QTreeWidgetItem *item = tree->itemAt(pos);
    if (!item || !m_oif)
        return;
    QWidget *place = origin ? origin : tree->viewport();

    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (selected.size() > 1) {
        const QNodeData *first = MyTreeWidget::nodeData(selected.first());
        QScopedPointer<QMenu> menu;
        if (!first || first->getDataType() != QNodeData::DataIo) {
            menu.reset(redMenu(tr("Multiple selection of these items is not allowed.")));
            execTreeMenu(menu.data(), place, pos);
            return;
        }
        QBaseIo *io = nullptr;
        if (!first->getData(&io)) {
            qWarning() << "Unable to get QBaseIo from the QNodeData";
            return;
        }
        const int ioType = int(io->getTypeIo());
        bool sameIoType = true;
        for (QTreeWidgetItem *other : selected) {
            const QNodeData *node = MyTreeWidget::nodeData(other);
            if (!node)
                return;
            if (other == selected.first())
                continue;
            if (node->getDataType() != first->getDataType()) {
                menu.reset(redMenu(tr("Selected items are not compatible with the multiple selection.")));
                execTreeMenu(menu.data(), place, pos);
                return;
            }
            if (sameIoType) {
                QBaseIo *otherIo = nullptr;
                if (!node->getData(&otherIo)) {
                    qWarning() << "Unable to get QBaseIo from the QNodeData";
                    return;
                }
                sameIoType = int(otherIo->getTypeIo()) == ioType;
            }
        }
        // The slot finds the selection through the menu's parent tree.
        menu.reset(new QMenu(tree));
        QAction *mixed = addGroupTypeEntry(this, menu.data(), tr("Create: %1"), 0, "cb_AddMemoListItem");
        mixed->setEnabled(true);
        if (sameIoType && groupTypeOfIoType(ioType) >= 0)
            addGroupTypeEntry(this, menu.data(), tr("Create: %1"), groupTypeOfIoType(ioType), "cb_AddMemoListItem");
        execTreeMenu(menu.data(), place, pos);
        return;
    }

    QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    QScopedPointer<QMenu> menu(new QMenu);
    QMenu *m = menu.data();
    QAction *addSlave = nullptr;
    QBaseModule *dmxModule = nullptr;
    switch (node->getNodeType()) {
    case 1: {
        quint8 kind = 0;
        if (!node->getExtraData(&kind))
            return;
        switch (kind) {
        case 24:
            for (int type : {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 13, 14})
                addGroupTypeEntry(this, m, tr("Add: %1"), type, "cb_AddMemoItem");
            break;
        case 25:
            addEntry(this, m, tr("Add a variable"), ":/Icons/VarIcoOff", "cb_AddVariableItem", nullptr);
            break;
        case 27:
            addEntry(this, m, tr("Add an atmosphere"), ":/Icons/AmbIco", "cb_AddAmbianceGroupItem", nullptr);
            break;
        case 31:
            addEntry(this, m, tr("Add a temperature zone"), ":/Icons/ZoneIco", "cb_AddZoneItem", nullptr);
            break;
        case 44: {
            addEntry(this, m, tr("Add a notification"), ":/Icons/NotifIco", "cb_AddNotificationItem", nullptr);
            addHelpEntry(m, MyDocsHelper::DocCloudNotif);
            break;
        }
        default:
            return;
        }
        break;
    }
    case 2: {
        QBaseModule *module = moduleOfNode(node);
        if (!module)
            return;
        const int type = int(module->getModuleType());
        if (const QList<Std> *entries = moduleEntries(true, type)) {
            addStds(this, m, *entries, node);
            break;
        }
        switch (type) {
        case 52:
        case 74:
            addStd(this, m, Rename, node);
            addSlave = addEntry(this, m, tr("Add a DMX slave"), ":/Icons/EditCle", nullptr, node);
            addStd(this, m, SearchModule, node);
            // A full module refuses a new slave: the entry says so at once.
            if (module->getIoCount() >= module->getOutputCount()) {
                addSlave->setEnabled(false);
                addSlave->setToolTip(tr("This module already has its %1 DMX slaves.").arg(module->getOutputCount()));
            }
            dmxModule = module;
            break;
        case 97: {
            addStds(this, m, {Rename, Edit, SearchModule}, node);
            QAction *test = addEntry(this, m, tr("Test mode"), ":/PrgIcons/StethoIco",
                                     "cb_displayModbusTestModeDialog", node);
            if (!engineConnected(this)) {
                test->setEnabled(false);
                test->setToolTip(tr("Brisalto is not connected to your installation."));
            }
            break;
        }
        default:
            qDebug() << "No custom context menu on this module " << type;
            return;
        }
        break;
    }
    case 4: {
        addStds(this, m, {Rename, Edit, Search, SearchModule}, node);
        QBaseIo *io = nullptr;
        if (node->getData(&io) && (io->getTypeModuleOfParent() == 52 || io->getTypeModuleOfParent() == 74)) {
            addEntry(this, m, tr("Remove"), ":/Icons/NoXRed", "cb_removeNode", node);
            // the live test speaks either model's frames
            QAction *test = addEntry(this, m, tr("Test mode"), ":/PrgIcons/StethoIco", "cb_displayDmxTestModeDialog",
                                     node);
            if (!engineConnected(this))
                test->setEnabled(false);
        }
        break;
    }
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        if (!node->getData(&memo))
            return;
        if (memo->getMemoType() == QMemoObj::EnumMemoType(5)) {
            addStd(this, m, Search, node);
            addStd(this, m, Delete, node);
            addEntry(this, m, tr("Convert to %1", "%1 will be replaced by 'Mixed group'")
                                  .arg(QMemoObj::getMemoTypeText(QMemoObj::EnumMemoType(0))),
                     ":/Icons/MemoOffIco", "cb_convertMemoFollowToMixedNode", node);
        } else {
            addStds(this, m, {Rename, Edit, Search, Delete}, node);
        }
        break;
    }
    case 13:
        addStds(this, m, {Rename, Edit, Search}, node);
        addEntry(this, m, tr("Delete scene"), ":/Icons/NoXRed", "cb_deleteScene", node);
        break;
    case 14: {
        QAmbGroupObj *group = nullptr;
        if (!node->getData(&group)) {
            qDebug() << "Can't get ambiance group";
            return;
        }
        addStds(this, m, {Rename, Edit, Search}, node);
        addEntry(this, m, tr("Add a scene"), ":/Icons/SceneIco", "cb_addNewScene", node);
        QAction *del = addEntry(this, m, tr("Delete atmosphere"), ":/Icons/NoXRed", "cb_deleteAmbGroup", node);
        if (item->childCount() > 0)
            del->setEnabled(false);
        break;
    }
    case 15:
        addStds(this, m, {Rename, Edit, Search}, node);
        addEntry(this, m, tr("Delete"), ":/Icons/NoXRed", "cb_deleteVariableItem", node);
        break;
    case 22:
        addStds(this, m, {Rename, Edit, Search}, node);
        addEntry(this, m, tr("Delete"), ":/Icons/NoXRed", "cb_deleteZone", node);
        break;
    case 31:
        addStd(this, m, Search, node);
        break;
    case 33:
        addStds(this, m, {Rename, Edit, Search}, node);
        addEntry(this, m, tr("Delete"), ":/Icons/NoXRed", "cb_deleteCloudNotif", node);
        break;
    case 34:
        addStds(this, m, {Rename, Edit}, node);
        break;
    default:
        qWarning() << "Context menu not handled for node" << node->getNodeType();
        return;
    }
    QAction *chosen = execTreeMenu(m, place, pos);
    // The menu's slots may have rebuilt the trees: only the module read
    // before the menu opened is used from here on.
    if (chosen && chosen == addSlave && dmxModule)
        addDmxSlave(dmxModule);
}

// A new DMX slave: the first model's is made here, then edited; the second
// model's dialog makes it on its OK.
void MainWindow::addDmxSlave(QBaseModule *module)
{
    module->setTreeExpanded(true);
    if (auto *kyb02 = dynamic_cast<MyKyb02Module *>(module)) {
        // the second model's dialog creates the slave on its OK
        QScopedPointer<MyKyb02Form> dialog(new MyKyb02Form(this, kyb02, nullptr, m_oif));
        if (dialog->exec() != QDialog::Accepted)
            return;
        m_oif->setModified(true);
        drawTrees(0, 0);
        return;
    }
    auto *dmx = dynamic_cast<QDmxModule *>(module);
    if (!dmx) {
        qDebug() << "DMX slave dialog not available for module type" << int(module->getModuleType());
        return;
    }
    if (dmx->getIoCount() >= dmx->getOutputCount()) {
        m_dialogs->information(this, tr("Add a DMX slave"),
                               tr("This module already has its %1 DMX slaves.").arg(dmx->getOutputCount()));
        return;
    }
    auto *slave = QBaseIo::make<QDmxIo>(dmx, quint8(dmx->nextIoIndex()));
    if (!MyOifChanges::addIo(dmx, slave)) {
        QBaseIo::discard(slave);
        m_dialogs->information(this, tr("Add a DMX slave"),
                               tr("This module already has its %1 DMX slaves.").arg(dmx->getOutputCount()));
        return;
    }
    const bool accepted = !treeEditors.dmxSlaveEditor || treeEditors.dmxSlaveEditor(this, slave);
    if (!accepted) {
        MyOifChanges(*m_oif).discardUnplaced(slave);
        return;
    }
    m_oif->setModified(true);
    drawTrees(0, 0);
}

// ----------------------------------------------------------------- input tree

void MainWindow::on_inputTree_customContextMenuRequested(const QPoint &pos)
{
    auto *origin = qobject_cast<QWidget *>(sender());
    QTreeWidgetItem *item = ui->inputTree->itemAt(pos);
    QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node || !m_oif)
        return;
    QWidget *place = origin ? origin : ui->inputTree->viewport();
    QScopedPointer<QMenu> menu(new QMenu);
    QMenu *m = menu.data();
    auto moduleTypeOfIo = [node]() {
        QBaseIo *io = nullptr;
        return node->getData(&io) ? int(io->getTypeModuleOfParent()) : -1;
    };
    auto isScreen = [](int type) { return type == 50 || type == 55 || type == 85; };
    switch (node->getNodeType()) {
    case 1: {
        quint8 kind = 0;
        if (!node->getExtraData(&kind))
            return;
        if (kind == 26) {
            addEntry(this, m, tr("Add a clock"), ":/Icons/HorlIco", "cb_popupAddClassicClock", node);
            addEntry(this, m, tr("Add a sunrise clock"), ":/Icons/SunRiseIco", "cb_popupAddSunriseClock", node);
            addEntry(this, m, tr("Add a sunset clock"), ":/Icons/SunSetIco", "cb_popupAddSunsetClock", node);
            addEntry(this, m, tr("Add a startup clock"), ":/Icons/StartupHorlIco", "cb_popupAddStartupClock", node);
        } else if (kind == 30) {
            addEntry(this, m, tr("Add a periodic event"), ":/Icons/PeriodicIco", "cb_addPeriodicItem", nullptr);
        } else if (kind == 35) {
            addEntry(this, m, tr("Create following group"), ":/Icons/FollowerIco", "cb_createFollower", nullptr);
            addEntry(this, m, tr("Delete following group"), ":/Icons/NoXRed", "cb_deleteFollower", nullptr);
        } else {
            return;
        }
        break;
    }
    case 2: {
        QBaseModule *module = moduleOfNode(node);
        if (!module)
            return;
        const int type = int(module->getModuleType());
        const QList<Std> *entries = moduleEntries(false, type);
        if (!entries) {
            qDebug() << "No custom context menu on this module " << type;
            return;
        }
        addStds(this, m, *entries, node);
        break;
    }
    case 3:
        addStds(this, m, {Rename, Edit, Search, SearchModule}, node);
        if (isScreen(moduleTypeOfIo()))
            addStd(this, m, ScreenLayout, node);
        break;
    case 9:
        addStd(this, m, Delete, node);
        break;
    case 11: {
        addStds(this, m, {Rename, Edit, Search, SearchModule}, node);
        const int type = moduleTypeOfIo();
        if (isScreen(type))
            addStd(this, m, ScreenLayout, node);
        static const QList<int> settings{50, 55, 85, 31, 38, 41, 76, 77, 78, 79, 86, 87, 102, 241, 242, 243};
        if (settings.contains(type))
            addStd(this, m, EditModule, node);
        break;
    }
    case 12:
        addStds(this, m, {Rename, Edit, SearchModule}, node);
        if (isScreen(moduleTypeOfIo()))
            addStd(this, m, ScreenLayout, node);
        break;
    case 16: {
        QHorlObj *clock = nullptr;
        if (!node->getData(&clock)) {
            qDebug() << "[ERROR] Clock data not found";
            return;
        }
        QAction *rename = addStd(this, m, Rename, node);
        if (clock->isSystemClock())
            rename->setEnabled(false);
        addStd(this, m, Edit, node);
        QAction *del = addStd(this, m, Delete, node);
        if (item->childCount() > 0 || clock->isSystemClock())
            del->setEnabled(false);
        break;
    }
    case 17:
    case 18:
        addStds(this, m, {Edit, Delete}, node);
        break;
    case 19:
        addStd(this, m, Rename, node);
        break;
    case 21: {
        addStds(this, m, {Rename, Edit}, node);
        QAction *del = addStd(this, m, Delete, node);
        if (item->childCount() > 0)
            del->setEnabled(false);
        break;
    }
    case 26:
        addStd(this, m, Delete, node);
        break;
    case 28: {
        QAction *del = addStd(this, m, Delete, node);
        if (item->childCount() > 0)
            del->setEnabled(false);
        break;
    }
    default:
        qWarning() << "Context menu not handled for node" << node->getNodeType();
        return;
    }
    execTreeMenu(m, place, pos);
}

// ------------------------------------------------------------------ room tree

void MainWindow::on_roomTree_customContextMenuRequested(const QPoint &pos)
{
    auto *origin = qobject_cast<QWidget *>(sender());
    QTreeWidgetItem *item = ui->roomTree->itemAt(pos);
    QScopedPointer<QMenu> menu(new QMenu);
    if (item) {
        QNodeData *node = MyTreeWidget::nodeData(item);
        if (!node) {
            qDebug() << "node data is null";
            return;
        }
        addStd(this, menu.data(), Rename, node);
    }
    addEntry(this, menu.data(), tr("Add a floor/room"), ":/Icons/PieceIco", "cb_editRoomStage", nullptr);
    execTreeMenu(menu.data(), origin ? origin : ui->roomTree->viewport(), pos);
}

// --------------------------------------------------------- groups and scenes

// A group of the selected outputs, named after the count of groups.
void MainWindow::cb_AddMemoListItem()
{
    auto *action = qobject_cast<QAction *>(sender());
    auto *menu = action ? qobject_cast<QMenu *>(action->parent()) : nullptr;
    auto *tree = menu ? qobject_cast<QTreeWidget *>(menu->parentWidget()) : nullptr;
    if (!tree || !m_oif)
        return;
    const auto type = QMemoObj::EnumMemoType(action->data().toInt());
    auto *memo = new QMemoObj(type);
    memo->setName(tr("Group #%1").arg(m_oif->getNumberOfMemo() + 1));
    for (QTreeWidgetItem *item : tree->selectedItems()) {
        const QNodeData *node = MyTreeWidget::nodeData(item);
        if (!node || node->getDataType() != QNodeData::DataIo) {
            delete memo;
            return;
        }
        QBaseIo *io = nullptr;
        if (!node->getData(&io)) {
            qWarning() << "Unable to get QBaseIo from the QNodeData";
            delete memo;
            return;
        }
        memo->addIo(io);
    }
    m_oif->appendMemo(memo);
    Memo_Form dialog(this, m_oif, memo, type, m_dialogs);
    if (ObjectEditors::run(this, &dialog) != QDialog::Accepted) {
        if (m_oif->takeMemo(memo))
            delete memo;
        return;
    }
    setTitleExpanded(24, true);
    m_oif->setModified(true);
    drawTrees(0, 0);
    if (QTreeWidgetItem *item = ui->outputTree->findItemByNodeType(5, memo))
        ui->outputTree->setCurrentItem(item);
    ObjectEditors::matchDatabaseImages(m_oif);
}

void MainWindow::cb_addNewScene()
{
    QNodeData *node = nodeOfAction(sender());
    QAmbGroupObj *group = nullptr;
    if (!node || node->getNodeType() != 14 || !node->getData(&group) || !m_oif)
        return;
    // The default scene name is written in the installation's language.
    const QLocale kept;
    Utils::loadLanguage(QLocale(QLocale::Language(m_oif->getParamGlobal()->getLanguage())));
    QAmbScene *scene = group->addNewScene();
    Utils::loadLanguage(kept);
    if (!scene)
        return;
    ambiance_form dialog(this, scene, m_oif, m_dialogs);
    dialog.setModal(true);
    if (ObjectEditors::run(this, &dialog) != QDialog::Accepted) {
        group->deleteScene(scene);
        m_oif->setModified(true);
        return;
    }
    group->setExpanded(true);
    scene->setRoom(m_oif->getHouseLayout().getRoomById(m_selectedRoomId));
    m_oif->setModified(true);
    drawTrees(0, 0);
}

// ------------------------------------------------- output-side objects added

void MainWindow::cb_AddMemoItem()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !m_oif)
        return;
    const auto type = QMemoObj::EnumMemoType(action->data().toInt());
    Memo_Form dialog(this, m_oif, nullptr, type, m_dialogs);
    if (ObjectEditors::run(this, &dialog) != QDialog::Accepted)
        return;
    setTitleExpanded(24, true);
    if (QMemoObj *memo = dialog.getMemo())
        memo->setRoom(m_oif->getHouseLayout().getRoomById(m_selectedRoomId));
    m_oif->setModified(true);
    drawTrees(0, 0);
    ObjectEditors::matchDatabaseImages(m_oif);
}

void MainWindow::cb_AddVariableItem()
{
    if (!m_oif)
        return;
    qvariableform dialog(this, nullptr, m_oif);
    if (ObjectEditors::run(this, &dialog) != QDialog::Accepted)
        return;
    setTitleExpanded(25, true);
    if (QVarObj *variable = dialog.getVariable()) {
        variable->setExpanded(true);
        variable->setRoom(m_oif->getHouseLayout().getRoomById(m_selectedRoomId));
    }
    m_oif->setModified(true);
    drawTrees(0, 0);
    ObjectEditors::matchDatabaseImages(m_oif);
}

void MainWindow::cb_AddAmbianceGroupItem()
{
    if (!m_oif)
        return;
    Memo_Form dialog(this, m_oif, static_cast<QAmbGroupObj *>(nullptr), m_dialogs);
    if (ObjectEditors::run(this, &dialog) != QDialog::Accepted)
        return;
    setTitleExpanded(27, true);
    m_oif->setModified(true);
    drawTrees(0, 0);
    ObjectEditors::matchDatabaseImages(m_oif);
}

void MainWindow::cb_AddZoneItem()
{
    if (!m_oif)
        return;
    Memo_Form dialog(this, m_oif, static_cast<QZoneObj *>(nullptr), m_dialogs);
    if (ObjectEditors::run(this, &dialog) != QDialog::Accepted)
        return;
    setTitleExpanded(31, true);
    if (QZoneObj *zone = dialog.getZone())
        zone->setRoom(m_oif->getHouseLayout().getRoomById(m_selectedRoomId));
    m_oif->setModified(true);
    drawTrees(0, 0);
}

// The editor creates the notification on OK only.
void MainWindow::cb_AddNotificationItem()
{
    if (!m_oif)
        return;
    NotificationForm dialog(this, m_oif, nullptr);
    if (ObjectEditors::run(this, &dialog) != QDialog::Accepted)
        return;
    m_oif->setModified(true);
    drawTrees(0, 0);
}
