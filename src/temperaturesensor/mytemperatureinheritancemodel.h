/*
 * Declares the tree model behind the sensor inheritance view, with three levels under a hidden
 * root: masters, their slaves, and the options of each slave.
 */
#ifndef MYTEMPERATUREINHERITANCEMODEL_H
#define MYTEMPERATUREINHERITANCEMODEL_H

#include <QAbstractItemModel>

class MyOifManager;
class MyTemperatureInheritanceItem;
class QTempIo;

// Every temperature sensor as a master with its slaves and their options: a
// working copy of the slave lists, written back only by the dialog's OK.
class MyTemperatureInheritanceModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    MyTemperatureInheritanceModel(MyOifManager *oif, QTempIo *current, QObject *parent = nullptr);
    ~MyTemperatureInheritanceModel() override;

    // Hands out the live tree, not a copy: a change made through this pointer changes what the
    // model shows, and the items remain the model's to delete.
    MyTemperatureInheritanceItem *getRootItem() const { return m_root; }
    // Gives null for an invalid index, not the root; index() and rowCount() put the root in
    // themselves.
    static MyTemperatureInheritanceItem *itemOf(const QModelIndex &index);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;

private:
    // Owned, and deleted with all items under it in the destructor. Indexes point straight at
    // these items.
    MyTemperatureInheritanceItem *m_root = nullptr;
    // Only compared with the masters' sensors, to pick the row drawn in red.
    QTempIo *m_current = nullptr;
};

#endif // MYTEMPERATUREINHERITANCEMODEL_H
