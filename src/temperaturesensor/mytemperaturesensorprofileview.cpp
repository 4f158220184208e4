/*
 * Starts a drag of the selected profile on a left press and offers a context menu on the list. The
 * press first updates the selection through the base class, then packs the profile's id with the
 * window's current day model into a payload, so that a drop can reach that day. The window and the
 * manager should be set before the first press, because the payload is built from both pointers.
 */
#include "mytemperaturesensorprofileview.h"

#include <QDrag>
#include <QMouseEvent>

#include "mytemperaturemimedata.h"
#include "mytemperaturesensorprofilemodel.h"
#include "mytemperaturesensorwindow.h"

MyTemperatureSensorProfileView::MyTemperatureSensorProfileView(QWidget *parent) : QListView(parent)
{
    m_goTo = new QAction(tr("Go to temperature profiles"), &m_menu);
    m_menu.addAction(m_goTo);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            &MyTemperatureSensorProfileView::cb_action_context_menu_requested);
}

MyTemperatureSensorProfileModel *MyTemperatureSensorProfileView::getProfileModel() const
{
    return qobject_cast<MyTemperatureSensorProfileModel *>(model());
}

int MyTemperatureSensorProfileView::getSelectedProfileId() const
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty())
        throw NoSelectedProfile;
    return selected.first().data(Qt::UserRole).toInt();
}

void MyTemperatureSensorProfileView::cb_action_context_menu_requested(const QPoint &pos)
{
    setCurrentIndex(indexAt(pos));
    m_menu.popup(viewport()->mapToGlobal(pos));
}

void MyTemperatureSensorProfileView::mousePressEvent(QMouseEvent *event)
{
    // Other buttons do not reach the base class; for a right click the context menu slot chooses
    // the row.
    if (event->button() != Qt::LeftButton)
        return;
    QAbstractItemView::mousePressEvent(event);
    try {
        const int id = getSelectedProfileId();
        runDrag(new MyTemperatureMimeData(id, m_window ? m_window->getCurrentProfileModel() : nullptr, m_oif));
        // The drop may have given the day another profile, so the view is made to ask for the row
        // colours again.
        if (MyTemperatureSensorProfileModel *profiles = getProfileModel())
            emit profiles->layoutChanged();
    } catch (MyTemperatureMimeDataException) {
        qDebug() << "Can't load data in ChartView: No selected profile";
    }
}

void MyTemperatureSensorProfileView::runDrag(MyTemperatureMimeData *payload)
{
    if (m_dragRunner) {
        m_dragRunner(payload);
        delete payload;
        return;
    }
    // QDrag takes over the payload, so only the runner branch above deletes it.
    auto *drag = new QDrag(this);
    drag->setMimeData(payload);
    drag->exec(Qt::MoveAction);
}
