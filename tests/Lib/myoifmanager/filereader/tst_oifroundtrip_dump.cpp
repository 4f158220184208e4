/*
 * Turns the content of a MyOifManager into a flat list of text lines, one or more per object, so
 * that two managers can be compared as plain strings. A Dumper first gives a stable label to the
 * module IOs, variables and system variables, then walks the manager section by section and
 * appends to one shared line list. Links, scenes, memos, zones and cameras refer to IOs through
 * those labels and never through addresses, which is why the label table must be complete before
 * the first line is written. Getter values appear as readable text, while serialized parameters
 * appear as hex. Lists are written in the order the manager returns them, so a changed order shows
 * up as a difference.
 */
#include "tst_oifroundtrip_dump.h"

#include <QDataStream>
#include <QHash>

#include <typeinfo>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qpulseio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtextoutputio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mycondition.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qregulationlink.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "globalclass/mycodeirclass.h"
#include "globalclass/myroomobject.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "globalclass/mytextitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

// Takes the object by reference so that typeid yields the dynamic type when T is polymorphic: a
// QBaseIo reference to a derived object gives the derived name. The text of name() depends on the
// compiler, so compare dumps made by the same build and don't match against fixed class names.
template <typename T>
QString className(const T &object)
{
    return QString::fromLatin1(typeid(object).name());
}

// Runs the callback on a stream over a fresh byte array and returns what it wrote as hex, two
// digits per byte; bytes 0x01 0xff become "01ff". A callback that writes nothing gives an empty
// string. The stream keeps the default QDataStream version and byte order, so both sides of a
// comparison need the same settings.
template <typename Write>
QString streamHex(Write write)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    write(s);
    return QString::fromLatin1(bytes.toHex());
}

// A null room is a normal case and prints as "-", the same mark the dumper uses for a missing IO
// or link output.
QString roomName(const MyRoomObject *room)
{
    return room ? room->getName() : QStringLiteral("-");
}

// Holds the state of one dump: the manager being read, the IO labels and the lines so far. The
// labels are taken once in the constructor, so the manager's modules and variables must not change
// between construction and run().
class Dumper
{
public:
    explicit Dumper(MyOifManager &oif) : m_oif(oif)
    {
        // Labels a module IO by the module serial in hex and its slot index, so serial 419 and
        // slot 2 give "1a3/2". Empty slots are skipped without renumbering: with slots 0 and 2
        // filled, the labels end in /0 and /2.
        for (QBaseModule *module : oif.getModuleList())
            for (int k = 0; k < module->getIoCount(); ++k)
                if (QBaseIo *io = module->getIo(k))
                    m_ioNames.insert(io, QStringLiteral("%1/%2").arg(module->getSerial(), 0, 16).arg(k));
        // Variables and system variables go into the same table because they are QBaseIo objects
        // too. References from links, groups or scenes can then be resolved by one lookup,
        // whatever kind of IO is behind them.
        for (QVarObj *variable : oif.getVariableList())
            m_ioNames.insert(variable, QStringLiteral("variable ") + variable->getName());
        for (QVarSysObj *varSys : oif.getVarSysList())
            m_ioNames.insert(varSys, QStringLiteral("system variable %1").arg(int(varSys->getTypeIo())) + varSys->getName());
    }

    // The order of these calls fixes the order of the sections in the result. Lines are appended
    // and m_lines is not cleared, so a second call on the same object would return the first dump
    // followed by another one.
    QStringList run()
    {
        global();
        rooms();
        modules();
        freeObjects();
        timeObjects();
        globalData();
        return m_lines;
    }

private:
    // Translates a pointer into its label from the constructor. An IO that is not in the table
    // still gets a line with its own name behind "unknown IO", so a reference to an object outside
    // the manager's lists stays visible. The name is read even when the label is found, since the
    // default value is built before the lookup, so a non-null pointer must point to a live object.
    QString io(const QBaseIo *io) const
    {
        return io ? m_ioNames.value(io, QStringLiteral("unknown IO ") + io->getName()) : QStringLiteral("-");
    }

    // Keeps the order of the list and prints null entries as "-", so a list of a known IO and a
    // null gives "1a3/2,-". An empty list gives an empty string.
    QString ioList(const QList<QBaseIo *> &ios) const
    {
        QStringList names;
        for (const QBaseIo *i : ios)
            names << io(i);
        return names.join(QLatin1Char(','));
    }

    void global()
    {
        const MyParamGlobal *global = m_oif.getParamGlobal();
        // The object is dereferenced to reach its stream operator, so the manager must have global
        // parameters at this point.
        m_lines << QStringLiteral("global ") + streamHex([global](QDataStream &s) { s << *global; });
        m_lines << QStringLiteral("house ") + m_oif.getHouseName();
    }

    // Floors are fetched by offset, but their rooms are counted and fetched by floor id plus an
    // offset within that floor. Passing f in place of getId() would be wrong wherever the two
    // differ.
    void rooms()
    {
        MyHouseLayout &house = m_oif.getHouseLayout();
        for (int f = 0; f < house.getNumberOfFloor(); ++f) {
            const MyRoomObject *floor = house.getFloor(f);
            m_lines << QStringLiteral("floor %1 picture %2 image %3")
                           .arg(floor->getName())
                           .arg(floor->getPicId())
                           .arg(floor->getImgOkvo05());
            for (int r = 0; r < house.getNumberOfRoom(floor->getId()); ++r) {
                const MyRoomObject *room = house.getRoomByOffset(floor->getId(), r);
                m_lines << QStringLiteral("  room %1 picture %2 hidden %3 image %4")
                               .arg(room->getName())
                               .arg(room->getPicId())
                               .arg(room->isHidden())
                               .arg(room->getImgOkvo05());
            }
        }
    }

    // Shared by ordinary links and regulation links. The lines carry no reference to their owner,
    // so they must be written directly after the link they belong to.
    void conditions(const QList<MyCondition> &list)
    {
        for (const MyCondition &c : list)
            m_lines << QStringLiteral("      condition kind %1 %2 value %3")
                           .arg(c.getObjectType())
                           .arg(c.getConditionText(false))
                           .arg(c.getValue());
    }

    // Returns a text for the first output pointer that is set, tested in the order IO, memo,
    // variable, scene, zone, system variable, notification. If several were set, just the first
    // would show. IOs and both kinds of variable go through io() and get the table label, while
    // the others are named by a prefix and their own name. No output at all gives "-".
    QString output(const QBaseLink *link) const
    {
        if (link->getOutputIo())
            return io(link->getOutputIo());
        if (link->getOutputMemo())
            return QStringLiteral("memo ") + link->getOutputMemo()->getName();
        if (link->getOutputVariable())
            return io(link->getOutputVariable());
        if (link->getOutputAmbScene())
            return QStringLiteral("scene ") + link->getOutputAmbScene()->getName();
        if (link->getOutputZone())
            return QStringLiteral("zone ") + link->getOutputZone()->getName();
        if (link->getOutputVarSys())
            return io(link->getOutputVarSys());
        if (link->getOutputNotif())
            return QStringLiteral("notification ") + link->getOutputNotif()->getName();
        return QStringLiteral("-");
    }

    // Writes three lines per link followed by its conditions. Modules, variables, clocks and
    // periodic objects all pass their link lists here, so a change in format affects each of those
    // sections.
    void links(const QList<QBaseLink *> &list)
    {
        for (const QBaseLink *link : list) {
            m_lines << QStringLiteral("    link %1 -> %2 kind %3/%4/%5 action %6 event %7 delay %8 mode %9")
                           .arg(className(*link), output(link))
                           .arg(link->getLinkType())
                           .arg(link->getInputType())
                           .arg(link->getOutputType())
                           .arg(int(link->getAction()))
                           .arg(link->getInputEvent())
                           .arg(link->getDelay())
                           .arg(int(link->getModeDelay()));
            m_lines << QStringLiteral("      time %1 tempo %2 flags %3 value %4 extra %5 key %6 data %7/%8/%9")
                           .arg(link->getTime())
                           .arg(link->getTimeTempo())
                           .arg(link->getFlags())
                           .arg(link->getValue())
                           .arg(link->getExtraByte())
                           .arg(link->getTouche())
                           .arg(link->getInputData1())
                           .arg(link->getInputData2())
                           .arg(link->getInputExtraKind());
            // For the two parameter objects only the class is written, or "-" when the pointer is
            // null; their content is not expanded here.
            m_lines << QStringLiteral("      param %1 input param %2 %3")
                           .arg(link->getParamLink() ? className(*link->getParamLink()) : QStringLiteral("-"))
                           .arg(link->getParamInputLink() ? className(*link->getParamInputLink())
                                                          : QStringLiteral("-"))
                           .arg(link->getDescription(false, false));
            conditions(link->getConditionList());
        }
    }

    void modules()
    {
        for (QBaseModule *module : m_oif.getModuleList()) {
            // normalized() drops trailing zeros from the version number, so 2.1.0 and 2.1 print
            // alike and do not count as a difference. Serial and parent are in hex, matching the
            // IO labels.
            m_lines << QStringLiteral("module %1 %2 type %3 version %4 name %5 flags %6 parent %7")
                           .arg(module->getSerial(), 0, 16)
                           .arg(className(*module))
                           .arg(int(module->getModuleType()))
                           .arg(module->getVersion().normalized().toString(), module->getName())
                           .arg(module->getFlagsByte())
                           .arg(module->getParent().first, 0, 16);
            // The serialized bytes cover whatever serializeParam() writes, including values that
            // have no getter in the line above. A difference here alone points to such a value.
            m_lines << QStringLiteral("  params ")
                           + streamHex([module](QDataStream &s) { module->serializeParam(s); });
            for (int k = 0; k < module->getIoCount(); ++k) {
                QBaseIo *i = module->getIo(k);
                if (!i)
                    continue;
                oneIo(i);
            }
        }
    }

    // Writes the lines common to every IO, then extra lines for the kinds it recognises. The casts
    // are independent tests and not an else chain, so an object matching several of them gets each
    // block. Modules call it per filled slot, and freeObjects() calls it for variables and system
    // variables. The pointer must not be null.
    void oneIo(QBaseIo *i)
    {
        m_lines << QStringLiteral("  io %1 %2 type %3 name %4 room %5")
                       .arg(io(i), className(*i))
                       .arg(int(i->getTypeIo()))
                       .arg(i->getName(), roomName(i->getRoom()));
        m_lines << QStringLiteral("    params ") + streamHex([i](QDataStream &s) { i->serializeParam(s); });
        if (auto *text = dynamic_cast<QTextOutputIo *>(i))
            m_lines << QStringLiteral("    texts ") + text->getTexts().join(QLatin1Char('|'));
        if (auto *emitter = dynamic_cast<QIrEmitIo *>(i)) {
            QStringList codes;
            // A null code is kept as "(none)" so that the following codes hold their position in
            // the list.
            for (const MyCodeIrClass *code : emitter->getIrCodes())
                codes << (code ? code->getName() : QStringLiteral("(none)"));
            m_lines << QStringLiteral("    ir codes ") + codes.join(QLatin1Char('|'));
        }
        if (auto *pulse = dynamic_cast<MyPulseSettingsIo *>(i))
            m_lines << QStringLiteral("    pulses type %1 sign %2 %3 per %4 %5 time unit %6 option %7")
                           .arg(pulse->getPulseType())
                           .arg(pulse->getCombinationSign())
                           .arg(pulse->getPulses())
                           .arg(pulse->getAmount())
                           .arg(pulse->getUnit())
                           .arg(pulse->getTimeUnit())
                           .arg(pulse->getOptionByte());
        links(i->getLinkList());
        if (auto *sensor = dynamic_cast<QTempIo *>(i)) {
            // Regulation links come from a list of their own, apart from getLinkList(), so links()
            // above does not cover them. Their output is given by type number and not by label.
            for (const QRegulationLink *r : sensor->getRegulationLinkList()) {
                m_lines << QStringLiteral("    regulation %1 out %2 action %3 deltas %4/%5 period %6 offset %7")
                               .arg(r->getDescription(false, false))
                               .arg(r->getOutputType())
                               .arg(r->getAction())
                               .arg(double(r->getPositiveDelta()))
                               .arg(double(r->getNegativeDelta()))
                               .arg(r->getPeriod())
                               .arg(double(r->getTemperatureOffset()));
                conditions(r->getConditionList());
            }
        }
    }

    // Covers the objects that belong to no module. Variables and system variables reuse oneIo(),
    // so they are dumped with params and links just like module IOs.
    void freeObjects()
    {
        for (const QMemoObj *memo : m_oif.getMemoList())
            m_lines << QStringLiteral("memo %1 type %2 room %3 ios %4 options %5 params %6")
                           .arg(memo->getName())
                           .arg(int(memo->getMemoType()))
                           .arg(roomName(memo->getRoom()), ioList(memo->getIoList()))
                           .arg(int(memo->getOptionFlags()))
                           .arg(memo->getParamNg());
        for (QVarObj *variable : m_oif.getVariableList())
            oneIo(variable);
        for (QVarSysObj *varSys : m_oif.getVarSysList())
            oneIo(varSys);
        for (const QAmbGroupObj *group : m_oif.getAmbGroupList()) {
            m_lines << QStringLiteral("group %1 flags %2 ios %3")
                           .arg(group->getName())
                           .arg(group->getFlags())
                           .arg(ioList(group->getIoList()));
            for (const QAmbScene *scene : group->getSceneList()) {
                m_lines << QStringLiteral("  scene %1 room %2 flags %3 ios %4")
                               .arg(scene->getName(), roomName(scene->getRoom()))
                               .arg(scene->getFlags())
                               .arg(ioList(scene->getIoList()));
                m_lines << QStringLiteral("    params ")
                               + streamHex([scene](QDataStream &s) { scene->serializeParam(s); });
                for (int k = 0; k < scene->getNumberOfSceneItem(); ++k) {
                    const MySceneItemData *act = scene->getSceneItemData(k);
                    // The two bytes are folded into one number, the first being the high part: 1
                    // and 4 give 1 * 256 + 4 = 260. With values from 0 to 255, each pair has its
                    // own result.
                    m_lines << QStringLiteral("    act %1 params %2 %3 %4 %5 station %6 words %7 %8 bytes %9")
                                   .arg(act->getAction())
                                   .arg(act->getParam0())
                                   .arg(act->getParam1())
                                   .arg(act->getParam2())
                                   .arg(act->getParam3())
                                   .arg(act->getStationId())
                                   .arg(act->getWord1())
                                   .arg(act->getWord2())
                                   .arg(act->getByte1() * 256 + act->getByte2());
                }
            }
        }
        for (const QZoneObj *zone : m_oif.getZoneList())
            m_lines << QStringLiteral("zone %1 room %2 sensors %3 params %4")
                           .arg(zone->getName(), roomName(zone->getRoom()), ioList(zone->getTempIoList()),
                                zone->getParamNg());
        for (const MyCloudNotificationObj *n : m_oif.getCloudNotificationList())
            m_lines << QStringLiteral("notification %1 title %2 message %3 push %4 mail %5 sms %6")
                           .arg(n->getName(), n->getTitle(), n->getMessage())
                           .arg(n->isPushEnabled())
                           .arg(n->isMailEnabled())
                           .arg(n->isSmsEnabled());
        for (const QCameraObj *camera : m_oif.getCameraList())
            m_lines << QStringLiteral("camera %1 url %2 type %3 io %4")
                           .arg(camera->getName(), camera->getUrl().toString())
                           .arg(int(camera->getVideoType()))
                           .arg(io(camera->getCamIo()));
    }

    // Clocks and periodic objects are link sources as well, so each one is followed by its links
    // in the same format as an IO's.
    void timeObjects()
    {
        for (QHorlObj *clock : m_oif.getHorlObjList()) {
            m_lines << QStringLiteral("clock %1 %2 kind %3 time %4 days %5 date %6.%7.%8 system %9")
                           .arg(className(*clock), clock->getName())
                           .arg(clock->getOvTable())
                           .arg(clock->getTime(false).toString())
                           .arg(clock->getDaysOfWeek())
                           .arg(clock->getDay())
                           .arg(clock->getMonth())
                           .arg(clock->getYear())
                           .arg(clock->isSystemClock());
            m_lines << QStringLiteral("  params ") + streamHex([clock](QDataStream &s) { clock->serializeParam(s); });
            links(clock->getLinkList());
        }
        for (QPeriodicObj *periodic : m_oif.getPeriodicList()) {
            m_lines << QStringLiteral("periodic %1 period %2").arg(periodic->getName()).arg(periodic->getPeriod());
            links(periodic->getLinkList());
        }
    }

    void globalData()
    {
        MyGlobalData *data = m_oif.getGlobalData();
        for (const auto &text : data->getItemTextList())
            m_lines << QStringLiteral("text ") + text->getText();
        // There is no count to loop over: the offset rises until getIrCodeByOffset() returns
        // false, and that is the sole way out. The code object is created anew in each pass, so
        // nothing from the previous entry can carry over into the next line.
        for (int i = 0;; ++i) {
            MyCodeIrClass code;
            if (!data->getIrCodeByOffset(code, i))
                break;
            m_lines << QStringLiteral("ir %1 kind %2 byte %3").arg(code.getName()).arg(code.getButtonKind())
                           .arg(code.getCodeByte19());
        }
        // A profile becomes a single line, its entries written as time=value and separated by
        // spaces in list order. A profile without entries still prints its name.
        for (const auto &profile : data->getTempProfileList()) {
            QStringList plages;
            for (const MyTempPlageItem &p : profile->getPlages())
                plages << QStringLiteral("%1=%2").arg(p.getTime().toString()).arg(p.getTemp());
            m_lines << QStringLiteral("profile %1 %2").arg(profile->getName(), plages.join(QLatin1Char(' ')));
        }
    }

    // Held by reference and not owned; the manager must outlive the Dumper.
    MyOifManager &m_oif;
    // Keyed by address, which is good for lookups during this dump but is never printed. Inserting
    // the same pointer again would replace its earlier label.
    QHash<const QBaseIo *, QString> m_ioNames;
    QStringList m_lines;
};

} // namespace

// The Dumper is a temporary that lives for this one call, so each dump starts with fresh labels
// and an empty line list. The returned strings hold no pointers into the manager.
QStringList OifRoundTripDump::of(MyOifManager &oif)
{
    return Dumper(oif).run();
}
