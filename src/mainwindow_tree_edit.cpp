// Tree requests answered by the main window: tool tips, drag acceptance,
// consistency warnings on nodes, the edit-dialog table, and the new clocks and
// periodic events of the input tree.
#include "mainwindow.h"
#include "mainwindow_objecteditors.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QAction>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QTabWidget>
#include <QLocale>
#include <QSet>
#include <QToolTip>

#include "IoObj/myhorlastroobj.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/mybasedmxmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/qsun.h"
#include "globalclass/qnodedata.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mainwindow_paramforms.h"
#include "mytreewidget.h"
#include "utils.h"

// ------------------------------------------------------------------ tooltips

namespace {

void showTreeToolTip(const QPoint &pos, QTreeWidgetItem *item, bool pcActive)
{
    if (!item) {
        QToolTip::showText(pos, QString());
        return;
    }
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    QString text;
    if (node->getNodeType() == 17 || node->getNodeType() == 18) {
        QBaseLink *link = nullptr;
        QRegulationLink *regulation = nullptr;
        if (node->getData(&link))
            text = link->getConditionsHtml(pcActive);
        else if (node->getData(&regulation))
            text = regulation->getConditionsHtml(pcActive);
        else
            return;
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += item->toolTip(0);
        if (!text.isEmpty()) {
            // A different text first, so the tip is redrawn when it changes.
            QToolTip::showText(pos, QStringLiteral("."));
            QToolTip::showText(pos, text);
        }
        return;
    }
    QToolTip::showText(pos, item->toolTip(0));
}

} // namespace

void MainWindow::on_inputTree_tooltipRequested(QPoint pos, QTreeWidgetItem *item)
{
    showTreeToolTip(pos, item, m_pcActive);
}

void MainWindow::on_outputTree_tooltipRequested(QPoint pos, QTreeWidgetItem *item)
{
    showTreeToolTip(pos, item, m_pcActive);
}

// ------------------------------------------------------------ drag acceptance

// cb_inputTreeMoveDrag: with the drops, in mainwindow_tree_drop.cpp.

void MainWindow::cb_roomTreeMoveDrag(QTreeWidgetItem *inputItem, QDragMoveEvent *event)
{
    const QObject *source = event->source();
    const QString name = source ? source->objectName() : QString();
    QTreeWidgetItem *current = nullptr;
    if (name == QLatin1String("outputTree")) {
        current = ui->outputTree->currentItem();
    } else if (name == QLatin1String("inputTree")) {
        current = ui->inputTree->currentItem();
    } else {
        if (!inputItem)
            event->ignore();
        return;
    }
    if (!inputItem) {
        event->ignore();
        return;
    }
    const QNodeData *node = MyTreeWidget::nodeData(current);
    if (!current || !node)
        return;
    // Inputs, outputs, groups, sensors, IR receivers, scenes, variables,
    // power supplies, zones and system variables can be given a room.
    const int type = node->getNodeType();
    if (type >= 0 && type <= 31 && ((0x8048B878u >> type) & 1u))
        event->accept();
    else
        event->ignore();
}

// --------------------------------------------------------- consistency check

void MainWindow::refreshNodeWarnings(QTreeWidgetItem *item)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    QStringList warnings;
    switch (node->getDataType()) {
    case QNodeData::DataModule: {
        QBaseModule *module = nullptr;
        if (!node->getData(&module))
            return;
        if (module->getModuleType() == QBaseModuleDefs::TypeOjyw01)
            warnings << tr("Module must be converted to %1 ! Please go to '%2' dialog to perform update.",
                           "%1 will be replaced by 'OJYW02'; %2 will be replaced by the name of the dialog "
                           "('Update and Diagnosis').")
                            .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOjyw02, QVersionNumber()),
                                 tr("Update and Diagnosis"));
        break;
    }
    case QNodeData::DataMemo: {
        QMemoObj *memo = nullptr;
        if (!node->getData(&memo))
            return;
        // An empty group mixes nothing, whatever the check answers for it.
        if (memo->getMemoType() == QMemoObj::MemoDmx && memo->getNumberOfIo() > 0 && !memo->validateKyb0XMemo())
            warnings << tr("This group contains a mix of %1 and %2 outputs which is not allowed ! Please, edit this "
                           "group and remove either %1 outputs either %2 outputs.",
                           "%1 will be replaced by 'OKYB01'; %2 will be replaced 'OKYB02'.")
                            .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkyb01, QVersionNumber()),
                                 QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkyb02, QVersionNumber()));
        break;
    }
    case QNodeData::DataIo: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io))
            return;
        if (io->getTypeIo() != QBaseIoDefs::TypeTempIo)
            break;
        const auto *sensor = dynamic_cast<const QTempIo *>(io);
        if (!sensor)
            break;
        // a regulation that cools or heats needs the profile of every day
        // and of comfort mode
        if (!sensor->isCoolingProfileReady())
            warnings << tr("At least one cooling profile is not set for some days or comfort mode while cooling "
                           "regulation is used !");
        if (!sensor->isHeatingProfileReady())
            warnings << tr("At least one heating profile is not set for some days or comfort mode while heating "
                           "regulation is used !");
        if (const auto *modbus = dynamic_cast<const MyTempModbusIo *>(sensor)) {
            if (!modbus->isDeviceLimitsValid())
                warnings << tr("Some parameters of temperature are not compatible with parameters of ModBus !");
            if (!modbus->isTempInProfileValid())
                warnings << tr("Some temperatures are not correctly set in profiles !");
        }
        break;
    }
    default:
        break;
    }
    if (warnings.isEmpty()) {
        item->setData(0, Qt::ForegroundRole, QVariant());
    } else {
        item->setForeground(0, QBrush(QColor(QStringLiteral("red"))));
        if (QTreeWidgetItem *parent = item->parent()) {
            // While a rebuild holds the nodes out of the view, the tree keeps
            // the wish and applies it after the title's own state.
            QTreeWidgetItem *top = parent;
            while (top->parent())
                top = top->parent();
            MyTreeWidget *tree = static_cast<MyTreeWidget *>(parent->treeWidget());
            if (!tree)
                tree = ui->inputTree->isHeldNode(top) ? ui->inputTree : ui->outputTree;
            tree->setNodeExpanded(parent, true);
        }
    }
    item->setToolTip(0, warnings.join(QStringLiteral("<br>")));
}

// ---------------------------------------------------------- edit dialogs

namespace {

bool isIoNodeType(int nodeType)
{
    return nodeType == 3 || nodeType == 4 || nodeType == 12 || nodeType == 34;
}

int moduleTypeOf(const QNodeData *node)
{
    QBaseModule *module = nullptr;
    if (node->getNodeType() == 2 && node->getData(&module))
        return int(module->getModuleType());
    QBaseIo *io = nullptr;
    if (isIoNodeType(node->getNodeType()) && node->getData(&io))
        return int(io->getTypeModuleOfParent());
    return -1;
}

// The node kinds that have an editor, with what follows an accepted edit.
// Module and IO nodes are keyed by module type as each parameter dialog is
// added; until then they have no row. Rows without `run` stand for editors
// this build does not have.
QList<EditDialogRow> defaultEditRows()
{
    using A = EditDialogRow::After;
    const QList<QPair<int, A>> kinds{{5, A::Redraw},     {6, A::Redraw},    {11, A::Redraw},  {13, A::AllOutput},
                                     {14, A::Redraw},    {15, A::Redraw},   {16, A::AllInput}, {17, A::LinkItem},
                                     {18, A::AllBoth},   {21, A::AllInput}, {22, A::Redraw},   {33, A::AllBoth}};
    QList<EditDialogRow> rows;
    for (const auto &kind : kinds)
        rows.append(EditDialogRow{kind.first, -1, ObjectEditors::editorFor(kind.first), kind.second});
    rows << paramFormEditRows();
    return rows;
}

} // namespace

const EditDialogRow *MainWindow::editDialogFor(const QNodeData *node) const
{
    if (!node)
        return nullptr;
    if (m_treeState.editRows.isEmpty())
        const_cast<MainWindow *>(this)->m_treeState.editRows = defaultEditRows();
    const int nodeType = node->getNodeType();
    const int moduleType = moduleTypeOf(node);
    const EditDialogRow *anyModule = nullptr;
    for (const EditDialogRow &row : m_treeState.editRows) {
        if (row.nodeType != nodeType)
            continue;
        if (moduleType != -1 && row.moduleType == moduleType)
            return &row;
        if (row.moduleType == -1 && !anyModule)
            anyModule = &row;
    }
    return anyModule;
}

void MainWindow::setEditDialog(const EditDialogRow &row)
{
    if (m_treeState.editRows.isEmpty())
        m_treeState.editRows = defaultEditRows();
    for (EditDialogRow &existing : m_treeState.editRows) {
        if (existing.nodeType == row.nodeType && existing.moduleType == row.moduleType) {
            existing = row;
            return;
        }
    }
    m_treeState.editRows.append(row);
}

namespace {

// The items of the edited object's own nodes get their children again from
// the model (members of a group or zone, scenes of a scene group), then every
// item showing the object is redrawn: an accepted edit touches that object
// only, so the rest of the trees stays.
void refreshEditedObject(MainWindow *window, MyTreeWidget *tree, const QNodeData *node, bool pc, bool hex,
                         bool local)
{
    void *object = node->object();
    QMemoObj *memo = nullptr;
    QZoneObj *zone = nullptr;
    QAmbGroupObj *group = nullptr;
    for (QTreeWidgetItem *item : tree->getIndexedItems(reinterpret_cast<qintptr>(object))) {
        const QNodeData *shown = MyTreeWidget::nodeData(item);
        if (shown->object() != object)
            continue;
        const auto addMember = [&](QNodeData *member, bool fixed) {
            QTreeWidgetItem *child = tree->addChildNode(item, member, member->getNodeText(hex, local), pc, hex, local);
            if (fixed)
                child->setFlags(child->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsDragEnabled));
        };
        if (shown->getData(&memo)) {
            tree->removeChildNodes(item);
            const int kind = memo->getMemoType() == QMemoObj::MemoFollower ? 8 : 7;
            for (QBaseIo *io : memo->getIoList())
                if (io)
                    addMember(new QNodeData(kind, io, 0), true);
        } else if (shown->getData(&zone)) {
            tree->removeChildNodes(item);
            for (QBaseIo *io : zone->getTempIoList())
                if (io)
                    addMember(new QNodeData(23, io, 0), true);
        } else if (shown->getData(&group)) {
            tree->removeChildNodes(item);
            for (QAmbScene *scene : group->getSceneList())
                if (scene)
                    addMember(new QNodeData(scene), false);
        }
    }
    Q_UNUSED(window)
    for (QTreeWidgetItem *item : tree->getIndexedItems(reinterpret_cast<qintptr>(object)))
        MyTreeWidget::refreshNode(item, pc, hex, local);
}

} // namespace

// Opens the editor of the node's object. A node kind without a dialog in
// this build gets the "not available" answer and the installation is left
// as it is; an accepted edit marks it modified and redraws what it touched.
bool MainWindow::editNodeIo(QNodeData *node)
{
    if (!node)
        return false;
    QMemoObj *memo = nullptr;
    if (node->getData(&memo) && memo->getMemoType() == QMemoObj::MemoFollower)
        return false;
    QBaseIo *io = nullptr;
    QList<qintptr> moduleIos;
    if (isIoNodeType(node->getNodeType())) {
        if (!node->getData(&io))
            return false;
        QBaseModule *module = io->getParentModule();
        if (!module) {
            qDebug() << "module not found";
            return false;
        }
        for (int i = 0; i < module->getIoCount(); ++i)
            moduleIos << reinterpret_cast<qintptr>(static_cast<QBaseIo *>(module->getIo(i)));
    } else if (node->getNodeType() == 2) {
        QBaseModule *module = nullptr;
        if (!node->getData(&module)) {
            qDebug() << " Module not found";
            return false;
        }
    }
    const EditDialogRow *row = editDialogFor(node);
    if (!row) {
        if (node->getNodeType() == 2)
            qDebug() << "No edit form for this type";
        else if (io)
            qDebug() << "module not handle in edit form";
        return false;
    }
    if (!row->run) {
        qInfo() << "Edit dialog:" << notAvailableText();
        ui->statusBar->show();
        ui->statusBar->showMessage(notAvailableText(), 3000);
        return false;
    }
    // The row may be replaced while its dialog runs; keep what follows.
    const EditDialogRow::After after = row->after;
    const auto run = row->run;
    if (!run(this, node))
        return false;
    markModified();
    const bool hex = m_settings.getSerialHexa();
    const bool local = m_settings.getLocaleAddress();
    switch (after) {
    case EditDialogRow::ModuleIosBoth:
    case EditDialogRow::ModuleIosInput: {
        QList<QTreeWidgetItem *> items;
        if (after == EditDialogRow::ModuleIosBoth)
            items << ui->outputTree->findItemsToUpdate(QNodeData::DataIo, moduleIos);
        items << ui->inputTree->findItemsToUpdate(QNodeData::DataIo, moduleIos);
        for (QTreeWidgetItem *item : items)
            MyTreeWidget::refreshNode(item, m_pcActive, hex, local);
        break;
    }
    case EditDialogRow::ObjectNodes: {
        // The node may be one of the items about to get new children: keep
        // what is needed of it first.
        const QNodeData edited(*node);
        refreshEditedObject(this, ui->outputTree, &edited, m_pcActive, hex, local);
        refreshEditedObject(this, ui->inputTree, &edited, m_pcActive, hex, local);
        break;
    }
    case EditDialogRow::AllInput:
        ui->inputTree->refreshAllNodes(m_pcActive, hex, local);
        break;
    case EditDialogRow::AllOutput:
        ui->outputTree->refreshAllNodes(m_pcActive, hex, local);
        break;
    case EditDialogRow::AllBoth:
        ui->inputTree->refreshAllNodes(m_pcActive, hex, local);
        ui->outputTree->refreshAllNodes(m_pcActive, hex, local);
        break;
    case EditDialogRow::LinkItem: {
        QBaseLink *link = nullptr;
        if (node->getNodeType() == 17 && node->getData(&link) && link->getLinkType() == QBaseLink::LinkClassText) {
            // the rebuild deletes the node: only the link is used after it
            drawTrees();
            if (QTreeWidgetItem *item = ui->inputTree->findItemByNodeType(17, link))
                ui->inputTree->setCurrentItem(item);
            return true;
        }
        if (QTreeWidgetItem *item = ui->inputTree->findItem(node))
            MyTreeWidget::refreshNode(item, m_pcActive, hex, local);
        else
            qDebug() << "QTreeWidgetItem * not found";
        break;
    }
    case EditDialogRow::Redraw:
        // the edited node may be one of the items that go: it is not read after this
        drawTrees();
        return true;
    }
    // An editor may rename its object: the links naming it follow.
    refreshLinkNodes();
    return true;
}

void MainWindow::cb_qaction_editNodeIo_requested()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (action && action->data().canConvert<QNodeData *>())
        editNodeIo(action->data().value<QNodeData *>());
}

// The module that owns a temperature sensor edits it as one of its inputs.
void MainWindow::cb_qaction_editNodeBaseIoFromTempIo_requested()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || !action->data().canConvert<QNodeData *>())
        return;
    QNodeData *node = action->data().value<QNodeData *>();
    if (!node)
        return;
    QNodeData input(3, *node);
    input.allocExtraData(QNodeData::ExtraNone);
    editNodeIo(&input);
}

void MainWindow::cb_editNodeIo_invoked(QNodeData *node)
{
    editNodeIo(node);
}

// Members of a group or zone open the editor of the group or zone.
void MainWindow::on_outputTree_itemDoubleClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item || item->childCount() > 0)
        return;
    QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    switch (node->getNodeType()) {
    case 4:
    case 13:
    case 15:
        editNodeIo(node);
        return;
    case 7:
    case 8:
    case 23:
        editNodeIo(MyTreeWidget::nodeData(item->parent()));
        return;
    default:
        return;
    }
}

// Keys of the three trees. An event left not accepted goes on to the tree's
// own handling (arrows, page keys).
void MainWindow::cb_myTreeWidgetKeyPress(QKeyEvent *event, QTreeWidgetItem *item)
{
    event->ignore();
    if (event->type() != QEvent::KeyPress)
        return;
    QNodeData *node = MyTreeWidget::nodeData(item);
    if (event->matches(QKeySequence::Find)
        || (event->key() == Qt::Key_F && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))) {
        // Ctrl+F searches the node, Ctrl+Shift+F the module of an IO node;
        // without a node the key goes on to the tree.
        if (!node)
            return;
        searchNode(node, event->modifiers().testFlag(Qt::ShiftModifier));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (ui->tabWidget->count() > 0)
            on_tabWidget_tabCloseRequested(ui->tabWidget->currentIndex());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F2)
        return; // renaming takes it
    if (event->matches(QKeySequence::Refresh)) {
        drawTrees();
        drawRoomTree();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Delete) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Paste))
        return; // deleting, copying and pasting take them
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::AltModifier) {
        if (!node)
            return;
        if (node->getNodeType() == 7 || node->getNodeType() == 8 || node->getNodeType() == 23) {
            node = MyTreeWidget::nodeData(item->parent());
            if (!node)
                return;
        }
        editNodeIo(node);
        event->accept();
    }
}

// A group of followers becomes a mixed group on the installer's word.
void MainWindow::cb_convertMemoFollowToMixedNode()
{
    QNodeData *node = nodeOfAction(sender());
    if (!node)
        return;
    QMemoObj *memo = nullptr;
    if (!node->getData(&memo)) {
        qWarning() << "Can't extract QMemoObj from node";
        return;
    }
    const QString name = memo->getName();
    if (m_dialogs->ask(this, tr("Confirmation"),
                       tr("Do you really want to convert the follower group '%1' to mixed group ? This can not be "
                          "undone !",
                          "%1 will be replaced by the name of the group")
                           .arg(name),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    memo->setMemoType(QMemoObj::MemoMixed);
    // The model changed: the installation must be saved again.
    markModified();
    drawTrees();
    m_dialogs->information(this, tr("Confirmation"),
                           tr("The follower group '%1' has been converted to a mixed group",
                              "%1 will be replaced by the name of the group")
                               .arg(name));
}

// ------------------------------------------------- clocks, periodic events

namespace {

// Default texts of new objects are written in the installation's language,
// not in the program's.
class InstallationLanguage {
public:
    explicit InstallationLanguage(const MyOifManager *oif)
        : m_saved(QLocale())
    {
        if (oif && oif->getParamGlobal())
            Utils::loadLanguage(QLocale(QLocale::Language(oif->getParamGlobal()->getLanguage())));
    }
    ~InstallationLanguage() { Utils::loadLanguage(m_saved); }

private:
    QLocale m_saved;
};

} // namespace

// Runs the clock editor of the table on a new clock; without one the clock
// keeps its defaults. Accepted: the installation takes it.
bool MainWindow::addTimeObject(QHorlObj *clock)
{
    QNodeData node(16, clock, 0);
    const EditDialogRow *row = editDialogFor(&node);
    if (row && row->run && !row->run(this, &node)) {
        delete clock;
        return false;
    }
    m_oif->appendClock(clock);
    markModified();
    drawTrees();
    ObjectEditors::matchDatabaseImages(m_oif);
    return true;
}

namespace {

// A new clock of `kind`, its default texts in the installation's language;
// sunrise and sunset clocks take the installation's city and time zone.
QHorlObj *newClock(const MyOifManager *oif, int kind, bool astronomical)
{
    InstallationLanguage language(oif);
    if (!astronomical)
        return new QHorlObj(kind);
    const MyParamGlobal *global = oif->getParamGlobal();
    return new MyHorlAstroObj(kind, global->getCity().name, global->getTimeZone(), false);
}

} // namespace

void MainWindow::cb_popupAddClassicClock()
{
    if (m_oif)
        addTimeObject(newClock(m_oif, 5, false));
}

void MainWindow::cb_popupAddStartupClock()
{
    if (m_oif)
        addTimeObject(newClock(m_oif, 244, false));
}

void MainWindow::cb_popupAddSunriseClock()
{
    if (m_oif && m_oif->getParamGlobal())
        addTimeObject(newClock(m_oif, 242, true));
}

void MainWindow::cb_popupAddSunsetClock()
{
    if (m_oif && m_oif->getParamGlobal())
        addTimeObject(newClock(m_oif, 243, true));
}

void MainWindow::cb_addPeriodicItem()
{
    if (!m_oif)
        return;
    auto *periodic = new QPeriodicObj;
    {
        InstallationLanguage language(m_oif);
        periodic->setName(tr("Event #") + QString::number(m_oif->getPeriodicList().size() + 1));
    }
    QNodeData node(21, periodic, 0);
    const EditDialogRow *row = editDialogFor(&node);
    if (row && row->run && !row->run(this, &node)) {
        delete periodic;
        return;
    }
    m_oif->appendPeriodic(periodic);
    markModified();
    setTitleExpanded(30, true);
    drawTrees();
    ObjectEditors::matchDatabaseImages(m_oif);
}

// ------------------------------------------------------------- followers

namespace {

// The IOs whose nodes show a follower: followed outputs, variables and system
// variables, and the LEDs of the groups for followers.
QSet<QBaseIo *> followerIos(const MyOifManager *oif)
{
    QSet<QBaseIo *> ios;
    for (const QBaseModule *module : oif->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            if (QBaseIo *io = module->getIo(i); io && io->isFollower())
                ios.insert(io);
        }
    }
    for (QVarObj *variable : oif->getVariableList()) {
        if (variable->isFollower())
            ios.insert(variable);
    }
    for (QVarSysObj *varSys : oif->getVarSysList()) {
        if (varSys->isFollower())
            ios.insert(varSys);
    }
    for (const QMemoObj *memo : oif->getMemoList()) {
        if (memo->getMemoType() == QMemoObj::MemoFollower) {
            for (QBaseIo *io : memo->getIoList())
                ios.insert(io);
        }
    }
    return ios;
}

} // namespace

// After the model changed its followers: the follower titles are filled
// again and the IOs that gained or lost a follower are redrawn; nothing else
// of the trees is touched.
void MainWindow::refreshFollowersAfter(const QSet<QBaseIo *> &before)
{
    rebuildFollowerNodes();
    for (QBaseIo *io : before | followerIos(m_oif))
        refreshObjectNodes(io);
    for (int kind : {35, 41}) {
        if (QTreeWidgetItem *title = titleItem(kind == 35 ? ui->inputTree : ui->outputTree, kind))
            title->setExpanded(isTitleExpanded(kind));
    }
}

void MainWindow::cb_createFollower()
{
    if (!m_oif)
        return;
    const QSet<QBaseIo *> before = followerIos(m_oif);
    clearFollowerNodes();
    int created = 0;
    {
        InstallationLanguage language(m_oif);
        m_oif->deleteFollowers();
        created = m_oif->createFollowers();
    }
    if (created > 0) {
        setTitleExpanded(35, true);
        setTitleExpanded(41, true);
    }
    // Even when nothing was created, the old groups are gone.
    markModified();
    refreshFollowersAfter(before);
    ObjectEditors::matchDatabaseImages(m_oif);
}

void MainWindow::cb_deleteFollower()
{
    if (!m_oif)
        return;
    const QSet<QBaseIo *> before = followerIos(m_oif);
    clearFollowerNodes();
    if (m_oif->deleteFollowers() > 0)
        markModified();
    refreshFollowersAfter(before);
}

// "Remove" on a DMX channel: the channel leaves its module once nothing uses
// it any more; only its own nodes and its module's leave or change.
void MainWindow::cb_removeNode()
{
    auto *action = qobject_cast<QAction *>(sender());
    QNodeData *node = action ? action->data().value<QNodeData *>() : nullptr;
    if (!node || !m_oif)
        return;
    if (node->getNodeType() != 4) {
        qDebug() << "Remove node not handled";
        drawTrees();
        return;
    }
    if (!node->object()) {
        qWarning() << "Unable to get raw Data associated to node";
        return;
    }
    QBaseIo *io = nullptr;
    if (!node->getData(&io)) {
        qWarning() << "io Not Found";
        return;
    }
    const int moduleType = io->getTypeModuleOfParent();
    if (moduleType != 52 && moduleType != 74) {
        qDebug() << "Remove node not handled";
        drawTrees();
        return;
    }
    auto *dmx = dynamic_cast<MyBaseDmxModule *>(io->getParentModule());
    auto *channel = dynamic_cast<QDmxIo *>(io);
    if (!dmx || !channel) {
        qDebug() << "dmxModule not found";
        return;
    }
    QTreeWidgetItem *item = ui->outputTree->findItemByNodeType(4, io);
    if (!item || !deleteTreeItem(ui->outputTree, item))
        return;
    const QString name = io->getName();
    // the nodes go before the channel they name
    forgetCopiedLinkOf(io);
    removeObjectNodes(io);
    const MyOifChanges::Result removed = MyOifChanges(*m_oif).removeIo(channel);
    if (!removed.done) {
        tellIoKept(name, removed);
        return;
    }
    markModified();
    refreshObjectNodes(dmx);
    const QStringList screens = MyOifManager::descriptionsOf(removed.clearedFrom);
    if (!screens.isEmpty()) {
        //: %1 will be replaced by the name of a DMX output; %2 by the touch screens that showed it, one a line
        m_dialogs->information(this, tr("Output deleted"),
                               tr("%1 was also taken off the layout of:\n%2").arg(name, screens.join(QLatin1Char('\n'))));
    }
}
