#ifndef MYFILEMANAGERGATEWAY_H
#define MYFILEMANAGERGATEWAY_H

#include "myframedec.h"

#include <QHostAddress>
#include <QObject>
#include <QSharedPointer>
#include <QUrl>
#include <QWebSocket>

class QWebSocketServer;

// Relays one file write through the PC: asks the target module by a frame
// to accept the file, opens the data channel to it, then offers a server of
// its own and forwards every binary message of the one peer it was set up
// for to the module, unchanged. Replies to the asking side are built on the
// header it supplied. Its owner sends the frames it emits and feeds it the
// frames received.
class MyFileManagerGateway : public QObject {
    Q_OBJECT

public:
    explicit MyFileManagerGateway(QObject *parent = nullptr);
    ~MyFileManagerGateway() override;

    // `allowedPeer`, when given, is the only address whose data is relayed.
    bool startGateway(const quint32 &targetSerial, MyFrameDecEnum::HDR_TxRxType senderType, quint32 fileSize,
                      QByteArray md5, const QUrl &deviceUrl, const QString &remotePath,
                      MyFrameDecEnum::ovHeader replyHeader, const QHostAddress &allowedPeer = QHostAddress());
    void setServerPort(quint16 port) { m_serverPort = port; }
    quint16 getListeningPort() const;

signals:
    void newFrame(QSharedPointer<MyFrameDec> frame);
    void replyFrame(QSharedPointer<MyFrameDec> frame);
    void transfert_done();

public slots:
    void cb_treatFrame(MyFrameDec frame);
    void cb_treatFrame(QSharedPointer<MyFrameDec> frame);
    void cb_sendError(const QString &text);

private slots:
    void cb_webSocketClient_connected();
    void cb_webSocketClient_error(QAbstractSocket::SocketError error);
    void cb_webSocketServer_error(QAbstractSocket::SocketError error);
    void cb_webSocketServer_newConnection();
    void cb_webSocketServerConnection_messageReceived(const QByteArray &message);
    void cb_webSocketServerConnection_disconnected();

private:
    void emitReply(int command, const QByteArray &data);
    void closeServer();
    void abortRelay(const char *direction, QAbstractSocket::SocketError error);

    quint16 m_serverPort = 17484;
    QWebSocket m_device;
    MyFrameDecEnum::ovHeader m_replyHeader;
    quint32 m_targetSerial = 0;
    MyFrameDecEnum::HDR_TxRxType m_senderType = MyFrameDecEnum::TXRX_NOADDR_MASTER;
    quint32 m_fileSize = 0;
    QByteArray m_md5;
    QUrl m_deviceUrl;
    QString m_remotePath;
    bool m_waiting = false;
    QWebSocketServer *m_server = nullptr;
    QWebSocket *m_peer = nullptr;
    QHostAddress m_allowedPeer;
    bool m_done = false;
};

#endif // MYFILEMANAGERGATEWAY_H
