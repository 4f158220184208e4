#include "mylivestatus.h"

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"
#include "status/mystatusdata.h"

#include <QDataStream>

namespace {

constexpr int kStatusVariable = 16;
constexpr int kStatusSystemVariable = 17;
constexpr int kMotionDetector = 34;

QString hex8(quint32 value)
{
    return QStringLiteral("0x%1").arg(value, 8, 16, QLatin1Char('0'));
}

} // namespace

QList<QBaseIo *> MyLiveStatus::iosOfStatus(const MyOifManager &oif, const MyStatusData &status)
{
    QList<QBaseIo *> ios;
    const int type = status.getStatusType();
    const quint32 address = status.getAddress();
    switch (type) {
    case kStatusVariable:
        if (QBaseIo *variable = oif.getVariableByOv2Offset(address & 0xFFFFFFu))
            ios.append(variable);
        else
            qWarning() << "Variable not found" << address;
        return ios;
    case kStatusSystemVariable:
        if (QBaseIo *variable = oif.getVarSysByOv2Offset(address))
            ios.append(variable);
        else
            qWarning() << "SysVar not found" << address;
        return ios;
    case 44:
    case 45:
    case 50:
        return ios;
    default:
        break;
    }
    const QBaseModule *module = oif.getModuleBySerial(address);
    if (!module) {
        qWarning().noquote() << "module not found" << hex8(address);
        return ios;
    }
    const int count = type == 0 ? module->getIoCount() : module->getIoCountOfKind(quint32(type));
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        if (entry.first < 0 || entry.first >= count) {
            qWarning() << "Status names an IO past the module's IOs, dropped" << hex8(address) << type << entry.first;
            continue;
        }
        if (QBaseIo *io = module->getIoOfKind(quint32(type), entry.first))
            ios.prepend(io);
    }
    return ios;
}

bool MyLiveStatus::isTriggerInput(const QBaseIo *io, bool excludeMotionDetectors)
{
    if (!io)
        return false;
    const int kind = int(io->getTypeIo());
    return kind == 2 || kind == 9 || kind == 53 || (kind == kMotionDetector && !excludeMotionDetectors);
}

bool MyLiveStatus::tagTriggered(QBaseIo *io, bool tagging, bool pcActive, bool excludeMotionDetectors, int &counter)
{
    if (!tagging || !pcActive || !isTriggerInput(io, excludeMotionDetectors) || !io->isStatusOn()
        || io->getDetectionOrder() > 0)
        return false;
    io->setDetectionOrder(++counter);
    return true;
}

QByteArray MyLiveStatus::toggleOutputData(quint8 commandId, const QBaseIo &output)
{
    const QBaseModule *module = output.getParentModule();
    if (!module)
        return QByteArray();
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    out << qint8(commandId) << qint32(module->getSerial()) << qint32(output.getTypeIo())
        << qint32(module->getIoTypeIndex(&output));
    // Fans and swings take a step command.
    if (output.getTypeIo() == QBaseIoDefs::TypeFanIo || output.getTypeIo() == QBaseIoDefs::TypeSwingIo)
        out << qint32(16) << qint8(1);
    else
        out << qint32(1);
    return data;
}
