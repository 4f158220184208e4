#ifndef MYFILEMANAGERCLIENT_H
#define MYFILEMANAGERCLIENT_H

#include "myframedec.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

class QIODevice;
class QNetworkReply;

// The requesting end of one file transfer with an IP module: asks by a bus
// frame (which its owner sends through the engine) for a write or a read,
// then moves the bytes over a plain WebSocket to the module's file manager
// and checks the MD5 of a read. A remote address starting with "ftp" is an
// FTP upload without frames. One client serves one transfer.
class MyFileManagerClient : public QObject {
    Q_OBJECT

public:
    static constexpr int kSendChunk = 5536;

    MyFileManagerClient(QObject *parent, quint16 serverPort);
    ~MyFileManagerClient() override;

    bool startSend(const QUrl &commandUrl, MyFrameDecEnum::FileTransfertFileType fileType, const quint32 &address,
                   MyFrameDecEnum::HDR_TxRxType txType, const QUrl &remoteUrl, const QString &remotePath,
                   QIODevice *device);
    bool startRead(const QUrl &commandUrl, MyFrameDecEnum::FileTransfertFileType fileType, const QString &localFile,
                   MyFrameDecEnum::HDR_TxRxType txType, const quint32 &address);

    // The reply time-out; tests shorten it.
    void setReplyTimeout(int ms) { m_replyTimeoutMs = ms; }

signals:
    void finished(bool success, QString error);
    void newFrame(QSharedPointer<MyFrameDec> frame);
    void progress(qint64 processed, qint64 total);

public slots:
    void cb_treatFrame(MyFrameDec frame);
    void cb_treatFrame(QSharedPointer<MyFrameDec> frame);

private slots:
    void cb_initiateSendTransfert();
    void cb_initiateReadTransfert();
    void cb_websocket_connected();
    void cb_websocket_bytesWritten(qint64 bytes);
    void cb_websocket_binaryMessageReceived(const QByteArray &message);
    void cb_websocket_disconnected();
    void cb_websocket_closedDuringSend();
    void cb_websocket_error(QAbstractSocket::SocketError error);
    void cb_waittimer_timeout();
    void cb_ftpManager_finished(QNetworkReply *reply);

private:
    bool isOurs(const MyFrameDec &frame) const;
    void emitRequest(int command, const QByteArray &data);
    void openDataChannel(bool reading);
    void end(bool success, const QString &error);
    void failRead(const QString &error);
    void endRead();
    void closeAndFailRead(const QString &error);
    void endReadIfComplete();
    void stopReading();
    void stopSending();
    void dropPartialFile();
    quint8 addressClass() const { return quint8(m_rxAbsAddr >> 24); }

    int m_retryBudget = 2;
    int m_replyTimeoutMs = 5000;
    int m_mode = 1;
    MyFrameDecEnum::FileTransfertFileType m_wantedFile = MyFrameDecEnum::FILE_INSTALLATION;
    // Made for the first FTP upload only: making one costs milliseconds,
    // and a master's file service needs none.
    QNetworkAccessManager *m_ftpManager = nullptr;
    QWebSocket m_websocket;
    QByteArray m_rawMd5;
    QCryptographicHash m_readHash{QCryptographicHash::Md5};
    bool m_running = false;
    int m_retry = 0;
    bool m_waiting = false;
    QTimer m_waittimer;
    QPointer<QIODevice> m_device;
    QUrl m_remoteUrl;
    QUrl m_commandUrl;
    QString m_remotePath;
    quint32 m_rxAbsAddr = 0;
    MyFrameDecEnum::HDR_TxRxType m_txType = MyFrameDecEnum::TXRX_NOADDR_SECURE;
    qint64 m_bytesProcessed = 0;
    qint64 m_bytesTotal = 0;
    quint16 m_serverPort;
};

#endif // MYFILEMANAGERCLIENT_H
