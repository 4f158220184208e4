// Where an object is used: the search dialog and its result tree.
#include "mysearchform.h"
#include "ui_mysearchform.h"

#include <QDebug>
#include <QIcon>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <iterator>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "globalclass/myroomobject.h"
#include "globalclass/qnodedata.h"
#include "myiolinksearch.h"
#include "myoifmanager.h"
#include "mytreewidget.h"

namespace {

// Title kinds of the result groups (the trees' own title kinds, so their
// icons are the trees' ones).
enum TitleKind : quint8 {
    // These values go into the extra byte of a title node and into getTitleIconName, so changing a
    // number also changes the icon drawn for that title.
    TitleLinks = 3,
    TitleRelatedIo = 23,
    TitleGroups = 24,
    TitleClocks = 26,
    TitleAtmospheres = 27,
    TitleRegulationLinks = 28,
    TitlePeriodic = 30,
    TitleZones = 31,
    TitleSlaveSensor = 33,
    TitleFollowers = 35,
    TitleOnChange = 36,
    TitleCondition = 37,
    TitleRoot = 40,
    TitleFollowerGroups = 41
};

// IO kinds shown in the input tree: when they own links they are listed with
// the links, as input nodes, rather than as on-change events.
constexpr QBaseIoDefs::TypeIo kInputKinds[] = {
    QBaseIoDefs::TypeInputIo,       QBaseIoDefs::TypeTextInputIo,       QBaseIoDefs::TypeIrIo,
    QBaseIoDefs::TypeIn10VIo,       QBaseIoDefs::TypeSingleInputIo,     QBaseIoDefs::TypeElecIo,
    QBaseIoDefs::TypePulseIo,       QBaseIoDefs::TypePulseCombinationIo, QBaseIoDefs::TypeGsmInput,
    QBaseIoDefs::TypeRuzIo,         QBaseIoDefs::TypeLuxIo,             QBaseIoDefs::TypeHumidityIo,
    QBaseIoDefs::TypePressureIo,    QBaseIoDefs::TypeCo2Io,             QBaseIoDefs::TypeAccessControlIo,
    QBaseIoDefs::TypeWindIo,        QBaseIoDefs::TypeGestureIo,         QBaseIoDefs::TypePowerSupplyIo,
    QBaseIoDefs::TypeInputTriggerIo};

// Decides by kind alone where displaySearchResult puts an object that has links of its own. The
// pointer is used without a test, so the caller must rule out null first.
bool isInputKind(const QBaseIo *io)
{
    return std::find(std::begin(kInputKinds), std::end(kInputKinds), io->getTypeIo()) != std::end(kInputKinds);
}

// Adds the pointers as they come, nulls and repeats included. Two IOs of one module can bring the
// same link twice; ResultGroup drops the repeat when the row is made.
template <typename T> void append(QList<T *> &to, const QList<T *> &found)
{
    to += found;
}

// One result group: a title item and its rows, each object once.
class ResultGroup {
public:
    // The title item is put in the tree by the caller, which then owns it.
    ResultGroup(MyTreeWidget *tree, quint8 kind, const QString &text) : m_tree(tree)
    {
        // Node type 1 marks a title, and on_treeWidget_itemClicked relies on it to ignore clicks
        // on titles.
        auto *node = new QNodeData(1, QNodeData::ExtraUInt8);
        node->setExtraData(kind);
        // The item has no parent yet, so nothing frees it until it is inserted. A group that has
        // been built must therefore go into the tree, empty or not.
        m_item = new QTreeWidgetItem;
        m_item->setData(0, Qt::DisplayRole, text);
        m_item->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(node));
        m_item->setIcon(0, MyTreeWidget::iconOfPath(MyTreeWidget::getTitleIconName(kind)));
    }

    // Takes over `node`: either the new row carries it or it is deleted here. Callers can thus
    // allocate the node in the call without checking whether the object is already listed.
    template <typename T> void addRow(T *object, QNodeData *node, const QString &text, const QString &icon)
    {
        // Objects are told apart by address, so two objects of the same name both get a row. A
        // list holding A, B, A gives the rows A and B, in the order first met.
        if (!object || m_seen.contains(static_cast<const void *>(object))) {
            delete node;
            return;
        }
        m_seen << static_cast<const void *>(object);
        QTreeWidgetItem *row = m_tree->addChildNode(m_item, node, text, false, false, false);
        row->setData(0, Qt::DisplayRole, text);
        row->setIcon(0, MyTreeWidget::iconOfPath(icon));
    }

    // Counts child rows, so it has to be asked before the "No matches found" row is added, which
    // is a child as well.
    bool isEmpty() const { return m_item->childCount() == 0; }
    QTreeWidgetItem *item() const { return m_item; }

private:
    MyTreeWidget *m_tree;
    QTreeWidgetItem *m_item;
    // Covers this group only. A link that is found both as a condition and as an ordinary link
    // still appears under both titles.
    QSet<const void *> m_seen;
};

} // namespace

// Works on its own copy of the node, so the caller's node need not outlive the call. The first
// search runs here, before the dialog is shown.
MySearchForm::MySearchForm(QWidget *parent, QNodeData *node, MyOifManager *oif, Qt::WindowFlags f)
    : QDialog(parent, f)
    , ui(new Ui::MySearchForm)
    , m_node(node ? new QNodeData(*node) : nullptr)
    , m_oifManager(oif)
{
    ui->setupUi(this);
    connect(ui->buttonBoxOk, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBoxOk, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A null node makes performSearch use m_node, which is already set. If the search fails and
    // window flags were given, the close is queued, because a direct close would come before the
    // caller could show the dialog. Without flags the form stays, and the caller can ask
    // hasResult.
    if (!performSearch(nullptr, true) && f != Qt::WindowFlags())
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

MySearchForm::~MySearchForm()
{
    // The result rows own their nodes; the form's own node is separate.
    ui->treeWidget->clearTree();
    delete ui;
    delete m_node;
}

void MySearchForm::setButtonBoxVisible(bool visible)
{
    ui->buttonBoxOk->setVisible(visible);
}

// The root is inserted last and at position 0, so the first top-level item is the root. Null means
// that nothing has been drawn.
QTreeWidgetItem *MySearchForm::rootItem() const
{
    return ui->treeWidget->topLevelItemCount() > 0 ? ui->treeWidget->topLevelItem(0) : nullptr;
}

// Used for node types 4, 19, 15 and 31. The follower found may be null; it is kept in the list and
// skipped when the rows are drawn.
void MySearchForm::collectFollowersOf(QBaseIo *io)
{
    // An object that follows another is itself the follower to show;
    // otherwise the first object that follows it, if any.
    if (MyOifManager::isFollowerIo(io))
        m_followers << io;
    else
        m_followers << (m_moduleLinks && m_moduleLinks->covers(io) ? m_moduleLinks->followerOf(io)
                                                                    : m_oifManager->getBaseIoFollowed(io));
    // An object with links of its own is noted apart from the links that refer to it. Its kind
    // decides later whether it stands under Links or On-change events.
    if (io->getNumberOfLink() > 0)
        m_onChangeIos << io;
}

// Asks the module-wide search when one is running and covers this IO, otherwise the manager. The
// same case code can so serve a single object and a whole module.
QList<QBaseLink *> MySearchForm::linksWithOutput(QBaseIo *io) const
{
    return m_moduleLinks && m_moduleLinks->covers(io) ? m_moduleLinks->linksWithOutput(io)
                                                      : m_oifManager->searchLinksWithIo(io);
}

// Chooses its source as linksWithOutput does, but finds the links that use the IO as a condition.
QList<QBaseLink *> MySearchForm::linksWithCondition(QBaseIo *io) const
{
    return m_moduleLinks && m_moduleLinks->covers(io) ? m_moduleLinks->linksWithCondition(io)
                                                      : m_oifManager->searchCondition(io);
}

// Fills the result lists according to the node type, then draws them. For a module it calls itself
// once per IO with `clear` false, so the lists add up. A false return comes before any drawing:
// the old tree stays, though the lists may already be empty.
bool MySearchForm::performSearch(const QNodeData *node, bool clear)
{
    if (clear) {
        m_links.clear();
        m_regulationLinks.clear();
        m_memos.clear();
        m_sceneGroups.clear();
        m_conditionLinks.clear();
        m_zones.clear();
        m_followers.clear();
        m_onChangeIos.clear();
        m_slaveSensors.clear();
        m_relatedModules.clear();
    }
    m_supported = true;
    if (!node)
        node = m_node;
    if (!node || !m_oifManager)
        return false;
    MyOifManager *oif = m_oifManager;

    // The node type decides which class the node must hold, and getData is given a pointer of that
    // class. If it fails or yields null, the case returns before it has added anything.
    switch (node->getNodeType()) {
    case 2: {
        QBaseModule *module = nullptr;
        if (!node->getData(&module) || !module)
            return false;
        QList<QBaseIo *> ios;
        for (int i = 0; i < module->getIoCount(); ++i)
            ios << module->getIo(i);
        // Lives only inside this case. m_moduleLinks points at it during the loop and has to be
        // null again afterwards: left set, it would point at a dead object and keep later searches
        // from drawing.
        const MyIoLinkSearch moduleLinks(*oif, ios);
        m_moduleLinks = &moduleLinks;
        for (int i = 0; i < module->getIoCount(); ++i) {
            if (QBaseIo *io = module->getIo(i)) {
                const QNodeData ioNode(io);
                // The result is not looked at: an IO that cannot be searched adds nothing, and the
                // remaining ones are still searched.
                performSearch(&ioNode, false);
            }
        }
        m_moduleLinks = nullptr;
        break;
    }
    case 3: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io) || !io)
            return false;
        m_room = io->getRoom();
        // For type 3 only the conditions are searched; the other lists get nothing from this case.
        append(m_conditionLinks, linksWithCondition(io));
        break;
    }
    case 4:
    case 19: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io) || !io)
            return false;
        m_room = io->getRoom();
        append(m_links, linksWithOutput(io));
        append(m_regulationLinks, m_moduleLinks && m_moduleLinks->covers(io)
                                      ? m_moduleLinks->regulationLinksWithOutput(io)
                                      : oif->searchRegulLinksWithIo(io));
        append(m_memos, oif->getMemosContainingIo(io));
        append(m_sceneGroups, oif->getAmbGroupsContainingIo(io));
        append(m_conditionLinks, linksWithCondition(io));
        if (node->getNodeType() == 19)
            append(m_zones, oif->getZonesContainingIo(io));
        collectFollowersOf(io);
        // Types 4 and 19 share this case, but zones and slave sensors are asked for type 19 only.
        // The kind is tested before the cast, which then gives the class that searchSlaveSensor
        // needs.
        if (node->getNodeType() == 19 && io->getTypeIo() == QBaseIoDefs::TypeTempIo) {
            if (auto *sensor = dynamic_cast<QTempIo *>(io))
                append(m_slaveSensors, oif->searchSlaveSensor(sensor));
        }
        append(m_relatedModules, oif->getModulesUsingIo(io));
        break;
    }
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        if (!node->getData(&memo) || !memo)
            return false;
        m_room = memo->getRoom();
        append(m_links, oif->searchLinksWithMemo(memo));
        append(m_regulationLinks, oif->searchRegulLinksWithMemo(memo));
        append(m_conditionLinks, oif->searchCondition(memo));
        // A memo goes straight to getBaseIoFollowed, without the isFollowerIo test made for IOs.
        m_followers << oif->getBaseIoFollowed(memo);
        break;
    }
    case 11: {
        QBaseIo *io = nullptr;
        if (!node->getData(&io) || !io)
            return false;
        m_room = io->getRoom();
        append(m_conditionLinks, oif->searchCondition(io));
        append(m_zones, oif->getZonesContainingIo(io));
        if (auto *sensor = dynamic_cast<QTempIo *>(io))
            append(m_slaveSensors, oif->searchSlaveSensor(sensor));
        append(m_relatedModules, oif->getModulesUsingIo(io));
        break;
    }
    case 13: {
        QAmbScene *scene = nullptr;
        if (!node->getData(&scene) || !scene)
            return false;
        m_room = scene->getRoom();
        append(m_links, oif->searchLinksWithAmbScene(scene));
        break;
    }
    case 15: {
        QVarObj *variable = nullptr;
        if (!node->getData(&variable) || !variable)
            return false;
        m_room = variable->getRoom();
        append(m_links, oif->searchLinksWithVar(variable));
        append(m_regulationLinks, oif->searchRegulLinksWithVar(variable));
        append(m_memos, oif->getMemosContainingIo(variable));
        append(m_sceneGroups, oif->getAmbGroupsContainingIo(variable));
        append(m_conditionLinks, oif->searchCondition(variable));
        collectFollowersOf(variable);
        break;
    }
    case 22: {
        QZoneObj *zone = nullptr;
        if (!node->getData(&zone) || !zone)
            return false;
        m_room = zone->getRoom();
        append(m_links, oif->searchLinksWithZone(zone));
        break;
    }
    case 31: {
        QVarSysObj *varSys = nullptr;
        if (!node->getData(&varSys) || !varSys)
            return false;
        m_room = varSys->getRoom();
        append(m_links, oif->searchLinksWithVarSys(varSys));
        append(m_memos, oif->getMemosContainingIo(varSys));
        append(m_conditionLinks, oif->searchCondition(varSys));
        collectFollowersOf(varSys);
        break;
    }
    case 33: {
        MyCloudNotificationObj *notification = nullptr;
        if (!node->getData(&notification) || !notification)
            return false;
        append(m_links, oif->searchLinksWithCloudNotif(notification));
        break;
    }
    default:
        // Tells an unknown node type from a node whose object is missing: the second also returns
        // false but leaves this flag true.
        m_supported = false;
        qDebug() << "Node Error: Not Handled" << node->getNodeType();
        return false;
    }
    // The IOs of a module are searched one by one into the same lists; the
    // tree is drawn once, when the module's search has them all.
    if (!m_moduleLinks)
        displaySearchResult();
    return true;
}

// Rebuilds the whole tree from the lists without searching again. Rows are gathered in detached
// groups first, then the groups are inserted, then the root.
void MySearchForm::displaySearchResult()
{
    MyTreeWidget *tree = ui->treeWidget;
    // Old rows go together with their nodes, so a node received earlier through `selectedLink`
    // must not be used after this point.
    tree->clearTree();

    auto linkRow = [](ResultGroup &group, QBaseLink *link) {
        if (link)
            group.addRow(link, new QNodeData(17, link, QNodeData::ExtraNone), link->getDescription(false, false),
                         link->getNodeIcon(false));
    };
    // The node type is a parameter because IOs fill several groups: 3 under Links, 28 under
    // On-change events, 26 under Followers and 19 under Slave sensor.
    auto ioRow = [](ResultGroup &group, QBaseIo *io, int nodeType) {
        if (io)
            group.addRow(io, new QNodeData(nodeType, io, QNodeData::ExtraNone), io->getName(), io->getNodeIcon(false));
    };

    ResultGroup groups(tree, TitleGroups, tr("Groups"));
    ResultGroup followerGroups(tree, TitleFollowerGroups, tr("Groups for followers"));
    for (QMemoObj *memo : qAsConst(m_memos)) {
        if (!memo)
            continue;
        // Both groups hold QMemoObj, so the memo type chooses the title and also the node type, 6
        // for a follower and 5 otherwise.
        const bool follower = memo->getMemoType() == QMemoObj::MemoFollower;
        (follower ? followerGroups : groups)
            .addRow(memo, new QNodeData(follower ? 6 : 5, memo, QNodeData::ExtraNone), memo->getName(),
                    memo->getNodeIcon(false));
    }
    ResultGroup zones(tree, TitleZones, tr("Temperature zones"));
    for (QZoneObj *zone : qAsConst(m_zones))
        if (zone)
            zones.addRow(zone, new QNodeData(22, zone, QNodeData::ExtraNone), zone->getName(), zone->getNodeIcon(false));
    ResultGroup atmospheres(tree, TitleAtmospheres, tr("Atmospheres"));
    for (QAmbGroupObj *group : qAsConst(m_sceneGroups))
        if (group)
            atmospheres.addRow(group, new QNodeData(14, group, QNodeData::ExtraNone), group->getName(),
                               group->getNodeIcon(false));
    ResultGroup conditions(tree, TitleCondition, tr("Condition"));
    for (QBaseLink *link : qAsConst(m_conditionLinks))
        linkRow(conditions, link);
    ResultGroup clocks(tree, TitleClocks, tr("Clocks"));
    ResultGroup periodic(tree, TitlePeriodic, tr("Periodic events"));
    ResultGroup links(tree, TitleLinks, tr("Links"));
    for (QBaseLink *link : qAsConst(m_links)) {
        if (!link)
            continue;
        // One list is split over three titles by the input type of the link; whatever is neither
        // clock nor periodic goes under Links.
        if (link->getInputType() == QBaseLink::LinkObjectClock)
            linkRow(clocks, link);
        else if (link->getInputType() == QBaseLink::LinkObjectPeriodic)
            linkRow(periodic, link);
        else
            linkRow(links, link);
    }
    ResultGroup onChange(tree, TitleOnChange, tr("On-change events"));
    for (QBaseIo *io : qAsConst(m_onChangeIos)) {
        // Input kinds join the `links` group, which may already hold link rows. One such object is
        // enough to keep that group from being shown as empty. A null goes to ioRow, which ignores
        // it.
        if (io && isInputKind(io))
            ioRow(links, io, 3);
        else
            ioRow(onChange, io, 28);
    }
    ResultGroup regulation(tree, TitleRegulationLinks, tr("Regulation Links"));
    for (QRegulationLink *link : qAsConst(m_regulationLinks))
        if (link)
            regulation.addRow(link, new QNodeData(18, link, QNodeData::ExtraNone), link->getDescription(false, false),
                              link->getNodeIcon(false));
    ResultGroup followers(tree, TitleFollowers, tr("Followers"));
    for (QBaseIo *io : qAsConst(m_followers))
        ioRow(followers, io, 26);

    // This group and the related modules are built only when their list has entries, so they get
    // no "No matches found" row. The other groups are shown in either case.
    if (!m_slaveSensors.isEmpty()) {
        ResultGroup slaves(tree, TitleSlaveSensor, tr("Slave sensor"));
        // drawn as the temperature sensors are, not as the other sensors
        slaves.item()->setIcon(0, MyTreeWidget::iconOfPath(MyTreeWidget::getTitleIconName(TitleRegulationLinks)));
        for (QTempIo *sensor : qAsConst(m_slaveSensors))
            ioRow(slaves, sensor, 19);
        tree->insertTopLevelItem(0, slaves.item());
        slaves.item()->setExpanded(true);
    }
    if (!m_relatedModules.isEmpty()) {
        ResultGroup related(tree, TitleRelatedIo, tr("Related I/O"));
        for (QBaseModule *module : qAsConst(m_relatedModules))
            if (module)
                related.addRow(module, new QNodeData(2, module, QNodeData::ExtraNone),
                               module->getModuleDescription(false, false), module->getNodeIcon());
        tree->insertTopLevelItem(0, related.item());
        related.item()->setExpanded(true);
    }

    const QBrush grey = QPalette().brush(QPalette::Disabled, QPalette::WindowText);
    // Groups with rows are inserted at position 0, so they end up in reverse order: if only links
    // and zones were found, zones stand above links. Empty groups are appended at the bottom,
    // collapsed, in the order written here.
    for (ResultGroup *group : {&clocks, &periodic, &links, &regulation, &followerGroups, &groups, &zones, &followers,
                               &onChange, &conditions, &atmospheres}) {
        if (!group->isEmpty()) {
            tree->insertTopLevelItem(0, group->item());
            group->item()->setExpanded(true);
            continue;
        }
        // A plain row: it names nothing the trees redraw or index.
        auto *none = new QTreeWidgetItem(group->item());
        none->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(new QNodeData(0, QNodeData::ExtraNone)));
        none->setData(0, Qt::DisplayRole, tr("No matches found"));
        none->setIcon(0, QIcon());
        none->setForeground(0, grey);
        tree->addTopLevelItem(group->item());
        group->item()->setExpanded(false);
    }

    // The root counts as a title too, hence node type 1. Inserting it after the groups, again at
    // position 0, puts it above them.
    auto *rootNode = new QNodeData(1, QNodeData::ExtraUInt8);
    rootNode->setExtraData(quint8(TitleRoot));
    auto *root = new QTreeWidgetItem;
    root->setData(0, MyTreeWidget::kNodeRole, QVariant::fromValue(rootNode));
    root->setData(0, Qt::DisplayRole, m_room ? m_room->getName() : QStringLiteral("House"));
    root->setIcon(0, MyTreeWidget::iconOfPath(m_room ? m_room->getIcon(false) : QStringLiteral(":/Icons/MaisonIco")));
    tree->insertTopLevelItem(0, root);
    if (m_node) {
        // The row carries a copy: the tree deletes the nodes of its rows.
        QTreeWidgetItem *self = tree->addChildNode(root, new QNodeData(*m_node), m_node->getNodeText(false, false),
                                                   false, false, false);
        self->setData(0, Qt::DisplayRole, m_node->getNodeText(false, false));
        self->setIcon(0, MyTreeWidget::iconOfPath(MyTreeWidget::getQNodeDataIconName(*m_node, false)));
    }
    root->setExpanded(true);
}

// Connected by its name when setupUi runs, so renaming this slot or the tree widget would cut the
// connection without a compile error.
void MySearchForm::on_treeWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    QNodeData *node = MyTreeWidget::nodeData(item);
    // Titles and the root name no object to select and stay silent. The emitted node still belongs
    // to the tree, so a receiver that needs it after the next search has to copy it.
    if (node && node->getNodeType() != 1)
        emit selectedLink(node);
}
