// What a module sends when the program reads a file from it: its acceptance
// of the read (size and digest announced) and the file's bytes on the data
// channel, which it then closes or drops, with its refusals, acceptances cut
// short and acceptances again at any point: before the acceptance, while the
// channel opens, between two messages, after the end. Every read ends once; a
// read that ends well leaves the announced bytes with the announced digest,
// one that does not leaves no file.
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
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
    RefusedFirst = 4,    // a refusal comes before the acceptance
    RefusedOpening = 8,  // a refusal comes right after the acceptance, while the channel opens
};

// One step of the module after its acceptance: a data message, or an answer
// on the control channel.
struct Step {
    enum Kind { Message, Refusal, CutAcceptance, AcceptanceAgain } kind = Message;
    QByteArray bytes; // the message, or the answer's data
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

// The steps: each a 16-bit big-endian word; with its top bit clear, the
// length of a data message whose bytes follow (the last one cut where the
// input ends); with it set, an answer: bits 12 to 14 its kind (0 a refusal,
// 1 the acceptance cut to the length in the low 12 bits, 2 the acceptance
// again), nothing following.
QList<Step> stepsOf(const QByteArray &bytes, const QByteArray &acceptance)
{
    QList<Step> steps;
    int at = 0;
    while (bytes.size() - at >= 2) {
        const int word = (quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1));
        at += 2;
        Step step;
        if (word & 0x8000) {
            switch ((word >> 12) & 0x7) {
            case 0:
                step.kind = Step::Refusal;
                step.bytes = QByteArray(1, char(E::ERRBUSY));
                break;
            case 1:
                step.kind = Step::CutAcceptance;
                step.bytes = acceptance.left(word & 0xFFF);
                break;
            default:
                step.kind = Step::AcceptanceAgain;
                step.bytes = acceptance;
                break;
            }
        } else {
            step.bytes = bytes.mid(at, word);
            at += word;
        }
        steps << step;
    }
    return steps;
}

MyFrameDec answerOf(const Step &step)
{
    return step.kind == Step::Refusal ? moduleFrame(E::CONACK, step.bytes) : moduleFrame(E::CODATA, step.bytes);
}

bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// flags, the acceptance's length, the acceptance, the module's steps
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
    const QList<Step> steps = stepsOf(input.mid(2 + acceptanceLength), acceptance);
    const QString &path = localFile();
    QFile::remove(path);

    QWebSocketServer module(QStringLiteral("FileManager"), QWebSocketServer::NonSecureMode);
    if (!module.listen(QHostAddress::LocalHost, 0))
        return;
    QPointer<QWebSocket> channel;
    int connections = 0;
    QObject::connect(&module, &QWebSocketServer::newConnection, &module, [&] {
        while (QWebSocket *next = module.nextPendingConnection()) {
            next->setParent(&module);
            if (++connections > 1)
                fail("a read opened a second channel", input);
            channel = next;
        }
    });

    bool requested = false;
    int ends = 0;
    bool success = false;
    int received = 0;
    {
        MyFileManagerClient client(nullptr, module.serverPort());
        // short, so that a time-out left running would end the read again
        // within the wait after its end
        client.setReplyTimeout(25);
        QObject::connect(&client, &MyFileManagerClient::newFrame, [&] { requested = true; });
        QObject::connect(&client, &MyFileManagerClient::progress, [&] { ++received; });
        QObject::connect(&client, &MyFileManagerClient::finished, [&](bool ok, const QString &) {
            ++ends;
            success = ok;
        });
        if (!client.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, path,
                              E::TXRX_NOADDR_SECURE, kModule))
            fail("a read to a writable file did not start", input);
        if (!waitUntil([&] { return requested; }, kReadEndsWithinMs))
            fail("the read was never requested", input);
        if (flags & RefusedFirst)
            client.cb_treatFrame(moduleFrame(E::CONACK, QByteArray(1, char(E::ERRBUSY))));
        client.cb_treatFrame(moduleFrame(E::CODATA, acceptance));
        if (flags & RefusedOpening)
            client.cb_treatFrame(moduleFrame(E::CONACK, QByteArray(1, char(E::ERRBUSY))));
        // the channel opens unless the read has ended
        waitUntil([&] { return channel || ends > 0; }, kReadEndsWithinMs);
        for (const Step &step : steps) {
            if (step.kind != Step::Message) {
                client.cb_treatFrame(answerOf(step));
                continue;
            }
            if (!channel)
                continue;
            const int before = received;
            channel->sendBinaryMessage(step.bytes);
            channel->flush();
            // each message reaches the read before the next step, while it runs
            if (ends == 0)
                waitUntil([&] { return received > before || ends > 0; }, kReadEndsWithinMs);
        }
        if (channel) {
            channel->flush();
            if (flags & DropChannel)
                channel->abort();
            else
                channel->close();
        }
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

constexpr quint16 kRefusal = 0x8000;
constexpr quint16 kCutAcceptance = 0x9000;
constexpr quint16 kAcceptanceAgain = 0xA000;

// flags, then the acceptance of `announced` bytes with the digest of
// `digestOf`, then `sent` cut into messages of `piece` bytes, each answer of
// `answers` (the index of a message and a step word) before that message, or
// after the last one
QByteArray seed(quint8 flags, const QByteArray &announced, const QByteArray &digestOf, const QByteArray &sent,
                int piece, const QList<QPair<int, quint16>> &answers = {})
{
    QByteArray acceptance;
    QDataStream s(&acceptance, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << quint32(announced.size()) << QCryptographicHash::hash(digestOf, QCryptographicHash::Md5);
    QByteArray bytes;
    bytes += char(flags);
    bytes += char(acceptance.size());
    bytes += acceptance;
    // an answer (a step word) before the message of its index, or after the
    // last one when its index is the count of messages
    auto answersAt = [&](int index) {
        for (const auto &answer : answers)
            if (answer.first == index) {
                bytes += char(answer.second >> 8);
                bytes += char(answer.second & 0xFF);
            }
    };
    int index = 0;
    for (int at = 0; at < sent.size(); at += piece, ++index) {
        answersAt(index);
        const QByteArray message = sent.mid(at, piece);
        bytes += char(message.size() >> 8);
        bytes += char(message.size() & 0xFF);
        bytes += message;
    }
    answersAt(index);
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
        seed(RefusedFirst, file, file, file, 64),
        seed(0, file, file, file, 7, {{2, kRefusal}}),
        seed(0, file, file, file, 7, {{0, kRefusal}}),
        seed(0, file, file, file, 7, {{3, kCutAcceptance | 5}}),
        seed(0, file, file, file, 7, {{1, kAcceptanceAgain}}),
        seed(0, file, file, file, 64, {{1, kRefusal}, {1, kCutAcceptance | 3}}),
        seed(DropChannel, file, file, file, 64, {{1, kAcceptanceAgain}, {1, kRefusal}}),
        seed(RefusedOpening, file, file, file, 64),
        // acceptances too short to name the module's class and the sub-command
        QByteArray(1, char(RawAcceptance)) + char(0),
        QByteArray(1, char(RawAcceptance)) + char(1) + char(kModule >> 24),
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
