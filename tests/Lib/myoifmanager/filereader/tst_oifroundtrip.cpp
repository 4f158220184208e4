// Save, open, save again over installations made by a seeded generator: the
// two saves must be the same bytes and the reopened installation must hold
// every object and field the generated one held. A failing seed is printed
// so that it can be replayed alone (OIF_ROUNDTRIP_SEED=<seed>); with
// OIF_ROUNDTRIP_DUMPS=<directory> both dumps and both saves are written there to
// compare.
#include <QtTest>

#include <ctime>
#include <QRandomGenerator>

#include "oiffilebytes.h"
#include "tst_oifroundtrip_dump.h"
#include "tst_oifroundtrip_generator.h"

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myhorlastroobj.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qtempio.h"
#include "IoObj/qpulsecombinationio.h"
#include "IoObj/qpulseio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mybaseanaloglink.h"
#include "LinkObj/mycondition.h"
#include "globalclass/myfunctionclass.h"
#include "myglobaldata.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/mybasehuvngmodule.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "ModuleObj/myokvo05module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/tmodule.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "filereader/myoiffilereader.h"
#include "filereader/qov2_tablemanager.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/myroomobject.h"
#include "myoifmanager.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "logcapture.h"

namespace {

// Sets the process time zone for one case and puts the old one back.
class ZoneScope
{
public:
    explicit ZoneScope(const QByteArray &zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ"))
    {
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
    }
    ~ZoneScope()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// The first lines where two dumps part, for the failure message.
QString firstDifferences(const QStringList &expected, const QStringList &actual)
{
    QStringList out;
    const int n = qMax(expected.size(), actual.size());
    for (int i = 0; i < n && out.size() < 24; ++i) {
        const QString a = expected.value(i, QStringLiteral("<none>"));
        const QString b = actual.value(i, QStringLiteral("<none>"));
        if (a != b)
            out << QStringLiteral("line %1\n  made:     %2\n  reopened: %3").arg(i).arg(a, b);
    }
    return out.join(QLatin1Char('\n'));
}

// The first line where two files part, with the section it is in; empty
// when they are the same.
QString firstDifferingLine(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    QByteArray section;
    for (int i = 0; i < qMax(la.size(), lb.size()); ++i) {
        const QByteArray x = la.value(i), y = lb.value(i);
        if (!x.isEmpty() && !x.startsWith(' ') && !x.startsWith('*') && !x.startsWith('0'))
            section = x.trimmed();
        if (x != y)
            return QStringLiteral("line %1 in %2:\n  first:  %3\n  second: %4")
                .arg(i)
                .arg(QString::fromLatin1(section), QString::fromLatin1(x.left(300)), QString::fromLatin1(y.left(300)));
    }
    return QString();
}

// Adds the first module of the class table that carries an IO of `type` and
// gives that IO; null when no module of this build has one.
QBaseIo *addModuleWithIo(MyOifManager &oif, QBaseIoDefs::TypeIo type, quint32 serial)
{
    for (int code = 1; code < 250; ++code) {
        MyOifManager scratch;
        if (!scratch.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1, QVersionNumber(3, 0, 0)))
            continue;
        const QBaseModule *probe = scratch.getModuleList().last();
        for (int k = 0; k < probe->getIoCount(); ++k) {
            if (probe->getIo(k) && probe->getIo(k)->getTypeIo() == type) {
                if (!oif.CreateModuleItem(QBaseModuleDefs::ModuleType(code), serial, QVersionNumber(3, 0, 0)))
                    return nullptr;
                return oif.getModuleList().last()->getIo(k);
            }
        }
    }
    return nullptr;
}

// The file as the writer wrote it before a module's stream carried its full
// firmware version: the touch screen's stream in its earlier form (the
// module base's block of version 1, without the version behind it) and no
// stream at all for `plain`, a module without parameters of its own. The
// screen is a child of the master `parent`.
QByteArray beforeFullVersions(const QByteArray &file, quint32 screen, quint32 plain, quint32 parent)
{
    QByteArray prefix;
    {
        QDataStream s(&prefix, QIODevice::WriteOnly);
        s << quint32(QMetaType::User) << qint8(0) << "MyParamNgForOif";
    }
    // the screen's base block, with its parent and without children or
    // built-in flag, as version 2 with the version 10.1 behind it and as
    // version 1
    const QByteArray parentHex = QByteArray::number(parent, 16).rightJustified(8, '0');
    const QByteArray newer = QByteArray::fromHex("00000002" + parentHex + "00000000" "00"
                                                 "00000002" "0000000a" "00000001");
    const QByteArray older = QByteArray::fromHex("00000001" + parentHex + "00000000" "00");
    // after the prefix: record version, serial, IO type, IO offset, block length
    const int serialAt = prefix.size() + 4, ioTypeAt = prefix.size() + 8, lengthAt = prefix.size() + 16;
    QList<QByteArray> lines = file.split('\n');
    QList<QByteArray> out;
    for (const QByteArray &line : lines) {
        QByteArray bytes = QByteArray::fromHex(line.trimmed());
        if (!line.startsWith(prefix.toHex()) || bytes.size() < lengthAt + 4 || OvBytes::getBe32(bytes, ioTypeAt) != 0) {
            out << line;
            continue;
        }
        const quint32 serial = OvBytes::getBe32(bytes, serialAt);
        if (serial == plain)
            continue;
        if (serial == screen && bytes.endsWith(newer)) {
            bytes.chop(newer.size());
            bytes += older;
            OvBytes::putBe32(bytes, lengthAt, quint32(bytes.size() - lengthAt - 4));
            out << bytes.toHex() + "\r";
            continue;
        }
        out << line;
    }
    return out.join('\n');
}

QList<quint32> seeds()
{
    const QByteArray given = qgetenv("OIF_ROUNDTRIP_SEED");
    if (!given.isEmpty())
        return {given.toUInt()};
    return {1u, 7u, 2026u, 90210u};
}

} // namespace

class TestOifRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MyOifManager::registerMetaTypes();
        OvClock::setFixed(QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC));
    }
    void cleanupTestCase() { OvClock::reset(); }

    // A new installation takes the machine's zone whenever Qt computes with
    // it, and saves: a machine on UTC used to fail the save.
    void newInstallationSavesUnderEveryZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Etc/UTC") << QByteArray("Etc/UTC");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("unset") << QByteArray();
        QTest::newRow("Europe/Brussels") << QByteArray("Europe/Brussels");
        QTest::newRow("America/Sao_Paulo") << QByteArray("America/Sao_Paulo");
    }
    void newInstallationSavesUnderEveryZone()
    {
        QFETCH(QByteArray, zone);
        ZoneScope scope(zone);
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::ModuleType(1), 1, QVersionNumber(3, 0, 0)));
        const QByteArray first = saveDatedOifBytes(made);
        QVERIFY2(!first.isEmpty(), "the save failed");
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
    }

    // Floors and rooms made in turn: each room's own record comes back to
    // that room, not to the one the reader numbers like it.
    void interleavedRoomsKeepTheirImages()
    {
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        MyHouseLayout &house = made.getHouseLayout();
        MyRoomObject *ground = house.addnewFloor(QStringLiteral("Ground"));
        house.addnewRoom(QStringLiteral("Kitchen"), ground->getId())->setImgOkvo05(QStringLiteral("kitchen.png"));
        MyRoomObject *upstairs = house.addnewFloor(QStringLiteral("Upstairs"));
        upstairs->setImgOkvo05(QStringLiteral("upstairs.png"));
        house.addnewRoom(QStringLiteral("Bedroom"), upstairs->getId())->setImgOkvo05(QStringLiteral("bed.png"));
        house.addnewRoom(QStringLiteral("Hall"), ground->getId())->setImgOkvo05(QStringLiteral("hall.png"));
        const QByteArray first = saveDatedOifBytes(made);
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        QMap<QString, QString> images;
        for (const MyRoomObject *room : opened.getHouseLayout().getAllRooms())
            images.insert(room->getName(), room->getImgOkvo05());
        QCOMPARE(images.value(QStringLiteral("Kitchen")), QStringLiteral("kitchen.png"));
        QCOMPARE(images.value(QStringLiteral("Upstairs")), QStringLiteral("upstairs.png"));
        QCOMPARE(images.value(QStringLiteral("Bedroom")), QStringLiteral("bed.png"));
        QCOMPARE(images.value(QStringLiteral("Hall")), QStringLiteral("hall.png"));
        QCOMPARE(images.value(QStringLiteral("Ground")), QString());
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
    }

    // Floors and rooms made in turn, as the house editor makes them: a clock
    // placed in a room is in that room again once the file is reopened, and
    // one placed in no room stays in none.
    void interleavedRoomsKeepTheirClocks()
    {
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        MyHouseLayout &house = made.getHouseLayout();
        MyRoomObject *ground = house.addnewFloor(QStringLiteral("Ground"));
        MyRoomObject *kitchen = house.addnewRoom(QStringLiteral("Kitchen"), ground->getId());
        MyRoomObject *upstairs = house.addnewFloor(QStringLiteral("Upstairs"));
        MyRoomObject *bedroom = house.addnewRoom(QStringLiteral("Bedroom"), upstairs->getId());
        const QList<QPair<QString, MyRoomObject *>> placed{
            {"in the kitchen", kitchen}, {"in the bedroom", bedroom}, {"upstairs", upstairs}, {"nowhere", nullptr}};
        for (const auto &p : placed) {
            auto *clock = new QHorlObj(QHorlObj::KindClock);
            clock->setName(p.first);
            clock->setRoomId(quint16(p.second ? p.second->getId() : 0));
            made.appendClock(clock);
        }
        const QByteArray first = saveDatedOifBytes(made);
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        QMap<QString, QString> rooms;
        for (const QHorlObj *clock : opened.getHorlObjList()) {
            const MyRoomObject *room = opened.getHouseLayout().getRoomById(clock->getRoomId());
            rooms.insert(clock->getName(), room ? room->getName() : QStringLiteral("-"));
        }
        QCOMPARE(rooms.value("in the kitchen"), QStringLiteral("Kitchen"));
        QCOMPARE(rooms.value("in the bedroom"), QStringLiteral("Bedroom"));
        QCOMPARE(rooms.value("upstairs"), QStringLiteral("Upstairs"));
        QCOMPARE(rooms.value("nowhere"), QStringLiteral("-"));
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
    }

    // Cloud notifications, the links that send them and the clocks' own
    // parameters are in the file and come back.
    void notificationsAndClockParametersSurvive()
    {
        MyOifManager made;
        made.createSystemClocks(true);
        MyCloudNotificationObj *first = made.addCloudNotification();
        first->setName(QStringLiteral("Door"));
        first->setMessage(QStringLiteral("The door opened"));
        MyCloudNotificationObj *second = made.addCloudNotification();
        second->setName(QStringLiteral("Frost"));
        second->setSmsEnabled(true);
        auto *clock = new QHorlObj(QHorlObj::KindClock);
        clock->setName(QStringLiteral("Morning"));
        clock->setParamNg(QStringLiteral("kept"));
        made.appendClock(clock);
        QBaseLink *link = made.CreateNewLinkItem(clock, second);
        QVERIFY(link);
        clock->addLink(link, false);

        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, saveDatedOifBytes(made)));
        const QList<MyCloudNotificationObj *> notifications = opened.getCloudNotificationList();
        QCOMPARE(notifications.size(), 2);
        QCOMPARE(notifications.at(0)->getMessage(), QStringLiteral("The door opened"));
        QVERIFY(notifications.at(1)->isSmsEnabled());
        QHorlObj *morning = nullptr;
        for (QHorlObj *c : opened.getHorlObjList())
            if (c->getName() == QLatin1String("Morning"))
                morning = c;
        QVERIFY(morning);
        QCOMPARE(morning->getParamNg(), QStringLiteral("kept"));
        QCOMPARE(morning->getNumberOfLink(), 1);
        QCOMPARE(morning->getLink(0)->getOutputNotif(), notifications.at(1));
    }

    // A text act without its text is written with the empty text, which the
    // reader takes: the file opens.
    void sceneTextActWithoutTextStillOpens()
    {
        MyOifManager made;
        QBaseIo *textOutput = nullptr;
        for (int code = 1; code < 250 && !textOutput; ++code) {
            MyOifManager scratch;
            if (!scratch.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1, QVersionNumber(3, 0, 0)))
                continue;
            QBaseModule *m = scratch.getModuleList().last();
            for (int k = 0; k < m->getIoCount(); ++k)
                if (m->getIo(k) && m->getIo(k)->getTypeIo() == QBaseIoDefs::TypeTextOutputIo) {
                    QVERIFY(made.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1, QVersionNumber(3, 0, 0)));
                    textOutput = made.getModuleList().last()->getIo(k);
                    break;
                }
        }
        if (!textOutput)
            QSKIP("no module of this build has a text output");
        auto *group = new QAmbGroupObj;
        group->setName(QStringLiteral("Evening"));
        made.appendAmbGroup(group);
        group->addIo(textOutput);
        QAmbScene *scene = group->addNewScene();
        QVERIFY(scene->getNumberOfSceneItem() >= 1);
        scene->getSceneItemData(0)->setAction(MySceneItemData::kActionText);
        const QByteArray first = saveDatedOifBytes(made);
        QVERIFY(!first.isEmpty());
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        QCOMPARE(opened.getAllAmbScenes().size(), 1);
        QCOMPARE(int(opened.getAllAmbScenes().first()->getSceneItemData(0)->getAction()),
                 int(MySceneItemData::kActionText));
    }

    // A file without its sunrise and sunset clocks gets them on open, and
    // then differs from the file.
    void openingRestoresTheSystemClocks()
    {
        MyOifManager made;
        QVERIFY(made.getAstroClocks().isEmpty());
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, saveDatedOifBytes(made)));
        QCOMPARE(opened.getAstroClocks().size(), 2);
        QVERIFY(opened.isModified());
        MyOifManager again;
        QVERIFY(openOifBytesKeepingUnknown(again, saveDatedOifBytes(opened)));
        QCOMPARE(again.getAstroClocks().size(), 2);
        QVERIFY(!again.isModified());
    }

    // A serial interface is named in the file by its first port: a new one
    // takes that name, so it comes back as it was made.
    void serialInterfacesKeepTheirNames()
    {
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        QStringList names{made.getModuleList().first()->getName()};
        for (int code : {22, 28}) {
            QVERIFY(made.CreateModuleItem(QBaseModuleDefs::ModuleType(code), quint32(code), QVersionNumber(3, 0, 0)));
            const QBaseModule *module = made.getModuleList().last();
            QCOMPARE(module->getName(), module->getIo(0)->getName());
            names << module->getName();
        }
        const QByteArray first = saveDatedOifBytes(made);
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        QStringList reopened;
        for (const QBaseModule *module : opened.getModuleList())
            reopened << module->getName();
        QCOMPARE(reopened, names);
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
    }

    // Kinds of links and conditions that came back changed: each one alone,
    // compared over the whole installation after save and open.
    void mendedKindsComeBackEqual()
    {
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        QBaseIo *relay = addModuleWithIo(made, QBaseIoDefs::TypeTorIo, 0x100);
        QBaseIo *lamp = addModuleWithIo(made, QBaseIoDefs::TypeTorIo, 0x110);
        QBaseIo *push = addModuleWithIo(made, QBaseIoDefs::TypeInputIo, 0x200);
        QBaseIo *text = addModuleWithIo(made, QBaseIoDefs::TypeTextInputIo, 0x300);
        QBaseIo *textOut = addModuleWithIo(made, QBaseIoDefs::TypeTextOutputIo, 0x400);
        QBaseIo *analog = addModuleWithIo(made, QBaseIoDefs::TypeIn10VIo, 0x500);
        QBaseIo *irEmitter = addModuleWithIo(made, QBaseIoDefs::TypeIrEmitIo, 0x600);
        int kind = 0;
        for (const QBaseIo *io : {relay, lamp, push, text, textOut, analog, irEmitter}) {
            QVERIFY2(io, qPrintable(QStringLiteral("no module of this build carries kind %1 of the list").arg(kind)));
            ++kind;
        }
        auto *variable = QBaseIo::make<QVarObj>();
        variable->fillConditionTexts(variable->getTypeofVariable());
        variable->setName(QStringLiteral("Night"));
        made.appendVariable(variable);
        QZoneObj *zone = made.addZone();
        zone->setName(QStringLiteral("Living"));
        auto *camera = new QCameraObj;
        camera->setName(QStringLiteral("Gate"));
        camera->setUrl(QUrl(QStringLiteral("http://192.168.1.20:8080/video")));
        made.appendCamera(camera);
        MyFunctionClass function;
        function.setName(QStringLiteral("Curve"));
        const int functionId = made.getGlobalData()->addFunction(function);

        auto attach = [](QBaseIo *input, QBaseLink *link) {
            QVERIFY(link);
            QVERIFY(input->addLink(link, false));
        };
        // a relay with several on-change links
        attach(relay, made.CreateNewLinkItem(relay, lamp));
        attach(relay, made.CreateNewLinkItem(relay, variable));
        // a text input link and a text output link whose texts are not chosen yet
        attach(text, made.CreateNewLinkItem(text, relay));
        attach(push, made.CreateNewLinkItem(push, textOut));
        // a condition on a variable made in the trees, and a new zone link
        QBaseLink *toZone = made.CreateNewLinkItem(push, zone);
        toZone->addCondition(MyCondition(variable));
        attach(push, toZone);
        // an IR link without its code
        attach(push, made.CreateNewLinkItem(push, irEmitter));
        // a 0-10 V input following an analog function
        auto *curve = dynamic_cast<MyBaseAnalogLink *>(made.CreateNewLinkItem(analog, relay));
        QVERIFY(curve);
        curve->setInputEvent(QBaseLink::EventAnalogFunction);
        curve->setFunctionId(functionId);
        attach(analog, curve);

        // what the installer sees before the save
        QCOMPARE(toZone->getCondition(0)->getActionText(), QStringLiteral("True"));
        const QByteArray first = saveDatedOifBytes(made);
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        const QStringList madeDump = OifRoundTripDump::of(made);
        const QStringList openedDump = OifRoundTripDump::of(opened);
        QVERIFY2(madeDump == openedDump, qPrintable(firstDifferences(madeDump, openedDump)));
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
        QCOMPARE(opened.getCameraList().first()->getUrl().toString(), QStringLiteral("http://192.168.1.20:8080/video"));
    }

    // The camera record's port field keeps 0xFFFF as its "no port" mark: a
    // camera on the highest port keeps that port in its own parameters,
    // written for it alone, also behind a door station's camera and beside
    // a second camera; a camera on any other port, or on none, saves as it
    // always has, without them, and comes back as it was.
    void cameraKeepsItsPort_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("station");
        QTest::newRow("highest port") << 65535 << false;
        QTest::newRow("highest port, behind a door station's camera") << 65535 << true;
        QTest::newRow("port below it") << 65534 << false;
        QTest::newRow("usual port") << 8080 << true;
        QTest::newRow("port 1") << 1 << false;
        QTest::newRow("no port") << -1 << false;
    }
    void cameraKeepsItsPort()
    {
        QFETCH(int, port);
        QFETCH(bool, station);
        const auto make = [station](MyOifManager &oif, int cameraPort) {
            // the second camera: a port the record keeps
            if (station)
                QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOhoz01, 0x22, QVersionNumber(1, 0, 0), 0));
            for (const char *name : {"Gate", "Yard"}) {
                auto *camera = new QCameraObj;
                camera->setName(QLatin1String(name));
                QUrl url(QStringLiteral("rtsp://admin@192.168.1.20/stream?ch=1"));
                if (camera->getName() == QLatin1String("Gate"))
                    url.setPort(cameraPort);
                else
                    url.setPort(554);
                camera->setUrl(url);
                oif.appendCamera(camera);
            }
        };
        // the camera's parameters: version 1, then its serial
        const auto parameterLines = [](const QByteArray &file) {
            QList<QByteArray> lines;
            for (const QByteArray &line : file.split('\n'))
                if (line.toUpper().contains("00000001F9"))
                    lines << line;
            return lines;
        };
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        make(made, port);
        const QByteArray file = saveDatedOifBytes(made);
        QCOMPARE(parameterLines(file).size(), port == 65535 ? 1 : 0);
        // what the file holds besides is what it holds for the camera on no port
        QCameraObj *gate = made.getCameraList().first();
        const QUrl typed = gate->getUrl();
        gate->setUrl(typed.adjusted(QUrl::RemovePort));
        QByteArray others = file;
        for (const QByteArray &line : parameterLines(file))
            others.replace(line + '\n', QByteArray());
        if (port == 65535 || port == -1)
            QCOMPARE(firstDifferingLine(others, saveDatedOifBytes(made)), QString());
        gate->setUrl(typed);
        QByteArray again = file;
        for (int round = 0; round < 2; ++round) {
            MyOifManager opened;
            QVERIFY(openOifBytesKeepingUnknown(opened, again));
            QCOMPARE(opened.getCameraList().size(), 2);
            QCOMPARE(opened.getCameraList().at(0)->getUrl(), made.getCameraList().at(0)->getUrl());
            QCOMPARE(opened.getCameraList().at(0)->getUrl().port(), port);
            QCOMPARE(opened.getCameraList().at(1)->getUrl().port(), 554);
            const QByteArray saved = saveDatedOifBytes(opened);
            QCOMPARE(firstDifferingLine(again, saved), QString());
            again = saved;
        }
    }

    // Some modules answer -1 as the index of an IO they hold. Its versioned
    // parameters come back from a file written now, and from an older file
    // that named the IO by that -1.
    void ioParametersOfModulesThatIndexTheirIoByMinusOne_data()
    {
        QTest::addColumn<bool>("olderFile");
        QTest::newRow("written now") << false;
        QTest::newRow("older file naming the IO by -1") << true;
    }
    void ioParametersOfModulesThatIndexTheirIoByMinusOne()
    {
        QFETCH(bool, olderFile);
        MyOifManager made;
        made.createSystemClocks(true);
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::ModuleType(44), 7, QVersionNumber(3, 0, 0)));
        QBaseModule *module = made.getModuleList().last();
        QBaseIo *io = module->getIo(0);
        QVERIFY(io);
        QCOMPARE(module->getIoTypeIndex(io), -1);
        io->setImgOkvo05(QStringLiteral("door-input.png"), 1);
        QByteArray file = saveDatedOifBytes(made);
        QVERIFY(!file.isEmpty());
        if (olderFile) {
            // the record's version, module serial, IO kind and the IO's index
            const QByteArray written = QByteArray::fromHex("00000001") +
                                       QByteArray::fromHex(QByteArray::number(module->getSerial(), 16).rightJustified(8, '0')) +
                                       QByteArray::fromHex(QByteArray::number(int(io->getTypeIo()), 16).rightJustified(8, '0'));
            const QByteArray at = (written + QByteArray(4, '\0')).toHex();
            QCOMPARE(file.count(at), 1);
            file.replace(at, (written + QByteArray(4, '\xff')).toHex());
        }
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, file));
        const QBaseModule *reopened = opened.getModuleBySerial(module->getSerial());
        QVERIFY(reopened && reopened->getIo(0));
        QCOMPARE(reopened->getIo(0)->getImgOkvo05(1), QStringLiteral("door-input.png"));
    }

    // Opening gives up a master's BeamTalk service beside a network module;
    // made so at creation, whichever comes first, the installation reopens
    // unchanged. Without a network module the service stays.
    void mastersBesideANetworkModuleReopenUnchanged_data()
    {
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("beamTalk");
        QTest::newRow("master first") << QList<int>{82, 93} << false;
        QTest::newRow("network module first") << QList<int>{93, 84} << false;
        QTest::newRow("no network module") << QList<int>{82} << true;
    }
    void mastersBesideANetworkModuleReopenUnchanged()
    {
        QFETCH(QList<int>, codes);
        QFETCH(bool, beamTalk);
        MyOifManager made;
        made.createSystemClocks(true);
        MyBaseHuvNgModule *master = nullptr;
        for (int code : codes) {
            QVERIFY(made.CreateModuleItem(QBaseModuleDefs::ModuleType(code), quint32(code), QVersionNumber(3, 0, 0)));
            if (auto *m = dynamic_cast<MyBaseHuvNgModule *>(made.getModuleList().last()))
                master = m;
        }
        QVERIFY(master);
        QCOMPARE(bool(master->getParam().getServiceOptions() & 0x04), beamTalk);
        const QByteArray first = saveDatedOifBytes(made);
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
        QVERIFY(!opened.isModified());
    }

    // The door locks of the video door stations are inputs the module does
    // not give back among its inputs: the file names them past the inputs,
    // so each keeps its own parameters and the inputs keep theirs.
    void doorLocksKeepTheirOwnParameters_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("doorLocks");
        QTest::newRow("one door lock") << 58 << QList<int>{1};
        QTest::newRow("two door locks") << 62 << QList<int>{2, 6};
    }
    void doorLocksKeepTheirOwnParameters()
    {
        QFETCH(int, code);
        QFETCH(QList<int>, doorLocks);
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 5, QVersionNumber(3, 0, 0)));
        QBaseModule *module = made.getModuleList().last();
        const int inputs = module->getIoCountOfKind(QBaseIoDefs::TypeInputIo);
        for (int k = 0; k < inputs; ++k)
            module->getIoOfKind(QBaseIoDefs::TypeInputIo, k)->setImgOkvo05(QStringLiteral("input-%1.png").arg(k), 1);
        for (int position : doorLocks) {
            QBaseIo *doorLock = module->getIo(position);
            QVERIFY(doorLock);
            QCOMPARE(int(doorLock->getTypeIo()), int(QBaseIoDefs::TypeInputIo));
            doorLock->setImgOkvo05(QStringLiteral("lock-%1.png").arg(position), 1);
        }
        const QByteArray first = saveDatedOifBytes(made);
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        const QBaseModule *back = opened.getModuleBySerial(module->getSerial());
        QVERIFY(back);
        QCOMPARE(back->getIoCountOfKind(QBaseIoDefs::TypeInputIo), inputs);
        for (int k = 0; k < inputs; ++k)
            QCOMPARE(back->getIoOfKind(QBaseIoDefs::TypeInputIo, k)->getImgOkvo05(1),
                     QStringLiteral("input-%1.png").arg(k));
        for (int position : doorLocks)
            QCOMPARE(back->getIo(position)->getImgOkvo05(1), QStringLiteral("lock-%1.png").arg(position));
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
    }

    // One module of every class of the table, those the add-module menu does
    // not offer as a bus scan brings them.
    static void addEveryModuleClass(MyOifManager &oif)
    {
        quint32 number = 10;
        for (int code = 1; code < 250; ++code) {
            const auto type = QBaseModuleDefs::ModuleType(code);
            if (!QModuleClassTable::hasModuleClass(type) || oif.CreateModuleItem(type, ++number, QVersionNumber(3, 0, 0)))
                continue;
            if (QBaseModule *scanned =
                    QModuleClassTable::createModule(type, (quint32(code) << 24) | number, QVersionNumber(3, 0, 0)))
                oif.addModule(scanned);
        }
    }

    // Whatever a parameter record of a module or an IO holds, once read it
    // writes back as it reads: the records of a file are filled with seeded
    // bytes through the reader's own entry points, then saved, opened and
    // saved again.
    void parameterRecordsReadBackAsWritten_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {3u, 11u, 4242u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void parameterRecordsReadBackAsWritten()
    {
        QFETCH(quint32, seed);
        MyOifManager made;
        made.createSystemClocks(true);
        addEveryModuleClass(made);
        const QByteArray plain = saveDatedOifBytes(made);
        MyOifManager filled;
        QBuffer buffer;
        buffer.setData(plain);
        buffer.open(QIODevice::ReadOnly | QIODevice::Text);
        MyOifFileReader reader(&filled);
        QVERIFY(reader.openOif(buffer, QStringLiteral("house.oif"), false));
        const qOV2_TableManager &tables = reader.getTables();
        QRandomGenerator rng(seed);
        auto randomRecord = [&rng](int table) {
            QByteArray bytes(qOV2_TableManager::GetStructSize(quint8(table)), '\0');
            for (char &b : bytes)
                b = char(rng.bounded(256u));
            bytes[0] = 1;
            return QOv2TableRecord(bytes);
        };
        for (QBaseModule *module : filled.getModuleList()) {
            const int table = module->getParamTypeOv2();
            if (table > 0 && table < 255 && qOV2_TableManager::GetStructSize(quint8(table)) > 0) {
                QOv2TableRecord record = randomRecord(table);
                // an LCD push button's screen record: byte 39 is the module's
                // collection, and byte 50 says whether the screen block wrote
                // it; a record of this program leaves it clear
                if (table == 41)
                    record.bytes()[50] = 0;
                module->setParamFromStruct(char(table), qintptr(&record), tables.getTableVersion(quint8(table)),
                                           tables.getCodec());
            }
            for (int k = 0; k < module->getIoCount(); ++k) {
                QBaseIo *io = module->getIo(k);
                const int ioTable = io ? io->getParamTableOv2() : 0;
                if (ioTable <= 0 || ioTable >= 255 || qOV2_TableManager::GetStructSize(quint8(ioTable)) <= 0)
                    continue;
                QOv2TableRecord record = randomRecord(ioTable);
                // a sensor's set-point step of at least 0.1, as its dialog
                // sets it: opening gives a smaller one the installation's step
                if (ioTable == 28 && dynamic_cast<QTempIo *>(io)) {
                    record.bytes()[85] = 0;
                    record.bytes()[86] = 0;
                    record.bytes()[87] = 5;
                }
                io->ov2_setParamFromStruct(char(ioTable), qintptr(&record), tables.getCodec());
            }
        }
        // as opening ends: the LCD push buttons rebuild their pages from their tiles
        for (QBaseModule *module : filled.getModuleList())
            if (auto *lcd = dynamic_cast<QHovizModule *>(module))
                lcd->rebuildScreenLayout();
        const QByteArray first = saveDatedOifBytes(filled);
        QVERIFY(!first.isEmpty());
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        const QString differs = firstDifferingLine(first, saveDatedOifBytes(opened));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // Every module and IO with a parameter record has it written, whatever
    // the record's layout: one the writer cannot fill takes the object's
    // settings away from the file and from the master.
    void everyParameterRecordIsWritten()
    {
        MyOifManager made;
        made.createSystemClocks(true);
        addEveryModuleClass(made);
        LogCapture log;
        QVERIFY(!saveDatedOifBytes(made).isEmpty());
        QStringList unwritten;
        for (const QString &line : log.messages())
            if (line.startsWith(QLatin1String("No parameter record written")))
                unwritten << line;
        unwritten.removeDuplicates();
        QVERIFY2(unwritten.isEmpty(), qPrintable(unwritten.join(QLatin1Char('\n'))));
    }

    // The pulse counters' record shares its table with the LCD tiles'; it
    // is written as theirs is, and the time base picked in the dialog
    // follows the parameter stream.
    void pulseCountersKeepTheirSettings()
    {
        MyOifManager made;
        made.createSystemClocks(true);
        // the add-module menu does not offer the pulse counter: it comes from a bus scan
        const auto type = QBaseModuleDefs::ModuleType(61);
        QBaseModule *module = QModuleClassTable::createModule(type, (quint32(type) << 24) | 3, QVersionNumber(3, 0, 0));
        QVERIFY(module);
        made.addModule(module);
        addMaster(made);
        auto *water = dynamic_cast<QPulseIo *>(module->getIo(0));
        auto *gas = dynamic_cast<QPulseIo *>(module->getIo(2));
        auto *combined = dynamic_cast<QPulseCombinationIo *>(module->getIo(3));
        QVERIFY(water && gas && combined);
        water->setPulseType(MyOvEnum::PulseWater);
        water->setPulses(1000);
        water->setAmount(1);
        water->setUnit(QStringLiteral("m3"));
        water->setCombinationSign(1);
        water->setTimeUnit(MyOvEnum::PulseHour);
        gas->setPulseType(MyOvEnum::PulseGas);
        gas->setPulses(100);
        gas->setAmount(3);
        gas->setUnit(QStringLiteral("kWh"));
        gas->setCombinationSign(2);
        combined->setPulseType(MyOvEnum::PulseInputCombination);
        combined->setTimeUnit(MyOvEnum::PulseDay);
        const QByteArray first = saveDatedOifBytes(made);

        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        const QBaseModule *back = opened.getModuleBySerial(module->getSerial());
        QVERIFY(back);
        auto *waterBack = dynamic_cast<QPulseIo *>(back->getIo(0));
        auto *gasBack = dynamic_cast<QPulseIo *>(back->getIo(2));
        auto *combinedBack = dynamic_cast<QPulseCombinationIo *>(back->getIo(3));
        QVERIFY(waterBack && gasBack && combinedBack);
        QCOMPARE(waterBack->getPulseType(), int(MyOvEnum::PulseWater));
        QCOMPARE(waterBack->getPulses(), quint16(1000));
        QCOMPARE(waterBack->getAmount(), quint16(1));
        QCOMPARE(waterBack->getUnit(), QStringLiteral("m3"));
        QCOMPARE(waterBack->getTimeUnit(), int(MyOvEnum::PulseHour));
        QCOMPARE(gasBack->getUnit(), QStringLiteral("kWh"));
        QCOMPARE(gasBack->getCombinationSign(), 2);
        QCOMPARE(combinedBack->getPulseType(), int(MyOvEnum::PulseInputCombination));
        QCOMPARE(combinedBack->getTimeUnit(), int(MyOvEnum::PulseDay));
        QCOMPARE(combinedBack->getMemberCount(), 2);
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
    }

    // A door station comes back as the station it was, with its device's
    // settings, and saves to the same bytes.
    void doorStationsComeBack()
    {
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        auto item = QSharedPointer<MyDoorBirdItem>::create();
        item->setMac(QStringLiteral("1C:CA:E3:00:11:22"));
        item->setHost(QStringLiteral("192.168.1.30"));
        item->setModel(QStringLiteral("D101"));
        const quint32 serial = (quint32(QBaseModuleDefs::TypeDoorStation) << 24) | 0x000102u;
        made.addModule(QBaseModule::make<MyDoorBirdModule>(serial, item));
        const int ios = made.getModuleList().last()->getIoCount();
        const QByteArray first = saveDatedOifBytes(made);
        QVERIFY(!first.isEmpty());

        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        auto *station = dynamic_cast<MyDoorBirdModule *>(opened.getModuleBySerial(serial));
        QVERIFY2(station, "the door station did not come back");
        QSharedPointer<MyDoorStationItem> back = station->getDoorStationItem();
        QVERIFY(back);
        QCOMPARE(back->getMac(), item->getMac());
        QCOMPARE(back->getHost(), item->getHost());
        QCOMPARE(back->getModel(), item->getModel());
        QCOMPARE(station->getIoCount(), ios);
        const QStringList madeDump = OifRoundTripDump::of(made);
        const QStringList openedDump = OifRoundTripDump::of(opened);
        QVERIFY2(madeDump == openedDump, qPrintable(firstDifferences(madeDump, openedDump)));
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
    }

    // A touch screen's parameters have a record of their own, which the
    // reader gives back to the screen.
    void touchScreenParametersHaveTheirRecord()
    {
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::TypeOkvo05, 9, QVersionNumber(3, 0, 0)));
        auto *screen = dynamic_cast<MyOkvo05Module *>(made.getModuleList().last());
        QVERIFY(screen);
        screen->setMenusToHide(0x15);
        screen->setReadOnlyPopups(0x3);
        const QByteArray first = saveDatedOifBytes(made);
        QCOMPARE(first.count(QByteArray("MyParamOkvo0xOif").toHex()), 1);

        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        auto *back = dynamic_cast<MyOkvo05Module *>(opened.getModuleBySerial(screen->getSerial()));
        QVERIFY(back);
        QCOMPARE(back->getMenusToHide(), 0x15);
        QCOMPARE(back->getReadOnlyPopups(), 0x3);
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
    }

    // The module record keeps the first number of a firmware version; the
    // rest of what a module's answer, a scan or an update stored comes back
    // from the module's stream, and the reopened installation is the saved one.
    void firmwareVersionsSurviveTheFile_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QVersionNumber>("version");
        QTest::newRow("touch screen 10.1") << int(QBaseModuleDefs::TypeOkvo05) << true << QVersionNumber(10, 1);
        QTest::newRow("touch screen 5.12.3") << int(QBaseModuleDefs::TypeOkvo05) << true << QVersionNumber(5, 12, 3);
        QTest::newRow("energy meter answering 2.4") << int(QBaseModuleDefs::TypeOzobu01) << true << QVersionNumber(2, 4);
        QTest::newRow("master answering 14.0.1") << int(QBaseModuleDefs::TypeOhuv02) << true << QVersionNumber(14, 0, 1);
        QTest::newRow("energy meter updated to 3.0.1")
            << int(QBaseModuleDefs::TypeOzobu01) << false << QVersionNumber(3, 0, 1);
        QTest::newRow("dimmer 37, the record's") << int(QBaseModuleDefs::TypeOjoq01) << false << QVersionNumber(37);
    }
    void firmwareVersionsSurviveTheFile()
    {
        QFETCH(int, code);
        QFETCH(bool, answered);
        QFETCH(QVersionNumber, version);
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 9, QVersionNumber(1)));
        QBaseModule *module = made.getModuleList().last();
        if (answered)
            module->setSubVersion(version);
        else
            module->setVersion(version);
        QCOMPARE(module->getVersion(), version);
        const QByteArray first = saveDatedOifBytes(made);

        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, first));
        QBaseModule *back = opened.getModuleBySerial(module->getSerial());
        QVERIFY(back);
        QCOMPARE(back->getVersion(), version);
        QCOMPARE(back->getVersionInString(), version.toString());
        QCOMPARE(back->getDefaultVersion(), module->getDefaultVersion());
        QVERIFY(!opened.isModified());
        QCOMPARE(firstDifferingLine(first, saveDatedOifBytes(opened)), QString());
        // what the master reads of the module is its first number, as before
        QCOMPARE(OvBytes::getLe16(qOV2_TableManager::createFromObject(back, nullptr), TModule::kVersionOffset),
                 quint16(version.majorVersion()));
    }

    // A file saved before the streams carried the full version opens with
    // the numbers its module records give, unmodified, and saves to its own
    // bytes.
    void fileBeforeFullVersionsOpensAsBefore()
    {
        MyOifManager made;
        addMaster(made);
        made.createSystemClocks(true);
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::TypeOkvo05, 9, QVersionNumber(1)));
        QBaseModule *screen = made.getModuleList().last();
        screen->setSubVersion(QVersionNumber(10, 1));
        QVERIFY(made.CreateModuleItem(QBaseModuleDefs::TypeOzobu01, 10, QVersionNumber(1)));
        QBaseModule *meter = made.getModuleList().last();
        meter->setSubVersion(QVersionNumber(2, 4));
        const QByteArray current = saveDatedOifBytes(made);
        const QByteArray older = beforeFullVersions(current, screen->getSerial(), meter->getSerial(),
                                                    made.getMasterModuleHash().keys().first());
        QVERIFY(older != current);
        // the older form is what this writer gives for the records' numbers
        screen->setSubVersion(QVersionNumber(10));
        meter->setSubVersion(QVersionNumber(2));
        QCOMPARE(firstDifferingLine(older, saveDatedOifBytes(made)), QString());

        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, older));
        QCOMPARE(opened.getModuleBySerial(screen->getSerial())->getVersion(), QVersionNumber(10));
        QCOMPARE(opened.getModuleBySerial(meter->getSerial())->getVersion(), QVersionNumber(2));
        QVERIFY(!opened.isModified());
        QCOMPARE(firstDifferingLine(older, saveDatedOifBytes(opened)), QString());
    }

    // The example installation that ships with the program opens and saves
    // to its own bytes on every machine.
    void demoFileSavesToItsOwnBytes_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("Etc/UTC") << QByteArray("Etc/UTC");
        QTest::newRow("Europe/Brussels") << QByteArray("Europe/Brussels");
    }
    void demoFileSavesToItsOwnBytes()
    {
        QFETCH(QByteArray, zone);
        ZoneScope scope(zone);
        // the day the example was saved: its sunrise and sunset clocks hold that day's times
        OvClock::setFixed(QDateTime(QDate(2026, 1, 5), QTime(9, 30), QTimeZone("Europe/Brussels")));
        QFile demo(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../../../examples/demo.oif"));
        if (!demo.open(QIODevice::ReadOnly))
            QSKIP("examples/demo.oif is not beside the sources");
        const QByteArray original = demo.readAll();
        MyOifManager opened;
        QVERIFY(openOifBytesKeepingUnknown(opened, original));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        MyOifFileReader writer(&opened);
        writer.getAppInformation() = opened.getAppInformation();
        QVERIFY(writer.saveOifToDisk(out, QStringLiteral("demo.oif"), false, true, false));
        // the application header takes this program's version; the tables are the file's
        const QByteArray tables("\r\nMyHouse\r\n");
        QVERIFY(original.contains(tables));
        if (!qEnvironmentVariableIsEmpty("OIF_DEMO_OUT")) {
            QFile saved(qEnvironmentVariable("OIF_DEMO_OUT"));
            if (saved.open(QIODevice::WriteOnly))
                saved.write(original.left(original.indexOf(tables)) + out.data().mid(out.data().indexOf(tables)));
        }
        const QString difference =
            firstDifferingLine(original.mid(original.indexOf(tables)), out.data().mid(out.data().indexOf(tables)));
        OvClock::setFixed(QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC));
        QCOMPARE(difference, QString());
    }

    void generatedInstallationsSurviveTheFile_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<quint32>("seed");
        for (const char *zone : {"Etc/UTC", "Europe/Brussels"})
            for (quint32 seed : seeds())
                QTest::addRow("%s seed %u", zone, seed) << QByteArray(zone) << seed;
    }
    void generatedInstallationsSurviveTheFile()
    {
        QFETCH(QByteArray, zone);
        QFETCH(quint32, seed);
        ZoneScope scope(zone);
        const QByteArray replay = "replay with OIF_ROUNDTRIP_SEED=" + QByteArray::number(seed) + " TZ=" + zone;

        MyOifManager made;
        OifRoundTripGenerator(made, seed).build();
        const QByteArray first = saveDatedOifBytes(made);
        QVERIFY2(!first.isEmpty(), ("the save failed; " + replay).constData());
        const QStringList madeDump = OifRoundTripDump::of(made);

        MyOifManager opened;
        QVERIFY2(openOifBytesKeepingUnknown(opened, first), ("the saved file does not open; " + replay).constData());
        const QByteArray second = saveDatedOifBytes(opened);
        const QStringList openedDump = OifRoundTripDump::of(opened);
        const QByteArray dumps = qgetenv("OIF_ROUNDTRIP_DUMPS");
        if (!dumps.isEmpty()) {
            for (const auto &d : {qMakePair(QStringLiteral("made"), madeDump), qMakePair(QStringLiteral("opened"), openedDump)}) {
                QFile f(QStringLiteral("%1/%2-%3-%4.txt").arg(QString::fromLocal8Bit(dumps), d.first).arg(seed)
                            .arg(QString::fromLatin1(zone).replace(QLatin1Char('/'), QLatin1Char('_'))));
                if (f.open(QIODevice::WriteOnly))
                    f.write(d.second.join(QLatin1Char('\n')).toUtf8() + '\n');
            }
            for (const auto &file : {qMakePair(QStringLiteral("first"), first), qMakePair(QStringLiteral("second"), second)}) {
                QFile f(QStringLiteral("%1/%2-%3-%4.oif").arg(QString::fromLocal8Bit(dumps), file.first).arg(seed)
                            .arg(QString::fromLatin1(zone).replace(QLatin1Char('/'), QLatin1Char('_'))));
                if (f.open(QIODevice::WriteOnly))
                    f.write(file.second);
            }
        }
        QVERIFY2(madeDump == openedDump, qPrintable(QStringLiteral("%1\n%2").arg(QString::fromLatin1(replay),
                                                                              firstDifferences(madeDump, openedDump))));
        QVERIFY2(second == first, qPrintable(QStringLiteral("the second save differs from the first; %1\n%2")
                                                 .arg(QString::fromLatin1(replay), firstDifferingLine(first, second))));
        QVERIFY2(!opened.isModified(), ("the reopened installation is marked modified; " + replay).constData());
    }
};

QTEST_GUILESS_MAIN(TestOifRoundTrip)
#include "tst_oifroundtrip.moc"
