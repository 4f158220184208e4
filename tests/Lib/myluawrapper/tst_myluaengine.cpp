/*
 * Runs Lua scripts through MyLuaEngine, which hands them to a separate runner process, and checks
 * results, error signals and the engine's state afterwards. Most tests wrap a body with script(),
 * call runScript(), which waits for the answer, and compare the returned values; two use
 * startScript() and the scriptFinished signal. Many then run another script on the same engine,
 * since a failure, a kill or a stop must leave it usable. Two tests replace the runner by a shell
 * script that sends prepared bytes, to reach answers a real one would not give. The last two check
 * the static register conversions, without any engine.
 */
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "logcapture.h"
#include "lua.hpp"
#include "myluaengine.h"
#include "myluascriptmarker.h"
#include "runawayscripts.h"

typedef QList<QVariant> Values;

// The interface module runs scripts with 32-bit Lua numbers: the engine must
// see the same model, or a script tested here behaves otherwise on the bus.
static_assert(sizeof(lua_Integer) == 4, "Lua integers must be 32 bits");
static_assert(sizeof(lua_Number) == 4, "Lua numbers must be single precision");

namespace {

// The engine refuses text that does not begin with the marker. The marker takes the first line, so
// a body's line numbers shift by one in Lua's error messages.
QString script(const QString &body)
{
    return MyLuaScriptMarker::text() + QLatin1Char('\n') + body;
}

// One answer of a runner, as the real runner frames it: a run number, then
// the results.
QByteArray answer(quint32 run, float number)
{
    MyLuaRunnerWire::Writer body;
    body.u32(run);
    body.u8(MyLuaRunnerWire::StatusResults);
    body.u32(1);
    body.u8(MyLuaRunnerWire::ResultNumber);
    body.f32(number);
    body.u32(0);
    // The framed string needs a name because data() points into it until QByteArray has copied the
    // bytes. The length is passed along since the frame contains zero bytes.
    const std::string framed = body.framed();
    return QByteArray(framed.data(), int(framed.size()));
}

// A runner that writes `answers` at once, whatever it is asked, then waits
// to be killed.
QString fakeRunner(const QTemporaryDir &dir, const QByteArray &answers)
{
    // An empty path tells the caller that a file could not be written; the tests check for it
    // before they start an engine.
    QFile bytes(dir.filePath(QStringLiteral("answers")));
    if (!bytes.open(QIODevice::WriteOnly) || bytes.write(answers) != answers.size())
        return QString();
    // Closing flushes the buffered bytes, so the script finds the whole answer when it runs.
    bytes.close();
    const QString path = dir.filePath(QStringLiteral("runner.sh"));
    QFile runner(path);
    if (!runner.open(QIODevice::WriteOnly))
        return QString();
    // The script finds the answers next to itself, whatever the working directory. With exec,
    // sleep takes the place of the shell, so killing the runner's process ends it and leaves no
    // child behind.
    runner.write("#!/bin/sh\ncat \"$(dirname \"$0\")/answers\"\nexec sleep 60\n");
    // Closed before it is run: Linux refuses to execute a file that is still open for writing.
    runner.close();
    runner.setPermissions(runner.permissions() | QFile::ExeOwner);
    return path;
}

} // namespace

class TestMyLuaEngine : public QObject
{
    Q_OBJECT
private slots:
    void numberModelIs32Bits();
    void returnedValues_data();
    void returnedValues();
    void failures_data();
    void failures();
    void inputsArriveAsSinglePrecision();
    void globalsAndInputsStayForTheNextRun();
    void ordinaryScriptsGiveTheirResultsRunAfterRun_data();
    void ordinaryScriptsGiveTheirResultsRunAfterRun();
    void anAnswerToAnEarlierRunIsNoAnswer();
    void runnerDroppedInItsOwnSignalEndsWithTheEngine();
    void sandboxLeavesOut_data();
    void sandboxLeavesOut();
    void loadTakesTextChunksOnly_data();
    void loadTakesTextChunksOnly();
    void runawayScriptsStopAndTheEngineStaysUsable_data();
    void runawayScriptsStopAndTheEngineStaysUsable();
    void stackStaysFlatOverManyRuns();
    void scriptsTheInterpreterCannotStopEndWithinTheBound_data();
    void scriptsTheInterpreterCannotStopEndWithinTheBound();
    void startedRunFinishesWithoutWaiting();
    void stoppedRunEndsAtOnce();
    void runnerIsFoundWhereTheBuildPutIt();
    void registerConversions();
    void registerConversionsNeedEnoughRegisters();
};

void TestMyLuaEngine::numberModelIs32Bits()
{
    QCOMPARE(int(sizeof(lua_Integer)), 4);
    QCOMPARE(int(sizeof(lua_Number)), 4);
    // sizeof covers the Lua headers this test is built with; the script below asks the runner
    // itself. With 64-bit numbers the sum would not wrap and the two decimal literals would
    // differ, giving zeros.
    MyLuaEngine engine;
    // integers wrap at 32 bits, and 0.1 is not a double
    QCOMPARE(engine.runScript(script("return (math.maxinteger + 1 == math.mininteger) and 1 or 0,\n"
                                     "(0.1 == 0.10000000149011612) and 1 or 0")),
             (Values{1.0, 1.0}));
}

void TestMyLuaEngine::returnedValues_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<Values>("expected");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("number and text") << "return 1, 'abc'" << Values{1.0, QStringLiteral("abc")} << QStringList();
    // Text that converts to a number comes back as a number, so a script cannot return the text
    // "12" as text.
    QTest::newRow("numeric text is a number") << "return '12'" << Values{12.0} << QStringList();
    QTest::newRow("0.1 in single precision") << "return 0.1" << Values{0.10000000149011612} << QStringList();
    // 16777217 is 2^24 + 1. It fits a 32-bit Lua integer, but the result travels in single
    // precision, which has no such value, and becomes 16777216.
    QTest::newRow("past 2^24 rounds") << "return 16777217" << Values{16777216.0} << QStringList();
    QTest::newRow("utf-8 text") << QString::fromUtf8("return 'été'") << Values{QString::fromUtf8("été")}
                                << QStringList();
    // An unusable value is skipped and reported, while the usable ones around it are still
    // returned. The list therefore gets shorter, and positions after the gap shift.
    QTest::newRow("nil between numbers is left out")
        << "return 1, nil, 2" << Values{1.0, 2.0} << QStringList{"Unexpected returned value : nilstack content"};
    QTest::newRow("boolean only") << "return true" << Values()
                                  << QStringList{"Unexpected returned value : booleanstack content"};
    QTest::newRow("table and function")
        << "return {}, 3, print" << Values{3.0}
        << QStringList{"Unexpected returned value : tablestack content",
                       "Unexpected returned value : functionstack content"};
}

void TestMyLuaEngine::returnedValues()
{
    QFETCH(QString, body);
    QFETCH(Values, expected);
    QFETCH(QStringList, errors);
    LogCapture log;
    MyLuaEngine engine;
    QSignalSpy spy(&engine, &MyLuaEngine::qLua_error);

    const Values values = engine.runScript(script(body));

    QCOMPARE(values, expected);
    // Equality alone is not enough: in Qt 5 a QVariant holding the int 1 equals one holding 1.0.
    // This pins the stored type.
    for (const QVariant &value : values)
        QVERIFY(value.type() == QVariant::Double || value.type() == QVariant::String);
    // One signal per unusable value, in the order of the return statement; getLastError() keeps
    // the last of them.
    QStringList signalled;
    for (const QList<QVariant> &args : qAsConst(spy))
        signalled << args.at(0).toString();
    QCOMPARE(signalled, errors);
    QCOMPARE(engine.getLastError(), errors.isEmpty() ? QString() : errors.last());
}

void TestMyLuaEngine::failures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");   // the whole text, or a part of it with a leading '~'
    QTest::addColumn<QString>("logged");

    const QString notGenerated = QStringLiteral("Error script has not been generated by Orvanta");
    // The marker has to match in case and stand at the very start; a single blank before it is
    // enough for a refusal. Signal and log carry the same text here.
    QTest::newRow("no marker") << "return 1" << notGenerated << notGenerated;
    QTest::newRow("marker in other case") << "--OVDEV\nreturn 1" << notGenerated << notGenerated;
    QTest::newRow("marker after a blank") << " " + script("return 1") << notGenerated << notGenerated;
    QTest::newRow("no return")
        << script("local x = 1")
        << "The Lua script does not return any values! Please, check your return statements."
        << "The Lua script does not return any values! Please, check your return statements.";
    QTest::newRow("syntax error on line 3")
        << script("local a = 1\nlocal b = = 2\nreturn a") << "~]:3:" << "Lua: Error while running script";
    QTest::newRow("table library is not opened")
        << script("local t = {}\ntable.insert(t, 1)\nreturn #t") << "~global 'table'" << "Script failed due to error : ";
    // A table has no text of its own, so the message states the type of the error object instead.
    QTest::newRow("error object that is no text")
        << script("error({})") << "(error object is a table value)" << "Script failed due to error : ";
}

void TestMyLuaEngine::failures()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QString, logged);
    LogCapture log;
    MyLuaEngine engine;
    QSignalSpy spy(&engine, &MyLuaEngine::qLua_error);

    // The text goes in as it is, without script(), because some rows are about the marker itself.
    QVERIFY(engine.runScript(text).isEmpty());

    // emitted before runScript returned, once
    QCOMPARE(spy.count(), 1);
    const QString signalled = spy.at(0).at(0).toString();
    QCOMPARE(signalled, engine.getLastError());
    // Part of the text is compared where the rest of the message comes from Lua, such as the chunk
    // name before the line number.
    if (error.startsWith(QLatin1Char('~')))
        QVERIFY2(signalled.contains(error.mid(1)), qPrintable(signalled));
    else
        QCOMPARE(signalled, error);
    QVERIFY2(log.containsPart(logged), qPrintable(log.messages().join('\n')));
}

void TestMyLuaEngine::inputsArriveAsSinglePrecision()
{
    MyLuaEngine engine;
    // 4294967295 needs 32 significant bits and single precision has 24, so it arrives as
    // 4294967296.
    engine.addInput(QStringLiteral("big"), quint32(4294967295u));
    engine.addInput(QStringLiteral("five"), qint32(5));
    engine.addInput(QStringLiteral("half"), 1.5f);
    // Inputs reach the script by position, in the order they were added, so an empty name does no
    // harm. The letter takes two bytes in UTF-8, hence #text is 2.
    engine.addInput(QString(), QString::fromUtf8("é"));

    // The integer 5 arrives as a float, so tostring() gives "5.0". The words appended to it keep
    // the result from being turned back into a number.
    const Values values = engine.runScript(
        script("local big, five, half, text = ...\n"
               "return big, tostring(five) .. ' as text', half, #text, text, select('#', ...)"));

    QCOMPARE(values, (Values{4294967296.0, QStringLiteral("5.0 as text"), 1.5, 2.0, QString::fromUtf8("é"), 4.0}));
}

void TestMyLuaEngine::globalsAndInputsStayForTheNextRun()
{
    MyLuaEngine engine;
    engine.addInput(QStringLiteral("x"), qint32(7));
    QCOMPARE(engine.runScript(script("counter = (counter or 0) + 1\nreturn counter, ...")), (Values{1.0, 7.0}));
    // The global counter survives from the first run, and the input 7 is passed again without a
    // second addInput().
    QCOMPARE(engine.runScript(script("counter = (counter or 0) + 1\nreturn counter, ...")), (Values{2.0, 7.0}));
}

void TestMyLuaEngine::ordinaryScriptsGiveTheirResultsRunAfterRun_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<Values>("expected");

    // what a script prints is no part of its answer, however much it prints,
    // and what is left in the output buffer of one run does not reach the next
    QTest::newRow("prints once") << "local value = ...\nprint('value', value)\nreturn value * 2" << Values{42.0};
    QTest::newRow("prints 100,000 lines") << "for i = 1, 100000 do print(i) end\nreturn 1" << Values{1.0};
    // Five lines of 1000 characters and a newline make 5005 bytes of output.
    QTest::newRow("prints what takes the buffer past its size")
        << "local line = string.rep('x', 1000)\nfor i = 1, 5 do print(line) end\nreturn #line" << Values{1000.0};
    QTest::newRow("prints megabytes") << "local s = string.rep('y', 1000000)\nfor i = 1, 20 do print(s) end\nreturn #s"
                                      << Values{1000000.0};
    QTest::newRow("prints through __tostring")
        << "local v = setmetatable({}, {__tostring = function() return 'meta' end})\nprint(v, nil, true, 1.5)\n"
           "return tostring(v)"
        << Values{QStringLiteral("meta")};
    // the base, string, math and os libraries, with a little looping
    QTest::newRow("base") << "local t, sum = {}, 0\nfor i = 1, 10 do t[i] = i * i end\n"
                             "for _, v in ipairs(t) do sum = sum + v end\n"
                             "local ok = pcall(error, 'no')\nprint(sum, ok)\n"
                             "return sum, #t, tonumber('12'), select('#', 1, 2, 3), ok and 1 or 0, type(next(t))"
                          << Values{385.0, 10.0, 12.0, 3.0, 0.0, QStringLiteral("number")};
    // The parentheses around gsub drop its second result, the number of replacements. find stands
    // last and keeps both of its results: "db" occupies positions 3 and 4 of "modbus".
    QTest::newRow("string") << "print(('%d'):format(7))\n"
                               "return string.format('[%5.1f]', 3.14159), ('abc'):upper(), string.rep('ab', 3, '-'), "
                               "string.byte('A'), (string.gsub('a,b,c', ',', ';')), string.find('modbus', 'db')"
                            << Values{QStringLiteral("[  3.1]"), QStringLiteral("ABC"), QStringLiteral("ab-ab-ab"),
                                      65.0, QStringLiteral("a;b;c"), 3.0, 4.0};
    QTest::newRow("math") << "local m = 0\nfor i = 1, 50 do m = math.max(m, i % 7) end\nprint(m)\n"
                             "return m, math.floor(7.9), math.abs(-2), math.fmod(7, 3), math.tointeger(8.0), "
                             "math.type(1)"
                          << Values{6.0, 7.0, 2.0, 1.0, 8.0, QStringLiteral("integer")};
    // The two times are subtracted inside Lua as integers; in single precision, values of that
    // size would be too coarse. Only the difference, 12 * 3600 = 43200, is returned. The "!" asks
    // for UTC, so the date does not depend on the time zone.
    QTest::newRow("os") << "print(os.clock())\n"
                           "return os.time{year = 2024, month = 1, day = 1, hour = 12} - "
                           "os.time{year = 2024, month = 1, day = 1, hour = 0}, os.date('!%Y-%m-%d', 0), "
                           "os.difftime(10, 4), type(os.clock())"
                        << Values{43200.0, QStringLiteral("1970-01-01"), 6.0, QStringLiteral("number")};
}

// Each script twice on one engine, both runs waited: each gets its own
// answer, whatever the script printed.
void TestMyLuaEngine::ordinaryScriptsGiveTheirResultsRunAfterRun()
{
    QFETCH(QString, body);
    QFETCH(Values, expected);
    LogCapture log;
    MyLuaEngine engine;
    // Given to each script as its argument; the first row doubles 21 to 42 and the other bodies
    // ignore it.
    engine.addInput(QStringLiteral("value"), qint32(21));
    QSignalSpy errors(&engine, &MyLuaEngine::qLua_error);
    QCOMPARE(engine.runScript(script(body)), expected);
    QCOMPARE(engine.runScript(script(body)), expected);
    // The two runs above expect equal values, so a late answer could pass unnoticed there. A
    // different result shows that the third run got its own answer.
    QCOMPARE(engine.runScript(script("return 'third'")), Values{QStringLiteral("third")});
    QVERIFY2(errors.isEmpty(), qPrintable(engine.getLastError()));
}

void TestMyLuaEngine::anAnswerToAnEarlierRunIsNoAnswer()
{
    QTemporaryDir dir;
    // The expected answer is numbered 1, the engine's first run. The answer for run 0 comes first,
    // so an engine that ignored run numbers would return 99.
    const QString runner = fakeRunner(dir, answer(0, 99.0f) + answer(1, 1.0f));
    QVERIFY(!runner.isEmpty());
    MyLuaEngine engine;
    engine.setRunnerProgram(runner);
    // The fake runner never executes this script; the 1.0 comes from the prepared answer.
    QCOMPARE(engine.runScript(script("return 1")), Values{1.0});
}

// A runner that answers what cannot be read is dropped from inside its own
// signal; the engine destroyed right after still ends it.
void TestMyLuaEngine::runnerDroppedInItsOwnSignalEndsWithTheEngine()
{
    QTemporaryDir dir;
    // The explicit length of 6 is needed because the literal contains zero bytes, at which a plain
    // C string would end.
    const QString runner = fakeRunner(dir, QByteArray("\x02\x00\x00\x00zz", 6));
    QVERIFY(!runner.isEmpty());
    LogCapture log;
    {
        // The inner scope destroys the engine right after the failed run, while log lives on to
        // catch what the destruction prints.
        MyLuaEngine engine;
        engine.setRunnerProgram(runner);
        QVERIFY(engine.runScript(script("return 1")).isEmpty());
        QCOMPARE(engine.getLastError(), QStringLiteral("the script failed: the script runner gave an unreadable answer"));
    }
    // No event loop runs here, so objects released with deleteLater() would linger. Sending the
    // deferred deletions destroys them now, before the log is examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QProcess prints this warning when it is destroyed with its program still running. Its
    // absence shows that the sleeping runner was ended first.
    QVERIFY2(!log.containsPart(QStringLiteral("Destroyed while process")), qPrintable(log.messages().join('\n')));
}

void TestMyLuaEngine::sandboxLeavesOut_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");

    // what reaches files, processes, the environment or the interpreter itself
    for (const char *name : {"dofile", "loadfile", "require", "io", "package", "debug", "os.execute", "os.exit",
                             "os.getenv", "os.remove", "os.rename", "os.tmpname", "os.setlocale", "table",
                             "coroutine", "utf8"})
        QTest::newRow(name) << name << "nil";
    // what a device script uses
    for (const char *name : {"os.clock", "os.date", "os.difftime", "os.time", "string.format", "math.floor", "load",
                             "pcall", "tostring"})
        QTest::newRow(name) << name << "function";
}

void TestMyLuaEngine::sandboxLeavesOut()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    MyLuaEngine engine;
    // type() of an absent global or field gives the text "nil", which is a usable result where nil
    // itself would be reported. A dotted name such as os.exit also needs the os table to exist.
    QCOMPARE(engine.runScript(script("return type(" + name + ")")), Values{type});
}

void TestMyLuaEngine::loadTakesTextChunksOnly_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<Values>("expected");

    QTest::newRow("text chunk") << "return load('return 6 * 7')()" << Values{42.0};
    // The fourth argument of load is the environment of the chunk, so x is read from that table
    // and not from the globals.
    QTest::newRow("text chunk with its environment") << "return load('return x', 'c', 't', {x = 3})()" << Values{3.0};
    // string.dump is available and produces a binary chunk, which load answers with nil and a
    // message. tostring() makes the nil returnable.
    QTest::newRow("binary chunk")
        << "local f, message = load(string.dump(function() return 1 end))\n"
           "return tostring(f), message"
        << Values{QStringLiteral("nil"), QStringLiteral("attempt to load a binary chunk (mode is 't')")};
    // Asking for mode "b" does not lift the ban: load still gives nil.
    QTest::newRow("binary chunk asked for by mode")
        << "return tostring(load(string.dump(function() return 1 end), 'c', 'b'))" << Values{QStringLiteral("nil")};
}

void TestMyLuaEngine::loadTakesTextChunksOnly()
{
    QFETCH(QString, body);
    QFETCH(Values, expected);
    MyLuaEngine engine;
    QCOMPARE(engine.runScript(script(body)), expected);
}

void TestMyLuaEngine::runawayScriptsStopAndTheEngineStaysUsable_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("error");

    QTest::newRow("endless loop") << "while true do end" << "instructions";
    // The inner pcall catches the error that stops the loop and the outer loop starts over, so
    // raising it once would not end the script. The run must still end with the message about
    // instructions.
    QTest::newRow("endless loop that catches its stop")
        << "while true do pcall(function() while true do end end) end" << "instructions";
    QTest::newRow("huge string") << "return #string.rep('x', 64 * 1024 * 1024)" << "not enough memory";
    // Each round doubles the string, so the memory limit is reached after few instructions,
    // whatever its exact size.
    QTest::newRow("string that doubles") << "local s = 'x'\nwhile true do s = s .. s end" << "not enough memory";
}

void TestMyLuaEngine::runawayScriptsStopAndTheEngineStaysUsable()
{
    QFETCH(QString, body);
    QFETCH(QString, error);
    LogCapture log;
    MyLuaEngine engine;
    QSignalSpy spy(&engine, &MyLuaEngine::qLua_error);

    QVERIFY(engine.runScript(script(body)).isEmpty());
    QCOMPARE(spy.count(), 1);
    QVERIFY2(engine.getLastError().contains(error), qPrintable(engine.getLastError()));
    QVERIFY(log.containsPart(QStringLiteral("Script failed due to error : ")));

    // Building a string again shows that the failed run has not used up memory for good. Without
    // inputs the stack depth is back at 0.
    QCOMPARE(engine.runScript(script("return #string.rep('y', 1000)")), Values{1000.0});
    QCOMPARE(engine.stackDepth(), 0);
}

void TestMyLuaEngine::stackStaysFlatOverManyRuns()
{
    LogCapture log;
    MyLuaEngine engine;
    for (int i = 0; i < 100; ++i)
        engine.addInput(QStringLiteral("in%1").arg(i), qint32(i));
    // Measured after the inputs were added, so any depth that they account for is part of the
    // baseline.
    const int depth = engine.stackDepth();
    // The inputs 0 to 99 add up to 4950, and select('#') counts 100 of them.
    const QString sum = script("local s = 0\nfor i = 1, select('#', ...) do s = s + select(i, ...) end\n"
                               "return s, select('#', ...)");
    // Besides its 1000 good runs the loop makes ten failing ones and ten that return a nil, at
    // remainders 1 and 2. The depth is compared after each round, so even one leftover value shows
    // up.
    for (int run = 0; run < 1000; ++run) {
        // a failing run and a run with unusable results leave nothing either
        if (run % 100 == 1)
            QVERIFY(engine.runScript(script("error('x')")).isEmpty());
        if (run % 100 == 2)
            QCOMPARE(engine.runScript(script("return nil, 1")), Values{1.0});
        QCOMPARE(engine.runScript(sum), (Values{4950.0, 100.0}));
        QCOMPARE(engine.stackDepth(), depth);
    }
}

void TestMyLuaEngine::scriptsTheInterpreterCannotStopEndWithinTheBound_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("error");
    // The rows come from a shared list that supplies the name, the body and the expected part of
    // the error message.
    for (const auto &row : RunawayScripts::all())
        QTest::newRow(row.name) << QString::fromLatin1(row.body) << row.error();
}

void TestMyLuaEngine::scriptsTheInterpreterCannotStopEndWithinTheBound()
{
    QFETCH(QString, body);
    QFETCH(QString, error);
    LogCapture log;
    MyLuaEngine engine;
    QSignalSpy spy(&engine, &MyLuaEngine::qLua_error);
    // Leaves a global behind and proves the runner works before it is given a script that may cost
    // its life.
    QCOMPARE(engine.runScript(script("kept = 41\nreturn kept")), Values{41.0});

    QVERIFY(engine.runScript(script(body)).isEmpty());

    QCOMPARE(spy.count(), 1);
    QVERIFY2(engine.getLastError().contains(error), qPrintable(engine.getLastError()));
    QVERIFY(log.containsPart(QStringLiteral("Script failed due to error : ")));
    // the engine goes on, on a fresh state when the run had to be killed
    QCOMPARE(engine.runScript(script("return (kept or 0) + 1, #string.rep('y', 1000)")).value(1), QVariant(1000.0));
    QCOMPARE(engine.stackDepth(), 0);
}

void TestMyLuaEngine::startedRunFinishesWithoutWaiting()
{
    MyLuaEngine engine;
    engine.addInput(QStringLiteral("x"), qint32(20));
    QSignalSpy finished(&engine, &MyLuaEngine::scriptFinished);
    // startScript() returns true without waiting. The answer is handled when the event loop runs,
    // so the engine is still busy on the next line.
    QVERIFY(engine.startScript(script("local x = ...\nreturn x + 1, 'done'")));
    QVERIFY(engine.isRunning());
    // a second run waits for the first
    QVERIFY(!engine.startScript(script("return 1")));
    // wait() runs the event loop for up to 30 seconds, which lets the runner's answer arrive.
    QVERIFY(finished.wait(30000));
    // The count of 1 also shows that the start refused above emitted no scriptFinished of its own.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<Values>(), (Values{21.0, QStringLiteral("done")}));
    QVERIFY(!engine.isRunning());

    // a refused script finishes before startScript returns
    LogCapture log;
    // The marker is missing. Unlike a start refused because the engine is busy, this one does emit
    // scriptFinished, at once and with an empty list.
    QVERIFY(!engine.startScript(QStringLiteral("return 1")));
    QCOMPARE(finished.count(), 2);
    QVERIFY(finished.at(1).at(0).value<Values>().isEmpty());
}

void TestMyLuaEngine::stoppedRunEndsAtOnce()
{
    LogCapture log;
    MyLuaEngine engine;
    QSignalSpy finished(&engine, &MyLuaEngine::scriptFinished);
    QSignalSpy errors(&engine, &MyLuaEngine::qLua_error);
    // Repeats an empty string 2147483647 times in each of 1000 calls. That takes time but no
    // memory, so the run is still going when it is stopped.
    QVERIFY(engine.startScript(script("for i = 1, 1000 do string.rep('', math.maxinteger) end\nreturn 1")));
    // Finishes the run before it returns: the signals are counted without the event loop having
    // run in between. Stopping counts as an error and gives no values.
    engine.stopScript();
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).value<Values>().isEmpty());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(engine.getLastError(), QStringLiteral("the script was stopped"));
    QCOMPARE(engine.runScript(script("return 2")), Values{2.0});
}

void TestMyLuaEngine::runnerIsFoundWhereTheBuildPutIt()
{
    const QFileInfo runner(MyLuaEngine::runnerPath());
    // An executable file at the path also proves that it exists.
    QVERIFY2(runner.isExecutable(), qPrintable(runner.filePath()));
    QCOMPARE(runner.fileName(), QStringLiteral("brisalto-luarunner"));
}

void TestMyLuaEngine::registerConversions()
{
    bool ok = false;
    // The first register is the high word: 1 * 65536 + 2 = 65538. The 2143 variant takes the
    // second one as high word, 2 * 65536 + 1 = 131073, and ignores the surplus 99.
    QCOMPARE(MyLuaEngine::regsToInt4321(&ok, {1, 2}), 65538u);
    QVERIFY(ok);
    QCOMPARE(MyLuaEngine::regsToInt2143(&ok, {1, 2, 99}), 131073u);
    QVERIFY(ok);
    // 0x41A80000 is 21 as an IEEE 754 single: exponent 131 - 127 = 4 and significand 1.3125, and
    // 1.3125 * 16 = 21. The high word comes first.
    QCOMPARE(MyLuaEngine::regsToFloat(&ok, {0x41A8, 0x0000}), 21.0f);
    QVERIFY(ok);
    // The ok pointer may be null. -0.15625 is -5/32 and exact in binary, so the round trip loses
    // nothing.
    QCOMPARE(MyLuaEngine::regsToFloat(nullptr, MyLuaEngine::floatToRegs(-0.15625f)), -0.15625f);
    QCOMPARE(MyLuaEngine::floatToRegs(21.0f), (QList<quint16>{0x41A8, 0x0000}));
    QCOMPARE(MyLuaEngine::intToRegs4321(65538u), (QList<quint16>{1, 2}));
    QCOMPARE(MyLuaEngine::intToRegs2143(65538u), (QList<quint16>{2, 1}));
    // The four bytes of the value differ and its top bit is set, so swapped words or a sign
    // mistake would show.
    QCOMPARE(MyLuaEngine::regsToInt4321(nullptr, MyLuaEngine::intToRegs4321(0xDEADBEEFu)), 0xDEADBEEFu);
    QCOMPARE(MyLuaEngine::regsToInt2143(nullptr, MyLuaEngine::intToRegs2143(0xDEADBEEFu)), 0xDEADBEEFu);
    // Within each register the low byte comes first: 0x4142 gives 0x42, 0x41. The registers keep
    // their order.
    QCOMPARE(MyLuaEngine::regsToBytes(&ok, {0x4142, 0x4344}), QByteArray("\x42\x41\x44\x43"));
    QVERIFY(ok);
}

// Too few registers give zero, or an empty array, and set ok to false. ok is set back to true
// before each call; otherwise the false from the previous call would satisfy the check.
void TestMyLuaEngine::registerConversionsNeedEnoughRegisters()
{
    bool ok = true;
    QCOMPARE(MyLuaEngine::regsToInt4321(&ok, {7}), 0u);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(MyLuaEngine::regsToInt2143(&ok, {7}), 0u);
    QVERIFY(!ok);
    ok = true;
    QCOMPARE(MyLuaEngine::regsToFloat(&ok, {7}), 0.0f);
    QVERIFY(!ok);
    ok = true;
    QVERIFY(MyLuaEngine::regsToBytes(&ok, {}).isEmpty());
    QVERIFY(!ok);
}

// Provides the QCoreApplication whose event loop the runner process and QSignalSpy::wait() rely
// on.
QTEST_GUILESS_MAIN(TestMyLuaEngine)
#include "tst_myluaengine.moc"
