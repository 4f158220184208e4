/*
 * Pins down the free functions that turn chart values into texts and back: hours as two-decimal
 * doubles, minutes of the day, QTime and temperatures. The _data slots feed rows to the test of
 * the same name, while the other slots check their values directly. The expected numbers fix which
 * way ties and fractions go.
 */
#include <QtTest>

#include "mytemperatureconversions.h"

// The texts and the snapping of the day chart: what the table shows and
// where a drawn range lands.
class TestMyTemperatureConversions : public QObject
{
    Q_OBJECT

private slots:
    void hoursText_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("half past") << 7.5 << "7:30";
        QTest::newRow("midnight") << 0.0 << "0:00";
        // 13.17 h is 790.2 minutes; the fraction is dropped, which leaves 790, or 13:10.
        QTest::newRow("ten past") << 13.17 << "13:10";
        QTest::newRow("five minutes") << 0.09 << "0:05";
        QTest::newRow("last minute") << 23.99 << "23:59";
        QTest::newRow("end of day") << 24.0 << "24:00";
        QTest::newRow("exact minute") << 7.0 + 5.0 / 60 << "7:05";
    }
    void hoursText()
    {
        QFETCH(double, hours);
        QFETCH(QString, text);
        QCOMPARE(hoursToText(hours), text);
    }

    void temperatureText()
    {
        QCOMPARE(temperatureToText(21.5), QStringLiteral("21.5 °C"));
        QCOMPARE(temperatureToText(100), QStringLiteral("100 °C"));
        // Compares two results with each other, so the short form's exact wording stays open.
        QCOMPARE(temperatureToShortText(21.04), temperatureToShortText(21.0));
    }

    void rounding_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("rounded");
        // 427 is 7 past 420 and goes down; 428 is 8 past it, more than half of 15, and goes up to
        // 435.
        QTest::newRow("down") << 15 << 427 << 420;
        QTest::newRow("more than half up") << 15 << 428 << 435;
        QTest::newRow("to the end of day") << 15 << 1435 << 1440;
        // -10 would be nearer to -8, but -5 is expected.
        QTest::newRow("negative not away from zero") << 5 << -8 << -5;
        QTest::newRow("halfway down") << 10 << 25 << 20;
    }
    void rounding()
    {
        QFETCH(int, step);
        QFETCH(int, value);
        QFETCH(int, rounded);
        QCOMPARE(roundToStep(step, value), rounded);
    }

    // Minutes survive the trip through two-decimal hours; times and
    // temperatures snap to the steps and the day's bounds.
    void snapping()
    {
        // 1440 is included as the day's end, 24:00. QTime cannot hold that value, hence the
        // smaller bound for the slotTimeToHours() check.
        for (int minutes = 0; minutes <= 1440; ++minutes) {
            QCOMPARE(hoursToMinutes(minutesToHours(minutes)), minutes);
            const QString text = QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
            QCOMPARE(hoursToText(minutesToHours(minutes)), text);
            if (minutes < 1440)
                QCOMPARE(hoursToText(slotTimeToHours(QTime(minutes / 60, minutes % 60))), text);
        }
        // 5 / 60 is 0.0833, rounded up to 0.09. That gives 5.4 minutes on the way back, cut to 5,
        // where 0.08 would give 4.8 and lose a minute.
        QCOMPARE(minutesToHours(5), 0.09);
        QCOMPARE(snapTime(timeToHours(QTime(7, 7)), 15), 7.0);
        QCOMPARE(snapTime(timeToHours(QTime(7, 8)), 15), 7.25);
        QCOMPARE(snapTime(-1.0, 5), 0.0);
        QCOMPARE(snapTime(30.0, 5), 24.0);
        // Step 1 drops the fraction, also towards zero for -0.5; with step 5 the tie at 22.5 goes
        // down.
        QCOMPARE(snapTemperature(21.9, 1), 21.0);
        QCOMPARE(snapTemperature(-0.5, 1), 0.0);
        QCOMPARE(snapTemperature(22, 5), 20.0);
        QCOMPARE(snapTemperature(23, 5), 25.0);
        QCOMPARE(snapTemperature(22.5, 5), 20.0);
        QCOMPARE(snapTemperature(150, 1), 100.0);
        // Both coordinates are below the chart, so the point lands on its corner at 0 h and -20
        // °C.
        QCOMPARE(clampPoint(QPointF(-3, -40)), QPointF(0, -20));
    }
};

// The Q_OBJECT class lives in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestMyTemperatureConversions)
#include "tst_mytemperatureconversions.moc"
