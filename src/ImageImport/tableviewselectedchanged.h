#ifndef TABLEVIEWSELECTEDCHANGED_H
#define TABLEVIEWSELECTEDCHANGED_H

#include <QTableView>

// A table view that reports every change of its current index.
class TableViewSelectedChanged : public QTableView {
    Q_OBJECT

public:
    explicit TableViewSelectedChanged(QWidget *parent = nullptr);

signals:
    void onItemSelectedChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};

#endif // TABLEVIEWSELECTEDCHANGED_H
