/*
 * Checks the static lookups that turn a module type code, a serial or a firmware version into a
 * validity flag, a name or a push-button family. Where a test has a _data slot, that slot fills a
 * table and Qt Test runs the slot of the same name once per row, with QFETCH reading the cells by
 * column name. A serial carries the type code in its top byte, so two of the tests feed the same
 * code both directly and shifted left by 24 bits. The last two tests have no table and loop over
 * their codes instead.
 */
#include <QtTest>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"

class TestQBaseModuleDefs : public QObject {
    Q_OBJECT
private slots:
    void validateModuleType_data();
    void validateModuleType();
    void isValidModuleType_data();
    void isValidModuleType();
    void referenceName_data();
    void referenceName();
    void moduleNameWithSerial_data();
    void moduleNameWithSerial();
    void pushButtonFamily_data();
    void pushButtonFamily();
    void virtualFamilyVersionDecodesBack();
    void masterModules();
};

void TestQBaseModuleDefs::validateModuleType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("valid");
    QTest::newRow("16 (gap)") << 16 << false;
    QTest::newRow("200") << 200 << false;
    QTest::newRow("255") << 255 << false;
    QTest::newRow("240") << 240 << false;
    QTest::newRow("0") << 0 << true;
    QTest::newRow("3 push button") << 3 << true;
    QTest::newRow("38 LCD") << 38 << true;
    QTest::newRow("106") << 106 << true;
    QTest::newRow("239") << 239 << true;
    QTest::newRow("254") << 254 << true;
}

void TestQBaseModuleDefs::validateModuleType()
{
    QFETCH(int, code);
    QFETCH(bool, valid);
    // Starts as a real type so that a refused code has to overwrite it: for code 16 the next lines
    // expect false and 255, and an untouched value would fail.
    QBaseModuleDefs::ModuleType out = QBaseModuleDefs::TypeOjoq01;
    QCOMPARE(QBaseModuleDefs::validateModuleType(quint8(code), out), valid);
    QCOMPARE(quint32(out), valid ? quint32(code) : 255u);
    // The cast comes before the shift because 239 << 24 does not fit a signed int. The low bits
    // 0x1234 are the module number and must not affect the verdict.
    QCOMPARE(QBaseModuleDefs::validateModuleTypeFromSerial(quint32(code) << 24 | 0x1234, out), valid);
}

void TestQBaseModuleDefs::isValidModuleType_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("valid");
    // This check is narrower than validateModuleType: code 239 passes there and is refused here.
    QTest::newRow("239 base IO") << 239 << false;
    QTest::newRow("244 room") << 244 << false;
    QTest::newRow("248 clock") << 248 << false;
    QTest::newRow("241 Modbus") << 241 << true;
    QTest::newRow("242 Modbus meter") << 242 << true;
    QTest::newRow("245 door station") << 245 << true;
    QTest::newRow("9 dimmer") << 9 << true;
    QTest::newRow("18 gap") << 18 << false;
}

void TestQBaseModuleDefs::isValidModuleType()
{
    QFETCH(int, code);
    QFETCH(bool, valid);
    QCOMPARE(QBaseModuleDefs::isValidModuleType(QBaseModuleDefs::ModuleType(code)), valid);
}

void TestQBaseModuleDefs::referenceName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QString>("name");
    QTest::newRow("3, v4") << 3 << QVersionNumber(4) << "OVEQ02";
    QTest::newRow("3, v5") << 3 << QVersionNumber(5) << "OJEX02";
    QTest::newRow("3, v7") << 3 << QVersionNumber(7) << "OFUMZ02";
    QTest::newRow("3, v20") << 3 << QVersionNumber(20) << "OVESK02";
    QTest::newRow("3, v21") << 3 << QVersionNumber(21) << "OMULDA02";
    // Major 249 is 248 + 1, a virtual version with family code 1, so it gives the same name as
    // version 5. Likewise 253 is 248 + 5 and gives the OMULDA name that version 21 has.
    QTest::newRow("3, v249") << 3 << QVersionNumber(249) << "OJEX02";
    QTest::newRow("3, v2") << 3 << QVersionNumber(2) << "OVEQ02";
    QTest::newRow("2, v6") << 2 << QVersionNumber(6, 1) << "OJULF01";
    QTest::newRow("5, v253") << 5 << QVersionNumber(253) << "OMULDA06";
    QTest::newRow("4, no version") << 4 << QVersionNumber() << "OVEQ04";
    QTest::newRow("38, v3") << 38 << QVersionNumber(3) << "OHOVIZ02";
    QTest::newRow("38, v2") << 38 << QVersionNumber(2) << "OHOVIZ01";
    // An empty QVersionNumber has major 0, so it lands on the same side of the limit as version 2.
    QTest::newRow("38, empty") << 38 << QVersionNumber() << "OHOVIZ01";
    QTest::newRow("9") << 9 << QVersionNumber(37) << "OJOQ01";
    QTest::newRow("71") << 71 << QVersionNumber() << "ModBus device";
    QTest::newRow("17") << 17 << QVersionNumber() << "OKVO01/OKVO03";
    QTest::newRow("248") << 248 << QVersionNumber() << "CLOCK";
    QTest::newRow("18") << 18 << QVersionNumber() << "Unknown module";
    QTest::newRow("255") << 255 << QVersionNumber() << "Unknown module";
}

void TestQBaseModuleDefs::referenceName()
{
    QFETCH(int, code);
    QFETCH(QVersionNumber, version);
    QFETCH(QString, name);
    QCOMPARE(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::ModuleType(code), version), name);
    QCOMPARE(QBaseModuleDefs::getReferenceNameFromSerial(quint32(code) << 24 | 7, version), name);
}

void TestQBaseModuleDefs::moduleNameWithSerial_data()
{
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<QString>("name");
    QTest::newRow("dimmer 18") << ((9u << 24) | 18) << "OJOQ01[18]";
    // Numbers above 0x800000 are virtual and are shown counted down from 0xFFFFFF: 0xFFFFFF gives
    // 0 and 0x800001 gives 8388606. The limit 0x800000 itself still prints as a plain number.
    QTest::newRow("dimmer virtual") << ((9u << 24) | 0xFFFFFF) << "OJOQ01[Virtual module-0]";
    QTest::newRow("dimmer 0x800000 is real") << ((9u << 24) | 0x800000) << "OJOQ01[8388608]";
    QTest::newRow("dimmer 0x800001") << ((9u << 24) | 0x800001) << "OJOQ01[Virtual module-8388606]";
    QTest::newRow("unknown type 18") << ((18u << 24) | 5) << "Unknown module[5]";
}

void TestQBaseModuleDefs::moduleNameWithSerial()
{
    QFETCH(quint32, serial);
    QFETCH(QString, name);
    QCOMPARE(QBaseModuleDefs::getModuleNameWithSerial(serial, QVersionNumber(37)), name);
}

void TestQBaseModuleDefs::pushButtonFamily_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<int>("family");
    QTest::newRow("none") << QVersionNumber() << 0;
    QTest::newRow("2.x") << QVersionNumber(2, 4) << 0;
    QTest::newRow("3") << QVersionNumber(3) << 0;
    QTest::newRow("4") << QVersionNumber(4) << 0;
    QTest::newRow("5") << QVersionNumber(5) << 1;
    QTest::newRow("6.x") << QVersionNumber(6, 2) << 2;
    QTest::newRow("7.x") << QVersionNumber(7, 1) << 4;
    QTest::newRow("15") << QVersionNumber(15) << 4;
    // Family 4 still holds at 15 and stops here; 16 falls back to family 0, as does anything below
    // 5 or above 21 in this table.
    QTest::newRow("16") << QVersionNumber(16) << 0;
    QTest::newRow("17") << QVersionNumber(17) << 1;
    QTest::newRow("19") << QVersionNumber(19) << 4;
    QTest::newRow("20") << QVersionNumber(20) << 5;
    QTest::newRow("21.x") << QVersionNumber(21, 3) << 3;
    QTest::newRow("22") << QVersionNumber(22) << 0;
    QTest::newRow("23") << QVersionNumber(23) << 0;
}

void TestQBaseModuleDefs::pushButtonFamily()
{
    QFETCH(QVersionNumber, version);
    QFETCH(int, family);
    QCOMPARE(QBaseModuleDefs::getPushButtonFamily(version), family);
}

void TestQBaseModuleDefs::virtualFamilyVersionDecodesBack()
{
    // Indexed by family, holding the code that is added to 248 to make a virtual version. The
    // order is not the identity: family 3 has code 5, so version 253 must decode to 3 again.
    const int codes[] = {0, 1, 2, 5, 3, 4};
    for (int family = 0; family <= 5; ++family) {
        const quint8 code = QBaseModule::getVirtualFamilyCode(family);
        QCOMPARE(int(code), codes[family]);
        QCOMPARE(QBaseModuleDefs::getPushButtonFamily(QVersionNumber(248 + code)), family);
    }
    // Families just outside 0 to 5 get code 0, the same as family 0.
    QCOMPARE(int(QBaseModule::getVirtualFamilyCode(6)), 0);
    QCOMPARE(int(QBaseModule::getVirtualFamilyCode(-1)), 0);
}

void TestQBaseModuleDefs::masterModules()
{
    // Sweeps every value a type byte can hold, so a new master type must also be added to the
    // expression below.
    for (int code = 0; code < 256; ++code) {
        const bool master = code == 0 || code == 82 || code == 83 || code == 84;
        QCOMPARE(QBaseModuleDefs::isMasterModule(QBaseModuleDefs::ModuleType(code)), master);
    }
}

QTEST_GUILESS_MAIN(TestQBaseModuleDefs)
#include "tst_qbasemoduledefs.moc"
