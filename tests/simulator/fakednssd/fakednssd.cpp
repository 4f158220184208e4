// A stand-in for the platform's DNS-SD client library with the same five
// calls. Its answers come from environment variables, so a test decides what
// the "network" announces:
//   FAKE_DNSSD_RECORDS  "name|type|domain;..."  instances a browse reports
//   FAKE_DNSSD_RESOLVE  "host|port" or "error|<code>"  what a resolve gives,
//                       or "name=host|port;..." one answer per service name
//   FAKE_DNSSD_PROCESS_ERROR  "<code>"  every result read fails with it, as
//                       with a service that went away (the socket stays readable)
//   FAKE_DNSSD_FAIL_AFTER_ANSWER  "<code>"  a resolve answers, then its socket
//                       is readable again and every later read fails with it,
//                       as with a daemon that went away right after answering
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

extern "C" {

typedef int32_t DNSServiceErrorType;
typedef uint32_t DNSServiceFlags;
struct _DNSServiceRef_t;
typedef struct _DNSServiceRef_t *DNSServiceRef;
typedef void (*BrowseReply)(DNSServiceRef, DNSServiceFlags, uint32_t, DNSServiceErrorType, const char *, const char *,
                            const char *, void *);
typedef void (*ResolveReply)(DNSServiceRef, DNSServiceFlags, uint32_t, DNSServiceErrorType, const char *, const char *,
                             uint16_t, uint16_t, const unsigned char *, void *);
}

struct _DNSServiceRef_t {
    int fds[2] = {-1, -1};
    BrowseReply browse = nullptr;
    ResolveReply resolve = nullptr;
    void *context = nullptr;
    std::string type;
    std::string name;
    bool answered = false;
};

namespace {

std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at - start));
        if (at == std::string::npos)
            break;
        start = at + 1;
    }
    return out;
}

DNSServiceRef makeRef()
{
    auto *ref = new _DNSServiceRef_t;
    if (pipe(ref->fds) != 0) {
        delete ref;
        return nullptr;
    }
    // One byte makes the socket readable: results are ready at once.
    const char one = 1;
    if (write(ref->fds[1], &one, 1) != 1) {
        close(ref->fds[0]);
        close(ref->fds[1]);
        delete ref;
        return nullptr;
    }
    return ref;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) DNSServiceErrorType DNSServiceBrowse(DNSServiceRef *sdRef, DNSServiceFlags,
                                                                            uint32_t, const char *regtype,
                                                                            const char *, BrowseReply callBack,
                                                                            void *context)
{
    DNSServiceRef ref = makeRef();
    if (!ref)
        return -65537;
    ref->browse = callBack;
    ref->context = context;
    ref->type = regtype ? regtype : "";
    *sdRef = ref;
    return 0;
}

__attribute__((visibility("default"))) DNSServiceErrorType DNSServiceResolve(DNSServiceRef *sdRef, DNSServiceFlags,
                                                                             uint32_t, const char *name,
                                                                             const char *, const char *,
                                                                             ResolveReply callBack, void *context)
{
    DNSServiceRef ref = makeRef();
    if (!ref)
        return -65537;
    ref->name = name ? name : "";
    ref->resolve = callBack;
    ref->context = context;
    *sdRef = ref;
    return 0;
}

__attribute__((visibility("default"))) int DNSServiceRefSockFD(DNSServiceRef sdRef)
{
    return sdRef ? sdRef->fds[0] : -1;
}

__attribute__((visibility("default"))) DNSServiceErrorType DNSServiceProcessResult(DNSServiceRef sdRef)
{
    if (!sdRef)
        return -65549;
    if (const char *failure = getenv("FAKE_DNSSD_PROCESS_ERROR"))
        return int32_t(std::atoi(failure));
    const char *failAfter = getenv("FAKE_DNSSD_FAIL_AFTER_ANSWER");
    if (failAfter && sdRef->answered)
        return int32_t(std::atoi(failAfter));
    char byte = 0;
    if (read(sdRef->fds[0], &byte, 1) != 1)
        return 0;
    if (sdRef->browse) {
        const char *env = getenv("FAKE_DNSSD_RECORDS");
        std::vector<std::vector<std::string>> records;
        for (const std::string &r : split(env ? env : "", ';')) {
            const auto f = split(r, '|');
            if (f.size() == 3 && f[1] == sdRef->type)
                records.push_back(f);
        }
        for (size_t i = 0; i < records.size(); ++i) {
            const DNSServiceFlags flags = 0x2 | (i + 1 < records.size() ? 0x1 : 0x0);
            sdRef->browse(sdRef, flags, 0, 0, records[i][0].c_str(), records[i][1].c_str(), records[i][2].c_str(),
                          sdRef->context);
        }
    } else if (sdRef->resolve) {
        const char *env = getenv("FAKE_DNSSD_RESOLVE");
        std::string answer = env ? env : "error|-65563";
        if (answer.find('=') != std::string::npos) {
            std::string mine = "error|-65554";
            for (const std::string &entry : split(answer, ';')) {
                const size_t at = entry.find('=');
                if (at != std::string::npos && entry.substr(0, at) == sdRef->name)
                    mine = entry.substr(at + 1);
            }
            answer = mine;
        }
        const auto f = split(answer, '|');
        if (f.size() == 2 && f[0] == "error") {
            sdRef->resolve(sdRef, 0, 0, int32_t(std::atoi(f[1].c_str())), "", "", 0, 0, nullptr, sdRef->context);
        } else if (f.size() == 2) {
            const uint16_t port = uint16_t(std::atoi(f[1].c_str()));
            const uint16_t network = uint16_t((port >> 8) | (port << 8));
            // the socket is readable again before the answer is told
            if (failAfter) {
                const char one = 1;
                if (write(sdRef->fds[1], &one, 1) == 1)
                    sdRef->answered = true;
            }
            sdRef->resolve(sdRef, 0, 0, 0, "full", f[0].c_str(), network, 0, nullptr, sdRef->context);
        }
    }
    return 0;
}

__attribute__((visibility("default"))) void DNSServiceRefDeallocate(DNSServiceRef sdRef)
{
    if (!sdRef)
        return;
    close(sdRef->fds[0]);
    close(sdRef->fds[1]);
    delete sdRef;
}
}
