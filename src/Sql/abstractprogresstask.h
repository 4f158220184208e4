#ifndef ABSTRACTPROGRESSTASK_H
#define ABSTRACTPROGRESSTASK_H

#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

// One step of a progress dialog's run. The task object lives in the GUI
// thread (its answer slots run there); `run` is called on the dialog's
// worker thread. A task that needs the user emits its question and waits on
// the worker thread until an answer slot resumes it, the dialog cancels it
// or the time-out passes; it never waits for ever.
class AbstractProgressTask : public QObject {
    Q_OBJECT

public:
    // A question left unanswered this long ends the wait as "nothing to do".
    static constexpr int kDefaultAnswerTimeoutMs = 10 * 60 * 1000;

    explicit AbstractProgressTask(const QString &title, QObject *parent = nullptr);

    QString title() const { return m_title; }
    // The task's work, on the worker thread.
    virtual void run() = 0;

    // Ends a wait for an answer now and marks the task cancelled; from any
    // thread.
    void cancel();
    bool isCancelled() const;
    void setAnswerTimeout(int milliseconds);

    // What waitForAnswer gives when no answer came.
    static constexpr int kNoAnswer = -1;

signals:
    void onTaskErrorTriggered(QString error);

protected:
    // Emits `error` and waits for `resume`; the answer, or kNoAnswer after a
    // cancel or the time-out.
    int askAndWait(const QString &error);
    // Gives the waiting task its answer; an answer nobody waits for is
    // dropped.
    void resume(int answer);

private:
    const QString m_title;
    mutable QMutex m_lock;
    QWaitCondition m_answered;
    bool m_waiting = false;
    bool m_hasAnswer = false;
    bool m_cancelled = false;
    int m_answer = kNoAnswer;
    int m_timeoutMs = kDefaultAnswerTimeoutMs;
};

#endif // ABSTRACTPROGRESSTASK_H
