/*
 * Builds a home installation holding objects of many kinds, finds the nodes of it that have an
 * edit dialog, and plays those dialogs without a user. Control runs from the fixed test
 * surroundings to an open window, a filled site, a save and reopen, and then a list of targets
 * that name nodes by text instead of by pointer. Opening a target turns that text back into a
 * node, starts the edit, and hands the dialog that comes up to a callback. The trees must be drawn
 * before targets are collected or looked up, because both walk the tree items. The dialog runner
 * of the object editors is shared state, set for one played dialog and cleared after it.
 */
#include "tst_dialogroundtrip_site.h"

#include <ctime>

#include <QApplication>
#include <QTest>
#include <QLoggingCategory>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhozmodule.h"
#include "ModuleObj/myethmodule.h"
#include "ParamObj/myethserviceitem.h"
#include "ethform.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamhoz.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/mykyb02module.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/myxwio.h"
#include "ModuleObj/qintdalimodule.h"
#include "ModuleObj/myjoqew01module.h"
#include "ParamObj/qparamgsm.h"
#include "globalclass/qnodedata.h"
#include "ParamObj/myparamglobal.h"
#include "mainwindow.h"
#include "globalclass/mytempplageitem.h"
#include "myglobaldata.h"
#include "mainwindow_objecteditors.h"
#include "mainwindow_paramforms.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "ovclock.h"
#include "../OHOVIZ/hovizimagedb.h"
#include "paramformwindow.h"
#include "windowtesthome.h"
#include "myoifchanges.h"

namespace {

// The node kinds whose data is read as a QBaseIo. A kind left out here gets no "io" identity and
// no per-module grouping of its targets.
bool isIoNode(int nodeType)
{
    return nodeType == 3 || nodeType == 4 || nodeType == 12 || nodeType == 34;
}

// Flattens the menu by recursion in display order. A submenu gives its entries but not its own
// title action, and separators are dropped, so what is returned can be triggered. The menu must
// exist: it is used without a null check.
QList<QAction *> menuEntries(QMenu *menu)
{
    QList<QAction *> out;
    for (QAction *action : menu->actions()) {
        if (action->menu())
            out << menuEntries(action->menu());
        else if (!action->isSeparator())
            out << action;
    }
    return out;
}

// The place counts empty slots too, so it can be passed straight back to getIo(), as modelNode()
// does. The result is -1 when the IO has no parent module or its module does not list it.
int rankInModule(const QBaseIo *io)
{
    QBaseModule *module = io->getParentModule();
    for (int i = 0; module && i < module->getIoCount(); ++i)
        if (module->getIo(i) == io)
            return i;
    return -1;
}

// What names the item's own node through save and reopen.
QString localIdentity(const QTreeWidgetItem *item)
{
    const QNodeData *node = MyTreeWidget::nodeData(item);
    if (!node)
        return QStringLiteral("?");
    const int type = node->getNodeType();
    QBaseIo *io = nullptr;
    QBaseModule *module = nullptr;
    // Module serial in hex plus place in the module: the third IO of module 0x101 under node kind
    // 3 becomes "io3:101:2". An IO without a parent module falls through to the naming by serial
    // or rank below.
    if (isIoNode(type) && node->getData(&io) && io && io->getParentModule())
        return QStringLiteral("io%1:%2:%3").arg(type).arg(io->getParentModule()->getSerial(), 0, 16).arg(rankInModule(io));
    if (type == 2 && node->getData(&module) && module)
        return QStringLiteral("module:%1").arg(module->getSerial(), 0, 16);
    // the objects a name sorts among their like are known by their serial
    QMemoObj *memo = nullptr;
    QAmbScene *scene = nullptr;
    QHorlObj *clock = nullptr;
    QZoneObj *zone = nullptr;
    QVarObj *variable = nullptr;
    const auto serial = [type](quint32 value) { return QStringLiteral("t%1:%2").arg(type).arg(value, 0, 16); };
    if (node->getData(&memo) && memo)
        return serial(memo->getSerial());
    if (node->getData(&scene) && scene)
        return serial(scene->getSerial());
    if (node->getData(&clock) && clock)
        return serial(clock->getSerial());
    if (node->getData(&zone) && zone)
        return serial(zone->getSerial());
    if (node->getData(&variable) && variable)
        return serial(variable->getSerial());
    // What has no serial here is named by its rank among siblings of the same node kind, so
    // siblings of other kinds do not shift it. With siblings of kinds 5, 17, 17, the last one is
    // "t17#1". Adding or removing an earlier sibling of the same kind changes the name.
    int rank = 0;
    const QTreeWidgetItem *parent = item->parent();
    const int count = parent ? parent->childCount() : item->treeWidget()->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        const QTreeWidgetItem *sibling = parent ? parent->child(i) : item->treeWidget()->topLevelItem(i);
        if (sibling == item)
            break;
        const QNodeData *other = MyTreeWidget::nodeData(sibling);
        if (other && other->getNodeType() == type)
            ++rank;
    }
    return QStringLiteral("t%1#%2").arg(type).arg(rank);
}

// Joins the names from the root down, behind the tree's object name, so the same object in the
// input and output trees has two identities. The walk upward ends at the nearest IO or module: a
// link under an IO reads "outputTree/io3:101:2/t17#0" whatever group the IO stands in.
QString identityOf(const QTreeWidgetItem *item)
{
    QStringList parts;
    for (const QTreeWidgetItem *each = item; each; each = each->parent()) {
        parts.prepend(localIdentity(each));
        // an IO or a module is known by itself wherever it stands
        if (parts.first().startsWith(QLatin1String("io")) || parts.first().startsWith(QLatin1String("module")))
            break;
    }
    return item->treeWidget()->objectName() + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

MyTreeWidget *tree(MainWindow &window, const char *name)
{
    return window.findChild<MyTreeWidget *>(QLatin1String(name));
}

// The output tree comes first, so an object shown in both trees is found there first by the loops
// that keep the first match.
QList<MyTreeWidget *> treesOf(MainWindow &window)
{
    return {tree(window, "outputTree"), tree(window, "inputTree")};
}

// Takes the first match in module list order, then in place order, and passes over empty slots.
// Returns null when the site has no such IO.
QBaseIo *firstIoOfType(MyOifManager *oif, int ioType)
{
    for (QBaseModule *module : oif->getModuleList())
        for (int i = 0; i < module->getIoCount(); ++i)
            if (module->getIo(i) && int(module->getIo(i)->getTypeIo()) == ioType)
                return module->getIo(i);
    return nullptr;
}

// The IOs the trees show as outputs, or as inputs: one of each IO type.
QList<QBaseIo *> oneIoOfEachType(MainWindow &window, MyTreeWidget *tree)
{
    QList<QBaseIo *> out;
    QSet<int> types;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QNodeData *node = MyTreeWidget::nodeData(*it);
        QBaseIo *io = nullptr;
        if (!node || !isIoNode(node->getNodeType()) || !node->getData(&io) || !io)
            continue;
        // The first IO of a type in tree order stands for that type. The result therefore depends
        // on the trees having been drawn since the last module was added.
        if (types.contains(int(io->getTypeIo())))
            continue;
        types.insert(int(io->getTypeIo()));
        out << io;
    }
    Q_UNUSED(window)
    return out;
}

// CreateNewLinkItem() may give no link for a pair; a null link is passed over, so callers can try
// a pair without asking first.
void addLink(MyOifManager *oif, QBaseIo *input, QBaseLink *link)
{
    if (link)
        input->addLink(link, false);
    Q_UNUSED(oif)
}

} // namespace

// Must run before a window exists, so that the window opens with the test's time zone, home folder
// and clock.
void startSiteTest(const QString &home, const QString &logRules)
{
    qputenv("TZ", "Europe/Brussels");
    // The C library takes up a changed TZ with this call, so it has to follow the qputenv.
    tzset();
    QLoggingCategory::setFilterRules(logRules);
    useWindowTestHome(home);
    // Given in UTC: 09:30 is 10:30 local time in Brussels, which is one hour ahead in January. A
    // fixed time keeps what depends on the date equal between runs.
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
}

// The window holds a plain pointer to dialogs, so the caller must keep dialogs alive longer than
// the window. The prompts are put in place before the window is made, so that they cover its
// construction too.
void openSiteWindow(const QString &home, RoundTripDialogs &dialogs, QScopedPointer<SilentParamPrompts> &prompts,
                    QScopedPointer<MainWindow> &window, QScopedPointer<HovizImageDb> &images)
{
    prompts.reset(new SilentParamPrompts);
    dialogs.savePath = home + QStringLiteral("/site.oif");
    window.reset(new MainWindow(nullptr, &dialogs));
    window->installLinkEditor();
    images.reset(new HovizImageDb);
}

// Each row carries just the index of its target, so the test function must look it up in the same
// list, in unchanged order.
void addTargetRows(const QList<DialogTarget> &targets)
{
    QTest::addColumn<int>("target");
    for (int i = 0; i < targets.size(); ++i)
        QTest::newRow(qPrintable(targets.at(i).label)) << i;
}

void closeSiteWindow(QScopedPointer<MainWindow> &window)
{
    window.reset();
    // Objects released with deleteLater() while the window went down are deleted here. Without a
    // running event loop they would otherwise live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Fills the installation in dependent steps: modules, then outputs and settings for them, then the
// objects, and links last, since a link needs both its ends. Most troubles are added to problems
// and the build goes on; only a missing relay or temperature sensor makes it return false.
bool buildRoundTripSite(MainWindow &window, QStringList *problems)
{
    MyOifManager *oif = window.installation();
    QList<QAction *> entries = menuEntries(window.findChild<QMenu *>(QStringLiteral("menuAdd_modules")));
    // a master goes first: the other modules hang under it
    const auto addsMaster = [](const QAction *entry) {
        return entry->data().isValid()
            && QBaseModuleDefs::isMasterModule(QBaseModuleDefs::ModuleType(entry->data().toInt()));
    };
    // The sort is stable, so masters come first and the entries otherwise keep the order of the
    // menu.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](QAction *a, QAction *b) { return addsMaster(a) && !addsMaster(b); });
    // After the sort a master, if the menu offers one, stands at the front. Looking at the first
    // entry is therefore enough to know whether one must be made by hand.
    if (entries.isEmpty() || !addsMaster(entries.first()))
        oif->CreateModuleItem(QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), 0);
    for (QAction *entry : entries) {
        // The count before the trigger is the only sign of success: an entry that adds nothing,
        // for instance because it is greyed out, leaves it unchanged and is reported with its
        // text.
        const int before = oif->getModuleList().size();
        auto *dialogs = dynamic_cast<RoundTripDialogs *>(window.dialogs());
        if (dialogs)
            dialogs->shown.clear();
        entry->trigger();
        // The list was emptied just before the trigger, so the messages found here belong to this
        // entry alone.
        if (dialogs && !dialogs->shown.isEmpty())
            *problems << dialogs->shown;
        if (oif->getModuleList().size() == before)
            *problems << QStringLiteral("the add-module entry \"%1\" added nothing%2")
                             .arg(entry->text(), entry->isEnabled() ? QString() : QStringLiteral(" (greyed out)"));
    }

    // the DMX modules get their outputs from the installer: one each
    for (QBaseModule *module : oif->getModulesOfType(QBaseModuleDefs::TypeOkyb01))
        if (auto *dmx = dynamic_cast<QDmxModule *>(module); dmx && dmx->getIoCount() == 0)
            MyOifManagerTestAccess::addDmxIo(*dmx, QBaseIo::make<QDmxIo>(dmx, 0));
    for (QBaseModule *module : oif->getModulesOfType(QBaseModuleDefs::TypeOkyb02))
        if (auto *dmx = dynamic_cast<MyKyb02Module *>(module); dmx && dmx->getIoCount() == 0)
            MyOifChanges::addDmxOutput(dmx, MyOvEnum::DMX_IO_CHANNEL, 1);
    // so do the DALI interface and the light-bus driver, from their bus
    for (QBaseModule *module : oif->getModulesOfType(QBaseModuleDefs::TypeOwoskefa01))
        if (auto *dali = dynamic_cast<QIntDaliModule *>(module); dali && dali->getDaliIoList().isEmpty())
            MyOifManagerTestAccess::addDaliIo(*dali, QBaseIo::make<QDaliIo>(dali, 0));
    for (QBaseModule *module : oif->getModulesOfType(QBaseModuleDefs::TypeOjoqew01)) {
        auto *driver = dynamic_cast<MyJoqew01Module *>(module);
        if (!driver || !driver->getIoList().isEmpty())
            continue;
        auto *device = QBaseIo::make<MyXwIo>(driver, 0);
        // of the family that offers maximum currents to choose from
        device->setSerial(0x51000101);
        device->setVersion(QVersionNumber(5));
        // A device the module did not take still belongs to this function and has to be discarded
        // here.
        if (!MyOifManagerTestAccess::addIo(*driver, device))
            QBaseIo::discard(device);
    }
    // the phone book needs a GSM module; its alarms need the numbers its
    // dialog checks
    if (oif->CreateModuleItem(QBaseModuleDefs::TypeOhyx01, 0x601, QVersionNumber(1, 0), 0)) {
        // The module just created stands last in the list, which is why the list is read right
        // after a successful CreateModuleItem().
        if (QParamGsm *gsm = static_cast<QGsmModule *>(oif->getModuleList().last())->getParamGsm()) {
            gsm->setAlarmNumber(QStringLiteral("+32470123456"));
            gsm->setPinCode(QStringLiteral("1234"));
            gsm->setMessageCentreNumber(QStringLiteral("+32475161616"));
        }
    }
    // the door station is no longer offered, but installations hold it: its
    // display keeps the lines of its own record
    if (oif->CreateModuleItem(QBaseModuleDefs::TypeOhoz02, 0x801, QVersionNumber(2, 0), 0)) {
        if (auto *station = dynamic_cast<QHoz01Module *>(oif->getModuleList().last())) {
            // by DHCP: its record holds no gateway nor DNS, which a fixed
            // address would need for the site's time server
            station->getParamHoz()->setDhcp(true);
            station->setIpAddress(QHostAddress(QStringLiteral("192.168.1.20")));
        }
    }
    // a dimmer of the first firmwares keeps a parameter record for each
    // output, the later ones none
    oif->CreateModuleItem(QBaseModuleDefs::TypeOjoq01, 0x901, QVersionNumber(44, 0), 0);
    // every module a dialog of the window edits, also those the menu no
    // longer offers: installations hold them. Not another master (the site
    // has its own), nor a Modbus device (its interface's device list makes
    // it).
    const auto leftOut = [](QBaseModuleDefs::ModuleType type) {
        return QBaseModuleDefs::isMasterModule(type) || type == QBaseModuleDefs::TypeModbusDevice
            || (type >= QBaseModuleDefs::TypeModbus && type <= QBaseModuleDefs::TypeModbusHvac);
    };
    // Serials start above those given by hand before and rise by 0x100 for each type tried, also
    // after a failure: 0xa01, 0xb01, 0xc01. That keeps them apart from each other, and serials are
    // what getModuleBySerial() and the identities go by.
    quint32 number = 0xa01;
    QList<int> edited;
    // Several rows of the table can name the same module type, and rows with a negative type name
    // none. Each type is kept once, in table order.
    for (const EditDialogRow &row : paramFormEditRows())
        if (row.moduleType >= 0 && !edited.contains(row.moduleType))
            edited << row.moduleType;
    for (int type : qAsConst(edited)) {
        const auto moduleType = QBaseModuleDefs::ModuleType(type);
        if (leftOut(moduleType) || !oif->getModulesOfType(moduleType).isEmpty())
            continue;
        if (!oif->CreateModuleItem(moduleType, number, QVersionNumber(1, 0), 0))
            *problems << QStringLiteral("no module of type %1 could be made").arg(type);
        else
            qInfo().noquote() << "SITE adds" << QBaseModuleDefs::getReferenceName(moduleType, QVersionNumber(1, 0));
        number += 0x100;
    }
    // the older Ethernet modules listen at a fixed address, as installers
    // set them up: their dialog refuses DHCP switched off without one
    quint32 host = 21;
    for (const auto type : {QBaseModuleDefs::TypeOqol02, QBaseModuleDefs::TypeOqol03})
        for (QBaseModule *module : oif->getModulesOfType(type))
            if (auto *eth = dynamic_cast<MyEthModule *>(module)) {
                // One service item for each module, with host numbers counting up from 21. The
                // door station has 20, so no two of these modules share an address.
                MyEthServiceItem own;
                own.setServiceType(8);  // the module's own, over UDP
                own.setProtocol(17);
                own.setPort(ethform::kDefaultPort);
                own.setAddress(QHostAddress(QStringLiteral("192.168.1.%1").arg(host++)));
                eth->getParam()->setServiceItem(own);
            }
    QBaseIo *relay = firstIoOfType(oif, QBaseIoDefs::TypeTorIo);
    // the sensor of a temperature sensor module regulates
    QTempIo *sensor = nullptr;
    // The loop runs over all modules of the type, but the null test keeps the first sensor found.
    for (QBaseModule *module : oif->getModulesOfType(QBaseModuleDefs::TypeOkaf01))
        if (!sensor)
            sensor = dynamic_cast<QTempIo *>(module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0));
    // Most of what follows hangs on these two: the scene group, the zone, the regulation and the
    // links of the inputs. Without them the site would be too poor to test, so the build ends
    // here.
    if (!relay || !sensor) {
        *problems << QStringLiteral("no relay output or temperature sensor");
        return false;
    }
    // one object of each kind an editor edits
    // groups of the kinds of outputs the site has, each with a member
    const QList<QPair<QMemoObj::EnumMemoType, int>> groups{{QMemoObj::MemoMixed, QBaseIoDefs::TypeTorIo},
                                                            {QMemoObj::MemoShutters, QBaseIoDefs::TypeWyzIo},
                                                            {QMemoObj::MemoDimmers, QBaseIoDefs::TypeDimIo},
                                                            {QMemoObj::MemoAudio, QBaseIoDefs::TypeSoundIo}};
    for (const auto &group : groups) {
        // The member is looked up before the group is made, so a kind of output the site lacks
        // leaves no empty group behind.
        QBaseIo *member = firstIoOfType(oif, group.second);
        if (!member) {
            *problems << QStringLiteral("no output for a group of kind %1").arg(int(group.first));
            continue;
        }
        oif->addMemo(group.first)->addIo(member);
    }
    auto *sceneGroup = new QAmbGroupObj;
    oif->appendAmbGroup(sceneGroup);
    sceneGroup->addIo(relay);
    QAmbScene *scene = sceneGroup->addNewScene();
    oif->appendPeriodic(new QPeriodicObj);
    QZoneObj *zone = oif->addZone();
    zone->addTempIo(sensor);
    auto *variable = QBaseIo::make<QVarObj>();
    oif->appendVariable(variable);
    oif->createSystemClocks(true);
    auto *clock = new QHorlObj(QHorlObj::KindClock);
    oif->appendClock(clock);
    MyCloudNotificationObj *notification = oif->addCloudNotification();
    // a notification without its texts cannot be confirmed
    notification->setName(QStringLiteral("Alarm"));
    notification->setTitle(QStringLiteral("Alarm"));
    notification->setMessage(QStringLiteral("The alarm went off"));
    notification->setPushEnabled(true);
    // the sensor has a profile on every day of both weeks, so that it may
    // regulate heating and cooling
    MyGlobalData *global = oif->getGlobalData();
    // The profile has a single step, 20 degrees from 7:00, and serves heating and cooling alike.
    MyTempPlageItem morning;
    morning.setTime(QTime(7, 0));
    morning.setTemp(20.0);
    const int profileId = global->addTempProfile(QStringLiteral("Day"), {morning}, -1);
    // The sensor is given both the number of the profile and the shared profile object for a day,
    // so the object is fetched back by the number just received. Both must mean the same profile.
    QExplicitlySharedDataPointer<MyTempProfileItem> profile;
    global->getTempProfileById(profile, profileId);
    // The upper bound is included: the key kComfortKey gets the profile as well as the days below
    // it.
    for (int day = 0; day <= QTempIo::kComfortKey; ++day) {
        sensor->setHeatingProfile(profileId, day);
        sensor->setCoolingProfile(profileId, day);
        sensor->setHeatingListProfile(day, profile);
        sensor->setCoolingListProfile(day, profile);
    }
    // a proportional regulation over a period of its own
    auto *regulation = new QRegulationLink(oif, sensor, relay);
    regulation->setAction(50);
    regulation->setPositiveDelta(2.0f);
    regulation->setNegativeDelta(3.0f);
    regulation->setPeriod(1500);
    sensor->addRegulationLink(regulation);

    // oneIoOfEachType() reads the tree items, so the modules and objects made above have to be
    // drawn before the links can be chosen.
    window.drawTrees();
    QBaseIo *button = firstIoOfType(oif, QBaseIoDefs::TypeInputIo);
    // One input is linked to an output of each type shown, then to a group, a variable, a scene, a
    // zone and a notification. This gives link nodes with many kinds of target.
    for (QBaseIo *output : oneIoOfEachType(window, tree(window, "outputTree")))
        addLink(oif, button, oif->CreateNewLinkItem(button, output));
    addLink(oif, button, oif->CreateNewLinkItem(button, oif->getMemoList().first()));
    addLink(oif, button, oif->CreateNewLinkItem(button, variable));
    addLink(oif, button, oif->CreateNewLinkItem(button, scene));
    addLink(oif, button, oif->CreateNewLinkItem(button, zone));
    addLink(oif, button, oif->CreateNewLinkItem(button, notification));
    // The other way round: one input of each type drives the relay. The button already has its
    // links, and the temperature sensor is bound to the relay by its regulation.
    for (QBaseIo *input : oneIoOfEachType(window, tree(window, "inputTree")))
        if (input != button && input->getTypeIo() != QBaseIoDefs::TypeTempIo)
            addLink(oif, input, oif->CreateNewLinkItem(input, relay));
    if (QBaseLink *link = oif->CreateNewLinkItem(clock, relay))
        clock->addLink(link, false);
    // the cloud is decided: a master's dialog asks nothing on OK
    oif->getParamGlobal()->setCloudMode(0);
    // Comes after the last change, so that the filled site counts as unmodified. The redraw that
    // follows brings the new links into the trees.
    oif->setModified(false);
    window.drawTrees();
    return true;
}

// A node made from the model: "model/<node kind>/<module serial>/<IO rank>",
// the rank -1 for the module itself; kind 18 is the first regulation link of
// that sensor.
QNodeData *modelNode(MainWindow &window, const QString &identity)
{
    // The serial in the identity is decimal, unlike the hex one in tree identities and labels:
    // module 0x101 is "model/2/257/-1". Tree identities and empty ones fail the test of the first
    // part and give null.
    const QStringList parts = identity.split(QLatin1Char('/'));
    if (parts.size() != 4 || parts.first() != QLatin1String("model"))
        return nullptr;
    QBaseModule *module = window.installation()->getModuleBySerial(parts.at(2).toUInt());
    const int kind = parts.at(1).toInt();
    const int rank = parts.at(3).toInt();
    if (!module)
        return nullptr;
    // The new node belongs to the caller in each of these returns; the callers here keep it in a
    // QScopedPointer.
    if (rank < 0)
        return new QNodeData(kind, module, 0);
    // A rank past the end gives null, as does an empty slot, so an identity that no longer fits
    // the module is refused.
    QBaseIo *io = rank < module->getIoCount() ? module->getIo(rank) : nullptr;
    if (!io)
        return nullptr;
    if (kind == 18) {
        auto *sensor = dynamic_cast<QTempIo *>(io);
        return sensor && sensor->getNumberOfRegulationLink() > 0
            ? new QNodeData(kind, sensor->getRegulationLinkList().first(), 0)
            : nullptr;
    }
    return new QNodeData(kind, io, 0);
}

// collectDialogTargets() keeps one node for each node kind, and so a single clock. This adds a
// clock for each further pair of table and system flag, in tree order.
QList<DialogTarget> clockTargets(MainWindow &window, const QList<DialogTarget> &known)
{
    QSet<QString> identities;
    for (const DialogTarget &t : known)
        identities.insert(t.identity);
    QList<DialogTarget> out;
    QSet<QPair<int, bool>> seen;
    for (MyTreeWidget *tree : treesOf(window))
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QNodeData *node = MyTreeWidget::nodeData(*it);
            QHorlObj *clock = nullptr;
            if (!node || !node->getData(&clock) || !clock || !window.editDialogFor(node))
                continue;
            const QPair<int, bool> kind(clock->getOvTable(), clock->isSystemClock());
            const QString identity = identityOf(*it);
            if (seen.contains(kind))
                continue;
            // The kind is marked before the known targets are looked at. When the first clock of a
            // kind is already a target, its kind is covered and later clocks of that kind are not
            // added.
            seen.insert(kind);
            if (!identities.contains(identity))
                out << DialogTarget{QStringLiteral("clock kind %1 \"%2\"").arg(kind.first).arg((*it)->text(0)),
                                    identity, QString()};
        }
    return out;
}

// Walks the trees first and the model second, with one set of keys for both, so that a node
// reached through a tree is not tried again through the model. Nodes whose table row is missing or
// has no run function are left out.
QList<DialogTarget> collectDialogTargets(MainWindow &window)
{
    QList<DialogTarget> out;
    QSet<QString> seen;
    for (MyTreeWidget *tree : treesOf(window)) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const QNodeData *node = MyTreeWidget::nodeData(*it);
            if (!node)
                continue;
            const EditDialogRow *row = window.editDialogFor(node);
            if (!row || !row->run)
                continue;
            const int type = node->getNodeType();
            QBaseIo *io = nullptr;
            QBaseModule *module = nullptr;
            QString key;
            QString label;
            if (isIoNode(type) && node->getData(&io) && io && io->getParentModule()) {
                module = io->getParentModule();
                // One target for each IO type of each module: a module with eight relays gives
                // one, the first in the tree. The key has the same form as the one built in the
                // model pass below, which is what joins the two.
                key = QStringLiteral("io:%1:%2").arg(module->getSerial()).arg(int(io->getTypeIo()));
                label = QStringLiteral("%1 %2, IO type %3").arg(module->getReferenceName()).arg(module->getSerial(), 0, 16)
                            .arg(int(io->getTypeIo()));
            } else if (type == 2 && node->getData(&module) && module) {
                key = QStringLiteral("module:%1").arg(module->getSerial());
                label = QStringLiteral("%1 %2, module").arg(module->getReferenceName()).arg(module->getSerial(), 0, 16);
            } else if (type == 17) {
                // Each link object counts as its own target. The address serves only to tell links
                // apart during this walk; it does not get into the identity.
                key = QStringLiteral("link:%1").arg(quintptr(node->object()));
                label = QStringLiteral("link %1 -> %2").arg((*it)->parent() ? (*it)->parent()->text(0) : QString(),
                                                             (*it)->text(0));
            } else {
                // Groups are told apart by their memo type, so each kind of group is tried. Other
                // nodes get -1 there, which leaves one target for each node kind.
                QMemoObj *memo = nullptr;
                const int memoType = node->getData(&memo) && memo ? int(memo->getMemoType()) : -1;
                key = QStringLiteral("kind:%1:%2").arg(type).arg(memoType);
                label = QStringLiteral("node kind %1 \"%2\"").arg(type).arg((*it)->text(0));
            }
            if (seen.contains(key))
                continue;
            seen.insert(key);
            // an LCD tile's input is shown only while its tile is pushed: the
            // dialog of the tile may make it another kind of tile, so the input
            // is named by its place in its module
            const int moduleType = module ? int(module->getModuleType()) : -1;
            if (io && type == 3 && (moduleType == QBaseModuleDefs::TypeOhoviz01 || moduleType == QBaseModuleDefs::TypeOjemvot02)) {
                out << DialogTarget{label, QStringLiteral("model/3/%1/%2").arg(module->getSerial()).arg(rankInModule(io)),
                                    QString()};
                continue;
            }
            out << DialogTarget{label, identityOf(*it), QString()};
        }
    }
    // the rows of the table whose nodes the trees do not show: a module's
    // own node, IO nodes of the kinds the trees leave out, regulation links
    MyOifManager *oif = window.installation();
    for (QBaseModule *module : oif->getModuleList()) {
        // Makes a trial node just to ask the table for its row, and frees it on return. What is
        // kept is the identity, from which openTargetDialog() makes the node anew.
        const auto add = [&](const QString &key, const QString &identity, const QString &label) {
            QScopedPointer<QNodeData> node(modelNode(window, identity));
            const EditDialogRow *row = node ? window.editDialogFor(node.data()) : nullptr;
            if (!row || !row->run || seen.contains(key))
                return;
            seen.insert(key);
            out << DialogTarget{label, identity, QString()};
        };
        const QString name = QStringLiteral("%1 %2").arg(module->getReferenceName()).arg(module->getSerial(), 0, 16);
        add(QStringLiteral("module:%1").arg(module->getSerial()), QStringLiteral("model/2/%1/-1").arg(module->getSerial()),
            name + QStringLiteral(", module"));
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            // a dummy IO (type 11) has no node and no parameters in the file
            if (!io || io->getTypeIo() == 11)
                continue;
            add(QStringLiteral("io:%1:%2").arg(module->getSerial()).arg(int(io->getTypeIo())),
                QStringLiteral("model/3/%1/%2").arg(module->getSerial()).arg(i),
                name + QStringLiteral(", IO type %1").arg(int(io->getTypeIo())));
            // The key is the one the tree pass would build for a node of kind 18. At most one
            // regulation link is therefore tried in the whole site, whichever pass meets it first.
            if (auto *sensor = dynamic_cast<QTempIo *>(io); sensor && sensor->getNumberOfRegulationLink() > 0)
                add(QStringLiteral("kind:18:-1"), QStringLiteral("model/18/%1/%2").arg(module->getSerial()).arg(i),
                    QStringLiteral("regulation link of ") + name);
        }
    }
    // the editors of the menus: phone contacts, cameras, web radios, rooms
    out << DialogTarget{QStringLiteral("menu contacts"), QString(), QStringLiteral("actionContacts")}
        << DialogTarget{QStringLiteral("menu IP cameras"), QString(), QStringLiteral("actionIp_Camera_Management")}
        << DialogTarget{QStringLiteral("menu web radios"), QString(), QStringLiteral("actionWebradio")}
        << DialogTarget{QStringLiteral("menu rooms"), QString(), QStringLiteral("cb_editRoomStage")};
    return out;
}

// Returns the first item with the target's identity, the output tree before the input tree. Each
// call walks the trees again, so the result is right after a redraw, but the item must not be kept
// across one.
QTreeWidgetItem *targetItem(MainWindow &window, const DialogTarget &target)
{
    if (target.identity.isEmpty() || target.identity.startsWith(QLatin1String("model/")))
        return nullptr;
    for (MyTreeWidget *tree : treesOf(window))
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (MyTreeWidget::nodeData(*it) && identityOf(*it) == target.identity)
                return *it;
    return nullptr;
}

namespace {

QNodeData *findTargetNode(MainWindow &window, const DialogTarget &target)
{
    QTreeWidgetItem *item = targetItem(window, target);
    return item ? MyTreeWidget::nodeData(item) : nullptr;
}

// Long enough for any dialog to come up on a loaded machine; only a dialog
// that never does waits this long.
constexpr int kComeUpMs = 30000;

} // namespace

// Finds what the target names in this order: a node made from the model, a node of a tree, or an
// action of the window. A target without an action whose node is not there returns at once, and
// neither callback runs.
OpenedDialog openTargetDialog(MainWindow &window, const DialogTarget &target, const std::function<void(QDialog *)> &act,
                              const std::function<void(QDialog *)> &first)
{
    QScopedPointer<QNodeData> made(modelNode(window, target.identity));
    QNodeData *live = made ? made.data() : target.action.isEmpty() ? findTargetNode(window, target) : nullptr;
    QAction *action = target.action.isEmpty() ? nullptr : window.findChild<QAction *>(target.action);
    if (!live && target.action.isEmpty())
        return OpenedDialog();
    // The edit works on a copy of the node, which lives until the dialog is done. A redraw of the
    // trees during the edit can then delete the item's own node without harm. For an action the
    // copy is an unused null node.
    const QNodeData node = live ? QNodeData(*live) : QNodeData(static_cast<QBaseModule *>(nullptr));
    return openDialogBy(window, [&]() -> std::optional<bool> {
        if (target.action.isEmpty())
            return window.editNodeIo(const_cast<QNodeData *>(&node));
        // A name that no QAction bears is called as a slot of the window, as a direct call, so
        // that the dialog is over when it returns. Neither way tells the outcome, hence the
        // nullopt.
        if (action)
            action->trigger();
        else
            QMetaObject::invokeMethod(&window, qPrintable(target.action), Qt::DirectConnection);
        return std::nullopt;
    }, act, first);
}

namespace {

// Runs `first` on the first dialog shown: the show comes before the
// dialog's own event loop runs anything it queued as it opened.
class FirstShown : public QObject {
public:
    // Without a callback no filter is installed. With one, the filter on the application sees the
    // events of its objects, which is how a dialog is noticed before anyone holds a pointer to it.
    explicit FirstShown(const std::function<void(QDialog *)> &first) : m_first(first)
    {
        if (m_first)
            qApp->installEventFilter(this);
    }
    // the dialog played, `first` run on it unless it came up unshown
    void reached(QDialog *dialog)
    {
        if (!m_first || m_done)
            return;
        // Marked as done, and the filter removed, before the callback runs: a dialog that the
        // callback itself shows cannot start it a second time.
        m_done = true;
        qApp->removeEventFilter(this);
        m_first(dialog);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        // Embedded forms may be QDialogs too but are not windows, and message boxes are closed by
        // openDialogBy(); neither counts as the dialog to play.
        if (event->type() == QEvent::Show && dialog && dialog->isWindow() && !qobject_cast<QMessageBox *>(dialog))
            reached(dialog);
        // The event is only watched, never held back, so the dialog still gets its show event.
        return false;
    }

private:
    std::function<void(QDialog *)> m_first;
    bool m_done = false;
};

} // namespace

// The trigger blocks while its dialog is open, so the dialog is reached in one of two ways: the
// runner, when the object editors hand it over, or the poll timer, which fires inside the dialog's
// own event loop. Both lead to play(), and the first dialog played is the main one.
OpenedDialog openDialogBy(MainWindow &window, const std::function<std::optional<bool>()> &trigger,
                          const std::function<void(QDialog *)> &act, const std::function<void(QDialog *)> &first)
{
    OpenedDialog opened;
    opened.found = true;
    QDialog *main = nullptr;
    FirstShown shown(first);
    // another dialog or box on top of the played one is closed at once
    const auto closeOther = [&](QWidget *other) {
        auto *box = qobject_cast<QMessageBox *>(other);
        opened.boxes << QString::fromLatin1(other->metaObject()->className()) + QLatin1Char(' ')
                + other->windowTitle() + (box ? QLatin1Char(' ') + box->text() : QString());
        if (auto *dialog = qobject_cast<QDialog *>(other))
            dialog->done(QDialog::Rejected);
        else
            other->close();
    };
    // Runs the whole life of the dialog: `first` if it has not run yet, the queued events, then
    // `act`. On return the dialog is finished, with its result noted for the caller.
    const auto play = [&](QDialog *dialog) {
        main = dialog;
        opened.ran = true;
        opened.dialogClass = QString::fromLatin1(dialog->metaObject()->className());
        // a timer of its own: the one that found the dialog does not fire
        // again while its slot runs
        QTimer others;
        others.setInterval(1);
        QObject::connect(&others, &QTimer::timeout, [&] {
            QWidget *top = QApplication::activeModalWidget();
            if (top && top != main)
                closeOther(top);
        });
        others.start();
        // a dialog the object editors' runner plays is never shown
        shown.reached(dialog);
        // what the dialog queued at opening runs first, as on screen
        QCoreApplication::processEvents();
        act(dialog);
        // The callback is expected to close the dialog. One still visible, for example because it
        // refused OK, is marked and rejected; otherwise its event loop, and with it the trigger,
        // would not end.
        if (dialog->isVisible()) {
            opened.stayedOpen = true;
            dialog->done(QDialog::Rejected);
        }
        opened.result = dialog->result();
    };
    ObjectEditors::setDialogRunner([&](QDialog *dialog) {
        // Once a main dialog is set, another one handed to the runner is noted, closed and
        // answered as rejected, without being played.
        if (main && dialog != main) {
            closeOther(dialog);
            return int(QDialog::Rejected);
        }
        play(dialog);
        return dialog->result();
    });
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *top = QApplication::activeModalWidget();
        // From here on the timer inside play() deals with whatever comes on top, so this one must
        // leave the modal widget alone.
        if (main)
            return;
        if (top && qobject_cast<QDialog *>(top) && !qobject_cast<QMessageBox *>(top)) {
            play(static_cast<QDialog *>(top));
        } else if (top) {
            closeOther(top);
        } else if (waited.elapsed() > kComeUpMs) {
            // Nothing modal has come up in 30 seconds. Visible dialogs that are not modal are
            // noted and closed, so that their names show up in the boxes.
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                    closeOther(dialog);
        }
    });
    poll.start();
    const std::optional<bool> taken = trigger();
    // An answer from the trigger itself wins. Without one, the edit counts as accepted only if a
    // dialog was played and ended with Accepted.
    opened.accepted = taken ? *taken : opened.ran && opened.result == QDialog::Accepted;
    poll.stop();
    // The runner holds references to local variables of this function, so it must be cleared
    // before the return. The poll is stopped first, so that the events handled below cannot start
    // another play.
    ObjectEditors::setDialogRunner({});
    // what the edit queued (a redraw of the trees) and released
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return opened;
}

// Clicks the real button where there is one, so that what is connected to it runs. With no such
// button, OK becomes accept() and any other button becomes reject().
void pressButton(QDialog *dialog, int standardButton)
{
    const auto which = QDialogButtonBox::StandardButton(standardButton);
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        // an embedded form's own box is hidden: the dialog's box is the user's
        if (box->isHidden() || !box->isVisibleTo(dialog))
            continue;
        // A box that lacks the button is passed over, and the search goes on in the next visible
        // one.
        if (QPushButton *button = box->button(which)) {
            button->click();
            return;
        }
    }
    if (which == QDialogButtonBox::Ok)
        dialog->accept();
    else
        dialog->reject();
}

// Sets up the whole site for one test object. `why` is written only when the result is false;
// problems that did not stop the build are not reported here.
bool BuiltSite::open(QString *why)
{
    startSiteTest(home.path(), QStringLiteral("default.debug=false"));
    openSiteWindow(home.path(), dialogs, prompts, window, images);
    QStringList problems;
    if (!buildRoundTripSite(*window, &problems)) {
        *why = problems.join(QStringLiteral(" / "));
        return false;
    }
    // The site is written and read back, so that the dialogs are tried on objects loaded from a
    // file and not on those the build left in memory.
    if (!window->saveAs(true, true) || !window->loadOif(dialogs.savePath)) {
        *why = QStringLiteral("the site does not save and reopen: ") + dialogs.shown.join(QStringLiteral(" / "));
        return false;
    }
    // Collected after the reopening, so that names and ranks are those of the loaded trees.
    targets = collectDialogTargets(*window);
    if (targets.isEmpty()) {
        *why = QStringLiteral("the site has no node to try");
        return false;
    }
    return true;
}

OpenedDialog BuiltSite::openTarget(const DialogTarget &target, const std::function<void(QDialog *)> &act,
                                   const std::function<void(QDialog *)> &first)
{
    // Both lists gather messages over time. Emptied here and read after the dialog, they give the
    // result only the messages of this one opening, added behind the boxes openDialogBy() closed.
    prompts->shown.clear();
    dialogs.shown.clear();
    OpenedDialog opened = openTargetDialog(*window, target, act, first);
    opened.boxes << prompts->shown << dialogs.shown;
    return opened;
}
