/*
 * Lets the user take slave rows out of the inheritance tree and accept sensors dragged over it. A
 * click or a right click remembers a row, isRemovable tells whether it is a slave, and
 * removeThisSlaveSensor then detaches that remembered row, so the row must be remembered before
 * the removal is called.
 */
#include "mytemperatureslaveinheritanceview.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "mytemperatureinheritanceitem.h"
#include "mytemperatureinheritancemodel.h"

MyTemperatureSlaveInheritanceView::MyTemperatureSlaveInheritanceView(QWidget *parent) : QTreeView(parent)
{
    setAcceptDrops(true);
    // Drag events reach a scroll area through its viewport, which therefore accepts drops too.
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    connect(this, &QWidget::customContextMenuRequested, this,
            &MyTemperatureSlaveInheritanceView::displayDeleteItemContextMenu);
    connect(this, &QAbstractItemView::clicked, this, &MyTemperatureSlaveInheritanceView::selectThisIndexForDeletion);
}

MyTemperatureSlaveInheritanceView::~MyTemperatureSlaveInheritanceView() = default;

bool MyTemperatureSlaveInheritanceView::isRemovable() const
{
    const MyTemperatureInheritanceItem *item = MyTemperatureInheritanceModel::itemOf(m_remembered);
    return item && dynamic_cast<const MyTemperatureInheritanceItemSlave *>(item);
}

void MyTemperatureSlaveInheritanceView::selectThisIndexForDeletion(const QModelIndex &index)
{
    if (index.isValid())
        m_remembered = index;
}

void MyTemperatureSlaveInheritanceView::removeThisSlaveSensor()
{
    MyTemperatureInheritanceItem *item = MyTemperatureInheritanceModel::itemOf(m_remembered);
    if (!item || !item->getParent())
        return;
    item->getParent()->removeChild(item);
    // From here m_removed owns the detached item and frees it with the view.
    m_removed.emplace_back(item);
    // Forgotten at once, so that a second Delete cannot reach the item already removed.
    m_remembered = QModelIndex();
    if (model())
        emit model()->layoutChanged();
}

void MyTemperatureSlaveInheritanceView::displayDeleteItemContextMenu(const QPoint &pos)
{
    // Over empty space indexAt gives an invalid index: the former row is forgotten and no menu
    // opens.
    m_remembered = indexAt(pos);
    if (!isRemovable())
        return;
    QMenu menu;
    menu.addAction(tr("Delete"), this, &MyTemperatureSlaveInheritanceView::removeThisSlaveSensor);
    menu.exec(viewport()->mapToGlobal(pos));
}

void MyTemperatureSlaveInheritanceView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && isRemovable())
        removeThisSlaveSensor();
}

void MyTemperatureSlaveInheritanceView::dragEnterEvent(QDragEnterEvent *event)
{
    // The sensor payload announces this one format.
    if (event->mimeData() && event->mimeData()->hasFormat(QStringLiteral("text/plain")))
        event->acceptProposedAction();
}
