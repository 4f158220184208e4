#ifndef OIFFILEBYTES_H
#define OIFFILEBYTES_H

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include "filereader/myoiffilereader.h"
#include "myoifmanager.h"

// An installation saved to and opened from the bytes of a file, as the open
// and save commands do with a file on disk.

inline QByteArray saveOifBytesWith(MyOifManager &oif, bool updateDate, bool setName, QStringList *problems)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    if (!reader.saveOifToDisk(buffer, QStringLiteral("house.oif"), updateDate, true, setName))
        return QByteArray();
    if (problems)
        *problems = reader.getSaveProblems();
    return buffer.data();
}

inline QByteArray saveOifBytes(MyOifManager &oif, QStringList *problems = nullptr)
{
    return saveOifBytesWith(oif, false, false, problems);
}

// Dated and named as the user's save of the file writes it.
inline QByteArray saveDatedOifBytes(MyOifManager &oif)
{
    return saveOifBytesWith(oif, true, true, nullptr);
}

inline bool openOifBytesWith(MyOifManager &oif, const QByteArray &file, bool removeUnknown)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    MyOifFileReader reader(&oif);
    return reader.openOif(buffer, QStringLiteral("house.oif"), removeUnknown);
}

inline bool openOifBytes(MyOifManager &oif, const QByteArray &file)
{
    return openOifBytesWith(oif, file, true);
}

// Records the reader does not know are kept, to be saved again.
inline bool openOifBytesKeepingUnknown(MyOifManager &oif, const QByteArray &file)
{
    return openOifBytesWith(oif, file, false);
}

// The installation saved and opened again into `back`; false, with the
// save's problems, when either step fails.
inline bool reopenOif(MyOifManager &oif, MyOifManager &back, QStringList *problems)
{
    const QByteArray file = saveOifBytes(oif, problems);
    return !file.isEmpty() && openOifBytes(back, file);
}

// An opened installation always holds a master: a file without one comes
// back with a new master, which takes the other modules as its children. A
// fixture that is to come back from its file as it was made holds a master,
// which its modules join.
inline void addMaster(MyOifManager &oif)
{
    if (oif.getMasterModuleHash().isEmpty())
        oif.CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 0, QVersionNumber(0, 0, 0));
}

#endif // OIFFILEBYTES_H
