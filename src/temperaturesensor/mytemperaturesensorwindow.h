#ifndef MYTEMPERATURESENSORWINDOW_H
#define MYTEMPERATURESENSORWINDOW_H

#include <QDialog>

class MyOifManager;
class QLineEdit;
class QTempIo;

// The settings of one temperature sensor, as far as the 0-10 V input needs
// them here: the sensor's name, written on OK. It edits the sensor in the
// model itself.
class MyTemperatureSensorWindow : public QDialog
{
    Q_OBJECT
public:
    MyTemperatureSensorWindow(MyOifManager *oif, QTempIo *sensor, QWidget *parent);

public slots:
    void accept() override;

private:
    MyOifManager *m_oif;
    QTempIo *m_sensor;
    QLineEdit *m_name;
};

#endif // MYTEMPERATURESENSORWINDOW_H
