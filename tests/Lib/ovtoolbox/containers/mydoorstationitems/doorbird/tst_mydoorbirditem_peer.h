#ifndef TST_MYDOORBIRDITEM_PEER_H
#define TST_MYDOORBIRDITEM_PEER_H

#include <QAtomicInt>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <functional>

// A small HTTP/1.1 station on 127.0.0.1 with a port the system chooses. It
// runs in a thread of its own because the requests under test block the
// thread that makes them. One connection at a time, one request each.
class HttpPeer : public QThread {
public:
    struct Request {
        QByteArray target;        // path and query of the request line
        QByteArray authorization; // value of the Authorization header
        QByteArray head;          // the whole request head
    };
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray headers; // extra header lines, each ending in "\r\n"
        bool silent = false; // read the request, never answer
    };
    using Handler = std::function<Reply(const Request &)>;

    explicit HttpPeer(Handler handler);
    ~HttpPeer() override;

    // "127.0.0.1:port", once the peer listens.
    QString address();
    quint16 port();
    QList<Request> requests() const;

protected:
    void run() override;

private:
    Handler m_handler;
    QSemaphore m_listening;
    quint16 m_port = 0;
    QAtomicInt m_stop;
    mutable QMutex m_mutex;
    QList<Request> m_requests;
};

inline HttpPeer::HttpPeer(Handler handler)
    : m_handler(std::move(handler))
{
    start();
    m_listening.acquire();
}

inline HttpPeer::~HttpPeer()
{
    m_stop.storeRelaxed(1);
    wait();
}

inline quint16 HttpPeer::port()
{
    return m_port;
}

inline QString HttpPeer::address()
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

inline QList<HttpPeer::Request> HttpPeer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

inline void HttpPeer::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    m_port = server.serverPort();
    m_listening.release();

    while (!m_stop.loadRelaxed()) {
        if (!server.waitForNewConnection(50))
            continue;
        QTcpSocket *socket = server.nextPendingConnection();
        QByteArray head;
        QElapsedTimer timer;
        timer.start();
        while (!head.contains("\r\n\r\n") && timer.elapsed() < 2000 && !m_stop.loadRelaxed()) {
            if (socket->waitForReadyRead(50))
                head += socket->readAll();
        }
        Request request;
        request.head = head;
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.target = first.value(1);
        for (const QByteArray &line : lines) {
            if (line.toLower().startsWith("authorization:"))
                request.authorization = line.mid(line.indexOf(':') + 1).trimmed();
        }
        {
            QMutexLocker lock(&m_mutex);
            m_requests.append(request);
        }
        const Reply reply = m_handler(request);
        if (reply.silent) {
            // Hold the connection until the client gives up or the test ends.
            timer.restart();
            while (!m_stop.loadRelaxed() && socket->state() == QAbstractSocket::ConnectedState
                   && timer.elapsed() < 10000)
                socket->waitForReadyRead(50);
        } else {
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n"
                + "Content-Type: text/plain\r\n" + reply.headers
                + "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n"
                + "Connection: close\r\n\r\n" + reply.body;
            socket->write(answer);
            while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(1000)) {
            }
            socket->disconnectFromHost();
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(1000);
        }
        delete socket;
    }
}

// The handler of a station with one account: the root page is open, every
// other page asks for that account.
inline HttpPeer::Handler stationHandler(const QByteArray &user, const QByteArray &password,
                                 const QByteArray &infoBody)
{
    const QByteArray expected = "Basic " + (user + ':' + password).toBase64();
    return [expected, infoBody](const HttpPeer::Request &request) {
        HttpPeer::Reply reply;
        if (request.target == "/") {
            reply.body = "<html><title>DoorBird</title></html>";
            return reply;
        }
        if (request.authorization != expected) {
            reply.status = 401;
            reply.headers = "WWW-Authenticate: Basic realm=\"station\"\r\n";
            return reply;
        }
        if (request.target == "/bha-api/info.cgi")
            reply.body = infoBody;
        return reply;
    };
}

#endif // TST_MYDOORBIRDITEM_PEER_H
