#ifndef MYTEMPERATURESENSORPROFILEMODEL_H
#define MYTEMPERATURESENSORPROFILEMODEL_H

#include <QAbstractListModel>
#include <QList>
#include <QPair>

class MyOifManager;
class MyTemperatureProfileModel;

// The installation's profiles, one row each, ordered by name (ties in list
// order), coloured by their use on the day shown.
class MyTemperatureSensorProfileModel : public QAbstractListModel
{
    Q_OBJECT
public:
    MyTemperatureSensorProfileModel(MyOifManager *oif, QObject *parent = nullptr);

    void refreshProfileList();
    void setCurrentProfileModel(MyTemperatureProfileModel *model) { m_current = model; }
    QModelIndex getIndexOfProfile(const int &id) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    MyOifManager *m_oif = nullptr;
    MyTemperatureProfileModel *m_current = nullptr;
    // (name, id) in row order.
    QList<QPair<QString, int>> m_rows;
};

#endif // MYTEMPERATURESENSORPROFILEMODEL_H
