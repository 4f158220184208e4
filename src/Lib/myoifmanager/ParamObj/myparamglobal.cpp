#include "ParamObj/myparamglobal.h"
#include "containers/mycontainerstream.h"

#include <cmath>

#include <QDateTime>
#include <QDebug>
#include <QMutex>
#include <QRandomGenerator>
#include <QUuid>

#include "ModuleObj/qbasemoduledefs.h"
#include "Tools/qsun.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "ovstream.h"

namespace {

constexpr quint16 kDefaultCodePage = 1252;
const QByteArray kFallbackTimeZone("Europe/Brussels");

// Record code -> language, code 1 first.
const QLocale::Language kLanguages[] = {
    QLocale::French,     QLocale::Dutch,     QLocale::Italian,    QLocale::Spanish,   QLocale::Catalan,
    QLocale::Portuguese, QLocale::Swedish,   QLocale::Greek,      QLocale::Hebrew,    QLocale::Croatian,
    QLocale::Estonian,   QLocale::Hungarian, QLocale::Slovenian,  QLocale::Ukrainian, QLocale::Russian,
    QLocale::German,     QLocale::Slovak,    QLocale::Czech,      QLocale::Turkish,   QLocale::Lithuanian,
    QLocale::Romanian,   QLocale::Polish,    QLocale::Kazakh,     QLocale::Macedonian, QLocale::Latvian,
    QLocale::Arabic};
constexpr int kLanguageCount = int(sizeof(kLanguages) / sizeof(kLanguages[0]));

quint16 validCodePage(int codePage)
{
    return (codePage >= 1250 && codePage <= 1257) ? quint16(codePage) : kDefaultCodePage;
}

// A set point as whole degrees and a tenths digit. The value is rounded to
// the nearest tenth first: set points come back from the stream in single
// precision (12.7 reads as 12.6999998). The record holds 0.0 to 255.9; a
// value from a damaged stream (negative, huge, not a number) is held to that.
void putSetPoint(QByteArray &rec, int offset, double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    const int tenths = qRound(qBound(0.0, value, 255.9) * 10.0);
    OvBytes::putU8(rec, offset, quint8(tenths / 10));
    OvBytes::putU8(rec, offset + 1, quint8(tenths % 10));
}

double getSetPoint(const QByteArray &rec, int offset)
{
    return OvBytes::getU8(rec, offset) + OvBytes::getU8(rec, offset + 1) / 10.0;
}

// The system's zone, or the fallback when Qt cannot build it. Reading the
// system's zone and building it costs more than the records of a small
// installation, and every installation starts from it: the answer is kept
// while TZ, which tests and users change at run time, stays the same.
void applySystemTimeZone(MyNtpInfo &info)
{
    static QMutex guard;
    static bool known = false;
    static QByteArray knownForTz;
    static QByteArray id;
    static QTimeZone zone;
    const QByteArray tz = qgetenv("TZ");
    QMutexLocker lock(&guard);
    if (!known || tz != knownForTz) {
        id = QTimeZone::systemTimeZoneId();
        zone = MyContainerStream::knownTimeZone(id);
        if (!zone.isValid()) {
            id = kFallbackTimeZone;
            zone = MyContainerStream::knownTimeZone(id);
        }
        knownForTz = tz;
        known = true;
    }
    info.setTimeZone(id, zone);
}

} // namespace

MyParamGlobal::MyParamGlobal()
{
    applySystemTimeZone(m_ntpInfo);
    m_oifUid = generateOifUid();
    m_originalOifUid = m_oifUid;
    registerMetaTypes();
}

MyParamGlobal::MyParamGlobal(const MyParamGlobal &other)
    : m_optionA(other.m_optionA), m_tradeFairMode(other.m_tradeFairMode), m_optionB(other.m_optionB),
      m_cloudMode(other.m_cloudMode), m_codePage(other.m_codePage), m_city(other.m_city),
      m_ntpInfo(other.m_ntpInfo), m_language(other.m_language),
      m_setPointIncrement(other.m_setPointIncrement), m_absenceHeating(other.m_absenceHeating),
      m_absenceCooling(other.m_absenceCooling), m_frost(other.m_frost), m_dynDns(other.m_dynDns),
      m_oifUid(other.m_oifUid), m_originalOifUid(other.m_originalOifUid),
      m_moduleTypeValues(other.m_moduleTypeValues)
{
    // a copy carries the module-type values, so that the block travels
    // through a QVariant to and from the file whole; assignment does not
}

MyParamGlobal &MyParamGlobal::operator=(const MyParamGlobal &other)
{
    if (this == &other)
        return *this;
    m_optionA = other.m_optionA;
    m_tradeFairMode = other.m_tradeFairMode;
    m_optionB = other.m_optionB;
    m_cloudMode = other.m_cloudMode;
    m_codePage = other.m_codePage;
    m_city = other.m_city;
    m_ntpInfo = other.m_ntpInfo;
    m_language = other.m_language;
    m_setPointIncrement = other.m_setPointIncrement;
    m_absenceHeating = other.m_absenceHeating;
    m_absenceCooling = other.m_absenceCooling;
    m_frost = other.m_frost;
    m_dynDns = other.m_dynDns;
    m_oifUid = other.m_oifUid;
    m_originalOifUid = other.m_originalOifUid;
    return *this;
}

sCity MyParamGlobal::getCity() const
{
    const QSun sun{QString(), QTimeZone()};
    return sun.getCityAt(m_city);
}

void MyParamGlobal::setAbsenceHeatingSetPoint(int whole, int tenths)
{
    m_absenceHeating = whole + tenths / 10.0;
}

void MyParamGlobal::setAbsenceCoolingSetPoint(int whole, int tenths)
{
    m_absenceCooling = whole + tenths / 10.0;
}

void MyParamGlobal::setFrostSetPoint(int whole, int tenths)
{
    m_frost = whole + tenths / 10.0;
}

void MyParamGlobal::setNtpInfo(const MyNtpInfo &info)
{
    m_ntpInfo = info;
    if (!MyContainerStream::knownTimeZone(m_ntpInfo.getTimeZone()).isValid()) {
        m_ntpInfo.setTimeZone(kFallbackTimeZone);
        qDebug() << "Invalid TZ ID" << info << "Default to" << kFallbackTimeZone;
    }
}

QTimeZone MyParamGlobal::getTimeZone() const
{
    return MyContainerStream::knownTimeZone(m_ntpInfo.getTimeZone());
}

void MyParamGlobal::setCodePage(int codePage)
{
    m_codePage = validCodePage(codePage);
}

QString MyParamGlobal::getCodecName() const
{
    return QStringLiteral("Windows-%1").arg(m_codePage);
}

namespace {
MyParamGlobal::RandomSource &oifUidRandomSource()
{
    static MyParamGlobal::RandomSource source;
    return source;
}
} // namespace

void MyParamGlobal::setOifUidRandomSource(RandomSource source)
{
    oifUidRandomSource() = std::move(source);
}

QByteArray MyParamGlobal::generateOifUid()
{
    const RandomSource &source = oifUidRandomSource();
    const quint32 random = source ? source() : QRandomGenerator::global()->generate();
    const QByteArray seed =
        QByteArray::number(OvClock::now().toMSecsSinceEpoch(), 16) + QByteArray::number(random, 16);
    return QUuid::createUuidV5(QUuid(), seed).toByteArray();
}

QLocale::Language MyParamGlobal::codeToLanguage(quint8 code)
{
    if (code >= 1 && code <= kLanguageCount)
        return kLanguages[code - 1];
    return QLocale::English;
}

quint8 MyParamGlobal::languageToCode(int language)
{
    for (int i = 0; i < kLanguageCount; ++i) {
        if (kLanguages[i] == language)
            return quint8(i + 1);
    }
    return 0;
}

void MyParamGlobal::registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<MyParamGlobal>("MyParamGlobal");
        qRegisterMetaType<MyParamGlobal *>("MyParamGlobal *");
        qRegisterMetaType<QSharedPointer<MyParamGlobal>>("QSharedPointer<MyParamGlobal>");
        qRegisterMetaType<QList<MyParamGlobal>>("QList<MyParamGlobal>");
        qRegisterMetaType<QList<MyParamGlobal *>>("QList<MyParamGlobal *>");
        qRegisterMetaType<QList<QSharedPointer<MyParamGlobal>>>("QList<QSharedPointer<MyParamGlobal>>");
        MyContainerStream::registerStreamOperators<MyParamGlobal>("MyParamGlobal");
        return true;
    }();
    Q_UNUSED(registered)
}

bool MyParamGlobal::fillParamFromStruct(const SParamGlobal *rec)
{
    if (!rec)
        return false;
    const QByteArray &b = rec->bytes();
    m_city = OvBytes::getU8(b, 1);
    m_tradeFairMode = OvBytes::getU8(b, 10) != 0;
    m_optionA = OvBytes::getU8(b, 3) != 0;
    m_optionB = OvBytes::getU8(b, 5) == 0;
    applySystemTimeZone(m_ntpInfo);
    m_language = codeToLanguage(OvBytes::getU8(b, 2));
    m_setPointIncrement = getSetPoint(b, 8);
    m_codePage = validCodePage(OvBytes::getLe16(b, 22));
    m_absenceCooling = getSetPoint(b, 178);
    m_absenceHeating = getSetPoint(b, 176);
    m_frost = getSetPoint(b, 184);
    return true;
}

bool MyParamGlobal::fillOv2Table(SParamGlobal *rec) const
{
    if (!rec)
        return false;
    rec->clear();
    QByteArray &b = rec->bytes();
    OvBytes::putU8(b, 0, 1);
    OvBytes::putU8(b, 1, quint8(m_city));
    OvBytes::putU8(b, 2, languageToCode(m_language));
    OvBytes::putU8(b, 3, m_optionA ? 1 : 0);
    OvBytes::putU8(b, 5, m_optionB ? 0 : 1);
    putSetPoint(b, 8, m_setPointIncrement);

    // standard offset, without daylight saving, at the current date
    const int offsetSeconds = getTimeZone().standardTimeOffset(OvClock::now());
    const int minutes = offsetSeconds / 60;
    quint16 word = quint16(qAbs(minutes) & 0x7FFF);
    if (offsetSeconds <= -60)
        word |= 0x8000;
    OvBytes::putLe16(b, 20, word);
    OvBytes::putLe16(b, 22, m_codePage);

    OvBytes::putLe16(b, 174, 25);
    putSetPoint(b, 176, m_absenceHeating);
    putSetPoint(b, 178, m_absenceCooling);
    OvBytes::putLe16(b, 180, 21);
    OvBytes::putLe16(b, 182, 21);
    putSetPoint(b, 184, m_frost);
    OvBytes::putLe16(b, 190, 30);
    OvBytes::putLe16(b, 192, 10);
    OvBytes::putLe16(b, 194, 40);
    OvBytes::putLe16(b, 196, 20);
    return true;
}

bool MyParamGlobal::operator==(const MyParamGlobal &other) const
{
    // set points within a tenth of a degree are the same set point
    auto near = [](double a, double b) { return qAbs(a - b) <= 0.1 + 1e-9; };
    return m_city == other.m_city && m_optionA == other.m_optionA
           && m_tradeFairMode == other.m_tradeFairMode && m_optionB == other.m_optionB
           && m_language == other.m_language && m_ntpInfo == other.m_ntpInfo && m_dynDns == other.m_dynDns
           && getCodecName() == other.getCodecName() && m_oifUid == other.m_oifUid
           && m_cloudMode == other.m_cloudMode && near(m_setPointIncrement, other.m_setPointIncrement)
           && near(m_absenceHeating, other.m_absenceHeating) && near(m_absenceCooling, other.m_absenceCooling)
           && near(m_frost, other.m_frost);
}

QDataStream &operator<<(QDataStream &s, const MyParamGlobal &param)
{
    s << qint32(MyParamGlobal::kStreamVersion) << qint32(param.m_city) << qint8(param.m_optionA)
      << qint8(param.m_tradeFairMode) << qint8(param.m_optionB) << param.m_setPointIncrement
      << param.m_absenceHeating << param.m_absenceCooling << param.m_frost << param.m_ntpInfo
      << qint16(param.m_codePage) << qint32(param.m_language) << param.m_dynDns << param.m_oifUid
      << param.m_cloudMode << param.m_originalOifUid << qint32(param.m_moduleTypeValues.size());
    for (auto it = param.m_moduleTypeValues.constBegin(); it != param.m_moduleTypeValues.constEnd(); ++it)
        s << qint8(it.key()) << qint32(it.value());
    return s;
}

QDataStream &operator>>(QDataStream &s, MyParamGlobal &param)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version < 1 || version > 9) {
        qDebug("!! version of MyParamGlobal not handled");
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }

    qint32 city = 0;
    qint8 optionA = 0, tradeFair = 0, optionB = 0, cloudMode = param.m_cloudMode;
    float increment = 0, heating = 0, cooling = 0, frost = 0;
    QByteArray timeZoneId;
    MyNtpInfo ntp;
    qint16 codePage = 0;
    qint32 language = param.m_language;
    MyDynDnsItem dynDns = param.m_dynDns;
    QByteArray uid = param.m_oifUid;
    QByteArray originalUid = param.m_originalOifUid;

    if (version >= 5) {
        s >> city;
    } else {
        qint8 shortCity = 0;
        s >> shortCity;
        city = quint8(shortCity);
    }
    s >> optionA >> tradeFair >> optionB >> increment >> heating >> cooling >> frost;
    if (version <= 2)
        s >> timeZoneId;
    else
        s >> ntp;
    if (version <= 3) {
        QString dropped;
        s >> dropped >> dropped >> dropped;
    }
    s >> codePage;
    if (version >= 2)
        s >> language;
    if (version >= 4)
        s >> dynDns;
    if (version >= 6)
        s >> uid;
    if (version >= 7)
        s >> cloudMode;
    if (version >= 8)
        s >> originalUid;
    else if (version >= 6)
        originalUid = uid;

    if (s.status() != QDataStream::Ok) {
        qWarning().noquote() << QStringLiteral("Unable to deserialize MyParamGlobal v%1").arg(version);
        return s;
    }

    param.m_optionA = optionA != 0;
    param.m_tradeFairMode = tradeFair != 0;
    param.m_optionB = optionB != 0;
    param.m_city = city;
    param.m_setPointIncrement = increment;
    param.m_absenceHeating = heating;
    param.m_absenceCooling = cooling;
    param.m_frost = frost;
    if (version <= 2) {
        MyNtpInfo fromId;
        fromId.setTimeZone(timeZoneId);
        param.setNtpInfo(fromId);
    } else {
        param.setNtpInfo(ntp);
    }
    param.m_codePage = validCodePage(quint16(codePage));
    param.m_language = language;
    param.m_dynDns = dynDns;
    param.m_oifUid = uid;
    param.m_originalOifUid = originalUid;
    param.m_cloudMode = cloudMode;

    if (version == 9) {
        qint32 count = 0;
        s >> count;
        if (s.status() != QDataStream::Ok || !OvStream::checkCount(s, count, 5)) {
            qWarning("Unable to deserialize MyParamGlobal v9");
            return s;
        }
        QMap<quint8, int> values;
        bool allKnown = true;
        // every pair is read, so that the records after this one stay in
        // step even when a type code is unknown
        for (qint32 i = 0; i < count; ++i) {
            quint8 code = 0;
            qint32 value = 0;
            s >> code >> value;
            if (s.status() != QDataStream::Ok) {
                qWarning("Unable to deserialize MyParamGlobal v9");
                return s;
            }
            QBaseModuleDefs::ModuleType type;
            if (!QBaseModuleDefs::validateModuleType(code, type))
                allKnown = false;
            values.insert(code, value);
        }
        if (!allKnown) {
            qWarning("Unable to validate QBaseModuleDefs::ModuleType in MyParamGlobal v9");
            return s;
        }
        param.m_moduleTypeValues = values;
    }
    return s;
}
