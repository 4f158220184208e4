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
         return hello ? Addressing::AcceptAndStop : Addressing::Refuse;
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

// What a module sends for a frame: its expected answers and its acknowledgement.
QList<MyExpectedAnswer> withAcknowledgement(const MyRetryParams &params)
{
    QList<MyExpectedAnswer> expected = params.expectedAnswers;
    expected.append(MyExpectedAnswer{E::COACKN, 0, 0});
    return expected;
}

} // namespace

void MyAnswerWait::startWait(const MyFrameDec &frame, const MyRetryParams &params, qint64 nowMs)
{
    dropExpired(nowMs);
    if (m_frame.isValid() && m_params.timeUnit != 0) {
        // the tries of the frame it replaces that were not answered may still
        // be answered late, and such an answer is not the new frame's
        const int unanswered = answeredLate() ? qMax(0, m_writes - m_ownAnswers) : 0;
        if (unanswered > 0)
            keepEarlier(Earlier{m_frame, m_params.expectedAnswers, qMin(kMaxEarlier, unanswered),
                                answersOwedUntilMs(), true});
    }
    for (Earlier &e : m_earlier)
        e.countedNow = 0;
    dropExpired(nowMs);
    m_frame = frame;
    m_params = params;
    m_writes = 0;
    m_ownAnswers = 0;
    m_moduleFrames = 0;
    m_sawEarlier = false;
    m_firstTryMs = nowMs;
    m_tryTimes.clear();
    m_answerLagMs = -1;
    m_firstLagMs = -1;
}

void MyAnswerWait::tryWritten(qint64 nowMs)
{
    constexpr int kMaxTryTimes = 256;
    if (m_writes++ == 0)
        m_firstTryMs = nowMs;
    m_tryTimes.append(nowMs);
    if (m_tryTimes.size() > kMaxTryTimes)
        m_tryTimes.removeFirst();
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
        if ((m_earlier.at(i).count <= 0 && m_earlier.at(i).countedNow == 0) || nowMs >= m_earlier.at(i).untilMs)
            m_earlier.removeAt(i);
}

// An answer an earlier frame may still owe, late or repeated, is counted to
// it, oldest first. A refusal counts for none: it moves no frame on.
bool MyAnswerWait::countedToEarlier(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType, qint64 nowMs,
                                    bool refusalsToo)
{
    const QByteArray text = received.getFrame(E::FORMAT_ASCII);
    if (!m_twin.isEmpty() && text == m_twin) {
        // read with one counted to an earlier frame: the bus's double of it
        qDebug() << "Double of an earlier frame's answer ignored" << E::commandToString(received.getCommand());
        return true;
    }
    for (Earlier &e : m_earlier) {
        const Verdict v = fit(e.frame, e.expected, received, pcType);
        if (e.count <= 0 || v == Verdict::None || (v == Verdict::Refusal && !refusalsToo))
            continue;
        --e.count;
        ++e.countedNow;
        qDebug() << (e.late ? "Late answer of an earlier frame ignored" : "Answer like an earlier frame's held")
                 << E::commandToString(received.getCommand());
        // a late answer shows a slow bus, a second one a bus that repeats
        if (!e.late)
            m_sawEarlier = true;
        m_twin = text;
        return true;
    }
    return false;
}

// No answer comes sooner after its frame than the link itself takes there
// and back: one that does left its module before this frame's first try
// could reach it.
qint64 MyAnswerWait::roundTripMs() const
{
    return m_quickestAnswerMs >= 0 ? qMin(m_restRoundTripMs, m_quickestAnswerMs) : m_restRoundTripMs;
}

bool MyAnswerWait::soonerThanTheLink(qint64 nowMs) const
{
    return m_writes > 0 && roundTripMs() > 0 && nowMs - m_firstTryMs < roundTripMs();
}

// From the last try an answer read now can answer (one written at least a
// round trip before) to now: a try written later cannot have been answered
// yet, so an answer just after it says nothing of how soon tries are answered.
qint64 MyAnswerWait::lagFromAnswerableTry(qint64 nowMs) const
{
    qint64 from = m_tryTimes.isEmpty() ? m_firstTryMs : m_tryTimes.first();
    for (qint64 t : m_tryTimes)
        if (t + roundTripMs() <= nowMs)
            from = t;
    return nowMs - from;
}

// A try's answer, late or repeated, comes within a whole wait after the try:
// past that of the last try, nothing the frame's tries left owed comes.
qint64 MyAnswerWait::answersOwedUntilMs() const
{
    return (m_tryTimes.isEmpty() ? m_firstTryMs : m_tryTimes.last()) + m_params.wholeWaitMs();
}

int MyAnswerWait::triesInFlight(qint64 nowMs) const
{
    int n = 0;
    for (qint64 t : m_tryTimes)
        if (t + roundTripMs() > nowMs)
            ++n;
    return qMin(kMaxEarlier, n);
}

bool MyAnswerWait::answeredLate() const
{
    return m_answerLagMs >= kPromptAnswerMs || m_firstLagMs >= kPromptAnswerMs;
}

void MyAnswerWait::noteOwnAnswer(qint64 nowMs)
{
    if (m_ownAnswers++ == 0 && m_writes > 0)
        m_answerLagMs = lagFromAnswerableTry(nowMs);
}

MyAnswerWait::Verdict MyAnswerWait::judge(const MyFrameDec &received, MyFrameDecEnum::HDR_TxRxType pcType,
                                          qint64 nowMs)
{
    dropExpired(nowMs);
    if (m_justSent && fit(m_frame, m_params.expectedAnswers, received, pcType) != Verdict::None) {
        // still in this program's socket: it cannot have reached the module
        qDebug() << "Answer older than the awaited frame ignored" << E::commandToString(received.getCommand());
        return Verdict::None;
    }
    if (soonerThanTheLink(nowMs) && fit(m_frame, m_params.expectedAnswers, received, pcType) != Verdict::None) {
        // it left the module before this frame could reach it: counted to an
        // earlier frame for sure, which leaves this wait's own count as it was
        const bool sawEarlier = m_sawEarlier;
        countedToEarlier(received, pcType, nowMs, true);
        m_sawEarlier = sawEarlier;
        qDebug() << "Answer sooner than the link could bring the awaited frame's ignored"
                 << E::commandToString(received.getCommand());
        return Verdict::None;
    }
    // the first answer of the wait tells whether the bus delays, whoever's it is
    if (!m_answerTaken && m_firstLagMs < 0 && m_writes > 0
        && fit(m_frame, m_params.expectedAnswers, received, pcType) == Verdict::Answer)
        m_firstLagMs = lagFromAnswerableTry(nowMs);
    if (countedToEarlier(received, pcType, nowMs, false))
        return Verdict::None;
    if (!m_answerTaken && m_frame.isValid() && fit(m_frame, withAcknowledgement(m_params), received, pcType) != Verdict::None)
        m_moduleFrames = qMin(kMaxEarlier, m_moduleFrames + 1);
    const Verdict verdict = fit(m_frame, m_params.expectedAnswers, received, pcType);
    switch (verdict) {
    case Verdict::None:
        return Verdict::None;
    case Verdict::AnswerOnly:
    case Verdict::AnswerAndStop:
        noteOwnAnswer(nowMs);
        return verdict;
    case Verdict::Answer: {
        // A bus may repeat an answer: a request is answered once, so a
        // repeat never moves its task on a second time.
        if (m_answerTaken) {
            qDebug() << "Repeated answer ignored" << E::commandToString(received.getCommand());
            return Verdict::None;
        }
        noteOwnAnswer(nowMs);
        m_answerTaken = true;
        if (m_writes == 1 && (m_quickestAnswerMs < 0 || nowMs - m_firstTryMs < m_quickestAnswerMs))
            m_quickestAnswerMs = nowMs - m_firstTryMs;
        // over a bus that showed it loses, what the module sent in this wait
        // may come once more within the frame's own wait (a late answer
        // leaves the tries after it owing theirs instead: see startWait)
        const bool lostTry = m_writes > m_ownAnswers && !answeredLate();
        // more answers than tries: the module or the bus answered one twice,
        // and what this wait counted to earlier frames may have been its own
        int counted = 0;
        for (const Earlier &e : qAsConst(m_earlier))
            counted += e.countedNow;
        if (counted + m_ownAnswers > m_writes)
            for (Earlier &e : m_earlier)
                e.count += e.countedNow;
        // tries written less than a round trip ago are still on their way:
        // their answers come, and are not the next frame's
        // (a late answer already leaves every unanswered try owing: see startWait)
        const int inFlight = answeredLate() ? 0 : triesInFlight(nowMs);
        if (inFlight > 0)
            keepEarlier(Earlier{m_frame, m_params.expectedAnswers, inFlight, answersOwedUntilMs(), true});
        // a wait that counted an answer to an earlier frame hands no owed
        // answer on: the loss it paid for was the earlier frame's
        else if (lostTry && !m_sawEarlier)
            keepEarlier(Earlier{m_frame, withAcknowledgement(m_params), qMax(1, m_moduleFrames),
                                answersOwedUntilMs(), false});
        for (Earlier &e : m_earlier)
            e.countedNow = 0;
        return Verdict::Answer;
    }
    case Verdict::Refusal:
        noteOwnAnswer(nowMs);
        // A refusal reaches the caller, while the frame keeps being resent.
        return m_answerTaken ? Verdict::None : Verdict::Refusal;
    }
    return Verdict::None;
}
