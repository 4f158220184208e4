// A status list fed by the pacer gets its rows at the end of a frame, in
// order and as they last were, scrolled to the last; rows that never
// reached the list go with the pacer.
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include "Widgets/mylistrowpacer.h"

namespace {

// Says when it is deleted.
class TrackedRow : public QListWidgetItem {
public:
    TrackedRow(const QString &text, bool *deleted) : QListWidgetItem(text), m_deleted(deleted) {}
    ~TrackedRow() override { *m_deleted = true; }

private:
    // Points at a flag of the test, because a deleted row can no longer be asked anything.
    bool *m_deleted;
};

} // namespace

class TestMyListRowPacer : public QObject {
    Q_OBJECT
private slots:
    void rowsWaitForTheirFrameAsTheyLastWere()
    {
        QListWidget list;
        list.resize(240, 80);
        list.show();
        MyListRowPacer pacer(&list);
        // A frame of one hour cannot end during the test, so the rows can reach the list only
        // through flush().
        pacer.setFrameMs(60 * 60 * 1000);
        QList<QListWidgetItem *> rows;
        for (int i = 0; i < 40; ++i) {
            rows << new QListWidgetItem(QStringLiteral("Ask version of module %1").arg(i));
            pacer.add(rows.last());
            // Gives a timer that is already due the chance to fire; without it, the empty list
            // below would prove little.
            QCoreApplication::processEvents();
        }
        QCOMPARE(list.count(), 0);
        QCOMPARE(pacer.waiting(), 40);
        // The rows are changed while they wait. The pacer holds the same objects, not copies, so
        // the list must show the later text, colour and icon.
        rows.first()->setText(QStringLiteral("Ask version of module 0 2.1.0"));
        rows.first()->setForeground(Qt::red);
        QPixmap done(16, 16);
        done.fill(Qt::darkGreen);
        rows.last()->setIcon(QIcon(done));
        pacer.flush();
        QCOMPARE(pacer.waiting(), 0);
        QCOMPARE(list.count(), 40);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(list.item(i), rows.at(i));
        QCOMPARE(list.item(0)->text(), QStringLiteral("Ask version of module 0 2.1.0"));
        QCOMPARE(list.item(0)->foreground().color(), QColor(Qt::red));
        QCOMPARE(list.item(39)->icon().cacheKey(), rows.last()->icon().cacheKey());
        QScrollBar *bar = list.verticalScrollBar();
        // Without something to scroll, value and maximum would both be 0 and the next comparison
        // would pass for nothing.
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    void rowsComeAtTheEndOfTheFrame()
    {
        QListWidget list;
        MyListRowPacer pacer(&list);
        for (int i = 0; i < 5; ++i)
            pacer.add(new QListWidgetItem(QString::number(i)));
        // Runs the event loop until the frame ends; flush() is not called in this test.
        QTRY_COMPARE(list.count(), 5);
        // a row added later waits for a frame of its own
        pacer.add(new QListWidgetItem(QStringLiteral("5")));
        // No event has been processed since add(), so the sixth row must still be waiting.
        QCOMPARE(list.count(), 5);
        QTRY_COMPARE(list.count(), 6);
        QCOMPARE(list.item(5)->text(), QStringLiteral("5"));
    }

    void waitingRowsGoWithThePacer()
    {
        QListWidget list;
        bool shownDeleted = false;
        bool waitingDeleted = false;
        {
            // The inner scope destroys the pacer while the list lives on.
            MyListRowPacer pacer(&list);
            pacer.add(new TrackedRow(QStringLiteral("shown"), &shownDeleted));
            pacer.flush();
            // Set after the flush, so that the second row is surely still waiting when the pacer
            // goes.
            pacer.setFrameMs(60 * 60 * 1000);
            pacer.add(new TrackedRow(QStringLiteral("waiting"), &waitingDeleted));
        }
        QVERIFY(waitingDeleted);
        // A flushed row belongs to the list and outlives the pacer.
        QVERIFY(!shownDeleted);
        QCOMPARE(list.count(), 1);
    }

    void aListGoneFirstTakesNoRow()
    {
        // Created on the heap so that it can go before the pacer, which is the order under test.
        auto *list = new QListWidget;
        bool deleted = false;
        MyListRowPacer pacer(list);
        pacer.add(new TrackedRow(QStringLiteral("late"), &deleted));
        delete list;
        // With no list to take the row, it must be deleted and no longer counted as waiting, and
        // the flush must not touch the dead list.
        pacer.flush();
        QVERIFY(deleted);
        QCOMPARE(pacer.waiting(), 0);
    }
};

QTEST_MAIN(TestMyListRowPacer)
#include "tst_mylistrowpacer.moc"
