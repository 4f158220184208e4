#ifndef MYFILEMANAGERSERVER_H
#define MYFILEMANAGERSERVER_H

#include "myframedecenum.h"

#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

class QWebSocket;
class QWebSocketServer;

// The module's end of one file transfer: holds one file ready to receive
// (`write`) or to hand out (`read`), listens on the file-manager port,
// serves the one connection of the peer the transfer was set up for and
// checks a received file by its MD5.
class MyFileManagerServer : public QObject {
    Q_OBJECT

public:
    enum MyFileManagerServerFinishCode {
        FinishOk = 0,
        FinishCannotOpen = 1,
        FinishCannotReopen = 2,
        FinishBadDigest = 3,
        FinishNoData = 4,
        FinishNoClient = 6,
    };
    Q_ENUM(MyFileManagerServerFinishCode)

    static constexpr int kServeChunk = 5120;
    static constexpr qint64 kLargestCheckedFile = 0xFFFFF;

    explicit MyFileManagerServer(QObject *parent = nullptr);
    ~MyFileManagerServer() override;

    // The only names a requester may write, with the open mode allowed
    // (QIODevice values: 1 read, 2 write, 3 both). Names must lie inside
    // the data directory.
    void allowFile(const QString &fullName, int openMode);
    // Where the module keeps its files; tests use a temporary directory.
    void setDataDirectory(const QString &dir);
    QString getDataDirectory() const { return m_dataDir; }
    void setPort(quint16 port) { m_port = port; }
    quint16 getListeningPort() const;
    void setTimeouts(int firstClientMs, int noDataMs);

    bool write(const QString &fileName, const qint64 &size, const QByteArray &md5, const QHostAddress &peer);
    // `peer`, when given, is the only address served.
    bool read(const quint8 &fileType, qint64 &size, QByteArray &md5, MyFrameDecEnum::CONACK_Error *error,
              const QHostAddress &peer = QHostAddress());
    quint8 fileTypeOfPath(const QString &path, bool *found) const;
    void shutdownServer();

signals:
    void finished(MyFileManagerServer::MyFileManagerServerFinishCode code, QString fileName, bool reloadOif);

private slots:
    void cb_webSocketServer_newConnection();
    void cb_webSocket_binaryMessageReceived(const QByteArray &message);
    void cb_webSocket_bytesWritten(qint64 bytes);
    void cb_webSocket_disconnected();
    void cb_timeNoRx_timeout();
    void cb_firstClientNoReceived_timeout();

private:
    // false, with a log line, when the port cannot be had
    bool listen(int maxPending);
    void endTransfer();
    bool insideDataDirectory(const QString &fileName) const;
    void fillFileTypes();

    quint16 m_port = 17484;
    QString m_dataDir;
    QWebSocketServer *m_webSocketServer = nullptr;
    QHostAddress m_peer;
    QWebSocket *m_webSocket = nullptr;
    QHash<QString, int> m_whiteList;
    QHash<quint8, QString> m_fileTypes;
    QFile m_file;
    QIODevice::OpenMode m_openMode = QIODevice::NotOpen;
    QByteArray m_expectedMd5;
    qint64 m_expectedSize = 0;
    qint64 m_received = 0;
    QTimer m_timeNoRx;
    QTimer m_firstClientNoReceived;
    int m_noDataMs = 20000;
    int m_firstClientMs = 30000;
};

#endif // MYFILEMANAGERSERVER_H
