/*
 * Checks the code around a day's heating and cooling profiles against real chart views and models,
 * without the surrounding window. The fixture supplies the profiles, a day model loads them by
 * kind, and the week check, the profile rows and the drop frames then read or change that day
 * model. A profile is tracked by its id, with -1 where a day has none.
 */
#include <QtTest>

#include <QAction>
#include <QImage>

#include "mytemperaturechartview.h"
#include "mytemperaturesensorchartview.h"
#include "mytemperatureseries.h"
#include "mytemperaturemimedata.h"
#include "mytemperatureprofilemodel.h"
#include "mytemperaturesensorframe.h"
#include "mytemperaturesensorprofilemodel.h"
#include "mytemperatureweekmanager.h"
#include "sensorfixture.h"

// The week helpers of the sensor window: the heating-above-cooling check, the
// profile list and the drop frames.
class TestMyTemperatureWeekManager : public QObject
{
    Q_OBJECT


    struct Day {
        // View and model point at each other. Members are destroyed in reverse order, so the model
        // goes first, while the view it was given still exists.
        MyTemperatureChartView view;
        MyTemperatureProfileModel model;
        Day()
        {
            view.setModel(&model);
            model.setChartView(&view);
        }
    };

private slots:
    // Qt Test pairs this with overlapCheck by name and runs that test once for each row.
    void overlapCheck_data()
    {
        QTest::addColumn<int>("coolingStart");
        QTest::addColumn<double>("coolingTemperature");
        QTest::addColumn<bool>("overlaps");
        // Heating ends at 12:00 just as cooling starts, so the two share no time. In the next two
        // rows they share 11:00 to 12:00, where cooling at 19 lies below heating at 21, but
        // cooling at 21 only equals it and is allowed.
        QTest::newRow("touching") << 12 << 19.0 << false;
        QTest::newRow("overlapping below") << 11 << 19.0 << true;
        QTest::newRow("overlapping at the same set point") << 11 << 21.0 << false;
    }

    // Heating 08:00-12:00 at 21 °C against a cooling slot until 14:00.
    void overlapCheck()
    {
        QFETCH(int, coolingStart);
        QFETCH(double, coolingTemperature);
        QFETCH(bool, overlaps);
        SensorFixture f;
        // Each entry holds until the next one. Outside the cooling slot the value is 100, well
        // above 21, and after 12:00 heating drops to 0, so only the time before 12:00 inside the
        // slot can cause an overlap.
        auto heating = f.profile(f.addProfile("H", {{QTime(8, 0), 21}, {QTime(12, 0), 0}}));
        auto cooling = f.profile(
            f.addProfile("C", {{QTime(0, 0), 100}, {QTime(coolingStart, 0), coolingTemperature}, {QTime(14, 0), 100}}));
        Day day;
        day.model.loadHeatingProfile(heating);
        day.model.loadCoolingProfile(cooling);
        bool thrown = false;
        try {
            // The null entry must be passed over without ending the check, which still has to
            // reach the day after it.
            MyTemperatureWeekManager().checkWeek({nullptr, &day.model});
        } catch (MyTemperatureWeekManagerException e) {
            // Only this value counts as an overlap; another value of the exception leaves the flag
            // false.
            thrown = e == ProfilesOverlap;
        }
        QCOMPARE(thrown, overlaps);
    }

    // The day chart only shows: mouse and keys change nothing; its menu has
    // the cooling entry above the heating one.
    void sensorChartIsReadOnly()
    {
        SensorFixture f;
        auto profile = f.profile(f.addProfile("P", {{QTime(6, 0), 20}}));
        MyTemperatureSensorChartView view;
        MyTemperatureProfileModel model;
        view.setModel(&model);
        model.setChartView(&view);
        model.loadHeatingProfile(profile);
        view.resize(600, 300);
        view.show();
        // The window must be on screen before the simulated input, so that the events meet a
        // laid-out chart.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // A drag of 300 pixels to the right, sent to the viewport because a scroll area receives
        // its mouse input there; the key goes to the view itself.
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 120));
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(model.getNumberOfSeries(), 1);
        // Times are in hours, so 06:00 reads 6.0, and a drag that moved the series would change
        // it.
        QCOMPARE(model.getSeries(0)->getStartTime(), 6.0);
        QStringList entries;
        // Separators become "-", so the comparison covers the grouping as well as the order of the
        // entries.
        for (QAction *action : view.getSensorChartMenu()->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(entries, (QStringList{"Erase cooling profile", "Erase heating profile", "-",
                                       "Erase all profiles (week + comfort)", "-", "Copy profiles to other sensors"}));
    }

    void dayNames()
    {
        const QStringList names = MyTemperatureWeekManager::getDayNames();
        QCOMPARE(names.size(), 8);
        QCOMPARE(names.last(), QStringLiteral("Comfort"));
    }

    // Rows by name, ties in list order: two profiles of one name both get a
    // row, so either can be given to a day.
    void profileRowsByName()
    {
        SensorFixture f;
        MyTemperatureSensorProfileModel empty(&f.oif);
        QCOMPARE(empty.rowCount(), 0);
        const int b = f.addProfile("b", {});
        const int upper = f.addProfile("A", {});
        const int lower = f.addProfile("a", {});
        const int second = f.addProfile("b", {});
        // Built after the profiles were added in the order b, A, a, b, so the expected rows come
        // from sorting. The ids tell the two rows named b apart.
        MyTemperatureSensorProfileModel rows(&f.oif);
        QStringList names;
        QList<int> ids;
        for (int r = 0; r < rows.rowCount(); ++r) {
            names << rows.index(r).data().toString();
            ids << rows.index(r).data(Qt::UserRole).toInt();
        }
        QCOMPARE(names, (QStringList{"A", "a", "b", "b"}));
        QCOMPARE(ids, (QList<int>{upper, lower, b, second}));
        // The lookup goes by id, not by name: the second b is row 3, although row 2 has the same
        // name. An unknown id gives an invalid index.
        QCOMPARE(rows.getIndexOfProfile(second).row(), 3);
        QVERIFY(!rows.getIndexOfProfile(99).isValid());
        // Valid rows are 0 to 3, so row 4 is one past the end and the removal is refused.
        QVERIFY(!rows.removeRows(4, 1));
    }

    // A row's colour follows its use on the day shown: red heating, blue
    // cooling, both a blue-left red-right square.
    void rowColours()
    {
        SensorFixture f;
        auto one = f.profile(f.addProfile("One", {{QTime(0, 0), 20}}));
        auto two = f.profile(f.addProfile("Two", {{QTime(0, 0), 25}}));
        MyTemperatureSensorProfileModel rows(&f.oif);
        // With no day model set there is no use to show, and the row is white.
        QCOMPARE(rows.index(0).data(Qt::DecorationRole).value<QColor>(), QColor(Qt::white));
        Day day;
        rows.setCurrentProfileModel(&day.model);
        day.model.loadHeatingProfile(one);
        day.model.loadCoolingProfile(two);
        QCOMPARE(rows.index(0).data(Qt::DecorationRole).value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(rows.index(1).data(Qt::DecorationRole).value<QColor>(), QColor(0, 0, 255));
        // Two replaces One as heating while it is still the cooling profile, so its row now needs
        // both colours and the decoration changes from a colour to an image.
        day.model.loadHeatingProfile(two);
        const QImage both = rows.index(1).data(Qt::DecorationRole).value<QImage>();
        QCOMPARE(both.size(), QSize(26, 26));
        QCOMPARE(both.pixelColor(0, 0), QColor(0, 0, 255));
        // In a 26 pixel square the last pixel is 25, so the two samples are opposite corners, one
        // in each half.
        QCOMPARE(both.pixelColor(25, 25), QColor(255, 0, 0));
    }

    // A dropped profile becomes the frame's kind of profile of the target
    // day; other payloads are ignored.
    void dropOnFrames()
    {
        SensorFixture f;
        const int id = f.addProfile("P", {{QTime(6, 0), 20}});
        Day day;
        MyTemperatureSensorFrame cooling;
        cooling.setFrameType(MyTemperatureSensorFrame::CoolingFrame);
        // The payload carries the target day model along with the profile id. The frame is told
        // only its type, which decides whether the heating or the cooling profile is set.
        MyTemperatureMimeData payload(id, &day.model, &f.oif);
        QVERIFY(payload.hasFormat("text/plain"));
        cooling.dropData(&payload);
        QCOMPARE(day.model.getCoolingProfileId(), id);
        QCOMPARE(day.model.getHeatingProfileId(), -1);

        QMimeData other;
        // Plain text is offered by the accepted payload too, so having that format is not enough
        // for a frame to act.
        other.setText("x");
        MyTemperatureSensorFrame heating;
        heating.setFrameType(MyTemperatureSensorFrame::HeatingFrame);
        heating.dropData(&other);
        QCOMPARE(day.model.getHeatingProfileId(), -1);
        // An id that matches no profile gives an empty result from getProfile(), so callers have
        // to test it before use.
        MyTemperatureMimeData unknown(-1, &day.model, &f.oif);
        QVERIFY(!unknown.getProfile());
    }
};

// The charts and frames are widgets and need the application object that this macro creates before
// the tests run.
QTEST_MAIN(TestMyTemperatureWeekManager)
#include "tst_mytemperatureweekmanager.moc"
