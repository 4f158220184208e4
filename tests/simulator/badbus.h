#ifndef BADBUS_H
#define BADBUS_H

// The faults of a bad bus a bus task is run under, one row each, after a
// row on a clean link: answers dropped, doubled, late, out of order, cut
// short, and the master going away in the middle of the task.
#include <QtTest>

#include "mastersimulator.h"

enum class BadBusFault { None, DropEveryThird, Twice, Late, OutOfOrder, Short, MasterGone };
Q_DECLARE_METATYPE(BadBusFault)

// `cutAt`: the bus frame the master goes away at, within the task.
inline void applyBadBusFault(MasterSimulator &master, BadBusFault fault, int cutAt = 2)
{
    MasterSimulator::Switches &sw = master.switches();
    switch (fault) {
    case BadBusFault::None:
        break;
    case BadBusFault::DropEveryThird:
        sw.dropEveryNth = 3;
        break;
    case BadBusFault::Twice:
        sw.answerTwice = true;
        break;
    case BadBusFault::Late:
        sw.delayMs = 1600; // past the 1 s and 1.5 s between the tries of the bus tasks
        break;
    case BadBusFault::OutOfOrder:
        sw.outOfOrder = true;
        break;
    case BadBusFault::Short:
        sw.shortAnswers = true;
        break;
    case BadBusFault::MasterGone:
        sw.closeAtFrame = cutAt;
        break;
    }
}

// The rows of a `fault` column; the clean row runs first, so a table can
// keep the frames every good run sends.
inline void addBadBusRows()
{
    QTest::addColumn<BadBusFault>("fault");
    QTest::newRow("clean link") << BadBusFault::None;
    QTest::newRow("every third answer lost") << BadBusFault::DropEveryThird;
    QTest::newRow("every answer twice") << BadBusFault::Twice;
    QTest::newRow("answers late") << BadBusFault::Late;
    QTest::newRow("answers out of order") << BadBusFault::OutOfOrder;
    QTest::newRow("answers cut short") << BadBusFault::Short;
    QTest::newRow("master goes away") << BadBusFault::MasterGone;
}

#endif // BADBUS_H
