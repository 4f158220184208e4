// A bar fed by the pacer shows the first value after a quiet frame at once,
// and of the values that follow within the frame only the last, when the
// frame ends.
#include <QProgressBar>
#include <QtTest>

#include "Widgets/myprogresspacer.h"

class TestMyProgressPacer : public QObject {
    Q_OBJECT
private slots:
    void aFrameShowsItsFirstAndLastValue()
    {
        QProgressBar bar;
        bar.setRange(0, 100);
        MyProgressPacer pacer(&bar);
        QList<int> shown;
        connect(&bar, &QProgressBar::valueChanged, &bar, [&](int value) { shown << value; });
        pacer.setValue(1);
        QCOMPARE(bar.value(), 1);
        for (int value = 2; value <= 100; ++value)
            pacer.setValue(value);
        QTRY_COMPARE(bar.value(), 100);
        QCOMPARE(shown, QList<int>({1, 100}));
        // after a quiet frame the next value shows at once again
        QTest::qWait(MyProgressPacer::kFrameMs * 2);
        pacer.setValue(7);
        QCOMPARE(bar.value(), 7);
    }

    void aStoppedPacerDropsTheWaitingValue()
    {
        QProgressBar bar;
        bar.setRange(0, 100);
        MyProgressPacer pacer(&bar);
        pacer.setValue(10);
        pacer.setValue(60);
        pacer.stop();
        QTest::qWait(MyProgressPacer::kFrameMs * 3);
        QCOMPARE(bar.value(), 10);
    }

    void aBarGoneFirstIsLeftAlone()
    {
        auto *bar = new QProgressBar;
        MyProgressPacer pacer(bar);
        pacer.setValue(10);
        pacer.setValue(20);
        delete bar;
        QTest::qWait(MyProgressPacer::kFrameMs * 3);
    }
};

QTEST_MAIN(TestMyProgressPacer)
#include "tst_myprogresspacer.moc"
