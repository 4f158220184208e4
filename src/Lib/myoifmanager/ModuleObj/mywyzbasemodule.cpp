/*
 * Moves shutter status between QVariant and the two kinds of output, QWyzIo and QWyzjoIo, by
 * trying a cast to each in turn.
 */
#include "ModuleObj/mywyzbasemodule.h"

#include <QDebug>

#include "IoObj/qwyzio.h"
#include "IoObj/qwyzjoio.h"
#include "Tools/myovenum.h"

bool MyWyzBaseModule::applyStatus(QBaseIo *io, const QVariant &value)
{
    // An invalid QVariant has a null type name, which qstrcmp accepts and counts as different, so
    // it is refused here.
    if (qstrcmp(value.typeName(), "MyOvEnum::WyzOutputStatus") != 0) {
        qDebug() << "bad QVariant format" << value.typeName();
        return false;
    }
    const int status = int(value.value<MyOvEnum::WyzOutputStatus>());
    if (QWyzIo *wyz = dynamic_cast<QWyzIo *>(io))
        return wyz->setWyzOutputStatus(status);
    if (QWyzjoIo *wyzjo = dynamic_cast<QWyzjoIo *>(io))
        return wyzjo->setWyzOutputStatus(status);
    return false;
}

QVariant MyWyzBaseModule::statusValue(const QBaseIo *io) const
{
    if (const QWyzIo *wyz = dynamic_cast<const QWyzIo *>(io))
        return QVariant(wyz->getWyzOutputStatus());
    if (const QWyzjoIo *wyzjo = dynamic_cast<const QWyzjoIo *>(io))
        return QVariant(wyzjo->getWyzOutputStatus());
    // An IO of another class, or null, gives an invalid QVariant.
    return QVariant();
}
