#ifndef MYOIFFILEMIGRATION_H
#define MYOIFFILEMIGRATION_H

#include <QCoreApplication>
#include <QVersionNumber>

#include "ModuleObj/qbasemoduledefs.h"

class MyOifManager;

// Brings installations of older files up to date, and names the firmware
// versions of bus modules that have known faults. Static operations only.
class MyOifFileMigration
{
    Q_DECLARE_TR_FUNCTIONS(MyOifFileMigration)

public:
    MyOifFileMigration() = delete;

    // Brings an installation just read from a file of table-set version
    // `fileVersion` up to date and collects the warnings of what changed or
    // must be checked; true when it changed the installation.
    static bool migrate(MyOifManager *oif, const quint32 &fileVersion);
    // True when the installation reaches a web service: dynamic DNS, time
    // from NTP or the cloud; its masters then need a gateway and a DNS.
    static bool usesWebServices(const MyOifManager *oif);

    // Change steps: true (and the installation marked modified) when they
    // changed something.
    static bool migrateIn10VBetweenLinks(MyOifManager *oif);
    static bool migratePowerSupplyIos(MyOifManager *oif);
    static bool migrateSetPointIncrements(MyOifManager *oif);
    static bool hideInputsInHouseLayout(MyOifManager *oif);
    static bool disableBeamTalkService(MyOifManager *oif);
    static bool updateRegisterDescriptions(MyOifManager *oif);
    // Change steps that set *changed when they change something.
    static void updateSendOnChangeFlags(MyOifManager *oif, bool *changed);
    static void assignParentModules(MyOifManager *oif, bool *changed);

    // Checks: warnings only.
    static void checkTemperatureProfiles(MyOifManager *oif);
    static void checkDmxGroups(MyOifManager *oif);
    static void checkLuaConstants(MyOifManager *oif);
    // True when it warned that a DMX module's firmware is too old.
    static bool checkKyb02Versions(MyOifManager *oif);
    // False when it warned that an IP module lacks its gateway or DNS server
    // while web services are used; `used` receives isWebServicesUsed.
    static bool checkWebServicesAddresses(MyOifManager *oif, bool *used);
    static bool isWebServicesUsed(MyOifManager *oif);

    // A module of this type and version may overflow its receive buffer;
    // `minimum` always receives the first version free of it (0: none).
    static bool hasBufferOverflowRisk(const QBaseModuleDefs::ModuleType &type, const QVersionNumber &version,
                                      QVersionNumber &minimum);
    // A module of this type and version may lose its serial.
    static bool canSerialBeCorrupted(const QBaseModuleDefs::ModuleType &type, const QVersionNumber &version,
                                     QVersionNumber &minimum);
};

#endif // MYOIFFILEMIGRATION_H
