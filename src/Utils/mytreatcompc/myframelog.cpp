#include "myframelog.h"

#include <QDebug>
#include <QDir>

MyFrameLog::~MyFrameLog()
{
    close();
}

QString MyFrameLog::fileNameFor(const QString &directory, int number)
{
    return directory + QDir::separator() + QStringLiteral("logfile_") + QString::number(number)
         + QStringLiteral(".log");
}

bool MyFrameLog::open(const QString &fileName, qint64 maxBytes)
{
    close();
    m_fileName = fileName;
    m_maxBytes = maxBytes;
    m_written = 0;
    m_full = false;
    m_file.reset(new QFile(fileName));
    // QFile buffers writes; the file is flushed when it is closed.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Unable to create log file" << fileName;
        return false;
    }
    return true;
}

void MyFrameLog::write(const QByteArray &bytes)
{
    if (!isOpen() || m_full)
        return;
    if (m_written + bytes.size() > m_maxBytes) {
        // Keep what the file holds and say once why it stops growing.
        m_full = true;
        qWarning() << "Frame log" << m_fileName << "reached its limit of" << m_maxBytes
                   << "bytes; later frames are not logged";
        return;
    }
    const qint64 n = m_file->write(bytes);
    if (n > 0)
        m_written += n;
}

void MyFrameLog::close()
{
    if (!m_file)
        return;
    if (m_file->isOpen()) {
        m_file->flush();
        m_file->close();
    }
    m_file.reset();
}
