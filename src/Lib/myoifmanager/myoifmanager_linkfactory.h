#ifndef MYOIFMANAGER_LINKFACTORY_H
#define MYOIFMANAGER_LINKFACTORY_H

#include <QString>

#include "IoObj/qbaseiodefs.h"

class QBaseIo;
class QMemoObj;
class QVarObj;
class QAmbScene;
class QZoneObj;
class QVarSysObj;
class MyCloudNotificationObj;
class QBaseLink;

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

// The link class that the installation file gives the record of an IO
// input and an output kind, and whether the reader attaches the link as an
// on-change link of its input. The file has a table of its own: it differs
// from the editors' choice above where links written by other tools must
// come back as they were written.
struct FileLinkChoice {
    LinkClass linkClass = LinkClass::None;
    bool onChange = false;
};
FileLinkChoice chooseFileLinkClass(QBaseIoDefs::TypeIo inputType, OutputKind output,
                                   QBaseIoDefs::TypeIo ioOutputType = QBaseIoDefs::TypeUnknown);

// A pair of an IO input and an output kind that the installation file
// cannot give back: the reader makes no link of its record, so the factory
// and the trees make none either. `logLine` is the reader's line for it,
// empty where the reader passes the record over without a word.
struct FileRefusal {
    bool refused = false;
    QString logLine;
};
FileRefusal fileRefusal(QBaseIoDefs::TypeIo inputType, OutputKind output);

inline OutputKind outputKindOf(const QBaseIo *) { return OutIo; }
inline OutputKind outputKindOf(const QMemoObj *) { return OutMemo; }
inline OutputKind outputKindOf(const QVarObj *) { return OutVariable; }
inline OutputKind outputKindOf(const QAmbScene *) { return OutScene; }
inline OutputKind outputKindOf(const QZoneObj *) { return OutZone; }
inline OutputKind outputKindOf(const QVarSysObj *) { return OutVarSys; }
inline OutputKind outputKindOf(const MyCloudNotificationObj *) { return OutCloudNotif; }
// The output kind of an existing link, as its record names it.
OutputKind outputKindOf(const QBaseLink *link);

} // namespace OifLinkFactory

#endif // MYOIFMANAGER_LINKFACTORY_H
