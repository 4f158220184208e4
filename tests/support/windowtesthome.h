#ifndef WINDOWTESTHOME_H
#define WINDOWTESTHOME_H

#include <QDir>
#include <QSettings>
#include <QString>

#include "mytreatcompc.h"

// Points the program's home, configuration and documents at `home` (a
// temporary directory of the test) and turns off the port search at start,
// so a main window made by a test reads and writes nothing of the user's; its
// status group joins on loopback only.
inline void useWindowTestHome(const QString &home)
{
    MyTreatComPc::setStatusGroupInterfaces({QStringLiteral("lo")});
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home + "/Documents").toLocal8Bit());
    QDir().mkpath(home + "/Documents/Orvanta2/cfg");
    QSettings ini(home + "/Documents/Orvanta2/cfg/dozevez.ini", QSettings::IniFormat);
    ini.setValue("communication/searchFlags", 0);
    ini.sync();
}

#endif // WINDOWTESTHOME_H
