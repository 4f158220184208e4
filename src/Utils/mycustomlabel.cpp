/*
 * Pressing a drag-enabled label packs its image name and index into one byte array and runs a drag
 * with it. The label that receives the drop unpacks the same two fields and passes them on through
 * dropDone, leaving its own picture and members as they are.
 */
#include "mycustomlabel.h"

#include <QDataStream>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

myCustomLabel::myCustomLabel(QWidget *parent)
    : QLabel(parent)
{
    // Qt delivers drag events only to widgets that accept drops, so this stays on, and
    // m_dropEnabled is looked at when a drag enters.
    setAcceptDrops(true);
}

myCustomLabel::~myCustomLabel() = default;

QByteArray myCustomLabel::payload() const
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // The cast fixes the index at 32 bits; dropEvent must read the same types in the same order.
    out << m_imageName << qint32(m_imageDbIdx);
    return data;
}

// The drag starts at the press: the thumbnails are small and a move
// threshold would make them feel stuck.
void myCustomLabel::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    const QByteArray data = payload();
    if (!m_dragEnabled) {
        qDebug() << "drag enable = false" << this;
        return;
    }
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kMimeType), data);
    auto *drag = new QDrag(this);
    // The drag takes ownership of the mime data.
    drag->setMimeData(mime);
    drag->setPixmap(picture);
    if (execDrag)
        execDrag(drag);
    else
        drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void myCustomLabel::dragEnterEvent(QDragEnterEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMimeType))) {
        qDebug() << "bad event format";
        event->ignore();
        return;
    }
    if (m_dropEnabled) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void myCustomLabel::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kMimeType))) {
        event->ignore();
        return;
    }
    QDataStream in(event->mimeData()->data(QLatin1String(kMimeType)));
    QString name;
    qint32 index = 0;
    in >> name >> index;
    emit dropDone(this, name, index);
    event->accept();
}
