#include "ModuleObj/mybasekyzmodule.h"

#include <QDebug>

#include "IoObj/myco2io.h"
#include "IoObj/myhumidityio.h"
#include "IoObj/myluxio.h"
#include "IoObj/mypressureio.h"
#include "IoObj/qtempio.h"

namespace {

QBaseIo *makeIo(QBaseIoDefs::TypeIo type, QBaseModule *module, quint8 index)
{
    switch (type) {
    case QBaseIoDefs::TypeTempIo: return QBaseIo::make<QTempIo>(module, index);
    case QBaseIoDefs::TypeHumidityIo: return QBaseIo::make<MyHumidityIo>(module, index);
    case QBaseIoDefs::TypePressureIo: return QBaseIo::make<MyPressureIo>(module, index);
    case QBaseIoDefs::TypeLuxIo: return QBaseIo::make<MyLuxIo>(module, index);
    case QBaseIoDefs::TypeCo2Io: return QBaseIo::make<MyCo2Io>(module, index);
    default: return nullptr;
    }
}

// A measured value that converts to a number; a text or an empty variant
// is no measurement and is skipped.
bool toNumber(const QVariant &value, double *number)
{
    bool ok = false;
    *number = value.toDouble(&ok);
    return ok;
}

} // namespace

MyBaseKyzModule::MyBaseKyzModule(const TModule *record, const QTextCodec *codec, const char *notHandledText)
    : QBaseModule(record, codec), m_notHandledText(notHandledText)
{
}

MyBaseKyzModule::MyBaseKyzModule(quint32 serial, QVersionNumber version, const char *notHandledText)
    : QBaseModule(serial, std::move(version)), m_notHandledText(notHandledText)
{
}

MyBaseKyzModule::~MyBaseKyzModule()
{
    while (!m_ios.isEmpty())
        freeIo(m_ios.takeFirst());
}

void MyBaseKyzModule::createIos(const char *context, const QList<IoRow> &rows)
{
    for (const IoRow &row : rows) {
        QBaseIo *io = makeIo(row.type, this, quint8(m_ios.size()));
        if (!io)
            continue;
        io->setName(QCoreApplication::translate(context, row.name).arg(getReferenceName()));
        io->setNodeIconOff(QLatin1String(row.icon));
        io->setNodeIconOn(QLatin1String(row.icon));
        if (row.type == QBaseIoDefs::TypeTempIo) {
            io->setImage(32, 0);
            io->setImage(165, 1);
            io->setImage(164, 2);
        }
        m_ios.append(io);
    }
}

bool MyBaseKyzModule::isIpModule() const { return false; }

bool MyBaseKyzModule::hasKind(quint32 kind) const
{
    for (const QBaseIo *io : m_ios)
        if (quint32(io->getTypeIo()) == kind)
            return true;
    return false;
}

QList<QBaseIo *> MyBaseKyzModule::iosOfKind(quint32 kind) const
{
    QList<QBaseIo *> list;
    for (QBaseIo *io : m_ios)
        if (quint32(io->getTypeIo()) == kind)
            list.append(io);
    return list;
}

MyStatusData MyBaseKyzModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    result.setAddress(status.getAddress());
    result.setStatusType(status.getStatusType());
    result.setValueList(MyStatusData::ValueList());
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        const QVariant &value = entry.second;
        double number = 0;
        bool applied = false;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeTempIo:
            applied = static_cast<QTempIo *>(io)->setStatusValue(value);
            break;
        case QBaseIoDefs::TypeLuxIo: {
            // a level above 16 bits is no light level: skipped, not wrapped
            bool ok = false;
            const uint lux = value.toUInt(&ok);
            applied = ok && lux <= 0xFFFF && static_cast<MyLuxIo *>(io)->setLux(quint16(lux));
            break;
        }
        case QBaseIoDefs::TypeHumidityIo:
            applied = toNumber(value, &number) && static_cast<MyHumidityIo *>(io)->setHumidity(number);
            break;
        case QBaseIoDefs::TypePressureIo:
            applied = toNumber(value, &number) && static_cast<MyPressureIo *>(io)->setPressure(number);
            break;
        case QBaseIoDefs::TypeCo2Io:
            applied = toNumber(value, &number) && static_cast<MyCo2Io *>(io)->setCo2(number);
            break;
        default:
            qWarning() << "Unhandled type of io" << int(io->getTypeIo());
            break;
        }
        if (applied)
            changed.append(entry);
    }
    result.setValueList(changed);
    return result;
}

MyStatusData MyBaseKyzModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 4) {
        for (QBaseIo *io : iosOfKind(QBaseIoDefs::TypeTempIo)) {
            const QTempIo *temp = dynamic_cast<const QTempIo *>(io);
            if (!temp)
                continue;
            MytemperatureFullUpdateType full;
            full.temperature = temp->getTemperature();
            full.heatSetPoint = temp->getHeatSetPoint();
            full.coolSetPoint = temp->getCoolSetPoint();
            full.scheduledHeatSetPoint = temp->getScheduledHeatSetPoint();
            full.scheduledCoolSetPoint = temp->getScheduledCoolSetPoint();
            full.modeRegulation = temp->getModeRegul();
            full.modeTemperature = temp->getCurrentModeTemp();
            values.append(MyStatusData::Entry(quint8(temp->getIoIndex()), QVariant::fromValue(full)));
        }
    }
    if (kind == 0 || kind == 1) {
        // the other quantities in IO numbering
        for (const QBaseIo *io : m_ios) {
            QVariant value;
            switch (io->getTypeIo()) {
            case QBaseIoDefs::TypeHumidityIo: value = static_cast<const MyHumidityIo *>(io)->getHumidity(); break;
            case QBaseIoDefs::TypePressureIo: value = static_cast<const MyPressureIo *>(io)->getPressure(); break;
            case QBaseIoDefs::TypeLuxIo: value = int(static_cast<const MyLuxIo *>(io)->getLux()); break;
            case QBaseIoDefs::TypeCo2Io: value = static_cast<const MyCo2Io *>(io)->getCo2(); break;
            default: continue;
            }
            values.append(MyStatusData::Entry(io->getIoIndex(), value));
        }
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyBaseKyzModule::getIoCount() const { return m_ios.size(); }

int MyBaseKyzModule::getIoCountOfKind(const quint32 &kind) const
{
    if (kind == 0)
        return m_ios.size();
    // every list of the module holds its IO: a kind without one has no list
    const int count = iosOfKind(kind).size();
    return count > 0 ? count : -1;
}

QBaseIo *MyBaseKyzModule::getIo(int index) const
{
    return index >= 0 && index < m_ios.size() ? m_ios.at(index) : nullptr;
}

QBaseIo *MyBaseKyzModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    if (kind == 0)
        return getIo(index);
    return iosOfKind(kind).value(index, nullptr);
}

QBaseIo *MyBaseKyzModule::getSensorIo(int index) const
{
    QBaseIo *io = getIoOfKind(QBaseIoDefs::TypeTempIo, index);
    if (!io)
        qDebug() << "QTempio not found, offset out of range";
    return io;
}

int MyBaseKyzModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    if (!hasKind(quint32(io->getTypeIo()))) {
        qDebug() << m_notHandledText << int(io->getTypeIo());
        return -1;
    }
    return iosOfKind(quint32(io->getTypeIo())).indexOf(const_cast<QBaseIo *>(io));
}

bool MyBaseKyzModule::isUpdatable() const { return !isVirtualModule() && isStm32Updatable(); }
bool MyBaseKyzModule::isStm32Updatable() const { return !isVirtualModule(); }
