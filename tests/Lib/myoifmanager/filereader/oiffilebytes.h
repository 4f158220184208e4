#ifndef OIFFILEBYTES_H
#define OIFFILEBYTES_H

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include "filereader/myoiffilereader.h"

// An installation saved to and opened from the bytes of a file, as the open
// and save commands do with a file on disk.

inline QByteArray saveOifBytes(MyOifManager &oif, QStringList *problems = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    if (!reader.saveOifToDisk(buffer, QStringLiteral("house.oif"), false, true, false))
        return QByteArray();
    if (problems)
        *problems = reader.getSaveProblems();
    return buffer.data();
}

inline bool openOifBytes(MyOifManager &oif, const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    MyOifFileReader reader(&oif);
    return reader.openOif(buffer, QStringLiteral("house.oif"), true);
}

#endif // OIFFILEBYTES_H
