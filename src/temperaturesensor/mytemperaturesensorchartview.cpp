#include "mytemperaturesensorchartview.h"

#include <QCursor>
#include <QIcon>

MyTemperatureSensorChartMenu::MyTemperatureSensorChartMenu(MyTemperatureChartView *view)
    : MyTemperatureAbstractChartMenu(view)
{
    m_eraseHeating = new QAction(QIcon(QStringLiteral(":/PrgIcons/ThermometerHot")), tr("Erase heating profile"), this);
    m_eraseCooling = new QAction(QIcon(QStringLiteral(":/PrgIcons/ThermometerCold")), tr("Erase cooling profile"), this);
    m_eraseAll = new QAction(tr("Erase all profiles (week + comfort)"), this);
    m_copy = new QAction(QIcon::fromTheme(QStringLiteral("edit-copy"), QIcon(QStringLiteral(":/PrgIcons/CopyPng"))), tr("Copy profiles to other sensors"), this);
    addAction(m_eraseCooling);
    addAction(m_eraseHeating);
    addSeparator();
    addAction(m_eraseAll);
    addSeparator();
    addAction(m_copy);
}

MyTemperatureSensorChartView::MyTemperatureSensorChartView(QWidget *parent) : MyTemperatureChartView(parent)
{
    delete m_menu;
    m_menu = new MyTemperatureSensorChartMenu(this);
    setDragMode(QGraphicsView::NoDrag);
}

MyTemperatureSensorChartMenu *MyTemperatureSensorChartView::getSensorChartMenu() const
{
    return qobject_cast<MyTemperatureSensorChartMenu *>(m_menu);
}

void MyTemperatureSensorChartView::cb_context_menu_requested(QPoint pos)
{
    MyTemperatureSensorChartMenu *menu = getSensorChartMenu();
    if (!menu)
        return;
    menu->setClickedValue(chart()->mapToValue(QPointF(pos)));
    menu->popup(QCursor::pos());
    m_tooltip.hide();
}

void MyTemperatureSensorChartView::mousePressEvent(QMouseEvent *event)
{
    QChartView::mousePressEvent(event);
}

void MyTemperatureSensorChartView::mouseReleaseEvent(QMouseEvent *event)
{
    QChartView::mouseReleaseEvent(event);
}

void MyTemperatureSensorChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
}

void MyTemperatureSensorChartView::keyPressEvent(QKeyEvent *event)
{
    QGraphicsView::keyPressEvent(event);
}
