#ifndef FUZZDNSSD_H
#define FUZZDNSSD_H

#include <cstdint>

// What the stand-in DNS-SD library does next (fuzzdnssd.cpp).
struct _DNSServiceRef_t;
typedef void (*FuzzDnsSdResolveReply)(_DNSServiceRef_t *, uint32_t, uint32_t, int32_t, const char *, const char *,
                                      uint16_t, uint16_t, const unsigned char *, void *);

struct FuzzDnsSdScript {
    int32_t resolveError = 0; // what DNSServiceResolve answers; 0: a reference
    int noSocket = 0;         // DNSServiceRefSockFD gives -1
    // the next read of a reference's socket (DNSServiceProcessResult):
    int32_t readResult = 0;   // what the read answers
    int answers = 0;          // how many times it calls the resolve callback
    int32_t answerError = 0;  // the error code the callback is given
    char host[64] = {0};      // the host target, and its port
    int port = 0;
};

extern "C" {
FuzzDnsSdScript *fuzzDnsSdScript();
// References made and not yet released.
int fuzzDnsSdLiveRefs();
// Calls that named a reference already released, or none made here.
int fuzzDnsSdMisuse();
}

#endif // FUZZDNSSD_H
