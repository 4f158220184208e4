// Module factory of the installation: new, empty modules from a type code,
// free serials, virtual numbers and OV2 offsets, and module host names.
#include "myoifmanager.h"

#include <QDebug>
#include <QSet>
#include <QUrl>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"

namespace {
constexpr quint32 kNumberMask = 0xFFFFFF;
constexpr quint32 kLastFreeSerialNumber = 0x7FFFFF;
constexpr int kMaxModuleOv2Offset = 600;
constexpr quint16 kNoOv2Offset = 0xFFFF;
constexpr quint8 kNoModuleType = 255;

// Codes for which the factory builds a module.
const QSet<quint32> &creatableCodes()
{
    static const QSet<quint32> codes = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 20, 22, 23, 24, 28, 30, 31, 34,
        35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 50, 52, 53, 55, 58, 60, 62, 63, 65, 66, 67,
        69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 90, 92, 93, 94,
        95, 97, 101, 102, 104, 106, 241, 243};
    return codes;
}

// Touch screens and door stations carry a second firmware part.
bool takesSubVersion(quint32 code)
{
    return code == 50 || code == 55 || code == 58 || code == 62 || code == 85;
}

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

// The decimal number of a host name part, cut before `stop`.
quint32 leadingNumber(QString &text, QChar stop)
{
    const int cut = text.indexOf(stop);
    if (cut >= 0)
        text.truncate(cut);
    return text.toUInt();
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
    if (!creatableCodes().contains(code))
        return false;

    const quint32 serial = (code << 24) + (number & kNumberMask);
    QBaseModule *module = takesSubVersion(code)
                              ? QModuleClassTable::createModule(type, serial, version, QVersionNumber(0, 0, 0))
                              : QModuleClassTable::createModule(type, serial, version);
    if (!module)
        return false;   // no class for this model in this build
    addModule(module);
    markModified();
    return true;
}

quint32 MyOifManager::getFreeSerial(QBaseModuleDefs::ModuleType type) const
{
    const quint32 high = quint32(type) << 24;
    for (quint32 n = 1; n <= kLastFreeSerialNumber; ++n) {
        if (!getModuleBySerial(high | n))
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
        if (m->getOv2Offset() != kNoOv2Offset)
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
    const quint32 number = leadingNumber(host, QLatin1Char('.'));
    if (number > kNumberMask) {
        // A larger number would spill into the type byte and name another module.
        qDebug() << "Module number out of range in host name:" << number;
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
