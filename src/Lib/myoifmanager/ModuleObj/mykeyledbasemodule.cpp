#include "ModuleObj/mykeyledbasemodule.h"

#include <QCoreApplication>
#include <QDebug>

#include "IoObj/myonoffledio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "ParamObj/qparambacklight.h"
#include "Tools/myovenum.h"
#include "Tools/mylanguagecache.h"

MyKeyLedBaseModule::MyKeyLedBaseModule(const TModule *record, const QTextCodec *codec, const Traits &traits)
    : QBaseModule(record, codec), m_traits(traits)
{
}

MyKeyLedBaseModule::MyKeyLedBaseModule(quint32 serial, QVersionNumber version, const Traits &traits)
    : QBaseModule(serial, std::move(version)), m_traits(traits)
{
}

MyKeyLedBaseModule::~MyKeyLedBaseModule()
{
    setParam(nullptr);
    delete m_backlight;
    m_backlight = nullptr;
    while (!m_inputs.isEmpty())
        freeIo(m_inputs.takeFirst());
    while (!m_leds.isEmpty())
        freeIo(m_leds.takeFirst());
    while (!m_sensors.isEmpty())
        freeIo(m_sensors.takeFirst());
}

void MyKeyLedBaseModule::installBacklight(QParamBacklight *param)
{
    delete m_backlight;
    m_backlight = param;
    setParam(param);
}

void MyKeyLedBaseModule::createKeys(int n, const KeyLook &look, const char *context)
{
    const QString reference = getReferenceName();
    for (int k = 1; k <= n; ++k) {
        QInputIo *io = QBaseIo::make<QInputIo>(this, quint8(k - 1));
        m_inputs.append(io);
        io->setName(MyLanguageCache::numbered(context, "Input %1 %2", k, reference));
        io->setNodeIconOff(look.inputOff);
        io->setNodeIconOn(look.inputOn);
        io->setHiddenInHouseLayout(look.inputHidden);
        io->setImage(look.inputImage0, 0);
        io->setImage(look.inputImage1, 1);
    }
    for (int k = 1; k <= n; ++k) {
        QBaseIo *led = makeLed(quint8(n + k - 1));
        m_leds.append(led);
        led->setName(MyLanguageCache::numbered(context, "Output %1 %2", k, reference));
        led->setNodeIconOff(look.ledOff);
        led->setNodeIconOn(look.ledOn);
        led->setImage(115, 0);
        led->setImage(114, 1);
    }
}

QTempIo *MyKeyLedBaseModule::addSensor(const QString &name, const QString &icon)
{
    QTempIo *sensor = QBaseIo::make<QTempIo>(this, quint8(m_inputs.size() + m_leds.size() + m_sensors.size()));
    m_sensors.append(sensor);
    sensor->setName(name);
    sensor->setNodeIconOff(icon);
    sensor->setNodeIconOn(icon);
    sensor->setImage(32, 0);
    sensor->setImage(165, 1);
    sensor->setImage(164, 2);
    return sensor;
}

bool MyKeyLedBaseModule::isLed(const QBaseIo *io) const
{
    return io && quint32(io->getTypeIo()) == m_traits.ledType && m_leds.contains(const_cast<QBaseIo *>(io));
}

bool MyKeyLedBaseModule::isLedKind(quint32 kind) const
{
    return kind == m_traits.ledType || (m_traits.altLedKind != 0 && kind == m_traits.altLedKind);
}

bool MyKeyLedBaseModule::setLedState(QBaseIo *led, bool on)
{
    MyOnOffLedIo *onOff = dynamic_cast<MyOnOffLedIo *>(led);
    return onOff && onOff->setStatus(on);
}

int MyKeyLedBaseModule::getParamType() const { return m_backlight ? m_backlight->getParamType() : 0; }
QString MyKeyLedBaseModule::getNodeIcon() const { return QString(); }
bool MyKeyLedBaseModule::isIpModule() const { return false; }

MyStatusData MyKeyLedBaseModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    const int pushType = qMetaTypeId<MyOvEnum::InputPushStatusEvent>();
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io) {
            qDebug() << "io not found" << status.getStatusType() << entry.first;
            continue;
        }
        const quint32 type = io->getTypeIo();
        if (type == QBaseIoDefs::TypeTempIo && m_sensors.contains(static_cast<QTempIo *>(io))) {
            if (static_cast<QTempIo *>(io)->setStatusValue(entry.second))
                changed.append(entry);
        } else if (type == m_traits.ledType) {
            if (entry.second.userType() != QMetaType::Bool) {
                qDebug() << "status must be a boolean" << entry.second.typeName();
                continue;
            }
            if (setLedState(io, entry.second.toBool()))
                changed.append(entry);
        } else if (type == QBaseIoDefs::TypeInputIo) {
            if (entry.second.userType() != pushType) {
                qDebug() << "bad QVariant format" << entry.second.typeName();
                continue;
            }
            if (static_cast<QInputIo *>(io)->setPushStatus(entry.second.value<MyOvEnum::InputPushStatusEvent>()))
                changed.append(entry);
        } else if (!(type == 0 && m_traits.type0Silent)) {
            qDebug() << " status not handled" << status.getStatusType();
        }
    }
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData MyKeyLedBaseModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    int statusType = 0;
    if (kind == 0 || kind == 1) {
        statusType = QBaseIoDefs::TypeInputIo;
        for (const QInputIo *input : m_inputs) {
            MyOvEnum::InputPushStatusEvent push;
            push.status = MyOvEnum::InputPushStatus(input->getPushStatus());
            push.flag = m_traits.pushFlagFromState ? input->isStatusOn() : false;
            values.append(MyStatusData::Entry(input->getIoIndex(), QVariant::fromValue(push)));
        }
    }
    if (kind == 0 || kind == 2) {
        statusType = int(m_traits.ledType);
        for (const QBaseIo *led : m_leds)
            values.append(MyStatusData::Entry(led->getIoIndex(), QVariant(led->isStatusOn())));
    }
    if ((kind == 0 || kind == 4) && !m_sensors.isEmpty()) {
        statusType = QBaseIoDefs::TypeTempIo;
        for (const QTempIo *sensor : m_sensors)
            values.append(MyStatusData::Entry(sensor->getIoIndex(), QVariant::fromValue(sensor->getFullUpdate())));
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(kind == 0 ? 0 : statusType);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

QBaseIo *MyKeyLedBaseModule::getInputOfLedFollow(QBaseIo *led) const
{
    if (!led || quint32(led->getTypeIo()) != m_traits.ledType) {
        qDebug() << m_traits.notLedText;
        return nullptr;
    }
    const int position = m_leds.indexOf(led);
    if (position < 0) {
        qDebug() << "Input not found;";
        return nullptr;
    }
    return position < m_inputs.size() ? m_inputs.at(position) : nullptr;
}

QBaseIo *MyKeyLedBaseModule::getLedIOInput(QBaseIo *input) const
{
    if (m_traits.ledFollowInput == 0)
        return QBaseModule::getLedIOInput(input);
    const bool verbose = m_traits.ledFollowInput == 2;
    if (!input || input->getTypeIo() != QBaseIoDefs::TypeInputIo) {
        if (verbose)
            qDebug() << "No input selected";
        return nullptr;
    }
    const int position = m_inputs.indexOf(static_cast<QInputIo *>(input));
    if (position < 0) {
        if (verbose)
            qDebug() << "Input not found;";
        return nullptr;
    }
    return position < m_leds.size() ? m_leds.at(position) : nullptr;
}

int MyKeyLedBaseModule::getIoCount() const { return m_inputs.size() + m_leds.size() + m_sensors.size(); }

// A kind the module has no list of answers the family's count for it; the
// callers only loop while below it.
int MyKeyLedBaseModule::getIoCountOfKind(const quint32 &kind) const
{
    if (kind == 0)
        return getIoCount();
    if (kind == QBaseIoDefs::TypeInputIo)
        return m_inputs.size();
    if (isLedKind(kind))
        return m_leds.size();
    if (kind == QBaseIoDefs::TypeTempIo && !m_sensors.isEmpty())
        return m_sensors.size();
    return m_traits.otherKindCount;
}

QBaseIo *MyKeyLedBaseModule::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_inputs.size())
        return m_inputs.at(index);
    index -= m_inputs.size();
    if (index < m_leds.size())
        return m_leds.at(index);
    const int offset = index;
    index -= m_leds.size();
    if (index < m_sensors.size())
        return m_sensors.at(index);
    if (m_traits.logIoPastEnd)
        qDebug() << "Io not found, offset out of range" << (m_sensors.isEmpty() ? offset : index);
    return nullptr;
}

QBaseIo *MyKeyLedBaseModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    if (kind == 0)
        return getIo(index);
    if (kind == QBaseIoDefs::TypeInputIo)
        return getInputIo(index);
    if (isLedKind(kind))
        return getOutputIo(index);
    if (kind == QBaseIoDefs::TypeTempIo)
        return getSensorIo(index);
    return nullptr;
}

QBaseIo *MyKeyLedBaseModule::getInputIo(int index) const
{
    return index >= 0 && index < m_inputs.size() ? m_inputs.at(index) : nullptr;
}

QBaseIo *MyKeyLedBaseModule::getOutputIo(int index) const
{
    return index >= 0 && index < m_leds.size() ? m_leds.at(index) : nullptr;
}

QBaseIo *MyKeyLedBaseModule::getSensorIo(int index) const
{
    return index >= 0 && index < m_sensors.size() ? m_sensors.at(index) : nullptr;
}

int MyKeyLedBaseModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    QBaseIo *target = const_cast<QBaseIo *>(io);
    const quint32 type = io->getTypeIo();
    if (type == QBaseIoDefs::TypeInputIo)
        return m_inputs.indexOf(static_cast<QInputIo *>(target));
    if (isLedKind(type))
        return m_leds.indexOf(target);
    if (type == QBaseIoDefs::TypeTempIo && !m_sensors.isEmpty())
        return m_sensors.indexOf(static_cast<QTempIo *>(target));
    qDebug() << "Type of Io not handled in" << m_traits.className << type;
    return -1;
}

int MyKeyLedBaseModule::getParamTypeOv2() const { return m_backlight ? m_backlight->getParamTypeOv2() : 0; }

bool MyKeyLedBaseModule::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (!m_backlight || table != m_backlight->getParamTypeOv2())
        return false;
    if (versionFlag == 0) {
        qDebug() << "WARNING Can't test version of param table";
        return false;
    }
    // the block's own reader: QParamBx also takes the key sound
    return m_backlight->fillParamFromStruct(reinterpret_cast<const SParamJEX *>(record), codec);
}

bool MyKeyLedBaseModule::fillOv2Table(SParamJEX *record, const QTextCodec *codec) const
{
    return m_backlight ? m_backlight->fillOv2Table(record, codec) : false;
}
