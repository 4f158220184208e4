// Any text as a device script: the engine runs it in its runner and must
// answer within its time limit, with numbers and texts only, and go on
// running the next script; nothing a script does reaches this process.
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "myluaengine.h"
#include "myluascriptmarker.h"

using namespace FuzzSupport;

namespace {

MyLuaEngine &engine()
{
    static int argc = 1;
    static char name[] = "fuzz_luaengine";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static MyLuaEngine *shared = [] {
        auto *e = new MyLuaEngine;
        e->addInput(QStringLiteral("value"), qint32(7));
        e->addInput(QStringLiteral("text"), QStringLiteral("mb"));
        return e;
    }();
    return *shared;
}

void test(const uint8_t *data, size_t size)
{
    MyLuaEngine &lua = engine();
    const QString script = MyLuaScriptMarker::text() + QLatin1Char('\n') + QString::fromUtf8(bytesOf(data, size));
    QElapsedTimer clock;
    clock.start();
    const QList<QVariant> results = lua.runScript(script);
    // the limit, and what starting a fresh runner may add under the sanitizers
    if (clock.elapsed() > MyLuaEngine::kTimeLimitSeconds * 1000 + 3000)
        fail("a script ran past the time limit", bytesOf(data, size));
    for (const QVariant &value : results)
        if (value.type() != QVariant::Double && value.type() != QVariant::String)
            fail("a result is neither a number nor a text", bytesOf(data, size));
    if (lua.isRunning())
        fail("a run is still going after runScript returned");
    if (results.isEmpty() && lua.runScript(MyLuaScriptMarker::text() + QStringLiteral("\nreturn 1")) != QList<QVariant>{1.0})
        fail("the engine does not run the next script", bytesOf(data, size));
}

QList<QByteArray> seeds()
{
    return {
        "local value, text = ...\nreturn value * 2, text .. '!'",
        "local t = {}\nfor i = 1, 10 do t[i] = i end\nreturn #t, string.format('%d', t[3])",
        "return string.find('abcabc', '(b)(c)', 3), math.floor(2.5), os.time{year=2024, month=1, day=1}",
        "counter = (counter or 0) + 1\nreturn counter",
        "return pcall(error, {}), select('#', ...), load('return 6 * 7')()",
        "setmetatable({}, {__gc = function() error('in the finaliser') end})\nreturn 1",
        "return string.rep('ab', 1000, ','):gsub('a', '%%1')",
        "error('x', 2)",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
