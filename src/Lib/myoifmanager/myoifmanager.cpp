/*
 * Builds, empties and frees the open installation, takes in its free-standing objects, and makes
 * the model's value types known to Qt. The destructor reuses clear(), which leaves only the system
 * variables to free. In clear() the order counts: cameras go before modules, and look-ups and
 * relations are emptied before the modules they point to. An edit goes through markModified() to
 * setModified(), which drops the usage index and tells the slots, while the append methods drop
 * the index only. Objects are held as raw pointers, so each must be listed once.
 */
#include "myoifmanager.h"
#include "myreferenceindex.h"
#include "myiousageindex.h"

#include <QAtomicInt>
#include <QDebug>
#include <QTextCodec>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/mywindio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/mydyndnsitem.h"
#include "ParamObj/myparamdoorstation.h"
#include "ParamObj/myparamokvong.h"
#include "ParamObj/myparamglobal.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/myparamperiodicreset.h"
#include "ParamObj/myparameth.h"
#include "ParamObj/myparamojyw.h"
#include "ParamObj/myparamvoicecontrol.h"
#include "Tools/myovenum.h"
#include "Tools/oifmanager_defines.h"
#include "containers/myaceitem.h"
#include "containers/myntpinfo.h"
#include "containers/myreplacedcardinfo.h"
#include "containers/myscannedcardinfo.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "globalclass/myappinformation.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/mystationclass.h"
#include "globalclass/qnodedata.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "globalclass/mytextitem.h"
#include "globalclass/mywebradioitem.h"
#include "mydimiostatus.h"
#include "myglobaldata.h"
#include "myowejcomboiostatus.h"
#include "myeleciostatus.h"
#include "globalclass/myeventlogitem.h"
#include "ParamObj/myparamvoxal02module.h"
#include "myowoskefaiostatus.h"
#include "mysoundiostatus.h"
#include "IoObj/myrgbwio.h"
#include "IoObj/qmemoobj.h"
#include "filereader/myoifqtdatarecords.h"
#include "status/mystatusdata.h"
#include "IoObj/myxwio.h"
#include "status/myclockstatus.h"
#include "ovbytes.h"
#include "status/mycloudstatus.h"

#ifndef BRISALTO_REVISION
// Must be a string literal, since libraryVersionText() passes it to QStringLiteral.
#define BRISALTO_REVISION "dev"
#endif

MyOifManager::MyOifManager()
    : QObject(nullptr),
      m_paramGlobal(new MyParamGlobal),
      m_globalData(new MyGlobalData),
      m_oifVersion(QVersionNumber::fromString(QStringLiteral("42.9.0"))),
      m_appInformation(new MyAppInformation)
{
    m_codec = OvBytes::codecByName("Windows-1252");
    registerMetaTypes();
    m_houseName = tr("House");
    m_appInformation->setVersion(m_oifVersion);
    // Made once per installation: clear() strips these two but keeps them, so simulation stays at
    // position 0 and day/night at position 1.
    m_varSys.append(new QVarSysObj(QVarSysObj::VARSYS_SIMULATION));
    m_varSys.append(new QVarSysObj(QVarSysObj::VARSYS_DAY_NIGHT));
    for (QVarSysObj *varSys : qAsConst(m_varSys))
        varSys->m_listedByTheInstallation = true;
    // Set directly rather than through setModified(): no slot can be connected to an object still
    // being constructed.
    m_modified = false;
    m_converted = false;
    m_migrationWarnings.clear();
}

MyOifManager::~MyOifManager()
{
    // Still emits modified(false), so a connected slot can run during the destruction.
    clear();
    // Each one is off the list before it is freed, so the list never holds a dead pointer.
    while (!m_varSys.isEmpty())
        QBaseIo::discard(letGo(m_varSys.takeFirst()));
}

QVersionNumber MyOifManager::currentOifVersion()
{
    return OifManagerDefines::currentOifVersion();
}

// With a current version of 1.2.3 and no revision given by the build, the text is "v1.2.3-dev".
QString MyOifManager::libraryVersionText()
{
    return QStringLiteral("v") + currentOifVersion().toString() + QStringLiteral("-") +
           QStringLiteral(BRISALTO_REVISION);
}

void MyOifManager::clear()
{
    // These two only point to modules that are deleted further down, so they are emptied first and
    // nothing is freed through them.
    m_mainMaster = nullptr;
    m_masterHash.clear();
    m_houseName = tr("House");

    // a camera of a camera IO goes with its module
    while (!m_cameras.isEmpty()) {
        // Done before the modules go: getCamIo() reads the camera, and one that belongs to a
        // camera IO would already be freed with its module. Deleting such a camera here would free
        // it twice.
        QCameraObj *camera = m_cameras.takeFirst();
        if (!camera->getCamIo())
            delete camera;
    }
    // Every module goes: the look-up hashes are emptied first, so that
    // taking each module out does not scan them for its entries.
    m_moduleHash.clear();
    m_moduleOv2Hash.clear();
    m_registeredModules.clear();
    // their relations go first, matched or not, so that taking each module
    // out leaves no pointer to it behind without looking through the others
    for (QBaseModule *module : qAsConst(m_modules)) {
        module->setChildList({});
        module->setParent(nullptr);
    }
    // Spares each removal a search through the remaining modules, which holds only because their
    // relations were cut just above. It must be false again afterwards, or a module later taken
    // out alone would leave pointers to itself in the others. The loop ends because takeModule()
    // shortens m_modules.
    m_takingAll = true;
    while (!m_modules.isEmpty())
        delete takeModule(m_modules.first());
    m_takingAll = false;
    while (!m_memos.isEmpty())
        delete m_memos.takeFirst();
    // Not a plain delete: appendVariable() flagged these as listed by the installation, so they
    // are let go before being discarded.
    while (!m_variables.isEmpty())
        QBaseIo::discard(letGo(m_variables.takeFirst()));

    // The system variables outlive clear(), so what they follow and the links they own must go, as
    // both can name objects freed here.
    for (QVarSysObj *varSys : qAsConst(m_varSys)) {
        varSys->clearFollowedObject();
        varSys->deleteAllLinks();
    }

    while (!m_clocks.isEmpty())
        delete m_clocks.takeFirst();
    // The index maps offsets to positions in the list just emptied.
    m_clockIndexValid = false;
    while (!m_ambGroups.isEmpty())
        delete m_ambGroups.takeFirst();
    while (!m_periodics.isEmpty())
        delete m_periodics.takeFirst();
    while (!m_zones.isEmpty())
        delete m_zones.takeFirst();
    // This index has no validity flag of its own, so it is emptied instead.
    m_zoneIndex.clear();
    while (!m_notifications.isEmpty())
        delete m_notifications.takeFirst();

    // The default screen layout refers to objects that are gone now.
    while (!m_sensorList.isEmpty())
        delete m_sensorList.takeFirst();
    // Only emptied, unlike the sensor page: its clocks belonged to m_clocks and were deleted
    // above, whereas the sensor entries are the page's own.
    m_clockList.clear();

    // Releases this reference only: a card still shared by a copy taken through
    // getCardAccessHash() lives on.
    while (!m_cards.isEmpty())
        m_cards.erase(m_cards.begin());

    m_houseLayout.clearObjects();
    m_houseLayout.clear();
    m_globalData->clear();
    m_moduleHash.clear();
    m_registeredModules.clear();
    invalidateObjectIndexes();
    // A walk under way keeps positions in the old module list, so the next one has to start
    // afresh.
    m_ioWalkRunning = false;

    m_appInformation->clear();
    m_appInformation->setVersion(m_oifVersion);

    // The flag is set and everything is emptied before the signal, so a slot that reads the
    // installation finds it in its final state.
    m_modified = false;
    m_migrationWarnings.clear();
    emit modified(false);
}

// --- accessors ---------------------------------------------------------------

void MyOifManager::setAppInformation(const MyAppInformation &info)
{
    *m_appInformation = info;
}

// Does not mark the installation modified, nor does setAppInformation().
void MyOifManager::setAppName(const QString &name)
{
    m_appInformation->setName(name);
}

void MyOifManager::setModified(bool value)
{
    // a save marks it unmodified with nothing changed, but the file reader
    // too, after it changed everything
    dropUsageIndex();
    // Stored before the signal, so isModified() already answers the new value inside a slot. The
    // signal goes out on every call, even when the value has not changed: a slot that calls
    // setModified() unconditionally would recurse.
    m_modified = value;
    emit modified(value);
    // what a slot asked while the change was told holds only until the
    // caller goes on: a memo is marked as it is made, then filled
    dropUsageIndex();
}

void MyOifManager::markModified()
{
    setModified(true);
}

void MyOifManager::cb_modification_occured()
{
    markModified();
}

// --- free-standing objects ---------------------------------------------------

QMemoObj *MyOifManager::addMemo(QMemoObj::EnumMemoType type)
{
    // The installation owns the memo from here on and clear() deletes it, so the caller only
    // borrows the pointer. Slots told by markModified() see the memo before the caller has filled
    // it.
    auto *memo = new QMemoObj(type);
    m_memos.append(memo);
    markModified();
    return memo;
}

void MyOifManager::appendMemo(QMemoObj *memo)
{
    // Needed here because nothing is marked modified, which would otherwise drop the index. A null
    // or already listed memo is then ignored: listed twice, it would be deleted twice by clear().
    dropUsageIndex();
    if (memo && !m_memos.contains(memo))
        m_memos.append(memo);
}

void MyOifManager::appendVariable(QVarObj *variable)
{
    dropUsageIndex();
    if (variable && !m_variables.contains(variable)) {
        m_variables.append(variable);
        // Set only for a variable that was really added, together with its place in the list.
        variable->m_listedByTheInstallation = true;
    }
}

void MyOifManager::appendAmbGroup(QAmbGroupObj *group)
{
    // Same rules as appendMemo(): the index is dropped, null and duplicates are ignored, and the
    // modified flag stays as it is.
    dropUsageIndex();
    if (group && !m_ambGroups.contains(group))
        m_ambGroups.append(group);
}

void MyOifManager::addCardAccessItem(const QByteArray &key, QSharedPointer<MyCardAccessItem> card)
{
    // A card already held under the same key is replaced, not kept beside the new one.
    m_cards.insert(key, card);
    markModified();
}

void MyOifManager::removeCardAccessItem(const QByteArray &key)
{
    // The null IO asks about every access-control IO. A card that a link still carries is kept
    // without telling the caller. The cast gives the pair its pointer type, which a bare nullptr
    // would not.
    if (isCardUsed(qMakePair(key, static_cast<QBaseIo *>(nullptr))))
        return;
    m_cards.remove(key);
}

// --- meta types --------------------------------------------------------------

namespace {
// Gives the enum the plain void() form the table needs, as qRegisterMetaType() returns an id.
void registerModuleType()
{
    qRegisterMetaType<QBaseModuleDefs::ModuleType>("QBaseModuleDefs::ModuleType");
}

// The model's value types, each by the name that tells whether it is known
// already and the function that registers it with its forms and stream
// operators. Several types that travel together share one function: the
// later names are then known and skipped.
struct MetaTypeEntry {
    // Has to name a type that registerType registers, otherwise the look-up would not recognise
    // the entry as known after the call.
    const char *name;
    void (*registerType)();
};

// Walked from top to bottom, so the order here is the order of registration.
// MyOifQtDataRecords::registerMetaTypes stands in six entries: MyJyw01AssociateModuleListOif
// reaches it first, and each of the other five calls it again only if its name is still unknown at
// its turn.
const MetaTypeEntry kMetaTypes[] = {
    {"QBaseModule*", &QBaseModule::registerMetaTypes},
    {"QBaseModuleDefs::ModuleType", &registerModuleType},
    {"QHovizModule *", &QHovizModule::registerMetaTypes},
    {"QBaseLink*", &QBaseLink::registerMetaTypes},
    {"QNodeData *", &QNodeData::registerMetaTypes},

    {"MyAceItem", &MyAceItem::registerMetaTypes},
    {"MyCardAccessItem", &MyCardAccessItem::registerMetaTypes},
    {"MyWebradioItem", &MyWebradioItem::registerMetaTypes},
    {"MyTempPlageItem", &MyTempPlageItem::registerMetaTypes},
    {"MyTempProfileItem", &MyTempProfileItem::registerMetaTypes},
    {"MyDmxChannelData", &MyDmxChannelData::registerMetaTypes},

    {"MyWindUpdateType", &MyWindIo::registerWindTypes},
    {"MyOwoskefaIoStatus", &MyOwoskefaIoStatus::registerMetaTypes},
    {"MyOwejComboIoStatus", &MyOwejComboIoStatus::registerMetaTypes},
    {"MyJyw01AssociateModuleListOif", &MyOifQtDataRecords::registerMetaTypes},
    {"MyRgbwUpdateType", &MyRgbwIo::registerUpdateType},

    {"MyDoorStationItemForOif", &MyOifQtDataRecords::registerMetaTypes},
    {"MyDoorBirdItem", &MyDoorBirdItem::registerMetaTypes},
    {"MySoundIoStatus", &MySoundIoStatus::registerMetaTypes},
    {"MyStationClass", &MyStationClass::registerMetaTypes},
    {"MyClockStatus", &MyClockStatus::registerMetaTypes},
    {"MyHeatingSetPointType", &QTempIo::registerMetaTypes},

    {"MyParamOkvoNg", &MyParamOkvoNg::registerMetaTypes},
    {"MyParamOkvo0xOif", &MyOifQtDataRecords::registerMetaTypes},
    {"MyParamDoorStation", &MyParamDoorStation::registerMetaTypes},
    {"MyCloudNotificationObj", &MyCloudNotificationObj::registerMetaTypes},
    {"MyParamVoiceControl", &MyParamVoiceControl::registerMetaTypes},
    {"MyParamPeriodicReset", &MyParamPeriodicReset::registerMetaTypes},
    {"MyPowerSupplyIoStatus", &MyPowerSupplyIoStatus::registerMetaTypes},
    {"MyParamNgForOif", &MyOifQtDataRecords::registerMetaTypes},
    {"MyParamNgIoOif", &MyOifQtDataRecords::registerMetaTypes},
    {"MyParamNgModuleOif", &MyOifQtDataRecords::registerMetaTypes},

    {"MyDimIoStatus", &MyDimIoStatus::registerMetaTypes},
    {"MyCloudStatus", &MyCloudStatus::registerMetaTypes},
    {"MyElecIoStatus", &MyElecIoStatus::registerMetaTypes},
    {"MyEventLogItem", &MyEventLogItem::registerMetaTypes},

    {"MyOvEnum::InputPushStatusEvent", &MyOvEnum::registerMetaTypes},
    {"QMemoObj::MemoOption", &QMemoObj::registerMetaTypes},
    {"MyXwIoStatusType", &MyXwIoStatusType::registerMetaTypes},

    // further records the installation file and the status values carry
    {"MyStatusData", &MyStatusData::registerMetaTypes},
    {"MyParamVoxAl02Module", &MyParamVoxAl02Module::registerMetaTypes},
    {"MyNtpInfo", &MyNtpInfo::registerMetaTypes},
    {"MyScannedCardInfo", &MyScannedCardInfo::registerMetaTypes},
    {"MyReplacedCardInfo", &MyReplacedCardInfo::registerMetaTypes},
    {"MyTextItem", &MyTextItem::registerMetaTypes},
    {"MyDynDnsItem", &MyDynDnsItem::registerMetaTypes},
    {"MyParamGlobal", &MyParamGlobal::registerMetaTypes},
    {"MyParamOjyw", &MyParamOjyw::registerMetaTypes},
    {"MyParamEth", &MyParamEth::registerMetaTypes},
    {"MyParamLinkAccessCtrl", &MyParamLinkAccessCtrl::registerMetaTypes},
};
} // namespace

QList<QByteArray> MyOifManager::registerMetaTypes()
{
    // Once every name is known, later calls (each installation and each file
    // reader makes one) have nothing to do: skip the look-ups by name.
    static QAtomicInt allKnown(0);
    // The flag is shared by all installations of the process. The acquire pairs with the release
    // below: a thread that reads 1 also sees the registrations made before it.
    if (allKnown.loadAcquire())
        return {};
    QList<QByteArray> registered;
    for (const MetaTypeEntry &entry : kMetaTypes) {
        // Asked at each entry's turn rather than for all beforehand, because an earlier
        // registerType may have made this name known meanwhile.
        if (QMetaType::type(entry.name) != QMetaType::UnknownType)
            continue;
        entry.registerType();
        // Lists just the name that led to the call, not the other types the same function
        // registered along with it.
        registered.append(entry.name);
    }
    // Set after the whole table: a thread arriving earlier walks the table itself instead of
    // returning while types are still missing.
    allKnown.storeRelease(1);
    return registered;
}
