#ifndef MYOIFFILEMIGRATION_H
#define MYOIFFILEMIGRATION_H

#include <QCoreApplication>
#include <QVersionNumber>

#include "ModuleObj/qbasemoduledefs.h"

// Brings installations of older files up to date, and names the firmware
// versions of bus modules that have known faults. Static operations only.
class MyOifFileMigration
{
    Q_DECLARE_TR_FUNCTIONS(MyOifFileMigration)

public:
    MyOifFileMigration() = delete;

    // A module of this type and version may overflow its receive buffer;
    // `minimum` always receives the first version free of it (0: none).
    static bool hasBufferOverflowRisk(const QBaseModuleDefs::ModuleType &type, const QVersionNumber &version,
                                      QVersionNumber &minimum);
    // A module of this type and version may lose its serial.
    static bool canSerialBeCorrupted(const QBaseModuleDefs::ModuleType &type, const QVersionNumber &version,
                                     QVersionNumber &minimum);
};

#endif // MYOIFFILEMIGRATION_H
