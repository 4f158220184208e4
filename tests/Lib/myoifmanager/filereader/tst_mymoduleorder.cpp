/*
 * Checks two separate pieces of module logic: the order in which the sort functions return
 * modules, and the firmware version limits the migration code uses to flag faults. The sorting
 * test feeds the same hash to both sort functions. The firmware test is data-driven, so Qt runs
 * its body once per row of the matching _data slot.
 */
#include <QtTest>

#include "filereader/mymoduleorder.h"
#include "filereader/myoiffilemigration.h"
#include "../tst_myoifmanager_fixture.h"

class TestMyModuleOrder : public QObject
{
    Q_OBJECT

private slots:
    void sortsByTypeRankThenSerial()
    {
        // QHash has no defined iteration order, so the expected sequences can only come from the
        // sort functions.
        QHash<quint32, QBaseModule *> modules;
        QList<FakeModule *> owned;
        // serial = type << 24 | number; the top bit of a serial is unsigned
        const QList<quint32> serials = {
            (106u << 24) | 2, (106u << 24) | 1, (255u << 24) | 1, (245u << 24) | 1, (72u << 24) | 1,
            (0u << 24) | 5, (95u << 24) | 1, (59u << 24) | 3, (2u << 24) | 0x800001, (2u << 24) | 1, (244u << 24) | 1};
        for (quint32 s : serials) {
            auto *m = QBaseModule::make<FakeModule>(s);
            owned.append(m);
            modules.insert(s, m);
        }
        QList<quint32> got;
        for (QBaseModule *m : sortModulesByType(modules))
            got.append(m->getSerial());
        // Rank is not the numeric type: 59 and 95 come before 0, and 245 before 244. Within type
        // 2, number 1 precedes 0x800001, which would be reversed if the 24-bit number were read as
        // signed.
        const QList<quint32> expected = {(59u << 24) | 3, (95u << 24) | 1, (0u << 24) | 5, (72u << 24) | 1,
                                         (2u << 24) | 1, (2u << 24) | 0x800001, (245u << 24) | 1, (244u << 24) | 1,
                                         (255u << 24) | 1, (106u << 24) | 1, (106u << 24) | 2};
        QCOMPARE(got, expected);

        QList<quint32> bySerial;
        for (QBaseModule *m : sortModulesBySerial(modules))
            bySerial.append(m->getSerial());
        QList<quint32> sorted = serials;
        // Comparing as quint32 puts types 244, 245 and 255 last; as signed values they would be
        // negative and come first.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(bySerial, sorted);
        QVERIFY(sortModulesByType({}).isEmpty());
        QBaseModule::discardAll(owned);
    }

    void firmwareFaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("overflow");
        QTest::addColumn<int>("overflowMinimum");
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("serialMinimum");
        QTest::newRow("push buttons 31.9") << 2 << "31.9" << true << 32 << false << 0;
        QTest::newRow("push buttons 32") << 2 << "32" << false << 32 << false << 0;
        // Here the risk has a lower bound too: 31 is unaffected, 32 and 200 are affected, and 255
        // is the first version free of it. The minimum is reported even when there is no risk.
        QTest::newRow("dimmer 31") << 9 << "31" << false << 255 << false << 0;
        QTest::newRow("dimmer 32") << 9 << "32" << true << 255 << false << 0;
        QTest::newRow("dimmer 200") << 9 << "200" << true << 255 << false << 0;
        QTest::newRow("dimmer 255") << 9 << "255" << false << 255 << false << 0;
        QTest::newRow("OKEW08 254") << 1 << "254" << true << 255 << false << 0;
        QTest::newRow("master") << 0 << "3" << false << 0 << false << 0;
        QTest::newRow("IR 2.9") << 13 << "2.9" << true << 3 << true << 3;
        // The two limits can differ: 4.1 is below 5, so overflow is flagged, but not below 4, so
        // the serial check passes.
        QTest::newRow("0-10 V 4.1") << 36 << "4.1" << true << 5 << false << 4;
        QTest::newRow("amplifier 5") << 35 << "5" << false << 255 << false << 0;
        QTest::newRow("LCD 65") << 38 << "65" << true << 255 << false << 0;
    }
    void firmwareFaults()
    {
        QFETCH(int, type);
        QFETCH(QString, version);
        QVersionNumber minimum;
        const auto t = QBaseModuleDefs::ModuleType(type);
        const QVersionNumber v = QVersionNumber::fromString(version);
        QTEST(MyOifFileMigration::hasBufferOverflowRisk(t, v, minimum), "overflow");
        QTEST(minimum.majorVersion(), "overflowMinimum");
        // Reuses the variable filled by the overflow check, so this call must overwrite it: for
        // push buttons 31.9 it goes from 32 back to 0, the major version of a null QVersionNumber.
        QTEST(MyOifFileMigration::canSerialBeCorrupted(t, v, minimum), "serial");
        QTEST(minimum.majorVersion(), "serialMinimum");
    }
};

QTEST_GUILESS_MAIN(TestMyModuleOrder)
#include "tst_mymoduleorder.moc"
