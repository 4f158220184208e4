#ifndef MYTEMPERATURETABLEVIEW_H
#define MYTEMPERATURETABLEVIEW_H

#include <QHeaderView>
#include <QTableView>

// The time slots of the profile shown, one row per range.
class MyTemperatureTableView : public QTableView
{
    Q_OBJECT
public:
    explicit MyTemperatureTableView(QWidget *parent = nullptr) : QTableView(parent)
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setContextMenuPolicy(Qt::CustomContextMenu);
        horizontalHeader()->setStretchLastSection(true);
        verticalHeader()->hide();
    }
};

#endif // MYTEMPERATURETABLEVIEW_H
