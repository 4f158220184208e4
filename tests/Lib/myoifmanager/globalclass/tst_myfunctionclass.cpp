/*
 * Tests analog functions, which map an index from 0 to 100 to a byte, and the table that stores
 * them. A function gets a few chosen points, and computeValues() then fills in the straight lines
 * between them. The table hands out its own ids, starting at 2, and finds entries by id, by
 * position or by their offset in the stored configuration. Entries can also be built from a
 * fixed-size binary record, and pointers from the table edit the stored entry directly.
 */
#include <QtTest>
#include <QTextCodec>

#include "globalclass/myfunctionclass.h"
#include "logcapture.h"
#include "myglobaldata.h"

// Analog functions: the curve through the installer's points and the table
// of functions in the installation's global data.
class TestMyFunctionClass : public QObject
{
    Q_OBJECT
private slots:
    void computeValues_data();
    void computeValues();
    void refusals();
    void nameKeepsSixteen();

    void addAndLookUp();
    void fromRecord();
    void updateRemoveAndClear();
    void pointersReachTheStore();
};

using Points = QList<QPair<int, int>>;
using Expected = QList<QPair<int, int>>;

void TestMyFunctionClass::computeValues_data()
{
    QTest::addColumn<Points>("points");
    QTest::addColumn<Expected>("expected");   // (index, value) pairs
    QTest::newRow("no point") << Points() << Expected({{0, 0}, {1, 0}, {50, 0}, {100, 0}});
    // The slope is 40 / 100 = 0.4, so index 50 gives 40 + 20 = 60 and index 1 gives 40.4, rounded
    // to 40.
    QTest::newRow("0:40 and 100:80") << Points({{0, 40}, {100, 80}}) << Expected({{50, 60}, {100, 80}, {1, 40}});
    // One third rounds to 0 and two thirds to 1. Index 4 lies behind the last point and stays 0.
    QTest::newRow("thirds round to nearest") << Points({{0, 0}, {3, 1}})
                                             << Expected({{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}});
    QTest::newRow("a half rounds up") << Points({{0, 0}, {2, 1}}) << Expected({{1, 1}, {2, 1}});
    // summing the slope 10/12 nine times gives 7.4999...: the half must still round up
    QTest::newRow("half after many steps") << Points({{0, 0}, {12, 10}}) << Expected({{9, 8}, {3, 3}, {12, 10}});
    // Halfway down from 1 to 0 the value is 0.5, which becomes 1: halves go up whichever way the
    // line runs.
    QTest::newRow("falling half rounds up") << Points({{0, 1}, {2, 0}}) << Expected({{0, 1}, {1, 1}, {2, 0}});
    QTest::newRow("curve ends at the last point") << Points({{0, 10}, {50, 20}})
                                                  << Expected({{50, 20}, {51, 0}, {100, 0}});
    // With no point at 0 the line begins at value 0 there, so index 5 lies halfway to 100.
    QTest::newRow("starts at 0 without a point there") << Points({{10, 100}})
                                                       << Expected({{0, 0}, {5, 50}, {10, 100}, {11, 0}});
    QTest::newRow("single point at 0") << Points({{0, 77}}) << Expected({{0, 77}, {1, 0}});
    // The slopes are 25.4 up and 25.4 down, so 5 steps from either end make 127. A point belongs
    // to both of its segments and keeps its exact value.
    QTest::newRow("three segments") << Points({{0, 0}, {10, 254}, {20, 0}})
                                    << Expected({{5, 127}, {10, 254}, {15, 127}, {20, 0}});
}

void TestMyFunctionClass::computeValues()
{
    QFETCH(Points, points);
    QFETCH(Expected, expected);
    MyFunctionClass f;
    // The pairs hold index then value, but the setter takes the value first.
    for (const auto &p : points)
        f.fillSelectedValueatIndex(quint8(p.second), qint8(p.first));
    f.computeValues();
    for (const auto &e : expected)
        QCOMPARE(int(f.getValueAtIndex(quint8(e.first))), e.second);
}

void TestMyFunctionClass::refusals()
{
    LogCapture log;
    MyFunctionClass f;
    QVERIFY(f.setFunctionType(1));
    QCOMPARE(f.getFunctionType(), 1);
    // A refused type does not leave the earlier 1 in place; the type goes back to 0.
    QVERIFY(!f.setFunctionType(2));
    QCOMPARE(f.getFunctionType(), 0);
    QCOMPARE(log.count(), 1);
    QVERIFY(log.containsPart("invalid function type"));

    log.clear();
    // This copies the point array, so the comparison below does not look at the same memory twice.
    const QByteArray before(reinterpret_cast<const char *>(f.getSelectedValues()), MyFunctionClass::kPointCount);
    // Points exist for indexes 0 to 100. The first index on either side is refused with one
    // message each, and no point changes.
    f.fillSelectedValueatIndex(9, 101);
    f.fillSelectedValueatIndex(9, -1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(f.getSelectedValues()), MyFunctionClass::kPointCount), before);
    QCOMPARE(log.count(), 2);
    QCOMPARE(f.getValueAtIndex(101), quint8(0));
}

void TestMyFunctionClass::nameKeepsSixteen()
{
    MyFunctionClass f;
    f.setName(QStringLiteral("abcdefghijklmnopqrst"));
    QCOMPARE(f.getName(), QStringLiteral("abcdefghijklmnop"));
}

void TestMyFunctionClass::addAndLookUp()
{
    MyGlobalData data;
    MyFunctionClass f;
    // The id set by the caller is ignored on adding: the table gives 2, and 99 is not found later.
    f.setId(99);
    f.setName("Curve");
    f.setOv2Offset(4);
    QCOMPARE(data.addFunction(f), 2);
    f.setName("Second");
    f.setOv2Offset(7);
    QCOMPARE(data.addFunction(f), 3);
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableFunction), 2);

    MyFunctionClass out;
    QVERIFY(data.getFunctionById(out, 3));
    QCOMPARE(out.getName(), QString("Second"));
    QCOMPARE(out.getId(), 3);
    QVERIFY(!data.getFunctionById(out, 99));
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableFunction, 4), 2);
    QCOMPARE(data.getOv2OffsetFromId(MyGlobalData::TableFunction, 3), 7);
    // Positions count from 0 in order of adding, so id 3 is at position 1, and position 2 is
    // already out of range.
    QCOMPARE(data.getIndexFromId(MyGlobalData::TableFunction, 3), 1);
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableFunction, 5), -1);
    QVERIFY(!data.getFunctionByIndex(2));
    QVERIFY(!data.getFunctionByIndex(-1));
}

void TestMyFunctionClass::fromRecord()
{
    // Byte 0 is followed by 101 values from 1, 101 points from 102, the type at 203 and 16 name
    // bytes from 204.
    QByteArray record(MyGlobalData::kFunctionRecordSize, '\0');
    for (int i = 0; i < 101; ++i) {
        record[1 + i] = char(i);           // values
        // 255 marks an index without a chosen point, so it has to be written explicitly; a zero
        // would be a point of value 0.
        record[102 + i] = char(255);       // no point
    }
    record[102] = char(10);
    record[102 + 100] = char(90);
    record[203] = char(1);
    // The name field takes the first 16 bytes, which end before the accented letter, so the result
    // is \"Ventilation curv\".
    const QByteArray name = "Ventilation curve \xe9";   // 19 bytes, e-acute in Windows-1252
    record.replace(204, 16, name.left(16));

    MyGlobalData data;
    // record byte 0 is not looked at: the reader passes the records it keeps
    QCOMPARE(data.addFunctionFromStruct(record, 3, QTextCodec::codecForName("Windows-1252")), 2);
    MyFunctionClass f;
    QVERIFY(data.getFunctionById(f, 2));
    QCOMPARE(f.getOv2Offset(), 3);
    QCOMPARE(f.getName(), QString("Ventilation curv"));
    QCOMPARE(f.getFunctionType(), 1);
    QCOMPARE(f.getValueAtIndex(42), quint8(42));
    QCOMPARE(f.getSelectedValues()[0], quint8(10));
    QCOMPARE(f.getSelectedValues()[50], quint8(255));
    QCOMPARE(f.getSelectedValues()[100], quint8(90));

    LogCapture log;
    // 219 bytes cut off the last name byte. The record is refused with 0, which is no valid id,
    // and the table keeps its single entry.
    QCOMPARE(data.addFunctionFromOv2(record.left(219), 4, nullptr), 0);
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableFunction), 1);
}

void TestMyFunctionClass::updateRemoveAndClear()
{
    MyGlobalData data;
    MyFunctionClass f;
    const int a = data.addFunction(f);
    const int b = data.addFunction(f);
    f.setName("changed");
    f.setId(b);
    f.setOv2Offset(12);
    QVERIFY(data.updateFunction(f, b));
    QCOMPARE(data.getIdFromOv2Offset(MyGlobalData::TableFunction, 12), b);
    QVERIFY(!data.updateFunction(f, 77));
    QVERIFY(data.removeFunction(a));
    QVERIFY(!data.removeFunction(a));
    // Removing the first entry moves the second to position 0, but its id stays the same. Ids may
    // be kept by callers, positions may not.
    QCOMPARE(data.getIndexFromId(MyGlobalData::TableFunction, b), 0);

    data.clear();
    QCOMPARE(data.getNumberOfItem(MyGlobalData::TableFunction), 0);
    // Clearing also restarts the ids, so the next function is 2 again.
    QCOMPARE(data.addFunction(f), 2);
}

void TestMyFunctionClass::pointersReachTheStore()
{
    MyGlobalData data;
    data.addFunction(MyFunctionClass());
    const MyGlobalData copy = data;   // lists are implicitly shared
    // A pointer for editing requires the table to detach its list from the copy first, otherwise
    // the edit would show up in both.
    MyFunctionClass *stored = data.getFunctionPtrById(2);
    QVERIFY(stored);
    stored->setName("edited");
    MyFunctionClass out;
    QVERIFY(data.getFunctionById(out, 2));
    QCOMPARE(out.getName(), QString("edited"));
    QVERIFY(copy.getFunctionById(out, 2));
    QCOMPARE(out.getName(), QString());   // the caller's copy is not reached
    QCOMPARE(data.getFunctionByIndex(0), stored);
}

QTEST_GUILESS_MAIN(TestMyFunctionClass)
#include "tst_myfunctionclass.moc"
