/*
 * Checks that the warning list joins its texts into one bulleted string in the order they were
 * added, answers lookups by number, and gives an empty string for a position it does not hold.
 */
#include <QtTest>

#include "globalclass/mymigrationwarninglist.h"

class TestMyMigrationWarningList : public QObject
{
    Q_OBJECT

private slots:
    void collectsInOrder();
    void textOutsideRange();
};

void TestMyMigrationWarningList::collectsInOrder()
{
    MyMigrationWarningList list;
    QVERIFY(!list.hasWarnings());
    QCOMPARE(list.getDetailedText(), QString());
    list.addWarning(7, QStringLiteral("A"), QByteArray("x"));
    // The number 7 again: entries are not merged by it, so count() gives 2.
    list.addWarning(7, QStringLiteral("B"), QByteArray());
    QCOMPARE(list.count(), 2);
    QVERIFY(list.contains(7));
    QVERIFY(!list.contains(3));
    QCOMPARE(list.getDetailedText(), QStringLiteral("* A\n* B\n"));
    list.clear();
    QCOMPARE(list.count(), 0);
    QVERIFY(!list.contains(7));
}

void TestMyMigrationWarningList::textOutsideRange()
{
    MyMigrationWarningList list;
    list.addWarning(1, QStringLiteral("only"), QByteArray());
    QCOMPARE(list.textAt(0), QStringLiteral("only"));
    QCOMPARE(list.textAt(-1), QString());
    QCOMPARE(list.textAt(1), QString());
}

QTEST_GUILESS_MAIN(TestMyMigrationWarningList)
#include "tst_mymigrationwarninglist.moc"
