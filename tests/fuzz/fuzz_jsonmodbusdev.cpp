// A JSON description of another maker's Modbus device as the import reads
// it: the type, both readers and the conversion into a module. Every script
// a reader keeps must begin with the marker line, so the engine runs it, and
// a conversion that succeeds must give one IO per IO the reader counted.
#include "fuzzsupport.h"

#include <QJsonDocument>

#include "IoObj/qbaseio.h"
#include "ModuleObj/myaircomodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "myluascriptmarker.h"
#include "ovjson.h"
#include "orvanta/myjsonmodbusdevtoovmodule.h"
#include "parser/myjsonmodbusdevaircoparser.h"
#include "parser/myjsonmodbusdevgenparser.h"
#include "parser/myjsonmodbusdevparser.h"

using namespace FuzzSupport;

namespace {

typedef MyJsonModbusDev D;

// Walks the IOs the device counts, kind by kind, and asks for the script of every role in both
// directions. Indexes run from 0 to count - 1, so a kind counted 2 is asked for 0 and 1, and a
// kind counted 0 is passed over.
void checkScripts(const MyJsonModbusDev &dev)
{
    const QByteArray marker(MyLuaScriptMarker::kText);
    for (auto it = dev.getIoCounts().constBegin(); it != dev.getIoCounts().constEnd(); ++it) {
        for (int index = 0; index < it.value(); ++index) {
            // The roles are walked as plain integers, so this relies on LuaTempMeas and LuaSerial
            // bounding the enum. A role numbered outside the two would go unchecked.
            for (int role = D::LuaTempMeas; role <= D::LuaSerial; ++role) {
                for (const QByteArray &script : {dev.getLuaMb2ovScript(it.key(), index, D::LuaScriptType(role)),
                                                 dev.getLuaOv2mbScript(it.key(), index, D::LuaScriptType(role))}) {
                    // An empty script passes, since a description need not fill every role for
                    // every IO.
                    if (!script.isEmpty() && !script.startsWith(marker))
                        fail("a stored script lacks the marker line", script);
                }
            }
        }
    }
}

// A document the reader refuses is an ordinary outcome and ends the check. Only an accepted one
// has its scripts checked and is then converted.
void airco(const QJsonDocument &doc)
{
    MyJsonModbusDevAirco dev;
    QString error;
    if (!MyJsonModbusDevAircoParser::extractFromJson(doc, dev, error))
        return;
    checkScripts(dev);
    MyAircoModbusModule *module = nullptr;
    if (MyJsonModbusDevToOvModule::jsonDevAircoToAircoModbusModule(dev, &module)) {
        // The count is fixed at four here, not summed from the description as generic() does.
        if (!module || module->getIoCount() != 4)
            fail("an air conditioner converts to another module");
    } else if (module) {
        fail("a failed conversion keeps the module it made");
    }
    // Reached after a failed conversion too, and the pointer is then null.
    QBaseModule::discard(module);
}

void generic(const QJsonDocument &doc)
{
    MyJsonModbusDevGen dev;
    QString error;
    if (!MyJsonModbusDevGenParser::extractFromJson(doc, dev, error))
        return;
    // Stricter than airco(): a successful read must also leave the message empty.
    if (!error.isEmpty())
        fail("a generic description reads with a message");
    checkScripts(dev);
    int counted = 0;
    // A kind the device does not list adds 0. Counts of 2, 1 and 1 give 4, so the module's IOs are
    // later asked for by 0 to 3.
    for (D::IoType kind : MyJsonModbusDevGenParser::ioKinds())
        counted += dev.getIoCounts().value(kind);
    MyGenModbusModule *module = nullptr;
    if (!MyJsonModbusDevToOvModule::jsonDevGenToGenModbusModule(dev, &module)) {
        if (module)
            fail("a failed conversion keeps the module it made");
        // Nothing to discard here, as the pointer was just found null.
        return;
    }
    if (module->getIoCount() != counted)
        fail("the module holds another number of IOs than the description");
    for (int index = 0; index < counted; ++index) {
        // The null test must come first, because the second half dereferences the same IO.
        if (!module->getIo(index) || module->getIo(index)->getIoIndex() != index)
            fail("IO numbers do not follow the description");
    }
    QBaseModule::discard(module);
}

// Both readers get every document, whatever type it states, so each also meets descriptions meant
// for the other.
void test(const uint8_t *data, size_t size)
{
    const QJsonDocument doc = OvJson::parse(bytesOf(data, size));
    QString error;
    // The type and the message are dropped; the call is made only to run the detection on this
    // input.
    MyJsonModbusDevParser::getDeviceType(doc, error);
    airco(doc);
    generic(doc);
}

QList<QByteArray> seeds()
{
    // A complete object, spliced in below wherever a role needs a script.
    const QByteArray section =
        R"({"modbusRegs": [{"name": "mb_a", "type": "HoldingReg", "address": 1, "format": "S32-4321"}],
            "modbus2ov": ["local mb_a = ...", "return mb_a"], "modbus2ovConst": ["local OV_ON = 1"],
            "modbus2ovRetInfo": ["value"], "ov2modbus": ["--ovdev", "return ..."], "ov2modbusConst": [],
            "ov2modbusRetInfo": ["written"]})";
    // Only a fragment: each seed using it supplies the opening brace before it and the comma after
    // it.
    const QByteArray header =
        R"("name": "Dev", "address": 3, "description": "seed",
           "config": {"type": "serial", "param": {"baudrate": 9600, "databits": 8, "stopbits": 1, "parity": "even"}},
           "simulRegs": [{"name": "s", "description": "d", "type": "InputReg", "address": 4, "range": [0, 9], "value": 2}])";
    // The generic seed lists two relays, so an index above 0 is tried. The last seed states a type
    // other than the first two and a tcp connection instead of a serial one.
    return {
        "{" + header + R"(, "type": "Airco",
            "temp": [{"param": {"hasAccurateMeasTemp": true, "minCoolTemp": 18}, "lua": {"tempMeas": )" + section
            + R"(, "tempSetpoint": )" + section + R"(, "tempMode": )" + section + R"(}}],
            "fan": [{"param": {"speedMax": 3}, "lua": {"fanSpeed": )" + section + R"(}}],
            "vanes": [{"param": {"posMax": 4, "hasOffState": true, "hasAutoState": false, "hasSwingState": true},
                       "lua": {"vanesPos": )" + section + R"(}}],
            "status": [{"param": {}, "lua": {"error": )" + section + R"(}}]})",
        "{" + header + R"(, "type": "Generic",
            "relay": [{"param": {}, "lua": {"relayState": )" + section + R"(}}, {"param": {}, "lua": {"relayState": )"
            + section + R"(}}],
            "analogIn": [{"param": {}, "lua": {"analog": )" + section + R"(}}],
            "elec": [{"param": {}, "lua": {"elecVoltL1": )" + section + R"(}}],
            "status": [{"param": {}, "lua": {"version": )" + section + R"(}}]})",
        R"({"name": "Tcp", "type": "Energy", "address": 1, "config": {"type": "tcp", "param": {"host": "10.0.0.2", "port": 502}}})",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
