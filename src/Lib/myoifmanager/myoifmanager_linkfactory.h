#ifndef MYOIFMANAGER_LINKFACTORY_H
#define MYOIFMANAGER_LINKFACTORY_H

#include "IoObj/qbaseiodefs.h"

// The choice of link class that the installation's link factory makes for an
// IO input, kept as data so that each link class is one line.
namespace OifLinkFactory {

enum class LinkClass {
    None,   // no link for this pair
    IoIo,
    DaliIo,
    OnChange,
    String,
    AnalogIo,
    AnalogOutput,
    Gsm,
    IoMemo,
    IoVariable,
    IoAmbiance,
    IoVarSys,
    IoCloudNotif,
    IoTempZone,
    GsmTempZone
};

enum OutputKind { OutIo, OutMemo, OutVariable, OutScene, OutZone, OutVarSys, OutCloudNotif, OutputKindCount };

// `ioOutputType` is the output's IO class for an IO output, ignored otherwise.
LinkClass chooseLinkClass(QBaseIoDefs::TypeIo inputType, OutputKind output,
                          QBaseIoDefs::TypeIo ioOutputType = QBaseIoDefs::TypeUnknown);

} // namespace OifLinkFactory

#endif // MYOIFMANAGER_LINKFACTORY_H
