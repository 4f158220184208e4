/*
 * Forwards a handful of DNS-SD calls to a client library that is loaded on first use. A wrapper
 * asks the single Loader for its symbol, casts the pointer to the matching function type and calls
 * it, or returns a failure value when there is none. Loading, symbol look-up and renaming share
 * the Loader's mutex, while the DNS-SD calls themselves run outside it.
 */
#include "dnssdapi.h"

#include <QDebug>
#include <QLibrary>
#include <QMutex>
#include <QMutexLocker>

namespace {

// These types must match the C functions' parameter lists, because the casts from a looked-up
// symbol are not checked.
typedef DNSServiceErrorType (*BrowseFn)(DNSServiceRef *, DNSServiceFlags, quint32, const char *, const char *,
                                        DNSServiceBrowseReply, void *);
typedef DNSServiceErrorType (*ResolveFn)(DNSServiceRef *, DNSServiceFlags, quint32, const char *, const char *,
                                         const char *, DNSServiceResolveReply, void *);
typedef int (*SockFdFn)(DNSServiceRef);
typedef DNSServiceErrorType (*ProcessFn)(DNSServiceRef);
typedef void (*DeallocFn)(DNSServiceRef);

QString defaultLibrary()
{
#ifdef Q_OS_WIN
    return QStringLiteral("dnssd");
#else
    return QStringLiteral("libdns_sd.so.1");
#endif
}

// Browsers run on the discovery thread and the resolver on the GUI thread,
// so the one loaded library is shared under a lock.
struct Loader {
    QMutex mutex;
    QString name = defaultLibrary();
    QLibrary *library = nullptr;

    QFunctionPointer lookup(const char *symbol)
    {
        QMutexLocker lock(&mutex);
        // A library that fails to load stays set, so the load is tried and warned about once;
        // later look-ups return null until setLibraryName clears it.
        if (!library) {
            library = new QLibrary;
            // QLibrary takes the version apart from the name: "libdns_sd.so.1" loses its last 5
            // characters and becomes "libdns_sd" with version 1.
            if (name.endsWith(QLatin1String(".so.1")))
                library->setFileNameAndVersion(name.left(name.size() - 5), 1);
            else
                library->setFileName(name);
            if (!library->load())
                qWarning() << "DNS-SD library not available:" << library->errorString();
        }
        return library->isLoaded() ? library->resolve(symbol) : nullptr;
    }
};

Loader &loader()
{
    static Loader l;
    return l;
}

} // namespace

// Drops the loaded library so that the next look-up loads the new name; an empty name selects the
// platform's default. Call it only while no reference is open, as a reference belongs to the
// library that made it.
void DnsSdApi::setLibraryName(const QString &name)
{
    Loader &l = loader();
    QMutexLocker lock(&l.mutex);
    if (l.library) {
        l.library->unload();
        delete l.library;
        l.library = nullptr;
    }
    l.name = name.isEmpty() ? defaultLibrary() : name;
}

QString DnsSdApi::libraryName()
{
    Loader &l = loader();
    QMutexLocker lock(&l.mutex);
    return l.name;
}

DNSServiceErrorType DnsSdApi::browse(DNSServiceRef *sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                     const char *regtype, const char *domain, DNSServiceBrowseReply callBack,
                                     void *context)
{
    auto fn = reinterpret_cast<BrowseFn>(loader().lookup("DNSServiceBrowse"));
    return fn ? fn(sdRef, flags, interfaceIndex, regtype, domain, callBack, context) : kServiceNotRunning;
}

DNSServiceErrorType DnsSdApi::resolve(DNSServiceRef *sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                      const char *name, const char *regtype, const char *domain,
                                      DNSServiceResolveReply callBack, void *context)
{
    auto fn = reinterpret_cast<ResolveFn>(loader().lookup("DNSServiceResolve"));
    return fn ? fn(sdRef, flags, interfaceIndex, name, regtype, domain, callBack, context) : kServiceNotRunning;
}

int DnsSdApi::refSockFD(DNSServiceRef sdRef)
{
    auto fn = reinterpret_cast<SockFdFn>(loader().lookup("DNSServiceRefSockFD"));
    return fn ? fn(sdRef) : -1;
}

// Reads the daemon's socket and runs the reply callback before returning. It can block when
// nothing is waiting, so it is called after the socket notifier fires.
DNSServiceErrorType DnsSdApi::processResult(DNSServiceRef sdRef)
{
    auto fn = reinterpret_cast<ProcessFn>(loader().lookup("DNSServiceProcessResult"));
    return fn ? fn(sdRef) : kServiceNotRunning;
}

void DnsSdApi::refDeallocate(DNSServiceRef sdRef)
{
    auto fn = reinterpret_cast<DeallocFn>(loader().lookup("DNSServiceRefDeallocate"));
    if (fn)
        fn(sdRef);
}
