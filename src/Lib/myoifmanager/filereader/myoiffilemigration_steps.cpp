// The steps that bring an installation read from an older file up to date,
// and the checks that tell the user what to look at.
#include "filereader/myoiffilemigration.h"

#include <QHostAddress>
#include <QSet>
#include <QtDebug>

#include "IoObj/mybasemodbusio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/myparamojyw.h"
#include "myoifmanager.h"
#include "Tools/myovenum.h"
#include "thirdpartydevice/myluamodbusitem.h"

namespace {
// Plain integer codes, compared with the enum values of IOs, modules, memos and link events after
// a cast to int.
constexpr int kIn10VIo = 21;
constexpr int kPowerSupplyIo = 51;
constexpr int kDmxModule = 74;
constexpr int kNetworkModule = 93;
constexpr int kDoorStation = 245;
constexpr int kDmxGroup = 6;
constexpr int kValueBetween = 24;
// A single bit of the service options, tested and cleared as a mask.
constexpr qint32 kBeamTalkService = 0x04;

// The IOs of one kind, modules in list order and IOs in index order.
QList<QBaseIo *> iosOfKind(const MyOifManager *oif, int kind)
{
    // The matches are collected before the caller touches them, so a step may change the IOs while
    // it goes through the list. Positions without an IO are skipped.
    QList<QBaseIo *> ios;
    for (QBaseModule *module : oif->getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIoAt(k);
            if (io && int(io->getTypeIo()) == kind)
                ios << io;
        }
    }
    return ios;
}

// One register kind of one IO. Both pointers refer to the same IO, base for its text and io for
// its register items, and the record owns neither.
struct ModbusRegister {
    QBaseIo *base;
    MyBaseModbusIo *io;
    MyBaseModbusIo::Kind kind;
};

QList<ModbusRegister> modbusRegisters(const MyOifManager *oif)
{
    QList<ModbusRegister> registers;
    for (QBaseModule *module : oif->getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *base = module->getIoAt(k);
            // A dynamic_cast of null yields null, so this test drops empty positions as well as
            // IOs without Modbus registers.
            auto *io = dynamic_cast<MyBaseModbusIo *>(base);
            if (!io)
                continue;
            // An IO with three register types gives three records, so the warnings built from this
            // list are per register, not per IO.
            for (MyBaseModbusIo::Kind kind : io->getRegisterTypes())
                registers << ModbusRegister{base, io, kind};
        }
    }
    return registers;
}

QString prefix(const QString &objectText)
{
    // Callers append their translated text with its own arg() call, which binds to that text
    // alone; a percent sign in an object's name is thus not taken for a placeholder there.
    return QStringLiteral("%1 : ").arg(objectText);
}

QString migrationIoText(const QBaseIo *io)
{
    return io->getIoText(false, false, false);
}

QString moduleText(const QBaseModule *module)
{
    return module->getModuleDescription(false, false);
}

// The shown name of a register kind in the warnings ("Temperature set-point").
QString registerKindText(MyBaseModbusIo::Kind kind)
{
    return MyOvEnum::getThirdPartyRegisterTypeString(kind);
}

// Every key of the week (0..6) and the comfort key has a profile id.
bool hasEveryProfile(const QTempIo *sensor, bool heating)
{
    // The upper bound is inclusive, as the comfort key is the last one to check. A negative id
    // means that no profile is set, while id 0 is a valid profile.
    for (int key = 0; key <= QTempIo::kComfortKey; ++key) {
        if ((heating ? sensor->getHeatingProfile(key) : sensor->getCoolingProfile(key)) < 0)
            return false;
    }
    return true;
}

bool isUnset(const QHostAddress &address)
{
    return address.isNull() || address.isEqual(QHostAddress(QHostAddress::AnyIPv4), QHostAddress::TolerantConversion);
}

// The masters of the installation in module-list order: the master hash
// alone has no order an installer could rely on.
QList<MyBaseHuvNgModule *> mastersInListOrder(const MyOifManager *oif)
{
    QList<MyBaseHuvNgModule *> masters;
    // The hash serves as a lookup by serial, while the module list below dictates the order.
    const auto &hash = oif->getMasterModuleHash();
    if (hash.isEmpty())
        return masters;
    for (QBaseModule *module : oif->getModuleList()) {
        MyBaseHuvNgModule *master = hash.value(module->getSerial(), nullptr);
        // The pointer comparison makes sure that the hash entry is this very module and not
        // another object filed under the same serial.
        if (master && static_cast<QBaseModule *>(master) == module)
            masters << master;
    }
    return masters;
}

// The steps on the Modbus registers, on one list of them: a step changes
// what a register holds, never which IOs have registers.
void checkLuaConstantsOf(MyOifManager *oif, const QList<ModbusRegister> &registers)
{
    for (const ModbusRegister &r : registers) {
        // Works on a copy and writes nothing back: the outcome is a warning, which comes again on
        // the next run as long as the constants differ from the defaults of the kind.
        const MyLuaModbusItem item = r.io->getLuaModbusItem(r.kind);
        if (item.getOvLuaConstants() == MyLuaModbusItem::getDefaultOvLuaConstants(int(r.kind)))
            continue;
        oif->getMigrationWarningList().addWarning(
            12,
            prefix(migrationIoText(r.base))
                + MyOifFileMigration::tr("Constants for '%1' Lua script have changed. Please review the Lua script !",
                     "%1 will be replaced by, for example, 'Temperature set-point'.")
                      .arg(registerKindText(r.kind)),
            QByteArray());
    }
}

bool updateRegisterDescriptionsOf(MyOifManager *oif, const QList<ModbusRegister> &registers)
{
    bool changed = false;
    for (const ModbusRegister &r : registers) {
        // Must be a reference: the new description has to reach the item held by the IO, not a
        // copy of it.
        MyLuaModbusItem &item = r.io->getLuaModbusItemRef(r.kind);
        const QString description = MyLuaModbusItem::getRegisterDescription(int(r.kind));
        // The installer's own help text is not the kind's text grown old.
        if (item.getModbusOvItem().getDescription() == description || item.getModbusOvItem().isInstallerDescription())
            continue;
        item.getModbusOvItem().setDescription(description);
        oif->getMigrationWarningList().addWarning(
            15,
            prefix(migrationIoText(r.base)) +
                MyOifFileMigration::tr("Description for '%1' Orvanta register (%2) have changed. Please review the Lua script 'Data "
                   "read from ModBus'!",
                   "%1 will be replaced by, for example, 'Temperature set-point', %2 will be replaced by, for "
                   "example, 'ov_setpoint'.")
                    .arg(registerKindText(r.kind), item.getRegisterName()),
            QByteArray());
        changed = true;
    }
    // The installation is marked once after the loop, and not at all when no description was
    // replaced.
    if (changed)
        oif->setModified(true);
    return changed;
}

void updateSendOnChangeFlagsOf(MyOifManager *oif, const QList<ModbusRegister> &registers, bool *changed)
{
    // Tells the changes of this step apart from those the caller already recorded in *changed.
    bool own = false;
    for (const ModbusRegister &r : registers) {
        // A reference again, since the flag is set on the IO's own item.
        MyLuaModbusItem &item = r.io->getLuaModbusItemRef(r.kind);
        const bool wanted = MyBaseModbusIo::getDefaultSendOnChange(int(r.kind));
        if (item.getModbusOvItem().isSendOnChange() == wanted)
            continue;
        item.getModbusOvItem().setSendOnChange(wanted);
        oif->getMigrationWarningList().addWarning(
            15,
            prefix(migrationIoText(r.base)) +
                MyOifFileMigration::tr("SendOnChange flag of '%1' Orvanta register (%2) have changed. This has no effect on "
                   "configuration or Lua script.",
                   "%1 will be replaced by, for example, 'Temperature set-point', %2 will be replaced by, for "
                   "example, 'ov_setpoint'.")
                    .arg(registerKindText(r.kind), item.getRegisterName()),
            QByteArray());
        own = true;
    }
    // The caller's flag is raised here but not cleared, so a true from an earlier step survives. A
    // null pointer is accepted.
    if (changed && own)
        *changed = true;
    // Also marks the installation when the caller came in with *changed already true, even if this
    // step altered nothing.
    if ((changed && *changed) || own)
        oif->setModified(true);
}

} // namespace

// Runs the steps in a fixed order, first those tied to the file version, then those that apply to
// a file of any version. A file of version 45 skips the 10 V step but gets the power supply,
// set-point and house layout steps. A null installation yields false.
bool MyOifFileMigration::migrate(MyOifManager *oif, const quint32 &fileVersion)
{
    if (!oif)
        return false;
    bool changed = false;
    // The step stands on the left of the || here and below, so that it runs even when changed is
    // already true; the other way round, short-circuiting would skip it.
    if (fileVersion < 42)
        changed = migrateIn10VBetweenLinks(oif) || changed;
    if (fileVersion < 47) {
        changed = migratePowerSupplyIos(oif) || changed;
        changed = migrateSetPointIncrements(oif) || changed;
    }
    // Each limit is the first version that no longer needs the step: a file of version 47 still
    // runs this one, a file of version 48 does not.
    if (fileVersion < 48)
        changed = hideInputsInHouseLayout(oif) || changed;
    changed = disableBeamTalkService(oif) || changed;
    // The three checks from here on add warnings and leave changed alone; the result of the
    // version check is not used.
    checkTemperatureProfiles(oif);
    checkKyb02Versions(oif);
    checkDmxGroups(oif);
    // Collected once for the three register steps that follow, which saves walking all modules and
    // IOs three times.
    const QList<ModbusRegister> registers = modbusRegisters(oif);
    checkLuaConstantsOf(oif, registers);
    changed = updateRegisterDescriptionsOf(oif, registers) || changed;
    // Receives the accumulated flag, so a change made by an earlier step also leads to the
    // modified mark here.
    updateSendOnChangeFlagsOf(oif, registers, &changed);
    checkWebServicesAddresses(oif, nullptr);
    assignParentModules(oif, &changed);
    return changed;
}

// Narrows the limits of "between" links by one on both sides, so that 10 and 20 become 11 and 19,
// the whole numbers strictly between the old limits. Links with other input events are left alone.
bool MyOifFileMigration::migrateIn10VBetweenLinks(MyOifManager *oif)
{
    bool changed = false;
    for (QBaseIo *io : iosOfKind(oif, kIn10VIo)) {
        for (QBaseLink *link : io->getLinkList()) {
            if (!link || link->getInputEvent() != kValueBetween)
                continue;
            // The data bytes hold signed values: 0xFF is read as -1, not 255. The cast must come
            // before the comparison and the arithmetic.
            const int low = qint8(link->getInputData1());
            const int high = qint8(link->getInputData2());
            // With limits such as 10 and 11 no whole number lies strictly between them. The limits
            // stay as they are and the user is warned; the step still counts as a change, so the
            // installation is marked modified.
            if (qAbs(low - high) <= 1) {
                oif->getMigrationWarningList().addWarning(
                    1,
                    tr("The link on %1 (%2) was previously never executed. Now it will be correctly handled. "
                       "Please check this link !",
                       "%1 will be replaced by the name of the input that holds the link; %2 will be replace by "
                       "the description of the link")
                        .arg(migrationIoText(io), link->getDescription(false, false)),
                    QByteArray());
                changed = true;
                continue;
            }
            // Keeps the raised lower limit at 100 or less: 99 becomes 100, and 100 stays.
            if (low <= 99) {
                link->setInputData1(quint8(qint8(low + 1)));
                changed = true;
            }
            // A lower limit of 5 and an upper one of 7 both end at 6. An upper limit of 0 or less
            // is not lowered.
            if (high > 0) {
                link->setInputData2(quint8(qint8(high - 1)));
                changed = true;
            }
        }
    }
    if (changed)
        oif->setModified(true);
    return changed;
}

bool MyOifFileMigration::migratePowerSupplyIos(MyOifManager *oif)
{
    bool changed = false;
    for (QBaseIo *io : iosOfKind(oif, kPowerSupplyIo)) {
        // Just the low byte decides: 0 and 0x100 are converted, 0x101 is not.
        if ((io->getOv2Type() & 0xFF) != 0)
            continue;
        io->setHiddenInHouseLayout(true);
        // The new type has a non-zero low byte, which is what the test above looks for to leave an
        // IO alone.
        io->setOv2Type(1);
        io->setImage(235, 0);
        io->setImage(233, 1);
        changed = true;
    }
    if (changed)
        oif->setModified(true);
    return changed;
}

bool MyOifFileMigration::migrateSetPointIncrements(MyOifManager *oif)
{
    bool changed = false;
    // Read once and applied to every sensor, replacing whatever increment a sensor had. The global
    // parameters must exist, as the pointer is used unchecked.
    const double increment = oif->getParamGlobal()->getSetPointIncrement();
    for (QBaseIo *io : iosOfKind(oif, QBaseIoDefs::TypeTempIo)) {
        // The kind code alone does not prove the class, so an IO that is no QTempIo is passed
        // over.
        auto *sensor = dynamic_cast<QTempIo *>(io);
        // a NaN on either side is never equal
        if (!sensor || sensor->getSetPointIncrement() == increment)
            continue;
        sensor->setSetPointIncrement(increment);
        changed = true;
    }
    if (changed)
        oif->setModified(true);
    return changed;
}

bool MyOifFileMigration::hideInputsInHouseLayout(MyOifManager *oif)
{
    bool changed = false;
    // The kinds are handled one after the other, so the warnings come grouped by kind and, within
    // a kind, in module order.
    for (int kind : {int(QBaseIoDefs::TypeInputIo), int(QBaseIoDefs::TypeRuzIo), int(QBaseIoDefs::TypeIrIo)}) {
        for (QBaseIo *io : iosOfKind(oif, kind)) {
            // Inputs that are hidden already get no warning, so the user reads just about those
            // whose display changes.
            if (io->isHiddenInHouseLayout())
                continue;
            io->setHiddenInHouseLayout(true);
            oif->getMigrationWarningList().addWarning(
                8,
                tr("The input '%1' is now hidden by default in the default house layout of %2 modules.",
                   "%1 will be replaced by the name of the input; %2 will be replace by 'OKVO0x'")
                    .arg(io->getName(), QStringLiteral("OKVO0x")),
                QByteArray());
            changed = true;
        }
    }
    if (changed)
        oif->setModified(true);
    return changed;
}

bool MyOifFileMigration::disableBeamTalkService(MyOifManager *oif)
{
    // The service is left on unless the installation holds at least one network module.
    if (oif->getModulesOfType(QBaseModuleDefs::ModuleType(kNetworkModule)).isEmpty())
        return false;
    bool changed = false;
    for (MyBaseHuvNgModule *master : mastersInListOrder(oif)) {
        // A local copy of the parameters: the cleared bit takes effect through setParam below.
        MyParamOjyw param = master->getParam();
        if (!(param.getServiceOptions() & kBeamTalkService))
            continue;
        // Clears this one bit and keeps the others: options 0x07 become 0x03.
        param.setServiceOptions(param.getServiceOptions() & ~kBeamTalkService);
        master->setParam(param);
        oif->getMigrationWarningList().addWarning(
            8,
            tr("BeamTalk service has been disabled on the %1 due to presence of the %2 in application !",
               "%1 will be replaced by the name of the OHUV; %2 will be replace by 'OJYW2'")
                .arg(moduleText(master),
                     QBaseModuleDefs::getReferenceName(QBaseModuleDefs::ModuleType(kNetworkModule), QVersionNumber())),
            QByteArray());
        changed = true;
    }
    if (changed)
        oif->setModified(true);
    return changed;
}

void MyOifFileMigration::checkTemperatureProfiles(MyOifManager *oif)
{
    for (QBaseIo *io : iosOfKind(oif, QBaseIoDefs::TypeTempIo)) {
        auto *sensor = dynamic_cast<QTempIo *>(io);
        if (!sensor)
            continue;
        // Direct regulation stands for heating and inverted regulation for cooling. The two are
        // judged separately, so one sensor can receive both warnings, and missing profiles of a
        // regulation that is not used are ignored.
        const bool heating = sensor->hasDirectRegulation();
        const bool cooling = sensor->hasInvertedRegulation();
        if (heating && !hasEveryProfile(sensor, true))
            oif->getMigrationWarningList().addWarning(
                9,
                prefix(migrationIoText(io)) + tr("At least one heating profile is not set for some days or comfort mode "
                                                 "while heating regulation is used !"),
                QByteArray());
        if (cooling && !hasEveryProfile(sensor, false))
            oif->getMigrationWarningList().addWarning(
                9,
                prefix(migrationIoText(io)) + tr("At least one cooling profile is not set for some days or comfort mode "
                                                 "while cooling regulation is used !"),
                QByteArray());
    }
}

bool MyOifFileMigration::checkKyb02Versions(MyOifManager *oif)
{
    bool warned = false;
    for (QBaseModule *module : oif->getModuleList()) {
        if (int(module->getModuleType()) != kDmxModule)
            continue;
        const QVersionNumber version = module->getVersion();
        // An unknown version counts as 0 and is therefore warned about. The major number alone
        // matters: 13.9 is too old, 14.0 is accepted.
        const int major = version.isNull() ? 0 : version.majorVersion();
        if (major >= 14)
            continue;
        oif->getMigrationWarningList().addWarning(
            2, prefix(moduleText(module)) + tr("The minimal version of module must be version 14 !"), QByteArray());
        warned = true;
    }
    return warned;
}

void MyOifFileMigration::checkDmxGroups(MyOifManager *oif)
{
    for (QMemoObj *memo : oif->getMemoList()) {
        // A true result from validateKyb0XMemo means that the group needs no warning, as does any
        // memo that is null or of another type.
        if (!memo || int(memo->getMemoType()) != kDmxGroup || memo->validateKyb0XMemo())
            continue;
        oif->getMigrationWarningList().addWarning(
            9,
            prefix(memo->getNameWithAddress(false)) +
                tr("This group contains a mix of %1 and %2 outputs which is not allowed ! Please, edit this group "
                   "and remove either %1 outputs either %2 outputs.",
                   "%1 will be replaced by 'OKYB01'; %2 will be replaced 'OKYB02'.")
                    .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::ModuleType(52), QVersionNumber()),
                         QBaseModuleDefs::getReferenceName(QBaseModuleDefs::ModuleType(kDmxModule), QVersionNumber())),
            QByteArray());
    }
}

// Collects the registers itself, for use apart from migrate(), which shares one list between the
// register steps.
void MyOifFileMigration::checkLuaConstants(MyOifManager *oif)
{
    checkLuaConstantsOf(oif, modbusRegisters(oif));
}

// Same result as the step within migrate(), on a freshly collected register list.
bool MyOifFileMigration::updateRegisterDescriptions(MyOifManager *oif)
{
    return updateRegisterDescriptionsOf(oif, modbusRegisters(oif));
}

// Here too `changed` may be null; the installation is marked modified all the same when a flag was
// altered.
void MyOifFileMigration::updateSendOnChangeFlags(MyOifManager *oif, bool *changed)
{
    updateSendOnChangeFlagsOf(oif, modbusRegisters(oif), changed);
}

bool MyOifFileMigration::isWebServicesUsed(MyOifManager *oif)
{
    // Expects an installation with global parameters; usesWebServices makes the same test but
    // tolerates null for both.
    const MyParamGlobal *param = oif->getParamGlobal();
    return param->getDynDns().isEnabled() || param->getNtpInfo().isEnabled() || param->getCloudMode() == 1;
}

bool MyOifFileMigration::checkWebServicesAddresses(MyOifManager *oif, bool *used)
{
    const bool inUse = isWebServicesUsed(oif);
    // Written before the early return, so the caller learns the answer even when nothing has to be
    // checked.
    if (used)
        *used = inUse;
    if (!inUse)
        return true;
    bool warned = false;
    const QString services = QStringLiteral("cloud, DynDNS, NTP, ...");
    for (QBaseModule *module : oif->getModuleList()) {
        auto *ip = dynamic_cast<MyBaseIpModule *>(module);
        if (!ip)
            continue;
        const MyEthCfg cfg = ip->getEthCfg();
        // With DHCP the addresses are not taken from this configuration, so empty ones are no
        // reason to warn.
        if (cfg.getDhcp())
            continue;
        const char *comment = "%1 will be replaced by 'DNS' or 'gateway'; %2 will be replaced by name of services";
        // Gateway and DNS are tested independently: a module lacking both gets two warnings, with
        // codes 13 and 14.
        if (isUnset(cfg.getGateway())) {
            oif->getMigrationWarningList().addWarning(
                13,
                prefix(moduleText(module)) +
                    tr("The IP address of %1 must be set to have web services (%2) working !", comment)
                        .arg(QStringLiteral("gateway"), services),
                QByteArray());
            warned = true;
        }
        if (isUnset(cfg.getDns())) {
            oif->getMigrationWarningList().addWarning(
                14,
                prefix(moduleText(module)) +
                    tr("The IP address of %1 must be set to have web services (%2) working !", comment)
                        .arg(QStringLiteral("DNS"), services),
                QByteArray());
            warned = true;
        }
    }
    return !warned;
}

// Gives a parent to modules that have none. Masters are skipped, door stations go to the network
// module that lists them, and other modules go to the master that lists them or else to the first
// master.
void MyOifFileMigration::assignParentModules(MyOifManager *oif, bool *changed)
{
    // Without a master the step ends here, before any door station is looked at and before the
    // modified mark, even if *changed is already true.
    const QList<MyBaseHuvNgModule *> masters = mastersInListOrder(oif);
    if (masters.isEmpty())
        return;
    bool own = false;
    const QList<QBaseModule *> networkModules =
        oif->getModulesOfType(QBaseModuleDefs::ModuleType(kNetworkModule));
    const QList<QBaseModule *> modules = oif->getModuleList();
    // A parent serial that names no module of the installation is let go
    // when the relations are resolved: such a module has no parent, and is
    // given one here as on every later open.
    QSet<quint32> serials;
    for (const QBaseModule *module : modules)
        serials.insert(module->getSerial());
    for (QBaseModule *module : modules) {
        const quint32 parent = module->getParent().first;
        // A parent serial of 0 or one absent from the set is treated as no parent. With modules 10
        // and 20, a parent of 30 leads to a new assignment and a parent of 10 is kept.
        if ((parent != 0 && serials.contains(parent)) || QBaseModuleDefs::isMasterModule(module->getModuleType()))
            continue;
        if (int(module->getModuleType()) == kDoorStation) {
            if (networkModules.isEmpty()) {
                oif->getMigrationWarningList().addWarning(
                    2, prefix(moduleText(module)) + tr("Not linked to any interface module !"), QByteArray());
                continue;
            }
            // The first network module listing the serial as a child becomes the parent. If none
            // lists it, the door station stays without a parent and no warning is added.
            for (QBaseModule *network : networkModules) {
                if (network->getChildList().contains(module->getSerial())) {
                    module->setParent(network);
                    own = true;
                    break;
                }
            }
            // Keeps door stations out of the master search below, so they do not fall back to the
            // first master.
            continue;
        }
        // A module a master already lists as its child is only linked back:
        // the file keeps that bond, so the installation is unchanged.
        MyBaseHuvNgModule *holder = nullptr;
        // The children lists are searched before the fallback, otherwise a module known to the
        // second master would be handed to the first.
        for (MyBaseHuvNgModule *master : masters) {
            if (master->getChildList().contains(module->getSerial())) {
                holder = master;
                break;
            }
        }
        if (holder) {
            module->setParentModule(holder);
            continue;
        }
        // the first master in the order of the module list
        module->setParentModule(masters.first());
        // Reached by the fallback alone, as linking back to a holder has already moved on to the
        // next module.
        own = true;
    }
    if (changed && own)
        *changed = true;
    // As in the send-on-change step, a true brought in by the caller is enough to mark the
    // installation.
    if ((changed && *changed) || own)
        oif->setModified(true);
}

bool MyOifFileMigration::usesWebServices(const MyOifManager *oif)
{
    // A null installation and missing global parameters both end as null here and give false.
    const MyParamGlobal *global = oif ? oif->getParamGlobal() : nullptr;
    if (!global)
        return false;
    // One enabled service suffices; of the cloud modes, just the value 1 counts as using web
    // services.
    return global->getDynDns().isEnabled() || global->getNtpInfo().isEnabled() || global->getCloudMode() == 1;
}
