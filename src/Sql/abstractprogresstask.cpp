#include "abstractprogresstask.h"

#include <QDebug>
#include <QDeadlineTimer>

AbstractProgressTask::AbstractProgressTask(const QString &title, QObject *parent)
    : QObject(parent)
    , m_title(title)
{
}

void AbstractProgressTask::cancel()
{
    QMutexLocker lock(&m_lock);
    m_cancelled = true;
    m_answered.wakeAll();
}

bool AbstractProgressTask::isCancelled() const
{
    QMutexLocker lock(&m_lock);
    return m_cancelled;
}

void AbstractProgressTask::setAnswerTimeout(int milliseconds)
{
    QMutexLocker lock(&m_lock);
    m_timeoutMs = milliseconds;
}

int AbstractProgressTask::askAndWait(const QString &error)
{
    int timeout = 0;
    {
        QMutexLocker lock(&m_lock);
        if (m_cancelled)
            return kNoAnswer;
        // armed before the question leaves: the answer may come before the
        // wait begins
        m_waiting = true;
        m_hasAnswer = false;
        m_answer = kNoAnswer;
        timeout = m_timeoutMs;
    }
    emit onTaskErrorTriggered(error);

    QMutexLocker lock(&m_lock);
    const QDeadlineTimer deadline(timeout);
    while (!m_hasAnswer && !m_cancelled && !deadline.hasExpired())
        m_answered.wait(&m_lock, deadline);
    m_waiting = false;
    if (!m_hasAnswer) {
        qWarning() << "No answer to" << m_title << (m_cancelled ? "(cancelled)" : "within the time-out")
                   << ": nothing changed";
        return kNoAnswer;
    }
    return m_answer;
}

void AbstractProgressTask::resume(int answer)
{
    QMutexLocker lock(&m_lock);
    if (!m_waiting) {
        qWarning() << "Answer" << answer << "to" << m_title << "came when no question was waiting: ignored";
        return;
    }
    m_hasAnswer = true;
    m_answer = answer;
    m_answered.wakeAll();
}
