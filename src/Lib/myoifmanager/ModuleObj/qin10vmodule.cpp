#include "ModuleObj/qin10vmodule.h"

#include <QDebug>

#include "IoObj/qin10vio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtempiostatustypes.h"
#include "ParamObj/qparamanaloginput.h"
#include "ParamObj/qparamsensor.h"
#include "ovbytes.h"

namespace {
constexpr int kDataFlag = 5;
} // namespace

QIn10VModule::QIn10VModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    createIos();
}

QIn10VModule::QIn10VModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    createIos();
}

QIn10VModule::~QIn10VModule()
{
    freeIo(m_in10VIo);
    freeIo(m_tempIo);
}

void QIn10VModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOza10j02);
    m_in10VIo = QBaseIo::make<QIn10VIo>(this, 0);
    m_tempIo = QBaseIo::make<QTempIo>(this, 0);
    m_in10VIo->setName(tr("0-10V input"));
    m_in10VIo->setNodeIconOff(getStaticNodeIcon());
    m_in10VIo->setNodeIconOn(getStaticNodeIcon());
    m_in10VIo->setImage(163, 0);
    m_in10VIo->setImage(135, 1);
    m_tempIo->setName(tr("0-10V T° sensor"));
    m_tempIo->setNodeIconOff(getStaticNodeIcon());
    m_tempIo->setNodeIconOn(getStaticNodeIcon());
    m_tempIo->setImage(32, 0);
    m_tempIo->setImage(165, 1);
    m_tempIo->setImage(164, 2);
    m_type = In10VTypes::TypeIn10VIo;
    m_inUse = true;
}

QParamAnalogInput *QIn10VModule::param() const
{
    return m_in10VIo->getAnalogParam();
}

QTempIo *QIn10VModule::getTempIo() const
{
    m_tempIo->setOv2Offset(quint16(m_in10VIo->getOv2Offset()));
    return m_tempIo;
}

bool QIn10VModule::setConfigurationType(const In10VTypes::InType &type)
{
    if (type == In10VTypes::TypeIn10VIo && m_type != In10VTypes::TypeIn10VIo) {
        if (!m_tempIo->getRegulationLinkList().isEmpty()) {
            qDebug() << "Error: regulation links present, unable to set in TypeIn10VIo mode";
            return false;
        }
        if (m_tempIo->getNumberOfLink() != 0) {
            qDebug() << "Error: links present, unable to set in TypeIn10VIo mode";
            return false;
        }
    }
    if (type == In10VTypes::TypeIn10VSensor && m_type != In10VTypes::TypeIn10VSensor
        && m_in10VIo->getNumberOfLink() != 0) {
        qDebug() << "Error: links present, unable to set in TypeIn10VSensor mode";
        return false;
    }
    if (type != m_type) {
        if (type == In10VTypes::TypeIn10VIo) {
            m_in10VIo->setName(m_tempIo->getName());
            m_inUse = true;
        } else if (type == In10VTypes::TypeIn10VSensor) {
            m_tempIo->setName(m_in10VIo->getName());
            m_inUse = false;
        }
    }
    m_type = type;
    return true;
}

bool QIn10VModule::fillParamFromStruct(SParamAnalogInput *record, const QTextCodec *codec)
{
    if (!record) {
        qDebug() << "Error param SParamAnalogInput = NULL";
        return false;
    }
    if (!param()->fillParamFromStruct(record, codec))
        return false;
    const bool sensor = OvBytes::getU8(record->bytes(), 4) == 6;
    setConfigurationType(sensor ? In10VTypes::TypeIn10VSensor : In10VTypes::TypeIn10VIo);
    return true;
}

bool QIn10VModule::fillOv2Table(SParamAnalogInput *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    param()->setInputKind(m_type == In10VTypes::TypeIn10VSensor ? QParamAnalogInput::TemperatureInput
                                                                 : QParamAnalogInput::AnalogInput);
    if (!param()->fillOv2Table(record, codec))
        return false;
    const bool flag = param()->getRefreshOffset() != 0 || m_type == In10VTypes::TypeIn10VSensor;
    OvBytes::putU8(record->bytes(), kDataFlag, flag ? 1 : 0);
    return true;
}

QString QIn10VModule::getUnit() const { return param()->getUnit(); }
void QIn10VModule::setUnit(const QString &unit) { param()->setUnit(unit); }
float QIn10VModule::getMinValue() const { return float(param()->getMinValue()); }
void QIn10VModule::setMinValue(const float &v) { param()->setMinValue(double(v)); }
float QIn10VModule::getMaxValue() const { return float(param()->getMaxValue()); }
void QIn10VModule::setMaxValue(const float &v) { param()->setMaxValue(double(v)); }
float QIn10VModule::getVoltMin() const { return float(param()->getMinVoltage()); }
void QIn10VModule::setVoltMin(const float &v) { param()->setMinVoltage(double(v)); }
float QIn10VModule::getVoltMax() const { return float(param()->getMaxVoltage()); }
void QIn10VModule::setVoltMax(const float &v) { param()->setMaxVoltage(double(v)); }
quint16 QIn10VModule::getDataOffset() const { return param()->getRefreshOffset(); }
void QIn10VModule::setDataOffset(const quint16 &v) { param()->setRefreshOffset(v); }
quint16 QIn10VModule::getDataPeriod() const { return param()->getRefreshPeriod(); }
void QIn10VModule::setDataPeriod(const quint16 &v) { param()->setRefreshPeriod(v); }
quint16 QIn10VModule::getThirdInterval() const { return param()->getThirdWord(); }
void QIn10VModule::setThirdInterval(const quint16 &v) { param()->setThirdWord(v); }

double QIn10VModule::levelToTemperature(quint8 level) const
{
    const double lo = param()->getMinValue();
    const double hi = param()->getMaxValue();
    return lo + level * (hi - lo) / 100.0 + m_tempIo->getParamSensor()->getAdjustment();
}

MyStatusData QIn10VModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList applied;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        if (io == m_in10VIo) {
            if (m_type != In10VTypes::TypeIn10VIo || entry.first >= m_ioCount)
                continue;
            bool ok = false;
            const uint raw = entry.second.toUInt(&ok);
            if (!ok) {
                qDebug() << "Bad Type of data (expected to be convertible to UInt)" << entry.second.typeName();
                continue;
            }
            m_in10VIo->setValue(quint8(raw & 0xFF));
            applied.append(entry);
        } else if (io == m_tempIo) {
            if (m_type != In10VTypes::TypeIn10VSensor)
                continue;
            const QByteArray type = entry.second.typeName();
            QVariant value = entry.second;
            if (type == "MyTemperatureUpdateRawType") {
                const double raw = entry.second.value<MyTemperatureUpdateRawType>();
                value = QVariant::fromValue(
                    MytemperatureUpdateType(raw + m_tempIo->getParamSensor()->getAdjustment()));
            } else if (type != "MyCoolingSetPointType" && type != "MyModeRegulType" && type != "MyModeTemperatureType"
                       && type != "MyHeatingSetPointType" && type != "MytemperatureFullUpdateType"
                       && type != "MytemperatureUpdateType") {
                const quint8 level = quint8(entry.second.toUInt() & 0xFF);
                value = QVariant::fromValue(MytemperatureUpdateType(levelToTemperature(level)));
            }
            if (m_tempIo->setStatusValue(value))
                applied.append(MyStatusData::Entry(entry.first, value));
        } else {
            qDebug() << " status not handled" << status.getStatusType();
        }
    }
    MyStatusData result;
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    result.setValueList(applied);
    return result;
}

MyStatusData QIn10VModule::getStatusData(const quint32 &kind) const
{
    MyStatusData result;
    MyStatusData::ValueList values;
    if ((kind == 0 || kind == 97) && m_type == In10VTypes::TypeIn10VIo) {
        result.setStatusType(QBaseIoDefs::TypeIn10VIo);
        values.append(MyStatusData::Entry(m_in10VIo->getIoIndex(), QVariant::fromValue(uchar(m_in10VIo->getValue()))));
    } else if ((kind == 0 || kind == 4) && m_type == In10VTypes::TypeIn10VSensor) {
        result.setStatusType(0);
        values.append(MyStatusData::Entry(m_tempIo->getIoIndex(), QVariant::fromValue(m_tempIo->getFullUpdate())));
    }
    if (values.isEmpty())
        return MyStatusData();
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int QIn10VModule::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0: return getIoCount();
    case QBaseIoDefs::TypeIn10VIo: return 1;
    case QBaseIoDefs::TypeTempIo: return m_type == In10VTypes::TypeIn10VSensor ? 1 : 0;
    default: return 0;
    }
}

QBaseIo *QIn10VModule::getIo(int index) const
{
    if (index != 0)
        return nullptr;
    if (m_type == In10VTypes::TypeIn10VSensor)
        return getTempIo();
    return m_in10VIo;
}

QBaseIo *QIn10VModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    switch (kind) {
    case QBaseIoDefs::TypeTempIo: return getTempIo();
    case QBaseIoDefs::TypeIn10VIo: return m_in10VIo;
    case 0: return getIo(index);
    default: return nullptr;
    }
}

QBaseIo *QIn10VModule::getInputIo(int index) const
{
    if (index < getIoCountOfKind(QBaseIoDefs::TypeIn10VIo) && index >= 0 && m_type == In10VTypes::TypeIn10VIo)
        return m_in10VIo;
    return nullptr;
}

QBaseIo *QIn10VModule::getSensorIo(int index) const
{
    if (index < getIoCountOfKind(QBaseIoDefs::TypeTempIo) && index >= 0 && m_type == In10VTypes::TypeIn10VSensor)
        return getTempIo();
    return nullptr;
}

int QIn10VModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    if (io->getTypeIo() == QBaseIoDefs::TypeTempIo)
        return io == m_tempIo ? 0 : -1;
    if (io->getTypeIo() == QBaseIoDefs::TypeIn10VIo)
        return io == m_in10VIo ? 0 : -1;
    return -1;
}
