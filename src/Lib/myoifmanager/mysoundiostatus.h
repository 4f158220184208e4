#ifndef MYSOUNDIOSTATUS_H
#define MYSOUNDIOSTATUS_H

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// Live state of one audio output of the amplifier: the source it plays
// (auxiliary inputs 0-3 or the tuner 4), volume, tuner frequency and the
// values the output reports.
class MySoundIoStatus
{
    Q_DECLARE_TR_FUNCTIONS(MyOvEnum)
public:
    static constexpr int kTunerSource = 4;

    MySoundIoStatus();

    int getSource() const { return m_source; }
    // A source outside 0-4 becomes the tuner.
    void setSource(int source);
    quint8 getVolume() const { return m_volume; }
    void setVolume(quint8 volume) { m_volume = volume; }
    double getFrequency() const { return m_frequency; }
    void setFrequency(double frequency) { m_frequency = frequency; }
    quint8 getTemperature() const { return m_temperature; }
    void setTemperature(quint8 v) { m_temperature = v; }
    quint8 getQuality() const { return m_quality; }
    void setQuality(quint8 v) { m_quality = v; }
    quint8 getAttenuation() const { return m_attenuation; }
    void setAttenuation(quint8 v) { m_attenuation = v; }
    int getStatus() const { return m_status; }
    void setStatus(int status) { m_status = status; }

    static QString getSourceText(int source);
    QString getSourceText() const { return getSourceText(m_source); }
    static int validateSource(int raw, bool *ok);

    // Frequencies within 0.01 MHz of each other are the same station.
    bool operator==(const MySoundIoStatus &other) const;
    bool operator!=(const MySoundIoStatus &other) const { return !(*this == other); }

    static void registerMetaTypes();

    friend QDataStream &operator<<(QDataStream &s, const MySoundIoStatus &v);
    friend QDataStream &operator>>(QDataStream &s, MySoundIoStatus &v);
    friend QDebug operator<<(QDebug d, const MySoundIoStatus &v);

private:
    int m_source = kTunerSource;
    quint8 m_volume = 0;
    double m_frequency = 0.0;
    quint8 m_temperature = 0;
    quint8 m_quality = 0;
    quint8 m_attenuation = 0;
    int m_status = 0;
};

Q_DECLARE_METATYPE(MySoundIoStatus)
Q_DECLARE_METATYPE(MySoundIoStatus *)
Q_DECLARE_METATYPE(const MySoundIoStatus *)
Q_DECLARE_METATYPE(QSharedPointer<MySoundIoStatus>)
Q_DECLARE_METATYPE(QList<MySoundIoStatus *>)
Q_DECLARE_METATYPE(QList<QSharedPointer<MySoundIoStatus>>)

#endif // MYSOUNDIOSTATUS_H
