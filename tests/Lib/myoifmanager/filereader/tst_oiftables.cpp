#include <QtTest>
#include <QTextCodec>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "oiffilebytes.h"
#include "globalclass/mysceneitemdata.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/myabstractobject.h"
#include "IoObj/qinputio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qiremitio.h"
#include "ParamObj/qparamlinkir.h"
#include "ParamObj/myparamlinkaccessctrl.h"
#include "ParamObj/qparamlinkcamera.h"
#include "LinkObj/qparamlinkstation.h"
#include "LinkObj/qlinkgsm.h"
#include "ParamObj/myparamlinktext.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qtextoutputio.h"
#include "IoObj/mytempslaveitem.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qtrielecmodule.h"
#include "Tools/myovenum.h"
#include "IoObj/qtempio.h"
#include "LinkObj/qregulationlink.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qdaliio.h"
#include "ModuleObj/qintdalimodule.h"
#include "IoObj/myxwio.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/myjoqew01module.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qwyzio.h"
#include "IoObj/tin.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/tlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/qsun.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"
#include "filereader/myoiffilemigration.h"
#include "myoifmanager.h"
#include "logcapture.h"
#include "referencesite.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "../tst_myoifmanager_fixture.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"

namespace {

// Module kinds of every family this build has a class for.
QList<int> moduleCodes()
{
    QList<int> codes;
    for (int code = 0; code < 256; ++code) {
        if (QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType(code)))
            codes.append(code);
    }
    return codes;
}

QByteArray saveBytes(MyOifManager &oif)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    MyOifFileReader reader(&oif);
    if (!reader.saveOifToDisk(buffer, QStringLiteral("house.oif"), false, true, false))
        return QByteArray();
    return buffer.data();
}

bool openBytes(MyOifManager &oif, const QByteArray &file, MyOifFileReader *reader = nullptr)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    if (reader)
        return reader->openOif(buffer, QStringLiteral("house.oif"), true);
    MyOifFileReader own(&oif);
    return own.openOif(buffer, QStringLiteral("house.oif"), true);
}

// The first IO of a module whose class is the given one.
QBaseIo *firstIoOfType(MyOifManager &oif, QBaseIoDefs::TypeIo type, int skip = 0)
{
    for (QBaseModule *module : oif.getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIo(k);
            if (io && io->getTypeIo() == type && skip-- == 0)
                return io;
        }
    }
    return nullptr;
}

// The text form of an object a link or condition names, stable across a
// save and an open (names and numbers, never pointers or offsets).
QString describeIo(const QBaseIo *io)
{
    if (!io)
        return QStringLiteral("-");
    const QBaseModule *m = io->getParentModule();
    return QStringLiteral("%1/%2/%3").arg(m ? m->getSerial() : 0).arg(io->getIoIndex()).arg(io->getName());
}

QString describeFollowed(const QBaseIo *io)
{
    const MyAbstractObject f = io->getFollowedObject();
    if (f.getIo())
        return QStringLiteral("io:") + f.getIo()->getName();
    if (f.getMemo())
        return QStringLiteral("memo:") + f.getMemo()->getName();
    return QString::number(f.getType());
}

QString roomName(const MyRoomObject *room)
{
    return room ? room->getName() : QStringLiteral("-");
}

QStringList describeCondition(const MyCondition &c)
{
    QStringList out;
    out << QString::number(c.getObjectType()) << QString::number(c.m_action) << describeIo(c.getIo());
    if (c.getVariable())
        out << c.getVariable()->getName();
    if (c.getMemo())
        out << c.getMemo()->getName();
    for (quint8 b : c.m_data)
        out << QString::number(b);
    return out;
}

QStringList describeLink(QBaseLink *link)
{
    QStringList out;
    out << QString::number(link->getLinkType()) << QString::number(link->getInputEvent())
        << QString::number(int(link->getAction())) << QString::number(link->getValue())
        << QString::number(link->getTime()) << QString::number(link->getDelay())
        << QString::number(link->getTimeTempo()) << QString::number(link->getTouche())
        << QString::number(link->ov2_getOutputType()) << describeIo(link->getOutputIo());
    if (link->getOutputVariable())
        out << QStringLiteral("var:") + link->getOutputVariable()->getName();
    if (link->getOutputVarSys())
        out << QStringLiteral("varsys:%1").arg(link->getOutputVarSys()->ov2_getOffset());
    if (link->getOutputMemo())
        out << QStringLiteral("memo:") + link->getOutputMemo()->getName();
    if (link->getOutputAmbScene())
        out << QStringLiteral("scene:") + link->getOutputAmbScene()->getName();
    if (link->getOutputZone())
        out << QStringLiteral("zone:") + link->getOutputZone()->getName();
    if (auto *ir = dynamic_cast<QParamLinkIr *>(link->getParamLink()))
        out << QStringLiteral("ir code %1").arg(ir->getIrCodeOffset());
    if (auto *text = dynamic_cast<MyParamLinkText *>(link->getParamLink()))
        out << QStringLiteral("text %1").arg(text->getText());
    if (auto *text = dynamic_cast<MyParamLinkText *>(link->getParamInputLink()))
        out << QStringLiteral("input text %1").arg(text->getText());
    if (auto *station = dynamic_cast<QParamLinkStation *>(link->getParamLink()))
        out << QStringLiteral("station %1").arg(station->getStation().getName());
    for (const MyCondition &c : link->getConditionList())
        out << QStringLiteral("cond(") + describeCondition(c).join(QLatin1Char(',')) + QStringLiteral(")");
    return out;
}

// The whole model as lines of text: modules with their IOs and links, then
// variables with theirs. Two installations are equal object by object when
// these lines are.
QStringList describe(MyOifManager &oif)
{
    QStringList lines;
    lines << QStringLiteral("house '%1'").arg(oif.getHouseName());
    for (MyRoomObject *room : oif.getHouseLayout().getAllRooms())
        lines << QStringLiteral("room type %1 '%2' picture %3 place %4")
                     .arg(room->getType())
                     .arg(room->getName())
                     .arg(room->getPicId())
                     .arg(room->getLayoutPlace());
    for (QBaseModule *module : oif.getModuleList()) {
        lines << QStringLiteral("module %1 type %2 '%3' version %4 number %5")
                     .arg(module->getSerial())
                     .arg(int(module->getModuleType()))
                     .arg(module->getName())
                     .arg(module->getVersion().majorVersion())
                     .arg(module->getOv2Offset());
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIo(k);
            if (!io) {
                lines << QStringLiteral("  io %1 none").arg(k);
                continue;
            }
            QStringList images;
            for (int s = 0; s < QBaseIo::kStateCount; ++s)
                images << QString::number(io->getImage(s));
            lines << QStringLiteral("  io %1 type %2 '%3' images %4 flags %5 room %6 follows %7")
                         .arg(k)
                         .arg(int(io->getTypeIo()))
                         .arg(io->getName(), images.join(QLatin1Char(',')))
                         .arg(io->getLegacyFlags())
                         .arg(roomName(io->getRoom()), describeFollowed(io));
            for (int l = 0; l < io->getNumberOfLink(); ++l)
                lines << QStringLiteral("    link ") + describeLink(io->getLink(l)).join(QLatin1Char(' '));
            if (auto *sensor = dynamic_cast<QTempIo *>(io)) {
                for (QRegulationLink *r : sensor->getRegulationLinkList()) {
                    QStringList conditions;
                    for (const MyCondition &c : r->getConditionList())
                        conditions << describeCondition(c).join(QLatin1Char(','));
                    lines << QStringLiteral("    regulation %1 out %2 %3 %4 offset %5 deltas %6 %7 period %8 "
                                            "invert %9 conditions %10")
                                 .arg(r->getAction())
                                 .arg(r->ov2_getOutputType())
                                 .arg(describeIo(r->getOutputIo()))
                                 .arg(r->getOutputMemo() ? r->getOutputMemo()->getName() : QString())
                                 .arg(double(r->getRegulationOffset()), 0, 'f', 3)
                                 .arg(double(r->getPositiveDelta()), 0, 'f', 3)
                                 .arg(double(r->getNegativeDelta()), 0, 'f', 3)
                                 .arg(r->getPeriod())
                                 .arg(r->isInvertOutput())
                                 .arg(conditions.join(QLatin1Char(';')));
                }
            }
        }
    }
    for (QVarObj *v : oif.getVariableList()) {
        lines << QStringLiteral("variable '%1' room %5 follows %6 type %2 default %3 max %4")
                     .arg(v->getName(), roomName(v->getRoom()), describeFollowed(v))
                     .arg(int(v->getTypeofVariable()))
                     .arg(v->getDefaultValue())
                     .arg(v->getMaxi());
        for (int l = 0; l < v->getNumberOfLink(); ++l)
            lines << QStringLiteral("    link ") + describeLink(v->getLink(l)).join(QLatin1Char(' '));
    }
    for (QVarSysObj *v : oif.getVarSysList()) {
        lines << QStringLiteral("system variable %1 room %4 follows %5 flags %2 image %3")
                     .arg(v->ov2_getOffset())
                     .arg(v->getLegacyFlags())
                     .arg(v->getImage(0))
                     .arg(roomName(v->getRoom()), describeFollowed(v));
        for (int l = 0; l < v->getNumberOfLink(); ++l)
            lines << QStringLiteral("    link ") + describeLink(v->getLink(l)).join(QLatin1Char(' '));
    }
    for (QMemoObj *m : oif.getMemoList()) {
        QStringList members;
        for (int i = 0; i < m->getNumberOfIo(); ++i)
            members << (m->getIo(i) ? QString::number(int(m->getIo(i)->getTypeIo())) + QLatin1Char(':') +
                                          m->getIo(i)->getName()
                                    : QStringLiteral("-"));
        lines << QStringLiteral("memo '%1' room %4 type %2 members %3")
                     .arg(m->getName(), roomName(m->getRoom()))
                     .arg(int(m->getMemoType()))
                     .arg(members.join(QLatin1Char(',')));
    }
    for (QHorlObj *c : oif.getHorlObjList()) {
        lines << QStringLiteral("clock '%1' kind %2 time %3 days %4")
                     .arg(c->getName())
                     .arg(c->getOvTable())
                     .arg(c->getTime(false).toString())
                     .arg(c->getDaysOfWeek());
        for (int l = 0; l < c->getNumberOfLink(); ++l)
            lines << QStringLiteral("    link ") + describeLink(c->getLink(l)).join(QLatin1Char(' '));
    }
    for (QPeriodicObj *p : oif.getPeriodicList()) {
        lines << QStringLiteral("periodic '%1' period %2").arg(p->getName()).arg(p->getPeriod());
        for (int l = 0; l < p->getNumberOfLink(); ++l)
            lines << QStringLiteral("    link ") + describeLink(p->getLink(l)).join(QLatin1Char(' '));
    }
    for (QAmbGroupObj *g : oif.getAmbGroupList()) {
        QStringList ios;
        for (QBaseIo *io : g->getIoList())
            ios << QString::number(int(io->getTypeIo())) + QLatin1Char(':') + io->getName();
        lines << QStringLiteral("scene group '%1' flags %2 ios %3").arg(g->getName()).arg(g->getFlags()).arg(ios.join(QLatin1Char(',')));
        for (QAmbScene *scene : g->getSceneList()) {
            lines << QStringLiteral("  scene '%1' room %2").arg(scene->getName(), roomName(scene->getRoom()));
            for (int i = 0; i < scene->getNumberOfSceneItem(); ++i) {
                const MySceneItemData *item = scene->getSceneItemData(i);
                QStringList bytes;
                bytes << QString::number(item->getAction());
                // a station act's first parameters are the file's reference
                // to its station, which the station id below stands for
                const bool station = item->getAction() == 36 || item->getAction() == 37;
                for (int p = 0; p < 4; ++p)
                    bytes << (station && p < 3 ? QStringLiteral("s") : QString::number(item->getParam(p)));
                for (int p = 0; p < 3; ++p)
                    bytes << QString::number(item->getExtraParam(p));
                MyStationClass st;
                bytes << (oif.getGlobalData()->getStationById(st, item->getStationId()) ? st.getName()
                                                                                        : QStringLiteral("-"));
                bytes << QString::number(item->getByte1()) << QString::number(item->getByte2())
                      << QString::number(item->getWord1()) << QString::number(item->getWord2());
                lines << QStringLiteral("    act ") + bytes.join(QLatin1Char(' '));
            }
        }
    }
    MyGlobalData *global = oif.getGlobalData();
    for (int i = 0; i < global->getNumberOfItem(MyGlobalData::TableStation); ++i) {
        MyStationClass st;
        global->getStationByIndex(st, i);
        lines << QStringLiteral("station '%1' %2").arg(st.getName()).arg(st.getFrequency(), 0, 'f', 4);
    }
    for (int i = 0; i < global->getNumberOfItem(MyGlobalData::TableStationGroup); ++i) {
        sStationGroup g;
        global->getStationGroupByIndex(g, i);
        QStringList names;
        for (int id : g.stations) {
            MyStationClass st;
            names << (global->getStationById(st, id) ? st.getName() : QStringLiteral("?"));
        }
        lines << QStringLiteral("station group '%1' %2").arg(g.name, names.join(QLatin1Char(',')));
    }
    for (QCameraObj *c : oif.getCameraList())
        lines << QStringLiteral("camera '%1' type %2 user %3").arg(c->getName()).arg(int(c->getVideoType())).arg(c->getUserName());
    for (QZoneObj *z : oif.getZoneList()) {
        QStringList sensors;
        for (QBaseIo *io : z->getTempIoList())
            sensors << describeIo(io);
        lines << QStringLiteral("zone '%1' expanded %2 image %3 sensors %4")
                     .arg(z->getName())
                     .arg(z->isExpanded())
                     .arg(z->getImage(1))
                     .arg(sensors.join(QLatin1Char(',')));
    }
    for (int i = 0; i < global->getNumberOfItem(MyGlobalData::TableIrCode); ++i) {
        MyCodeIrClass code;
        global->getIrCodeByOffset(code, i);
        QStringList values;
        for (int v = 0; v < code.getRawCodeCount(); ++v)
            values << QString::number(code.getRawCode()[v]);
        lines << QStringLiteral("ir code '%1' button %2 bytes %3 %4 %5 word %6 count %7 values %8")
                     .arg(code.getName())
                     .arg(code.getButtonKind())
                     .arg(code.getCodeByte19())
                     .arg(code.getDataByte2())
                     .arg(code.getDataByte3())
                     .arg(code.getCodeWord10())
                     .arg(code.getRawCodeCount())
                     .arg(values.join(QLatin1Char(',')));
    }
    for (const auto &profile : global->getTempProfileList()) {
        QStringList slots_;
        for (const MyTempPlageItem &slot : profile->getPlages())
            slots_ << slot.getTime().toString() + QLatin1Char('=') + QString::number(slot.getTemp(), 'f', 2);
        lines << QStringLiteral("profile '%1' slots %2").arg(profile->getName(), slots_.join(QLatin1Char(',')));
    }
    for (int i = 0; i < global->getNumberOfItem(MyGlobalData::TableFunction); ++i) {
        const MyFunctionClass *f = global->getFunctionByIndex(i);
        QStringList points;
        for (int p = 0; p < MyFunctionClass::kPointCount; ++p)
            points << QString::number(f->getSelectedValues()[p]) + QLatin1Char('/') + QString::number(f->getValues()[p]);
        lines << QStringLiteral("function '%1' type %2 %3").arg(f->getName()).arg(f->getFunctionType()).arg(points.join(QLatin1Char(' ')));
    }
    for (QBaseModule *module : oif.getModuleList()) {
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIo(k);
            QStringList texts;
            if (auto *emitter = dynamic_cast<QIrEmitIo *>(io)) {
                for (const MyCodeIrClass *code : emitter->getIrCodes())
                    texts << code->getName();
                if (!texts.isEmpty())
                    lines << QStringLiteral("emitter %1 codes %2").arg(describeIo(io), texts.join(QLatin1Char(',')));
            }
            if (auto *sensor = dynamic_cast<QTempIo *>(io)) {
                QStringList refs;
                for (int day = 0; day <= QTempIo::kComfortKey; ++day) {
                    QExplicitlySharedDataPointer<MyTempProfileItem> heat, cool;
                    global->getTempProfileById(heat, sensor->getHeatingProfile(day));
                    global->getTempProfileById(cool, sensor->getCoolingProfile(day));
                    refs << (heat ? heat->getName() : QStringLiteral("-")) + QLatin1Char('/') +
                                (cool ? cool->getName() : QStringLiteral("-"));
                }
                for (const MyTempSlaveItem &slave : sensor->getSlaveList())
                    refs << QStringLiteral("slave %1 %2%3%4")
                                .arg(describeIo(slave.sensor))
                                .arg(slave.setPointInheritance)
                                .arg(slave.modeTemperatureInheritance)
                                .arg(slave.modeRegulationInheritance);
                lines << QStringLiteral("sensor %1 profiles %2").arg(describeIo(io), refs.join(QLatin1Char(',')));
            }
            if (auto *in = dynamic_cast<QTextInputIo *>(io))
                for (const auto &item : in->getTextItems())
                    texts << item->getText();
            if (auto *out = dynamic_cast<QTextOutputIo *>(io))
                for (const auto &item : out->getTextItems())
                    texts << item->getText();
            if (!texts.isEmpty() && !dynamic_cast<QIrEmitIo *>(io))
                lines << QStringLiteral("text io %1 texts %2").arg(describeIo(io), texts.join(QLatin1Char('|')));
        }
        if (auto *gsm = dynamic_cast<QGsmModule *>(module)) {
            for (int c = 0; c < gsm->getContactCount(); ++c)
                lines << QStringLiteral("gsm contact '%1' '%2' %3")
                             .arg(gsm->getContact(c)->phoneNumber, gsm->getContact(c)->name)
                             .arg(gsm->getContact(c)->accept);
            for (int i = 0; i < gsm->getGsmInputCount(); ++i)
                lines << QStringLiteral("gsm input '%1'").arg(gsm->getGsmInput(i)->getSmsText());
            for (int i = 0; i < gsm->getGsmOutputCount(); ++i)
                lines << QStringLiteral("gsm output '%1' to %2")
                             .arg(gsm->getGsmOutput(i)->getSmsText(),
                                  gsm->getGsmOutput(i)->getContact() ? gsm->getGsmOutput(i)->getContact()->name
                                                                      : QStringLiteral("-"));
        }
    }
    return lines;
}

QBaseLink *addLink(MyOifManager &oif, QBaseIo *input, QBaseIo *output, int event, int command)
{
    QBaseLink *link = oif.CreateNewLinkItem(input, output);
    if (!link)
        return nullptr;
    link->setActionWithEvent(event, QBaseLinkDefs::EnumCommand(command));
    input->addLink(link, false);
    return link;
}

// A link of the first push input that tunes the first sound output to
// the station of the id; null when the link cannot be made.
QBaseLink *addStationLink(MyOifManager &oif, int stationId)
{
    QBaseIo *push = firstIoOfType(oif, QBaseIoDefs::TypeInputIo);
    QBaseLink *tune = oif.CreateNewLinkItem(push, firstIoOfType(oif, QBaseIoDefs::TypeSoundIo));
    MyStationClass station;
    if (!tune || !oif.getGlobalData()->getStationById(station, stationId))
        return nullptr;
    tune->setAction(QBaseLinkDefs::CmdStation);
    tune->setStation(station);
    push->addLink(tune, false);
    return tune;
}

// A rich installation: one module of every family with a class, named IOs,
// variables of both kinds, links between IOs and to variables, with
// conditions on IOs, variables and the time.
void buildInstallation(MyOifManager &oif)
{
    oif.getParamGlobal()->setCloudMode(1);
    int number = 1;
    for (int code : moduleCodes()) {
        // a model the factory refuses to create stays out
        oif.CreateModuleItem(QBaseModuleDefs::ModuleType(code), quint32(number++), QVersionNumber(3));
    }
    int n = 0;
    for (QBaseModule *module : oif.getModuleList()) {
        module->setName(QStringLiteral("Module %1").arg(++n));
        for (int k = 0; k < module->getIoCount(); ++k) {
            QBaseIo *io = module->getIo(k);
            // place holders of a module's IO numbers are not stored
            if (io && io->getTypeIo() != QBaseIoDefs::TypeDummyIo) {
                io->setName(QStringLiteral("IO %1.%2").arg(n).arg(k));
                io->setImage(quint16(100 + k), 0);
            }
        }
        // an RS232 interface is named after its first port when it is read
        const int type = int(module->getModuleType());
        if ((type == 22 || type == 28) && module->getIoCount() > 0 && module->getIo(0))
            module->setName(module->getIo(0)->getName());
    }
    oif.setHouseName(QStringLiteral("Villa"));
    MyHouseLayout &house = oif.getHouseLayout();
    MyRoomObject *ground = house.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject *upper = house.addnewFloor(QStringLiteral("Upper"));
    ground->setPicId(12);
    ground->setLayoutPlace(1);
    upper->setLayoutPlace(2);
    MyRoomObject *kitchen = house.addnewRoom(QStringLiteral("Kitchen"), ground->getId());
    MyRoomObject *hall = house.addnewRoom(QStringLiteral("Hall"), ground->getId());
    MyRoomObject *bedroom = house.addnewRoom(QStringLiteral("Bedroom"), upper->getId());
    kitchen->setPicId(7);
    hall->setLayoutPlace(3);
    bedroom->setPicId(9);
    // the first and last modules that have an IO (a bare master has none)
    QList<QBaseIo *> firstIos;
    for (QBaseModule *module : oif.getModuleList())
        if (module->getIoCount() > 0 && module->getIo(0))
            firstIos << module->getIo(0);
    QVERIFY(firstIos.size() >= 2);
    firstIos.first()->setRoom(kitchen);
    firstIos.last()->setRoom(bedroom);
    for (int i = 0; i < 3; ++i) {
        auto *v = QBaseIo::make<QVarObj>();
        v->setRoom(i == 1 ? hall : nullptr);
        v->setName(QStringLiteral("Var %1").arg(i));
        v->setTypeofVariable(quint8(i == 0 ? 0 : 1));
        if (i > 0)
            v->setMaxi(quint8(10 * i));
        oif.appendVariable(v);
    }
}

void addGlobalLists(MyOifManager &oif);

void addLinks(MyOifManager &oif)
{
    QBaseIo *push = firstIoOfType(oif, QBaseIoDefs::TypeInputIo);
    QBaseIo *push2 = firstIoOfType(oif, QBaseIoDefs::TypeInputIo, 1);
    QBaseIo *dim = firstIoOfType(oif, QBaseIoDefs::TypeDimIo);
    QBaseIo *tor = firstIoOfType(oif, QBaseIoDefs::TypeTorIo);
    QVERIFY(push && push2 && dim && tor);
    QBaseLink *a = addLink(oif, push, dim, QBaseLink::EventEndPush, 1);
    QVERIFY(a);
    a->setDelay(30);
    a->setTime(90);
    QBaseLink *b = addLink(oif, push, tor, QBaseLink::EventEndPush, 2);
    QVERIFY(b);
    MyCondition onIo(tor);
    onIo.setConditionAction(MyCondition::EnumConditionAction(1));
    a->addCondition(onIo);
    MyCondition onVar(oif.getVariableList().at(1));
    onVar.setVariableValue(MyCondition::EnumConditionAction(11), 7);
    a->addCondition(onVar);
    MyCondition onBool(oif.getVariableList().at(0));
    onBool.setConditionAction(MyCondition::EnumConditionAction(2));
    b->addCondition(onBool);
    QVERIFY(addLink(oif, push2, tor, QBaseLink::EventEndPush, 3));
    QBaseLink *toVar = oif.CreateNewLinkItem(push2, oif.getVariableList().at(1));
    QVERIFY(toVar);
    push2->addLink(toVar, false);
    // a variable driving an output on change
    QBaseLink *fromVar = oif.CreateNewLinkItem(oif.getVariableList().at(2), tor);
    QVERIFY(fromVar);
    oif.getVariableList().at(2)->addLink(fromVar, false);

    // memos, zones, clocks and periodic events, and links to and from them
    QMemoObj *memo = oif.addMemo(QMemoObj::MemoMixed);
    memo->setName(QStringLiteral("All lights"));
    memo->addIo(dim);
    memo->addIo(tor);
    memo->addIo(oif.getVariableList().at(1));
    memo->addIo(oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT));
    QBaseLink *toMemo = oif.CreateNewLinkItem(push2, memo);
    QVERIFY(toMemo);
    MyCondition onMemo(memo);
    onMemo.setMemoNumberOfItems(MyCondition::EnumConditionAction(39), 2);
    toMemo->addCondition(onMemo);
    MyCondition onTime(quint8(5));
    onTime.setTimeBetween(MyCondition::CondTimeBetween, QTime(8, 0), QTime(18, 30),
                          {Qt::Monday, Qt::Friday});
    toMemo->addCondition(onTime);
    push2->addLink(toMemo, false);

    QBaseIo *sensor = firstIoOfType(oif, QBaseIoDefs::TypeTempIo);
    QVERIFY(sensor);
    QZoneObj *zone = oif.addZone();
    zone->setName(QStringLiteral("Ground floor"));
    zone->setExpanded(true);
    zone->setImage(321, 1);
    zone->addTempIo(sensor);
    // a sensor with an ordinary link and regulation links to an IO, a memo
    // and a system variable
    auto *tempIo = dynamic_cast<QTempIo *>(sensor);
    QVERIFY(tempIo);
    // (a sensor drives memos, scenes and variables, not an IO output)
    QBaseLink *fromSensor = oif.CreateNewLinkItem(sensor, memo);
    QVERIFY(fromSensor);
    sensor->addLink(fromSensor, false);
    auto *heat = new QRegulationLink(&oif, tempIo, dim);
    heat->setAction(50);
    heat->setRegulationOffset(-1.5f);
    heat->setPositiveDelta(0.5f);
    heat->setNegativeDelta(1.2f);
    heat->setPeriod(300);
    heat->setInvertOutput(true);
    MyCondition onVarSys(oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT));
    onVarSys.setConditionAction(MyCondition::CondOn);
    heat->addCondition(onVarSys);
    tempIo->addRegulationLink(heat);
    auto *toMemoRegulation = new QRegulationLink(&oif, tempIo, memo);
    toMemoRegulation->setRegulationOffset(20.2f);
    toMemoRegulation->setAction(8);
    tempIo->addRegulationLink(toMemoRegulation);
    auto *toVarSys = new QRegulationLink(&oif, tempIo, oif.getVarSysByType(QVarSysObj::VARSYS_SIMULATION));
    toVarSys->setAction(9);
    tempIo->addRegulationLink(toVarSys);

    QBaseLink *toZone = oif.CreateNewLinkItem(push, zone);
    QVERIFY(toZone);
    push->addLink(toZone, false);

    auto *clock = new QHorlObj(5);
    clock->setName(QStringLiteral("Morning"));
    clock->setTime(QTime(7, 15));
    clock->setDaysOfWeek(0x1F);
    oif.appendClock(clock);
    QBaseLink *fromClock = oif.CreateNewLinkItem(clock, tor);
    QVERIFY(fromClock);
    clock->addLink(fromClock, false);
    QBaseLink *clockToVar = oif.CreateNewLinkItem(clock, oif.getVariableList().at(0));
    QVERIFY(clockToVar);
    clock->addLink(clockToVar, false);

    auto *periodic = new QPeriodicObj();
    periodic->setName(QStringLiteral("Every hour"));
    periodic->setPeriod(3600);
    oif.appendPeriodic(periodic);
    QBaseLink *fromPeriodic = oif.CreateNewLinkItem(periodic, memo);
    QVERIFY(fromPeriodic);
    periodic->addLink(fromPeriodic, false);

    QVarSysObj *dayNight = oif.getVarSysByType(QVarSysObj::VARSYS_DAY_NIGHT);
    dayNight->setImage(77, 0);
    dayNight->setRoom(oif.getHouseLayout().getAllRooms().last());

    auto *camera = new QCameraObj();
    camera->setName(QStringLiteral("Garden"));
    camera->setVideoType(QCameraObj::VideoIpCamera);
    camera->setUrl(QUrl(QStringLiteral("http://192.0.2.10:8080/video.cgi")));
    camera->setUserName(QStringLiteral("viewer"));
    oif.appendCamera(camera);

    // followers: an output following another, a variable following a memo
    firstIoOfType(oif, QBaseIoDefs::TypeTorIo, 1)->setFollowedIo(tor);
    oif.getVariableList().at(0)->setFollowedMemo(memo);

    // scenes over IOs, a variable and a system variable; acts with every
    // byte the record holds
    auto *group = new QAmbGroupObj();
    group->setName(QStringLiteral("Evening"));
    oif.appendAmbGroup(group);
    group->addIo(dim);
    group->addIo(dayNight);
    group->addIo(tor);
    group->addIo(oif.getVariableList().at(1));
    QAmbScene *cosy = group->addNewScene();
    cosy->setName(QStringLiteral("Cosy"));
    cosy->setRoom(oif.getHouseLayout().getAllRooms().last());
    QAmbScene *off = group->addNewScene();
    off->setName(QStringLiteral("Off"));
    for (int i = 0; i < 4; ++i) {
        MySceneItemData *item = cosy->getSceneItemData(i);
        QVERIFY(item);
        item->setAction(quint8(1 + i));
        item->setParam(quint8(10 + i), 0);
        item->setParam(quint8(20 + i), 3);
        item->setByte1(quint8(90 + i));
        item->setByte2(quint8(160 + i));
        item->setWord1(quint16(1000 + i));
        item->setWord2(quint16(2000 + i));
    }
    off->getSceneItemData(3)->setAction(2);
    MyGlobalData *global = oif.getGlobalData();
    const int jazz = global->addStation(QStringLiteral("Jazz"), 101.5);
    const int news = global->addStation(QStringLiteral("News"), 94.35);
    const int music = global->addStationGroup(QStringLiteral("Music"));
    global->addStationToGroup(music, news);
    global->addStationToGroup(music, jazz);
    global->addStationGroup(QStringLiteral("Empty"));
    off->getSceneItemData(0)->setAction(37);
    off->getSceneItemData(0)->setStationId(news);
    QBaseLink *toScene = oif.CreateNewLinkItem(push2, cosy);
    QVERIFY(toScene);
    push2->addLink(toScene, false);
    auto *empty = new QAmbGroupObj();
    empty->setName(QStringLiteral("Nothing"));
    oif.appendAmbGroup(empty);
    empty->addNewScene()->setName(QStringLiteral("Still"));
    QBaseLink *fromVarSys = oif.CreateNewLinkItem(dayNight, dim);
    QVERIFY(fromVarSys);
    dayNight->addLink(fromVarSys, false);
    addGlobalLists(oif);
    // as the program holds an installation it opened: up to date, so that
    // opening its file again changes nothing
    MyOifFileMigration::migrate(&oif, quint32(MyOifFileReader::kFormatNumber));
    oif.getMigrationWarningList().clear();
}

// The installation with links, saved and opened again; the reader keeps the
// tables it read, for a test to change records in before it builds again.
struct ReopenedLinks {
    MyOifManager installation;
    MyOifFileReader reader{&installation};
    int pushOffset = 0;   // the IO record of the first push button
    int firstLink = 0;    // the first link record behind it

    bool open()
    {
        MyOifManager saved;
        buildInstallation(saved);
        addLinks(saved);
        pushOffset = firstIoOfType(saved, QBaseIoDefs::TypeInputIo)->getOv2Offset();
        if (!openBytes(installation, saveBytes(saved), &reader))
            return false;
        firstLink = OvBytes::getLe16(*reader.getTables().getItemInOif(OvTableInputs, quint16(pushOffset)), 22);
        return firstLink > 0;
    }
};

QBaseModule *firstModuleOfType(MyOifManager &oif, int type)
{
    for (QBaseModule *module : oif.getModuleList())
        if (int(module->getModuleType()) == type)
            return module;
    return nullptr;
}

// The global lists: IR codes on an emitter, week profiles referenced by a
// sensor with a slave, an analog function, a GSM module's phone book and SMS
// IOs, and a text that only a text IO holds.
void addGlobalLists(MyOifManager &oif)
{
    MyGlobalData *global = oif.getGlobalData();
    auto *emitter = dynamic_cast<QIrEmitIo *>(firstIoOfType(oif, QBaseIoDefs::TypeIrEmitIo));
    QVERIFY(emitter);
    for (int n = 0; n < 2; ++n) {
        MyCodeIrClass code;
        code.setName(n == 0 ? QStringLiteral("Play") : QStringLiteral("Next"));
        code.setButtonKind(n == 0 ? MyCodeIrClass::ButtonPlay : MyCodeIrClass::ButtonNext);
        code.setCodeByte19(quint8(3 + n));
        QVector<quint16> values;
        for (int v = 0; v < (n == 0 ? 10 : 255); ++v)
            values << quint16(0x1234 + 97 * v);
        code.setRawCode(values.constData(), values.size());
        const int id = global->addIrCode(code);
        MyCodeIrClass stored;
        QVERIFY(global->getIrCodeById(stored, id));
        stored.setDataByte2(quint8(0x20 + n));
        stored.setDataByte3(quint8(0x30 + n));
        stored.setCodeWord10(qint16(-2 - n));
        stored.setOv2Offset(900 + n);
        global->updateIrCode(stored, id);
        emitter->addIrCode(global->getIrCodePtrByOv2Offset(900 + n));
        if (n == 1) {
            // a push sending this code, and one tuning an amplifier output
            QBaseIo *push = firstIoOfType(oif, QBaseIoDefs::TypeInputIo, 2);
            QBaseLink *irLink = oif.CreateNewLinkItem(push, emitter);
            QVERIFY(irLink);
            auto *param = new QParamLinkIr();
            param->setIrCodeOffset(id);
            irLink->setParamLink(param);
            push->addLink(irLink, false);
            QBaseIo *sound = firstIoOfType(oif, QBaseIoDefs::TypeSoundIo);
            QVERIFY(sound);
            QBaseLink *tune = oif.CreateNewLinkItem(push, sound);
            QVERIFY(tune);
            MyStationClass news;
            QVERIFY(global->getStationByIndex(news, 1));
            tune->setStation(news);
            push->addLink(tune, false);
        }
    }

    QList<MyTempPlageItem> week;
    for (int i = 0; i < 30; ++i) {
        MyTempPlageItem slot;
        slot.setTime(QTime(0, 0).addSecs(i * 2700 + 7));
        slot.setTemp(i == 0 ? 20.2 : (i == 1 ? -3.2 : 15.0 + 0.1 * i));
        week << slot;
    }
    const int weekId = global->addTempProfile(QStringLiteral("Week"), week, -1);
    const int emptyId = global->addTempProfile(QStringLiteral("Nothing planned"), {}, -1);
    auto *sensor = dynamic_cast<QTempIo *>(firstIoOfType(oif, QBaseIoDefs::TypeTempIo));
    auto *slave = dynamic_cast<QTempIo *>(firstIoOfType(oif, QBaseIoDefs::TypeTempIo, 1));
    QVERIFY(sensor && slave);
    sensor->setHeatingProfile(weekId, 0);
    sensor->setHeatingProfile(weekId, 6);
    sensor->setCoolingProfile(emptyId, QTempIo::kComfortKey);
    sensor->addSlave(MyTempSlaveItem(slave, true, false, true));

    MyFunctionClass function;
    function.setName(QStringLiteral("Boost curve"));
    function.clearSelectedValues();
    function.fillSelectedValueatIndex(10, 0);
    function.fillSelectedValueatIndex(200, 60);
    function.fillSelectedValueatIndex(90, 100);
    function.computeValues();
    global->addFunction(function);

    auto *gsm = dynamic_cast<QGsmModule *>(firstModuleOfType(oif, 20));
    QVERIFY(gsm);
    QVERIFY(gsm->addContact(sContactItem{QStringLiteral("+3221234567"), 1, QStringLiteral("Alice"), 0}));
    QVERIFY(gsm->addContact(sContactItem{QStringLiteral("+3229876543"), 0, QStringLiteral("Bob"), 0}));
    MyOifChanges::addSmsInput(gsm, QStringLiteral("HEATING ON"));
    MyOifChanges::addSmsOutput(gsm, QStringLiteral("Alarm in the hall"), gsm->getContact(1));
    MyOifChanges::addSmsOutput(gsm, QStringLiteral("Door open"));
    // links from an SMS input and to an SMS output
    QBaseIo *lamp = firstIoOfType(oif, QBaseIoDefs::TypeTorIo);
    QBaseLink *fromSms = new QLinkGsm(&oif, nullptr, 0, gsm->getGsmInput(0), lamp);
    gsm->getGsmInput(0)->addLink(fromSms, false);
    QBaseIo *bell = firstIoOfType(oif, QBaseIoDefs::TypeInputIo, 1);
    QBaseLink *toSms = oif.CreateNewLinkItem(bell, gsm->getGsmOutput(1));
    QVERIFY(toSms);
    bell->addLink(toSms, false);
    // a regulation link that sends an SMS
    auto *smsRegulation = new QRegulationLink(&oif, sensor, gsm->getGsmOutput(0));
    smsRegulation->setAction(9);
    sensor->addRegulationLink(smsRegulation);

    QTextInputIo *textIn = nullptr;
    for (int type : {22, 28, 43}) {
        if (QBaseModule *m = firstModuleOfType(oif, type))
            textIn = dynamic_cast<QTextInputIo *>(m->getIoOfKind(QBaseIoDefs::TypeTextInputIo, 0));
        if (textIn)
            break;
    }
    QVERIFY(textIn);
    textIn->addTextItem(global->getOrAddItemText(QStringLiteral("Only here")));
    textIn->addTextItem(global->getOrAddItemText(QStringLiteral("STATUS?")));
    // a link from the text input, and one to a text output of its module
    QBaseLink *fromText = oif.CreateNewLinkItem(textIn, lamp);
    QVERIFY(fromText);
    auto *received = new MyParamLinkText();
    received->setTextItem(global->getOrAddItemText(QStringLiteral("STATUS?")));
    fromText->setParamInputLink(received);
    textIn->addLink(fromText, false);
    auto *textOut = dynamic_cast<QTextOutputIo *>(
        textIn->getParentModule()->getIoOfKind(QBaseIoDefs::TypeTextOutputIo, 0));
    QVERIFY(textOut);
    // the same text on the output: its link names the output's own pair
    textOut->addTextItem(global->getOrAddItemText(QStringLiteral("STATUS?")));
    QBaseLink *toText = oif.CreateNewLinkItem(bell, textOut);
    QVERIFY(toText);
    auto *sent = new MyParamLinkText();
    sent->setTextItem(global->getOrAddItemText(QStringLiteral("STATUS?")));
    toText->setParamLink(sent);
    bell->addLink(toText, false);
}

const QByteArray *record(MyOifFileReader &reader, quint8 table, int index)
{
    return reader.getTables().getItemInOif(table, quint16(index));
}

// The record of the first time slot of the installation's first profile, as
// the writer makes it; empty when there is none.
QByteArray firstSlotRecord(MyOifManager &oif)
{
    MyOifFileReader reader(&oif);
    if (!reader.createAllTables(nullptr))
        return QByteArray();
    const QByteArray *plage = record(reader, OvTablePlage, 1);
    if (!plage)
        return QByteArray();
    const QByteArray *slot = record(reader, OvTableListePlage, OvBytes::getLe16(*plage, 2));
    return slot ? *slot : QByteArray();
}

// The lines of a saved file, and the section each data line stands in.
struct FileLines {
    explicit FileLines(const QByteArray &file) : lines(file.split('\n'))
    {
        int table = -1;
        for (const QByteArray &raw : lines) {
            const QString line = QString::fromLatin1(raw).trimmed();
            const int section = OvTables::sectionNumber(line);
            if (section >= 0)
                table = section;
            tables << (raw.startsWith(' ') ? table : -1);
        }
    }
    QByteArray joined() const { return lines.join('\n'); }
    QList<QByteArray> lines;
    QList<int> tables;   // -1: not a data line
};

// Every 64-byte text field of the file filled to its last byte, as a foreign
// tool or a damaged copy may leave it.
QByteArray withFullNames(const QByteArray &file)
{
    FileLines f(file);
    for (int i = 0; i < f.lines.size(); ++i) {
        const OvTableInfo *t = f.tables.at(i) >= 0 ? OvTables::info(quint8(f.tables.at(i))) : nullptr;
        if (!t || t->textLength != OvTextFields::kNameBytes)
            continue;
        QByteArray &line = f.lines[i];
        const bool crlf = line.endsWith('\r');
        if (crlf)
            line.chop(1);
        const int tail = line.size() - 2 * t->textOffset;
        if (tail >= 0 && tail < t->textLength)
            line.append(QByteArray(t->textLength - tail, 'Z'));
        if (crlf)
            line.append('\r');
    }
    return f.joined();
}

// The data lines of one section, from its name line to the next section.
QByteArray withSectionRepeated(const QByteArray &file, quint8 table)
{
    FileLines f(file);
    const int name = f.lines.indexOf(QByteArray(OvTables::info(table)->sectionName) + "\r");
    int end = name + 2;
    while (end < f.lines.size() && f.tables.at(end) == table)
        ++end;
    QList<QByteArray> out = f.lines.mid(0, end);
    out += f.lines.mid(name, end - name);
    out += f.lines.mid(end);
    return out.join('\n');
}

// The data lines of one table's section.
QList<QByteArray> sectionLines(const QByteArray &file, quint8 table)
{
    FileLines f(file);
    QList<QByteArray> lines;
    for (int i = 0; i < f.lines.size(); ++i)
        if (f.tables.at(i) == table)
            lines << f.lines.at(i);
    return lines;
}

// Whether a record of `table` holds `bytes` at `offset`.
bool recordHolds(const qOV2_TableManager &tables, quint8 table, int offset, const QByteArray &bytes)
{
    for (int i = 0; i < tables.GetTableCount(table); ++i)
        if (const QByteArray *r = tables.getItemInOif(table, quint16(i)); r && r->mid(offset, bytes.size()) == bytes)
            return true;
    return false;
}

// The first data line of a section copied to its end with another name.
QByteArray withRecordCopied(const QByteArray &file, quint8 table)
{
    FileLines f(file);
    const int first = f.tables.indexOf(table);
    int end = first;
    while (end < f.lines.size() && f.tables.at(end) == table)
        ++end;
    const OvTableInfo *t = OvTables::info(table);
    QByteArray copy = f.lines.at(first).left(2 * t->textOffset) + "Twin\r";
    f.lines.insert(end, copy);
    return f.joined();
}
} // namespace

// Objects of the installation with a name, how many characters of it their
// record keeps, and the name: set when `set` is given (an empty answer),
// else read.
struct NamedObject {
    const char *kind;
    int kept;
    std::function<QString(MyOifManager &, const QString *set)> name;
};

template <typename T>
QString nameOf(T *object, const QString *set)
{
    if (!object)
        return QStringLiteral("(none)");
    if (!set)
        return object->getName();
    object->setName(*set);
    return QString();
}

const NamedObject kNamedObjects[] = {
    {"module", 63, [](MyOifManager &o, const QString *set) { return nameOf(o.getModuleList().first(), set); }},
    {"IO", 63,
     [](MyOifManager &o, const QString *set) { return nameOf(firstIoOfType(o, QBaseIoDefs::TypeTorIo), set); }},
    {"group", 63, [](MyOifManager &o, const QString *set) { return nameOf(o.getMemoList().first(), set); }},
    {"zone", 63, [](MyOifManager &o, const QString *set) { return nameOf(o.getZoneList().first(), set); }},
    {"variable", 63, [](MyOifManager &o, const QString *set) { return nameOf(o.getVariableList().first(), set); }},
    {"atmosphere", 63, [](MyOifManager &o, const QString *set) { return nameOf(o.getAmbGroupList().first(), set); }},
    {"scene", 63,
     [](MyOifManager &o, const QString *set) { return nameOf(o.getAmbGroupList().first()->getScene(0), set); }},
    {"clock", 63,
     [](MyOifManager &o, const QString *set) {
         for (QHorlObj *clock : o.getHorlObjList())
             if (!clock->isSystemClock())
                 return nameOf(clock, set);
         return QStringLiteral("(none)");
     }},
    {"periodic event", 63,
     [](MyOifManager &o, const QString *set) { return nameOf(o.getPeriodicList().first(), set); }},
    // the default display of the touch screens keeps a floor's or room's name
    // with 64 bytes beside the house record's 63
    {"room", 64,
     [](MyOifManager &o, const QString *set) { return nameOf(o.getHouseLayout().getAllRooms().first(), set); }},
    {"camera", 64, [](MyOifManager &o, const QString *set) { return nameOf(o.getCameraList().first(), set); }},
    {"contact", 63,
     [](MyOifManager &o, const QString *set) {
         auto *gsm = dynamic_cast<QGsmModule *>(firstModuleOfType(o, 20));
         sContactItem *contact = gsm && gsm->getContactCount() > 0 ? gsm->getContact(0) : nullptr;
         if (!contact)
             return QStringLiteral("(none)");
         if (!set)
             return contact->name;
         contact->name = *set;
         return QString();
     }},
};

class TestOifTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        MyOifManager::registerMetaTypes();
        OvClock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    }
    void cleanupTestCase() { OvClock::reset(); }

    // Save, open, compare object by object; the reopened installation saves
    // to the very same bytes.
    void roundTripKeepsEveryObject()
    {
        MyOifManager a;
        a.createSystemClocks(true);   // as File > New makes them
        buildInstallation(a);
        addLinks(a);
        const QByteArray first = saveBytes(a);
        QVERIFY(!first.isEmpty());
        // after the save: it numbers the modules that had no number yet
        const QStringList before = describe(a);

        MyOifManager b;
        QVERIFY(openBytes(b, first));
        const QStringList after = describe(b);
        for (int i = 0; i < qMin(before.size(), after.size()); ++i)
            QCOMPARE(after.at(i), before.at(i));
        QCOMPARE(after.size(), before.size());
        // the open warns of nothing but what the checks find in the
        // installation itself, and changes nothing
        QVERIFY(!MyOifFileMigration::migrate(&a, quint32(MyOifFileReader::kFormatNumber)));
        QVERIFY(a.getMigrationWarningList().hasWarnings());
        QCOMPARE(b.getMigrationWarningList().getDetailedText(), a.getMigrationWarningList().getDetailedText());
        // the system variable keeps its place in the scene group, so the act
        // after it still falls on the third IO, with bytes 9 and 16 back
        QCOMPARE(b.getAmbGroupList().first()->getNumberOfIo(), 4);
        const MySceneItemData *third = b.getAmbGroupList().first()->getScene(0)->getSceneItemData(2);
        QCOMPARE(int(third->getAction()), 3);
        QCOMPARE(int(third->getByte1()), 92);
        QCOMPARE(int(third->getByte2()), 162);
        // the sensor keeps both its ordinary link and its regulation links,
        // the one to a system variable too
        auto *sensor = dynamic_cast<QTempIo *>(firstIoOfType(b, QBaseIoDefs::TypeTempIo));
        QVERIFY(sensor);
        QCOMPARE(sensor->getNumberOfLink(), 1);
        QCOMPARE(sensor->getRegulationLinkList().size(), 4);
        QVERIFY(dynamic_cast<QGsmOutput *>(sensor->getRegulationLinkList().at(3)->getOutputIo()));
        QCOMPARE(sensor->getRegulationLinkList().at(1)->getRegulationOffset(), 20.2f);
        const QByteArray second = saveBytes(b);
        const QList<QByteArray> l1 = first.split('\n'), l2 = second.split('\n');
        for (int i = 0; i < qMin(l1.size(), l2.size()); ++i)
            QCOMPARE(l2.at(i), l1.at(i));
        QCOMPARE(second, first);
    }

    // An SMS that starts a scene, made as the link editor makes it, comes
    // back from the file on its own SMS input, not on an IO of the module.
    void smsStartsASceneThroughTheFile()
    {
        MyOifManager a;
        a.createSystemClocks(true);
        buildInstallation(a);
        auto *gsm = dynamic_cast<QGsmModule *>(firstModuleOfType(a, 20));
        QVERIFY(gsm);
        QGsmInput *sms = MyOifChanges::addSmsInput(gsm, QStringLiteral("WELCOME"));
        auto *group = new QAmbGroupObj();
        group->setName(QStringLiteral("Evening"));
        a.appendAmbGroup(group);
        QAmbScene *scene = group->addNewScene();
        scene->setName(QStringLiteral("Welcome home"));
        QBaseLink *link = a.CreateNewLinkItem(sms, scene);
        QVERIFY(link);
        sms->addLink(link, false);
        const QByteArray first = saveBytes(a);
        MyOifManager b;
        QVERIFY(openBytes(b, first));
        auto *reopened = dynamic_cast<QGsmModule *>(firstModuleOfType(b, 20));
        QVERIFY(reopened);
        QCOMPARE(reopened->getGsmInputCount(), 1);
        QGsmInput *back = reopened->getGsmInput(0);
        QCOMPARE(back->getSmsText(), QStringLiteral("WELCOME"));
        QCOMPARE(back->getNumberOfLink(), 1);
        QCOMPARE(back->getLink(0)->getOutputAmbScene()->getName(), scene->getName());
        QCOMPARE(saveBytes(b), first);
    }

    // An IR code keeps the number of its raw values: 10 values come back as
    // 10, not as 255. A record of an older file (no count) reads 255 values;
    // a code whose data record is missing has no values and no emitter.
    void irCodesKeepTheirValueCount()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        const QByteArray file = saveBytes(a);
        MyOifManager b;
        MyOifFileReader reader(&b);
        QVERIFY(openBytes(b, file, &reader));
        MyCodeIrClass play;
        QVERIFY(b.getGlobalData()->getIrCodeByOffset(play, 0));
        QCOMPARE(play.getName(), QStringLiteral("Play"));
        QCOMPARE(int(play.getRawCodeCount()), 10);
        QCOMPARE(play.getRawCode()[9], quint16(0x1234 + 97 * 9));
        QCOMPARE(play.getRawCode()[10], quint16(0));
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        const QByteArray *code = record(writer, OvTableCodeIr, 1);
        QVERIFY(code);
        QCOMPARE(int(OvBytes::getLe16(*code, 12)), 10);
        const QByteArray *data = record(writer, OvTableIrData, OvBytes::getLe16(*code, 6));
        QVERIFY(data);
        // values most significant byte first, nothing past the count
        QCOMPARE(int(OvBytes::getU8(*data, 4)), 0x12);
        QCOMPARE(int(OvBytes::getU8(*data, 5)), 0x34);
        QCOMPARE(int(OvBytes::getLe16(*data, 4 + 2 * 10)), 0);

        QByteArray *first = reader.getTables().getItemInOif(OvTableCodeIr, 1);
        OvBytes::putU8(*first, 1, 0);
        QByteArray *second = reader.getTables().getItemInOif(OvTableCodeIr, 2);
        OvBytes::putLe16(*second, 6, 4000);
        QVERIFY(reader.buildModel());
        QVERIFY(b.getGlobalData()->getIrCodeByOffset(play, 0));
        QCOMPARE(int(play.getRawCodeCount()), 255);
        QCOMPARE(play.getRawCode()[9], quint16(0x1234 + 97 * 9));
        MyCodeIrClass next;
        QVERIFY(b.getGlobalData()->getIrCodeByOffset(next, 1));
        QCOMPARE(int(next.getRawCodeCount()), 0);
        auto *emitter = dynamic_cast<QIrEmitIo *>(firstIoOfType(b, QBaseIoDefs::TypeIrEmitIo));
        QCOMPARE(emitter->getNumberOfIrCode(), 1);
    }

    // Set points of time slots in the bus form: whole degrees of the absolute
    // value with bit 7 for a negative one, and the tenths cut off, not
    // rounded; read back as written.
    void profileSlotTemperatures_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("tenths");
        QTest::addColumn<double>("readBack");
        QTest::newRow("21.5") << 21.5 << 21 << 5 << 21.5;
        QTest::newRow("-3.75 cuts to -3.7") << -3.75 << 0x83 << 7 << -3.7;
        QTest::newRow("-0.5") << -0.5 << 0x80 << 5 << -0.5;
        QTest::newRow("0.05 cuts to 0") << 0.05 << 0 << 0 << 0.0;
        QTest::newRow("19.96 cuts to 19.9") << 19.96 << 19 << 9 << 19.9;
        QTest::newRow("-127") << -127.0 << 0xFF << 0 << -127.0;
    }
    void profileSlotTemperatures()
    {
        QFETCH(double, temperature);
        MyOifManager a;
        MyTempPlageItem slot;
        slot.setTime(QTime(6, 30, 15));
        slot.setTemp(temperature);
        a.getGlobalData()->addTempProfile(QStringLiteral("One"), {slot}, -1);
        const QByteArray r = firstSlotRecord(a);
        QVERIFY(!r.isEmpty());
        QTEST(int(OvBytes::getU8(r, 1)), "whole");
        QTEST(int(OvBytes::getU8(r, 2)), "tenths");
        QCOMPARE(int(OvBytes::getU8(r, 4)), 6);
        QCOMPARE(int(OvBytes::getU8(r, 5)), 30);
        QCOMPARE(int(OvBytes::getU8(r, 6)), 15);
        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        const auto profiles = b.getGlobalData()->getTempProfileList();
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(profiles.first()->getNumberOfPlage(), 1);
        QTEST(profiles.first()->getPlages().first().getTemp(), "readBack");
    }

    // A set point of one decimal is saved as it reads, though the double
    // holding it may lie a hair under it (17.2 is 17.1999...; eight steps of
    // 0.1 add up to 0.7999...), comes back the same from the file, and the
    // next save writes the same bytes. A finer value is cut to its tenth
    // once, and stays there.
    void profileSlotsComeBackAsShown_data()
    {
        QTest::addColumn<double>("temperature");
        QTest::addColumn<QString>("shown");
        const QStringList wholes{QStringLiteral("0"), QStringLiteral("17"), QStringLiteral("20"),
                                 QStringLiteral("-0"), QStringLiteral("-3"), QStringLiteral("-12"),
                                 QStringLiteral("126")};
        for (const QString &whole : wholes) {
            for (int tenth = 0; tenth < 10; ++tenth) {
                const QString text = QStringLiteral("%1.%2").arg(whole).arg(tenth);
                if (text == QLatin1String("-0.0"))
                    continue;
                QTest::newRow(qPrintable(text)) << text.toDouble() << text;
            }
        }
        double stepped = 0;
        for (int step = 1; step <= 9; ++step) {
            stepped += 0.1;
            QTest::addRow("%d steps of 0.1", step) << stepped << QStringLiteral("0.%1").arg(step);
        }
        QTest::newRow("21.2 as 212 tenths") << 212 * 0.1 << QStringLiteral("21.2");
        QTest::newRow("17.2 through a float") << double(17.2f) << QStringLiteral("17.2");
        QTest::newRow("-17.2 through a float") << double(-17.2f) << QStringLiteral("-17.2");
        QTest::newRow("17.25") << 17.25 << QStringLiteral("17.2");
        QTest::newRow("-3.75") << -3.75 << QStringLiteral("-3.7");
        QTest::newRow("19.96") << 19.96 << QStringLiteral("19.9");
        QTest::newRow("0.99") << 0.99 << QStringLiteral("0.9");
        QTest::newRow("-0.95") << -0.95 << QStringLiteral("-0.9");
    }
    void profileSlotsComeBackAsShown()
    {
        QFETCH(double, temperature);
        QFETCH(QString, shown);
        MyOifManager a;
        MyTempPlageItem slot;
        slot.setTime(QTime(8, 0));
        slot.setTemp(temperature);
        a.getGlobalData()->addTempProfile(QStringLiteral("Day"), {slot}, -1);
        const QByteArray first = firstSlotRecord(a);
        QVERIFY(!first.isEmpty());
        const bool negative = shown.startsWith(QLatin1Char('-'));
        const QStringList parts = shown.mid(negative ? 1 : 0).split(QLatin1Char('.'));
        QCOMPARE(int(OvBytes::getU8(first, 1)), parts.at(0).toInt() | (negative ? 0x80 : 0));
        QCOMPARE(int(OvBytes::getU8(first, 2)), parts.at(1).toInt());

        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        const auto profiles = b.getGlobalData()->getTempProfileList();
        QCOMPARE(profiles.size(), 1);
        QCOMPARE(profiles.first()->getNumberOfPlage(), 1);
        const double read = profiles.first()->getPlages().first().getTemp();
        QCOMPARE(QString::number(read, 'f', 1), shown);
        QVERIFY(qAbs(read - shown.toDouble()) < 1e-9);
        QCOMPARE(firstSlotRecord(b), first);
    }

    // The sensor's record names each day's profile (Sunday in slot 0) and
    // its chain of slave records; a profile chain longer than 22 slots is
    // kept whole, and a chain that loops ends without hanging.
    void sensorProfilesAndSlaves()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        auto *sensor = dynamic_cast<QTempIo *>(firstIoOfType(a, QBaseIoDefs::TypeTempIo));
        auto *slave = dynamic_cast<QTempIo *>(firstIoOfType(a, QBaseIoDefs::TypeTempIo, 1));
        int offset = -1;
        QVERIFY(sensor->getParamOv2Offset(offset));
        const QByteArray *param = record(writer, OvTableParam127, offset);
        QVERIFY(param);
        const int week = a.getGlobalData()->getTempProfileList().at(0)->getOv2Offset();
        const int empty = a.getGlobalData()->getTempProfileList().at(1)->getOv2Offset();
        QCOMPARE(int(OvBytes::getU8(*param, 5)), 15);          // Monday
        QCOMPARE(int(OvBytes::getLe16(*param, 20)), week);
        QCOMPARE(int(OvBytes::getU8(*param, 4)), 15);          // Sunday
        QCOMPARE(int(OvBytes::getLe16(*param, 18)), week);
        QCOMPARE(int(OvBytes::getU8(*param, 6)), 0);           // Tuesday: none
        QCOMPARE(int(OvBytes::getU8(*param, 47)), 15);         // comfort cooling
        QCOMPARE(int(OvBytes::getLe16(*param, 50)), empty);
        QCOMPARE(int(OvBytes::getU8(*param, 70)), 38);
        const QByteArray *depend = record(writer, OvTableDepend, OvBytes::getLe16(*param, 72));
        QVERIFY(depend);
        QCOMPARE(int(OvBytes::getLe16(*depend, 2)), slave->getOv2Offset());
        QCOMPARE(int(OvBytes::getU8(*depend, 4)), 1);
        QCOMPARE(int(OvBytes::getU8(*depend, 5)), 0);
        QCOMPARE(int(OvBytes::getU8(*depend, 6)), 1);

        const QByteArray file = saveBytes(a);
        MyOifManager b;
        MyOifFileReader reader(&b);
        QVERIFY(openBytes(b, file, &reader));
        QCOMPARE(b.getGlobalData()->getTempProfileList().at(0)->getNumberOfPlage(), 30);
        // the last slot points back at the first, the slave record at itself
        qOV2_TableManager &t = reader.getTables();
        const quint16 firstSlot = OvBytes::getLe16(*t.getItemInOif(OvTablePlage, quint16(week)), 2);
        OvBytes::putLe16(*t.getItemInOif(OvTableListePlage, quint16(firstSlot + 29)), 8, firstSlot);
        const quint16 firstDepend = OvBytes::getLe16(*t.getItemInOif(OvTableParam127, quint16(offset)), 72);
        OvBytes::putLe16(*t.getItemInOif(OvTableDepend, firstDepend), 12, firstDepend);
        QVERIFY(reader.buildModel());
        QCOMPARE(b.getGlobalData()->getTempProfileList().at(0)->getNumberOfPlage(), 30);
        auto *sensorB = dynamic_cast<QTempIo *>(firstIoOfType(b, QBaseIoDefs::TypeTempIo));
        QCOMPARE(sensorB->getNumberOfSlave(), 1);
    }

    // A name of 70 characters, "é" among them, through save and reopen:
    // each record keeps what its table gives, 63 bytes and a zero for most,
    // the whole 64-byte field for a camera, and a contact line 63.
    void namesKeptAsTheirRecordsKeepThem_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kept");
        for (int i = 0; i < int(std::size(kNamedObjects)); ++i)
            QTest::newRow(kNamedObjects[i].kind) << i << kNamedObjects[i].kept;
    }

    void namesKeptAsTheirRecordsKeepThem()
    {
        QFETCH(int, row);
        QFETCH(int, kept);
        const NamedObject &object = kNamedObjects[row];
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        const QString name = QString::fromUtf8("é") + QString(69, QLatin1Char('n'));
        QVERIFY(object.name(a, &name).isEmpty());
        QCOMPARE(object.name(a, nullptr), name);
        const QByteArray file = saveBytes(a);
        MyOifManager b;
        QVERIFY(openBytes(b, file));
        // read back up to the field's end: what comes back is what the file holds
        QCOMPARE(object.name(b, nullptr), name.left(kept));
    }

    // GSM lists: contacts, one "GSM IO" record per SMS input or output with
    // a text; an input without a text gets none and drops the index an
    // earlier save gave it.
    void gsmLists()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        auto *gsm = dynamic_cast<QGsmModule *>(firstModuleOfType(a, 20));
        QGsmInput *silent = MyOifChanges::addSmsInput(gsm, QString());
        silent->setOv2Offset(2);
        gsm->getContact(0)->name = QString(70, QLatin1Char('c'));
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        QCOMPARE(silent->getOv2Offset(), 0);
        qOV2_TableManager &t = writer.getTables();
        QCOMPARE(t.GetTableCount(OvTableGsmIo), 4);   // blank, one input, two outputs
        QCOMPARE(t.GetTableCount(OvTableContact), 3);
        // a contact's record keeps 64 bytes of its name, without a zero when full
        QCOMPARE(t.getItemInOif(OvTableContact, 1)->mid(32, 64), QByteArray(64, 'c'));
        const QByteArray *alarm = t.getItemInOif(OvTableGsmIo, 2);
        QCOMPARE(int(OvBytes::getLe16(*alarm, 2)), gsm->getGsmOutIo()->getOv2Offset());
        QCOMPARE(int(OvBytes::getU8(*alarm, 5)), 27);
        QCOMPARE(int(OvBytes::getLe16(*alarm, 8)), 2);
        QCOMPARE(t.getTextField(OvTableTextes, OvBytes::getLe16(*alarm, 6)), QByteArray("Alarm in the hall"));
        QCOMPARE(int(OvBytes::getU8(*t.getItemInOif(OvTableGsmIo, 3), 5)), 0);

        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        auto *read = dynamic_cast<QGsmModule *>(firstModuleOfType(b, 20));
        QVERIFY(read);
        QCOMPARE(read->getGsmInputCount(), 1);
        QCOMPARE(read->getGsmOutputCount(), 2);
        QCOMPARE(read->getGsmOutput(0)->getContact(), read->getContact(1));
        QCOMPARE(read->getContact(1)->name, QStringLiteral("Bob"));
    }

    // Texts of text IOs: every pair is written, also for a text that only
    // the text IO holds; each distinct text has one "Textes" record.
    void textsOfTextIos()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        qOV2_TableManager &t = writer.getTables();
        QCOMPARE(t.GetTableCount(OvTableTextesIo), 4);
        QStringList texts;
        for (int i = 1; i < 3; ++i)
            texts << QString::fromLatin1(t.getTextField(OvTableTextes, OvBytes::getLe16(*t.getItemInOif(OvTableTextesIo, quint16(i)), 6)));
        QCOMPARE(texts, (QStringList{QStringLiteral("Only here"), QStringLiteral("STATUS?")}));
        // the output's pair names the same "Textes" record
        QCOMPARE(OvBytes::getLe16(*t.getItemInOif(OvTableTextesIo, 3), 6),
                 OvBytes::getLe16(*t.getItemInOif(OvTableTextesIo, 2), 6));
        const int before = t.GetTableCount(OvTableTextes);
        QCOMPARE(t.findOrAddText(QStringLiteral("STATUS?")), OvBytes::getLe16(*t.getItemInOif(OvTableTextesIo, 2), 6));
        QCOMPARE(t.GetTableCount(OvTableTextes), before);
    }

    // The legacy parameter record and the city's sun table are written
    // beside the QtData record; a file holding only the legacy record reads
    // its settings from it and its city (an index above 255 too) from the
    // sun table's name and country.
    void legacyGlobalParameters()
    {
        MyOifManager a;
        buildInstallation(a);
        const QSun sun{QString(), QTimeZone()};
        QVERIFY(sun.getCityCount() > 300);
        a.getParamGlobal()->setCity(300);
        a.getParamGlobal()->setAbsenceHeatingSetPoint(16.5);
        a.getParamGlobal()->setAbsenceCoolingSetPoint(20.2);
        a.getParamGlobal()->setSetPointIncrement(0.5);
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        const QByteArray *legacy = record(writer, OvTableParamGlobal, 0);
        QVERIFY(legacy);
        QCOMPARE(int(OvBytes::getU8(*legacy, 1)), 300 & 0xFF);
        QCOMPARE(int(OvBytes::getU8(*legacy, 8)), 0);
        QCOMPARE(int(OvBytes::getU8(*legacy, 9)), 5);
        QCOMPARE(int(OvBytes::getU8(*legacy, 176)), 16);
        QCOMPARE(int(OvBytes::getU8(*legacy, 177)), 5);
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(int(OvBytes::getU8(*legacy, 11 + n)), 28);
            QVERIFY(record(writer, OvTableParam127, OvBytes::getLe16(*legacy, 14 + 2 * n)));
        }
        const QByteArray *first = record(writer, OvTableParam127, OvBytes::getLe16(*legacy, 14));
        QCOMPARE(OvBytes::getText(*first, 16, 32, nullptr), sun.getCityAt(300).name);

        // the same file without its QtData record
        QByteArray file = saveBytes(a);
        QList<QByteArray> lines = file.split('\n');
        QByteArray withoutQtData;
        for (const QByteArray &line : lines)
            if (!line.contains(QByteArray("MyParamGlobal").toHex()))
                withoutQtData += line + '\n';
        withoutQtData.chop(1);
        MyOifManager b;
        QVERIFY(openBytes(b, withoutQtData));
        QCOMPARE(b.getParamGlobal()->getCityIndex(), 300);
        QCOMPARE(b.getParamGlobal()->getAbsenceHeatingSetPoint(), 16.5);
        QCOMPARE(b.getParamGlobal()->getSetPointIncrement(), 0.5);
        // the stream's single precision, as through the QtData record,
        // and the tenths written again are the same
        QCOMPARE(b.getParamGlobal()->getAbsenceCoolingSetPoint(), double(20.2f));
        const QByteArray fromLegacy = saveBytes(b);
        MyOifManager e;
        QVERIFY(openBytes(e, fromLegacy));
        QCOMPARE(saveBytes(e), fromLegacy);
        MyOifFileReader again(&b);
        QVERIFY(again.createAllTables(nullptr));
        QCOMPARE(int(OvBytes::getU8(*record(again, OvTableParamGlobal, 0), 179)), 2);

        // a city the list does not have still saves, with the first
        // city's sun table
        MyOifManager unknown;
        unknown.getParamGlobal()->setCity(sun.getCityCount() + 5);
        MyOifFileReader unknownWriter(&unknown);
        QVERIFY(unknownWriter.createAllTables(nullptr));
        const QByteArray *unknownLegacy = record(unknownWriter, OvTableParamGlobal, 0);
        QCOMPARE(OvBytes::getText(*record(unknownWriter, OvTableParam127, OvBytes::getLe16(*unknownLegacy, 14)), 16, 32,
                                  nullptr),
                 sun.getCityAt(0).name);

        // a sun table naming a record that is not there fails the open
        MyOifManager c;
        MyOifFileReader reader(&c);
        QVERIFY(openBytes(c, withoutQtData, &reader));
        OvBytes::putLe16(*reader.getTables().getItemInOif(OvTableParamGlobal, 0), 14, 9000);
        QVERIFY(!reader.buildModel());
    }

    // After the open: a sensor gets today's set points from its profiles
    // (the clock says Sunday 10:00), the installation's absence and frost set
    // points, and the installation's increment when its own is below 0.1; an
    // amplifier output lists its group's stations, or every station when its
    // group is unknown.
    void openedInstallationIsFinished()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        a.getParamGlobal()->setFrostSetPoint(7.5);
        a.getParamGlobal()->setSetPointIncrement(0.5);
        QBaseModule *amplifier = firstModuleOfType(a, 35);
        QVERIFY(amplifier);
        QList<QSoundIo *> outputs;
        for (int k = 0; k < amplifier->getIoCount(); ++k)
            if (auto *o = dynamic_cast<QSoundIo *>(amplifier->getIo(k)))
                outputs << o;
        QVERIFY(outputs.size() >= 2);
        sStationGroup music;
        QVERIFY(a.getGlobalData()->getStationGroupByIndex(music, 0));
        outputs.at(0)->setStationGroup(quint16(music.id));
        outputs.at(1)->setStationGroup(999);

        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        auto *read = dynamic_cast<QTempIo *>(firstIoOfType(b, QBaseIoDefs::TypeTempIo));
        auto *readOther = dynamic_cast<QTempIo *>(firstIoOfType(b, QBaseIoDefs::TypeTempIo, 1));
        QCOMPARE(qRound(read->getHeatSetPoint() * 10), 163);
        QCOMPARE(read->getFrostSetPoint(), b.getParamGlobal()->getFrostSetPoint());
        // the file keeps an increment in tenths: below 0.1 is seen in memory
        read->setSetPointIncrement(0.05);
        readOther->setSetPointIncrement(0.1);
        MyOifFileReader(&b).initializeSetPoints();
        QCOMPARE(read->getSetPointIncrement(), 0.5);
        QCOMPARE(readOther->getSetPointIncrement(), 0.1);
        bool found = false;
        QVERIFY(read->getHeatingListProfile(6, &found) && found);
        QCOMPARE(read->getHeatingListProfile(6, &found)->getName(), QStringLiteral("Week"));
        MyOifFileReader(&a).fillAmplifierStations(amplifier);
        const QList<QSoundIo *> &outputsB = outputs;
        QStringList first, second;
        for (const MyStationClass &st : outputsB.at(0)->getStations())
            first << st.getName();
        for (const MyStationClass &st : outputsB.at(1)->getStations())
            second << st.getName();
        QCOMPARE(first, (QStringList{QStringLiteral("News"), QStringLiteral("Jazz")}));
        QCOMPARE(second, (QStringList{QStringLiteral("Jazz"), QStringLiteral("News")}));
    }

    // An IR link names its code's "Code IR" record, a station link the
    // station's "Station" record; neither needs a parameter record.
    void linkParametersNameTheirRecords()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        QBaseIo *push = firstIoOfType(a, QBaseIoDefs::TypeInputIo, 2);
        QBaseLink *irLink = push->getLink(push->getNumberOfLink() - 2);
        QBaseLink *tune = push->getLink(push->getNumberOfLink() - 1);
        const QByteArray *ir = record(writer, OvTableLink, irLink->getOv2Offset());
        const QByteArray *station = record(writer, OvTableLink, tune->getOv2Offset());
        QVERIFY(ir && station);
        MyCodeIrClass next;
        QVERIFY(a.getGlobalData()->getIrCodeByOffset(next, 1));
        QCOMPARE(int(OvBytes::getU8(*ir, 22)), 36);
        QCOMPARE(int(OvBytes::getLe16(*ir, 23)), next.getOv2Offset());
        QCOMPARE(int(OvBytes::getU8(*station, 22)), 33);
        MyStationClass news;
        QVERIFY(a.getGlobalData()->getStationByIndex(news, 1));
        QCOMPARE(int(OvBytes::getLe16(*station, 23)), news.getOv2Offset());
    }

    // A clock and a periodic event that send a text to a text output send
    // that text again once the file is opened.
    void timeLinksKeepTheTextTheySend()
    {
        MyOifManager a;
        buildInstallation(a);
        auto *textOut = dynamic_cast<QTextOutputIo *>(firstIoOfType(a, QBaseIoDefs::TypeTextOutputIo));
        QVERIFY(textOut);
        const auto hello = a.getGlobalData()->getOrAddItemText(QStringLiteral("HELLO"));
        const auto bye = a.getGlobalData()->getOrAddItemText(QStringLiteral("BYE"));
        textOut->addTextItem(hello);
        textOut->addTextItem(bye);
        auto *clock = new QHorlObj(5);
        clock->setName(QStringLiteral("Morning"));
        a.appendClock(clock);
        auto *periodic = new QPeriodicObj();
        periodic->setName(QStringLiteral("Hourly"));
        a.appendPeriodic(periodic);
        const auto sending = [](QBaseLink *link, const QExplicitlySharedDataPointer<MyTextItem> &item) {
            auto *text = new MyParamLinkText();
            text->setTextItem(item);
            link->setParamLink(text);
            return link;
        };
        clock->addLink(sending(a.CreateNewLinkItem(clock, textOut), hello), false);
        periodic->addLink(sending(a.CreateNewLinkItem(periodic, textOut), bye), false);

        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        const auto sentText = [](const QBaseLink *link) {
            auto *text = link ? dynamic_cast<MyParamLinkText *>(link->getParamLink()) : nullptr;
            return text ? text->getText() : QStringLiteral("no text");
        };
        QHorlObj *clockB = b.getClockFromOv2Offset(clock->getOv2Offset());
        QVERIFY(clockB && clockB->getNumberOfLink() == 1);
        QCOMPARE(sentText(clockB->getLink(0)), QStringLiteral("HELLO"));
        QCOMPARE(clockB->getLink(0)->getActionText(), QStringLiteral("Send text 'HELLO'"));
        QPeriodicObj *periodicB = b.getPeriodicList().last();
        QVERIFY(periodicB->getNumberOfLink() == 1);
        QCOMPARE(sentText(periodicB->getLink(0)), QStringLiteral("BYE"));
    }

    // A station link names its station's record: opened, it tunes that
    // station, also when another station of the file has its frequency.
    void stationLinkKeepsItsStation()
    {
        MyOifManager a;
        buildInstallation(a);
        MyGlobalData *global = a.getGlobalData();
        global->addStation(QStringLiteral("Jazz"), 101.5);
        const int kitchen = global->addStation(QStringLiteral("Jazz kitchen"), 101.5);
        QVERIFY(addStationLink(a, kitchen));

        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        QBaseIo *pushB = firstIoOfType(b, QBaseIoDefs::TypeInputIo);
        QCOMPARE(pushB->getNumberOfLink(), 1);
        QCOMPARE(pushB->getLink(0)->getStation().getName(), QStringLiteral("Jazz kitchen"));
    }

    // A station link whose station is gone keeps, once opened, what its
    // input side holds (its access-control check): only the station and
    // the conditions are lost with it.
    void stationLinkWithoutStationKeepsItsInputData()
    {
        MyOifManager a;
        buildInstallation(a);
        MyGlobalData *global = a.getGlobalData();
        const int jazz = global->addStation(QStringLiteral("Jazz"), 101.5);
        QBaseLink *tune = addStationLink(a, jazz);
        QVERIFY(tune);
        tune->setAccessCtrlParam(new MyParamLinkAccessCtrl());
        QVERIFY(global->removeStation(jazz));

        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        QBaseIo *pushB = firstIoOfType(b, QBaseIoDefs::TypeInputIo);
        QCOMPARE(pushB->getNumberOfLink(), 1);
        QVERIFY(pushB->getLink(0)->getAccessCtrlParam());
    }

    // A table with more records than 16-bit indexes can name: the open is
    // refused with a warning, as is the save of such an installation,
    // instead of taking one record for another.
    void oversizedTableIsRefused()
    {
        MyOifManager a;
        buildInstallation(a);
        QByteArray file = saveBytes(a);
        QByteArray section = "Memo List\r\n*[ 2]***\r\n";
        const QByteArray line = MyOifFileReader::recordLine(OvTableMemoList, QByteArray(8, '\0')) + "\r\n";
        section.reserve(section.size() + line.size() * 0x10001);
        for (int i = 0; i <= 0x10000; ++i)
            section += line;
        file.insert(file.indexOf("Variable\r\n"), section);
        MyOifManager b;
        QVERIFY(!openBytes(b, file));
        QVERIFY(b.getMigrationWarningList().contains(4));

        qOV2_TableManager t;
        for (int i = 0; i < 0x10000; ++i)
            QCOMPARE(t.AddInTable(OvTableMemoList, QByteArray(8, '\0')), i);
        QVERIFY(!t.hasOverflow());
        QCOMPARE(t.AddInTable(OvTableMemoList, QByteArray(8, '\0')), -1);
        QVERIFY(t.hasOverflow());
        t.clearTables();
        QVERIFY(!t.hasOverflow());
    }

    // A camera link's parameter record names its camera in the camera
    // list; reading gives the link that camera back.
    void cameraLinkNamesItsCamera()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        QBaseIo *push = firstIoOfType(a, QBaseIoDefs::TypeInputIo, 3);
        QBaseIo *tor = firstIoOfType(a, QBaseIoDefs::TypeTorIo);
        QBaseLink *link = addLink(a, push, tor, QBaseLink::EventEndPush, QBaseLinkDefs::CmdStartCamera);
        QVERIFY(link);
        auto *param = new QParamLinkCamera();
        param->setCamera(a.getCameraList().first());
        link->setParamLink(param);
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        const QByteArray *r = record(writer, OvTableLink, link->getOv2Offset());
        QCOMPARE(int(OvBytes::getU8(*r, 22)), 13);
        const QByteArray *data = record(writer, OvTableParam16, OvBytes::getLe16(*r, 23));
        QVERIFY(data);
        QCOMPARE(int(OvBytes::getU8(*data, 0)), 1);
        QCOMPARE(int(OvBytes::getU8(*data, 4)), 54);
        QCOMPARE(int(OvBytes::getLe16(*data, 6)), a.getCameraList().first()->getOv2Offset());

        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        QBaseIo *pushB = firstIoOfType(b, QBaseIoDefs::TypeInputIo, 3);
        QCOMPARE(pushB->getNumberOfLink(), 1);
        auto *read = dynamic_cast<QParamLinkCamera *>(pushB->getLink(0)->getParamLink());
        QVERIFY(read);
        QCOMPARE(read->getCamera(), b.getCameraList().first());
    }

    // A module with inline parameter bytes gets those bytes back, not the
    // bytes of the array that holds them.
    void inlineModuleParametersComeBack()
    {
        MyOifManager a;
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(47), 1, QVersionNumber(3)));
        auto *meter = dynamic_cast<QTriElecModule *>(a.getModuleList().last());
        QVERIFY(meter);
        meter->setFrequency(MyOvEnum::Frequency60Hz);
        meter->setWiring(4);
        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        auto *read = dynamic_cast<QTriElecModule *>(b.getModuleBySerial(meter->getSerial()));
        QVERIFY(read);
        QCOMPARE(read->getFrequency(), int(MyOvEnum::Frequency60Hz));
        QCOMPARE(read->getWiring(), 4);
    }

    void emptyInstallationWritesOnlyBlankRecords()
    {
        MyOifManager a;
        MyOifFileReader reader(&a);
        QVERIFY(reader.createAllTables(nullptr));
        // the sun table of the default city, which every file carries, and
        // the screen tables keep the default display's blank records
        for (quint8 table : OvTables::blankFirstOrder())
            QCOMPARE(reader.getTables().GetTableCount(table),
                     table == OvTableParam127 ? 4 : table == OvTableOkvoScreen ? 2
                     : table == OvTableOkvoScreenDetail ? 3 : 1);
        QCOMPARE(reader.getTables().GetTableCount(OvTableParamGlobal), 1);
        QCOMPARE(reader.getTables().GetTableCount(OvTableModules), 0);
        QCOMPARE(reader.getTables().GetTableCount(OvTableInputs), 0);
    }

    // Modules are numbered in list order, IO records chained from the
    // module record, a module without IOs names 0xFFFF, the first variable
    // gets index 1 (its table opens with a blank record).
    void moduleAndIoRecords()
    {
        MyOifManager a;
        buildInstallation(a);
        MyOifFileReader reader(&a);
        QVERIFY(reader.createAllTables(nullptr));
        const QList<QBaseModule *> &modules = a.getModuleList();
        QCOMPARE(reader.getTables().GetTableCount(OvTableModules), modules.size());
        for (int m = 0; m < modules.size(); ++m) {
            const QByteArray *mod = record(reader, OvTableModules, m);
            QVERIFY(mod);
            QCOMPARE(OvBytes::getLe16(*mod, 2), quint16(m + 1));
            QCOMPARE(OvBytes::getLe32(*mod, 4), modules.at(m)->getSerial());
            int index = OvBytes::getLe16(*mod, 12);
            // the ventilation module has a layout of its own, with place holders
            if (modules.at(m)->getModuleType() == 23) {
                const QByteArray *placeholder = record(reader, OvTableInputs, OvBytes::getLe16(
                                                           *record(reader, OvTableInputs, index), 32));
                QCOMPARE(OvBytes::getLe16(*placeholder, 4), quint16(1));
                continue;
            }
            // shutters keep two unchained records per output (shutterRecords)
            if (QList<int>{7, 30, 34}.contains(int(modules.at(m)->getModuleType())))
                continue;
            // video door stations: twelve unchained records numbered 0 to 11,
            // the numbers without an IO held by named place holders
            if (QList<int>{58, 62}.contains(int(modules.at(m)->getModuleType()))) {
                for (int number = 0; number < 12; ++number) {
                    const QByteArray *io = record(reader, OvTableInputs, index + number);
                    QVERIFY(io);
                    QCOMPARE(OvBytes::getLe16(*io, 2), quint16(m + 1));
                    QCOMPARE(OvBytes::getLe16(*io, 4), quint16(number));
                }
                const QByteArray *backlight = record(reader, OvTableInputs, index + 5);
                QCOMPARE(backlight->mid(36, 21), QByteArray("Led backlight (Dummy)"));
                continue;
            }
            // the RS232 interfaces: a record per port outside any chain, the
            // module naming its last input port
            if (QList<int>{22, 28, 43}.contains(int(modules.at(m)->getModuleType()))) {
                const QBaseModule *rs = modules.at(m);
                const int inputs = rs->getIoCountOfKind(QBaseIoDefs::TypeTextInputIo);
                QVERIFY(inputs > 0);
                QCOMPARE(index, rs->getIoOfKind(QBaseIoDefs::TypeTextInputIo, inputs - 1)->getOv2Offset());
                for (int k = 0; k < rs->getIoCount(); ++k) {
                    const QByteArray *io = record(reader, OvTableInputs, rs->getIo(k)->getOv2Offset());
                    QVERIFY(io);
                    QCOMPARE(OvBytes::getLe16(*io, 2), quint16(m + 1));
                    QCOMPARE(OvBytes::getLe16(*io, 32), quint16(0xFFFF));
                }
                continue;
            }
            // a GSM module: its "GSM In" and "GSM Out" bus IOs, the SMS IOs
            // live in their own table (gsmLists)
            if (auto *gsm = dynamic_cast<QGsmModule *>(modules.at(m))) {
                QCOMPARE(index, gsm->getGsmInIo()->getOv2Offset());
                QCOMPARE(index + 1, gsm->getGsmOutIo()->getOv2Offset());
                QCOMPARE(OvBytes::getLe16(*record(reader, OvTableInputs, index + 1), 2), quint16(m + 1));
                continue;
            }
            if (modules.at(m)->getIoCount() == 0) {
                QCOMPARE(index, 0xFFFF);
                continue;
            }
            int k = 0;
            while (index != 0xFFFF) {
                const QByteArray *io = record(reader, OvTableInputs, index);
                QVERIFY(io);
                QCOMPARE(OvBytes::getLe16(*io, 2), quint16(m + 1));
                while (!modules.at(m)->getIo(k))
                    ++k;
                QCOMPARE(modules.at(m)->getIo(k)->getOv2Offset(), index);
                index = OvBytes::getLe16(*io, 32);
                ++k;
            }
        }
        QCOMPARE(a.getVariableList().first()->getOv2Offset(), 1);
    }

    // Shutters: two records per output, numbered 2k and 2k + 1, holding the
    // rise and the down time in units of 2 s (7 s is written as 3 and read
    // back as 6 s, a time that is not valid as 0); the one-output shutter
    // keeps a pair whose second record is never read.
    void shutterRecords()
    {
        MyOifManager a;
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(7), 11, QVersionNumber(3)));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(30), 12, QVersionNumber(3)));
        QCOMPARE(a.getModuleList().size(), 2);
        QBaseModule *shutter = a.getModuleList().at(0);
        QBaseModule *single = a.getModuleList().at(1);
        QVERIFY(shutter && single && shutter->getIoCount() >= 2);
        auto *first = dynamic_cast<QWyzIo *>(shutter->getIo(0));
        auto *second = dynamic_cast<QWyzIo *>(shutter->getIo(1));
        QVERIFY(first && second);
        first->setTimeUp(QTime(0, 0, 7));
        first->setTimeDown(QTime(0, 0, 20));
        second->setTimeUp(QTime());
        second->setName(QStringLiteral("Second"));
        single->getIo(0)->setName(QStringLiteral("Single"));
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        const int at = OvBytes::getLe16(*record(writer, OvTableModules, 0), 12);
        for (int i = 0; i < 2 * shutter->getIoCount(); ++i) {
            const QByteArray *io = record(writer, OvTableInputs, at + i);
            QVERIFY(io);
            QCOMPARE(int(OvBytes::getLe16(*io, 4)), i);
            QCOMPARE(int(OvBytes::getLe16(*io, 2)), int(shutter->getOv2Offset()));
        }
        QCOMPARE(int(OvBytes::getU8(*record(writer, OvTableInputs, at), 9)), 3);
        QCOMPARE(int(OvBytes::getU8(*record(writer, OvTableInputs, at + 1), 9)), 10);
        QCOMPARE(int(OvBytes::getU8(*record(writer, OvTableInputs, at + 2), 9)), 0);
        QCOMPARE(second->getOv2Offset(), at + 2);
        const int pair = OvBytes::getLe16(*record(writer, OvTableModules, 1), 12);
        QCOMPARE(int(OvBytes::getLe16(*record(writer, OvTableInputs, pair), 32)), pair + 1);
        QCOMPARE(int(OvBytes::getLe16(*record(writer, OvTableInputs, pair + 1), 4)), 1);

        // a name in the second record of the pair is not read
        MyOifManager b;
        MyOifFileReader reader(&b);
        QVERIFY(openBytes(b, saveBytes(a), &reader));
        QByteArray *ignored = reader.getTables().getItemInOif(OvTableInputs, quint16(pair + 1));
        QVERIFY(ignored);
        ignored->replace(36, 5, "Other");
        QVERIFY(reader.buildModel());
        auto *back = dynamic_cast<QWyzIo *>(b.getModuleList().at(0)->getIo(0));
        QVERIFY(back);
        // the record holds 2-second units; the IO's stream gives the time back whole
        QCOMPARE(back->getTimeUp(), QTime(0, 0, 7));
        QCOMPARE(back->getTimeDown(), QTime(0, 0, 20));
        QCOMPARE(back->getOv2Offset(), at);
        QCOMPARE(b.getModuleList().at(0)->getIo(1)->getName(), QStringLiteral("Second"));
        QCOMPARE(b.getModuleList().at(1)->getIo(0)->getName(), QStringLiteral("Single"));

        // a record that names another module ends that module's IOs there:
        // what was read before it stays, and the open goes on
        OvBytes::putLe16(*reader.getTables().getItemInOif(OvTableInputs, quint16(at + 3)), 2, 0x7777);
        QVERIFY(reader.buildModel());
        QCOMPARE(b.getModuleList().at(0)->getIo(1)->getName(), QStringLiteral("Second"));
        QCOMPARE(b.getModuleList().at(1)->getIo(0)->getName(), QStringLiteral("Single"));
    }

    // DMX outputs and light-bus devices exist because their records do: they
    // come back from a save, a DMX module of either kind without outputs
    // reopens, and a light-bus chain longer than the driver's 64 outputs
    // stops at 64.
    // A zone holds at most 64 sensors: a longer chain is read up to the
    // 64th, with one line in the log; an element not in use ends the chain.
    void zoneSensorChainsEnd_data()
    {
        QTest::addColumn<int>("elements");
        QTest::addColumn<int>("unused");   // element not in use, -1 for none
        QTest::addColumn<int>("read");
        QTest::addColumn<bool>("logged");
        QTest::newRow("64 sensors") << 64 << -1 << 64 << false;
        QTest::newRow("65 sensors") << 65 << -1 << 64 << true;
        QTest::newRow("third element not in use") << 5 << 2 << 2 << false;
    }
    void zoneSensorChainsEnd()
    {
        QFETCH(int, elements);
        QFETCH(int, unused);
        QFETCH(int, read);
        QFETCH(bool, logged);
        MyOifManager a;
        for (quint32 n = 1; a.getTempIoList().size() < elements && n < 200; ++n) {
            for (int code = 1; code < 250; ++code) {
                MyOifManager scratch;
                if (code != QBaseModuleDefs::TypeOwej01 &&
                    scratch.CreateModuleItem(QBaseModuleDefs::ModuleType(code), 1, QVersionNumber(3, 0, 0)) &&
                    !scratch.getTempIoList().isEmpty()) {
                    QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(code), n, QVersionNumber(3, 0, 0)));
                    break;
                }
            }
        }
        QVERIFY(a.getTempIoList().size() >= elements);
        auto *zone = new QZoneObj();
        zone->setName(QStringLiteral("Living"));
        a.appendZone(zone);
        MyOifFileReader reader(&a);
        QVERIFY(reader.createAllTables(QTextCodec::codecForName("Windows-1252")));
        qOV2_TableManager &t = reader.getTables();
        // the zone's chain as another writer may have left it
        int previous = -1;
        for (int e = 0; e < elements; ++e) {
            QByteArray element(8, '\0');
            element[0] = e == unused ? 0 : 1;
            element[1] = char(OvTableInputs);
            OvBytes::putLe16(element, 2, quint16(a.getTempIoList().at(e)->getOv2Offset()));
            const int at = t.AddInTable(OvTableZoneList, element);
            if (previous < 0) {
                QByteArray *record = t.getItemInOif(OvTableZone, quint16(zone->getOv2Offset()));
                QVERIFY(record);
                record->data()[15] = char(OvTableZoneList);
                OvBytes::putLe16(*record, 16, quint16(at));
            } else {
                OvBytes::putLe16(*t.getItemInOif(OvTableZoneList, quint16(previous)), 4, quint16(at));
            }
            previous = at;
        }
        LogCapture log;
        QVERIFY(reader.buildModel());
        QCOMPARE(a.getZoneList().size(), 1);
        QCOMPARE(a.getZoneList().first()->getTempIoList().size(), read);
        QCOMPARE(log.containsPart(QStringLiteral("Number of sensors in Zone exceed 64")), logged);
    }

    void ioListsCreatedFromRecords()
    {
        MyOifManager a;
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(52), 1, QVersionNumber(3)));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(74), 2, QVersionNumber(3)));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(90), 3, QVersionNumber(3)));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(52), 4, QVersionNumber(3)));
        QVERIFY(a.CreateModuleItem(QBaseModuleDefs::ModuleType(63), 5, QVersionNumber(3)));
        auto *dali = dynamic_cast<QIntDaliModule *>(a.getModuleList().at(4));
        QVERIFY(dali);
        for (int k = 0; k < 2; ++k) {
            auto *io = QBaseIo::make<QDaliIo>(dali, quint8(k));
            io->setName(QStringLiteral("Dali %1").arg(k));
            QVERIFY(MyOifManagerTestAccess::addDaliIo(*dali, io));
        }
        auto *dmx = dynamic_cast<QDmxModule *>(a.getModuleList().at(0));
        auto *driver = dynamic_cast<MyJoqew01Module *>(a.getModuleList().at(2));
        QVERIFY(dmx && driver);
        for (int k = 0; k < 2; ++k) {
            auto *io = QBaseIo::make<QDmxIo>(dmx, quint8(k));
            io->setName(QStringLiteral("Dmx %1").arg(k));
            QCOMPARE(MyOifManagerTestAccess::addDmxIo(*dmx, io), k);
        }
        for (int k = 0; k < MyJoqew01Module::kMaxDevices; ++k) {
            auto *io = QBaseIo::make<MyXwIo>(driver, quint8(k));
            io->setName(QStringLiteral("Lb %1").arg(k));
            QVERIFY(MyOifManagerTestAccess::addIo(*driver, io));
        }
        addMaster(a);
        MyOifManager b;
        MyOifFileReader reader(&b);
        QVERIFY(openBytes(b, saveBytes(a), &reader));
        QCOMPARE(b.getModuleList().size(), 6);
        QCOMPARE(b.getModuleList().at(4)->getIoCount(), 2);
        QCOMPARE(b.getModuleList().at(4)->getIo(1)->getName(), QStringLiteral("Dali 1"));
        QCOMPARE(b.getModuleList().at(0)->getIoCount(), 2);
        QCOMPARE(b.getModuleList().at(0)->getIo(1)->getName(), QStringLiteral("Dmx 1"));
        QCOMPARE(b.getModuleList().at(1)->getIoCount(), 0);
        QCOMPARE(b.getModuleList().at(2)->getIoCount(), MyJoqew01Module::kMaxDevices);
        QCOMPARE(b.getModuleList().at(2)->getIo(63)->getName(), QStringLiteral("Lb 63"));

        // a 65th record behind the last device is not read
        qOV2_TableManager &t = reader.getTables();
        const int last = b.getModuleList().at(2)->getIo(63)->getOv2Offset();
        QByteArray extra = *t.getItemInOif(OvTableInputs, quint16(last));
        OvBytes::putLe16(extra, 32, 0xFFFF);
        const int at = t.AddInTable(OvTableInputs, extra);
        QVERIFY(at > 0);
        OvBytes::putLe16(*t.getItemInOif(OvTableInputs, quint16(last)), 32, quint16(at));
        // a DALI chain turned into a cycle is read once
        const int daliFirst = b.getModuleList().at(4)->getIo(0)->getOv2Offset();
        const int daliLast = b.getModuleList().at(4)->getIo(1)->getOv2Offset();
        OvBytes::putLe16(*t.getItemInOif(OvTableInputs, quint16(daliLast)), 32, quint16(daliFirst));
        QVERIFY(reader.buildModel());
        QCOMPARE(b.getModuleList().at(2)->getIoCount(), MyJoqew01Module::kMaxDevices);
        QCOMPARE(b.getModuleList().at(4)->getIoCount(), 2);
    }

    // An audio output keeps its balance and maximum volume in the two inline
    // bytes of its record; a corrupt table byte never hands it another
    // record type.
    void soundIoInlineParameters()
    {
        MyOifManager a;
        buildInstallation(a);
        auto *sound = dynamic_cast<QSoundIo *>(firstIoOfType(a, QBaseIoDefs::TypeSoundIo));
        QVERIFY(sound);
        sound->setBalance(30);
        QVERIFY(sound->setMaxVolume(80));
        MyOifFileReader writer(&a);
        QVERIFY(writer.createAllTables(nullptr));
        const QByteArray *io = record(writer, OvTableInputs, sound->getOv2Offset());
        QVERIFY(io);
        QCOMPARE(int(OvBytes::getU8(*io, 8)), 0);
        QCOMPARE(int(OvBytes::getU8(*io, 9)), 30);
        QCOMPARE(int(OvBytes::getU8(*io, 10)), 80);
        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        auto *back = dynamic_cast<QSoundIo *>(firstIoOfType(b, QBaseIoDefs::TypeSoundIo));
        QVERIFY(back);
        QCOMPARE(int(back->getBalance()), 30);
        QCOMPARE(int(back->getMaxVolume()), 80);
    }

    // Link records: the ends, the chain behind the input's record, the
    // conditions behind the link, all at the offsets the Parts fix.
    void linkAndConditionRecords()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        MyOifFileReader reader(&a);
        QVERIFY(reader.createAllTables(nullptr));
        QBaseIo *push = firstIoOfType(a, QBaseIoDefs::TypeInputIo);
        QBaseIo *dim = firstIoOfType(a, QBaseIoDefs::TypeDimIo);
        QBaseIo *tor = firstIoOfType(a, QBaseIoDefs::TypeTorIo);
        const QByteArray *in = record(reader, OvTableInputs, push->getOv2Offset());
        QCOMPARE(OvBytes::getU8(*in, 20), quint8(3));
        const int first = OvBytes::getLe16(*in, 22);
        QCOMPARE(first, 1);
        const QByteArray *l1 = record(reader, OvTableLink, first);
        QCOMPARE(OvBytes::getU8(*l1, 0), quint8(1));
        QCOMPARE(OvBytes::getU8(*l1, 1), quint8(2));
        QCOMPARE(OvBytes::getLe16(*l1, 2), quint16(push->getOv2Offset()));
        QCOMPARE(OvBytes::getU8(*l1, 4), quint8(2));
        QCOMPARE(OvBytes::getLe16(*l1, 6), quint16(dim->getOv2Offset()));
        QCOMPARE(OvBytes::getLe16(*l1, 20), quint16(30));
        QCOMPARE(OvBytes::getU8(*l1, 29), quint8(3));
        const int second = OvBytes::getLe16(*l1, 34);
        const QByteArray *l2 = record(reader, OvTableLink, second);
        QCOMPARE(OvBytes::getLe16(*l2, 6), quint16(tor->getOv2Offset()));
        const QByteArray *l3 = record(reader, OvTableLink, OvBytes::getLe16(*l2, 34));
        QCOMPARE(OvBytes::getU8(*l3, 4), quint8(39));
        QCOMPARE(OvBytes::getLe16(*l3, 6), quint16(a.getZoneList().first()->getOv2Offset()));
        QCOMPARE(OvBytes::getLe16(*l3, 34), quint16(0));
        QCOMPARE(push->getLink(0)->getOv2Offset(), first);
        QCOMPARE(push->getLink(0)->getNextLinkOffset(), second);

        // the first link's two conditions: an IO, then a value variable
        const int c1 = OvBytes::getLe16(*l1, 14);
        QVERIFY(c1 > 0);
        const QByteArray *r1 = record(reader, OvTableCondition, c1);
        QCOMPARE(OvBytes::getU8(*r1, 1), quint8(2));
        QCOMPARE(OvBytes::getLe16(*r1, 2), quint16(tor->getOv2Offset()));
        const QByteArray *r2 = record(reader, OvTableCondition, OvBytes::getLe16(*r1, 18));
        QCOMPARE(OvBytes::getU8(*r2, 1), quint8(20));
        QCOMPARE(OvBytes::getU8(*r2, 4), quint8(11));
        QCOMPARE(OvBytes::getU8(*r2, 6), quint8(7));
        QCOMPARE(OvBytes::getLe16(*r2, 18), quint16(0));

        // a sensor with ordinary links keeps them in its first-link fields and
        // names its regulation chain beside them; offsets in the 2-byte form
        QBaseIo *sensor = firstIoOfType(a, QBaseIoDefs::TypeTempIo);
        const QByteArray *sensorRecord = record(reader, OvTableInputs, sensor->getOv2Offset());
        QCOMPARE(OvBytes::getU8(*sensorRecord, 20), quint8(3));
        QCOMPARE(OvBytes::getU8(*sensorRecord, 26), quint8(12));
        const QByteArray *heat = record(reader, OvTableLinkTemperature, OvBytes::getLe16(*sensorRecord, 27));
        QCOMPARE(OvBytes::getU8(*heat, 8), quint8(50));
        QCOMPARE(OvBytes::getU8(*heat, 12), quint8(0x81));
        QCOMPARE(OvBytes::getU8(*heat, 13), quint8(5));
        const QByteArray *memoRegulation = record(reader, OvTableLinkTemperature, OvBytes::getLe16(*heat, 38));
        QCOMPARE(OvBytes::getU8(*memoRegulation, 12), quint8(20));
        QCOMPARE(OvBytes::getU8(*memoRegulation, 13), quint8(2));

        // the variable's own chain starts in its record
        const QByteArray *var = record(reader, OvTableVariable, a.getVariableList().at(2)->getOv2Offset());
        QCOMPARE(OvBytes::getU8(*var, 29), quint8(3));
        QVERIFY(OvBytes::getLe16(*var, 30) > 0);
    }

    // Regulation offsets in the 2-byte temperature form of the record, and
    // back to the same tenth.
    void regulationOffsets_data()
    {
        QTest::addColumn<float>("offset");
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("tenths");
        QTest::newRow("21.5") << 21.5f << 0x15 << 5;
        QTest::newRow("-3.2") << -3.2f << 0x83 << 2;
        QTest::newRow("-1.5") << -1.5f << 0x81 << 5;
        QTest::newRow("20.2") << 20.2f << 20 << 2;
        QTest::newRow("0") << 0.0f << 0 << 0;
    }
    void regulationOffsets()
    {
        QFETCH(float, offset);
        MyOifManager a;
        buildInstallation(a);
        auto *sensor = dynamic_cast<QTempIo *>(firstIoOfType(a, QBaseIoDefs::TypeTempIo));
        QBaseIo *dim = firstIoOfType(a, QBaseIoDefs::TypeDimIo);
        QVERIFY(sensor && dim);
        auto *link = new QRegulationLink(&a, sensor, dim);
        link->setAction(8);
        link->setRegulationOffset(offset);
        sensor->addRegulationLink(link);
        MyOifFileReader reader(&a);
        QVERIFY(reader.createAllTables(nullptr));
        const QByteArray *in = record(reader, OvTableInputs, sensor->getOv2Offset());
        QCOMPARE(OvBytes::getU8(*in, 20), quint8(12));
        const QByteArray *r = record(reader, OvTableLinkTemperature, OvBytes::getLe16(*in, 22));
        QTEST(int(OvBytes::getU8(*r, 12)), "whole");
        QTEST(int(OvBytes::getU8(*r, 13)), "tenths");

        MyOifManager b;
        QVERIFY(openBytes(b, saveBytes(a)));
        auto *read = dynamic_cast<QTempIo *>(firstIoOfType(b, QBaseIoDefs::TypeTempIo));
        QCOMPARE(read->getRegulationLinkList().size(), 1);
        QCOMPARE(qRound(read->getRegulationLinkList().first()->getRegulationOffset() * 10), qRound(offset * 10));
    }

    // A chain of link records that comes back to itself, a condition chain
    // with a cycle and one with a missing record: the open ends each chain,
    // keeps what it read and does not hang.
    void cyclicAndBrokenChains()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        MyOifFileReader writer(&a);
        const QByteArray file = saveBytes(a);
        QBaseIo *push = firstIoOfType(a, QBaseIoDefs::TypeInputIo);
        const int pushOffset = push->getOv2Offset();

        MyOifManager b;
        MyOifFileReader reader(&b);
        QVERIFY(openBytes(b, file, &reader));
        qOV2_TableManager &t = reader.getTables();
        const int first = OvBytes::getLe16(*t.getItemInOif(OvTableInputs, quint16(pushOffset)), 22);
        QByteArray *l1 = t.getItemInOif(OvTableLink, quint16(first));
        const int second = OvBytes::getLe16(*l1, 34);
        // second link points back at the first
        OvBytes::putLe16(*t.getItemInOif(OvTableLink, quint16(second)), 34, quint16(first));
        // first link's condition chain: its second record points at the first
        const int c1 = OvBytes::getLe16(*l1, 14);
        const int c2 = OvBytes::getLe16(*t.getItemInOif(OvTableCondition, quint16(c1)), 18);
        OvBytes::putLe16(*t.getItemInOif(OvTableCondition, quint16(c2)), 18, quint16(c1));

        QVERIFY(reader.buildModel());
        QBaseIo *pushB = b.getIoByOv2Offset(quint16(pushOffset));
        QVERIFY(pushB);
        QCOMPARE(pushB->getNumberOfLink(), 2);
        QCOMPARE(pushB->getLink(0)->getNumberOfCondition(), 2);

        // a condition chain naming a record past the end of its table
        OvBytes::putLe16(*t.getItemInOif(OvTableCondition, quint16(c2)), 18, quint16(5000));
        QVERIFY(reader.buildModel());
        pushB = b.getIoByOv2Offset(quint16(pushOffset));
        QCOMPARE(pushB->getLink(0)->getNumberOfCondition(), 2);
        QCOMPARE(b.getMigrationWarningList().count(), 1);
    }

    // Two links naming the same condition records: each walk along the
    // chain starts afresh, so the second link takes every condition too,
    // and so does a second build with the same reader.
    void linksSharingConditionsTakeThemAll()
    {
        ReopenedLinks b;
        QVERIFY(b.open());
        qOV2_TableManager &t = b.reader.getTables();
        QByteArray *l1 = t.getItemInOif(OvTableLink, quint16(b.firstLink));
        QByteArray *l2 = t.getItemInOif(OvTableLink, OvBytes::getLe16(*l1, 34));
        OvBytes::putLe16(*l2, 14, OvBytes::getLe16(*l1, 14));
        for (int build = 0; build < 2; ++build) {
            QVERIFY(b.reader.buildModel());
            QBaseIo *push = b.installation.getIoByOv2Offset(quint16(b.pushOffset));
            QVERIFY(push && push->getNumberOfLink() >= 2);
            QCOMPARE(push->getLink(0)->getNumberOfCondition(), 2);
            QCOMPARE(push->getLink(1)->getNumberOfCondition(), 2);
        }
    }

    // Records with arbitrary references (offsets past their tables, chains
    // into other chains, unknown kinds) never crash the model build.
    void corruptReferencesDoNotCrash_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 300; ++seed)
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void corruptReferencesDoNotCrash()
    {
        QFETCH(quint32, seed);
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        const QByteArray file = saveBytes(a);
        MyOifManager b;
        MyOifFileReader reader(&b);
        QVERIFY(openBytes(b, file, &reader));
        QRandomGenerator random(seed);
        qOV2_TableManager &t = reader.getTables();
        for (quint8 table : OvTables::writeOrder()) {
            const int count = t.GetTableCount(table);
            for (int i = 0; i < count; ++i) {
                QByteArray *r = t.getItemInOif(table, quint16(i));
                // keep the used flag, so the record is read
                for (int n = 0; n < 3 && r && r->size() > 1; ++n) {
                    const int at = 1 + int(random.bounded(quint32(r->size() - 1)));
                    (*r)[at] = char(random.bounded(2) ? random.bounded(256u) : random.bounded(4u));
                }
            }
        }
        // the result may be a refusal; what counts is that it comes back
        reader.buildModel();
    }

    // A true/false variable's "equal to 1" of older files reads as "true";
    // a value variable keeps its comparison.
    void oldVariableConditionsAreConverted_data()
    {
        QTest::addColumn<int>("variable");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("data1");
        QTest::newRow("boolean, 1") << 0 << 1 << 1 << 0;
        QTest::newRow("boolean, 0") << 0 << 0 << 2 << 0;
        QTest::newRow("boolean, 5") << 0 << 5 << 2 << 0;
        QTest::newRow("value") << 1 << 1 << 11 << 1;
    }
    void oldVariableConditionsAreConverted()
    {
        QFETCH(int, variable);
        QFETCH(int, value);
        QFETCH(int, action);
        QFETCH(int, data1);
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        const QByteArray file = saveBytes(a);
        MyOifManager b;
        MyOifFileReader reader(&b);
        QVERIFY(openBytes(b, file, &reader));
        QByteArray *cond = reader.getTables().getItemInOif(OvTableCondition, 1);
        QVERIFY(cond);
        OvBytes::putU8(*cond, 1, 20);
        OvBytes::putLe16(*cond, 2, quint16(b.getVariableList().at(variable)->getOv2Offset()));
        OvBytes::putU8(*cond, 4, 11);
        OvBytes::putU8(*cond, 6, quint8(value));
        QScopedPointer<MyCondition> c(reader.createConditionFromOv2Offset(1));
        QVERIFY(c);
        QCOMPARE(c->m_action, action);
        QCOMPARE(int(c->m_data[1]), data1);
    }

    // A module whose parameter block cannot be written names no parameter
    // record: index 0 of its table belongs to another object.
    void failedModuleParameterNamesNoRecord()
    {
        class NoParamModule : public FakeModule
        {
        public:
            using FakeModule::FakeModule;
            int getParamTypeOv2() const override { return 13; }

        protected:
            ~NoParamModule() override = default;
        };
        MyOifManager a;
        a.addModule(QBaseModule::make<NoParamModule>((2u << 24) | 7));
        MyOifFileReader reader(&a);
        QVERIFY(reader.createAllTables(nullptr));
        const QByteArray *mod = record(reader, OvTableModules, 0);
        QVERIFY(mod);
        QCOMPARE(OvBytes::getU8(*mod, 16), quint8(0));
        QCOMPARE(OvBytes::getLe16(*mod, 17), quint16(0));
        QCOMPARE(reader.getTables().GetTableCount(OvTableParam16), 1);
    }

    // Names holding line ends stay on their record line: those characters
    // become spaces, and every later record is still read back.
    void namesNeverBreakTheirLine()
    {
        MyOifManager a;
        buildInstallation(a);
        a.getModuleList().first()->setName(QStringLiteral("Hall\r\nway|1"));
        a.getVariableList().first()->setName(QStringLiteral("Line\nbreak"));
        const QByteArray file = saveBytes(a);
        MyOifManager b;
        QVERIFY(openBytes(b, file));
        QCOMPARE(b.getModuleList().size(), a.getModuleList().size());
        // a "|" only cuts the fields of a contact line
        QCOMPARE(b.getModuleList().first()->getName(), QStringLiteral("Hall  way|1"));
        QCOMPARE(b.getVariableList().first()->getName(), QStringLiteral("Line break"));
        QCOMPARE(b.getVariableList().size(), a.getVariableList().size());
    }

    // Modules of retired models are dropped with a warning that carries the
    // record; their IO records are not read.
    // A name that fills its whole 64-byte field, as another writer may leave
    // it, is read whole; a save writes it with 63 bytes and its zero, and
    // that file reads back as it was written.
    void fullNameFieldsReadWhole()
    {
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        const QByteArray file = withFullNames(saveBytes(a));
        QVERIFY(file.contains(QByteArray(20, 'Z')));
        MyOifManager b;
        QVERIFY(openBytes(b, file));
        QVERIFY(!b.getHouseLayout().getAllRooms().isEmpty());
        for (MyRoomObject *room : b.getHouseLayout().getAllRooms())
            QCOMPARE(room->getName().size(), OvTextFields::kNameBytes);
        int fullIos = 0;
        for (QBaseModule *module : b.getModuleList()) {
            QCOMPARE(module->getName().size(), OvTextFields::kNameBytes);
            for (int i = 0; i < module->getIoCount(); ++i)
                if (const QBaseIo *io = module->getIo(i); io && io->getName().endsWith(QLatin1Char('Z')))
                    fullIos += io->getName().size() == OvTextFields::kNameBytes ? 1 : -1000;
        }
        QVERIFY(fullIos > 0);
        const QByteArray saved = saveBytes(b);
        MyOifManager c;
        QVERIFY(openBytes(c, saved));
        for (int m = 0; m < b.getModuleList().size(); ++m)
            QCOMPARE(c.getModuleList().at(m)->getName(),
                     b.getModuleList().at(m)->getName().left(OvTextFields::kNameChars));
        // from there on a save writes the file it was opened from
        const QByteArray again = saveBytes(c);
        MyOifManager d;
        QVERIFY(openBytes(d, again));
        QCOMPARE(describe(d), describe(c));
        QCOMPARE(saveBytes(d), again);
    }

    // A floor or room name of 64 bytes: the house record keeps 63 of them and
    // a zero, the default display of the touch screens all 64. Reopened, the
    // floor or room has its whole name again, so a reopened file saves as it
    // was saved, whether the name came from this program or from another
    // writer that filled the house record to its end.
    void wholeRoomNamesOfBothRecords_data()
    {
        QTest::addColumn<bool>("foreignHouse");
        QTest::addColumn<QString>("floor");
        QTest::addColumn<QString>("kitchen");
        QTest::addColumn<QString>("hall");
        const QString full = QString::fromUtf8("é") + QString(63, QLatin1Char('n'));
        const QString alike = QString(63, QLatin1Char('r'));
        QTest::newRow("room of 64 bytes") << false << QString("Ground") << full << QString("Hall");
        QTest::newRow("floor of 64 bytes") << false << full << QString("Kitchen") << QString("Hall");
        QTest::newRow("two rooms alike in 63 bytes")
            << false << QString("Ground") << QString(alike + 'a') << QString(alike + 'b');
        QTest::newRow("a room of 63 bytes beside one of 64")
            << false << QString("Ground") << alike << QString(alike + 'b');
        QTest::newRow("house records filled by another writer")
            << true << QString("Ground") << QString("Kitchen") << QString("Hall");
    }

    void wholeRoomNamesOfBothRecords()
    {
        QFETCH(bool, foreignHouse);
        QFETCH(QString, floor);
        QFETCH(QString, kitchen);
        QFETCH(QString, hall);
        MyOifManager a;
        buildInstallation(a);
        MyHouseLayout &house = a.getHouseLayout();
        house.getFloor(0)->setName(floor);
        const QList<int> rooms = house.getRoomIdsOfFloor(house.getFloor(0)->getId());
        house.getRoomById(rooms.at(0))->setName(kitchen);
        house.getRoomById(rooms.at(1))->setName(hall);
        QByteArray file = saveBytes(a);
        if (foreignHouse)
            file = withFullNames(file);
        MyOifManager b;
        QVERIFY(openBytes(b, file));
        const QByteArray once = saveBytes(b);
        MyOifManager c;
        MyOifFileReader reader(&c);
        QVERIFY(openBytes(c, once, &reader));
        QCOMPARE(saveBytes(c), once);

        // the names as the file gave them, and as its two records hold them
        const auto names = [](MyOifManager &oif) {
            MyHouseLayout &h = oif.getHouseLayout();
            QStringList list{h.getFloor(0)->getName()};
            for (int id : h.getRoomIdsOfFloor(h.getFloor(0)->getId()))
                list << h.getRoomById(id)->getName();
            return list;
        };
        const QStringList read = names(b);
        if (!foreignHouse) {
            QCOMPARE(read, (QStringList{floor, kitchen, hall}));
            for (quint8 table : {quint8(OvTableHouse), quint8(OvTableOkvoScreen)})
                QCOMPARE(sectionLines(once, table), sectionLines(file, table));
        }
        QCOMPARE(names(c), read);
        for (const QString &name : read) {
            const QByteArray bytes = name.toLatin1();
            QVERIFY(recordHolds(reader.getTables(), OvTableHouse, 20,
                                bytes.left(OvTextFields::kNameChars).leftJustified(OvTextFields::kNameBytes, '\0')));
            if (bytes.size() == OvTextFields::kNameBytes)
                QVERIFY(recordHolds(reader.getTables(), OvTableOkvoScreen, 36, bytes));
        }
    }

    // Two records of one serial (a section read twice, a record copied): the
    // first module stays, the twin is left out with a warning naming the
    // serial, and every serial names one module, which can go on its own.
    void oneModulePerSerial_data()
    {
        QTest::addColumn<bool>("wholeSection");
        QTest::newRow("section repeated") << true;
        QTest::newRow("record copied") << false;
    }

    void oneModulePerSerial()
    {
        QFETCH(bool, wholeSection);
        MyOifManager a;
        buildInstallation(a);
        addLinks(a);
        const QByteArray file = saveBytes(a);
        MyOifManager plain;
        QVERIFY(openBytes(plain, file));
        const QByteArray twins =
            wholeSection ? withSectionRepeated(file, OvTableModules) : withRecordCopied(file, OvTableModules);
        MyOifManager b;
        QVERIFY(openBytes(b, twins));
        QCOMPARE(b.getModuleList().size(), plain.getModuleList().size());
        QCOMPARE(describe(b), describe(plain));
        const QList<QBaseModule *> modules = b.getModuleList();
        const QString first = QStringLiteral("%1").arg(modules.first()->getSerial(), 8, 16, QLatin1Char('0'));
        QVERIFY2(b.getMigrationWarningList().getDetailedText().contains(first),
                 qPrintable(b.getMigrationWarningList().getDetailedText()));
        for (QBaseModule *module : modules)
            QCOMPARE(b.getModuleBySerial(module->getSerial()), module);
        // no path adds a second module of a serial
        QBaseModule *twin = QModuleClassTable::createModule(modules.last()->getModuleType(),
                                                            modules.last()->getSerial(), QVersionNumber(3));
        QVERIFY(twin);
        b.addModule(twin);
        QVERIFY(!b.getModuleList().contains(twin));
        QCOMPARE(b.getModuleBySerial(twin->getSerial()), modules.last());
        QBaseModule::discard(twin);
        QVERIFY(!b.CreateModuleItem(modules.last()->getModuleType(), modules.last()->getSerial() & 0xFFFFFF,
                                    QVersionNumber(3)));
        QCOMPARE(b.getModuleList().size(), modules.size());
        // a module removed leaves the others as they were
        MyOifManagerTestAccess::takeAndFree(b, modules.last());
        for (int i = 0; i + 1 < modules.size(); ++i)
            QCOMPARE(b.getModuleBySerial(modules.at(i)->getSerial()), modules.at(i));
        QVERIFY(!saveBytes(b).isEmpty());
    }

    void deprecatedModulesAreRemoved()
    {
        MyOifManager a;
        buildInstallation(a);
        MyOifFileReader reader(&a);
        QVERIFY(reader.createAllTables(nullptr));
        QByteArray *mod = reader.getTables().getItemInOif(OvTableModules, 0);
        OvBytes::putLe16(*mod, 8, 12);
        const int before = a.getModuleList().size();
        QVERIFY(reader.buildModel());
        QCOMPARE(a.getModuleList().size(), before - 1);
        QCOMPARE(a.getMigrationWarningList().count(), 1);
        QCOMPARE(OvBytes::getU8(*reader.getTables().getItemInOif(OvTableModules, 0), 0), quint8(0));
    }
    // The shared reference site saved to a file as it is built and opened
    // again: the sensor's regulation link comes back to the same output
    // with the same settings and condition.
    void referenceSiteKeepsItsRegulationLink()
    {
        ReferenceSite site;
        QVERIFY2(site.complete(), qPrintable(site.missing().join(QStringLiteral(", "))));
        const QRegulationLink *made = site.regulation;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("site.oif"));
        QVERIFY(MyOifFileReader(&site.oif).saveOifToDisk(path, false, true, false));

        MyOifManager opened;
        QVERIFY(MyOifFileReader(&opened).read(path, false));
        auto ioOf = [&opened](const QBaseIo *io) -> QBaseIo * {
            QBaseModule *module = opened.getModuleBySerial(io->getParentModule()->getSerial());
            for (int i = 0; module && i < module->getIoCount(); ++i)
                if (module->getIoAt(i) && module->getIoAt(i)->getIoIndex() == io->getIoIndex()
                    && module->getIoAt(i)->getTypeIo() == io->getTypeIo())
                    return module->getIoAt(i);
            return nullptr;
        };
        auto *sensor = dynamic_cast<QTempIo *>(ioOf(site.sensor));
        QBaseIo *lamp = ioOf(site.lamp);
        QBaseIo *push = ioOf(site.push);
        QVERIFY(sensor && lamp && push);
        QCOMPARE(sensor->getRegulationLinkList().size(), 1);
        const QRegulationLink *read = sensor->getRegulationLinkList().first();
        QCOMPARE(read->getInputIo(), sensor);
        QCOMPARE(read->getOutputIo(), lamp);
        QCOMPARE(read->getOutputType(), made->getOutputType());
        QCOMPARE(read->getAction(), made->getAction());
        QCOMPARE(read->getPositiveDelta(), made->getPositiveDelta());
        QCOMPARE(read->getNegativeDelta(), made->getNegativeDelta());
        QCOMPARE(read->getPeriod(), made->getPeriod());
        QCOMPARE(read->getRegulationOffset(), made->getRegulationOffset());
        QCOMPARE(read->isInvertOutput(), made->isInvertOutput());
        QCOMPARE(read->getNumberOfCondition(), 1);
        QCOMPARE(read->getConditionAt(0)->getIo(), push);
    }
};

QTEST_GUILESS_MAIN(TestOifTables)
#include "tst_oiftables.moc"
