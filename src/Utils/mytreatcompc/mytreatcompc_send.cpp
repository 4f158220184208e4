// Sending with retries, and deciding whether a received frame answers the one
// awaited frame.
#include "mytreatcompc.h"
#include "myenginedebug.h"

#include <QDebug>

#include <cstring>

#include "ModuleObj/qbasemodule.h"
#include "myframelogmask.h"

using E = MyFrameDecEnum;

bool MyTreatComPc::linkReady() const
{
    return m_ohuvport && m_ohuvport->isConnected() && m_ohuvport->getSessionState() == MyOvFtdi::SessionOpened;
}

MyTreatComPc::ComError MyTreatComPc::failSend(const MyFrameDec &frame)
{
    qDebug() << "ErrorTaskComFail disconnected";
    reportComError(ErrorTaskComFail, frame);
    return ErrorTaskComFail;
}

void MyTreatComPc::reportComError(ComError error, const MyFrameDec &frame)
{
    m_lastComError = error;
    emit errorSendFrame(error, frame);
}

int MyTreatComPc::writeFrame(const MyFrameDec &frame)
{
    return writeText(frame.getFrame(E::FORMAT_ASCII));
}

int MyTreatComPc::writeText(const QByteArray &text)
{
    return m_ohuvport->sendData(text);
}

MyTreatComPc::ComError MyTreatComPc::sendFrame(MyFrameDec frame, retryParams params)
{
    if (!linkReady())
        return failSend(frame);
    // A frame that awaits an answer would take the running sub-task's wait,
    // and its answer would step the sub-task: the caller is refused instead.
    if (params.timeUnit != 0 && m_currentSubTask != SubTaskNone && !m_subTaskSends && !m_subTaskClosing) {
        qWarning() << "Refused while a sub-task runs:" << E::commandToString(frame.getCommand());
        return ErrorTaskBusy;
    }
    // encoded once: the same text is logged, written and, if need be, written again
    const QByteArray text = frame.getFrame(E::FORMAT_ASCII);
    writeLog(MyFrameLogMask::logText(frame, text));
    const int written = writeText(text);
    if (written != text.size()) {
        qDebug() << "Error sending, retry";
        if (!linkReady())
            return failSend(frame);
        const int again = writeText(text);
        if (again != text.size()) {
            qDebug() << "ErrorTaskComFail, number of bytes mismatches : " << again << " != " << text.size();
            reportComError(ErrorTaskComFail, frame);
            return ErrorTaskComFail;
        }
    }
    engineDebugLine(QLatin1String("Sent ") + EngineDebug::quoted(E::commandToString(frame.getCommand())));
    // a new request: its own answer is awaited again
    m_awaitedAnswerTaken = false;
    // A frame sent without retry (the engine's own acknowledgements) leaves a
    // wait in progress untouched.
    if (params.timeUnit != 0) {
        startRetryTimer(frame, params);
        if (m_retryTimer.isActive() && m_awaitedFrame == frame) {
            noteTryWritten();
            // nothing processed before the next pass of the event loop can
            // answer this frame: it has not left the program yet
            m_awaitedJustSent = true;
            if (!m_passesWatched)
                QMetaObject::invokeMethod(this, [this] { m_awaitedJustSent = false; }, Qt::QueuedConnection);
        }
    }
    return NoError;
}

MyTreatComPc::ComError MyTreatComPc::sendFrameToMaster(int command, const QByteArray &data, retryParams params,
                                                       MyFrameDec &frame)
{
    frame.buildFrame(1, 4, 0, 0x20, getPcComType(), E::TXRX_NOADDR_MASTER, 0, 0, command, data);
    return sendFrame(frame, params);
}

MyTreatComPc::ComError MyTreatComPc::sendFrameToMasterNoAck(int command, const QByteArray &data,
                                                            retryParams params, MyFrameDec &frame)
{
    frame.buildFrame(1, 0, 0, 0x20, getPcComType(), E::TXRX_NOADDR_MASTER, 0, 0, command, data);
    return sendFrame(frame, params);
}

MyTreatComPc::ComError MyTreatComPc::sendFrameToModule(int command, QBaseModule *module, const QByteArray &data,
                                                       retryParams params, MyFrameDec &frame, int ackRequest)
{
    if (!module)
        return ErrorTaskNoDataFrame;
    // built once: the local address completes the header before the bytes are made
    frame.setHeaderFields(1, ackRequest, 0x18, 0x20, getPcComType(), E::TXRX_ADDRESSED, 0, module->getSerial());
    frame.setCommandAndData(command, data);
    frame.fillMissingRxAddress(module->getOv2Offset(), module->getSerial());
    frame.validateFrame(true);
    return sendFrame(frame, params);
}

void MyTreatComPc::startRetryTimer(const MyFrameDec &frame, const retryParams &params)
{
    if (frame.isValid() && params.timeUnit != 0 && params.maxRetries != 0) {
        startWaitingFor();
        m_awaitedFrame = frame;
        m_retryCurrent = params;
        m_retryCount = 0;
        const int interval = retryIntervalMs(params.timeUnit);
        engineDebugLine(QLatin1String("Start retry timer for ") + QString::number(interval));
        m_retryTimer.setInterval(interval);
        m_retryTimer.start();
        return;
    }
    engineDebugLine(QStringLiteral("startRetryTimer: none"));
    if (m_retryTimer.isActive())
        m_retryTimer.stop();
}

void MyTreatComPc::startDefaultRetryTimer(MyFrameDec frame)
{
    startRetryTimer(frame, m_retryDefault);
}

void MyTreatComPc::stopRetryTimer()
{
    engineDebugLine(QStringLiteral("Stop retry timer"));
    m_retryTimer.stop();
}

void MyTreatComPc::releaseAwaitedFrame(const MyFrameDec &frame)
{
    if (frame == m_awaitedFrame) {
        stopRetryTimer();
        m_awaitedFrame.clear();
    }
}

void MyTreatComPc::keepWaiting()
{
    if (!m_awaitedAnswerTaken || !m_awaitedFrame.isValid() || m_retryTimer.isActive())
        return;
    m_awaitedAnswerTaken = false;
    m_retryCurrent.answered = false;
    m_retryTimer.start();
}

void MyTreatComPc::cb_retryTimer_timeout()
{
    ++m_retryCount;
    if (m_retryCount > m_retryCurrent.maxRetries) {
        stopRetryTimer();
        qDebug() << "retryTimerTimeoutCallBack: drop frame";
        // the end is queued before anyone hears of the time-out, so that it
        // ends this sub-task and not one a listener starts meanwhile
        if (m_currentSubTask != SubTaskNone)
            closeSubTaskQueued(TaskTimeout);
        reportComError(ErrorTaskNoAnswer, m_awaitedFrame);
        emit timeoutOccurs(m_awaitedFrame);
        return;
    }
    if (!m_retryCurrent.resend)
        return; // only wait: the module may have taken the frame already
    const QByteArray text = m_awaitedFrame.getFrame(E::FORMAT_ASCII);
    const QByteArray logged = MyFrameLogMask::logText(m_awaitedFrame, text);
    qDebug() << "retryTimerTimeoutCallBack: retry" << logged;
    const int written = writeText(text);
    writeLog(logged);
    noteTryWritten();
    if (written == text.size())
        return;
    qDebug() << "Error sending, retry";
    if (linkReady()) {
        const int again = writeText(text);
        writeLog(logged);
        if (again == text.size())
            return;
        qDebug() << "retry: Unable to send, number of bytes mismatches : " << again << " != " << text.size();
    } else {
        qDebug() << "ErrorTaskComFail disconnected";
    }
    // The wait goes on: the next period counts and resends again.
    reportComError(ErrorTaskComFail, m_awaitedFrame);
}

// ---- answer matching ---------------------------------------------------------

namespace {

// Accept: an answer without list match; AcceptAndStop also ends the wait.
enum class Verdict { Refuse, Accept, AcceptAndStop, ListMatch };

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
    Verdict (*decide)(AddressingContext &);
};

const AddressingRule kAddressingRules[] = {
    {"tunnel",
     [](AddressingContext &c) { return isTunnelToLightBus(c.awaited); },
     [](AddressingContext &c) {
         c.inner = MyFrameDec(c.awaited.getData(), E::FORMAT_RAW);
         if (!c.inner.isValid())
             return Verdict::Refuse;
         if (c.inner.getCommand() == E::COMODELOADER && c.received.getCommand() == E::COACKN)
             return Verdict::Accept;
         if (c.inner.getAckRequest() != 4 || c.received.getTxAbsAddress() != c.inner.getRxAbsAddress())
             return Verdict::Refuse;
         return Verdict::ListMatch;
     }},
    {"reset answer",
     [](AddressingContext &c) {
         return c.received.getCommand() == E::CODIDRESET && c.awaited.getCommand() == E::CORESETSOFT;
     },
     [](AddressingContext &c) { return fromTheAddressee(c.awaited, c.received) ? Verdict::ListMatch : Verdict::Refuse; }},
    {"IR code answer",
     [](AddressingContext &c) { return c.received.getCommand() == E::COPARAMIRCODE; },
     [](AddressingContext &c) {
         if (c.awaited.getAckRequest() != 4)
             return Verdict::Refuse;
         if (c.received.getRxType() != c.pcType && c.received.getRxType() != E::TXRX_NOADDR_SECURE)
             return Verdict::Refuse;
         return fromTheAddressee(c.awaited, c.received) ? Verdict::ListMatch : Verdict::Refuse;
     }},
    {"broadcast hello",
     [](AddressingContext &c) {
         return c.awaited.getCommand() == E::COREADABSOLADR && c.awaited.getRxType() == E::TXRX_NOADDR_MASTER;
     },
     [](AddressingContext &c) {
         const bool hello = c.received.getRxType() == E::TXRX_NOADDR_SECURE && c.received.getCommand() == E::COHELLO
                         && c.received.getAddressSize() == 0x18;
         return hello ? Verdict::AcceptAndStop : Verdict::Refuse;
     }},
    {"answer to the program",
     [](AddressingContext &) { return true; },
     [](AddressingContext &c) {
         if (c.awaited.getAckRequest() != 4 || c.received.getRxType() != c.pcType)
             return Verdict::Refuse;
         return fromTheAddressee(c.awaited, c.received) ? Verdict::ListMatch : Verdict::Refuse;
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
bool memoryAnswerMatches(const MyTreatComPc::ExpectedAnswer &, const MyFrameDec &r, const MyFrameDec &a)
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
    bool (*matches)(const MyTreatComPc::ExpectedAnswer &, const MyFrameDec &, const MyFrameDec &);
};

bool firstByteIsSecond(const MyTreatComPc::ExpectedAnswer &e, const MyFrameDec &r, const MyFrameDec &)
{
    return !r.getData().isEmpty() && quint8(r.getData().at(0)) == e.secondByte;
}

// An IR memory read (04, offset, length) is answered by 07 and the same
// offset and length, then the bytes: the answer of another block is not it.
bool irCodeAnswerMatches(const MyTreatComPc::ExpectedAnswer &e, const MyFrameDec &r, const MyFrameDec &a)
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
bool checksumAnswerMatches(const MyTreatComPc::ExpectedAnswer &, const MyFrameDec &r, const MyFrameDec &a)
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
     [](const MyTreatComPc::ExpectedAnswer &e, const MyFrameDec &r, const MyFrameDec &) {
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

bool elementMatches(const MyTreatComPc::ExpectedAnswer &e, const MyFrameDec &r, const MyFrameDec &a)
{
    if (e.command != r.getCommand())
        return false;
    for (const ListRule &rule : kListRules)
        if (rule.command == e.command)
            return rule.matches(e, r, a);
    return true;
}

// What a received frame is to one awaited frame.
enum class Fit {
    None,          // not from its addressee, or not an answer it awaits
    Refusal,       // a CONACK from its addressee
    Answer,        // an expected answer
    AnswerAndStop, // an answer that ends the wait without the list (broadcast hello)
    AnswerOnly,    // an answer that leaves the wait running (loader switch in a tunnel)
};

Fit fitOf(const MyFrameDec &awaited, const QList<MyTreatComPc::ExpectedAnswer> &expected, const MyFrameDec &received,
          MyFrameDecEnum::HDR_TxRxType pcType)
{
    AddressingContext context{awaited, received, pcType, MyFrameDec()};
    Verdict verdict = Verdict::Refuse;
    for (const AddressingRule &rule : kAddressingRules) {
        if (rule.applies(context)) {
            verdict = rule.decide(context);
            break;
        }
    }
    switch (verdict) {
    case Verdict::Refuse:
        return Fit::None;
    case Verdict::Accept:
        return Fit::AnswerOnly;
    case Verdict::AcceptAndStop:
        return Fit::AnswerAndStop;
    case Verdict::ListMatch:
        break;
    }
    // Memory answers are compared with the request that carried the region:
    // the inner frame when the request went through a carrier.
    const MyFrameDec &request = context.inner.isValid() ? context.inner : awaited;
    for (const MyTreatComPc::ExpectedAnswer &e : expected)
        if (elementMatches(e, received, request))
            return Fit::Answer;
    return received.getCommand() == E::CONACK ? Fit::Refusal : Fit::None;
}

// Answers of an earlier frame are still expected this long after the next
// frame went out: the whole wait of the earlier frame.
qint64 owedWindowMs(const MyTreatComPc::retryParams &params)
{
    return qint64(MyTreatComPc::retryIntervalMs(params.timeUnit)) * (params.maxRetries + 1);
}

constexpr int kMaxOwedAnswers = 8;

// An answer this soon after the last try is that try's: the earlier tries'
// answers were lost, not late. One that comes later may be an earlier try's,
// and the answers of the tries after it are still on their way.
constexpr qint64 kPromptAnswerMs = 250;

} // namespace

// A new wait: the tries of the frame it replaces that were not answered may
// still be answered late, and such an answer is not the new frame's.
void MyTreatComPc::startWaitingFor()
{
    if (m_awaitedFrame.isValid() && m_retryCurrent.timeUnit != 0) {
        const bool lateAnswer = m_answerLagMs >= kPromptAnswerMs;
        const int unanswered = lateAnswer ? qMax(0, m_awaitedWrites - m_awaitedAnswers) : 0;
        if (!m_owedClock.isValid())
            m_owedClock.start();
        const bool stillOwed = m_owed.count > 0 && m_owedClock.elapsed() < m_owed.untilMs;
        m_owed.count = qMin(kMaxOwedAnswers, (stillOwed ? m_owed.count : 0) + unanswered);
        if (m_owed.count > 0) {
            m_owed.frame = m_awaitedFrame;
            m_owed.params = m_retryCurrent;
            m_owed.untilMs = m_owedClock.elapsed() + owedWindowMs(m_retryCurrent);
        }
    }
    m_awaitedWrites = 0;
    m_awaitedAnswers = 0;
    m_answerLagMs = -1;
    m_heldAnswer.clear();
    m_heldThisWait = false;
    m_waitAnswers.clear();
    m_repeats.ownWait = false;
}

bool MyTreatComPc::isPossibleRepeat(const MyFrameDec &received) const
{
    return !m_repeats.texts.isEmpty() && m_owedClock.isValid() && m_owedClock.elapsed() < m_repeats.untilMs
        && m_repeats.texts.contains(received.getFrame(E::FORMAT_ASCII));
}

// What the awaited frame's module sends in its wait: an expected answer or
// an acknowledgement. Once the frame is answered and what came may be
// repeated, a frame like one kept is its repeat, and a new one is kept too.
void MyTreatComPc::noteModuleAnswer(const MyFrameDec &received)
{
    constexpr int kMaxKept = 8;
    QList<MyTreatComPc::ExpectedAnswer> expected = m_retryCurrent.expectedAnswers;
    expected.append(ExpectedAnswer{E::COACKN, 0, 0});
    if (!m_awaitedFrame.isValid() || fitOf(m_awaitedFrame, expected, received, getPcComType()) == Fit::None)
        return;
    const QByteArray text = received.getFrame(E::FORMAT_ASCII);
    if (m_repeats.ownWait) {
        if (!m_repeats.texts.removeOne(text) && m_repeats.texts.size() < kMaxKept)
            m_repeats.texts.append(text);
        return;
    }
    if (m_waitAnswers.size() < kMaxKept)
        m_waitAnswers.append(text);
}

void MyTreatComPc::forgetRepeat(const MyFrameDec &received)
{
    m_repeats.texts.removeOne(received.getFrame(E::FORMAT_ASCII));
}

void MyTreatComPc::noteTryWritten()
{
    ++m_awaitedWrites;
    m_lastTryClock.start();
}

void MyTreatComPc::noteAnswerSeen()
{
    if (m_awaitedAnswers++ == 0 && m_lastTryClock.isValid())
        m_answerLagMs = m_lastTryClock.elapsed();
}

// An answer that left the module before the awaited frame could reach it:
// one taken in the event-loop pass the frame was written in (the frame is
// still in this program's socket), or one the earlier frame's unanswered
// tries still owe.
bool MyTreatComPc::isOlderAnswer(const MyFrameDec &received)
{
    if (m_owed.count > 0 && m_owedClock.isValid() && m_owedClock.elapsed() < m_owed.untilMs
        && fitOf(m_owed.frame, m_owed.params.expectedAnswers, received, getPcComType()) != Fit::None) {
        --m_owed.count;
        qDebug() << "Late answer of an earlier frame ignored" << E::commandToString(received.getCommand());
        return true;
    }
    if (m_awaitedJustSent && fitOf(m_awaitedFrame, m_retryCurrent.expectedAnswers, received, getPcComType()) != Fit::None) {
        qDebug() << "Answer older than the awaited frame ignored" << E::commandToString(received.getCommand());
        return true;
    }
    return false;
}

bool MyTreatComPc::answersAwaitedFrame(const MyFrameDec &received)
{
    switch (fitOf(m_awaitedFrame, m_retryCurrent.expectedAnswers, received, getPcComType())) {
    case Fit::None:
        return false;
    case Fit::AnswerOnly:
        noteAnswerSeen();
        return true;
    case Fit::AnswerAndStop:
        noteAnswerSeen();
        m_retryCurrent.answered = true;
        stopRetryTimer();
        return true;
    case Fit::Answer:
        noteAnswerSeen();
        // A bus may repeat an answer: a request is answered once, so a
        // repeat never moves its task on a second time.
        if (m_awaitedAnswerTaken) {
            qDebug() << "Repeated answer ignored" << E::commandToString(received.getCommand());
            return false;
        }
        if (!m_repeats.ownWait && isPossibleRepeat(received) && m_heldAnswer.isEmpty()) {
            // the earlier frame's answer again, or this frame's own one
            // alike: which of the two, only what follows tells
            qDebug() << "Answer like an earlier frame's held" << E::commandToString(received.getCommand());
            m_heldAnswer = received.getFrame(E::FORMAT_ASCII);
            m_heldThisWait = true;
            return false;
        }
        if (!m_heldAnswer.isEmpty()) {
            // one of the two was the repeat: the other answers this frame
            m_heldAnswer.clear();
            m_repeats.texts.clear();
        }
        m_awaitedAnswerTaken = true;
        m_retryCurrent.answered = true;
        stopRetryTimer();
        // the answer of a frame whose earlier tries went unanswered came
        // over a bus that loses or delays: it may still be repeated
        if (m_awaitedWrites > m_awaitedAnswers && !m_heldThisWait) {
            if (!m_owedClock.isValid())
                m_owedClock.start();
            m_repeats.texts = m_waitAnswers;
            m_repeats.untilMs = m_owedClock.elapsed() + owedWindowMs(m_retryCurrent);
            m_repeats.ownWait = true;
        }
        return true;
    case Fit::Refusal:
        noteAnswerSeen();
        if (!m_awaitedAnswerTaken && !m_heldAnswer.isEmpty()) {
            // the awaited frame was refused: what was held was the repeat
            m_heldAnswer.clear();
            m_repeats.texts.clear();
        }
        // A refusal reaches the caller, while the frame keeps being resent.
        return !m_awaitedAnswerTaken;
    }
    return false;
}

bool MyTreatComPc::receiveAcknowledge(const MyFrameDec &received)
{
    m_retryCurrent.answered = false;
    if (isOlderAnswer(received)) {
        forgetRepeat(received); // the repeat has come
        return false;
    }
    noteModuleAnswer(received);
    return answersAwaitedFrame(received);
}

