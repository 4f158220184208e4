// The stream forms of the modules and of their IOs, for every module class of
// the installation's factory. The first byte picks the module class, the
// second the module itself (0) or one of its IOs.
#include "fuzzsupport.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"

using namespace FuzzSupport;

namespace {

// Built once, on the first call, in ascending order of type code. seeds() and test() both use
// positions in this list, not the codes themselves, so a newly registered class with a low code
// shifts the module that a stored input selects.
const QList<QBaseModuleDefs::ModuleType> &moduleTypes()
{
    static const QList<QBaseModuleDefs::ModuleType> types = [] {
        QList<QBaseModuleDefs::ModuleType> list;
        // Trying 256 codes keeps the list at 256 entries or fewer, so a position fits the single
        // byte that seeds() writes for it.
        for (int code = 0; code < 256; ++code) {
            if (QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType(code)))
                list.append(QBaseModuleDefs::ModuleType(code));
        }
        return list;
    }();
    return types;
}

// The type code goes in the top byte of the second argument: code 0x54 gives 0x54000042. The cast
// to quint32 comes before the shift, which keeps codes from 0x80 up out of signed overflow.
std::unique_ptr<QBaseModule, QBaseModule::Discard> makeModule(QBaseModuleDefs::ModuleType type)
{
    return std::unique_ptr<QBaseModule, QBaseModule::Discard>(
        QModuleClassTable::createModule(type, (quint32(type) << 24) | 0x42, QVersionNumber(14, 0, 1)));
}

// part 0: the module's own stream; part n: the stream of IO n - 1
void readPart(QBaseModuleDefs::ModuleType type, int part, const QByteArray &bytes)
{
    const auto make = [type] { return makeModule(type); };
    // Part numbers wrap around the IO count: with 3 IOs, part 5 gives (5 - 1) % 3 = 1, the second
    // IO. The count is tested first, as a module without IOs would mean a modulo by zero.
    const auto ioOf = [part](QBaseModule &module) -> QBaseIo * {
        return part > 0 && module.getIoCount() > 0 ? module.getIo((part - 1) % module.getIoCount()) : nullptr;
    };
    roundTrip(
        bytes, make,
        [&](QDataStream &s, QBaseModule &module) {
            if (part == 0) {
                module.deSerializeParam(s);
                return true;
            }
            QBaseIo *io = ioOf(module);
            if (!io)
                return false;
            io->deSerializeParam(s);
            return true;
        },
        [&](QDataStream &s, QBaseModule &module) {
            // The writer must pick the same part as the reader above, or the round trip would
            // compare different objects.
            if (part == 0)
                module.serializeParam(s);
            else if (QBaseIo *io = ioOf(module))
                io->serializeParam(s);
        });
}

QList<QByteArray> seeds()
{
    QList<QByteArray> list;
    for (int t = 0; t < moduleTypes().size(); ++t) {
        const std::unique_ptr<QBaseModule, QBaseModule::Discard> module = makeModule(moduleTypes().at(t));
        if (!module)
            continue;
        const QByteArray head{char(t), char(0)};
        list.append(head + written([&](QDataStream &s) { module->serializeParam(s); }));
        // Part i + 1 leads ioOf back to IO i, since 0 is taken by the module itself.
        for (int i = 0; i < module->getIoCount() && i < 4; ++i) {
            if (QBaseIo *io = module->getIo(i))
                list.append(QByteArray{char(t), char(i + 1)} + written([&](QDataStream &s) { io->serializeParam(s); }));
        }
    }
    return list;
}

void test(const uint8_t *data, size_t size)
{
    // Both selector bytes must be present, and an empty type list would make the modulo below
    // divide by zero.
    if (size < 2 || moduleTypes().isEmpty())
        return;
    readPart(moduleTypes().at(data[0] % moduleTypes().size()), data[1], bytesOf(data + 2, size - 2));
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
