/*
 * Walks the module type codes and checks which class each one creates, in two places:
 * QModuleClassTable, which builds a module from a serial or from a stored record, and
 * MyOifManager::CreateModuleItem, which adds a new module to the installation and signals the
 * change. The two do not accept the same codes, so each has a table of its own here. A code
 * without a class gives no new module, but a stored record with such a code is kept as a
 * QDummyModule.
 */
#include <QSignalSpy>
#include <QtTest>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdummymodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/tmodule.h"
#include "dynamicclass.h"
#include "logcapture.h"
#include "myoifmanager.h"
#include "ovbytes.h"
#include "oiftestaccess.h"

namespace {
// One expected result of the factory. The class alone does not identify a code: 50 and 55 share
// QOkvo02Module and differ in the reference, as 94 and 95 do with MyOyuk0xModule.
struct ModuleRow {
    int code;
    const char *moduleClass;
    const char *reference;   // with the version 2.1.0 of the factory test
};

// Every code the module factory builds, sorted by code.
const ModuleRow kModuleRows[] = {
    {0, "MyHuv04Module", "OHUV04"},
    {1, "QKew08Module", "OKEW08"},
    {2, "QB1Module", "OVEQ01"},
    {3, "QB2Module", "OVEQ02"},
    {4, "QB4Module", "OVEQ04"},
    {5, "QB6Module", "OVEQ06"},
    {6, "QKujModule", "OKUJ01"},
    {7, "QWyzModule", "OWYZ01"},
    {8, "QFoyModule", "OFOY01"},
    {9, "QDimModule", "OJOQ01"},
    {10, "QKafo01Module", "OKAF01"},
    {11, "QKafo02Module", "OKAF02"},
    {13, "QIrModule", "OYEB01"},
    {14, "QLedModule", "OQAF01"},
    {15, "QKew04Module", "OKEW04"},
    {20, "QGsmModule", "OHYX01"},
    {22, "QZw232_01Module", "OZW23201"},
    {23, "QOzqModule", "OZQ01"},
    {24, "QRuzModule", "OPYV01"},
    {28, "QZw232_02Module", "OZW23202"},
    {30, "QWyzjoModule", "OWYZJO01"},
    {31, "QIn10VModule", "OZA10J02"},
    {34, "QFoykModule", "OFOY02"},
    {35, "QAmpliModule", "OVORUX01"},
    {36, "QOut10VModule", "OKEP10Y02"},
    {37, "QIrEmitModule", "OFOLKAZ01"},
    {38, "QHoViz01Module", "OHOVIZ01"},
    {39, "QFanModule", "OWEJ01"},
    {40, "QOxjModule", "OXJ01"},
    {41, "QJemvot02Module", "OJEMVOT02"},
    {42, "QZev02Module", "OZEV02"},
    {43, "MyQol02Module", "OQOL02"},
    {44, "MyQol03Module", "OQOL03"},
    {46, "QMonElecModule", "OKRUVASIP01"},
    {47, "QTriElecModule", "OWUNOSAX01"},
    {50, "QOkvo02Module", "OKVO02"},
    {52, "QDmxModule", "OKYB01"},
    {53, "QModBusModule", "OVOXAL01"},
    {55, "QOkvo02Module", "OKVO04"},
    {58, "QHoz01Module", "OHOZ01"},
    {60, "QZev04Module", "OZEV04"},
    {62, "QHoz02Module", "OHOZ02"},
    {63, "QIntDaliModule", "OWOSKEFA01"},
    {65, "QZiq01Module", "OZIQ01"},
    {66, "QZiq02Module", "OZIQ02"},
    {67, "QZiq04Module", "OZIQ04"},
    {69, "QZev06Module", "OZEV06"},
    {70, "QKew20Module", "OKEW20"},
    {71, "QZevOveModule", "ModBus device"},
    {72, "MyJyw01Module", "OJYW01"},
    {73, "MyBryx01Module", "OBRYX01"},
    {74, "MyKyb02Module", "OKYB02"},
    {75, "MyFoyl01Module", "OFOYL01"},
    {76, "QYoka01Module", "OYOK01"},
    {77, "QYoka02Module", "OYOK02"},
    {78, "QYoka04Module", "OYOK04"},
    {79, "QYoka06Module", "OYOK06"},
    {81, "MyXw01Module", "OXWN500"},
    {82, "MyHuv02Module", "OHUV02"},
    {83, "MyHuv03Module", "OHUV03"},
    {84, "MyHuv04Module", "OHUV04"},
    {85, "MyOkvo05Module", "OKVO05"},
    {86, "MyKyz01Module", "OKYZ01"},
    {87, "MyKyz02Module", "OKYZ02"},
    {88, "MyPyv06Module", "OPYV06"},
    {90, "MyJoqew01Module", "OJOQEW01"},
    {92, "MyOvezk01Module", "OVEZK01"},
    {93, "MyJyw02Module", "OJYW02"},
    {94, "MyOyuk0xModule", "OYUK04"},
    {95, "MyOyuk0xModule", "OYUK05"},
    {97, "MyVoxAl02Module", "OVOXAL02"},
    {101, "MyPyv07Module", "OPYV07"},
    {102, "MyKusavenoaModule", "OKUSAVENO01"},
    {104, "MyZobu01Module", "OZOBU01"},
    {106, "MyOxj02Module", "OXJ02"},
    {241, "MyGenModbusModule", "MODBUS"},
    {243, "MyAircoModbusModule", "MODBUS HVAC"},
};

// The codes the factory refuses with a line, sorted by code.
const QMap<int, QString> &refusalLines()
{
    // Built by the lambda on the first call and kept, so the reference returned stays valid. A
    // code that is not in the map gives an empty text, which the test takes as a refusal without a
    // log line.
    static const QMap<int, QString> lines = [] {
        QMap<int, QString> m;
        for (int code : {12, 17, 19, 21, 26, 27, 33, 45, 49, 51, 54})
            m.insert(code, QStringLiteral("Obsolete module"));
        for (int code : {25, 56, 57, 59, 68})
            m.insert(code, QStringLiteral("Future module"));
        // 61 is refused here although QModuleClassTable does have a class for it, as the rows
        // further down show. Having a class is not enough for the factory.
        m.insert(61, QStringLiteral("OKRTO01 not handled for now"));
        m.insert(98, QStringLiteral("KITOVUNO not handled for now"));
        m.insert(105, QStringLiteral("KITOZUB not handled for now"));
        return m;
    }();
    return lines;
}

// Builds a record with fixed values that the placeholder test looks for again: index 7, version 3
// and the flag 0x80, which comes back as an expanded tree node. Serial, type and name are up to
// the caller.
TModule moduleRecord(quint32 serial, quint16 type, const QByteArray &name)
{
    TModule rec;
    OvBytes::putU8(rec.bytes(), 0, 1);
    OvBytes::putU8(rec.bytes(), TModule::kFlagsOffset, 0x80);
    OvBytes::putLe16(rec.bytes(), TModule::kIndexOffset, 7);
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, serial);
    OvBytes::putLe16(rec.bytes(), TModule::kTypeOffset, type);
    OvBytes::putLe16(rec.bytes(), TModule::kVersionOffset, 3);
    // Replaces as many bytes as the name is long, so the record keeps its size and the fields
    // behind the name stay in place.
    rec.bytes().replace(TModule::kNameOffset, name.size(), name);
    return rec;
}
} // namespace

class TestQModuleClassTable : public QObject {
    Q_OBJECT
private slots:
    void createsTheClassOfEachCode_data();
    void createsTheClassOfEachCode();
    void factoryWalksEveryCode_data();
    void factoryWalksEveryCode();
    void firstMasterFromFactory();
    void placeholderForCodesWithoutClass_data();
    void placeholderForCodesWithoutClass();
    void placeholderHasNoIosNorStatus();
};

void TestQModuleClassTable::createsTheClassOfEachCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("ioCount");   // -1: not checked
    // sorted by code
    const QList<QPair<int, int>> rows = {
        {1, 8},   {2, -1},  {3, -1},  {4, -1},   {5, -1},   {6, 8},   {7, 4},   {8, 4},   {9, 8},
        {13, 1},  {14, 4},  {15, 4},  {20, 0},   {22, 2},   {28, 1},  {30, 1},  {31, 1},  {34, 2},
        {35, 4},  {36, 1},  {37, 3},  {38, 14},  {40, 5},   {41, 14}, {42, 4},  {43, 1},  {44, 1},
        {46, 1},  {47, 1},  {50, 25}, {52, 0},  {53, 1},   {55, 25}, {58, 5},   {60, 8},  {61, 4},  {62, 7},  {63, 0},
        {65, 2},  {66, 4},  {67, 8},  {69, 12},  {70, 20},  {71, 3},  {72, 0},  {74, 0},  {76, 3},
        {77, 5},  {78, 9},  {79, 13}, {81, 1},   {82, -1},  {83, 26}, {84, 0},  {85, 12}, {90, 0},  {92, 1},
        {93, 0},  {94, 1},  {95, 1},  {97, 0},   {102, 1},  {104, 1}, {106, 8}, {241, 0}, {243, 4}};
    // The code serves as the row name, so a failure shows at once which module type it concerns.
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

void TestQModuleClassTable::createsTheClassOfEachCode()
{
    QFETCH(int, code);
    QFETCH(int, ioCount);
    const auto type = QBaseModuleDefs::ModuleType(code);
    QVERIFY(QModuleClassTable::hasModuleClass(type));
    // The code goes into the top byte and 77 is the module number: code 9 gives 0x0900004D. The
    // cast comes before the shift because a code such as 241 shifted by 24 does not fit a signed
    // int.
    const quint32 serial = (quint32(code) << 24) | 77;
    // Discard replaces the plain delete of QScopedPointer, so the module is disposed of the way
    // QBaseModule defines, also when a failed check leaves the function early.
    QScopedPointer<QBaseModule, QBaseModule::Discard> fromSerial(QModuleClassTable::createModule(type, serial, QVersionNumber(15)));
    QVERIFY(fromSerial);
    QCOMPARE(int(fromSerial->getModuleType()), code);
    QCOMPARE(fromSerial->getSerial(), serial);
    if (ioCount >= 0)
        QCOMPARE(fromSerial->getIoCount(), ioCount);

    // The record repeats the serial, type and version given above, so both ways of creation
    // describe the same module and can be compared.
    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, serial);
    OvBytes::putLe16(rec.bytes(), TModule::kVersionOffset, 15);
    OvBytes::putLe16(rec.bytes(), TModule::kTypeOffset, quint16(code));
    QScopedPointer<QBaseModule, QBaseModule::Discard> fromRecord(QModuleClassTable::createModuleFromRecord(type, &rec, nullptr));
    QVERIFY(fromRecord);
    // Both ways have to end in the same class. Otherwise a module would change its class once it
    // had been stored and loaded.
    QCOMPARE(dynamicClassOf(fromRecord.data()), dynamicClassOf(fromSerial.data()));
    QCOMPARE(int(fromRecord->getModuleType()), code);
    QCOMPARE(fromRecord->getSerial(), serial);
    QCOMPARE(fromRecord->getVersion(), QVersionNumber(15));
}

void TestQModuleClassTable::factoryWalksEveryCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("moduleClass");   // empty: no module
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("line");             // the refusal line, if any
    QMap<int, ModuleRow> built;
    for (const ModuleRow &row : kModuleRows)
        built.insert(row.code, row);
    // Covers each value a byte can hold, so codes that belong to no module are tested as well. A
    // code missing from the table of built modules is expected to be refused.
    for (int code = 0; code < 256; ++code) {
        const QByteArray name = QByteArray::number(code);
        if (built.contains(code)) {
            // contains is asked first because the operator on a non-const QMap would insert an
            // empty row for a missing code.
            const ModuleRow &row = built[code];
            QTest::newRow(name) << code << QByteArray(row.moduleClass) << QString::fromLatin1(row.reference)
                                << QString();
        } else {
            // An empty class name marks the refusal. The line is empty for a code such as 16,
            // which is turned down without a message.
            QTest::newRow(name) << code << QByteArray() << QString() << refusalLines().value(code);
        }
    }
}

void TestQModuleClassTable::factoryWalksEveryCode()
{
    QFETCH(int, code);
    QFETCH(QByteArray, moduleClass);
    QFETCH(QString, reference);
    QFETCH(QString, line);
    const auto type = QBaseModuleDefs::ModuleType(code);
    // Checked in one direction only: what the factory builds must have a class, but a class may
    // exist for a code that the factory refuses.
    QVERIFY2(moduleClass.isEmpty() || QModuleClassTable::hasModuleClass(type), "a model of the table has no class");

    MyOifManager oif;
    // The mark is cleared before the spy is attached, so the spy counts only what the creation
    // itself emits.
    oif.setModified(false);
    QSignalSpy spy(&oif, &MyOifManager::modified);
    LogCapture cap;
    const bool created = oif.CreateModuleItem(type, 1234, QVersionNumber(2, 1, 0), 0);
    if (moduleClass.isEmpty()) {
        QVERIFY(!created);
        QVERIFY(oif.getModuleList().isEmpty());
        // Compares the whole log and not just one line, so a silent refusal must really be silent
        // and an announced one must say nothing more.
        QCOMPARE(cap.messages(), line.isEmpty() ? QStringList() : QStringList{line});
        // A refused code leaves the installation as it was: no module, no signal and no modified
        // mark. There is nothing further to look at, hence the return.
        QCOMPARE(spy.size(), 0);
        QVERIFY(!oif.isModified());
        return;
    }
    QVERIFY(created);
    QCOMPARE(oif.getModuleList().size(), 1);
    QBaseModule *m = oif.getModuleList().first();
    QCOMPARE(dynamicClassOf(m), moduleClass);
    QCOMPARE(m->getReferenceName(), reference);
    // The top byte of the serial is masked off, as it holds the type code; the number that was
    // passed in must be left.
    QCOMPARE(m->getSerial() & 0xFFFFFF, 1234u);
    // Exactly one signal for one module, and it carries true.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toBool(), true);
}

void TestQModuleClassTable::firstMasterFromFactory()
{
    MyOifManager oif;
    oif.setModified(false);
    QSignalSpy spy(&oif, &MyOifManager::modified);
    QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 1234, QVersionNumber(1, 0, 0), 0));
    // The factory is given only the number 1234. The full serial with code 84 in the top byte is
    // what the module is found under afterwards.
    QBaseModule *master = oif.getModuleBySerial((84u << 24) + 1234);
    QVERIFY(master);
    QCOMPARE(dynamicClassOf(master), QByteArray("MyHuv04Module"));
    QCOMPARE(oif.getMainMaster(), master);
    QVERIFY(oif.isModified());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toBool(), true);

    // a second master does not take the place of the first
    QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOhuv04, 1235, QVersionNumber(1, 0, 0), 0));
    QCOMPARE(oif.getMainMaster(), master);
}

// A code may lack a class and still have a reference text: 242 and 251 are named, while the others
// read as an unknown module. 300 tests a value that no longer fits the byte a serial has for the
// code.
void TestQModuleClassTable::placeholderForCodesWithoutClass_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reference");
    QTest::newRow("no type code 18") << 18 << "Unknown module";
    QTest::newRow("200") << 200 << "Unknown module";
    QTest::newRow("modbus energy meter 242") << 242 << "MODBUS ENERGY METER";
    QTest::newRow("scene 251") << 251 << "SCENE";
    QTest::newRow("beyond a byte 300") << 300 << "Unknown module";
}

void TestQModuleClassTable::placeholderForCodesWithoutClass()
{
    QFETCH(int, code);
    QFETCH(QString, reference);
    const auto type = QBaseModuleDefs::ModuleType(code);
    QVERIFY(!QModuleClassTable::hasModuleClass(type));
    // no new module of such a code ...
    const quint32 serialCode = code > 255 ? 18 : quint32(code);
    QVERIFY(!QModuleClassTable::createModule(type, serialCode << 24 | 1, QVersionNumber(1)));

    // ... but its record is kept in a placeholder with the record's identity
    const quint32 serial = (serialCode << 24) | 5;
    // The type field of the record is 16 bits wide and takes 300 unchanged. The placeholder has to
    // report this type and not the 18 from its serial.
    const TModule rec = moduleRecord(serial, quint16(code), "Cellar box");
    QScopedPointer<QBaseModule, QBaseModule::Discard> module(QModuleClassTable::createModuleFromRecord(type, &rec, nullptr));
    QCOMPARE(dynamicClassOf(module.data()), QByteArray("QDummyModule"));
    // The original code survives, although the class is the same for all of these rows.
    QCOMPARE(int(module->getModuleType()), code);
    QCOMPARE(module->getSerial(), serial);
    QCOMPARE(module->getName(), QStringLiteral("Cellar box"));
    QCOMPARE(module->getOv2Offset(), quint16(7));
    QVERIFY(module->isTreeExpanded());
    QCOMPARE(module->getVersion(), QVersionNumber(3));
    QCOMPARE(module->getReferenceName(), reference);

    // Without a record there is no identity to keep, so not even a placeholder is made.
    QVERIFY(!QModuleClassTable::createModuleFromRecord(type, nullptr, nullptr));
}

void TestQModuleClassTable::placeholderHasNoIosNorStatus()
{
    const TModule rec = moduleRecord((18u << 24) | 5, 18, "x");
    LocalModule<QDummyModule> moduleHeld(&rec, nullptr);
    QDummyModule &module = *moduleHeld;
    QCOMPARE(module.getNodeIcon(), QStringLiteral(":/Icons/InterroAway"));
    QCOMPARE(QDummyModule::getStaticNodeIcon(), module.getNodeIcon());
    QVERIFY(!module.isIpModule());
    // The status message and the lookups have to cope with an empty module: counts are 0, lookups
    // give null, and a null IO has type index -1.
    QCOMPARE(module.getIoCount(), 0);
    QCOMPARE(module.getIoCountOfKind(1), 0);
    QVERIFY(!module.getIo(0));
    QVERIFY(!module.getIoOfKind(1, 0));
    QCOMPARE(module.getIoTypeIndex(nullptr), -1);

    // Set so that the update has something to change. The entry itself is dropped, since there is
    // no IO to take it, but a message from the module's own address still ends the away state.
    module.setAway(true);
    MyStatusData status;
    status.setAddress(module.getSerial());
    status.setValueList({qMakePair(0, QVariant(true))});
    QVERIFY(module.updateStatus(status).getValueList().isEmpty());
    QVERIFY(!module.isAway());
    QVERIFY(module.getStatusData(0).getValueList().isEmpty());
}

// Each row of the walk above creates a MyOifManager of its own, so this runs with only a core
// application and no module is carried from one row to the next.
QTEST_GUILESS_MAIN(TestQModuleClassTable)
#include "tst_qmoduleclasstable.moc"
