// The file transfer end to end: the client's control frames go through the
// engine and the simulated master to an IP module, whose file manager takes
// or serves the bytes on its data channel.
#include "testports.h"
#include "enginetestfixture.h"
#include "logcapture.h"
#include "myfilemanagerclient.h"
#include "simfilemodule.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QTcpServer>

using E = MyFrameDecEnum;

namespace {

constexpr quint32 kIpModule = 0x54000070;

QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 31 + i / 97) & 0xFF);
    return b;
}

// A port nobody listens on right now, for the module's data channel.
quint16 freePort()
{
    return TestPorts::reserve();
}

} // namespace

class TestEngineFileTransfer : public QObject {
    Q_OBJECT

    // Wires one client to the engine as the transfer dialogs do. The client
    // resends its requests itself, so the engine sends each once.
    static void wire(MyFileManagerClient &client, MyTreatComPc &engine)
    {
        QObject::connect(&engine, &MyTreatComPc::transfertFrame, &client,
                         QOverload<MyFrameDec>::of(&MyFileManagerClient::cb_treatFrame));
        QObject::connect(&client, &MyFileManagerClient::newFrame, &engine, [&engine](QSharedPointer<MyFrameDec> f) {
            engine.sendFrame(*f, MyTreatComPc::retryParams());
        });
    }

private slots:
    // what a test released with deleteLater() goes before the next test, not never
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void sendThenReadBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("white-listed") << "dudeva.oif" << true;
        QTest::newRow("not white-listed") << "other.oif" << false;
    }
    void sendThenReadBack()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        LogCapture log;
        EngineFixture f;
        QTemporaryDir data;
        const quint16 port = freePort();
        auto *module = new SimFileModule(kIpModule, data.path(), port);
        module->allowWrite(QStringLiteral("dudeva.oif"));
        f.master().addModule(module);
        QVERIFY(f.connect());

        const QByteArray content = pattern(3 * MyFileManagerClient::kSendChunk + 17);
        QByteArray copy = content;
        QBuffer buffer(&copy);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        {
            MyFileManagerClient sender(nullptr, port);
            wire(sender, f.engine());
            QSignalSpy sent(&sender, &MyFileManagerClient::finished);
            QSignalSpy stored(&module->server(), &MyFileManagerServer::finished);
            QVERIFY(sender.startSend(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION,
                                     kIpModule, E::TXRX_NOADDR_SECURE, QUrl(QStringLiteral("ws://127.0.0.1")), name,
                                     &buffer));
            if (!accepted) {
                QVERIFY(sent.wait(10000));
                QCOMPARE(sent.first().at(0).toBool(), false);
                QCOMPARE(module->refusals(), 1);
                QVERIFY(!QFile::exists(data.filePath(name)));
                return;
            }
            QVERIFY(stored.wait(20000));
            QCOMPARE(stored.first().at(0).value<MyFileManagerServer::MyFileManagerServerFinishCode>(),
                     MyFileManagerServer::FinishOk);
            QTRY_COMPARE(sent.size(), 1);
            QCOMPARE(sent.first().at(0).toBool(), true);
        }
        QFile written(data.filePath(name));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), content);

        // The same file comes back as the installation the module holds.
        const QString local = f.home() + QStringLiteral("/fetched.oif");
        MyFileManagerClient reader(nullptr, port);
        wire(reader, f.engine());
        QSignalSpy read(&reader, &MyFileManagerClient::finished);
        QVERIFY(reader.startRead(QUrl(QStringLiteral("wss://127.0.0.1:17483")), E::FILE_INSTALLATION, local,
                                 E::TXRX_NOADDR_SECURE, kIpModule));
        QVERIFY(read.wait(20000));
        QCOMPARE(read.first().at(0).toBool(), true);
        QFile fetched(local);
        QVERIFY(fetched.open(QIODevice::ReadOnly));
        QCOMPARE(fetched.readAll(), content);
    }
};

QTEST_GUILESS_MAIN(TestEngineFileTransfer)
#include "tst_enginefiletransfer.moc"
