/*
 * Checks three list widgets that show one row per IO, for inputs, relays and shutters. makeIos()
 * creates the IOs and hands their ownership to a list in the test, the widget fills its fields
 * from them in its constructor, and the tests read the fields back by row index. Indexes count
 * from 0 while the visible row labels count from 1, so index 25 is labelled "#26". An index
 * outside the rows gives an empty or zero value from the getters and is ignored by the setters.
 */
#include <QtTest>

#include "myinputiolistwidget.h"
#include "mytoriolistwidget.h"
#include "mywyziolistwidget.h"
#include "oiftestaccess.h"

#include "IoObj/qinputio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qwyzio.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QTimeEdit>

namespace {
// The returned pointers do not own anything; they are valid only as long as keep lives. Tests
// therefore declare keep before the widget, so that it is destroyed after it. Several calls may
// share one keep, also for different IO types. The number is a quint8, so count must not exceed
// 256 if numbers are to stay distinct.
template <typename Io> QList<QBaseIo *> makeIos(int count, QList<QSharedPointer<QBaseIo>> &keep)
{
    QList<QBaseIo *> ios;
    for (int i = 0; i < count; ++i) {
        auto *io = QBaseIo::make<Io>(nullptr, quint8(i));
        io->setName(QStringLiteral("io %1").arg(i));
        // The IOs are released through QBaseIo::discard, not by a plain delete.
        keep.append(QSharedPointer<QBaseIo>(io, &QBaseIo::discard));
        ios << io;
    }
    return ios;
}

// Takes the number as shown, starting at 1. The whole text is compared, so 1 finds "#1" but not
// "#10". Returns null if there is no such row, which the tests also use to prove that a row is
// absent.
QLabel *rowNumber(const QWidget &w, int row)
{
    for (QLabel *label : w.findChildren<QLabel *>())
        if (label->text() == QStringLiteral("#%1").arg(row))
            return label;
    return nullptr;
}
} // namespace

class TestMyIoListWidgets : public QObject
{
    Q_OBJECT
private slots:
    void inputRowsFromTheIos();
    void neutralValuesOutsideTheRows_data();
    void neutralValuesOutsideTheRows();
    void highlightedRow();
    void relayConsumptionAndOperatingTime_data();
    void relayConsumptionAndOperatingTime();
    void shutterTimes_data();
    void shutterTimes();
    void rowEnabled();
};

void TestMyIoListWidgets::inputRowsFromTheIos()
{
    QList<QSharedPointer<QBaseIo>> keep;
    const QList<QBaseIo *> ios = makeIos<QInputIo>(3, keep);
    // Each setting is given to a different row, so a getter that mixes up rows or the two columns
    // is noticed.
    static_cast<QInputIo *>(ios[1])->setLongPushSelected(true);
    static_cast<QInputIo *>(ios[2])->setInverted(true);
    MyInputIoListWidget w(nullptr, ios, nullptr, true, false);
    QVERIFY(rowNumber(w, 1) && rowNumber(w, 3));
    QVERIFY(!rowNumber(w, 0) && !rowNumber(w, 4));
    const QList<QCheckBox *> boxes = w.findChildren<QCheckBox *>();
    // Two boxes per row, listed row by row: boxes 2 * i and 2 * i + 1 belong to row i.
    QCOMPARE(boxes.size(), 6);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w.getName(i), QStringLiteral("io %1").arg(i));
        QCOMPARE(w.isLongPush(i), i == 1);
        QCOMPARE(w.isInverted(i), i == 2);
    }
    // the construction flags govern which column the user may change
    for (int i = 0; i < 3; ++i) {
        QVERIFY(boxes[2 * i]->isEnabled());
        QVERIFY(!boxes[2 * i + 1]->isEnabled());
    }
    // getName() must return what the edit holds now, not the name the IO had when the list was
    // built.
    w.findChildren<QLineEdit *>().at(1)->setText(QStringLiteral("hall"));
    QCOMPARE(w.getName(1), QStringLiteral("hall"));
}

void TestMyIoListWidgets::neutralValuesOutsideTheRows_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    // With no rows even index 0 is outside. With two rows the valid indexes are 0 and 1, so 2 is
    // the first one past the end.
    QTest::newRow("empty list") << 0 << 0;
    QTest::newRow("before the first") << 2 << -1;
    QTest::newRow("the size") << 2 << 2;
    QTest::newRow("far past") << 2 << 40;
}

void TestMyIoListWidgets::neutralValuesOutsideTheRows()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QList<QSharedPointer<QBaseIo>> keep;
    const QList<QBaseIo *> inputs = makeIos<QInputIo>(count, keep);
    // Both settings are on in every existing row, so a false from the getters cannot come from a
    // neighbouring row.
    for (QBaseIo *io : inputs) {
        static_cast<QInputIo *>(io)->setLongPushSelected(true);
        static_cast<QInputIo *>(io)->setInverted(true);
        io->setConso(100);
    }
    MyInputIoListWidget in(nullptr, inputs, nullptr, true, true);
    QCOMPARE(in.getName(index), QString());
    QVERIFY(!in.isLongPush(index));
    QVERIFY(!in.isInverted(index));
    MyTorIoListWidget tor(nullptr, makeIos<QTorIo>(count, keep), nullptr, true, true);
    QCOMPARE(tor.getName(index), QString());
    QCOMPARE(tor.getConsumption(index), 0);
    // There is no result to compare for the two setters; the test requires only that they return
    // without failing on the index.
    tor.setOperatingTime(index, 60);  // ignored
    tor.setRowEnabled(index, false);
    MyWyzIoListWidget wyz(nullptr, makeIos<QWyzIo>(count, keep), nullptr);
    QCOMPARE(wyz.getName(index), QString());
    QVERIFY(wyz.getTimeUp(index).isNull());
    QVERIFY(wyz.getTimeDown(index).isNull());
    if (count == 0)
        QCOMPARE(wyz.findChildren<QTimeEdit *>().size(), 0);
}

void TestMyIoListWidgets::highlightedRow()
{
    QList<QSharedPointer<QBaseIo>> keep;
    // Thirty rows do not fit into a window 200 pixels high, so row 26 can be seen only if the list
    // scrolls to it.
    const QList<QBaseIo *> ios = makeIos<QTorIo>(30, keep);
    QWidget window;
    auto *list = new MyTorIoListWidget(&window, ios, ios[25], true, false);
    (new QVBoxLayout(&window))->addWidget(list);
    window.resize(400, 200);
    window.show();
    // Focus and scroll position depend on a window that is really on screen, so wait for it and
    // then let pending events run before checking.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(rowNumber(*list, 26)->styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(rowNumber(*list, 1)->styleSheet(), QString());
    // The keyboard focus must be in the name edit of the highlighted row, whose text identifies
    // it.
    auto *name = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("io 25"));
    auto *area = list->findChild<QScrollArea *>(QStringLiteral("scrollAreaOutput"));
    QVERIFY(area->verticalScrollBar()->value() > 0);

    // An IO that is not in the list but is created with the same arguments as ios[0], null and 0.
    // If the list matched by number and not by the object itself, the first row would turn red.
    LocalIo<QTorIo> strangerHeld(nullptr, 0);
    QTorIo &stranger = *strangerHeld;
    QWidget other;
    auto *plain = new MyTorIoListWidget(&other, ios, &stranger, true, false);
    other.show();
    for (QLabel *label : plain->findChildren<QLabel *>())
        QCOMPARE(label->styleSheet(), QString());
    // QWidget::focusWidget() remembers the child of this window that last received focus, so null
    // means that no row was chosen.
    QVERIFY(!other.focusWidget());
}

// An edited value of -1 means that the user leaves the box alone. The operating time is given in
// minutes: 1565 is 1440 + 120 + 5, hence one day, two hours and five minutes.
void TestMyIoListWidgets::relayConsumptionAndOperatingTime_data()
{
    QTest::addColumn<int>("consumption");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("shownConsumption");
    QTest::addColumn<int>("storedConsumption");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("operatingTime");
    QTest::newRow("one day two hours five") << 1200 << -1 << 1200 << 1200 << 1565 << "1 days 02:05:00";
    QTest::newRow("one day one hour") << 34463 << -1 << 34463 << 34463 << 1500 << "1 days 01:00:00";
    // The box ends at 34463. A stored 50000 is shown as that maximum, yet getConsumption() still
    // returns 50000, so opening and saving does not lower the value.
    QTest::newRow("nothing, consumption beyond the box kept")
        << 50000 << -1 << 34463 << 50000 << 0 << "0 days 00:00:00";
    // The edit goes to 34462 because the box already shows 34463, and setting a QSpinBox to its
    // current value emits no change.
    QTest::newRow("consumption beyond the box, edited")
        << 50000 << 34462 << 34462 << 34462 << 0 << "0 days 00:00:00";
}

void TestMyIoListWidgets::relayConsumptionAndOperatingTime()
{
    QFETCH(int, consumption);
    QFETCH(int, edited);
    QFETCH(int, shownConsumption);
    QFETCH(int, storedConsumption);
    QFETCH(int, minutes);
    QFETCH(QString, operatingTime);
    QList<QSharedPointer<QBaseIo>> keep;
    const QList<QBaseIo *> ios = makeIos<QTorIo>(2, keep);
    ios[1]->setConso(quint16(consumption));
    MyTorIoListWidget w(nullptr, ios, nullptr, true, true);
    QList<QSpinBox *> boxes = w.findChildren<QSpinBox *>();
    QCOMPARE(boxes.size(), 2);
    // Only the second relay was given a consumption, so the box that is not 0 is its box. This
    // needs a consumption above 0 in each data row.
    QSpinBox *box = boxes.at(0)->value() == 0 ? boxes.at(1) : boxes.at(0);
    // a consumption the box cannot show is painted as kept until edited
    QCOMPARE(!box->styleSheet().isEmpty(), consumption > 34463);
    if (edited >= 0)
        box->setValue(edited);
    QCOMPARE(box->value(), shownConsumption);
    // After an edit the number in the box is the one that counts, so the mark must be gone.
    QCOMPARE(!box->styleSheet().isEmpty(), consumption > 34463 && edited < 0);
    QCOMPARE(w.getConsumption(1), storedConsumption);
    // Collects the operating time labels, either still "-" or already filled, and leaves out row
    // numbers and captions.
    auto timeLabels = [&] {
        QStringList texts;
        for (QLabel *label : w.findChildren<QLabel *>())
            if (label->text() == QLatin1String("-") || label->text().contains(QLatin1String("days")))
                texts << label->text();
        return texts;
    };
    QCOMPARE(timeLabels(), QStringList({"-", "-"}));
    w.setOperatingTime(1, minutes);
    // Only the row that was addressed changes; the first relay keeps its placeholder.
    QCOMPARE(timeLabels(), QStringList({"-", operatingTime}));
}

// The fields end at ten minutes: 25 minutes are cut to 10, and an invalid QTime is shown as 10
// minutes too, not as zero.
void TestMyIoListWidgets::shutterTimes_data()
{
    QTest::addColumn<QTime>("up");
    QTest::addColumn<QTime>("shownUp");
    QTest::newRow("within range") << QTime(0, 1, 30) << QTime(0, 1, 30);
    QTest::newRow("above ten minutes") << QTime(0, 25) << QTime(0, 10);
    QTest::newRow("not a time") << QTime() << QTime(0, 10);
}

void TestMyIoListWidgets::shutterTimes()
{
    QFETCH(QTime, up);
    QFETCH(QTime, shownUp);
    QList<QSharedPointer<QBaseIo>> keep;
    const QList<QBaseIo *> ios = makeIos<QWyzIo>(1, keep);
    static_cast<QWyzIo *>(ios[0])->setTimeUp(up);
    // The down time is within range in each data row and must come through unchanged, whatever
    // happens to the up time.
    static_cast<QWyzIo *>(ios[0])->setTimeDown(QTime(0, 0, 45));
    MyWyzIoListWidget w(nullptr, ios, nullptr);
    QCOMPARE(w.getTimeUp(0), shownUp);
    QCOMPARE(w.getTimeDown(0), QTime(0, 0, 45));
    QCOMPARE(w.findChildren<QTimeEdit *>().first()->displayFormat(), QStringLiteral("mm:ss"));
}

void TestMyIoListWidgets::rowEnabled()
{
    QList<QSharedPointer<QBaseIo>> keep;
    MyWyzIoListWidget w(nullptr, makeIos<QWyzIo>(2, keep), nullptr);
    // Index 1 is the row labelled "#2".
    w.setRowEnabled(1, false);
    // Each shutter row has two time edits, so entries 0 and 1 belong to the first row and 2 and 3
    // to the second.
    const QList<QTimeEdit *> edits = w.findChildren<QTimeEdit *>();
    QVERIFY(edits[0]->isEnabled() && edits[1]->isEnabled());
    QVERIFY(!edits[2]->isEnabled() && !edits[3]->isEnabled());
    QVERIFY(!rowNumber(w, 2)->isEnabled());
    QVERIFY(rowNumber(w, 1)->isEnabled());
}

QTEST_MAIN(TestMyIoListWidgets)
#include "tst_myiolistwidgets.moc"
