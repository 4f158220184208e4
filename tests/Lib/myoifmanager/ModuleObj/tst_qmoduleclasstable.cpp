#include <QtTest>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "ModuleObj/tmodule.h"
#include "ovbytes.h"

class TestQModuleClassTable : public QObject {
    Q_OBJECT
private slots:
    void createsTheClassOfEachCode_data();
    void createsTheClassOfEachCode();
    void codesWithoutClass_data();
    void codesWithoutClass();
};

void TestQModuleClassTable::createsTheClassOfEachCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("ioCount");
    for (const auto &row : QList<QPair<int, int>>{{2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, 8}, {8, 4}, {9, 8},
                                                 {14, 4}, {40, 5}, {46, 1}, {47, 1}, {53, 1}, {61, 4}, {71, 3}, {82, -1}, {97, 0}, {104, 1}, {106, 8}, {241, 0}, {243, 4},
                                                 // key inputs, key LEDs, a sensor
                                                 {1, 8}, {15, 4}, {70, 20}, {42, 4}, {60, 8}, {69, 12},
                                                 {65, 2}, {66, 4}, {67, 8}, {76, 3}, {77, 5}, {78, 9}, {79, 13},
                                                 {38, 14}, {41, 14}, {102, 1},
                                                 {7, 4}, {13, 1}, {30, 1}, {31, 1}, {34, 2}, {35, 4}, {36, 1},
                                                 {37, 3}, {52, 0}, {63, 0}, {74, 0}, {81, 1}, {90, 0},
                                                 {92, 1}, {94, 1}, {95, 1},
                                                 // network, serial, GSM and video modules, masters
                                                 {20, 0}, {22, 2}, {28, 1}, {43, 1}, {44, 1}, {50, 25}, {55, 25}, {58, 5}, {62, 7}, {72, 0}, {83, 26}, {84, 0},
                                                 {85, 12}, {93, 0}})
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

void TestQModuleClassTable::createsTheClassOfEachCode()
{
    QFETCH(int, code);
    QFETCH(int, ioCount);
    const auto type = QBaseModuleDefs::ModuleType(code);
    QVERIFY(QModuleClassTable::hasModuleClass(type));
    const quint32 serial = (quint32(code) << 24) | 77;
    QScopedPointer<QBaseModule> fromSerial(QModuleClassTable::createModule(type, serial, QVersionNumber(15)));
    QVERIFY(fromSerial);
    QCOMPARE(int(fromSerial->getModuleType()), code);
    QCOMPARE(fromSerial->getSerial(), serial);
    if (ioCount >= 0)
        QCOMPARE(fromSerial->getIoCount(), ioCount);

    TModule rec;
    OvBytes::putLe32(rec.bytes(), TModule::kSerialOffset, serial);
    OvBytes::putLe16(rec.bytes(), TModule::kVersionOffset, 15);
    OvBytes::putLe16(rec.bytes(), TModule::kTypeOffset, quint16(code));
    QScopedPointer<QBaseModule> fromRecord(QModuleClassTable::createModuleFromRecord(type, &rec, nullptr));
    QVERIFY(fromRecord);
    QCOMPARE(int(fromRecord->getModuleType()), code);
    QCOMPARE(fromRecord->getSerial(), serial);
    QCOMPARE(fromRecord->getVersion(), QVersionNumber(15));
}

void TestQModuleClassTable::codesWithoutClass_data()
{
    QTest::addColumn<int>("code");
    for (int code : {12, 18, 200, 242, 251, 255})
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

void TestQModuleClassTable::codesWithoutClass()
{
    QFETCH(int, code);
    const auto type = QBaseModuleDefs::ModuleType(code);
    QVERIFY(!QModuleClassTable::hasModuleClass(type));
    QVERIFY(!QModuleClassTable::createModule(type, quint32(code) << 24 | 1, QVersionNumber(1)));
    TModule rec;
    QVERIFY(!QModuleClassTable::createModuleFromRecord(type, &rec, nullptr));
}

QTEST_GUILESS_MAIN(TestQModuleClassTable)
#include "tst_qmoduleclasstable.moc"
