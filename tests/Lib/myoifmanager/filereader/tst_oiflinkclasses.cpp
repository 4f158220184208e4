// The link class an installation file gives each "Link" record, by the kind
// of its input and of its output, and whether the input takes it as an
// on-change link. Each record is written into a file byte by byte as the
// link record is laid out, opened, and the file saved again must come back
// byte for byte.
#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qtextinputio.h"
#include "myglobaldata.h"
#include "LinkObj/mylinkowner.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/qbaselink.h"
#include "IoObj/myxwio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "dynamicclass.h"
#include "filereader/myoiffilereader.h"
#include "filereader/ovtable.h"
#include "myoifmanager.h"
#include "oiffilebytes.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovclock.h"
#include "myoifchanges.h"

namespace {

using T = QBaseIoDefs;

// --- the file as text: sections of records, one line a record

QList<QByteArray> linesOf(const QByteArray &file) { return file.split('\n'); }

int sectionLine(const QList<QByteArray> &lines, quint8 table)
{
    const QByteArray name = QByteArray(OvTables::info(table)->sectionName) + '\r';
    return lines.indexOf(name);
}

// The bytes of the hexadecimal part of a record line: each byte two
// characters, a blank in place of a leading zero.
QByteArray recordBytes(const QByteArray &line, int size)
{
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(line.mid(2 * i, 2).trimmed().toInt(nullptr, 16)));
    return bytes;
}

QByteArray recordLine(const QByteArray &bytes)
{
    QByteArray line;
    for (char c : bytes)
        line += QByteArray::number(quint8(c), 16).rightJustified(2, ' ');
    return line;
}

// `change` applied to record `index` of `table`, its text part kept.
template <typename Change>
bool changeRecord(QList<QByteArray> &lines, quint8 table, int index, Change change)
{
    const int at = sectionLine(lines, table);
    const int size = OvTables::info(table)->textOffset;
    if (at < 0 || at + 2 + index >= lines.size())
        return false;
    QByteArray &line = lines[at + 2 + index];
    QByteArray bytes = recordBytes(line, size);
    change(bytes);
    line = recordLine(bytes) + line.mid(2 * size);
    return true;
}

// A "Link" record as the file lays it out: used, input kind and offset,
// output kind and offset, input event, command; every other field 0, the
// chain ending with it (no next record, so no next table either).
QByteArray linkRecord(quint8 inputKind, quint16 input, quint8 outputKind, quint16 output, quint8 event, quint8 command)
{
    QByteArray r(36, '\0');
    OvBytes::putU8(r, 0, 1);
    OvBytes::putU8(r, 1, inputKind);
    OvBytes::putLe16(r, 2, input);
    OvBytes::putU8(r, 4, outputKind);
    OvBytes::putLe16(r, 6, output);
    OvBytes::putU8(r, 8, event);
    OvBytes::putU8(r, 9, command);
    return r;
}

// --- the installation the records name

struct Site {
    MyOifManager oif;
    QMap<int, QBaseIo *> ioOfType;   // one IO of each class the modules build
    QBaseIo *relay = nullptr;        // outputs for IO links, apart from the inputs
    QBaseIo *dali = nullptr;
    QMemoObj *memo = nullptr;
    QAmbScene *scene = nullptr;
    QVarObj *variable = nullptr;     // an output; the input variable is another
    QVarObj *inputVariable = nullptr;
    QVarSysObj *varSys = nullptr;
    QZoneObj *zone = nullptr;
    MyCloudNotificationObj *notification = nullptr;
    QHorlObj *clock = nullptr;
    QGsmInput *sms = nullptr;        // an SMS text the GSM module takes
    QGsmModule *smsModule = nullptr;
    QPeriodicObj *periodic = nullptr;
    QByteArray file;                 // the site saved without a link

    bool build()
    {
        // the site as a file opened and saved gives it: what an open adds
        // (the system clocks, the newer module records) is in it
        MyOifManager first;
        quint32 number = 1;
        for (int code = 0; code < 256; ++code) {
            if (QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType(code)))
                first.CreateModuleItem(QBaseModuleDefs::ModuleType(code), number++, QVersionNumber(3));
        }
        // the outputs that their modules hold only once they are added
        for (QBaseModule *module : first.getModuleList()) {
            if (auto *daliModule = dynamic_cast<QIntDaliModule *>(module)) {
                for (int k = 0; k < 2; ++k)
                    MyOifManagerTestAccess::addDaliIo(*daliModule, QBaseIo::make<QDaliIo>(daliModule, quint8(k)));
            } else if (auto *dmx = dynamic_cast<QDmxModule *>(module)) {
                MyOifManagerTestAccess::addDmxIo(*dmx, QBaseIo::make<QDmxIo>(dmx, 0));
            } else if (auto *driver = dynamic_cast<MyJoqew01Module *>(module)) {
                auto *device = QBaseIo::make<MyXwIo>(driver, 0);
                device->setSerial(0x51000042);
                MyOifManagerTestAccess::addIo(*driver, device);
            } else if (auto *gsmModule = dynamic_cast<QGsmModule *>(module)) {
                MyOifChanges::addSmsInput(gsmModule, QStringLiteral("LIGHTS ON"));
            }
        }
        for (QBaseModule *module : first.getModuleList())
            if (auto *text = dynamic_cast<QTextInputIo *>(module->getIoOfKind(T::TypeTextInputIo, 0))) {
                text->addTextItem(first.getGlobalData()->getOrAddItemText(QStringLiteral("STATUS?")));
                break;
            }
        first.appendVariable(QBaseIo::make<QVarObj>());
        first.appendVariable(QBaseIo::make<QVarObj>());
        first.addCloudNotification();
        if (!openOifBytes(oif, saveOifBytes(first))) {
            qWarning("site: not opened");
            return false;
        }

        for (QBaseModule *module : oif.getModuleList()) {
            for (int k = 0; k < module->getIoCount(); ++k) {
                QBaseIo *io = module->getIo(k);
                if (!io)
                    continue;
                const int type = io->getTypeIo();
                if (type == T::TypeTorIo && ioOfType.contains(type) && !relay)
                    relay = io;
                else if (!ioOfType.contains(type))
                    ioOfType.insert(type, io);
            }
        }
        // a DALI output is output and input of the rows alike
        dali = ioOfType.value(T::TypeDaliIo);
        if (!relay || !dali || oif.getVariableList().size() < 2 || oif.getNotificationList().isEmpty()) {
            qWarning("site: %d %d %d %d", relay != nullptr, dali != nullptr, int(oif.getVariableList().size()),
                     int(oif.getNotificationList().size()));
            return false;
        }
        memo = oif.addMemo(QMemoObj::MemoMixed);
        memo->addIo(relay);
        auto *group = new QAmbGroupObj;
        oif.appendAmbGroup(group);
        group->addIo(relay);
        scene = group->addNewScene();
        variable = oif.getVariableList().at(0);
        inputVariable = oif.getVariableList().at(1);
        ioOfType.insert(T::TypeVariable, inputVariable);
        // a system variable that may fire links, and one as an output
        for (QVarSysObj *v : oif.getVarSysList()) {
            if (!varSys)
                varSys = v;
            else if (v->isOnChangeAllowed() && !ioOfType.contains(T::TypeVarSys))
                ioOfType.insert(T::TypeVarSys, v);
        }
        zone = oif.addZone();
        if (QBaseIo *sensor = ioOfType.value(T::TypeTempIo))
            zone->setTempIoList({sensor});
        notification = oif.getNotificationList().first();
        for (QBaseModule *module : oif.getModuleList())
            if (auto *gsmModule = dynamic_cast<QGsmModule *>(module); gsmModule && !sms && gsmModule->getGsmInputCount() > 0) {
                sms = gsmModule->getGsmInput(0);
                smsModule = gsmModule;
            }
        periodic = new QPeriodicObj;
        oif.appendPeriodic(periodic);
        for (QHorlObj *each : oif.getHorlObjList())
            if (!clock && each)
                clock = each;
        file = saveOifBytes(oif);
        // only IOs that a link record can name by their record
        for (auto it = ioOfType.begin(); it != ioOfType.end();) {
            const bool named = dynamic_cast<QVarObj *>(it.value()) || dynamic_cast<QVarSysObj *>(it.value())
                               || oif.getIoByOv2Offset(quint16(it.value()->getOv2Offset())) == it.value();
            it = named ? std::next(it) : ioOfType.erase(it);
        }
        return varSys && clock && !file.isEmpty();
    }
};

// Built once for all rows; it lives to the end of the program, past the
// application object.
Site &site()
{
    static Site *s = [] {
        auto *built = new Site;
        if (!built->build())
            built->file.clear();
        return built;
    }();
    return *s;
}

// An input named by its kind and its record in the file, and where that
// record names the first record of its chain: the table byte and the offset
// word.
struct InputRef {
    quint8 kind = 0;
    quint16 offset = 0;
    int tableByte = 0;
    int offsetWord = 0;
    // the record that starts the chain when it is another one's (table, index)
    int chainTable = -1;
    int chainIndex = -1;
};

InputRef inputRef(QBaseIo *io)
{
    // a system variable's record is the one of its kind
    if (auto *v = dynamic_cast<QVarSysObj *>(io))
        return {quint8(OvTableVarSys), quint16(v->ov2_getOffset()), 29, 30};
    if (auto *v = dynamic_cast<QVarObj *>(io))
        return {quint8(OvTableVariable), quint16(v->getOv2Offset()), 29, 30};
    return {quint8(OvTableInputs), quint16(io->getOv2Offset()), 20, 22};
}

enum Output { ToRelay, ToDali, ToMemo, ToScene, ToVariable, ToVarSys, ToZone, ToNotification };

QPair<quint8, quint16> outputRef(Output output)
{
    Site &s = site();
    switch (output) {
    case ToRelay: return {quint8(OvTableInputs), quint16(s.relay->getOv2Offset())};
    case ToDali: return {quint8(OvTableInputs), quint16(s.dali->getOv2Offset())};
    case ToMemo: return {quint8(OvTableMemo), quint16(s.memo->getOv2Offset())};
    case ToScene: return {quint8(OvTableAmbiance), quint16(s.scene->getOv2Offset())};
    case ToVariable: return {quint8(OvTableVariable), quint16(s.variable->getOv2Offset())};
    case ToVarSys: return {quint8(OvTableVarSys), quint16(s.varSys->ov2_getOffset())};
    case ToZone: return {quint8(OvTableZone), quint16(s.zone->getOv2Offset())};
    case ToNotification: return {quint8(QBaseLink::OvTableNotif), quint16(s.notification->getIndex())};
    }
    return {};
}

// The site's file with one link record from `in`, chained from its record.
QByteArray fileWithLink(const InputRef &in, Output output, quint8 event, quint8 command)
{
    QList<QByteArray> lines = linesOf(site().file);
    const QPair<quint8, quint16> out = outputRef(output);
    const int linkSection = sectionLine(lines, OvTableLink);
    if (linkSection < 0)
        return QByteArray();
    const QByteArray record = linkRecord(in.kind, in.offset, out.first, out.second, event, command);
    // the blank record 0, then the link as record 1
    const int first = linkSection + 2;
    while (first + 1 < lines.size() && lines.at(first + 1).startsWith(' '))
        lines.removeAt(first + 1);
    lines.insert(first + 1, recordLine(record) + '\r');
    const quint8 chainTable = in.chainTable < 0 ? in.kind : quint8(in.chainTable);
    const int chainIndex = in.chainIndex < 0 ? in.offset : in.chainIndex;
    const bool chained = changeRecord(lines, chainTable, chainIndex, [&](QByteArray &bytes) {
        OvBytes::putU8(bytes, in.tableByte, 3);
        OvBytes::putLe16(bytes, in.offsetWord, 1);
    });
    return chained ? lines.join('\n') : QByteArray();
}

// The site's file saved again after opening: the same bytes.
void checkSavedAsRead(MyOifManager &opened, const QByteArray &file)
{
    const QByteArray saved = saveOifBytes(opened);
    if (saved != file) {
        const QList<QByteArray> a = linesOf(file), b = linesOf(saved);
        for (int i = 0; i < qMin(a.size(), b.size()); ++i)
            QVERIFY2(a.at(i) == b.at(i), (a.at(i) + "\n became\n" + b.at(i)).constData());
    }
    QCOMPARE(saved.size(), file.size());
}

// The IO or variable of the opened installation that the site's `input` is.
QBaseIo *openedInput(MyOifManager &opened, QBaseIo *input)
{
    const InputRef in = inputRef(input);
    if (in.kind == OvTableVariable)
        return opened.getVariableByOv2Offset16(in.offset);
    if (in.kind == OvTableVarSys)
        return opened.getVarSysByOv2Offset(in.offset);
    return opened.getIoByOv2Offset(in.offset);
}

QPeriodicObj *openedPeriodic(MyOifManager &opened, int offset)
{
    for (QPeriodicObj *p : opened.getPeriodicList())
        if (p && p->getOv2Offset() == offset)
            return p;
    return nullptr;
}

const char *outputName(Output o)
{
    static const char *const names[] = {"relay", "DALI", "memo", "scene", "variable", "system variable", "zone",
                                        "notification"};
    return names[o];
}

} // namespace

Q_DECLARE_METATYPE(Output)

class TestOifLinkClasses : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OvClock::setFixed(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
        QVERIFY(site().relay);
        QVERIFY(!site().file.isEmpty());
    }
    void cleanupTestCase() { OvClock::reset(); }

    // One row per cell of the file's link class table: the input's class,
    // the output kind, the class the record comes back as ("" for none) and
    // whether the input takes it as an on-change link.
    void linkClassOfEachRecord_data()
    {
        QTest::addColumn<int>("inputType");
        QTest::addColumn<Output>("output");
        QTest::addColumn<QByteArray>("linkClass");
        QTest::addColumn<bool>("onChange");
        const QList<Output> all{ToRelay, ToDali, ToMemo, ToScene, ToVariable, ToVarSys, ToZone, ToNotification};
        // a row of the table: the class for each output, in the order above
        auto rows = [&](const QList<int> &types, const QList<QByteArray> &classes, const QList<bool> &onChange) {
            for (int type : types)
                for (int o = 0; o < all.size(); ++o)
                    QTest::newRow(qPrintable(QStringLiteral("%1 -> %2").arg(type).arg(QLatin1String(outputName(all[o])))))
                        << type << all[o] << classes[o] << onChange[o];
        };
        const QList<bool> plain{false, false, false, false, false, false, false, false};
        const QByteArray none;
        // outputs, variables and system variables used as inputs
        rows({T::TypeTorIo, T::TypeDimIo, T::TypeLedIndicatorIo, T::TypeOutputC8Io, T::TypeVariable, T::TypeVarSys,
              T::TypeOut10VIo, T::TypeDmxIo, T::TypeOut10VIo255, T::TypeXwIo},
             {"QLinkOnChange", "QLinkOnChange", "QLinkOnChange", "QLinkOnChange", "QLinkOnChange", none,
              "QLinkIoTemperatureZone", "QLinkOnChange"},
             {true, true, true, true, true, false, true, true});
        // shutters and fans are on-change inputs too, but raise no on-change
        // event: the input refuses the on-change links, and the record gives
        // none; their zone link, which needs no on-change event, is kept as
        // a plain link instead of being lost
        rows({T::TypeWyzIo, T::TypeWyzjoIo, T::TypeFanIo},
             {none, none, none, none, none, none, "QLinkIoTemperatureZone", none}, plain);
        rows({T::TypeRgbwIo},
             {"QLinkOnChange", "QLinkOnChange", "QLinkIoMemo", "QLinkIoAmbiance", "QlinkIoVariable", none,
              "QLinkIoTemperatureZone", "MyLinkIoCloudNotif"},
             {true, true, false, false, false, false, false, false});
        rows({T::TypeInputIo, T::TypeRuzIo, T::TypeGestureIo},
             {"QLinkIoIo", "MyLinkIoDaliIo", "QLinkIoMemo", "QLinkIoAmbiance", "QlinkIoVariable", "QLinkIoVarSys",
              "QLinkIoTemperatureZone", "MyLinkIoCloudNotif"},
             plain);
        rows({T::TypeIrIo},
             {"QLinkIoIo", "MyLinkIoDaliIo", "QLinkIoMemo", "QLinkIoAmbiance", "QlinkIoVariable", none,
              "QLinkIoTemperatureZone", "MyLinkIoCloudNotif"},
             plain);
        rows({T::TypeAccessControlIo},
             {"QLinkIoIo", "QLinkIoIo", "QLinkIoMemo", "QLinkIoAmbiance", "QlinkIoVariable", none,
              "QLinkIoTemperatureZone", "MyLinkIoCloudNotif"},
             plain);
        rows({T::TypeInputTriggerIo},
             {"QLinkIoIo", "QLinkIoIo", "QLinkIoMemo", "QLinkIoAmbiance", "QlinkIoVariable", "QLinkIoVarSys",
              "QLinkIoTemperatureZone", "MyLinkIoCloudNotif"},
             plain);
        rows({T::TypeIn10VIo},
             {"QLinkAnalogIo", "QLinkAnalogIo", "QLinkAnalogOutput", "QLinkAnalogOutput", "QLinkAnalogOutput",
              "QLinkAnalogOutput", "QLinkIoTemperatureZone", "MyLinkIoCloudNotif"},
             plain);
        rows({T::TypeLuxIo, T::TypeHumidityIo, T::TypePressureIo, T::TypeCo2Io, T::TypeWindIo},
             {"QLinkAnalogIo", "QLinkAnalogIo", "QLinkAnalogOutput", "QLinkAnalogOutput", "QLinkAnalogOutput",
              "QLinkAnalogOutput", "QLinkIoTemperatureZone", "QLinkAnalogOutput"},
             plain);
        rows({T::TypeTorBasicTempoIo}, {none, none, none, none, none, none, none, none}, plain);
        // any other input: a temperature sensor, a DALI output
        rows({T::TypeTempIo, T::TypeDaliIo},
             {none, none, "QLinkIoMemo", "QLinkIoAmbiance", "QlinkIoVariable", none, "QLinkIoTemperatureZone",
              "MyLinkIoCloudNotif"},
             plain);
    }

    void linkClassOfEachRecord()
    {
        QFETCH(int, inputType);
        QFETCH(Output, output);
        QFETCH(QByteArray, linkClass);
        QFETCH(bool, onChange);
        QBaseIo *input = site().ioOfType.value(inputType);
        if (!input)
            QSKIP("no module of the site has an IO of this class");
        const bool pushed = dynamic_cast<QInputIo *>(input) != nullptr;
        // on-change links fire on a change of their input, and so do the zone
        // links of the outputs and variables the zone link takes as watched;
        // pushes at the end of a short push; the others on their input's own
        // event
        static const QList<int> watchedByZoneLinks{1, 3, 6, 7, 10, 13, 15, 16, 17, 23, 25, 29, 35};
        const bool onChangeEvent = onChange || (output == ToZone && watchedByZoneLinks.contains(inputType));
        const quint8 event = onChangeEvent ? quint8(QBaseLink::EventOnChangeFirst) : pushed ? 2 : 0;
        // a notification link has one command, "Send notification"
        const quint8 command = output == ToNotification ? 18 : 0;
        const QByteArray file = fileWithLink(inputRef(input), output, event, command);
        QVERIFY(!file.isEmpty());

        MyOifManager opened;
        QVERIFY(openOifBytes(opened, file));
        QBaseIo *in = openedInput(opened, input);
        QVERIFY(in);
        QBaseLink *link = in->getNumberOfLink() > 0 ? in->getLink(0) : nullptr;
        QCOMPARE(dynamicClassOf(link), linkClass);
        QCOMPARE(in->getOnChangeStatus(), onChange);
        if (!link)
            return;
        QCOMPARE(in->getNumberOfLink(), 1);
        // nothing read is lost or changed: the file comes back as it was;
        // an analog link gains the record of its thresholds, which a record
        // without one leaves at their defaults
        if (linkClass.startsWith("QLinkAnalog")) {
            MyOifManager again;
            QVERIFY(openOifBytes(again, saveOifBytes(opened)));
            QBaseIo *reopened = openedInput(again, input);
            QVERIFY(reopened && reopened->getNumberOfLink() == 1);
            QCOMPARE(dynamicClassOf(reopened->getLink(0)), linkClass);
            return;
        }
        checkSavedAsRead(opened, file);
    }

    // Links fired by an SMS the GSM module receives: its chain starts at the
    // record of the module's "GSM In" input.
    void linkClassOfSmsInputs_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<QByteArray>("linkClass");
        const QList<QPair<Output, QByteArray>> rows = {
            {ToRelay, "QLinkGsm"},   {ToMemo, "QLinkGsm"},   {ToScene, "QLinkGsm"},
            {ToVariable, "QLinkGsm"}, {ToVarSys, "QLinkGsm"}, {ToZone, "MyLinkGsmTemperatureZone"},
            {ToNotification, QByteArray()},
        };
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QStringLiteral("SMS -> %1").arg(QLatin1String(outputName(row.first)))))
                << row.first << row.second;
    }

    void linkClassOfSmsInputs()
    {
        QFETCH(Output, output);
        QFETCH(QByteArray, linkClass);
        Site &s = site();
        if (!s.sms)
            QSKIP("the site has no GSM module");
        const InputRef in{quint8(OvTableGsmIo), quint16(s.sms->getOv2Offset()), 20, 22, OvTableInputs,
                          s.smsModule->getGsmInIo()->getOv2Offset()};
        const QByteArray file = fileWithLink(in, output, 1, output == ToNotification ? 18 : 0);
        QVERIFY(!file.isEmpty());
        MyOifManager opened;
        QVERIFY(openOifBytes(opened, file));
        QGsmInput *sms = nullptr;
        for (QBaseModule *module : opened.getModuleList())
            if (auto *gsmModule = dynamic_cast<QGsmModule *>(module); gsmModule && gsmModule->getGsmInputCount() > 0)
                sms = gsmModule->getGsmInput(0);
        QVERIFY(sms);
        QCOMPARE(dynamicClassOf(sms->getNumberOfLink() > 0 ? sms->getLink(0) : nullptr), linkClass);
        if (!linkClass.isEmpty())
            checkSavedAsRead(opened, file);
    }

    // Links fired by a text a text input receives: the record names the
    // pair of the text input and its text; the chain starts at the text
    // input's own record.
    void linkClassOfTextInputs_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<QByteArray>("linkClass");
        const QList<QPair<Output, QByteArray>> rows = {
            {ToRelay, "QLinkString"},    {ToMemo, "QLinkString"},   {ToScene, "QLinkString"},
            {ToVariable, "QLinkString"}, {ToVarSys, "QLinkString"}, {ToZone, QByteArray()},
            {ToNotification, QByteArray()},
        };
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QStringLiteral("text -> %1").arg(QLatin1String(outputName(row.first)))))
                << row.first << row.second;
    }

    void linkClassOfTextInputs()
    {
        QFETCH(Output, output);
        QFETCH(QByteArray, linkClass);
        Site &s = site();
        QBaseIo *text = s.ioOfType.value(T::TypeTextInputIo);
        QVERIFY(text);
        // the pair record of the text input in the site's file
        const QList<QByteArray> lines = linesOf(s.file);
        const int pairs = sectionLine(lines, OvTableTextesIo);
        QVERIFY(pairs >= 0);
        int pair = -1;
        for (int i = pairs + 2; i < lines.size() && lines.at(i).startsWith(' ') && pair < 0; ++i) {
            const QByteArray bytes = recordBytes(lines.at(i), OvTables::info(OvTableTextesIo)->textOffset);
            if (OvBytes::getU8(bytes, 1) == OvTableInputs && OvBytes::getLe16(bytes, 2) == text->getOv2Offset())
                pair = i - pairs - 2;
        }
        QVERIFY(pair > 0);
        const InputRef in{quint8(OvTableTextesIo), quint16(pair), 20, 22, OvTableInputs, text->getOv2Offset()};
        const QByteArray file = fileWithLink(in, output, 0, output == ToNotification ? 18 : 0);
        QVERIFY(!file.isEmpty());
        MyOifManager opened;
        QVERIFY(openOifBytes(opened, file));
        QBaseIo *input = opened.getIoByOv2Offset(quint16(text->getOv2Offset()));
        QVERIFY(input);
        QCOMPARE(dynamicClassOf(input->getNumberOfLink() > 0 ? input->getLink(0) : nullptr), linkClass);
        if (!linkClass.isEmpty())
            checkSavedAsRead(opened, file);
    }

    // Links fired by a clock or a periodic event: the class follows from
    // the output kind alone.
    void linkClassOfTimeInputs_data()
    {
        QTest::addColumn<bool>("clock");
        QTest::addColumn<Output>("output");
        QTest::addColumn<QByteArray>("linkClass");
        const QList<Output> all{ToRelay, ToMemo, ToScene, ToVariable, ToVarSys, ToZone, ToNotification};
        const QList<QByteArray> clockClasses{"QLinkClockIo", "QLinkClockOutput", "QLinkIoAmbiance", "QLinkClockOutput",
                                             "QLinkClockOutput", "QLinkIoTemperatureZone", "QLinkClockOutput"};
        const QList<QByteArray> periodicClasses{"QLinkPeriodIo", "QLinkPeriodOutput", "QLinkIoAmbiance",
                                                "QLinkPeriodOutput", "QLinkPeriodOutput", "QLinkIoTemperatureZone",
                                                "QLinkPeriodOutput"};
        for (int o = 0; o < all.size(); ++o) {
            QTest::newRow(qPrintable(QStringLiteral("clock -> %1").arg(QLatin1String(outputName(all[o])))))
                << true << all[o] << clockClasses[o];
            QTest::newRow(qPrintable(QStringLiteral("periodic -> %1").arg(QLatin1String(outputName(all[o])))))
                << false << all[o] << periodicClasses[o];
        }
    }

    void linkClassOfTimeInputs()
    {
        QFETCH(bool, clock);
        QFETCH(Output, output);
        QFETCH(QByteArray, linkClass);
        Site &s = site();
        const InputRef in = clock ? InputRef{quint8(OvTableHorloge), quint16(s.clock->getOv2Offset()), 13, 14}
                                  : InputRef{quint8(OvTablePeriodic), quint16(s.periodic->getOv2Offset()), 5, 6};
        const quint8 command = output == ToNotification ? 18 : 0;
        const QByteArray file = fileWithLink(in, output, 0, command);
        QVERIFY(!file.isEmpty());
        MyOifManager opened;
        QVERIFY(openOifBytes(opened, file));
        MyLinkOwner *owner = clock ? static_cast<MyLinkOwner *>(opened.getClockByOv2Offset(in.offset))
                                   : static_cast<MyLinkOwner *>(openedPeriodic(opened, in.offset));
        QVERIFY(owner);
        QCOMPARE(owner->getNumberOfLink(), 1);
        QCOMPARE(dynamicClassOf(owner->getLink(0)), linkClass);
        checkSavedAsRead(opened, file);
    }
};

QTEST_GUILESS_MAIN(TestOifLinkClasses)
#include "tst_oiflinkclasses.moc"
