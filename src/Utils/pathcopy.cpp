// Copies a folder's tree, on its own so that the settings reader, its one
// user, builds without the rest of the helpers.
#include "utils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void pathCopy(const QString &destination, const QString &source)
{
    const QDir dir(source);
    if (!dir.exists()) {
        qDebug() << "!dir.exists()";
        return;
    }
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                        | QDir::Hidden | QDir::System,
                                                    QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        const QString target = destination + QDir::separator() + entry.fileName();
        if (entry.isDir()) {
            QDir().mkpath(target);
            pathCopy(target, entry.absoluteFilePath());
        } else {
            QFile::copy(entry.absoluteFilePath(), target);
        }
    }
}
