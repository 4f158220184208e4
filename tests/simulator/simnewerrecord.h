#ifndef SIMNEWERRECORD_H
#define SIMNEWERRECORD_H

#include <QByteArray>
#include <QDataStream>

// A record as a newer release streams it: the 32-bit version that leads it
// one above the one written, and a field of that version after the others.
namespace SimNewerRecord {

inline QByteArray of(const QByteArray &record)
{
    if (record.size() < 4)
        return record;
    QDataStream in(record);
    qint32 version = 0;
    in >> version;
    QByteArray newer;
    QDataStream out(&newer, QIODevice::WriteOnly);
    out << qint32(version + 1);
    out.writeRawData(record.constData() + 4, record.size() - 4);
    out << qint32(0x4E455752) << QStringLiteral("a field of the next version");
    return newer;
}

} // namespace SimNewerRecord

#endif // SIMNEWERRECORD_H
