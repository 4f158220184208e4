// The DNS-SD resolver of the master link against a daemon that answers as
// the input says: resolves asked from outside and from the receiver of a
// result, reads of the daemon's socket that answer once, twice, with an
// error, fail with or without an answer, or hold nothing; host look-ups
// told or not yet; resolves given up by their link. Whatever the order:
// every resolve taken ends with at most one outcome, a result or an error,
// never both, and only while it runs; the resolver is idle when it tells
// the outcome, so the next resolve may start from it; a resolve asked while
// one runs is refused; the daemon's reference is held only while the daemon
// is asked, never read or released once it is let go, and never kept.
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QHostInfo>

#include <cstring>

#include "bonjourserviceresolver.h"
#include "dnssdapi.h"
#include "fuzzdnssd.h"

using namespace FuzzSupport;

namespace {

void setUp()
{
    coreApplication("fuzz_dnssdresolver");
    static const bool loaded = (DnsSdApi::setLibraryName(QStringLiteral(FUZZ_DNSSD_PATH)), true);
    Q_UNUSED(loaded);
}

// What the resolver does, as the daemon's answers say it must.
enum class Stage { Idle, Asking, LookingUp };

struct Run {
    BonjourServiceResolver resolver{nullptr};
    Stage stage = Stage::Idle;
    int results = 0;
    int errors = 0;
    int expectedPort = -1;
    // the receiver of the next result starts another resolve from it
    bool nextFromResult = false;
    const char *step = "";

    void fails(const char *what) const
    {
        fail(QByteArray(what).append(" (").append(step).append(')').constData());
    }

    // Asks a resolve, as the link does; `script` says how the daemon takes it.
    void ask(quint8 script)
    {
        FuzzDnsSdScript &daemon = *fuzzDnsSdScript();
        daemon.resolveError = (script & 0x3) == 1 ? DnsSdApi::kServiceNotRunning : 0;
        daemon.noSocket = (script & 0x3) == 2;
        const int errorsBefore = errors;
        const bool taken = stage == Stage::Idle;
        resolver.resolveBonjourRecord(
            BonjourRecord(QStringLiteral("OHUV03-1"), QStringLiteral("_orvantabus._tcp"), QStringLiteral("local.")));
        daemon.resolveError = 0;
        daemon.noSocket = 0;
        if (!taken) {
            if (errors != errorsBefore)
                fails("a resolve asked while one runs told an outcome");
            return;
        }
        if ((script & 0x3) == 1 || (script & 0x3) == 2) {
            if (errors != errorsBefore + 1)
                fails("a resolve the daemon refused told no error");
            return;
        }
        if (errors != errorsBefore)
            fails("a resolve taken told an error at once");
        stage = Stage::Asking;
    }

    // The daemon's socket is readable: one read, as `script` says.
    void read(quint8 script, quint8 hostByte)
    {
        FuzzDnsSdScript &daemon = *fuzzDnsSdScript();
        daemon.answers = script % 3;
        daemon.answerError = (script & 0x4) ? -65554 : 0;
        daemon.readResult = (script & 0x8) ? DnsSdApi::kServiceNotRunning : 0;
        daemon.port = (script & 0x30) == 0x30 ? 65535 : hostByte * 61;
        const char *const hosts[] = {"192.0.2.%1", "::1", "", "2001:db8::%1"};
        const QByteArray host = QString::fromLatin1(hosts[(script >> 6) & 0x3]).arg(hostByte).toLatin1();
        std::strncpy(daemon.host, host.constData(), sizeof daemon.host - 1);
        const int resultsBefore = results;
        const int errorsBefore = errors;
        const Stage before = stage;
        resolver.bonjourSocketReadyRead();
        if (results != resultsBefore)
            fails("a read of the daemon's socket told a result before its host was looked up");
        if (before != Stage::Asking) {
            if (errors != errorsBefore)
                fails("a read of the daemon's socket told an error for a resolve the daemon had answered");
            return;
        }
        const bool errorOutcome = daemon.answers > 0 ? daemon.answerError != 0 : daemon.readResult != 0;
        if (daemon.answers > 0 && !errorOutcome) {
            expectedPort = daemon.port;
            stage = Stage::LookingUp;
        } else if (errorOutcome) {
            stage = Stage::Idle;
        }
        if (errors != errorsBefore + (errorOutcome ? 1 : 0))
            fails("a read of the daemon's socket told another outcome than its answer");
    }

    // The host look-up of the daemon's answer comes back.
    void lookUp()
    {
        if (stage != Stage::LookingUp)
            return;
        const int resultsBefore = results;
        while (results == resultsBefore)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void giveUp()
    {
        const int before = results + errors;
        resolver.cleanupResolve();
        stage = Stage::Idle;
        if (results + errors != before)
            fails("a resolve given up told an outcome");
    }

    void settle()
    {
        const int before = results + errors;
        const Stage running = stage;
        QCoreApplication::processEvents();
        if (running != Stage::LookingUp && results + errors != before)
            fails("an outcome came for no resolve running");
    }

    void check() const
    {
        if (resolver.isResolving() != (stage != Stage::Idle))
            fails("the resolver is busy without a resolve, or idle with one");
        if (fuzzDnsSdLiveRefs() != (stage == Stage::Asking ? 1 : 0))
            fails("the daemon's reference is held when the daemon is not asked, or not held when it is");
        if (fuzzDnsSdMisuse() != 0)
            fails("a reference of the daemon was used after its release");
    }
};

void test(const uint8_t *data, size_t size)
{
    setUp();
    {
        Run run;
        QObject::connect(&run.resolver, &BonjourServiceResolver::error, [&run](DNSServiceErrorType) {
            ++run.errors;
            if (run.resolver.isResolving())
                run.fails("an error was told while the resolver was busy");
        });
        QObject::connect(&run.resolver, &BonjourServiceResolver::bonjourRecordResolved,
                         [&run](const QHostInfo &, int port) {
                             if (run.stage != Stage::LookingUp)
                                 run.fails("a result was told for no resolve that the daemon answered");
                             ++run.results;
                             if (port != run.expectedPort)
                                 run.fails("a result was told with another port than the daemon's");
                             if (run.resolver.isResolving())
                                 run.fails("a result was told while the resolver was busy");
                             run.stage = Stage::Idle;
                             if (run.nextFromResult) {
                                 run.nextFromResult = false;
                                 run.ask(0);
                                 if (!run.resolver.isResolving())
                                     run.fails("a resolve started from a result was refused");
                             }
                         });
        for (size_t at = 0; at < size && at < 256;) {
            const quint8 op = data[at++];
            const quint8 arg = at < size ? data[at] : 0;
            switch (op % 6) {
            case 0:
                run.step = "ask";
                run.ask(arg);
                ++at;
                break;
            case 1:
                run.step = "read";
                run.read(arg, at + 1 < size ? data[at + 1] : 1);
                at += 2;
                break;
            case 2:
                run.step = "look-up";
                run.lookUp();
                break;
            case 3:
                run.step = "give up";
                run.giveUp();
                break;
            case 4:
                run.step = "events";
                run.settle();
                break;
            default:
                run.step = "next from the result";
                run.nextFromResult = true;
                break;
            }
            run.check();
        }
    }
    if (fuzzDnsSdLiveRefs() != 0)
        fail("a reference of the daemon was kept after its resolver ended");
}

QList<QByteArray> seeds()
{
    // ask, read an answer (host 192.0.2.5), look it up; then the daemon's
    // socket fails after an answer; a resolve from the result; errors
    return {
        QByteArray("\x00\x00\x01\x01\x05\x02", 6),
        QByteArray("\x00\x00\x01\x01\x05\x01\x08\x05\x02", 9),
        QByteArray("\x05\x00\x00\x01\x01\x05\x02\x01\x01\x07\x02", 11),
        QByteArray("\x00\x00\x01\x02\x05\x00\x00\x01\x00\x05", 10),
        QByteArray("\x00\x01\x00\x02\x00\x00\x01\x08\x01\x03\x00\x00\x01\x41\x09\x02", 16),
        QByteArray("\x00\x00\x01\x01\x05\x03\x04\x00\x00\x01\x01\x06\x02", 13),
        QByteArray("\x00\x00\x01\x31\x05\x02\x01\x81\x05\x02", 10),
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
