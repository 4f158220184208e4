// What a master sends over its link: the session lines of a login, and the
// device records the program streams (bookmarks, discovery answers). A link
// whose session opened holds no login in any URL it keeps; a device record
// read well reads back the same, and its version's segment count never
// drives an allocation past the bytes given.
#include "fuzzsupport.h"

#include <QHostAddress>

#include "myovcomdevice.h"
#include "myovftdi.h"
#include "myrxframe.h"

using namespace FuzzSupport;

namespace {

const QString kUser = QStringLiteral("installer");
const QString kPassword = QStringLiteral("Pw-fuzz-4410");

bool holdsLogin(const QUrl &url)
{
    return !url.userInfo().isEmpty() || url.toString().contains(kPassword);
}

// The first byte picks the device kind and the scheme; every line after it
// is one session line of the master, in order, the last one given as the
// text of a disconnection when the second byte says so.
void session(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return;
    static const MyOvComDevice::ftModType kinds[] = {MyOvComDevice::MODOHUV04, MyOvComDevice::MODKITOVUNO,
                                                      MyOvComDevice::MODKITOVUNOLJ, MyOvComDevice::MODCUSTOM};
    static const char *const schemes[] = {"wss", "ws", "udp"};
    const quint8 pick = quint8(bytes.at(0));
    QUrl url;
    url.setScheme(QString::fromLatin1(schemes[(pick >> 2) % 3]));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(17481);
    url.setUserName(kUser);
    url.setPassword(kPassword);
    MyOvComDevice device;
    device.setUrl(url, false);
    device.setUrl(url, MyOvComDevice::TargetWan, false);
    device.setModType(kinds[pick & 3]);
    MyOvFtdi link;
    link.setComDevice(device);
    const QList<QByteArray> lines = bytes.mid(2).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        MyRxFrame record(MyRxFrame::RxInfoLine, true, 0x0F000001, lines.at(i) + '\n');
        link.treatSessionLine(record, i + 1 == lines.size() && (bytes.at(1) & 1));
        if (link.getSessionState() != MyOvFtdi::SessionOpened)
            continue;
        const MyOvComDevice &held = link.getComDevice();
        if (holdsLogin(held.getUrl(MyOvComDevice::TargetLan, true))
            || holdsLogin(held.getUrl(MyOvComDevice::TargetWan, true)) || holdsLogin(link.getDeviceUrl(true)))
            fail("an open session keeps the login in its URL", lines.at(i));
        if (link.getLastMessage().contains(kPassword))
            fail("an open session shows the password", lines.at(i));
    }
}

void deviceRecord(const QByteArray &bytes)
{
    streamRoundTrip<MyOvComDevice>(bytes);
}

// A discovery answer: a multicast "I AM" line, or the lines of an SSDP answer.
void discoveryAnswer(const QByteArray &bytes)
{
    MyOvComDevice device;
    const QString text = QString::fromLatin1(bytes);
    const bool found = bytes.startsWith("INFO:")
                           ? MyOvFtdi::processMcgIamReply(device, QHostAddress::LocalHost, text)
                           : MyOvFtdi::processSsdpReply(device, QHostAddress::LocalHost, text.split(QStringLiteral("\r\n")));
    if (found)
        streamRoundTrip<MyOvComDevice>(streamed(device));
}

const QList<Reader> kReaders = {&session, &deviceRecord, &discoveryAnswer};

QList<QByteArray> seeds()
{
    MyOvComDevice device;
    device.setUrl(QUrl(QStringLiteral("wss://10.0.0.1:17481?mtu=1400")), false);
    device.setUrl(QUrl(QStringLiteral("wss://wan.example:443")), MyOvComDevice::TargetWan, false);
    device.setSerial(0x54000012);
    device.setModType(MyOvComDevice::MODOHUV04);
    device.setAlias(QStringLiteral("Villa"));
    device.setVersion(QVersionNumber(4, 2, 1));
    return {
        choice(0, QByteArray("\x00\x00", 2) + "INFO:Waiting for LOGINPSW:NG:INFO\n"
                  "INFO:REQUESTSALT:USERNAME=installer:SALT=a1b2:NONCE=c3d4:INFO\n"
                  "INFO:Session opened:INFO\nMOD_VERSION=ETH_V1A-STK_V03"),
        choice(0, QByteArray("\x01\x00", 2) + "INFO:Session opened:INFO"),
        choice(0, QByteArray("\x08\x01", 2) + "INFO:Waiting for LOGINPSW:INFO\nINFO:Auth failed:INFO"),
        choice(0, QByteArray("\x04\x00", 2) + "INFO:Waiting for LOGINPSW:INFO\nINFO:Session opened:INFO\n"
                  "INFO:Session closed:INFO"),
        choice(1, streamed(device)),
        choice(2, QByteArray("INFO:I AM A OHUV04-1-2-17481-54000012:INFO\r\n")),
        choice(2, QByteArray("HTTP/1.1 200 OK\r\nLocation: http://10.0.0.1/desc/OHUV04.xml\r\n"
                             "USN: uuid:54000012-0000-0000-0000-000000000000\r\n\r\n")),
    };
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
