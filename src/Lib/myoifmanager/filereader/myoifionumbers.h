#ifndef MYOIFIONUMBERS_H
#define MYOIFIONUMBERS_H

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"

// The file names an IO's parameters by the IO's kind and its index among the
// module's IOs of that kind, as the module looks them up. A few modules hold
// IOs of a kind that this look-up does not return (the door locks of the
// video door stations are inputs, yet the module's inputs are only its
// inputs); the table the master reads is built on that look-up, so it stays.
// Such an IO is named by its place among all the module's IOs of its kind in
// IO order: a number past those the look-up knows, so it names no other IO,
// and a reader that does not know the rule passes it over.
namespace MyOifIoNumbers {

// The k-th IO of the kind in IO order, reached or not by the look-up.
inline QBaseIo *nthOfKindInIoOrder(const QBaseModule &module, quint32 kind, int k)
{
    for (int i = 0; i < module.getIoCount() && k >= 0; ++i) {
        QBaseIo *io = module.getIo(i);
        if (io && quint32(io->getTypeIo()) == kind && k-- == 0)
            return io;
    }
    return nullptr;
}

inline bool reachedByKind(const QBaseModule &module, const QBaseIo &io)
{
    const quint32 kind = quint32(io.getTypeIo());
    for (int k = 0; k < module.getIoCountOfKind(kind); ++k) {
        if (module.getIoOfKind(kind, k) == &io)
            return true;
    }
    return false;
}

// The number the file names the IO by; -1 when the module cannot give the IO
// back by any number.
inline int numberOf(const QBaseModule &module, const QBaseIo &io)
{
    const quint32 kind = quint32(io.getTypeIo());
    const int index = module.getIoTypeIndex(&io);
    if (index >= 0 && module.getIoOfKind(kind, index) == &io)
        return index;
    // Some modules answer -1 for an IO they hold: its place in the look-up.
    const int count = module.getIoCountOfKind(kind);
    for (int k = 0; k < count; ++k) {
        if (module.getIoOfKind(kind, k) == &io)
            return k;
    }
    for (int k = 0; nthOfKindInIoOrder(module, kind, k); ++k) {
        if (nthOfKindInIoOrder(module, kind, k) == &io)
            return module.getIoOfKind(kind, k) ? -1 : k;
    }
    return -1;
}

// The IO a number of the file names, or null.
inline QBaseIo *ioOf(const QBaseModule &module, quint32 kind, int number)
{
    if (QBaseIo *io = module.getIoOfKind(kind, number))
        return io;
    // Older saves named the IO of some modules by -1; when the module has
    // one IO of that kind, it is that one.
    if (number == -1 && module.getIoCountOfKind(kind) == 1)
        return module.getIoOfKind(kind, 0);
    QBaseIo *io = nthOfKindInIoOrder(module, kind, number);
    return io && !reachedByKind(module, *io) ? io : nullptr;
}

} // namespace MyOifIoNumbers

#endif // MYOIFIONUMBERS_H
