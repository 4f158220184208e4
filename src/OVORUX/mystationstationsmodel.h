/*
 * Declares a Qt item model that dialogs can also query and edit directly, by name, frequency or
 * row. Each station is one top-level row with one column, so parent() has no parent to report.
 */
#ifndef MYSTATIONSTATIONSMODEL_H
#define MYSTATIONSTATIONSMODEL_H

#include <QAbstractItemModel>
#include <QList>

class MyOifManager;
class MyStationModelNodeStation;

// The installation's radio stations as a flat list, a copy written back to
// the global data only by saveToGlobalData. Stored stations come first.
class MyStationStationsModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    MyStationStationsModel(MyOifManager *installation, QObject *parent = nullptr);
    ~MyStationStationsModel() override;

    // The nodes stay owned by the model; a removed station's pointer is valid only until the next
    // save.
    const QList<MyStationModelNodeStation *> &getStationNodes() const { return m_stations; }
    bool hasStationName(const QString &name) const;
    bool hasStationFrequency(const double &frequency) const;
    // `id` is 0 for a station not stored yet. Appending keeps such stations behind the stored
    // ones.
    void addStation(const QString &name, const double &frequency, const int &id);
    void removeStation(const int &row);
    void saveToGlobalData();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;

private:
    MyOifManager *m_installation;
    QList<MyStationModelNodeStation *> m_stations;
    // Taken out of m_stations but still to be removed from the global data.
    QList<MyStationModelNodeStation *> m_removed;
};

#endif // MYSTATIONSTATIONSMODEL_H
