// The analog function chart driven with the mouse: clicks place points,
// drags make one straight segment, a right press picks the section to
// delete, the hover callout shows whole values.
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtTest>

#include "myanalogfunctioncallout.h"
#include "myanalogfunctionview.h"

using namespace QtCharts;

class TestMyAnalogFunctionView : public QObject {
    Q_OBJECT

    std::unique_ptr<MyAnalogFunctionView> view;

    // The pixel whose chart values cut to (x, y): half a unit inside, so
    // rounding to whole pixels cannot fall below.
    QPoint pixel(double x, double y) const
    {
        const QPointF inChart = view->chart()->mapToPosition(QPointF(x + 0.5, y + 0.5));
        return view->mapFromScene(view->chart()->mapToScene(inChart));
    }
    void setPoints(const QList<QPointF> &points)
    {
        QLineSeries series;
        series.append(points);
        view->setSeries(series);
    }
    QList<int> xs() const
    {
        QList<int> out;
        for (const QPointF &p : view->getSeries()->pointsVector())
            out << int(p.x());
        return out;
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    }

private slots:
    void init()
    {
        view.reset(new MyAnalogFunctionView);
        view->resize(600, 400);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    void cleanup() { view.reset(); }

    void dragMakesOneSegment()
    {
        setPoints({{0, 0}, {30, 40}, {50, 50}, {100, 100}});
        QSignalSpy changed(view.get(), &MyAnalogFunctionView::chartChanged);
        drag(pixel(20, 10), pixel(60, 80));
        QCOMPARE(xs(), (QList<int>{0, 20, 60, 100}));
        QCOMPARE(view->getSeries()->at(1), QPointF(20, 10));
        QCOMPARE(view->getSeries()->at(2), QPointF(60, 80));
        QCOMPARE(changed.size(), 2);
    }

    void dragLeftwardRemovesThePointsBetween()
    {
        setPoints({{0, 0}, {30, 40}, {50, 50}, {100, 100}});
        drag(pixel(70, 10), pixel(20, 80));
        QCOMPARE(xs(), (QList<int>{0, 20, 70, 100}));
    }

    void clickOnAnExistingXMovesThatPoint()
    {
        setPoints({{0, 0}, {50, 50}, {100, 100}});
        drag(pixel(50, 20), pixel(50, 20));
        QCOMPARE(xs(), (QList<int>{0, 50, 100}));
        QCOMPARE(view->getSeries()->at(1), QPointF(50, 20));
    }

    void shortDragKeepsOnlyThePressPoint_data()
    {
        QTest::addColumn<int>("distance");
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
    }
    void shortDragKeepsOnlyThePressPoint()
    {
        QFETCH(int, distance);
        setPoints({{0, 0}, {100, 100}});
        QSignalSpy changed(view.get(), &MyAnalogFunctionView::chartChanged);
        QTest::ignoreMessage(QtDebugMsg, "point to close for draging");
        drag(pixel(40, 30), pixel(40 + distance, 70));
        QCOMPARE(xs(), (QList<int>{0, 40, 100}));
        QCOMPARE(changed.size(), 1);
    }

    void clicksOutsideThePlotAreClamped()
    {
        setPoints({{50, 50}});
        const QPoint left = pixel(0, 30) - QPoint(40, 0);
        const QPoint right = pixel(100, 30) + QPoint(40, 0);
        drag(left, left);
        drag(right, right);
        QCOMPARE(xs(), (QList<int>{0, 50, 100}));
    }

    void setPointKeepsOrderAndRange()
    {
        setPoints({{10, 10}, {90, 90}});
        QCOMPARE(view->setPoint(50, 120), 1);
        QCOMPARE(view->setPoint(-5, 5), 0);
        QCOMPARE(view->setPoint(200, 0), 4);
        QCOMPARE(xs(), (QList<int>{0, 10, 50, 90, 100}));
        QCOMPARE(view->getSeries()->at(2).y(), 100.0);
    }

    void rightPressSelectsTheSection()
    {
        setPoints({{0, 0}, {50, 50}, {100, 100}});
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, pixel(75, 20));
        QCOMPARE(view->getSelectedIndex(), 1);
        QVERIFY(view->deletePoint(view->getSelectedIndex()));
        QCOMPARE(xs(), (QList<int>{0, 100}));
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, pixel(30, 20));
        QCOMPARE(view->getSelectedIndex(), 0);
        QVERIFY(!view->deletePoint(0));
        QCOMPARE(xs(), (QList<int>{0, 100}));
    }

    void withoutSeriesNothingHappens()
    {
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, pixel(75, 20));
        QCOMPARE(view->getSelectedIndex(), 0);
        QVERIFY(!view->deletePoint(1));
        QTest::ignoreMessage(QtDebugMsg, " no function selected");
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pixel(75, 20));
        QVERIFY(!view->getSeries());
    }

    void mouseValuesAndHoverCallout()
    {
        setPoints({{0, 0}, {100, 100}});
        QMouseEvent move(QEvent::MouseMove, pixel(40, 12), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
        QCOMPARE(view->xText(), QStringLiteral("X: 40"));
        QCOMPARE(view->yText(), QStringLiteral("Y: 12"));
        view->tooltip(QPointF(40.7, 12.2), true);
        QVERIFY(view->callout()->isVisible());
        QCOMPARE(view->callout()->text(), QStringLiteral("X: 40 \nY: 12 "));
        view->tooltip(QPointF(40.7, 12.2), false);
        QVERIFY(!view->callout()->isVisible());
    }
};

QTEST_MAIN(TestMyAnalogFunctionView)
#include "tst_myanalogfunctionview.moc"
