// A stand-in for the platform's DNS-SD client library, for the resolver's
// fuzz target: each call does what the target scripted last, and the
// library keeps its references, so that the target sees a reference read or
// released after its release, or never released.
#include <cstdint>
#include <cstring>
#include <set>

#include <unistd.h>

#include "fuzzdnssd.h"

struct _DNSServiceRef_t {
    int fds[2] = {-1, -1};
    FuzzDnsSdResolveReply reply = nullptr;
    void *context = nullptr;
};

namespace {

FuzzDnsSdScript g_script;
std::set<_DNSServiceRef_t *> g_live;
int g_misuse = 0;

bool live(_DNSServiceRef_t *ref)
{
    if (g_live.count(ref))
        return true;
    ++g_misuse;
    return false;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) FuzzDnsSdScript *fuzzDnsSdScript() { return &g_script; }
__attribute__((visibility("default"))) int fuzzDnsSdLiveRefs() { return int(g_live.size()); }
__attribute__((visibility("default"))) int fuzzDnsSdMisuse() { return g_misuse; }

__attribute__((visibility("default"))) int32_t DNSServiceBrowse(_DNSServiceRef_t **, uint32_t, uint32_t, const char *,
                                                                const char *, void *, void *)
{
    return -65563;
}

__attribute__((visibility("default"))) int32_t DNSServiceResolve(_DNSServiceRef_t **sdRef, uint32_t, uint32_t,
                                                                 const char *, const char *, const char *,
                                                                 FuzzDnsSdResolveReply callBack, void *context)
{
    if (g_script.resolveError != 0)
        return g_script.resolveError;
    auto *ref = new _DNSServiceRef_t;
    // a socket that is never readable: the target says when a read comes
    if (pipe(ref->fds) != 0) {
        delete ref;
        return -65537;
    }
    ref->reply = callBack;
    ref->context = context;
    g_live.insert(ref);
    *sdRef = ref;
    return 0;
}

__attribute__((visibility("default"))) int DNSServiceRefSockFD(_DNSServiceRef_t *sdRef)
{
    if (!live(sdRef))
        return -1;
    return g_script.noSocket ? -1 : sdRef->fds[0];
}

__attribute__((visibility("default"))) int32_t DNSServiceProcessResult(_DNSServiceRef_t *sdRef)
{
    if (!live(sdRef))
        return -65549;
    const FuzzDnsSdScript read = g_script;
    for (int i = 0; i < read.answers; ++i) {
        // a port in network byte order
        const uint16_t port = uint16_t((read.port >> 8) | (read.port << 8));
        sdRef->reply(sdRef, 0, 0, read.answerError, "full", read.host, port, 0, nullptr, sdRef->context);
        // a reference released inside its own callback is not touched again
        if (!g_live.count(sdRef))
            return read.readResult;
    }
    return read.readResult;
}

__attribute__((visibility("default"))) void DNSServiceRefDeallocate(_DNSServiceRef_t *sdRef)
{
    if (!live(sdRef))
        return;
    g_live.erase(sdRef);
    close(sdRef->fds[0]);
    close(sdRef->fds[1]);
    delete sdRef;
}
}
