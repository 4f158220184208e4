/*
 * Decides from a module's type code and firmware version whether a known fault applies, using
 * fixed version limits. Both public checks write the limit to their output argument whatever they
 * return, so a false result can still come with a non-zero minimum.
 */
#include "filereader/myoiffilemigration.h"

#include <QHash>

#include <initializer_list>

namespace {
bool below(const QVersionNumber &version, int limit)
{
    // A null version has no segments and compares lower than any limit, so an unknown version
    // counts as below it.
    return QVersionNumber::compare(version, QVersionNumber(limit)) < 0;
}
bool atLeast(const QVersionNumber &version, int limit)
{
    return !below(version, limit);
}
} // namespace

bool MyOifFileMigration::hasBufferOverflowRisk(const QBaseModuleDefs::ModuleType &type, const QVersionNumber &version,
                                               QVersionNumber &minimum)
{
    // Fixed from this version on; 0 for types without the fault.
    struct Rule {
        int minimum;
        int from;   // affected from this version on (0: every version below the minimum)
    };
    static const QHash<int, Rule> rules = [] {
        QHash<int, Rule> r;
        auto add = [&r](std::initializer_list<int> types, int min, int from = 0) {
            for (int t : types)
                r.insert(t, Rule{min, from});
        };
        add({2, 3, 4, 5}, 32);
        add({7, 24}, 8);
        add({10}, 4);
        add({13, 76, 77, 78, 79}, 3);
        add({23, 31, 39, 40, 70}, 2);
        add({30}, 11);
        add({36}, 5);
        add({37}, 10);
        add({65, 66, 67, 68}, 16);
        add({1, 6, 8, 11, 12, 14, 15, 27, 33, 34, 41, 42, 60, 69}, 255);
        add({9}, 255, 32);
        add({35}, 255, 6);
        add({38}, 255, 65);
        return r;
    }();
    const auto it = rules.constFind(int(type));
    if (it == rules.constEnd()) {
        minimum = QVersionNumber(0);
        return false;
    }
    minimum = QVersionNumber(it->minimum);
    // Type 9 has minimum 255 and from 32: version 40 is affected, version 31 is not, and both
    // receive 255 as minimum.
    return below(version, it->minimum) && (it->from == 0 || atLeast(version, it->from));
}

bool MyOifFileMigration::canSerialBeCorrupted(const QBaseModuleDefs::ModuleType &type, const QVersionNumber &version,
                                              QVersionNumber &minimum)
{
    int limit = 0;
    switch (int(type)) {
    case 13: limit = 3; break;
    case 36: limit = 4; break;
    default: break;
    }
    minimum = QVersionNumber(limit);
    // The test on limit is needed because a null version is below even version 0, which would
    // report types without a rule.
    return limit > 0 && below(version, limit);
}
