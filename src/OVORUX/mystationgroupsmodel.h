#ifndef MYSTATIONGROUPSMODEL_H
#define MYSTATIONGROUPSMODEL_H

#include <QAbstractItemModel>
#include <QScopedPointer>

class MyOifManager;
class MyStationModelNode;

// The installation's station groups with their member stations, a copy
// edited by drag and drop and written back only by saveToGlobalData.
// Every action is a copy, so the view never removes a dragged row: moves
// inside a group are done by the drop itself.
class MyStationGroupsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    MyStationGroupsModel(MyOifManager *installation, QObject *parent = nullptr);
    ~MyStationGroupsModel() override;

    MyStationModelNode *root() const { return m_root.data(); }
    // The node of an index; the root for an invalid one.
    MyStationModelNode *nodeOf(const QModelIndex &index) const;
    static bool isGroup(const MyStationModelNode *node);
    // Takes a group out of the root or a station out of its group, with the
    // row-removal signals, so the views' current index follows; the node
    // joins its parent's removed children.
    bool removeNode(MyStationModelNode *node);
    void saveToGlobalData();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool canDropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                         const QModelIndex &parent) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;

public slots:
    void addNewStationGroup();

private:
    MyOifManager *m_installation;
    QScopedPointer<MyStationModelNode> m_root;
};

#endif // MYSTATIONGROUPSMODEL_H
