/*
 * Builds an images database on disk for a test and fills it through the real manager. Pictures are
 * saved as files first, either painted in one colour or taken ready-made, and both ways end in the
 * same insert step, which returns the picture's key. If saving fails, 0 is returned and nothing is
 * inserted.
 */
#ifndef HOVIZIMAGEDB_H
#define HOVIZIMAGEDB_H

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "../Sql/oifdbtestdb.h"
#include "oifdbimagesmanager.h"

// A real images database in a temporary folder, seeded picture by picture:
// each picture is a file of one colour, inserted with its filters.
class HovizImageDb {
public:
    HovizImageDb() { OifDbTest::createDatabase(m_dir.filePath(QStringLiteral("images.db"))); }

    quint32 add(const QString &name, const QSize &size, const QColor &colour = Qt::darkCyan,
                const QList<ImageFiltersPK> &filters = {}, bool alpha = false)
    {
        QImage image(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(colour);
        // The counter gives each file its own folder, so the same name can be used twice:
        // files/1/lamp.png and files/2/lamp.png.
        const QString path = m_dir.filePath(QStringLiteral("files/") + QString::number(++m_files) + '/' + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path))
            return 0;
        return addFile(path, filters);
    }
    quint32 addImage(const QString &name, const QImage &image, const QList<ImageFiltersPK> &filters = {})
    {
        const QString path = m_dir.filePath(QStringLiteral("files/") + QString::number(++m_files) + '/' + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path))
            return 0;
        return addFile(path, filters);
    }
    // A flat picture of the B4 tile size: one black dot, transparent around.
    static QImage flatDrawing()
    {
        QImage drawing(158, 118, QImage::Format_ARGB32);
        drawing.fill(Qt::transparent);
        drawing.setPixelColor(0, 0, Qt::black);
        return drawing;
    }
    OifDbImagesManager *manager() { return &m_manager; }
    QString path() const { return m_dir.path(); }

private:
    quint32 addFile(const QString &path, const QList<ImageFiltersPK> &filters)
    {
        // The stored name is the file name up to its first dot, so lamp.png goes in as "lamp".
        const quint32 key = m_manager.insertImage(path, QFileInfo(path).baseName());
        for (ImageFiltersPK filter : filters)
            m_manager.insertFilterForThisImage(key, filter);
        return key;
    }

    // Declared before the manager and so destroyed after it: the folder is removed only once the
    // manager is gone.
    QTemporaryDir m_dir;
    OifDbImagesManager m_manager;
    int m_files = 0;
};

#endif // HOVIZIMAGEDB_H
