#include "mytablewidget.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>

#include "Widgets/mylistwidget.h"

myTableWidget::myTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
}

void myTableWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasFormat(QString::fromLatin1(MyListWidget::kMimeType))) {
        event->accept();
        return;
    }
    qDebug() << " not a drop from a tablewidget";
    event->ignore();
}

void myTableWidget::dragMoveEvent(QDragMoveEvent *event)
{
    emit dragMoveSignal(event);
}

void myTableWidget::dropEvent(QDropEvent *event)
{
    if (auto *list = qobject_cast<QListWidget *>(event->source()))
        emit dragDropSignal(event, list->currentItem());
}

void myTableWidget::keyPressEvent(QKeyEvent *event)
{
    emit keyPressSignal(event, currentRow());
    QTableWidget::keyPressEvent(event);
}
