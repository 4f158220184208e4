// A link condition as streamed in the installation file; the reader finds the
// object it names in a small installation.
#include "fuzzsupport.h"

#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "LinkObj/mycondition.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "myoifmanager.h"

using namespace FuzzSupport;

namespace {

// Conditions are read and rewritten against one small installation that supplies the objects they
// can name. It is built on the first call and kept for the whole process, so the seeds and each
// input look up the same modules, memo and variable. The seeds are serialized from conditions on
// objects taken from it.
MyOifManager *installation()
{
    static MyOifManager *manager = [] {
        auto *m = new MyOifManager;
        for (int code = 0; code < 256; ++code) {
            const auto type = QBaseModuleDefs::ModuleType(code);
            if (!QModuleClassTable::hasModuleClass(type))
                continue;
            // The type code fills the serial's top byte: code 0x54 gives 0x54000001. The cast
            // precedes the shift because codes from 128 up would not fit a signed int.
            QBaseModule *module = QModuleClassTable::createModule(type, (quint32(code) << 24) | 1, QVersionNumber(14, 0, 1));
            // classes that fix their own type byte give one serial to several codes
            if (module && m->getModuleHash().contains(module->getSerial()))
                QBaseModule::discard(module);
            else if (module)
                m->addModule(module);
        }
        m->appendMemo(new QMemoObj(QMemoObj::EnumMemoType(0)));
        m->appendVariable(QBaseIo::make<QVarObj>());
        return m;
    }();
    return manager;
}

void read(const QByteArray &bytes)
{
    roundTrip(
        bytes, [] { return std::make_unique<MyCondition>(); },
        [](QDataStream &s, MyCondition &c) { return c.deSerialize(s, installation()); },
        [](QDataStream &s, const MyCondition &c) { c.serialize(s); });
}

QList<QByteArray> seeds()
{
    MyOifManager *m = installation();
    QList<QByteArray> list;
    const auto add = [&list](const MyCondition &c) { list.append(written([&](QDataStream &s) { c.serialize(s); })); };
    add(MyCondition());
    // The cast selects the quint8 constructor; a bare 0 could also convert to a pointer.
    add(MyCondition(quint8(0)));
    // first() needs a non-empty list and getIo(0) a module with at least one I/O, so a seed is
    // added only when its object exists.
    if (!m->getModuleList().isEmpty() && m->getModuleList().first()->getIoCount() > 0)
        add(MyCondition(m->getModuleList().first()->getIo(0)));
    if (!m->getMemoList().isEmpty())
        add(MyCondition(m->getMemoList().first()));
    if (!m->getVariableList().isEmpty())
        add(MyCondition(m->getVariableList().first()));
    if (!m->getVarSysList().isEmpty())
        add(MyCondition(m->getVarSysList().first()));
    return list;
}

void test(const uint8_t *data, size_t size)
{
    read(bytesOf(data, size));
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
