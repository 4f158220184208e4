#ifndef MYSTM32FIRMWARE_H
#define MYSTM32FIRMWARE_H

#include <QString>
#include <QVersionNumber>

class QBaseModule;

// Finds the newest operating-system file of an STM32 module in the firmware
// directory and tells whether the module is up to date. The directory is read
// again at every call: callers create one on the stack when they need it.
class MyStm32Firmware {
public:
    explicit MyStm32Firmware(const QString &directory);

    bool isValid() const { return m_valid; }

    // "<reference>...OS...STM32...-v<version>-<suffix>": the version, or -1.
    static int extractVersionFromFileName(const QString &name);

    QString getFirmwareFileName(const QBaseModule *module) const;
    // A light-bus output is named by its serial and version.
    QString getFirmwareFileName(quint32 serial, const QVersionNumber &version) const;
    QVersionNumber getFirmwareVersion(const QBaseModule *module) const;
    QVersionNumber getFirmwareVersion(quint32 serial, const QVersionNumber &version) const;
    QString getFirmwareFilePath(const QBaseModule *module) const;
    bool isUpToDate(const QBaseModule *module, bool &updatable) const;

private:
    QString newestFile(const QString &referenceName) const;
    static QVersionNumber versionOfFile(const QString &name);

    bool m_valid = true;
    QString m_directory;
};

#endif // MYSTM32FIRMWARE_H
