#ifndef MYIOHOLDERS_H
#define MYIOHOLDERS_H

#include <QList>
#include <QStringList>

class MyOifManager;
class QBaseIo;

// What names an IO, for a refusal that tells the installer who keeps it:
// each holder once, as the reference check names it, in the check's order.
// The default layouts are left out, for they are made again from the IOs at
// each save, and so are the kinds of reference the caller names (a deletion
// that takes the IO off the touch screens leaves out their layouts).
class MyIoHolders
{
public:
    static QStringList of(MyOifManager &oif, const QList<const QBaseIo *> &ios, const QStringList &kindsLeftOut = {});
    // The kinds of the touch screens' own house layouts and sensor pages.
    static QStringList screenLayoutKinds();
};

#endif // MYIOHOLDERS_H
