#ifndef SIMAPPLICATIONANSWER_H
#define SIMAPPLICATIONANSWER_H

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include "ModuleObj/qbasemoduledefs.h"

// The CODATA answer of an OHUV02 older than 17.7 to the read-back request:
// [type, 3] then the file's name and its content (compressed by the caller
// for masters from 1.10 on) in a big-endian stream.
inline QByteArray simApplicationAnswer(const QString &name, const QByteArray &content)
{
    QByteArray data;
    data.append(char(QBaseModuleDefs::TypeOhuv02));
    data.append(char(3));
    QDataStream out(&data, QIODevice::WriteOnly | QIODevice::Append);
    out.setByteOrder(QDataStream::BigEndian);
    out << name << content;
    return data;
}

#endif // SIMAPPLICATIONANSWER_H
