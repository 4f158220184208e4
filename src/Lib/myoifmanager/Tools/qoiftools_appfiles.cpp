// The application file that IP modules take ("dudeva.oif") with its md5sum
// checksum file, and the digests behind them.
#include "Tools/qoiftools.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

QString tr(const char *text, const char *comment)
{
    return QCoreApplication::translate("QOifTools", text, comment);
}

// Read and write for everybody, as far as the user's umask allows: the
// modules' file service and the user's other tools read these files.
void giveShareablePermissions(const QString &path)
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QFileDevice::Permissions permissions;
    const struct {
        mode_t bit;
        QFileDevice::Permissions permission;
    } kBits[] = {{S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser},
                 {S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser},
                 {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
                 {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto &b : kBits)
        if (!(mask & b.bit))
            permissions |= b.permission;
    QFile::setPermissions(path, permissions);
}

} // namespace

QByteArray QOifTools::computeMd5(QIODevice *device)
{
    if (!device || !device->isOpen() || !device->isReadable())
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(device))
        return QByteArray();
    return hash.result();
}

QByteArray QOifTools::md5Line(const QString &path, QByteArray &md5)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray digest = computeMd5(&file);
    if (digest.isEmpty())
        return QByteArray();
    md5 = digest;
    return digest.toHex() + "  " + QFileInfo(path).fileName().toUtf8() + "\n";
}

QByteArray QOifTools::md5Line(const QString &path)
{
    QByteArray md5;
    return md5Line(path, md5);
}

// Both files are written beside their targets and renamed over them when
// complete, so a failure leaves the previous pair in place.
QStringList QOifTools::generateAppFiles(const QString &oifFile, const QString &destDir, QString &errorText)
{
    const QString target = destDir + QDir::separator() + QStringLiteral("dudeva.oif");
    QFile source(oifFile);
    if (!source.open(QIODevice::ReadOnly)) {
        errorText = tr("Unable to open %1", "%1 will be filename").arg(oifFile);
        return QStringList();
    }
    // A read-only copy left by an earlier run is replaced as well.
    if (QFileInfo::exists(target))
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    QSaveFile copy(target);
    bool copied = copy.open(QIODevice::WriteOnly);
    while (copied && !source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        copied = !chunk.isEmpty() && copy.write(chunk) == chunk.size();
    }
    // A full disk can end a write part-way unnoticed: the size is checked.
    copied = copied && source.error() == QFileDevice::NoError && copy.flush() && copy.size() == source.size() &&
             copy.commit();
    if (!copied) {
        copy.cancelWriting();
        errorText = tr("Unable to copy %1 to %2.", "%1 and %2 will be filenames").arg(oifFile, target) +
                    QLatin1Char('\n') + copy.errorString();
        return QStringList();
    }
    source.close();
    giveShareablePermissions(target);
    QStringList files{target};

    const QByteArray line = md5Line(target);
    if (line.isNull())
        return files;
    const QString md5Path = target + QStringLiteral(".md5");
    if (QFileInfo::exists(md5Path))
        QFile::setPermissions(md5Path, QFile::permissions(md5Path) | QFileDevice::WriteOwner);
    QSaveFile md5File(md5Path);
    if (!md5File.open(QIODevice::WriteOnly) || md5File.write(line) != line.size() || !md5File.flush() ||
        md5File.size() != line.size() || !md5File.commit()) {
        errorText = tr("Unable generate %1.", "%1 will be a filename").arg(md5Path) + QLatin1Char('\n') +
                    md5File.errorString();
        return QStringList();
    }
    giveShareablePermissions(md5Path);
    files.append(md5Path);
    return files;
}
