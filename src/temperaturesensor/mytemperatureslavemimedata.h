#ifndef MYTEMPERATURESLAVEMIMEDATA_H
#define MYTEMPERATURESLAVEMIMEDATA_H

#include <QMimeData>

class QTempIo;

// A sensor dragged from the sensor list onto a master.
class MyTemperatureSlaveMimeData : public QMimeData
{
    Q_OBJECT
public:
    explicit MyTemperatureSlaveMimeData(QTempIo *sensor) : m_sensor(sensor) {}
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    QTempIo *getSensor() const { return m_sensor; }

private:
    QTempIo *m_sensor = nullptr;
};

#endif // MYTEMPERATURESLAVEMIMEDATA_H
