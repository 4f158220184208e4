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

} // namespace OifDbTest

#endif // OIFDBTESTDB_H
