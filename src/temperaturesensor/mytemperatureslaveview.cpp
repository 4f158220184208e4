/*
 * Starts dragging the selected sensor as soon as the left button goes down, without waiting for a
 * move.
 */
#include "mytemperatureslaveview.h"

#include <QDrag>
#include <QMouseEvent>

#include "mytemperatureslavemimedata.h"
#include "mytemperatureslavemodel.h"

void MyTemperatureSlaveView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Called first, because it updates the selection read next.
    QAbstractItemView::mousePressEvent(event);
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    auto *sensors = qobject_cast<MyTemperatureSlaveModel *>(model());
    if (selected.isEmpty() || !sensors)
        return;
    auto *payload = new MyTemperatureSlaveMimeData(sensors->getSensorList().value(selected.first().row()));
    if (m_dragRunner) {
        m_dragRunner(payload);
        // No QDrag owns the payload here; below, setMimeData hands it over.
        delete payload;
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(payload);
    drag->exec(Qt::MoveAction);
}
