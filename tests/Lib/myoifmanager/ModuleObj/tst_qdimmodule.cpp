/*
 * Drives a dimmer module with eight outputs through status updates, snapshots, firmware version
 * rules and a save and reload. The status tests build a MyStatusData, pass it to updateStatus,
 * then read both the returned data, which lists the levels that changed, and the outputs
 * themselves. Entries 0 to 7 address the outputs and entry 8 is a mask with one bit per output.
 * The last test works through two MyOifManager objects, because the settings have to travel
 * through saved bytes.
 */
#include <QtTest>

#include "../filereader/oiffilebytes.h"
#include "IoObj/qdimio.h"
#include "ModuleObj/qdimmodule.h"
#include "ParamObj/qparamdimmer.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"

namespace {

// Type 9 in the top byte and module number 18 below it, which gives 0x09000012.
constexpr quint32 kSerial = (9u << 24) | 18;

MyStatusData status(int kind, const MyStatusData::ValueList &values)
{
    MyStatusData s;
    s.setStatusType(kind);
    s.setAddress(kSerial);
    s.setValueList(values);
    return s;
}

// The cast is unchecked and getIo gives null outside 0 to 7, so callers must keep the index in
// that range before using the result.
QDimIo *output(const QDimModule &m, int i) { return static_cast<QDimIo *>(m.getIo(i)); }

} // namespace

class TestQDimModule : public QObject {
    Q_OBJECT
private slots:
    void outputs();
    void ioQueries();
    void levelAndMask();
    void skippedEntries();
    void snapshot();
    void updatable_data();
    void updatable();
    void firmwareGeneration_data();
    void firmwareGeneration();
    void settingsOfANewFirmwareComeBackFromTheFile_data();
    void settingsOfANewFirmwareComeBackFromTheFile();
};

void TestQDimModule::outputs()
{
    LocalModule<QDimModule> mHeld(kSerial, QVersionNumber(37));
    QDimModule &m = *mHeld;
    QCOMPARE(m.getIoCount(), 8);
    for (int i = 0; i < 8; ++i) {
        QDimIo *io = output(m, i);
        // Names count from 1 while indexes count from 0: output 0 is "DIM 1".
        QCOMPARE(io->getName(), QStringLiteral("DIM %1").arg(i + 1));
        QCOMPARE(int(io->getIoIndex()), i);
        QCOMPARE(io->getImage(0), quint16(7));
        QCOMPARE(io->getImage(1), quint16(24));
        QCOMPARE(io->getNodeIconOff(), QStringLiteral(":/Icons/DimIco000"));
        // The cast gives both sides of QCOMPARE the same pointer type.
        QCOMPARE(io->getParentModule(), static_cast<QBaseModule *>(&m));
    }
    QCOMPARE(m.getNodeIcon(), QStringLiteral(":/Icons/DimIco000"));
    QCOMPARE(QDimModule::getStaticNodeIcon(), m.getNodeIcon());
    QVERIFY(!m.isIpModule());
}

void TestQDimModule::ioQueries()
{
    LocalObjects local;
    QDimModule &m = local.make<QDimModule>(kSerial, QVersionNumber(37));
    // Kinds 0 and 3 both reach the dimmer outputs and kind 1 has none. A position outside 0 to 7
    // gives null.
    QVERIFY(!m.getIoOfKind(3, 8));
    QVERIFY(!m.getIoOfKind(3, -1));
    QVERIFY(!m.getIoOfKind(1, 0));
    QCOMPARE(m.getIoOfKind(0, 7)->getName(), QStringLiteral("DIM 8"));
    QCOMPARE(m.getIoOfKind(3, 2), m.getIo(2));
    QVERIFY(!m.getIo(-1));
    QVERIFY(!m.getIo(8));
    QCOMPARE(m.getIoCountOfKind(0), 8);
    QCOMPARE(m.getIoCountOfKind(3), 8);
    QCOMPARE(m.getIoCountOfKind(1), 0);
    QCOMPARE(m.getIoTypeIndex(m.getIo(5)), 5);
    QCOMPARE(m.getIoTypeIndex(nullptr), -1);
    QDimModule &other = local.make<QDimModule>(kSerial + 1, QVersionNumber(37));
    // The lookup goes by the object, not by its position: output 5 of another dimmer is not found
    // here, although it sits in the same place there.
    QCOMPARE(m.getIoTypeIndex(other.getIo(5)), -1);
}

void TestQDimModule::levelAndMask()
{
    LocalModule<QDimModule> mHeld(kSerial, QVersionNumber(37));
    QDimModule &m = *mHeld;
    // Away and all masks are switched on first, so the update has to clear them; otherwise a mask
    // that only ever sets bits would pass.
    m.setAway(true);
    for (int i = 0; i < 8; ++i)
        output(m, i)->setMaskStatus(true);
    // 0x05 has bits 0 and 2 set, so after the update only outputs 0 and 2 stay masked.
    const MyStatusData in = status(0, {{2, 128}, {8, 0x05}});
    MyStatusData out = m.updateStatus(in);
    QVERIFY(!m.isAway());
    QCOMPARE(out.getStatusType(), 0);
    QCOMPARE(out.getAddress(), kSerial);
    // The mask entry is applied but not reported back; only the changed level is.
    QCOMPARE(out.getValueList(), (MyStatusData::ValueList{{2, 128}}));
    QCOMPARE(output(m, 2)->getDimValue(), quint8(128));
    for (int i = 0; i < 8; ++i)
        QCOMPARE(output(m, i)->getMaskStatus(), i == 0 || i == 2);
    // The same status again changes no level, so the list comes back empty while the address is
    // still filled in.
    out = m.updateStatus(in);
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(out.getAddress(), kSerial);
}

void TestQDimModule::skippedEntries()
{
    LocalModule<QDimModule> mHeld(kSerial, QVersionNumber(37));
    QDimModule &m = *mHeld;
    LogCapture cap;
    // A level given as text is dropped with one log line, and entry 9, past the mask, is dropped
    // without one. That is why the count below is 1.
    MyStatusData out = m.updateStatus(status(0, {{3, QStringLiteral("50")}, {9, 1}}));
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(output(m, 3)->getDimValue(), quint8(0));
    QVERIFY2(cap.contains(QStringLiteral("status must be a char QString")), qPrintable(cap.messages().join('|')));
    QCOMPARE(cap.count(), 1);

    // the mask entry applies whatever the status kind
    out = m.updateStatus(status(17, {{8, 0x80}, {1, 40}}));
    // 0x80 is bit 7, so output 7 gets the mask. The level entry for output 1 gives no reported
    // change under kind 17.
    QVERIFY(output(m, 7)->getMaskStatus());
    QVERIFY(!output(m, 0)->getMaskStatus());
    QVERIFY(out.getValueList().isEmpty());
    QCOMPARE(out.getStatusType(), 17);
}

void TestQDimModule::snapshot()
{
    LocalModule<QDimModule> mHeld(kSerial, QVersionNumber(37));
    QDimModule &m = *mHeld;
    MyStatusData::ValueList zero;
    for (int i = 0; i < 8; ++i)
        zero.append({i, 0});
    // A snapshot holds nine entries: the eight levels in order, then the mask.
    zero.append({8, 0});
    // Asking for 2 gives the same full snapshot as asking for 0, and its type reads 0. Asking for
    // 1 or 3, further down, gives an empty MyStatusData.
    MyStatusData s = m.getStatusData(2);
    QCOMPARE(s.getValueList(), zero);
    QCOMPARE(s.getStatusType(), 0);
    QCOMPARE(s.getAddress(), kSerial);

    m.updateStatus(status(0, {{4, 200}, {8, 0x12}}));
    s = m.getStatusData(0);
    QCOMPARE(s.getValueList().at(4), MyStatusData::Entry(4, 200));
    QCOMPARE(s.getValueList().at(8), MyStatusData::Entry(8, 0x12));
    QCOMPARE(m.getStatusData(1), MyStatusData());
    QCOMPARE(m.getStatusData(3), MyStatusData());
    // a snapshot applied twice changes nothing the second time
    m.updateStatus(s);
    QVERIFY(m.updateStatus(s).getValueList().isEmpty());
}

void TestQDimModule::updatable_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<bool>("stm32");
    QTest::newRow("36") << QVersionNumber(36) << false;
    // The updatable range runs from 37 to 192 with both ends included. A missing version and
    // version 0 also count as updatable.
    QTest::newRow("37") << QVersionNumber(37) << true;
    QTest::newRow("192") << QVersionNumber(192) << true;
    QTest::newRow("193 virtual") << QVersionNumber(193) << false;
    QTest::newRow("none") << QVersionNumber() << true;
    QTest::newRow("0") << QVersionNumber(0) << true;
}

void TestQDimModule::updatable()
{
    QFETCH(QVersionNumber, version);
    QFETCH(bool, stm32);
    LocalModule<QDimModule> mHeld(kSerial, version);
    QDimModule &m = *mHeld;
    QCOMPARE(m.isStm32Updatable(), stm32);
    QCOMPARE(m.isUpdatable(), stm32);
}

void TestQDimModule::firmwareGeneration_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("generation");
    QTest::newRow("none") << QVersionNumber() << 0;
    // The minor number does not matter: 44.9 is still generation 0. Generation 1 is version 45
    // alone, and 46 starts generation 2.
    QTest::newRow("44") << QVersionNumber(44, 9) << 0;
    QTest::newRow("45") << QVersionNumber(45) << 1;
    QTest::newRow("46") << QVersionNumber(46) << 2;
    QTest::newRow("90") << QVersionNumber(90) << 2;
}

void TestQDimModule::firmwareGeneration()
{
    QFETCH(QVersionNumber, version);
    QFETCH(int, generation);
    LocalModule<QDimModule> mHeld(kSerial, version);
    QDimModule &m = *mHeld;
    QCOMPARE(m.getFirmwareGeneration(), generation);
}


// A firmware update, or a scan that finds a newer firmware, makes an old
// dimmer a newer one while the installation is open: the settings its dialog
// then offers come back from the saved file.
void TestQDimModule::settingsOfANewFirmwareComeBackFromTheFile_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("44 updated to 45") << 44 << 45;
    QTest::newRow("44 updated to 46") << 44 << 46;
}

void TestQDimModule::settingsOfANewFirmwareComeBackFromTheFile()
{
    QFETCH(int, before);
    QFETCH(int, after);
    MyOifManager oif;
    oif.createSystemClocks(true);
    auto *module = QBaseModule::make<QDimModule>(kSerial, QVersionNumber(before, 1));
    oif.addModule(module);
    // The version changes after the module has joined the manager, so the parameters made for
    // version 44 have to follow.
    module->setVersion(QVersionNumber(after, 0));
    // The parameter's user value must equal the new generation right after setVersion, with no
    // further call: 1 for version 45, 2 for version 46.
    QCOMPARE(output(*module, 0)->getParam()->getUserValue(), module->getFirmwareGeneration());
    auto *param = static_cast<QParamDimmer *>(output(*module, 3)->getParam());
    param->setValMin(12);
    param->setValMax(80);
    param->setBoost(30);
    param->setStartAtMin(1);
    param->setCancelSoftDim(1);

    MyOifManager back;
    // The bytes are loaded into a second, fresh manager, so the values read below can only come
    // from the file.
    QVERIFY(openOifBytes(back, saveOifBytes(oif)));
    auto *reopened = dynamic_cast<QDimModule *>(back.getModuleBySerial(kSerial));
    // The cast gives null when the module is absent or of another class; stopping here keeps the
    // lines below from using a null pointer.
    QVERIFY(reopened);
    QCOMPARE(reopened->getVersion().majorVersion(), after);
    const auto *read = static_cast<const QParamDimmer *>(output(*reopened, 3)->getParam());
    QCOMPARE(int(read->getValMin()), 12);
    QCOMPARE(int(read->getValMax()), 80);
    QCOMPARE(int(read->getBoost()), 30);
    QCOMPARE(int(read->getStartAtMin()), 1);
    QCOMPARE(int(read->getCancelSoftDim()), 1);
}

QTEST_GUILESS_MAIN(TestQDimModule)
#include "tst_qdimmodule.moc"
