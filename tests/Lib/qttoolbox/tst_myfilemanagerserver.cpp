/*
 * Runs a file server against real loopback connections and checks the refusals, both transfer
 * directions, the choice of peer and the time-outs. A transfer starts with write() or read(),
 * which prepares it and opens a port; the tests read getListeningPort() after that call and
 * connect a MyFileManagerClient or a bare QWebSocket to it. With MyFileManagerClient, no module is
 * present: a queued lambda answers its frames with moduleFrame(). The result arrives through
 * finished, and the tests then compare the stored bytes with the ones sent.
 */
#include "logcapture.h"
#include "myfilemanagerclient.h"
#include "myfilemanagerserver.h"

#include <QCryptographicHash>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kModule = 0x54000070;

// The factor 13 alone would repeat every 256 bytes; adding i / 509 shifts the sequence at every
// 509th byte, so misplaced or swapped blocks are likely to show. For example, byte 20 is 260 &
// 0xFF = 4, and byte 509 is (6617 + 1) & 0xFF = 218.
QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 13 + i / 509) & 0xFF);
    return b;
}

// Gives the raw 16-byte digest, not its hexadecimal text; the dummy digests in the tests have the
// same length.
QByteArray md5(const QByteArray &b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Md5);
}

MyFrameDec moduleFrame(int command, const QByteArray &data = QByteArray())
{
    MyFrameDec f;
    f.buildFrame(1, 0, 0x18, 0x40, E::TXRX_ADDRESSED, E::TXRX_NOADDR_SECURE, kModule, 0, command, data);
    return f;
}

} // namespace

// The temporary directory is shared by all the tests, so files left by one are still there for the
// next. Tests that need logstatus.db write it themselves first, and opening it with WriteOnly
// empties it.
class TestMyFileManagerServer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Must run before write() or read(): port 0 makes the system choose a free port, and the paths
    // used by the tests lie in the temporary directory.
    void makeServer(MyFileManagerServer &server)
    {
        server.setDataDirectory(m_dir.path());
        server.setPort(0);
    }

    // Sends `content` from a client to the server as the protocol does.
    QVariantList sendThrough(MyFileManagerServer &server, const QString &name, const QByteArray &content)
    {
        // The spy exists before the transfer is prepared, so no result can be missed. A refused
        // write or a time-out returns an empty list, which callers detect by expecting three
        // values.
        QSignalSpy serverDone(&server, &MyFileManagerServer::finished);
        if (!server.write(name, content.size(), md5(content), QHostAddress::LocalHost))
            return {};
        // QBuffer needs a modifiable array, hence the copy. The client is declared after the
        // buffer it reads from and so is destroyed before it.
        QByteArray copy = content;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        MyFileManagerClient client(nullptr, server.getListeningPort());
        // The queued connection delivers the acceptance on a later turn of the event loop; a
        // direct one would call back into the client while it is still emitting newFrame.
        connect(&client, &MyFileManagerClient::newFrame, this,
                [&client](QSharedPointer<MyFrameDec>) { client.cb_treatFrame(moduleFrame(E::COACKN)); },
                Qt::QueuedConnection);
        client.startSend(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, kModule,
                         E::TXRX_NOADDR_SECURE, QUrl(QStringLiteral("ws://127.0.0.1")), name, &buffer);
        if (!serverDone.wait(20000))
            return {};
        // The values are the finish code, the file path and a bool.
        return serverDone.first();
    }

private slots:
    void writeChecks_data()
    {
        // For allowed, 0 means that allowFile is not called, 1 is not enough for writing, and 2
        // and 3 both get past the list, as the last two rows show by failing on size instead.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty name") << "" << 0 << qint64(5) << "No file name specified.";
        QTest::newRow("directory") << "sub/" << 2 << qint64(5) << "File to write is a directory, abort";
        QTest::newRow("not listed") << "other.oif" << 0 << qint64(5) << "File is not in whiteList for Writing";
        QTest::newRow("read only") << "dudeva.oif" << 1 << qint64(5) << "File is not in whiteList for Writing";
        // The path is passed to allowFile with write access, and must still be refused because it
        // leaves the data directory.
        QTest::newRow("outside the directory")
            << "../escape.oif" << 2 << qint64(5) << "File is not in whiteList for Writing";
        QTest::newRow("empty file") << "dudeva.oif" << 2 << qint64(0) << "Could not write empty file";
        // 2 to the power 60 bytes is more than a test machine can have free. The shift is done on
        // a qint64 because it would overflow an int.
        QTest::newRow("too big") << "dudeva.oif" << 3 << (qint64(1) << 60) << "Not enough space to store file";
    }
    void writeChecks()
    {
        QFETCH(QString, name);
        QFETCH(int, allowed);
        QFETCH(qint64, size);
        QFETCH(QString, warning);
        MyFileManagerServer server;
        makeServer(server);
        // An empty name stays empty; with the directory put in front it would test a directory
        // path instead.
        const QString full = name.isEmpty() ? QString() : m_dir.path() + QLatin1Char('/') + name;
        if (allowed)
            server.allowFile(full, allowed);
        LogCapture log;
        QVERIFY(!server.write(full, size, QByteArray(16, 'x'), QHostAddress::LocalHost));
        QVERIFY2(log.containsPart(warning), qPrintable(log.messages().join('|')));
        // Port 0 shows that a refused write leaves nothing listening.
        QCOMPARE(server.getListeningPort(), quint16(0));
    }

    void readChecks()
    {
        MyFileManagerServer server;
        makeServer(server);
        qint64 size = -1;
        QByteArray digest;
        MyFrameDecEnum::CONACK_Error error = MyFrameDecEnum::CONACK_Error(0);
        // Type 2 is rejected as a parameter, whereas type 0 is rejected for its file, so the two
        // calls must give different error codes.
        QVERIFY(!server.read(2, size, digest, &error));
        QCOMPARE(error, MyFrameDecEnum::ERRPARAM);
        QVERIFY(!server.read(0, size, digest, &error));
        QCOMPARE(error, MyFrameDecEnum::ERRNOPROGRAM);
        // Type 1 is served from logstatus.db. Creating it with no content reaches the length check
        // rather than the one for a missing file.
        QFile empty(m_dir.filePath(QStringLiteral("logstatus.db")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(!server.read(1, size, digest, &error));
        QCOMPARE(error, MyFrameDecEnum::ERRLENDATA);
        bool found = false;
        QCOMPARE(server.fileTypeOfPath(m_dir.path() + QDir::separator() + "logstatus.db", &found), quint8(1));
        QVERIFY(found);
        // found is still true from the call before, so this also checks that it is reset for an
        // unknown path.
        server.fileTypeOfPath(QStringLiteral("/etc/passwd"), &found);
        QVERIFY(!found);
    }

    void clientSendsToServer_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("checked");
        QTest::newRow("small") << 12345 << true;
        // The limit itself still belongs to the checked sizes; one byte more switches the digest
        // check off.
        QTest::newRow("largest checked") << int(MyFileManagerServer::kLargestCheckedFile) << true;
        QTest::newRow("first unchecked") << int(MyFileManagerServer::kLargestCheckedFile + 1) << false;
    }
    void clientSendsToServer()
    {
        QFETCH(int, size);
        QFETCH(bool, checked);
        MyFileManagerServer server;
        makeServer(server);
        const QString name = m_dir.filePath(QStringLiteral("dudeva.oif"));
        server.allowFile(name, 2);
        LogCapture log;
        const QByteArray content = pattern(size);
        const QVariantList done = sendThrough(server, name, content);
        QCOMPARE(done.size(), 3);
        QCOMPARE(done.at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
                 MyFileManagerServer::FinishOk);
        QCOMPARE(done.at(2).toBool(), true);
        // The warning must appear exactly when the digest is not checked. The content is compared
        // in both cases, so the unchecked row is still verified byte by byte.
        QCOMPARE(log.containsPart("MD5 checking disabled on big files"), !checked);
        QFile f(name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }

    // A transfer the module cannot listen for is refused, not accepted with
    // nobody on its port.
    void aTakenPortRefusesTheTransfer()
    {
        QTcpServer holder;
        // Listening on every address keeps the port taken whichever address the server tries to
        // bind.
        QVERIFY(holder.listen(QHostAddress::Any, 0));
        QFile stored(m_dir.filePath(QStringLiteral("logstatus.db")));
        QVERIFY(stored.open(QIODevice::WriteOnly));
        // The file needs some content, or read() would stop at the empty-file check and never try
        // to listen.
        stored.write("status");
        stored.close();
        MyFileManagerServer server;
        server.setDataDirectory(m_dir.path());
        server.setPort(holder.serverPort());
        const QString name = m_dir.filePath(QStringLiteral("incoming.bin"));
        server.allowFile(name, 2);

        LogCapture log;
        QVERIFY(!server.write(name, 10, QByteArray(16, 'x'), QHostAddress::LocalHost));
        QCOMPARE(server.getListeningPort(), quint16(0));
        qint64 size = -1;
        QByteArray digest;
        QVERIFY(!server.read(1, size, digest, nullptr, QHostAddress::LocalHost));
        // size started at -1, so the failed read() must have reset it.
        QCOMPARE(size, qint64(0));
        QVERIFY(digest.isEmpty());
        QCOMPARE(server.getListeningPort(), quint16(0));
        // One warning from write() and one from read().
        QCOMPARE(log.messages(QtWarningMsg).filter(QStringLiteral("Unable to listen for the file transfer")).size(), 2);
    }

    void serverServesClientRead()
    {
        // Three full chunks and a last one of 5 bytes cover both the repeated and the partial
        // case.
        const QByteArray content = pattern(3 * MyFileManagerServer::kServeChunk + 5);
        QFile stored(m_dir.filePath(QStringLiteral("logstatus.db")));
        QVERIFY(stored.open(QIODevice::WriteOnly));
        stored.write(content);
        stored.close();
        MyFileManagerServer server;
        makeServer(server);
        qint64 size = 0;
        QByteArray digest;
        QVERIFY(server.read(1, size, digest, nullptr, QHostAddress::LocalHost));
        QCOMPARE(size, qint64(content.size()));
        QCOMPARE(digest, md5(content));

        const QString local = m_dir.filePath(QStringLiteral("fetched.db"));
        MyFileManagerClient client(nullptr, server.getListeningPort());
        QSignalSpy done(&client, &MyFileManagerClient::finished);
        // Plays the module's answer to a read request. QDataStream puts a 4-byte length before a
        // QByteArray, so the data is 1 + 1 + 4 + (4 + 16) = 26 bytes, with integers in big-endian
        // order.
        connect(&client, &MyFileManagerClient::newFrame, this, [&](QSharedPointer<MyFrameDec>) {
            QByteArray data;
            QDataStream s(&data, QIODevice::WriteOnly);
            s << qint8(kModule >> 24) << qint8(12) << quint32(size) << digest;
            client.cb_treatFrame(moduleFrame(E::CODATA, data));
        }, Qt::QueuedConnection);
        // Each served message leaves as it is written, without waiting for
        // the acknowledgement of the one before.
        QList<int> lowDelay;
        // The option has to be sampled while the transfer runs, since the socket may be gone once
        // it is finished. The first progress signal that finds a connected socket fills the list
        // and later ones return at once.
        connect(&client, &MyFileManagerClient::progress, this, [&] {
            if (!lowDelay.isEmpty())
                return;
            for (QAbstractSocket *tcp : server.findChildren<QAbstractSocket *>())
                if (tcp->state() == QAbstractSocket::ConnectedState)
                    lowDelay << tcp->socketOption(QAbstractSocket::LowDelayOption).toInt();
        });
        QVERIFY(client.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_MASTER_LOG, local,
                                 E::TXRX_NOADDR_SECURE, kModule));
        QVERIFY(done.wait(10000));
        QCOMPARE(done.first().at(0).toBool(), true);
        // Without this check an empty list would pass the next one without any socket having been
        // looked at.
        QVERIFY(!lowDelay.isEmpty());
        QVERIFY2(!lowDelay.contains(0), qPrintable(QString::number(lowDelay.size())));
        QFile f(local);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }

    // Only the peer named at preparation is served; a second connection
    // while one is served is closed with 1008.
    void onlyTheExpectedPeer()
    {
        MyFileManagerServer server;
        makeServer(server);
        const QString name = m_dir.filePath(QStringLiteral("peer.oif"));
        server.allowFile(name, 2);
        QVERIFY(server.write(name, 10, md5("0123456789"), QHostAddress(QStringLiteral("127.0.0.2"))));
        QWebSocket stranger;
        QSignalSpy closed(&stranger, &QWebSocket::disconnected);
        stranger.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.getListeningPort())));
        QVERIFY(closed.wait(5000));
        QCOMPARE(stranger.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);

        // A separate server is used because the first one has been prepared for a peer that never
        // comes.
        MyFileManagerServer second;
        makeServer(second);
        second.allowFile(name, 2);
        QVERIFY(second.write(name, 10, md5("0123456789"), QHostAddress::LocalHost));
        const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(second.getListeningPort()));
        QWebSocket first, extra;
        QSignalSpy firstUp(&first, &QWebSocket::connected);
        first.open(url);
        QVERIFY(firstUp.wait(5000));
        // Lets the server take up the first connection, so that the next one is the surplus one.
        QTest::qWait(50);
        QSignalSpy extraClosed(&extra, &QWebSocket::disconnected);
        extra.open(url);
        QVERIFY(extraClosed.wait(5000));
        QCOMPARE(extra.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
        QCOMPARE(extra.closeReason(), QStringLiteral("Too much client connected"));
        QSignalSpy done(&second, &MyFileManagerServer::finished);
        // Exactly the 10 announced bytes, which completes the file and shows that turning the
        // extra client away did not disturb the transfer in progress.
        first.sendBinaryMessage("0123456789");
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
                 MyFileManagerServer::FinishOk);
    }

    void timeouts()
    {
        MyFileManagerServer server;
        makeServer(server);
        // The first value limits the wait for a client, the second the wait for data once one is
        // connected.
        server.setTimeouts(150, 150);
        const QString name = m_dir.filePath(QStringLiteral("late.oif"));
        server.allowFile(name, 2);
        QSignalSpy done(&server, &MyFileManagerServer::finished);
        // A null address names no particular peer, so the loopback client further down is let in.
        QVERIFY(server.write(name, 10, md5("0123456789"), QHostAddress()));
        QVERIFY(done.wait(3000));
        QCOMPARE(done.first().at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
                 MyFileManagerServer::FinishNoClient);
        // Twice the time-out, long enough for a second finished signal to show up.
        QTest::qWait(300);
        QCOMPARE(done.size(), 1);

        // Emptied so that first() below refers to the second transfer. Preparing it on the same
        // server also shows that a time-out leaves the server usable.
        done.clear();
        QVERIFY(server.write(name, 10, md5("0123456789"), QHostAddress()));
        QWebSocket slow;
        QSignalSpy up(&slow, &QWebSocket::connected);
        slow.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.getListeningPort())));
        QVERIFY(up.wait(3000));
        // Half of the 10 announced bytes: the reception has begun but cannot complete, so the data
        // time-out must end it.
        slow.sendBinaryMessage("01234");
        QVERIFY(done.wait(3000));
        QCOMPARE(done.first().at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
                 MyFileManagerServer::FinishNoData);
    }
    // A transfer prepared while a reception still waits for its data is the
    // only one left: the reception's inactivity time-out, due while the new
    // transfer waits for its requester, ends nothing, and the new file
    // arrives whole.
    void aNewTransferOutlivesTheOldReception()
    {
        MyFileManagerServer server;
        makeServer(server);
        const int noData = 150;
        // A wait of 60 s for the client rules out that time-out, leaving the 150 ms one for data
        // as the one that could end a transfer early.
        server.setTimeouts(60000, noData);
        const QString first = m_dir.filePath(QStringLiteral("cut.oif"));
        const QString second = m_dir.filePath(QStringLiteral("next.oif"));
        server.allowFile(first, 2);
        server.allowFile(second, 2);
        QSignalSpy done(&server, &MyFileManagerServer::finished);
        QVERIFY(server.write(first, 10, md5("0123456789"), QHostAddress()));
        QWebSocket old;
        QSignalSpy oldUp(&old, &QWebSocket::connected);
        old.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.getListeningPort())));
        QVERIFY(oldUp.wait(3000));
        // the reception has begun once its file is open (and empty)
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(first); }, 3000));
        old.sendBinaryMessage("01234");

        const QByteArray content = pattern(3000);
        // Replaces the reception in progress, which has 5 of its 10 bytes and whose client is
        // still connected.
        QVERIFY(server.write(second, content.size(), md5(content), QHostAddress()));
        // a timer started after the old one with a longer interval fires
        // after it: the old time-out has come and gone by then
        QTimer later;
        later.setSingleShot(true);
        QSignalSpy passed(&later, &QTimer::timeout);
        // 3 * 150 = 450 ms, counted from after the old reception received its bytes.
        later.start(3 * noData);
        QVERIFY(passed.wait(3000));
        // value(0) gives a default on an empty list, where first() would not be allowed, so the
        // message can be built in the passing case too.
        QVERIFY2(done.isEmpty(), qPrintable(QString::number(done.value(0).value(0).toInt())));
        QVERIFY(server.getListeningPort() != 0);

        QWebSocket next;
        QSignalSpy nextUp(&next, &QWebSocket::connected);
        next.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(server.getListeningPort())));
        QVERIFY(nextUp.wait(3000));
        next.sendBinaryMessage(content);
        QVERIFY(done.wait(3000));
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
                 MyFileManagerServer::FinishOk);
        // The path proves that the single result belongs to the new transfer and not to the
        // abandoned one.
        QCOMPARE(done.first().at(1).toString(), second);
        QFile written(second);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), content);
    }
};

// Provides an event loop without a GUI, which the sockets and timers need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestMyFileManagerServer)
#include "tst_myfilemanagerserver.moc"
