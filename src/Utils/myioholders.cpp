#include "myioholders.h"

#include <QSet>

#include "myoifmanager.h"
#include "myreferencecheck.h"

QStringList MyIoHolders::of(MyOifManager &oif, const QList<const QBaseIo *> &ios, const QStringList &kindsLeftOut)
{
    QSet<quintptr> named;
    for (const QBaseIo *io : ios)
        if (io)
            named.insert(reinterpret_cast<quintptr>(io));
    QStringList holders;
    for (const MyReferenceCheck::Finding &use : MyReferenceCheck(oif).references()) {
        if (use.target != MyReferenceCheck::TargetIo || !named.contains(use.address) ||
            kindsLeftOut.contains(use.kind) || holders.contains(use.holder))
            continue;
        // the installation's own layouts are made again from the IOs
        if (use.holder == QLatin1String("house layout") || use.holder == QLatin1String("sensor page"))
            continue;
        holders << use.holder;
    }
    return holders;
}

QStringList MyIoHolders::screenLayoutKinds()
{
    return {QStringLiteral("screen layout object"), QStringLiteral("sensor page")};
}
