#ifndef OIFTESTACCESS_H
#define OIFTESTACCESS_H

// A module leaves an installation only through its changes, which ask every
// use first. A test takes one out by hand, as a damaged file or a path that
// forgot a use would leave the installation, to see what notices.

#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"

struct MyOifManagerTestAccess {
    // The installation no longer lists the module; the caller frees it.
    static QBaseModule *takeModule(MyOifManager &oif, QBaseModule *module) { return oif.takeModule(module); }
    // Takes the module out, whatever names it, and frees it.
    static void takeAndFree(MyOifManager &oif, QBaseModule *module) { QBaseModule::discard(oif.takeModule(module)); }
    // The next question makes the usage and reference indexes afresh.
    static void dropIndexes(const MyOifManager &oif) { oif.dropUsageIndex(); }
    // The installation's answer walked afresh, without its usage index.
    static bool walkedUsage(const MyOifManager &oif, const QBaseIo *io, bool screenLayoutsToo = true)
    {
        return io && oif.ioUsed(const_cast<QBaseIo *>(io), screenLayoutsToo);
    }
};

#endif // OIFTESTACCESS_H
