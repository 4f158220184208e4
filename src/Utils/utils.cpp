#include "utils.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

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

void showPathList(const QString &path, int level)
{
    const QDir dir(path);
    if (!dir.exists()) {
        qDebug() << "!dir.exists()";
        return;
    }
    if (level == 0)
        qDebug() << "showPathList of" << path;
    const QString indent = QStringLiteral("  |-").repeated(level);
    const QFileInfoList dirs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &sub : dirs) {
        qDebug().noquote() << indent + sub.fileName() << "Dir";
        showPathList(sub.absoluteFilePath(), level + 1);
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        qDebug().noquote() << indent + file.fileName();
    if (level == 0)
        qDebug() << "==========END========== showPathList";
}

namespace {

// compareVersion without its log lines.
int versionOrder(const QVersionNumber &a, const QVersionNumber &b)
{
    const int n = qMax(a.segmentCount(), b.segmentCount());
    for (int i = 0; i < n; ++i) {
        const int x = a.segmentAt(i);
        const int y = b.segmentAt(i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QVersionNumber versionAfterDash(const QString &fileName)
{
    static const QRegularExpression re(QStringLiteral("-([0-9\\.]+)"));
    const QRegularExpressionMatch m = re.match(fileName);
    if (!m.hasMatch())
        return QVersionNumber();
    return QVersionNumber::fromString(m.captured(0).remove(QLatin1Char('-')));
}

QVersionNumber versionOfMhx(const QString &fileName)
{
    static const QRegularExpression re(QStringLiteral("([0-9_]+)"));
    const QRegularExpressionMatch m = re.match(fileName);
    if (!m.hasMatch())
        return QVersionNumber();
    return QVersionNumber::fromString(m.captured(0).replace(QLatin1Char('_'), QLatin1Char('.')));
}

const QDir::SortFlags kNameDescending = QDir::Name | QDir::IgnoreCase | QDir::Reversed;

// Index of the entry with the greatest version; among equal versions the
// first, which is the greatest name in the descending listing. Text order
// alone would take 1.9.0 before 1.10.0.
int newestByVersion(const QFileInfoList &entries, QVersionNumber (*versionOf)(const QString &),
                    bool skipMd5)
{
    int best = -1;
    QVersionNumber bestVersion;
    for (int i = 0; i < entries.size(); ++i) {
        if (skipMd5 && entries.at(i).absoluteFilePath().endsWith(QLatin1String("md5")))
            continue;
        const QVersionNumber v = versionOf(entries.at(i).fileName());
        if (best < 0 || versionOrder(v, bestVersion) > 0) {
            best = i;
            bestVersion = v;
        }
    }
    return best;
}

} // namespace

int Utils::compareVersion(const QVersionNumber &a, const QVersionNumber &b)
{
    qInfo() << a << "?=" << b;
    const int c = QVersionNumber::compare(a, b);
    if (c == 0) {
        qInfo() << a << "==" << b;
        return 0;
    }
    if (a.segmentCount() == b.segmentCount())
        return c;
    const int shared = qMin(a.segmentCount(), b.segmentCount());
    for (int i = 0; i < shared; ++i) {
        if (a.segmentAt(i) != b.segmentAt(i))
            return a.segmentAt(i) > b.segmentAt(i) ? 1 : -1;
    }
    const bool aLonger = a.segmentCount() > b.segmentCount();
    const QVersionNumber &longer = aLonger ? a : b;
    for (int i = shared; i < longer.segmentCount(); ++i) {
        if (longer.segmentAt(i) != 0) {
            if (aLonger) {
                qInfo() << a << ">" << b;
                return 1;
            }
            qInfo() << a << "<" << b;
            return -1;
        }
    }
    qInfo() << a << "==" << b;
    return 0;
}

QString Utils::findLatestFile(const QString &dir, const QString &prefix, const QString &suffix,
                              QVersionNumber *version)
{
    const QDir d(dir);
    if (!d.exists())
        return QString();
    *version = QVersionNumber(0, 0, 0);
    const QFileInfoList entries = d.entryInfoList({QStringLiteral("%1*%2").arg(prefix, suffix)}, QDir::Files,
                                                  kNameDescending);
    const int chosen = newestByVersion(entries, &versionAfterDash, true);
    if (chosen < 0)
        return QString();
    *version = versionAfterDash(entries.at(chosen).fileName());
    return entries.at(chosen).absoluteFilePath();
}

QString Utils::findChangelog(const QString &dir, const QString &modelRef)
{
    const QDir d(dir);
    if (!d.exists())
        return QString();
    const QFileInfoList entries = d.entryInfoList({QStringLiteral("changelog-%1*").arg(modelRef)}, QDir::Files,
                                                  kNameDescending);
    // The version follows the model reference: "changelog-OHUV04-1.10.0.txt".
    const int skip = QStringLiteral("changelog-").size() + modelRef.size();
    int best = -1;
    QVersionNumber bestVersion;
    for (int i = 0; i < entries.size(); ++i) {
        const QVersionNumber v = versionAfterDash(entries.at(i).fileName().mid(skip));
        if (best < 0 || versionOrder(v, bestVersion) > 0) {
            best = i;
            bestVersion = v;
        }
    }
    return best < 0 ? QString() : entries.at(best).absoluteFilePath();
}

QString Utils::findMhxFile(const QString &dir, QVersionNumber *version)
{
    const QDir d(dir);
    if (!d.exists())
        return QString();
    QStringList parts;
    for (int segment : version->segments())
        parts.append(QStringLiteral("%1").arg(segment, 2, 10, QLatin1Char('0')));
    const QString wanted = parts.join(QLatin1Char('_'));
    if (!parts.isEmpty())
        *version = QVersionNumber(0, 0, 0);
    const QFileInfoList entries = d.entryInfoList({QStringLiteral("*v%1*.mhx").arg(wanted)}, QDir::Files,
                                                  kNameDescending);
    const int chosen = newestByVersion(entries, &versionOfMhx, false);
    if (chosen < 0)
        return QString();
    *version = versionOfMhx(entries.at(chosen).fileName());
    return d.path() + QDir::separator() + entries.at(chosen).fileName();
}

QFileInfoList Utils::getFileList(const QString &pathOrPattern)
{
    const QFileInfo info(pathOrPattern);
    QString dirPath = pathOrPattern;
    QString pattern = QStringLiteral("*");
    if (!info.isDir()) {
        dirPath = info.path();
        pattern = info.fileName();
    }
    const QDir d(dirPath);
    if (!d.exists())
        return {};
    return d.entryInfoList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}
