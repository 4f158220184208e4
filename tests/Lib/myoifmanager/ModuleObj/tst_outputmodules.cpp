/*
 * Checks the shutter, analog input and output, amplifier and infrared modules. update() packs one
 * value into a status, and the tests look at the answer, at the state left in the IO and at the
 * log. Parameter tests go through binary records, where byte order and scale matter. The infrared
 * emitter tests build a code table, an area of 1024 bytes for the entries followed by one block of
 * 512 bytes per code. StubLink serves where the presence, key or event of a link is what counts.
 */
#include <QtTest>

#include "IoObj/qin10vio.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qirio.h"
#include "IoObj/qout10vio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qtempio.h"
#include "IoObj/qtempiostatustypes.h"
#include "IoObj/qwyzio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qfoykmodule.h"
#include "ModuleObj/qin10vmodule.h"
#include "ModuleObj/qiremitmodule.h"
#include "ModuleObj/qirmodule.h"
#include "ModuleObj/qout10vmodule.h"
#include "ModuleObj/qwyzjomodule.h"
#include "ModuleObj/qwyzmodule.h"
#include "oiftestaccess.h"
#include "ParamObj/qparamanaloginput.h"
#include "ParamObj/qparamsound.h"
#include "ParamObj/qparamwyzjo.h"
#include "globalclass/mycodeirclass.h"
#include "logcapture.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

// The least link an IO can own.
class StubLink : public QBaseLink
{
public:
    StubLink() : QBaseLink(nullptr, nullptr, 0) {}
    QBaseLink *duplicateLink(QBaseIo *) const override { return nullptr; }
    QBaseLink *duplicateLink(QHorlObj *) const override { return nullptr; }
    QBaseLink *duplicateLink(QPeriodicObj *) const override { return nullptr; }
    void refreshActionList() override {}
    QBaseIo *getOutputIo() const override { return nullptr; }
    QMemoObj *getOutputMemo() const override { return nullptr; }
    QAmbScene *getOutputAmbScene() const override { return nullptr; }
    QBaseIo *getInputIo() const override { return nullptr; }
    void replaceIo(QBaseIo *, QBaseIo *) override {}
};

// No address is set; an answer gets its own from the module, as irReceiverStatus() shows.
MyStatusData update(int kind, int key, const QVariant &value)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.appendValue(key, value);
    return s;
}

// The shutter modules expect this enum type inside the QVariant and refuse a plain int, so the
// number has to be wrapped.
QVariant wyz(int v)
{
    return QVariant::fromValue(MyOvEnum::WyzOutputStatus(v));
}

} // namespace

class TestOutputModules : public QObject
{
    Q_OBJECT
private slots:
    void shutterStatus();
    void shutterIoTypeIndexOfAnotherModule();
    void shutterParamRecord();
    void out10VStatus();
    void in10VTemperature();
    void in10VRefusesHidingLinkedIo();
    void amplifierStatusAndTexts();
    void irReceiverStatus();
    void irLongPushOfOtherLinksOfTheKey();
    void irEmitterTableOfOneCode();
    void irEmitterTableStopsAt128();
};

void TestOutputModules::shutterStatus()
{
    LocalObjects local;
    QWyzModule &four = local.make<QWyzModule>(0x07000001, QVersionNumber(2));
    MyStatusData s;
    s.setStatusType(6);
    // Two values for the same IO in one status are both handled and both reported. After 2 and
    // then 1 the IO stands at 4, so the stored status is not simply the last value received.
    s.appendValue(0, wyz(2));
    s.appendValue(0, wyz(1));
    const MyStatusData answer = four.updateStatus(s);
    QCOMPARE(answer.getValueList().size(), 2);
    QCOMPARE(static_cast<QWyzIo *>(four.getIo(0))->getWyzOutputStatus(), 4);
    QCOMPARE(four.getIo(0)->getName(), QString("Shutter WYZ 1"));

    QFoykModule &foyk = local.make<QFoykModule>(0x22000001, QVersionNumber(2));
    QVERIFY(foyk.updateStatus(update(6, 2, wyz(3))).getValueList().isEmpty());
    QVERIFY(!four.updateStatus(update(6, 2, wyz(3))).getValueList().isEmpty());

    LogCapture cap;
    QVERIFY(four.updateStatus(update(6, 1, QVariant(4))).getValueList().isEmpty());
    QVERIFY(cap.containsPart("bad QVariant format"));

    QWyzjoModule &jo = local.make<QWyzjoModule>(0x1E000001, QVersionNumber(2));
    const MyStatusData snap = jo.getStatusData(0);
    QCOMPARE(snap.getStatusType(), 7);
    QCOMPARE(snap.getValueList().size(), 1);
    QCOMPARE(snap.getValueList().first().first, 0);
}

void TestOutputModules::shutterIoTypeIndexOfAnotherModule()
{
    LocalObjects local;
    QWyzModule &a = local.make<QWyzModule>(0x07000001, QVersionNumber(2));
    QWyzModule &b = local.make<QWyzModule>(0x07000002, QVersionNumber(2));
    QFoykModule &foyk = local.make<QFoykModule>(0x22000001, QVersionNumber(2));
    QIrEmitModule &emitter = local.make<QIrEmitModule>(0x25000001, QVersionNumber(2));
    // The lookup goes by the IO itself and not by its place: IO 3 of the twin module has the same
    // type and index and still gives -1.
    QCOMPARE(a.getIoTypeIndex(a.getIo(3)), 3);
    QCOMPARE(a.getIoTypeIndex(b.getIo(3)), -1);
    QCOMPARE(foyk.getIoTypeIndex(a.getIo(1)), -1);
    QCOMPARE(emitter.getIoTypeIndex(a.getIo(1)), -1);
    QCOMPARE(emitter.getIoTypeIndex(emitter.getIo(2)), 2);
    QCOMPARE(a.getIoTypeIndex(nullptr), -1);
}

void TestOutputModules::shutterParamRecord()
{
    LocalObjects local;
    QWyzjoModule &jo = local.make<QWyzjoModule>(0x1E000001, QVersionNumber(2));
    QCOMPARE(jo.getParamTypeOv2(), 13);
    jo.getParamWyzjo()->setRiseTime(600);
    SData16 rec;
    QVERIFY(jo.fillOv2Table(&rec, nullptr));
    // The record holds the time multiplied by 20, high byte first: 600 x 20 = 12000 = 0x2ee0.
    QCOMPARE(rec.bytes().mid(8, 2).toHex(), QByteArray("2ee0"));
    QWyzjoModule &back = local.make<QWyzjoModule>(0x1E000002, QVersionNumber(2));
    // ignoreMessage() has to come before the call that logs, and the test fails if the message
    // does not appear.
    QTest::ignoreMessage(QtDebugMsg, "WARNING Can't test version of param table");
    // The record travels as a plain integer address that carries no type, so the type number, 13
    // here, must match what it points to. Number 28 is not taken by this module and returns false.
    QVERIFY(back.setParamFromStruct(13, reinterpret_cast<qintptr>(&rec), 0, nullptr));
    QCOMPARE(int(back.getParamWyzjo()->getRiseTime()), 600);
    QVERIFY(!back.setParamFromStruct(28, reinterpret_cast<qintptr>(&rec), 1, nullptr));
}

void TestOutputModules::out10VStatus()
{
    LocalModule<QOut10VModule> mHeld(0x24000001, QVersionNumber(2));
    QOut10VModule &m = *mHeld;
    QOut10VIo *io = static_cast<QOut10VIo *>(m.getIo(0));
    // Levels are capped at 100, so 150 becomes 100. The 256 further down gives 0, which is what
    // remains of it in the eight bits of the level.
    QCOMPARE(m.updateStatus(update(23, 0, QVariant(150))).getValueList().size(), 1);
    QCOMPARE(io->getLevel(), quint8(100));
    QCOMPARE(io->getNodeIconOn(), QString(":/Icons/Out10VIco100"));
    m.updateStatus(update(0, 0, QVariant(50)));
    QCOMPARE(io->getNodeIconOn(), QString(":/Icons/Out10VIco050"));
    m.updateStatus(update(23, 0, QVariant(256)));
    QCOMPARE(io->getLevel(), quint8(0));

    // Key 1 is not a second IO but the dim state of the same one. It is stored without being
    // reported, and the received numbers are mapped: 1 becomes 2, and 2 becomes 0.
    QVERIFY(m.updateStatus(update(23, 1, QVariant(1))).getValueList().isEmpty());
    QCOMPARE(io->getDimState(), 2);
    m.updateStatus(update(23, 1, QVariant(2)));
    QCOMPARE(io->getDimState(), 0);

    QTest::ignoreMessage(QtWarningMsg, "OU10V Status must be an int or a MyDimIoStatus: instead we have bool");
    QVERIFY(m.updateStatus(update(23, 0, QVariant(true))).getValueList().isEmpty());
    QCOMPARE(m.getStatusData(1).getStatusType(), 0);
    const MyStatusData snap = m.getStatusData(2);
    QCOMPARE(snap.getStatusType(), 23);
    QCOMPARE(QByteArray(snap.getValueList().first().second.typeName()), QByteArray("MyDimIoStatus"));
}

void TestOutputModules::in10VTemperature()
{
    LocalObjects local;
    QIn10VModule &m = local.make<QIn10VModule>(0x1F000001, QVersionNumber(2));
    // The module has an input IO and a temperature IO and shows one of them, as the configuration
    // says. Lookups for the one not shown give null.
    QCOMPARE(m.getSensorIo(0), static_cast<QBaseIo *>(nullptr));
    QCOMPARE(m.getIoOfKind(8, 0), static_cast<QBaseIo *>(nullptr));
    QVERIFY(MyOifManagerTestAccess::setConfigurationType(m, In10VTypes::TypeIn10VSensor));
    QCOMPARE(m.getInputIo(0), static_cast<QBaseIo *>(nullptr));
    QCOMPARE(m.getIo(0), static_cast<QBaseIo *>(m.getTempIo()));
    // The received value is a percentage of the range set here: 50 % of the way from -10 to 40 is
    // -10 + 25 = 15.
    m.setMinValue(-10);
    m.setMaxValue(40);
    const MyStatusData answer = m.updateStatus(update(8, 0, QVariant(50)));
    QCOMPARE(m.getTempIo()->getTemperature(), 15.0);
    QCOMPARE(answer.getValueList().size(), 1);
    QCOMPARE(QByteArray(answer.getValueList().first().second.typeName()), QByteArray("MytemperatureUpdateType"));
    QVERIFY(m.getStatusData(97).getValueList().isEmpty());

    SParamAnalogInput rec;
    QVERIFY(m.fillOv2Table(&rec, nullptr));
    QCOMPARE(int(rec.bytes()[4]), 6);
    QCOMPARE(int(rec.bytes()[5]), 1);
    QByteArray raw = rec.bytes();
    // The fields are 16 bits wide, low byte first. 150 in hundredths is 1.5; 0xFF83 is -125 as a
    // signed number, and in tenths that is -12.5.
    raw[16] = char(150);
    raw[17] = 0;
    raw[20] = char(0x83); // -125
    raw[21] = char(0xFF);
    raw[4] = 1;
    rec.setBytes(raw);
    QIn10VModule &back = local.make<QIn10VModule>(0x1F000002, QVersionNumber(2));
    QVERIFY(MyOifManagerTestAccess::setConfigurationType(back, In10VTypes::TypeIn10VSensor));
    QVERIFY(back.fillParamFromStruct(&rec, nullptr));
    QCOMPARE(back.getConfigurationType(), In10VTypes::TypeIn10VIo);
    QCOMPARE(back.getVoltMin(), 1.5f);
    QCOMPARE(back.getMinValue(), -12.5f);
}

void TestOutputModules::in10VRefusesHidingLinkedIo()
{
    LocalModule<QIn10VModule> mHeld(0x1F000001, QVersionNumber(2));
    QIn10VModule &m = *mHeld;
    // A single link is enough to refuse the switch; setConfigurationType() then returns false and
    // the configuration stays. Once the links are deleted, the same call succeeds.
    m.getIn10VIo()->addLink(new StubLink, false);
    QTest::ignoreMessage(QtDebugMsg, "Error: links present, unable to set in TypeIn10VSensor mode");
    QVERIFY(!MyOifManagerTestAccess::setConfigurationType(m, In10VTypes::TypeIn10VSensor));
    m.getIn10VIo()->deleteAllLinks();
    QVERIFY(MyOifManagerTestAccess::setConfigurationType(m, In10VTypes::TypeIn10VSensor));
    // the temperature IO's own links would be left on a hidden IO
    m.getTempIo()->addLink(new StubLink, false);
    QTest::ignoreMessage(QtDebugMsg, "Error: links present, unable to set in TypeIn10VIo mode");
    QVERIFY(!MyOifManagerTestAccess::setConfigurationType(m, In10VTypes::TypeIn10VIo));
    QCOMPARE(m.getConfigurationType(), In10VTypes::TypeIn10VSensor);
    QVERIFY(!m.isParamInUse());
}

void TestOutputModules::amplifierStatusAndTexts()
{
    LocalObjects local;
    QAmpliModule &amp = local.make<QAmpliModule>(0x23000001, QVersionNumber(12));
    QVERIFY(amp.isStm32Updatable());
    QCOMPARE(amp.getIo(3)->getName(), QString("LS 4"));
    QCOMPARE(amp.getIoOfKind(18, 4), static_cast<QBaseIo *>(nullptr));
    QCOMPARE(amp.getIoOfKind(2, 0), static_cast<QBaseIo *>(nullptr));
    QSoundIo *ls = static_cast<QSoundIo *>(amp.getIo(0));
    QCOMPARE(ls->getStatusText(), QString("0% - 0.0MHz"));
    QVERIFY(!ls->isStatusOn());

    amp.getParamSound()->setSourceName(2, "Kitchen radio");
    MySoundIoStatus st;
    st.setSource(2);
    st.setVolume(40);
    const MyStatusData answer = amp.updateStatus(update(18, 0, QVariant::fromValue(st)));
    QCOMPARE(answer.getStatusType(), 18);
    QCOMPARE(answer.getAddress(), quint32(0x23000001));
    QCOMPARE(ls->getStatusText(), QString("40% - Kitchen radio"));
    // An unchanged status yields a blank answer, with kind and address both 0. The infrared
    // receiver below differs: its empty answer keeps the serial.
    const MyStatusData same = amp.updateStatus(update(18, 0, QVariant::fromValue(st)));
    QCOMPARE(same.getStatusType(), 0);
    QCOMPARE(same.getAddress(), quint32(0));
    // A speaker without a module has no source names to look up, so its text ends after the
    // volume.
    QSoundIo &lone = local.make<QSoundIo>(nullptr, 0);
    lone.setStatus(st);
    QCOMPARE(lone.getStatusText(), QString("40%"));

    QTest::ignoreMessage(QtDebugMsg, "bad QVariant format int");
    amp.updateStatus(update(18, 1, QVariant(3)));
    QCOMPARE(amp.getStatusData(2).getValueList().size(), 4);
    QCOMPARE(amp.getStatusData(18).getStatusType(), 0);

    MyStationClass a, b;
    a.setFrequency(101.70);
    a.setName("Classic");
    // This station lies just 0.005 MHz from the first, and the search must still settle on the one
    // at 101.70.
    b.setFrequency(101.705);
    b.setName("Other");
    ls->addStation(a);
    ls->addStation(b);
    st.setSource(4);
    st.setFrequency(101.70);
    ls->setStatus(st);
    QCOMPARE(ls->getStationText(true), QString("Classic (101.70 MHz)"));
    ls->clearStations();
    QCOMPARE(ls->getStationText(true), QString("101.70 MHz"));

    QIrEmitIo &emitter = local.make<QIrEmitIo>(nullptr, 0);
    QVERIFY(!amp.isUsingIo(&emitter));
    amp.getParamSound()->setEmitter(1, &emitter);
    QCOMPARE(amp.getModuleUsingIo(&emitter), static_cast<QBaseModule *>(&amp));
    // The result tells whether the limit changed, after capping at 100: 150 becomes 100, a change
    // from 50, while 120 also becomes 100 and changes nothing.
    QVERIFY(ls->setMaxVolume(50));
    QVERIFY(ls->setMaxVolume(150));
    QVERIFY(!ls->setMaxVolume(120));
    QCOMPARE(int(ls->getMaxVolume()), 100);
}

void TestOutputModules::irReceiverStatus()
{
    LocalObjects local;
    QIrModule &m = local.make<QIrModule>(0x0D000001, QVersionNumber(2));
    MyOvEnum::TelecoPushStatusEvent ev;
    ev.first = 1;
    ev.second = 9;
    QCOMPARE(m.updateStatus(update(0, 0, QVariant::fromValue(ev))).getValueList().size(), 1);
    const MyStatusData same = m.updateStatus(update(0, 0, QVariant::fromValue(ev)));
    QVERIFY(same.getValueList().isEmpty());
    QCOMPARE(same.getAddress(), quint32(0x0D000001));
    LogCapture cap;
    m.updateStatus(update(9, 1, QVariant::fromValue(ev)));
    QVERIFY(cap.containsPart("io not found"));
    QCOMPARE(m.getStatusData(8).getValueList().size(), 1);
    QVERIFY(m.getStatusData(2).getValueList().isEmpty());

    QIrIo *io = static_cast<QIrIo *>(m.getIo(0));
    io->setLongPush(32, true);
    QCOMPARE(int(io->getLongPush(32)), 8);
    io->setLongPush(33, true);
    QVERIFY(cap.containsPart("key out of range :"));
    SData32 rec;
    QIrIo &fresh = local.make<QIrIo>(nullptr, 0);
    QVERIFY(fresh.ov2_getParamTable(21, reinterpret_cast<qintptr>(&rec), nullptr));
    QCOMPARE(rec.bytes(), QByteArray::fromHex("01020000") + QByteArray(32, '\0'));
}

void TestOutputModules::irLongPushOfOtherLinksOfTheKey()
{
    LocalObjects local;
    QIrIo &io = local.make<QIrIo>(nullptr, 0);
    auto link = [&io](quint8 key, int event) {
        auto *l = new StubLink;
        l->setTouche(key);
        l->setInputEvent(event);
        io.addLink(l, false);
        return l;
    };
    // Event 1 is not a long push, so the asking link has none of its own. The answer comes from
    // other links with the same key: the one on key 6 does not count, the later one on key 5 does.
    QBaseLink *asking = link(5, 1);
    link(6, 3); // a long push, but of another key
    QVERIFY(!io.getLongPushValue(asking, 5));
    link(5, 4); // end of a long push of the same key
    QVERIFY(io.getLongPushValue(asking, 5));
    QInputIo &plain = local.make<QInputIo>(nullptr, 0);
    QVERIFY(!plain.getLongPushValue(asking, 5));
}

void TestOutputModules::irEmitterTableOfOneCode()
{
    LocalModule<QIrEmitModule> mHeld(0x25000001, QVersionNumber(2));
    QIrEmitModule &m = *mHeld;
    MyCodeIrClass code;
    // The 0 in the middle is part of the code: the length comes from the count of 4, and the 9
    // behind it must still reach the table.
    const quint16 values[] = {5, 7, 0, 9};
    code.setRawCode(values, 4);
    const QByteArray table = m.getFatAndCodeTableOfCode(code, 2);
    // 128 entries of 8 bytes take 1024 bytes, and one block of 512 makes 1536. Byte 5 of an entry
    // is the emitter index, 2 in this call.
    QCOMPARE(table.size(), 1536);
    QCOMPARE(table.left(8).toHex(), QByteArray("0100150003020000"));
    QCOMPARE(table.mid(1024, 8).toHex(), QByteArray("0500070000000900"));

    MyOifManager installation;
    QCOMPARE(m.getFatAndCodeTable(&installation), QByteArray(1024, '\0'));
}

void TestOutputModules::irEmitterTableStopsAt128()
{
    MyOifManager installation;
    LocalModule<QIrEmitModule> mHeld(0x25000001, QVersionNumber(2));
    QIrEmitModule &m = *mHeld;
    QIrEmitIo *first = static_cast<QIrEmitIo *>(m.getIo(0));
    QIrEmitIo *second = static_cast<QIrEmitIo *>(m.getIo(1));
    QList<MyCodeIrClass *> refs;
    // The code values run from 1 to 130. The first 100 go to the first emitter and the other 30 to
    // the second, two more in all than the table takes.
    for (int i = 0; i < 130; ++i) {
        MyCodeIrClass code;
        const quint16 v = quint16(i + 1);
        code.setRawCode(&v, 1);
        auto *ref = new MyCodeIrClass;
        // The reference given to an emitter carries just the id; the raw code stays in the global
        // data of the installation and is looked up there when the table is built.
        ref->setId(installation.getGlobalData()->addIrCode(code));
        refs.append(ref);
        (i < 100 ? first : second)->addIrCode(ref);
    }
    MyCodeIrClass missing;
    // No code was stored under this id, so the lookup fails; that is logged and the table is still
    // built.
    missing.setId(99999);
    first->addIrCode(&missing);
    LogCapture cap;
    const QByteArray table = m.getFatAndCodeTable(&installation);
    QVERIFY(cap.containsPart("Ir code not Found"));
    QVERIFY(cap.containsPart("IR code table full"));
    // The table stops at 128 blocks, 1024 + 65536 = 66560 bytes. Codes beyond that are dropped and
    // must not wrap round onto the first entries.
    QCOMPARE(table.size(), 1024 + 128 * 512);
    // the first block still holds the first code
    QCOMPARE(int(quint8(table.at(1024))), 1);
    QCOMPARE(int(quint8(table.at(8 * 127 + 5))), 1); // entry 127 is on the second emitter
    QCOMPARE(m.getTotalNumberOfIrCode(), 128);
    // The test deletes these references itself, and not before the table is built, since the
    // emitters work with the pointers until then.
    qDeleteAll(refs);
}

QTEST_GUILESS_MAIN(TestOutputModules)
#include "tst_outputmodules.moc"
