#include "myfilemanagergateway.h"

#include <QDataStream>
#include <QWebSocketServer>

using E = MyFrameDecEnum;

MyFileManagerGateway::MyFileManagerGateway(QObject *parent)
    : QObject(parent), m_device(QString(), QWebSocketProtocol::Version13)
{
    m_replyHeader = MyFrameDecEnum::ovHeader();
}

MyFileManagerGateway::~MyFileManagerGateway()
{
    m_device.disconnect(this);
}

quint16 MyFileManagerGateway::getListeningPort() const
{
    return m_server ? m_server->serverPort() : 0;
}

bool MyFileManagerGateway::startGateway(const quint32 &targetSerial, MyFrameDecEnum::HDR_TxRxType senderType,
                                        quint32 fileSize, QByteArray md5, const QUrl &deviceUrl,
                                        const QString &remotePath, MyFrameDecEnum::ovHeader replyHeader,
                                        const QHostAddress &allowedPeer)
{
    if (!deviceUrl.isValid()) {
        qWarning() << "startGateway" << "fails :" << "Invalid URL provided !";
        return false;
    }
    if (remotePath.isEmpty()) {
        qWarning() << "startGateway" << "fails :" << "No remote file provided !";
        return false;
    }
    if (senderType != E::TXRX_NOADDR_MASTER)
        return false;
    m_targetSerial = targetSerial;
    m_senderType = senderType;
    m_fileSize = fileSize;
    m_md5 = md5;
    m_deviceUrl = deviceUrl;
    m_remotePath = remotePath;
    m_replyHeader = replyHeader;
    m_allowedPeer = allowedPeer;
    m_done = false;

    QByteArray data;
    QDataStream s(&data, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << qint8(targetSerial >> 24) << qint8(6) << qint32(fileSize) << md5 << deviceUrl << remotePath.toLatin1();
    auto frame = QSharedPointer<MyFrameDec>::create();
    frame->buildFrame(1, 4, 0x18, 0x20, E::TXRX_NOADDR_MASTER, E::TXRX_ADDRESSED, 0, targetSerial, E::COSETDATA,
                      data);
    m_waiting = true;
    emit newFrame(frame);
    return true;
}

void MyFileManagerGateway::cb_treatFrame(QSharedPointer<MyFrameDec> frame)
{
    if (frame)
        cb_treatFrame(*frame);
}

void MyFileManagerGateway::cb_treatFrame(MyFrameDec frame)
{
    const bool acceptance = frame.getRxType() == m_senderType && frame.getTxType() == E::TXRX_ADDRESSED
                         && frame.getAddressSize() == 0x18 && frame.getTxAddress() == m_targetSerial
                         && frame.getCommand() == E::COACKN;
    if (!acceptance)
        return;
    qInfo() << "Write accepted, open file and connect to WebScoket";
    if (!m_waiting)
        return;
    connect(&m_device, &QWebSocket::connected, this, &MyFileManagerGateway::cb_webSocketClient_connected,
            Qt::UniqueConnection);
    connect(&m_device, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &MyFileManagerGateway::cb_webSocketClient_error, Qt::UniqueConnection);
    m_device.open(m_deviceUrl);
    m_waiting = false;
    qInfo() << "Sending file to" << m_deviceUrl.toDisplayString(QUrl::RemoveUserInfo);
}

void MyFileManagerGateway::cb_webSocketClient_connected()
{
    m_server = new QWebSocketServer(QStringLiteral("FileManagerGw"), QWebSocketServer::NonSecureMode, this);
    m_server->setMaxPendingConnections(1);
    connect(m_server, &QWebSocketServer::newConnection, this, &MyFileManagerGateway::cb_webSocketServer_newConnection);
    m_server->listen(QHostAddress::Any, m_serverPort);
    emitReply(E::COACKN, QByteArray());
}

void MyFileManagerGateway::cb_webSocketServer_newConnection()
{
    auto *server = qobject_cast<QWebSocketServer *>(sender());
    if (!server || server != m_server)
        return;
    while (QWebSocket *next = server->nextPendingConnection()) {
        // handed over without a parent: owned here, so that none outlives the
        // gateway when no event loop runs its deferred deletion any more
        next->setParent(this);
        const bool stranger = !m_allowedPeer.isNull()
                           && !m_allowedPeer.isEqual(next->peerAddress(), QHostAddress::ConvertV4MappedToIPv4);
        if (m_peer || stranger) {
            next->close(QWebSocketProtocol::CloseCodePolicyViolated,
                        stranger ? QStringLiteral("Unexpected peer") : QStringLiteral("Too much client connected"));
            next->deleteLater();
            if (m_peer)
                return;
            continue;
        }
        m_peer = next;
        connect(m_peer, &QWebSocket::binaryMessageReceived, this,
                &MyFileManagerGateway::cb_webSocketServerConnection_messageReceived);
        connect(m_peer, &QWebSocket::disconnected, this,
                &MyFileManagerGateway::cb_webSocketServerConnection_disconnected);
    }
}

void MyFileManagerGateway::cb_webSocketServerConnection_messageReceived(const QByteArray &message)
{
    if (m_device.isValid())
        m_device.sendBinaryMessage(message);
}

void MyFileManagerGateway::cb_webSocketServerConnection_disconnected()
{
    if (m_done)
        return;
    if (m_peer) {
        m_peer->disconnect(this);
        m_peer->close(QWebSocketProtocol::CloseCodeNormal, QString());
        m_peer->deleteLater();
        m_peer = nullptr;
    }
    closeServer();
    m_device.disconnect(this);
    // Let the last relayed bytes leave before the channel closes.
    m_device.flush();
    m_device.close(QWebSocketProtocol::CloseCodeNormal);
    m_done = true;
    emitReply(E::COACKN, QByteArray());
    emit transfert_done();
}

void MyFileManagerGateway::closeServer()
{
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
}

void MyFileManagerGateway::cb_sendError(const QString &text)
{
    QByteArray data;
    data.append(char(27));
    data.append(text.toLatin1());
    data.append(char(0));
    emitReply(E::CONACK, data);
}

void MyFileManagerGateway::cb_webSocketClient_error(QAbstractSocket::SocketError error)
{
    abortRelay("Error occured on gateway (MASTER --> DEVICE) ", error);
}

void MyFileManagerGateway::cb_webSocketServer_error(QAbstractSocket::SocketError error)
{
    abortRelay("Error occured on gateway (MASTER <-- DEVICE) ", error);
}

void MyFileManagerGateway::abortRelay(const char *direction, QAbstractSocket::SocketError error)
{
    const QString reason = m_device.errorString();
    qWarning().noquote() << QLatin1String(direction) << int(error) << reason;
    m_device.close(QWebSocketProtocol::CloseCodeNormal);
    // Every object is closed and released once; the held peer's own
    // disconnection must not report the relay as done.
    m_done = true;
    if (m_peer) {
        m_peer->disconnect(this);
        m_peer->abort();
        m_peer->deleteLater();
        m_peer = nullptr;
    }
    closeServer();
    m_device.abort();
    cb_sendError(QStringLiteral("Error:Gateway abort"));
    emit transfert_done();
    QMetaObject::invokeMethod(this, [this, reason] { cb_sendError(reason); }, Qt::QueuedConnection);
}

void MyFileManagerGateway::emitReply(int command, const QByteArray &data)
{
    auto frame = QSharedPointer<MyFrameDec>::create();
    frame->setHeader(m_replyHeader);
    frame->setCommandAndData(command, data);
    frame->validateFrame(true);
    emit replyFrame(frame);
}
