#include "myfilemanagerclient.h"
#include "mywebsocketdelay.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>

using E = MyFrameDecEnum;

namespace {

QByteArray md5Of(QIODevice *device)
{
    if (!device || !device->isOpen() || !device->isReadable() || !device->seek(0))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(device))
        return QByteArray();
    return hash.result();
}

// What may appear in a log line or an error text: never a password.
QString shown(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo);
}

} // namespace

MyFileManagerClient::MyFileManagerClient(QObject *parent, quint16 serverPort)
    : QObject(parent), m_websocket(QString(), QWebSocketProtocol::Version13), m_serverPort(serverPort)
{
    setObjectName(QStringLiteral("MyFileManagerClient"));
    m_waittimer.stop();
    connect(&m_waittimer, &QTimer::timeout, this, &MyFileManagerClient::cb_waittimer_timeout);
}

MyFileManagerClient::~MyFileManagerClient()
{
    qInfo() << "~MyFileManagerClient";
    m_websocket.disconnect(this);
    m_websocket.abort();
    // its replies read from the file, a child made before it
    delete m_ftpManager;
    qInfo() << "~MyFileManagerClient done";
}

bool MyFileManagerClient::startSend(const QUrl &commandUrl, MyFrameDecEnum::FileTransfertFileType fileType,
                                    const quint32 &address, MyFrameDecEnum::HDR_TxRxType txType,
                                    const QUrl &remoteUrl, const QString &remotePath, QIODevice *device)
{
    auto fail = [](const char *text) {
        qWarning() << "startSend" << "fails :" << text;
        return false;
    };
    if (!remoteUrl.isValid())
        return fail("Invalid URL provided !");
    if (remotePath.isEmpty())
        return fail("No remote file provided !");
    if (!device)
        return fail("Given instance of IODevice is null !");
    if (device->isSequential())
        return fail("Given instance of IODevice does not support random access !");
    if (txType != E::TXRX_NOADDR_MASTER && txType != E::TXRX_NOADDR_SECURE)
        return false;
    if (m_running) {
        qWarning() << "Transfert already running !";
        return false;
    }
    m_mode = 0;
    m_wantedFile = fileType;
    m_txType = txType;
    m_rxAbsAddr = address;
    m_remoteUrl = remoteUrl;
    m_remotePath = remotePath;
    m_device = device;
    m_commandUrl = commandUrl;
    m_rawMd5 = md5Of(device);
    if (m_rawMd5.isEmpty()) {
        m_running = false;
        return fail("Unable to generate MD5 !");
    }
    if (!device->seek(0)) {
        m_running = false;
        return fail("Unable to rewind QIODevice !");
    }
    m_waittimer.stop();
    m_running = true;
    m_retry = m_retryBudget;
    QMetaObject::invokeMethod(this, &MyFileManagerClient::cb_initiateSendTransfert, Qt::QueuedConnection);
    return true;
}

bool MyFileManagerClient::startRead(const QUrl &commandUrl, MyFrameDecEnum::FileTransfertFileType fileType,
                                    const QString &localFile, MyFrameDecEnum::HDR_TxRxType txType,
                                    const quint32 &address)
{
    m_mode = 1;
    m_wantedFile = fileType;
    m_rxAbsAddr = address;
    m_txType = txType;
    m_commandUrl = commandUrl;
    m_waittimer.stop();
    m_retry = m_retryBudget;
    auto *file = new QFile(localFile, this);
    if (!file->open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Unable to open file " + localFile + " !";
        delete file;
        return false;
    }
    m_device = file;
    m_running = true;
    QMetaObject::invokeMethod(this, &MyFileManagerClient::cb_initiateReadTransfert, Qt::QueuedConnection);
    return true;
}

void MyFileManagerClient::cb_initiateSendTransfert()
{
    // a request queued by the time-out comes after the end of its transfer
    if (!m_running)
        return;
    qInfo() << "Start sending to" << shown(m_remoteUrl) << m_remotePath;
    if (!m_device || !m_device->isOpen()) {
        qWarning() << "cb_initiateSendTransfert" << "Local file (QIODevice) is not opened, upload abort";
        m_running = false;
        emit finished(false, QStringLiteral("Local file is not opened !"));
        return;
    }
    const QString remote = m_remoteUrl.toString();
    if (remote.startsWith(QLatin1String("ftp"))) {
        if (!m_ftpManager) {
            m_ftpManager = new QNetworkAccessManager(this);
            connect(m_ftpManager, &QNetworkAccessManager::finished, this, &MyFileManagerClient::cb_ftpManager_finished);
        }
        const QUrl target(remote + QLatin1Char('/') + m_remotePath);
        qDebug() << "Send data to" << shown(target);
        m_device->seek(0);
        QNetworkReply *reply = m_ftpManager->put(QNetworkRequest(target), m_device.data());
        connect(reply, &QNetworkReply::uploadProgress, this, &MyFileManagerClient::progress);
        return;
    }
    if (!remote.startsWith(QLatin1String("ws")))
        return;
    if (m_rawMd5.isEmpty()) {
        qWarning() << "m_rawMd5 is empty";
        m_running = false;
        emit finished(false, QStringLiteral("MD5 not computed !"));
        return;
    }
    QByteArray data;
    QDataStream s(&data, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << qint8(addressClass()) << qint8(6) << qint32(quint32(m_device->size())) << m_rawMd5 << m_remoteUrl
      << m_remotePath.toLatin1();
    emitRequest(E::COSETDATA, data);
}

void MyFileManagerClient::cb_initiateReadTransfert()
{
    if (!m_running)
        return;
    qInfo() << "Start reading to" << int(m_wantedFile) << m_remotePath;
    if (!m_device || !m_device->isOpen()) {
        qWarning() << "cb_initiateReadTransfert" << "Local file (QIODevice) is not opened, upload abort";
        m_running = false;
        emit finished(false, QStringLiteral("Local file is not opened !"));
        return;
    }
    QByteArray data;
    QDataStream s(&data, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << qint8(addressClass()) << qint8(11) << qint8(m_wantedFile);
    emitRequest(E::COASKDATA, data);
}

void MyFileManagerClient::emitRequest(int command, const QByteArray &data)
{
    auto frame = QSharedPointer<MyFrameDec>::create();
    frame->buildFrame(1, 4, 0x18, 0x20, m_txType, E::TXRX_ADDRESSED, 0, m_rxAbsAddr, command, data);
    qInfo().noquote() << "FM prepare request send file to"
                      << QStringLiteral("0x%1").arg(m_rxAbsAddr, 8, 16, QLatin1Char('0'));
    if (m_retry > 0) {
        --m_retry;
        m_waittimer.start(m_replyTimeoutMs);
    }
    m_waiting = true;
    emit newFrame(frame);
}

bool MyFileManagerClient::isOurs(const MyFrameDec &frame) const
{
    return frame.getRxType() == m_txType && frame.getTxType() == E::TXRX_ADDRESSED && frame.getAddressSize() == 0x18
        && frame.getTxAddress() == m_rxAbsAddr;
}

void MyFileManagerClient::cb_treatFrame(QSharedPointer<MyFrameDec> frame)
{
    if (frame)
        cb_treatFrame(*frame);
}

void MyFileManagerClient::cb_treatFrame(MyFrameDec frame)
{
    if (!isOurs(frame))
        return;
    switch (frame.getCommand()) {
    case E::COACKN:
        // a write acceptance answers no read, nor a send that has ended
        if (!m_running || m_mode != 0)
            return;
        qInfo() << "Write accepted, open file and connect to WebScoket";
        m_waittimer.stop();
        if (!m_waiting)
            return;
        openDataChannel(false);
        break;
    case E::CONACK:
        // A refusal ends the transfer whenever it comes, once: one that
        // follows the end is the answer to a request already done with.
        if (!m_running)
            return;
        qWarning() << "Unable to create WebSocket server to send the file";
        if (m_mode == 0) {
            stopSending();
            m_waittimer.stop();
            m_waiting = false;
            m_running = false;
            m_websocket.abort();
            emit finished(false, QStringLiteral("Remote host reject transfert request"));
        } else {
            closeAndFailRead(QStringLiteral("Remote host reject transfert request"));
        }
        break;
    case E::CODATA: {
        // an acceptance after the end, even one that cannot be read, is the
        // answer to a request already done with
        if (!m_running || m_mode == 0)
            return;
        const QByteArray &data = frame.getData();
        // an acceptance too short to name its module or its sub-command
        // cannot be decoded: the read ends at once
        if (!data.isEmpty() && quint8(data.at(0)) != addressClass())
            return;
        if (data.size() < 2) {
            qWarning() << "Error reading datastream";
            closeAndFailRead(QStringLiteral("Unable to decode received information about file"));
            return;
        }
        if (data.at(1) != 12) {
            qWarning() << "Error wrong submcmd : " << int(data.at(1));
            return;
        }
        qInfo() << "Read accepted, open file and connect to WebSocket";
        QDataStream s(data);
        s.setByteOrder(QDataStream::BigEndian);
        qint8 cls = 0, sub = 0;
        quint32 size = 0;
        QByteArray md5;
        s >> cls >> sub >> size >> md5;
        if (s.status() != QDataStream::Ok) {
            qWarning() << "Error reading datastream";
            // the read ends here: no file is left, and no time-out ends it again
            closeAndFailRead(QStringLiteral("Unable to decode received information about file"));
            return;
        }
        m_waittimer.stop();
        if (!m_waiting)
            return;
        m_rawMd5 = md5;
        m_readHash.reset();
        m_bytesProcessed = 0;
        m_bytesTotal = qint64(size);
        openDataChannel(true);
        break;
    }
    default:
        break;
    }
}

void MyFileManagerClient::openDataChannel(bool reading)
{
    if (!m_commandUrl.isEmpty()) {
        m_commandUrl.setPort(m_serverPort);
        if (m_commandUrl.scheme() == QLatin1String("wss"))
            m_commandUrl.setScheme(QStringLiteral("ws"));
    }
    // Each acceptance connects the socket's signals anew; unique
    // connections keep a repeated acceptance from doubling them.
    connect(&m_websocket, &QWebSocket::connected, this, &MyFileManagerClient::cb_websocket_connected,
            Qt::UniqueConnection);
    connect(&m_websocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &MyFileManagerClient::cb_websocket_error, Qt::UniqueConnection);
    if (reading) {
        connect(&m_websocket, &QWebSocket::binaryMessageReceived, this,
                &MyFileManagerClient::cb_websocket_binaryMessageReceived, Qt::UniqueConnection);
        connect(&m_websocket, &QWebSocket::disconnected, this, &MyFileManagerClient::cb_websocket_disconnected,
                Qt::UniqueConnection);
    }
    qInfo() << "Connect to MyFileManagerServer using" << shown(m_commandUrl) << "to update module"
            << shown(m_remoteUrl);
    m_websocket.open(m_commandUrl);
    m_waiting = false;
    qInfo() << "Sending file to" << shown(m_remoteUrl);
}

void MyFileManagerClient::cb_websocket_connected()
{
    qInfo() << "WebSocket connected";
    // a channel that opens after its transfer ended carries nothing
    if (!m_running)
        return;
    MyWebSocketDelay::sendAtOnce(&m_websocket);
    m_bytesProcessed = 0;
    if (m_mode != 0) {
        // an empty file brings no message: it is whole as soon as the
        // channel is open
        endReadIfComplete();
        return;
    }
    if (!m_device)
        return;
    m_bytesTotal = m_device->size();
    connect(&m_websocket, &QWebSocket::bytesWritten, this, &MyFileManagerClient::cb_websocket_bytesWritten,
            Qt::UniqueConnection);
    // A module closing the open channel has its close frame answered: the
    // socket is closing from then on and takes no more messages, nor says
    // that it wrote one.
    connect(&m_websocket, &QWebSocket::aboutToClose, this, &MyFileManagerClient::cb_websocket_closedDuringSend,
            Qt::UniqueConnection);
    connect(&m_websocket, &QWebSocket::disconnected, this, &MyFileManagerClient::cb_websocket_closedDuringSend,
            Qt::UniqueConnection);
    const QByteArray chunk = m_device->read(kSendChunk);
    m_websocket.sendBinaryMessage(chunk);
    qInfo() << "First send of" << chunk.size() << "bytes";
}

void MyFileManagerClient::cb_websocket_bytesWritten(qint64 bytes)
{
    m_bytesProcessed += bytes;
    emit progress(m_bytesProcessed, m_bytesTotal);
    const QByteArray chunk = m_device ? m_device->read(kSendChunk) : QByteArray();
    if (!chunk.isEmpty()) {
        m_websocket.sendBinaryMessage(chunk);
        return;
    }
    qInfo() << "File successfuly sent";
    stopSending();
    m_waittimer.stop();
    m_running = false;
    emit finished(true, QString());
}

// The channel closing before the last message was written ends the send:
// nothing more goes out on it.
void MyFileManagerClient::cb_websocket_closedDuringSend()
{
    if (m_mode != 0 || !m_running)
        return;
    const qint64 handedOver = m_device ? m_device->pos() : 0;
    qWarning() << "Data channel closed after" << handedOver << "of" << m_bytesTotal << "bytes";
    stopSending();
    m_waittimer.stop();
    m_running = false;
    emit finished(false, QStringLiteral("The module closed the data channel after %1 of %2 bytes")
                             .arg(handedOver)
                             .arg(m_bytesTotal));
}

void MyFileManagerClient::stopSending()
{
    disconnect(&m_websocket, &QWebSocket::bytesWritten, this, &MyFileManagerClient::cb_websocket_bytesWritten);
    disconnect(&m_websocket, &QWebSocket::aboutToClose, this, &MyFileManagerClient::cb_websocket_closedDuringSend);
    disconnect(&m_websocket, &QWebSocket::disconnected, this, &MyFileManagerClient::cb_websocket_closedDuringSend);
}

void MyFileManagerClient::cb_websocket_binaryMessageReceived(const QByteArray &message)
{
    if (!m_device || !m_device->isOpen())
        return;
    // More than announced can never end well: the digest cannot match.
    if (m_bytesProcessed + message.size() > m_bytesTotal) {
        qWarning() << "More bytes received than announced, abort" << m_bytesProcessed + message.size()
                   << m_bytesTotal;
        closeAndFailRead(QStringLiteral("Error bad MD5"));
        return;
    }
    // The digest is taken of the bytes as they come: only what reached the
    // file counts, and a file that took less than it was given is lost.
    if (m_device->write(message) != message.size()) {
        qWarning() << "Unable to write the received bytes" << m_device->errorString();
        closeAndFailRead(QStringLiteral("Unable to write the received file"));
        return;
    }
    m_readHash.addData(message);
    m_bytesProcessed += message.size();
    emit progress(m_bytesProcessed, m_bytesTotal);
    endReadIfComplete();
}

// Once every announced byte is in and on disk, the digest decides the read.
void MyFileManagerClient::endReadIfComplete()
{
    if (!m_device || !m_device->isOpen() || m_bytesProcessed != m_bytesTotal)
        return;
    auto *file = qobject_cast<QFileDevice *>(m_device.data());
    if (file && !file->flush()) {
        qWarning() << "Unable to write the received file" << file->errorString();
        closeAndFailRead(QStringLiteral("Unable to write the received file"));
        return;
    }
    const QByteArray md5 = m_readHash.result();
    if (md5 == m_rawMd5) {
        qInfo() << "File successfuly received";
        stopReading();
        m_websocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        m_device->close();
        m_waittimer.stop();
        m_running = false;
        emit finished(true, QString());
        return;
    }
    qWarning() << "MD5 hashes do not match, abort" << md5.toHex() << "!=" << m_rawMd5.toHex();
    failRead(QStringLiteral("Error bad MD5"));
}

// A module closing the channel before the whole file came ends the read:
// no more bytes will come.
void MyFileManagerClient::cb_websocket_disconnected()
{
    if (!m_device || !m_device->isOpen())
        return;
    qWarning() << "Data channel closed after" << m_bytesProcessed << "of" << m_bytesTotal << "bytes";
    failRead(QStringLiteral("The module closed the data channel after %1 of %2 bytes")
                 .arg(m_bytesProcessed)
                 .arg(m_bytesTotal));
}

void MyFileManagerClient::stopReading()
{
    disconnect(&m_websocket, &QWebSocket::binaryMessageReceived, this,
               &MyFileManagerClient::cb_websocket_binaryMessageReceived);
    disconnect(&m_websocket, &QWebSocket::disconnected, this, &MyFileManagerClient::cb_websocket_disconnected);
}

// The program ends the read and closes the channel: the channel's close
// is no second end.
// The read ends before the channel is closed: a socket still connecting
// reports its close as an error at once, which then finds the read ended.
void MyFileManagerClient::closeAndFailRead(const QString &error)
{
    endRead();
    m_websocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    emit finished(false, error);
}

void MyFileManagerClient::failRead(const QString &error)
{
    endRead();
    emit finished(false, error);
}

void MyFileManagerClient::endRead()
{
    stopReading();
    dropPartialFile();
    m_waittimer.stop();
    m_waiting = false;
    m_running = false;
}

// A read that did not end well leaves no part of a file behind; one that
// ended well has closed its file, which stays.
void MyFileManagerClient::dropPartialFile()
{
    if (!m_device || !m_device->isOpen())
        return;
    m_device->close();
    if (auto *file = qobject_cast<QFile *>(m_device.data()))
        file->remove();
}

void MyFileManagerClient::cb_waittimer_timeout()
{
    if (!m_device || !m_device->isOpen()) {
        qWarning() << "No file ready to be sent !";
        return;
    }
    if (!m_waittimer.isActive()) {
        qWarning() << "Timeout while timer is no more active !";
        return;
    }
    qWarning() << "Timeout in transfert !";
    m_waittimer.stop();
    if (m_retry > 0 && m_waiting) {
        qWarning() << "No Multicast reply received when trying to send" << m_remotePath << "to" << shown(m_remoteUrl);
        // An acceptance processed before the repeat leaves answers the
        // request: the repeat would have the module prepare the transfer
        // again under the one already running.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_waiting)
                    return;
                if (m_mode == 0)
                    cb_initiateSendTransfert();
                else
                    cb_initiateReadTransfert();
            },
            Qt::QueuedConnection);
        return;
    }
    m_running = false;
    m_waiting = false;
    // a read that never began leaves no empty file behind
    if (m_mode != 0)
        dropPartialFile();
    emit finished(false, QStringLiteral("Transfert timeout"));
}

void MyFileManagerClient::cb_websocket_error(QAbstractSocket::SocketError error)
{
    // the module dropping a channel the transfer is done with ends nothing
    if (!m_running)
        return;
    const QString text =
        QStringLiteral("Error occured on WebSocket: %1-%2(m_mode:%3; m_wantedFile:%4; m_retry:%5; m_serverPort:%6; "
                       "m_remoteUrl:%7; m_commandUrl:%8; m_remotePath:%9; m_rxAbsAddr:%10; m_txType:%11; "
                       "m_bytesProcessed:%12; m_bytesTotal:%13)")
            .arg(int(error))
            .arg(m_websocket.errorString())
            .arg(m_mode)
            .arg(int(m_wantedFile))
            .arg(m_retry)
            .arg(m_serverPort)
            .arg(shown(m_remoteUrl), shown(m_commandUrl), m_remotePath)
            .arg(m_rxAbsAddr, 0, 16)
            .arg(int(m_txType))
            .arg(m_bytesProcessed)
            .arg(m_bytesTotal);
    qWarning().noquote() << text;
    stopSending();
    // the error ends the transfer: the close that follows is no second end
    disconnect(&m_websocket, &QWebSocket::disconnected, this, &MyFileManagerClient::cb_websocket_disconnected);
    if (m_mode != 0)
        dropPartialFile();
    m_waittimer.stop();
    m_running = false;
    emit finished(false, text);
    m_websocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void MyFileManagerClient::cb_ftpManager_finished(QNetworkReply *reply)
{
    const QString url = shown(reply->request().url());
    const bool ok = reply->error() == QNetworkReply::NoError;
    const QString error = reply->errorString();
    if (ok)
        qInfo() << "File successfully sent to" << url;
    else
        qWarning() << "Put file to" << url << "did not succeed :" << error;
    reply->deleteLater();
    m_waittimer.stop();
    m_running = false;
    emit finished(ok, ok ? QString() : error);
}
