#ifndef QMODULECLASSTABLE_H
#define QMODULECLASSTABLE_H

#include <QVersionNumber>

#include "ModuleObj/qbasemoduledefs.h"

class QBaseModule;
class QTextCodec;
class TModule;

// Type code -> module class. The module factory of the installation and the
// file reader build modules through it; a code without a class in this build
// gives no new module (nullptr) and a placeholder from a record, and the
// caller decides what to log.
class QModuleClassTable {
public:
    // True when a class exists for the code.
    static bool hasModuleClass(QBaseModuleDefs::ModuleType type);

    // A new module of the code with its full 32-bit serial and version; the
    // classes with a second firmware part also take the sub-version.
    static QBaseModule *createModule(QBaseModuleDefs::ModuleType type, quint32 serial,
                                     const QVersionNumber &version,
                                     const QVersionNumber &subVersion = QVersionNumber(0, 0, 0));

    // A module of the code built from its record of the installation file; a
    // code without class gives a `QDummyModule` holding the record. A null
    // record is refused with a log line and gives nullptr.
    static QBaseModule *createModuleFromRecord(QBaseModuleDefs::ModuleType type, const TModule *record,
                                               const QTextCodec *codec);
};

#endif // QMODULECLASSTABLE_H
