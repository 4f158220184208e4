/*
 * Turns raw numbers taken from records or streams into enum values: each function checks the range
 * before it casts, so no undeclared value gets past it.
 */
#include "Tools/oifmanager_defines.h"

#include <QDebug>

EnumModeMaster getEnumModeMaster(quint8 value)
{
    if (value >= ModeMaster1 && value <= ModeMaster8)
        return EnumModeMaster(value);
    qDebug().nospace() << "EnumModeMaster not handled : " << int(value) << ". Set to default";
    return ModeMaster1;
}

QBaseLink::LinkObjectType validateLinkObjectType(int raw, bool *ok)
{
    const bool valid = raw >= QBaseLink::LinkObjectNone && raw <= QBaseLink::LinkObjectNotif;
    if (ok)
        *ok = valid;
    return valid ? QBaseLink::LinkObjectType(raw) : QBaseLink::LinkObjectNone;
}
