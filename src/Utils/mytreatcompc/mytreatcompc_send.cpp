// Sending with retries, and deciding whether a received frame answers the one
// awaited frame.
#include "mytreatcompc.h"
#include "myenginedebug.h"

#include <QDebug>

#include <limits>

#include "ModuleObj/qbasemodule.h"
#include "myactsatonce.h"
#include "myframelogmask.h"

using E = MyFrameDecEnum;

namespace {

// A request is answered by what it asked (data, a region, a version): with
// no answer it did nothing. A frame answered by an acknowledgement alone
// writes or orders something, and its module may have done it with every
// acknowledgement lost.
bool answeredByAcknowledgementAlone(const QList<MyExpectedAnswer> &expected)
{
    if (expected.isEmpty())
        return false;
    for (const MyExpectedAnswer &answer : expected)
        if (answer.command != E::COACKN)
            return false;
    return true;
}

} // namespace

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

void MyTreatComPc::tellNotSent(const MyFrameDec &frame)
{
    // heard once the send that took its place is made, so that a caller that
    // sends again from its slot starts a wait of its own
    qDebug() << "Not sent, replaced before its first try:" << E::commandToString(frame.getCommand());
    QMetaObject::invokeMethod(this, [this, frame] { emit errorSendFrame(ErrorTaskNotSent, frame); },
                              Qt::QueuedConnection);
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

quint32 MyTreatComPc::takeSendNumber()
{
    if (++m_sendCount == 0)
        ++m_sendCount; // 0 is no send's
    return m_sendCount;
}

MyTreatComPc::ComError MyTreatComPc::sendFrame(MyFrameDec &frame, retryParams params)
{
    // every send its own number, on the caller's frame before anything is told
    frame.setSendNumber(takeSendNumber());
    return sendNumbered(frame, params);
}

MyTreatComPc::ComError MyTreatComPc::sendNumbered(const MyFrameDec &frame, retryParams params)
{
    // a frame whose first try has not gone yet, held or behind its probes
    const MyFrameDec unsent = m_firstTryHeld || m_probe >= 0 ? m_awaitedFrame : MyFrameDec();
    const ComError error = sendInItsTurn(frame, params);
    // still awaited only where this send left the wait alone: a frame byte
    // for byte the same, from another caller, takes its place all the same
    const bool stillAwaited = m_awaitedFrame.sendNumber() == unsent.sendNumber() && (m_firstTryHeld || m_probe >= 0);
    if (unsent.isValid() && !stillAwaited)
        tellNotSent(unsent);
    return error;
}

MyTreatComPc::ComError MyTreatComPc::sendInItsTurn(MyFrameDec frame, retryParams params)
{
    if (!linkReady())
        return failSend(frame);
    // A frame that awaits an answer would take the running sub-task's wait,
    // and its answer would step the sub-task: the caller is refused instead.
    if (params.timeUnit != 0 && m_currentSubTask != SubTaskNone && !m_subTaskSends && !m_subTaskClosing) {
        qWarning() << "Refused while a sub-task runs:" << E::commandToString(frame.getCommand());
        return ErrorTaskBusy;
    }
    // A command the module carries out on reading it goes once, whatever
    // the caller asked: its wait only runs out.
    const bool upload = m_currentSubTask == SubTaskSendArmOs || m_currentSubTask == SubTaskSendOxwArmOs;
    if (MyActsAtOnce::actsAtOnce(frame, upload)) {
        params.resend = false;
        params.heldForEarlierRefusals = MyActsAtOnce::heldForEarlierRefusals(frame);
    }
    // Where an earlier frame to the module may still be answered, the
    // module is asked first what no frame before awaits: what comes before
    // the answers is the earlier frames', and the frame then takes only its
    // own. A sub-task checks what its writes did itself.
    if (params.timeUnit != 0)
        m_probedFirst = false;
    if (frame.isValid() && m_currentSubTask == SubTaskNone
        && m_wait.probeFirst(frame, params, m_retryTimer.isActive(), nowMs()))
        return sendProbe(frame, params, 0);
    return sendHeldOrNow(frame, params);
}

MyTreatComPc::ComError MyTreatComPc::sendProbe(const MyFrameDec &frame, const retryParams &params, int probe)
{
    const MyFrameDec probeFrame = MyAnswerWait::probeOf(frame, probe);
    const MyRetryParams probeParams = MyAnswerWait::probeParams(params, probe);
    const QByteArray text = probeFrame.getFrame(E::FORMAT_ASCII);
    writeLog(MyFrameLogMask::logText(probeFrame, text));
    if (writeText(text) != text.size())
        return sendHeldOrNow(frame, params); // no probe: the earlier frames' rules decide
    engineDebugLine(QLatin1String("Sent ") + EngineDebug::quoted(E::commandToString(probeFrame.getCommand()))
                    + QLatin1String(" before ") + EngineDebug::quoted(E::commandToString(frame.getCommand())));
    // the frame is the awaited one for its caller; its wait starts once the
    // probes are answered, or one's time ran out
    m_firstTryHeld = false;
    m_awaitedFrame = frame;
    m_retryCurrent = params;
    m_retryCount = 0;
    m_tryRefused = false;
    m_probe = probe;
    m_probedFirst = true;
    m_wait.startProbe(probeFrame, probeParams, probe, nowMs());
    m_wait.setJustSent(true);
    if (!m_passesWatched)
        QMetaObject::invokeMethod(this, [this] { m_wait.setJustSent(false); }, Qt::QueuedConnection);
    m_retryTimer.setInterval(int(qMin<qint64>(probeParams.wholeWaitMs(), std::numeric_limits<int>::max())));
    m_retryTimer.start();
    return NoError;
}

// A probe answered, or its time over: the next probe or the awaited frame goes.
void MyTreatComPc::sendAfterProbe(bool answered)
{
    const int next = m_probe + 1;
    m_probe = -1;
    m_retryTimer.stop();
    const MyFrameDec frame = m_awaitedFrame;
    const retryParams params = m_retryCurrent;
    ComError error = NoError;
    if (!linkReady())
        error = failSend(frame);
    else if (answered && next < MyAnswerWait::kProbes)
        error = sendProbe(frame, params, next);
    else
        error = sendHeldOrNow(frame, params);
    if (error != NoError && m_currentSubTask != SubTaskNone)
        closeSubTaskQueued(TaskError);
}

MyTreatComPc::ComError MyTreatComPc::sendHeldOrNow(const MyFrameDec &frame, const retryParams &params)
{
    // A frame that could take an answer the awaited one may still owe waits
    // until that answer can no longer come: the wait starts now, the first
    // try goes when the retry timer first runs out.
    if (params.timeUnit != 0 && params.maxRetries != 0 && frame.isValid()) {
        const qint64 now = nowMs();
        const qint64 holdUntil = m_wait.holdUntilMs(frame, params, now);
        if (holdUntil > now) {
            startRetryTimer(frame, params);
            m_wait.newRequest();
            m_wait.holdFirstTry();
            m_firstTryHeld = true;
            m_retryTimer.setInterval(int(qMin<qint64>(holdUntil - now, std::numeric_limits<int>::max())));
            m_retryTimer.start();
            engineDebugLine(QLatin1String("Held until an earlier frame's answers can no longer come: ")
                            + QString::number(holdUntil - now));
            return NoError;
        }
    }
    return writeFirstTry(frame, params);
}

MyTreatComPc::ComError MyTreatComPc::writeFirstTry(const MyFrameDec &frame, const retryParams &params)
{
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
    m_wait.newRequest();
    // A frame sent without retry (the engine's own acknowledgements) leaves a
    // wait in progress untouched.
    if (params.timeUnit != 0) {
        startRetryTimer(frame, params);
        if (m_retryTimer.isActive() && m_awaitedFrame == frame) {
            m_wait.tryWritten(nowMs());
            // nothing processed before the next pass of the event loop can
            // answer this frame: it has not left the program yet
            m_wait.setJustSent(true);
            if (!m_passesWatched)
                QMetaObject::invokeMethod(this, [this] { m_wait.setJustSent(false); }, Qt::QueuedConnection);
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
    m_firstTryHeld = false;
    m_probe = -1;
    if (frame.isValid() && params.timeUnit != 0 && params.maxRetries != 0) {
        m_wait.startWait(frame, params, nowMs());
        m_awaitedFrame = frame;
        m_retryCurrent = params;
        m_retryCount = 0;
        m_tryRefused = false;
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

int MyTreatComPc::retryPeriodMs(const MyFrameDec &frame) const
{
    if (!frame.isValid() || !m_awaitedFrame.isValid())
        return 0;
    if (m_probe >= 0)
        return frame == MyAnswerWait::probeOf(m_awaitedFrame, m_probe)
            ? int(MyAnswerWait::probeParams(m_retryCurrent, m_probe).wholeWaitMs())
            : 0;
    if (frame != m_awaitedFrame || m_retryCurrent.timeUnit == 0 || m_retryCurrent.maxRetries == 0)
        return 0;
    return retryIntervalMs(m_retryCurrent.timeUnit);
}

void MyTreatComPc::startDefaultRetryTimer(MyFrameDec frame)
{
    startRetryTimer(frame, m_retryDefault);
}

void MyTreatComPc::stopRetryTimer()
{
    m_firstTryHeld = false;
    m_probe = -1;
    engineDebugLine(QStringLiteral("Stop retry timer"));
    m_retryTimer.stop();
}

void MyTreatComPc::releaseAwaitedFrame(const MyFrameDec &frame)
{
    // by the send's number: another caller's frame may be byte for byte the same
    if (frame.sendNumber() != 0 && frame.sendNumber() == m_awaitedFrame.sendNumber()) {
        stopRetryTimer();
        m_awaitedFrame.clear();
        m_wait.release();
    }
}

void MyTreatComPc::keepWaiting()
{
    if (!m_wait.answerTaken() || !m_awaitedFrame.isValid() || m_retryTimer.isActive())
        return;
    m_wait.setAnswerTaken(false);
    m_retryCurrent.answered = false;
    m_retryTimer.start();
}

void MyTreatComPc::cb_retryTimer_timeout()
{
    if (m_probe >= 0) {
        // the module did not answer the probe: the earlier frames' rules decide
        sendAfterProbe(false);
        return;
    }
    if (m_firstTryHeld) {
        // the hold is over: the first try goes, and the tries count from it
        m_firstTryHeld = false;
        m_retryTimer.stop();
        const MyFrameDec frame = m_awaitedFrame;
        const retryParams params = m_retryCurrent;
        if (!linkReady()) {
            if (m_currentSubTask != SubTaskNone)
                closeSubTaskQueued(TaskError);
            failSend(frame);
            return;
        }
        // what came while it was held may leave its answer one a bus could
        // repeat: the module is asked first, as for a frame sent now, unless
        // it was just asked (what it left open, the rules decide)
        if (!m_probedFirst && m_currentSubTask == SubTaskNone && m_wait.probeFirst(frame, params, false, nowMs())) {
            sendProbe(frame, params, 0);
            return;
        }
        if (writeFirstTry(frame, params) != NoError && m_currentSubTask != SubTaskNone)
            closeSubTaskQueued(TaskError);
        return;
    }
    ++m_retryCount;
    if (m_retryCount > m_retryCurrent.maxRetries) {
        stopRetryTimer();
        qDebug() << "retryTimerTimeoutCallBack: drop frame";
        // the end is queued before anyone hears of the time-out, so that it
        // ends this sub-task and not one a listener starts meanwhile
        if (m_currentSubTask != SubTaskNone)
            closeSubTaskQueued(TaskTimeout);
        m_givenUp = m_awaitedFrame;
        m_wait.ranOut();
        m_givenUpActs = answeredByAcknowledgementAlone(m_retryCurrent.expectedAnswers);
        // a listener may send again as it hears of it: every listener, and
        // the time-out after, is told of the frame given up, not of that send
        const MyFrameDec givenUp = m_awaitedFrame;
        reportComError(ErrorTaskNoAnswer, givenUp);
        emit timeoutOccurs(givenUp);
        return;
    }
    if (!m_retryCurrent.resend && !m_tryRefused)
        return; // only wait: the module may have taken the frame already
    m_tryRefused = false;
    const QByteArray text = m_awaitedFrame.getFrame(E::FORMAT_ASCII);
    const QByteArray logged = MyFrameLogMask::logText(m_awaitedFrame, text);
    qDebug() << "retryTimerTimeoutCallBack: retry" << logged;
    const int written = writeText(text);
    writeLog(logged);
    m_wait.tryWritten(nowMs());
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

bool MyTreatComPc::receiveAcknowledge(const MyFrameDec &received)
{
    if (m_probe >= 0) {
        // nothing before the probes' answers is the awaited frame's, and
        // theirs are no caller's
        if (m_wait.judge(received, getPcComType(), nowMs()) == MyAnswerWait::Verdict::Answer)
            sendAfterProbe(true);
        return false;
    }
    m_retryCurrent.answered = false;
    switch (m_wait.judge(received, getPcComType(), nowMs())) {
    case MyAnswerWait::Verdict::None:
        return false;
    case MyAnswerWait::Verdict::Refusal:
        // a frame that goes once goes again only on its own refusal: one
        // like a refusal its module gave an earlier frame may be the bus's
        // repeat of it, one read after an answer counted to an earlier frame
        // may be that frame's late refusal, and the module may have acted
        if (!m_retryCurrent.resend && m_wait.answerMayBeARepeat()) {
            qDebug() << "Refusal like an earlier frame's: the frame that goes once is not sent again";
            return false;
        }
        m_tryRefused = true;
        Q_FALLTHROUGH();
    case MyAnswerWait::Verdict::AnswerOnly:
        // a refusal reaches the caller, while the frame keeps being resent
        return true;
    case MyAnswerWait::Verdict::Answer:
    case MyAnswerWait::Verdict::AnswerAndStop:
        m_retryCurrent.answered = true;
        stopRetryTimer();
        return true;
    }
    return false;
}
