#ifndef MYFRAMECONSTANTS_H
#define MYFRAMECONSTANTS_H

#include <QByteArray>
#include <QtGlobal>

// Fixed values of the bus protocol that the program and the master share.
// The master simulator of the tests reads them from here too, so both sides
// of every exchange agree by construction.
namespace MyFrameConstants {

// Word carried as data by destructive commands (loader switch, program-mode
// switch, erase, soft reset); the longer form resets every module.
inline QByteArray guardWord() { return QByteArrayLiteral("OVSAF"); }
inline QByteArray guardWordResetAll() { return QByteArrayLiteral("OVSAFALL"); }

// UDP login: each of the five check bytes is the sum of four password bytes,
// taken at these offsets from the byte's index (modulo 10), folded to a byte
// by adding kUdpFoldFactor times its high byte.
constexpr int kUdpFoldOffsets[4] = {0, 3, 5, 8};
constexpr int kUdpFoldFactor = 7;
constexpr int kUdpPasswordBytes = 10;

// The five check bytes of a password before they are mixed with the date.
inline void udpPasswordCheckBytes(const QByteArray &latin1Password, quint8 out[5])
{
    quint8 p[kUdpPasswordBytes] = {};
    for (int i = 0; i < latin1Password.size() && i < kUdpPasswordBytes; ++i)
        p[i] = quint8(latin1Password.at(i));
    for (int i = 0; i < 5; ++i) {
        unsigned s = 0;
        for (int offset : kUdpFoldOffsets)
            s += p[(i + offset) % kUdpPasswordBytes];
        out[i] = quint8(s + kUdpFoldFactor * (s >> 8));
    }
}

// SSDP search target: "urn:" + namespace + ":device:Module:1". The namespace
// is the maker's domain with its dot written as a hyphen.
inline QByteArray defaultSsdpNamespace() { return QByteArrayLiteral("orvanta-bus"); }

constexpr quint16 kDefaultMasterPort = 17481;
constexpr quint16 kModuleWssPort = 17483;
constexpr quint16 kMulticastPort = 17490;
constexpr quint16 kSsdpPort = 1900;
inline const char *statusGroupAddress() { return "239.255.44.49"; }
inline const char *discoveryGroupAddressV6() { return "ff12::4f:5256:414e:5441"; }
inline const char *ssdpGroupAddressV4() { return "239.255.255.250"; }
inline const char *ssdpGroupAddressV6() { return "ff02::c"; }

// A frame copy carries a frame that may itself be a frame copy; relays never
// nest deeper than this, so anything deeper is refused instead of recursed.
constexpr int kMaxFrameCopyDepth = 2;

} // namespace MyFrameConstants

#endif // MYFRAMECONSTANTS_H
