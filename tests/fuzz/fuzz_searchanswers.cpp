// A module's answer to the search broadcast: a reply taken names a device at
// the address it came from, with no login, a port and serial in range; a
// reply refused leaves the device the caller gave as it was.
#include "fuzzsupport.h"

#include <QHostAddress>

#include "myovcomdevice.h"
#include "myovethmodulesearcherudp.h"

using namespace FuzzSupport;

namespace {

// byte 0: the reply mode (bit 0) and the sender (bit 1: a mapped IPv6 one);
// bytes 1-2: the sender's port; the rest is the datagram.
void test(const uint8_t *data, size_t size)
{
    const QByteArray bytes = bytesOf(data, size);
    if (bytes.size() < 3)
        return;
    const quint8 flags = quint8(bytes.at(0));
    const auto mode = flags & 1 ? MyOvEthModuleSearcherUdp::BackgroundReply : MyOvEthModuleSearcherUdp::BlockingReply;
    const QHostAddress sender(flags & 2 ? QStringLiteral("::ffff:10.0.0.5") : QStringLiteral("192.168.1.20"));
    const quint16 port = quint16((quint8(bytes.at(1)) << 8) | quint8(bytes.at(2)));
    MyOvComDevice device;
    device.setSerial(0x123);
    if (!MyOvEthModuleSearcherUdp::parseReply(bytes.mid(3), sender, port, mode, device)) {
        if (device.getSerial() != 0x123 || !device.getUrl(false).isEmpty())
            fail("a refused reply changes the device");
        return;
    }
    const QUrl url = device.getUrl(MyOvComDevice::TargetLan, true);
    if (!url.userInfo().isEmpty())
        fail("a found device's address holds a login", url.toString().toUtf8());
    if (url.host() != (flags & 2 ? QStringLiteral("10.0.0.5") : QStringLiteral("192.168.1.20")))
        fail("a found device's address is not the sender's", url.toString().toUtf8());
    if (url.port() == 0 || url.port() > 0xFFFF)
        fail("a found device's port is out of range", url.toString().toUtf8());
    if (!device.getUrl(MyOvComDevice::TargetWan, false).host().isEmpty())
        fail("a search answer gives an address on the internet");
    if (device.getSerial() > 0x7FFFFFFFu)
        fail("a found device's serial is out of range");
}

QList<QByteArray> seeds()
{
    const QByteArray blocking("\0\x9c\x40", 3), background("\1\x44\x49", 3), mapped("\2\x44\x49", 3);
    return {
        blocking + "INFO:I AM A OHUV04-h-x-17483-54000012-wss:INFO",
        background + "INFO:I AM A OHUV03-h-x-17481-53000001-24.1.2:INFO",
        blocking + "INFO:I AM A OQOL03-h-x-9999:INFO",
        mapped + "INFO:I AM A OZOBU01-h-x-17483:INFO",
        blocking + "INFO:I AM A TOASTER-h-x-1:INFO",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
