// Module factory of the installation: new, empty modules from a type code,
// free serials, virtual numbers and OV2 offsets, and module host names.
#include "myoifmanager.h"

#include <QDebug>
#include <QSet>
#include <QUrl>

#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"

namespace {
constexpr quint32 kNumberMask = 0xFFFFFF;
constexpr quint32 kLastFreeSerialNumber = 0x7FFFFF;
constexpr int kMaxModuleOv2Offset = 600;
constexpr quint16 kModuleFactoryNoOv2Offset = 0xFFFF;
constexpr quint8 kNoModuleType = 255;

// Models the factory refuses, with the line that says why.
const char *refusalLine(quint32 code)
{
    switch (code) {
    case 12: case 17: case 19: case 21: case 26: case 27:
    case 33: case 45: case 49: case 51: case 54:
        return "Obsolete module";
    case 25: case 56: case 57: case 59: case 68:
        return "Future module";
    case 61:
        return "OKRTO01 not handled for now";
    case 98:
        return "KITOVUNO not handled for now";
    case 105:
        return "KITOZUB not handled for now";
    default:
        return nullptr;
    }
}

// The decimal number of a host name part, cut before `stop`; *ok is false
// when the part is no number or does not fit 32 bits.
quint32 leadingNumber(QString &text, QChar stop, bool *ok = nullptr)
{
    const int cut = text.indexOf(stop);
    if (cut >= 0)
        text.truncate(cut);
    return text.toUInt(ok);
}
constexpr int kDoorStationType = 245;

QBaseModule *firstMaster(const MyOifManager &oif)
{
    const auto &masters = oif.getMasterModuleHash();
    for (QBaseModule *module : oif.getModuleList()) {
        const MyBaseHuvNgModule *master = masters.value(module->getSerial(), nullptr);
        if (master && static_cast<const QBaseModule *>(master) == module)
            return module;
    }
    return nullptr;
}

// A bus module without a parent; door stations belong to their network
// module instead, which the installer chooses.
bool waitsForMaster(const QBaseModule *module)
{
    return module->getParent().first == 0 && !QBaseModuleDefs::isMasterModule(module->getModuleType())
        && int(module->getModuleType()) != kDoorStationType;
}

// Every bus module belongs to the first master of the list, as opening a
// file makes it: made so when the module (or that master) is added, a new
// installation reopens as it was saved instead of changed.
void joinFirstMaster(const MyOifManager &oif, QBaseModule *added)
{
    QBaseModule *master = firstMaster(oif);
    if (!master)
        return;
    if (added != master) {
        if (waitsForMaster(added))
            added->setParentModule(master);
        return;
    }
    for (QBaseModule *module : oif.getModuleList())
        if (module != master && waitsForMaster(module))
            module->setParentModule(master);
}
// A master gives up its BeamTalk service beside a network module, as
// opening a file makes it: made so when either is added, so that a new
// installation reopens unchanged.
void keepBeamTalkOffBesideNetworkModule(const MyOifManager &oif)
{
    constexpr int kNetworkModule = 93;
    constexpr qint32 kBeamTalkService = 0x04;
    if (oif.getModulesOfType(QBaseModuleDefs::ModuleType(kNetworkModule)).isEmpty())
        return;
    for (QBaseModule *module : oif.getModuleList()) {
        if (auto *master = dynamic_cast<MyBaseHuvNgModule *>(module)) {
            MyParamOjyw &param = master->getParam();
            param.setServiceOptions(param.getServiceOptions() & ~kBeamTalkService);
        }
    }
}
} // namespace

bool MyOifManager::CreateModuleItem(QBaseModuleDefs::ModuleType type, quint32 number, QVersionNumber version,
                                    quint8)
{
    const quint32 code = quint32(type);
    if (const char *line = refusalLine(code)) {
        qDebug() << line;
        return false;
    }
    // The class table gives the touch screens and door stations their
    // sub-version 0.0.0; a code without a class builds nothing, silently.
    const quint32 serial = (code << 24) + (number & kNumberMask);
    QBaseModule *module = QModuleClassTable::createModule(type, serial, version);
    if (!module)
        return false;
    if (getModuleHash().contains(module->getSerial())) {
        qWarning().noquote() << "A module with the serial" << QString::number(module->getSerial(), 16)
                             << "is already in the installation";
        QBaseModule::discard(module);
        return false;
    }
    addModule(module);
    joinFirstMaster(*this, module);
    keepBeamTalkOffBesideNetworkModule(*this);
    markModified();
    return true;
}

quint32 MyOifManager::getFreeSerial(QBaseModuleDefs::ModuleType type, const QSet<quint32> &reserved) const
{
    const quint32 high = quint32(type) << 24;
    for (quint32 n = 1; n <= kLastFreeSerialNumber; ++n) {
        if (!getModuleBySerial(high | n) && !reserved.contains(high | n))
            return high | n;
    }
    return high;
}

int MyOifManager::getNextVirtualNumber(QBaseModuleDefs::ModuleType type) const
{
    // Virtual modules count down from the highest number.
    const quint32 high = quint32(type) << 24;
    int k = -1;
    while (getModuleBySerial(high + (quint32(k) & kNumberMask)))
        --k;
    return k;
}

int MyOifManager::getFreeModuleOv2Offset() const
{
    QSet<quint16> used;
    for (const QBaseModule *m : m_modules) {
        if (m->getOv2Offset() != kModuleFactoryNoOv2Offset)
            used.insert(m->getOv2Offset());
    }
    for (int offset = 1; offset <= kMaxModuleOv2Offset; ++offset) {
        if (!used.contains(quint16(offset)))
            return offset;
    }
    return -1;
}

bool MyOifManager::needsAppFiles() const
{
    for (const QBaseModule *m : m_modules) {
        switch (m->getModuleType()) {
        case 50: case 55: case 58: case 62: case 82: case 83: case 84: case 93:
            return true;
        default:
            break;
        }
    }
    return false;
}

quint8 MyOifManager::getModuleTypeFromHostName(QString &host)
{
    if (host.startsWith(QLatin1String("okvo"))) {
        host.remove(0, 5);
        return (leadingNumber(host, QLatin1Char('-')) & 0xFF) == 5 ? 85 : kNoModuleType;
    }
    if (host.startsWith(QLatin1String("ohuv"))) {
        host.remove(0, 5);
        switch (leadingNumber(host, QLatin1Char('-')) & 0xFF) {
        case 2: return 82;
        case 3: return 83;
        case 4: return 84;
        default: return kNoModuleType;
        }
    }
    return kNoModuleType;
}

quint32 MyOifManager::getSerialFromHostName(QString &host)
{
    QString copy = host;
    const quint32 type = getModuleTypeFromHostName(copy);
    host.remove(0, host.indexOf(QLatin1Char('-')) + 1);
    bool isNumber = false;
    const quint32 number = leadingNumber(host, QLatin1Char('.'), &isNumber);
    if (!isNumber || number > kNumberMask) {
        // A larger number would spill into the type byte and name another
        // module; a part that is no number would name module 0.
        qDebug() << "Module number out of range in host name:" << host;
        return 0;
    }
    return (type << 24) + number;
}

quint8 MyOifManager::getModuleTypeFromUrl(const QUrl &url)
{
    QString host = url.host();
    return getModuleTypeFromHostName(host);
}

quint32 MyOifManager::getSerialFromUrl(const QUrl &url)
{
    QString host = url.host();
    return getSerialFromHostName(host);
}
