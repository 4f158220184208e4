#ifndef UTILS_H
#define UTILS_H

#include <QFileInfoList>
#include <QString>
#include <QVersionNumber>

// Copies the tree under `source` into the existing directory `destination`;
// files already there are left as they are.
void pathCopy(const QString &destination, const QString &source);
// Writes the tree under `path` to the debug log.
void showPathList(const QString &path, int level);

// Static helpers shared by the dialogs and tools; no instances.
class Utils {
public:
    Utils() = delete;

    // Sign tells which is newer; missing trailing segments count as zero.
    static int compareVersion(const QVersionNumber &a, const QVersionNumber &b);
    // The newest "<prefix>*<suffix>" file of `dir` by the version in its
    // name; `version` (required) receives that version.
    static QString findLatestFile(const QString &dir, const QString &prefix, const QString &suffix,
                                  QVersionNumber *version);
    static QString findChangelog(const QString &dir, const QString &modelRef);
    static QString findMhxFile(const QString &dir, QVersionNumber *version);
    static QFileInfoList getFileList(const QString &pathOrPattern);
};

#endif // UTILS_H
