#include "mytemperaturerangerules.h"

#include "mytemperatureconversions.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureseries.h"

void MyTemperatureSeriesSorter::sort()
{
    const int last = m_model->getNumberOfSeries() - 1;
    for (int i = 0; i < last; ++i)
        if (m_model->getSeries(i)->getEndTime() > m_model->getSeries(last)->getEndTime())
            m_model->swapSeries(i, last);
}

void MyTemperatureOverlapCheck::checkOther(const MyTemperatureSeries *x) const
{
    if (x == m_added)
        throw SameSeries();
}

bool MyTemperatureOverlapCheck::strictlyContains(const MyTemperatureSeries *x) const
{
    return x->getStartTime() < m_added->getStartTime() && x->getEndTime() > m_added->getEndTime();
}

bool MyTemperatureOverlapCheck::isCoveredBy(const MyTemperatureSeries *x) const
{
    return x->getStartTime() >= m_added->getStartTime() && x->getEndTime() <= m_added->getEndTime();
}

bool MyTemperatureOverlapCheck::isApart(const MyTemperatureSeries *x) const
{
    return !(x->getEndTime() > m_added->getStartTime() && x->getStartTime() < m_added->getEndTime());
}

bool MyTemperatureOverlapCheck::startsInside(const MyTemperatureSeries *x) const
{
    return x->getStartTime() >= m_added->getStartTime() && x->getStartTime() < m_added->getEndTime();
}

bool MyTemperatureOverlapCheck::endsInside(const MyTemperatureSeries *x) const
{
    return x->getEndTime() <= m_added->getEndTime() && x->getEndTime() > m_added->getStartTime();
}

void MyTemperatureOverlapCheck::split(int index)
{
    MyTemperatureSeries *x = m_model->getSeries(index);
    // the two pieces keep the range as it was, typed off the grid or not
    MyTemperatureSeries copy(x, false);
    m_model->removeSeries(index);
    x->deleteLater();
    auto *left = new MyTemperatureSeries(&copy, false);
    left->setTopRight(m_added->getStartTime(), copy.getTemperature());
    left->setBottomRight(m_added->getStartTime(), copy.getBottom());
    auto *right = new MyTemperatureSeries(&copy, false);
    right->setBottomLeft(m_added->getEndTime(), copy.getBottom());
    right->setTopLeft(m_added->getEndTime(), copy.getTemperature());
    m_model->addSeries(left, true);
    m_model->addSeries(right, true);
}

void MyTemperatureOverlapCheck::moveStartToEnd(MyTemperatureSeries *x)
{
    const double end = m_added->getPoint(2).x();
    x->setBottomLeft(end, x->getBottom());
    x->setTopLeft(end, x->getTemperature());
}

void MyTemperatureOverlapCheck::moveEndToStart(MyTemperatureSeries *x)
{
    const double start = m_added->getPoint(1).x();
    x->setTopRight(start, x->getTemperature());
    x->setBottomRight(start, x->getBottom());
}

void MyTemperatureOverlapResolver::resolve(MyTemperatureSeries *added)
{
    if (!added)
        return;
    int i = 0;
    while (m_model->getNumberOfSeries() > 1 && i < m_model->getNumberOfSeries()) {
        MyTemperatureSeries *x = m_model->getSeries(i);
        MyTemperatureOverlapCheck check(m_model, added);
        try {
            check.checkOther(x);
        } catch (const MyTemperatureOverlapCheck::SameSeries &) {
            ++i;
            continue;
        }
        if (check.strictlyContains(x)) {
            check.split(i);
        } else if (check.isCoveredBy(x)) {
            m_model->removeSeries(i);
            x->deleteLater();
            continue;
        } else if (check.isApart(x)) {
        } else if (check.startsInside(x)) {
            check.moveStartToEnd(x);
        } else if (check.endsInside(x)) {
            check.moveEndToStart(x);
        }
        ++i;
    }
}

void MyTemperatureGapFiller::addFiller(double from, double to)
{
    auto *filler = new MyTemperatureSeries(m_model->getChart());
    // Not snapped: the hole runs between starts that may lie off the grid,
    // and a snapped filler would overlap a neighbour or leave part of it.
    filler->setRect(QRectF(from, 0, to - from, TemperatureChart::kMinTemperature), false, false);
    m_model->addSeries(filler, false);
}

void MyTemperatureGapFiller::fill(MyTemperatureSeries *added)
{
    const int position = m_model->getSeriesList().indexOf(added);
    if (position < 0)
        return;
    const int last = m_model->getNumberOfSeries() - 1;
    const double start = added->getStartTime();
    const double end = added->getEndTime();
    if (position == 0 && start > 0)
        addFiller(0.0, start);
    else if (position > 0 && start > m_model->getSeries(position - 1)->getEndTime())
        addFiller(m_model->getSeries(position - 1)->getEndTime(), start);
    if (position == last && end < TemperatureChart::kDayHours)
        addFiller(end, TemperatureChart::kDayHours);
    m_model->sortSeries();
}

void MyTemperatureRangeMerger::merge()
{
    int i = 1;
    while (i < m_model->getNumberOfSeries()) {
        MyTemperatureSeries *previous = m_model->getSeries(i - 1);
        MyTemperatureSeries *range = m_model->getSeries(i);
        if (temperatureToShortText(previous->getTemperature()) != temperatureToShortText(range->getTemperature())) {
            ++i;
            continue;
        }
        previous->setTopRight(range->getPoint(2).x(), range->getPoint(2).y());
        previous->setBottomRight(range->getPoint(3).x(), range->getPoint(3).y());
        m_model->removeSeries(i);
        range->deleteLater();
    }
}
