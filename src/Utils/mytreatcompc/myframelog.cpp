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

QString MyFrameLog::olderFileNameFor(const QString &fileName)
{
    return fileName + QStringLiteral(".1");
}

bool MyFrameLog::open(const QString &fileName, qint64 maxBytes)
{
    close();
    m_fileName = fileName;
    m_maxBytes = maxBytes;
    m_rollOvers = 0;
    // An older file left by an earlier run of this number holds that run's
    // frames, not this one's.
    QFile::remove(olderFileNameFor(fileName));
    return openTruncated();
}

bool MyFrameLog::openTruncated()
{
    m_written = 0;
    m_file.reset(new QFile(m_fileName));
    // QFile buffers writes; the file is flushed when it is closed.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Unable to create log file" << m_fileName;
        return false;
    }
    return true;
}

void MyFrameLog::rollOver()
{
    m_file->flush();
    m_file->close();
    const QString older = olderFileNameFor(m_fileName);
    QFile::remove(older);
    if (!QFile::rename(m_fileName, older))
        qWarning() << "Frame log" << m_fileName << "could not become" << older
                   << "; its frames are overwritten";
    ++m_rollOvers;
    // said once a run, not at every roll-over of a long session
    if (m_rollOvers == 1)
        qInfo() << "Frame log" << m_fileName << "reached" << m_maxBytes << "bytes; its older frames move to"
                << older << "and the file starts again";
    openTruncated();
}

void MyFrameLog::write(const QByteArray &bytes)
{
    if (!isOpen())
        return;
    if (m_written > 0 && m_written + bytes.size() > m_maxBytes) {
        rollOver();
        if (!isOpen())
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
