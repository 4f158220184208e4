/*
 * Drives a modal task dialog through exec() with small tasks and checks what it shows, which
 * thread the work runs on and how a question asked in mid-run ends. One kind of task records its
 * title and thread under a shared mutex; the other blocks in askAndWait() and keeps the value the
 * wait returned. The tests queue tasks with addTask(), enter exec() and read the recorded state
 * after it returns: Accepted for a full run, Rejected once the dialog was closed. Elapsed-time
 * checks keep a wait that merely ran out from passing as an answered one.
 */
#include <QElapsedTimer>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include "abstractprogresstask.h"
#include "logcapture.h"
#include "tasksloadprogressdialog.h"

namespace {

// Records where and when it ran, and what the dialog showed while it ran.
class RecordingTask : public AbstractProgressTask {
public:
    // The pointers are borrowed: the test declares their targets before the dialog, so the dialog
    // and its tasks are destroyed first.
    RecordingTask(const QString &title, QStringList *log, QMutex *lock, QThread **thread)
        : AbstractProgressTask(title), m_log(log), m_lock(lock), m_thread(thread)
    {
    }
    void run() override
    {
        QThread::msleep(50);  // long enough for the dialog to show it
        QMutexLocker locker(m_lock);
        *m_log << title();
        *m_thread = QThread::currentThread();
    }

private:
    QStringList *m_log;
    QMutex *m_lock;
    QThread **m_thread;
};

// Asks, and goes on with whatever the wait gives.
class AskingTask : public AbstractProgressTask {
public:
    using AbstractProgressTask::AbstractProgressTask;
    // 99 means run() has not stored a result yet; it differs from the 8 the tests send.
    int answer = 99;
    void run() override { answer = askAndWait(QStringLiteral("Which one ?")); }
    void answerWith(int value) { resume(value); }
};

} // namespace

class TestTasksLoadProgressDialog : public QObject {
    Q_OBJECT

private slots:
    void tasksRunInOrderOnAWorker();
    void answeredQuestionResumesTheTask_data();
    void answeredQuestionResumesTheTask();
    void closingEndsAnUnansweredWait();
};

void TestTasksLoadProgressDialog::tasksRunInOrderOnAWorker()
{
    QStringList ran;
    QMutex lock;
    QThread *thread = nullptr;
    TasksLoadProgressDialog dialog(QStringLiteral("Startup tasks loader"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Startup tasks loader"));
    QVERIFY(dialog.isModal());
    // The dialog takes over the task, so a QPointer is kept here: it turns null if the task is
    // destroyed.
    QPointer<AbstractProgressTask> first = new RecordingTask("first", &ran, &lock, &thread);
    dialog.addTask(first);
    dialog.addTask(new RecordingTask("second", &ran, &lock, &thread));
    dialog.addTask(new RecordingTask("third", &ran, &lock, &thread));
    QCOMPARE(dialog.taskCount(), 3);
    auto *label = dialog.findChild<QLabel *>("taskLabel");
    QVERIFY(label);
    QStringList shown;
    QTimer watch;
    // Samples the label every 5 ms, well under the 50 ms a task sleeps, and appends a text only
    // when it differs from the last one, so a title seen ten times is listed once.
    connect(&watch, &QTimer::timeout, this, [&]() {
        if (shown.isEmpty() || shown.last() != label->text())
            shown << label->text();
    });
    watch.start(5);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(ran, QStringList({"first", "second", "third"}));
    QVERIFY(thread && thread != QThread::currentThread());
    // Drops empty texts sampled while the label showed no task.
    shown.removeAll(QString());
    QCOMPARE(shown, QStringList({"Task 1 of 3: first", "Task 2 of 3: second", "Task 3 of 3: third"}));
    QCOMPARE(dialog.findChild<QProgressBar *>("progressBar")->value(), 3);
    // the dialog owns its tasks
    QCOMPARE(first->parent(), &dialog);
}

void TestTasksLoadProgressDialog::answeredQuestionResumesTheTask_data()
{
    QTest::addColumn<bool>("beforeTheWait");
    QTest::newRow("answered from the window's thread") << false;
    // an answer given while the question is still being emitted is not lost
    QTest::newRow("answered before the wait begins") << true;
}

void TestTasksLoadProgressDialog::answeredQuestionResumesTheTask()
{
    QFETCH(bool, beforeTheWait);
    TasksLoadProgressDialog dialog(QStringLiteral("Startup tasks loader"));
    auto *task = new AskingTask(QStringLiteral("asks"));
    // Longer than the 10 s limit checked below, so a wait that ended by time-out would fail the
    // test.
    task->setAnswerTimeout(20000);
    dialog.addTask(task);
    QStringList questions;
    QMutex lock;
    connect(
        task, &AbstractProgressTask::onTaskErrorTriggered, this,
        [&](const QString &question) {
            // With a direct connection this runs on the worker that emits the question; with an
            // automatic one it is queued to the test's thread.
            QMutexLocker locker(&lock);
            questions << question;
            task->answerWith(8);
        },
        beforeTheWait ? Qt::DirectConnection : Qt::AutoConnection);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(questions, QStringList{"Which one ?"});
    QCOMPARE(task->answer, 8);
}

void TestTasksLoadProgressDialog::closingEndsAnUnansweredWait()
{
    LogCapture log;
    QStringList ran;
    QMutex lock;
    QThread *thread = nullptr;
    TasksLoadProgressDialog dialog(QStringLiteral("Startup tasks loader"));
    auto *task = new AskingTask(QStringLiteral("asks"));
    dialog.addTask(task);
    dialog.addTask(new RecordingTask("after", &ran, &lock, &thread));
    QSignalSpy asked(task, &AbstractProgressTask::onTaskErrorTriggered);
    // nobody answers; the installer closes the dialog once the question is out
    QTimer::singleShot(0, &dialog, [&]() {
        // Runs inside exec()'s event loop and keeps processing events itself while it waits for
        // the question.
        QTRY_COMPARE_WITH_TIMEOUT(asked.size(), 1, 5000);
        dialog.close();
    });
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(task->answer, int(AbstractProgressTask::kNoAnswer));
    QVERIFY(task->isCancelled());
    // the run ends there: the next task does not start
    QCOMPARE(ran, QStringList());
    // an answer that comes late changes nothing
    task->answerWith(8);
    // The field is written by run() alone, which has already returned.
    QCOMPARE(task->answer, int(AbstractProgressTask::kNoAnswer));
}

QTEST_MAIN(TestTasksLoadProgressDialog)
#include "tst_tasksloadprogressdialog.moc"
