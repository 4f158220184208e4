// Which received frame answers the awaited one: the addressing rules, the
// expected answers and what the wait knows of the answers still on their way.
#include "myanswerwait.h"

#include <QDebug>

#include <cstring>

using E = MyFrameDecEnum;

MyRetryParams MyRetryParams::expecting(int command, quint8 firstByte, quint8 secondByte) const
{
    MyRetryParams p = *this;
    p.expectedAnswers = {MyExpectedAnswer{command, firstByte, secondByte}};
    return p;
}

int MyRetryParams::intervalMs(int timeUnit)
{
    return qMax(kMinIntervalMs, timeUnit * kTimeUnitMs);
}

namespace {

// Accept: an answer without list match; AcceptAndStop also ends the wait.
enum class Addressing { Refuse, Accept, AcceptAndStop, ListMatch };

// The light-bus carrier relays frames for the modules behind it.
constexpr quint32 kLightBusCarrierType = 90;

bool sameAddress(const MyFrameDec &awaited, const MyFrameDec &received)
{
    if (awaited.getRxType() != E::TXRX_ADDRESSED)
        return true;
    switch (awaited.getAddressSize()) {
    case 0x10:
        return received.getTxLocalAddress() == awaited.getRxLocalAddress();
    case 0x18:
        return received.getTxAbsAddress() == awaited.getRxAbsAddress();
    default:
        return false;
    }
}

// The answer comes from where the awaited frame went.
bool fromTheAddressee(const MyFrameDec &awaited, const MyFrameDec &received)
{
    return received.getTxType() == awaited.getRxType() && received.getAddressSize() == awaited.getAddressSize()
        && sameAddress(awaited, received);
}

bool isTunnelToLightBus(const MyFrameDec &awaited)
{
    return awaited.getCommand() == E::COFRAMECOPY && awaited.getRxType() == E::TXRX_ADDRESSED
        && awaited.getAddressSize() == 0x18 && (awaited.getRxAbsAddress() >> 24) == kLightBusCarrierType;
}

struct AddressingContext {
    const MyFrameDec &awaited;
    const MyFrameDec &received;
    MyFrameDecEnum::HDR_TxRxType pcType;
    MyFrameDec inner; // the frame a tunnel carries, once decoded
};

// The addressing rules, tried in order; the first that applies decides.
struct AddressingRule {
    const char *name;
    bool (*applies)(AddressingContext &);
    Addressing (*decide)(AddressingContext &);
};

const AddressingRule kAddressingRules[] = {
    {"tunnel",
     [](AddressingContext &c) { return isTunnelToLightBus(c.awaited); },
     [](AddressingContext &c) {
         c.inner = MyFrameDec(c.awaited.getData(), E::FORMAT_RAW);
         if (!c.inner.isValid())
             return Addressing::Refuse;
         if (c.inner.getCommand() == E::COMODELOADER && c.received.getCommand() == E::COACKN)
             return Addressing::Accept;
         if (c.inner.getAckRequest() != 4 || c.received.getTxAbsAddress() != c.inner.getRxAbsAddress())
             return Addressing::Refuse;
         return Addressing::ListMatch;
     }},
    {"reset answer",
     [](AddressingContext &c) {
         return c.received.getCommand() == E::CODIDRESET && c.awaited.getCommand() == E::CORESETSOFT;
     },
     [](AddressingContext &c) { return fromTheAddressee(c.awaited, c.received) ? Addressing::ListMatch : Addressing::Refuse; }},
    {"IR code answer",
     [](AddressingContext &c) { return c.received.getCommand() == E::COPARAMIRCODE; },
     [](AddressingContext &c) {
         if (c.awaited.getAckRequest() != 4)
             return Addressing::Refuse;
         if (c.received.getRxType() != c.pcType && c.received.getRxType() != E::TXRX_NOADDR_SECURE)
             return Addressing::Refuse;
         return fromTheAddressee(c.awaited, c.received) ? Addressing::ListMatch : Addressing::Refuse;
     }},
    {"broadcast hello",
     [](AddressingContext &c) {
         return c.awaited.getCommand() == E::COREADABSOLADR && c.awaited.getRxType() == E::TXRX_NOADDR_MASTER;
     },
     [](AddressingContext &c) {
         const bool hello = c.received.getRxType() == E::TXRX_NOADDR_SECURE && c.received.getCommand() == E::COHELLO
                         && c.received.getAddressSize() == 0x18;
         if (hello)
             return Addressing::AcceptAndStop;
         // the master acknowledges the read itself: no answer, but its own
         const bool acknowledgement = c.received.getCommand() == E::COACKN && c.awaited.getAckRequest() == 4
                                   && c.received.getRxType() == c.pcType && fromTheAddressee(c.awaited, c.received);
         return acknowledgement ? Addressing::ListMatch : Addressing::Refuse;
     }},
    {"answer to the program",
     [](AddressingContext &) { return true; },
     [](AddressingContext &c) {
         if (c.awaited.getAckRequest() != 4 || c.received.getRxType() != c.pcType)
             return Addressing::Refuse;
         return fromTheAddressee(c.awaited, c.received) ? Addressing::ListMatch : Addressing::Refuse;
     }},
};

QString hex(quint32 value, int digits)
{
    return QStringLiteral("0x%1").arg(value, digits, 16, QLatin1Char('0'));
}

quint32 be24At(const QByteArray &d, int offset)
{
    return (quint32(quint8(d[offset])) << 16) | (quint32(quint8(d[offset + 1])) << 8) | quint8(d[offset + 2]);
}

quint32 be16At(const QByteArray &d, int offset)
{
    return (quint32(quint8(d[offset])) << 8) | quint8(d[offset + 1]);
}

// A memory answer matches only the region that was asked: 3 address bytes
// and a 16-bit length, then at least that many bytes.
bool memoryAnswerMatches(const MyExpectedAnswer &, const MyFrameDec &r, const MyFrameDec &a)
{
    const QByteArray &rd = r.getData();
    const QByteArray &ad = a.getData();
    if (rd.size() <= 4) {
        qWarning() << "CODATAMEM frame too short" << rd.size();
        return false;
    }
    if (ad.size() < 5) {
        qWarning() << "CODATAMEM request without region" << ad.size();
        return false;
    }
    const quint32 askedLength = be16At(ad, 3);
    if (quint32(rd.size()) <= askedLength + 4) {
        qWarning() << "CODATAMEM bad total" << rd.size();
        return false;
    }
    bool same = true;
    if (memcmp(rd.constData(), ad.constData(), 3) != 0) {
        qWarning() << "Not expected address : Exp=" << hex(be24At(ad, 0), 6) << "Rx=" << hex(be24At(rd, 0), 6);
        same = false;
    }
    if (memcmp(rd.constData() + 3, ad.constData() + 3, 2) != 0) {
        qWarning() << "Not expected length @" << hex(be24At(rd, 0), 6) << "Exp=" << hex(askedLength, 4)
                   << "Rx=" << hex(be16At(rd, 3), 4);
        same = false;
    }
    return same;
}

// How each expected element is compared with a received frame of its command.
struct ListRule {
    int command;
    bool (*matches)(const MyExpectedAnswer &, const MyFrameDec &, const MyFrameDec &);
};

bool firstByteIsSecond(const MyExpectedAnswer &e, const MyFrameDec &r, const MyFrameDec &)
{
    return !r.getData().isEmpty() && quint8(r.getData().at(0)) == e.secondByte;
}

// An IR memory read (04, offset, length) is answered by 07 and the same
// offset and length, then the bytes: the answer of another block is not it.
bool irCodeAnswerMatches(const MyExpectedAnswer &e, const MyFrameDec &r, const MyFrameDec &a)
{
    if (!firstByteIsSecond(e, r, a))
        return false;
    constexpr quint8 kReadBlock = 0x04, kReadAnswer = 0x07;
    const QByteArray &rd = r.getData();
    const QByteArray &ad = a.getData();
    if (ad.size() < 4 || quint8(ad.at(0)) != kReadBlock || quint8(rd.at(0)) != kReadAnswer)
        return true;
    return rd.size() >= 4 && rd.mid(1, 3) == ad.mid(1, 3);
}

// A checksum answer repeats the region asked (3 address bytes, 3 length
// bytes) before its checksum: the checksum of another region is not it. One
// too short to carry the region is left to the caller, which refuses it.
bool checksumAnswerMatches(const MyExpectedAnswer &, const MyFrameDec &r, const MyFrameDec &a)
{
    constexpr int kRegion = 6;
    const QByteArray &rd = r.getData();
    const QByteArray &ad = a.getData();
    return rd.size() < kRegion || ad.size() < kRegion || rd.left(kRegion) == ad.left(kRegion);
}

const ListRule kListRules[] = {
    {E::COPARAMIRCODE, irCodeAnswerMatches},
    {E::COCHECKSUMEXT, checksumAnswerMatches},
    {E::COETH, firstByteIsSecond},
    {E::CODMX, firstByteIsSecond},
    {E::CODATA,
     [](const MyExpectedAnswer &e, const MyFrameDec &r, const MyFrameDec &) {
         const QByteArray &d = r.getData();
         if (d.isEmpty())
             return false;
         if (e.firstByte != 0 && quint8(d.at(0)) != e.firstByte) {
             qDebug() << "OHUV Data";
             return false;
         }
         return d.size() >= 2 && quint8(d.at(1)) == e.secondByte;
     }},
    {E::CODATAMEM, memoryAnswerMatches},
    {E::CODATAMEMEXT, memoryAnswerMatches},
};

bool elementMatches(const MyExpectedAnswer &e, const MyFrameDec &r, const MyFrameDec &a)
{
    if (e.command != r.getCommand())
        return false;
    for (const ListRule &rule : kListRules)
        if (rule.command == e.command)
            return rule.matches(e, r, a);
    return true;
}

} // namespace

MyAnswerWait::Verdict MyAnswerWait::fit(const MyFrameDec &awaited, const QList<MyExpectedAnswer> &expected,
                                        const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType)
{
    AddressingContext context{awaited, received, pcType, MyFrameDec()};
    Addressing addressing = Addressing::Refuse;
    for (const AddressingRule &rule : kAddressingRules) {
        if (rule.applies(context)) {
            addressing = rule.decide(context);
            break;
        }
    }
    switch (addressing) {
    case Addressing::Refuse:
        return Verdict::None;
    case Addressing::Accept:
        return Verdict::AnswerOnly;
    case Addressing::AcceptAndStop:
        return Verdict::AnswerAndStop;
    case Addressing::ListMatch:
        break;
    }
    // Memory answers are compared with the request that carried the region:
    // the inner frame when the request went through a carrier.
    const MyFrameDec &request = context.inner.isValid() ? context.inner : awaited;
    for (const MyExpectedAnswer &e : expected)
        if (elementMatches(e, received, request))
            return Verdict::Answer;
    return received.getCommand() == E::CONACK ? Verdict::Refusal : Verdict::None;
}

namespace {

const QList<MyExpectedAnswer> kAcknowledgement{MyExpectedAnswer{E::COACKN, 0, 0}};

bool awaitsAcknowledgement(const QList<MyExpectedAnswer> &expected)
{
    for (const MyExpectedAnswer &e : expected)
        if (e.command == E::COACKN)
            return true;
    return false;
}

// A frame to a module by its absolute address that asks for an
// acknowledgement: its module is the one probes can ask (`probeFirst`).
bool probedModule(const MyFrameDec &frame)
{
    return frame.getRxType() == E::TXRX_ADDRESSED && frame.getAddressSize() == 0x18 && frame.getAckRequest() == 4;
}

// A frame its module answers by an acknowledgement and nothing else: the
// answer carries nothing its caller could tell it by.
bool awaitsAcknowledgementAlone(const QList<MyExpectedAnswer> &expected)
{
    for (const MyExpectedAnswer &e : expected)
        if (e.command != E::COACKN)
            return false;
    return !expected.isEmpty();
}

} // namespace

void MyAnswerWait::startWait(const MyFrameDec &frame, const MyRetryParams &params, qint64 nowMs)
{
    dropExpired(nowMs);
    if (m_started.isValid() && m_writes > 0 && !waitWasClean()) {
        // what its module gave may come again while its tries' answers may
        markUnclean(moduleOf(m_started, true), answersOwedUntilMs());
    }
    if (m_frame.isValid() && m_params.timeUnit != 0) {
        // the tries of the frame it replaces that were not seen answered may
        // still be, and such an answer is not the new frame's
        const int unanswered = qMin(kMaxEarlier, unansweredTries());
        if (unanswered > 0) {
            Earlier e;
            e.frame = m_frame;
            e.expected = m_params.expectedAnswers;
            // a frame that had no answer when its caller went on (a poll
            // that asks the next page on its own clock, a wait run out)
            // leaves its answers to the caller, who tells them by what they
            // carry; a refusal of it is still no refusal of the next frame
            const bool givenUp = m_ownAnswers == 0 && m_acknowledgements == 0;
            // One to a module answered by an acknowledgement alone (a write)
            // gives its caller nothing to tell: replaced while its wait ran,
            // it keeps owing it, as it does when it was answered, and the
            // next frame to the module that takes one is probed first
            // (`probeFirst`). The master's frames are not probed: two
            // writes to it sent in one pass take their acknowledgements as
            // they come, both read in one read.
            const bool replacedOwingItsAnswer = givenUp && !m_ranOut && probedModule(m_frame)
                                             && awaitsAcknowledgementAlone(e.expected);
            e.answers = givenUp && !replacedOwingItsAnswer ? 0 : unanswered;
            // An acknowledgement carries nothing its caller could tell it
            // by, and the master acknowledges every frame that asks for one:
            // one replaced while its wait ran, awaiting more than that (its
            // identification's last read), keeps owing the master's
            // acknowledgements of its tries, so that the next frame awaiting
            // one does not take them.
            const bool replacedAtTheMaster = givenUp && !m_ranOut && m_frame.getRxType() == E::TXRX_NOADDR_MASTER
                                          && m_frame.getAckRequest() == 4;
            // a module that answered without acknowledging sends none
            const bool acknowledges = m_acknowledgements > 0 || m_ownAnswers == 0;
            e.acknowledgements = awaitsAcknowledgement(e.expected) || !acknowledges ? 0
                               : givenUp && !replacedAtTheMaster                ? 0
                                                                                 : unanswered;
            e.refusals = unanswered;
            e.untilMs = answersOwedUntilMs();
            keepEarlier(std::move(e));
        }
    }
    for (Earlier &e : m_earlier)
        e.countedNow = 0;
    dropExpired(nowMs);
    ++m_waitNumber;
    m_mayBeARepeat = false;
    m_frame = frame;
    m_params = params;
    m_writes = 0;
    m_ownAnswers = 0;
    m_acknowledgements = 0;
    m_countedToEarlier = 0;
    m_refusalsCountedToEarlier = 0;
    m_held = false;
    m_ranOut = false;
    m_lastTryMs = nowMs;
    m_started = frame;
    m_strayRead = false;
    m_answersAtLastTry = 0;
    m_probe = -1;
}

void MyAnswerWait::tryWritten(qint64 nowMs)
{
    // a retry after a try that had neither answer nor refusal
    if (m_writes > 0 && m_ownAnswers + m_acknowledgements == m_answersAtLastTry)
        m_strayRead = true;
    m_answersAtLastTry = m_ownAnswers + m_acknowledgements;
    m_held = false;
    ++m_writes;
    m_lastTryMs = nowMs;
}

void MyAnswerWait::newPass()
{
    m_justSent = false;
    m_twin.clear();
}

void MyAnswerWait::release()
{
    m_frame.clear();
}

void MyAnswerWait::keepEarlier(Earlier entry)
{
    m_earlier.append(std::move(entry));
    while (m_earlier.size() > kMaxEarlier)
        m_earlier.removeFirst();
}

void MyAnswerWait::dropExpired(qint64 nowMs)
{
    for (int i = m_earlier.size() - 1; i >= 0; --i)
        if ((!m_earlier.at(i).owesAny() && m_earlier.at(i).countedNow == 0) || nowMs >= m_earlier.at(i).untilMs)
            m_earlier.removeAt(i);
}

// Tries whose answer the wait did not see: each answered try brings its
// awaited answer or a refusal, and its acknowledgement.
int MyAnswerWait::unansweredTries() const
{
    return qMax(0, m_writes - qMax(m_ownAnswers, m_acknowledgements));
}

// An answer an earlier frame may still owe, late or repeated, is counted to
// it, oldest first. A refusal counts only when `refusalsToo`.
bool MyAnswerWait::countedToEarlier(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType,
                                    bool refusalsToo)
{
    if (m_earlier.isEmpty())
        return false;
    const QByteArray text = received.getFrame(E::FORMAT_ASCII);
    if (!m_twin.isEmpty() && text == m_twin) {
        // read with one counted to an earlier frame: the bus's double of it
        qDebug() << "Double of an earlier frame's answer ignored" << E::commandToString(received.getCommand());
        return true;
    }
    for (Earlier &e : m_earlier) {
        // a try is answered by its answer and acknowledgement, or refused
        const auto less = [](int &n) { n = qMax(0, n - 1); };
        if (e.answers > 0 && fit(e.frame, e.expected, received, pcType) == Verdict::Answer) {
            less(e.answers);
            less(e.refusals);
        } else if (e.acknowledgements > 0 && fit(e.frame, kAcknowledgement, received, pcType) == Verdict::Answer) {
            less(e.acknowledgements);
        } else if (refusalsToo && e.refusals > 0 && received.getCommand() == E::CONACK
                   && fit(e.frame, {}, received, pcType) == Verdict::Refusal) {
            less(e.refusals);
            less(e.answers);
            less(e.acknowledgements);
            ++m_refusalsCountedToEarlier;
        } else {
            continue;
        }
        ++e.countedNow;
        qDebug() << "Answer an earlier frame may owe counted to it" << E::commandToString(received.getCommand());
        m_twin = text;
        return true;
    }
    return false;
}

// A try's answer, late or repeated, comes within a whole wait after the try:
// past that of the last try, nothing the frame's tries left owed comes.
qint64 MyAnswerWait::answersOwedUntilMs() const
{
    return m_lastTryMs + m_params.wholeWaitMs();
}

namespace {

// Both frames go to the same module: only its answers can be taken for either.
bool sameAddressee(const MyFrameDec &a, const MyFrameDec &b)
{
    return a.getRxType() == b.getRxType() && a.getAddressSize() == b.getAddressSize()
        && a.getRxAbsAddress() == b.getRxAbsAddress() && a.getRxLocalAddress() == b.getRxLocalAddress();
}

} // namespace

qint64 MyAnswerWait::holdUntilMs(const MyFrameDec &next, const MyRetryParams &params, qint64 nowMs) const
{
    if (params.checkedByTask)
        return 0;
    qint64 until = 0;
    const bool awaitedOwes = m_frame.isValid() && m_params.timeUnit != 0 && unansweredTries() > 0
                          && sameAddressee(next, m_frame);
    // a chain of like frames: the answer the awaited frame may owe could be
    // taken from the next one's
    if (awaitedOwes && m_countedToEarlier > 0)
        until = answersOwedUntilMs();
    // A frame that goes once is sent again only on its own refusal, and a
    // refusal carries nothing of the frame it refuses. A frame given up with
    // no answer at all owes nothing but refusals, which no answer counted to
    // it can settle: while one of its module's may still come, the first try
    // waits, so that a refusal in its wait is its own. What a frame that was
    // answered owes, its late or repeated answer settles by counting.
    if (!params.resend && params.heldForEarlierRefusals) {
        if (awaitedOwes && m_ownAnswers == 0 && m_acknowledgements == 0)
            until = qMax(until, answersOwedUntilMs());
        for (const Earlier &e : m_earlier)
            if (e.refusals > 0 && e.answers == 0 && e.acknowledgements == 0 && sameAddressee(next, e.frame))
                until = qMax(until, e.untilMs);
    }
    return until > nowMs ? until : 0;
}

namespace {

// The probes and the answers that tell them apart.
const int kProbeRequests[MyAnswerWait::kProbes] = {E::COASKVERSION, E::COHELLO};
const int kProbeAnswers[MyAnswerWait::kProbes] = {E::COVERSION, E::COHELLO};

// The answers a probe's answer is told apart from: an acknowledgement, a
// refusal, data.
bool awaitsAcknowledgementOrData(const QList<MyExpectedAnswer> &expected)
{
    for (const MyExpectedAnswer &e : expected)
        if (e.command != E::COACKN && e.command != E::CODATA)
            return false;
    return !expected.isEmpty();
}

// Two frames awaiting the same answers: a late one of the first passes for
// the second's.
bool sameAnswers(const QList<MyExpectedAnswer> &a, const QList<MyExpectedAnswer> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i).command != b.at(i).command || a.at(i).firstByte != b.at(i).firstByte
            || a.at(i).secondByte != b.at(i).secondByte)
            return false;
    return true;
}

} // namespace

bool MyAnswerWait::probeFirst(const MyFrameDec &next, const MyRetryParams &params, bool replacesTheWait,
                              qint64 nowMs) const
{
    // a task that checks its writes settles like answers itself, a carrier
    // answers for the modules behind it, and an answer that carries more
    // than an acknowledgement or data is told apart by it
    if (params.checkedByTask || params.timeUnit == 0 || params.maxRetries == 0
        || next.getRxType() != E::TXRX_ADDRESSED || next.getAddressSize() != 0x18 || next.getAckRequest() != 4
        || next.getCommand() == E::COFRAMECOPY || !awaitsAcknowledgementOrData(params.expectedAnswers))
        return false;
    // the frame answered or given up before it; one its caller replaces
    // while it is awaited (a poll on its own clock) leaves its answers to
    // the caller
    const MyFrameDec &last = m_frame.isValid() ? m_frame : m_started;
    // only what the next frame could take for its own is in doubt: its
    // acknowledgement, where the earlier frame awaits one or its module
    // acknowledges, or the same data
    const bool takesAcknowledgement = awaitsAcknowledgement(params.expectedAnswers);
    // a write replaced before its acknowledgement came still owes it, and
    // only the probes tell it from the next frame's own
    const bool replacedWrite = replacesTheWait && m_frame.isValid() && m_ownAnswers == 0 && m_acknowledgements == 0
                            && probedModule(m_frame) && awaitsAcknowledgementAlone(m_params.expectedAnswers);
    if ((!replacesTheWait || (replacedWrite && takesAcknowledgement)) && last.isValid() && m_params.timeUnit != 0
        && m_writes > 0 && unansweredTries() > 0
        && nowMs < answersOwedUntilMs() && sameAddressee(next, last)
        && awaitsAcknowledgementOrData(m_params.expectedAnswers)
        && (takesAcknowledgement ? awaitsAcknowledgement(m_params.expectedAnswers) || m_acknowledgements > 0
                                       || m_ownAnswers == 0
                                 : sameAnswers(m_params.expectedAnswers, params.expectedAnswers)))
        return true;
    for (const Earlier &e : m_earlier) {
        if (nowMs >= e.untilMs || !sameAddressee(next, e.frame) || !awaitsAcknowledgementOrData(e.expected))
            continue;
        if (takesAcknowledgement ? (e.answers > 0 && awaitsAcknowledgement(e.expected)) || e.acknowledgements > 0
                                 : e.answers > 0 && sameAnswers(e.expected, params.expectedAnswers))
            return true;
    }
    // a frame that goes once, whose own answer could be a bus's repeat of
    // one its module gave: after the probes nothing of that is left to come
    return !params.resend && mayTakeARepeat(next, params, nowMs);
}

bool MyAnswerWait::mayTakeARepeat(const MyFrameDec &next, const MyRetryParams &params, qint64 nowMs) const
{
    for (const Given &g : m_given) {
        if (nowMs >= g.untilMs)
            continue;
        const MyFrameDec given(g.text, E::FORMAT_ASCII);
        if (linkUnclean(given, nowMs) && fit(next, params.expectedAnswers, given, given.getRxType()) != Verdict::None)
            return true;
    }
    return false;
}


MyFrameDec MyAnswerWait::probeOf(const MyFrameDec &next, int probe)
{
    MyFrameDec frame;
    // not acknowledged: an acknowledgement is what the earlier frames may owe
    frame.setHeaderFields(1, 0, next.getAddressSize(), 0x20, next.getTxType(), next.getRxType(), 0,
                          next.getRxAbsAddress());
    frame.setCommandAndData(kProbeRequests[qBound(0, probe, kProbes - 1)], QByteArray());
    frame.fillMissingRxAddress(next.getRxLocalAddress(), next.getRxAbsAddress());
    frame.validateFrame(true);
    return frame;
}

MyRetryParams MyAnswerWait::probeParams(const MyRetryParams &next, int probe)
{
    // no longer than a short exchange's period, whatever the frame after it waits
    constexpr int kProbeTimeUnit = 20;
    MyRetryParams p(qMin(next.timeUnit, kProbeTimeUnit), 1, kProbeAnswers[qBound(0, probe, kProbes - 1)]);
    p.resend = false;
    p.heldForEarlierRefusals = false;
    return p;
}

void MyAnswerWait::startProbe(const MyFrameDec &frame, const MyRetryParams &params, int probe, qint64 nowMs)
{
    startWait(frame, params, nowMs);
    m_probe = qBound(0, probe, kProbes - 1);
    newRequest();
    tryWritten(nowMs);
}

// What the frames before the probes owed has come, and nothing the module
// gave them comes again: a bus holds nothing past the second probe.
void MyAnswerWait::settleModule()
{
    const Unclean module = moduleOf(m_frame, true);
    const auto same = [&module](const Unclean &u) {
        return u.type == module.type && u.addressSize == module.addressSize && u.address == module.address;
    };
    for (int i = m_earlier.size() - 1; i >= 0; --i)
        if (sameAddressee(m_earlier.at(i).frame, m_frame))
            m_earlier.removeAt(i);
    for (int i = m_unclean.size() - 1; i >= 0; --i)
        if (same(m_unclean.at(i)))
            m_unclean.removeAt(i);
    for (int i = m_given.size() - 1; i >= 0; --i)
        if (same(moduleOf(MyFrameDec(m_given.at(i).text, E::FORMAT_ASCII), false)))
            m_given.removeAt(i);
    m_strayRead = false;
}

// A probe's answer is none that a frame before it awaited: every answer its
// module sent before the last probe's was in the program belongs to the
// frames before the probes.
MyAnswerWait::Verdict MyAnswerWait::judgeProbe(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType,
                                               qint64 nowMs)
{
    const bool fromItsModule = received.getRxType() == pcType && fromTheAddressee(m_frame, received);
    if (!fromItsModule)
        return Verdict::None;
    noteGiven(received, nowMs);
    if (!m_justSent && received.getCommand() == kProbeAnswers[m_probe]) {
        ++m_ownAnswers;
        m_answerTaken = true;
        if (m_probe == kProbes - 1)
            settleModule();
        m_probe = -1;
        return Verdict::Answer;
    }
    // an earlier frame's, however late: it moves no frame on
    qDebug() << "Answer before the probe's own counted to an earlier frame" << E::commandToString(received.getCommand());
    countedToEarlier(received, pcType, true);
    strayRead(received, nowMs);
    return Verdict::None;
}

// What a module sent while one of its frames was awaited may come again,
// repeated by the bus, for a whole wait of that frame.
void MyAnswerWait::noteGiven(const MyFrameDec &received, qint64 nowMs)
{
    Given given{received.getFrame(E::FORMAT_ASCII), m_waitNumber, nowMs + m_params.wholeWaitMs()};
    for (Given &g : m_given) {
        if (g.text == given.text && g.wait == given.wait) {
            g.untilMs = given.untilMs;
            return;
        }
    }
    m_given.append(std::move(given));
    while (m_given.size() > kMaxGiven)
        m_given.removeFirst();
}

MyAnswerWait::Unclean MyAnswerWait::moduleOf(const MyFrameDec &frame, bool sentToIt)
{
    Unclean module;
    module.type = sentToIt ? frame.getRxType() : frame.getTxType();
    module.addressSize = frame.getAddressSize();
    if (module.addressSize == 0x10)
        module.address = sentToIt ? frame.getRxLocalAddress() : frame.getTxLocalAddress();
    else
        module.address = sentToIt ? frame.getRxAbsAddress() : frame.getTxAbsAddress();
    return module;
}

// Every try of the wait was answered, and its module sent no more than its
// tries asked: nothing of it is left to come, nor came twice.
bool MyAnswerWait::waitWasClean() const
{
    return unansweredTries() == 0 && m_ownAnswers <= m_writes && m_acknowledgements <= m_writes
        && m_countedToEarlier == 0 && m_refusalsCountedToEarlier == 0 && !m_strayRead;
}

void MyAnswerWait::markUnclean(Unclean module, qint64 untilMs)
{
    for (Unclean &u : m_unclean) {
        if (u.type == module.type && u.addressSize == module.addressSize && u.address == module.address) {
            u.untilMs = qMax(u.untilMs, untilMs);
            return;
        }
    }
    module.untilMs = untilMs;
    m_unclean.append(module);
    while (m_unclean.size() > kMaxGiven)
        m_unclean.removeFirst();
}

bool MyAnswerWait::linkUnclean(const MyFrameDec &received, qint64 nowMs) const
{
    const Unclean from = moduleOf(received, false);
    for (const Unclean &u : m_unclean)
        if (u.type == from.type && u.addressSize == from.addressSize && u.address == from.address
            && nowMs < u.untilMs)
            return true;
    return false;
}

// A bus repeats what a module gave only where its link lost or doubled an
// answer: on a link where every earlier frame to the module got exactly its
// own answers, an answer like one it gave is no repeat.
bool MyAnswerWait::givenEarlier(const MyFrameDec &received, qint64 nowMs) const
{
    if (m_given.isEmpty() || !linkUnclean(received, nowMs))
        return false;
    const QByteArray text = received.getFrame(E::FORMAT_ASCII);
    for (const Given &g : m_given)
        if (g.wait != m_waitNumber && g.text == text && nowMs < g.untilMs)
            return true;
    return false;
}

// An answer no try of the running wait asked: its module's link is not clean.
void MyAnswerWait::strayRead(const MyFrameDec &received, qint64 nowMs)
{
    m_strayRead = true;
    // it may be an earlier frame's, repeated as long as that one's answers may come
    const Unclean from = moduleOf(received, false);
    qint64 until = qMax(answersOwedUntilMs(), nowMs + m_params.wholeWaitMs());
    for (const Earlier &e : qAsConst(m_earlier)) {
        const Unclean to = moduleOf(e.frame, true);
        if (to.type == from.type && to.addressSize == from.addressSize && to.address == from.address)
            until = qMax(until, e.untilMs);
    }
    markUnclean(from, until);
}

MyAnswerWait::Verdict MyAnswerWait::judge(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType,
                                          qint64 nowMs)
{
    dropExpired(nowMs);
    if (!m_frame.isValid() && m_started.isValid()
        && (fit(m_started, m_params.expectedAnswers, received, pcType) != Verdict::None
            || fit(m_started, kAcknowledgement, received, pcType) == Verdict::Answer)) {
        // an answer of the frame its caller gave up, or the bus's double of one
        strayRead(received, nowMs);
    }
    if (m_probe >= 0 && m_frame.isValid())
        return judgeProbe(received, pcType, nowMs);
    const Verdict verdict = fit(m_frame, m_params.expectedAnswers, received, pcType);
    const bool acknowledgement = m_frame.isValid() && !awaitsAcknowledgement(m_params.expectedAnswers)
                              && fit(m_frame, kAcknowledgement, received, pcType) == Verdict::Answer;
    if (verdict == Verdict::None && !acknowledgement && m_earlier.isEmpty())
        return Verdict::None;
    const bool fromItsModule = verdict != Verdict::None || acknowledgement;
    // whatever it is counted to, a bus may repeat it later
    const bool givenBefore = fromItsModule && givenEarlier(received, nowMs);
    if (fromItsModule)
        noteGiven(received, nowMs);
    if (m_justSent && fromItsModule) {
        // still in this program's socket: it cannot have reached the module
        qDebug() << "Answer older than the awaited frame ignored" << E::commandToString(received.getCommand());
        strayRead(received, nowMs);
        return Verdict::None;
    }
    if (m_held && fromItsModule) {
        // the awaited frame is held back: not written yet, nothing answers it
        countedToEarlier(received, pcType, true);
        strayRead(received, nowMs);
        return Verdict::None;
    }
    // a task that checks its writes settles a like answer itself; a frame
    // that goes once is resent on a refusal, so an earlier frame's counts
    const bool settledByTask = m_params.checkedByTask && verdict == Verdict::Answer;
    if (!settledByTask && countedToEarlier(received, pcType, !m_params.resend)) {
        // what this frame awaits, counted to an earlier one: it may have
        // been this frame's own
        if (verdict == Verdict::Answer)
            ++m_countedToEarlier;
        strayRead(received, nowMs);
        return Verdict::None;
    }
    if (acknowledgement) {
        // A try's acknowledgement comes before its data, never after: one
        // read once every try's data or refusal was seen is no try's own
        // (the bus's double of one, or an earlier frame's held one), and
        // tells nothing of whether the module acknowledges.
        if (m_ownAnswers >= m_writes) {
            strayRead(received, nowMs);
            return Verdict::None;
        }
        m_acknowledgements = qMin(m_writes + kMaxEarlier, m_acknowledgements + 1);
        if (m_acknowledgements > m_writes)
            strayRead(received, nowMs);
        return Verdict::None;
    }
    switch (verdict) {
    case Verdict::None:
        return Verdict::None;
    case Verdict::AnswerOnly:
    case Verdict::AnswerAndStop:
        ++m_ownAnswers;
        m_mayBeARepeat = givenBefore;
        return verdict;
    case Verdict::Answer: {
        ++m_ownAnswers;
        // A bus may repeat an answer: a request is answered once, so a
        // repeat never moves its task on a second time.
        if (m_answerTaken) {
            qDebug() << "Repeated answer ignored" << E::commandToString(received.getCommand());
            // no try follows the one answered: a late answer or a double
            strayRead(received, nowMs);
            return Verdict::None;
        }
        m_answerTaken = true;
        // a refusal counted to an earlier frame in this wait may have been
        // this frame's own, and this answer the earlier frame's late one
        m_mayBeARepeat = givenBefore || m_refusalsCountedToEarlier > 0;
        // more answers than tries: the module or the bus answered one twice,
        // and what this wait counted to earlier frames may have been its own
        int counted = 0;
        for (const Earlier &e : qAsConst(m_earlier))
            counted += e.countedNow;
        if (counted + m_ownAnswers > m_writes) {
            for (Earlier &e : m_earlier) {
                e.answers += e.countedNow;
                e.countedNow = 0;
            }
        }
        return Verdict::Answer;
    }
    case Verdict::Refusal:
        ++m_ownAnswers;
        if (m_answerTaken) {
            strayRead(received, nowMs);
            return Verdict::None;
        }
        // A refusal reaches the caller, while the frame keeps being resent.
        // Where this wait counted an answer like its own to an earlier frame
        // that still owed an answer or a refusal, either may have been this
        // frame's: its answer and the earlier frame's late refusal read as
        // the earlier frame's late answer and its own refusal. A frame that
        // goes once is then not sent again on it.
        m_mayBeARepeat = givenBefore || (!m_params.resend && m_countedToEarlier > 0);
        return Verdict::Refusal;
    }
    return Verdict::None;
}
