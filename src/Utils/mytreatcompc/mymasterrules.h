#ifndef MYMASTERRULES_H
#define MYMASTERRULES_H

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

class MyOifManager;
class QBaseModule;

// The small decisions of working with a master, kept apart from the window
// so each one is checked on its own.
class MyMasterRules {
public:
    // The file manager of an IP module listens here for the file bytes.
    static constexpr quint16 kFileManagerPort = 17484;

    // A master id is the module type in the high byte and a 24-bit number.
    static quint8 typeOfMasterId(quint32 masterId) { return quint8(masterId >> 24); }
    static quint32 numberOfMasterId(quint32 masterId) { return masterId & 0xFFFFFFu; }
    static bool isMasterType(int type) { return type >= 82 && type <= 84; }

    // The first masters of two models run firmware this program cannot serve.
    static bool isUnsupportedMaster(quint32 masterId);
    // PC-active mode needs a master of 24.17.0 or later to work properly.
    static bool isOsTooOldForPcActive(const QVersionNumber &masterVersion);

    // Data of the erase-application frame for a master of `type`: the type,
    // the erase sub-command 3 and the guard word; empty for a type that has
    // no such command.
    static QByteArray eraseApplicationData(int type);

    // The URL without its user name and password: the only form that reaches
    // a log line, a status text or a stored setting.
    static QUrl withoutUserInfo(const QUrl &url);
    static QString displayUrl(const QUrl &url) { return withoutUserInfo(url).toDisplayString(); }

    // The plain WebSocket data channel of a file transfer to the module the
    // command URL names.
    static QUrl fileTransferDataUrl(const QUrl &commandUrl);

    // True when any IO of the module takes part in a link, as input or output.
    static bool isModuleUsed(const MyOifManager &oif, const QBaseModule *module);
};

#endif // MYMASTERRULES_H
