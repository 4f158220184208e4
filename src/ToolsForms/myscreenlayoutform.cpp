// The screen layout dialog: construction by touch-screen class, the menus
// and popups pages, the default-configuration switch, filling the pages from
// the layouts and writing them back on OK.
#include "myscreenlayoutform.h"
#include "ui_myscreenlayoutform.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QIcon>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qokvo02module.h"
#include "Tools/myovenum.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "mainwindow_objecteditors.h"
#include "myiconeselectionform.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "screenlayoutrules.h"
#include "userprompts.h"

namespace {

// Ties one row of a mask page to the bit it stands for. The label is untranslated source text and
// is translated when the page is filled.
struct ScreenMaskEntry {
    const char *label;
    int bit;
};

// The noop macro marks each label for translation and leaves the text as it is; the lookup happens
// through tr() in fillMenusToHide(). The context string has to stay equal to the class name, since
// tr() searches under that context. The order here is the order of the rows; the bits need no
// order, because each row carries its own.
const ScreenMaskEntry kScreenMenuEntries[] = {
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Settings"), 2},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Clocks"), 16},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Profiles"), 8},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Temperatures"), 4},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Cameras"), 32},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Webradios"), 64},
};

// Same scheme as the menu table, but the bits belong to a separate mask: 2 means Settings among
// the menus and Datetime among the popups. An entry must therefore be tested against the mask of
// its own page.
const ScreenMaskEntry kScreenPopupEntries[] = {
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Network"), 1},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Datetime"), 2},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Backlight"), 32},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Cleaning"), 16},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Clock"), 128},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Profile"), 64},
    {QT_TRANSLATE_NOOP("MyScreenLayoutForm", "Restart"), 4},
};

// The check itself belongs to MyOvEnum, and only its ok flag is used here. The value is narrowed
// to eight bits first, which the largest menu bit, 64, fits.
bool validScreenMenuBit(int value)
{
    bool ok = false;
    MyOvEnum::validateScreenMenuType(quint8(value), &ok);
    return ok;
}

// Popup counterpart with the same signature, so that either function can be handed to
// screenMaskBitOf(). The largest popup bit, 128, still fits into eight unsigned bits.
bool validScreenPopupBit(int value)
{
    bool ok = false;
    MyOvEnum::validateScreenSpecialPopupType(quint8(value), &ok);
    return ok;
}

// The entry's bit, when the item carries a valid one.
bool screenMaskBitOf(QTreeWidgetItem *item, bool (*valid)(int), int *bit)
{
    // The bit is read from the item's own node and not derived from its row, so rows may be
    // reordered freely. Missing node data is logged; a node without a valid bit is refused
    // silently.
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node) {
        qDebug() << "Error treewidget data not found";
        return false;
    }
    // Read into a local first, so that *bit is written only on success and the caller's variable
    // is untouched when the answer is false.
    int value = 0;
    if (!node->getExtraData(&value) || !valid(value))
        return false;
    *bit = value;
    return true;
}

// Tells whether a bit is set in a mask. With mask 18 (16 + 2), bit 16 gives 16 and counts as set,
// while bit 8 gives 0 and does not. Zero needs its own case: (0 & mask) == 0 would hold for any
// mask, so zero counts as set only when the mask is empty.
bool screenMaskBitSet(int mask, int bit)
{
    return bit == 0 ? mask == 0 : (bit & mask) == bit;
}

// The screen classes that keep layouts; both share the layout set.
MyScreenLayoutSet *screenLayoutsOf(QBaseModule *module)
{
    // Null has two meanings: a module of another type, answered without a message, or a module
    // whose type and class disagree, which is logged here. Callers that want to report the first
    // case test the module type again.
    switch (int(module->getModuleType())) {
    // Two module types share one class. The cast is dynamic because the type number alone does not
    // prove the class; on success the pointer converts to the common layout set.
    case QBaseModuleDefs::TypeOkvo02:
    case QBaseModuleDefs::TypeOkvo04:
        if (auto *screen = dynamic_cast<QOkvo02Module *>(module))
            return screen;
        qWarning() << "Unable to convert QBaseModule to QOkvo02Module";
        return nullptr;
    case QBaseModuleDefs::TypeOkvo05:
        if (auto *screen = dynamic_cast<MyOkvo05Module *>(module))
            return screen;
        qWarning() << "Unable to convert QBaseModule to MyOkvo05Module";
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace

// Builds the dialog in a fixed order: prompts, widgets, tab titles, then the module behind the IO,
// its masks and layouts, and finally the trees. The masks must be loaded before the menus and
// popups pages are filled, because each row takes its icon from them.
MyScreenLayoutForm::MyScreenLayoutForm(QWidget *parent, QBaseIo *io, MyOifManager *manager, UserPrompts *prompts)
    : QDialog(parent), ui(new Ui::MyScreenLayoutForm), m_io(io), m_manager(manager), m_prompts(prompts)
{
    // One instance serves every dialog created without prompts and lives until the program ends,
    // so the dialog never has to delete it. After the next test m_prompts is not null.
    static MessageBoxPrompts realPrompts;
    if (!m_prompts)
        m_prompts = &realPrompts;
    initLayoutFormResources();
    ui->setupUi(this);

    // These titles go by position, so they are set before the menus page may be removed further
    // down.
    ui->tabHouseConfig->setTabText(0, tr("Displayed items"));
    ui->tabHouseConfig->setTabText(1, tr("Temperature menu"));
    ui->tabHouseConfig->setTabText(2, tr("Clock menu"));
    // Title numbers in the order of the component tabs; the same number selects both text and
    // icon. The loop runs over the tabs, not over this array, so a tab added to the form needs its
    // number added here at the same position.
    const int componentTitles[] = {23, 33, 22, 25, 24, 27, 28, 31, 32};
    for (int i = 0; i < ui->tabComponents->count(); ++i) {
        ui->tabComponents->setTabText(i, MyTreeWidget::getTitleName(componentTitles[i]));
        ui->tabComponents->setTabIcon(i, QIcon(MyTreeWidget::getTitleIconName(componentTitles[i])));
    }
    // Again one number per tab, in tab order. Both numbers also occur in the component list, so
    // those tabs carry the same title and icon on either page.
    const int sensorTitles[] = {28, 31};
    for (int i = 0; i < ui->tabSensorComponents->count(); ++i) {
        ui->tabSensorComponents->setTabText(i, MyTreeWidget::getTitleName(sensorTitles[i]));
        ui->tabSensorComponents->setTabIcon(i, QIcon(MyTreeWidget::getTitleIconName(sensorTitles[i])));
    }
    ui->tabComponents->setUsesScrollButtons(true);
    // In these two trees a click on a row flips its mark, so selecting rows is switched off.
    for (MyTreeWidget *tree : {ui->treeMenus, ui->treePopups}) {
        tree->setHeaderHidden(true);
        tree->setSelectionMode(QAbstractItemView::NoSelection);
        tree->setMouseTracking(true);
        tree->setDefaultToolTips(true);
    }

    // The screen is reached through the IO: its parent module is the one whose layouts are edited.
    // A null IO and an IO without a module take the same path, ending in the rejection below.
    QBaseModule *module = io ? io->getParentModule() : nullptr;
    MyScreenLayoutSet *screen = module ? screenLayoutsOf(module) : nullptr;
    if (!module) {
        qWarning() << "Io has no parent module";
    } else if (!screen && module->getModuleType() != QBaseModuleDefs::TypeOkvo02
               && module->getModuleType() != QBaseModuleDefs::TypeOkvo04
               && module->getModuleType() != QBaseModuleDefs::TypeOkvo05) {
        qWarning() << "This module has no layout capabilities" << static_cast<void *>(module);
    }
    if (!screen) {
        // Queued because the dialog is still being constructed: a direct reject() would have no
        // effect on a later exec(), whereas the queued one runs once the event loop turns and
        // closes it. The trees stay empty and m_houseLayout stays null in this case.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }

    bool useDefault = false;
    // Only this class of screen has the two masks. With the defaults in use they are not loaded
    // and keep their initial 0: nothing hidden, nothing read-only.
    if (auto *okvo05 = dynamic_cast<MyOkvo05Module *>(module)) {
        useDefault = okvo05->isUseDefaultLayout();
        if (!useDefault) {
            m_menusToHide = okvo05->getMenusToHide();
            m_readonlyPopups = okvo05->getReadOnlyPopups();
        }
    } else {
        // The downcast holds because a screen that is not a MyOkvo05Module can only have come from
        // the other branch of screenLayoutsOf().
        useDefault = static_cast<QOkvo02Module *>(screen)->isUseDefaultLayout();
        // removeTab() takes the page out of the tab bar without deleting it. The menu and popup
        // trees therefore still exist, and the fill functions below can run for this screen too.
        ui->tabHouseConfig->removeTab(ui->tabHouseConfig->indexOf(ui->tabMenus));
    }
    if (useDefault) {
        // The defaults are built before they are fetched in the lines below. They belong to the
        // manager, and the screen's own layouts are not consulted.
        m_manager->createDefaultScreenLayout();
        // When this changes the box, the state slot runs at once: it turns dragging off and
        // disables the menus page. Its reset loops then find pages that this class has not filled
        // yet, and the masks are 0 already.
        ui->checkBoxUseDefault->setChecked(true);
        m_houseLayout = &m_manager->getHouseLayout();
        m_sensorLayout = m_manager->getSensorList();
        m_clockLayout = m_manager->getClockList();
    } else {
        m_houseLayout = screen->getHouseLayout();
        m_sensorLayout = screen->getSensorLayout();
        m_clockLayout = screen->getClockLayout();
    }

    displayLayout(m_houseLayout);
    displaySensorLayout(m_sensorLayout);
    displayClockLayout(m_clockLayout);
    fillMenusToHide();
    fillPopupsReadonly();
    ui->treeHouseLayout->setMouseTracking(true);
}

// Order matters: the nodes in the house tree point at the room copies, so the trees are cleared
// while those copies still exist. The search for trees is recursive and also reaches a page
// removed from the tab bar.
MyScreenLayoutForm::~MyScreenLayoutForm()
{
    for (MyTreeWidget *tree : findChildren<MyTreeWidget *>())
        tree->clearTree();
    qDeleteAll(m_roomList);
    delete ui;
}

// ------------------------------------------------------------ menus and popups

void MyScreenLayoutForm::fillMenusToHide()
{
    // The bit travels in the node as extra integer data, from where the click, update and reset
    // methods read it back. The item is added first and gets its icon and tooltip from the update
    // call.
    for (const ScreenMaskEntry &entry : kScreenMenuEntries) {
        auto *node = new QNodeData(0, QNodeData::ExtraInt);
        node->setExtraData(entry.bit);
        QTreeWidgetItem *item = ui->treeMenus->addTopLevelNode(node, tr(entry.label), false, false, false);
        updateMenusToHideItem(item);
    }
}

void MyScreenLayoutForm::fillPopupsReadonly()
{
    // Works like the menus page, with the popup table and the read-only mask.
    for (const ScreenMaskEntry &entry : kScreenPopupEntries) {
        auto *node = new QNodeData(0, QNodeData::ExtraInt);
        node->setExtraData(entry.bit);
        QTreeWidgetItem *item = ui->treePopups->addTopLevelNode(node, tr(entry.label), false, false, false);
        updatePopupsReadonlyItem(item);
    }
}

void MyScreenLayoutForm::updateMenusToHideItem(QTreeWidgetItem *item)
{
    int bit = 0;
    if (!screenMaskBitOf(item, validScreenMenuBit, &bit))
        return;
    // A set bit means hidden, so the red cross goes with a set bit and the green tick with a clear
    // one. Only the row is redrawn here; the mask is not changed.
    const bool hidden = screenMaskBitSet(m_menusToHide, bit);
    item->setIcon(0, QIcon(hidden ? QStringLiteral(":/Icons/NoXRed") : QStringLiteral(":/Icons/YesVGreen")));
    item->setToolTip(0, hidden ? tr("The menu will be hidden") : tr("The menu will be shown"));
}

void MyScreenLayoutForm::updatePopupsReadonlyItem(QTreeWidgetItem *item)
{
    int bit = 0;
    if (!screenMaskBitOf(item, validScreenPopupBit, &bit))
        return;
    // A set bit means read-only, again shown by the red cross.
    const bool readonly = screenMaskBitSet(m_readonlyPopups, bit);
    item->setIcon(0, QIcon(readonly ? QStringLiteral(":/Icons/NoXRed") : QStringLiteral(":/Icons/YesVGreen")));
    item->setToolTip(0, readonly ? tr("The popup could not be validated. Any modified field in the popup will be "
                                      "ignored or requested action will be rejected.")
                                 : tr("Fields in popup can be modified and saved."));
}

void MyScreenLayoutForm::toggleMenusToHideItem(QTreeWidgetItem *item)
{
    int bit = 0;
    if (!screenMaskBitOf(item, validScreenMenuBit, &bit))
        return;
    // Flips this one bit and leaves the others alone. With mask 18, clicking the row of bit 2
    // gives 16, and clicking it again gives 18. The row is redrawn afterwards, since the icon is
    // computed from the new mask.
    m_menusToHide = screenMaskBitSet(m_menusToHide, bit) ? (m_menusToHide & ~bit) : (m_menusToHide | bit);
    updateMenusToHideItem(item);
}

void MyScreenLayoutForm::togglePopupsReadonlyItem(QTreeWidgetItem *item)
{
    int bit = 0;
    if (!screenMaskBitOf(item, validScreenPopupBit, &bit))
        return;
    // Same flip on the other mask: 96 (64 + 32) becomes 32 when Profile is clicked. The change
    // stays in the dialog until OK.
    m_readonlyPopups = screenMaskBitSet(m_readonlyPopups, bit) ? (m_readonlyPopups & ~bit) : (m_readonlyPopups | bit);
    updatePopupsReadonlyItem(item);
}

void MyScreenLayoutForm::on_treeMenus_itemClicked(QTreeWidgetItem *item, int column)
{
    if (column == 0)
        toggleMenusToHideItem(item);
}

void MyScreenLayoutForm::on_treePopups_itemClicked(QTreeWidgetItem *item, int column)
{
    if (column == 0)
        togglePopupsReadonlyItem(item);
}

void MyScreenLayoutForm::resetMenusToHideItem()
{
    // An empty tree gives a null first item, so the loop body is skipped. The bits are cleared one
    // row at a time, so a bit that has no row keeps its value: mask 19 loses 16 and 2 and ends as
    // 1.
    for (QTreeWidgetItem *item = ui->treeMenus->topLevelItem(0); item; item = ui->treeMenus->itemBelow(item)) {
        int bit = 0;
        if (!screenMaskBitOf(item, validScreenMenuBit, &bit))
            continue;
        m_menusToHide &= ~bit;
        updateMenusToHideItem(item);
    }
}

void MyScreenLayoutForm::resetPopupsReadonlyItem()
{
    for (QTreeWidgetItem *item = ui->treePopups->topLevelItem(0); item; item = ui->treePopups->itemBelow(item)) {
        int bit = 0;
        if (!screenMaskBitOf(item, validScreenPopupBit, &bit))
            continue;
        // Clearing a bit that is already 0 changes nothing, so the reset can be repeated.
        m_readonlyPopups &= ~bit;
        updatePopupsReadonlyItem(item);
    }
}

void MyScreenLayoutForm::on_checkBoxUseDefault_stateChanged(int state)
{
    // Anything but 0, the unchecked state, counts as using the defaults.
    const bool useDefault = state != 0;
    setTreesDragEnabled(!useDefault);
    ui->tabMenus->setEnabled(!useDefault);
    // Going to the defaults clears the marks in the masks themselves. Unticking the box later
    // enables the page again but does not bring the former marks back.
    if (useDefault) {
        resetMenusToHideItem();
        resetPopupsReadonlyItem();
    }
}

void MyScreenLayoutForm::setTreesDragEnabled(bool enabled)
{
    // Governs whether a drag can start from a tree. The menu and popup trees are missing from the
    // list on purpose: they are worked by clicks, and the state slot disables their page instead.
    for (MyTreeWidget *tree : {ui->treeHouseInput, ui->treeHouseOutput, ui->treeHouseSensor, ui->treeHouseLayout,
                               ui->treeHouseVariable, ui->treeHouseAmbiance, ui->treeHouseMemo, ui->treeHouseZone,
                               ui->treeHouseLed, ui->treeHouseTempSensor, ui->treeClockList, ui->treeClockLayout,
                               ui->treeSensorLayout, ui->treeSensorList, ui->treeSensorLayoutZoneList})
        tree->setDragEnabled(enabled);
}

// The pictures are chosen on the dialog's copies of the floors and rooms and
// reach the screen only when this dialog is accepted; an accepted choice
// tells the installation it changed at once.
void MyScreenLayoutForm::cb_selectImage()
{
    auto *form = new MyIconeSelectionForm(this, m_roomList, m_manager);
    if (ObjectEditors::run(nullptr, form) == QDialog::Accepted && m_manager)
        emit m_manager->modified(true);
    // The form has this dialog as its parent, yet it is deleted at once; otherwise a new one would
    // be kept for each call until the dialog closes.
    delete form;
}

// Every drag may enter every tree; the drop slots decide what it does.
void MyScreenLayoutForm::on_treeHouseLayout_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
// Qt sends the move and drop events of a drag only to a widget that accepted its enter event, so
// without this the drop slot of the tree would not be reached.
void MyScreenLayoutForm::on_treeSensorLayout_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeClockLayout_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseOutput_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseInput_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseVariable_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseMemo_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseAmbiance_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseTempSensor_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseZone_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseLed_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeHouseSensor_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeSensorList_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeSensorLayoutZoneList_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }
void MyScreenLayoutForm::on_treeClockList_dragEnterSignal(QDragEnterEvent *event) { event->accept(); }

// ---------------------------------------------------------- filling the pages

MyTreeWidget *MyScreenLayoutForm::getIoTree(QBaseIo *io) const
{
    if (!io)
        return nullptr;
    // The rules map the IO type to a component and this switch maps the component to its tree. An
    // IO that belongs to no component gives null, as a null IO does, and displayLayout() then
    // leaves it out.
    switch (ScreenLayoutRules::componentOfIoType(int(io->getTypeIo()))) {
    case ScreenLayoutRules::Component::Outputs: return ui->treeHouseOutput;
    case ScreenLayoutRules::Component::Inputs: return ui->treeHouseInput;
    case ScreenLayoutRules::Component::Sensors: return ui->treeHouseSensor;
    case ScreenLayoutRules::Component::TempSensors: return ui->treeHouseTempSensor;
    case ScreenLayoutRules::Component::Leds: return ui->treeHouseLed;
    case ScreenLayoutRules::Component::Variables: return ui->treeHouseVariable;
    case ScreenLayoutRules::Component::None: break;
    }
    return nullptr;
}

QTreeWidgetItem *MyScreenLayoutForm::displayLayoutAbstractItem(MyTreeWidget *tree, QTreeWidgetItem *parent,
                                                               MyAbstractObject *object)
{
    // Wraps the object in a node and adds it to a tree. Null comes back for a null object, an
    // unhandled kind, an object whose content is missing, or when there is nowhere to put the
    // node.
    if (!object)
        return nullptr;
    QNodeData *node = nullptr;
    switch (object->getType()) {
    case MyAbstractObject::KindIo:
        if (QBaseIo *io = object->getIo())
            node = new QNodeData(ScreenLayoutRules::NodeIo, io, 0);
        else
            qDebug() << "Error Io not found";
        break;
    case MyAbstractObject::KindRoom:
        if (MyRoomObject *room = object->getRoom()) {
            // editing and saving work on a copy, never on the layout's own
            auto *copy = new MyRoomObject;
            *copy = *room;
            m_roomList.append(copy);
            node = new QNodeData(ScreenLayoutRules::NodeRoom, copy, 0);
        } else {
            qDebug() << "Error room not found";
        }
        break;
    case MyAbstractObject::KindVariable:
        if (QVarObj *variable = object->getVariable())
            node = new QNodeData(ScreenLayoutRules::NodeVariable, variable, 0);
        else
            qDebug() << "Error Var not found";
        break;
    case MyAbstractObject::KindVarSys:
        if (QVarSysObj *varSys = object->getVarSys())
            node = new QNodeData(ScreenLayoutRules::NodeVarSys, varSys, 0);
        else
            qDebug() << "Error VarSys not found";
        break;
    case MyAbstractObject::KindMemo:
    case MyAbstractObject::KindFollowerMemo:
        // Both kinds hold a memo and differ only in the node type, which keeps them apart in the
        // tree.
        if (QMemoObj *memo = object->getMemo())
            node = new QNodeData(object->getType() == MyAbstractObject::KindMemo ? ScreenLayoutRules::NodeMemo : ScreenLayoutRules::NodeFollowerMemo, memo, 0);
        else
            qDebug() << "Error Memo not found";
        break;
    case MyAbstractObject::KindScene:
        if (QAmbScene *scene = object->getScene())
            node = new QNodeData(ScreenLayoutRules::NodeScene, scene, 0);
        else
            qDebug() << "Error Ambiance not found";
        break;
    case MyAbstractObject::KindZone:
        if (QZoneObj *zone = object->getZone())
            node = new QNodeData(ScreenLayoutRules::NodeZone, zone, 0);
        else
            qDebug() << "Error Zone not found";
        break;
    default:
        qDebug() << " Type not handled";
        break;
    }
    if (!node)
        return nullptr;
    // A usable parent wins over the tree argument. If the parent is in no MyTreeWidget, the node
    // becomes a top-level entry of the given tree.
    auto *parentTree = parent ? qobject_cast<MyTreeWidget *>(parent->treeWidget()) : nullptr;
    if (parent && parentTree)
        return parentTree->addChildNode(parent, node, QString(), false, false, false);
    if (tree)
        return tree->addTopLevelNode(node, QString(), false, false, false);
    qDebug() << "No treewidget or treewigetitem selected";
    // No tree has taken the node, so it is freed here. A room copy made above is already in
    // m_roomList and is freed with the dialog.
    delete node;
    return nullptr;
}

void MyScreenLayoutForm::displayLayout(MyHouseLayout *layout)
{
    // asking the layout for each of an installation's thousands of IOs
    // would walk the whole layout each time
    const MyHouseLayout::Placed placed(*layout);
    // Pairs each room's id with its item, so that later objects can be hung below it. If the
    // layout holds a floor with id 5, then a room with id 8 in 5, then an IO in 8, the result is
    // three nested levels. A parent must come before its children: an id not yet in the list puts
    // the object at the top level.
    QList<QPair<int, QTreeWidgetItem *>> roomItems;
    for (int i = 0; i < layout->getNumberOfObjects(); ++i) {
        MyAbstractObject *object = layout->getObject(i);
        const int parentId = layout->getObjectRoomId(i);
        QTreeWidgetItem *parent = nullptr;
        for (const auto &pair : qAsConst(roomItems)) {
            if (pair.first == parentId) {
                parent = pair.second;
                break;
            }
        }
        QTreeWidgetItem *item = displayLayoutAbstractItem(ui->treeHouseLayout, parent, object);
        // The id is taken from the layout's own room. Dereferencing it is fine because an item is
        // returned for this kind only when the room exists.
        if (item && object && object->getType() == MyAbstractObject::KindRoom)
            roomItems.append({object->getRoom()->getId(), item});
    }

    for (QBaseModule *module : m_manager->getModuleList()) {
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (!io) {
                qDebug() << " BaseIo not Found";
                continue;
            }
            // An IO is offered on a component page only if it can be displayed, is not in the
            // house already and has a page for its type.
            MyTreeWidget *tree = io->isDisplayable() && !placed.has(io) ? getIoTree(io) : nullptr;
            if (tree) {
                // The wrapper may live on the stack: the node stores the IO pointer and not the
                // wrapper.
                MyAbstractObject entry(io);
                displayLayoutAbstractItem(tree, nullptr, &entry);
            }
        }
    }
    // Called after a tree is filled, so the rows are sorted once instead of at each insertion. The
    // house tree is not passed to it, because its row order is the layout's order.
    const auto sortTree = [](MyTreeWidget *tree) {
        tree->setSortingEnabled(true);
        tree->sortByColumn(0, Qt::AscendingOrder);
    };
    sortTree(ui->treeHouseTempSensor);
    sortTree(ui->treeHouseSensor);

    for (QVarObj *variable : m_manager->getVariableList()) {
        if (!variable) {
            qDebug() << "Variable not found";
            continue;
        }
        if (variable->isDisplayable() && !placed.has(variable)) {
            MyAbstractObject entry(variable);
            displayLayoutAbstractItem(ui->treeHouseVariable, nullptr, &entry);
        }
    }
    sortTree(ui->treeHouseVariable);

    for (QMemoObj *memo : m_manager->getMemoList()) {
        if (!memo) {
            qDebug() << "Memo not found";
            continue;
        }
        // Follower memos are not offered here, though one already in the layout is shown in the
        // house tree.
        if (memo->getMemoType() != QMemoObj::MemoFollower && !placed.has(memo)) {
            MyAbstractObject entry(memo);
            displayLayoutAbstractItem(ui->treeHouseMemo, nullptr, &entry);
        }
    }
    sortTree(ui->treeHouseMemo);

    for (QAmbGroupObj *group : m_manager->getAmbGroupList()) {
        // Testing the group inside the loop condition lets a null group end the loop before its
        // first pass.
        for (int i = 0; group && i < group->getNumberOfScene(); ++i) {
            QAmbScene *scene = group->getScene(i);
            if (!scene) {
                qDebug() << "Scene not found";
                continue;
            }
            if (!placed.has(scene)) {
                MyAbstractObject entry(scene);
                displayLayoutAbstractItem(ui->treeHouseAmbiance, nullptr, &entry);
            }
        }
    }
    sortTree(ui->treeHouseAmbiance);

    for (QZoneObj *zone : m_manager->getZoneList()) {
        if (!zone) {
            qDebug() << "Zone not found";
            continue;
        }
        // Only the house layout is checked, so a zone in the temperature menu is still offered on
        // this page.
        if (!placed.has(zone)) {
            MyAbstractObject entry(zone);
            displayLayoutAbstractItem(ui->treeHouseZone, nullptr, &entry);
        }
    }
    sortTree(ui->treeHouseZone);
}

void MyScreenLayoutForm::displaySensorLayout(QList<MyAbstractObject *> layout)
{
    // The chosen entries keep the order of the layout. The two lists filled below then receive
    // just the sensors and zones it lacks, so each starts on one side only.
    for (MyAbstractObject *object : qAsConst(layout))
        displayLayoutAbstractItem(ui->treeSensorLayout, nullptr, object);
    for (QTempIo *sensor : m_manager->getTempIoList()) {
        auto *io = static_cast<QBaseIo *>(sensor);
        if (!MyAbstractObject::listHasIo(io, layout))
            ui->treeSensorList->addTopLevelNode(new QNodeData(io), QString(), false, false, false);
    }
    for (QZoneObj *zone : m_manager->getZoneList()) {
        if (!MyAbstractObject::listHasZone(zone, layout))
            ui->treeSensorLayoutZoneList->addTopLevelNode(new QNodeData(ScreenLayoutRules::NodeZone, zone, 0), QString(), false, false,
                                                          false);
    }
}

void MyScreenLayoutForm::displayClockLayout(QList<QHorlObj *> layout)
{
    for (QHorlObj *clock : qAsConst(layout)) {
        if (clock)
            ui->treeClockLayout->addTopLevelNode(new QNodeData(ScreenLayoutRules::NodeClock, clock, 0), QString(), false, false, false);
    }
    for (QHorlObj *clock : m_manager->getHorlObjList()) {
        // Clocks are compared by pointer, so two clocks with equal contents remain separate
        // entries.
        if (!layout.contains(clock))
            ui->treeClockList->addTopLevelNode(new QNodeData(ScreenLayoutRules::NodeClock, clock, 0), QString(), false, false, false);
    }
}

// ---------------------------------------------------------------------- saving

void MyScreenLayoutForm::on_buttonBox_accepted()
{
    // The module is looked up again from the IO, with the same checks as at construction, since
    // the dialog keeps no pointer to it.
    QBaseModule *module = m_io ? m_io->getParentModule() : nullptr;
    MyScreenLayoutSet *screen = module ? screenLayoutsOf(module) : nullptr;
    if (!screen) {
        if (module && module->getModuleType() != QBaseModuleDefs::TypeOkvo02
            && module->getModuleType() != QBaseModuleDefs::TypeOkvo04
            && module->getModuleType() != QBaseModuleDefs::TypeOkvo05)
            qWarning() << "This module hase nolayout capabilities" << static_cast<void *>(module);
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    const bool useDefault = ui->checkBoxUseDefault->isChecked();
    if (auto *okvo05 = dynamic_cast<MyOkvo05Module *>(module))
        okvo05->setUseDefaultLayout(useDefault);
    else
        static_cast<QOkvo02Module *>(screen)->setUseDefaultLayout(useDefault);

    // With the defaults in use the screen's own layouts are left as they were. If the dialog
    // opened on the defaults and the box was then unticked, the trees hold the default layout, and
    // it is written here as the screen's own.
    if (!useDefault) {
        QList<MyAbstractObject *> sensors;
        for (int i = 0; i < ui->treeSensorLayout->topLevelItemCount(); ++i) {
            // Tree order becomes menu order. Items for which the rules give no entry are skipped.
            if (MyAbstractObject *entry = ScreenLayoutRules::sensorEntryOf(ui->treeSensorLayout->topLevelItem(i)))
                sensors.append(entry);
        }
        QList<QHorlObj *> clocks;
        for (int i = 0; i < ui->treeClockLayout->topLevelItemCount(); ++i) {
            const QNodeData *node = MyTreeWidget::nodeData(ui->treeClockLayout->topLevelItem(i));
            QHorlObj *clock = nullptr;
            // A clock is taken only if the node says it holds one and hands it over; anything else
            // is logged and left out of the menu.
            if (node && node->getDataType() == QNodeData::DataClock && node->getData(&clock))
                clocks.append(clock);
            else
                qDebug() << "Error type not expected";
        }
        // rebuilt in place: whoever holds the screen's house keeps a valid pointer
        MyHouseLayout *house = screen->getHouseLayout();
        // Emptied first, so the old content does not remain beside the items written from the
        // tree. The tree's rooms are the dialog's copies, so reading them does not depend on what
        // was just cleared.
        house->clear();
        for (int i = 0; i < ui->treeHouseLayout->topLevelItemCount(); ++i)
            ScreenLayoutRules::writeHouseItem(ui->treeHouseLayout->topLevelItem(i), house);
        // The old list is kept until the new one is in place and deleted only then, so the screen
        // does not hold deleted entries in between.
        const QList<MyAbstractObject *> previous = screen->getSensorLayout();
        screen->setSensorLayout(sensors);
        qDeleteAll(previous);
        screen->setClockLayout(clocks);
    }
    if (auto *okvo05 = dynamic_cast<MyOkvo05Module *>(module)) {
        // Written in both modes. Ticking the default box has already cleared the bits of the
        // listed rows, so the screen gets the cleared masks in that case.
        okvo05->setMenusToHide(m_menusToHide);
        okvo05->setReadOnlyPopups(m_readonlyPopups);
    }
    accept();
}
