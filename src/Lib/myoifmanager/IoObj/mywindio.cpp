#include "containers/mycontainerstream.h"
#include "IoObj/mywindio.h"

#include <QDebug>
#include <QtMath>

#include "IoObj/myenvsensorvalue.h"
#include "ParamObj/qbaseparam.h"
#include "ovbytes.h"

namespace {

// table-13 record of the sensor settings
constexpr int kRecordMark = 0;
constexpr int kAngleCorrectionOn = 4;
constexpr int kAngleCorrection = 5;
constexpr int kRefreshTime = 9;
constexpr int kSpeedAlertOn = 10;
constexpr int kSpeedAlert = 11;
constexpr int kAngleAlertOn = 15;
constexpr int kAngleAlert = 16;
// byte 7 of a condition's data chooses the angle instead of the speed
constexpr int kConditionAngleByte = 7;

struct DirectionText {
    const char *shortText;
    const char *longText;
};

const DirectionText kDirections[16] = {
    {"N", "North"},           {"NNE", "North-northeast"}, {"NE", "North by east"},   {"ENE", "East-northeast"},
    {"E", "East"},            {"ESE", "East-southeast"},  {"SE", "South by east"},   {"SSE", "South-southeast"},
    {"S", "South"},           {"SSW", "South-southwest"}, {"SW", "South by west"},   {"WSW", "West-southwest"},
    {"W", "West"},            {"WNW", "West-northwest"},  {"NW", "North by west"},   {"NNW", "North-northwest"},
};

bool isSector(int raw)
{
    return raw >= MyWindIo::WD_N && raw <= MyWindIo::WD_NNW;
}

// A status value of the expected type; false when the variant cannot give one.
template <typename T>
bool takeValue(const QVariant &v, T *out)
{
    if (!v.isValid() || !v.canConvert<T>())
        return false;
    QVariant copy = v;
    if (!copy.convert(qMetaTypeId<T>()))
        return false;
    *out = copy.value<T>();
    return true;
}

bool moved(double stored, double value)
{
    return qAbs(stored - value) > 0.1;
}

} // namespace

MyWindIo::MyWindIo(QBaseModule *module, quint8 index)
    : MyMeasuredIo(module, index, QBaseIoDefs::TypeWindIo, "MyWindIo")
{
    m_paramTableOv2 = kParamTable;
    registerWindTypes();
}

MyWindIo::~MyWindIo() = default;

void MyWindIo::registerWindTypes()
{
    if (QMetaType::type("MyWindUpdateType") != QMetaType::UnknownType)
        return;
    qRegisterMetaType<MyWindUpdateType>("MyWindUpdateType");
    MyContainerStream::registerStreamOperators<MyWindUpdateType>("MyWindUpdateType");
    qRegisterMetaType<MyWindUpdateAngleType>("MyWindUpdateAngleType");
    MyContainerStream::registerStreamOperators<MyWindUpdateAngleType>("MyWindUpdateAngleType");
    qRegisterMetaType<MyWindUpdateSpeedType>("MyWindUpdateSpeedType");
    MyContainerStream::registerStreamOperators<MyWindUpdateSpeedType>("MyWindUpdateSpeedType");
    qRegisterMetaType<MyWindUpdateWinDirType>("MyWindUpdateWinDirType");
    MyContainerStream::registerStreamOperators<MyWindUpdateWinDirType>("MyWindUpdateWinDirType");
    qRegisterMetaType<MyWindUpdateErrorType>("MyWindUpdateErrorType");
    MyContainerStream::registerStreamOperators<MyWindUpdateErrorType>("MyWindUpdateErrorType");
    qRegisterMetaType<MyWindIo::windDirection>("MyWindIo::windDirection");
    MyContainerStream::registerStreamOperators<MyWindIo::windDirection>("MyWindIo::windDirection");
}

bool MyWindIo::setStatus(const QVariant &status)
{
    const QByteArray type = status.typeName();
    const bool received = m_statusReceived;

    if (type == "MyWindUpdateType") {
        MyWindUpdateType update;
        if (!takeValue(status, &update))
            return false;
        const bool validSector = isSector(update.direction);
        bool angleChanged = false;
        if (!received || moved(m_angle, update.angle)) {
            m_angle = update.angle;
            angleChanged = true;
        }
        if (!received || moved(m_speed, update.speed)) {
            m_speed = update.speed;
            if (validSector && (!received || update.direction != m_direction))
                m_direction = update.direction;
            m_windError = false;
            m_statusReceived = true;
            return true;
        }
        if (validSector && update.direction != m_direction) {
            m_direction = update.direction;
            m_windError = false;
            m_statusReceived = true;
            return true;
        }
        m_windError = false;
        if (angleChanged)
            m_statusReceived = true;
        return angleChanged;
    }
    if (type == "MyWindUpdateAngleType") {
        MyWindUpdateAngleType update;
        if (!takeValue(status, &update) || (received && !moved(m_angle, update.angle)))
            return false;
        m_angle = update.angle;
        m_statusReceived = true;
        return true;
    }
    if (type == "MyWindUpdateSpeedType") {
        MyWindUpdateSpeedType update;
        if (!takeValue(status, &update) || (received && !moved(m_speed, update.speed)))
            return false;
        m_speed = update.speed;
        m_statusReceived = true;
        return true;
    }
    if (type == "MyWindUpdateWinDirType") {
        MyWindUpdateWinDirType update;
        if (!takeValue(status, &update))
            return false;
        const int sector = quint8(update.direction);
        if (!isSector(sector) || (received && sector == m_direction))
            return false;
        m_direction = windDirection(sector);
        m_statusReceived = true;
        return true;
    }
    if (type == "MyWindUpdateErrorType") {
        MyWindUpdateErrorType update;
        if (!takeValue(status, &update))
            return false;
        m_windError = update.error;
        m_statusReceived = true;
        return true;
    }
    qDebug() << "Bad status type";
    return false;
}

QString MyWindIo::directionShortText(windDirection direction) const
{
    if (!isSector(direction))
        return QStringLiteral(" - ");
    return QLatin1String(kDirections[direction - WD_N].shortText);
}

QString MyWindIo::directionText(windDirection direction, bool shortForm)
{
    if (direction == WD_ERROR)
        return QStringLiteral("Direction error");
    if (!isSector(direction))
        return QString();
    const DirectionText &t = kDirections[direction - WD_N];
    return QLatin1String(shortForm ? t.shortText : t.longText);
}

bool MyWindIo::validateWindDirection(const quint8 &raw, windDirection &sector)
{
    if (isSector(raw)) {
        sector = windDirection(raw);
        return true;
    }
    sector = WD_ERROR;
    return false;
}

bool MyWindIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    const SData16 *rec = reinterpret_cast<const SData16 *>(record);
    if (table != kParamTable || !rec)
        return false;
    const QByteArray &b = rec->bytes();
    m_angleCorrectionOn = OvBytes::getU8(b, kAngleCorrectionOn) != 0;
    m_angleCorrection = OvBytes::getBe32(b, kAngleCorrection);
    m_refreshTime = OvBytes::getU8(b, kRefreshTime);
    m_speedAlertOn = OvBytes::getU8(b, kSpeedAlertOn) != 0;
    m_speedAlert = OvBytes::getBe32(b, kSpeedAlert);
    m_angleAlertOn = OvBytes::getU8(b, kAngleAlertOn) != 0;
    m_angleAlert = OvBytes::getBe32(b, kAngleAlert);
    return true;
}

bool MyWindIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    SData16 *rec = reinterpret_cast<SData16 *>(record);
    if (table != kParamTable || !rec)
        return false;
    rec->clear();
    QByteArray &b = rec->bytes();
    OvBytes::putLe16(b, kRecordMark, 1);
    OvBytes::putU8(b, kAngleCorrectionOn, m_angleCorrectionOn ? 1 : 0);
    OvBytes::putBe32(b, kAngleCorrection, m_angleCorrection);
    OvBytes::putU8(b, kRefreshTime, m_refreshTime);
    OvBytes::putU8(b, kSpeedAlertOn, m_speedAlertOn ? 1 : 0);
    OvBytes::putBe32(b, kSpeedAlert, m_speedAlert);
    OvBytes::putU8(b, kAngleAlertOn, m_angleAlertOn ? 1 : 0);
    OvBytes::putBe32(b, kAngleAlert, m_angleAlert);
    return true;
}

bool MyWindIo::setParamOv2Offset(int offset)
{
    m_paramOv2Offset = offset;
    return true;
}

bool MyWindIo::getParamOv2Offset(int &offset) const
{
    offset = m_paramOv2Offset;
    return true;
}

QString MyWindIo::getStatusText() const
{
    if (!m_statusReceived)
        return QStringLiteral("-.- km/h -");
    return QStringLiteral("%1 km/h %2").arg(m_speed, 0, 'f', 1).arg(directionShortText(m_direction));
}

MyCondition::ConditionResult MyWindIo::isStatusMatches(MyCondition::EnumConditionAction action, const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondUnknown;
    if (!m_statusReceived) {
        qDebug() << "WIND was not yet updated";
        return MyCondition::CondUnknown;
    }
    const QByteArray data = value.toByteArray();
    if (data.size() <= kConditionAngleByte)
        return MyCondition::CondUnknown;
    double low = 0;
    double high = 0;
    if (!MyEnvSensorValue::tenthBounds(value, action, &low, &high))
        return MyCondition::CondUnknown;
    const double v = quint8(data.at(kConditionAngleByte)) == 1 ? m_angle : m_speed;
    return MyEnvSensorValue::compare(action, v, low, high, 0.1);
}

void MyWindIo::resetStatus()
{
    m_statusReceived = false;
    m_speed = 0;
    m_angle = 0;
    m_direction = windDirection(0);
}

// ---- stream forms of the status types ------------------------------------

QDataStream &operator<<(QDataStream &s, const MyWindIo::windDirection &v)
{
    return s << quint8(v);
}

QDataStream &operator>>(QDataStream &s, MyWindIo::windDirection &v)
{
    quint8 raw = 0;
    s >> raw;
    if (s.status() == QDataStream::Ok)
        v = MyWindIo::windDirection(raw);
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyWindUpdateType &v)
{
    return s << v.speed << v.angle << v.direction;
}

QDataStream &operator>>(QDataStream &s, MyWindUpdateType &v)
{
    MyWindUpdateType read;
    s >> read.speed >> read.angle >> read.direction;
    if (s.status() == QDataStream::Ok)
        v = read;
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyWindUpdateAngleType &v)
{
    return s << v.angle;
}

QDataStream &operator>>(QDataStream &s, MyWindUpdateAngleType &v)
{
    double angle = 0;
    s >> angle;
    if (s.status() == QDataStream::Ok)
        v.angle = angle;
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyWindUpdateSpeedType &v)
{
    return s << v.speed;
}

QDataStream &operator>>(QDataStream &s, MyWindUpdateSpeedType &v)
{
    double speed = 0;
    s >> speed;
    if (s.status() == QDataStream::Ok)
        v.speed = speed;
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyWindUpdateWinDirType &v)
{
    return s << v.direction;
}

QDataStream &operator>>(QDataStream &s, MyWindUpdateWinDirType &v)
{
    return s >> v.direction;
}

QDataStream &operator<<(QDataStream &s, const MyWindUpdateErrorType &v)
{
    return s << v.error;
}

QDataStream &operator>>(QDataStream &s, MyWindUpdateErrorType &v)
{
    bool error = false;
    s >> error;
    if (s.status() == QDataStream::Ok)
        v.error = error;
    return s;
}
