// What the engine reads from its script runner: a runner that answers with
// arbitrary bytes, written in pieces, over one run or two on one engine
// (the answer format is in fakeluarunner.cpp). Whatever comes, each waited
// run ends with numbers and texts only, takes no answer that does not carry
// its own run number, and the engine, once destroyed, leaves no runner
// behind.
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "myluaengine.h"
#include "myluascriptmarker.h"

using namespace FuzzSupport;

namespace {

namespace W = MyLuaRunnerWire;

QtMessageHandler g_quiet = nullptr;
bool g_runnerLeft = false;

// Lets the program's lines go as the other targets do, and notes Qt's word
// for a runner destroyed while it still runs.
void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Destroyed while process")))
        g_runnerLeft = true;
    if (g_quiet)
        g_quiet(type, context, message);
}

const QString &answersFile()
{
    static int argc = 1;
    static char name[] = "fuzz_luarunner";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("answers"));
    static bool watched = false;
    if (!watched) {
        g_quiet = qInstallMessageHandler(watchMessages);
        watched = true;
    }
    return path;
}

// The values of an answer to `run` that starts at `at`, read as the wire
// says; false when no such answer starts there.
bool answerAt(const QByteArray &bytes, int at, quint32 run, QList<QVariant> &values)
{
    if (bytes.size() - at < 8)
        return false;
    const quint32 length = W::frameLength(bytes.constData() + at);
    if (length < 4 || length > quint32(bytes.size() - at - 4))
        return false;
    W::Reader reader(bytes.constData() + at + 4, length);
    if (reader.u32() != run || reader.u8() != W::StatusResults)
        return false;
    values.clear();
    const quint32 count = reader.u32();
    for (quint32 i = 0; reader.ok() && i < count && i < length; ++i) {
        const quint8 tag = reader.u8();
        if (tag == W::ResultNumber) {
            values << double(reader.f32());
        } else if (tag == W::ResultString) {
            size_t size = 0;
            const char *text = reader.bytes(size);
            values << QString::fromUtf8(text, int(size));
        } else {
            reader.u8();
        }
    }
    return reader.ok();
}

// The same values, where a NaN the runner sent is the NaN the engine gives
// (a script may well return 0/0, and NaN equals nothing).
bool sameValues(const QList<QVariant> &sent, const QList<QVariant> &results)
{
    if (sent.size() != results.size())
        return false;
    for (int i = 0; i < sent.size(); ++i) {
        const QVariant &a = sent.at(i);
        const QVariant &b = results.at(i);
        const bool bothNaN = a.type() == QVariant::Double && b.type() == QVariant::Double
            && std::isnan(a.toDouble()) && std::isnan(b.toDouble());
        if (!bothNaN && a != b)
            return false;
    }
    return true;
}

// Results come from an answer that carries their run's number, somewhere in
// what the runner wrote.
bool answeredBy(const QByteArray &bytes, quint32 run, const QList<QVariant> &results)
{
    QList<QVariant> values;
    for (int at = 0; at + 8 <= bytes.size(); ++at)
        if (answerAt(bytes, at, run, values) && sameValues(values, results))
            return true;
    return false;
}

void test(const uint8_t *data, size_t size)
{
    if (size < 3)
        return;
    const QByteArray input = bytesOf(data, size);
    QFile file(answersFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(input) != input.size())
        fail("cannot write the runner's answers");
    file.close();
    const int runs = (data[0] & 1) + 1;
    {
        MyLuaEngine engine;
        engine.setRunnerProgram(QStringLiteral(FAKE_LUARUNNER_PATH), {answersFile()});
        for (int run = 1; run <= runs; ++run) {
            const QList<QVariant> results = engine.runScript(MyLuaScriptMarker::text() + QStringLiteral("\nreturn 1"));
            if (engine.isRunning())
                fail("a run is still going after runScript returned", input);
            for (const QVariant &value : results)
                if (value.type() != QVariant::Double && value.type() != QVariant::String)
                    fail("a result is neither a number nor a text", input);
            // an answer carries the number of its run
            if (!results.isEmpty() && !answeredBy(input.mid(3), quint32(run), results))
                fail("a run took an answer that is not its own", input);
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (g_runnerLeft)
        fail("the engine was destroyed with its runner still running", input);
}

QByteArray answer(quint32 run, const QList<QVariant> &values, quint8 status = W::StatusResults)
{
    W::Writer body;
    body.u32(run);
    body.u8(status);
    if (status == W::StatusResults) {
        body.u32(quint32(values.size()));
        for (const QVariant &value : values) {
            if (value.type() == QVariant::String) {
                const QByteArray text = value.toString().toUtf8();
                body.u8(W::ResultString);
                body.bytes(text.constData(), size_t(text.size()));
            } else {
                body.u8(W::ResultNumber);
                body.f32(value.toFloat());
            }
        }
    } else {
        body.bytes("failed", 6);
    }
    body.u32(0);
    const std::string framed = body.framed();
    return QByteArray(framed.data(), int(framed.size()));
}

// flags (bit 0: two runs; bits 1-7: piece size - 1), the first answer's
// length, the answers
QByteArray seed(bool twoRuns, int piece, const QByteArray &first, const QByteArray &second = QByteArray())
{
    QByteArray bytes(1, char((twoRuns ? 1 : 0) | ((piece - 1) << 1)));
    bytes += char(first.size() & 0xFF);
    bytes += char(first.size() >> 8);
    return bytes + first + second;
}

QList<QByteArray> seeds()
{
    const QByteArray one = answer(1, {1.0});
    const QByteArray two = answer(2, {2.0, QStringLiteral("two")});
    return {
        seed(false, 128, one),
        seed(false, 1, answer(1, {3.5, QStringLiteral("split")})),
        seed(true, 3, one, two),
        // a late answer of the first run before the second's
        seed(true, 5, one + answer(1, {99.0}), two),
        seed(true, 128, one, answer(1, {99.0}) + two),
        seed(true, 2, answer(1, {}, W::StatusRunError), answer(2, {}, W::StatusLoadError)),
        seed(false, 7, "printed text\n" + one),
        seed(true, 1, one.left(6), two),
        seed(false, 128, answer(2, {2.0}) + one),
        // a script that returns 0/0, on both runs
        seed(true, 128, answer(1, {std::nan("")}), answer(2, {std::nan("")})),
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
