#include "mytreewidget.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidgetItemIterator>
#include <QVector>

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"

namespace {

// What every item of the trees is made from: one column whose text the item
// keeps itself. Items made from it share its tables of column values until
// one of those values is set, so an item costs no table of its own.
const QTreeWidgetItem &oneColumnItem()
{
    static const QTreeWidgetItem item(QStringList{QString()});
    return item;
}

// An item of the trees. Its node data, text, icon, text colour and tooltip
// of column 0 live beside the item's values rather than among them: every
// item carries them, Qt copies all of an item's values each time one is
// added, and every search and clear reads the node data back. To the
// outside they are the same column-0 roles as on any other item.
class NodeItem final : public QTreeWidgetItem {
public:
    explicit NodeItem(QNodeData *node)
        : m_node(node)
    {
    }
    // An item that gets its text at once has its one column from the start.
    NodeItem(QNodeData *node, const QTreeWidgetItem &shape)
        : QTreeWidgetItem(shape)
        , m_node(node)
    {
    }

    // While a tree drops all its items at once, each item deletes its node
    // data, and those of the items of other kinds under it, on its way out:
    // the tree then needs no walk of its own over them.
    ~NodeItem() override
    {
        if (!s_treeClearing)
            return;
        for (int i = 0, n = childCount(); i < n; ++i)
            deleteForeignNodes(child(i));
        delete std::exchange(m_node, nullptr);
    }

    static bool s_treeClearing;

    static bool isNodeItem(const QTreeWidgetItem *item) { return typeid(*item) == typeid(NodeItem); }

    // The node data of `item` and of the items under it that are not node
    // items (those delete their own).
    static void deleteForeignNodes(QTreeWidgetItem *item)
    {
        if (isNodeItem(item))
            return;
        const QVariant value = item->data(0, MyTreeWidget::kNodeRole);
        if (value.userType() == qMetaTypeId<QNodeData *>())
            delete value.value<QNodeData *>();
        for (int i = 0, n = item->childCount(); i < n; ++i)
            deleteForeignNodes(item->child(i));
    }

    QNodeData *node() const { return m_node; }

    // The keys the item is entered under in its tree's index (its object
    // and, for some nodes, a second object; 0 for none), so removal needs no
    // search and the index needs no second table.
    qintptr objectKey = 0;
    qintptr secondKey = 0;

    QVariant data(int column, int role) const override
    {
        if (column == 0) {
            if (role == MyTreeWidget::kNodeRole && m_node)
                return QVariant::fromValue(m_node);
            if (const QVariant *kept = keptRole(role))
                return *kept;
        }
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant &value) override
    {
        if (QVariant *kept = column == 0 ? keptRole(role) : nullptr) {
            // an unchanged value tells nobody, as on any item
            const int bit = 1 << int(kept - m_kept);
            if ((m_keptSet & bit) && *kept == value)
                return;
            *kept = value;
            m_keptSet |= bit;
            if (treeWidget())
                emitDataChanged();
            return;
        }
        const bool node = value.userType() == qMetaTypeId<QNodeData *>();
        if (column != 0 || role != MyTreeWidget::kNodeRole || (value.isValid() && !node)) {
            // a value of another kind in the node role replaces the node
            if (column == 0 && role == MyTreeWidget::kNodeRole)
                m_node = nullptr;
            QTreeWidgetItem::setData(column, role, value);
            return;
        }
        m_node = node ? value.value<QNodeData *>() : nullptr;
        // a value of another kind set before goes as well
        if (QTreeWidgetItem::data(column, role).isValid())
            QTreeWidgetItem::setData(column, role, QVariant());
        else if (treeWidget())
            emitDataChanged();
    }

private:
    enum Kept { KeptText, KeptIcon, KeptToolTip, KeptForeground, KeptCount };

    const QVariant *keptRole(int role) const { return const_cast<NodeItem *>(this)->keptRole(role); }
    QVariant *keptRole(int role)
    {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return &m_kept[KeptText];
        case Qt::DecorationRole:
            return &m_kept[KeptIcon];
        case Qt::ToolTipRole:
            return &m_kept[KeptToolTip];
        case Qt::ForegroundRole:
            return &m_kept[KeptForeground];
        default:
            return nullptr;
        }
    }

    QNodeData *m_node;
    QVariant m_kept[KeptCount];
    int m_keptSet = 0;
};

bool NodeItem::s_treeClearing = false;

} // namespace

MyTreeWidget::MyTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    QNodeData::registerMetaTypes();
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, &MyTreeWidget::expandLastHoveredItem);
}

MyTreeWidget::~MyTreeWidget()
{
    clearTree();
}

QNodeData *MyTreeWidget::nodeData(const QTreeWidgetItem *item)
{
    if (!item)
        return nullptr;
    if (NodeItem::isNodeItem(item)) {
        if (QNodeData *node = static_cast<const NodeItem *>(item)->node())
            return node;
    }
    // the type is compared directly: asking whether a value converts goes
    // through the locked registry of converters on every call
    const QVariant value = item->data(0, kNodeRole);
    if (value.userType() != qMetaTypeId<QNodeData *>())
        return nullptr;
    return value.value<QNodeData *>();
}

// ------------------------------------------------------------------- the index

namespace {

// The object a link's display depends on besides the link itself: its
// output, so a status change of the output redraws the link.
template <typename Link>
const void *linkOutputKey(const Link *link)
{
    if (link->getOutputIo())
        return static_cast<const QBaseIo *>(link->getOutputIo());
    if (link->getOutputVarSys())
        return static_cast<const QBaseIo *>(link->getOutputVarSys());
    if (link->getOutputVariable())
        return static_cast<const QBaseIo *>(link->getOutputVariable());
    if (link->getOutputMemo())
        return link->getOutputMemo()->getIo(0);
    return nullptr;
}

const void *secondKey(const QNodeData *data)
{
    switch (data->getNodeType()) {
    case 5:
    case 6: {
        QMemoObj *memo = nullptr;
        return data->getData(&memo) ? memo->getIo(0) : nullptr;
    }
    case 17: {
        QBaseLink *link = nullptr;
        return data->getData(&link) ? linkOutputKey(link) : nullptr;
    }
    case 18: {
        QRegulationLink *link = nullptr;
        return data->getData(&link) ? linkOutputKey(link) : nullptr;
    }
    default:
        return nullptr;
    }
}

// The output of a link of the kind asked for; regulation links also answer
// for their output group.
template <typename Link>
const void *linkOutputOfKind(const Link *link, QNodeData::EnumDataType kind, bool memoToo)
{
    switch (kind) {
    case QNodeData::DataIo:
        return link->getOutputIo();
    case QNodeData::DataVariable:
        return static_cast<const QBaseIo *>(link->getOutputVariable());
    case QNodeData::DataVarSys:
        return static_cast<const QBaseIo *>(link->getOutputVarSys());
    case QNodeData::DataMemo:
        if (memoToo)
            return link->getOutputMemo();
        Q_FALLTHROUGH();
    default:
        qWarning() << "Type of IO not handled" << int(kind);
        return nullptr;
    }
}

} // namespace

void MyTreeWidget::indexItem(QTreeWidgetItem *item, const QNodeData *data)
{
    void *object = nullptr;
    if (!NodeItem::isNodeItem(item) || !data->getData(&object) || !object)
        return;
    auto *own = static_cast<NodeItem *>(item);
    own->objectKey = reinterpret_cast<qintptr>(object);
    m_itemIndex.insert(own->objectKey, item);
    if (const void *second = secondKey(data)) {
        own->secondKey = reinterpret_cast<qintptr>(second);
        m_itemIndex.insert(own->secondKey, item);
    }
}

void MyTreeWidget::unindexItem(QTreeWidgetItem *item)
{
    if (!NodeItem::isNodeItem(item))
        return;
    auto *own = static_cast<NodeItem *>(item);
    if (!own->objectKey)
        return;
    m_itemIndex.remove(own->objectKey, item);
    if (own->secondKey)
        m_itemIndex.remove(own->secondKey, item);
    own->objectKey = own->secondKey = 0;
}

QTreeWidgetItem *MyTreeWidget::addTopLevelNode(QNodeData *data, const QString &text, bool pcActive, bool serialHexa,
                                               bool localeAddress)
{
    return addChildNode(nullptr, data, text, pcActive, serialHexa, localeAddress);
}

QTreeWidgetItem *MyTreeWidget::addChildNode(QTreeWidgetItem *parent, QNodeData *data, const QString &text,
                                            bool pcActive, bool serialHexa, bool localeAddress)
{
    return addNode(parent, data, &text, pcActive, serialHexa, localeAddress);
}

QTreeWidgetItem *MyTreeWidget::addChildNode(QTreeWidgetItem *parent, QNodeData *data, bool pcActive, bool serialHexa,
                                            bool localeAddress)
{
    return addNode(parent, data, nullptr, pcActive, serialHexa, localeAddress);
}

QTreeWidgetItem *MyTreeWidget::addNode(QTreeWidgetItem *parent, QNodeData *data, const QString *text, bool pcActive,
                                       bool serialHexa, bool localeAddress)
{
    // The item gets its texts and icons before it joins the tree: a tree of
    // thousands of nodes then tells its view once per node, not once per
    // text and icon as well.
    // every node gets a text below, from the caller or from its data
    auto *item = text || data ? new NodeItem(data, oneColumnItem()) : new NodeItem(data);
    if (text)
        item->setData(0, Qt::DisplayRole, *text);
    if (data) {
        indexItem(item, data);
        redrawNode(item, data, pcActive, serialHexa, localeAddress);
        if (!text && !item->data(0, Qt::DisplayRole).isValid())
            item->setData(0, Qt::DisplayRole, data->getNodeText(serialHexa, localeAddress));
    }
    if (parent)
        parent->addChild(item);
    else if (m_holding)
        m_held << item;
    else
        addTopLevelItem(item);
    return item;
}

void MyTreeWidget::holdTopLevelNodes()
{
    m_holding = true;
}

void MyTreeWidget::releaseHeldNodes()
{
    m_holding = false;
    const QList<QTreeWidgetItem *> held = std::exchange(m_held, {});
    const QVector<QPair<QTreeWidgetItem *, bool>> expanded = std::exchange(m_heldExpanded, {});
    addTopLevelItems(held);
    for (const auto &state : expanded)
        state.first->setExpanded(state.second);
}

void MyTreeWidget::setNodeExpanded(QTreeWidgetItem *item, bool expanded)
{
    if (!item)
        return;
    if (item->treeWidget())
        item->setExpanded(expanded);
    else
        m_heldExpanded.append({item, expanded});
}

void MyTreeWidget::releaseItem(QTreeWidgetItem *item)
{
    removeChildNodes(item);
    unindexItem(item);
    if (!m_heldExpanded.isEmpty()) {
        m_heldExpanded.erase(std::remove_if(m_heldExpanded.begin(), m_heldExpanded.end(),
                                            [item](const QPair<QTreeWidgetItem *, bool> &state) {
                                                return state.first == item;
                                            }),
                             m_heldExpanded.end());
    }
    if (item == m_lastHoveredItem)
        m_lastHoveredItem = nullptr;
    delete nodeData(item);
    item->setData(0, kNodeRole, QVariant());
}

void MyTreeWidget::removeChildNodes(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const QList<QTreeWidgetItem *> children = item->takeChildren();
    for (QTreeWidgetItem *child : children) {
        releaseItem(child);
        delete child;
    }
}

void MyTreeWidget::removeNode(QTreeWidgetItem *item)
{
    if (!item)
        return;
    setItemWidget(item, 0, nullptr);
    releaseItem(item);
    m_held.removeOne(item);
    delete item;
}

void MyTreeWidget::clearTree()
{
    // What a lost selection sets off runs first, on a whole tree.
    if (selectionModel())
        selectionModel()->clear();
    // Every entry goes: the index is emptied at once, and the items go in one
    // reset of the model instead of one removal per item. Nobody reads an
    // item during the reset, so each item takes its node data with it.
    // A rebuild mostly shows as many nodes as before: the emptied index
    // keeps room for them instead of growing again step by step.
    m_itemIndex.clear();
    m_lastHoveredItem = nullptr;
    m_heldExpanded.clear();
    // Node items delete their node data as they go, and those of other
    // items under them; other items at the top are looked at here.
    for (int i = 0; i < topLevelItemCount(); ++i)
        NodeItem::deleteForeignNodes(topLevelItem(i));
    // Nodes of a build not yet released were never in the view.
    for (QTreeWidgetItem *item : qAsConst(m_held))
        NodeItem::deleteForeignNodes(item);
    NodeItem::s_treeClearing = true;
    clear();
    qDeleteAll(std::exchange(m_held, {}));
    NodeItem::s_treeClearing = false;
}

QList<QTreeWidgetItem *> MyTreeWidget::getIndexedItems(qintptr address) const
{
    return m_itemIndex.values(address);
}

QList<QTreeWidgetItem *> MyTreeWidget::findChildItemsToUpdate(QTreeWidgetItem *item, QNodeData::EnumDataType kind,
                                                              const QList<qintptr> &addresses) const
{
    QList<QTreeWidgetItem *> result;
    if (!item)
        return result;
    for (int i = 0; i < item->childCount(); ++i)
        result << findChildItemsToUpdate(item->child(i), kind, addresses);
    const QNodeData *data = nodeData(item);
    if (!data)
        return result;
    const auto listed = [&addresses](const void *object) {
        return object && addresses.contains(reinterpret_cast<qintptr>(object));
    };
    switch (data->getDataType()) {
    case QNodeData::DataIo:
    case QNodeData::DataVariable:
    case QNodeData::DataVarSys: {
        QBaseIo *io = nullptr;
        if (!data->getData(&io))
            break;
        if (listed(io))
            result << item;
        if (data->getNodeType() == 26) {
            const MyAbstractObject followed = io->getFollowedObject();
            const void *object = followed.getObject();
            if (followed.getType() == MyAbstractObject::KindFollowerMemo && followed.getMemo())
                object = followed.getMemo()->getIo(0);
            if (listed(object))
                result << item;
        }
        break;
    }
    case QNodeData::DataMemo: {
        QMemoObj *memo = nullptr;
        if (data->getData(&memo) && listed(memo->getIo(0)))
            result << item;
        break;
    }
    case QNodeData::DataLink: {
        QBaseLink *link = nullptr;
        if (data->getData(&link) && listed(linkOutputOfKind(link, kind, false)))
            result << item;
        break;
    }
    case QNodeData::DataRegulationLink: {
        QRegulationLink *link = nullptr;
        if (data->getData(&link) && listed(linkOutputOfKind(link, kind, true)))
            result << item;
        break;
    }
    default:
        break;
    }
    return result;
}

QList<QTreeWidgetItem *> MyTreeWidget::findItemsToUpdate(QNodeData::EnumDataType kind,
                                                         const QList<qintptr> &addresses) const
{
    QList<QTreeWidgetItem *> result;
    for (int i = 0; i < topLevelItemCount(); ++i)
        result << findChildItemsToUpdate(topLevelItem(i), kind, addresses);
    return result;
}

void MyTreeWidget::refreshAllNodes(bool pcActive, bool serialHexa, bool localeAddress)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        refreshNode(*it, pcActive, serialHexa, localeAddress);
}

// -------------------------------------------------------------------- dragging

void MyTreeWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPosition = event->pos();
    if (m_mousePressedEnabled)
        emit mousePressed(event);
    QTreeWidget::mousePressEvent(event);
}

void MyTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_mousePressedEnabled)
        emit mousePressed(event);
    QTreeWidget::mouseReleaseEvent(event);
}

void MyTreeWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_doubleClickDisabled)
        return;
    QTreeWidget::mouseDoubleClickEvent(event);
}

bool MyTreeWidget::wouldStartDrag(const QPoint &pos) const
{
    if (!dragEnabled())
        return false;
    if ((pos - m_dragStartPosition).manhattanLength() < QApplication::startDragDistance())
        return false;
    QTreeWidgetItem *item = itemAt(m_dragStartPosition);
    if (!item || !(item->flags() & Qt::ItemIsDragEnabled))
        return false;
    QTreeWidget *tree = item->treeWidget();
    if (!tree)
        return false;
    if (tree->selectedItems().size() > 1 && !m_multiSelectionDrag)
        return false;
    return tree->currentItem() == item;
}

// The standard move handling never runs: no rubber band, no drag selection.
void MyTreeWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (!wouldStartDrag(event->pos()))
        return;
    startItemDrag(itemAt(m_dragStartPosition));
}

void MyTreeWidget::startItemDrag(QTreeWidgetItem *item)
{
    if (execDrag) {
        execDrag(item);
        return;
    }
    QImage image(186, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(QRect(0, 0, 16, 16), item->icon(0).pixmap(16, 16, QIcon::Normal, QIcon::Off));
    painter.drawText(QRectF(20, 0, 170, 20), item->text(0), QTextOption());
    painter.end();
    // The drag carries nothing: the receiver takes the source tree's current item.
    auto *drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->setPixmap(QPixmap::fromImage(image));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void MyTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags from other applications have no source and are refused.
    if (event->source())
        emit dragEnterSignal(event);
}

void MyTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeWidgetItem *item = itemAt(event->pos());
    if (acceptDrops() && item != m_lastHoveredItem) {
        m_lastHoveredItem = item;
        if (item)
            m_hoverTimer.start(1000);
        else
            m_hoverTimer.stop();
    }
    emit dragMoveSignal(item, event);
}

void MyTreeWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    Q_UNUSED(event)
    m_lastHoveredItem = nullptr;
    m_hoverTimer.stop();
}

void MyTreeWidget::dropEvent(QDropEvent *event)
{
    QTreeWidgetItem *dest = itemAt(event->pos());
    if (!event->source())
        return;
    auto *sourceTree = qobject_cast<QTreeWidget *>(event->source());
    QTreeWidgetItem *source = sourceTree ? sourceTree->currentItem() : nullptr;
    m_lastHoveredItem = nullptr;
    m_hoverTimer.stop();
    emit dragDropSignal(event, source, dest);
}

void MyTreeWidget::expandLastHoveredItem()
{
    qDebug() << "Timer ended";
    if (m_lastHoveredItem)
        m_lastHoveredItem->setExpanded(true);
}

// ------------------------------------------------------------- keys, tooltips

void MyTreeWidget::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers expandModifiers = Qt::ShiftModifier | Qt::AltModifier;
    if (event->modifiers() == expandModifiers && (event->key() == Qt::Key_F || event->key() == Qt::Key_U)) {
        if (event->key() == Qt::Key_F)
            collapseAll();
        else
            expandAll();
        event->accept();
        QTreeWidget::keyPressEvent(event);
        return;
    }
    // The receiver ignores the keys it does not handle, so arrows keep working.
    event->accept();
    emit keyPressSignal(event, currentItem());
    if (event->isAccepted() && receivers(SIGNAL(keyPressSignal(QKeyEvent *, QTreeWidgetItem *))) > 0)
        return;
    QTreeWidget::keyPressEvent(event);
}

bool MyTreeWidget::viewportEvent(QEvent *event)
{
    if (!m_defaultToolTips) {
        if (event->type() == QEvent::ToolTip) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto *move = static_cast<QMouseEvent *>(event);
            emit tooltipRequested(move->globalPos(), itemAt(move->pos()));
        }
    }
    return QTreeWidget::viewportEvent(event);
}
