#include "logcapture.h"
#include "myfilemanagerclient.h"
#include "simftpserver.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kModule = 0x54000070;

// A frame of the module at `from` to the program.
MyFrameDec moduleFrame(int command, const QByteArray &data, quint32 from = kModule, int addressSize = 0x18)
{
    MyFrameDec f;
    f.buildFrame(1, 0, addressSize, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_SECURE, from, 0, command, data);
    return f;
}

QByteArray readAcceptance(quint32 size, const QByteArray &md5, quint8 sub = 12)
{
    QByteArray data;
    QDataStream s(&data, QIODevice::WriteOnly);
    s << qint8(kModule >> 24) << qint8(sub) << quint32(size) << md5;
    return data;
}

// The installation file sent to the module's file manager, as the send
// dialog does.
bool startInstallationSend(MyFileManagerClient &client, QBuffer &buffer)
{
    return client.startSend(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, kModule,
                            E::TXRX_NOADDR_SECURE, QUrl(QStringLiteral("ws://127.0.0.1")),
                            QStringLiteral("dudeva.oif"), &buffer);
}

QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + i / 251) & 0xFF);
    return b;
}

// The module's file manager on 127.0.0.1: collects what a client sends, or
// serves `toServe` in 5120-byte messages once a client connects; with
// `closeAfter` set it closes the channel cleanly after that many bytes, with
// `dropAfter` it drops the connection without a close after that many.
class FileManagerPeer : public QObject {
public:
    FileManagerPeer() : server(QStringLiteral("FileManager"), QWebSocketServer::NonSecureMode)
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *s = server.nextPendingConnection()) {
                ++connections;
                s->setParent(this);
                QObject::connect(s, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &m) {
                    received += m;
                    sizes << m.size();
                });
                const int cut = closeAfter >= 0 ? closeAfter : dropAfter >= 0 ? dropAfter : holdAfter;
                const int served = cut < 0 ? toServe.size() : cut;
                serve(s, 0, served);
                held = s;
                heldAt = served;
                if (closeAfter >= 0)
                    s->close(QWebSocketProtocol::CloseCodeNormal);
                if (dropAfter >= 0) {
                    s->flush();
                    s->abort();
                }
            }
        });
    }
    quint16 port() const { return server.serverPort(); }
    // With `holdAfter` set the rest of the file waits for this.
    void serveTheRest()
    {
        if (held)
            serve(held, heldAt, toServe.size());
    }
    QWebSocketServer server;
    QByteArray toServe, received;
    QList<int> sizes;
    int connections = 0;
    int closeAfter = -1;
    int dropAfter = -1;
    int holdAfter = -1;

private:
    void serve(QWebSocket *s, int from, int to)
    {
        for (int at = from; at < to; at += 5120)
            s->sendBinaryMessage(toServe.mid(at, qMin(5120, to - at)));
    }
    QPointer<QWebSocket> held;
    int heldAt = 0;
};

// When the module's answer comes in a read, and what it is.
enum class ReadPoint { Start, Opening, Middle, End };
enum class ReadAnswer { Refusal, CutAcceptance, Acceptance };

// A module's file manager that takes no data: it opens the channel, sends
// its close frame at once, as the web socket protocol has a server end a
// channel, and reads nothing more while it waits for the client to close
// the connection.
class ClosingHandshakePeer : public QObject {
public:
    ClosingHandshakePeer()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                s->setParent(this);
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { answer(s); });
            }
        });
    }
    quint16 port() const { return server.serverPort(); }
    QTcpServer server;
    bool closed = false;

private:
    void answer(QTcpSocket *s)
    {
        if (closed)
            return;
        request += s->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const int at = request.indexOf("Sec-WebSocket-Key: ") + 19;
        const QByteArray key = request.mid(at, request.indexOf("\r\n", at) - at);
        const QByteArray accept =
            QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
        s->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
        s->write(QByteArray::fromHex("880203e8")); // close, normal
        s->setReadBufferSize(1);
        closed = true;
    }
    QByteArray request;
};

} // namespace

Q_DECLARE_METATYPE(ReadPoint)
Q_DECLARE_METATYPE(ReadAnswer)

class TestMyFileManagerClient : public QObject {
    Q_OBJECT

private slots:
    void sendInMessagesOfFixedSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("shorter last message") << 3 * MyFileManagerClient::kSendChunk + 17;
        QTest::newRow("exact multiple") << 2 * MyFileManagerClient::kSendChunk;
    }
    void sendInMessagesOfFixedSize()
    {
        QFETCH(int, size);
        FileManagerPeer peer;
        QByteArray content = pattern(size);
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        MyFileManagerClient client(nullptr, peer.port());
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        QVERIFY(startInstallationSend(client, buffer));
        QVERIFY(frames.isEmpty()); // only once the caller is back in the event loop
        QTRY_COMPARE(frames.size(), 1);

        const auto request = frames.first().first().value<QSharedPointer<MyFrameDec>>();
        QCOMPARE(request->getCommand(), int(E::COSETDATA));
        QCOMPARE(request->getRxType(), E::TXRX_ADDRESSED);
        QCOMPARE(request->getRxAbsAddress(), kModule);
        QDataStream s(request->getData());
        qint8 cls = 0, sub = 0;
        quint32 announced = 0;
        QByteArray md5, path;
        QUrl remote;
        s >> cls >> sub >> announced >> md5 >> remote >> path;
        QCOMPARE(quint8(cls), quint8(0x54));
        QCOMPARE(sub, qint8(6));
        QCOMPARE(announced, quint32(size));
        QCOMPARE(md5, QCryptographicHash::hash(content, QCryptographicHash::Md5));
        QCOMPARE(path, QByteArray("dudeva.oif"));

        // The answer to a repeated request comes twice: one connection only.
        client.cb_treatFrame(moduleFrame(E::COACKN, {}));
        client.cb_treatFrame(moduleFrame(E::COACKN, {}));
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().at(0).toBool(), true);
        QTRY_COMPARE(peer.received.size(), size);
        QCOMPARE(peer.received, content);
        QCOMPARE(peer.connections, 1);
        QVERIFY(peer.sizes.last() <= MyFileManagerClient::kSendChunk);
        QCOMPARE(peer.sizes.first(), MyFileManagerClient::kSendChunk);
    }

    void readChecksTheDigest_data()
    {
        QTest::addColumn<bool>("goodDigest");
        QTest::newRow("digest matches") << true;
        QTest::newRow("digest differs") << false;
    }
    void readChecksTheDigest()
    {
        QFETCH(bool, goodDigest);
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("back.oif"));
        FileManagerPeer peer;
        peer.toServe = pattern(12000);
        MyFileManagerClient client(nullptr, peer.port());
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        QVERIFY(client.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_MASTER_LOG, local,
                                 E::TXRX_NOADDR_SECURE, kModule));
        QTRY_COMPARE(frames.size(), 1);
        const auto request = frames.first().first().value<QSharedPointer<MyFrameDec>>();
        QCOMPARE(request->getCommand(), int(E::COASKDATA));
        QCOMPARE(request->getData(), QByteArray("\x54\x0B\x01", 3));

        QByteArray md5 = QCryptographicHash::hash(peer.toServe, QCryptographicHash::Md5);
        if (!goodDigest)
            md5[0] = char(md5[0] ^ 1);
        LogCapture log;
        // Another sub-command or another module: ignored.
        client.cb_treatFrame(moduleFrame(E::CODATA, readAcceptance(12000, md5, 11)));
        QVERIFY(log.containsPart("Error wrong submcmd : "));
        client.cb_treatFrame(moduleFrame(E::CODATA, readAcceptance(12000, md5), kModule + 1));
        client.cb_treatFrame(moduleFrame(E::CODATA, readAcceptance(12000, md5), kModule, 0x10));
        QTest::qWait(50);
        QCOMPARE(peer.connections, 0);

        client.cb_treatFrame(moduleFrame(E::CODATA, readAcceptance(12000, md5)));
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().at(0).toBool(), goodDigest);
        if (goodDigest) {
            QFile f(local);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), peer.toServe);
        } else {
            QCOMPARE(done.first().at(1).toString(), QStringLiteral("Error bad MD5"));
            QVERIFY(!QFile::exists(local));
        }
    }

    void readWithoutAnAcceptanceEndsOnce_data()
    {
        QTest::addColumn<bool>("answered"); // else the module never answers
        QTest::addColumn<QByteArray>("acceptance");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("error");
        const QString unreadable = QStringLiteral("Unable to decode received information about file");
        const QByteArray whole = readAcceptance(12000, QByteArray(16, 'd'));
        QTest::newRow("cut acceptance") << true << whole.left(5) << 1 << unreadable;
        QTest::newRow("empty acceptance") << true << QByteArray() << 1 << unreadable;
        QTest::newRow("acceptance of the module's class only") << true << whole.left(1) << 1 << unreadable;
        // a byte naming another module's class is no answer to this read
        QTest::newRow("one byte of another class")
            << true << QByteArray(1, char(quint8(kModule >> 24) + 1)) << 2 << QStringLiteral("Transfert timeout");
        QTest::newRow("no acceptance") << false << QByteArray() << 2 << QStringLiteral("Transfert timeout");
    }
    // A read whose acceptance cannot be read ends at once; one that the
    // module never accepts (the request sent twice) ends at the time-out.
    // Either ends once: the request's time-out does not end it again, and
    // no empty file is left behind.
    void readWithoutAnAcceptanceEndsOnce()
    {
        QFETCH(bool, answered);
        QFETCH(QByteArray, acceptance);
        QFETCH(int, requests);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("back.oif"));
        MyFileManagerClient client(nullptr, 1);
        client.setReplyTimeout(100);
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        LogCapture log;
        QVERIFY(client.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, local,
                                 E::TXRX_NOADDR_SECURE, kModule));
        QTRY_COMPARE(frames.size(), 1);
        if (answered) {
            client.cb_treatFrame(moduleFrame(E::CODATA, acceptance));
            if (requests == 1)
                QCOMPARE(done.size(), 1); // at once, not at the time-out
        }
        QVERIFY(done.size() == 1 || done.wait(3000));
        QTest::qWait(400);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(1).toString(), error);
        QCOMPARE(frames.size(), requests);
        QVERIFY(!QFile::exists(local));
    }

    void readEndsWithTheChannel_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("closeAfter"); // -1: the channel stays open
        QTest::addColumn<bool>("dropped");   // the connection goes without a close
        QTest::addColumn<QString>("error");  // empty: success; dropped: how it begins
        QTest::addColumn<int>("announced");  // -1: the file's size
        QTest::addColumn<bool>("goodDigest");
        QTest::newRow("closed mid-file") << 12000 << 5120 << false
                                         << QStringLiteral("The module closed the data channel after 5120 of 12000 bytes")
                                         << -1 << true;
        QTest::newRow("closed before any byte") << 12000 << 0 << false
                                                << QStringLiteral("The module closed the data channel after 0 of 12000 bytes")
                                                << -1 << true;
        QTest::newRow("dropped mid-file") << 12000 << 5120 << true << QStringLiteral("Error occured on WebSocket: ")
                                          << -1 << true;
        QTest::newRow("empty file") << 0 << -1 << false << QString() << -1 << true;
        // the read ended on the digest: the module's drop that follows is no second end
        QTest::newRow("bad digest, then dropped") << 12000 << 12000 << true << QStringLiteral("Error bad MD5") << -1
                                                  << false;
        // the program closes the channel itself: its close is no second end
        QTest::newRow("more than announced") << 12000 << -1 << false << QStringLiteral("Error bad MD5") << 100 << true;
    }
    // The read ends once the module closes or drops the channel, with what
    // came short of the announced size, and leaves no part of a file; an
    // empty file is whole as soon as the channel opens.
    void readEndsWithTheChannel()
    {
        QFETCH(int, size);
        QFETCH(int, closeAfter);
        QFETCH(bool, dropped);
        QFETCH(QString, error);
        QFETCH(int, announced);
        QFETCH(bool, goodDigest);
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("back.oif"));
        FileManagerPeer peer;
        peer.toServe = pattern(size);
        (dropped ? peer.dropAfter : peer.closeAfter) = closeAfter;
        MyFileManagerClient client(nullptr, peer.port());
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        QVERIFY(client.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, local,
                                 E::TXRX_NOADDR_SECURE, kModule));
        QTRY_COMPARE(frames.size(), 1);
        LogCapture log;
        client.cb_treatFrame(
            moduleFrame(E::CODATA, readAcceptance(announced < 0 ? size : announced,
                                                  QCryptographicHash::hash(goodDigest ? peer.toServe : QByteArray("x"),
                                                                           QCryptographicHash::Md5))));
        QVERIFY(done.wait(5000));
        QTest::qWait(50); // a second end would come meanwhile
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toBool(), error.isEmpty());
        const QString told = done.first().at(1).toString();
        if (dropped)
            QVERIFY2(told.startsWith(error), qPrintable(told));
        else
            QCOMPARE(told, error);
        QCOMPARE(peer.connections, 1);
        if (error.isEmpty())
            QVERIFY(QFileInfo(local).exists() && QFileInfo(local).size() == 0);
        else
            QVERIFY(!QFile::exists(local)); // no part of a file left behind
    }

    void readEndsOnceWhateverTheModuleAnswers_data()
    {
        QTest::addColumn<ReadPoint>("at");
        QTest::addColumn<ReadAnswer>("answer");
        QTest::addColumn<QString>("error"); // empty: the read ends well
        const QString refused = QStringLiteral("Remote host reject transfert request");
        const QString unreadable = QStringLiteral("Unable to decode received information about file");
        QTest::newRow("refused at the start") << ReadPoint::Start << ReadAnswer::Refusal << refused;
        // the channel is still connecting when the refusal comes
        QTest::newRow("refused while the channel opens") << ReadPoint::Opening << ReadAnswer::Refusal << refused;
        QTest::newRow("cut acceptance while the channel opens")
            << ReadPoint::Opening << ReadAnswer::CutAcceptance << unreadable;
        QTest::newRow("refused in the middle") << ReadPoint::Middle << ReadAnswer::Refusal << refused;
        QTest::newRow("cut acceptance in the middle") << ReadPoint::Middle << ReadAnswer::CutAcceptance << unreadable;
        QTest::newRow("acceptance again in the middle") << ReadPoint::Middle << ReadAnswer::Acceptance << QString();
        QTest::newRow("refused after the end") << ReadPoint::End << ReadAnswer::Refusal << QString();
        QTest::newRow("cut acceptance after the end") << ReadPoint::End << ReadAnswer::CutAcceptance << QString();
        QTest::newRow("acceptance again after the end") << ReadPoint::End << ReadAnswer::Acceptance << QString();
    }
    // A refusal ends a running read as failed and drops what came of the
    // file; an acceptance that cannot be read does too; once the read has
    // ended, what the module still answers ends nothing, and the bytes it
    // still sends end nothing either. Every read ends once.
    void readEndsOnceWhateverTheModuleAnswers()
    {
        QFETCH(ReadPoint, at);
        QFETCH(ReadAnswer, answer);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("back.oif"));
        FileManagerPeer peer;
        peer.toServe = pattern(12000);
        if (at == ReadPoint::Middle)
            peer.holdAfter = 5120;
        const QByteArray md5 = QCryptographicHash::hash(peer.toServe, QCryptographicHash::Md5);
        MyFileManagerClient client(nullptr, peer.port());
        client.setReplyTimeout(100); // a time-out left running would end the read again
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        QSignalSpy progress(&client, &MyFileManagerClient::progress);
        LogCapture log;
        QVERIFY(client.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, local,
                                 E::TXRX_NOADDR_SECURE, kModule));
        QTRY_COMPARE(frames.size(), 1);
        const MyFrameDec theAnswer = answer == ReadAnswer::Refusal ? moduleFrame(E::CONACK, QByteArray(1, '\x05'))
                                   : answer == ReadAnswer::CutAcceptance
                                       ? moduleFrame(E::CODATA, readAcceptance(12000, md5).left(5))
                                       : moduleFrame(E::CODATA, readAcceptance(12000, md5));
        if (at == ReadPoint::Start) {
            client.cb_treatFrame(theAnswer);
            // the acceptance of the repeated request comes after the end
            client.cb_treatFrame(moduleFrame(E::CODATA, readAcceptance(12000, md5)));
        } else {
            client.cb_treatFrame(moduleFrame(E::CODATA, readAcceptance(12000, md5)));
            if (at == ReadPoint::Opening) {
                client.cb_treatFrame(theAnswer);
            } else if (at == ReadPoint::Middle) {
                QTRY_VERIFY(!progress.isEmpty() && progress.last().at(0).toLongLong() == 5120);
                client.cb_treatFrame(theAnswer);
                peer.serveTheRest();
            } else {
                QVERIFY(done.wait(5000));
                client.cb_treatFrame(theAnswer);
            }
        }
        QVERIFY(!done.isEmpty() || done.wait(5000));
        QTest::qWait(300); // a second end would come meanwhile
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toBool(), error.isEmpty());
        QCOMPARE(done.first().at(1).toString(), error);
        if (at != ReadPoint::Opening) // the channel may or may not have reached the module
            QCOMPARE(peer.connections, at == ReadPoint::Start ? 0 : 1);
        if (error.isEmpty()) {
            QFile f(local);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), peer.toServe);
        } else {
            QVERIFY(!QFile::exists(local)); // no part of a file left behind
        }
    }

    // A file for an FTP address goes by the network library, made with the
    // first such upload: each upload of one client ends once, the file
    // whole where it was sent.
    void ftpUploadsEndOnceEach()
    {
        LogCapture log;
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("public")));
        SimFtpServer server;
        QVERIFY(server.start(root.path()));
        FtpConnectionWatcher connections;
        QScopedPointer<MyFileManagerClient> owned(new MyFileManagerClient(nullptr, 0));
        MyFileManagerClient &client = *owned;
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        for (int i = 0; i < 2; ++i) {
            QByteArray content = pattern(20000 + i);
            QBuffer buffer(&content);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            const QString name = QStringLiteral("public/file%1.bin").arg(i);
            QVERIFY(client.startSend(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, kModule,
                                     E::TXRX_NOADDR_SECURE,
                                     QUrl(QStringLiteral("ftp://127.0.0.1:%1").arg(server.port())), name, &buffer));
            QTRY_COMPARE_WITH_TIMEOUT(done.size(), i + 1, 20000);
            QCOMPARE(done.last().at(0).toBool(), true);
            QFile stored(root.filePath(name));
            QVERIFY(stored.open(QIODevice::ReadOnly));
            QCOMPARE(stored.readAll(), content);
        }
        QTest::qWait(100);
        QCOMPARE(done.size(), 2);
        // the network library's connections go with the client
        owned.reset();
        QTRY_VERIFY(connections.allGone());
    }

    // A module that closes the data channel before the whole file came
    // ends the send as failed, told how far it got. The file is larger
    // than what the connection's buffers take: the writes stall.
    void sendEndsWhenTheChannelCloses()
    {
        ClosingHandshakePeer peer;
        QByteArray content = pattern(3000 * MyFileManagerClient::kSendChunk);
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        MyFileManagerClient client(nullptr, peer.port());
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        LogCapture log;
        QVERIFY(startInstallationSend(client, buffer));
        QTRY_COMPARE(frames.size(), 1);
        client.cb_treatFrame(moduleFrame(E::COACKN, {}));
        QVERIFY(done.wait(10000));
        QTest::qWait(50); // a second end would come meanwhile
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toBool(), false);
        const QString told = done.first().at(1).toString();
        QVERIFY2(told.startsWith(QLatin1String("The module closed the data channel after "))
                     && told.endsWith(QStringLiteral(" of %1 bytes").arg(content.size())),
                 qPrintable(told));
    }

    void unansweredRequestIsSentTwiceThenTimesOut()
    {
        QByteArray content("abc");
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        MyFileManagerClient client(nullptr, 1);
        client.setReplyTimeout(200);
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        LogCapture log;
        QVERIFY(startInstallationSend(client, buffer));
        QVERIFY(done.wait(3000));
        QCOMPARE(frames.size(), 2);
        QCOMPARE(done.first().at(1).toString(), QStringLiteral("Transfert timeout"));
    }

    // The answer to the first request comes just as its time-out expires:
    // the repeat, queued by then, does not leave, or the module would
    // prepare the transfer anew under the one already running.
    void answerAtTheTimeOutStopsTheRepeat_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::newRow("send") << false;
        QTest::newRow("read") << true;
    }
    void answerAtTheTimeOutStopsTheRepeat()
    {
        QFETCH(bool, reading);
        FileManagerPeer peer;
        const QByteArray content = pattern(3 * 5120 + 9);
        peer.toServe = content;
        QByteArray sent = content;
        QBuffer buffer(&sent);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        MyFileManagerClient client(nullptr, peer.port());
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        if (reading)
            QVERIFY(client.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION,
                                     dir.filePath(QStringLiteral("read.oif")), E::TXRX_NOADDR_SECURE, kModule));
        else
            QVERIFY(startInstallationSend(client, buffer));
        QTRY_COMPARE(frames.size(), 1);

        QVERIFY(QMetaObject::invokeMethod(&client, "cb_waittimer_timeout", Qt::DirectConnection));
        client.cb_treatFrame(reading ? moduleFrame(E::CODATA, readAcceptance(quint32(content.size()),
                                                                            QCryptographicHash::hash(
                                                                                content, QCryptographicHash::Md5)))
                                     : moduleFrame(E::COACKN, {}));
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().at(0).toBool(), true);
        QTest::qWait(50);
        QCOMPARE(frames.size(), 1);
        QCOMPARE(done.size(), 1);
        QCOMPARE(peer.connections, 1);
    }

    void startSendChecks()
    {
        QByteArray content("abc");
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        MyFileManagerClient client(nullptr, 1);
        const QUrl cmd(QStringLiteral("wss://127.0.0.1:17483")), remote(QStringLiteral("ws://127.0.0.1"));
        LogCapture log;
        QVERIFY(!client.startSend(cmd, E::FILE_INSTALLATION, kModule, E::TXRX_NOADDR_PLAIN, remote, "f", &buffer));
        QVERIFY(!client.startSend(cmd, E::FILE_INSTALLATION, kModule, E::TXRX_ADDRESSED, remote, "f", &buffer));
        QVERIFY(log.messages(QtWarningMsg).isEmpty());
        QVERIFY(!client.startSend(cmd, E::FILE_INSTALLATION, kModule, E::TXRX_NOADDR_SECURE, remote, "", &buffer));
        QVERIFY(log.containsPart("No remote file provided !"));
        QVERIFY(client.startSend(cmd, E::FILE_INSTALLATION, kModule, E::TXRX_NOADDR_SECURE, remote, "f", &buffer));
        QVERIFY(!client.startSend(cmd, E::FILE_INSTALLATION, kModule, E::TXRX_NOADDR_SECURE, remote, "f", &buffer));
        QVERIFY(log.containsPart("Transfert already running !"));
    }

    // The error text of a failed data channel never carries the login of
    // the command URL; a refusal after that end ends nothing. A refusal
    // after the acceptance, while the channel opens, ends the send, once.
    void refusalAndChannelErrors()
    {
        QByteArray content = pattern(100);
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        MyFileManagerClient client(nullptr, 1); // nothing listens on port 1
        QSignalSpy frames(&client, &MyFileManagerClient::newFrame);
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        LogCapture log;
        QVERIFY(client.startSend(QUrl(QStringLiteral("wss://admin:s3cret@127.0.0.1:17483")), E::FILE_INSTALLATION,
                                 kModule, E::TXRX_NOADDR_SECURE, QUrl(QStringLiteral("ws://127.0.0.1")),
                                 QStringLiteral("dudeva.oif"), &buffer));
        QTRY_COMPARE(frames.size(), 1);
        client.cb_treatFrame(moduleFrame(E::COACKN, {}));
        QVERIFY(done.wait(5000));
        const QString text = done.first().at(1).toString();
        QVERIFY2(text.startsWith("Error occured on WebSocket: "), qPrintable(text));
        QVERIFY(!text.contains("s3cret"));
        for (const QString &m : log.messages())
            QVERIFY2(!m.contains("s3cret"), qPrintable(m));

        client.cb_treatFrame(moduleFrame(E::CONACK, {}));
        QTest::qWait(50);
        QCOMPARE(done.size(), 1);

        FileManagerPeer peer;
        MyFileManagerClient refused(nullptr, peer.port());
        QSignalSpy refusedFrames(&refused, &MyFileManagerClient::newFrame);
        QSignalSpy refusedDone(&refused, &MyFileManagerClient::finished);
        QVERIFY(buffer.seek(0));
        QVERIFY(startInstallationSend(refused, buffer));
        QTRY_COMPARE(refusedFrames.size(), 1);
        refused.cb_treatFrame(moduleFrame(E::COACKN, {}));
        refused.cb_treatFrame(moduleFrame(E::CONACK, {}));
        QTest::qWait(300);
        QCOMPARE(refusedDone.size(), 1);
        QCOMPARE(refusedDone.first().at(1).toString(), QStringLiteral("Remote host reject transfert request"));
        QVERIFY(peer.received.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMyFileManagerClient)
#include "tst_myfilemanagerclient.moc"
