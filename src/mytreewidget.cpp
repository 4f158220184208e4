#include "mytreewidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>

MyTreeWidget::MyTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
}

void MyTreeWidget::clearTree()
{
    clear();
}

bool MyTreeWidget::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        emit tooltipRequested(help->globalPos(), itemAt(help->pos()));
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

void MyTreeWidget::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(event);
    QTreeWidget::mousePressEvent(event);
}

void MyTreeWidget::keyPressEvent(QKeyEvent *event)
{
    emit keyPressSignal(event, currentItem());
    QTreeWidget::keyPressEvent(event);
}

void MyTreeWidget::dragEnterEvent(QDragEnterEvent *event)
{
    emit dragEnterSignal(event);
}

void MyTreeWidget::dragMoveEvent(QDragMoveEvent *event)
{
    emit dragMoveSignal(itemAt(event->pos()), event);
}

void MyTreeWidget::dropEvent(QDropEvent *event)
{
    emit dragDropSignal(event, currentItem(), itemAt(event->pos()));
}

void MyTreeWidget::startDrag(Qt::DropActions supportedActions)
{
    if (m_singleItemDrag && selectedItems().size() > 1)
        return;
    QTreeWidget::startDrag(supportedActions);
}
