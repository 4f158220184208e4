#ifndef MYPARAMGLOBAL_H
#define MYPARAMGLOBAL_H

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QTimeZone>

#include <functional>

#include "ParamObj/mydyndnsitem.h"
#include "ParamObj/qbaseparam.h"
#include "containers/myntpinfo.h"

struct sCity;

// The record of table 14 ("Parametre Global") that the master reads.
class SParamGlobal : public QOv2Record
{
public:
    static constexpr int kSize = 198;
    SParamGlobal() : QOv2Record(kSize) {}
};

// The settings of the installation as a whole: city, time synchronisation,
// language of the modules' texts, code page of the file's texts, global set
// points, dynamic DNS, cloud mode and the installation's identifier.
class MyParamGlobal
{
public:
    static constexpr int kStreamVersion = 9;

    MyParamGlobal();
    MyParamGlobal(const MyParamGlobal &other);
    // Copies everything but the debug menu flag and the module-type values.
    MyParamGlobal &operator=(const MyParamGlobal &other);

    bool isOptionAOn() const { return m_optionA; }
    void setOptionAOn(bool on) { m_optionA = on; }
    bool isOptionBOn() const { return m_optionB; }
    void setOptionBOn(bool on) { m_optionB = on; }
    bool isFeldquinModeOn() const { return m_tradeFairMode; }
    void setFeldquinModeOn(bool on) { m_tradeFairMode = on; }
    bool isDebugMenuOn() const { return m_debugMenu; }
    void setDebugMenuOn(bool on) { m_debugMenu = on; }

    void setCity(int index) { m_city = index; }
    int getCityIndex() const { return m_city; }
    // The city of the built-in list at the stored index.
    sCity getCity() const;

    double getSetPointIncrement() const { return m_setPointIncrement; }
    void setSetPointIncrement(double value) { m_setPointIncrement = value; }
    double getAbsenceHeatingSetPoint() const { return m_absenceHeating; }
    void setAbsenceHeatingSetPoint(double value) { m_absenceHeating = value; }
    void setAbsenceHeatingSetPoint(int whole, int tenths);
    double getAbsenceCoolingSetPoint() const { return m_absenceCooling; }
    void setAbsenceCoolingSetPoint(double value) { m_absenceCooling = value; }
    void setAbsenceCoolingSetPoint(int whole, int tenths);
    double getFrostSetPoint() const { return m_frost; }
    void setFrostSetPoint(double value) { m_frost = value; }
    void setFrostSetPoint(int whole, int tenths);

    MyNtpInfo &getNtpInfo() { return m_ntpInfo; }
    const MyNtpInfo &getNtpInfo() const { return m_ntpInfo; }
    // An unknown time zone is replaced by Europe/Brussels.
    void setNtpInfo(const MyNtpInfo &info);
    QTimeZone getTimeZone() const;

    int getLanguage() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    MyDynDnsItem &getDynDns() { return m_dynDns; }
    const MyDynDnsItem &getDynDns() const { return m_dynDns; }
    void setDynDns(const MyDynDnsItem &item) { m_dynDns = item; }
    qint8 getCloudMode() const { return m_cloudMode; }
    void setCloudMode(qint8 mode) { m_cloudMode = mode; }
    quint16 getCodePage() const { return m_codePage; }
    // Outside 1250..1257 the code page becomes 1252.
    void setCodePage(int codePage);
    QString getCodecName() const;

    QByteArray getOifUid() const { return m_oifUid; }
    void setOifUid(const QByteArray &uid) { m_oifUid = uid; }
    QByteArray getOriginalOifUid() const { return m_originalOifUid; }
    void setOriginalOifUid(const QByteArray &uid) { m_originalOifUid = uid; }

    QMap<quint8, int> &getModuleTypeValues() { return m_moduleTypeValues; }
    const QMap<quint8, int> &getModuleTypeValues() const { return m_moduleTypeValues; }
    void setModuleTypeValues(const QMap<quint8, int> &values) { m_moduleTypeValues = values; }

    // A new installation identifier: a name-based UUID over the current time
    // and a 32-bit random number, in braced text form.
    static QByteArray generateOifUid();
    // Where the random number comes from: the system's secure generator, or
    // the source a test sets (an empty source restores the generator).
    using RandomSource = std::function<quint32()>;
    static void setOifUidRandomSource(RandomSource source);
    // Language codes of the table 14 record; unknown codes are English.
    static QLocale::Language codeToLanguage(quint8 code);
    static quint8 languageToCode(int language);
    static void registerMetaTypes();

    bool fillParamFromStruct(const SParamGlobal *rec);
    bool fillOv2Table(SParamGlobal *rec) const;

    bool operator==(const MyParamGlobal &other) const;
    bool operator!=(const MyParamGlobal &other) const { return !(*this == other); }

    friend QDataStream &operator<<(QDataStream &s, const MyParamGlobal &param);
    friend QDataStream &operator>>(QDataStream &s, MyParamGlobal &param);

private:
    bool m_optionA = false;
    bool m_tradeFairMode = false;
    bool m_debugMenu = false;
    bool m_optionB = true;
    qint8 m_cloudMode = -1;
    quint16 m_codePage = 1252;
    int m_city = 0;
    MyNtpInfo m_ntpInfo;
    int m_language = QLocale::English;
    double m_setPointIncrement = 0.5;
    double m_absenceHeating = 12.0;
    double m_absenceCooling = 30.0;
    double m_frost = 5.0;
    MyDynDnsItem m_dynDns;
    QByteArray m_oifUid;
    QByteArray m_originalOifUid;
    QMap<quint8, int> m_moduleTypeValues;
};

Q_DECLARE_METATYPE(MyParamGlobal)
Q_DECLARE_METATYPE(MyParamGlobal *)
Q_DECLARE_METATYPE(QSharedPointer<MyParamGlobal>)
Q_DECLARE_METATYPE(QList<MyParamGlobal *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MyParamGlobal>>)

#endif // MYPARAMGLOBAL_H
