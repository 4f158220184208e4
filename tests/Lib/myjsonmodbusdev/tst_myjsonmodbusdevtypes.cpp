/*
 * Feeds edited JSON descriptions to the airco and the generic device parser and checks the return
 * value, the message and what the device object holds afterwards. The data methods build their
 * rows by taking a valid description from the fixture and changing it through edited(); the test
 * of the same name then parses one row at a time. Failing rows pin the IO counts too, because a
 * parser that gives up leaves behind what it had read, and the counts show how far it came. The
 * other tests look at settings, partial results and the index under which scripts are filed.
 */
#include <QtTest>

#include "logcapture.h"
#include "parser/myjsonmodbusdevaircoparser.h"
#include "parser/myjsonmodbusdevgenparser.h"
#include "tst_myjsonmodbusdevtypes_fixture.h"

using namespace Descriptions;
typedef MyJsonModbusDev D;
// The alias is needed: the comma in QHash<D::IoType, int> would split the argument of
// Q_DECLARE_METATYPE, and the metatype lets a Counts pass through addColumn and QFETCH.
typedef QHash<D::IoType, int> Counts;
Q_DECLARE_METATYPE(Counts)

namespace {
const QJsonValue kRemove(QJsonValue::Undefined);
}

class TestMyJsonModbusDevTypes : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() before and cleanup() after each data row, so a row starts with a new
    // LogCapture, even when the row before it failed.
    void init() { m_log.reset(new LogCapture); }
    void cleanup() { m_log.reset(); }

    void airco_data();
    void airco();
    void aircoSettings();
    void aircoKeepsWhatWasReadBeforeAFailure();
    void generic_data();
    void generic();
    void genericFilesSectionsUnderTheirIndex();

private:
    QScopedPointer<LogCapture> m_log;
};

void TestMyJsonModbusDevTypes::airco_data()
{
    QTest::addColumn<QJsonObject>("doc");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    // Expected number of temp IOs after the parse, on failing rows too: 0 means the parser stopped
    // before it counted the first temp element, 1 that it stopped later or not at all.
    QTest::addColumn<int>("tempCount");

    const QJsonObject valid = Descriptions::airco();
    QTest::newRow("valid") << valid << true << "" << 1;
    QTest::newRow("header fails first") << edited(valid, "name") << false << "Missing name of the device !" << 0;
    // The valid description leaves hasAccurateMeasTemp out, so this failure shows that it defaults
    // to true and then makes tempMeas mandatory. The next row sets it to false, and the same gap
    // is accepted.
    QTest::newRow("no tempMeas while accurate") << edited(valid, "temp/0/lua/tempMeas") << false
                                                << "Missing temp[].lua.tempMeas node!" << 1;
    QTest::newRow("no tempMeas, not accurate")
        << edited(edited(valid, "temp/0/lua/tempMeas"), "temp/0/param/hasAccurateMeasTemp", false) << true << "" << 1;
    // Indexes 1 and 2 lie past the end of the one-element array, so edited() appends them. Neither
    // the 5 nor the text is an IO, yet the parse succeeds with a count of 1.
    QTest::newRow("further elements are not read")
        << edited(edited(valid, "temp/1", 5), "temp/2", "x") << true << "" << 1;
    // A number has no members, so the complaint is about param. The count is already 1 because
    // this parser counts the element before it looks inside.
    QTest::newRow("element is a number") << edited(valid, "temp/0", 3) << false << "Missing temp[].param node !" << 1;
    QTest::newRow("temp missing") << edited(valid, "temp") << false << "Missing temp node !" << 0;
    QTest::newRow("temp empty") << edited(valid, "temp", QJsonArray()) << false
                                << "temp node array must contain at least 1 IO !" << 0;
    QTest::newRow("fan missing") << edited(valid, "fan") << false << "Missing fan node!" << 1;
    QTest::newRow("fan not an array") << edited(valid, "fan", QJsonObject()) << false
                                      << "fan node must be an array!" << 1;
    QTest::newRow("fan empty") << edited(valid, "fan", QJsonArray()) << false
                               << "fan node array must contain at least 1 IO!" << 1;
    QTest::newRow("status not an array") << edited(valid, "status", 1) << false << "status node must be an array!" << 1;
    QTest::newRow("no param") << edited(valid, "vanes/0/param") << false << "Missing vanes[].param node !" << 1;
    QTest::newRow("no lua") << edited(valid, "fan/0/lua") << false << "Missing fan[].lua node !" << 1;
    QTest::newRow("status without lua") << edited(valid, "status/0/lua") << false << "Missing status[].lua node!" << 1;
    QTest::newRow("status without param") << edited(valid, "status/0/param") << false
                                          << "Missing status[].param node!" << 1;
    QTest::newRow("status with empty nodes")
        << edited(edited(valid, "status/0/lua", QJsonObject()), "status/0/param", QJsonObject()) << true << "" << 1;
    // A node of the wrong JSON kind does not count as missing. The array passes as param but has
    // no posMax, so the message names that value instead; the rows with an array as lua behave
    // alike.
    QTest::newRow("vanes param not an object") << edited(valid, "vanes/0/param", QJsonArray{1}) << false
                                               << "Missing vanes[].param.posMax value !" << 1;
    QTest::newRow("no vanes role") << edited(valid, "vanes/0/lua/vanesPos") << false
                                   << "Missing vanes[].lua.vanesPos node !" << 1;
    QTest::newRow("no fan role") << edited(valid, "fan/0/lua/fanSpeed") << false << "Missing fan[].lua.fanSpeed node!"
                                 << 1;
    QTest::newRow("lua not an object") << edited(valid, "temp/0/lua", QJsonArray()) << false
                                       << "Missing temp[].lua.tempMeas node!" << 1;
    // Without accurate measurement tempMeas is not demanded, so the first role reported from the
    // empty lua node is tempSetpoint.
    QTest::newRow("lua not an object, not accurate")
        << edited(edited(valid, "temp/0/lua", QJsonArray()), "temp/0/param/hasAccurateMeasTemp", false) << false
        << "Missing temp[].lua.tempSetpoint node!" << 1;
    // The role is present, so it is not reported as missing. Extracting its scripts fails instead,
    // and the reason follows on a line of its own.
    QTest::newRow("role is a text") << edited(valid, "temp/0/lua/tempSetpoint", "x") << false
                                    << "Unable to extract Lua scripts for temp[].lua.tempSetpoint!\n"
                                       "Missing modbusRegs node !\n"
                                    << 1;
    // A missing ov2modbusRetInfo is a warning: the parse returns true and the message keeps one
    // pair of lines per section, fan before status. The generic parser differs here and clears its
    // message on success.
    QTest::newRow("warnings of accepted sections stay")
        << edited(edited(valid, "fan/0/lua/fanSpeed/ov2modbusRetInfo"), "status/0/lua/error/ov2modbusRetInfo") << true
        << "Unable to extract Lua scripts for fan[].lua.fanSpeed!\nMissing ov2modbusRetInfo node !\n"
           "Unable to extract Lua scripts for status[].lua.error!\nMissing ov2modbusRetInfo node !\n"
        << 1;
}

void TestMyJsonModbusDevTypes::airco()
{
    QFETCH(QJsonObject, doc);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(int, tempCount);
    MyJsonModbusDevAirco dev;
    QString message;
    QCOMPARE(MyJsonModbusDevAircoParser::extractFromJson(QJsonDocument(doc), dev, message), ok);
    QCOMPARE(message, error);
    QCOMPARE(dev.getIoCounts().value(D::IoTemp), tempCount);
    // The message and the temp count hold for failing rows as well; the checks below need a
    // complete device.
    if (!ok)
        return;
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into more macro arguments.
    QCOMPARE(dev.getIoCounts(), (Counts{{D::IoTemp, 1}, {D::IoFan, 1}, {D::IoVanes, 1}, {D::IoStatus, 1}}));
    // Ties the two facts together for each accepted row: registers for tempMeas exist exactly when
    // the device claims an accurate measurement.
    QCOMPARE(dev.getLuaMbRegs(D::IoTemp, 0, D::LuaTempMeas).isEmpty(), !dev.getHasAccurateMeasTemp());
    QCOMPARE(dev.getLuaMbRegs(D::IoVanes, 0, D::LuaVanesPos).size(), 1);
}

void TestMyJsonModbusDevTypes::aircoSettings()
{
    QJsonObject doc = Descriptions::airco();
    doc = edited(doc, "temp/0/param/hasAutoMode", "yes");
    doc = edited(doc, "temp/0/param/hasDryMode", false);
    // Null is a value and not undefined, so edited() stores it and the member stays present;
    // removing it would test the default instead.
    doc = edited(doc, "temp/0/param/maxCoolTemp", QJsonValue::Null);
    doc = edited(doc, "temp/0/param/minSetpointStep", -1);
    doc = edited(doc, "fan/0/param/speedMax", "4");
    MyJsonModbusDevAirco dev;
    QString message;
    QVERIFY(MyJsonModbusDevAircoParser::extractFromJson(QJsonDocument(doc), dev, message));

    // a value of another JSON kind is the conversion's fallback, not the default
    QCOMPARE(dev.getHasAutoMode(), false);
    QCOMPARE(dev.getHasDryMode(), false);
    // The fixture does not set hasHeatMode, minHeatTemp or the fan's hasOffState, so true, 10 and
    // true are the defaults of absent members. Compare hasAutoMode above: present as the text
    // "yes", it gives false.
    QCOMPARE(dev.getHasHeatMode(), true);
    QCOMPARE(dev.getMaxCoolTemp(), 0.0f);
    QCOMPARE(dev.getMinCoolTemp(), 17.5f);
    QCOMPARE(dev.getMinHeatTemp(), 10.0f);
    // A negative step is taken over as it is; the parser applies no range check to it.
    QCOMPARE(dev.getMinSetpointStep(), -1.0f);
    QCOMPARE(dev.getFanSpeedMax(), 0);
    QCOMPARE(dev.getFanHasOffState(), true);
    QCOMPARE(dev.getFanHasAutoState(), false);
    QCOMPARE(dev.getVanesPosMax(), 5);
    QCOMPARE(dev.getVanesHasOffState(), true);
    QCOMPARE(dev.getVanesHasAutoState(), true);
    QCOMPARE(dev.getVanesHasSwingState(), false);
    QVERIFY(m_log->contains(QStringLiteral("minCoolTemp 17.5")));
}

void TestMyJsonModbusDevTypes::aircoKeepsWhatWasReadBeforeAFailure()
{
    MyJsonModbusDevAirco dev;
    // The old text must vanish: the comparison below is with the whole message, so a parser that
    // appended would fail here.
    QString message = QStringLiteral("earlier\n");
    QVERIFY(!MyJsonModbusDevAircoParser::extractFromJson(
        QJsonDocument(edited(Descriptions::airco(), "vanes/0/param/hasAutoState")), dev, message));
    QCOMPARE(message, QStringLiteral("Missing vanes[].param.hasAutoState value !"));
    // posMax and hasOffState are read before hasAutoState, so they survive the failure. The fan
    // section comes before vanes and is there complete with its registers.
    QCOMPARE(dev.getVanesPosMax(), 5);
    QCOMPARE(dev.getVanesHasOffState(), true);
    QCOMPARE(dev.getFanSpeedMax(), 3);
    QCOMPARE(dev.getLuaMbRegs(D::IoFan, 0, D::LuaFanSpeed).size(), 1);
}

void TestMyJsonModbusDevTypes::generic_data()
{
    QTest::addColumn<QJsonObject>("doc");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<Counts>("counts");

    const QJsonObject valid = Descriptions::generic();
    // Only the header, without any IO array. The generic parser accepts this, while the airco
    // parser insists on temp and fan.
    const QJsonObject bare = header(QStringLiteral("Meter"), QStringLiteral("Energy"));
    const Counts pump{{D::IoRelay, 2}, {D::IoAnalogIn, 1}};
    QTest::newRow("pump") << valid << true << "" << pump;
    QTest::newRow("no arrays") << bare << true << "" << Counts();
    // An empty status array is fine, whereas an empty relay array is an error: leave the node out
    // to say there are no relays.
    QTest::newRow("no status IO") << edited(bare, "status", QJsonArray()) << true << "" << Counts();
    QTest::newRow("two status IOs")
        << edited(bare, "status", QJsonArray{io({}, {}), io({}, {})}) << false
        << "status node array must contain at most 1 status IO!" << Counts();
    QTest::newRow("empty relays") << edited(bare, "relay", QJsonArray()) << false
                                  << "relay node array must contain at least 1 IO!" << Counts();
    QTest::newRow("relay not an array") << edited(bare, "relay", QJsonObject()) << false
                                        << "relay node must be an array!" << Counts();
    // Here an IO is counted once its param and lua nodes are found, but before its role is looked
    // up. Relay 1 without param leaves a count of 1, relay 0 without lua leaves none, and relay 0
    // without relayState is counted.
    QTest::newRow("relay without param") << edited(valid, "relay/1/param") << false << "Missing relay[].param node!"
                                         << Counts{{D::IoRelay, 1}};
    QTest::newRow("relay without lua") << edited(valid, "relay/0/lua") << false << "Missing relay[].lua node!"
                                       << Counts();
    QTest::newRow("relay without its role") << edited(valid, "relay/0/lua/relayState") << false
                                            << "Missing relay[].lua.relayState node!" << Counts{{D::IoRelay, 1}};
    QTest::newRow("elec without roles") << edited(bare, "elec", QJsonArray{io({}, {})}) << true << ""
                                        << Counts{{D::IoElec, 1}};
    QTest::newRow("arrays of other types are not read")
        << edited(edited(valid, "temp", 5), "fan", QJsonArray{1}) << true << "" << pump;
    QTest::newRow("warnings are dropped on success")
        << edited(bare, "elec",
                  QJsonArray{io({}, {{"elecVoltL1", edited(section("mb_v"), "ov2modbusRetInfo")}})})
        << true << "" << Counts{{D::IoElec, 1}};
    // The counts give away the reading order: relays and analog input are complete when elec
    // fails. In the next row the analog input is absent from the counts, so percentIn is read
    // before analogIn.
    QTest::newRow("elec fails after the relays")
        << edited(valid, "elec", QJsonArray{io({}, {{"elecPFL2", QJsonObject()}})}) << false
        << "Unable to extract Lua scripts for elec[].lua.elecPFL2!\nMissing modbusRegs node !\n"
        << Counts{{D::IoRelay, 2}, {D::IoAnalogIn, 1}, {D::IoElec, 1}};
    QTest::newRow("percent input without its role")
        << edited(valid, "percentIn", QJsonArray{io({}, {})}) << false << "Missing percentIn[].lua.percent node!"
        << Counts{{D::IoRelay, 2}, {D::IoPercentIn, 1}};
}

void TestMyJsonModbusDevTypes::generic()
{
    QFETCH(QJsonObject, doc);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(Counts, counts);
    MyJsonModbusDevGen dev;
    // Starts non-empty so that successful rows prove the message is cleared, not merely left
    // alone.
    QString message = QStringLiteral("before");
    QCOMPARE(MyJsonModbusDevGenParser::extractFromJson(QJsonDocument(doc), dev, message), ok);
    QCOMPARE(message, error);
    QCOMPARE(dev.getIoCounts(), counts);
}

void TestMyJsonModbusDevTypes::genericFilesSectionsUnderTheirIndex()
{
    MyJsonModbusDevGen dev;
    QString message;
    QVERIFY(MyJsonModbusDevGenParser::extractFromJson(QJsonDocument(Descriptions::generic()), dev, message));
    // isNull() is stricter than the comparison with "" in generic(), where a null and an empty
    // QString are equal.
    QVERIFY(message.isNull());
    QCOMPARE(dev.getLuaMbRegs(D::IoRelay, 0, D::LuaRelayState).at(0).name, QStringLiteral("mb_r1"));
    QCOMPARE(dev.getLuaMbRegs(D::IoRelay, 1, D::LuaRelayState).at(0).name, QStringLiteral("mb_r2"));
    // The cast gives both sides the same type, which QCOMPARE requires.
    QCOMPARE(dev.getLuaMbRegs(D::IoAnalogIn, 0, D::LuaAnalog).at(0).address, quint16(20));
    // The fixture's two script lines are joined by newlines below a marker line. The text written
    // for the return value, checked next, carries no marker.
    QCOMPARE(dev.getLuaMb2ovScript(D::IoRelay, 1, D::LuaRelayState),
             QByteArray("--ovdev\nlocal mb_r2 = ...\nreturn mb_r2"));
    QCOMPARE(dev.getLuaOv2mbRetinfo(D::IoRelay, 1, D::LuaRelayState), QByteArray("written to mb_r2"));
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestMyJsonModbusDevTypes)
#include "tst_myjsonmodbusdevtypes.moc"
