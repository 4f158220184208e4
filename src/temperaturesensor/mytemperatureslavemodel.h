/*
 * Declares the read-only list model that feeds the sensor list of the slave dialog and lets a view
 * turn a row into its sensor.
 */
#ifndef MYTEMPERATURESLAVEMODEL_H
#define MYTEMPERATURESLAVEMODEL_H

#include <QAbstractTableModel>

class MyOifManager;
class QTempIo;

// Every temperature sensor of the installation, one row each.
class MyTemperatureSlaveModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    MyTemperatureSlaveModel(const QString &title, MyOifManager *oif, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // In row order, so a selected row indexes it directly.
    QList<QTempIo *> getSensorList() const { return m_sensors; }

private:
    QString m_title;
    // Not owned: the model never deletes a sensor.
    QList<QTempIo *> m_sensors;
};

#endif // MYTEMPERATURESLAVEMODEL_H
