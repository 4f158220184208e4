#ifndef DNSSDAPI_H
#define DNSSDAPI_H

#include <QString>
#include <QtGlobal>

// The few calls of the platform's DNS-SD client library that the program
// uses, resolved by name at run time. When the library or a call is missing,
// every call fails as a stopped service would.
typedef struct _DNSServiceRef_t *DNSServiceRef;
typedef quint32 DNSServiceFlags;
typedef qint32 DNSServiceErrorType;

typedef void (*DNSServiceBrowseReply)(DNSServiceRef sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                      DNSServiceErrorType errorCode, const char *serviceName, const char *regtype,
                                      const char *replyDomain, void *context);
typedef void (*DNSServiceResolveReply)(DNSServiceRef sdRef, DNSServiceFlags flags, quint32 interfaceIndex,
                                       DNSServiceErrorType errorCode, const char *fullname, const char *hosttarget,
                                       quint16 port, quint16 txtLen, const unsigned char *txtRecord, void *context);

namespace DnsSdApi {

constexpr DNSServiceErrorType kNoError = 0;
constexpr DNSServiceErrorType kBadParam = -65540;
constexpr DNSServiceErrorType kInvalid = -65549;
constexpr DNSServiceErrorType kServiceNotRunning = -65563;
constexpr DNSServiceFlags kFlagMoreComing = 0x1;
constexpr DNSServiceFlags kFlagAdd = 0x2;

// The library loaded on first use: "libdns_sd.so.1" on Linux, "dnssd" on
// Windows. Tests load a fake with the same calls through the same loader.
void setLibraryName(const QString &name);
QString libraryName();

DNSServiceErrorType browse(DNSServiceRef *sdRef, DNSServiceFlags flags, quint32 interfaceIndex, const char *regtype,
                           const char *domain, DNSServiceBrowseReply callBack, void *context);
DNSServiceErrorType resolve(DNSServiceRef *sdRef, DNSServiceFlags flags, quint32 interfaceIndex, const char *name,
                            const char *regtype, const char *domain, DNSServiceResolveReply callBack, void *context);
int refSockFD(DNSServiceRef sdRef);
DNSServiceErrorType processResult(DNSServiceRef sdRef);
void refDeallocate(DNSServiceRef sdRef);

} // namespace DnsSdApi

#endif // DNSSDAPI_H
