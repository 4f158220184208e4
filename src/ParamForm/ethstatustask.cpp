#include "ethstatustask.h"

#include <QDebug>

#include "myframeconstants.h"

#include "ModuleObj/qbasemodule.h"

namespace {
using E = MyFrameDecEnum;
constexpr quint8 kAskPassword = 0x0D, kPasswordAnswer = 0x0C;
constexpr quint8 kAskMac = 0x02, kMacAnswer = 0x01;
constexpr int kMacBytes = 6;

bool holdsGuardWord(const QByteArray &data)
{
    const QByteArray guard = MyFrameConstants::guardWord();
    return data.mid(1, guard.size()) == guard;
}
} // namespace

EthStatusTask::EthStatusTask(MyTreatComPc *engine, QBaseModule *module, QObject *parent)
    : QObject(parent), m_engine(engine), m_module(module)
{
}

bool EthStatusTask::decodePassword(const QByteArray &data, bool *set, QString *password)
{
    if (data.size() < 6 || quint8(data.at(0)) != kPasswordAnswer || holdsGuardWord(data))
        return false;
    *set = data.at(1) != 0;
    const QByteArray rest = data.mid(2);
    const int end = rest.indexOf('\0');
    *password = *set ? QString::fromLatin1(end < 0 ? rest : rest.left(end)) : QString();
    return true;
}

EthStatusTask::Mac EthStatusTask::decodeMac(const QByteArray &data, QString *text)
{
    if (data.isEmpty() || quint8(data.at(0)) != kMacAnswer || holdsGuardWord(data))
        return Mac::Ignored;
    if (data.size() < 1 + kMacBytes) {
        qDebug() << "Bad Mac address size" << data.size() - 1;
        return Mac::BadSize;
    }
    QStringList bytes;
    for (int i = 1; i <= kMacBytes; ++i)
        bytes << QStringLiteral("%1").arg(quint8(data.at(i)), 2, 16, QLatin1Char('0'));
    qDebug() << bytes.join(QLatin1Char(' '));
    *text = QStringLiteral("%1-%2-%3-%4-%5-%6")
                .arg(bytes.at(0), bytes.at(1), bytes.at(2), bytes.at(3), bytes.at(4), bytes.at(5))
                .toUpper();
    return Mac::Ok;
}

void EthStatusTask::start(bool askPassword)
{
    m_index = Start;
    m_askPassword = askPassword;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

bool EthStatusTask::send(quint8 request, quint8 answer)
{
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_engine->sendFrameToModule(
        E::COETH, m_module, QByteArray(1, char(request)), m_engine->getRetryDefault().expecting(E::COETH, 0, answer),
        frame, 4);
    m_ownFrames.sent(frame);
    if (error == MyTreatComPc::NoError)
        return true;
    qDebug() << m_engine->getComErrorText(error);
    cb_formTaskManager(MyTreatComPc::TaskError);
    return false;
}

void EthStatusTask::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_engine || !m_engine->isConnected()) {
        cb_formEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    if (status == MyTreatComPc::TaskTimeout) {
        qDebug() << "Communication error. No reply from Master.";
        cb_formEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        cb_formEndOfTask(status);
        return;
    }
    switch (m_index) {
    case Start:
        if (m_connections.isEmpty())
            m_connections << connect(m_engine, &MyTreatComPc::newFrameReceived, this,
                                     &EthStatusTask::cb_formTreatFrame)
                          << connect(m_engine, &MyTreatComPc::errorSendFrame, this,
                                     &EthStatusTask::cb_formErrorSendFrame);
        if (!m_askPassword) {
            if (send(kAskMac, kMacAnswer))
                m_index = MacAwaited;
        } else if (send(kAskPassword, kPasswordAnswer)) {
            m_index = PasswordAwaited;
        }
        break;
    case PasswordAwaited:
        if (send(kAskMac, kMacAnswer))
            m_index = MacAwaited;
        break;
    case MacAwaited:
        m_index = Ended;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    case Ended:
        break;
    default:
        cb_formEndOfTask(MyTreatComPc::TaskError);
        break;
    }
}

void EthStatusTask::cb_formTreatFrame(MyFrameDec frame)
{
    if (m_index == Ended)
        return;
    if (m_index != PasswordAwaited && m_index != MacAwaited) {
        qDebug() << "SubTask index not handlded " << m_index;
        return;
    }
    if (frame.getCommand() != E::COETH)
        return;
    // A reply the step cannot use is no reply: the request waits on with
    // the tries it has left, and its own time-out ends the task.
    if (m_index == PasswordAwaited) {
        bool set = false;
        QString password;
        if (!decodePassword(frame.getData(), &set, &password)) {
            m_engine->keepWaiting();
            return;
        }
        emit passwordReported(set, password);
        cb_formTaskManager(MyTreatComPc::TaskWip);
        return;
    }
    QString mac;
    switch (decodeMac(frame.getData(), &mac)) {
    case Mac::Ignored:
        m_engine->keepWaiting();
        return;
    case Mac::BadSize:
        cb_formTaskManager(MyTreatComPc::TaskError);
        return;
    case Mac::Ok:
        emit macReported(mac);
        cb_formTaskManager(MyTreatComPc::TaskWip);
        return;
    }
}

void EthStatusTask::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    cb_formTaskManager(error == MyTreatComPc::ErrorTaskNoAnswer ? MyTreatComPc::TaskTimeout
                                                                : MyTreatComPc::TaskError);
    m_index = Ended;
}

void EthStatusTask::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    m_index = Ended;
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    emit finished(status);
}
