#include <QtTest>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include "logcapture.h"
#include "myovcomdevice.h"
#include "qinisettings.h"

namespace {

const QString kSecrets = QStringLiteral("org.freedesktop.secrets");
const QString kFallback = QStringLiteral("kept for this run only");

MyOvComDevice port(const QString &url, const QString &alias)
{
    MyOvComDevice device;
    device.setModType(MyOvComDevice::MODOHUV04);
    device.setUrl(QUrl(url), true);
    device.setAlias(alias);
    return device;
}

QString passwordOf(const QList<MyOvComDevice> &ports, const QString &alias)
{
    for (const MyOvComDevice &p : ports)
        if (p.getAlias() == alias)
            return p.getUrl(false).password(QUrl::FullyDecoded);
    return QStringLiteral("<no port %1>").arg(alias);
}

// Every file below `dir` that holds `text` as it stands.
QStringList filesHolding(const QString &dir, const QByteArray &text)
{
    QStringList found;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            found.append(file.fileName());
    }
    return found;
}

} // namespace

// The custom ports' passwords in a real Secret Service: a keyring daemon on a
// session bus of the test's own (no service is started on demand there), with
// a home, data and runtime directories of its own, both ended by the test.
class TestMyPortPasswordStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void savedPasswordsComeBackInTheNextRun();
    void changedAndRemovedPasswordsLeaveTheStore();
    // ends the keyring daemon: last
    void aStoreThatStopsAnsweringKeepsThePasswordsForTheRun();

private:
    bool defaultCollectionReady();
    void endProcess(QProcess &process);

    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
};

void TestMyPortPasswordStore::initTestCase()
{
    const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyringDaemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (busDaemon.isEmpty() || keyringDaemon.isEmpty())
        QSKIP("dbus-daemon or gnome-keyring-daemon is not installed (scripts/setup-debian.sh installs them)");
    QVERIFY(m_home.isValid());
    const QString home = m_home.path();
    for (const char *dir : {"run", "services", "data", "config", "cache"})
        QVERIFY(QDir(home).mkpath(dir));
    QVERIFY(QFile::setPermissions(home + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner));

    QFile config(home + "/bus.conf");
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral(
                     "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:path=%1/run/bus</listen>"
                     "<auth>EXTERNAL</auth><servicedir>%1/services</servicedir>"
                     "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                     "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                     .arg(home)
                     .toUtf8());
    config.close();

    // The program finds the desktop's store by these, as in a session.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QList<QPair<QString, QString>> session{{"HOME", home},
                                                 {"XDG_RUNTIME_DIR", home + "/run"},
                                                 {"XDG_DATA_HOME", home + "/data"},
                                                 {"XDG_CONFIG_HOME", home + "/config"},
                                                 {"XDG_CACHE_HOME", home + "/cache"},
                                                 {"XDG_DOCUMENTS_DIR", home + "/Documents"}};
    for (const auto &variable : session) {
        env.insert(variable.first, variable.second);
        qputenv(variable.first.toLocal8Bit(), variable.second.toLocal8Bit());
    }
    for (const char *desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
                                "GNOME_DESKTOP_SESSION_ID", "DISPLAY"}) {
        env.remove(desktop);
        qunsetenv(desktop);
    }

    m_bus.setProcessEnvironment(env);
    m_bus.setProcessChannelMode(QProcess::SeparateChannels);
    m_bus.start(busDaemon, {"--config-file=" + config.fileName(), "--nofork", "--print-address=1"});
    QVERIFY2(m_bus.waitForStarted(10000), qPrintable(m_bus.errorString()));
    while (!m_bus.canReadLine())
        QVERIFY2(m_bus.waitForReadyRead(10000), "the session bus gave no address");
    m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_address.isEmpty());
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());

    // A login keyring made and unlocked with the password on the input.
    m_keyring.setProcessEnvironment(env);
    m_keyring.start(keyringDaemon, {"--foreground", "--unlock", "--components=secrets"});
    QVERIFY2(m_keyring.waitForStarted(10000), qPrintable(m_keyring.errorString()));
    m_keyring.write("keyring of the test");
    m_keyring.closeWriteChannel();
    QTRY_VERIFY_WITH_TIMEOUT(defaultCollectionReady(), 20000);
}

bool TestMyPortPasswordStore::defaultCollectionReady()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("test-check"));
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kSecrets))
        return false;
    QDBusInterface service(kSecrets, QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("org.freedesktop.Secret.Service"), bus);
    const QDBusReply<QDBusObjectPath> alias = service.call(QStringLiteral("ReadAlias"), QStringLiteral("default"));
    return alias.isValid() && alias.value().path() != QLatin1String("/");
}

void TestMyPortPasswordStore::endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(10000);
    }
}

void TestMyPortPasswordStore::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("test-check"));
    endProcess(m_keyring);
    endProcess(m_bus);
}

// Each test starts from an empty list, in the file and in the store.
void TestMyPortPasswordStore::init()
{
    QDir(m_home.path() + "/Documents").removeRecursively();
    QIniSettings settings;
    settings.setCustomComPortList({});
}

// Two ports of one master with their own logins: each gets its password back
// from the store in a new settings object, as in the program's next run; the
// password is nowhere in the home in plain text, and never in the log.
void TestMyPortPasswordStore::savedPasswordsComeBackInTheNextRun()
{
    LogCapture log;
    {
        QIniSettings settings;
        settings.setCustomComPortList({port("wss://installer:p4ss%20w%3Ard@10.0.0.5:443", "Flat 3"),
                                       port("wss://installer:0ther-p4ss@10.0.0.5:443", "Flat 4"),
                                       port("udp://10.0.0.6:17481", "Shed")});
    }
    {
        QIniSettings next;
        const QList<MyOvComDevice> ports = next.getCustomComPortList();
        QCOMPARE(ports.size(), 3);
        QCOMPARE(passwordOf(ports, "Flat 3"), QStringLiteral("p4ss w:rd"));
        QCOMPARE(passwordOf(ports, "Flat 4"), QStringLiteral("0ther-p4ss"));
        QCOMPARE(passwordOf(ports, "Shed"), QString());
        QCOMPARE(ports.at(0).getUrl(false).userName(), QStringLiteral("installer"));
    }
    QCOMPARE(filesHolding(m_home.path(), "p4ss"), QStringList());
    QVERIFY(!log.containsPart("p4ss"));
    QVERIFY(!log.containsPart(kFallback));
}

// A password changed or cleared in the list is changed or gone in the store;
// a port removed takes its password along, so the same port added again
// without one does not get the old one back.
void TestMyPortPasswordStore::changedAndRemovedPasswordsLeaveTheStore()
{
    const QString url = QStringLiteral("wss://admin:first@10.0.0.9:17481");
    {
        QIniSettings settings;
        settings.setCustomComPortList({port(url, "Home"), port("wss://admin:kept@10.0.0.8:17481", "Office")});
    }
    {
        QIniSettings settings;
        QList<MyOvComDevice> ports = settings.getCustomComPortList();
        QCOMPARE(passwordOf(ports, "Home"), QStringLiteral("first"));
        QUrl changed = ports.at(0).getUrl(false);
        changed.setPassword(QStringLiteral("second"));
        ports[0].setUrl(changed, true);
        settings.setCustomComPortList(ports);
    }
    {
        QIniSettings settings;
        QList<MyOvComDevice> ports = settings.getCustomComPortList();
        QCOMPARE(passwordOf(ports, "Home"), QStringLiteral("second"));
        QCOMPARE(passwordOf(ports, "Office"), QStringLiteral("kept"));
        QUrl cleared = ports.at(0).getUrl(false);
        cleared.setPassword(QString());
        ports[0].setUrl(cleared, true);
        settings.setCustomComPortList(ports);
    }
    {
        QIniSettings settings;
        QCOMPARE(passwordOf(settings.getCustomComPortList(), "Home"), QString());
        QCOMPARE(passwordOf(settings.getCustomComPortList(), "Office"), QStringLiteral("kept"));
        settings.setCustomComPortList({});
    }
    {
        QIniSettings settings;
        settings.setCustomComPortList({port("wss://admin@10.0.0.8:17481", "Office")});
    }
    QIniSettings settings;
    QCOMPARE(passwordOf(settings.getCustomComPortList(), "Office"), QString());
}

// The daemon ends while the program runs: the next save is kept for the run
// and said once in the log; the next run finds no password.
void TestMyPortPasswordStore::aStoreThatStopsAnsweringKeepsThePasswordsForTheRun()
{
    LogCapture log;
    {
        QIniSettings settings;
        settings.setCustomComPortList({port("wss://admin:before@10.0.0.9:17481", "Home")});
        QCOMPARE(passwordOf(settings.getCustomComPortList(), "Home"), QStringLiteral("before"));
        endProcess(m_keyring);
        settings.setCustomComPortList({port("wss://admin:s3cret-after@10.0.0.9:17481", "Home")});
        QTRY_COMPARE_WITH_TIMEOUT(log.messages(QtWarningMsg).filter(kFallback).size(), 1, 20000);
        settings.setCustomComPortList({port("wss://admin:s3cret-later@10.0.0.9:17481", "Home")});
        QCOMPARE(passwordOf(settings.getCustomComPortList(), "Home"), QStringLiteral("s3cret-later"));
        QCOMPARE(log.messages(QtWarningMsg).filter(kFallback).size(), 1);
    }
    QIniSettings next;
    QCOMPARE(passwordOf(next.getCustomComPortList(), "Home"), QString());
    QVERIFY(!log.containsPart("s3cret-after"));
    QVERIFY(!log.containsPart("s3cret-later"));
}

QTEST_GUILESS_MAIN(TestMyPortPasswordStore)
#include "tst_myportpasswordstore.moc"
