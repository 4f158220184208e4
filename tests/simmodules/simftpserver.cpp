/*
 * Runs a Python FTP server as a child process and learns its port from the first line it prints.
 * The destructor kills the child if it still runs.
 */
#include "simftpserver.h"

#include <QDebug>

SimFtpServer::~SimFtpServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SimFtpServer::start(const QString &rootDirectory)
{
    // the system's interpreter, where Debian installs the library
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(SIMMODULES_DIR "/simftpserver.py"), rootDirectory});
    if (!m_process.waitForStarted(5000))
        return false;
    // Output may arrive in parts, so this waits for a whole line; each wait may last ten seconds.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000)) {
            qWarning() << "FTP server did not start:" << m_process.readAllStandardError();
            return false;
        }
    }
    bool ok = false;
    m_port = quint16(m_process.readLine().trimmed().toUInt(&ok));
    return ok && m_port != 0;
}
