// What the engine takes as the answer of the frame it waits for, over a bus
// that loses, delays, repeats and refuses. A chain of like memory writes to
// one module, each sent as soon as the one before is taken, as the uploads
// and the dialogs send them, runs on a clock of its own; the bytes say what
// becomes of each try: lost on its way (the module never had it), its answer
// lost (the module wrote), refused (it did not), answered late, its answer
// repeated by the bus, the frame heard twice by the master, a second answer
// unlike the first. Whatever the order:
// - a write is taken as done at most once;
// - no write is taken as done before the module acknowledged one of its
//   tries, but on a bus's repeat (or a second acknowledgement) of an earlier
//   write that comes after the next write went out: for all the engine can
//   see that write's own, which the upload's checksum tells apart.
//
// The bus keeps to what the engine can know of it: an answer comes between
// the bus's own round trip (which the wait is not told) and half as much
// again, within 250 ms and before the next try, unless the bus delays every
// answer of every write, each after a later try, at least 250 ms after it
// and within the write's whole wait; the bus repeats an answer, later than in the
// same pass, only of a write some of whose tries it lost and none of whose
// answers it delays; and the master that hears a frame twice answers it the
// second time within a round trip of the first.
#include "fuzzsupport.h"

#include <QMap>
#include <QSet>

#include "myanswerwait.h"

using namespace FuzzSupport;
using E = MyFrameDecEnum;

namespace {

constexpr quint32 kModule = 0x09000010;
constexpr auto kPcType = E::TXRX_NOADDR_SECURE;
// How soon the bus's prompt answers come, and how late its late ones at
// least: the bus's own, not a time the wait knows.
constexpr qint64 kBusPromptMs = 250;

MyFrameDec toModule(int command, const QByteArray &data)
{
    MyFrameDec f;
    f.buildFrame(1, 4, 0x18, 0x20, kPcType, E::TXRX_ADDRESSED, 0, kModule, command, data);
    return f;
}

MyFrameDec fromModule(int command, const QByteArray &data = QByteArray())
{
    MyFrameDec f;
    f.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, kPcType, kModule, 0, command, data);
    return f;
}

// The bytes of the input, 0 once they run out (a clean try).
struct Input {
    const uint8_t *data;
    size_t size;
    size_t at = 0;
    quint8 next() { return at < size ? data[at++] : 0; }
};

struct Delivery {
    MyFrameDec frame;
    int write = 0;         // the write the module answered, for the record
    bool samePass = false; // read in the pass of what came before it
    bool extra = false;    // a repeat or a second answer, later than in the same pass
};

class Chain {
public:
    explicit Chain(Input &in) : m_in(in)
    {
        const int unit = 3 + in.next() % 38;
        const quint8 retries = quint8(1 + in.next() % 3);
        m_params = MyRetryParams(unit, retries, E::COACKN);
        m_params.resend = (in.next() & 1) == 0;
        m_interval = MyRetryParams::intervalMs(m_params.timeUnit);
        // an answer comes before the next try and within 250 ms, unless it is late
        m_roundTrip = qMin<qint64>(qMin<qint64>(1 + qint64(in.next()) * 2, m_interval / 2 - 1),
                                   kBusPromptMs * 2 / 3 - 1);
        m_writes = 2 + in.next() % 5;
    }

    void run()
    {
        send(0);
        // the events, in time order; a write's end sends the next one
        while (!m_events.isEmpty()) {
            auto it = m_events.begin();
            const qint64 now = it.key().first;
            const Event event = it.value();
            m_events.erase(it);
            m_now = now;
            if (event.tick)
                tick(event.write);
            else
                deliver(event.delivery);
        }
    }

private:
    struct Event {
        bool tick = false;
        int write = 0;
        Delivery delivery;
    };

    void schedule(qint64 at, const Event &event)
    {
        // events at one time keep their order
        m_events.insert(qMakePair(at, m_order++), event);
    }

    void send(int write)
    {
        if (write >= m_writes)
            return;
        m_current = write;
        m_tries = 0;
        m_ticks = 0;
        m_taken.append(false);
        m_lost.append(false);
        m_frame = toModule(E::COWRITEMEM, QByteArray::fromHex("0000") + char(16 * write) + QByteArray::fromHex("0001")
                                              + char(write));
        m_wait.newRequest();
        m_wait.startWait(m_frame, m_params, m_now);
        m_waiting = true;
        writeTry();
        m_wait.setJustSent(true);
        schedule(m_now + m_interval, Event{true, write, {}});
    }

    void writeTry()
    {
        m_wait.tryWritten(m_now);
        const int tryIndex = m_tries++;
        const quint8 fate = m_in.next();
        const int write = m_current;
        switch (fate & 3) {
        case 1: // lost on its way
            m_lost[write] = true;
            return;
        case 3: // refused: the module did nothing
            schedule(m_now + latency(fate), Event{false, 0, {fromModule(E::CONACK, QByteArray(1, '\x0D')), write, false}});
            return;
        default:
            break;
        }
        // the module writes and acknowledges
        const qint64 done = m_now;
        m_ackTimes.insert(write, qMin(m_ackTimes.value(write, done), done));
        if ((fate & 3) == 2) { // its answer lost
            m_lost[write] = true;
            return;
        }
        // a bus delays every write's answers or none: the first try of the
        // chain says which
        if (write == 0 && tryIndex == 0)
            m_lateBus = (fate & 0x04) && m_interval >= 400;
        if (tryIndex == 0 && m_lateBus) {
            // late: every answer of the write after a later try, at least
            // 250 ms after it, before the next and within the whole wait
            m_delay = qint64(1 + (fate >> 5) % m_params.maxRetries) * m_interval + kBusPromptMs
                    + (fate >> 3) % 4 * 20;
            m_late.insert(write);
        }
        const qint64 at = m_now + (m_late.contains(write) ? m_delay : latency(fate));
        const MyFrameDec ack = fromModule(E::COACKN);
        schedule(at, Event{false, 0, {ack, write, false}});
        // a second answer unlike the first: the module answered the try twice
        const MyFrameDec other = (fate & 0x20) ? fromModule(E::COACKN, QByteArray(1, '\x01')) : ack;
        if (fate & 0x08) {
            // repeated by the bus (or answered twice), later than in the same
            // pass only for a write whose try was lost
            const bool later = m_lost.at(write) && tryIndex > 0 && !m_extras.contains(write);
            if (later)
                m_extras.insert(write);
            const qint64 gap = later ? 1 + qint64(fate >> 6) * m_params.wholeWaitMs() / 4 : 0;
            schedule(at + gap, Event{false, 0, {later ? other : ack, write, !later, later}});
        }
        if ((fate & 0x10) && tryIndex == 0 && !m_lateBus && !m_extras.contains(write)) {
            m_extras.insert(write);
            // heard twice by the master, the second time soon after the first
            const qint64 gap = qint64(fate >> 6) * m_roundTrip / 8;
            schedule(at + gap, Event{false, 0, {other, write, gap == 0, gap != 0}});
        }
    }

    qint64 latency(quint8 fate) const
    {
        // between the round trip and half as much again
        return m_roundTrip + qint64((fate >> 3) % 8) * m_roundTrip / 16;
    }

    void tick(int write)
    {
        if (!m_waiting || write != m_current)
            return;
        ++m_ticks;
        if (m_ticks > m_params.maxRetries) {
            m_waiting = false; // dropped: the chain ends with a failure
            return;
        }
        if (m_params.resend)
            writeTry();
        schedule(m_now + m_interval, Event{true, write, {}});
    }

    void deliver(const Delivery &d)
    {
        // a bus that delays a write's answers does not also repeat them
        if (d.extra && m_late.contains(d.write))
            return;
        if (!d.samePass)
            m_wait.newPass();
        // a repeat or second acknowledgement of an earlier write, in a later
        // write's wait: for all the engine can see that write's own, so from
        // here on which answer is whose only the chain's checksum tells
        if (d.extra && d.write < m_current)
            m_aheadByARepeat = true;
        const MyAnswerWait::Verdict verdict = m_wait.judge(d.frame, kPcType, m_now);
        // once a write's wait ran out, the chain has ended with its failure
        if (verdict != MyAnswerWait::Verdict::Answer || !m_waiting)
            return;
        const int write = m_current;
        if (m_taken.at(write))
            fail("a write was taken as done twice", d.frame.getFrame(E::FORMAT_ASCII));
        const bool acknowledged = m_ackTimes.contains(write) && m_ackTimes.value(write) <= m_now;
        if (!acknowledged && !m_aheadByARepeat)
            fail("a write was taken as done that the module never acknowledged", d.frame.getFrame(E::FORMAT_ASCII));
        m_taken[write] = true;
        m_waiting = false;
        // the caller sends the next write at once, in this pass
        send(write + 1);
    }

    Input &m_in;
    MyAnswerWait m_wait;
    MyRetryParams m_params;
    qint64 m_roundTrip = 1;
    int m_writes = 2;
    int m_interval = 120;
    qint64 m_now = 0;
    quint64 m_order = 0;
    QMap<QPair<qint64, quint64>, Event> m_events;
    int m_current = 0;
    int m_tries = 0;
    int m_ticks = 0;
    bool m_waiting = false;
    MyFrameDec m_frame;
    QList<bool> m_taken;
    QList<bool> m_lost;
    QMap<int, qint64> m_ackTimes;
    QSet<int> m_late;   // writes whose answers all come late
    QSet<int> m_extras; // writes with a repeat or a second answer later than in the same pass
    qint64 m_delay = 0; // how late, after each try
    bool m_aheadByARepeat = false;
    bool m_lateBus = false;
};

void test(const uint8_t *data, size_t size)
{
    if (size > 256)
        return;
    Input in{data, size};
    Chain chain(in);
    chain.run();
}

// Bytes: time unit, retries, send once, round trip, writes; then one byte per
// try: bits 0-1 answered, lost on its way, answer lost, refused; bit 2, on
// the chain's first try, every answer of the chain late; bit 3 repeated;
// bit 4 heard twice; bit 5 the second answer unlike the first; bits 3-7 also
// spread the delays.
QList<QByteArray> seeds()
{
    return {
        // a clean chain
        QByteArray::fromHex("11020005030000000000"),
        // write 1's first try lost, its retry's answer repeated; write 2's
        // first try lost: the repeat of write 2's acknowledgement meets write 3
        QByteArray::fromHex("0102000004" "01" "C8" "01" "C8" "01" "01" "01" "01"),
        // a try answered twice, the second unlike the first, after the next write went out
        QByteArray::fromHex("0102000004" "01" "E8" "01" "01" "01" "01"),
        // sent once, answered after 150 ms, heard twice by the master
        QByteArray::fromHex("11020149035050505050"),
        // late answers, refusals in between
        QByteArray::fromHex("0A0200100504A4030004A40300"),
        // an earlier write's repeat just after the last try of a write whose answers all come late
        QByteArray::fromHex("0bbcfcfc7c6efcfc7efc0037fdc700fc"),
        QByteArray::fromHex("090200000401f82400280049011536f8"),
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
