/*
 * Builds the stored text of a device script from its parts and takes it apart again. compose puts
 * marker, constants and header in front of the body; split recognises the marker line, drops the
 * declarations down to the header and hands back the body. Both sides share kHeaderEnd, so a
 * changed ending would keep split from finding the header of scripts already stored.
 */
#include "mymodbusluascriptform.h"

#include <QRegularExpression>
#include <QStringList>

#include "myluascriptmarker.h"

namespace MyModBusLuaScriptForm {

namespace {
const QLatin1String kLocal("local");
const QLatin1String kHeaderEnd(" = ...");
} // namespace

QString inputHeader(const QList<MyModBusModel> &registers)
{
    QStringList names;
    for (const MyModBusModel &reg : registers)
        names.append(reg.getName());
    return QStringLiteral("local ") + names.join(QStringLiteral(", ")) + kHeaderEnd;
}

QString outputHeader(const QString &busRegisterName)
{
    return QStringLiteral("local %1").arg(busRegisterName) + kHeaderEnd;
}

QString compose(const QString &body, const QString &constants, const QString &header)
{
    if (body.isEmpty())
        return QString();
    return MyLuaScriptMarker::text() + QLatin1Char('\n') + constants + header + QLatin1Char('\n') + body;
}

Split split(const QString &stored)
{
    Split result;
    // scripts edited elsewhere may come with CRLF or CR line ends
    QStringList lines = stored.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.first().contains(MyLuaScriptMarker::text()))
        return result;
    result.ok = true;
    lines.removeFirst();
    if (lines.isEmpty()) {
        result.needsRewrite = true;
        return result;
    }
    int leadingLocals = 0;
    while (leadingLocals < lines.size() && lines.at(leadingLocals).startsWith(kLocal))
        ++leadingLocals;
    // The generated header ends the declarations; local lines after it belong
    // to the body.
    int dropped = leadingLocals;
    // With the lines local a = 1, local mb_x = ..., local y = 2 and return y after the marker,
    // three lines count as leading, the header sits at index 1, dropped becomes 2 and y stays in
    // the body.
    for (int i = 0; i < leadingLocals; ++i) {
        if (lines.at(i).endsWith(kHeaderEnd)) {
            dropped = i + 1;
            break;
        }
    }
    if (dropped == 0)
        result.needsRewrite = true;
    result.body = lines.mid(dropped).join(QLatin1Char('\n'));
    return result;
}

} // namespace MyModBusLuaScriptForm
