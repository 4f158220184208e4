#include "myoifchanges.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "myoifmanager.h"

namespace {

// The number a Modbus device keeps of its interface: bits 8 to 23 of its
// serial hold the low 16 bits of the interface's.
constexpr quint32 kInterfaceBits = 0x00FFFF00u;

quint32 interfaceNumberOfDevice(quint32 deviceSerial) { return (deviceSerial & kInterfaceBits) >> 8; }

} // namespace

bool MyOifChanges::clearedWithTheModule(const QString &kind)
{
    return kind == QLatin1String("screen layout object") || kind == QLatin1String("sensor page");
}

bool MyOifChanges::forgetsTheModule(const QString &kind)
{
    return kind == QLatin1String("module registry") || kind == QLatin1String("child module");
}

QStringList MyOifChanges::holdersOf(const QList<MyReferenceCheck::Finding> &references)
{
    QStringList names;
    for (const MyReferenceCheck::Finding &use : references)
        if (!names.contains(use.holder))
            names << use.holder;
    return names;
}

QList<MyReferenceCheck::Finding> MyOifChanges::usesOf(const QBaseModule *module) const
{
    QList<MyReferenceCheck::Finding> uses;
    if (!module)
        return uses;
    QSet<quintptr> ios;
    for (int i = 0; i < module->getIoCount(); ++i)
        if (const QBaseIo *io = module->getIo(i))
            ios.insert(quintptr(io));
    for (const MyReferenceCheck::Finding &reference : MyReferenceCheck(m_oif).references()) {
        if (reference.holderModule == module || forgetsTheModule(reference.kind) || clearedWithTheModule(reference.kind))
            continue;
        const bool named = (reference.target == MyReferenceCheck::TargetModule && reference.address == quintptr(module))
                           || (reference.target == MyReferenceCheck::TargetIo && ios.contains(reference.address));
        if (named)
            uses << reference;
    }
    // The modules that hang under it go or stay with it.
    const QBaseModule::ChildHash children = module->getChildList();
    QList<quint32> serials = children.keys();
    std::sort(serials.begin(), serials.end());
    for (quint32 serial : serials) {
        const QBaseModule *child = children.value(serial);
        MyReferenceCheck::Finding use;
        use.holder = child && m_oif.getModuleList().contains(const_cast<QBaseModule *>(child))
                         ? child->getModuleDescription(false, false)
                         : QStringLiteral("child module %1").arg(serial, 8, 16, QLatin1Char('0'));
        use.kind = QStringLiteral("parent module");
        use.target = MyReferenceCheck::TargetModule;
        use.address = quintptr(module);
        use.holderModule = child;
        uses << use;
    }
    // a path that refuses before it deletes has asked here
    Result asked;
    asked.refusedBy = uses;
    witness("uses", module->getSerial(), asked);
    return uses;
}

namespace {
MyOifChanges::Witness *g_witness = nullptr;
} // namespace

MyOifChanges::Witness::Witness() : m_outer(g_witness) { g_witness = this; }

MyOifChanges::Witness::~Witness() { g_witness = m_outer; }

QList<quint32> MyOifChanges::Witness::done(const QString &change) const
{
    QList<quint32> serials;
    for (const Decision &decision : m_decisions)
        if (decision.done && decision.change == change)
            serials << decision.serial;
    return serials;
}

void MyOifChanges::witness(const char *change, quint32 serial, const Result &result)
{
    for (Witness *w = g_witness; w; w = w->m_outer)
        w->m_decisions.append({QString::fromLatin1(change), serial, result.done, result.users()});
}

MyOifChanges::Result MyOifChanges::removeModule(QBaseModule *module, const std::function<void()> &whileTaken)
{
    const quint32 serial = module ? module->getSerial() : 0;
    const Result result = remove(module, whileTaken);
    witness("delete", serial, result);
    return result;
}

MyOifChanges::Result MyOifChanges::renumberModule(QBaseModule *module, quint32 serial)
{
    const quint32 before = module ? module->getSerial() : 0;
    const Result result = renumber(module, serial);
    witness("renumber", before, result);
    return result;
}

MyOifChanges::Result MyOifChanges::remove(QBaseModule *module, const std::function<void()> &whileTaken)
{
    Result result;
    if (!module || !m_oif.getModuleList().contains(module)) {
        result.why = QStringLiteral("not a module of the installation");
        return result;
    }
    result.refusedBy = usesOf(module);
    if (!result.refusedBy.isEmpty()) {
        qInfo().noquote() << module->getModuleDescription(false, false) << "is kept: used by"
                          << result.users().join(QStringLiteral(", "));
        return result;
    }
    result.clearedFrom = m_oif.screensShowingIosOf(module);
    m_oif.deleteFromScreen(module);
    m_oif.takeModule(module);
    if (whileTaken)
        whileTaken();
    delete module;
    m_oif.setModified(true);
    result.done = true;
    return result;
}

MyOifChanges::Result MyOifChanges::renumber(QBaseModule *module, quint32 serial)
{
    Result result;
    if (!module || !m_oif.getModuleList().contains(module)) {
        result.why = QStringLiteral("not a module of the installation");
        return result;
    }
    const quint32 oldSerial = module->getSerial();
    if (serial == oldSerial) {
        result.done = true;
        return result;
    }
    if (QBaseModule *other = m_oif.getModuleBySerial(serial)) {
        result.why = QStringLiteral("the serial is the one of %1").arg(other->getModuleDescription(false, false));
        return result;
    }
    module->setSerial(serial);
    if (module->getModuleType() == QBaseModuleDefs::TypeOvoxal01) {
        for (QBaseModule *device : m_oif.getModuleList()) {
            const quint32 deviceSerial = device->getSerial();
            if (device->getModuleType() == QBaseModuleDefs::TypeModbusDevice
                && interfaceNumberOfDevice(deviceSerial) == (oldSerial & 0xFFFF))
                device->setSerial((deviceSerial & ~kInterfaceBits) | ((serial & 0xFFFF) << 8));
        }
    }
    m_oif.updateModuleHashes();
    m_oif.setModified(true);
    result.done = true;
    return result;
}
