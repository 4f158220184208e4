#include "IoObj/myioparamstream.h"

#include <QDebug>

bool MyIoParamStream::readVersion(QDataStream &s, const char *className, const QString &ioName)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << qPrintable(QStringLiteral("Unable to extract version of %1").arg(QLatin1String(className)))
                   << ioName << "parameters !!";
        return false;
    }
    if (version != kVersion) {
        qWarning() << "Version" << quint32(version)
                   << qPrintable(QStringLiteral("of %1").arg(QLatin1String(className))) << ioName
                   << "parameters not handled !!";
        s.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}
