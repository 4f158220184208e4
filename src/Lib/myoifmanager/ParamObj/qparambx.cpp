/*
 * Extends the backlight block with a key sound, packed into bits 2 and 3 of record byte 12 above
 * the night mode. Record methods let the base class handle the shared fields and deal only with
 * the sound themselves. The owner's module type decides whether the sound is written, but reading
 * decodes it whatever the owner is. The stream operators write and read a flat list of their own
 * instead of calling the base ones.
 */
#include "ParamObj/qparambx.h"

#include <QDataStream>
#include <QDebug>

#include "ModuleObj/qbasemodule.h"
#include "ovbytes.h"

namespace {
constexpr int kQParamBxModes = 12;
constexpr int kSoundShift = 2;
constexpr quint8 kSoundMask = 0x03;
} // namespace

QParamBx::QParamBx(QBaseModule *owner) : QParamBacklight(owner)
{
    // The base constructor has already stored the owner, whose module type must be known by now.
    // An owner given later through setOwnerModule does not change the sound, which then stays
    // NoSound.
    if (ownerHasKeySound())
        m_soundMode = Tick;
}

// The sound is copied but the owner is not, so a copy writes no sound to a record until it gets an
// owner of a suitable type.
QParamBx::QParamBx(const QParamBx &other)
    : QParamBacklight(other), m_soundMode(other.m_soundMode), m_spareValue(other.m_spareValue)
{
}

QParamBx &QParamBx::operator=(const QParamBx &other)
{
    QParamBacklight::operator=(other);
    m_soundMode = other.m_soundMode;
    m_spareValue = other.m_spareValue;
    return *this;
}

QParamBx::~QParamBx() = default;

bool QParamBx::hasKeySound(int moduleTypeCode)
{
    return moduleTypeCode == 42 || moduleTypeCode == 60 || moduleTypeCode == 69 || moduleTypeCode == 102;
}

bool QParamBx::ownerHasKeySound() const
{
    // A block without an owner counts as having no key sound.
    return m_module && hasKeySound(int(m_module->getModuleType()));
}

QMap<QString, int> QParamBx::getSoundModeMap()
{
    QMap<QString, int> map;
    map.insert(tr("Sound disabled"), NoSound);
    map.insert(tr("Tick"), Tick);
    map.insert(tr("Beep"), Beep);
    return map;
}

bool QParamBx::fillOv2Table(SParamJEX *rec, const QTextCodec *codec) const
{
    // The base call must come first: it zeroes the record and sets the mode bits that the sound is
    // then merged into.
    if (!QParamBacklight::fillOv2Table(rec, codec))
        return false;
    if (ownerHasKeySound()) {
        QByteArray &b = rec->bytes();
        // With AstronomicalNight (1) and Beep (2), the byte becomes 1 | (2 << 2) = 9.
        OvBytes::putU8(b, kQParamBxModes,
                       quint8(OvBytes::getU8(b, kQParamBxModes) | ((quint8(m_soundMode) & kSoundMask) << kSoundShift)));
    }
    return true;
}

bool QParamBx::fillParamFromStruct(const SParamJEX *rec, const QTextCodec *codec)
{
    if (!rec) {
        qDebug() << "Error param SParamJEX = NULL";
        return false;
    }
    // Shifting drops the mode bits: 0x0A gives 2, Beep. The remaining value 3 has no meaning and
    // falls back to NoSound below.
    const quint8 sound = (OvBytes::getU8(rec->bytes(), kQParamBxModes) >> kSoundShift) & kSoundMask;
    if (sound > Beep) {
        qWarning("Unhandled value from Ov2 structure for BeepMode %d. Forced to NoSound.", int(sound));
        m_soundMode = NoSound;
    } else {
        m_soundMode = SoundMode(sound);
    }
    return QParamBacklight::fillParamFromStruct(rec, codec);
}

bool QParamBx::operator==(const QParamBx &other) const
{
    return QParamBacklight::operator==(other) && m_soundMode == other.m_soundMode
        && m_spareValue == other.m_spareValue;
}

QDataStream &operator<<(QDataStream &s, const QParamBx &p)
{
    // The first seven items repeat the order of the base operator, but the version is this class's
    // own. A change to the item list has to be made in both operators here.
    s << QParamBx::kStreamVersion << p.getNightBeginTime() << p.getNightEndTime() << qint8(p.getNightOffIntensity())
      << qint8(p.getNightOnIntensity()) << qint8(p.getDayOnIntensity()) << qint8(p.getDayOffIntensity())
      << qint8(p.getNightIntensityMode()) << qint8(p.m_soundMode) << qint8(p.m_spareValue);
    return s;
}

QDataStream &operator>>(QDataStream &s, QParamBx &p)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != QParamBx::kStreamVersion) {
        // the nine items stay unread: what follows would be misread
        qWarning() << "QParamBx class version not handled :" << version;
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QTime begin;
    QTime end;
    qint8 nightOff = 0, nightOn = 0, dayOn = 0, dayOff = 0, mode = 0, sound = 0, spare = 0;
    s >> begin >> end >> nightOff >> nightOn >> dayOn >> dayOff >> mode >> sound >> spare;
    if (s.status() != QDataStream::Ok)
        return s;
    // Reached only once all nine items were read, so a failed read changes nothing in the block.
    p.setNightBeginTime(begin);
    p.setNightEndTime(end);
    p.setNightOffIntensity(quint8(nightOff));
    p.setNightOnIntensity(quint8(nightOn));
    p.setDayOnIntensity(quint8(dayOn));
    p.setDayOffIntensity(quint8(dayOff));
    p.setNightIntensityModeFromRaw(quint8(mode));
    // Values other than 1 and 2 become NoSound without a log line, unlike an unknown night mode.
    p.m_soundMode = sound == 1 ? QParamBx::Tick : sound == 2 ? QParamBx::Beep : QParamBx::NoSound;
    p.m_spareValue = spare;
    return s;
}
