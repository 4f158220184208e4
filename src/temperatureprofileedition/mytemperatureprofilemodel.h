#ifndef MYTEMPERATUREPROFILEMODEL_H
#define MYTEMPERATUREPROFILEMODEL_H

#include <QColor>
#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QStandardItemModel>

#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "mytemperaturerangerules.h"

namespace QtCharts {
class QChart;
}
class MyTemperatureChartView;
class MyTemperaturePreviewSeries;
class MyTemperatureSeries;

// The ranges of one day, ordered by end time, one row each for the table:
// one profile in the profile editor, a heating and a cooling profile in a
// day chart of the sensor window. Every addition goes through the rules that
// keep the day without overlaps, holes or equal neighbours.
class MyTemperatureProfileModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit MyTemperatureProfileModel(QObject *parent = nullptr);
    ~MyTemperatureProfileModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void setChartView(MyTemperatureChartView *view) { m_chartView = view; }
    QtCharts::QChart *getChart() const;
    MyTemperatureChartView *getChartView() const { return m_chartView; }

    int getNumberOfSeries() const { return m_series.size(); }
    bool isEmpty() const { return m_series.isEmpty(); }
    MyTemperatureSeries *&getSeries(const int &index) { return m_series[index]; }
    const QList<MyTemperatureSeries *> &getSeriesList() const { return m_series; }
    MyTemperatureSeries *getLastAdded() const { return m_lastAdded; }

    void addSeries(MyTemperatureSeries *series, const bool &raw);
    void removeSeries(const int &index);
    void mergeWithPreviousSeries(const int &index);
    void resetProfile();
    int loadProfile(QExplicitlySharedDataPointer<MyTempProfileItem> profile);
    // Loads a stored profile for editing only when the chart keeps its time
    // slots as they are, so that saving it untouched writes them back; else
    // the model is left empty and the answer says why it was refused (empty
    // when loaded).
    QString loadProfileAsStored(QExplicitlySharedDataPointer<MyTempProfileItem> profile);
    // Why the chart would not keep these time slots as they are; empty when
    // it would.
    static QString whySlotsChange(const QList<MyTempPlageItem> &plages);

    void selectSeries(const int &index);
    void selectPreviousSeries();
    void selectNextSeries();
    void deselectSeries(const int &index);

    int getSeriesIndexAt(const QPointF &value) const;
    int getSeriesIndexAtTime(const QPointF &value) const;
    bool containsSeriesAt(const QPointF &value) const;
    double getMinimumTemperature() const;
    double getMaximumTemperature() const;

    void startPreviewSeries(const int &x, const int &y);
    void movePreviewSeries(const int &x, const int &y);
    void endPreviewSeries(const int &x, const int &y);
    void removePreviewSeries();

    QList<MyTempPlageItem> getPlageList() const;

    void loadHeatingProfile(QExplicitlySharedDataPointer<MyTempProfileItem> &profile);
    void loadCoolingProfile(QExplicitlySharedDataPointer<MyTempProfileItem> &profile);
    void clearHeatingProfile();
    void clearCoolingProfile();
    int getHeatingProfileId() const { return m_heatingProfileId; }
    int getCoolingProfileId() const { return m_coolingProfileId; }

    void appendSeries(MyTemperatureSeries *series);
    void appendSeriesWithoutAnimation(MyTemperatureSeries *series);
    void swapSeries(const int &i, const int &j) { m_series.swapItemsAt(i, j); }
    void sortSeries() { m_sorter.sort(); }

signals:
    void profileChanged();
    void seriesAdded(MyTemperatureSeries *pSeries);
    void seriesRemoved();
    void selectedSeries(int index);

private:
    // (start, end) of each slot of a profile, the last to midnight.
    static QList<QPair<double, double>> slotSpans(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile);
    template <typename Kind>
    void clearSeriesOfKind();
    template <typename Kind>
    void appendProfileSlots(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile, const QColor &colour);

    QList<MyTemperatureSeries *> m_series;
    MyTemperatureSeries *m_lastAdded = nullptr;
    MyTemperatureSeries *m_selected = nullptr;
    MyTemperaturePreviewSeries *m_preview = nullptr;
    MyTemperatureChartView *m_chartView = nullptr;
    MyTemperatureSeriesSorter m_sorter;
    MyTemperatureOverlapResolver m_resolver;
    MyTemperatureGapFiller m_gapFiller;
    MyTemperatureRangeMerger m_merger;
    int m_heatingProfileId = -1;
    int m_coolingProfileId = -1;
};

#endif // MYTEMPERATUREPROFILEMODEL_H
