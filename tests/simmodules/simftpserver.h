#ifndef SIMFTPSERVER_H
#define SIMFTPSERVER_H

#include <QProcess>
#include <QString>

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
