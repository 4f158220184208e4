// The settings file as the program reads it at start, whatever a hand or an
// older version wrote into it: it reads without a crash, and no address it
// gives back, the last master's or a custom port's, keeps a password.
#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "myovcomdevice.h"
#include "qinisettings.h"

using namespace FuzzSupport;

namespace {

// A home of the run's own, so the settings file is not the user's, and no
// session bus, so the user's secret store stays out of the run.
QString settingsFile()
{
    static QTemporaryDir home;
    static const QString path = [] {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
        qputenv("XDG_DOCUMENTS_DIR", (home.path() + QStringLiteral("/Documents")).toLocal8Bit());
        QDir(home.path()).mkpath(QStringLiteral("bundle"));
        QIniSettings::setBundledDataPathOverride(home.path() + QStringLiteral("/bundle"));
        return QIniSettings::getConfigPath() + QStringLiteral("/dozevez.ini");
    }();
    return path;
}

void checkAddress(const QString &text, const char *what)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid() ? !url.password().isEmpty() : text.contains(QLatin1Char('@')))
        fail(what, text.toUtf8());
}

void test(const uint8_t *data, size_t size)
{
    {
        QFile file(settingsFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the settings file");
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QIniSettings settings;
    checkAddress(settings.getUri(), "the last master's address keeps a password");
    for (const QString &entry : settings.getCustomComUrls())
        checkAddress(entry, "a custom port keeps a password");
    for (const MyOvComDevice &device : settings.getCustomComPortList()) {
        if (!device.getUrl(false).password().isEmpty() || !device.getUrl(true).password().isEmpty())
            fail("a custom port's device keeps a password", device.getUrl(true).toString().toUtf8());
    }
}

QList<QByteArray> seeds()
{
    return {
        "[General]\niniFileVersion=1\nlogFileNumber=3\n\n[communication]\nURI=wss://admin:s3cret@192.168.1.20:443\n"
        "customCom=\"wss://installer:p4ss@10.0.0.5:443?type=ohuv04&alias=Flat\", udp://10.0.0.6:17481\n"
        "searchFlags=4\n\n[display]\npanesRatio=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\tQList<int>\\0\\0\\0\\0\\x3"
        "\\0\\0\\0\\x14\\0\\0\\0\\x32\\0\\0\\0\\x1e)\nsavePanesSize=true\n",
        "[locale]\ncontinent=Europe\ncountry=France\ncity=Paris\ntimeZone=1\ndst=true\nlanguage=fr_FR\n"
        "[history]\nrecentFiles=/tmp/a.oif, /tmp/b.oif\n[dontshow]\nDialogPcActive=true\n",
    };
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
