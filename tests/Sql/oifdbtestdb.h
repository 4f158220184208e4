#ifndef OIFDBTESTDB_H
#define OIFDBTESTDB_H

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

#include "oifdbconnector.h"
#include "oifdbcreator.h"

// Helpers shared by the images database tests: real SQLite files in a
// temporary folder, real image files.
namespace OifDbTest {

// The placeholder system images shipped with the program.
inline QString systemImages()
{
    return QFINDTESTDATA("../../resources/Img");
}

// Copies the placeholder system images into `dir`, so a test may add or
// remove files.
inline QString copySystemImages(const QString &dir)
{
    const QString source = systemImages();
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = dir + file.mid(source.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    return dir;
}

// A database with its tables and default rows and the system images of
// `systemImagesPath` (none when empty), connected on the calling thread.
inline void createDatabase(const QString &dbPath, const QString &systemImagesPath = QString())
{
    {
        OifDbCreator creator(dbPath, QStringLiteral(":/Sql/oifImagesDb.sql"));
        creator.makeSqlDefaultTables();
        creator.makeSqlDefaultContent(systemImagesPath.isEmpty() ? dbPath + QStringLiteral(".none")
                                                                 : systemImagesPath);
    }
    OifDbConnector::getInstance()->connect(dbPath);
}

inline QVariant scalar(const QString &sql)
{
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    if (!query.exec(sql) || !query.first())
        return QVariant();
    return query.value(0);
}

inline QStringList column(const QString &sql)
{
    QStringList values;
    QSqlQuery query(OifDbConnector::getInstance()->getDatabase());
    query.exec(sql);
    while (query.next())
        values << query.value(0).toString();
    return values;
}

inline QString writeImage(const QString &dir, const QString &name, int width, int height,
                          const char *format = nullptr, QColor colour = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    image.save(path, format);
    return path;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline int pageSizeOf(const QByteArray &db)
{
    // big-endian at 16; 1 stands for 65536
    const int size = (quint8(db.at(16)) << 8) | quint8(db.at(17));
    return size == 1 ? 65536 : size;
}

inline quint32 be32(const QByteArray &db, int offset)
{
    return (quint32(quint8(db.at(offset))) << 24) | (quint32(quint8(db.at(offset + 1))) << 16)
        | (quint32(quint8(db.at(offset + 2))) << 8) | quint32(quint8(db.at(offset + 3)));
}

inline void putBe32(QByteArray &db, int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        db[offset + i] = char(value >> (24 - 8 * i));
}

inline int be16(const QByteArray &db, int offset)
{
    return (quint8(db.at(offset)) << 8) | quint8(db.at(offset + 1));
}

inline void putBe16(QByteArray &db, int offset, int value)
{
    db[offset] = char(value >> 8);
    db[offset + 1] = char(value);
}

// What a crash, a full disk or a bad sector leaves in a database file, and
// where: `root` is the first page of the table or index the damage is in,
// `schemaCell` the place of that table's row among the schema's cells.
inline QByteArray damaged(QByteArray db, const QString &damage, int root, int schemaCell)
{
    const int size = pageSizeOf(db);
    const int page = (root - 1) * size;
    // the b-tree page header; the first page has the file header before it
    const int header = root == 1 ? page + 100 : page;
    // an interior page: its right-most child after the header's first eight
    // bytes, its cells' pointers after the twelve
    const int cells = be16(db, header + 3);
    const auto cellAt = [&](int i) { return page + be16(db, header + 12 + 2 * i); };
    if (damage == QLatin1String("free-list count")) {
        putBe32(db, 36, be32(db, 36) + 5);
    } else if (damage == QLatin1String("free pages unlisted")) {
        putBe32(db, 32, 0);
        putBe32(db, 36, 0);
    } else if (damage == QLatin1String("fragmentation count")) {
        db[header + 7] = char(quint8(db.at(header + 7)) + 3);
    } else if (damage == QLatin1String("index offsets swapped")) {
        // the first two cell offsets of an index leaf: its keys out of order
        const QByteArray first = db.mid(header + 8, 2);
        db.replace(header + 8, 2, db.mid(header + 10, 2));
        db.replace(header + 10, 2, first);
    } else if (damage == QLatin1String("page zeroed")) {
        db.replace(page, size, QByteArray(size, '\0'));
    } else if (damage == QLatin1String("schema format 5")) {
        putBe32(db, 44, 5);
    } else if (damage == QLatin1String("cut")) {
        db.truncate((db.size() / size) / 2 * size);
    } else if (damage == QLatin1String("garbage")) {
        db = QByteArray(4096, 'x');
    } else if (damage == QLatin1String("schema cells to none")) {
        putBe16(db, 103, 0);
    } else if (damage == QLatin1String("schema cells to five")) {
        putBe16(db, 103, 5);
    } else if (damage == QLatin1String("schema row cut")) {
        // the table's cell pointer taken out of the schema's page
        const int schemaCells = be16(db, 103);
        const int pointers = 108;
        db.remove(pointers + 2 * schemaCell, 2);
        db.insert(pointers + 2 * (schemaCells - 1), QByteArray(2, '\0'));
        putBe16(db, 103, schemaCells - 1);
    } else if (damage == QLatin1String("leaf cells lowered")) {
        // the table's leaf root, or the first leaf under its interior root,
        // loses its last cell
        const int leaf = quint8(db.at(header)) == 0x0d ? header : (int(be32(db, cellAt(0))) - 1) * size;
        putBe16(db, leaf + 3, be16(db, leaf + 3) - 1);
    } else if (damage == QLatin1String("leaf cell hidden as fragments")) {
        // the same leaf's last cell uncounted, its bytes counted as fragments:
        // SQLite's check of the pages adds up
        const int leaf = quint8(db.at(header)) == 0x0d ? header : (int(be32(db, cellAt(0))) - 1) * size;
        const int count = be16(db, leaf + 3);
        int at = (leaf / size) * size + be16(db, leaf + 8 + 2 * (count - 1));
        // its row's length, then its row id
        int cellSize = 0;
        qint64 payload = 0;
        for (int field = 0; field < 2; ++field) {
            qint64 value = 0;
            quint8 b = 0x80;
            while (b & 0x80) {
                b = quint8(db.at(at++));
                value = (value << 7) | (b & 0x7f);
                ++cellSize;
            }
            if (field == 0)
                payload = value;
        }
        putBe16(db, leaf + 3, count - 1);
        db[leaf + 7] = char(quint8(db.at(leaf + 7)) + cellSize + int(payload));
    } else if (damage == QLatin1String("interior cells lowered")) {
        putBe16(db, header + 3, cells / 2);
    } else if (damage == QLatin1String("child pointer changed")) {
        // the first child is now the right-most one: its own pages are in no tree
        putBe32(db, cellAt(0), be32(db, header + 8));
    } else if (damage == QLatin1String("page left out")) {
        // the last cell's child becomes the right-most one, and the cell an
        // emptied free block: the right-most child is in no tree
        const int last = cellAt(cells - 1);
        putBe32(db, header + 8, be32(db, last));
        putBe16(db, header + 3, cells - 1);
        int length = 5;
        while (quint8(db.at(last + length - 1)) & 0x80)
            ++length;
        const int firstBlock = be16(db, header + 1);
        db.replace(last, length, QByteArray(length, '\0'));
        putBe16(db, last, firstBlock > last - page ? firstBlock : 0);
        putBe16(db, last + 2, length);
        putBe16(db, header + 1, last - page);
    }
    return db;
}

} // namespace OifDbTest

#endif // OIFDBTESTDB_H
