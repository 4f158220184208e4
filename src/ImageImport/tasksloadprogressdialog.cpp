#include "tasksloadprogressdialog.h"

#include <QDebug>
#include <QThread>

#include "abstractprogresstask.h"
#include "ui_tasksloadprogressdialog.h"

TasksLoadProgressDialog::TasksLoadProgressDialog(const QString &title, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TasksLoadProgressDialog)
{
    ui->setupUi(this);
    setWindowTitle(title);
    setModal(true);
}

TasksLoadProgressDialog::~TasksLoadProgressDialog()
{
    stopRun();
    delete ui;
}

void TasksLoadProgressDialog::addTask(AbstractProgressTask *task)
{
    if (!task)
        return;
    task->setParent(this);
    m_tasks.append(task);
}

int TasksLoadProgressDialog::exec()
{
    if (m_worker) {
        qWarning() << "The tasks of" << windowTitle() << "are already running";
        return QDialog::Rejected;
    }
    m_cancelled.storeRelease(0);
    ui->progressBar->setRange(0, m_tasks.size());
    ui->progressBar->setValue(0);
    const QList<QPointer<AbstractProgressTask>> tasks = m_tasks;
    m_worker = QThread::create([this, tasks]() {
        for (int i = 0; i < tasks.size(); ++i) {
            if (m_cancelled.loadAcquire())
                return;
            QMetaObject::invokeMethod(this, "cb_taskStarted", Qt::QueuedConnection, Q_ARG(int, i));
            // the tasks are the dialog's children: they live while it waits
            // for this thread
            if (tasks.at(i))
                tasks.at(i)->run();
        }
    });
    connect(m_worker, &QThread::finished, this, &TasksLoadProgressDialog::cb_runFinished, Qt::QueuedConnection);
    m_worker->start();
    const int result = QDialog::exec();
    stopRun();
    return result;
}

void TasksLoadProgressDialog::cb_taskStarted(int index)
{
    const AbstractProgressTask *task = m_tasks.value(index);
    ui->progressBar->setValue(index);
    ui->taskLabel->setText(tr("Task %1 of %2: %3").arg(index + 1).arg(m_tasks.size()).arg(task ? task->title()
                                                                                                : QString()));
}

void TasksLoadProgressDialog::cb_runFinished()
{
    if (!m_worker || !m_worker->isFinished())
        return;
    ui->progressBar->setValue(m_tasks.size());
    if (m_cancelled.loadAcquire())
        QDialog::reject();
    else
        accept();
}

void TasksLoadProgressDialog::reject()
{
    stopRun();
    QDialog::reject();
}

void TasksLoadProgressDialog::stopRun()
{
    if (!m_worker)
        return;
    if (m_worker->isRunning()) {
        m_cancelled.storeRelease(1);
        for (const QPointer<AbstractProgressTask> &task : qAsConst(m_tasks)) {
            if (task)
                task->cancel();
        }
        qInfo() << "The tasks of" << windowTitle() << "are cancelled";
    }
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
}
