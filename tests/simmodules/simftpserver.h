#ifndef SIMFTPSERVER_H
#define SIMFTPSERVER_H

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QString>

#include <algorithm>

// Follows the network library's FTP connections. A finished upload lets its
// connection go by asking the server to quit and deleting it on the answer:
// queued work the program's event loop runs and a test must wait for, or
// the connection outlives the test. Make it before the upload starts.
class FtpConnectionWatcher : public QObject {
public:
    FtpConnectionWatcher() { QCoreApplication::instance()->installEventFilter(this); }
    ~FtpConnectionWatcher() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool allGone() const
    {
        return std::all_of(m_seen.cbegin(), m_seen.cend(), [](const QPointer<QObject> &c) { return c.isNull(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->inherits("QFtp") && !m_seen.contains(watched))
            m_seen << watched;
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QPointer<QObject>> m_seen;
};

// Debian's pyftpdlib serving one directory to anonymous users on 127.0.0.1,
// on a port the system chooses; stopped when the object goes.
class SimFtpServer {
public:
    SimFtpServer() = default;
    ~SimFtpServer();
    SimFtpServer(const SimFtpServer &) = delete;
    SimFtpServer &operator=(const SimFtpServer &) = delete;

    bool start(const QString &rootDirectory);
    quint16 port() const { return m_port; }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

#endif // SIMFTPSERVER_H
