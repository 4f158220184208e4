/*
 * Runs a temperature sensor as a thermostat: it takes status reports, derives heating and cooling
 * set points from the mode and the profiles, and tells whether heat or cold is called for.
 * setStatusValue stores what a module reports, while updateScheduledSetPoints is the clock-driven
 * path, going through refreshSide and profileNeedspdated to setCurrentModeTemp. Both paths write
 * the same two ranges, m_heatingPlage and m_coolingPlage, which the texts, conditions and
 * set-point steps read. The profile lists have completeness flags that must be recomputed at each
 * change. Regulation links in the list belong to the sensor, which deletes them unless they are
 * taken away first.
 */
#include "containers/mycontainerstream.h"
#include "IoObj/qtempio.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qmodbusdevicemodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ParamObj/qparamsensor.h"
#include "Tools/qoiftools.h"
#include "ovclock.h"
#include "status/mystatusdata.h"

namespace {
constexpr qint32 kQTempIoStreamVersion = 3;
constexpr int kLegacyParamTable = 28;
constexpr int kAirConditionerModuleType = 243;
constexpr int kModbusDeviceModuleType = 71;
constexpr int kConditionBytes = 7;

// Reads a status value of type T: the value itself when the variant holds T,
// else its conversion. A null variant or a failed conversion gives no value.
template <typename T>
bool readTempStatusValue(const QVariant &v, T &out)
{
    if (!v.isValid() || v.isNull())
        return false;
    const int id = qMetaTypeId<T>();
    if (v.userType() == id) {
        out = v.value<T>();
        return true;
    }
    QVariant converted(v);
    if (!converted.convert(id))
        return false;
    out = converted.value<T>();
    return true;
}

QSet<MyOvEnum::ModeRegulation> modes(std::initializer_list<MyOvEnum::ModeRegulation> list)
{
    return QSet<MyOvEnum::ModeRegulation>(list);
}

const QSet<MyOvEnum::ModeRegulation> &defaultModes()
{
    static const QSet<MyOvEnum::ModeRegulation> m =
        modes({MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool, MyOvEnum::ModeMix});
    return m;
}

// Actions 85 and 86 are in this list and in isInverted, so one such link makes a sensor need both
// the heating and the cooling profiles.
bool isDirect(int action)
{
    return action == 8 || action == 50 || action == 85 || action == 86;
}

bool isInverted(int action)
{
    return action == 9 || action == 51 || action == 85 || action == 86;
}

// Steps through a cycle of modes from `current`, forward or backward, to the
// first one `accepts` takes; `current` itself when none or when it is not in
// the cycle.
template <typename Accept>
int cycleMode(const QList<int> &cycle, int current, bool forward, Accept accepts)
{
    const int at = cycle.indexOf(current);
    if (at < 0)
        return current;
    const int n = cycle.size();
    for (int step = 1; step < n; ++step) {
        // The second modulo keeps the index positive, as -1 % 4 is -1 in C++. Going back from 1 in
        // {1, 2, 5, 6} gives (-1 + 4) % 4 = 3, so mode 6 is tried first. The loop ends before step
        // n, which would be the current mode again.
        const int mode = cycle.at(((forward ? at + step : at - step) % n + n) % n);
        if (accepts(mode))
            return mode;
    }
    return current;
}
} // namespace

QTempIo::QTempIo(QBaseModule *module, quint8 index) : QBaseIo(module, index), m_module(module)
{
    m_paramSensor = new QParamSensor;
    m_param = m_paramSensor;
    m_typeIo = QBaseIoDefs::TypeTempIo;
    m_ov2Type = 6;
    m_paramTableOv2 = kLegacyParamTable;
    m_memoAllowed = false;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_sceneAllowed = false;
    m_images[0] = 32;
    m_images[1] = 165;
    m_images[2] = 164;
    m_iconOff = QStringLiteral(":/Icons/T1Ico");
    m_iconOn = QStringLiteral(":/Icons/T1Ico");
    m_paramSensor->setRegulationModes(defaultModes());

    addConditionActions({MyCondition::CondTempHigher, MyCondition::CondTempLower, MyCondition::CondTempEqual,
                         MyCondition::CondTempBetween, MyCondition::CondSetpointHigher, MyCondition::CondSetpointLower,
                         MyCondition::CondSetpointEqual, MyCondition::CondSetpointBetween, MyCondition::CondTempModeIs,
                         MyCondition::CondTempModeIsNot, MyCondition::CondRegulModeIs,
                         MyCondition::CondRegulModeIsNot},
                        QBaseIoDefs::TypeTempIo);

    registerMetaTypes();
}

QTempIo::~QTempIo()
{
    delete m_paramSensor;
    m_paramSensor = nullptr;
    m_param = nullptr;
    while (!m_links.isEmpty())
        delete m_links.takeFirst();
    while (!m_regulationLinkList.isEmpty())
        releaseRegulationLink(m_regulationLinkList.takeFirst());
}

// Expects a link already removed from m_regulationLinkList; if it were still there, the search
// below would find it and the fan module would not be told. The output is read before the link is
// deleted. This ends the link's life, so callers must not use the pointer afterwards.
void QTempIo::releaseRegulationLink(QRegulationLink *link)
{
    QBaseIo *output = link->getOutputIo();
    const bool stillDriven = std::any_of(m_regulationLinkList.cbegin(), m_regulationLinkList.cend(),
                                         [output](const QRegulationLink *l) { return l->getOutputIo() == output; });
    // a fan coil must not keep a sensor that no longer regulates it
    if (!stillDriven)
        QFanModule::regulationLinkRemoved(this, output);
    delete link;
}

// The static initialiser runs the registrations once per process, however many sensors are built.
// Each type is registered under its spelled name, which setStatusValue later compares with the
// variant's type name, so renaming a type means changing that comparison too.
void QTempIo::registerMetaTypes()
{
    static const bool registered = [] {
#define QTEMPIO_REGISTER(Name)                                                                                 \
    qRegisterMetaType<Name>(#Name);                                                                            \
    MyContainerStream::registerStreamOperators<Name>(#Name);                                                             \
    MyStatusData::acceptValueType(QByteArrayLiteral(#Name));
        QTEMPIO_REGISTER(MytemperatureUpdateType)
        QTEMPIO_REGISTER(MyTemperatureUpdateRawType)
        QTEMPIO_REGISTER(MyHeatingSetPointType)
        QTEMPIO_REGISTER(MyCoolingSetPointType)
        QTEMPIO_REGISTER(MyModeTemperatureType)
        QTEMPIO_REGISTER(MyModeRegulType)
        QTEMPIO_REGISTER(MytemperatureFullUpdateType)
#undef QTEMPIO_REGISTER
        return true;
    }();
    Q_UNUSED(registered)
}

QMap<int, QString> QTempIo::getModeTemperatureTexts()
{
    QMap<int, QString> texts;
    texts.insert(MyOvEnum::ModeAbsence, tr("Absence"));
    texts.insert(MyOvEnum::ModeAuto, tr("Automatic"));
    texts.insert(MyOvEnum::ModeComfort, tr("Comfort"));
    texts.insert(MyOvEnum::ModeFrost, tr("Frost"));
    return texts;
}

QMap<int, QString> QTempIo::getModeRegulationTexts()
{
    QMap<int, QString> texts;
    texts.insert(MyOvEnum::ModeOff, tr("OFF"));
    texts.insert(MyOvEnum::ModeHeat, tr("Heating"));
    texts.insert(MyOvEnum::ModeCool, tr("Cooling"));
    texts.insert(MyOvEnum::ModeMix, tr("Mixed"));
    //: HVAC stands for 'Heating, ventilation, and air conditioning'
    texts.insert(MyOvEnum::ModeAutoHvac, tr("Auto HVAC"));
    //: This is the dry mode of an air conditioner
    texts.insert(MyOvEnum::ModeDry, tr("Dry"));
    texts.insert(MyOvEnum::ModeFan, tr("Fan"));
    return texts;
}

// Works as a filter for small changes: the stored temperature moves only with the first value or a
// step above 0.1. After 20.0, a reading of 20.05 is dropped and 20.0 stays the reference, so a
// following 20.15 is measured from 20.0 and accepted.
bool QTempIo::getTemperatureDifference(const double &temperature)
{
    if (std::fabs(m_temperature - temperature) > 0.1 || !m_statusReceived) {
        m_statusReceived = true;
        m_temperature = temperature;
        return true;
    }
    return false;
}

// ---- legacy record, parameters, address

bool QTempIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    if (table != kLegacyParamTable)
        return false;
    const SParamTempSensor *rec = reinterpret_cast<const SParamTempSensor *>(record);
    if (!rec) {
        qDebug() << "Error param SParamSonde = NULL";
        return false;
    }
    const bool ok = m_paramSensor->fillParamFromStruct(rec, codec);
    // A mode set left empty by the record is filled by module type: type 243 gets dry, fan and
    // auto HVAC but no mixed mode, other modules get the default four. This also happens when
    // fillParamFromStruct returned false.
    if (m_paramSensor->getRegulationModes().isEmpty()) {
        if (getTypeModuleOfParent() == kAirConditionerModuleType)
            m_paramSensor->setRegulationModes(modes({MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool,
                                                     MyOvEnum::ModeAutoHvac, MyOvEnum::ModeDry, MyOvEnum::ModeFan}));
        else
            m_paramSensor->setRegulationModes(defaultModes());
    }
    return ok;
}

bool QTempIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const
{
    SParamTempSensor *rec = reinterpret_cast<SParamTempSensor *>(record);
    if (table != kLegacyParamTable || !rec)
        return false;
    m_paramSensor->fillOv2Table(rec, codec);
    return true;
}

QString QTempIo::getAbsoluteAdrInString(bool hex) const
{
    if (m_module && int(m_module->getModuleType()) == kModbusDeviceModuleType) {
        // a sensor of an older Modbus device is known by the device's address
        const auto *device = dynamic_cast<const QModBusDeviceModule *>(m_module);
        if (!device) {
            qDebug() << "Error module is not Qmoduledevice";
            return QStringLiteral("???");
        }
        if (device->getDeviceKind() == 1)
            return QStringLiteral("Address MODBUS :%1").arg(device->getModBusAdr());
        return QStringLiteral("???");
    }
    return QBaseIo::getAbsoluteAdrInString(hex);
}

QBaseParam *QTempIo::getParam() const
{
    return m_paramSensor;
}

bool QTempIo::setParamOv2Offset(int offset)
{
    if (m_paramSensor)
        m_paramSensor->setOv2Offset(offset);
    return true;
}

bool QTempIo::getParamOv2Offset(int &offset) const
{
    if (m_paramSensor)
        offset = m_paramSensor->getOv2Offset();
    return true;
}

double QTempIo::getSetPointIncrement() const
{
    return m_paramSensor ? m_paramSensor->getSetPointIncrement() : 0.0;
}

void QTempIo::setSetPointIncrement(double v)
{
    if (m_paramSensor)
        m_paramSensor->setSetPointIncrement(v);
}

double QTempIo::getAdjustment() const
{
    return m_paramSensor ? m_paramSensor->getAdjustment() : 0.0;
}

double QTempIo::getHysteresis() const
{
    return m_paramSensor ? m_paramSensor->getHysteresis() : 0.0;
}

// ---- status

void QTempIo::setTemperature(const double &t)
{
    m_temperature = t;
    m_statusReceived = true;
}

void QTempIo::resetStatus()
{
    m_statusReceived = false;
    m_temperature = 0.0;
}

// Chooses the handler by the variant's type name; an unknown type or an invalid variant matches
// none and gives false. Only the three types that carry a temperature set m_statusReceived, so a
// set point or mode that arrives first is stored while the texts still show "-.-°C". For the
// single values, true means the value was readable; only the full update tells whether something
// changed.
bool QTempIo::setStatusValue(const QVariant &value)
{
    const QByteArray name(value.typeName() ? value.typeName() : "");
    if (name == "MytemperatureUpdateType") {
        MytemperatureUpdateType v;
        if (!readTempStatusValue(value, v))
            return false;
        m_temperature = v;
        m_statusReceived = true;
        return true;
    }
    if (name == "MyTemperatureUpdateRawType") {
        MyTemperatureUpdateRawType v;
        if (!readTempStatusValue(value, v))
            return false;
        // A raw reading still lacks the sensor's correction: 21.0 with an adjustment of -0.5 is
        // stored as 20.5.
        m_temperature = v + getAdjustment();
        m_statusReceived = true;
        return true;
    }
    if (name == "MyCoolingSetPointType") {
        MyCoolingSetPointType v;
        if (!readTempStatusValue(value, v))
            return false;
        m_coolingPlage.setTemp(v);
        return true;
    }
    if (name == "MyModeRegulType") {
        MyModeRegulType v;
        if (!readTempStatusValue(value, v))
            return false;
        m_modeRegulation = v.value;
        return true;
    }
    if (name == "MyModeTemperatureType") {
        MyModeTemperatureType v;
        if (!readTempStatusValue(value, v))
            return false;
        setCurrentModeTemp(v.value, false, false);
        return true;
    }
    if (name == "MyHeatingSetPointType") {
        MyHeatingSetPointType v;
        if (!readTempStatusValue(value, v))
            return false;
        m_heatingPlage.setTemp(v);
        return true;
    }
    if (name == "MytemperatureFullUpdateType") {
        MytemperatureFullUpdateType v;
        if (!readTempStatusValue(value, v))
            return false;
        // The comparison has to come before the assignments below, which overwrite the old values.
        // The first report counts as a change whatever it holds.
        const bool changed = !m_statusReceived || m_temperature != v.temperature
                             || m_heatingPlage.getTemp() != v.heatSetPoint
                             || m_coolingPlage.getTemp() != v.coolSetPoint || m_modeRegulation != v.modeRegulation
                             || m_modeTemperature != v.modeTemperature
                             || m_reportedScheduledHeatSetPoint != v.scheduledHeatSetPoint
                             || m_reportedScheduledCoolSetPoint != v.scheduledCoolSetPoint;
        m_temperature = v.temperature;
        m_heatingPlage.setTemp(v.heatSetPoint);
        m_coolingPlage.setTemp(v.coolSetPoint);
        m_modeRegulation = v.modeRegulation;
        m_modeTemperature = v.modeTemperature; // as reported; the module computed the set points
        m_reportedScheduledHeatSetPoint = v.scheduledHeatSetPoint;
        m_reportedScheduledCoolSetPoint = v.scheduledCoolSetPoint;
        m_statusReceived = true;
        return changed;
    }
    return false;
}

// The scheduled set points are computed afresh from the local profiles and the clock, not taken
// from the last reported ones, so they can differ from what setStatusValue stored.
MytemperatureFullUpdateType QTempIo::getFullUpdate() const
{
    MytemperatureFullUpdateType full;
    full.temperature = m_temperature;
    full.heatSetPoint = getHeatSetPoint();
    full.coolSetPoint = getCoolSetPoint();
    full.scheduledHeatSetPoint = getScheduledHeatSetPoint();
    full.scheduledCoolSetPoint = getScheduledCoolSetPoint();
    full.modeTemperature = m_modeTemperature;
    full.modeRegulation = m_modeRegulation;
    return full;
}

// Switches the mode and loads the matching set points into the two ranges. Without force, a call
// with the present mode does nothing, which spares set points that were changed since; refreshSide
// passes force because it reloads the current mode. The mode is stored at the end even if no
// profile was found or the mode is unknown.
void QTempIo::setCurrentModeTemp(const MyOvEnum::ModeTemperature &mode, bool force, bool keepSetPoint)
{
    const QDateTime now = OvClock::now();
    if (int(mode) == m_modeTemperature && !force)
        return;
    switch (int(mode)) {
    case MyOvEnum::ModeAbsence:
        m_heatingPlage = MyTempPlageItem();
        m_heatingPlage.setTemp(m_absenceHeatSetPoint);
        m_coolingPlage = MyTempPlageItem();
        m_coolingPlage.setTemp(m_absenceCoolSetPoint);
        break;
    case MyOvEnum::ModeFrost:
        m_heatingPlage = MyTempPlageItem();
        m_heatingPlage.setTemp(m_frostSetPoint);
        break;
    case MyOvEnum::ModeAuto:
    case MyOvEnum::ModeComfort: {
        const bool comfort = int(mode) == MyOvEnum::ModeComfort;
        // Comfort has one profile for every day under kComfortKey, while automatic mode picks the
        // key from today's day of the week. On a Wednesday dayOfWeek() is 3, which
        // getOneWeekOfProfile turns into the list key.
        const int key = comfort ? kComfortKey : int(MyOvEnum::getOneWeekOfProfile(now.date().dayOfWeek()));
        const QExplicitlySharedDataPointer<MyTempProfileItem> heating = m_heatingListProfile.value(key);
        if (heating) {
            if (!heating->getSetPointAndTimeValidTo(now.time(), m_heatingPlage, keepSetPoint)) {
                if (comfort)
                    qWarning() << "Unable to getSetPointAndTimeValidTo for comfort in m_heatingComfortProfile @"
                               << now.time();
                else
                    qWarning() << "Unable to getSetPointAndTimeValidTo for day" << key << "in m_heatingListProfile @"
                               << now.time();
            }
            // The profile's modification stamp is remembered at loading, and profileNeedspdated
            // compares it later to notice an edited profile. With no profile for the key, range
            // and stamp stay as they were.
            m_heatingProfileModified = heating->getLastModification();
        }
        const QExplicitlySharedDataPointer<MyTempProfileItem> cooling = m_coolingListProfile.value(key);
        if (cooling) {
            if (!cooling->getSetPointAndTimeValidTo(now.time(), m_coolingPlage, keepSetPoint)) {
                if (comfort)
                    qWarning() << "Unable to getSetPointAndTimeValidTo for comfort in m_coolingComfortProfile @"
                               << now.time();
                else
                    qWarning() << "Unable to getSetPointAndTimeValidTo for day" << key << "in m_coolingListProfile @"
                               << now.time();
            }
            m_coolingProfileModified = cooling->getLastModification();
        }
        break;
    }
    default:
        break;
    }
    m_modeTemperature = mode;
}

MyCondition::ConditionResult QTempIo::isStatusMatches(MyCondition::EnumConditionAction action,
                                                      const QVariant &value)
{
    if (value.type() != QVariant::ByteArray)
        return MyCondition::CondUnknown;
    if (!m_statusReceived) {
        qDebug() << "Temperature was not yet updated";
        return MyCondition::CondUnknown;
    }
    const QByteArray b = value.toByteArray();
    if (b.size() < kConditionBytes)
        return MyCondition::CondUnknown;
    // Bytes 1 and 2 hold the first temperature, bytes 5 and 6 the second, and byte 4 an optional
    // temperature mode. For the mode conditions byte 1 is the wanted mode itself, read as signed.
    // Index 6 is the highest one read, hence the minimum of seven bytes.
    const double a = QOifTools::ovTempToDouble(quint8(b[1]), quint8(b[2]));
    const double c = QOifTools::ovTempToDouble(quint8(b[5]), quint8(b[6]));
    const int m = quint8(b[4]);
    const int n = qint8(b[1]);
    // A non-zero byte 4 limits the condition to one temperature mode: with 2 there and the sensor
    // in mode 5, the result is "not met" before any temperature is compared.
    if (m != 0 && m != m_modeTemperature)
        return MyCondition::CondNotMet;
    const double t = m_temperature;
    const double s = m_heatingPlage.getTemp();
    bool met = false;
    switch (action) {
    case MyCondition::CondTempHigher: met = t > a; break;
    case MyCondition::CondTempLower: met = t < a; break;
    case MyCondition::CondTempEqual: met = std::fabs(t - a) < 0.1; break;
    case MyCondition::CondTempBetween: met = a <= t && t <= c; break;
    case MyCondition::CondSetpointHigher: met = s > a; break;
    case MyCondition::CondSetpointLower: met = s < a; break;
    case MyCondition::CondSetpointEqual: met = std::fabs(s - a) < 0.1; break;
    case MyCondition::CondSetpointBetween: met = a < s && s < c; break;
    case MyCondition::CondTempModeIs: met = n == m_modeTemperature; break;
    case MyCondition::CondTempModeIsNot: met = n != m_modeTemperature; break;
    case MyCondition::CondRegulModeIs: met = n == m_modeRegulation; break;
    case MyCondition::CondRegulModeIsNot: met = n != m_modeRegulation; break;
    default: return MyCondition::CondUnknown;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

QString QTempIo::getStatusText() const
{
    if (!m_statusReceived)
        return QStringLiteral("-.-°C");
    // The outer brackets are left off at both ends, giving for instance "21.5°C] [Comfort]
    // [Heating] [set point: 20.0°C", so the text fits between brackets added around it.
    QString text = QStringLiteral("%1°C] [%2] [%3")
                       .arg(m_temperature, 0, 'f', 1, QLatin1Char(' '))
                       .arg(getModeTemperatureTexts().value(m_modeTemperature))
                       .arg(getModeRegulationTexts().value(m_modeRegulation));
    double h = m_heatingPlage.getTemp();
    double c = m_coolingPlage.getTemp();
    // In absence and frost the fixed set points are shown rather than the ranges, which may hold
    // other values if a full report or a changed setting came after the mode was set.
    if (m_modeTemperature == MyOvEnum::ModeAbsence) {
        h = m_absenceHeatSetPoint;
        c = m_absenceCoolSetPoint;
    } else if (m_modeTemperature == MyOvEnum::ModeFrost) {
        h = m_frostSetPoint;
    }
    const bool frost = m_modeTemperature == MyOvEnum::ModeFrost;
    const QString noProfile = QStringLiteral("] [") + tr("no profile");
    switch (m_modeRegulation) {
    case MyOvEnum::ModeHeat:
        if (m_heatingListComplete)
            text += QStringLiteral("] [") + tr("set point: ") + QString::number(h, 'f', 1) + QStringLiteral("°C");
        else
            text += noProfile;
        break;
    case MyOvEnum::ModeCool:
        if (frost)
            break;
        if (m_coolingListComplete)
            text += QStringLiteral("] [") + tr("Set point: ") + QString::number(c, 'f', 1) + QStringLiteral("°C");
        else
            text += noProfile;
        break;
    case MyOvEnum::ModeMix:
        if (!frost)
            text += QStringLiteral("] [") + tr("Set point: ") + QString::number(h, 'f', 1) + QStringLiteral("°C - ")
                    + QString::number(c, 'f', 1) + QStringLiteral("°C");
        break;
    default:
        break;
    }
    return text;
}

QString QTempIo::getTemperatureText() const
{
    if (!m_statusReceived)
        return QStringLiteral("-.-°C");
    return QStringLiteral("%1°C").arg(m_temperature, 0, 'f', 1, QLatin1Char(' '));
}

// Returns 1 when heating is called for, 2 for cooling and 0 for neither; the modes in the first
// switch are returned as their own number, without needing a temperature. In mixed automatic mode
// with set points 20 and 24 and complete lists, 19 gives 1, 25 gives 2 and 22 gives 0. A
// temperature equal to the set point calls for nothing, and heating is tested first.
int QTempIo::getRegulationState() const
{
    switch (m_modeRegulation) {
    case MyOvEnum::ModeOff:
    case MyOvEnum::ModeAutoHvac:
    case MyOvEnum::ModeDry:
    case MyOvEnum::ModeFan:
        return m_modeRegulation;
    default:
        break;
    }
    if (!m_statusReceived)
        return 0;
    const bool heat = m_modeRegulation == MyOvEnum::ModeHeat || m_modeRegulation == MyOvEnum::ModeMix;
    const bool cool = m_modeRegulation == MyOvEnum::ModeCool || m_modeRegulation == MyOvEnum::ModeMix;
    const double t = m_temperature;
    switch (m_modeTemperature) {
    case MyOvEnum::ModeAbsence:
        if (heat && m_absenceHeatSetPoint > t)
            return 1;
        if (cool && t > m_absenceCoolSetPoint)
            return 2;
        return 0;
    case MyOvEnum::ModeAuto:
        if (heat && m_heatingListComplete && m_heatingPlage.getTemp() > t)
            return 1;
        if (cool && m_coolingListComplete && t > m_coolingPlage.getTemp())
            return 2;
        return 0;
    case MyOvEnum::ModeComfort:
        if (heat && m_heatingListProfile.contains(kComfortKey) && m_heatingPlage.getTemp() > t)
            return 1;
        if (cool && m_coolingListProfile.contains(kComfortKey) && t > m_coolingPlage.getTemp())
            return 2;
        return 0;
    case MyOvEnum::ModeFrost:
        return (m_frostSetPoint > t && heat) ? 1 : 0;
    default:
        return 0;
    }
}

// ---- set-point steps

double QTempIo::stepSetPoint(double setPoint, double limit, bool up, const char *absenceText,
                             const char *frostText, double absenceValue) const
{
    switch (m_modeTemperature) {
    case MyOvEnum::ModeAbsence:
        qDebug() << absenceText;
        return absenceValue;
    case MyOvEnum::ModeFrost:
        qDebug() << frostText;
        return m_frostSetPoint;
    case MyOvEnum::ModeAuto:
    case MyOvEnum::ModeComfort: {
        const double increment = getSetPointIncrement();
        if (increment < 0.1)
            qDebug() << "increment is at 0";
        // The limit is checked only in the direction of the step: up from 29.8 by 0.5 with a limit
        // of 30 gives 30.3, cut to 30. An increment under 0.1 is logged but still used.
        double value = up ? setPoint + increment : setPoint - increment;
        if (up && value > limit) {
            value = limit;
            qDebug() << "temperature reached max value" << value;
        } else if (!up && value < limit) {
            value = limit;
            qDebug() << "temperature reached min value" << value;
        }
        return value;
    }
    default:
        return 0.0;
    }
}

double QTempIo::getIncHeatSetPoint() const
{
    const double limit = m_paramSensor ? m_paramSensor->getMaxHeatSetPoint() : 0.0;
    return stepSetPoint(m_heatingPlage.getTemp(), limit, true, "no set point incrementation in absence mode",
                        "no set point incrementation in frost mode", m_absenceHeatSetPoint);
}

double QTempIo::getDecHeatSetPoint() const
{
    const double limit = m_paramSensor ? m_paramSensor->getMinHeatSetPoint() : 0.0;
    return stepSetPoint(m_heatingPlage.getTemp(), limit, false, "no set point decrementation in absence mode",
                        "no set point decrementation in frost mode", m_absenceHeatSetPoint);
}

double QTempIo::getIncCoolSetPoint() const
{
    const double limit = m_paramSensor ? m_paramSensor->getMaxCoolSetPoint() : 0.0;
    return stepSetPoint(m_coolingPlage.getTemp(), limit, true, "no set point incrementation in absence mode",
                        "no set point incrementation in frost mode", m_absenceCoolSetPoint);
}

double QTempIo::getDecCoolSetPoint() const
{
    const double limit = m_paramSensor ? m_paramSensor->getMinCoolSetPoint() : 0.0;
    return stepSetPoint(m_coolingPlage.getTemp(), limit, false, "no set point decrementation in absence mode",
                        "no set point decrementation in frost mode", m_absenceCoolSetPoint);
}

// ---- mode cycling

int QTempIo::getNextModeTemp() const
{
    // Modes hidden by the sensor's parameter are skipped: from 2 with 5 hidden the next is 6, and
    // from 6 the cycle wraps to 1.
    return cycleMode({1, 2, 5, 6}, m_modeTemperature, true,
                     [this](int mode) { return m_paramSensor->isTemperatureModeDisplayed(mode); });
}

int QTempIo::getPreviousModeTemp() const
{
    return cycleMode({1, 2, 5, 6}, m_modeTemperature, false,
                     [this](int mode) { return m_paramSensor->isTemperatureModeDisplayed(mode); });
}

int QTempIo::getNextModeRegul() const
{
    return cycleMode({0, 1, 2, 3, 5, 6, 7}, m_modeRegulation, true,
                     [this](int mode) { return m_paramSensor->isRegulationModeDisplayed(mode); });
}

int QTempIo::getPreviousModeRegul() const
{
    return cycleMode({0, 1, 2, 3, 5, 6, 7}, m_modeRegulation, false,
                     [this](int mode) { return m_paramSensor->isRegulationModeDisplayed(mode); });
}

// ---- stream

QDataStream &QTempIo::serializeParam(QDataStream &s)
{
    s << kQTempIoStreamVersion << qint8(m_highAccuracy ? 1 : 0) << qint8(m_setPointControl ? 1 : 0);
    return QBaseIo::serializeParam(s);
}

QDataStream &QTempIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    if (!readStreamVersion(s, "QTempIo", version))
        return s;
    // Version 1 has neither flag before the base parameters, version 2 has the first, version 3
    // both. Flags missing from an older stream keep their present value instead of being reset.
    if (version == 1)
        return QBaseIo::deSerializeParam(s);
    if (version != 2 && version != 3) {
        refuseStreamVersion(s, "QTempIo", version);
        return s;
    }
    // Both flags go through locals and are applied after the status check, so a stream cut short
    // alters neither of them and the base is not read.
    qint8 highAccuracy = 0;
    qint8 flag = 0;
    s >> highAccuracy;
    if (version == 3)
        s >> flag;
    if (s.status() != QDataStream::Ok) {
        qWarning().noquote() << "Unable to extract QTempIo" << quotedName() << "parameters in version"
                             << quint32(version) << "!!";
        return s;
    }
    m_highAccuracy = highAccuracy != 0;
    if (version == 3)
        setFlag(flag != 0); // virtual: a Modbus sensor adds its registers
    return QBaseIo::deSerializeParam(s);
}

// ---- profiles

bool QTempIo::isComplete(const ProfileList &list)
{
    // The comfort key is the upper bound and is included, so a full week without a comfort profile
    // is not complete. Only the presence of the key counts, not what pointer it holds.
    for (int key = 0; key <= kComfortKey; ++key) {
        if (!list.contains(key))
            return false;
    }
    return true;
}

// The flag is recomputed with every change of the list because getStatusText, getRegulationState
// and the readiness checks read it instead of scanning the list. A profile already stored under
// the key is replaced.
void QTempIo::setHeatingListProfile(const int &key, const QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    m_heatingListProfile.insert(key, profile);
    m_heatingListComplete = computeHeatingListComplete();
}

void QTempIo::setCoolingListProfile(const int &key, const QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    m_coolingListProfile.insert(key, profile);
    m_coolingListComplete = computeCoolingListComplete();
}

void QTempIo::removeHeatingListProfile(const int &key)
{
    m_heatingListProfile.remove(key);
    m_heatingListComplete = computeHeatingListComplete();
}

void QTempIo::removeCoolingListProfile(const int &key)
{
    m_coolingListProfile.remove(key);
    m_coolingListComplete = computeCoolingListComplete();
}

QExplicitlySharedDataPointer<MyTempProfileItem> QTempIo::getHeatingListProfile(const int &key, bool *found) const
{
    if (found)
        *found = m_heatingListProfile.contains(key);
    return m_heatingListProfile.value(key);
}

QExplicitlySharedDataPointer<MyTempProfileItem> QTempIo::getCoolingListProfile(const int &key, bool *found) const
{
    if (found)
        *found = m_coolingListProfile.contains(key);
    return m_coolingListProfile.value(key);
}

// Compares pointers, not content: a separate copy with the same periods does not count as in use.
bool QTempIo::isProfileUsed(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile) const
{
    const auto holds = [&profile](const ProfileList &list) {
        return std::any_of(list.cbegin(), list.cend(), [&profile](const auto &p) { return p == profile; });
    };
    return holds(m_heatingListProfile) || holds(m_coolingListProfile);
}

void QTempIo::removeProfile(ProfileList &list, const QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    // The keys are copied first, so that removal does not disturb the loop. One profile can serve
    // several days, and each of its keys goes.
    QList<int> keys = list.keys();
    std::sort(keys.begin(), keys.end());
    for (int key : keys) {
        if (list.value(key) == profile)
            list.remove(key);
    }
}

void QTempIo::removeProfileFromHeatingList(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    removeProfile(m_heatingListProfile, profile);
    m_heatingListComplete = computeHeatingListComplete();
}

void QTempIo::removeProfileFromCoolingList(const QExplicitlySharedDataPointer<MyTempProfileItem> &profile)
{
    removeProfile(m_coolingListProfile, profile);
    m_coolingListComplete = computeCoolingListComplete();
}

// Gives what the schedule says for this moment, read from the profile directly; the ranges are not
// consulted, as they may hold a set point that was reported or kept past midnight. A day without a
// profile gives 0.0.
double QTempIo::scheduledSetPoint(const ProfileList &list, double absenceSetPoint) const
{
    const QDateTime now = OvClock::now();
    switch (m_modeTemperature) {
    case MyOvEnum::ModeAbsence: return absenceSetPoint;
    case MyOvEnum::ModeFrost: return m_frostSetPoint;
    case MyOvEnum::ModeAuto:
    case MyOvEnum::ModeComfort: {
        const int key = m_modeTemperature == MyOvEnum::ModeComfort
                            ? kComfortKey
                            : int(MyOvEnum::getOneWeekOfProfile(now.date().dayOfWeek()));
        const QExplicitlySharedDataPointer<MyTempProfileItem> profile = list.value(key);
        return profile ? profile->getSetPoint(now.time()) : 0.0;
    }
    default: return 0.0;
    }
}

double QTempIo::getScheduledHeatSetPoint() const
{
    return scheduledSetPoint(m_heatingListProfile, m_absenceHeatSetPoint);
}

double QTempIo::getScheduledCoolSetPoint() const
{
    return scheduledSetPoint(m_coolingListProfile, m_absenceCoolSetPoint);
}

// Three things make a profile due for reloading: a new day, an edited profile, or the end of the
// running period. The tests work on the state left by the last refresh and change nothing
// themselves.
bool QTempIo::profileNeedspdated(QExplicitlySharedDataPointer<MyTempProfileItem> profile, MyTempPlageItem plage,
                                 bool cooling) const
{
    const QDateTime now = OvClock::now();
    if (!profile) {
        if (hasLink())
            qWarning().noquote() << "profile not found for" << getName();
        return false;
    }
    // The date has to be tested apart from the period end, which is only a time of day: a period
    // that ended at 22:00 would look unfinished at 00:05.
    if (now.date() != m_profileDate)
        return true;
    // The stamp to compare depends on the regulation mode; the cooling argument decides only in
    // mixed mode, where both sides are active. For the remaining modes no stamp is compared.
    const QDateTime *applied = nullptr;
    switch (m_modeRegulation) {
    case MyOvEnum::ModeCool: applied = &m_coolingProfileModified; break;
    case MyOvEnum::ModeHeat:
    case MyOvEnum::ModeAutoHvac: applied = &m_heatingProfileModified; break;
    case MyOvEnum::ModeMix: applied = cooling ? &m_coolingProfileModified : &m_heatingProfileModified; break;
    default: break;
    }
    if (applied && profile->getLastModification() != *applied)
        return true;
    if (plage.getTime().isValid() && now.time() >= plage.getTime()) {
        qDebug() << "new plage detected";
        return true;
    }
    return false;
}

// Reloads the set points if the heating or the cooling profile of this key calls for it, and
// reports whether it did. A missing key counts as nothing to do. stampDate is false when the other
// side still has to see that the day is new.
bool QTempIo::refreshSide(int key, bool cooling, bool keepSetPoint, bool stampDate)
{
    const ProfileList &list = cooling ? m_coolingListProfile : m_heatingListProfile;
    if (!list.contains(key))
        return false;
    const QExplicitlySharedDataPointer<MyTempProfileItem> profile = list.value(key);
    if (!profileNeedspdated(profile, cooling ? m_coolingPlage : m_heatingPlage, cooling))
        return false;
    // Forced because the mode itself has not changed. The call reloads both sides where they have
    // a profile, not just the side asked for, so in mixed mode a heating refresh also takes in an
    // edited cooling profile.
    setCurrentModeTemp(MyOvEnum::ModeTemperature(m_modeTemperature), true, keepSetPoint);
    (cooling ? m_coolingProfileModified : m_heatingProfileModified) = profile->getLastModification();
    if (stampDate)
        m_profileDate = OvClock::today();
    return true;
}

bool QTempIo::updateScheduledSetPoints()
{
    const QDateTime now = OvClock::now();
    // Carrying the old set point over is possible only until the new day has been stamped, and
    // only if the parameter does not ask for the profile's set point at midnight. Once
    // m_profileDate is today, later passes of the same day reload normally.
    const bool keepSetPoint =
        (now.date() == m_profileDate || !m_paramSensor) ? false : !m_paramSensor->isProfileSetPointAtMidnight();
    int key = 0;
    if (m_modeTemperature == MyOvEnum::ModeAuto)
        key = MyOvEnum::getOneWeekOfProfile(now.date().dayOfWeek());
    else if (m_modeTemperature == MyOvEnum::ModeComfort)
        key = kComfortKey;
    else
        return false;
    switch (m_modeRegulation) {
    case MyOvEnum::ModeHeat:
    case MyOvEnum::ModeAutoHvac:
        // refreshSide stands first so that it runs in either case. A refresh that kept the set
        // point is done but reported as false, as there is no new value to pass on.
        return refreshSide(key, false, keepSetPoint, true) && !keepSetPoint;
    case MyOvEnum::ModeCool:
        return refreshSide(key, true, keepSetPoint, true) && !keepSetPoint;
    case MyOvEnum::ModeMix: {
        // the day is stamped once both sides had their chance to see it is new
        const bool heating = refreshSide(key, false, keepSetPoint, false);
        const bool cooling = refreshSide(key, true, keepSetPoint, true);
        // If cooling had nothing to refresh, for example because it has no profile for the day, it
        // did not stamp the date either; without this line the heating side would be refreshed
        // again at every call.
        if (heating && !cooling)
            m_profileDate = OvClock::today();
        return (heating || cooling) && !keepSetPoint;
    }
    default:
        return false;
    }
}

// ---- regulation links

void QTempIo::addRegulationLink(QRegulationLink *link)
{
    // A link in this list is deleted with the sensor, so it must be heap-allocated and have no
    // other owner. Null is ignored, which lets the loops over the list use its entries unchecked.
    if (link)
        m_regulationLinkList.append(link);
}

QRegulationLink *QTempIo::getRegulationLink(int index) const
{
    if (index < 0 || index >= m_regulationLinkList.size()) {
        qWarning().noquote() << "Regulation link index" << index << "out of range for" << quotedName();
        return nullptr;
    }
    return m_regulationLinkList.at(index);
}

bool QTempIo::deleteRegulationLink(QRegulationLink *link)
{
    // The link has to leave the list first, as releaseRegulationLink requires. A pointer that is
    // not in the list is left undeleted, and ownership stays with the caller.
    if (!m_regulationLinkList.removeOne(link)) {
        qDebug() << "Error: regulation link not found";
        return false;
    }
    releaseRegulationLink(link);
    return true;
}

bool QTempIo::removeRegulationList(QRegulationLink *link)
{
    if (!m_regulationLinkList.removeOne(link)) {
        qDebug() << "Error unable to erase regulation not in list";
        return false;
    }
    releaseRegulationLink(link);
    return true;
}

// Puts link at the place of target, or at the front when target is null. In [A, B, C], moving A to
// C gives [B, C, A], and moving C to A gives [C, A, B]. A list of fewer than two links has no
// order to change and returns true before the arguments are looked at.
bool QTempIo::moveRegulationLink(QRegulationLink *link, QRegulationLink *target)
{
    if (m_regulationLinkList.size() < 2)
        return true;
    if (!link) {
        qWarning() << "No source regulationlink provided, abort. link == nullptr";
        return false;
    }
    const int from = m_regulationLinkList.indexOf(link);
    if (from < 0)
        return false;
    if (target) {
        const int to = m_regulationLinkList.indexOf(target);
        if (to < 0)
            return false;
        m_regulationLinkList.move(from, to);
        return true;
    }
    m_regulationLinkList.move(from, 0);
    return true;
}

// Hands the links and their ownership to the caller, without telling the fan module as a release
// would. The swap leaves the list empty, so the destructor no longer deletes them;
// adoptRegulationLinks is the way to give them to another sensor.
QList<QRegulationLink *> QTempIo::takeRegulationLinks()
{
    QList<QRegulationLink *> links;
    links.swap(m_regulationLinkList);
    return links;
}

void QTempIo::adoptRegulationLinks(const QList<QRegulationLink *> &links)
{
    for (QRegulationLink *link : links) {
        if (!link)
            continue;
        // The link still names the sensor it came from as its input, so it is pointed to this one
        // before it joins the list.
        link->replaceIo(link->getInputIo(), this);
        m_regulationLinkList.append(link);
    }
}

QList<QRegulationLink *> QTempIo::getRegulationLinksWithConditionOn(QBaseIo *io) const
{
    QList<QRegulationLink *> result;
    for (QRegulationLink *link : m_regulationLinkList) {
        for (int i = 0; i < link->getNumberOfCondition(); ++i) {
            if (link->getConditionAt(i)->getIo() == io) {
                if (!result.contains(link))
                    result.append(link);
                break;
            }
        }
    }
    return result;
}

bool QTempIo::hasDirectRegulation() const
{
    for (const QRegulationLink *link : m_regulationLinkList) {
        if (isDirect(link->getAction()))
            return true;
    }
    return false;
}

bool QTempIo::hasInvertedRegulation() const
{
    for (const QRegulationLink *link : m_regulationLinkList) {
        if (isInverted(link->getAction()))
            return true;
    }
    return false;
}

// Heating profiles matter only if a link uses them: a sensor without direct regulation is ready
// even with no profile at all. Otherwise the complete list is required.
bool QTempIo::isHeatingProfileReady() const
{
    if (m_regulationLinkList.isEmpty() || !hasDirectRegulation())
        return true;
    return m_heatingListComplete;
}

bool QTempIo::isCoolingProfileReady() const
{
    if (m_regulationLinkList.isEmpty() || !hasInvertedRegulation())
        return true;
    return m_coolingListComplete;
}

// ---- slaves

MyTempSlaveItem *QTempIo::getSlave(int index)
{
    if (index < 0 || index >= m_slaveList.size())
        return nullptr;
    // The pointer leads into the list itself, so changes made through it take effect here, but it
    // must not be kept across changes to the list.
    return &m_slaveList[index];
}

void QTempIo::addSlave(const MyTempSlaveItem &slave)
{
    // A sensor can be listed once: a second entry for it is dropped and the first keeps its
    // settings. qAsConst avoids detaching the list for a mere search.
    for (const MyTempSlaveItem &item : qAsConst(m_slaveList)) {
        if (item.sensor == slave.sensor)
            return;
    }
    m_slaveList.append(slave);
}
