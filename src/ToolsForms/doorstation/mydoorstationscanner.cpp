#include "mydoorstationscanner.h"

#include <QDebug>

#include "ModuleObj/qbasemodule.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "myframedecenum.h"

namespace {
using E = MyFrameDecEnum;

// Scan: resent after 15 s, given up after 30 s. Logins: 25 s and 50 s.
constexpr int kDoorStationScanTimeUnit = 300;
constexpr int kLoginTimeUnit = 500;
constexpr quint8 kMaxRetries = 1;

MyTreatComPc::retryParams retryFor(int timeUnit, quint8 gatewayType, quint8 answer)
{
    MyTreatComPc::retryParams params;
    params.timeUnit = timeUnit;
    params.maxRetries = kMaxRetries;
    params.expectedAnswers = {MyTreatComPc::ExpectedAnswer{E::CODATA, gatewayType, answer}};
    params.answered = false;
    return params;
}

void writeStations(QDataStream &out, const QList<QSharedPointer<MyDoorStationItem>> &stations)
{
    out << qint32(stations.size());
    for (const QSharedPointer<MyDoorStationItem> &station : stations) {
        if (station) {
            out << qint32(station->getDoorStationType()) << *station;
        } else {
            out << qint32(MyDoorStationItem::UNKNOWN) << MyDoorBirdItem();
        }
    }
}
} // namespace

MyDoorstationScanner::MyDoorstationScanner(QObject *parent, MyTreatComPc *treatCom, QBaseModule *gatewayModule)
    : QObject(parent), m_treatCom(treatCom), m_gatewayModule(gatewayModule)
{
    m_timer.setSingleShot(false);
}

MyDoorstationScanner::~MyDoorstationScanner()
{
    m_timer.stop();
    disconnectEngine();
}

void MyDoorstationScanner::setTaskLimits(int scanMs, int loginMs)
{
    m_scanLimitMs = scanMs;
    m_loginLimitMs = loginMs;
}

quint8 MyDoorstationScanner::gatewayType() const
{
    return m_gatewayModule ? quint8(m_gatewayModule->getModuleType()) : 0;
}

QByteArray MyDoorstationScanner::scanRequestData(quint8 type)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << qint8(type) << qint8(kAskList);
    return data;
}

QByteArray MyDoorstationScanner::loginRequestData(quint8 type,
                                                  const QList<QSharedPointer<MyDoorStationItem>> &stations)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << qint8(type) << qint8(kLogins);
    writeStations(out, stations);
    return data;
}

QByteArray MyDoorstationScanner::answerData(quint8 type, quint8 subCommand,
                                            const QList<QSharedPointer<MyDoorStationItem>> &stations)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out << qint8(type) << qint8(subCommand);
    writeStations(out, stations);
    return data;
}

bool MyDoorstationScanner::canStart()
{
    if (!m_treatCom || !m_treatCom->isConnected()) {
        qWarning() << "Not connected to OHUV, abort";
        return false;
    }
    if (m_timer.isActive()) {
        emit scanError(tr("A task is already in progress!"));
        return false;
    }
    return true;
}

// The task starts and is announced before its request goes out, so that an
// error the engine reports while sending ends the task the owner was told of.
void MyDoorstationScanner::cb_myDoorStationScanForm_startDoorStationScan()
{
    if (!canStart() || !startTask(TaskScan))
        return;
    emit scanDoorStationStarted();
    reportSendResult(sendScanCommand(), TaskScan);
}

void MyDoorstationScanner::cb_myDoorStationScanForm_pbSendLogins(
    QList<QSharedPointer<MyDoorStationItem>> doorStationList)
{
    if (!canStart() || !startTask(TaskLogins))
        return;
    emit pbSendLoginStart();
    reportSendResult(sendLoginCommand(doorStationList), TaskLogins);
}

// A refusal the engine returned without its error signal still ends the task.
void MyDoorstationScanner::reportSendResult(MyTreatComPc::ComError result, MyDoorStationTaskType task)
{
    if (result == MyTreatComPc::NoError || !m_timer.isActive() || m_task != task)
        return;
    failTask(m_treatCom->getComErrorText(result));
}

bool MyDoorstationScanner::startTask(MyDoorStationTaskType type)
{
    qDebug() << "Starting task " << type;
    if (!m_treatCom || !m_treatCom->isConnected()) {
        qWarning() << "Not connected to OHUV, abort";
        return false;
    }
    if (m_timer.isActive()) {
        qWarning() << "A task is currently active, end the current task first!";
        return false;
    }
    connectEngine();
    switch (type) {
    case TaskScan:
        m_task = TaskScan;
        m_timer.start(m_scanLimitMs);
        return true;
    case TaskLogins:
        m_task = TaskLogins;
        m_timer.start(m_loginLimitMs);
        return true;
    case TaskNone:
        qWarning() << "Attempting to start invalid task!";
        break;
    default:
        qWarning() << "Invalid task value";
        break;
    }
    disconnectEngine();
    return false;
}

void MyDoorstationScanner::connectEngine()
{
    disconnectEngine();
    m_connections << connect(m_treatCom, &MyTreatComPc::transfertFrame, this,
                             &MyDoorstationScanner::cb_treatCom_transfertFrame)
                  << connect(m_treatCom, &MyTreatComPc::newFrameReceived, this,
                             [this](const MyFrameDec &frame) { treatLoginAnswer(frame); })
                  << connect(m_treatCom, &MyTreatComPc::errorSendFrame, this,
                             &MyDoorstationScanner::cb_treatCom_errorSendFrame)
                  << connect(m_treatCom, &MyTreatComPc::timeoutOccurs, this,
                             &MyDoorstationScanner::cb_treatCom_timeoutOccurs)
                  << connect(&m_timer, &QTimer::timeout, this, &MyDoorstationScanner::cb_qTimer_timeout);
}

void MyDoorstationScanner::disconnectEngine()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
}

void MyDoorstationScanner::stopTask()
{
    disconnectEngine();
    m_timer.stop();
    m_task = TaskIdle;
}

void MyDoorstationScanner::failTask(const QString &text)
{
    stopTask();
    emit scanError(text);
}

void MyDoorstationScanner::endTask(MyDoorStationTaskType type)
{
    qDebug() << "Task end requested!";
    qDebug() << "Current Scan : " << m_task << "Given type : " << type;
    if (type != m_task) {
        qWarning() << "Scan type does not match! Check if everything happens in the correct order.";
        return;
    }
    disconnectEngine();
    m_timer.stop();
    qDebug() << "Correct task end type,ending task!";
    const MyDoorStationTaskType ended = m_task;
    m_task = TaskIdle;
    switch (ended) {
    case TaskScan:
        emit scanDoorStationEnded();
        break;
    case TaskLogins:
        emit pbSendLoginEnd();
        break;
    default:
        qWarning() << "current task cannot be ended :" << ended;
        break;
    }
}

MyTreatComPc::ComError MyDoorstationScanner::sendScanCommand()
{
    if (!m_treatCom->isConnected()) {
        qWarning() << "Not connected to OHUV, abort";
        return MyTreatComPc::ErrorTaskComFail;
    }
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_treatCom->sendFrameToModule(E::COASKDATA, m_gatewayModule, scanRequestData(gatewayType()),
                                      retryFor(kDoorStationScanTimeUnit, gatewayType(), kListAnswer), frame, 4);
    m_ownFrames.sent(frame);
    return error;
}

MyTreatComPc::ComError MyDoorstationScanner::sendLoginCommand(
    const QList<QSharedPointer<MyDoorStationItem>> &doorStationList)
{
    qDebug() << "Sending DoorStation login command frame";
    if (!m_treatCom->isConnected()) {
        qWarning() << "Not connected to OHUV, abort";
        return MyTreatComPc::ErrorTaskComFail;
    }
    for (const QSharedPointer<MyDoorStationItem> &station : doorStationList)
        qDebug() << "Username: " << (station ? station->getUser(0) : QString());
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_treatCom->sendFrameToModule(E::COASKDATA, m_gatewayModule, loginRequestData(gatewayType(), doorStationList),
                                      retryFor(kLoginTimeUnit, gatewayType(), kInfoAnswer), frame, 4);
    m_ownFrames.sent(frame);
    return error;
}

// The info answer is what the logins await: while they are being sent, it
// comes from the engine, which tells the answer of this request from a late
// or repeated answer of earlier logins.
bool MyDoorstationScanner::isLoginAnswer(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    return frame.getCommand() == E::CODATA && data.size() >= 2 && quint8(data.at(1)) == kInfoAnswer;
}

void MyDoorstationScanner::cb_treatCom_transfertFrame(MyFrameDec frame)
{
    if (m_task != TaskScan && m_task != TaskLogins)
        return;
    if (m_task == TaskLogins && isLoginAnswer(frame))
        return;
    treatGatewayFrame(frame);
}

void MyDoorstationScanner::treatLoginAnswer(const MyFrameDec &frame)
{
    if (m_task == TaskLogins && isLoginAnswer(frame))
        treatGatewayFrame(frame);
}

void MyDoorstationScanner::treatGatewayFrame(const MyFrameDec &frame)
{
    // Another module's CODATA or CONACK is not the gateway's answer.
    if (!m_gatewayModule || frame.getTxAddress() != m_gatewayModule->getSerial())
        return;
    qWarning() << "DATA Rx" << MyFrameDecEnum::commandToString(frame.getCommand());
    if (frame.getCommand() == E::CONACK)
        treatConack(frame);
    else if (frame.getCommand() == E::CODATA)
        treatCodata(frame);
}

void MyDoorstationScanner::treatConack(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    if (data.isEmpty())
        return;
    const int code = quint8(data.at(0));
    if (code != E::ERRPASSWORD) {
        qWarning() << "Bad CONACK error : Rx" << code << "!= Exp" << int(E::ERRPASSWORD);
        return;
    }
    endTask(TaskLogins);
    emit scanError(tr("Wrong username/password!"));
}

void MyDoorstationScanner::treatCodata(const MyFrameDec &frame)
{
    const QByteArray data = frame.getData();
    QDataStream in(data);
    qint8 type = 0;
    in >> type;
    if (in.status() != QDataStream::Ok || quint8(type) != gatewayType()) {
        qWarning() << "Bad ModType : Rx" << quint8(type) << "!= Exp" << gatewayType();
        return;
    }
    qint8 subCommand = 0;
    in >> subCommand;
    if (in.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract CODATA subcommand : Rx" << quint8(subCommand) << "!= Exp" << kListAnswer;
        return;
    }
    switch (quint8(subCommand)) {
    case kListAnswer:
        treatDoorStationSearch(in);
        break;
    case kInfoAnswer:
        treatDoorStationInfo(in);
        break;
    default:
        qWarning() << "Bad CODATA subcommand : Rx" << quint8(subCommand) << "!= Exp" << kListAnswer;
        break;
    }
}

bool MyDoorstationScanner::readEntry(QDataStream &stream, QSharedPointer<MyDoorStationItem> &item)
{
    qint32 type = 0;
    stream >> type;
    if (stream.status() != QDataStream::Ok) {
        qWarning() << "Not enough data";
        return false;
    }
    if (type == MyDoorStationItem::DOORBIRD) {
        QSharedPointer<MyDoorBirdItem> station(new MyDoorBirdItem);
        stream >> *station;
        item = station;
        qWarning().noquote() << *item;
    } else {
        qWarning() << "Unkown DevType" << type;
        MyDoorBirdItem scratch;
        stream >> scratch;
        item.reset();
    }
    return true;
}

void MyDoorstationScanner::treatDoorStationSearch(QDataStream &stream)
{
    qint32 count = 0;
    stream >> count;
    endTask(TaskScan);
    while (stream.status() == QDataStream::Ok && count > 0) {
        QSharedPointer<MyDoorStationItem> item;
        if (!readEntry(stream, item))
            break;
        emit doorStationFound(item);
        --count;
    }
    qDebug() << "Ending scan after receiving DoorStation list";
}

void MyDoorstationScanner::treatDoorStationInfo(QDataStream &stream)
{
    qint32 count = 0;
    stream >> count;
    QList<QSharedPointer<MyDoorStationItem>> items;
    while (stream.status() == QDataStream::Ok && count > 0) {
        QSharedPointer<MyDoorStationItem> item;
        if (!readEntry(stream, item))
            break;
        if (item)
            qInfo() << item->getMac() << "has" << item->getButtonsCount() << "buttons";
        items.append(item);
        --count;
    }
    if (m_task == TaskLogins)
        endTask(TaskLogins);
    emit doorStationInfo(items);
    qDebug() << "Ending scan after receiving DoorStation info";
}

void MyDoorstationScanner::cb_qTimer_timeout()
{
    if (!m_timer.isActive())
        return;
    qWarning() << QStringLiteral("Time out during task %1").arg(int(m_task));
    stopTask();
    emit timeout();
}

void MyDoorstationScanner::cb_treatCom_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    failTask(m_treatCom->getComErrorText(error, frame));
}

void MyDoorstationScanner::cb_treatCom_timeoutOccurs(MyFrameDec)
{
    failTask(m_treatCom->getComErrorText(MyTreatComPc::ErrorTaskTimeout));
}
