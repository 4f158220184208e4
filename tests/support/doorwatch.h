#ifndef DOORWATCH_H
#define DOORWATCH_H

// Watches an installation while a path of the program runs: every module
// and every IO a module holds that left it since the watch began must have
// left through the installation's changes, which the watch's witness sees.
// Needs the installation library.

#include <QMap>
#include <QStringList>

#include "myoifchanges.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"

struct DoorWatch {
    // Every module and every IO a module holds, by address, with what the
    // installer reads of it (a module renumbered is the same module); the
    // serial of each module and the module of each IO.
    struct Held {
        QMap<quintptr, QString> modules;
        QMap<quintptr, quint32> serials;
        QMap<quintptr, QString> ios;
        QMap<quintptr, quint32> moduleOf;
        explicit Held(const MyOifManager &oif)
        {
            for (QBaseModule *module : oif.getModuleList()) {
                modules.insert(quintptr(module), module->getModuleDescription(false, false));
                serials.insert(quintptr(module), module->getSerial());
                for (int i = 0; i < module->getIoCount(); ++i)
                    if (QBaseIo *io = module->getIo(i)) {
                        ios.insert(quintptr(io), io->getName());
                        moduleOf.insert(quintptr(io), module->getSerial());
                    }
            }
        }
    };

    const MyOifManager &oif;
    const Held before;
    MyOifChanges::Witness witness;

    explicit DoorWatch(const MyOifManager &watched) : oif(watched), before(watched) {}

    // Whether the changes did that to the IO.
    bool changed(quintptr io) const
    {
        for (const MyOifChanges::Decision &decision : witness.decisions())
            if (decision.io == io && decision.done
                && (decision.change == QLatin1String("delete io") || decision.change == QLatin1String("replace io")
                    || decision.change == QLatin1String("switch io")))
                return true;
        return false;
    }
    // What went, as the installer reads it.
    QStringList gone() const
    {
        const Held now(oif);
        QStringList out;
        for (auto it = before.modules.constBegin(); it != before.modules.constEnd(); ++it)
            if (!now.modules.contains(it.key()))
                out << it.value();
        for (auto it = before.ios.constBegin(); it != before.ios.constEnd(); ++it)
            if (!now.ios.contains(it.key()))
                out << it.value();
        return out;
    }
    // What went round the installation's changes; a module that went
    // through them takes its IOs along.
    QStringList goneRound() const
    {
        const Held now(oif);
        const QList<quint32> deleted = witness.done(QStringLiteral("delete"));
        QStringList out;
        for (auto it = before.modules.constBegin(); it != before.modules.constEnd(); ++it)
            if (!now.modules.contains(it.key()) && !deleted.contains(before.serials.value(it.key())))
                out << it.value();
        for (auto it = before.ios.constBegin(); it != before.ios.constEnd(); ++it)
            if (!now.ios.contains(it.key()) && !changed(it.key()) && !deleted.contains(before.moduleOf.value(it.key())))
                out << it.value();
        return out;
    }
    // What names the IO, as the reference check lists its holders, but for
    // the IO's own module (its registry and lists).
    static QStringList holdersOf(MyOifManager &installation, const QBaseIo *io)
    {
        QStringList holders;
        for (const MyReferenceCheck::Finding &f : MyReferenceCheck(installation).references())
            if (f.target == MyReferenceCheck::TargetIo && f.address == quintptr(io)
                && f.holderModule != io->getParentModule())
                holders << f.holder;
        return holders;
    }
    // Whether the changes were asked about the IO, whatever they answered.
    bool asked(const QBaseIo *io) const
    {
        for (const MyOifChanges::Decision &decision : witness.decisions())
            if (decision.io == quintptr(io))
                return true;
        return false;
    }
    // The users the changes named when they refused a change of the IO.
    QStringList refusing(const QBaseIo *io) const
    {
        QStringList users;
        for (const MyOifChanges::Decision &decision : witness.decisions())
            if (decision.io == quintptr(io) && !decision.done)
                for (const QString &user : decision.users)
                    if (!users.contains(user))
                        users << user;
        return users;
    }
};

#endif // DOORWATCH_H
