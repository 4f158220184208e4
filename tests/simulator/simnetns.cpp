/*
 * Builds two named network namespaces with the ip tool, joins them by a veth pair and moves
 * threads between them with setns. create has to succeed before a thread can enter. The thread
 * class enters its namespace, runs the setup, reports readiness and then serves its event loop
 * until it is told to quit.
 */
#include "simnetns.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {
// Each thread keeps its own descriptor of the namespace it started in; -1 means none is held.
thread_local int t_originalNs = -1;
}

SimNetns::SimNetns()
{
    // Names and subnet follow from the process id, so parallel test processes seldom collide.
    // Process 12345 gives id 2345 and, as 2345 leaves 95 both modulo 150 and modulo 250, the
    // middle octets 195 and 95. Four digits also keep the interface names within Linux's 15
    // characters.
    m_id = int(QCoreApplication::applicationPid() % 10000);
    m_net = 100 + (m_id % 150);
    m_net = (m_net << 8) | (m_id % 250);
    m_nsA = QStringLiteral("brisim%1a").arg(m_id);
    m_nsB = QStringLiteral("brisim%1b").arg(m_id);
}

SimNetns::~SimNetns()
{
    if (!m_created)
        return;
    ip({"netns", "del", m_nsA});
    ip({"netns", "del", m_nsB});
}

bool SimNetns::available(QString *why)
{
    if (geteuid() != 0) {
        *why = QStringLiteral("network namespaces need root");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty()) {
        *why = QStringLiteral("the ip tool is missing");
        return false;
    }
    return true;
}

bool SimNetns::ip(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("ip"), args);
    if (!p.waitForFinished(10000) || p.exitCode() != 0) {
        qWarning().noquote() << "ip" << args.join(' ') << "failed:" << p.readAllStandardError();
        return false;
    }
    return true;
}

bool SimNetns::create()
{
    // Clears leftovers of the same name; when there are none, the failure is only logged.
    ip({"netns", "del", m_nsA});
    ip({"netns", "del", m_nsB});
    // Set before anything is added, so the destructor also removes a half-built setup.
    m_created = true;
    const QString a = programIf(), b = masterIf();
    // The order matters: addresses need the links, and the kernel refuses a route through an
    // interface that is still down.
    return ip({"netns", "add", m_nsA}) && ip({"netns", "add", m_nsB})
           && ip({"link", "add", a, "netns", m_nsA, "type", "veth", "peer", "name", b, "netns", m_nsB})
           && ip({"-n", m_nsA, "addr", "add", programAddress() + "/24", "brd", "+", "dev", a})
           && ip({"-n", m_nsB, "addr", "add", masterAddress() + "/24", "brd", "+", "dev", b})
           && ip({"-n", m_nsA, "link", "set", a, "up"}) && ip({"-n", m_nsB, "link", "set", b, "up"})
           && ip({"-n", m_nsA, "link", "set", "lo", "up"}) && ip({"-n", m_nsB, "link", "set", "lo", "up"})
           && ip({"-n", m_nsA, "route", "add", "224.0.0.0/4", "dev", a})
           && ip({"-n", m_nsB, "route", "add", "224.0.0.0/4", "dev", b});
}

bool SimNetns::enter(const QString &ns)
{
    // Saved on the first entry only, so leave returns to the start even after several entries.
    // thread-self is needed because /proc/self would show the main thread's namespace.
    if (t_originalNs < 0)
        t_originalNs = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    const QByteArray path = QByteArrayLiteral("/run/netns/") + ns.toLocal8Bit();
    const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = setns(fd, CLONE_NEWNET) == 0;
    close(fd);
    return ok;
}

bool SimNetns::leave()
{
    if (t_originalNs < 0)
        return true;
    const bool ok = setns(t_originalNs, CLONE_NEWNET) == 0;
    close(t_originalNs);
    t_originalNs = -1;
    return ok;
}

SimNsThread::SimNsThread(const QString &ns, std::function<void()> setup, std::function<void()> teardown)
    : m_ns(ns), m_setup(std::move(setup)), m_teardown(std::move(teardown))
{
}

SimNsThread::~SimNsThread()
{
    // Destroying a running QThread is fatal, so this blocks until the loop has ended and the
    // teardown has run.
    quit();
    wait();
}

bool SimNsThread::waitReady()
{
    QElapsedTimer t;
    t.start();
    while (!m_ready.loadAcquire() && t.elapsed() < 10000)
        QThread::msleep(5);
    // 0 means still starting, 1 ready, 2 namespace not entered; a timeout also gives false.
    return m_ready.loadAcquire() == 1;
}

void SimNsThread::run()
{
    if (!SimNetns::enter(m_ns)) {
        m_ready.storeRelease(2);
        return;
    }
    if (m_setup)
        m_setup();
    // Stored after the setup, so a waiter that reads 1 also sees what the setup wrote.
    m_ready.storeRelease(1);
    exec();
    // Runs after the loop has returned but still in this thread, where the setup's objects belong.
    if (m_teardown)
        m_teardown();
}
