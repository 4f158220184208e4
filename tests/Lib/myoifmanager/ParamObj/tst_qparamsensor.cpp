#include <QtTest>

#include "ParamObj/qparamsensor.h"

using Modes = QSet<MyOvEnum::ModeRegulation>;

class TestQParamSensor : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord();
    void negativeIncrement();
    void roundTrip();
    void modeByte_data();
    void modeByte();
    void temperatureModeDisplayed_data();
    void temperatureModeDisplayed();
    void regulationModeDisplayed_data();
    void regulationModeDisplayed();
    void nullRecord();
};

void TestQParamSensor::freshRecord()
{
    QParamSensor p;
    SParamTempSensor rec;
    rec.bytes().fill('\x55');
    QVERIFY(p.fillOv2Table(&rec));
    const QByteArray &b = rec.bytes();
    QCOMPARE(int(b[0]), 1);
    QCOMPARE(int(b[1]), 4);
    QCOMPARE(b.mid(52, 3), QByteArray("\0\0\0", 3));   // adjustment 0.0
    QCOMPARE(b.mid(55, 3), QByteArray("\0\0\x05", 3)); // hysteresis 0.5
    QCOMPARE(b.mid(58, 3), QByteArray("\0\x0a\0", 3)); // min heat 10.0
    QCOMPARE(b.mid(61, 3), QByteArray("\0\x14\0", 3)); // min cool 20.0
    QCOMPARE(b.mid(64, 3), QByteArray("\0\x1e\0", 3)); // max heat 30.0
    QCOMPARE(b.mid(67, 3), QByteArray("\0\x28\0", 3)); // max cool 40.0
    QCOMPARE(int(b[79]), 1);
    QCOMPARE(int(b[88]), 0);
    QCOMPARE(int(b[92]), 0); // no mode offered yet
    // every other byte is cleared
    for (int i : {2, 3, 4, 51, 70, 78, 82, 84, 89, 91, 93, 131})
        QCOMPARE(int(b[i]), 0);
}

void TestQParamSensor::negativeIncrement()
{
    QParamSensor p;
    p.setSetPointIncrement(-2.5);
    SParamTempSensor rec;
    QVERIFY(p.fillOv2Table(&rec));
    QCOMPARE(quint8(rec.bytes()[86]), quint8(0x82));
    QCOMPARE(int(rec.bytes()[87]), 5);
    QParamSensor back;
    QVERIFY(back.fillParamFromStruct(&rec));
    QCOMPARE(back.getSetPointIncrement(), -2.5);
}

void TestQParamSensor::roundTrip()
{
    QParamSensor p;
    p.setAdjustment(-1.5);
    p.setHysteresis(0.3);
    p.setMaxHeatSetPoint(28.5);
    p.setMinHeatSetPoint(12.0);
    p.setMaxCoolSetPoint(35.0);
    p.setMinCoolSetPoint(18.5);
    p.setRegulationModeMask(0x12);
    p.setTemperatureModeMask(0x08);
    p.setProfileSetPointAtMidnight(false);
    p.setRegulationModes(Modes{MyOvEnum::ModeHeat, MyOvEnum::ModeAutoHvac, MyOvEnum::ModeFan});
    SParamTempSensor rec;
    QVERIFY(p.fillOv2Table(&rec));
    QCOMPARE(int(rec.bytes()[88]), 1);
    QCOMPARE(int(rec.bytes()[92]), 0x02 | 0x10 | 0x40);

    QParamSensor q;
    QVERIFY(q.fillParamFromStruct(&rec));
    QCOMPARE(q.getAdjustment(), -1.5);
    QCOMPARE(q.getHysteresis(), 0.3);
    QCOMPARE(q.getMaxHeatSetPoint(), 28.5);
    QCOMPARE(q.getMinHeatSetPoint(), 12.0);
    QCOMPARE(q.getMaxCoolSetPoint(), 35.0);
    QCOMPARE(q.getMinCoolSetPoint(), 18.5);
    QCOMPARE(q.getRegulationModeMask(), 0x12);
    QCOMPARE(q.getTemperatureModeMask(), 0x08);
    QVERIFY(!q.isProfileSetPointAtMidnight());
    QCOMPARE(q.getRegulationModes(), p.getRegulationModes());

    QParamSensor copy(q);
    QCOMPARE(copy.getRegulationModes(), p.getRegulationModes());
    QCOMPARE(copy.getMinCoolSetPoint(), 18.5);
}

void TestQParamSensor::modeByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<Modes>("modes");
    QTest::newRow("0x50: auto HVAC and fan") << 0x50 << Modes{MyOvEnum::ModeAutoHvac, MyOvEnum::ModeFan};
    QTest::newRow("0 counts as 15")
        << 0 << Modes{MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool, MyOvEnum::ModeMix};
    QTest::newRow("bit 7 ignored") << 0x81 << Modes{MyOvEnum::ModeOff};
}

void TestQParamSensor::modeByte()
{
    QFETCH(int, byte);
    QFETCH(Modes, modes);
    SParamTempSensor rec;
    rec.bytes()[92] = char(byte);
    QParamSensor p;
    p.setRegulationModes(Modes{MyOvEnum::ModeDry});
    QVERIFY(p.fillParamFromStruct(&rec));
    QCOMPARE(p.getRegulationModes(), modes);
}

void TestQParamSensor::temperatureModeDisplayed_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("shown");
    for (int mode : {1, 2, 5, 6})
        QTest::addRow("empty mask, mode %d", mode) << 0 << mode << true;
    // a mode without a bit is shown exactly when something is hidden
    for (int mask : {0, 1})
        for (int mode : {0, 3, 4, 7})
            QTest::addRow("mask %d, mode %d without bit", mask, mode) << mask << mode << (mask != 0);
    QTest::newRow("mask 0x01 hides auto") << 0x01 << 2 << false;
    QTest::newRow("mask 0x01 keeps comfort") << 0x01 << 5 << true;
    QTest::newRow("mask 0x04 hides absence") << 0x04 << 1 << false;
}

void TestQParamSensor::temperatureModeDisplayed()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    QFETCH(bool, shown);
    QParamSensor p;
    p.setTemperatureModeMask(mask);
    QCOMPARE(p.isTemperatureModeDisplayed(mode), shown);
}

void TestQParamSensor::regulationModeDisplayed_data()
{
    QTest::addColumn<Modes>("modes");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("shown");
    const Modes all{MyOvEnum::ModeOff, MyOvEnum::ModeHeat, MyOvEnum::ModeCool, MyOvEnum::ModeMix,
                    MyOvEnum::ModeAutoHvac, MyOvEnum::ModeDry, MyOvEnum::ModeFan};
    QTest::newRow("7 not offered, empty mask") << Modes{MyOvEnum::ModeHeat} << 0 << 7 << false;
    QTest::newRow("7 not offered, any mask") << Modes{MyOvEnum::ModeHeat} << 0xFF << 7 << false;
    QTest::newRow("7 offered, not hidden") << all << 0 << 7 << true;
    QTest::newRow("7 offered, hidden") << all << 0x40 << 7 << false;
    QTest::newRow("heat hidden by 0x02") << all << 0x02 << 1 << false;
    QTest::newRow("mode 4 offered, nothing hidden") << (all | Modes{MyOvEnum::ModeRegulUnkown}) << 0 << 4 << false;
    QTest::newRow("mode 4 offered, another hidden") << (all | Modes{MyOvEnum::ModeRegulUnkown}) << 0x02 << 4 << true;
    QTest::newRow("mode 4 not offered") << all << 0x02 << 4 << false;
    QTest::newRow("mode 8") << all << 0x02 << 8 << false;
}

void TestQParamSensor::regulationModeDisplayed()
{
    QFETCH(Modes, modes);
    QFETCH(int, mask);
    QFETCH(int, mode);
    QFETCH(bool, shown);
    QParamSensor p;
    p.setRegulationModes(modes);
    p.setRegulationModeMask(mask);
    QCOMPARE(p.isRegulationModeDisplayed(mode), shown);
}

void TestQParamSensor::nullRecord()
{
    QParamSensor p;
    QVERIFY(!p.fillOv2Table(static_cast<SParamTempSensor *>(nullptr)));
    QVERIFY(!p.fillParamFromStruct(nullptr));
    QCOMPARE(QParamSensor::getRegulationModeBit(4), 0);
    QCOMPARE(QParamSensor::getRegulationModeBit(8), 0);
    QCOMPARE(QParamSensor::getTemperatureModeBit(6), 0x08);
}

QTEST_GUILESS_MAIN(TestQParamSensor)
#include "tst_qparamsensor.moc"
