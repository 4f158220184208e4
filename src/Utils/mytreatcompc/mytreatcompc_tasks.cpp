// The vocabulary shared with the dialogs (error texts, master task names,
// operating-system step texts) and the frame every sub-task runs in.
#include "mytreatcompc.h"

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "ModuleObj/qbasemodule.h"

void MyTreatComPc::initTaskNames()
{
    const QMetaEnum meta = QMetaEnum::fromType<OhuvTask>();
    for (int i = 0; i < meta.keyCount(); ++i)
        m_taskNames.insert(meta.value(i), QStringLiteral("MyFrameDecEnum::") + QLatin1String(meta.key(i)));
}

void MyTreatComPc::initComErrorTexts()
{
    struct Row {
        ComError error;
        const char *text;
        bool translated;
    };
    static const Row rows[] = {
        {NoError, "Succes", false},
        {ErrorTaskComFail, "Communication Failure, master not connected ", false},
        {ErrorTaskBusy, "Error Task Busy", false},
        {ErrorTaskNoAnswer, "Error Task No Answer", false},
        {ErrorTaskNoDataFrame, "Error Task No Data Frame", false},
        {ErrorTaskTimeout, "Error Task Timeout", false},
        {ErrorTaskFrame, "Error Task Frame", false},
        {ErrorTaskExit, "Error Task Exit", false},
        {ErrorTaskData, "Error Task Data", false},
        {ErrorTaskAddress, "Error Task Address", false},
        {ErrorTaskDataLength, "Error Task Data Length", false},
        {ErrorTaskUndefined, "Error Task Undefined", false},
        {ErrorTaskNotSent, "Error Task Not Sent", false},
        {ErrorAddressOutOfRange, QT_TR_NOOP("Error Address out of range"), true},
        {ErrorLengthExceedMaxBuffer, QT_TR_NOOP("Error length exceed maximum buffer's length"), true},
        {ErrorWriting, QT_TR_NOOP("Writing error"), true},
    };
    for (const Row &row : rows)
        m_comErrorTexts.insert(row.error, row.translated ? tr(row.text) : QString::fromLatin1(row.text));
}

void MyTreatComPc::initOsStepTexts()
{
    static const char *const texts[] = {
        QT_TR_NOOP("Swicth to loader mode"), QT_TR_NOOP("Erasing O.S. memory"), QT_TR_NOOP("Writing O.S."),
        QT_TR_NOOP("Verifying data"),        QT_TR_NOOP("Writing O.S. header"), QT_TR_NOOP("Verifying header"),
        QT_TR_NOOP("Swicth to normal mode"),
    };
    for (int i = 0; i < int(sizeof(texts) / sizeof(texts[0])); ++i)
        m_osStepTexts.insert(i, tr(texts[i]));
    // the hello read after a loader switch answered only as an earlier frame was
    m_osStepTexts.insert(8, tr("Checking loader mode"));
}

QString MyTreatComPc::getComErrorText(ComError error) const
{
    const auto it = m_comErrorTexts.constFind(error);
    if (it != m_comErrorTexts.constEnd())
        return it.value();
    return QStringLiteral("unknown MyTreatComPc::ComError") + QString::number(int(error));
}

bool MyTreatComPc::mayHaveActed(const MyFrameDec &frame) const
{
    return m_givenUpActs && m_givenUp.isValid() && frame == m_givenUp;
}

bool MyTreatComPc::errorMayBeOwn(ComError error, const MyFrameDec &frame, const MyFrameDec &inFlight)
{
    // by the send's number: a frame byte for byte the same may be another
    // caller's
    return error != ErrorTaskNotSent || (inFlight.sendNumber() != 0 && frame.sendNumber() == inFlight.sendNumber());
}

QString MyTreatComPc::getComErrorText(ComError error, const MyFrameDec &frame) const
{
    if (error == ErrorTaskNoAnswer && mayHaveActed(frame))
        return tr("%1: the module may have carried the frame out").arg(getComErrorText(error));
    return getComErrorText(error);
}

QString MyTreatComPc::taskToString(int task) const
{
    const auto it = m_taskNames.constFind(task);
    if (it != m_taskNames.constEnd())
        return it.value();
    return QStringLiteral("unknown MyTreatComPc::OhuvTask") + QString::number(task);
}

bool MyTreatComPc::validateOhuvTask(char value, OhuvTask &task)
{
    const int code = quint8(value);
    if (code >= TASKNORMAL && code <= TASKHOVIZRESETAT91) {
        task = OhuvTask(code);
        return true;
    }
    qWarning() << "Enum OhuvTask not handled " << QChar(QLatin1Char(value));
    return false;
}

QString MyTreatComPc::osStepText(int index) const
{
    return m_osStepTexts.value(index, tr("Invalid index"));
}

// ---- the sub-task frame ----------------------------------------------------------

void MyTreatComPc::cb_treatSubTaskFrame(MyFrameDec frame)
{
    const auto own = ownSubTaskSends();
    switch (m_currentSubTask) {
    case SubTaskSendArmOs:
        cb_treat_subTaskSendArmOs(frame);
        break;
    case SubTaskWriteIr:
        cb_treat_subTaskWriteIr(frame);
        break;
    case SubTaskSendOkvoOs:
        cb_treat_subTaskSendOkvoOs(frame);
        break;
    case SubTaskSendOxwArmOs:
        cb_treat_subTaskSendOxwArmOs(frame);
        break;
    case SubTaskSendEspOs:
        cb_treat_subTaskSendEspOs(frame);
        break;
    case SubTaskHoVizImage:
        cb_treat_subTaskHoVizImage(frame);
        break;
    case SubTaskFont:
        cb_treat_subTaskFont(frame);
        break;
    default:
        qDebug() << "Error: subTask not defined" << int(m_currentSubTask);
        closeSubTaskQueued(TaskError);
        break;
    }
}

namespace {

// Stops an FTP upload still under way: it no longer reads the caller's file,
// and its end reaches no later sub-task.
void dropUpload(QNetworkAccessManager *&manager, QNetworkReply *&reply, QObject *engine)
{
    if (!manager)
        return;
    manager->disconnect(engine);
    if (reply) {
        reply->disconnect(engine);
        reply->abort();
        reply->deleteLater();
    }
    manager->deleteLater();
    manager = nullptr;
    reply = nullptr;
}

} // namespace

void MyTreatComPc::cb_closeSubTask(MyTreatComPc::returnOfTaskStatus status)
{
    m_currentSubTask = SubTaskNone;
    m_subTaskClosing = false;
    emit endofSubTask(status);
}

// What a sub-task queues for itself belongs to that run: once it has been
// aborted or another has started, its queued steps and end are dropped, so
// that they neither report a second end nor send for the next sub-task.
bool MyTreatComPc::sameSubTaskRun(EnumSubTask kind, quint32 run) const
{
    return kind != SubTaskNone && m_currentSubTask == kind && m_subTaskRun == run;
}

void MyTreatComPc::closeSubTaskQueued(returnOfTaskStatus status)
{
    // the sub-task awaits nothing more: the frames of its callers may go
    m_subTaskClosing = true;
    const EnumSubTask kind = m_currentSubTask;
    const quint32 run = m_subTaskRun;
    QMetaObject::invokeMethod(
        this,
        [this, status, kind, run] {
            if (sameSubTaskRun(kind, run))
                QMetaObject::invokeMethod(this, "cb_closeSubTask", Qt::DirectConnection,
                                          Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
        },
        Qt::QueuedConnection);
}

void MyTreatComPc::invokeStepQueued(const char *slot, const MyFrameDec &frame)
{
    const EnumSubTask kind = m_currentSubTask;
    const quint32 run = m_subTaskRun;
    QMetaObject::invokeMethod(
        this,
        [this, slot, frame, kind, run] {
            if (!sameSubTaskRun(kind, run)) {
                qDebug() << "Step of an ended sub-task dropped" << slot;
                return;
            }
            QMetaObject::invokeMethod(this, slot, Qt::DirectConnection, Q_ARG(MyFrameDec, frame));
        },
        Qt::QueuedConnection);
}

MyTreatComPc::ComError MyTreatComPc::abortSubTask()
{
    if (m_currentSubTask == SubTaskNone)
        return ErrorNoSubTask;
    stopRetryTimer();
    dropUpload(m_ftp.manager, m_ftp.reply, this);
    m_currentSubTask = SubTaskNone;
    m_subTaskClosing = false;
    emit endofSubTask(TaskAborted);
    emit taskIndexDescription(tr("Task aborted by user"));
    return NoError;
}

void MyTreatComPc::stopSubTask()
{
    m_currentSubTask = SubTaskNone;
    m_subTaskClosing = false;
    stopRetryTimer();
    dropUpload(m_ftp.manager, m_ftp.reply, this);
}

MyTreatComPc::ComError MyTreatComPc::checkSubTaskModule(QBaseModule *module, bool extraMissing)
{
    if (!module || extraMissing) {
        qWarning() << "No module given";
        return ErrorTaskNoDataFrame;
    }
    if (module->isAway()) {
        qWarning() << "Module sets as away";
        return ErrorTaskNoAnswer;
    }
    return NoError;
}

QScopedValueRollback<bool> MyTreatComPc::beginSubTask(EnumSubTask kind)
{
    // the new run replaces the one under way, upload included
    dropUpload(m_ftp.manager, m_ftp.reply, this);
    m_currentSubTask = kind;
    m_subTaskClosing = false;
    ++m_subTaskRun;
    return ownSubTaskSends();
}

QScopedValueRollback<bool> MyTreatComPc::ownSubTaskSends()
{
    return QScopedValueRollback<bool>(m_subTaskSends, true);
}

MyTreatComPc::ComError MyTreatComPc::startSubTask(EnumSubTask kind, ComError firstSend)
{
    if (firstSend != NoError) {
        m_currentSubTask = SubTaskNone;
        emit endofSubTask(TaskTimeout);
        return firstSend;
    }
    Q_UNUSED(kind)
    return NoError;
}

QString MyTreatComPc::refusalText(const MyFrameDec &answer)
{
    const QByteArray &d = answer.getData();
    if (d.isEmpty())
        return tr("refused by the module");
    const int code = quint8(d.at(0));
    const char *name = QMetaEnum::fromType<MyFrameDecEnum::CONACK_Error>().valueToKey(code);
    return tr("refused by the module (%1)").arg(name ? QString::fromLatin1(name) : QString::number(code));
}

void MyTreatComPc::endOnRefusal(const QString &step, const MyFrameDec &answer)
{
    const QString text = step + QStringLiteral(": ") + refusalText(answer);
    qWarning().noquote() << text;
    emit taskIndexDescription(text);
    int index = 0;
    switch (m_currentSubTask) {
    case SubTaskSendEspOs:
        index = m_esp.step;
        break;
    case SubTaskWriteIr:
        index = m_ir.step;
        break;
    case SubTaskSendArmOs:
        index = m_arm.step;
        break;
    case SubTaskSendOxwArmOs:
        index = m_oxw.step;
        break;
    case SubTaskHoVizImage:
    case SubTaskFont:
        index = m_lcd.step;
        break;
    default:
        break;
    }
    emit taskInfo(text, m_currentSubTask, index, ErrorTaskData);
    closeSubTaskQueued(TaskError);
}

void MyTreatComPc::describeOsStep(int index)
{
    emit taskIndexDescription(osStepText(index));
}

QByteArray MyTreatComPc::be24(quint32 value)
{
    QByteArray b(3, Qt::Uninitialized);
    b[0] = char((value >> 16) & 0xFF);
    b[1] = char((value >> 8) & 0xFF);
    b[2] = char(value & 0xFF);
    return b;
}

QByteArray MyTreatComPc::be16(quint32 value)
{
    QByteArray b(2, Qt::Uninitialized);
    b[0] = char((value >> 8) & 0xFF);
    b[1] = char(value & 0xFF);
    return b;
}

