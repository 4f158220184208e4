#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include "logcapture.h"
#include "mymarkdownviewer.h"
#include "myupdatermodel.h"
#include "myupdaterwindow.h"

// An HTTPS peer on 127.0.0.1 with a certificate made for the test: it answers
// GET requests from a table of paths.
class HttpsPeer : public QTcpServer {
public:
    QSslCertificate certificate;
    QSslKey key;
    QHash<QString, QByteArray> pages;
    QStringList requested;

    bool make(const QString &dir)
    {
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                  "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                  dir + "/key.pem", "-out", dir + "/cert.pem"});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return false;
        QFile c(dir + "/cert.pem"), k(dir + "/key.pem");
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
            return false;
        certificate = QSslCertificate(&c, QSsl::Pem);
        key = QSslKey(&k, QSsl::Rsa, QSsl::Pem);
        return !certificate.isNull() && !key.isNull() && listen(QHostAddress::LocalHost);
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        socket->setLocalCertificate(certificate);
        socket->setPrivateKey(key);
        connect(socket, &QSslSocket::readyRead, socket, [this, socket]() {
            const QByteArray request = socket->readAll();
            const QString path = QString::fromLatin1(request.split(' ').value(1));
            requested << path;
            const bool found = pages.contains(path);
            const QByteArray body = pages.value(path);
            socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                          + QByteArray("Content-Length: ") + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        socket->startServerEncryption();
    }
};

class TestMyUpdater : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void verdict_data();
    void verdict();
    void placeholdersAndMissingEntries();
    void newerVersionFromTheService();
    void startupModeClosesWhenNothingNew();
    void changelogIsFetchedAndRenderedWithoutRawHtml();
    void onlyHttpsLinksAreFollowed();
    void untrustedCertificateIsAnError();

private:
    static QByteArray document(const QString &current, const QString &changelog = QString());
    QTemporaryDir m_dir;
    HttpsPeer m_peer;
};

QByteArray TestMyUpdater::document(const QString &current, const QString &changelog)
{
    return QStringLiteral("{\"newgen\":{\"windows\":{\"current\":\"%1\",\"url\":\"https://dl.example/b-%%VERSION%%.exe\","
                          "\"changelog\":\"%2\"}}}")
        .arg(current, changelog)
        .toUtf8();
}

void TestMyUpdater::initTestCase()
{
    QVERIFY(m_peer.make(m_dir.path()));
    MyUpdaterWindow::setServiceUrl(QUrl(QString("https://127.0.0.1:%1").arg(m_peer.serverPort())));
    MyUpdaterWindow::setExtraCaCertificates({m_peer.certificate});
}

void TestMyUpdater::cleanup()
{
    m_peer.pages.clear();
    m_peer.requested.clear();
}

void TestMyUpdater::verdict_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("newer");
    QTest::newRow("same") << "20.16.0" << "20.16.0" << false;
    QTest::newRow("newer") << "20.17.1" << "20.17.1" << true;
    QTest::newRow("shorter is older") << "20.16" << "20.16" << false;
    QTest::newRow("suffix ignored") << "21.0.0-beta" << "21.0.0" << true;
    QTest::newRow("unreadable") << "beta" << "" << false;
}

void TestMyUpdater::verdict()
{
    QFETCH(QString, current);
    QFETCH(QString, latest);
    QFETCH(bool, newer);
    MyUpdaterModel model(QVersionNumber(20, 16, 0));
    model.parseVersionDocument(document(current), "newgen", "windows");
    QCOMPARE(model.getLatestVersion().toString(), latest);
    QCOMPARE(model.isNewer(), newer);
    QCOMPARE(model.getSummary(), newer ? QString("<font color=green>There is a new version available.</font>")
                                       : QString("You are running the latest version."));
}

void TestMyUpdater::placeholdersAndMissingEntries()
{
    MyUpdaterModel model(QVersionNumber(20, 16, 0));
    model.parseVersionDocument(document("20.17.1", "https://s.example/%%BRANCH%%/changes.md") + QByteArray(1, '\0')
                                   + "garbage",
                               "newgen", "windows");
    QCOMPARE(model.getDownloadUrl(), QUrl("https://dl.example/b-20.17.1.exe"));
    QCOMPARE(model.getChangelogUrl(), QUrl("https://s.example/newgen/changes.md"));
    MyUpdaterModel other(QVersionNumber(20, 16, 0));
    other.parseVersionDocument(document("20.17.1"), "oldgen", "windows");
    QVERIFY(other.getLatestVersion().isNull());
    QVERIFY(!other.isNewer());
}

void TestMyUpdater::newerVersionFromTheService()
{
    LogCapture log;
    m_peer.pages["/share/soft-brisalto/brisalto-version.json"] = document("20.17.1");
    MyUpdaterWindow window(nullptr, QVersionNumber(20, 16, 0), "newgen", false);
    QSignalSpy announced(&window, &MyUpdaterWindow::newSummarizedInfo);
    QTRY_VERIFY_WITH_TIMEOUT(!window.latestVersionText().isEmpty(), 10000);
    QCOMPARE(window.currentVersionText(), QString("20.16.0"));
    QCOMPARE(window.latestVersionText(), QString("<font color=green>20.17.1</font>"));
    QVERIFY(window.downloadText().contains("https://dl.example/b-20.17.1.exe"));
    QCOMPARE(announced.size(), 1);
}

void TestMyUpdater::startupModeClosesWhenNothingNew()
{
    LogCapture log;
    m_peer.pages["/share/soft-brisalto/brisalto-version.json"] = document("20.16.0");
    MyUpdaterWindow window(nullptr, QVersionNumber(20, 16, 0), "newgen", true);
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
    QCOMPARE(window.latestVersionText(), QString("20.16.0"));
}

void TestMyUpdater::changelogIsFetchedAndRenderedWithoutRawHtml()
{
    LogCapture log;
    const QString base = MyUpdaterWindow::serviceUrl().toString();
    m_peer.pages["/share/soft-brisalto/brisalto-version.json"] = document("20.17.1", base + "/%%BRANCH%%/changes.md");
    m_peer.pages["/newgen/changes.md"] = "# Changes\n\n<script>alert(1)</script>\n\n* fixed\n";
    MyUpdaterWindow window(nullptr, QVersionNumber(20, 16, 0), "newgen", false);
    QString shown;
    window.showMarkdown = [&shown](const QString &path) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        shown = MyMarkdownViewer::toHtml(f.readAll());
    };
    QTRY_VERIFY_WITH_TIMEOUT(window.latestVersionText().contains("View changelog"), 10000);
    window.on_labelLatestVersion_linkActivated(base + "/newgen/changes.md");
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
    QVERIFY(shown.contains("<h1>Changes</h1>"));
    QVERIFY(shown.contains("<li>fixed</li>"));
    QVERIFY(!shown.contains("<script>"));
}

void TestMyUpdater::onlyHttpsLinksAreFollowed()
{
    LogCapture log;
    m_peer.pages["/share/soft-brisalto/brisalto-version.json"] = document("20.16.0");
    MyUpdaterWindow window(nullptr, QVersionNumber(20, 16, 0), "newgen", false);
    QTRY_VERIFY_WITH_TIMEOUT(!window.latestVersionText().isEmpty(), 10000);
    bool shown = false;
    window.showMarkdown = [&shown](const QString &) { shown = true; };
    const int before = m_peer.requested.size();
    window.on_labelLatestVersion_linkActivated(QString("http://127.0.0.1:%1/x.md").arg(m_peer.serverPort()));
    window.on_labelLatestVersion_linkActivated(QUrl::fromLocalFile(m_dir.filePath("cert.pem")).toString());
    QTest::qWait(300);
    QCOMPARE(m_peer.requested.size(), before);
    QVERIFY(!shown);
}

void TestMyUpdater::untrustedCertificateIsAnError()
{
    LogCapture log;
    MyUpdaterWindow::setExtraCaCertificates({});
    m_peer.pages["/share/soft-brisalto/brisalto-version.json"] = document("20.17.1");
    MyUpdaterWindow window(nullptr, QVersionNumber(20, 16, 0), "newgen", false);
    QTRY_VERIFY_WITH_TIMEOUT(window.notificationText().startsWith("<font color=red>"), 10000);
    QCOMPARE(window.currentVersionText(), QString("20.16.0"));
    QVERIFY(window.latestVersionText().isEmpty());
    MyUpdaterWindow::setExtraCaCertificates({m_peer.certificate});
}

QTEST_MAIN(TestMyUpdater)
#include "tst_myupdater.moc"
