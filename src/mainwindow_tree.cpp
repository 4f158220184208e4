// Building the input and output trees from the installation, the title and
// object expanded flags, the room tree and its filter, and the helpers that
// bring single nodes up to date after an edit.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QDebug>
#include <QIcon>
#include <QMap>
#include <QMenu>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qpulsecombinationio.h"
#include "IoObj/qpulseio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/myvoxal02module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qpulsemodule.h"
#include "ModuleObj/qzevovemodule.h"
#include "ModuleObj/qzw232_01module.h"
#include "ParamObj/myparamglobal.h"
#include "filereader/mymoduleorder.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

namespace TitleKind {
// The value is stored as a quint8 in the title node and is the key of the remembered expanded
// state, so values must be unique and fit in 0 to 255. They are not node types: 26 is Clocks here,
// while a node of type 26 is an entry under Followers.
enum : int {
    Inputs = 22,
    Outputs = 23,
    Groups = 24,
    Variables = 25,
    Clocks = 26,
    Atmospheres = 27,
    TempSensors = 28,
    Remotes = 29,
    Periodics = 30,
    Zones = 31,
    Leds = 32,
    Sensors = 33,
    InterfaceOutputs = 34,
    Followers = 35,
    OnChange = 36,
    VarSys = 38,
    FollowerGroups = 41,
    Notifications = 44,
    InterfaceInputs = 43
};
}

namespace {

// The order here is the order of the titles in the output tree. Each kind has to be in this list
// or the next one, because the builder looks up the parent of a new node by kind and needs an item
// there.
const int kOutputTitles[] = {TitleKind::Atmospheres, TitleKind::Groups,        TitleKind::FollowerGroups,
                             TitleKind::Zones,       TitleKind::Variables,     TitleKind::VarSys,
                             TitleKind::Notifications, TitleKind::Leds,        TitleKind::InterfaceOutputs,
                             TitleKind::Outputs};
const int kInputTitles[] = {TitleKind::Clocks,    TitleKind::Followers,  TitleKind::OnChange,
                            TitleKind::Periodics, TitleKind::Remotes,    TitleKind::TempSensors,
                            TitleKind::Sensors,   TitleKind::InterfaceInputs, TitleKind::Inputs};

// Used as long as the user has not opened or closed the title. A kind that is not listed starts
// collapsed.
bool defaultTitleExpanded(int kind)
{
    switch (kind) {
    case TitleKind::Inputs:
    case TitleKind::Outputs:
    case TitleKind::Clocks:
    case TitleKind::Remotes:
    case TitleKind::Sensors:
    case TitleKind::InterfaceOutputs:
    case TitleKind::TempSensors:
    case TitleKind::InterfaceInputs:
        return true;
    default:
        return false;
    }
}

// A pulse input or combination that meters something: the others are not
// configured and stay out of the trees.
bool isDisplayedPulseIo(QBaseIo *io)
{
    // The type number picks the class to cast to. If the object is of another class, the IO is
    // logged and treated as not displayed.
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypePulseIo:
        if (auto *pulse = dynamic_cast<QPulseIo *>(io))
            return pulse->isDisplayed();
        qWarning() << "Unable to convert QBaseIo to QPulseIo";
        return false;
    case QBaseIoDefs::TypePulseCombinationIo:
        if (auto *combination = dynamic_cast<QPulseCombinationIo *>(io))
            return combination->isDisplayed();
        qWarning() << "Unable to convert QBaseIo to QPulseCombinationIo";
        return false;
    default:
        return false;
    }
}

// Sorted by name, equal names keeping the later one of the list first.
template <typename T>
QList<T *> sortedByName(const QList<T *> &list)
{
    // Copying in reverse before a stable sort puts the later of two equal names first: Lamp(1),
    // Door, Lamp(2) is reversed to Lamp(2), Door, Lamp(1) and sorted to Door, Lamp(2), Lamp(1).
    // The comparison reads both names, so entries must not be null. The caller's list is not
    // changed.
    QList<T *> sorted(list.crbegin(), list.crend());
    std::stable_sort(sorted.begin(), sorted.end(), [](const T *a, const T *b) { return a->getName() < b->getName(); });
    return sorted;
}

constexpr Qt::ItemFlags kSelectDrag = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;

void clearFlags(QTreeWidgetItem *item, Qt::ItemFlags flags)
{
    item->setFlags(item->flags() & ~flags);
}

} // namespace

// One rebuild of the two trees. The builder reads the installation once,
// in the fixed order of the placement rules, and adds every node through the
// tree's own add functions so the object index is filled on the way.
class MainWindowTreeBuilder {
public:
    // The display settings are copied here, so a builder serves one pass. After a change of
    // settings a new one is needed.
    explicit MainWindowTreeBuilder(MainWindow *window)
        : w(window)
        , in(window->ui->inputTree)
        , out(window->ui->outputTree)
        , pc(window->m_pcActive)
        , hex(window->m_settings.getSerialHexa())
        , local(window->m_settings.getLocaleAddress())
    {
    }

    void build();
    void buildHeld();

    MainWindow *w;
    MyTreeWidget *in;
    MyTreeWidget *out;
    bool pc;
    bool hex;
    bool local;
    // Title kind to title item. It has to be filled before a node is added under a title, either
    // by titlesOf for a full build or by hand in followerNodes.
    QHash<int, QTreeWidgetItem *> titles;
    // The ids let through by the filter. It has a meaning only while filtered is true.
    QList<int> rooms;
    bool filtered = false;

    // With a filter on, an object without a room is left out; with no filter, everything passes.
    bool passes(const MyRoomObject *room) const { return !filtered || (room && rooms.contains(room->getId())); }
    bool passes(const QBaseIo *io) const { return passes(io->getRoom()); }

    // The tree of an item, also while the build holds its nodes out of the
    // view.
    MyTreeWidget *treeOf(QTreeWidgetItem *item) const
    {
        // An item that is in a view knows its tree. A held one reports none, so the loop below
        // climbs to its top-level node and asks the input tree whether it holds that. If not, the
        // node belongs to the output tree.
        if (QTreeWidget *tree = item->treeWidget())
            return static_cast<MyTreeWidget *>(tree);
        while (item->parent())
            item = item->parent();
        return in->isHeldNode(item) ? in : out;
    }

    // Goes through the tree because QTreeWidgetItem::setExpanded has no effect on an item that is
    // not in a view, as is the case during a full build.
    void expand(QTreeWidgetItem *item, bool expanded) { treeOf(item)->setNodeExpanded(item, expanded); }

    // The two switches can turn the PC state or the local address off for a node, but cannot turn
    // on what the window has off.
    QTreeWidgetItem *add(QTreeWidgetItem *parent, QNodeData *node, bool withPc = true, bool withLocal = true)
    {
        const bool l = withLocal && local;
        return treeOf(parent)->addChildNode(parent, node, withPc && pc, hex, l);
    }

    template <typename Owner>
    void addLinks(QTreeWidgetItem *item, const Owner *owner, bool logNull = false)
    {
        // The list may have gaps; a null link is skipped and the rest still follow. Type 17 is the
        // one refreshLinkNodes looks for when it redraws links.
        for (int i = 0; i < owner->getNumberOfLink(); ++i) {
            QBaseLink *link = owner->getLink(i);
            if (!link) {
                if (logNull)
                    qDebug() << "Link = NULL";
                continue;
            }
            add(item, new QNodeData(17, link, 0));
        }
    }

    QTreeWidgetItem *addIoNode(int title, int nodeType, QBaseIo *io)
    {
        return add(titles.value(title), new QNodeData(nodeType, io, 0));
    }

    void inputWithLinks(int title, int nodeType, QBaseIo *io, bool logNull = false)
    {
        QTreeWidgetItem *item = addIoNode(title, nodeType, io);
        addLinks(item, io, logNull);
        expand(item, io->isExpanded());
    }

    void sensorDetails(QBaseIo *io)
    {
        QTreeWidgetItem *item = addIoNode(TitleKind::TempSensors, 11, io);
        expand(item, io->isExpanded());
        w->refreshNodeWarnings(item);
        // Regulation links get node type 18, unlike the ordinary links of type 17. An IO that is
        // not a QTempIo keeps its node without children.
        if (auto *temp = dynamic_cast<QTempIo *>(io)) {
            for (QRegulationLink *link : temp->getRegulationLinkList()) {
                if (link)
                    add(item, new QNodeData(18, link, 0));
            }
        }
    }

    void extras(QBaseIo *io, bool onChange = true)
    {
        // These nodes come in addition to the regular one, so one IO can show up in three places:
        // its own title, Followers and the on-change title.
        if (io->isFollower())
            add(titles.value(TitleKind::Followers), new QNodeData(26, io, 0));
        // displayOnChangeIo applies the room filter itself. The input tree is passed along because
        // a held title cannot name its tree.
        if (onChange && io->getOnChangeStatus())
            w->displayOnChangeIo(io, titles.value(TitleKind::OnChange), rooms, filtered, in);
    }

    void outputNode(QTreeWidgetItem *parent, QBaseIo *io, bool withExtras = true)
    {
        add(parent, new QNodeData(4, io, 0));
        if (withExtras)
            extras(io);
    }

    // Inputs, outputs, LEDs, sensors, temperature sensors and IR receivers
    // placed by family.
    void byFamily(QBaseIo *io, bool leds = true, bool sensors = true, bool remotes = true)
    {
        // The switches let a module leave out LEDs, sensors or remotes, and such an IO then gets
        // no node from here. A family without a case is ignored. The caller applies the room
        // filter, except for the on-change entry.
        switch (MyTreeWidget::getIoFamily(io->getTypeIo())) {
        case 2:
            inputWithLinks(TitleKind::Inputs, 3, io);
            break;
        case 1:
            outputNode(titles.value(TitleKind::Outputs), io);
            break;
        case 16:
            if (leds)
                outputNode(titles.value(TitleKind::Leds), io);
            break;
        case 17:
            if (sensors)
                inputWithLinks(TitleKind::Sensors, 3, io);
            break;
        case 13:
            sensorDetails(io);
            break;
        case 14:
            if (remotes)
                inputWithLinks(TitleKind::Remotes, 12, io, true);
            break;
        default:
            break;
        }
    }

    QTreeWidgetItem *moduleNode(int title, QBaseModule *module, bool fixed, bool withPc = true, bool withLocal = true)
    {
        QTreeWidgetItem *item = add(titles.value(title), new QNodeData(module), withPc, withLocal);
        // A fixed node cannot be dragged but can still be selected.
        if (fixed)
            clearFlags(item, Qt::ItemIsDragEnabled);
        return item;
    }

    // The module node of `module` in the output tree, through the index.
    QTreeWidgetItem *outputModuleNode(const QBaseModule *module) const
    {
        // The index also returns items that merely depend on the module, so both the node type and
        // the object are compared. The result is null when the module has no node of its own in
        // the output tree, or has none yet.
        const QList<QTreeWidgetItem *> items = out->getIndexedItems(module);
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            const QNodeData *node = MyTreeWidget::nodeData(*it);
            if (node->getNodeType() == 2 && node->object() == static_cast<const void *>(module))
                return *it;
        }
        return nullptr;
    }

    void childModules(QTreeWidgetItem *parent, const QBaseModule *module)
    {
        const QBaseModule::ChildHash children = module->getChildList();
        // A hash has no fixed order. Sorting the serials keeps the children in the same place from
        // one rebuild to the next.
        QList<quint32> serials = children.keys();
        std::sort(serials.begin(), serials.end());
        for (quint32 serial : serials) {
            if (QBaseModule *child = children.value(serial))
                add(parent, new QNodeData(child), true, false);
        }
    }

    void titlesOf(MyTreeWidget *tree, const int *kinds, int count)
    {
        for (int i = 0; i < count; ++i) {
            // A title has no object behind it. Its kind is kept as the extra value, which
            // titleItem and storeExpanded read back.
            auto *node = new QNodeData(1, QNodeData::ExtraUInt8);
            node->setExtraData(quint8(kinds[i]));
            QTreeWidgetItem *item = tree->addTopLevelNode(node, MyTreeWidget::getTitleName(kinds[i]), false, false, false);
            // A title cannot be selected or dragged. Its other flags stay as they are.
            clearFlags(item, kSelectDrag);
            titles.insert(kinds[i], item);
        }
    }

    void useRoomFilter();
    void memos(bool followersOnly = false);
    void followerNodes();
    void zones();
    void variables();
    void module(QBaseModule *module);
};

void MainWindowTreeBuilder::useRoomFilter()
{
    // Id 0 means no filter. The id can be that of a floor: with floor 3 holding rooms 7 and 8 the
    // list becomes 3, 7, 8, so objects placed on the floor itself pass as well.
    const int filter = w->m_selectedRoomId;
    filtered = filter != 0;
    if (filtered) {
        rooms << filter;
        rooms << w->m_oif->getHouseLayout().getRoomIdsOfFloor(filter);
    }
}

void MainWindowTreeBuilder::memos(bool followersOnly)
{
    MyOifManager *oif = w->m_oif;
    // Sorting works on a copy, so the order kept by the installation stays the same.
    const QList<QMemoObj *> list = w->m_settings.getSortMemos() ? sortedByName(oif->getMemoList()) : oif->getMemoList();
    for (QMemoObj *memo : list) {
        if (!memo || !passes(memo->getRoom()))
            continue;
        const bool follower = memo->getMemoType() == QMemoObj::MemoFollower;
        // A rebuild of the followers must leave the ordinary groups alone, since their nodes are
        // still in the tree.
        if (followersOnly && !follower)
            continue;
        QTreeWidgetItem *item
            = add(titles.value(follower ? TitleKind::FollowerGroups : TitleKind::Groups), new QNodeData(memo));
        if (!follower)
            w->refreshNodeWarnings(item);
        expand(item, memo->isExpanded());
        // The room of the group decides for the whole group; members are not tested by their own
        // room. They get type 8 in a follower group and 7 in an ordinary one, and can be neither
        // selected nor dragged.
        for (QBaseIo *io : memo->getIoList()) {
            if (!io)
                continue;
            clearFlags(add(item, new QNodeData(follower ? 8 : 7, io, 0)), kSelectDrag);
        }
    }
}

// The follower nodes and the groups for followers, added again under their
// existing titles after the followers changed: the same placement as a full
// build (modules by type, then variables and system variables).
void MainWindowTreeBuilder::followerNodes()
{
    // This runs on trees that are already shown, so the titles are looked up there instead of
    // being created. If one of them is missing, nothing is added. The old children must be gone
    // before, or each entry would appear twice.
    QTreeWidgetItem *followers = w->titleItem(in, TitleKind::Followers);
    QTreeWidgetItem *groups = w->titleItem(out, TitleKind::FollowerGroups);
    if (!followers || !groups || !w->m_oif)
        return;
    titles.insert(TitleKind::Followers, followers);
    titles.insert(TitleKind::FollowerGroups, groups);
    useRoomFilter();
    memos(true);
    MyOifManager *oif = w->m_oif;
    // Takes null so that the loops below need no test of their own. Just the Followers entry is
    // added; the regular node of the IO is already in its tree.
    auto follower = [this, followers](QBaseIo *io) {
        if (io && io->isFollower() && passes(io))
            add(followers, new QNodeData(26, io, 0));
    };
    for (QBaseModule *m : sortModulesByType(oif->getModuleHash())) {
        for (int i = 0; m && i < m->getIoCount(); ++i)
            follower(m->getIo(i));
    }
    const QList<QVarObj *> variables
        = w->m_settings.getSortVariables() ? sortedByName(oif->getVariableList()) : oif->getVariableList();
    for (QVarObj *variable : variables)
        follower(variable);
    for (QVarSysObj *varSys : oif->getVarSysList())
        follower(varSys);
}

void MainWindowTreeBuilder::zones()
{
    for (QZoneObj *zone : w->m_oif->getZoneList()) {
        if (!zone || !passes(zone->getRoom()))
            continue;
        QTreeWidgetItem *item = add(titles.value(TitleKind::Zones), new QNodeData(zone));
        expand(item, zone->isExpanded());
        // As with groups, the filter is applied to the zone and not to its sensors. The sensor
        // nodes of type 23 are for display and can be neither selected nor dragged.
        for (QBaseIo *io : zone->getTempIoList()) {
            if (io)
                clearFlags(add(item, new QNodeData(23, io, 0)), kSelectDrag);
        }
    }
}

void MainWindowTreeBuilder::variables()
{
    MyOifManager *oif = w->m_oif;
    const QList<QVarObj *> list
        = w->m_settings.getSortVariables() ? sortedByName(oif->getVariableList()) : oif->getVariableList();
    for (QVarObj *variable : list) {
        if (!variable || !passes(variable))
            continue;
        add(titles.value(TitleKind::Variables), new QNodeData(variable));
        extras(variable);
    }
    for (QVarSysObj *varSys : oif->getVarSysList()) {
        if (!varSys || !passes(varSys))
            continue;
        QTreeWidgetItem *item = add(titles.value(TitleKind::VarSys), new QNodeData(varSys));
        // The day and night variable just reports a state, so its node is closed to selecting and
        // dragging, and the tip tells the user why. It still gets its extra entries below.
        if (varSys->getVarSysType() == QVarSysObj::VARSYS_DAY_NIGHT) {
            item->setToolTip(0, MainWindow::tr("This variable can not be used for links. It is just used as feedback "
                                               "in PC active mode."));
            clearFlags(item, kSelectDrag);
        }
        extras(varSys);
    }
}

// The module type decides whether the tree shows the module itself, its IOs, or both. A type
// without a case goes to the default branch, which sorts the IOs by family.
void MainWindowTreeBuilder::module(QBaseModule *m)
{
    using T = QBaseModuleDefs::ModuleType;
    // Differs from allIos below in how it treats a gap: for the IOs a, null, b this one gives a,
    // while allIos gives a and b. Swapping them changes which nodes appear.
    const auto ioList = [m]() {
        QList<QBaseIo *> ios;
        for (int i = 0; i < m->getIoCount(); ++i) {
            QBaseIo *io = m->getIo(i);
            if (!io)
                break; // a null IO ends the module
            ios << io;
        }
        return ios;
    };
    // The index counts within one kind of IO, so it is not the position in the module's full list.
    const auto ioOfKind = [m](QBaseIoDefs::TypeIo kind) {
        QList<QBaseIo *> ios;
        for (int i = 0; i < m->getIoCountOfKind(kind); ++i) {
            if (QBaseIo *io = m->getIoOfKind(kind, i))
                ios << io;
        }
        return ios;
    };
    const auto allIos = [m]() {
        QList<QBaseIo *> ios;
        for (int i = 0; i < m->getIoCount(); ++i) {
            if (QBaseIo *io = m->getIo(i))
                ios << io;
        }
        return ios;
    };

    switch (m->getModuleType()) {
    case T::TypeOhuv01:
    case T::TypeOqol03:
        moduleNode(TitleKind::InterfaceInputs, m, false);
        return;
    case T::TypeOqol02:
    case T::TypeOzw23202:
        for (QBaseIo *io : ioOfKind(QBaseIoDefs::TypeTextInputIo))
            inputWithLinks(TitleKind::InterfaceInputs, 3, io);
        return;
    case T::TypeOzw23201:
        if (!dynamic_cast<QZw232_01Module *>(m)) {
            qWarning() << "myModule is not a QZw232_01Module";
            return;
        }
        for (QBaseIo *io : ioOfKind(QBaseIoDefs::TypeTextInputIo))
            inputWithLinks(TitleKind::InterfaceInputs, 3, io);
        for (QBaseIo *io : ioOfKind(QBaseIoDefs::TypeTextOutputIo))
            outputNode(titles.value(TitleKind::InterfaceOutputs), io, false);
        return;
    case T::TypeOjyw02: {
        // The module appears in both trees, and the two nodes share one expanded flag. The
        // children hang under the output node, which is fixed.
        expand(moduleNode(TitleKind::InterfaceInputs, m, false), m->isTreeExpanded());
        QTreeWidgetItem *item = moduleNode(TitleKind::InterfaceOutputs, m, true);
        childModules(item, m);
        expand(item, m->isTreeExpanded());
        return;
    }
    case T::TypeOvoxal02: {
        QTreeWidgetItem *item = moduleNode(TitleKind::InterfaceOutputs, m, false, true, false);
        if (dynamic_cast<MyVoxAl02Module *>(m))
            childModules(item, m);
        expand(item, m->isTreeExpanded());
        return;
    }
    case T::TypeOjoqew01:
    case T::TypeOwoskefa01: {
        QTreeWidgetItem *item
            = moduleNode(TitleKind::InterfaceOutputs, m, true, m->getModuleType() != T::TypeOwoskefa01);
        // The node of a TypeOwoskefa01 module is drawn without the PC state; TypeOjoqew01 follows
        // the window's setting.
        for (QBaseIo *io : allIos()) {
            if (passes(io))
                add(item, new QNodeData(4, io, 0));
            extras(io);
        }
        expand(item, m->isTreeExpanded());
        return;
    }
    case T::TypeOhuv02:
    case T::TypeOhuv03:
    case T::TypeOhuv04: {
        expand(moduleNode(TitleKind::InterfaceInputs, m, false), m->isTreeExpanded());
        QTreeWidgetItem *item = moduleNode(TitleKind::InterfaceOutputs, m, true);
        // The DALI outputs sit under the module's own node. The IOs handled after that go under
        // the general titles.
        if (m->getModuleType() == T::TypeOhuv03) {
            for (QBaseIo *io : ioOfKind(QBaseIoDefs::TypeDaliIo)) {
                if (passes(io))
                    add(item, new QNodeData(4, io, 0));
                extras(io);
            }
        }
        expand(item, m->isTreeExpanded());
        // Sensors of family 17 and remotes of family 14 are left out for these modules. Inputs,
        // outputs, LEDs and temperature sensors are placed as usual.
        for (QBaseIo *io : ioList()) {
            if (passes(io))
                byFamily(io, true, false, false);
        }
        return;
    }
    case T::TypeOfoyl01: {
        const QList<QBaseIo *> ios = ioList();
        // Without IOs the module would not be seen anywhere, so its own node stands in for them. A
        // null first IO counts as empty too, because ioList stops there.
        if (ios.isEmpty()) {
            moduleNode(TitleKind::InterfaceInputs, m, false);
            return;
        }
        for (QBaseIo *io : ios) {
            if (!passes(io))
                continue;
            // Temperature sensors, sensors and inputs are shown. An IO of another family gets no
            // node.
            const int family = MyTreeWidget::getIoFamily(io->getTypeIo());
            if (family == 13 || family == 17 || family == 2)
                byFamily(io);
        }
        return;
    }
    case T::TypeOhyx01: {
        // Under a room filter the whole module is left out, including its two nodes.
        if (filtered)
            return;
        QTreeWidgetItem *inputs = moduleNode(TitleKind::InterfaceInputs, m, false);
        moduleNode(TitleKind::InterfaceOutputs, m, false);
        for (QBaseIo *io : allIos()) {
            // Just the IOs of family 10 are listed, as nodes of type 9 with their links below. The
            // node in the output tree stays without children.
            if (MyTreeWidget::getIoFamily(io->getTypeIo()) != 10 || !passes(io))
                continue;
            QTreeWidgetItem *item = add(inputs, new QNodeData(9, io, 0));
            addLinks(item, io);
            expand(item, io->isExpanded());
        }
        expand(inputs, m->isTreeExpanded());
        return;
    }
    case T::TypeOjyw01:
        w->refreshNodeWarnings(moduleNode(TitleKind::InterfaceInputs, m, false));
        return;
    case T::TypeModbusDevice: {
        // the interface the file reader bound by the number in the serial
        auto *device = dynamic_cast<QZevOveModule *>(m);
        if (!device) {
            qWarning() << "Unable to convert QBaseModule to QZevOveModule";
            return;
        }
        QBaseModule *parent = device->getInterfaceModule();
        if (!parent) {
            qDebug() << "Parent Interface not found";
            return;
        }
        // The device goes below its interface, so the interface must already have its node in the
        // output tree. The order of sortModulesByType therefore matters: a device that came first
        // would get no node.
        QTreeWidgetItem *parentItem = outputModuleNode(parent);
        if (!parentItem)
            return;
        add(parentItem, new QNodeData(m));
        // The first IO is treated as the temperature sensor of the device and is also listed under
        // its own title.
        QBaseIo *first = m->getIo(0);
        if (first && passes(first))
            sensorDetails(first);
        return;
    }
    case T::TypeOvoxal01:
        moduleNode(TitleKind::InterfaceOutputs, m, false);
        return;
    case T::TypeOkyb01:
    case T::TypeOkyb02: {
        QTreeWidgetItem *item = moduleNode(TitleKind::InterfaceOutputs, m, true, false);
        for (QBaseIo *io : allIos()) {
            auto *dmx = dynamic_cast<QDmxIo *>(io);
            if (!dmx) {
                qWarning() << "Unable to convert QBaseIo to QDmxIo";
                continue;
            }
            // An IO without an active channel is left out altogether, including the Followers and
            // on-change entries.
            if (dmx->getNumberOfActiveChannel() == 0)
                continue;
            if (passes(io))
                add(item, new QNodeData(4, io, 0));
            extras(io);
        }
        expand(item, m->isTreeExpanded());
        return;
    }
    case T::TypeOkrota01: {
        auto *pulse = dynamic_cast<QPulseModule *>(m);
        if (!pulse) {
            qWarning() << "Unable to convert QBaseModule to QPulseModule";
            return;
        }
        // With all inputs hidden, the module itself is listed under Sensors so that it can still
        // be reached. Otherwise its displayed inputs take that place, without a node for the
        // module.
        if (pulse->isAllInputHidden()) {
            moduleNode(TitleKind::Sensors, m, false);
            return;
        }
        for (QBaseIo *io : allIos()) {
            if (passes(io) && isDisplayedPulseIo(io))
                addIoNode(TitleKind::Sensors, 3, io);
        }
        return;
    }
    case T::TypeOhoviz01:
    case T::TypeOjemvot02: {
        auto *hoviz = dynamic_cast<QHovizModule *>(m);
        if (!hoviz)
            return;
        // The tiles are walked twice, first for the push inputs and then for the outputs, with the
        // temperature sensor in between. Tile i has input i and output i.
        const int tiles = hoviz->getNumberOfTiles();
        for (int i = 0; i < tiles; ++i) {
            // only a push tile fires its input
            QBaseIo *io = m->getInputIo(i);
            if (io && passes(io) && hoviz->isPushTile(i))
                inputWithLinks(TitleKind::Inputs, 3, io);
        }
        QBaseIo *temp = hoviz->getTemperatureSensor();
        if (temp && passes(temp))
            sensorDetails(temp);
        for (int i = 0; i < tiles; ++i) {
            QBaseIo *io = m->getOutputIo(i);
            if (!io || !passes(io))
                continue;
            // A tile output goes under the LED title whatever its family. It can have a Followers
            // entry, but gets no on-change entry here.
            add(titles.value(TitleKind::Leds), new QNodeData(4, io, 0));
            if (io->isFollower())
                add(titles.value(TitleKind::Followers), new QNodeData(26, io, 0));
        }
        return;
    }
    case T::TypeOyuk04:
    case T::TypeOyuk05:
        for (QBaseIo *io : ioOfKind(QBaseIoDefs::TypePowerSupplyIo)) {
            if (passes(io))
                addIoNode(TitleKind::InterfaceInputs, 19, io);
        }
        return;
    case T::TypeModbus:
    case T::TypeModbusEnergyMeter:
    case T::TypeModbusHvac:
        for (QBaseIo *io : allIos()) {
            if (!passes(io))
                continue;
            const int family = MyTreeWidget::getIoFamily(io->getTypeIo());
            // Family 20 belongs below the node of its module in the output tree. If that node does
            // not exist, the IO is left out. The node takes part in neither dragging nor dropping.
            if (family == 20) {
                QBaseModule *owner = io->getParentModule();
                if (QTreeWidgetItem *parent = owner ? outputModuleNode(owner) : nullptr) {
                    expand(parent, owner->isTreeExpanded());
                    clearFlags(add(parent, new QNodeData(34, io, 0)), Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
                }
            } else if (family == 1) {
                add(titles.value(TitleKind::Outputs), new QNodeData(4, io, 0));
                // The node just added is the last child of the title, and that is how it is found
                // again here. A swing output can be neither selected nor dragged.
                QTreeWidgetItem *item = titles.value(TitleKind::Outputs);
                if (io->getTypeIo() == QBaseIoDefs::TypeSwingIo)
                    clearFlags(item->child(item->childCount() - 1), kSelectDrag);
                extras(io);
            } else if (family == 17 || family == 13 || family == 2) {
                byFamily(io);
            }
        }
        return;
    default:
        for (QBaseIo *io : ioList()) {
            if (passes(io))
                byFamily(io);
        }
        return;
    }
}

void MainWindowTreeBuilder::build()
{
    // A rebuild of the trees also brings the warning on the regional settings button up to date.
    w->refreshRegionalPrefButton();
    out->clearTree();
    in->clearTree();
    // Both trees are built out of the view and shown at once at the end.
    out->holdTopLevelNodes();
    in->holdTopLevelNodes();
    buildHeld();
    // Until this call the new items report no tree, and treeOf has to find it through the held
    // nodes.
    out->releaseHeldNodes();
    in->releaseHeldNodes();
}

// Expects two empty trees that are holding their nodes. The titles come first because they are the
// parents of what follows; without an installation they are all that is shown.
void MainWindowTreeBuilder::buildHeld()
{
    titlesOf(out, kOutputTitles, int(std::size(kOutputTitles)));
    titlesOf(in, kInputTitles, int(std::size(kInputTitles)));
    MyOifManager *oif = w->m_oif;
    if (!oif)
        return;
    // The stored state is applied to each title, with the default for those the user has not
    // touched.
    for (int kind : kOutputTitles)
        expand(titles.value(kind), w->isTitleExpanded(kind));
    for (int kind : kInputTitles)
        expand(titles.value(kind), w->isTitleExpanded(kind));

    // Has to run before anything is added, since passes() lets everything through until then.
    useRoomFilter();
    memos();
    zones();
    variables();
    // Clocks have no test against the room filter, so they stay in view whichever room is chosen.
    // The same goes for the periodic entries below.
    for (QHorlObj *clock : oif->getHorlObjList()) {
        if (!clock)
            continue;
        QTreeWidgetItem *item = add(titles.value(TitleKind::Clocks), new QNodeData(16, clock, 0));
        addLinks(item, clock);
        expand(item, clock->isExpanded());
    }
    for (QPeriodicObj *periodic : oif->getPeriodicList()) {
        if (!periodic)
            continue;
        QTreeWidgetItem *item = add(titles.value(TitleKind::Periodics), new QNodeData(21, periodic, 0));
        addLinks(item, periodic);
        expand(item, periodic->isExpanded());
    }
    for (QAmbGroupObj *group : oif->getAmbGroupList()) {
        if (!group)
            continue;
        QTreeWidgetItem *item = add(titles.value(TitleKind::Atmospheres), new QNodeData(group));
        // The filter works on the single scenes. The group node stays even when none of its scenes
        // passes.
        for (QAmbScene *scene : group->getSceneList()) {
            if (scene && passes(scene->getRoom()))
                add(item, new QNodeData(scene));
        }
        expand(item, group->isExpanded());
    }
    // Null entries are taken out before the sort, because sortedByName reads the name of each
    // entry.
    QList<MyCloudNotificationObj *> notifications;
    for (MyCloudNotificationObj *notification : oif->getNotificationList()) {
        if (notification)
            notifications << notification;
    }
    for (MyCloudNotificationObj *notification : sortedByName(notifications))
        add(titles.value(TitleKind::Notifications), new QNodeData(33, notification, 0));

    // Modules come after the groups and variables. They are sorted by type since a node may need
    // that of another module, as a Modbus device needs its interface.
    for (QBaseModule *m : sortModulesByType(oif->getModuleHash())) {
        if (m)
            module(m);
    }
}

// ------------------------------------------------------------------ MainWindow

void MainWindow::drawTrees(int unused, qintptr unusedAddress)
{
    // The arguments have no influence on the result. The builder is a temporary, so each redraw
    // reads the settings and the chosen room afresh.
    Q_UNUSED(unused)
    Q_UNUSED(unusedAddress)
    MainWindowTreeBuilder(this).build();
}

bool MainWindow::isTitleExpanded(int titleKind) const
{
    // With nothing stored, Inputs (22) gives true and Groups (24) gives false. Once the user has
    // opened or closed a title, the stored value wins.
    return m_treeState.titleExpanded.value(titleKind, defaultTitleExpanded(titleKind));
}

void MainWindow::setTitleExpanded(int titleKind, bool expanded)
{
    m_treeState.titleExpanded.insert(titleKind, expanded);
}

// Searches the top-level items for a title node of that kind. Returns null when the tree has no
// such title, for example before the first build.
QTreeWidgetItem *MainWindow::titleItem(MyTreeWidget *tree, int titleKind) const
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QNodeData *node = MyTreeWidget::nodeData(tree->topLevelItem(i));
        quint8 kind = 0;
        if (node && node->getNodeType() == 1 && node->getExtraData(&kind) && kind == titleKind)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

void MainWindow::displayOnChangeIo(QBaseIo *io, QTreeWidgetItem *title, const QList<int> &rooms, bool filtered,
                                   MyTreeWidget *tree)
{
    if (!io || !title)
        return;
    // An IO can have its on-change status set without being allowed to have such a node; it is
    // then logged and skipped.
    if (!io->isOnChangeAllowed()) {
        qDebug() << "No On change for this Io";
        return;
    }
    if (filtered && (!io->getRoom() || !rooms.contains(io->getRoom()->getId())))
        return;
    // Works only for a title that is already in a view. During a full build the caller has to pass
    // the tree.
    if (!tree)
        tree = static_cast<MyTreeWidget *>(title->treeWidget());
    auto *node = new QNodeData(28, io, 0);
    // The node and its links are drawn without PC state, hexadecimal serial or local address.
    // rebuildOwnerLinks has to keep to the same rule for type 28.
    QTreeWidgetItem *item = tree->addChildNode(title, node, false, false, false);
    for (QBaseLink *link : io->getLinkList()) {
        if (link)
            tree->addChildNode(item, new QNodeData(17, link, 0), false, false, false);
    }
    tree->setNodeExpanded(item, io->isExpanded());
}

// ---------------------------------------------------------- expanded memory

namespace {

// Stores an expanded state in the title flag or in the object's own flag.
void storeExpanded(MainWindow *window, QTreeWidgetItem *item, bool expanded, bool outputTree)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return;
    // The node type is tested before the object is read. A node of a type that is not handled here
    // simply has its state forgotten at the next rebuild.
    switch (node->getNodeType()) {
    case 1: {
        quint8 kind = 0;
        if (node->getExtraData(&kind))
            window->setTitleExpanded(kind, expanded);
        return;
    }
    // The flag belongs to the module, so for one that is shown in both trees the last change in
    // either tree counts at the next rebuild.
    case 2: {
        QBaseModule *module = nullptr;
        if (node->getData(&module))
            module->setTreeExpanded(expanded);
        return;
    }
    default:
        break;
    }
    // In the output tree groups (types 5 and 6), atmosphere groups (14) and zones (22) remember
    // their state. The types below are looked at for the input tree alone.
    if (outputTree) {
        QMemoObj *memo = nullptr;
        QAmbGroupObj *group = nullptr;
        QZoneObj *zone = nullptr;
        if ((node->getNodeType() == 5 || node->getNodeType() == 6) && node->getData(&memo))
            memo->setExpanded(expanded);
        else if (node->getNodeType() == 14 && node->getData(&group))
            group->setExpanded(expanded);
        else if (node->getNodeType() == 22 && node->getData(&zone))
            zone->setExpanded(expanded);
        return;
    }
    QBaseIo *io = nullptr;
    QHorlObj *clock = nullptr;
    QPeriodicObj *periodic = nullptr;
    // These five types share the one flag of the IO. Closing its on-change node (28) therefore
    // also closes its regular node (3) at the next rebuild.
    switch (node->getNodeType()) {
    case 3:
    case 9:
    case 11:
    case 12:
    case 28:
        if (node->getData(&io))
            io->setExpanded(expanded);
        return;
    case 16:
        if (node->getData(&clock))
            clock->setExpanded(expanded);
        return;
    case 21:
        if (node->getData(&periodic))
            periodic->setExpanded(expanded);
        return;
    default:
        return;
    }
}

} // namespace

// This slot and the three below are connected by name through setupUi. Renaming the tree widget or
// the slot breaks the link without a compile error.
void MainWindow::on_outputTree_itemExpanded(QTreeWidgetItem *item)
{
    storeExpanded(this, item, true, true);
}

void MainWindow::on_outputTree_itemCollapsed(QTreeWidgetItem *item)
{
    storeExpanded(this, item, false, true);
}

void MainWindow::on_inputTree_itemExpanded(QTreeWidgetItem *item)
{
    storeExpanded(this, item, true, false);
}

void MainWindow::on_inputTree_itemCollapsed(QTreeWidgetItem *item)
{
    storeExpanded(this, item, false, false);
}

// ------------------------------------------------------------ single edits

// Redraws every item that shows `object` or depends on it, in both trees.
void MainWindow::refreshObjectNodes(const void *object)
{
    if (!object)
        return;
    const bool hex = m_settings.getSerialHexa();
    const bool local = m_settings.getLocaleAddress();
    // An object can have nodes in both trees, such as a group member in one and an entry under
    // Followers in the other.
    for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree}) {
        for (QTreeWidgetItem *item : tree->getIndexedItems(object))
            MyTreeWidget::refreshNode(item, m_pcActive, hex, local);
    }
}

void MainWindow::refreshLinkNodes()
{
    const bool hex = m_settings.getSerialHexa();
    const bool local = m_settings.getLocaleAddress();
    for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree}) {
        // Goes through every item of both trees, so it costs more than refreshObjectNodes. Links
        // of type 17 and regulation links of type 18 are redrawn, and the rest is left as it is.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QNodeData *node = MyTreeWidget::nodeData(*it);
            if (node && (node->getNodeType() == 17 || node->getNodeType() == 18))
                MyTreeWidget::refreshNode(*it, m_pcActive, hex, local);
        }
    }
}

void MainWindow::removeObjectNodes(const void *object)
{
    if (!object)
        return;
    // Items that only depend on the object (a link on its output) stay; the
    // object's own nodes go. The lookup is made again after each removal,
    // since a removed subtree takes its items out of the index.
    for (MyTreeWidget *tree : {ui->inputTree, ui->outputTree}) {
        for (;;) {
            QTreeWidgetItem *own = nullptr;
            for (QTreeWidgetItem *item : tree->getIndexedItems(object)) {
                // Comparing the node's own object tells it apart from an item that was indexed
                // because it depends on the object.
                if (MyTreeWidget::nodeData(item)->object() == object) {
                    own = item;
                    break;
                }
            }
            // Each round takes one node out, and the loop ends when the index holds no own node of
            // the object any more.
            if (!own)
                break;
            tree->removeNode(own);
        }
    }
}

namespace {

// The link children of every node that lists the links of `owner`, added
// again from the owner's list: the cost is that of the owner's links, not of
// the installation.
template <typename Owner>
void rebuildOwnerLinks(const QList<MyTreeWidget *> &trees, const void *key, const Owner *owner,
                       const QList<int> &nodeTypes, bool pcActive, bool hex, bool local)
{
    for (MyTreeWidget *tree : trees) {
        for (QTreeWidgetItem *item : tree->getIndexedItems(reinterpret_cast<qintptr>(key))) {
            const QNodeData *node = MyTreeWidget::nodeData(item);
            // The given types must be ones whose children are all links, because the next step
            // removes every child. Type 11 could not be listed: its regulation links would go and
            // not come back.
            if (node->object() != key || !nodeTypes.contains(node->getNodeType()))
                continue;
            tree->removeChildNodes(item);
            // Links under an on-change node are drawn plain, as displayOnChangeIo does. Elsewhere
            // they follow the window's settings.
            const bool displayed = node->getNodeType() != 28;
            for (int i = 0; i < owner->getNumberOfLink(); ++i) {
                QBaseLink *link = owner->getLink(i);
                if (!link)
                    continue;
                auto *linkNode = new QNodeData(17, link, 0);
                tree->addChildNode(item, linkNode, linkNode->getNodeText(hex, local), displayed && pcActive,
                                   displayed && hex, displayed && local);
            }
        }
    }
}

} // namespace

void MainWindow::rebuildLinkNodes(QBaseIo *owner)
{
    // Covers the four node types that list the links of an IO: 3, 9 and 12 for its regular node
    // and 28 for the on-change one. A null owner is ignored.
    if (owner)
        rebuildOwnerLinks({ui->inputTree, ui->outputTree}, owner, owner, {3, 9, 12, 28}, m_pcActive,
                          m_settings.getSerialHexa(), m_settings.getLocaleAddress());
}

void MainWindow::rebuildLinkNodes(QHorlObj *owner)
{
    // Clocks appear in the input tree alone, as nodes of type 16.
    if (owner)
        rebuildOwnerLinks({ui->inputTree}, owner, owner, {16}, m_pcActive, m_settings.getSerialHexa(),
                          m_settings.getLocaleAddress());
}

void MainWindow::rebuildLinkNodes(QPeriodicObj *owner)
{
    // Periodic entries are in the input tree too, with node type 21.
    if (owner)
        rebuildOwnerLinks({ui->inputTree}, owner, owner, {21}, m_pcActive, m_settings.getSerialHexa(),
                          m_settings.getLocaleAddress());
}

void MainWindow::clearFollowerNodes()
{
    // Just the children are removed. The titles stay, since followerNodes looks them up and adds
    // nothing without them.
    ui->inputTree->removeChildNodes(titleItem(ui->inputTree, TitleKind::Followers));
    ui->outputTree->removeChildNodes(titleItem(ui->outputTree, TitleKind::FollowerGroups));
}

void MainWindow::rebuildFollowerNodes()
{
    // Clearing comes first so that no entry is doubled. The new builder then picks up the current
    // room filter and sort settings.
    clearFollowerNodes();
    MainWindowTreeBuilder(this).followerNodes();
}

void MainWindow::markModified()
{
    if (m_oif)
        m_oif->setModified(true);
}

// --------------------------------------------------------- context actions

QNodeData *MainWindow::nodeOfAction(QObject *sender)
{
    // The reverse of addNodeAction: it takes the node back out of the action that sent the signal.
    // The result is null for another kind of sender or an action without a node, so callers have
    // to test it.
    auto *action = qobject_cast<QAction *>(sender);
    if (!action) {
        qWarning() << "sender is not a QAction";
        return nullptr;
    }
    if (!action->data().canConvert<QNodeData *>()) {
        qWarning() << "QAction does not have QnodeData" << action->text();
        return nullptr;
    }
    return action->data().value<QNodeData *>();
}

QAction *MainWindow::addNodeAction(QMenu *menu, const QString &text, QNodeData *node)
{
    QAction *action = menu->addAction(text);
    // The action stores the bare pointer and does not own the node, so the node must still exist
    // when the action is triggered.
    action->setData(QVariant::fromValue(node));
    return action;
}

// ---------------------------------------------------------------- room tree

void MainWindow::drawRoomTree()
{
    ui->roomTree->clearTree();
    if (!m_oif)
        return;
    // The house node carries a name and no room.
    auto *houseNode = new QNodeData(32, QNodeData::ExtraString);
    houseNode->setExtraData(m_oif->getHouseName());
    QTreeWidgetItem *house = ui->roomTree->addTopLevelNode(houseNode, m_oif->getHouseName(), false, false, false);
    if (m_oif->getParamGlobal() && m_oif->getParamGlobal()->isFeldquinModeOn())
        house->setIcon(0, QIcon(QStringLiteral(":/PrgIcons/FeldquinIco")));
    house->setExpanded(true);
    // Floors and rooms in the order of their layout place; of two at the
    // same place the later one is shown.
    MyHouseLayout &layout = m_oif->getHouseLayout();
    // The map sorts by place, and a second insert at the same place replaces the first. Floors A,
    // B and C at places 2, 1 and 2 are shown as B, C.
    QMap<int, MyRoomObject *> floors;
    for (int f = 0; f < layout.getNumberOfFloor(); ++f) {
        if (MyRoomObject *floor = layout.getFloor(f))
            floors.insert(floor->getLayoutPlace(), floor);
    }
    // Floors and rooms share node type 25, so the selection handler below reads the id of either
    // in the same way.
    for (MyRoomObject *floor : floors) {
        QTreeWidgetItem *floorItem
            = ui->roomTree->addChildNode(house, new QNodeData(25, floor, 0), QString(), false, false, false);
        // A new map for each floor, because places are counted within a floor and would otherwise
        // collide.
        QMap<int, MyRoomObject *> rooms;
        for (int r = 0; r < layout.getNumberOfRoom(floor->getId()); ++r) {
            if (MyRoomObject *room = layout.getRoomByOffset(floor->getId(), r))
                rooms.insert(room->getLayoutPlace(), room);
        }
        for (MyRoomObject *room : rooms)
            ui->roomTree->addChildNode(floorItem, new QNodeData(25, room, 0), QString(), false, false, false);
    }
}

// A choice of floor or room filters the two object trees: a full rebuild.
void MainWindow::on_roomTree_itemSelectionChanged()
{
    // Stays 0, meaning no filter, when nothing is selected or the selected node yields no room.
    int filter = 0;
    const QList<QTreeWidgetItem *> selected = ui->roomTree->selectedItems();
    if (!selected.isEmpty()) {
        MyRoomObject *room = nullptr;
        if (const QNodeData *node = MyTreeWidget::nodeData(selected.first()); node && node->getData(&room))
            filter = room->getId();
    }
    // Selecting the same place again must not cost a full rebuild.
    if (filter == m_selectedRoomId)
        return;
    // Stored before the redraw, because the builder reads the filter from this field.
    m_selectedRoomId = filter;
    drawTrees();
}
