#ifndef TASKSLOADPROGRESSDIALOG_H
#define TASKSLOADPROGRESSDIALOG_H

#include <QAtomicInt>
#include <QDialog>
#include <QList>
#include <QPointer>

class AbstractProgressTask;
class QThread;

namespace Ui {
class TasksLoadProgressDialog;
}

// A modal dialog that runs its tasks one after the other on a worker thread
// and shows which one runs. It ends after the last task; closing it cancels
// the running task's wait for an answer, runs no further task and ends once
// the worker thread has stopped.
class TasksLoadProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit TasksLoadProgressDialog(const QString &title, QWidget *parent = nullptr);
    ~TasksLoadProgressDialog() override;

    // The dialog takes the task (it becomes its child); tasks run in the
    // order they are added.
    void addTask(AbstractProgressTask *task);
    int taskCount() const { return m_tasks.size(); }

    // Runs the tasks and shows the dialog until they have ended: Accepted
    // when every task ran, Rejected when the dialog was closed first.
    int exec() override;

public slots:
    void reject() override;

private slots:
    void cb_taskStarted(int index);
    void cb_runFinished();

private:
    void stopRun();

    Ui::TasksLoadProgressDialog *ui;
    QList<QPointer<AbstractProgressTask>> m_tasks;
    QThread *m_worker = nullptr;
    QAtomicInt m_cancelled;
};

#endif // TASKSLOADPROGRESSDIALOG_H
