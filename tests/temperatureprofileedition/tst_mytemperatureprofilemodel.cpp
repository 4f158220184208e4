/*
 * Drives the temperature profile model together with a real chart view, from loading and drawing
 * to the time slots it gives back. Tests put ranges in through a loader, addSeries(), the chart
 * menu or mouse events, then read them back as plain (start, end, temperature) tuples, table rows
 * or stored slots. Throughout, the day is expected as adjoining ranges from 0 to 24 hours, with
 * neighbours of equal temperature merged. Most tests build their own ChartFixture, which links
 * view and model both ways, so no ranges pass from one test to the next.
 */
#include <QtTest>

#include <QDialog>
#include <QRandomGenerator>
#include <QtCharts/QChart>

#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "mytemperaturechart.h"
#include "mytemperaturechartmenu.h"
#include "mytemperaturechartview.h"
#include "mytemperatureconversions.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperatureseries.h"

namespace {

using Span = std::tuple<double, double, double>; // start, end, temperature

// Builds a profile from start times and temperatures. A slot has no end of its own: it lasts until
// the next start, or to the end of the day. Nothing is sorted or checked here, so tests can also
// build profiles that the model has to refuse.
QExplicitlySharedDataPointer<MyTempProfileItem> profileOf(const QList<QPair<QTime, double>> &entries)
{
    QExplicitlySharedDataPointer<MyTempProfileItem> profile(new MyTempProfileItem);
    QList<MyTempPlageItem> plages;
    for (const auto &slot : entries) {
        MyTempPlageItem plage;
        plage.setTime(slot.first);
        plage.setTemp(slot.second);
        plages << plage;
    }
    profile->setPlages(plages);
    return profile;
}

// A model on a real chart view, as the profile window builds it.
struct ChartFixture {
    // Declared before the model, the view is destroyed after it, so the view and its chart still
    // exist while the model is torn down.
    MyTemperatureChartView view;
    MyTemperatureProfileModel model;
    ChartFixture()
    {
        MyTemperatureChart::setAnimationsEnabled(false);
        // The link is needed in both directions: the view reaches the model for mouse and key
        // input, the model reaches the view's chart for its ranges.
        view.setModel(&model);
        model.setChartView(&view);
    }
    // Copies the values out, because a later call on the model may delete the series themselves.
    // Comparing the tuples compares doubles exactly, so the expected values have to be the very
    // hundredths the model works with, such as 10.19.
    QList<Span> spans() const
    {
        QList<Span> result;
        for (const MyTemperatureSeries *range : model.getSeriesList())
            result << Span(range->getStartTime(), range->getEndTime(), range->getTemperature());
        return result;
    }
    // A range drawn on the chart's steps, or typed as it is (snap false).
    MyTemperatureSeries *range(double start, double end, double temperature, bool snap = true)
    {
        // The caller passes the new range to addSeries(), which takes it over.
        auto *added = new MyTemperatureSeries(view.getChart());
        // The rectangle starts at the temperature and its height is negative, reaching down to the
        // bottom of the scale: for 21 °C above a bottom of -20 the height is -41.
        added->setRect(QRectF(start, temperature, end - start, TemperatureChart::kMinTemperature - temperature), false,
                       snap);
        return added;
    }
    // Joins a table row's three cells, number, start time and temperature, into one text to
    // compare.
    QString row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < 3; ++c)
            cells << model.data(model.index(r, c)).toString();
        return cells.join(QStringLiteral(" | "));
    }
};

} // namespace

Q_DECLARE_METATYPE(Span)
Q_DECLARE_METATYPE(QList<Span>)
using Slots = QList<QPair<QTime, double>>;
// The alias is needed because the macro would take the comma inside the type for a second
// argument. The declaration lets the type serve as a test data column.
Q_DECLARE_METATYPE(Slots)

using QtCharts::QChart;

class TestMyTemperatureProfileModel : public QObject
{
    Q_OBJECT

private slots:
    void emptyModel()
    {
        ChartFixture f;
        QVERIFY(f.model.isEmpty());
        // With no range to look at, the two limits come back crossed over: the maximum is the
        // bottom of the scale and the minimum its top, as if a search had found nothing to replace
        // its start values.
        QCOMPARE(f.model.getMaximumTemperature(), -20.0);
        QCOMPARE(f.model.getMinimumTemperature(), 100.0);
        // There is neither a selection nor a range to step to, and the call has to cope with that.
        f.model.selectPreviousSeries();
        f.view.autoScale();
        // An empty chart still gets a usable axis: three ticks from 0 to 20 are 10 degrees apart.
        QCOMPARE(f.view.getChart()->getAxisY()->min(), 0.0);
        QCOMPARE(f.view.getChart()->getAxisY()->max(), 20.0);
        QCOMPARE(f.view.getChart()->getAxisY()->tickCount(), 3);
        QVERIFY(!MyTemperatureSeries(f.view.getChart()).isValid());
    }

    // Loading shows the day from midnight, with neighbours of equal
    // temperature as one range; the table reads the ranges.
    void loadingAProfile()
    {
        ChartFixture f;
        QCOMPARE(f.model.loadProfile(profileOf({{QTime(6, 0), 20}})), 1);
        // One stored slot shows as two ranges: the time before 6:00 is filled with 0 °C, and the
        // slot itself runs on to 24.
        QCOMPARE(f.spans(), (QList<Span>{{0, 6, 0}, {6, 24, 20}}));
        QCOMPARE(f.row(0), QStringLiteral("1 | 0:00 | 0 °C"));
        QCOMPARE(f.row(1), QStringLiteral("2 | 6:00 | 20 °C"));
        QCOMPARE(f.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Start time"));
        QVERIFY(!f.model.headerData(0, Qt::Vertical).isValid());

        // The slots at 0:00 and 8:00 share 18 °C and become one range, so three loaded slots come
        // back as two. loadProfileAsStored() refuses such a profile instead.
        f.model.loadProfile(profileOf({{QTime(0, 0), 18}, {QTime(8, 0), 18}, {QTime(17, 0), 21}}));
        QCOMPARE(f.spans(), (QList<Span>{{0, 17, 18}, {17, 24, 21}}));
        const QList<MyTempPlageItem> plages = f.model.getPlageList();
        QCOMPARE(plages.size(), 2);
        QCOMPARE(plages.at(1).getTime(), QTime(17, 0));
        QCOMPARE(plages.at(1).getTemp(), 21.0);
        f.model.loadProfile(profileOf({{QTime(0, 0), 15}, {QTime(17, 0), 21}}));
        f.view.autoScale();
        QCOMPARE(f.view.getChart()->getAxisY()->min(), 0.0);
        // The highest range is at 21 °C, and the axis leaves room above it: up to 40, with five
        // ticks 10 degrees apart.
        QCOMPARE(f.view.getChart()->getAxisY()->max(), 40.0);
        QCOMPARE(f.view.getChart()->getAxisY()->tickCount(), 5);
    }

    void storedProfileLoadsAsReadOrIsRefused_data()
    {
        QTest::addColumn<Slots>("stored");
        QTest::addColumn<QString>("refusal"); // a part of the reason; empty: loaded as read
        // 6:07 and 20.5 °C fit neither the five-minute nor the one-degree steps of drawing, but
        // stored values are taken unsnapped.
        QTest::newRow("whole day, off the grid")
            << Slots{{QTime(0, 0), 18}, {QTime(6, 7), 20.5}, {QTime(22, 0), 16}} << QString();
        QTest::newRow("one slot") << Slots{{QTime(0, 0), 20}} << QString();
        // An empty profile counts as loaded: it shows no range and gives back an empty list.
        QTest::newRow("no slot") << Slots{} << QString();
        // 0:06 is 0.10 h and the 0:05 after it 0.09 h, so the third start lies before the second.
        QTest::newRow("starts that overlap as hours") << Slots{{QTime(0, 0), 18}, {QTime(0, 6), 20}, {QTime(0, 5), 21},
                                                               {QTime(6, 0), 19}}
                                                      << QStringLiteral("does not start after the one before it");
        QTest::newRow("zero-length slot") << Slots{{QTime(0, 0), 18}, {QTime(6, 0), 20}, {QTime(6, 0), 21}}
                                          << QStringLiteral("does not start after the one before it");
        // 5 minutes 24 seconds are 0.09 h, the same value as 0:05, so the seconds would be lost
        // when saving back.
        QTest::newRow("start within a minute") << Slots{{QTime(0, 0), 18}, {QTime(0, 5, 24), 20}}
                                               << QStringLiteral("starts within a minute (0:05:24)");
        // The chart would put a 0 °C range in front, and one stored slot would be saved as two.
        QTest::newRow("first slot after midnight") << Slots{{QTime(6, 0), 20}}
                                                   << QStringLiteral("the first time slot starts at 6:00");
        // Merging would turn these three slots into two.
        QTest::newRow("equal neighbours") << Slots{{QTime(0, 0), 18}, {QTime(8, 0), 18}, {QTime(17, 0), 21}}
                                          << QStringLiteral("has the temperature of the one before it");
        QTest::newRow("below the scale") << Slots{{QTime(0, 0), -25}} << QStringLiteral("outside -20 to 100");
        QTest::newRow("above the scale") << Slots{{QTime(0, 0), 18}, {QTime(7, 0), 127}}
                                         << QStringLiteral("outside -20 to 100");
        // The reason counts slots from one, so the second entry is "time slot 2".
        QTest::newRow("no start time") << Slots{{QTime(0, 0), 18}, {QTime(), 20}}
                                       << QStringLiteral("time slot 2 has no valid start time");
    }
    // A stored profile is edited only as it was read: the ranges it shows
    // save back its own time slots; one the chart would change is refused,
    // saying why, and leaves the chart empty.
    void storedProfileLoadsAsReadOrIsRefused()
    {
        QFETCH(Slots, stored);
        QFETCH(QString, refusal);
        ChartFixture f;
        const QExplicitlySharedDataPointer<MyTempProfileItem> profile = profileOf(stored);
        // An empty text means the profile was loaded; otherwise it holds the reason for the
        // refusal.
        const QString why = f.model.loadProfileAsStored(profile);
        if (refusal.isEmpty()) {
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QCOMPARE(f.model.getPlageList(), profile->getPlages());
        } else {
            QVERIFY2(why.contains(refusal), qPrintable(why));
            QVERIFY(f.model.isEmpty());
        }
    }

    // Whatever a file holds, the editor either shows what saves back the
    // same time slots or refuses it.
    void anyStoredProfileSavesBackWhatItRead()
    {
        ChartFixture f;
        // The fixed seed gives the same profiles in each run of the test, so a failure can be
        // repeated.
        QRandomGenerator random(91);
        // Mixes values outside the scale (-25, 101), its two ends, equal candidates for
        // neighbours, and fractions down to 20.04.
        const QList<double> temperatures{-25, -20, 0, 18, 18.5, 20, 20.04, 21, 100, 101};
        for (int run = 0; run < 400; ++run) {
            QList<QPair<QTime, double>> stored;
            const int count = random.bounded(5);
            for (int i = 0; i < count; ++i) {
                // Starts fall on minutes 0, 2, 4 or 6 of an hour, close enough to collide at
                // times; about one in eight also carries 30 seconds, which has to be refused.
                const QTime start(random.bounded(24), random.bounded(4) * 2, random.bounded(8) == 0 ? 30 : 0);
                // A random start is seldom exactly midnight, so without this nearly all profiles
                // would be refused for their first slot and few would reach the comparison.
                stored << qMakePair(run % 3 == 0 && i == 0 ? QTime(0, 0) : start,
                                    temperatures.at(random.bounded(temperatures.size())));
            }
            // Half of the runs are put in order so that they can load; the others mostly test
            // starts that go backwards.
            if (run % 2 == 0)
                std::sort(stored.begin(), stored.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
            const QExplicitlySharedDataPointer<MyTempProfileItem> profile = profileOf(stored);
            const QString why = f.model.loadProfileAsStored(profile);
            // The fixture is shared by all runs, so a refusal must also clear what an earlier run
            // had loaded.
            if (why.isEmpty())
                QCOMPARE(f.model.getPlageList(), profile->getPlages());
            else
                QVERIFY(f.model.isEmpty());
        }
    }

    // Every start minute of the day loads, shows and saves as itself, with
    // no extra range before it.
    void everyStartMinuteSurvivesLoading()
    {
        ChartFixture f;
        // Starts at 1, because minute 0 would give two slots with the same start.
        for (int minute = 1; minute < 24 * 60; ++minute) {
            const QTime start = QTime(0, 0).addSecs(minute * 60);
            f.model.loadProfile(profileOf({{QTime(0, 0), 18}, {start, 21}}));
            const QList<MyTempPlageItem> plages = f.model.getPlageList();
            // A range too many would mean that converting the start to hours had left a gap or a
            // sliver before it. The message names the start that failed.
            QVERIFY2(plages.size() == 2, qPrintable(start.toString()));
            QCOMPARE(plages.at(1).getTime(), start);
            QCOMPARE(f.model.data(f.model.index(1, 1)).toString(), start.toString(QStringLiteral("H:mm")));
            // Exact equality on purpose: a difference of 0.01 h would be a hole or an overlap.
            QCOMPARE(f.model.getSeries(0)->getEndTime(), f.model.getSeries(1)->getStartTime());
        }
    }

    // A slot starting after midnight gets a 0 °C range from 0:00 that ends
    // exactly where the slot starts, on the grid or not.
    void leadingRangeEndsAtTheFirstSlot()
    {
        ChartFixture f;
        f.model.loadProfile(profileOf({{QTime(10, 11), 21}}));
        // 10:11 is 10.1833 h, rounded up to 10.19; the filler ends on that same value and not on a
        // five-minute step such as 10.17.
        QCOMPARE(f.spans(), (QList<Span>{{0, 10.19, 0}, {10.19, 24, 21}}));
        // The middle slot lasts two minutes, less than a drawing step, and still has to keep its
        // own range.
        f.model.loadProfile(profileOf({{QTime(0, 0), 18}, {QTime(10, 11), 0}, {QTime(10, 13), 21}}));
        QCOMPARE(f.spans(), (QList<Span>{{0, 10.19, 18}, {10.19, 10.22, 0}, {10.22, 24, 21}}));
    }

    // The model takes over a range handed to addSeries, also one it rejects.
    void rejectedRangeIsReleased()
    {
        ChartFixture f;
        // QPointer turns null once its object is deleted. This series never got a rectangle, so it
        // is not valid and has to be rejected.
        QPointer<MyTemperatureSeries> empty = new MyTemperatureSeries(f.view.getChart());
        f.model.addSeries(empty, false);
        QVERIFY(empty.isNull());
        // Valid temperature but no width: it starts and ends at 6. The check follows the call
        // directly, so the range must be gone when addSeries() returns.
        QPointer<MyTemperatureSeries> flat = f.range(6, 6, 20);
        f.model.addSeries(flat, false);
        QVERIFY(flat.isNull());
        QVERIFY(f.model.isEmpty());
    }

    void addingARange_data()
    {
        QTest::addColumn<QList<Span>>("before");
        QTest::addColumn<Span>("added");
        QTest::addColumn<QList<Span>>("after");
        // A range inside another leaves a piece on both sides, so one range becomes three.
        QTest::newRow("split") << QList<Span>{{0, 24, 18}} << Span(8, 10, 21)
                               << QList<Span>{{0, 8, 18}, {8, 10, 21}, {10, 24, 18}};
        QTest::newRow("trim start") << QList<Span>{{0, 24, 18}} << Span(0, 10, 21)
                                    << QList<Span>{{0, 10, 21}, {10, 24, 18}};
        // 5 to 23 swallows the middle range whole, cuts the first back to end at 5 and the last to
        // start at 23.
        QTest::newRow("cover and trim") << QList<Span>{{0, 6, 0}, {6, 22, 20}, {22, 24, 0}} << Span(5, 23, 20)
                                        << QList<Span>{{0, 5, 0}, {5, 23, 20}, {23, 24, 0}};
        // The model fills the rest of the day with 0 °C when nothing was there before.
        QTest::newRow("fill an empty day") << QList<Span>{} << Span(8, 10, 21)
                                           << QList<Span>{{0, 8, 0}, {8, 10, 21}, {10, 24, 0}};
        // The added 0 °C joins the range before it, which grows to 12, while the 20 °C range now
        // starts there.
        QTest::newRow("merge equal neighbour") << QList<Span>{{0, 6, 0}, {6, 24, 20}} << Span(6, 12, 0)
                                               << QList<Span>{{0, 12, 0}, {12, 24, 20}};
        // a piece typed off the grid (6:07, 20.5 °C) keeps its start and temperature
        QTest::newRow("split a typed piece")
            << QList<Span>{{0, 6.12, 18}, {6.12, 24, 20.5}} << Span(8, 10, 21)
            << QList<Span>{{0, 6.12, 18}, {6.12, 8, 20.5}, {8, 10, 21}, {10, 24, 20.5}};
        // The second piece is cut at its front, so its start moves from 6.12 to 8, but 20.5 °C
        // must not snap to 20.
        QTest::newRow("trim a typed piece") << QList<Span>{{0, 6.12, 18}, {6.12, 24, 20.5}} << Span(5, 8, 21)
                                            << QList<Span>{{0, 5, 18}, {5, 8, 21}, {8, 24, 20.5}};
    }

    // The new range wins; the day stays without overlap, hole or equal
    // neighbours, and what is left of the ranges before keeps their start
    // and temperature, on the grid or typed off it.
    void addingARange()
    {
        QFETCH(QList<Span>, before);
        QFETCH(Span, added);
        QFETCH(QList<Span>, after);
        ChartFixture f;
        // The ranges before go in unsnapped, otherwise 6.12 and 20.5 would move to the grid; the
        // added one is snapped, as a drawn range is.
        for (const Span &span : before)
            f.model.addSeries(f.range(std::get<0>(span), std::get<1>(span), std::get<2>(span), false), true);
        MyTemperatureSeries *range = f.range(std::get<0>(added), std::get<1>(added), std::get<2>(added));
        f.model.addSeries(range, false);
        QCOMPARE(f.spans(), after);
        QCOMPARE(f.model.rowCount(), after.size());
    }

    void newRangeIsSelected()
    {
        ChartFixture f;
        QSignalSpy selected(&f.model, &MyTemperatureProfileModel::selectedSeries);
        f.model.addSeries(f.range(0, 24, 18), false);
        MyTemperatureSeries *range = f.range(8, 10, 21);
        f.model.addSeries(range, false);
        // The index is looked up after adding, because the split shifts it: the pieces are 0 to 8,
        // 8 to 10 and 10 to 24, and the new range is at 1.
        QCOMPARE(selected.last().first().toInt(), f.model.getSeriesList().indexOf(range));
        // Reading the colour through the same pointer relies on the model keeping the object it
        // was handed.
        QCOMPARE(range->color(), MyTemperatureSeries::selectedColor());
    }

    // Removing a range gives it its predecessor's temperature (the first one
    // drops to 0 °C) and merges it away.
    void removingByMerging()
    {
        ChartFixture f;
        f.model.addSeries(f.range(0, 6, 16), true);
        f.model.addSeries(f.range(6, 24, 0), true);
        // The first range has no predecessor, so it drops from 16 to 0 °C, equals the next one and
        // merges with it over the whole day.
        f.model.mergeWithPreviousSeries(0);
        QCOMPARE(f.spans(), (QList<Span>{{0, 24, 0}}));
        f.model.resetProfile();
        f.model.addSeries(f.range(0, 6, 16), true);
        f.model.addSeries(f.range(6, 24, 20), true);
        // The second range takes 16 °C from the first and merges with it.
        f.model.mergeWithPreviousSeries(1);
        QCOMPARE(f.spans(), (QList<Span>{{0, 24, 16}}));
    }

    // "Add a range here" cuts the range under the click from the snapped
    // time to its end.
    void addARangeHere()
    {
        ChartFixture f;
        f.model.loadProfile(profileOf({{QTime(0, 0), 0}, {QTime(8, 0), 18}}));
        auto *menu = qobject_cast<MyTemperatureChartMenu *>(f.view.getMenu());
        QVERIFY(menu);
        // 13:41 snaps to 13:40 on the five-minute step, and 22.6 °C drops to 22 on the one-degree
        // step.
        menu->setClickedValue(QPointF(timeToHours(QTime(13, 41)), 22.6));
        menu->getAddAction()->trigger();
        QCOMPARE(f.model.getNumberOfSeries(), 3);
        QCOMPARE(f.row(1), QStringLiteral("2 | 8:00 | 18 °C"));
        QCOMPARE(f.row(2), QStringLiteral("3 | 13:40 | 22 °C"));
        QCOMPARE(f.model.getSeries(2)->getEndTime(), 24.0);
        // 20 h lies in the range just added. Removing it gives it the 18 °C of the one before, and
        // the two merge again.
        menu->setClickedValue(QPointF(20, 10));
        menu->getRemoveAction()->trigger();
        QCOMPARE(f.model.getNumberOfSeries(), 2);
    }

    // Press, drag and release on the chart draw a range; a click draws
    // nothing, and a right click's preview goes with the menu.
    void drawingWithTheMouse()
    {
        ChartFixture f;
        // Positions on the chart exist only once it is laid out, so the view gets a size and has
        // to be on screen before the mouse is used.
        f.view.resize(900, 500);
        f.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.view));
        f.model.loadProfile(profileOf({{QTime(0, 0), 18}}));
        QChart *chart = f.view.chart();
        // Turns chart values into viewport pixels. It is worked out anew for each event, since a
        // change of the ranges may rescale the axis.
        const auto at = [&](double hours, double degrees) {
            return f.view.mapFromScene(chart->mapToPosition(QPointF(hours, degrees)));
        };
        // Press and release at one spot give a range without width, which is dropped.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at(12, 21));
        QCOMPARE(f.spans(), (QList<Span>{{0, 24, 18}}));
        // Drawn at 21.4 °C, the range lands on 21 and splits the day into three.
        QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at(8, 21.4));
        QTest::mouseMove(f.view.viewport(), at(10, 21.4));
        QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, at(10, 21.4));
        QCOMPARE(f.spans(), (QList<Span>{{0, 8, 18}, {8, 10, 21}, {10, 24, 18}}));
        // Starts a preview at 3 h and opens the menu over it. Once the menu is hidden, ending the
        // preview at 5 h must not add a range from 3 to 5.
        f.model.startPreviewSeries(at(3, 20).x(), at(3, 20).y());
        f.view.cb_context_menu_requested(at(3, 20));
        f.view.getMenu()->hide();
        f.model.endPreviewSeries(at(5, 20).x(), at(5, 20).y());
        QCOMPARE(f.model.getNumberOfSeries(), 3);
    }

    // Left and Right step through the ranges; other keys change nothing on
    // the chart and reach the window: Escape closes it.
    void keysOnTheChart()
    {
        // Built without the fixture, because the view has to be a child of the dialog for unused
        // keys to travel on to it.
        MyTemperatureChart::setAnimationsEnabled(false);
        QDialog window;
        auto *view = new MyTemperatureChartView(&window);
        MyTemperatureProfileModel model;
        view->setModel(&model);
        model.setChartView(view);
        model.loadProfile(profileOf({{QTime(0, 0), 16}, {QTime(8, 0), 20}}));
        // Gives Right a known place to start from. The spy is created afterwards, so this
        // selection is not counted.
        model.selectSeries(0);
        QSignalSpy selected(&model, &MyTemperatureProfileModel::selectedSeries);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Right);
        // Up must not have selected anything: the one signal comes from Right, stepping from range
        // 0 to 1.
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 1);
        QCOMPARE(model.getNumberOfSeries(), 2);
        QVERIFY(window.isVisible());
        // The view leaves Escape alone, so it reaches the dialog, which rejects itself.
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected));
    }

    // The tooltip reads the unsnapped value and shows only over the plot.
    void tooltip()
    {
        ChartFixture f;
        MyTemperatureChartTooltip *tip = f.view.getTooltip();
        // 7.37 h is 442.2 minutes, or 7:22. Snapping to five minutes would show 7:20, and 21.4 °C
        // would lose its fraction.
        tip->setValueText(QPointF(7.37, 21.4));
        QCOMPARE(tip->text(), QStringLiteral("7:22\n21.4 °C"));
        // Half an hour past the end of the day still counts as inside, a whole hour does not.
        QVERIFY(tip->isInsidePlot(QPointF(24.5, 31)));
        QVERIFY(!tip->isInsidePlot(QPointF(25, 10)));
        QVERIFY(!tip->isInsidePlot(QPointF(12, -2)));
    }

    // The sensor's day charts: heating slots in red, cooling slots from the
    // set point up, each kind cleared on its own.
    void heatingAndCoolingProfiles()
    {
        ChartFixture f;
        // The heating slots start at 6:00, and no 0 °C filler is put before them: two heating
        // ranges and one cooling range make the three counted below.
        auto heating = profileOf({{QTime(6, 0), 20}, {QTime(22, 0), 16}});
        heating->setId(4);
        auto cooling = profileOf({{QTime(0, 0), 26}});
        cooling->setId(5);
        f.model.loadHeatingProfile(heating);
        f.model.loadCoolingProfile(cooling);
        QCOMPARE(f.model.getNumberOfSeries(), 3);
        QCOMPARE(f.model.getHeatingProfileId(), 4);
        QCOMPARE(f.model.getCoolingProfileId(), 5);
        auto *cold = dynamic_cast<MyTemperatureCoolingSeries *>(f.model.getSeries(2));
        QVERIFY(cold);
        // A cooling range hangs from the top of the scale: its set point of 26 °C is the bottom
        // edge, and getTemperature() gives the upper edge, 100.
        QCOMPARE(cold->getBottom(), 26.0);
        QCOMPARE(cold->getTemperature(), 100.0);
        QCOMPARE(f.model.getSeries(0)->color(), QColor(255, 0, 0));
        // The cooling range's 100 °C is left out of both the highest heating range and the
        // scaling; otherwise the axis would have to go far beyond 30.
        QCOMPARE(f.view.getHighestHeatingSeries()->getTemperature(), 20.0);
        QCOMPARE(f.view.getChart()->getAxisY()->max(), 30.0);
        f.model.clearHeatingProfile();
        QCOMPARE(f.model.getNumberOfSeries(), 1);
        // -1 stands for no profile; the id of the cooling profile must survive.
        QCOMPARE(f.model.getHeatingProfileId(), -1);
        QCOMPARE(f.model.getCoolingProfileId(), 5);
    }
};

QTEST_MAIN(TestMyTemperatureProfileModel)
#include "tst_mytemperatureprofilemodel.moc"
