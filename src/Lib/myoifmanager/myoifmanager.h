#ifndef MYOIFMANAGER_H
#define MYOIFMANAGER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QVersionNumber>

#include <functional>
#include <memory>

#include "ModuleObj/qbasemoduledefs.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarsysobj.h"
#include "status/mystatusdata.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/mymigrationwarninglist.h"

class QBaseModule;
class MyBaseHuvNgModule;
class QBaseIo;
class QVarObj;
class QAmbGroupObj;
class QAmbScene;
class QZoneObj;
class MyCloudNotificationObj;
class QBaseLink;
class MyAbstractObject;
class MyRoomObject;
class MyScreenLayoutSet;
class QHorlObj;
class MyHorlAstroObj;
class QCameraObj;
class QCamIo;
class QPeriodicObj;
class MyCardAccessItem;
class MyIoUsageIndex;
class MyReferenceIndex;
class MyParamGlobal;
class MyGlobalData;
class MyAppInformation;
class QRegulationLink;
class QTempIo;
class QTextCodec;
class QUrl;

// The open installation: every module of the bus with its IOs, the free-standing
// objects of the logic, the house layout, the installation-wide parameters and
// global data, the access cards and the application header. Everything else
// reaches the model through it. GUI thread only.
class MyOifManager : public QObject
{
    Q_OBJECT

public:
    MyOifManager();
    ~MyOifManager() override;

    // Back to the constructed state (the two system variables stay).
    void clear();

    static QVersionNumber currentOifVersion();
    static QString libraryVersionText();
    // Registers every value type of the model whose name is not known yet,
    // in a fixed order; answers the names it registered (none once all are
    // known).
    static QList<QByteArray> registerMetaTypes();

    // --- module registry ---------------------------------------------------
    // The installation holds the module from now on: it is freed with the
    // installation or through its changes (MyOifChanges), never by a caller.
    void addModule(QBaseModule *module);
    void updateModuleHashes();
    void fillQBaseModuleInChildList();

    const QList<QBaseModule *> &getModuleList() const { return m_modules; }
    const QHash<quint32, QBaseModule *> &getModuleHash() const { return m_moduleHash; }
    const QHash<quint16, QBaseModule *> &getModuleOv2Hash() const { return m_moduleOv2Hash; }
    const QHash<quint32, MyBaseHuvNgModule *> &getMasterModuleHash() const { return m_masterHash; }
    QBaseModule *getMainMaster() const { return m_mainMaster; }
    void setMainMaster(QBaseModule *master) { m_mainMaster = master; }

    // --- lookups (null or empty when nothing matches; never log) -----------
    QBaseModule *getModuleBySerial(const quint32 &serial) const;
    QBaseModule *getModuleByOv2Offset(quint16 offset) const;
    QBaseModule *getModuleAt(int index) const;
    QList<QBaseModule *> getModulesOfType(QBaseModuleDefs::ModuleType type) const;
    QList<QBaseModule *> getModulesOfTypes(const QList<QBaseModuleDefs::ModuleType> &types,
                                           bool firstOnly = false) const;
    QList<QBaseModule *> getModbusDeviceModules() const;
    QBaseModule *getModbusModuleBySerial16(quint32 key) const;
    // The first Modbus interface module (type 53) whose serial's low 16 bits
    // are bits 8 to 23 of the device serial; null when there is none.
    QBaseModule *getInterfaceModuleForSerial(quint32 deviceSerial) const
    {
        return getModbusModuleBySerial16(deviceSerial);
    }
    // Every temperature sensor (IO type 8) of every module, in module and IO order.
    QList<QTempIo *> getTempIoList() const;
    QList<QBaseModule *> getUpdatableModules() const;
    QList<QBaseModule *> getIpModules() const;
    QList<QBaseModule *> getModulesUsingIo(QBaseIo *io) const;

    QBaseIo *getIoByOv2Offset(quint16 offset) const;
    // What getIoByOv2Offset answers for every number, from a fresh index
    // (null where it finds none): for a pass that looks up many numbers while
    // no IO is made, destroyed or renumbered (QBaseIo::layoutStamp).
    QVector<QBaseIo *> iosByOv2Offset() const;
    QBaseIo *getIoByTable(quint8 kind, quint16 offset) const;

    QMemoObj *getMemoAt(int index) const;
    int getNumberOfMemo() const { return m_memos.size(); }
    const QList<QMemoObj *> &getMemoList() const { return m_memos; }
    QMemoObj *getMemoBySerial(quint32 serial) const;
    QMemoObj *getMemoByOv2Offset(int offset) const;
    QList<QMemoObj *> getMemosContainingIo(QBaseIo *io) const;

    const QList<QZoneObj *> &getZoneList() const { return m_zones; }
    QZoneObj *getZoneBySerial(quint32 serial) const;
    QZoneObj *getZoneByOv2Offset(const int &offset) const;
    QList<QZoneObj *> getZonesContainingIo(QBaseIo *io) const;

    const QList<QVarObj *> &getVariableList() const { return m_variables; }
    QVarObj *getVariableByOv2Offset(quint32 offset) const;
    QVarObj *getVariableByOv2Offset16(quint16 offset) const;
    QVarObj *getVariableAt(quint32 index) const;

    const QList<QAmbGroupObj *> &getAmbGroupList() const { return m_ambGroups; }
    QAmbScene *getAmbSceneBySerial(quint32 serial) const;
    QAmbScene *getAmbSceneByOv2Offset(int offset) const;
    QList<QAmbScene *> getAllAmbScenes() const;
    QList<QAmbGroupObj *> getAmbGroupsContainingIo(QBaseIo *io) const;

    const QList<QVarSysObj *> &getVarSysList() const { return m_varSys; }
    QVarSysObj *getVarSysByOv2Offset(quint32 offset) const;
    QVarSysObj *getVarSysByType(const QVarSysObj::EnumVarSys &type) const;
    QVarSysObj *getVarSysAt(quint32 index) const;

    QHash<QByteArray, QSharedPointer<MyCardAccessItem>> getCardAccessHash() const { return m_cards; }

    // --- clocks, cameras, periodic events, cloud notifications ------------
    const QList<QHorlObj *> &getHorlObjList() const { return m_clocks; }
    QHorlObj *getClockBySerial(quint32 serial) const;
    QHorlObj *getClockByOv2Offset(int offset) const;
    QHorlObj *getClockFromOv2Offset(int offset) const { return getClockByOv2Offset(offset); }
    // The sunrise and sunset clocks of the installation's city: created for a
    // new installation (force), repaired after a load; true when it changed one.
    bool createSystemClocks(bool force);
    QList<MyHorlAstroObj *> getAstroClocks() const;
    const QList<QCameraObj *> &getCameraList() const { return m_cameras; }
    // The camera IOs of every module, in module and IO order; built anew on
    // every call, owns nothing.
    QList<QCamIo *> getCamIoList() const;
    // Takes over the given cameras; the installation's own cameras of the
    // old list that are not in the new one are deleted. As appendCamera, it
    // leaves a camera of a camera IO out.
    void setCameraList(const QList<QCameraObj *> &cameras);
    const QList<QPeriodicObj *> &getPeriodicList() const { return m_periodics; }
    MyCloudNotificationObj *addCloudNotification();
    MyCloudNotificationObj *createCloudNotification() { return addCloudNotification(); }
    void appendCloudNotification(MyCloudNotificationObj *notification);
    void deleteCloudNotification(MyCloudNotificationObj *notification);
    QList<MyCloudNotificationObj *> &getCloudNotificationList() { return m_notifications; }
    QList<MyCloudNotificationObj *> &getNotificationList() { return m_notifications; }
    // Takes over the given notifications; those of the old list that are not
    // in the new one are deleted.
    void setCloudNotificationList(const QList<MyCloudNotificationObj *> &notifications);

    // Walk over every IO position of every module, in list order; see the .cpp.
    QBaseIo *GetNextBaseIo(bool first);

    // --- accessors ---------------------------------------------------------
    MyParamGlobal *getParamGlobal() const { return m_paramGlobal.get(); }
    MyGlobalData *getGlobalData() const { return m_globalData.get(); }
    MyHouseLayout &getHouseLayout() { return m_houseLayout; }
    // Sensor and clock pages of the default touch-screen layout.
    const QList<MyAbstractObject *> &getSensorList() const { return m_sensorList; }
    const QList<QHorlObj *> &getClockList() const { return m_clockList; }

    // --- touch-screen layouts (myoifmanager_screens.cpp) -------------------
    // Rebuilds the default layout (house objects, sensor and clock pages)
    // from the installation's objects.
    void createDefaultScreenLayout();
    // Take the object out of the own layouts of every touch screen, whether
    // or not it shows them now: a screen keeps them for when it does again.
    // The default layout is rebuilt instead. The bool forms answer true.
    void deleteFromScreen(QBaseIo *io);
    bool deleteFromScreen(QBaseModule *module);
    bool deleteFromScreen(QMemoObj *memo);
    bool deleteFromScreen(QZoneObj *zone);
    bool deleteFromScreen(QAmbScene *scene);
    bool deleteFromScreen(QVarObj *variable);
    bool deleteFromScreen(QHorlObj *clock);
    // An object being deleted leaves the conditions that test it and the
    // default layout (its house items and sensor page); the links that act
    // on it are the caller's to refuse or delete first.
    void releaseReferencesTo(QBaseIo *io) { releaseConditionsAndDefaultLayout(io); }
    void releaseReferencesTo(QMemoObj *memo) { releaseConditionsAndDefaultLayout(memo); }
    void releaseReferencesTo(QAmbScene *scene) { releaseConditionsAndDefaultLayout(scene); }
    void releaseReferencesTo(QZoneObj *zone) { releaseConditionsAndDefaultLayout(zone); }
    // The links and regulation links whose conditions test the object, each
    // as its tree node describes it, in the order of the installation: a
    // group or a scene they test is not deleted, or they would run without
    // the condition.
    QStringList linksTesting(const QMemoObj *memo) const { return linksTestingObject(memo); }
    QStringList linksTesting(const QAmbScene *scene) const { return linksTestingObject(scene); }
    // A touch screen's own house layout places the IO.
    bool isInScreenLayout(QBaseIo *io) const;
    // The touch screens whose own house layout shows the group, in module order.
    QList<QBaseModule *> screensShowing(QMemoObj *memo) const;
    // Every module IO placed in the room.
    QList<QBaseIo *> collectIoInRoom(const MyRoomObject &room) const;
    MyMigrationWarningList &getMigrationWarningList() { return m_migrationWarnings; }
    QVersionNumber getOifVersion() const { return m_oifVersion; }
    QString getFilePath() const { return m_filePath; }
    void setFilePath(const QString &path) { m_filePath = path; }
    QString getHouseName() const { return m_houseName; }
    void setHouseName(const QString &name) { m_houseName = name; }
    MyAppInformation &getAppInformation() { return *m_appInformation; }
    void setAppInformation(const MyAppInformation &info);
    void setAppName(const QString &name);
    QTextCodec *getCodec() const { return m_codec; }
    void setCodec(QTextCodec *codec) { m_codec = codec; }
    const bool &isModified() const { return m_modified; }
    void setModified(bool value);
    const bool &isConverted() const { return m_converted; }
    void setConverted(bool value) { m_converted = value; }
    // Bytes of the file the installation was last opened from or saved to:
    // a save makes room for about as much at once.
    qint64 getFileSizeHint() const { return m_fileSizeHint; }
    void setFileSizeHint(qint64 bytes) { m_fileSizeHint = bytes; }

    // --- free-standing objects ---------------------------------------------
    QMemoObj *addMemo(QMemoObj::EnumMemoType type);
    // DALI memo groups: first the memos marked to come first, then every memo
    // not marked to avoid them.
    void assignHardwareGroups();
    void dropHardwareGroups();
    // The file reader hands over the objects it built; the installation owns
    // them from then on. Nothing is marked modified.
    void appendMemo(QMemoObj *memo);
    QZoneObj *addZone();
    void appendZone(QZoneObj *zone);
    void appendVariable(QVarObj *variable);
    void appendAmbGroup(QAmbGroupObj *group);
    void appendClock(QHorlObj *clock);
    // The list holds the free cameras, as an open makes it: the file gives a
    // station's camera back to its camera IO only, and one in the list would
    // be gone after a save and reopen and outlive its module. Such a camera
    // is left out, with a warning.
    void appendCamera(QCameraObj *camera);
    void appendPeriodic(QPeriodicObj *periodic);
    // Take an object out of its list without deleting it; false when it is
    // not there. The caller owns it afterwards.
    bool takeMemo(QMemoObj *memo);
    bool takeZone(QZoneObj *zone);
    bool takeAmbGroup(QAmbGroupObj *group);
    // Moves a clock or periodic event to the place of `target` in its list
    // (the front without one); false when either is not in the list.
    bool moveClock(QHorlObj *clock, QHorlObj *target);
    bool movePeriodic(QPeriodicObj *periodic, QPeriodicObj *target);
    // Removes the object from its list and deletes it; false when it is not there.
    bool deleteClock(QHorlObj *clock);
    bool deletePeriodic(QPeriodicObj *periodic);
    void addCardAccessItem(const QByteArray &key, QSharedPointer<MyCardAccessItem> card);
    void removeCardAccessItem(const QByteArray &key);
    // A link of the given access-control IO (or of every access-control IO when
    // none is given) carries the card key.
    bool isCardUsed(const QPair<QByteArray, QBaseIo *> &keyAndIo) const;

    // Lua Modbus items of the listed Modbus devices, `leftOut` excepted.
    static int countLuaModbusItems(const QList<QBaseModule *> &modules, const QBaseModule *leftOut);

    static bool containsAbstractObject(const QList<MyAbstractObject *> &list, const MyAbstractObject &object);
    // OV2 offset of an object as the link records refer to it by table kind;
    // -1 for a kind the object's class does not answer for, or a null object.
    static int getOv2OffsetOf(quint8 kind, const QBaseIo *io);
    static int getOv2OffsetOf(quint8 kind, const QMemoObj *memo);
    static int getOv2OffsetOf(quint8 kind, const QAmbScene *scene);

    // --- module factory ----------------------------------------------------
    bool CreateModuleItem(QBaseModuleDefs::ModuleType type, quint32 number, QVersionNumber version,
                          quint8 unused = 0);
    // The lowest number of the type that no module of the installation holds
    // and that is not among the serials the caller has reserved (modules it
    // made and has not added yet).
    quint32 getFreeSerial(QBaseModuleDefs::ModuleType type, const QSet<quint32> &reserved = {}) const;
    int getNextVirtualNumber(QBaseModuleDefs::ModuleType type) const;
    int getFreeModuleOv2Offset() const;
    bool needsAppFiles() const;
    static quint8 getModuleTypeFromHostName(QString &host);
    static quint32 getSerialFromHostName(QString &host);
    static quint8 getModuleTypeFromUrl(const QUrl &url);
    static quint32 getSerialFromUrl(const QUrl &url);

    // --- link factory: the new link is not attached to its input -----------
    QBaseLink *CreateNewLinkItem(QBaseIo *input, QBaseIo *output);
    QBaseLink *CreateNewLinkItem(QBaseIo *input, QMemoObj *output);
    QBaseLink *CreateNewLinkItem(QBaseIo *input, QVarObj *output);
    QBaseLink *CreateNewLinkItem(QBaseIo *input, QAmbScene *output);
    QBaseLink *CreateNewLinkItem(QBaseIo *input, QZoneObj *output);
    QBaseLink *CreateNewLinkItem(QBaseIo *input, QVarSysObj *output);
    QBaseLink *CreateNewLinkItem(QBaseIo *input, MyCloudNotificationObj *output);
    QBaseLink *CreateNewLinkItem(QHorlObj *input, QBaseIo *output);
    QBaseLink *CreateNewLinkItem(QHorlObj *input, QMemoObj *output);
    QBaseLink *CreateNewLinkItem(QHorlObj *input, QVarObj *output);
    QBaseLink *CreateNewLinkItem(QHorlObj *input, QAmbScene *output);
    QBaseLink *CreateNewLinkItem(QHorlObj *input, QZoneObj *output);
    QBaseLink *CreateNewLinkItem(QHorlObj *input, QVarSysObj *output);
    QBaseLink *CreateNewLinkItem(QHorlObj *input, MyCloudNotificationObj *output);
    QBaseLink *CreateNewLinkItem(QPeriodicObj *input, QBaseIo *output);
    QBaseLink *CreateNewLinkItem(QPeriodicObj *input, QMemoObj *output);
    QBaseLink *CreateNewLinkItem(QPeriodicObj *input, QVarObj *output);
    QBaseLink *CreateNewLinkItem(QPeriodicObj *input, QAmbScene *output);
    QBaseLink *CreateNewLinkItem(QPeriodicObj *input, QZoneObj *output);
    QBaseLink *CreateNewLinkItem(QPeriodicObj *input, QVarSysObj *output);
    QBaseLink *CreateNewLinkItem(QPeriodicObj *input, MyCloudNotificationObj *output);

    // --- usage queries (myoifmanager_usage.cpp): read-only, over every place
    // an object can be referred to
    bool isIoUsed(const QBaseIo *io) const;
    bool isIoUsedInLinks(QBaseIo *io) const;
    bool isIoInRegulLinks(QBaseIo *io) const;
    bool isSlaveSensor(QTempIo *sensor) const;
    bool isIoInCondition(QBaseIo *io) const;
    bool isIoInMemo(QBaseIo *io) const;
    bool isIoInAmbGroup(QBaseIo *io) const;
    bool isIoInZone(QBaseIo *io) const;
    bool isIoInPeriodicLinks(QBaseIo *io) const;
    bool isIoUsedByModule(QBaseIo *io) const;
    bool isModuleUsed(QBaseModule *module) const;
    // As isIoUsed and isModuleUsed, leaving out the touch screens' own house
    // layouts and sensor pages: what deletes an IO or a module takes it off
    // them (deleteFromScreen) and names the screens that showed it.
    bool isIoUsedApartFromScreens(const QBaseIo *io) const;
    bool isModuleUsedApartFromScreens(QBaseModule *module) const;
    // The one usage index the queries above answer from: made on the first
    // question and kept while the installation is unchanged. Everything that
    // changes what refers to what marks the installation modified, which
    // drops it; so do the installation's own additions and removals.
    const MyIoUsageIndex &usageIndex() const;
    // Every reference the reference check walks, walked once as the usage
    // index, for the questions of the installation's changes (MyOifChanges).
    const MyReferenceIndex &referenceIndex() const;
    // A Modbus interface (type 53) that a Modbus device of the installation is bound to.
    bool isInterfaceOfModbusDevices(const QBaseModule *module) const;
    // The touch screens whose own house layout or sensor page shows the IO,
    // or one of the module's IOs, in module order.
    QList<QBaseModule *> screensShowing(const QBaseIo *io) const;
    QList<QBaseModule *> screensShowingIosOf(const QBaseModule *module) const;
    // The modules' descriptions, one each, as the installer reads them.
    static QStringList descriptionsOf(const QList<QBaseModule *> &modules);
    // With one master alone the installation still counts as new.
    bool isEmpty(bool masterInUse) const;
    bool isVariableUsed(QVarObj *variable) const;
    bool isCameraUsed(QCameraObj *camera) const;

    // Links of the module IOs, clocks, periodic events, variables and system
    // variables, in that order, whose output is the object.
    QList<QBaseLink *> searchLinksWithIo(QBaseIo *io) const;
    QList<QBaseLink *> searchLinksWithMemo(QMemoObj *memo) const;
    QList<QBaseLink *> searchLinksWithAmbScene(QAmbScene *scene) const;
    QList<QBaseLink *> searchLinksWithVar(QVarObj *variable) const;
    QList<QBaseLink *> searchLinksWithVarSys(QVarSysObj *varSys) const;
    QList<QBaseLink *> searchLinksWithZone(QZoneObj *zone) const;
    QList<QBaseLink *> searchLinksWithCloudNotif(MyCloudNotificationObj *notif) const;
    // Links with a condition on the object (memos and scenes: links of the
    // module IOs, clocks and periodic events only).
    QList<QBaseLink *> searchCondition(QBaseIo *io) const;
    QList<QBaseLink *> searchCondition(QVarObj *variable) const;
    QList<QBaseLink *> searchCondition(QVarSysObj *varSys) const;
    QList<QBaseLink *> searchCondition(QMemoObj *memo) const;
    QList<QBaseLink *> searchCondition(QAmbScene *scene) const;
    QList<QRegulationLink *> searchRegulLinksWithIo(QBaseIo *io) const;
    QList<QRegulationLink *> searchRegulLinksWithMemo(QMemoObj *memo) const;
    // In one pass, every memo for which searchLinksWithMemo,
    // searchRegulLinksWithMemo or searchCondition finds something.
    QSet<const QMemoObj *> memosNamedByLinks() const;
    QList<QRegulationLink *> searchRegulLinksWithVar(QVarObj *variable) const;
    QList<QRegulationLink *> searchRegulCondition(QBaseIo *io) const;
    QList<QTempIo *> searchSlaveSensor(QTempIo *sensor) const;
    // Links of the module IOs, clocks and periodic events.
    QList<QBaseLink *> searchOtherLinksWithOutputIo(QBaseIo *io, QBaseLink *leftOut) const;
    QList<QBaseLink *> searchLinksOfType(int linkType) const;

    // The layouts a touch screen keeps of its own, which name IOs as the
    // installation's default layout does.
    struct ScreenLayouts {
        MyHouseLayout *houseLayout = nullptr;
        QList<MyAbstractObject *> sensorLayout;   // entries owned by the screen
    };
    // Fills the own layouts of a touch screen; false for any other module.
    using ScreenLayoutFinder = bool (*)(QBaseModule *module, ScreenLayouts &layouts);
    // Replaces the finder of the touch-screen classes; null restores it.
    static void setScreenLayoutFinder(ScreenLayoutFinder finder);
    // The own layouts of a touch screen, through the finder in place.
    static bool findScreenLayouts(QBaseModule *module, ScreenLayouts &layouts);

    // --- followers (myoifmanager_followers.cpp)
    // Follower memos for the LEDs that follow their key's first output;
    // the number of memos created.
    int createFollowers();
    // Clears the IO's follow reference; answers the follower memo deleted
    // with it (an identity only, never to be dereferenced) or null.
    QMemoObj *deleteFollower(QBaseIo *io);
    int deleteFollowers();
    int deleteUnusedFollowers();
    // The module IO, variable or system variable that names the IO or the
    // memo as its follower.
    QBaseIo *getBaseIoFollowed(QBaseIo *io) const;
    QBaseIo *getBaseIoFollowed(QMemoObj *memo) const;
    // The same over the module IOs only.
    QBaseIo *getIoFollowedByIo(QBaseIo *io) const;
    QBaseIo *getIoFollowedByMemo(QMemoObj *memo) const;
    static bool isFollowerIo(QBaseIo *io);
    static bool isOnChangeIo(QBaseIo *io);
    static QBaseIo *getOnChangeIoOfMemo(QMemoObj *memo);
    static QBaseIo *getOnChangeIoOfAmbScene(QAmbScene *scene);
    QBaseIo *getBaseIoOnChange(QBaseIo *io) const;

    // --- status ------------------------------------------------------------
    void resetAllStatus();
    QList<QSharedPointer<MyStatusData>> collectAllStatus(const quint32 &kind) const;
    void setDayNightVarSys(bool day);

signals:
    void modified(bool value);
    void moduleStatusChanged(QSharedPointer<MyStatusData> newStatus, bool ignoreLedFollower = false);
    void sensorIoStatusChanged(QSharedPointer<MyStatusData> newStatus);

public slots:
    void cb_moduleStatusUpDate(MyStatusData newStatus, bool ignoreLedFollower = false);

private slots:
    void cb_modification_occured();

private:
    // A module leaves the installation through its changes, which ask every
    // use first; the tests take one out by hand to build a damaged
    // installation.
    friend class MyOifChanges;
    friend class MyIoUsageIndex;
    friend struct MyOifManagerTestAccess;
    QBaseModule *takeModule(QBaseModule *module);
    // A variable leaves the installation through its changes, which ask
    // every use first: the variable is the caller's afterwards.
    bool takeVariable(QVarObj *variable);
    // The installation no longer lists the IO itself: it is the caller's.
    static QBaseIo *letGo(QBaseIo *io);
    // Moves every reference to `oldIo` onto `newIo`; the links `oldIo` owns
    // stay with it. False when either is null. An IO gives its place to
    // another through the changes.
    bool replaceIo(QBaseIo *oldIo, QBaseIo *newIo);
    void markModified();
    void invalidateObjectIndexes() const;
    void dropUsageIndex() const;
    void rebuildIoIndex() const;
    void rebuildMemoIndex() const;
    void rebuildVariableIndex() const;
    void rebuildSceneIndex() const;
    void rebuildClockIndex() const;
    MyHorlAstroObj *createSystemClock(quint8 kind);
    QBaseIo *ioFromIndexEntry(quint16 offset) const;
    // The own layouts of every touch screen, in module order; a screen of the
    // wrong class is left out with a warning.
    QList<MyScreenLayoutSet *> screenLayoutSets() const;
    bool ioUsed(QBaseIo *io, bool screenLayoutsToo) const;
    void deleteFollowerMemo(QMemoObj *memo);

    QList<QBaseModule *> m_modules;
    QList<QMemoObj *> m_memos;
    QList<QVarObj *> m_variables;
    QList<QHorlObj *> m_clocks;
    QList<QAmbGroupObj *> m_ambGroups;
    QList<QCameraObj *> m_cameras;             // free cameras only
    QList<QPeriodicObj *> m_periodics;
    QList<QVarSysObj *> m_varSys;
    MyHouseLayout m_houseLayout;
    QList<MyAbstractObject *> m_sensorList;   // owned
    QList<QHorlObj *> m_clockList;             // the clocks belong to the installation
    QList<MyCloudNotificationObj *> m_notifications;
    std::unique_ptr<MyParamGlobal> m_paramGlobal;
    std::unique_ptr<MyGlobalData> m_globalData;
    MyMigrationWarningList m_migrationWarnings;
    QVersionNumber m_oifVersion;
    QString m_filePath;
    QString m_houseName;
    std::unique_ptr<MyAppInformation> m_appInformation;
    QBaseModule *m_mainMaster = nullptr;
    QHash<quint32, MyBaseHuvNgModule *> m_masterHash;
    QHash<quint32, QBaseModule *> m_moduleHash;
    QHash<quint16, QBaseModule *> m_moduleOv2Hash;
    QHash<QByteArray, QSharedPointer<MyCardAccessItem>> m_cards;
    QSet<const QBaseModule *> m_registeredModules;
    bool m_modified = false;
    bool m_converted = false;
    qint64 m_fileSizeHint = 0;
    QTextCodec *m_codec = nullptr;

    // Walk state of GetNextBaseIo, one per installation.
    bool m_ioWalkRunning = false;
    int m_ioWalkModule = 0;
    int m_ioWalkIo = 0;

    // Indexes that keep the file reader's per-link lookups linear. They hold
    // positions, never pointers to objects the installation does not own
    // directly, and every hit is checked against the live object, so a stale
    // entry costs a rebuild, never a wrong or dangling answer.
    struct IoPosition {
        QBaseModule *module = nullptr;
        int ioIndex = 0;
    };
    // by OV2 offset, up to the highest one an IO holds
    mutable QVector<IoPosition> m_ioIndex;
    mutable bool m_ioIndexValid = false;
    // set while clear() takes every module out: no module is left to point
    // to the one taken, so none is looked at
    bool m_takingAll = false;
    void releaseRelationsTo(const QBaseModule *module);
    void forgetInDefaultLayout(const QBaseModule *module);
    void releaseConditionsAndDefaultLayout(const void *object);
    QStringList linksTestingObject(const void *object) const;
    // Every link and regulation link that can hold conditions, in the order
    // of the installation.
    void visitConditionHolders(const std::function<void(QBaseLink *)> &link,
                               const std::function<void(QRegulationLink *)> &regulation) const;
    mutable QHash<int, int> m_memoIndex;
    mutable bool m_memoIndexValid = false;
    mutable QHash<int, int> m_variableIndex;
    mutable bool m_variableIndexValid = false;
    mutable QHash<int, QPair<int, int>> m_sceneIndex;
    mutable bool m_sceneIndexValid = false;
    mutable QHash<int, int> m_clockIndex;
    mutable bool m_clockIndexValid = false;
    QList<QZoneObj *> m_zones;
    mutable QHash<int, int> m_zoneIndex; // OV2 offset to position, checked on every hit
    mutable std::unique_ptr<MyIoUsageIndex> m_usageIndex;
    mutable std::unique_ptr<MyReferenceIndex> m_referenceIndex;
};

#endif // MYOIFMANAGER_H
