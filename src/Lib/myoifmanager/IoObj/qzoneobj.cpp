/*
 * Builds a zone from its legacy record, keeps an ordered list of temperature sensors and streams
 * one extra text. The list holds plain pointers that the zone does not own, so a sensor must be
 * removed or replaced here before it is deleted. The record supplies the flags, images and name;
 * the offset, room and sensors keep their defaults until their setters are called.
 */
#include "IoObj/qzoneobj.h"
#include "filereader/ovtable.h"

#include <QDataStream>
#include <QDebug>
#include <QTextCodec>

#include "IoObj/qtempio.h"
#include "ovbytes.h"
#include "ovstream.h"

namespace {
constexpr qint32 kQZoneObjStreamVersion = 1;
constexpr quint8 kExpandedBit = 0x80;
constexpr quint8 kVisibleBit = 0x04;
} // namespace

QZoneObj::QZoneObj() : m_name(tr("New zone")) {}

// The default constructor runs first, so a null record leaves a usable zone with the default name,
// images and flags.
QZoneObj::QZoneObj(const SZone *record, const QTextCodec *codec) : QZoneObj()
{
    if (!record)
        return;
    const QByteArray &b = record->bytes();
    const quint8 flags = OvBytes::getU8(b, SZone::kFlagsOffset);
    m_expanded = flags & kExpandedBit;
    m_visibleOnScreen = flags & kVisibleBit;
    // Image i is a little-endian word at byte 4 + 2 * i, so image 3 takes bytes 10 and 11.
    for (int i = 0; i < kImageCount; ++i)
        m_images[i] = OvBytes::getLe16(b, SZone::kImagesOffset + 2 * i);
    // the name never reads past its field, with or without a codec
    const OvTextField field = OvTextFields::ofTable(OvTableZone);
    QByteArray name = b.mid(field.offset, field.width);
    // The cut at the first zero drops the padding; a name that fills the whole field has no zero
    // and is kept in full.
    const int zero = name.indexOf('\0');
    if (zero >= 0)
        name.truncate(zero);
    m_name = codec ? codec->toUnicode(name) : QString::fromUtf8(name);
}

quint16 QZoneObj::getImage(int index) const
{
    return (index >= 0 && index < kImageCount) ? m_images[index] : 0;
}

void QZoneObj::setImage(quint16 value, int index)
{
    if (index >= 0 && index < kImageCount)
        m_images[index] = value;
}

QString QZoneObj::getNodeIcon(bool) const
{
    return QStringLiteral(":/Icons/ZoneIco");
}

QString QZoneObj::getAbsoluteAdrInString(bool hex) const
{
    // The low 24 bits are shown, padded to six digits in hex: offset 26 gives 0x00001a, or 26 in
    // decimal.
    const quint32 number = quint32(m_ov2Offset) & 0xFFFFFF;
    if (hex)
        return QStringLiteral("0x%1").arg(number, 6, 16, QLatin1Char('0'));
    return QString::number(number);
}

QString QZoneObj::getNameWithAddress(bool hex) const
{
    return QStringLiteral("%1 [%2]").arg(m_name, getAbsoluteAdrInString(hex));
}

QBaseIo *QZoneObj::getTempIo(int index) const
{
    return (index >= 0 && index < m_tempIoList.size()) ? m_tempIoList.at(index) : nullptr;
}

void QZoneObj::addTempIo(QBaseIo *io)
{
    // Adding a sensor twice has no effect, which lets removeTempIo take out a single entry.
    if (!m_tempIoList.contains(io))
        m_tempIoList.append(io);
}

bool QZoneObj::removeTempIo(QBaseIo *io)
{
    // The cast also fails for null, so null returns false here.
    if (!dynamic_cast<QTempIo *>(io))
        return false;
    return m_tempIoList.removeOne(io);
}

bool QZoneObj::isInList(const QBaseIo *io) const
{
    if (!dynamic_cast<const QTempIo *>(io)) {
        qDebug() << "Is not a tempio";
        return false;
    }
    // The list holds non-const pointers; the const_cast serves the comparison and nothing is
    // modified.
    return m_tempIoList.contains(const_cast<QBaseIo *>(io));
}

void QZoneObj::replaceTempIo(QBaseIo *oldIo, QBaseIo *newIo)
{
    if (!oldIo || !newIo)
        return;
    if (oldIo->getOv2Type() != newIo->getOv2Type()) {
        qWarning().noquote() << oldIo->getIoText(false, false, false) << "(" << oldIo->getOv2Type()
                             << ") does not have the same type as" << newIo->getIoText(false, false, false) << "("
                             << newIo->getOv2Type() << ")";
        return;
    }
    if (!dynamic_cast<QTempIo *>(oldIo) || !dynamic_cast<QTempIo *>(newIo)) {
        qWarning() << "Unable to convert QBaseIo to QTempIo";
        return;
    }
    const int at = m_tempIoList.indexOf(oldIo);
    if (at < 0) {
        qWarning().noquote() << oldIo->getIoText(false, false, false) << "does not belong to" << m_name;
        return;
    }
    // Overwriting the entry keeps its position, so the indexes used with getTempIo do not shift.
    m_tempIoList[at] = newIo;
}

QDataStream &QZoneObj::serializeParam(QDataStream &s) const
{
    // The text is the sole zone data in this stream; name, flags, images and sensors are not
    // written.
    s << kQZoneObjStreamVersion;
    OvStream::writeUtf8(s, m_paramNg);
    return s;
}

QDataStream &QZoneObj::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "deSerializeParam" << "Unable to extract version of memo param NG";
        return s;
    }
    if (version != kQZoneObjStreamVersion) {
        qWarning().noquote() << "Version of memo param NG not handled for" << m_name;
        // the record's length is unknown: what follows cannot be read
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    // Read into a local first, so a failed read leaves the stored text unchanged.
    QString text;
    if (!OvStream::readUtf8(s, text) || s.status() != QDataStream::Ok) {
        qWarning() << "deSerializeParam" << "Unable to extract memo param NG";
        return s;
    }
    m_paramNg = text;
    return s;
}
