#include "myfilemanagerserver.h"
#include "mywebsocketdelay.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

QByteArray md5Of(QFile &file)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!file.seek(0) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

} // namespace

MyFileManagerServer::MyFileManagerServer(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<MyFileManagerServer::MyFileManagerServerFinishCode>();
    setDataDirectory(QStringLiteral("/usr/local/data/qohuv02os"));
    m_timeNoRx.setSingleShot(true);
    m_firstClientNoReceived.setSingleShot(true);
    connect(&m_timeNoRx, &QTimer::timeout, this, &MyFileManagerServer::cb_timeNoRx_timeout);
    connect(&m_firstClientNoReceived, &QTimer::timeout, this, &MyFileManagerServer::cb_firstClientNoReceived_timeout);
}

MyFileManagerServer::~MyFileManagerServer()
{
    m_file.close();
}

void MyFileManagerServer::setDataDirectory(const QString &dir)
{
    m_dataDir = dir;
    fillFileTypes();
}

void MyFileManagerServer::fillFileTypes()
{
    m_fileTypes.clear();
    m_fileTypes.insert(0, m_dataDir + QDir::separator() + QStringLiteral("dudeva.oif"));
    m_fileTypes.insert(1, m_dataDir + QDir::separator() + QStringLiteral("logstatus.db"));
}

void MyFileManagerServer::allowFile(const QString &fullName, int openMode)
{
    m_whiteList.insert(fullName, openMode);
}

void MyFileManagerServer::setTimeouts(int firstClientMs, int noDataMs)
{
    m_firstClientMs = firstClientMs;
    m_noDataMs = noDataMs;
}

quint16 MyFileManagerServer::getListeningPort() const
{
    return m_webSocketServer ? m_webSocketServer->serverPort() : 0;
}

bool MyFileManagerServer::insideDataDirectory(const QString &fileName) const
{
    const QString dir = QDir::cleanPath(QDir(m_dataDir).absolutePath());
    const QString path = QDir::cleanPath(QFileInfo(fileName).absoluteFilePath());
    return path.startsWith(dir + QLatin1Char('/'));
}

quint8 MyFileManagerServer::fileTypeOfPath(const QString &path, bool *found) const
{
    for (auto it = m_fileTypes.cbegin(); it != m_fileTypes.cend(); ++it) {
        if (it.value() == path) {
            if (found)
                *found = true;
            return it.key();
        }
    }
    if (found)
        *found = false;
    return 0;
}

bool MyFileManagerServer::write(const QString &fileName, const qint64 &size, const QByteArray &md5,
                                const QHostAddress &peer)
{
    m_expectedSize = 0;
    m_expectedMd5.clear();
    if (fileName.isEmpty()) {
        qWarning() << "No file name specified.";
        return false;
    }
    if (fileName.endsWith(QLatin1Char('/')) || QFileInfo(fileName).isDir()) {
        qWarning() << "File to write is a directory, abort";
        return false;
    }
    const int allowed = m_whiteList.value(fileName, 0);
    if ((allowed != 2 && allowed != 3) || !insideDataDirectory(fileName)) {
        qWarning() << "File is not in whiteList for Writing";
        return false;
    }
    if (size == 0) {
        qWarning() << "Could not write empty file";
        return false;
    }
    const QString dir = fileName.left(fileName.lastIndexOf(QLatin1Char('/')));
    const QStorageInfo storage(dir.isEmpty() ? QStringLiteral("/") : dir);
    if (!storage.isValid()) {
        qWarning() << "Unable to get partition where file should be written";
        return false;
    }
    if (storage.bytesAvailable() < size) {
        qWarning() << "Not enough space to store file";
        return false;
    }
    endTransfer();
    m_expectedSize = size;
    m_received = 0;
    m_expectedMd5 = md5;
    m_openMode = QIODevice::WriteOnly;
    m_file.close();
    m_file.setFileName(fileName);
    m_peer = peer;
    if (!listen(1))
        return false;
    qInfo() << "Following file will be written" << fileName << size << "bytes, MD5:" << md5.toHex();
    return true;
}

bool MyFileManagerServer::read(const quint8 &fileType, qint64 &size, QByteArray &md5,
                               MyFrameDecEnum::CONACK_Error *error, const QHostAddress &peer)
{
    size = 0;
    md5.clear();
    auto setError = [error](MyFrameDecEnum::CONACK_Error e) {
        if (error)
            *error = e;
    };
    setError(MyFrameDecEnum::ERRNOTSUPPORTED);
    if (!m_fileTypes.contains(fileType)) {
        setError(MyFrameDecEnum::ERRPARAM);
        return false;
    }
    const QFileInfo info(m_fileTypes.value(fileType));
    if (!info.exists()) {
        setError(MyFrameDecEnum::ERRNOPROGRAM);
        return false;
    }
    if (info.isDir()) {
        setError(MyFrameDecEnum::ERRBADTYPE);
        return false;
    }
    size = info.size();
    if (size == 0) {
        setError(MyFrameDecEnum::ERRLENDATA);
        return false;
    }
    endTransfer();
    m_file.close();
    m_file.setFileName(info.filePath());
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_received = 0;
    md5 = md5Of(m_file);
    m_file.seek(0);
    m_openMode = QIODevice::ReadOnly;
    m_peer = peer;
    if (!listen(-1)) {
        m_file.close();
        size = 0;
        md5.clear();
        return false;
    }
    return true;
}

bool MyFileManagerServer::listen(int maxPending)
{
    m_webSocketServer = new QWebSocketServer(QStringLiteral("FileManager"), QWebSocketServer::NonSecureMode, this);
    if (maxPending > 0)
        m_webSocketServer->setMaxPendingConnections(maxPending);
    connect(m_webSocketServer, &QWebSocketServer::newConnection, this,
            &MyFileManagerServer::cb_webSocketServer_newConnection);
    // A module that accepted a transfer nobody can reach would leave its
    // client waiting: the request is refused instead.
    if (!m_webSocketServer->listen(QHostAddress::Any, m_port)) {
        qWarning() << "Unable to listen for the file transfer on port" << m_port << ":"
                   << m_webSocketServer->errorString();
        shutdownServer();
        return false;
    }
    m_firstClientNoReceived.start(m_firstClientMs);
    return true;
}

void MyFileManagerServer::cb_webSocketServer_newConnection()
{
    auto *server = qobject_cast<QWebSocketServer *>(sender());
    if (!server)
        return;
    while (server->hasPendingConnections()) {
        if (m_webSocket) {
            QWebSocket *extra = server->nextPendingConnection();
            // the server hands its sockets over without a parent: this object
            // owns them, so that none outlives it when no event loop runs
            // their deferred deletion any more
            extra->setParent(this);
            extra->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Too much client connected"));
            extra->deleteLater();
            return;
        }
        m_webSocket = server->nextPendingConnection();
        if (!m_webSocket)
            return;
        m_webSocket->setParent(this);
        // Only the peer the transfer was set up for is served.
        if (!m_peer.isNull() && !m_peer.isEqual(m_webSocket->peerAddress(), QHostAddress::ConvertV4MappedToIPv4)) {
            qWarning() << "Connection from an unexpected peer refused" << m_webSocket->peerAddress().toString();
            m_webSocket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Unexpected peer"));
            m_webSocket->deleteLater();
            m_webSocket = nullptr;
            continue;
        }
        m_firstClientNoReceived.stop();
        MyWebSocketDelay::sendAtOnce(server);
        if (m_openMode == QIODevice::ReadOnly) {
            connect(m_webSocket, &QWebSocket::bytesWritten, this, &MyFileManagerServer::cb_webSocket_bytesWritten);
            if (m_file.atEnd()) {
                qWarning() << "File empty abort" << m_file.fileName();
                m_file.close();
                shutdownServer();
                emit finished(FinishCannotOpen, m_file.fileName(), false);
                return;
            }
            m_webSocket->sendBinaryMessage(m_file.read(kServeChunk));
        } else {
            if (!m_file.open(QIODevice::WriteOnly)) {
                qWarning() << "Unable to open file for write" << m_file.fileName();
                shutdownServer();
                emit finished(FinishCannotOpen, m_file.fileName(), false);
                return;
            }
            m_received = 0;
            connect(m_webSocket, &QWebSocket::binaryMessageReceived, this,
                    &MyFileManagerServer::cb_webSocket_binaryMessageReceived);
            m_timeNoRx.start(m_noDataMs);
        }
        connect(m_webSocket, &QWebSocket::disconnected, this, &MyFileManagerServer::cb_webSocket_disconnected);
    }
}

void MyFileManagerServer::cb_webSocket_bytesWritten(qint64)
{
    if (!m_webSocket)
        return;
    const QByteArray chunk = m_file.read(kServeChunk);
    if (!chunk.isEmpty()) {
        m_webSocket->sendBinaryMessage(chunk);
        return;
    }
    disconnect(m_webSocket, &QWebSocket::bytesWritten, this, &MyFileManagerServer::cb_webSocket_bytesWritten);
    emit finished(FinishOk, m_file.fileName(), false);
}

void MyFileManagerServer::cb_webSocket_binaryMessageReceived(const QByteArray &message)
{
    m_timeNoRx.stop();
    if (!m_file.isOpen()) {
        qWarning() << "Binary data received but file is not opened" << m_file.fileName();
        shutdownServer();
        return;
    }
    if (m_received == 0)
        qInfo() << "First bytes of" << m_file.fileName() << "has been received";
    // Never more than announced: the rest is no part of this file.
    const QByteArray part = message.left(int(qMin<qint64>(message.size(), m_expectedSize - m_received)));
    m_received += qMax<qint64>(0, m_file.write(part));
    if (m_received != m_expectedSize) {
        m_timeNoRx.start(m_noDataMs);
        return;
    }
    shutdownServer();
    m_file.close();
    const QString name = m_file.fileName();
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_file.remove();
        qWarning() << "Unable to open file back in read mode to compute MD5";
        emit finished(FinishCannotReopen, name, false);
        return;
    }
    if (m_expectedSize > kLargestCheckedFile) {
        qWarning() << "MD5 checking disabled on big files" << m_file.size();
    } else {
        const QByteArray md5 = md5Of(m_file);
        if (md5 != m_expectedMd5) {
            qWarning() << "MD5 hashes do not match, abort" << md5.toHex() << "!=" << m_expectedMd5.toHex();
            m_file.close();
            emit finished(FinishBadDigest, name, false);
            return;
        }
    }
    m_file.close();
    emit finished(FinishOk, name, true);
    qInfo() << "New file received" << name;
}

void MyFileManagerServer::cb_timeNoRx_timeout()
{
    qWarning() << "MyFileManagerServer did not receive any data. Timeout !";
    shutdownServer();
    emit finished(FinishNoData, m_file.fileName(), false);
}

void MyFileManagerServer::cb_firstClientNoReceived_timeout()
{
    qInfo() << "MyFileManagerServer No client connected. Timeout !";
    shutdownServer();
    emit finished(FinishNoClient, m_file.fileName(), false);
}

void MyFileManagerServer::cb_webSocket_disconnected()
{
    m_file.close();
    qInfo() << "Client websocket disconnects from MyFileManagerServer";
    shutdownServer();
}

// A new transfer ends the one before it for good: a reception still
// waiting for its data would otherwise time the new one out.
void MyFileManagerServer::endTransfer()
{
    shutdownServer();
    m_timeNoRx.stop();
}

void MyFileManagerServer::shutdownServer()
{
    m_firstClientNoReceived.stop();
    if (m_webSocket) {
        m_webSocket->disconnect(this);
        m_webSocket->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("Connections closed by server."));
        m_webSocket->deleteLater();
        m_webSocket = nullptr;
        qInfo() << "Client WebSocket closed";
    }
    if (m_webSocketServer) {
        m_webSocketServer->close();
        m_webSocketServer->deleteLater();
        m_webSocketServer = nullptr;
        qInfo() << "WebSocket server closed";
    }
}
