#ifndef RS232INTERFACENAME_H
#define RS232INTERFACENAME_H

#include <QString>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"

// The installation file names an RS232 interface by its first port: the
// name the installer gives the interface goes to that port too, so that it
// comes back when the file is opened again.
inline void renameRs232Interface(QBaseModule *module, const QString &name)
{
    module->setName(name);
    if (QBaseIo *port = module->getIoCount() > 0 ? module->getIo(0) : nullptr)
        port->setName(name);
}

#endif // RS232INTERFACENAME_H
