/*
 * Sorts modules by packing the sort criteria into one 64-bit integer per module, so that a plain
 * integer sort settles the order. Both public functions build such keys from the hash and pass
 * them to inKeyOrder, which sorts them and looks the modules up again by serial. The iteration
 * order of the hash therefore has no influence on the result.
 */
#include "filereader/mymoduleorder.h"

#include <algorithm>
#include <vector>

#include "ModuleObj/qbasemodule.h"

namespace {
// Rank of each module type code: its position in this list.
const QHash<int, quint32> &typeRanks()
{
    // Built on the first call and shared afterwards; moving a code within the array shifts the
    // ranks of the codes behind it, and so the resulting order.
    static const QHash<int, quint32> ranks = [] {
        static const int order[] = {
            59,  94,  95,  0,   82,  83,  84,  72,  93,                          // 0-8
            19,  20,  21,  22,  43,  44,  45,  49,  51,                          // 9-17
            26,  27,  28,  97,  98,  10,  11,  102, 39,  53,  71,  241, 243,     // 18-30
            15,  1,   70,  2,   76,  65,  3,   77,  66,  42,  4,   78,  67,  60, 5, 79, 68, 69,   // 31-48
            24,  88,  101, 38,  41,  13,  6,   8,   40,  14,  7,   34,  30,  23, 25, 9, 36,      // 49-65
            52,  74,  92,  63,  81,  90,  35,  54,  37,  31,  46,  47,  61,  86, 87, 75, 73,     // 66-82
            17,  50,  55,  85,  56,  57,  12,  33,  58,  62,                     // 83-92
            245, 244, 246, 247, 248, 251, 252, 253, 254, 255};                   // 93-102
        QHash<int, quint32> r;
        quint32 position = 0;
        for (int code : order)
            r.insert(code, position++);
        return r;
    }();
    return ranks;
}

// The low 32 bits of a key must be a serial present in the hash; otherwise value() yields a null
// entry in the list.
QList<QBaseModule *> inKeyOrder(const QHash<quint32, QBaseModule *> &modules, std::vector<quint64> keys)
{
    std::sort(keys.begin(), keys.end());
    QList<QBaseModule *> out;
    out.reserve(int(keys.size()));
    for (quint64 key : keys)
        out.append(modules.value(quint32(key & 0xFFFFFFFFu)));
    return out;
}
} // namespace

QList<QBaseModule *> sortModulesByType(const QHash<quint32, QBaseModule *> &modules)
{
    const QHash<int, quint32> &ranks = typeRanks();
    std::vector<quint64> keys;
    keys.reserve(size_t(modules.size()));
    for (auto it = modules.cbegin(); it != modules.cend(); ++it) {
        // a type without a rank sorts as the largest rank
        const quint32 rank = ranks.value(int(it.value()->getModuleType()), 0xFFFFFFFFu);
        // Rank in the high half, serial in the low half: type 94 (rank 1) with serial 5 gives
        // 0x0000000100000005, after every rank 0 key whatever its serial.
        keys.push_back((quint64(rank) << 32) | it.key());
    }
    return inKeyOrder(modules, keys);
}

QList<QBaseModule *> sortModulesBySerial(const QHash<quint32, QBaseModule *> &modules)
{
    std::vector<quint64> keys;
    keys.reserve(size_t(modules.size()));
    for (auto it = modules.cbegin(); it != modules.cend(); ++it)
        keys.push_back(it.key());
    return inKeyOrder(modules, keys);
}
