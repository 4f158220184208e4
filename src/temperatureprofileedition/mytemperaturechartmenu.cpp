/*
 * Offers adding or removing a range at the point of a day chart where the menu was requested. The
 * view chooses the visible actions and stores the clicked value before it opens the menu; the
 * triggered slots read that value later and change the profile through the view's model.
 */
#include "mytemperaturechartmenu.h"

#include "mytemperaturechart.h"
#include "mytemperaturechartview.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureseries.h"

MyTemperatureAbstractChartMenu::MyTemperatureAbstractChartMenu(MyTemperatureChartView *view)
    : QMenu(nullptr), m_view(view)
{
}

// Pure virtual in the class but still defined, because the destructors of derived classes call it.
MyTemperatureAbstractChartMenu::~MyTemperatureAbstractChartMenu() = default;

MyTemperatureChartMenu::MyTemperatureChartMenu(MyTemperatureChartView *view) : MyTemperatureAbstractChartMenu(view)
{
    m_add = addAction(tr("Add a range here"));
    m_remove = addAction(tr("Remove this range"));
    connect(m_add, &QAction::triggered, this, &MyTemperatureChartMenu::addSeriesOnClick);
    connect(m_remove, &QAction::triggered, this, &MyTemperatureChartMenu::removeSeriesOnClick);
}

void MyTemperatureChartMenu::showAllActions()
{
    m_add->setVisible(true);
    m_remove->setVisible(true);
}

void MyTemperatureChartMenu::showAddActionOnly()
{
    m_add->setVisible(true);
    m_remove->setVisible(false);
}

void MyTemperatureChartMenu::addSeriesOnClick(bool)
{
    MyTemperatureProfileModel *model = m_view ? m_view->getModel() : nullptr;
    if (!model)
        return;
    const int index = model->getSeriesIndexAtTime(m_clickedValue);
    if (index < 0)
        return;
    MyTemperatureSeries *under = model->getSeries(index);
    // The new range runs from the click to the end of the range under it: a click at 10 h in a
    // range ending at 18 h gives a width of 8.
    auto *added = new MyTemperatureSeries(m_view->getChart());
    added->setRect(QRectF(m_clickedValue.x(), m_clickedValue.y(), under->getEndTime() - m_clickedValue.x(),
                          under->getPoint(3).y() - m_clickedValue.y()),
                   false, true);
    model->addSeries(added, false);
}

void MyTemperatureChartMenu::removeSeriesOnClick(bool)
{
    MyTemperatureProfileModel *model = m_view ? m_view->getModel() : nullptr;
    if (!model)
        return;
    // A single range has no previous one to merge with, so the profile is reset instead.
    if (model->getNumberOfSeries() < 2) {
        model->resetProfile();
        return;
    }
    const int index = model->getSeriesIndexAt(m_clickedValue);
    if (index >= 0)
        model->mergeWithPreviousSeries(index);
}
