#include "ethscreenexchange.h"

#include <QDebug>

#include "ModuleObj/mybaseipmodule.h"
#include "ModuleObj/qbasemodule.h"

namespace {
using E = MyFrameDecEnum;
constexpr quint8 kAskAddress = 4, kAddressAnswer = 3;
constexpr quint8 kAskDhcp = 11, kDhcpAnswer = 10;
constexpr quint8 kWriteAddress = 3, kWriteDhcp = 10;
// writes wait longer per try: 2 s for the address, 5 s for the DHCP flag
constexpr int kAddressWriteUnit = 40, kDhcpWriteUnit = 100;
constexpr quint8 kWriteRetries = 3;
} // namespace

EthScreenExchange::EthScreenExchange(MyTreatComPc *engine, QBaseModule *module, QObject *parent)
    : QObject(parent), m_engine(engine), m_module(module)
{
}

QByteArray EthScreenExchange::addressWriteData(bool dhcp, const QHostAddress &address)
{
    const quint32 ip = dhcp ? 0 : address.toIPv4Address();
    QByteArray d;
    d.append(char(kWriteAddress)).append('\0');
    for (int shift = 24; shift >= 0; shift -= 8)
        d.append(char((ip >> shift) & 0xFF));
    return d;
}

QByteArray EthScreenExchange::dhcpWriteData(bool dhcp)
{
    return QByteArray(1, char(kWriteDhcp)) + char(dhcp ? 1 : 0);
}

bool EthScreenExchange::decodeCable(const QByteArray &data, bool *connected)
{
    if (data.isEmpty())
        return false;
    *connected = (quint8(data.at(0)) & 1) != 0;
    return true;
}

bool EthScreenExchange::decodeAddress(const QByteArray &data, bool *told, QNetworkAddressEntry *entry)
{
    if (data.size() < 2 || quint8(data.at(0)) != kAddressAnswer)
        return false;
    const bool hasAddress = (quint8(data.at(1)) & 1) == 0;
    // a netmask begun but not ended is an answer cut short: taken, it would
    // replace the module's netmask by none
    constexpr int kWithAddress = 6, kWithNetmask = 10;
    if (hasAddress && (data.size() < kWithAddress || (data.size() > kWithAddress && data.size() < kWithNetmask)))
        return false;
    *told = hasAddress;
    if (!hasAddress)
        return true;
    const auto dotted = [&](int at) {
        return QStringLiteral("%1.%2.%3.%4")
            .arg(quint8(data.at(at)))
            .arg(quint8(data.at(at + 1)))
            .arg(quint8(data.at(at + 2)))
            .arg(quint8(data.at(at + 3)));
    };
    QNetworkAddressEntry e;
    e.setIp(QHostAddress(dotted(2)));
    if (data.size() >= kWithNetmask)
        e.setNetmask(QHostAddress(dotted(6)));
    *entry = e;
    return true;
}

bool EthScreenExchange::decodeVersion(const QByteArray &data, QVersionNumber *version)
{
    // a dotted version that ends on its dot lost its last number
    if (data.isEmpty() || data.endsWith('.'))
        return false;
    const QVersionNumber v = MyTreatComPc::decodePrj4Version(data);
    if (v.isNull())
        return false;
    *version = v;
    return true;
}

bool EthScreenExchange::decodeDhcp(const QByteArray &data, bool *on)
{
    if (data.size() < 2 || quint8(data.at(0)) != kDhcpAnswer)
        return false;
    *on = data.at(1) != 0;
    return true;
}

bool EthScreenExchange::startReadCycle()
{
    if (m_running)
        return false;
    start(ReadStart, Kind::Read);
    return true;
}

void EthScreenExchange::requestWrite(bool dhcp, const QHostAddress &address)
{
    m_writeDhcp = dhcp;
    m_writeAddress = address;
    if (m_running) {
        // the running exchange keeps the engine: the write follows it
        m_writePending = true;
        return;
    }
    start(WriteStart, Kind::Write);
}

void EthScreenExchange::start(int step, Kind kind)
{
    m_running = true;
    ++m_generation;
    m_step = step;
    m_stepRefused = false;
    m_kind = kind;
    queueTask(MyTreatComPc::TaskWip);
}

void EthScreenExchange::queueTask(MyTreatComPc::returnOfTaskStatus status)
{
    queueInThisExchange(&EthScreenExchange::cb_formTaskManager, status);
}

void EthScreenExchange::queueEnd(MyTreatComPc::returnOfTaskStatus status)
{
    queueInThisExchange(&EthScreenExchange::cb_formEndOfTask, status);
}

void EthScreenExchange::queueInThisExchange(void (EthScreenExchange::*slot)(MyTreatComPc::returnOfTaskStatus),
                                            MyTreatComPc::returnOfTaskStatus status)
{
    // a call queued by an exchange that has ended since is dropped: a step
    // and an end queued together would otherwise run into the next exchange
    const int generation = m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, slot, status, generation] {
            if (generation == m_generation && m_running)
                (this->*slot)(status);
        },
        Qt::QueuedConnection);
}

void EthScreenExchange::advance(int next)
{
    m_step = next;
    m_stepRefused = false;
    queueTask(MyTreatComPc::TaskWip);
}

void EthScreenExchange::connectEngine()
{
    if (!m_connections.isEmpty())
        return;
    m_connections << connect(m_engine, &MyTreatComPc::newFrameReceived, this, &EthScreenExchange::cb_formTreatFrame)
                  << connect(m_engine, &MyTreatComPc::errorSendFrame, this,
                             &EthScreenExchange::cb_formErrorSendFrame);
}

void EthScreenExchange::disconnectEngine()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
}

void EthScreenExchange::send(int command, const QByteArray &data, const MyTreatComPc::retryParams &params)
{
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_engine->sendFrameToModule(command, m_module, data, params, frame, 4);
    m_ownFrames.sent(frame);
    if (error == MyTreatComPc::NoError)
        return;
    qDebug() << m_engine->getComErrorText(error);
    queueTask(MyTreatComPc::TaskError);
}

void EthScreenExchange::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_engine || !m_module || !m_engine->isConnected()) {
        queueEnd(MyTreatComPc::TaskAborted);
        return;
    }
    if (status == MyTreatComPc::TaskTimeout) {
        qWarning() << "Communication error. No reply from Module.";
        queueEnd(MyTreatComPc::TaskTimeout);
        return;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        queueEnd(status);
        return;
    }
    const MyTreatComPc::retryParams current = m_engine->getRetryDefault();
    switch (m_step) {
    case ReadStart:
        connectEngine();
        m_step = AskVersion;
        Q_FALLTHROUGH();
    case AskVersion:
        send(E::COASKVERSION, QByteArray(), current.expecting(E::COVERSION));
        break;
    case AskCable:
        send(E::COETHSTAT, QByteArray(), current.expecting(E::COETHSTAT));
        break;
    case AskAddress:
        send(E::COETH, QByteArray(1, char(kAskAddress)), current.expecting(E::COETH, 0, kAddressAnswer));
        break;
    case AskDhcp:
        send(E::COETH, QByteArray(1, char(kAskDhcp)), current.expecting(E::COETH, 0, kDhcpAnswer));
        break;
    case Idle:
    case WriteDone:
        queueEnd(MyTreatComPc::TaskOk);
        break;
    case WriteStart:
        connectEngine();
        m_step = WriteAddress;
        Q_FALLTHROUGH();
    case WriteAddress:
        send(E::COETH, addressWriteData(m_writeDhcp, m_writeAddress),
             MyTreatComPc::retryParams(kAddressWriteUnit, kWriteRetries, E::COACKN));
        break;
    case WriteDhcp:
        send(E::COETH, dhcpWriteData(m_writeDhcp), MyTreatComPc::retryParams(kDhcpWriteUnit, kWriteRetries, E::COACKN));
        break;
    default:
        m_step = Idle;
        queueEnd(MyTreatComPc::TaskError);
        break;
    }
}

bool EthScreenExchange::treatAnswer(const MyFrameDec &frame)
{
    const QByteArray &data = frame.getData();
    switch (m_step) {
    case AskVersion: {
        QVersionNumber version;
        if (!decodeVersion(data, &version))
            return false;
        m_module->setSubVersion(version);
        emit versionReported(m_module->getDefaultVersion());
        return true;
    }
    case AskCable: {
        bool connected = false;
        if (!decodeCable(data, &connected))
            return false;
        emit cableReported(connected);
        return true;
    }
    case AskAddress: {
        bool told = false;
        QNetworkAddressEntry entry;
        if (!decodeAddress(data, &told, &entry))
            return false;
        if (told) {
            if (auto *ip = dynamic_cast<MyBaseIpModule *>(m_module))
                ip->setAddressEntry(entry);
            emit addressReported(entry);
        }
        return true;
    }
    case AskDhcp: {
        bool on = false;
        if (!decodeDhcp(data, &on))
            return false;
        emit dhcpReported(on);
        return true;
    }
    default:
        return true;  // the writes' acknowledgements carry nothing
    }
}

void EthScreenExchange::cb_formTreatFrame(MyFrameDec frame)
{
    static const int kAwaited[] = {-1, E::COVERSION, E::COETHSTAT, E::COETH, E::COETH, -1, -1, E::COACKN, E::COACKN};
    if (m_step < AskVersion || m_step > WriteDhcp || m_step == Idle || m_step == WriteStart) {
        qDebug() << "SubTask index not handlded " << m_step;
        return;
    }
    if (frame.getCommand() == E::CONACK) {
        // the step stays: the engine sends the frame again, and its tries
        // and time-out decide how the exchange ends
        qWarning() << "The module refused step" << m_step << frame.getData().toHex(' ');
        m_stepRefused = true;
        m_engine->keepWaiting();
        return;
    }
    if (frame.getCommand() != kAwaited[m_step])
        return;
    // an answer the step cannot use is no answer: the step waits on with the
    // tries it has left and its own time-out ends it
    if (!treatAnswer(frame)) {
        qWarning() << "Unusable answer at step" << m_step << frame.getData().toHex(' ');
        m_engine->keepWaiting();
        return;
    }
    advance(m_step == AskDhcp ? int(Idle) : m_step + 1);
}

void EthScreenExchange::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    // tries that ran out on refusals end as refused, not as unanswered
    const bool unanswered = error == MyTreatComPc::ErrorTaskNoAnswer && !m_stepRefused;
    cb_formTaskManager(unanswered ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
}

void EthScreenExchange::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    disconnectEngine();
    m_endedAt = m_step;
    m_step = Idle;
    m_running = false;
    const Kind kind = m_kind;
    emit finished(kind, status);
    if (m_writePending && !m_running) {
        m_writePending = false;
        start(WriteStart, Kind::Write);
    }
}
