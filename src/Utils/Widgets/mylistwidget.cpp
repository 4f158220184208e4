/*
 * Starts drags itself and leaves the decisions about drops and keys to whoever is connected. A
 * press stores its position, and a move far enough from it builds the drag with a picture of the
 * item. Drag and key events go out as signals carrying the event pointer, which is valid only
 * during the handler, so receivers need a direct connection.
 */
#include "mylistwidget.h"

#include <QApplication>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QPainter>

const char *const MyListWidget::kMimeType = "application/x-listwidget";

MyListWidget::MyListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setDragEnabled(true);
    setDropIndicatorShown(true);
}

void MyListWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPos = event->pos();
    QAbstractItemView::mousePressEvent(event);
}

void MyListWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The base class is not called for moves, so its own drag start and its selection by dragging
    // do not run beside this one.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // With a start distance of 10, a move of 4 across and 5 down is still a click, while 6 and 5
    // start the drag.
    if ((event->pos() - m_dragStartPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // The item under the press is meant, not the one the pointer has reached by now.
    QListWidgetItem *item = itemAt(m_dragStartPos);
    if (!item)
        return;
    qDebug().noquote() << item->data(Qt::DisplayRole).toString();
    auto *mime = new QMimeData;
    // The data is empty: the format name alone marks the drag for dragMoveEvent.
    mime->setData(QString::fromLatin1(kMimeType), QByteArray());

    QImage picture(186, 20, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    picture.fill(Qt::transparent);
    {
        // The block ends the painter before the image is turned into a pixmap.
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, item->icon().pixmap(16, 16, QIcon::Normal, QIcon::Off));
        painter.drawText(QRectF(20, 0, 170, 20), item->data(Qt::DisplayRole).toString(), QTextOption());
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(picture));
    execDrag(drag);
}

Qt::DropAction MyListWidget::execDrag(QDrag *drag)
{
    return drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void MyListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // The base class is not called, so the receiver has to accept the event for the drag to go on
    // over this list.
    emit dragEnterSignal(event);
}

void MyListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
        emit dragMoveSignal(itemAt(event->pos()), event);
    else
        qDebug() << " not a drop from a tablewidget";
}

void MyListWidget::keyPressAsList(QKeyEvent *event)
{
    // Goes past this class's keyPressEvent; calling that from a receiver would emit the signal
    // again without end.
    QAbstractItemView::keyPressEvent(event);
}

void MyListWidget::keyPressEvent(QKeyEvent *event)
{
    QListWidgetItem *current = currentItem();
    // Without a receiver, or without a selected current item, the key takes its usual way through
    // the list.
    if (current && current->isSelected()
        && isSignalConnected(QMetaMethod::fromSignal(&MyListWidget::keyPressSignal))) {
        emit keyPressSignal(event, current);
        return;
    }
    QAbstractItemView::keyPressEvent(event);
}
