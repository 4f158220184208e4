#ifndef MYTEMPERATURESENSORCHARTVIEW_H
#define MYTEMPERATURESENSORCHARTVIEW_H

#include "mytemperaturechartmenu.h"
#include "mytemperaturechartview.h"

// The menu of a sensor's day chart: erase the day's profiles, the whole
// week, or copy them to other sensors.
class MyTemperatureSensorChartMenu : public MyTemperatureAbstractChartMenu
{
    Q_OBJECT
public:
    explicit MyTemperatureSensorChartMenu(MyTemperatureChartView *view);
    QAction *getEraseHeatingAction() const { return m_eraseHeating; }
    QAction *getEraseCoolingAction() const { return m_eraseCooling; }
    QAction *getEraseAllAction() const { return m_eraseAll; }
    QAction *getCopyAction() const { return m_copy; }

private:
    QAction *m_eraseHeating = nullptr;
    QAction *m_eraseCooling = nullptr;
    QAction *m_eraseAll = nullptr;
    QAction *m_copy = nullptr;
};

// A read-only day chart of the sensor window: days receive whole profiles,
// the slots are edited in the profile window.
class MyTemperatureSensorChartView : public MyTemperatureChartView
{
    Q_OBJECT
public:
    explicit MyTemperatureSensorChartView(QWidget *parent = nullptr);
    MyTemperatureSensorChartMenu *getSensorChartMenu() const;

public slots:
    void cb_context_menu_requested(QPoint pos) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

#endif // MYTEMPERATURESENSORCHARTVIEW_H
