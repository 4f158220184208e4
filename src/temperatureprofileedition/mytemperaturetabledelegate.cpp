/*
 * Turns an edit in a table cell into a change of the profile's ranges. createEditor picks the
 * widget and its limits by column, setEditorData fills it from the row's range, and setModelData
 * puts a new range in place of the old one. The table row serves as the index of the range in the
 * model throughout.
 */
#include "mytemperaturetabledelegate.h"

#include <QDoubleSpinBox>
#include <QTimeEdit>

#include "mytemperatureconversions.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureseries.h"

namespace {

MyTemperatureProfileModel *profileModel(const QModelIndex &index)
{
    // index.model() is const, yet setModelData has to change the model. A model of another class
    // gives null, which the callers test for.
    return qobject_cast<MyTemperatureProfileModel *>(const_cast<QAbstractItemModel *>(index.model()));
}

} // namespace

QWidget *MyTemperatureTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                  const QModelIndex &index) const
{
    MyTemperatureProfileModel *model = profileModel(index);
    const int row = index.row();
    if (model && index.column() == 1 && row < model->getNumberOfSeries()) {
        auto *editor = new QTimeEdit(parent);
        editor->setDisplayFormat(QStringLiteral("hh:mm"));
        // The neighbours' starts bound the time, one minute clear of each: between rows starting
        // at 06:00 and 09:00 the editor accepts 06:01 to 08:59. The first row may go down to
        // 00:00, the last up to 23:59.
        editor->setMinimumTime(row > 0 ? model->getSeries(row - 1)->getStartQTime().addSecs(60) : QTime(0, 0));
        editor->setMaximumTime(row + 1 < model->getNumberOfSeries()
                                   ? model->getSeries(row + 1)->getStartQTime().addSecs(-60)
                                   : QTime(23, 59));
        return editor;
    }
    if (index.column() == 2) {
        auto *editor = new QDoubleSpinBox(parent);
        editor->setRange(TemperatureChart::kMinTemperature, TemperatureChart::kMaxTemperature);
        editor->setSuffix(QStringLiteral(" °C"));
        editor->setDecimals(1);
        return editor;
    }
    // A plain widget passes neither cast in setEditorData and setModelData, so such a cell loads
    // and stores nothing.
    return new QWidget(parent);
}

void MyTemperatureTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    MyTemperatureProfileModel *model = profileModel(index);
    if (!model || index.row() >= model->getNumberOfSeries())
        return;
    const MyTemperatureSeries *range = model->getSeries(index.row());
    if (auto *time = qobject_cast<QTimeEdit *>(editor); time && index.column() == 1)
        time->setTime(range->getStartQTime());
    else if (auto *value = qobject_cast<QDoubleSpinBox *>(editor); value && index.column() == 2)
        value->setValue(temperatureToShortText(range->getTemperature()).toDouble());
}

void MyTemperatureTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    MyTemperatureProfileModel *model = profileModel(index);
    const int row = index.row();
    if (!model || row >= model->getNumberOfSeries())
        return;
    MyTemperatureSeries *range = model->getSeries(row);
    // Copied out before the model is changed, since the new range is built from these figures
    // after the old one has been merged away.
    const double temperature = range->getTemperature();
    const double start = range->getStartTime();
    const double end = range->getEndTime();
    auto *time = qobject_cast<QTimeEdit *>(editor);
    auto *value = qobject_cast<QDoubleSpinBox *>(editor);
    if (index.column() == 1 && time) {
        const double t = slotTimeToHours(time->time());
        model->mergeWithPreviousSeries(row);
        auto *added = new MyTemperatureSeries(model->getChart());
        // The end stays and only the start moves: with t = 7.5 and end = 9 the width is 1.5. The
        // height takes the rectangle from the temperature to kMinTemperature.
        added->setRect(QRectF(t, temperature, end - t, TemperatureChart::kMinTemperature - temperature), false, false);
        model->addSeries(added, false);
    } else if (index.column() == 2 && value) {
        const double v = value->value();
        auto *added = new MyTemperatureSeries(model->getChart());
        added->setRect(QRectF(start, v, end - start, TemperatureChart::kMinTemperature - v), false, false);
        model->removeSeries(row);
        // Deleted only once control is back in the event loop, after the new range has been added.
        range->deleteLater();
        model->addSeries(added, false);
    }
}
