#ifndef MYFRAMELOG_H
#define MYFRAMELOG_H

#include <QByteArray>
#include <QFile>
#include <QScopedPointer>
#include <QString>

// The engine's own log of every bus frame it sends and receives, in the text
// form they travel in, back to back. One file per run; the run number cycles
// through twenty files so the last twenty runs stay on disk. Writes are
// buffered and each file is capped: when a write would pass the cap, the file
// becomes the run's one older file (its name plus ".1") and a fresh file takes
// the newest frames, so a long session in PC-active mode cannot fill the disk
// and still keeps its latest frames.
class MyFrameLog {
public:
    static constexpr qint64 kDefaultMaxBytes = 4 * 1024 * 1024;

    MyFrameLog() = default;
    ~MyFrameLog();
    MyFrameLog(const MyFrameLog &) = delete;
    MyFrameLog &operator=(const MyFrameLog &) = delete;

    static QString fileNameFor(const QString &directory, int number);
    static QString olderFileNameFor(const QString &fileName);

    // Opens the file write-only and truncated, and drops the older file an
    // earlier run of the same number left; a failure is logged and every later
    // write does nothing.
    bool open(const QString &fileName, qint64 maxBytes = kDefaultMaxBytes);
    void write(const QByteArray &bytes);
    void close();

    bool isOpen() const { return m_file && m_file->isOpen(); }
    QString fileName() const { return m_fileName; }
    qint64 bytesWritten() const { return m_written; }
    int rollOvers() const { return m_rollOvers; }

private:
    bool openTruncated();
    void rollOver();

    QScopedPointer<QFile> m_file;
    QString m_fileName;
    qint64 m_maxBytes = kDefaultMaxBytes;
    qint64 m_written = 0;
    int m_rollOvers = 0;
};

#endif // MYFRAMELOG_H
