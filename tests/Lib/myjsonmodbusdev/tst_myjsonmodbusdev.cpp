/*
 * Checks the device description classes on their own, without any JSON: the conversion between
 * enumerations and texts, the storage of Lua data per IO, and the values of freshly made records.
 * Lua data is addressed by IO kind, index within that kind, and role. addIo() has to be called
 * once for each IO before data can be stored for it, since it is what makes an index valid.
 */
#include <QtTest>

#include "devices/myjsonmodbusdevairco.h"
#include "devices/myjsonmodbusdevgen.h"
#include "logcapture.h"

typedef MyJsonModbusDev D;

class TestMyJsonModbusDev : public QObject
{
    Q_OBJECT
private slots:
    void deviceTypeFromText_data();
    void deviceTypeFromText();
    void enumerationTexts();
    void luaDataNeedsItsIoFirst();
    void luaDataReplacesOnlyItsRole();
    void freshRecords();
    void registerDebugText();
};

void TestMyJsonModbusDev::deviceTypeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Airco") << "Airco" << int(D::DevAirco) << true;
    QTest::newRow("Energy") << "Energy" << int(D::DevEnergy) << true;
    QTest::newRow("HeatPump") << "HeatPump" << int(D::DevHeatPump) << true;
    QTest::newRow("Generic") << "Generic" << int(D::DevGeneric) << true;
    QTest::newRow("EvCharger") << "EvCharger" << int(D::DevEvCharger) << true;
    QTest::newRow("Battery") << "Battery" << int(D::DevBattery) << true;
    // Texts must match exactly: neither case nor surrounding blanks are forgiven. A failed lookup
    // returns 0 and sets the flag to false.
    QTest::newRow("lower case") << "airco" << 0 << false;
    QTest::newRow("blank around") << " Airco" << 0 << false;
    QTest::newRow("empty") << "" << 0 << false;
}

void TestMyJsonModbusDev::deviceTypeFromText()
{
    QFETCH(QString, text);
    QFETCH(int, type);
    QFETCH(bool, ok);
    // Starting from the opposite of the expected value proves that the call writes the flag in
    // both outcomes.
    bool found = !ok;
    QCOMPARE(int(D::deviceTypeFromText(text, &found)), type);
    QCOMPARE(found, ok);
    QCOMPARE(int(D::deviceTypeFromText(text)), type);
}

void TestMyJsonModbusDev::enumerationTexts()
{
    QCOMPARE(D::deviceTypeToText(D::DevEvCharger), QStringLiteral("EvCharger"));
    // Two kinds of missing text are told apart: the None value has an empty text that is not null,
    // while a number outside the enumeration gives a null one.
    QVERIFY(D::deviceTypeToText(D::DevNone).isEmpty() && !D::deviceTypeToText(D::DevNone).isNull());
    QVERIFY(D::deviceTypeToText(D::DeviceType(7)).isNull());

    bool ok = false;
    QCOMPARE(D::ioTypeToText(D::IoAnalogIn, &ok), QStringLiteral("analogIn"));
    QVERIFY(ok);
    QCOMPARE(D::ioTypeToText(D::IoPercentIn), QStringLiteral("percentIn"));
    // The flag is false for None as well as for unknown numbers, so it says whether a real kind
    // was named; only isNull() separates the two.
    QVERIFY(!D::ioTypeToText(D::IoNone, &ok).isNull());
    QVERIFY(!ok);
    QVERIFY(D::ioTypeToText(D::IoType(11), &ok).isNull());
    QVERIFY(!ok);

    QCOMPARE(D::luaScriptTypeToText(D::LuaTempMeas, &ok), QStringLiteral("tempMeas"));
    QVERIFY(ok);
    QCOMPARE(D::luaScriptTypeToText(D::LuaElecTariffIndic), QStringLiteral("elecTariffIndic"));
    QCOMPARE(D::luaScriptTypeToText(D::LuaElecPFL1), QStringLiteral("elecPFL1"));
    QCOMPARE(D::luaScriptTypeToText(D::LuaSerial, &ok), QStringLiteral("serial"));
    QVERIFY(ok);
    QVERIFY(!D::luaScriptTypeToText(D::LuaNone, &ok).isNull());
    QVERIFY(!ok);
    QVERIFY(D::luaScriptTypeToText(D::LuaScriptType(39), &ok).isNull());
    QVERIFY(!ok);
}

void TestMyJsonModbusDev::luaDataNeedsItsIoFirst()
{
    LogCapture log;
    MyJsonModbusDevGen dev;
    // No IO exists yet, so the script is dropped with a warning and the getter finds nothing.
    dev.setLuaOv2mbScript(D::IoTemp, 0, D::LuaTempSetpoint, "--ovdev\nreturn 1");
    QVERIFY(dev.getLuaOv2mbScript(D::IoTemp, 0, D::LuaTempSetpoint).isEmpty());
    QCOMPARE(log.messages(QtWarningMsg), QStringList{"addIo() must be called prior to a data for a new IO"});

    dev.addIo(D::IoTemp);
    dev.setLuaOv2mbScript(D::IoTemp, 0, D::LuaTempSetpoint, "first");
    QCOMPARE(dev.getLuaOv2mbScript(D::IoTemp, 0, D::LuaTempSetpoint), QByteArray("first"));
    // Indexes count from 0 within a kind. With one IoTemp added, 0 is valid, while 1 and -1 are
    // refused; together with the call made before addIo() that gives the three warnings counted
    // below.
    dev.setLuaMbRegs(D::IoTemp, 1, D::LuaTempSetpoint, {MyJsonModbusReg()});
    QVERIFY(dev.getLuaMbRegs(D::IoTemp, 1, D::LuaTempSetpoint).isEmpty());
    dev.setLuaMb2ovVars(D::IoTemp, -1, D::LuaTempSetpoint, "negative index");
    QVERIFY(dev.getLuaMb2ovVars(D::IoTemp, -1, D::LuaTempSetpoint).isEmpty());
    QCOMPARE(log.messages(QtWarningMsg).size(), 3);

    // The second addIo() makes index 1 valid, and the same call that was refused above now stores
    // its register.
    dev.addIo(D::IoTemp);
    dev.setLuaMbRegs(D::IoTemp, 1, D::LuaTempSetpoint, {MyJsonModbusReg()});
    QCOMPARE(dev.getLuaMbRegs(D::IoTemp, 1, D::LuaTempSetpoint).size(), 1);
    // The refused calls have not added IOs of their own. The extra parentheses keep the macro from
    // splitting its arguments at the commas inside the braces.
    QCOMPARE(dev.getIoCounts(), (QHash<D::IoType, int>{{D::IoTemp, 2}}));
}

void TestMyJsonModbusDev::luaDataReplacesOnlyItsRole()
{
    MyJsonModbusDevGen dev;
    dev.addIo(D::IoElec);
    // The second text for the same IO and role replaces the first, while another role, and another
    // kind of text for the same role, stay separate.
    dev.setLuaMb2ovScript(D::IoElec, 0, D::LuaElecVoltL1, "one");
    dev.setLuaMb2ovScript(D::IoElec, 0, D::LuaElecVoltL1, "two");
    dev.setLuaMb2ovScript(D::IoElec, 0, D::LuaElecVoltL2, "other role");
    dev.setLuaMb2ovRetinfo(D::IoElec, 0, D::LuaElecVoltL1, "volts");
    QCOMPARE(dev.getLuaMb2ovScript(D::IoElec, 0, D::LuaElecVoltL1), QByteArray("two"));
    QCOMPARE(dev.getLuaMb2ovScript(D::IoElec, 0, D::LuaElecVoltL2), QByteArray("other role"));
    QCOMPARE(dev.getLuaMb2ovRetinfo(D::IoElec, 0, D::LuaElecVoltL1), QByteArray("volts"));
    // the other tables and absent slots give empty values, and the lookup adds nothing
    QVERIFY(dev.getLuaOv2mbScript(D::IoElec, 0, D::LuaElecVoltL1).isEmpty());
    QVERIFY(dev.getLuaMbRegs(D::IoElec, 0, D::LuaElecVoltL1).isEmpty());
    QVERIFY(dev.getLuaMb2ovScript(D::IoRelay, 0, D::LuaRelayState).isEmpty());
    QCOMPARE(dev.getIoCounts().size(), 1);
}

void TestMyJsonModbusDev::freshRecords()
{
    // These values are what remains when a description doesn't mention a setting, so changing one
    // changes how existing descriptions are understood.
    const MyJsonModbusDevAirco airco;
    QVERIFY(airco.getHasAccurateMeasTemp() && airco.getHasAutoMode() && airco.getHasHeatMode()
            && airco.getHasCoolMode() && airco.getHasFanMode() && airco.getHasDryMode() && airco.getHasOffMode());
    QCOMPARE(airco.getMinSetpointStep(), 0.5f);
    // Cooling and heating have limits of their own, 18 to 32 and 10 to 30.
    QCOMPARE(airco.getMinCoolTemp(), 18.0f);
    QCOMPARE(airco.getMaxCoolTemp(), 32.0f);
    QCOMPARE(airco.getMinHeatTemp(), 10.0f);
    QCOMPARE(airco.getMaxHeatTemp(), 30.0f);
    QCOMPARE(airco.getFanSpeedMax(), 0);
    QVERIFY(airco.getFanHasOffState() && airco.getFanHasAutoState());
    QCOMPARE(airco.getVanesPosMax(), 0);
    QVERIFY(!airco.getVanesHasOffState() && !airco.getVanesHasAutoState() && airco.getVanesHasSwingState());
    QCOMPARE(int(airco.getType()), 0);
    QCOMPARE(int(airco.getAddress()), 0);

    // A fresh link is serial at 19200 baud with 8 data bits, even parity and 1 stop bit, and its
    // port is the highest 16-bit number.
    const MyJsonModbusComCfg cfg;
    QCOMPARE(cfg.type, qint32(MyJsonModbusComCfg::LinkSerial));
    QCOMPARE(cfg.baudrate, 19200);
    QCOMPARE(cfg.databits, 8);
    QCOMPARE(cfg.parity, qint32(MyJsonModbusComCfg::ParityEven));
    QCOMPARE(cfg.stopbits, 1);
    QCOMPARE(cfg.port, quint16(65535));
    QVERIFY(cfg.host.isEmpty());

    const MyJsonModbusReg reg;
    QCOMPARE(reg.type, 0);
    QCOMPARE(reg.address, quint16(0));
    // The default range is the whole span of an unsigned 16-bit register.
    QCOMPARE(reg.range, qMakePair(quint16(0), quint16(65535)));
    QCOMPARE(reg.value, quint16(0));
    QCOMPARE(reg.format, quint8(MyJsonModbusReg::FormatS16));
    QCOMPARE(reg.access, quint8(MyJsonModbusReg::AccessReadWrite));
    QCOMPARE(reg.nbrItem, quint16(1));
}

void TestMyJsonModbusDev::registerDebugText()
{
    MyJsonModbusReg reg;
    reg.name = QStringLiteral("mb_temp");
    reg.type = MyJsonModbusReg::RegInput;
    reg.address = 40001;
    // The quotes must come out as they are, without the escaping QDebug gives to a QString.
    reg.description = QStringLiteral("room \"A\"");
    reg.value = 7;
    reg.range = qMakePair(quint16(5), quint16(30));
    QString text;
    QDebug(&text) << reg;
    // The type is printed as its number, 2 for an input register. Access, format and item count
    // are not part of the text.
    QCOMPARE(text.trimmed(), QStringLiteral("(Name:mb_temp, Type:2, Addr.:40001, Desc.:room \"A\", Value:7, Range:QPair(5,30))"));
}

QTEST_GUILESS_MAIN(TestMyJsonModbusDev)
#include "tst_myjsonmodbusdev.moc"
