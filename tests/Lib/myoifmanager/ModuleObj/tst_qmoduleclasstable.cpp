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
                                                 {14, 4}, {20, 0}, {22, 2}, {28, 1}, {40, 5}, {43, 1}, {44, 1}, {58, 5}, {62, 7}, {72, 0}, {82, -1}, {83, 26}, {84, 0}, {93, 0}, {106, 8}})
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
    QScopedPointer<QBaseModule> fromRecord(QModuleClassTable::createModuleFromRecord(type, &rec, nullptr));
    QVERIFY(fromRecord);
    QCOMPARE(int(fromRecord->getModuleType()), code);
    QCOMPARE(fromRecord->getSerial(), serial);
    QCOMPARE(fromRecord->getVersion(), QVersionNumber(15));
}

void TestQModuleClassTable::codesWithoutClass_data()
{
    QTest::addColumn<int>("code");
    for (int code : {12, 18, 200, 241, 251, 255})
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
