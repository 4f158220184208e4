/*
 * Joins a JSON array of texts into one UTF-8 text; lines keeps the final line feed, which lets
 * texts be concatenated, and joinedLines trims it.
 */
#include "parser/myjsonvalues.h"

#include <QJsonArray>

namespace MyJsonValues {

QByteArray lines(const QJsonValue &value)
{
    QByteArray text;
    const QJsonArray array = value.toArray();
    for (const QJsonValue &line : array) {
        text += line.toString().toUtf8();
        text += '\n';
    }
    return text;
}

QByteArray joinedLines(const QJsonValue &value)
{
    return lines(value).trimmed();
}

} // namespace MyJsonValues
