// Writes the example installation examples/demo.oif through the model's
// factories and the installation file writer:
//     gendemo OUT.oif
// Two floors and their rooms, each room with an output in it, a master,
// relay, dimmer, shutter and push-button modules, memos, a scene, a clock and
// links, one of them with a condition. The date and the
// UID's random part are fixed, so the file is the same at every run.
#include <QCoreApplication>
#include <QDebug>
#include <QVersionNumber>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qbaseiodefs.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qmemoobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "ParamObj/myparamglobal.h"
#include "containers/myntpinfo.h"
#include "ModuleObj/qbasemodule.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/myhouselayout.h"
#include "globalclass/myroomobject.h"
#include "myoifmanager.h"
#include "ovclock.h"

namespace {

QBaseModule *addModule(MyOifManager &oif, QBaseModuleDefs::ModuleType type, quint32 number,
                       const QVersionNumber &version, const QString &name)
{
    if (!oif.CreateModuleItem(type, number, version, 0)) {
        qCritical() << "Unable to create module" << type;
        return nullptr;
    }
    QBaseModule *module = oif.getModuleList().last();
    module->setName(name);
    return module;
}

bool link(MyOifManager &oif, QBaseIo *input, QBaseIo *output, const MyCondition *condition = nullptr)
{
    if (!input || !output)
        return false;
    QBaseLink *created = oif.CreateNewLinkItem(input, output);
    if (!created)
        return false;
    // On a short push, as the link editor leaves a new push-button link
    // accepted as it opens (a command that needs its own push keeps it).
    created->setActionWithEvent(QBaseLink::EventPush, created->getAction());
    if (condition)
        created->addCondition(*condition);
    return input->addLink(created, false);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        qCritical() << "usage: gendemo OUT.oif";
        return 2;
    }
    OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), Qt::UTC));
    // The installation's UID is made of the clock and a random number: a
    // fixed one too, or every run writes another UID.
    MyParamGlobal::setOifUidRandomSource([] { return quint32(0x0de70001); });

    MyOifManager oif;
    oif.setAppName(QStringLiteral("Demo house"));
    // A time zone of its own, so the file does not follow the machine's and
    // the sun clocks have their times.
    MyNtpInfo ntp = oif.getParamGlobal()->getNtpInfo();
    ntp.setTimeZone(QByteArrayLiteral("Europe/Brussels"));
    oif.getParamGlobal()->setNtpInfo(ntp);
    oif.createSystemClocks(true);
    // The example says it does not use the cloud, so opening it asks nothing.
    oif.getParamGlobal()->setCloudMode(0);
    MyHouseLayout &house = oif.getHouseLayout();
    // Each floor and each room of a floor at a place of its own: the house
    // tree shows them in that order, one per place.
    MyRoomObject *ground = house.addnewFloor(QStringLiteral("Ground floor"));
    MyRoomObject *first = house.addnewFloor(QStringLiteral("First floor"));
    MyRoomObject *living = house.addnewRoom(QStringLiteral("Living room"), ground->getId());
    MyRoomObject *kitchen = house.addnewRoom(QStringLiteral("Kitchen"), ground->getId());
    MyRoomObject *bedroom = house.addnewRoom(QStringLiteral("Bedroom"), first->getId());
    ground->setLayoutPlace(0);
    first->setLayoutPlace(1);
    living->setLayoutPlace(0);
    kitchen->setLayoutPlace(1);
    bedroom->setLayoutPlace(0);

    QBaseModule *master = addModule(oif, QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0), "Master");
    QBaseModule *relays = addModule(oif, QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), "Relays");
    QBaseModule *dimmer = addModule(oif, QBaseModuleDefs::TypeOjoq01, 0x301, QVersionNumber(2, 0), "Dimmer");
    QBaseModule *buttons = addModule(oif, QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), "Entrance buttons");
    QBaseModule *blinds = addModule(oif, QBaseModuleDefs::TypeOwyz01, 0x501, QVersionNumber(2, 0), "Shutters");
    if (!master || !relays || !dimmer || !buttons || !blinds)
        return 1;
    // Opening a file makes every bus module without a parent a child of the
    // first master; the example holds that already, so that opening and
    // saving it gives back the same bytes.
    for (QBaseModule *module : {relays, dimmer, buttons, blinds})
        module->setParentModule(master);

    QMemoObj *lights = oif.addMemo(QMemoObj::MemoMixed);
    lights->setName(QStringLiteral("All lights"));
    QMemoObj *shutters = oif.addMemo(QMemoObj::MemoShutters);
    shutters->setName(QStringLiteral("All shutters"));

    auto *group = new QAmbGroupObj;
    group->setName(QStringLiteral("Evening"));
    QAmbScene *scene = group->addNewScene();
    scene->setName(QStringLiteral("Cosy"));
    oif.appendAmbGroup(group);

    auto *clock = new QHorlObj(5);
    clock->setName(QStringLiteral("Morning"));
    oif.appendClock(clock);

    bool ok = link(oif, buttons->getInputIo(0), relays->getOutputIo(0));
    ok = link(oif, buttons->getInputIo(1), dimmer->getOutputIo(0)) && ok;
    MyCondition onlyWhenOn(relays->getOutputIo(1));
    onlyWhenOn.setConditionAction(MyCondition::CondOn);
    ok = link(oif, buttons->getInputIo(2), relays->getOutputIo(2), &onlyWhenOn) && ok;
    ok = link(oif, buttons->getInputIo(3), master->getIoOfKind(QBaseIoDefs::TypeTorIo, 0)) && ok;
    // An IO is in its room (what the room filter of the trees looks at) and
    // placed in it on the touch screens' house layout.
    const auto putInRoom = [&house](QBaseIo *io, MyRoomObject *room) {
        if (!io)
            return;
        io->setRoom(room);
        house.addObject(io, room->getId());
    };
    putInRoom(relays->getOutputIo(0), living);
    putInRoom(dimmer->getOutputIo(0), kitchen);
    putInRoom(blinds->getOutputIo(0), bedroom);
    if (blinds->getOutputIo(0))
        shutters->addIo(blinds->getOutputIo(0));
    lights->addIoList({relays->getOutputIo(0), dimmer->getOutputIo(0)});
    if (!ok)
        qWarning() << "Some links could not be made";

    MyOifFileReader writer(&oif);
    if (!writer.saveOifToDisk(QString::fromLocal8Bit(argv[1]), true, true, true)) {
        qCritical() << "Unable to write" << argv[1];
        return 1;
    }
    return 0;
}
