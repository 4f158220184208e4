#ifndef MYNETWORKPORTSEARCHER_H
#define MYNETWORKPORTSEARCHER_H

#include "myovcomdevice.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <functional>

// Runs the link's port search on the global thread pool and tells, back in
// its own thread, which ports the search found, which of them were known
// already, which have gone away and which are new since the last search.
class MyNetworkPortSearcher : public QObject {
    Q_OBJECT

public:
    // The search run on the pool; the link's search by default. Tests give
    // one that returns prepared devices.
    using SearchFunction = std::function<QList<MyOvComDevice>(int flags)>;

    explicit MyNetworkPortSearcher(QObject *parent = nullptr);
    ~MyNetworkPortSearcher() override;

    void setSearchFunction(SearchFunction search) { m_search = std::move(search); }
    void startSearch(int flags);
    bool isSearching() const { return m_watcher != nullptr; }

signals:
    void scannedPorts(QList<MyOvComDevice> ports);
    void presentPorts(QList<MyOvComDevice> ports);
    void newPorts(QList<MyOvComDevice> ports);
    void awayPorts(QList<MyOvComDevice> ports);

private slots:
    void cb_watcherFinised();

private:
    QList<MyOvComDevice> m_lastList;
    QFutureWatcher<QList<MyOvComDevice>> *m_watcher = nullptr;
    SearchFunction m_search;
};

#endif // MYNETWORKPORTSEARCHER_H
