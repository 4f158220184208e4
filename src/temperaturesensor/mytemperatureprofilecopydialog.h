#ifndef MYTEMPERATUREPROFILECOPYDIALOG_H
#define MYTEMPERATUREPROFILECOPYDIALOG_H

#include <QDialog>

#include "Tools/myovenum.h"

class MyOifManager;
class QCheckBox;
class QListWidget;
class QRadioButton;
class QTempIo;

// Copies the heating and cooling profiles of the day shown to other days of
// this sensor or of other sensors, at once on OK. The sensor window hears
// which of its own days were overwritten.
class MyTemperatureProfileCopyDialog : public QDialog
{
    Q_OBJECT
public:
    MyTemperatureProfileCopyDialog(MyOifManager *oif, QTempIo *sensor, const MyOvEnum::OneWeekOfProfile &day,
                                   const int &heatingProfileId, const int &coolingProfileId, QWidget *parent = nullptr,
                                   Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void accept() override;

signals:
    void newHeatingProfileLoadedInCurrentSensor(const MyOvEnum::OneWeekOfProfile &day);
    void newCoolingProfileLoadedInCurrentSensor(const MyOvEnum::OneWeekOfProfile &day);

private:
    QList<int> tickedDays() const;
    void copyTo(QTempIo *sensor, int day);

    QListWidget *m_days = nullptr;
    QRadioButton *m_selectedOnly = nullptr;
    QRadioButton *m_withoutProfile = nullptr;
    QRadioButton *m_all = nullptr;
    QCheckBox *m_heating = nullptr;
    QCheckBox *m_cooling = nullptr;
    MyOifManager *m_oif = nullptr;
    QTempIo *m_sensor = nullptr;
    int m_heatingProfileId = -1;
    int m_coolingProfileId = -1;
};

#endif // MYTEMPERATUREPROFILECOPYDIALOG_H
