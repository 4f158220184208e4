/*
 * Gives a floor or room its icon, its printable address, a comparison and two separate stream
 * forms. The stream operators carry the main fields, while serializeParam and deSerializeParam
 * handle the image name and the hidden flag as a record of their own. Both readers check a version
 * first, gather the values in locals and assign members only if the stream is still good, so a
 * failed read leaves the object as it was.
 */
#include "globalclass/myroomobject.h"

MyRoomObject::~MyRoomObject() = default;

QString MyRoomObject::getIcon(bool selected) const
{
    switch (m_type) {
    case TypeFloor:
        return selected ? QStringLiteral(":/Icons/EtageSelectedIco") : QStringLiteral(":/Icons/EtageIco");
    case TypeRoom:
        return selected ? QStringLiteral(":/Icons/PieceSelectedIco") : QStringLiteral(":/Icons/PieceIco");
    // A type outside the enum is logged and gets the plain room icon, even when selected is true.
    default:
        qWarning("case myType not handled");
        return QStringLiteral(":/Icons/PieceIco");
    }
}

QString MyRoomObject::getAddressInString(bool hex) const
{
    // Keeps the low 24 bits, so the value fits the six hex digits. Id 26 gives "0x00001a" or "26";
    // the default id -1 gives "0xffffff" or "16777215".
    const quint32 address = quint32(m_id) & 0x00FFFFFFu;
    if (hex)
        return QStringLiteral("0x%1").arg(address, 6, 16, QLatin1Char('0'));
    return QString::number(address);
}

bool MyRoomObject::operator==(const MyRoomObject &other) const
{
    // m_ov2Offset and m_floorNumber are left out, so rooms that differ only in those compare
    // equal.
    return m_name == other.m_name && m_picId == other.m_picId && m_id == other.m_id
           && m_layoutPlace == other.m_layoutPlace && m_type == other.m_type
           && m_isHidden == other.m_isHidden && m_picDbIdx == other.m_picDbIdx
           && m_parentId == other.m_parentId && m_imgOkvo05 == other.m_imgOkvo05;
}

QDataStream &MyRoomObject::serializeParam(QDataStream &s) const
{
    // A shown floor or room keeps the first form, which every earlier
    // program reads; only a hidden one needs the second.
    s << qint32(m_isHidden ? 2 : 1) << m_imgOkvo05.toUtf8();
    if (m_isHidden)
        s << true;
    return s;
}

QDataStream &MyRoomObject::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning().noquote() << "Unable to extract version of MyRoomObject" << m_name << "parameters !!";
        return s;
    }
    if (version != 1 && version != 2) {
        qWarning().noquote() << "Version" << version << "of MyRoomObject" << m_name
                             << "parameters not handled !!";
        // the rest of the record cannot be skipped without knowing its layout
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QByteArray image;
    bool hidden = false;
    s >> image;
    if (version == 2)
        s >> hidden;
    if (s.status() != QDataStream::Ok) {
        qWarning().noquote() << "Unable to extract MyRoomObject" << m_name << "parameters in version"
                             << version << "!!";
        return s;
    }
    // The name ends at the first zero byte, so padding is dropped: "a" followed by two zero bytes
    // becomes "a".
    const int end = image.indexOf('\0');
    m_imgOkvo05 = QString::fromUtf8(end < 0 ? image : image.left(end));
    // A version 1 record clears the flag, even if the object was hidden before the read.
    m_isHidden = hidden;
    return s;
}

QDataStream &operator<<(QDataStream &s, const MyRoomObject &room)
{
    // Written as version 1, which has no image name; serializeParam is what stores it.
    s << qint32(1) << room.m_name << qint32(room.m_picId) << qint32(room.m_id)
      << qint32(room.m_layoutPlace) << qint32(room.m_type) << room.m_isHidden
      << qint32(room.m_picDbIdx) << qint32(room.m_parentId);
    return s;
}

QDataStream &operator>>(QDataStream &s, MyRoomObject &room)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning().noquote() << "Unable to extract version of MyRoomObject" << room.m_name;
        return s;
    }
    if (version != 1 && version != 2) {
        qWarning().noquote() << "Version" << version << "of MyRoomObject" << room.m_name
                             << "not handled !!";
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QString name;
    qint32 picId = 0, id = 0, place = 0, type = 0, picDbIdx = 0, parentId = 0;
    bool hidden = false;
    // Starts from the present image so that a version 1 record, which carries none, leaves it
    // unchanged in the final assignment.
    QString image = room.m_imgOkvo05;
    s >> name >> picId >> id >> place >> type >> hidden >> picDbIdx >> parentId;
    if (version == 2)
        s >> image;
    if (s.status() != QDataStream::Ok) {
        qWarning().noquote() << "Unable to extract MyRoomObject" << room.m_name << "in version" << version
                             << "!!";
        return s;
    }
    room.m_name = name;
    room.m_picId = picId;
    room.m_id = id;
    room.m_layoutPlace = place;
    room.m_type = type;
    room.m_isHidden = hidden;
    room.m_picDbIdx = picDbIdx;
    room.m_parentId = parentId;
    room.m_imgOkvo05 = image;
    return s;
}

QDebug operator<<(QDebug d, const MyRoomObject &room)
{
    d << "(Name:" << room.m_name << ", type:" << room.m_type << ", Id:" << room.m_id
      << ", ParentId:" << room.m_parentId << ", isHidden:" << (room.m_isHidden ? "true" : "false")
      << ", LayoutPlace:" << room.m_layoutPlace << ", PicId:" << room.m_picId
      << ", PicDbIdx:" << room.m_picDbIdx << ", ImgOkvo05:" << room.m_imgOkvo05
      << ", ov2offset:" << room.m_ov2Offset << ")";
    return d;
}
