/*
 * Runs a port search on the thread pool and compares its result with the previous one. startSearch
 * gives the search its own watcher; when that finishes, cb_watcherFinised takes the result, sorts
 * the devices into present, away and new, and emits the signals in the searcher's thread.
 * m_lastList carries the state from one search to the next.
 */
#include "mynetworkportsearcher.h"

#include "myovftdi.h"

#include <QtConcurrent/QtConcurrentRun>

MyNetworkPortSearcher::MyNetworkPortSearcher(QObject *parent)
    : QObject(parent), m_search([](int flags) { return MyOvFtdi::searchPort(MyOvFtdi::SearchFlags(flags)); })
{
    qRegisterMetaType<QList<MyOvComDevice>>("QList<MyOvComDevice>");
}

MyNetworkPortSearcher::~MyNetworkPortSearcher()
{
    if (m_watcher)
        m_watcher->waitForFinished();
}

void MyNetworkPortSearcher::startSearch(int flags)
{
    // An earlier search goes on and still reports through its own watcher.
    m_watcher = new QFutureWatcher<QList<MyOvComDevice>>(this);
    // Connected before the future is set, so that a search that ends at once is still reported.
    connect(m_watcher, &QFutureWatcherBase::finished, this, &MyNetworkPortSearcher::cb_watcherFinised);
    m_watcher->setFuture(QtConcurrent::run(m_search, flags));
}

void MyNetworkPortSearcher::cb_watcherFinised()
{
    // Searches may overlap, so the watcher comes from sender() and not from m_watcher, which names
    // the newest.
    auto *watcher = dynamic_cast<QFutureWatcher<QList<MyOvComDevice>> *>(sender());
    if (!watcher) {
        qWarning() << "Error cannot cast watcher ! Abort";
        return;
    }
    const QList<MyOvComDevice> result = watcher->result();
    watcher->deleteLater();
    if (watcher == m_watcher)
        m_watcher = nullptr;

    // With nothing known before, the whole result counts as new, and both signals go out even when
    // it is empty.
    if (m_lastList.isEmpty()) {
        m_lastList = result;
        emit scannedPorts(result);
        emit newPorts(result);
        return;
    }
    // With A and B known and B and C found, present is B, away is A and fresh is C. Devices are
    // matched by operator==, so one whose version changed is told as both away and new.
    QList<MyOvComDevice> present, fresh, away;
    for (const MyOvComDevice &d : result)
        (m_lastList.contains(d) ? present : fresh).append(d);
    for (const MyOvComDevice &d : qAsConst(m_lastList))
        if (!present.contains(d))
            away.append(d);
    m_lastList = result;
    emit scannedPorts(result);
    if (!present.isEmpty())
        emit presentPorts(present);
    if (!away.isEmpty())
        emit awayPorts(away);
    if (!fresh.isEmpty())
        emit newPorts(fresh);
}
