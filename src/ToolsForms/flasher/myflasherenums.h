#ifndef MYFLASHERENUMS_H
#define MYFLASHERENUMS_H

#include <QObject>

// The updater's enumerations, known to the meta-object system so that the
// logs print their names.
class MyFlasherEnums {
    Q_GADGET
public:
    // Steps of the scan that reads the master and the modules.
    enum EnumTask {
        SubTaskBegin = 0,
        SubTaskMasterVersion = 1,
        SubTaskAppVersion = 2,
        SubTaskMasterTime = 3,
        SubTaskMasterNtp = 4,
        SubTaskGetModBusVersion = 5,
        SubTaskGetModOSVersion = 6,
        SubTaskGetModCloudStatus = 7,
        SubTaskGetModIP = 8,
        SubTaskScanStart = 9,
        SubTaskScanRunning = 10,
        SubTaskScanDone = 11,
        SubTaskDone = 12
    };
    Q_ENUM(EnumTask)

    // A module's place in its update cycle.
    enum EnumModuleState {
        ModuleStateRunning = 0,
        ModuleStateUpdating = 1,
        ModuleStateUncompressing = 2,
        ModuleStateRestarted = 3,
        ModuleStateUnknown = 4,
        ModuleStateAway = 5
    };
    Q_ENUM(EnumModuleState)

    // Combined state of the FTP and STM32 update tasks.
    enum EnumUpdateState { UpdateStateBegin = 0, UpdateStateStarted = 1, UpdateStateDone = 2 };
    Q_ENUM(EnumUpdateState)

    // How far the check of a module's version after its update has got.
    enum EnumUpdatedVersionState {
        VersionStateWaiting = 0,
        VersionStateRequested = 1,
        VersionStateUpgraded = 2,
        VersionStateDowngraded = 3,
        VersionStateInstalled = 4
    };
    Q_ENUM(EnumUpdatedVersionState)

    // Kind tag of the child lines of the tree and the firmware list.
    enum UpdatableItemType { Status = 0, Version = 1 };
    Q_ENUM(UpdatableItemType)

    static QString taskName(EnumTask task);
};

#endif // MYFLASHERENUMS_H
