/*
 * Checks the readers that turn a JSON device description into records, from the whole header down
 * to single registers and script sections. Each reader returns a bool, fills an object of the
 * caller and reports through the caller's error text, and the tests pin down all three, including
 * what stays behind after a failure. The readers treat the text differently on success: some leave
 * it alone, some empty it, and the script register reader appends to it when it fails. Messages
 * are therefore compared in full, with line ends and blanks.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "devices/myjsonmodbusdevgen.h"
#include "logcapture.h"
#include "myluaengine.h"
#include "ovjson.h"
#include "parser/myjsoncomcfgparser.h"
#include "parser/myjsonmodbusdevparser.h"
#include "parser/myjsonmodbusluaregparser.h"
#include "parser/myjsonmodbusluascriptparser.h"
#include "parser/myjsonmodbusregparser.h"

typedef MyJsonModbusDev D;
typedef QList<MyJsonModbusReg> Regs;

namespace {

// Any JSON value, written as in a description.
QJsonValue json(const QByteArray &text)
{
    // Empty text stands for a key that is absent: looking up a missing key in a QJsonObject gives
    // the same Undefined value.
    if (text.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    // A bare text or number such as "serial" is wrapped in an array, since a QJsonDocument holds
    // an array or an object; the element is then taken out again.
    const QJsonDocument doc = QJsonDocument::fromJson("[" + text + "]");
    // A typing error in a row stops the whole run here. Passed on, it would look like an absent
    // value and could satisfy a row that expects a refusal.
    if (doc.isNull())
        qFatal("bad JSON in a test: %s", text.constData());
    return doc.array().at(0);
}

QJsonDocument document(const QByteArray &text)
{
    // Unlike json(), this hands on a null document when the text can't be parsed, so the reader
    // would then report that it is not an object.
    return QJsonDocument::fromJson(text);
}

// One member without a comma, to be put last between the braces of describe(). Its baud rate and
// parity differ from the defaults, so headerValues() can tell that they were read.
const QByteArray kSerialConfig =
    R"("config": {"type": "serial", "param": {"baudrate": 9600, "databits": 8, "stopbits": 1, "parity": "none"}})";

QByteArray describe(const QByteArray &members)
{
    // The caller supplies the commas between the members; nothing is inserted here.
    return "{" + members + "}";
}

} // namespace

class TestMyJsonModbusDevReaders : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test function and, for functions with a
    // table, around each row, so every row starts with an empty log. cleanup() has dropped the old
    // capture before a new one is made, so two never exist side by side.
    void init() { m_log.reset(new LogCapture); }
    void cleanup() { m_log.reset(); }

    void repeatedNamesAreRefused_data();
    void repeatedNamesAreRefused();
    void deviceType_data();
    void deviceType();
    void header_data();
    void header();
    void headerValues();
    void comConfig_data();
    void comConfig();
    void simulationRegisters_data();
    void simulationRegisters();
    void simulationRegisterStopsAtTheFirstBadOne();
    void scriptRegisters_data();
    void scriptRegisters();
    void scriptRegistersAppendToTheCallersText();
    void textLookups();
    void scriptSection_data();
    void scriptSection();
    void scriptSectionKeepsWhatWasStoredBeforeAFailure();
    void importedScriptsRunInTheEngine();

private:
    // Holds the warnings of the running row; it is null between rows.
    QScopedPointer<LogCapture> m_log;
};

void TestMyJsonModbusDevReaders::repeatedNamesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("repeated"); // null: none
    // The repeated name is itself the empty string, which is why the expected value is an empty
    // QString and not a null one: null means that no name is repeated.
    QTest::newRow("array given again") << QByteArray(R"({"":[5],"":5})") << QString("");
    QTest::newRow("nested object") << QByteArray(R"({"a":{"b":{"c":1},"b":2}})") << QString("b");
    QTest::newRow("escaped the second time") << QByteArray(R"({"ab":[1],"a\u0062":1})") << QString("ab");
    // The text ends right after the second "a", before its colon. The repetition is still
    // reported, although the text is not valid JSON either.
    QTest::newRow("text breaks off") << QByteArray(R"({"a":{"x":1},"a")") << QString("a");
    // Names have to differ within one object; separate objects may share them.
    QTest::newRow("same name in two objects") << QByteArray(R"([{"a":[1]},{"a":[2]}])") << QString();
    // The escaped quotes keep the second "s" inside the text value, so it is no name. A search
    // that ended the text at the first \" would report it.
    QTest::newRow("quotes inside a text") << QByteArray(R"({"s":"x\",\"s\":[1]","t":1})") << QString();
    QTest::newRow("a value like a name") << QByteArray(R"({"a":"a","b":["a","a"]})") << QString();
}

// Qt's parser loses the memory of an array or object that a later member of
// the same name replaces: descriptions and answers with a repeated name are
// refused before they reach it; others read as Qt reads them.
void TestMyJsonModbusDevReaders::repeatedNamesAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, repeated);
    QString name;
    // The search and the parser are checked with the same text: the search says whether a name is
    // repeated and which, and parse() has to act on it.
    QCOMPARE(OvJson::findRepeatedName(text, &name), !repeated.isNull());
    QString error;
    const QJsonDocument doc = OvJson::parse(text, &error);
    if (repeated.isNull()) {
        // Without a repetition the result must equal that of Qt's own parser, and the error text
        // stays empty.
        QCOMPARE(doc, QJsonDocument::fromJson(text));
        QVERIFY(error.isEmpty());
    } else {
        QCOMPARE(name, repeated);
        QVERIFY(doc.isNull());
        // Only the beginning is compared, as the message may go on after the name.
        QVERIFY2(error.startsWith(QStringLiteral("the name \"%1\" is given twice").arg(repeated)), qPrintable(error));
    }
}

void TestMyJsonModbusDevReaders::deviceType_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("error");
    const QString untouched = QStringLiteral("before");
    const QString notObject = QStringLiteral("Unable to parse JSON as it is not an object !");
    QTest::newRow("array") << QByteArray("[1, 2]") << 0 << notObject;
    // An object without members is refused with the same message as an array.
    QTest::newRow("empty object") << QByteArray("{}") << 0 << notObject;
    QTest::newRow("no type") << QByteArray(R"({"name": "x"})") << 0 << "Missing type of the device !";
    QTest::newRow("lower case") << QByteArray(R"({"type": "airco"})") << 0
                                << "Unable to convert ModBus device type (airco) !";
    // A type that is no text reads as an empty one, which leaves nothing between the parentheses
    // of the message.
    QTest::newRow("number") << QByteArray(R"({"type": 1})") << 0 << "Unable to convert ModBus device type () !";
    QTest::newRow("Battery") << QByteArray(R"({"type": "Battery"})") << int(D::DevBattery) << untouched;
    QTest::newRow("Airco") << QByteArray(R"({"type": "Airco"})") << int(D::DevAirco) << untouched;
}

void TestMyJsonModbusDevReaders::deviceType()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    QFETCH(QString, error);
    // The text set beforehand shows whether the reader touched it: on success it has to be
    // "before" still, on failure it is replaced.
    QString message = QStringLiteral("before");
    QCOMPARE(int(MyJsonModbusDevParser::getDeviceType(document(text), message)), type);
    QCOMPARE(message, error);
}

void TestMyJsonModbusDevReaders::header_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    // Ends in a comma, so that a row can add the address and the link settings directly behind it.
    const QByteArray base = R"("name": "Meter", "type": "Energy", )";
    QTest::newRow("array") << QByteArray("[]") << false << "Unable to parse JSON as it is not an object !";
    QTest::newRow("empty object") << QByteArray("{}") << false << "Unable to parse JSON as it is not an object !";
    QTest::newRow("no name") << describe(R"("type": "Energy", "address": 1, )" + kSerialConfig) << false
                             << "Missing name of the device !";
    QTest::newRow("no type") << describe(R"("name": "x", "address": 1, )" + kSerialConfig) << false
                             << "Missing type of the device !";
    QTest::newRow("unknown type") << describe(R"("name": "x", "type": "airco", "address": 1, )" + kSerialConfig)
                                  << false << "Unable to convert ModBus device type (airco) !";
    QTest::newRow("no address") << describe(base + kSerialConfig) << false << "Missing address of the device !";
    // a cut or a text taken as 0 would address another device on the line
    QTest::newRow("address 300") << describe(base + R"("address": 300, )" + kSerialConfig) << false
                                 << "address value out of range !";
    QTest::newRow("address -1") << describe(base + R"("address": -1, )" + kSerialConfig) << false
                                << "address value out of range !";
    QTest::newRow("address as text") << describe(base + R"("address": "12", )" + kSerialConfig) << false
                                     << "address value out of range !";
    QTest::newRow("address null") << describe(base + R"("address": null, )" + kSerialConfig) << false
                                  << "address value out of range !";
    // The message has two lines: the one from the reader of the link settings, then the one the
    // header reader adds below it.
    QTest::newRow("no config") << describe(base + R"("address": 1)") << false
                               << "config.type key not found !\nUnable to extract comm settings from JSON !";
    QTest::newRow("unknown link type")
        << describe(base + R"("address": 1, "config": {"type": "rtu"})") << false
        << "config.type contains unexpected value ! rtu\nUnable to extract comm settings from JSON !";
    // Simulation registers are optional, and a bad one doesn't refuse the header: the result is
    // true and the text is empty.
    QTest::newRow("malformed simulation registers")
        << describe(base + R"("address": 1, "simulRegs": [{"name": "a"}], )" + kSerialConfig) << true << "";
    // This row reads address 0; the highest one, 255, is read in headerValues().
    QTest::newRow("lowest and highest address") << describe(base + R"("address": 0, )" + kSerialConfig) << true << "";
}

void TestMyJsonModbusDevReaders::header()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    MyJsonModbusDevGen dev;
    QString message = QStringLiteral("before");
    QCOMPARE(MyJsonModbusDevParser::extractHeader(document(text), dev, message), ok);
    QCOMPARE(message, error);
    // QString compares a null text as equal to an empty one, so the comparison above can't tell
    // them apart. On success the text must be empty but not null.
    if (ok)
        QVERIFY(!message.isNull());
}

void TestMyJsonModbusDevReaders::headerValues()
{
    MyJsonModbusDevGen dev;
    QString error;
    // The address 255 is the highest that is accepted; 300 is refused in the rows of header().
    QVERIFY(MyJsonModbusDevParser::extractHeader(
        document(describe(R"("name": "Meter", "description": "hall", "type": "Generic", "address": 255,
                           "simulRegs": [{"name": "r", "description": "d", "type": "InputReg", "address": 3}], )"
                        + kSerialConfig)),
        dev, error));
    QCOMPARE(dev.getName(), QStringLiteral("Meter"));
    QCOMPARE(dev.getDescription(), QStringLiteral("hall"));
    QCOMPARE(int(dev.getType()), int(D::DevGeneric));
    QCOMPARE(int(dev.getAddress()), 255);
    QCOMPARE(dev.getComCfg().baudrate, 9600);
    // Parity none is stored as 0, where a fresh record has 2 for even.
    QCOMPARE(dev.getComCfg().parity, 0);
    QCOMPARE(dev.getSimulRegs().size(), 1);
    QCOMPARE(dev.getSimulRegs().at(0).address, quint16(3));

    // a name that is no text is taken as empty; description and simulation
    // registers are optional
    MyJsonModbusDevGen other;
    // A name of the wrong type is not the same as a missing one: the number 5 is accepted and
    // gives an empty name, while a description without the key is refused.
    QVERIFY(MyJsonModbusDevParser::extractHeader(
        document(describe(R"("name": 5, "type": "Energy", "address": 1, )" + kSerialConfig)), other, error));
    QVERIFY(other.getName().isEmpty());
    QVERIFY(other.getDescription().isEmpty());
    QVERIFY(other.getSimulRegs().isEmpty());
}

void TestMyJsonModbusDevReaders::comConfig_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    // type, baud rate, data bits, stop bits, parity, port
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QString>("host");
    const QString untouched = QStringLiteral("before");
    // The fields of a fresh record. A row that expects them demands that nothing was written
    // before the failure.
    const QList<int> initial{0, 19200, 8, 1, 2, 65535};

    // The link type and the parity are read without regard to case: "SERIAL" gives 0 and "Odd"
    // gives 3. The port is not read for a serial link and keeps 65535.
    QTest::newRow("serial in capitals")
        << QByteArray(R"({"type": "SERIAL", "param": {"baudrate": 9600, "databits": 7, "stopbits": 2, "parity": "Odd"}})")
        << true << untouched << QList<int>{0, 9600, 7, 2, 3, 65535} << "";
    // A tcp link sets the type to 1 and reads host and port, leaving the serial fields at their
    // defaults.
    QTest::newRow("tcp keeps the serial values")
        << QByteArray(R"({"type": "Tcp", "param": {"host": "10.0.0.7", "port": 1502}})") << true << untouched
        << QList<int>{1, 19200, 8, 1, 2, 1502} << "10.0.0.7";
    // A number given as text, or with a fraction, is not refused but becomes 0, and 3 stop bits
    // pass as they are. The serial values are thus required to be present, not to make sense.
    QTest::newRow("texts and fractions read as 0")
        << QByteArray(R"({"type": "serial", "param": {"baudrate": "9600", "databits": 7.9, "stopbits": 3, "parity": "NONE"}})")
        << true << untouched << QList<int>{0, 0, 0, 3, 0, 65535} << "";
    // An empty host is accepted, and a port given as text becomes 0. This differs from a number
    // outside 16 bits, which is refused in the last rows.
    QTest::newRow("empty host, port as text")
        << QByteArray(R"({"type": "tcp", "param": {"host": "", "port": "502"}})") << true << untouched
        << QList<int>{1, 19200, 8, 1, 2, 0} << "";
    QTest::newRow("highest port") << QByteArray(R"({"type": "tcp", "param": {"host": "h", "port": 65535}})") << true
                                  << untouched << QList<int>{1, 19200, 8, 1, 2, 65535} << "h";

    QTest::newRow("absent") << QByteArray() << false << "config.type key not found !" << initial << "";
    QTest::newRow("a text") << QByteArray(R"("serial")") << false << "config.type key not found !" << initial << "";
    QTest::newRow("type not a text") << QByteArray(R"({"type": 1})") << false << "config.type key not a string !"
                                     << initial << "";
    // an unknown link would otherwise import a serial device at 19200-8E1
    QTest::newRow("unknown type") << QByteArray(R"({"type": "rtu"})") << false
                                  << "config.type contains unexpected value ! rtu" << initial << "";
    // The blank is not trimmed before the comparison. The message shows two blanks in a row, one
    // of its own and one from the value.
    QTest::newRow("type after a blank") << QByteArray(R"({"type": " serial", "param": {}})") << false
                                        << "config.type contains unexpected value !  serial" << initial << "";
    QTest::newRow("serial without param") << QByteArray(R"({"type": "serial"})") << false
                                          << "config.param.baudrate key not found !" << initial << "";
    // Fields are stored one at a time, so a failure leaves those read before it: 4800 and 7 are
    // kept while the stop bits still have their default 1. After a false result the record may be
    // a mixture and must not be used.
    QTest::newRow("serial without stop bits")
        << QByteArray(R"({"type": "serial", "param": {"baudrate": 4800, "databits": 7, "parity": "even"}})") << false
        << "config.param.stopbits key not found !" << QList<int>{0, 4800, 7, 1, 2, 65535} << "";
    QTest::newRow("parity mark")
        << QByteArray(R"({"type": "serial", "param": {"baudrate": 4800, "databits": 8, "stopbits": 1, "parity": "mark"}})")
        << false << "config.param.parity contains unexpected value ! mark" << QList<int>{0, 4800, 8, 1, 2, 65535}
        << "";
    QTest::newRow("parity as number")
        << QByteArray(R"({"type": "serial", "param": {"baudrate": 4800, "databits": 8, "stopbits": 1, "parity": 0}})")
        << false << "config.param.parity key not a string !" << QList<int>{0, 4800, 8, 1, 2, 65535} << "";
    QTest::newRow("tcp without param") << QByteArray(R"({"type": "tcp"})") << false
                                       << "config.param.host key not found !" << QList<int>{1, 19200, 8, 1, 2, 65535}
                                       << "";
    QTest::newRow("host as number") << QByteArray(R"({"type": "tcp", "param": {"host": 5, "port": 1}})") << false
                                    << "config.param.host key not a string !" << QList<int>{1, 19200, 8, 1, 2, 65535}
                                    << "";
    // The host is stored before the port is looked at, so "h" remains although the reading fails.
    QTest::newRow("no port") << QByteArray(R"({"type": "tcp", "param": {"host": "h"}})") << false
                             << "config.param.port key not found !" << QList<int>{1, 19200, 8, 1, 2, 65535} << "h";
    // cutting to 16 bits would reach another service (70000 -> 4464, -1 -> 65535)
    QTest::newRow("port 70000") << QByteArray(R"({"type": "tcp", "param": {"host": "h", "port": 70000}})") << false
                                << "config.param.port value out of range !" << QList<int>{1, 19200, 8, 1, 2, 65535}
                                << "h";
    QTest::newRow("port -1") << QByteArray(R"({"type": "tcp", "param": {"host": "h", "port": -1}})") << false
                             << "config.param.port value out of range !" << QList<int>{1, 19200, 8, 1, 2, 65535}
                             << "h";
}

void TestMyJsonModbusDevReaders::comConfig()
{
    QFETCH(QByteArray, config);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QList<int>, fields);
    QFETCH(QString, host);
    // Each row needs a fresh record, since the expected fields include the defaults of those that
    // were not read.
    MyJsonModbusComCfg cfg;
    QString message = QStringLiteral("before");
    QCOMPARE(MyJsonComCfgParser::extractFromJson(json(config), cfg, message), ok);
    QCOMPARE(message, error);
    // The fields are listed in the order of the table's column; the extra parentheses protect the
    // commas from the macro.
    QCOMPARE((QList<int>{cfg.type, cfg.baudrate, cfg.databits, cfg.stopbits, cfg.parity, cfg.port}), fields);
    QCOMPARE(cfg.host, host);
}

void TestMyJsonModbusDevReaders::simulationRegisters_data()
{
    QTest::addColumn<QByteArray>("array");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    // address, range minimum, range maximum, value, count of registers read
    QTest::addColumn<QList<int>>("first");

    const QByteArray reg = R"("name": "r", "description": "d", "type": "HoldingReg")";
    QTest::newRow("empty array") << QByteArray("[]") << true << "" << QList<int>();
    // Absent registers, or an object in place of the array, count as an empty list and succeed.
    // The error text is emptied in these cases as well.
    QTest::newRow("absent") << QByteArray() << true << "" << QList<int>();
    QTest::newRow("object") << QByteArray(R"({"a": 1})") << true << "" << QList<int>();
    QTest::newRow("no description") << QByteArray(R"([{"name": "r", "type": "HoldingReg", "address": 1}])") << false
                                    << "description key not found !" << QList<int>();
    // An element that is no object behaves like an empty one, so the first key that is looked for,
    // the name, is reported as missing.
    QTest::newRow("element not an object") << QByteArray("[3]") << false << "name key not found !" << QList<int>();
    QTest::newRow("type in lower case")
        << QByteArray(R"([{"name": "r", "description": "d", "type": "holdingreg", "address": 1}])") << false
        << "type is not an expected value !" << QList<int>();
    // A range may be left out, but when it is given it must be an array of two items.
    QTest::newRow("range of one") << "[{" + reg + R"(, "address": 1, "range": [1]}])" << false
                                  << "range key has not 2 items !" << QList<int>();
    QTest::newRow("range not an array") << "[{" + reg + R"(, "address": 1, "range": 5}])" << false
                                        << "range key not an array !" << QList<int>();
    // the file keeps a name up to its NUL: the register would come back as "m"
    QTest::newRow("NUL in the name")
        << QByteArray(R"([{"name": "m\u0000b_a", "description": "d", "type": "HoldingReg", "address": 1}])") << false
        << "name of register \"m\\0b_a\" holds a NUL character !" << QList<int>();
    // simulation registers are never sent to a device: the cuts stay
    QTest::newRow("cut values") << "[{" + reg + R"(, "address": 65536, "range": [100, 10], "value": -1}])" << true
                                << "" << QList<int>{0, 100, 10, 65535, 1};
    // The address and both ends of the range are texts here and read as 0, so the range becomes 0
    // to 0 and not the default.
    QTest::newRow("texts as 0") << "[{" + reg + R"(, "address": "7", "range": ["a", "b"]}])" << true << ""
                                << QList<int>{0, 0, 0, 0, 1};
    QTest::newRow("defaults") << "[{" + reg + R"(, "address": 40001}])" << true << ""
                              << QList<int>{40001, 0, 65535, 0, 1};
}

void TestMyJsonModbusDevReaders::simulationRegisters()
{
    QFETCH(QByteArray, array);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QList<int>, first);
    Regs regs;
    QString message = QStringLiteral("before");
    QCOMPARE(MyJsonModbusRegParser::extractFromJson(json(array), regs, message), ok);
    QCOMPARE(message, error);
    // An empty list of fields means that no register may have been stored. Returning here also
    // keeps at(0) below from reaching into an empty list.
    if (first.isEmpty()) {
        QVERIFY(regs.isEmpty());
        return;
    }
    const MyJsonModbusReg &reg = regs.at(0);
    QCOMPARE((QList<int>{reg.address, reg.range.first, reg.range.second, reg.value, regs.size()}), first);
    // a plain register reads neither access, format nor count
    QCOMPARE(int(reg.access), 0);
    QCOMPARE(int(reg.format), 1);
    QCOMPARE(int(reg.nbrItem), 1);
}

void TestMyJsonModbusDevReaders::simulationRegisterStopsAtTheFirstBadOne()
{
    Regs regs;
    QString message;
    // The first element is good in spite of its number for a name, which reads as empty. The third
    // lacks its address and ends the reading, so the fourth is not looked at although it is
    // complete.
    QVERIFY(!MyJsonModbusRegParser::extractFromJson(
        json(R"([{"name": 5, "description": "", "type": "CoilReg", "address": 1},
                 {"name": "b", "description": "", "type": "InputReg", "address": 2},
                 {"name": "c", "description": "", "type": "InputReg"},
                 {"name": "d", "description": "", "type": "InputReg", "address": 4}])"),
        regs, message));
    QCOMPARE(message, QStringLiteral("address key not found !"));
    // The two registers read before the failure stay in the caller's list.
    QCOMPARE(regs.size(), 2);
    QVERIFY(regs.at(0).name.isEmpty());
    QCOMPARE(regs.at(1).name, QStringLiteral("b"));
}

void TestMyJsonModbusDevReaders::scriptRegisters_data()
{
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("error");   // empty: read
    // type, address, access, format, count
    QTest::addColumn<QList<int>>("fields");
    QTest::addColumn<QString>("description");

    // Without further keys the access and format follow from the register type: a coil gets access
    // 0, which is read-write, and format 0, while a holding or input register gets format 1.
    QTest::newRow("coil defaults") << QByteArray(R"({"name": "mb_a", "type": "CoilReg", "address": 3})") << ""
                                   << QList<int>{3, 3, 0, 0, 1} << "";
    // An input register can't be written over Modbus, so its access defaults to 1.
    QTest::newRow("input register is read only")
        << QByteArray(R"({"name": "mb_a", "type": "InputReg", "address": 40001, "description": "t"})") << ""
        << QList<int>{2, 40001, 1, 1, 1} << "t";
    // An access that is spelled out wins over the default of the type, even for a discrete input.
    QTest::newRow("discrete input made read-write")
        << QByteArray(R"({"name": "mb_a", "type": "DiscreteReg", "address": 1, "access": "rw"})") << ""
        << QList<int>{4, 1, 0, 0, 1} << "";
    // 300 items show that the count is not held in 8 bits.
    QTest::newRow("extension, float, 300 items")
        << QByteArray(R"({"name": "mb_a", "type": "ExtensionReg", "address": 1, "format": "F32-IEEE", "nbrItem": 300})")
        << "" << QList<int>{5, 1, 0, 4, 300} << "";
    // As with the simulation registers, an address given as text reads as 0 and is accepted;
    // numbers outside 16 bits are refused here.
    QTest::newRow("address as text") << QByteArray(R"({"name": "mb_a", "type": "HoldingReg", "address": "9"})") << ""
                                     << QList<int>{1, 0, 0, 1, 1} << "";
    QTest::newRow("highest address and count")
        << QByteArray(R"({"name": "mb_a", "type": "HoldingReg", "address": 65535, "nbrItem": 65535, "access": "wo"})")
        << "" << QList<int>{1, 65535, 2, 1, 65535} << "";

    // The messages of this reader end in a line feed, so that further ones can follow; the one for
    // a missing address doesn't, and the rows state both forms exactly.
    QTest::newRow("no name") << QByteArray(R"({"type": "CoilReg", "address": 3})") << "name key not found !\n"
                             << QList<int>() << "";
    QTest::newRow("NUL in the name") << QByteArray(R"({"name": "m\u0000b_a", "type": "HoldingReg", "address": 3})")
                                     << "name of register \"m\\0b_a\" holds a NUL character !\n" << QList<int>()
                                     << "";
    QTest::newRow("not an object") << QByteArray("[]") << "name key not found !\n" << QList<int>() << "";
    QTest::newRow("no type") << QByteArray(R"({"name": "a", "address": 3})") << "type key not found !\n"
                             << QList<int>() << "";
    // The refused word is repeated in the message. For a type that is no text, as in the next row,
    // the parentheses stay empty.
    QTest::newRow("type in lower case") << QByteArray(R"({"name": "a", "type": "holdingreg", "address": 3})")
                                        << "type is not an expected value (holdingreg) !\n" << QList<int>() << "";
    QTest::newRow("type as number") << QByteArray(R"({"name": "a", "type": 1, "address": 3})")
                                    << "type is not an expected value () !\n" << QList<int>() << "";
    QTest::newRow("no address") << QByteArray(R"({"name": "a", "type": "CoilReg"})") << "address key not found !"
                                << QList<int>() << "";
    // Access words are compared with their case: "rw" is accepted and "RW" is not.
    QTest::newRow("unknown access") << QByteArray(R"({"name": "a", "type": "CoilReg", "address": 1, "access": "RW"})")
                                    << "access is not an expected value (RW) !\n" << QList<int>() << "";
    QTest::newRow("format in lower case")
        << QByteArray(R"({"name": "a", "type": "HoldingReg", "address": 1, "format": "s16"})")
        << "format is not an expected value (s16) !\n" << QList<int>() << "";
    // cutting would make the script read or write another register
    QTest::newRow("address 65536") << QByteArray(R"({"name": "a", "type": "HoldingReg", "address": 65536})")
                                   << "address value out of range !\n" << QList<int>() << "";
    QTest::newRow("address -1") << QByteArray(R"({"name": "a", "type": "HoldingReg", "address": -1})")
                                << "address value out of range !\n" << QList<int>() << "";
    QTest::newRow("70000 items") << QByteArray(R"({"name": "a", "type": "HoldingReg", "address": 1, "nbrItem": 70000})")
                                 << "nbrItem value out of range !\n" << QList<int>() << "";
}

void TestMyJsonModbusDevReaders::scriptRegisters()
{
    QFETCH(QByteArray, element);
    QFETCH(QString, error);
    QFETCH(QList<int>, fields);
    QFETCH(QString, description);
    Regs regs;
    // The text that is already there shows that an error is appended and not written over it.
    QString message = QStringLiteral("caller: ");
    // The row gives a single element; the reader expects the whole array.
    const bool ok = MyJsonModbusLuaRegParser::extractFromJson(json("[" + element + "]"), regs, message);
    QCOMPARE(ok, error.isEmpty());
    if (!ok) {
        QCOMPARE(message, "caller: " + error);
        QVERIFY(regs.isEmpty());
        return;
    }
    // Success empties the text, including what the caller had put there. A caller that collects
    // messages has to save them before the call.
    QCOMPARE(message, QString());
    QCOMPARE(regs.size(), 1);
    const MyJsonModbusReg &reg = regs.at(0);
    QCOMPARE((QList<int>{reg.type, reg.address, reg.access, reg.format, reg.nbrItem}), fields);
    QCOMPARE(reg.description, description);
    // The name isn't a column of the table, so each row that is read successfully must use mb_a.
    QCOMPARE(reg.name, QStringLiteral("mb_a"));
}

void TestMyJsonModbusDevReaders::scriptRegistersAppendToTheCallersText()
{
    Regs regs;
    QString message = QStringLiteral("earlier\n");
    QVERIFY(!MyJsonModbusLuaRegParser::extractFromJson(
        json(R"([{"name": "a", "type": "CoilReg", "address": 1}, {"name": "b", "type": "CoilReg", "address": 2},
                 {"name": "c", "type": "CoilReg"}])"),
        regs, message));
    // The earlier line is kept in front, and the two registers ahead of the faulty one remain in
    // the list.
    QCOMPARE(message, QStringLiteral("earlier\naddress key not found !"));
    QCOMPARE(regs.size(), 2);

    // An empty array, an absent key and an object all succeed with no registers, and all three
    // erase the caller's text.
    for (const QByteArray &empty : {QByteArray("[]"), QByteArray(), QByteArray("{}")}) {
        Regs none;
        QString text = QStringLiteral("earlier");
        QVERIFY(MyJsonModbusLuaRegParser::extractFromJson(json(empty), none, text));
        QVERIFY(none.isEmpty());
        QCOMPARE(text, QString());
    }
}

// An unknown word gives a value that is also a regular one in two of the three lookups: access
// falls back to 0, which is read-write, and format to 1, the default. Only the flag tells a
// refusal from a real match.
void TestMyJsonModbusDevReaders::textLookups()
{
    bool ok = true;
    QCOMPARE(MyJsonModbusRegParser::regTypeFromText(QStringLiteral("DiscreteReg"), &ok), 4);
    QVERIFY(ok);
    // The register words are matched whole: "Coil" is not taken for "CoilReg".
    QCOMPARE(MyJsonModbusRegParser::regTypeFromText(QStringLiteral("Coil"), &ok), 0);
    QVERIFY(!ok);
    QCOMPARE(int(MyJsonModbusRegParser::accessFromText(QStringLiteral("wo"), &ok)), 2);
    QVERIFY(ok);
    QCOMPARE(int(MyJsonModbusRegParser::accessFromText(QStringLiteral(" ro"), &ok)), 0);
    QVERIFY(!ok);
    QCOMPARE(int(MyJsonModbusRegParser::formatFromText(QStringLiteral("S32-2143"), &ok)), 3);
    QVERIFY(ok);
    QCOMPARE(int(MyJsonModbusRegParser::formatFromText(QStringLiteral("f32-ieee"), &ok)), 1);
    QVERIFY(!ok);
    // The flag may be left out, here for a word that is known.
    QCOMPARE(int(MyJsonModbusRegParser::formatFromText(QStringLiteral("raw"))), 5);
}

void TestMyJsonModbusDevReaders::scriptSection_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    // modbus2ov script, vars, return information; ov2modbus script, vars, return information
    QTest::addColumn<QList<QByteArray>>("texts");
    QTest::addColumn<int>("regs");   // -1: nothing stored

    // One good register, put in front by the rows that test the other keys, because a section
    // without modbusRegs is refused at once.
    const QByteArray regs = R"("modbusRegs": [{"name": "mb_a", "type": "HoldingReg", "address": 1}])";
    const QList<QByteArray> none{"", "", "", "", "", ""};
    QTest::newRow("registers only") << "{" + regs + "}" << true << "" << none << 1;
    // Only the presence of the key is required. A value that is no array succeeds and leaves an
    // empty register list.
    QTest::newRow("registers not an array") << QByteArray(R"({"modbusRegs": 5})") << true << "" << none << 0;
    QTest::newRow("no registers") << QByteArray("{}") << false << "Missing modbusRegs node !\n" << none << -1;
    // The register reader's own message comes first, then the line that names the section's key.
    QTest::newRow("bad register")
        << QByteArray(R"({"modbusRegs": [{"name": "a", "type": "Holding", "address": 1}]})") << false
        << "type is not an expected value (Holding) !\nUnable to extract modbusRegs node !\n" << none << -1;
    // The lines are joined with line feeds and the whole text is trimmed at its ends. The blanks
    // before "return" are inside the text and survive; those behind it go, along with the empty
    // last line. As the script already starts with the marker, nothing is put in front of it, and
    // constants that are null count as empty.
    QTest::newRow("script with the marker")
        << "{" + regs + R"(, "modbus2ov": ["--ovdev", "  return 1  ", ""], "modbus2ovConst": null})" << true << ""
        << QList<QByteArray>{"--ovdev\n  return 1", "", "", "", "", ""} << 1;
    // A script without the marker is put together from the marker, the constants and then the
    // body, in that order, because a Lua local must be declared before the lines that use it. The
    // constants are stored on their own as well.
    QTest::newRow("script without the marker gets it and its constants")
        << "{" + regs
               + R"(, "modbus2ov": ["local v = ...", "return v"], "modbus2ovConst": ["local A = 1", "local B = 2"],
                   "modbus2ovRetInfo": ["  the value  "]})"
        << true << ""
        << QList<QByteArray>{"--ovdev\nlocal A = 1\nlocal B = 2\nlocal v = ...\nreturn v", "local A = 1\nlocal B = 2",
                             "the value", "", "", ""}
        << 1;
    // An empty array still gives a script, consisting of the marker alone. This differs from
    // leaving the key out, which stores no script.
    QTest::newRow("empty script") << "{" + regs + R"(, "modbus2ov": [], "modbus2ovConst": []})" << true << ""
                                  << QList<QByteArray>{"--ovdev", "", "", "", "", ""} << 1;
    // The marker counts only at the very start of the text. With a blank before it the script is
    // treated as unmarked and gets a second marker in front.
    QTest::newRow("marker after a blank")
        << "{" + regs + R"(, "modbus2ov": [" --ovdev", "return 1"], "modbus2ovConst": []})" << true << ""
        << QList<QByteArray>{"--ovdev\n --ovdev\nreturn 1", "", "", "", "", ""} << 1;
    // A line that is no text becomes an empty line and is not dropped, so the lines after it keep
    // their numbers.
    QTest::newRow("number line is empty")
        << "{" + regs + R"(, "modbus2ov": ["--ovdev", 5, "return 1"], "modbus2ovConst": []})" << true << ""
        << QList<QByteArray>{"--ovdev\n\nreturn 1", "", "", "", "", ""} << 1;
    // Missing return information for ov2modbus is reported in the text, but the section is still
    // accepted: a message doesn't mean failure here, so the result has to be checked. The
    // constants are not copied into the script, because it carries the marker.
    QTest::newRow("ov2modbus without return information")
        << "{" + regs + R"(, "ov2modbus": ["--ovdev", "return ..."], "ov2modbusConst": ["local ON = 1"]})" << true
        << "Missing ov2modbusRetInfo node !\n"
        << QList<QByteArray>{"", "", "", "--ovdev\nreturn ...", "local ON = 1", ""} << 1;
    QTest::newRow("both directions")
        << "{" + regs
               + R"(, "modbus2ov": ["return 1"], "modbus2ovConst": [], "ov2modbus": ["return 2"],
                   "ov2modbusConst": [], "ov2modbusRetInfo": ["regs", "written"]})"
        << true << ""
        << QList<QByteArray>{"--ovdev\nreturn 1", "", "", "--ovdev\nreturn 2", "", "regs\nwritten"} << 1;
    // A failure in the modbus2ov part leaves the registers unstored too, although they were read
    // without error.
    QTest::newRow("modbus2ov null") << "{" + regs + R"(, "modbus2ov": null})" << false
                                    << "Missing modbus2ov node is not an array !\n" << none << -1;
    // Once a script is given, its constants must be present, at least as null or as an empty
    // array.
    QTest::newRow("modbus2ov without constants") << "{" + regs + R"(, "modbus2ov": ["return 1"]})" << false
                                                 << "Missing modbus2ovConst node !\n" << none << -1;
}

void TestMyJsonModbusDevReaders::scriptSection()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QList<QByteArray>, texts);
    QFETCH(int, regs);
    MyJsonModbusDevGen dev;
    // Two IOs are added so that the section can go to index 1 and index 0 can be checked for
    // strays afterwards.
    dev.addIo(D::IoRelay);
    dev.addIo(D::IoRelay);
    const D::LuaScriptType role = D::LuaRelayState;
    QString message;
    QCOMPARE(MyJsonModbusLuaScriptParser::extractFromJson(json(section).toObject(), role, dev, D::IoRelay, 1, message),
             ok);
    QCOMPARE(message, error);
    const QList<QByteArray> stored{dev.getLuaMb2ovScript(D::IoRelay, 1, role), dev.getLuaMb2ovVars(D::IoRelay, 1, role),
                                   dev.getLuaMb2ovRetinfo(D::IoRelay, 1, role), dev.getLuaOv2mbScript(D::IoRelay, 1, role),
                                   dev.getLuaOv2mbVars(D::IoRelay, 1, role), dev.getLuaOv2mbRetinfo(D::IoRelay, 1, role)};
    QCOMPARE(stored, texts);
    // The table's -1 stands for a section that stored nothing; the getter gives an empty list for
    // that as well as for stored empty registers, so both are compared with 0.
    QCOMPARE(dev.getLuaMbRegs(D::IoRelay, 1, role).size(), qMax(regs, 0));
    // nothing went to the other IO of the kind
    QVERIFY(dev.getLuaMbRegs(D::IoRelay, 0, role).isEmpty());
}

void TestMyJsonModbusDevReaders::scriptSectionKeepsWhatWasStoredBeforeAFailure()
{
    MyJsonModbusDevGen dev;
    dev.addIo(D::IoRelay);
    // Reading the registers empties this text, so only the message that is written afterwards
    // remains.
    QString message = QStringLiteral("lost on success of the registers");
    // The ov2modbus value is a text and not an array. By the time this is found, the registers and
    // the whole modbus2ov part are already in the device, and they stay there.
    QVERIFY(!MyJsonModbusLuaScriptParser::extractFromJson(
        json(R"({"modbusRegs": [{"name": "mb_a", "type": "CoilReg", "address": 1}],
                 "modbus2ov": ["return 1"], "modbus2ovConst": [], "ov2modbus": "return 2"})")
            .toObject(),
        D::LuaRelayState, dev, D::IoRelay, 0, message));
    QCOMPARE(message, QStringLiteral("Missing ov2modbus node is not an array !\n"));
    QCOMPARE(dev.getLuaMbRegs(D::IoRelay, 0, D::LuaRelayState).size(), 1);
    QCOMPARE(dev.getLuaMb2ovScript(D::IoRelay, 0, D::LuaRelayState), QByteArray("--ovdev\nreturn 1"));
}

void TestMyJsonModbusDevReaders::importedScriptsRunInTheEngine()
{
    MyJsonModbusDevGen dev;
    dev.addIo(D::IoRelay);
    QString message;
    // The script has no marker, so both constants are placed ahead of the body. Without them OV_ON
    // would be an undefined global and the script would return nil.
    QVERIFY(MyJsonModbusLuaScriptParser::extractFromJson(
        json(R"({"modbusRegs": [{"name": "mb_a", "type": "CoilReg", "address": 1}],
                 "modbus2ov": ["local mb_a = ...", "if mb_a == 1 then return OV_ON end", "return OV_OFF"],
                 "modbus2ovConst": ["local OV_ON = 255", "local OV_OFF = 0"]})")
            .toObject(),
        D::LuaRelayState, dev, D::IoRelay, 0, message));
    MyLuaEngine engine;
    // The script receives its inputs through "...", so the 1 arrives in mb_a, the comparison holds
    // and OV_ON, 255, is returned. The expected value is a double, as the constant comes back as a
    // Lua number.
    engine.addInput(QStringLiteral("mb_a"), quint32(1));
    QCOMPARE(engine.runScript(QString::fromUtf8(dev.getLuaMb2ovScript(D::IoRelay, 0, D::LuaRelayState))),
             QList<QVariant>{255.0});
}

QTEST_GUILESS_MAIN(TestMyJsonModbusDevReaders)
#include "tst_myjsonmodbusdevreaders.moc"
