/*
 * Keeps the settings and the last reported status of one audio zone and turns them into texts and
 * records. Volume limit and balance are capped at 100 on the way in, from setters and legacy
 * records alike, so the record writer copies them unchecked. A status replaces the former one
 * whole, and the texts are built from it, from the local station list and from the parent
 * amplifier's source names.
 */
#include "IoObj/qsoundio.h"

#include <QDebug>

#include "IoObj/myioparamstream.h"
#include "ModuleObj/qamplimodule.h"
#include "ParamObj/qparamsound.h"
#include "Tools/qoiftools.h"
#include "ovbytes.h"

QSoundIo::QSoundIo(QBaseModule *module, quint8 index) : QBaseIo(module, index)
{
    m_typeIo = QBaseIoDefs::TypeSoundIo;
    m_ov2Type = 2;
}

QSoundIo::~QSoundIo() = default;

// The cap comes before the comparison, so the result tells whether the stored limit moved: 150 on
// a limit of 100 gives false, 80 gives true.
bool QSoundIo::setMaxVolume(quint8 volume)
{
    const quint8 v = qMin<quint8>(volume, 100);
    if (v == m_maxVolume)
        return false;
    m_maxVolume = v;
    return true;
}

// The first status after construction or a reset counts as a change even when it equals the
// default one, since m_statusReceived is still false.
bool QSoundIo::setStatus(const MySoundIoStatus &status)
{
    if (m_statusReceived && status == m_status)
        return false;
    m_status = status;
    m_statusReceived = true;
    return true;
}

QString QSoundIo::getStationText(bool withFrequency) const
{
    const double frequency = m_status.getFrequency();
    // The first station on this frequency decides; if it has no name, the search ends and the bare
    // frequency is returned.
    for (const MyStationClass &station : m_stations) {
        if (QOifTools::compareFrequencies(station.getFrequency(), frequency) != 0)
            continue;
        if (station.getName().isEmpty())
            break;
        if (!withFrequency)
            return station.getName();
        return QStringLiteral("%1 (%2 MHz)").arg(station.getName()).arg(frequency, 0, 'f', 2);
    }
    return QStringLiteral("%1 MHz").arg(frequency, 0, 'f', 2);
}

bool QSoundIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *)
{
    if (table != 0)
        return false;
    // the two inline bytes of the IO record, as every IO takes them
    const QByteArray *bytes = reinterpret_cast<const QByteArray *>(record);
    if (!bytes || bytes->size() < 2) {
        qDebug() << "Error param QSoundIo = NULL";
        return false;
    }
    m_balance = qMin<quint8>(OvBytes::getU8(*bytes, 0), 100);
    m_maxVolume = qMin<quint8>(OvBytes::getU8(*bytes, 1), 100);
    return true;
}

bool QSoundIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *) const
{
    if (table != 0) {
        qDebug() << "Error with param type of QsoundIo";
        return false;
    }
    QByteArray *bytes = reinterpret_cast<QByteArray *>(record);
    if (!bytes || bytes->size() < 2)
        return false;
    OvBytes::putU8(*bytes, 0, m_balance);
    OvBytes::putU8(*bytes, 1, m_maxVolume);
    return true;
}

bool QSoundIo::isStatusOn() const
{
    return m_status.getVolume() != 0;
}

QString QSoundIo::getStatusText() const
{
    const int volume = m_status.getVolume();
    const int source = m_status.getSource();
    if (source == MySoundIoStatus::kTunerSource)
        return QStringLiteral("%1% - %2MHz").arg(volume).arg(m_status.getFrequency(), 0, 'f', 1);
    const QAmpliModule *ampli = dynamic_cast<const QAmpliModule *>(m_parentModule);
    // Sources below the tuner are named only when the parent is an amplifier; otherwise, as for a
    // negative or higher number, the volume stands alone, for example "35%".
    if (source >= 0 && source < MySoundIoStatus::kTunerSource && ampli) {
        const QParamSound *param = ampli->getParamSound();
        const QString name = param ? param->getSourceName(source) : MySoundIoStatus::getSourceText(source);
        return QStringLiteral("%1% - %2").arg(volume).arg(name);
    }
    return QStringLiteral("%1%").arg(volume);
}

MyCondition::ConditionResult QSoundIo::isStatusMatches(MyCondition::EnumConditionAction, const QVariant &)
{
    return MyCondition::CondUnknown;
}

QDataStream &QSoundIo::serializeParam(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
    return QBaseIo::serializeParam(s);
}

QDataStream &QSoundIo::deSerializeParam(QDataStream &s)
{
    if (!MyIoParamStream::readVersion(s, "QSoundIo", getNameAndStatus(false)))
        return s;
    return QBaseIo::deSerializeParam(s);
}

void QSoundIo::resetStatus()
{
    m_statusReceived = false;
    m_status = MySoundIoStatus();
}
