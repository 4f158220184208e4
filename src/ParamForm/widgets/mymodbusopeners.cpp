/*
 * Accepts a script register only with a non-zero type and a name such as mb_a or mb_temp1.
 */
#include "mymodbusopeners.h"

#include <QRegularExpression>

bool MyModbusLuaEditRegister::isValidName(const QString &name)
{
    static const QRegularExpression rule(QStringLiteral("^mb_[a-z]\\w*$"));
    return name.size() > 3 && rule.match(name).hasMatch();
}

bool MyModbusLuaEditRegister::isValid() const
{
    return isValidName(name) && registerType != 0;
}
