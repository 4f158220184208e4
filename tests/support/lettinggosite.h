#ifndef LETTINGGOSITE_H
#define LETTINGGOSITE_H

// Beside the reference site, the IOs a module lets go alone: a GSM
// module's received and sent texts, a DMX module's channels, a DALI
// interface's slaves, a light bus interface's drivers and the IOs a Modbus
// device is given. Each IO is named
// by one user of the reference site's kinds (a link, a group, an
// atmosphere, a link's condition, a follower, an LCD tile, the touch
// screen's own layout), so that the user alone decides what its removal
// does; the IO a touch screen's layout alone shows goes, the screen losing
// it. An LCD screen of its own gives the tiles the reference site's lacks.
// Needs the installation library.

#include <QList>
#include <QString>
#include <QVersionNumber>

#include <functional>
#include <utility>
#include <vector>

#include "IoObj/mytormodbusio.h"
#include "IoObj/myxwio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qhovizoutio.h"
#include "ModuleObj/mybasemodbusmodule.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "oiftestaccess.h"
#include "Tools/myovenum.h"
#include "referencesite.h"
#include "myoifchanges.h"

struct LettingGoSite {
    ReferenceSite &site;
    QGsmModule *gsm = nullptr;
    MyKyb02Module *dmx = nullptr;
    QIntDaliModule *dali = nullptr;
    MyJoqew01Module *lightBus = nullptr;
    MyBaseModbusModule *modbus = nullptr;
    QHovizModule *lcd = nullptr;
    // Every IO the site made, in the order made.
    QList<QBaseIo *> ios;

    // A user of the reference site takes `io`; false when it holds no IO of
    // that kind.
    using User = std::pair<const char *, std::function<bool(ReferenceSite &, QBaseIo *)>>;
    static const std::vector<User> &users()
    {
        static const std::vector<User> list{
            {"screen layout", [](ReferenceSite &s, QBaseIo *io) { return s.screen->getHouseLayout()->addObject(io, 0); }},
            {"link", [](ReferenceSite &s, QBaseIo *io) {
                 const bool input = io->getTypeIo() == QBaseIoDefs::TypeGsmInput;
                 QBaseLink *made = input ? s.oif.CreateNewLinkItem(io, s.lamp) : s.oif.CreateNewLinkItem(s.push, io);
                 return made && (input ? io : s.push)->addLink(made, false);
             }},
            {"group", [](ReferenceSite &s, QBaseIo *io) { return s.memo->addIo(io); }},
            {"atmosphere", [](ReferenceSite &s, QBaseIo *io) {
                 s.group->addIo(io);
                 return s.group->getIoList().contains(io);
             }},
            {"condition", [](ReferenceSite &s, QBaseIo *io) {
                 const int before = s.pushLink->getNumberOfCondition();
                 s.pushLink->addCondition(MyCondition(io));
                 return s.pushLink->getNumberOfCondition() > before;
             }},
            {"follower", [](ReferenceSite &s, QBaseIo *io) {
                 for (int i = 2; i < s.relays->getIoCount(); ++i) {
                     QBaseIo *relay = s.relays->getOutputIo(i);
                     if (relay && !relay->isFollower())
                         return relay->setFollowedIo(io);
                 }
                 return false;
             }},
            {"LCD tile", [](ReferenceSite &s, QBaseIo *io) {
                 // the first free tile of the site's LCD screens (this site
                 // adds one: the reference site's has too few free tiles)
                 for (QBaseModule *module : s.oif.getModuleList()) {
                     auto *lcd = dynamic_cast<QHovizModule *>(module);
                     for (int i = QHovizModule::kFirstOutputIndex; lcd && i < QHovizModule::kIoCount; ++i) {
                         auto *tile = dynamic_cast<QHovizOutIo *>(lcd->getIo(i));
                         if (tile && !tile->getLinkedIo()) {
                             tile->setHovizOutType(QHovizOutIo::OutAnyIo7);
                             tile->setLinkedIo(io);
                             lcd->rebuildScreenLayout();
                             return tile->getLinkedIo() == io;
                         }
                     }
                 }
                 return false;
             }},
        };
        return list;
    }

    explicit LettingGoSite(ReferenceSite &into) : site(into)
    {
        gsm = dynamic_cast<QGsmModule *>(add(QBaseModuleDefs::TypeOhyx01, 0x6A41, QVersionNumber(1, 0)));
        dmx = dynamic_cast<MyKyb02Module *>(add(QBaseModuleDefs::TypeOkyb02, 0x6A42, QVersionNumber(1, 0)));
        dali = dynamic_cast<QIntDaliModule *>(add(QBaseModuleDefs::TypeOwoskefa01, 0x6A43, QVersionNumber(3)));
        lightBus = dynamic_cast<MyJoqew01Module *>(add(QBaseModuleDefs::TypeOjoqew01, 0x6A44, QVersionNumber(3)));
        modbus = dynamic_cast<MyBaseModbusModule *>(add(QBaseModuleDefs::TypeModbus, 0x6A45, QVersionNumber(1, 0)));
        lcd = dynamic_cast<QHovizModule *>(add(QBaseModuleDefs::TypeOhoviz01, 0x6A46, QVersionNumber(2, 0)));
        if (!complete())
            return;
        const std::vector<std::pair<QString, std::function<QBaseIo *(const QString &)>>> kinds{
            {QStringLiteral("received text"), [this](const QString &name) { return named(MyOifChanges::addSmsInput(gsm, name), name); }},
            {QStringLiteral("sent text"), [this](const QString &name) { return named(MyOifChanges::addSmsOutput(gsm, name), name); }},
            {QStringLiteral("DMX channel"), [this](const QString &name) {
                 QDmxIo *channel = MyOifChanges::addDmxOutput(dmx, MyOvEnum::DMX_IO_RGB, quint16(1 + 4 * ios.size()));
                 if (channel)
                     channel->setName(name);
                 return channel;
             }},
            {QStringLiteral("DALI slave"), [this](const QString &name) -> QBaseIo * {
                 auto *slave = QBaseIo::make<QDaliIo>(dali, quint8(dali->getDaliIoList().size()));
                 slave->setName(name);
                 slave->setShortAddress(quint8(dali->getDaliIoList().size()));
                 if (MyOifManagerTestAccess::addDaliIo(*dali, slave))
                     return slave;
                 QBaseIo::discard(slave);
                 return nullptr;
             }},
            {QStringLiteral("light bus driver"), [this](const QString &name) -> QBaseIo * {
                 auto *driver = QBaseIo::make<MyXwIo>(lightBus, quint8(lightBus->getIoCount()));
                 driver->setSerial((quint32(QBaseModuleDefs::TypeOxwn500) << 24) | quint32(0x100 + ios.size()));
                 driver->setVersion(QVersionNumber(2));
                 driver->setName(name);
                 if (MyOifManagerTestAccess::addIo(*lightBus, driver))
                     return driver;
                 QBaseIo::discard(driver);
                 return nullptr;
             }},
            {QStringLiteral("Modbus relay"), [this](const QString &name) -> QBaseIo * {
                 auto *relay = QBaseIo::make<MyTorModbusIo>(modbus, quint8(modbus->getDynamicIoCount()));
                 relay->setName(name);
                 MyOifManagerTestAccess::addDynamicIo(*modbus, relay);
                 return relay;
             }},
        };
        for (const auto &kind : kinds)
            for (const User &user : users()) {
                // the name says who uses the IO, as a row reads it
                QBaseIo *io = kind.second(kind.first + QStringLiteral(" for ") + QLatin1String(user.first));
                if (!io)
                    continue;
                ios << io;
                user.second(site, io);
            }
        site.oif.setModified(false);
    }

    static QBaseIo *named(QBaseIo *io, const QString &name)
    {
        if (io)
            io->setName(name);
        return io;
    }

    bool complete() const { return gsm && dmx && dali && lightBus && modbus && lcd; }

    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number, const QVersionNumber &version)
    {
        if (!site.oif.CreateModuleItem(type, number, version, 0))
            return nullptr;
        return site.oif.getModuleList().last();
    }
};

#endif // LETTINGGOSITE_H
