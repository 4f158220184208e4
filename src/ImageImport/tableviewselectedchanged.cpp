#include "tableviewselectedchanged.h"

TableViewSelectedChanged::TableViewSelectedChanged(QWidget *parent)
    : QTableView(parent)
{
}

void TableViewSelectedChanged::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit onItemSelectedChanged(current, previous);
}
