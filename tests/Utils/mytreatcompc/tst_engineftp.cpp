#include <QTcpServer>
#include <QtTest>

#include "testports.h"
#include "ModuleObj/myhuv02module.h"
#include "ModuleObj/qdimmodule.h"
#include "enginetestfixture.h"
#include "logcapture.h"
#include "myframeconstants.h"
#include "simftpserver.h"
#include "oiftestaccess.h"

using E = MyFrameDecEnum;

namespace {
constexpr quint32 kGateway = 0x52000005; // type 82 keeps its files under /public/
}

// The upload to an IP module: the bus tells where the module is, anonymous
// FTP carries the file (Debian's pyftpdlib on 127.0.0.1).
class TestEngineFtp : public QObject {
    Q_OBJECT
private slots:
    void uploadUrl_data();
    void uploadUrl();
    void uploadOk();
    void addressAnswers_data();
    void addressAnswers();
    void notOnTheLan();
    void notAnIpModule();
    void unreadableFile();
    void serverRefusesTheFile();
    void serverUnreachable();
    void abortedUploadLeavesTheNextOneAlone();

private:
    struct Run {
        int status = -1;
        QStringList infos;
        QStringList log;
    };
    // One upload of `content` as "os.bin"; the module answers its address
    // with `ethAnswer` when given.
    static Run upload(const QByteArray &ethAnswer, bool lan, const QString &filePath, quint16 ftpPort,
                      const QByteArray &content = QByteArray(), bool ipModule = true);
};

void TestEngineFtp::uploadUrl_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::newRow("touch screen 85") << 85 << "ftp://anonymous:@10.0.0.7/public/os.bin";
    QTest::newRow("module 92") << 92 << "ftp://anonymous:@10.0.0.7/os.bin";
}

void TestEngineFtp::uploadUrl()
{
    QFETCH(int, type);
    QFETCH(QString, url);
    QCOMPARE(MyTreatComPc::ftpUploadUrl(quint8(type), QHostAddress("10.0.0.7"), "os.bin").toString(), url);
}

TestEngineFtp::Run TestEngineFtp::upload(const QByteArray &ethAnswer, bool lan, const QString &filePath,
                                         quint16 ftpPort, const QByteArray &content, bool ipModule)
{
    Run run;
    EngineFixture f;
    if (!f.connect())
        return run;
    SimBusModule *sim = f.addSimModule(kGateway, 2);
    sim->lanConnected = lan;
    sim->ethAnswerOverride = ethAnswer;
    LocalObjects local;
    MyHuv02Module &gateway = local.make<MyHuv02Module>(kGateway, QVersionNumber(2));
    QDimModule &dimmer = local.make<QDimModule>(kGateway, QVersionNumber(2)); // a bus module without network interface
    QBaseModule &module = ipModule ? static_cast<QBaseModule &>(gateway) : dimmer;
    f.engine().setFtpPort(ftpPort);
    QFile file(filePath);
    if (!content.isEmpty()) {
        QFile out(filePath);
        out.open(QIODevice::WriteOnly);
        out.write(content);
    }
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    QObject::connect(&f.engine(), &MyTreatComPc::taskInfo,
                     [&](const QString &text, MyTreatComPc::EnumSubTask, int, MyTreatComPc::ComError) {
                         run.infos << text;
                     });
    LogCapture log;
    if (f.engine().subTask_SendOkvoOSFile(&module, &file, {QString(), QStringLiteral("os.bin")})
        != MyTreatComPc::NoError)
        return run;
    run.status = EngineFixture::waitEnd(ends, 20000);
    run.log = log.messages();
    if (run.status == MyTreatComPc::TaskOk && !gateway.isLanConnected())
        run.status = -2;
    return run;
}

void TestEngineFtp::uploadOk()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir("public"));
    SimFtpServer server;
    QVERIFY(server.start(root.path()));
    QTemporaryDir src;
    QByteArray content(200 * 1024, Qt::Uninitialized);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7);
    const Run run = upload(QByteArray(), true, src.filePath("image.bin"), server.port(), content);
    QCOMPARE(run.status, int(MyTreatComPc::TaskOk));
    QFile uploaded(root.filePath("public/os.bin"));
    QVERIFY(uploaded.open(QIODevice::ReadOnly));
    QCOMPARE(uploaded.readAll(), content);
    // the anonymous login part of the URL stays out of the log
    QVERIFY(run.log.filter("anonymous").isEmpty());
    QVERIFY(!run.log.filter("ftpUploadFinish").isEmpty());
}

void TestEngineFtp::addressAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text"); // a taskInfo text that must come, or a log line
    const QByteArray loopback = QByteArray::fromHex("7F000001");
    QTest::newRow("flags 0x80 is IPv4, no netmask") << QByteArray::fromHex("0380") + loopback << 0 << QString();
    QTest::newRow("flags 0x02 refused") << QByteArray::fromHex("0302") + loopback << 1 << "Only IPv4 handled";
    QTest::newRow("null address") << QByteArray::fromHex("030100000000") << 1 << QString();
    QTest::newRow("no interface reaches it") << QByteArray::fromHex("0301CB007105FFFFFF00") << 1
                                             << "No network interface can reach the module at address "
                                                "203.0.113.5/255.255.255.0 !";
    // an answer too short to hold the address moves nothing on, and the
    // request's tries run out instead of the upload waiting for ever
    QTest::newRow("address cut short") << QByteArray::fromHex("0301") + loopback.left(3) << 2 << QString();
    QTest::newRow("guard word instead of an address")
        << QByteArray(1, '\x03') + MyFrameConstants::guardWord() + QByteArray(4, '\0') << 1
        << "The module did not give its network address !";
}

void TestEngineFtp::addressAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(int, status);
    QFETCH(QString, text);
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkdir("public"));
    SimFtpServer server;
    QVERIFY(server.start(root.path()));
    QTemporaryDir src;
    const Run run = upload(answer, true, src.filePath("image.bin"), server.port(), "operating system");
    QVERIFY2(run.status == status, qPrintable(run.infos.join('\n') + run.log.join('\n')));
    if (!text.isEmpty())
        QVERIFY2(run.infos.contains(text) || run.log.filter(text).size() > 0,
                 qPrintable(run.infos.join('\n') + run.log.join('\n')));
    if (status == 0)
        QVERIFY(QFileInfo::exists(root.filePath("public/os.bin")));
}

void TestEngineFtp::notOnTheLan()
{
    QTemporaryDir src;
    const Run run = upload(QByteArray(), false, src.filePath("image.bin"), 21, "x");
    QCOMPARE(run.status, int(MyTreatComPc::TaskError));
    QCOMPARE(run.infos, QStringList{"Not connected to LAN !"});
}

void TestEngineFtp::notAnIpModule()
{
    QTemporaryDir src;
    const Run run = upload(QByteArray(), true, src.filePath("image.bin"), 21, "x", false);
    QCOMPARE(run.status, int(MyTreatComPc::TaskError));
    QVERIFY(!run.log.filter("is not an Ethernet module").isEmpty());
}

void TestEngineFtp::unreadableFile()
{
    const Run run = upload(QByteArray(), true, "/nonexistent/image.bin", 21);
    QCOMPARE(run.status, int(MyTreatComPc::TaskError));
    QCOMPARE(run.infos, QStringList{"Unable to read the file /nonexistent/image.bin !"});
}

void TestEngineFtp::serverRefusesTheFile()
{
    // no /public/ folder on the server: the transfer fails, and neither the
    // log nor the text shown carries the login part of the address
    QTemporaryDir root;
    SimFtpServer server;
    QVERIFY(server.start(root.path()));
    QTemporaryDir src;
    const Run run = upload(QByteArray(), true, src.filePath("image.bin"), server.port(), "x");
    QCOMPARE(run.status, int(MyTreatComPc::TaskError));
    QCOMPARE(run.infos.size(), 1);
    QVERIFY(run.infos.first().contains("/public/os.bin"));
    QVERIFY(!run.infos.first().contains("anonymous"));
    QVERIFY(run.log.filter("anonymous").isEmpty());
    // masking the login asks Qt for nothing it refuses
    QVERIFY2(run.log.filter("not permitted").isEmpty(), qPrintable(run.log.join('\n')));
}

void TestEngineFtp::serverUnreachable()
{
    // a port nothing listens on: the network error ends the upload
    const quint16 port = TestPorts::reserve();
    QVERIFY(port != 0);
    QTemporaryDir src;
    const Run run = upload(QByteArray(), true, src.filePath("image.bin"), port, "x");
    QCOMPARE(run.status, int(MyTreatComPc::TaskError));
    QCOMPARE(run.infos.size(), 1);
    QVERIFY(!run.log.filter("Error occurs").isEmpty());
}

void TestEngineFtp::abortedUploadLeavesTheNextOneAlone()
{
    // a server that takes the connections and never greets: each upload
    // stays under way until its connection goes
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> connections;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = silent.nextPendingConnection())
            connections.append(s);
    });
    EngineFixture f;
    QVERIFY(f.connect());
    f.addSimModule(kGateway, 2)->lanConnected = true;
    LocalModule<MyHuv02Module> gatewayHeld(kGateway, QVersionNumber(2));
    MyHuv02Module &gateway = *gatewayHeld;
    f.engine().setFtpPort(silent.serverPort());
    QTemporaryDir src;
    const QString path = src.filePath("image.bin");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(64 * 1024, 'x'));
    }
    QSignalSpy ends(&f.engine(), &MyTreatComPc::endofSubTask);
    LogCapture log;
    QScopedPointer<QFile> first(new QFile(path));
    QCOMPARE(f.engine().subTask_SendOkvoOSFile(&gateway, first.data(), {QString(), QStringLiteral("os.bin")}),
             MyTreatComPc::NoError);
    QTRY_COMPARE_WITH_TIMEOUT(connections.size(), 1, 10000);
    QCOMPARE(f.engine().abortSubTask(), MyTreatComPc::NoError);
    QCOMPARE(ends.size(), 1);
    // the caller lets go of the aborted upload's file and starts again
    first.reset();
    QFile second(path);
    QCOMPARE(f.engine().subTask_SendOkvoOSFile(&gateway, &second, {QString(), QStringLiteral("os.bin")}),
             MyTreatComPc::NoError);
    QTRY_VERIFY_WITH_TIMEOUT(connections.size() >= 2, 10000);
    // the server turns the aborted upload down: that ends nothing of the new one
    connections.first()->write("220 ready\r\n530 not logged in\r\n");
    QTest::qWait(1500);
    QCOMPARE(ends.size(), 1);
    QCOMPARE(f.engine().getCurrentSubTask(), MyTreatComPc::SubTaskSendOkvoOs);
    QVERIFY(second.isOpen());
    // the abort stopped the first transfer: its connection is gone
    QCOMPARE(connections.first()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(f.engine().abortSubTask(), MyTreatComPc::NoError);
}

QTEST_GUILESS_MAIN(TestEngineFtp)
#include "tst_engineftp.moc"
