#ifndef MYTEMPERATURECHARTMENU_H
#define MYTEMPERATURECHARTMENU_H

#include <QMenu>
#include <QPointF>

class MyTemperatureChartView;

// The context menu of a day chart: it keeps its view and the chart value
// where it was requested.
class MyTemperatureAbstractChartMenu : public QMenu
{
    Q_OBJECT
public:
    explicit MyTemperatureAbstractChartMenu(MyTemperatureChartView *view);
    ~MyTemperatureAbstractChartMenu() override = 0;

    void setClickedValue(const QPointF &value) { m_clickedValue = value; }
    QPointF getClickedValue() const { return m_clickedValue; }

protected:
    MyTemperatureChartView *m_view = nullptr;
    QPointF m_clickedValue;
};

// The profile editor's menu: add a range at the click, or remove the one
// under it.
class MyTemperatureChartMenu : public MyTemperatureAbstractChartMenu
{
    Q_OBJECT
public:
    explicit MyTemperatureChartMenu(MyTemperatureChartView *view);

    QAction *getAddAction() const { return m_add; }
    QAction *getRemoveAction() const { return m_remove; }
    void showAllActions();
    void showAddActionOnly();

public slots:
    void addSeriesOnClick(bool triggered);
    void removeSeriesOnClick(bool triggered);

private:
    QAction *m_add = nullptr;
    QAction *m_remove = nullptr;
};

#endif // MYTEMPERATURECHARTMENU_H
