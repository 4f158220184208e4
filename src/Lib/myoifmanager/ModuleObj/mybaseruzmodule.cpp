#include "ModuleObj/mybaseruzmodule.h"

#include <QDebug>

#include "IoObj/myluxio.h"
#include "IoObj/qruzio.h"
#include "Tools/myovenum.h"

namespace {
constexpr qint32 kMyBaseRuzModuleStreamVersion = 1;
} // namespace

MyBaseRuzModule::MyBaseRuzModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec) {}

MyBaseRuzModule::MyBaseRuzModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
}

MyBaseRuzModule::~MyBaseRuzModule()
{
    while (!m_motionIos.isEmpty())
        freeIo(m_motionIos.takeFirst());
    while (!m_luxIos.isEmpty())
        freeIo(m_luxIos.takeFirst());
}

bool MyBaseRuzModule::isIpModule() const { return false; }

MyStatusData MyBaseRuzModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    result.setAddress(status.getAddress());
    result.setStatusType(status.getStatusType());
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    const int pushType = qMetaTypeId<MyOvEnum::InputPushStatusEvent>();
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        const QVariant &value = entry.second;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeRuzIo: {
            const char *typeName = value.typeName();
            if (!typeName || QMetaType::type(typeName) != pushType) {
                qDebug() << "bad QVariant format" << value.typeName();
                break;
            }
            MyOvEnum::InputPushStatusEvent push;
            if (value.userType() == pushType) {
                push = value.value<MyOvEnum::InputPushStatusEvent>();
            } else {
                QVariant copy = value;
                if (copy.convert(pushType))
                    push = copy.value<MyOvEnum::InputPushStatusEvent>();
            }
            if (static_cast<QRuzIo *>(io)->setPushStatus(push))
                changed.append(entry);
            break;
        }
        case QBaseIoDefs::TypeLuxIo: {
            // a level above 16 bits is no light level: skipped, not wrapped
            bool ok = false;
            const uint lux = value.toUInt(&ok);
            if (!ok || lux > 0xFFFF)
                break;
            if (static_cast<MyLuxIo *>(io)->setLux(quint16(lux)))
                changed.append(entry);
            break;
        }
        default:
            qWarning() << "Unhandled type of io" << int(io->getTypeIo());
            break;
        }
    }
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData MyBaseRuzModule::getStatusData(const quint32 &kind) const
{
    if (kind > 1)
        return MyStatusData();
    MyStatusData::ValueList values;
    for (int i = 0; i < getIoCountOfKind(QBaseIoDefs::TypeRuzIo); ++i) {
        const QRuzIo *motion = dynamic_cast<const QRuzIo *>(getIoOfKind(QBaseIoDefs::TypeRuzIo, i));
        if (!motion)
            continue;
        MyOvEnum::InputPushStatusEvent push;
        push.status = MyOvEnum::InputPushStatus(motion->getPushStatus());
        push.flag = motion->isStatusOn();
        values.append(MyStatusData::Entry(quint8(motion->getIoIndex()), QVariant::fromValue(push)));
    }
    for (int i = 0; i < getIoCountOfKind(QBaseIoDefs::TypeLuxIo); ++i) {
        const MyLuxIo *lux = dynamic_cast<const MyLuxIo *>(getIoOfKind(QBaseIoDefs::TypeLuxIo, i));
        if (lux)
            values.append(MyStatusData::Entry(lux->getIoIndex(), QVariant(int(lux->getLux()))));
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyBaseRuzModule::getIoCount() const
{
    return m_motionIos.size() + m_luxIos.size();
}

int MyBaseRuzModule::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0: return getIoCount();
    case QBaseIoDefs::TypeInputIo:
    case QBaseIoDefs::TypeRuzIo: return m_motionIos.size();
    case QBaseIoDefs::TypeLuxIo: return m_luxIos.size();
    default: return 0;
    }
}

QBaseIo *MyBaseRuzModule::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_motionIos.size())
        return m_motionIos.at(index);
    index -= m_motionIos.size();
    return index < m_luxIos.size() ? m_luxIos.at(index) : nullptr;
}

QBaseIo *MyBaseRuzModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    switch (kind) {
    case 0: return getIo(index);
    case QBaseIoDefs::TypeInputIo:
    case QBaseIoDefs::TypeRuzIo: return index < m_motionIos.size() ? m_motionIos.at(index) : nullptr;
    case QBaseIoDefs::TypeLuxIo: return index < m_luxIos.size() ? m_luxIos.at(index) : nullptr;
    default: return nullptr;
    }
}

int MyBaseRuzModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeRuzIo: {
        for (int i = 0; i < m_motionIos.size(); ++i)
            if (m_motionIos.at(i) == io)
                return i;
        return -1;
    }
    case QBaseIoDefs::TypeLuxIo: {
        for (int i = 0; i < m_luxIos.size(); ++i)
            if (m_luxIos.at(i) == io)
                return i;
        return -1;
    }
    default:
        return -1;
    }
}

bool MyBaseRuzModule::isUpdatable() const { return false; }
bool MyBaseRuzModule::isStm32Updatable() const { return false; }

QDataStream &MyBaseRuzModule::serializeParam(QDataStream &s) const
{
    s << kMyBaseRuzModuleStreamVersion << qint8(m_sensitivity);
    return QBaseModule::serializeParam(s);
}

bool MyBaseRuzModule::readBlockVersion(QDataStream &s, const char *unreadable, qint32 *version)
{
    s >> *version;
    if (s.status() == QDataStream::Ok)
        return true;
    qWarning() << unreadable;
    return false;
}

void MyBaseRuzModule::refuseBlockVersion(QDataStream &s)
{
    qWarning() << "Unexpected version, unable to read param";
    s.setStatus(QDataStream::ReadCorruptData);
}

QDataStream &MyBaseRuzModule::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readBlockVersion(s, "MyBaseSmartRuzModule : Unable to deSerializeParam version", &version))
        return s;
    if (version != kMyBaseRuzModuleStreamVersion) {
        refuseBlockVersion(s);
        return s;
    }
    qint8 sensitivity = 0;
    s >> sensitivity;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyBaseRuzModule : Unable to deSerializeParam sensitivity";
        return s;
    }
    m_sensitivity = quint8(sensitivity);
    return QBaseModule::deSerializeParam(s);
}

int MyBaseRuzModule::getParamTypeOv2() const { return 0; }

bool MyBaseRuzModule::setParamFromStruct(char, qintptr, quint8, const QTextCodec *) { return false; }

void MyBaseRuzModule::update(const void *record)
{
    if (record)
        m_sensitivity = *static_cast<const quint8 *>(record);
}

MyLuxIo *MyBaseRuzModule::getLuxIo(const QBaseIo *io) const
{
    if (!io)
        return nullptr;
    const int position = getIoTypeIndex(io);
    return position >= 0 && position < m_luxIos.size() ? m_luxIos.at(position) : nullptr;
}
