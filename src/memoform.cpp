/*
 * Lets the user put together the members of a group, an atmosphere or a zone by moving items
 * between candidate trees and a member tree. The constructor chosen sets the kind, fills the trees
 * and connects the drags. Drops, keys and the context menu then move items and note which former
 * members were taken out, while the edited object stays untouched. OK writes the member tree back
 * through one write method per kind, which creates the object first if the dialog was opened
 * without one, and the dialog closes only when that method reports success.
 */
#include "memoform.h"
#include "ui_memoform.h"

#include <QCursor>
#include <QDebug>
#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "AmbianceObj/qambgroupobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ParamObj/myparamglobal.h"
#include "globalclass/qnodedata.h"
#include "mainwindowdialogs.h"
#include "mainwindow_objecteditors.h"
#include "mydocshelper.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "utils.h"

namespace {

// Node types given to QNodeData; addNode chooses the class of the stored pointer by them.
constexpr int kNodeIo = 4;
constexpr int kNodeTempSensor = 11;
constexpr int kNodeVariable = 15;
constexpr int kNodeVarSys = 31;
constexpr int kLedFamily = 16;
// Marks an item that was not a member when the dialog opened; real positions start at 0.
constexpr int kNoPosition = -1;
// Tab positions as the form starts out. They hold only until the first removeTab, so the
// constructors set the titles before tabs are taken away, and later code finds tabs with indexOf.
constexpr int kTabOutputs = 0;
constexpr int kTabVariables = 1;
constexpr int kTabLeds = 2;

// What a group of each kind takes as members, and its default name.
struct MemoKindRow {
    QMemoObj::EnumMemoType kind;
    // Untranslated source text. It is marked for the Memo_Form context and goes through tr only
    // when a name is made, so it follows the language loaded at that moment.
    const char *defaultName;
    // An empty list lets no IO through passesKindFilter; the mixed kind does not consult it.
    QList<QBaseIoDefs::TypeIo> types;
};

const QList<MemoKindRow> &memoKinds()
{
    using T = QBaseIoDefs::TypeIo;
    // memoKind uses the enum value as the index into this list, so the rows have to stay in the
    // order of the enum values. A new kind goes at the place of its number, not simply where it
    // reads well.
    static const QList<MemoKindRow> rows{
        {QMemoObj::MemoMixed, QT_TRANSLATE_NOOP("Memo_Form", "Mixed group"), {}},
        {QMemoObj::MemoShutters, QT_TRANSLATE_NOOP("Memo_Form", "Shutter group"), {T::TypeWyzIo, T::TypeWyzjoIo}},
        {QMemoObj::MemoDimmers, QT_TRANSLATE_NOOP("Memo_Form", "Dimmable group"), {T::TypeDimIo, T::TypeOut10VIo}},
        {QMemoObj::MemoAudio, QT_TRANSLATE_NOOP("Memo_Form", "Sound group"), {T::TypeSoundIo}},
        {QMemoObj::MemoOwej, QT_TRANSLATE_NOOP("Memo_Form", "OWEJ group"), {T::TypeOwejComboIo}},
        {QMemoObj::MemoFollower, QT_TRANSLATE_NOOP("Memo_Form", "Follower group"), {}},
        {QMemoObj::MemoDmx, QT_TRANSLATE_NOOP("Memo_Form", "DMX group"), {T::TypeDmxIo}},
        {QMemoObj::MemoNone7, QT_TRANSLATE_NOOP("Memo_Form", "Other group"), {}},
        {QMemoObj::MemoVideo, QT_TRANSLATE_NOOP("Memo_Form", "Screen group"), {T::TypeVideoIo}},
        {QMemoObj::MemoColorLed, QT_TRANSLATE_NOOP("Memo_Form", "LED group"), {T::TypeLedIndicatorIo, T::TypeOutputC8Io}},
        {QMemoObj::MemoFan, QT_TRANSLATE_NOOP("Memo_Form", "OZQ group"), {T::TypeFanIo}},
        {QMemoObj::MemoDali, QT_TRANSLATE_NOOP("Memo_Form", "DALI group"), {T::TypeDaliIo}},
        {QMemoObj::MemoNone12, QT_TRANSLATE_NOOP("Memo_Form", "Somfy group"), {}},
        {QMemoObj::MemoXw, QT_TRANSLATE_NOOP("Memo_Form", "OXW group"), {T::TypeXwIo}},
        {QMemoObj::MemoRgbw, QT_TRANSLATE_NOOP("Memo_Form", "RGBW group"), {T::TypeRgbwIo}},
    };
    return rows;
}

// A kind past the table behaves as kind 7.
const MemoKindRow &memoKind(QMemoObj::EnumMemoType kind)
{
    const QList<MemoKindRow> &rows = memoKinds();
    // Both ends are checked: with the 15 rows above, 14 is the last value used as it is, while 15
    // or -1 falls back to kind 7.
    const int index = int(kind) >= 0 && int(kind) < rows.size() ? int(kind) : int(QMemoObj::MemoNone7);
    return rows.at(index);
}

// The IO must not be null. A mixed group leaves the decision to the IO itself; the other kinds
// compare its type with their row in the table.
bool passesKindFilter(QMemoObj::EnumMemoType kind, const QBaseIo *io)
{
    if (kind == QMemoObj::MemoMixed)
        return io->isMemoAllowed();
    return memoKind(kind).types.contains(io->getTypeIo());
}

bool isLedFamily(const QBaseIo *io)
{
    // Null counts as not in the family, so callers may pass the result of a failed lookup.
    return io && MyTreeWidget::getIoFamily(io->getTypeIo()) == kLedFamily;
}

QBaseIo *ioOf(const QTreeWidgetItem *item)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    QBaseIo *io = nullptr;
    // Null covers both an item without a node and a node that carries no IO; callers use it to
    // skip such items.
    if (node && node->getData(&io))
        return io;
    return nullptr;
}

// The member's position in the object when the dialog opened, -1 for any
// other item.
int positionOf(const QTreeWidgetItem *item)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    int position = kNoPosition;
    // The type of the extra data is checked first, because nodes of the group dialog are made
    // without a position and must come out as -1.
    if (node && node->getExtraDataType() == QNodeData::ExtraInt)
        node->getExtraData(&position);
    return position;
}

QTreeWidgetItem *addNode(MyTreeWidget *tree, int nodeType, QBaseIo *io, bool withPosition, int position)
{
    QNodeData *node = nullptr;
    // The kind of extra data is fixed when the node is made, so it has to be chosen before the
    // position is stored.
    const int extra = withPosition ? int(QNodeData::ExtraInt) : int(QNodeData::ExtraNone);
    // The casts are not checked at run time: the caller has to pass an IO that really is of the
    // class belonging to nodeType.
    if (nodeType == kNodeVarSys)
        node = new QNodeData(nodeType, static_cast<QVarSysObj *>(io), extra);
    else if (nodeType == kNodeVariable)
        node = new QNodeData(nodeType, static_cast<QVarObj *>(io), extra);
    else
        node = new QNodeData(nodeType, io, extra);
    if (withPosition)
        node->setExtraData(position);
    return tree->addTopLevelNode(node, QString(), false, false, false);
}

// Moves an item to another tree at `index` (the end when negative). The
// trees own their nodes, so the item is made again in the target with a
// copy of its node; returns the new item.
QTreeWidgetItem *moveItem(QTreeWidgetItem *item, MyTreeWidget *to, int index)
{
    auto *from = qobject_cast<MyTreeWidget *>(item->treeWidget());
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!from || !node)
        return nullptr;
    // The copy must be made before removeNode, which takes the old item and its node away. Extra
    // data travels with the copy, so a stored position survives the move.
    QTreeWidgetItem *moved = to->addTopLevelNode(new QNodeData(*node), QString(), false, false, false);
    from->removeNode(item);
    // The new item is expected at the end, so it is taken out and put in again only for an earlier
    // place. With three items and index 1 it first lands at 3; 1 is below 4 - 1, so it is moved to
    // 1. An index at or past the end needs no second step.
    if (index >= 0 && index < to->topLevelItemCount() - 1) {
        to->takeTopLevelItem(to->indexOfTopLevelItem(moved));
        to->insertTopLevelItem(index, moved);
    }
    return moved;
}

// Moves an item inside its own tree.
void moveWithin(QTreeWidget *tree, QTreeWidgetItem *item, int index)
{
    tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
    // The count is read after the item has been taken out, so an index one too high is brought
    // back to the end: in a tree of four, index 4 becomes 3.
    tree->insertTopLevelItem(qBound(0, index, tree->topLevelItemCount()), item);
}

// The item below the last selected one, or null.
QTreeWidgetItem *itemBelow(QTreeWidget *tree, const QList<QTreeWidgetItem *> &selected)
{
    if (selected.isEmpty())
        return nullptr;
    // The index is -1 for an item that is not at the top level. Below the last row topLevelItem
    // gives null, which callers treat as nothing to remember.
    const int index = tree->indexOfTopLevelItem(selected.last());
    return index >= 0 ? tree->topLevelItem(index + 1) : nullptr;
}

// Falls back to the last item when there is nothing remembered. A caller has to clear the
// remembered pointer once that item itself is moved, since moveItem replaces the item by a new
// one.
void makeCurrentAfterMove(QTreeWidget *tree, QTreeWidgetItem *remembered)
{
    if (remembered && tree->indexOfTopLevelItem(remembered) >= 0)
        tree->setCurrentItem(remembered);
    else if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(tree->topLevelItemCount() - 1));
}

// Default names come out in the installation's language.
template <typename F>
QString inInstallationLanguage(const MyOifManager *oif, F make)
{
    // A default-constructed QLocale is the application's default at this moment; it is what gets
    // loaded again at the end.
    const QLocale kept;
    if (oif->getParamGlobal())
        Utils::loadLanguage(QLocale(QLocale::Language(oif->getParamGlobal()->getLanguage())));
    // The text has to be made inside the callable, between the two loads, because tr looks a
    // translation up when it is called. A string translated by the caller beforehand would stay in
    // the old language.
    const QString text = make();
    Utils::loadLanguage(kept);
    return text;
}

} // namespace

// ------------------------------------------------------------- construction

bool Memo_Form::setUp(MainWindowDialogs *dialogs)
{
    ui->setupUi(this);
    m_dialogs = dialogs;
    // Only this fallback is stored in m_ownDialogs and deleted by the destructor; dialogs passed
    // in remain the caller's.
    if (!m_dialogs)
        m_dialogs = m_ownDialogs = new MessageBoxDialogs;
    if (m_manager)
        return true;
    m_dialogs->critical(this, tr("Error no Oif found"), tr("Please open a communication port"));
    // The close is queued because the dialog is still being constructed and not yet shown; it runs
    // once the event loop is reached. Returning false makes the constructors stop, so no tree is
    // filled without a manager.
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
    return false;
}

Memo_Form::Memo_Form(QWidget *parent, MyOifManager *manager, QMemoObj *memo, QMemoObj::EnumMemoType type,
                     MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::Memo_Form), m_formKind(KindMemo), m_memo(memo), m_manager(manager),
      m_memoType(type)
{
    if (!setUp(dialogs))
        return;
    setTabTitle(kTabOutputs, 23);
    setTabTitle(kTabVariables, 25);
    setTabTitle(kTabLeds, 32);
    setWindowTitle(tr("Modification of the group"));
    ui->lbTypeData->setText(QMemoObj::getMemoTypeText(m_memoType));
    // A hidden box still counts: writeMemo stores its state for every kind, so it is loaded from
    // the flags below even where it cannot be seen.
    ui->cbDirectDim->setVisible(QMemoObj::isDimmerType(m_memoType));
    if (m_memo) {
        setWindowIcon(QIcon(QMemoObj::getTypeIcon(m_memoType, false, m_memo->isHwGroupAssigned())));
        ui->edMemoName->setText(m_memo->getName());
        const QMemoObj::MemoOptions options = m_memo->getOptionFlags();
        if (options.testFlag(QMemoObj::AvoidAsHwGroup))
            ui->radHwGrpNever->setChecked(true);
        else if (options.testFlag(QMemoObj::PriorAsHwGroup))
            ui->radHwGrpAlways->setChecked(true);
        else
            ui->radHwGrpAuto->setChecked(true);
        ui->cbDirectDim->setChecked(options.testFlag(QMemoObj::DirectDim));
        // The list at opening stays as the reference for the whole dialog: it tells former members
        // from new ones when items are moved.
        m_memoIos = m_memo->getIoList();
    } else {
        setWindowIcon(QIcon(QMemoObj::getTypeIcon(m_memoType, false, false)));
        // With three groups present the proposed name ends in #4. It is only a start value that
        // the user can edit.
        const int number = m_manager->getNumberOfMemo() + 1;
        const QString name = inInstallationLanguage(m_manager, [this, number] {
            return tr(memoKind(m_memoType).defaultName) + QStringLiteral(" #") + QString::number(number);
        });
        // DALI groups dim best without the levels being equalled first
        ui->cbDirectDim->setChecked(m_memoType == QMemoObj::MemoDali);
        if (m_memoType == QMemoObj::MemoDali)
            ui->buttonBox->addButton(QDialogButtonBox::Help);
        ui->edMemoName->setText(name);
    }
    // The order matters: setFirstCurrent picks from the trees, so they have to be filled before
    // it.
    connectDrags();
    fillTreesMemo();
    setFirstCurrent();
    // decltype does not evaluate its operand, so the second branch gives an empty table of the
    // right type without touching the null m_memo.
    const auto hwGroups = m_memo ? m_memo->getHardwareGroups() : decltype(m_memo->getHardwareGroups())();
    if (m_memo && m_memo->isHwGroupAssigned() && !hwGroups.isEmpty()) {
        // the table is keyed by interface module; take the one listed first
        // in the installation so the text does not depend on hash order
        int group = -1;
        for (QBaseModule *module : m_manager->getModuleList()) {
            if (hwGroups.contains(module)) {
                group = hwGroups.value(module).first;
                break;
            }
        }
        // None of the listed modules is a key of the table, so any entry has to do; the table is
        // known not to be empty here.
        if (group < 0)
            group = hwGroups.begin().value().first;
        ui->lbCurrentHwGroupData->setText(QStringLiteral(": %1").arg(group));
    } else {
        ui->lbCurrentHwGroupData->setText(QStringLiteral(": -"));
    }
}

Memo_Form::Memo_Form(QWidget *parent, MyOifManager *manager, QAmbGroupObj *group, MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::Memo_Form), m_formKind(KindAmbGroup), m_ambGroup(group), m_manager(manager)
{
    if (!setUp(dialogs))
        return;
    ui->frameHwGrpOption->hide();
    ui->cbDirectDim->hide();
    setTabTitle(kTabOutputs, 23);
    setTabTitle(kTabVariables, 25);
    setTabTitle(kTabLeds, 32);
    setWindowTitle(tr("Modification of the atmosphere"));
    // Items cannot be dragged out of the member tree here; the Delete key, Alt+Right and the
    // context menu take them out instead.
    ui->memoTree->setDragEnabled(false);
    connectDrags();
    if (m_ambGroup) {
        ui->edMemoName->setText(m_ambGroup->getName());
    } else {
        const int number = m_manager->getAmbGroupList().size() + 1;
        ui->edMemoName->setText(
            inInstallationLanguage(m_manager, [number] { return tr("Atmosphere #%1").arg(number); }));
    }
    fillTreesAmbiance();
    setFirstCurrent();
}

Memo_Form::Memo_Form(QWidget *parent, MyOifManager *manager, QZoneObj *zone, MainWindowDialogs *dialogs)
    : QDialog(parent), ui(new Ui::Memo_Form), m_formKind(KindZone), m_zone(zone), m_manager(manager)
{
    if (!setUp(dialogs))
        return;
    ui->frameHwGrpOption->hide();
    ui->cbDirectDim->hide();
    setWindowTitle(tr("Modification of the zone"));
    setTabTitle(kTabOutputs, 28);
    // Each tab is looked up anew, because removing one shifts the positions of those behind it.
    // removeTab does not delete the page, so the trees on it can still be used.
    ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabLed));
    ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabVariable));
    // As for the atmosphere, members leave by key or menu and not by dragging.
    ui->memoTree->setDragEnabled(false);
    connectDrags();
    fillTreesZone();
}

Memo_Form::~Memo_Form()
{
    delete ui;
    delete m_ownDialogs;
}

void Memo_Form::setTabTitle(int tab, int titleKind)
{
    ui->tabMemo->setTabText(tab, MyTreeWidget::getTitleName(titleKind));
    ui->tabMemo->setTabIcon(tab, QIcon(MyTreeWidget::getTitleIconName(titleKind)));
}

// The key, menu and button slots are not connected here: setupUi connects them by their names,
// made of on_, the object and the signal. Renaming such a slot or its widget breaks that link
// without a compile error.
void Memo_Form::connectDrags()
{
    connect(ui->outputTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_outputTreeEnterDrag);
    connect(ui->outputTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_outputTreeMoveDrag);
    connect(ui->memoTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_memoTreeEnterDrag);
    connect(ui->memoTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_memoTreeMoveDrag);
    // The other two kinds need only the drop on the member tree, as nothing can be dragged back
    // out of it.
    if (m_formKind != KindMemo) {
        connect(ui->memoTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_memoTreeDropDragAmbiance);
        return;
    }
    connect(ui->outputTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_outputTreeDropDrag);
    connect(ui->variableTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_variableTreeEnterDrag);
    connect(ui->variableTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_variableTreeMoveDrag);
    connect(ui->variableTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_variableTreeDropDrag);
    connect(ui->ledTree, &MyTreeWidget::dragEnterSignal, this, &Memo_Form::cb_ledTreeEnterDrag);
    connect(ui->ledTree, &MyTreeWidget::dragMoveSignal, this, &Memo_Form::cb_ledTreeMoveDrag);
    connect(ui->ledTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_ledTreeDropDrag);
    connect(ui->memoTree, &MyTreeWidget::dragDropSignal, this, &Memo_Form::cb_memoTreeDropDrag);
}

void Memo_Form::setFirstCurrent()
{
    // Tries members, then outputs, then variables. For a variable the tab is brought forward as
    // well, since focus on a hidden page would be of no use.
    if (QTreeWidgetItem *first = ui->memoTree->topLevelItem(0)) {
        ui->memoTree->setCurrentItem(first);
        ui->memoTree->setFocus();
    } else if (QTreeWidgetItem *output = ui->outputTree->topLevelItem(0)) {
        ui->outputTree->setCurrentItem(output);
        ui->outputTree->setFocus();
    } else if (QTreeWidgetItem *variable = ui->variableTree->topLevelItem(0)) {
        ui->variableTree->setCurrentItem(variable);
        ui->tabMemo->setCurrentWidget(ui->tabVariable);
        ui->variableTree->setFocus();
    }
}

// ------------------------------------------------------------------ filling

void Memo_Form::fillTreesMemo()
{
    ui->outputTree->clearTree();
    // Every member gets node type 4, variables included. homeTreeOf therefore has to look at the
    // type of the IO as well.
    for (QBaseIo *io : qAsConst(m_memoIos))
        addNode(ui->memoTree, kNodeIo, io, false, 0);
    for (QBaseModule *module : m_manager->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            // Members are left out here so that an IO is never in both the member tree and a
            // candidate tree.
            if (!io || !passesKindFilter(m_memoType, io) || m_memoIos.contains(io))
                continue;
            addNode(isLedFamily(io) ? ui->ledTree : ui->outputTree, kNodeIo, io, false, 0);
        }
    }
    // LED groups keep only the LED tab and the other special kinds only the outputs. A mixed group
    // keeps all three, unless there is neither a variable nor a system variable to offer.
    if (m_memoType == QMemoObj::MemoColorLed) {
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabOutput));
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabVariable));
    } else if (m_memoType != QMemoObj::MemoMixed) {
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabVariable));
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabLed));
    } else if (m_manager->getVariableList().isEmpty() && m_manager->getVarSysList().isEmpty()) {
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabVariable));
    } else {
        ui->variableTree->clearTree();
        for (QVarSysObj *varSys : m_manager->getVarSysList()) {
            if (varSys->isMemoAllowed() && !m_memoIos.contains(varSys))
                addNode(ui->variableTree, kNodeVarSys, varSys, false, 0);
        }
        for (QVarObj *variable : m_manager->getVariableList()) {
            if (variable->isMemoAllowed() && !m_memoIos.contains(variable))
                addNode(ui->variableTree, kNodeVariable, variable, false, 0);
        }
        // Sorting is switched on after filling, so the tree does not have to keep its order with
        // each item added.
        ui->variableTree->setSortingEnabled(true);
        ui->variableTree->sortItems(0, Qt::AscendingOrder);
    }
    // Has to come after the member tree is filled, because it compares the modules of the items in
    // it.
    refreshHwGroupOption();
}

void Memo_Form::fillTreesAmbiance()
{
    ui->outputTree->clearTree();
    if (m_ambGroup) {
        for (int i = 0; i < m_ambGroup->getNumberOfIo(); ++i) {
            // The position i is kept in the node, so that writeAmbGroup can later remove exactly
            // this entry from the group.
            addNode(ui->memoTree, kNodeIo, m_ambGroup->getIo(i), true, i);
        }
    }
    // A new atmosphere has no object yet, and then no IO counts as a member.
    const auto isMember = [this](QBaseIo *io) { return m_ambGroup && m_ambGroup->hasIo(io); };
    for (QBaseModule *module : m_manager->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io || !io->isSceneAllowed() || isMember(io))
                continue;
            // Candidates carry -1, by which writeAmbGroup knows after a move that the item has to
            // be added.
            addNode(isLedFamily(io) ? ui->ledTree : ui->outputTree, kNodeIo, io, true, kNoPosition);
        }
    }
    if (m_manager->getVariableList().isEmpty()) {
        ui->tabMemo->removeTab(ui->tabMemo->indexOf(ui->tabVariable));
        return;
    }
    ui->variableTree->clearTree();
    for (QVarObj *variable : m_manager->getVariableList()) {
        if (variable->isSceneAllowed() && !isMember(variable))
            addNode(ui->variableTree, kNodeVariable, variable, true, kNoPosition);
    }
    ui->variableTree->setSortingEnabled(true);
    ui->variableTree->sortItems(0, Qt::AscendingOrder);
}

void Memo_Form::fillTreesZone()
{
    // For a new zone the list is empty, so every temperature sensor becomes a candidate.
    const QList<QBaseIo *> members = m_zone ? m_zone->getTempIoList() : QList<QBaseIo *>();
    for (int i = 0; i < members.size(); ++i)
        addNode(ui->memoTree, kNodeTempSensor, members.at(i), true, i);
    if (m_zone) {
        ui->edMemoName->setText(m_zone->getName());
    } else {
        const int number = m_manager->getZoneList().size() + 1;
        ui->edMemoName->setText(inInstallationLanguage(m_manager, [number] { return tr("Zone #%1").arg(number); }));
    }
    for (QBaseModule *module : m_manager->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (io && io->getTypeIo() == QBaseIoDefs::TypeTempIo && !members.contains(io))
                addNode(ui->outputTree, kNodeTempSensor, io, true, kNoPosition);
        }
    }
    ui->outputTree->setSortingEnabled(true);
    ui->outputTree->sortItems(0, Qt::AscendingOrder);
}

// -------------------------------------------------------------- moving items

MyTreeWidget *Memo_Form::treeOf(QTreeWidgetItem *item) const
{
    return item ? qobject_cast<MyTreeWidget *>(item->treeWidget()) : nullptr;
}

// Decides by the IO and its node type, never by the tree it was dropped on. The IO must not be
// null.
MyTreeWidget *Memo_Form::homeTreeOf(int nodeType, QBaseIo *io) const
{
    if (isLedFamily(io))
        return ui->ledTree;
    // Testing the node type alone would send a variable that was already a member at opening to
    // the outputs, since its node was made with type 4.
    const bool variable = io->getTypeIo() == QBaseIoDefs::TypeVariable || io->getTypeIo() == QBaseIoDefs::TypeVarSys;
    if (variable || nodeType == kNodeVariable || nodeType == kNodeVarSys)
        return ui->variableTree;
    return ui->outputTree;
}

// Moves the whole selection of the tree that item is in; item itself only names that tree. The
// items go in front of before, or to the end when it is null.
void Memo_Form::insertMemoItem(QTreeWidgetItem *item, QTreeWidgetItem *before)
{
    MyTreeWidget *source = treeOf(item);
    if (!source)
        return;
    const QList<QTreeWidgetItem *> selected = source->selectedItems();
    // Remembered before anything moves, so the source tree can get a sensible current item
    // afterwards.
    QTreeWidgetItem *remembered = itemBelow(source, selected);
    int position = before ? ui->memoTree->indexOfTopLevelItem(before) : ui->memoTree->topLevelItemCount();
    if (position < 0)
        position = ui->memoTree->topLevelItemCount();
    QTreeWidgetItem *lastInserted = nullptr;
    for (QTreeWidgetItem *selectedItem : selected) {
        // Worked out again for each item, because the first one moved into an empty group becomes
        // the item that the rest are compared with. 255 stands when there is no first item or it
        // has no module, and then neither type is turned away.
        int reference = 255;
        if (m_formKind == KindMemo && m_memoType == QMemoObj::MemoDmx) {
            const QBaseIo *first = ioOf(ui->memoTree->topLevelItem(0));
            if (first && first->getParentModule())
                reference = first->getParentModule()->getModuleType();
        }
        QBaseIo *io = ioOf(selectedItem);
        if (!io)
            continue;
        if (m_formKind == KindMemo && m_memoType == QMemoObj::MemoDmx && io->getParentModule()) {
            // the two DMX interface generations cannot share a group
            const int type = io->getParentModule()->getModuleType();
            if ((reference == QBaseModuleDefs::TypeOkyb01 && type == QBaseModuleDefs::TypeOkyb02)
                || (reference == QBaseModuleDefs::TypeOkyb02 && type == QBaseModuleDefs::TypeOkyb01))
                continue;
        }
        // This item is about to be replaced by a new one in the other tree, so the pointer must
        // not be used after the move.
        if (selectedItem == remembered)
            remembered = nullptr;
        QTreeWidgetItem *moved = moveItem(selectedItem, ui->memoTree, position);
        if (!moved) {
            qWarning() << "newItem is nullptr";
            continue;
        }
        // Keeps several items in their selection order: inserted before row 1, the first goes to 1
        // and the next to 2. Skipped items do not advance it.
        ++position;
        lastInserted = moved;
        // A former member that was taken out and is now back must no longer be on the list of
        // removals, or writeMemo would remove it from the group.
        if (m_memoIos.contains(io))
            m_removedIos.removeAll(io);
    }
    if (lastInserted)
        ui->memoTree->setCurrentItem(lastInserted);
    makeCurrentAfterMove(source, remembered);
    refreshHwGroupOption();
}

// Like insertMemoItem it acts on the selection, and item only tells which tree is meant. Nothing
// is deleted from the installation: the items return to the candidate trees.
void Memo_Form::deleteMemoItem(QTreeWidgetItem *item)
{
    MyTreeWidget *tree = treeOf(item);
    if (!tree)
        return;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    QTreeWidgetItem *remembered = itemBelow(tree, selected);
    for (QTreeWidgetItem *selectedItem : selected) {
        qDebug() << " debug" << selectedItem->text(0);
        QNodeData *node = MyTreeWidget::nodeData(selectedItem);
        QBaseIo *io = ioOf(selectedItem);
        // An item without an IO has no candidate tree to go back to, so it is simply dropped.
        if (!node || !io) {
            tree->removeNode(selectedItem);
            continue;
        }
        const int position = positionOf(selectedItem);
        // Has to happen before moveItem copies the node. With the position set to -1, an index is
        // noted once even if the item goes back and forth, and a returned item is added anew by
        // writeAmbGroup.
        if (position >= 0) {
            m_removedIndexes.append(position);
            // back in the tree, it counts as a new member
            node->setExtraData(kNoPosition);
        }
        // Only members from the opening are noted; an item added and taken out within this dialog
        // leaves no trace.
        if (m_memoIos.contains(io))
            m_removedIos.append(io);
        if (selectedItem == remembered)
            remembered = nullptr;
        MyTreeWidget *home = homeTreeOf(node->getNodeType(), io);
        moveItem(selectedItem, home, -1);
        // The moved item was put at the end, so a tree that is kept sorted has to be sorted again.
        if (home->isSortingEnabled())
            home->sortItems(0, Qt::AscendingOrder);
    }
    refreshHwGroupOption();
    makeCurrentAfterMove(ui->memoTree, remembered);
}

// ---------------------------------------------------------- hardware groups

void Memo_Form::refreshHwGroupOption()
{
    // Only DALI groups offer the choice. For the others the frame stays hidden and the radio
    // buttons are not read when writing.
    if (m_formKind != KindMemo || m_memoType != QMemoObj::MemoDali) {
        ui->frameHwGrpOption->hide();
        return;
    }
    ui->frameHwGrpOption->show();
    if (!m_memo)
        return;
    if (areItemsOnSameModule()) {
        // The disabled button shows that the items were spread over several modules before. Only
        // on that change is the stored choice restored; otherwise each move of an item would
        // overwrite what the user has just picked.
        if (!ui->radHwGrpAuto->isEnabled()) {
            const QMemoObj::MemoOptions options = m_memo->getOptionFlags();
            if (options.testFlag(QMemoObj::PriorAsHwGroup))
                ui->radHwGrpAlways->setChecked(true);
            else if (options.testFlag(QMemoObj::AvoidAsHwGroup))
                ui->radHwGrpNever->setChecked(true);
            else
                ui->radHwGrpAuto->setChecked(true);
        }
        ui->radHwGrpAuto->setEnabled(true);
        ui->radHwGrpAlways->setEnabled(true);
        ui->radHwGrpNever->setEnabled(true);
        ui->radHwGrpNever->setToolTip(QString());
        return;
    }
    // The button is checked before the other two are disabled, so the choice that writeMemo reads
    // always matches what is still on offer. An empty member tree ends up here as well.
    ui->radHwGrpNever->setChecked(true);
    ui->radHwGrpAlways->setEnabled(false);
    ui->radHwGrpAuto->setEnabled(false);
    ui->radHwGrpNever->setEnabled(true);
    ui->radHwGrpNever->setToolTip(
        tr("Hardware group can not be used with slaves belonging to several interfaces/buses !"));
}

bool Memo_Form::areItemsOnSameModule() const
{
    if (ui->memoTree->topLevelItemCount() == 0)
        return false;
    const QBaseIo *first = ioOf(ui->memoTree->topLevelItem(0));
    // An item without a parent module cannot show that a module is shared, so the answer is no.
    if (!first || !first->getParentModule())
        return false;
    for (int i = 0; i < ui->memoTree->topLevelItemCount(); ++i) {
        const QBaseIo *io = ioOf(ui->memoTree->topLevelItem(i));
        if (!io || io->getParentModule() != first->getParentModule())
            return false;
    }
    return true;
}

// -------------------------------------------------------------------- drags

void Memo_Form::cb_outputTreeEnterDrag(QDragEnterEvent *event) { event->accept(); }
void Memo_Form::cb_variableTreeEnterDrag(QDragEnterEvent *event) { event->accept(); }
void Memo_Form::cb_ledTreeEnterDrag(QDragEnterEvent *event) { event->accept(); }
void Memo_Form::cb_memoTreeEnterDrag(QDragEnterEvent *event) { event->accept(); }

// Gives the current item of the source widget, even if several are selected; the rules for a move
// are thus tested on that one alone. Null when the drag does not come from a tree widget of this
// application.
QTreeWidgetItem *Memo_Form::draggedItem(QDragMoveEvent *event) const
{
    auto *source = qobject_cast<QTreeWidget *>(event->source());
    return source ? source->currentItem() : nullptr;
}

bool Memo_Form::acceptsDrag(QDragMoveEvent *event, const std::function<bool(int, QBaseIo *)> &rule)
{
    const QNodeData *node = MyTreeWidget::nodeData(draggedItem(event));
    if (!node) {
        qDebug() << "no data for source node ";
        event->ignore();
        return false;
    }
    // Stays null for a node without an IO; the rule gets it in that state and has to cope with
    // null.
    QBaseIo *io = nullptr;
    node->getData(&io);
    if (!rule(node->getNodeType(), io)) {
        event->ignore();
        return false;
    }
    return true;
}

void Memo_Form::cb_outputTreeMoveDrag(QTreeWidgetItem *, QDragMoveEvent *event)
{
    acceptsDrag(event, [](int nodeType, QBaseIo *io) { return nodeType == kNodeIo && io && !isLedFamily(io); });
}

void Memo_Form::cb_variableTreeMoveDrag(QTreeWidgetItem *, QDragMoveEvent *event)
{
    if (acceptsDrag(event, [](int nodeType, QBaseIo *) { return nodeType == kNodeVariable || nodeType == kNodeVarSys; }))
        event->accept();
}

void Memo_Form::cb_ledTreeMoveDrag(QTreeWidgetItem *, QDragMoveEvent *event)
{
    acceptsDrag(event, [](int nodeType, QBaseIo *io) { return nodeType == kNodeIo && isLedFamily(io); });
}

void Memo_Form::cb_memoTreeMoveDrag(QTreeWidgetItem *, QDragMoveEvent *) {}

// The three candidate trees share this. Only items from the member tree are taken, and where each
// lands is decided by homeTreeOf, not by the tree under the mouse.
void Memo_Form::dropOnCandidates(QDropEvent *, QTreeWidgetItem *source)
{
    if (source && source->treeWidget() == ui->memoTree)
        deleteMemoItem(source);
}

void Memo_Form::cb_outputTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *)
{
    dropOnCandidates(event, source);
}

void Memo_Form::cb_variableTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *)
{
    dropOnCandidates(event, source);
}

void Memo_Form::cb_ledTreeDropDrag(QDropEvent *event, QTreeWidgetItem *source, QTreeWidgetItem *)
{
    dropOnCandidates(event, source);
}

void Memo_Form::cb_memoTreeDropDrag(QDropEvent *, QTreeWidgetItem *source, QTreeWidgetItem *target)
{
    if (!source)
        return;
    // Items from a candidate tree join the group; the rest of this method only changes the order
    // of the members.
    if (source->treeWidget() != ui->memoTree) {
        insertMemoItem(source, target);
        return;
    }
    int index = target ? ui->memoTree->indexOfTopLevelItem(target) : -1;
    QTreeWidgetItem *last = nullptr;
    for (QTreeWidgetItem *item : ui->memoTree->selectedItems()) {
        // Dropping A on C in A, B, C, D gives index 2: A is taken out first, so it lands behind C
        // as B, C, A, D. Without a target the count is passed, which moveWithin limits to the end.
        moveWithin(ui->memoTree, item, index < 0 ? ui->memoTree->topLevelItemCount() : index);
        // The next selected item goes right behind this one. The row is looked up again because
        // taking the item out may have shifted it.
        if (index >= 0)
            index = ui->memoTree->indexOfTopLevelItem(item) + 1;
        last = item;
    }
    // Taking an item out of the tree loses its current state, so it is set again after the moves.
    if (last)
        ui->memoTree->setCurrentItem(last);
}

void Memo_Form::cb_memoTreeDropDragAmbiance(QDropEvent *, QTreeWidgetItem *source, QTreeWidgetItem *target)
{
    MyTreeWidget *from = treeOf(source);
    // A drop of members onto their own tree is not a reordering here, unlike in the group dialog.
    if (!from || from == ui->memoTree)
        return;
    int index = target ? ui->memoTree->indexOfTopLevelItem(target) : -1;
    for (QTreeWidgetItem *item : from->selectedItems()) {
        QTreeWidgetItem *moved = moveItem(item, ui->memoTree, index);
        // Without a target the index stays -1 and each item goes to the end, which keeps the
        // selection order too.
        if (moved && index >= 0)
            index = ui->memoTree->indexOfTopLevelItem(moved) + 1;
    }
}

// --------------------------------------------------------------------- keys

void Memo_Form::on_memoTree_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current)
{
    // Ignored by default, so a key not used here is passed on; the branches accept the event
    // again.
    event->ignore();
    if (!current)
        return;
    const bool altOnly = event->modifiers() == Qt::AltModifier;
    const int index = ui->memoTree->indexOfTopLevelItem(current);
    if (event->key() == Qt::Key_Delete || (altOnly && event->key() == Qt::Key_Right)) {
        event->accept();
        deleteMemoItem(current);
    } else if (altOnly && event->key() == Qt::Key_Up) {
        event->accept();
        // At the top the key is still accepted but does nothing, so it does not reach the tree as
        // an ordinary arrow key. Alt+Down does the same at the bottom.
        if (index > 0) {
            moveWithin(ui->memoTree, current, index - 1);
            ui->memoTree->setCurrentItem(current);
        }
    } else if (altOnly && event->key() == Qt::Key_Down) {
        event->accept();
        if (index >= 0 && index < ui->memoTree->topLevelItemCount() - 1) {
            // moveWithin takes the item out first, so index + 1 is the place behind the neighbour:
            // B in A, B, C goes to 2 and gives A, C, B.
            moveWithin(ui->memoTree, current, index + 1);
            ui->memoTree->setCurrentItem(current);
        }
    }
}

void Memo_Form::candidateKeyPressed(QKeyEvent *event, QTreeWidgetItem *current)
{
    event->ignore();
    if (!current)
        return;
    const bool altOnly = event->modifiers() == Qt::AltModifier;
    // Alt+Left mirrors the Alt+Right of the member tree. Without a target item the selection is
    // added at the end.
    if (event->key() == Qt::Key_Insert || (altOnly && event->key() == Qt::Key_Left)) {
        event->accept();
        insertMemoItem(current, nullptr);
    }
}

void Memo_Form::on_outputTree_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current)
{
    candidateKeyPressed(event, current);
}

void Memo_Form::on_variableTree_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current)
{
    candidateKeyPressed(event, current);
}

void Memo_Form::on_ledTree_keyPressSignal(QKeyEvent *event, QTreeWidgetItem *current)
{
    candidateKeyPressed(event, current);
}

// ------------------------------------------------------------- context menu

void Memo_Form::on_memoTree_customContextMenuRequested(const QPoint &pos)
{
    QMenu menu(this);
    if (QTreeWidgetItem *item = ui->memoTree->itemAt(pos)) {
        QAction *remove = menu.addAction(QIcon::fromTheme(QStringLiteral("edit-cut"), QIcon(QStringLiteral(":/PrgIcons/CutPng"))), tr("Delete"));
        // The action carries the row instead of the item pointer; cb_deleteInTree turns it back
        // into an item and gets null if the row is gone.
        remove->setData(ui->memoTree->indexOfTopLevelItem(item));
        connect(remove, &QAction::triggered, this, &Memo_Form::cb_deleteInTree);
    }
    const QPoint global = QCursor::pos();
    // A replacement can run the menu without showing it; it has to emit triggered itself, since
    // the removal hangs on that signal and not on the returned action.
    if (execMenu)
        execMenu(&menu, global);
    else
        menu.exec(global);
}

void Memo_Form::cb_deleteInTree()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // The item found serves to name the tree; deleteMemoItem then takes out the selected items.
    if (QTreeWidgetItem *item = ui->memoTree->topLevelItem(action->data().toInt()))
        deleteMemoItem(item);
}

// ---------------------------------------------------------------- write-back

QList<QBaseIo *> Memo_Form::memberIos() const
{
    QList<QBaseIo *> ios;
    for (int i = 0; i < ui->memoTree->topLevelItemCount(); ++i) {
        if (QBaseIo *io = ioOf(ui->memoTree->topLevelItem(i)))
            ios.append(io);
    }
    return ios;
}

bool Memo_Form::writeMemo()
{
    const QList<QBaseIo *> members = memberIos();
    if (m_memoType == QMemoObj::MemoDmx) {
        // Checked on the members alone, before anything is created or
        // changed: a refused group leaves the installation as it was.
        QMemoObj probe(QMemoObj::MemoDmx);
        // The probe is a local object that exists only for the check, so returning false leaves
        // the dialog open with the user's selection intact.
        probe.addIoList(members);
        if (!probe.validateKyb0XMemo()) {
            m_dialogs->information(
                this, tr("Error"),
                tr("Mixed DMX groups (containing %1 outputs and %2 outputs) are not allowed.",
                   "%1 will be replaced by 'OKYB01'; %2 will be replaced 'OKYB02'.")
                    .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkyb01, QVersionNumber()),
                         QBaseModuleDefs::getReferenceName(QBaseModuleDefs::TypeOkyb02, QVersionNumber())));
            return false;
        }
    }
    // Created only after the check has passed. From here on m_memo is set, and new and existing
    // groups take the same path.
    if (!m_memo) {
        m_memo = m_manager->addMemo(m_memoType);
        ObjectEditors::matchDatabaseImages(m_manager);
    }
    for (QBaseIo *io : qAsConst(m_removedIos))
        m_memo->removeIo(io);
    // The list is emptied and filled again so that it takes over the order of the tree, not just
    // the additions.
    m_memo->clearIo();
    m_memo->addIoList(members);
    m_memo->setName(ui->edMemoName->text());
    if (m_memoType == QMemoObj::MemoDali) {
        // Automatic means neither flag is set. The other two choices clear the opposite flag
        // first, so the two are never both set by this dialog.
        if (ui->radHwGrpAuto->isChecked()) {
            m_memo->setOptionFlag(QMemoObj::AvoidAsHwGroup | QMemoObj::PriorAsHwGroup, false);
        } else if (ui->radHwGrpNever->isChecked()) {
            m_memo->setOptionFlag(QMemoObj::PriorAsHwGroup, false);
            m_memo->setOptionFlag(QMemoObj::AvoidAsHwGroup, true);
        } else {
            m_memo->setOptionFlag(QMemoObj::AvoidAsHwGroup, false);
            m_memo->setOptionFlag(QMemoObj::PriorAsHwGroup, true);
        }
        // Redone for the whole installation, and only after members and flags are in place,
        // because the assignment is to reflect both.
        m_manager->dropHardwareGroups();
        m_manager->assignHardwareGroups();
    }
    m_memo->setOptionFlag(QMemoObj::DirectDim, ui->cbDirectDim->isChecked());
    return true;
}

bool Memo_Form::writeAmbGroup()
{
    if (m_ambGroup) {
        // The positions were noted in the order of deletion, so they have to be sorted first. With
        // 2 and 0 noted, entry 2 goes first and then 0; the other way round, entry 2 would already
        // have moved to 1.
        std::sort(m_removedIndexes.begin(), m_removedIndexes.end());
        // highest first, so each position still names the IO it named at opening
        for (int i = m_removedIndexes.size() - 1; i >= 0; --i)
            m_ambGroup->removeIo(m_removedIndexes.at(i));
    } else {
        m_ambGroup = new QAmbGroupObj;
        m_manager->appendAmbGroup(m_ambGroup);
    }
    for (int i = 0; i < ui->memoTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ui->memoTree->topLevelItem(i);
        QBaseIo *io = ioOf(item);
        // Items that still have a position are in the group already and would otherwise be added
        // twice. This runs after the removals, so an IO taken out and put back is added anew.
        if (io && positionOf(item) < 0)
            m_ambGroup->addIo(io);
    }
    m_ambGroup->setName(ui->edMemoName->text());
    return true;
}

bool Memo_Form::writeZone()
{
    if (!m_zone) {
        m_zone = m_manager->addZone();
        ObjectEditors::matchDatabaseImages(m_manager);
    }
    // The list is rebuilt from the tree, so the zone needs neither the noted positions nor the
    // noted removals.
    m_zone->clearTempIo();
    for (QBaseIo *io : memberIos()) {
        // Only temperature IOs are accepted, and isInList keeps an IO from being entered a second
        // time.
        if (dynamic_cast<QTempIo *>(io) && !m_zone->isInList(io))
            m_zone->addTempIo(io);
    }
    m_zone->setName(ui->edMemoName->text());
    return true;
}

void Memo_Form::on_buttonBox_accepted()
{
    // The constructor stopped early without a manager; the dialog may still be there until the
    // queued close runs.
    if (!m_manager)
        return;
    // Tested before any write method, so an empty group is neither created nor saved and the
    // dialog stays open.
    if (ui->memoTree->topLevelItemCount() == 0) {
        m_dialogs->information(this, tr("Error"), tr("You must add at least one item."));
        return;
    }
    bool written = false;
    if (m_formKind == KindMemo)
        written = writeMemo();
    else if (m_formKind == KindAmbGroup)
        written = writeAmbGroup();
    else
        written = writeZone();
    // A refused DMX group returns false, which keeps the dialog open so the members can be
    // corrected.
    if (written)
        accept();
}

// Nothing has to be undone, because the moves only changed the trees and the lists of this dialog.
void Memo_Form::on_buttonBox_rejected()
{
    reject();
}

void Memo_Form::on_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocDaliGroup);
}
