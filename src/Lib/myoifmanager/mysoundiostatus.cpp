/*
 * Holds the status values of a sound IO and gives them comparison, binary streaming and debug
 * output. Constructing an object registers its types and stream operators with Qt's meta-type
 * system. A source number set from outside or read from a stream passes through validateSource(),
 * which replaces an unknown one by the tuner. The two stream operators share one versioned record
 * layout and must change together.
 */
#include "containers/mycontainerstream.h"
#include "mysoundiostatus.h"

#include <QtMath>

MySoundIoStatus::MySoundIoStatus()
{
    registerMetaTypes();
}

void MySoundIoStatus::setSource(int source)
{
    m_source = validateSource(source, nullptr);
}

// An unknown number gives a null string here; it does not fall back to the tuner as
// validateSource() does.
QString MySoundIoStatus::getSourceText(int source)
{
    switch (source) {
    case 0: return tr("Aux. 1");
    case 1: return tr("Aux. 2");
    case 2: return tr("Aux. 3");
    case 3: return tr("Aux. 4");
    case 4: return tr("Tuner");
    default: return QString();
    }
}

// A raw value of -1 returns kTunerSource and sets *ok to false, so a caller that must tell a real
// tuner from a replaced value has to pass ok.
int MySoundIoStatus::validateSource(int raw, bool *ok)
{
    const bool good = raw >= 0 && raw <= kTunerSource;
    if (ok)
        *ok = good;
    return good ? raw : kTunerSource;
}

// Frequencies up to 0.01 apart count as equal: 98.10 matches 98.11 but not 98.12. Equality is
// therefore not transitive, which rules out using it for hashing or grouping.
bool MySoundIoStatus::operator==(const MySoundIoStatus &o) const
{
    // 1e-9 absorbs the binary error of decimal MHz values
    return m_source == o.m_source && m_volume == o.m_volume && qAbs(m_frequency - o.m_frequency) <= 0.01 + 1e-9
           && m_temperature == o.m_temperature && m_quality == o.m_quality && m_attenuation == o.m_attenuation
           && m_status == o.m_status;
}

void MySoundIoStatus::registerMetaTypes()
{
    // The static's initialiser runs once, even with several threads, so later constructions skip
    // the registration.
    static const bool registered = [] {
        qRegisterMetaType<MySoundIoStatus>("MySoundIoStatus");
        qRegisterMetaType<MySoundIoStatus *>("MySoundIoStatus *");
        qRegisterMetaType<const MySoundIoStatus *>("const MySoundIoStatus *");
        qRegisterMetaType<QSharedPointer<MySoundIoStatus>>("QSharedPointer<MySoundIoStatus>");
        qRegisterMetaType<QList<MySoundIoStatus>>("QList<MySoundIoStatus>");
        qRegisterMetaType<QList<MySoundIoStatus *>>("QList<MySoundIoStatus *>");
        qRegisterMetaType<QList<QSharedPointer<MySoundIoStatus>>>("QList<QSharedPointer<MySoundIoStatus>>");
        MyContainerStream::registerStreamOperators<MySoundIoStatus>("MySoundIoStatus");
        MyContainerStream::registerListStreamOperators<MySoundIoStatus>("QList<MySoundIoStatus>");
        return true;
    }();
    Q_UNUSED(registered)
}

QDataStream &operator<<(QDataStream &s, const MySoundIoStatus &v)
{
    // The version goes first because the reader checks it before any field. Bytes above 127 turn
    // negative in qint8 but keep their bits: a volume of 200 is written as -56 and the reader's
    // quint8 cast restores 200.
    s << qint32(1) << qint8(v.m_status) << qint8(v.m_source) << qint8(v.m_volume) << v.m_frequency
      << qint8(v.m_temperature) << qint8(v.m_quality) << qint8(v.m_attenuation);
    return s;
}

QDataStream &operator>>(QDataStream &s, MySoundIoStatus &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MySoundIoStatus not handled" << quint32(version);
        // the record's bytes stay unread and would be taken for the next value
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // Reading into locals leaves v untouched when the stream fails midway.
    qint8 status = 0, source = 0, volume = 0, temperature = 0, quality = 0, attenuation = 0;
    double frequency = 0.0;
    s >> status >> source >> volume >> frequency >> temperature >> quality >> attenuation;
    // a short stream stores nothing
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_status = quint8(status);
    v.setSource(source); // signed: -1 is no source and becomes the tuner
    v.m_volume = quint8(volume);
    v.m_frequency = frequency;
    v.m_temperature = quint8(temperature);
    v.m_quality = quint8(quality);
    v.m_attenuation = quint8(attenuation);
    return s;
}

namespace {
// The status is a set of bits; Qt prints a flags value of an enumeration it
// has no names for as "QFlags(0x20|0x40)".
enum SoundStatusBit : int {};
}

QDebug operator<<(QDebug d, const MySoundIoStatus &v)
{
    // Restores the caller's spacing setting, which nospace() changes.
    QDebugStateSaver saver(d);
    d.nospace() << "(Vol.:" << int(v.m_volume) << ", Status:" << QFlags<SoundStatusBit>(QFlag(v.m_status))
                << ", Source:" << v.m_source
                << ", Freq.:" << v.m_frequency << ", Temp.:" << int(v.m_temperature) << ", Qual.:"
                << int(v.m_quality) << ", Att.:" << int(v.m_attenuation) << ")";
    return d;
}
