/*
 * Hands out TCP ports to concurrent test processes by stepping a counter file under a lock file
 * and probing each candidate.
 */
#include "testports.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTcpServer>

namespace {

constexpr quint16 kFirstPort = 20000;
constexpr int kPortCount = 10000;

QString sharedPath(const QString &name)
{
    return QDir::temp().filePath(QStringLiteral("brisalto-test-ports.") + name);
}

// The next index of the shared counter, kept in a file under the lock.
int takeIndex()
{
    QFile counter(sharedPath(QStringLiteral("next")));
    int index = 0;
    if (counter.open(QIODevice::ReadOnly)) {
        index = counter.readAll().trimmed().toInt();
        counter.close();
    }
    if (index < 0 || index >= kPortCount)
        index = 0;
    // Index 9999 gives port 29999 and stores 0, so the next call starts again at 20000.
    if (counter.open(QIODevice::WriteOnly | QIODevice::Truncate))
        counter.write(QByteArray::number((index + 1) % kPortCount));
    return index;
}

bool isFree(quint16 port)
{
    // The probe stops listening on return, which leaves the port for the caller to bind.
    QTcpServer probe;
    return probe.listen(QHostAddress::Any, port);
}

} // namespace

quint16 TestPorts::reserve()
{
    // Held until return, so no other process reads the counter between takeIndex()'s read and its
    // rewrite.
    QLockFile lock(sharedPath(QStringLiteral("lock")));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(10000))
        return 0;
    for (int tries = 0; tries < 200; ++tries) {
        const quint16 port = quint16(kFirstPort + takeIndex());
        if (isFree(port))
            return port;
    }
    return 0;
}
