#include "mystm32firmware.h"

#include <QDebug>
#include <QDir>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "utils.h"

MyStm32Firmware::MyStm32Firmware(const QString &directory)
    : m_directory(directory)
{
    if (!QDir(directory).exists())
        qDebug() << "directory doesnt exist";
}

int MyStm32Firmware::extractVersionFromFileName(const QString &name)
{
    if (name.isEmpty())
        return -1;
    const auto bad = [] {
        qDebug() << "bad STM32 filename format";
        return -1;
    };
    if (!name.contains(QLatin1String("OS")) || !name.contains(QLatin1String("STM32")))
        return bad();
    const int last = name.lastIndexOf(QLatin1Char('-'));
    if (last < 0)
        return bad();
    const QString head = name.left(last);
    const int previous = head.lastIndexOf(QLatin1Char('-'));
    if (previous < 0)
        return bad();
    const QString part = head.mid(previous + 1);
    if (!part.startsWith(QLatin1Char('v')))
        return bad();
    bool ok = false;
    const int version = part.mid(1).toInt(&ok, 10);
    return ok ? version : 0;
}

QString MyStm32Firmware::newestFile(const QString &referenceName) const
{
    if (m_directory.isEmpty())
        return QString();
    const QDir dir(m_directory);
    if (!dir.exists())
        return QString();
    // The directory's default filter and order: every entry, by name
    // ignoring case; the first of equal versions wins.
    const QStringList names = dir.entryList(QStringList{referenceName + QLatin1Char('*')});
    QString best;
    int bestVersion = 0;
    for (const QString &name : names) {
        const int version = extractVersionFromFileName(name);
        if (version > bestVersion) {
            bestVersion = version;
            best = name;
        }
    }
    return best;
}

QVersionNumber MyStm32Firmware::versionOfFile(const QString &name)
{
    if (name.isEmpty())
        return QVersionNumber(0);
    return QVersionNumber(extractVersionFromFileName(name));
}

QString MyStm32Firmware::getFirmwareFileName(const QBaseModule *module) const
{
    if (!module)
        return QString();
    return newestFile(module->getReferenceName());
}

QString MyStm32Firmware::getFirmwareFileName(quint32 serial, const QVersionNumber &version) const
{
    return newestFile(QBaseModuleDefs::getReferenceNameFromSerial(serial, version));
}

QVersionNumber MyStm32Firmware::getFirmwareVersion(const QBaseModule *module) const
{
    return versionOfFile(getFirmwareFileName(module));
}

QVersionNumber MyStm32Firmware::getFirmwareVersion(quint32 serial, const QVersionNumber &version) const
{
    return versionOfFile(getFirmwareFileName(serial, version));
}

QString MyStm32Firmware::getFirmwareFilePath(const QBaseModule *module) const
{
    const QString name = getFirmwareFileName(module);
    if (name.isEmpty())
        return QString();
    return m_directory + QDir::separator() + name;
}

bool MyStm32Firmware::isUpToDate(const QBaseModule *module, bool &updatable) const
{
    updatable = false;
    if (!m_valid) {
        qDebug() << "invalid filePath in class";
        return true;
    }
    if (!module) {
        qDebug() << "QBaseModule = NULL";
        return true;
    }
    if (!module->isStm32Updatable()) {
        qDebug() << "This Module cannot be upgrated (type or version)" << module->getName();
        return true;
    }
    updatable = true;
    const QVersionNumber fileVersion = getFirmwareVersion(module);
    const QVersionNumber moduleVersion = module->getVersion();
    if (Utils::compareVersion(fileVersion, moduleVersion) <= 0)
        return true;
    return getFirmwareFileName(module).isEmpty();
}
