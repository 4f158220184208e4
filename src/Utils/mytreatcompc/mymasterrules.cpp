#include "mymasterrules.h"

#include "ModuleObj/qbasemodule.h"
#include "IoObj/qbaseio.h"
#include "myframeconstants.h"
#include "myoifmanager.h"

bool MyMasterRules::isUnsupportedMaster(quint32 masterId)
{
    const quint8 type = typeOfMasterId(masterId);
    const quint32 number = numberOfMasterId(masterId);
    return (type == 82 && number <= 81) || (type == 84 && number <= 107);
}

bool MyMasterRules::isOsTooOldForPcActive(const QVersionNumber &masterVersion)
{
    return QVersionNumber::compare(masterVersion, QVersionNumber(24, 17, 0)) < 0;
}

QByteArray MyMasterRules::eraseApplicationData(int type)
{
    if (!isMasterType(type))
        return QByteArray();
    QByteArray data;
    data.append(char(type));
    data.append(char(3));
    data.append(MyFrameConstants::guardWord());
    return data;
}

QUrl MyMasterRules::withoutUserInfo(const QUrl &url)
{
    QUrl clean = url;
    clean.setUserInfo(QString());
    return clean;
}

QUrl MyMasterRules::fileTransferDataUrl(const QUrl &commandUrl)
{
    QUrl url = withoutUserInfo(commandUrl);
    url.setQuery(QString());
    url.setPath(QString());
    if (url.scheme() == QLatin1String("wss"))
        url.setScheme(QStringLiteral("ws"));
    url.setPort(kFileManagerPort);
    return url;
}

bool MyMasterRules::isModuleUsed(const MyOifManager &oif, const QBaseModule *module)
{
    if (!module)
        return false;
    QList<QBaseIo *> own;
    for (int i = 0; i < module->getIoCount(); ++i) {
        QBaseIo *io = module->getIo(i);
        if (!io)
            continue;
        if (io->hasLink() || !oif.getModulesUsingIo(io).isEmpty())
            return true;
        own.append(io);
    }
    // A link of another module may drive one of its outputs.
    for (const QBaseModule *other : oif.getModuleList()) {
        if (other == module)
            continue;
        for (int i = 0; i < other->getIoCount(); ++i) {
            const QBaseIo *input = other->getIo(i);
            if (!input || !input->hasLink())
                continue;
            for (QBaseIo *io : qAsConst(own))
                if (!input->getLinksWithOutputIo(io).isEmpty())
                    return true;
        }
    }
    return false;
}
