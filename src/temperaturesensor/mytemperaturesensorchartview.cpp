#include "mytemperaturesensorchartview.h"

#include "mytemperaturechart.h"

#include <QCursor>
#include <QIcon>

namespace {

// A picture given by its file is decoded as the icon is made, and a sensor
// window makes a menu for each of its eight days: the pictures are decoded
// once and shared.
struct MenuIcons {
    QIcon heating{QStringLiteral(":/PrgIcons/ThermometerHot")};
    QIcon cooling{QStringLiteral(":/PrgIcons/ThermometerCold")};
    QIcon copy{QIcon::fromTheme(QStringLiteral("edit-copy"), QIcon(QStringLiteral(":/PrgIcons/CopyPng")))};
};

const MenuIcons &menuIcons()
{
    static const MenuIcons icons;
    return icons;
}

} // namespace

MyTemperatureSensorChartMenu::MyTemperatureSensorChartMenu(MyTemperatureChartView *view)
    : MyTemperatureAbstractChartMenu(view)
{
    const MenuIcons &icons = menuIcons();
    m_eraseHeating = new QAction(icons.heating, tr("Erase heating profile"), this);
    m_eraseCooling = new QAction(icons.cooling, tr("Erase cooling profile"), this);
    m_eraseAll = new QAction(tr("Erase all profiles (week + comfort)"), this);
    m_copy = new QAction(icons.copy, tr("Copy profiles to other sensors"), this);
    addAction(m_eraseCooling);
    addAction(m_eraseHeating);
    addSeparator();
    addAction(m_eraseAll);
    addSeparator();
    addAction(m_copy);
}

// A sensor window holds a chart for each day of the week, and the installer
// sees one at a time: each is laid out when its day is first shown.
MyTemperatureSensorChartView::MyTemperatureSensorChartView(QWidget *parent)
    : MyTemperatureChartView(parent, ChartShown::WhenViewShown)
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
    menu->setClickedValue(getChart()->mapToValue(QPointF(pos)));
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
