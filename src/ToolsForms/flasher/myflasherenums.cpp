#include "myflasherenums.h"

#include <QMetaEnum>

QString MyFlasherEnums::taskName(EnumTask task)
{
    const char *name = QMetaEnum::fromType<EnumTask>().valueToKey(task);
    return name ? QString::fromLatin1(name) : QString::number(int(task));
}
