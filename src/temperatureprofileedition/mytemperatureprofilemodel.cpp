/*
 * Keeps the temperature ranges of one day in m_series and mirrors them to a table and, when a
 * chart view is set, to its chart. An edit enters through addSeries, which appends, sorts and then
 * lets the resolver, gap filler and merger tidy the day; the heating and cooling loaders append
 * directly and skip those rules. getPlageList reads the list back as time slots for saving.
 * removeSeries only unlinks a range, so its caller has to free it. The preview of a running drag
 * sits in the same list without a table row.
 */
#include "mytemperatureprofilemodel.h"

#include <QBrush>
#include <QtCharts/QChart>

#include "mytemperaturechart.h"
#include "mytemperaturechartview.h"
#include "mytemperatureconversions.h"
#include "mytemperatureseries.h"

using namespace QtCharts;

MyTemperatureProfileModel::MyTemperatureProfileModel(QObject *parent)
    : QStandardItemModel(0, 3, parent), m_sorter(this), m_resolver(this), m_gapFiller(this), m_merger(this)
{
}

MyTemperatureProfileModel::~MyTemperatureProfileModel() = default;

QChart *MyTemperatureProfileModel::getChart() const
{
    return m_chartView ? m_chartView->getChart() : nullptr;
}

QVariant MyTemperatureProfileModel::data(const QModelIndex &index, int role) const
{
    // removeSeries shortens m_series before it removes the row, so for a moment the last row has
    // no range behind it and must answer with an empty value.
    if (!index.isValid() || index.row() >= m_series.size())
        return QVariant();
    const MyTemperatureSeries *range = m_series.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return index.row() + 1;
        if (index.column() == 1)
            return hoursToText(range->getStartTime());
        if (index.column() == 2)
            return temperatureToText(range->getTemperature());
        return QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QBrush(Qt::white);
    default:
        return QVariant();
    }
}

QVariant MyTemperatureProfileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case 0:
        return QStringLiteral("#");
    case 1:
        return tr("Start time");
    case 2:
        return QStringLiteral("°C");
    default:
        return QVariant();
    }
}

void MyTemperatureProfileModel::appendSeries(MyTemperatureSeries *series)
{
    m_series.append(series);
    appendRow(QList<QStandardItem *>());
    m_lastAdded = series;
    if (QChart *chart = getChart()) {
        chart->addSeries(series);
        // A series can only be attached to axes of a chart it already belongs to, so this has to
        // follow addSeries.
        series->attachAxes();
    }
}

void MyTemperatureProfileModel::appendSeriesWithoutAnimation(MyTemperatureSeries *series)
{
    QChart *chart = getChart();
    if (chart)
        chart->setAnimationOptions(QChart::NoAnimation);
    appendSeries(series);
    if (auto *own = qobject_cast<MyTemperatureChart *>(chart))
        own->restoreAnimations();
    else if (chart)
        chart->setAnimationOptions(QChart::SeriesAnimations);
}

// The model takes the range over: one without width is released here.
void MyTemperatureProfileModel::addSeries(MyTemperatureSeries *series, const bool &raw)
{
    if (!series || !series->isValid()) {
        delete series;
        return;
    }
    appendSeries(series);
    sortSeries();
    // The rules need the sorted list and run in this order: overlaps with the new range, then
    // holes, then equal neighbours. With raw set the range keeps the shape it was given.
    if (!raw) {
        m_resolver.resolve(m_lastAdded);
        m_gapFiller.fill(m_lastAdded);
        m_merger.merge();
    }
    // The rules may move the new range or take it out of the list, so its index is looked up
    // afresh; at -1 nothing is selected and seriesAdded is not sent.
    const int position = m_series.indexOf(series);
    if (position >= 0) {
        selectSeries(position);
        emit seriesAdded(series);
    }
    emit layoutChanged();
}

// Takes the range out of the list, the chart and the table but does not delete it. An index out of
// range changes nothing.
void MyTemperatureProfileModel::removeSeries(const int &index)
{
    if (index < 0 || index >= m_series.size())
        return;
    MyTemperatureSeries *range = m_series.takeAt(index);
    if (range == m_selected)
        m_selected = nullptr;
    if (range->chart())
        range->chart()->removeSeries(range);
    // The preview got no row in startPreviewSeries, so removing one for it could drop the row of a
    // real range.
    if (range != m_preview && index < rowCount())
        removeRow(index);
    emit seriesRemoved();
    emit layoutChanged();
}

// Gives the range the temperature of the one before it and lets the merger join the two. With 0 to
// 6 h at 15 °C and 6 to 8 h at 20 °C, index 1 first becomes 15 °C, then both form one range from 0
// to 8 h. The first range has no neighbour and is set to 0 °C from midnight.
void MyTemperatureProfileModel::mergeWithPreviousSeries(const int &index)
{
    if (index < 0 || index >= m_series.size())
        return;
    MyTemperatureSeries *range = m_series.at(index);
    if (index > 0) {
        const MyTemperatureSeries *previous = m_series.at(index - 1);
        range->setTopLeft(previous->getPoint(2).x(), previous->getTemperature());
        range->setTopRight(range->getPoint(2).x(), previous->getTemperature());
    } else {
        range->setTopLeft(0.0, 0.0);
        range->setTopRight(range->getEndTime(), 0.0);
    }
    m_merger.merge();
}

void MyTemperatureProfileModel::resetProfile()
{
    // Emptied from the end, so no remaining range has to move up. The preview is unlinked but not
    // deleted, since m_preview still points to it and removePreviewSeries frees it later.
    while (!m_series.isEmpty()) {
        MyTemperatureSeries *range = m_series.last();
        removeSeries(m_series.size() - 1);
        if (range != m_preview)
            range->deleteLater();
    }
    m_lastAdded = nullptr;
}

// A slot stores only its start, so it ends where the next begins. Starts at 0:00, 6:30 and 22:00
// give (0, 6.5), (6.5, 22) and (22, 24); a null profile gives an empty list.
QList<QPair<double, double>>
MyTemperatureProfileModel::slotSpans(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    QList<QPair<double, double>> spans;
    if (!profile)
        return spans;
    const QList<MyTempPlageItem> &plages = profile->getPlages();
    for (int i = 0; i < plages.size(); ++i) {
        const double start = slotTimeToHours(plages.at(i).getTime());
        const double end =
            i + 1 < plages.size() ? slotTimeToHours(plages.at(i + 1).getTime()) : TemperatureChart::kDayHours;
        spans.append({start, end});
    }
    return spans;
}

// Returns the number of stored slots, not of ranges: addSeries applies its rules to each slot, so
// equal neighbours may end up merged. A null profile leaves the day empty and returns 0.
int MyTemperatureProfileModel::loadProfile(QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    resetProfile();
    const QList<QPair<double, double>> spans = slotSpans(profile);
    for (int i = 0; i < spans.size(); ++i) {
        const double temperature = profile->getPlages().at(i).getTemp();
        auto *range = new MyTemperatureSeries(getChart());
        // The height is negative because the range hangs down from its temperature: at 20 °C over
        // a scale bottom of -20 °C it is -20 - 20 = -40.
        range->setRect(QRectF(spans.at(i).first, temperature, spans.at(i).second - spans.at(i).first,
                              TemperatureChart::kMinTemperature - temperature),
                       false, false);
        addSeries(range, false);
    }
    return spans.size();
}

QString MyTemperatureProfileModel::whySlotsChange(const QList<MyTempPlageItem> &plages)
{
    for (int i = 0; i < plages.size(); ++i) {
        const QTime time = plages.at(i).getTime();
        const double temperature = plages.at(i).getTemp();
        if (!time.isValid())
            return tr("time slot %1 has no valid start time").arg(i + 1);
        const QString at = time.toString(QStringLiteral("H:mm"));
        if (time.second() != 0 || time.msec() != 0)
            return tr("the time slot at %1 starts within a minute (%2)").arg(at, time.toString(QStringLiteral("H:mm:ss")));
        if (i == 0 && time != QTime(0, 0))
            return tr("the first time slot starts at %1, not at 0:00").arg(at);
        // Written as a negated range test so that NaN, which fails both comparisons, is refused as
        // well.
        if (!(temperature >= TemperatureChart::kMinTemperature && temperature <= TemperatureChart::kMaxTemperature))
            return tr("the temperature of the time slot at %1 lies outside -20 to 100 °C").arg(at);
        if (i == 0)
            continue;
        const MyTempPlageItem &previous = plages.at(i - 1);
        if (previous.getTime().isValid() && time <= previous.getTime())
            return tr("the time slot at %1 does not start after the one before it (%2)")
                .arg(at, previous.getTime().toString(QStringLiteral("H:mm")));
        // Compares the short texts rather than the doubles, so stored values that read the same
        // count as equal neighbours.
        if (temperatureToShortText(temperature) == temperatureToShortText(previous.getTemp()))
            return tr("the time slot at %1 has the temperature of the one before it").arg(at);
    }
    return QString();
}

// Checks twice: whySlotsChange rejects known cases before anything is loaded, then the loaded day
// is read back and compared with the slots. Any reason leaves the model empty, also of the profile
// shown before. A null profile is accepted as one without slots.
QString MyTemperatureProfileModel::loadProfileAsStored(QExplicitlySharedDataPointer<MyTempProfileItem> profile)
{
    const QList<MyTempPlageItem> plages = profile ? profile->getPlages() : QList<MyTempPlageItem>();
    QString why = whySlotsChange(plages);
    if (why.isEmpty()) {
        loadProfile(profile);
        // what the chart shows is what a save writes: it must be what was read
        if (getPlageList() != plages)
            why = tr("the chart would not keep its time slots as they are");
    }
    if (!why.isEmpty())
        resetProfile();
    return why;
}

template <typename Kind>
void MyTemperatureProfileModel::clearSeriesOfKind()
{
    int i = 0;
    while (i < m_series.size()) {
        MyTemperatureSeries *range = m_series.at(i);
        if (!dynamic_cast<Kind *>(range)) {
            ++i;
            continue;
        }
        removeSeries(i);
        range->deleteLater();
    }
}

// The id is reset and announced before the ranges go, so a direct listener to profileChanged reads
// -1 while the old ranges are still listed.
void MyTemperatureProfileModel::clearHeatingProfile()
{
    m_heatingProfileId = -1;
    emit profileChanged();
    clearSeriesOfKind<MyTemperatureHeatingSeries>();
}

void MyTemperatureProfileModel::clearCoolingProfile()
{
    m_coolingProfileId = -1;
    emit profileChanged();
    clearSeriesOfKind<MyTemperatureCoolingSeries>();
}

// Heating slots run up from the bottom of the scale to their set point,
// cooling slots from their set point up to 100. No rules apply: the
// profile is drawn as stored.
template <typename Kind>
void MyTemperatureProfileModel::appendProfileSlots(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile,
                                                   const QColor &colour)
{
    const bool cooling = std::is_same<Kind, MyTemperatureCoolingSeries>::value;
    const QList<QPair<double, double>> spans = slotSpans(profile);
    for (int i = 0; i < spans.size(); ++i) {
        const double temperature = profile->getPlages().at(i).getTemp();
        const double start = spans.at(i).first;
        const double width = spans.at(i).second - start;
        auto *range = new Kind(getChart());
        range->setColor(colour);
        // Both heights are negative: cooling at 26 °C gives 26 - 100 = -74, so the range spans 100
        // down to 26; heating at 20 °C gives -40 and spans 20 down to -20.
        if (cooling)
            range->setRect(QRectF(start, TemperatureChart::kMaxTemperature, width,
                                  temperature - TemperatureChart::kMaxTemperature),
                           false, false);
        else
            range->setRect(QRectF(start, temperature, width, TemperatureChart::kMinTemperature - temperature), false,
                           false);
        // Appended directly, because addSeries would treat heating and cooling ranges at the same
        // hours as overlaps.
        appendSeriesWithoutAnimation(range);
    }
}

void MyTemperatureProfileModel::loadHeatingProfile(QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    clearHeatingProfile();
    if (!profile)
        return;
    appendProfileSlots<MyTemperatureHeatingSeries>(profile, QColor(255, 0, 0));
    m_heatingProfileId = profile->getId();
    emit profileChanged();
    if (m_chartView)
        m_chartView->autoScaleWeekChart();
}

void MyTemperatureProfileModel::loadCoolingProfile(QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    clearCoolingProfile();
    if (!profile)
        return;
    appendProfileSlots<MyTemperatureCoolingSeries>(profile, QColor(0, 0, 255));
    m_coolingProfileId = profile->getId();
    emit profileChanged();
    if (m_chartView)
        m_chartView->autoScaleWeekChart();
}

// An index out of range leaves the current selection alone, which is what stops
// selectPreviousSeries and selectNextSeries at the ends of the day.
void MyTemperatureProfileModel::selectSeries(const int &index)
{
    if (index < 0 || index >= m_series.size())
        return;
    deselectSeries(m_series.indexOf(m_selected));
    m_series.at(index)->setSelectedColor();
    m_selected = m_series.at(index);
    emit selectedSeries(index);
}

// Expects the index of the selected range, since m_selected is cleared whichever valid index is
// given.
void MyTemperatureProfileModel::deselectSeries(const int &index)
{
    if (index < 0 || index >= m_series.size())
        return;
    m_series.at(index)->restoreColor();
    m_selected = nullptr;
}

void MyTemperatureProfileModel::selectPreviousSeries()
{
    selectSeries(m_series.indexOf(m_selected) - 1);
}

// With nothing selected the index is -1 + 1 = 0, so the first range is chosen;
// selectPreviousSeries then asks for -2 and does nothing.
void MyTemperatureProfileModel::selectNextSeries()
{
    selectSeries(m_series.indexOf(m_selected) + 1);
}

int MyTemperatureProfileModel::getSeriesIndexAt(const QPointF &value) const
{
    for (int i = 0; i < m_series.size(); ++i)
        if (m_series.at(i)->contains(value))
            return i;
    return -1;
}

int MyTemperatureProfileModel::getSeriesIndexAtTime(const QPointF &value) const
{
    for (int i = 0; i < m_series.size(); ++i)
        if (m_series.at(i)->containsTime(float(value.x())))
            return i;
    return -1;
}

bool MyTemperatureProfileModel::containsSeriesAt(const QPointF &value) const
{
    return getSeriesIndexAt(value) >= 0;
}

// Starts from the top of the scale, so an empty list gives 100 °C here and -20 °C from
// getMaximumTemperature: a minimum above the maximum means there is no range.
double MyTemperatureProfileModel::getMinimumTemperature() const
{
    double lowest = TemperatureChart::kMaxTemperature;
    for (const MyTemperatureSeries *range : m_series)
        lowest = qMin(lowest, range->getTemperature());
    return lowest;
}

double MyTemperatureProfileModel::getMaximumTemperature() const
{
    double highest = TemperatureChart::kMinTemperature;
    for (const MyTemperatureSeries *range : m_series)
        highest = qMax(highest, range->getTemperature());
    return highest;
}

// The preview joins the list and the chart, but m_lastAdded and the rules are not touched. An open
// preview is dropped first, so there is at most one.
void MyTemperatureProfileModel::startPreviewSeries(const int &x, const int &y)
{
    removePreviewSeries();
    m_preview = new MyTemperaturePreviewSeries(getChart());
    m_preview->setRect(QRectF(x, y, 0, 0), true, true);
    m_series.append(m_preview);
    if (QChart *chart = getChart()) {
        chart->addSeries(m_preview);
        m_preview->attachAxes();
    }
    emit layoutChanged();
}

void MyTemperatureProfileModel::movePreviewSeries(const int &x, const int &y)
{
    if (m_preview)
        m_preview->updateToPosition(x, y);
}

void MyTemperatureProfileModel::endPreviewSeries(const int &x, const int &y)
{
    if (!m_preview)
        return;
    MyTemperaturePreviewSeries *preview = m_preview;
    preview->updateToPosition(x, y);
    // The preview has to leave the list while m_preview still names it, as removeSeries uses that
    // to spare the table row.
    removeSeries(m_series.indexOf(preview));
    m_preview = nullptr;
    // The final range is built from the preview, which is therefore freed last. A drag without
    // width gives an invalid range that addSeries deletes.
    addSeries(new MyTemperatureSeries(preview), false);
    preview->deleteLater();
}

void MyTemperatureProfileModel::removePreviewSeries()
{
    if (!m_preview)
        return;
    MyTemperaturePreviewSeries *preview = m_preview;
    const int position = m_series.indexOf(preview);
    if (position >= 0)
        removeSeries(position);
    m_preview = nullptr;
    preview->deleteLater();
}

// No end times are returned, so the ranges have to be sorted and without holes: 0 to 6.5 h at 17
// °C and 6.5 to 24 h at 20 °C become 0:00 with 17 and 6:30 with 20.
QList<MyTempPlageItem> MyTemperatureProfileModel::getPlageList() const
{
    QList<MyTempPlageItem> plages;
    for (const MyTemperatureSeries *range : m_series) {
        MyTempPlageItem plage;
        plage.setTime(range->getStartQTime());
        plage.setTemp(range->getTemperature());
        plages.append(plage);
    }
    return plages;
}
