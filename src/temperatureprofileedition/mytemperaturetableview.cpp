#include "mytemperaturetableview.h"

#include <QKeyEvent>

#include "mytemperatureprofilemodel.h"

MyTemperatureTableView::MyTemperatureTableView(QWidget *parent)
    : QTableView(parent), m_delegate(this), m_menu(this)
{
    setMinimumWidth(300);
    setItemDelegate(&m_delegate);
    connect(this, &QWidget::customContextMenuRequested, this, &MyTemperatureTableView::displayRightClickMenu);
}

MyTemperatureProfileModel *MyTemperatureTableView::getProfileModel() const
{
    return qobject_cast<MyTemperatureProfileModel *>(model());
}

void MyTemperatureTableView::displayRightClickMenu(QPoint position)
{
    m_menu.popupAt(position);
}

// Up and Down step through the rows; any other key is left to the window,
// so Escape closes it while the table has the focus.
void MyTemperatureTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        event->ignore();
        return;
    }
    selectRow(currentIndex().row() + (event->key() == Qt::Key_Up ? -1 : 1));
    emit activated(currentIndex());
}
