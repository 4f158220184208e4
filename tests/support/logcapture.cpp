/*
 * Collects Qt log messages by swapping in a process-wide message handler for the lifetime of an
 * object. The static handler finds that object through a shared pointer, and one mutex guards both
 * the pointer and the recorded lines, so threads may log while a test reads.
 */
#include "logcapture.h"

#include <QMutex>

namespace {
QMutex g_mutex;
LogCapture *g_active = nullptr;
}

LogCapture::LogCapture(bool quiet)
    : m_quiet(quiet)
{
    // Held across the install, so a message from another thread waits until m_previous is set.
    QMutexLocker lock(&g_mutex);
    g_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&g_mutex);
    qInstallMessageHandler(m_previous);
    g_active = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    QtMessageHandler forward = nullptr;
    {
        QMutexLocker lock(&g_mutex);
        // A call that was waiting on the mutex while the destructor ran ends here, its message
        // dropped.
        if (!g_active)
            return;
        g_active->m_lines.append(qMakePair(type, msg));
        if (!g_active->m_quiet)
            forward = g_active->m_previous;
    }
    // Called after the lock is released: a forwarded handler that logs would re-enter here and
    // deadlock on the non-recursive mutex.
    if (forward)
        forward(type, ctx, msg);
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&g_mutex);
    QStringList out;
    for (const auto &line : m_lines)
        out << line.second;
    return out;
}

QStringList LogCapture::messages(QtMsgType type) const
{
    QMutexLocker lock(&g_mutex);
    QStringList out;
    for (const auto &line : m_lines)
        if (line.first == type)
            out << line.second;
    return out;
}

bool LogCapture::contains(const QString &text) const
{
    // Takes no lock itself, since messages() does and returns a copy.
    return messages().contains(text);
}

bool LogCapture::containsPart(const QString &part) const
{
    for (const QString &m : messages())
        if (m.contains(part))
            return true;
    return false;
}

int LogCapture::count() const
{
    QMutexLocker lock(&g_mutex);
    return m_lines.size();
}

void LogCapture::clear()
{
    QMutexLocker lock(&g_mutex);
    m_lines.clear();
}
