/*
 * Builds small installations in memory, saves them to bytes, opens those bytes in a second manager
 * and checks that the amplifier and analog input settings come back. Modules are found again by
 * serial, since a pointer from the first manager means nothing in the second. Two tests also save
 * the reopened installation and want the same bytes again; the third alters one record of the
 * saved text before opening it. The tests share no installation, only the registered meta types
 * and the fixed clock.
 */
#include <QtTest>

#include "oiffilebytes.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qsoundio.h"
#include "IoObj/qtempio.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qin10vmodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ParamObj/qparamsound.h"
#include "filereader/myoiffilereader.h"
#include "globalclass/mytempplageitem.h"
#include "globalclass/mytempprofileitem.h"
#include "myglobaldata.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"
#include "oiftestaccess.h"
#include "ovbytes.h"
#include "ovclock.h"

class TestOifExtraData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void amplifierEmittersAndGroups();
    void amplifierGroupMissingFromTheFile();
    void analogInputSensorKeepsItsProfiles();
};

namespace {

// The module code fills the top byte of the serial, so code 35 with number 1 gives 0x23000001. The
// number must stay below 0x1000000 and differ between modules of one code, or the lookups by
// serial become ambiguous.
QBaseModule *addModule(MyOifManager &oif, int code, quint32 number)
{
    QBaseModule *module = QModuleClassTable::createModule(QBaseModuleDefs::ModuleType(code),
                                                          (quint32(code) << 24) | number, QVersionNumber(1));
    oif.addModule(module);
    return module;
}

} // namespace

void TestOifExtraData::initTestCase()
{
    MyOifManager::registerMetaTypes();
    // Held for the whole run, so that a time read through OvClock cannot differ between two saves
    // compared byte for byte.
    OvClock::setFixed(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
}

void TestOifExtraData::cleanupTestCase() { OvClock::reset(); }

void TestOifExtraData::amplifierEmittersAndGroups()
{
    MyOifManager a;
    a.createSystemClocks(true);   // as File > New makes them
    QBaseModule *emitters = addModule(a, 37, 1);
    auto *amplifier = static_cast<QAmpliModule *>(addModule(a, 35, 1));
    addMaster(a);
    const int music = a.getGlobalData()->addStationGroup(QStringLiteral("Music"));
    QIrEmitIo *emitter = dynamic_cast<QIrEmitIo *>(emitters->getIo(1));
    QVERIFY(emitter);
    // Slot 2 takes the emitter at IO index 1: the two numbers differ, so a mix-up of slot and
    // output would show. Slot 0 stays unset and must read back null.
    amplifier->getParamSound()->setEmitter(2, emitter);
    auto *first = dynamic_cast<QSoundIo *>(amplifier->getIo(0));
    auto *second = dynamic_cast<QSoundIo *>(amplifier->getIo(1));
    QVERIFY(first && second);
    first->setStationGroup(quint16(music));
    second->setStationGroup(0);

    const QByteArray file = saveOifBytes(a);
    QVERIFY(!file.isEmpty());
    MyOifManager b;
    QVERIFY(openOifBytes(b, file));
    auto *back = dynamic_cast<QAmpliModule *>(b.getModuleBySerial(amplifier->getSerial()));
    QVERIFY(back);
    QBaseModule *backEmitters = b.getModuleBySerial(emitters->getSerial());
    QCOMPARE(static_cast<QBaseIo *>(back->getParamSound()->getEmitter(2)), backEmitters->getIo(1));
    QVERIFY(!back->getParamSound()->getEmitter(0));
    QCOMPARE(int(static_cast<QSoundIo *>(back->getIo(0))->getStationGroup()), music);
    // an output without a group reads back with group 0
    QCOMPARE(int(static_cast<QSoundIo *>(back->getIo(1))->getStationGroup()), 0);
    // Saving again also covers what the getters above don't look at: a value lost or changed on
    // opening would alter the bytes.
    QCOMPARE(saveOifBytes(b), file);
}

// An output whose group offset names no group of the file reads as playing no
// group, not as a group id (65535) that no group has.
void TestOifExtraData::amplifierGroupMissingFromTheFile()
{
    MyOifManager a;
    a.createSystemClocks(true);
    auto *amplifier = static_cast<QAmpliModule *>(addModule(a, 35, 1));
    const int music = a.getGlobalData()->addStationGroup(QStringLiteral("Music"));
    static_cast<QSoundIo *>(amplifier->getIo(0))->setStationGroup(quint16(music));
    const QByteArray file = saveOifBytes(a);
    sStationGroup group;
    // Looked up after the save, since the offset has to be the one written in the file for the
    // search below to find it.
    QVERIFY(a.getGlobalData()->getStationGroupById(group, music));
    QVERIFY(group.ov2Offset > 0);

    // the amplifier's record: output 0 draws from group table (35) at the
    // group's offset, output 1 from the station table (33)
    // a byte is two hex digits, or a space and one digit below 0x10
    const auto cell = [](int byte) { return QByteArray::number(byte, 16).rightJustified(2, ' '); };
    const QByteArray cells = cell(0x23) + cell(0x21);
    // Low byte first: offset 0x0012 gives "12 0".
    const QByteArray word = cell(group.ov2Offset & 0xff) + cell(group.ov2Offset >> 8);
    QList<QByteArray> lines = file.split('\n');
    int patchedLines = 0;
    for (QByteArray &line : lines) {
        // At two characters a byte, columns 16 to 19 hold the table numbers of outputs 0 and 1,
        // and columns 24 to 27 the offset of output 0. A shorter line gives a shorter mid() and
        // doesn't match.
        if (line.mid(16, 4) == cells && line.mid(24, 4) == word) {
            // Reads as 0x7ffe, low byte first. Four characters replace four, so the later columns
            // keep their place.
            line.replace(24, 4, "fe7f");   // no group at this offset
            ++patchedLines;
        }
    }
    // Exactly one match shows that the amplifier's record was found and that no other line was
    // altered.
    QCOMPARE(patchedLines, 1);
    MyOifManager b;
    QVERIFY(openOifBytes(b, lines.join('\n')));
    auto *back = dynamic_cast<QAmpliModule *>(b.getModuleBySerial(amplifier->getSerial()));
    QVERIFY(back);
    QCOMPARE(int(static_cast<QSoundIo *>(back->getIo(0))->getStationGroup()), 0);
    const QList<MyReferenceCheck::Finding> found = MyReferenceCheck(b).run();
    QVERIFY2(found.isEmpty(), qPrintable(MyReferenceCheck::describe(found)));
}

// The sensor of a 0-10 V input used for a temperature has its parameter
// record made with the input's; its week and comfort profiles go into that
// record, and come back, on every save.
void TestOifExtraData::analogInputSensorKeepsItsProfiles()
{
    MyOifManager a;
    a.createSystemClocks(true);
    auto *in10V = static_cast<QIn10VModule *>(addModule(a, 31, 1));
    addMaster(a);
    QVERIFY(MyOifManagerTestAccess::setConfigurationType(*in10V, In10VTypes::TypeIn10VSensor));
    MyTempPlageItem slot;
    slot.setTemp(21.0);
    slot.setTime(QTime(7, 0));
    // Both profiles hold the same slot and differ by name, so a swap of heating and cooling shows
    // only in the names compared below.
    const int day = a.getGlobalData()->addTempProfile(QStringLiteral("Day"), {slot}, -1);
    const int night = a.getGlobalData()->addTempProfile(QStringLiteral("Night"), {slot}, -1);
    QVERIFY(day > 0 && night > 0);
    for (int key = 0; key <= QTempIo::kComfortKey; ++key) {
        in10V->getTempIo()->setHeatingProfile(day, key);
        in10V->getTempIo()->setCoolingProfile(night, key);
    }

    const QByteArray file = saveOifBytes(a);
    QVERIFY(!file.isEmpty());
    MyOifManager b;
    QVERIFY(openOifBytes(b, file));
    auto *back = dynamic_cast<QIn10VModule *>(b.getModuleBySerial(in10V->getSerial()));
    QVERIFY(back);
    const QTempIo *sensor = back->getTempIo();
    // Profiles are compared by name, looked up in the reopened installation. An id without a
    // profile gives an empty string, which fails the comparison instead of dereferencing null.
    const auto nameOf = [&b](int id) {
        const auto profile = b.getGlobalData()->getTempProfile(id);
        return profile ? profile->getName() : QString();
    };
    for (int key = 0; key <= QTempIo::kComfortKey; ++key) {
        QCOMPARE(nameOf(sensor->getHeatingProfile(key)), QStringLiteral("Day"));
        QCOMPARE(nameOf(sensor->getCoolingProfile(key)), QStringLiteral("Night"));
    }
    QCOMPARE(saveOifBytes(b), file);
}

QTEST_GUILESS_MAIN(TestOifExtraData)
#include "tst_oifextradata.moc"
