// What a module sends when the program reads a file from it: its acceptance
// of the read (size and digest announced) and the file's bytes on the data
// channel, which it then closes or drops. Every read ends once; a read that
// ends well leaves the announced bytes with the announced digest, one that
// does not leaves no file.
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>

#include "myfilemanagerclient.h"
#include "myframedec.h"

using namespace FuzzSupport;
using E = MyFrameDecEnum;

namespace {

constexpr quint32 kModule = 0x54000070;
constexpr int kReadEndsWithinMs = 5000;

enum Flags : quint8 {
    DropChannel = 1,     // the module drops the channel after its bytes, else closes it
    RawAcceptance = 2,   // the acceptance is the bytes as given, else after the module's class and sub-command 12
};

const QString &localFile()
{
    static int argc = 1;
    static char name[] = "fuzz_filemanagerread";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("read.oif"));
    return path;
}

MyFrameDec moduleFrame(int command, const QByteArray &data)
{
    MyFrameDec f;
    f.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_SECURE, kModule, 0, command, data);
    return f;
}

// The messages of the data channel: each a 16-bit big-endian length and its
// bytes, the last one cut where the input ends.
QList<QByteArray> messagesOf(const QByteArray &bytes)
{
    QList<QByteArray> messages;
    int at = 0;
    while (bytes.size() - at >= 2) {
        const int length = (quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1));
        messages << bytes.mid(at + 2, length);
        at += 2 + length;
    }
    return messages;
}

bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// flags, the acceptance's length, the acceptance, the channel's messages
void test(const uint8_t *data, size_t size)
{
    const QByteArray input = bytesOf(data, size);
    if (input.size() < 2)
        return;
    const quint8 flags = quint8(input.at(0));
    const int acceptanceLength = qMin(int(quint8(input.at(1))), input.size() - 2);
    QByteArray acceptance = input.mid(2, acceptanceLength);
    if (!(flags & RawAcceptance))
        acceptance.prepend(QByteArray(1, char(kModule >> 24)) + char(12));
    const QList<QByteArray> messages = messagesOf(input.mid(2 + acceptanceLength));
    const QString &path = localFile();
    QFile::remove(path);

    QWebSocketServer module(QStringLiteral("FileManager"), QWebSocketServer::NonSecureMode);
    if (!module.listen(QHostAddress::LocalHost, 0))
        return;
    QObject::connect(&module, &QWebSocketServer::newConnection, &module, [&] {
        while (QWebSocket *channel = module.nextPendingConnection()) {
            channel->setParent(&module);
            for (const QByteArray &message : messages)
                channel->sendBinaryMessage(message);
            channel->flush();
            if (flags & DropChannel)
                channel->abort();
            else
                channel->close();
        }
    });

    bool requested = false;
    int ends = 0;
    bool success = false;
    {
        MyFileManagerClient client(nullptr, module.serverPort());
        // short, so that a time-out left running would end the read again
        // within the wait after its end
        client.setReplyTimeout(25);
        QObject::connect(&client, &MyFileManagerClient::newFrame, [&] { requested = true; });
        QObject::connect(&client, &MyFileManagerClient::finished, [&](bool ok, const QString &) {
            ++ends;
            success = ok;
        });
        if (!client.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, path,
                              E::TXRX_NOADDR_SECURE, kModule))
            fail("a read to a writable file did not start", input);
        if (!waitUntil([&] { return requested; }, kReadEndsWithinMs))
            fail("the read was never requested", input);
        client.cb_treatFrame(moduleFrame(E::CODATA, acceptance));
        if (!waitUntil([&] { return ends > 0; }, kReadEndsWithinMs))
            fail("the read never ended", input);
        waitUntil([] { return false; }, 80);
        if (ends != 1)
            fail("the read ended more than once", input);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QFile read(path);
    if (!success) {
        if (read.exists())
            fail("a read that failed left its file", input);
        return;
    }
    if (!read.open(QIODevice::ReadOnly))
        fail("a read that ended well left no file", input);
    const QByteArray bytes = read.readAll();
    QDataStream s(acceptance);
    s.setByteOrder(QDataStream::BigEndian);
    qint8 cls = 0, sub = 0;
    quint32 announced = 0;
    QByteArray md5;
    s >> cls >> sub >> announced >> md5;
    if (quint32(bytes.size()) != announced || QCryptographicHash::hash(bytes, QCryptographicHash::Md5) != md5)
        fail("a read ended well with other bytes than announced", input);
}

// flags, then the acceptance of `announced` bytes with the digest of
// `digestOf`, then `sent` cut into messages of `piece` bytes
QByteArray seed(quint8 flags, const QByteArray &announced, const QByteArray &digestOf, const QByteArray &sent,
                int piece)
{
    QByteArray acceptance;
    QDataStream s(&acceptance, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << quint32(announced.size()) << QCryptographicHash::hash(digestOf, QCryptographicHash::Md5);
    QByteArray bytes;
    bytes += char(flags);
    bytes += char(acceptance.size());
    bytes += acceptance;
    for (int at = 0; at < sent.size(); at += piece) {
        const QByteArray message = sent.mid(at, piece);
        bytes += char(message.size() >> 8);
        bytes += char(message.size() & 0xFF);
        bytes += message;
    }
    return bytes;
}

QList<QByteArray> seeds()
{
    const QByteArray file("<oif>an installation read back</oif>");
    return {
        seed(0, file, file, file, 64),
        seed(0, file, file, file, 5),
        seed(DropChannel, file, file, file, 7),
        seed(0, file, QByteArray("other"), file, 64),
        seed(0, file, file, file.left(10), 64),
        seed(DropChannel, file, file, file.left(10), 3),
        seed(0, file, file, file + "more", 64),
        seed(0, QByteArray(), QByteArray(), QByteArray(), 1),
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
