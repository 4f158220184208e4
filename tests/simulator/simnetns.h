#ifndef SIMNETNS_H
#define SIMNETNS_H

#include <QString>
#include <QThread>
#include <functional>

// Two network namespaces joined by a veth pair, made for one test and
// removed by the destructor. Threads enter a namespace on their own (network
// namespaces are per thread), so a test drives the program side in one and
// a simulated master in the other, and nothing reaches a real interface.
class SimNetns {
public:
    SimNetns();
    ~SimNetns();
    SimNetns(const SimNetns &) = delete;
    SimNetns &operator=(const SimNetns &) = delete;

    // Root and the ip tool are needed; otherwise the caller skips.
    static bool available(QString *why);
    bool create();

    QString programNs() const { return m_nsA; }
    QString masterNs() const { return m_nsB; }
    QString programIf() const { return QStringLiteral("vbr%1a").arg(m_id); }
    QString masterIf() const { return QStringLiteral("vbr%1b").arg(m_id); }
    QString programAddress() const { return QStringLiteral("10.%1.%2.1").arg(m_net >> 8).arg(m_net & 0xFF); }
    QString masterAddress() const { return QStringLiteral("10.%1.%2.2").arg(m_net >> 8).arg(m_net & 0xFF); }

    // Moves the calling thread into a namespace, or back to where it started.
    static bool enter(const QString &ns);
    static bool leave();

private:
    static bool ip(const QStringList &args);
    QString m_nsA, m_nsB;
    int m_id = 0;
    int m_net = 0;
    bool m_created = false;
};

// A thread with its own event loop inside a namespace; `setup` runs there
// first (create sockets and objects in it), `teardown` before the loop ends.
class SimNsThread : public QThread {
public:
    SimNsThread(const QString &ns, std::function<void()> setup, std::function<void()> teardown = {});
    ~SimNsThread() override;
    bool waitReady();

protected:
    void run() override;

private:
    QString m_ns;
    std::function<void()> m_setup, m_teardown;
    QAtomicInt m_ready;
};

#endif // SIMNETNS_H
