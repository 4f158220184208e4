#ifndef OIFTESTACCESS_H
#define OIFTESTACCESS_H

// A module, or an IO its module lets go, leaves an installation only
// through its changes, which ask every use first. A test takes one out by
// hand, as a damaged file or a path that forgot a use would leave the
// installation, to see what notices.

#include <QList>
#include <QStringList>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/myxwio.h"
#include "ModuleObj/mybasedmxmodule.h"
#include "ModuleObj/myhuv03module.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/myovezk01module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qin10vmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "myiousageindex.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"
#include "myreferenceindex.h"

// An IO or a module a test makes for itself, outside any installation, and
// frees as the block it is declared in ends (IOs are made by QBaseIo::make,
// modules by QBaseModule::make, and none lives on the stack). A block that
// makes several makes them through LocalObjects, below; one made alone binds
// a reference to its holder:
//     LocalIo<QTorIo> relayHeld(nullptr, 0);
//     QTorIo &relay = *relayHeld;
//     LocalModule<QDimModule> dimmerHeld(serial, version);
//     QDimModule &dimmer = *dimmerHeld;
template <typename Root, typename T>
class LocalObject
{
public:
    template <typename... Args>
    explicit LocalObject(Args &&...args) : m_object(Root::template make<T>(std::forward<Args>(args)...))
    {
    }
    ~LocalObject() { Root::discard(m_object); }
    LocalObject(const LocalObject &) = delete;
    LocalObject &operator=(const LocalObject &) = delete;

    T &operator*() const { return *m_object; }
    T *operator->() const { return m_object; }
    T *get() const { return m_object; }

private:
    T *const m_object;
};
template <typename T>
using LocalIo = LocalObject<QBaseIo, T>;
template <typename T>
using LocalModule = LocalObject<QBaseModule, T>;

// The IOs and modules a test makes for itself in one block, each in one
// line. They go with the LocalObjects, the last made first: as the block
// ends, after what the block declares after the LocalObjects.
//     LocalObjects local;
//     QTorIo &relay = local.make<QTorIo>(nullptr, 0);
//     QDimModule &dimmer = local.make<QDimModule>(serial, version);
class LocalObjects
{
public:
    LocalObjects() = default;
    ~LocalObjects()
    {
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
            (*it)();
    }
    LocalObjects(const LocalObjects &) = delete;
    LocalObjects &operator=(const LocalObjects &) = delete;

    template <typename T, typename... Args>
    T &make(Args &&...args)
    {
        using Root = typename std::conditional<std::is_base_of<QBaseIo, T>::value, QBaseIo, QBaseModule>::type;
        T *made = Root::template make<T>(std::forward<Args>(args)...);
        m_made.push_back([made] { Root::discard(made); });
        return *made;
    }

private:
    std::vector<std::function<void()>> m_made;
};

struct MyOifManagerTestAccess {
    // The installation no longer lists the module; the caller frees it.
    static QBaseModule *takeModule(MyOifManager &oif, QBaseModule *module) { return oif.takeModule(module); }
    // The installation no longer lists the variable, whatever names it; the
    // caller owns it.
    static bool takeVariable(MyOifManager &oif, QVarObj *variable) { return oif.takeVariable(variable); }
    // The module takes the serial, whatever the installation keeps of the
    // one it had (a module outside any installation, or a look-up left
    // stale on purpose).
    static void setSerial(QBaseModule &module, quint32 serial) { module.setSerial(serial); }
    // Takes the module out, whatever names it, and frees it.
    static void takeAndFree(MyOifManager &oif, QBaseModule *module) { QBaseModule::discard(oif.takeModule(module)); }
    // The next question makes the usage and reference indexes afresh.
    static void dropIndexes(const MyOifManager &oif) { oif.dropUsageIndex(); }
    // Makes the usage and reference indexes now, so that the next change
    // finds them kept.
    static void makeIndexes(MyOifManager &oif)
    {
        oif.usageIndex();
        oif.referenceIndex();
    }
    // Where the indexes the installation keeps (if it keeps them) answer
    // otherwise than ones made afresh, one line each: the references in
    // table order, and the usage of every IO, variable and module. The
    // installation keeps them right only while every change of a reference
    // drops them.
    static QStringList staleIndexes(MyOifManager &oif)
    {
        QStringList stale;
        if (oif.m_referenceIndex) {
            const QList<MyReferenceCheck::Finding> kept = oif.m_referenceIndex->all();
            const QList<MyReferenceCheck::Finding> fresh = MyReferenceCheck(oif).references();
            for (const MyReferenceCheck::Finding &f : kept)
                if (!fresh.contains(f))
                    stale << QStringLiteral("kept, no longer made: ") + f.toString();
            for (const MyReferenceCheck::Finding &f : fresh)
                if (!kept.contains(f))
                    stale << QStringLiteral("made, not kept: ") + f.toString();
            if (stale.isEmpty() && kept != fresh)
                stale << QStringLiteral("the kept references are in another order");
        }
        if (oif.m_usageIndex) {
            const MyIoUsageIndex fresh(oif);
            const MyIoUsageIndex &kept = *oif.m_usageIndex;
            const auto differs = [&stale](const QString &what, bool keptAnswer, bool freshAnswer) {
                if (keptAnswer != freshAnswer)
                    stale << QStringLiteral("%1 %2, made afresh %3").arg(what).arg(keptAnswer).arg(freshAnswer);
            };
            const auto used = [](const QString &where, bool screens) {
                return where + (screens ? QStringLiteral(": used") : QStringLiteral(": used apart from screens"));
            };
            const auto compareIo = [&](const QBaseIo *io, const QString &where) {
                for (const bool screens : {true, false})
                    differs(used(where, screens), kept.isIoUsed(io, screens), fresh.isIoUsed(io, screens));
                differs(where + QStringLiteral(": used in links"), kept.isIoUsedInLinks(io), fresh.isIoUsedInLinks(io));
            };
            for (QBaseModule *module : oif.getModuleList()) {
                const QString name = module->getModuleDescription(false, false);
                for (int i = 0; i < module->getIoCount(); ++i)
                    if (const QBaseIo *io = module->getIoAt(i))
                        compareIo(io, QStringLiteral("%1 IO %2 (%3)").arg(name).arg(i).arg(io->getName()));
                for (const bool screens : {true, false})
                    differs(used(name, screens), kept.isModuleUsed(module, screens), fresh.isModuleUsed(module, screens));
            }
            for (const QVarObj *variable : oif.getVariableList())
                compareIo(variable, QStringLiteral("variable ") + variable->getName());
        }
        return stale;
    }
    // The installation's answer walked afresh, without its usage index.
    static bool walkedUsage(const MyOifManager &oif, const QBaseIo *io, bool screenLayoutsToo = true)
    {
        return io && oif.ioUsed(const_cast<QBaseIo *>(io), screenLayoutsToo);
    }

    // The move of every reference to an IO that the changes make.
    static bool replaceIo(MyOifManager &oif, QBaseIo *oldIo, QBaseIo *newIo) { return oif.replaceIo(oldIo, newIo); }
    // A module's own ways of letting an IO go, which the changes call once
    // they have asked every use: a test of the module calls them directly.
    static bool deleteInput(QGsmModule &gsm, QBaseIo *io) { return gsm.deleteInput(io); }
    static bool deleteOutput(QGsmModule &gsm, QBaseIo *io) { return gsm.deleteOutput(io); }
    static bool deleteInputOfLink(QGsmModule &gsm, QBaseLink *link) { return gsm.deleteInputOfLink(link); }
    // The file reader's way of making a sent text, from the record's bytes.
    static QGsmOutput *addOutput(QGsmModule &gsm, const char *text, const QTextCodec *codec, int length,
                                 sContactItem *contact)
    {
        return gsm.addOutput(text, codec, length, contact);
    }
    // The file reader's ways of making a DMX output from its IO record: up
    // to the module's outputs, or (an OKYB01's) whatever it holds.
    static QDmxIo *createIoFromRecord(MyBaseDmxModule &dmx, TIn *record) { return dmx.createIoFromRecord(record, nullptr); }
    static QDmxIo *createDmxIo(QDmxModule &dmx, TIn *record) { return dmx.createDmxIo(record, nullptr); }
    // The file reader's way of making a module's dynamic IO of a kind at an
    // IO index.
    static QBaseIo *createDynamicIo(QBaseModule &module, quint32 kind, quint16 index)
    {
        return module.createDynamicIo(kind, index);
    }
    static QBaseIo *takeDynamicIo(QBaseModule &module, QBaseIo *io) { return module.takeDynamicIo(io); }
    static void deleteDynamicIo(QBaseModule &module, QBaseIo *io) { module.deleteDynamicIo(io); }
    static void deleteDynamicIos(QBaseModule &module, const QList<QBaseIo *> &ios) { module.deleteDynamicIos(ios); }
    static bool removeIo(MyBaseDmxModule &dmx, QDmxIo *io) { return dmx.removeIo(io); }
    static bool removeIoAt(MyBaseDmxModule &dmx, int position) { return dmx.removeIoAt(position); }
    static void removeIo(MyJoqew01Module &lightBus, MyXwIo *io) { lightBus.removeIo(io); }
    static void removeDaliIo(MyHuv03Module &module, QDaliIo *io) { module.removeDaliIo(io); }
    static void setDaliIoList(MyHuv03Module &module, const QList<QDaliIo *> &ios) { module.setDaliIoList(ios); }
    static void createIos(MyOvezk01Module &module) { module.createIos(); }
    // A module's own ways of taking an IO, which MyOifChanges::addIo calls.
    static int addDmxIo(QDmxModule &dmx, QDmxIo *io) { return dmx.addDmxIo(io); }
    static bool addDaliIo(QIntDaliModule &gateway, QDaliIo *io) { return gateway.addDaliIo(io); }
    static bool addDaliIo(MyHuv03Module &module, QDaliIo *io) { return module.addDaliIo(io); }
    static bool addIo(MyJoqew01Module &lightBus, MyXwIo *io) { return lightBus.addIo(io); }
    static void addDynamicIo(QBaseModule &module, QBaseIo *io) { module.addDynamicIo(io); }
    static void addDynamicIos(QBaseModule &module, const QList<QBaseIo *> &ios) { module.addDynamicIos(ios); }
    static void setDaliIoList(QIntDaliModule &gateway, const QList<QDaliIo *> &ios) { gateway.setDaliIoList(ios); }
    static void setIoList(MyOvezk01Module &module, const QList<QBaseIo *> &ios) { module.setIoList(ios); }
    // The switches of kind, as the file's reader sets them and the
    // installation's changes make them once they have asked every use: a
    // test of the IO or the module, or one that builds a site, sets them
    // directly.
    static bool setConfigurationType(QIn10VModule &module, In10VTypes::InType type)
    {
        return module.setConfigurationType(type);
    }
    static void setCurrentMode(MyOvezk01Module &module, MyOvezk01Module::ovezk01OperatingMode mode)
    {
        module.setCurrentMode(mode);
    }
    static void setChannelsForType(QDmxIo &io, MyOvEnum::EnumDmxIoType layout) { io.setChannelsForType(layout); }
    static void setChannelEnabled(QDmxIo &io, int index, bool on) { io.setChannelEnabled(index, on); }
    static void setChannelType(QDmxIo &io, int index, QDmxIo::EnumChannelType type) { io.setChannelType(index, type); }
    static int addChannel(QDmxIo &io, const QDmxIo::DmxChannel &channel = {}) { return io.addChannel(channel); }
    static void removeLastChannels(QDmxIo &io, int count) { io.removeLastChannels(count); }
    // The channels to change in place, as the file's reader leaves them.
    static QList<QDmxIo::DmxChannel> &channelList(QDmxIo &io) { return io.editChannelList(); }
};

// Fails the test with every answer the installation's kept indexes give
// otherwise than fresh ones.
#define VERIFY_INDEXES_KEPT(oif)                                                                          \
    do {                                                                                                   \
        const QStringList staleFound = MyOifManagerTestAccess::staleIndexes(oif);                          \
        QVERIFY2(staleFound.isEmpty(), qPrintable(staleFound.join(QLatin1Char('\n'))));                    \
    } while (false)

#endif // OIFTESTACCESS_H
