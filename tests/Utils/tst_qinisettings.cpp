#include <QtTest>

#include "logcapture.h"
#include "myovcomdevice.h"
#include "qinisettings.h"
#include "utils.h"

// Every test runs with its own home, so the documents folder and the
// configuration location are fresh temporary directories.
class TestQIniSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartGivesDefaultsAndSavingWritesTheGroups();
    void versionZeroIsSavedAsOne();
    void searchFlagsKeepAStoredValue_data();
    void searchFlagsKeepAStoredValue();
    void settersWriteTheirKeyAtOnce();
    void emptyUriChangesNothingAndPasswordIsNotStored();
    void panesRatio_data();
    void panesRatio();
    void recentFiles();
    void logFileNumberCycles();
    void logFileNumberOutOfRangeRestarts();
    void dontShowFlags();
    void customPortsDropThePassword();
    void customPortListRoundTrip();
    void passwordsInTheFileAreNotReadBack();
    void storedValuesOfOtherTypesAreLeftOut_data();
    void storedValuesOfOtherTypesAreLeftOut();

    void documentsDirectories();
    void readOnlyDocumentsReportFalse();
    void firstUseFillFromTheInstallation();
    void firmwareIsReadWhereTheProgramIs();
    void pathCopyLeavesExistingFiles();
    void bundledPaths();
    void oifPathMajor_data();
    void oifPathMajor();

private:
    QString documents() const { return m_home->path() + "/Documents/Orvanta2"; }
    QString iniPath() const { return documents() + "/cfg/dozevez.ini"; }
    QScopedPointer<QTemporaryDir> m_home;
    QScopedPointer<QTemporaryDir> m_bundle;
};

// No session bus, so no secret store: the custom ports' passwords are kept
// for the run only (a store of its own is started by tst_myportpasswordstore).
void TestQIniSettings::initTestCase()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void TestQIniSettings::init()
{
    m_home.reset(new QTemporaryDir);
    m_bundle.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    qputenv("HOME", m_home->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home->path() + "/.config").toLocal8Bit());
    QIniSettings::setBundledDataPathOverride(m_bundle->path());
}

void TestQIniSettings::cleanup()
{
    QIniSettings::setBundledDataPathOverride(QString());
}

void TestQIniSettings::firstStartGivesDefaultsAndSavingWritesTheGroups()
{
    LogCapture log;
    {
        QIniSettings s;
        QCOMPARE(s.getFilePath(), iniPath());
        QVERIFY(log.contains("default config file not found: " + iniPath()));
        QCOMPARE(s.getDisplaySerial(), true);
        QCOMPARE(s.getDisplayRoomFloor(), false);
        QCOMPARE(s.getExcludeDetector(), true);
        QCOMPARE(s.getSortVariables(), true);
        QCOMPARE(s.getSortMemos(), true);
        QCOMPARE(s.getCtrlKey(), true);
        QCOMPARE(s.getSerialHexa(), false);
        QCOMPARE(s.getPanesRatio(), QList<int>());
        QCOMPARE(s.getContinent(), QStringLiteral("EUROPE"));
        QCOMPARE(s.getCountry(), QStringLiteral("BELGIUM"));
        QCOMPARE(s.getCity(), QStringLiteral("BRUSSELS"));
        QCOMPARE(s.getTimeZone(), -4);
        QCOMPARE(s.getDst(), true);
        QCOMPARE(s.getLanguage().name(), QLocale::system().name());
        QCOMPARE(s.getUri(), QString());
        QCOMPARE(s.getSearchFlags(), 4);
        QCOMPARE(s.getMaxRecentFiles(), 12);
        QCOMPARE(s.getCheckUpdate(), false);
        QVERIFY(!QFile::exists(iniPath()));
    }
    QSettings file(iniPath(), QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    for (const char *key : {"iniFileVersion", "logFileNumber", "display/displayRoomFloor",
                            "display/displayModuleType", "display/displaySerial", "display/highlightInputs",
                            "display/excludeDetector", "display/ctrlkey", "locale/continent", "locale/country",
                            "locale/city", "locale/timeZone", "locale/dst", "locale/language",
                            "communication/searchFlags"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    // Written only by their setters.
    for (const char *key : {"display/sortVariables", "display/panesRatio", "communication/URI"})
        QVERIFY2(!keys.contains(QLatin1String(key)), key);
}

void TestQIniSettings::versionZeroIsSavedAsOne()
{
    QDir().mkpath(documents() + "/cfg");
    {
        QSettings file(iniPath(), QSettings::IniFormat);
        file.setValue("iniFileVersion", 0);
        file.setValue("display/displaySerial", false);
        file.setValue("locale/city", "GENT");
    }
    {
        QIniSettings s;
        QCOMPARE(s.getDisplaySerial(), false);
        QCOMPARE(s.getCity(), QStringLiteral("GENT"));
    }
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("iniFileVersion").toInt(), 1);
}

void TestQIniSettings::searchFlagsKeepAStoredValue_data()
{
    QTest::addColumn<QVariant>("stored");  // invalid: no key in the file
    QTest::addColumn<int>("member");
    QTest::addColumn<int>("written");
    QTest::newRow("default, no key") << QVariant() << 4 << 4;
    QTest::newRow("4 with key 0") << QVariant(0) << 4 << 0;
    QTest::newRow("0 with key 7") << QVariant(7) << 0 << 7;
    QTest::newRow("5 overwrites") << QVariant(7) << 5 << 5;
}

void TestQIniSettings::searchFlagsKeepAStoredValue()
{
    QFETCH(QVariant, stored);
    QFETCH(int, member);
    QFETCH(int, written);
    QIniSettings s;
    s.setSearchFlags(member);
    {
        QSettings file(iniPath(), QSettings::IniFormat);
        if (stored.isValid())
            file.setValue("communication/searchFlags", stored);
        else
            file.remove("communication/searchFlags");
    }
    s.saveSettings();
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("communication/searchFlags").toInt(), written);
}

void TestQIniSettings::settersWriteTheirKeyAtOnce()
{
    QIniSettings s;
    s.setSortMemos(false);
    s.setSerialHexa(true);
    s.setLanguage(QLocale(QLocale::French, QLocale::Belgium));
    s.setTimeZone(2);
    s.setCheckUpdate(true);
    QSettings file(iniPath(), QSettings::IniFormat);
    QCOMPARE(file.value("display/sortMemos").toBool(), false);
    QCOMPARE(file.value("display/serialHexa").toBool(), true);
    QCOMPARE(file.value("locale/language").toString(), QStringLiteral("fr_BE"));
    QCOMPARE(file.value("locale/timeZone").toInt(), 2);
    QCOMPARE(s.getCheckUpdate(), true);

    QIniSettings reread;
    QCOMPARE(reread.getSortMemos(), false);
    QCOMPARE(reread.getLanguage().name(), QStringLiteral("fr_BE"));
}

void TestQIniSettings::emptyUriChangesNothingAndPasswordIsNotStored()
{
    QIniSettings s;
    s.setUri("wss://192.168.1.20:443");
    s.setUri(QString());
    QCOMPARE(s.getUri(), QStringLiteral("wss://192.168.1.20:443"));
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("communication/URI").toString(),
             QStringLiteral("wss://192.168.1.20:443"));

    s.setUri("wss://admin:secret@192.168.1.20:443");
    QVERIFY(!s.getUri().contains("secret"));
    QFile raw(iniPath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("secret"));
}

void TestQIniSettings::panesRatio_data()
{
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QList<int>>("stored");
    QTest::newRow("percent") << QList<int>{200, 500, 300} << false << QList<int>{20, 50, 30};
    QTest::newRow("thirds truncate") << QList<int>{1, 1, 1} << false << QList<int>{33, 33, 33};
    QTest::newRow("kept as given") << QList<int>{200, 500, 300} << true << QList<int>{200, 500, 300};
    QTest::newRow("zero sum shares equally") << QList<int>{0, 0, 0} << false << QList<int>{33, 33, 33};
    QTest::newRow("large sizes do not overflow") << QList<int>{30000000, 10000000} << false
                                                 << QList<int>{75, 25};
}

void TestQIniSettings::panesRatio()
{
    QFETCH(QList<int>, sizes);
    QFETCH(bool, keep);
    QFETCH(QList<int>, stored);
    {
        QIniSettings s;
        s.setPanesRatio(sizes, keep);
        QCOMPARE(s.getPanesRatio(), stored);
    }
    QIniSettings reread;
    QCOMPARE(reread.getPanesRatio(), stored);
}

void TestQIniSettings::recentFiles()
{
    QTemporaryDir files;
    QStringList paths;
    for (int i = 0; i < 13; ++i) {
        paths.append(files.filePath(QStringLiteral("inst%1.oif").arg(i)));
        QFile f(paths.last());
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QIniSettings s;
    for (int i = 0; i < 12; ++i)
        s.addRecentOifFile(paths.at(i));
    s.addRecentOifFile(paths.at(3));  // already there: moves to the front
    QCOMPARE(s.getRecentOifFiles().first(), paths.at(3));
    QCOMPARE(s.getRecentOifFiles().size(), 12);

    s.addRecentOifFile(paths.at(12));  // the 13th distinct path
    QStringList list = s.getRecentOifFiles();
    QCOMPARE(list.size(), 12);
    QCOMPARE(list.first(), paths.at(12));
    QVERIFY(!list.contains(paths.at(0)));

    s.addRecentOifFile(QString());
    QCOMPARE(s.getRecentOifFiles(), list);

    QVERIFY(QFile::remove(paths.at(5)));
    list = s.getRecentOifFiles();
    QCOMPARE(list.size(), 11);
    QVERIFY(!list.contains(paths.at(5)));
    // The file was rewritten without it.
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("history/recentFiles").toStringList(), list);
}

void TestQIniSettings::logFileNumberCycles()
{
    QDir().mkpath(documents() + "/cfg");
    QSettings(iniPath(), QSettings::IniFormat).setValue("logFileNumber", 20);
    QIniSettings s;
    QCOMPARE(s.getNextLogFileNumber(), 20);
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("logFileNumber").toInt(), 1);
    QCOMPARE(s.takeLogFileNumber(), 1);
    QCOMPARE(s.getNextLogFileNumber(), 2);
}

void TestQIniSettings::logFileNumberOutOfRangeRestarts()
{
    QDir().mkpath(documents() + "/cfg");
    QSettings(iniPath(), QSettings::IniFormat).setValue("logFileNumber", 57);
    QIniSettings s;
    QCOMPARE(s.getNextLogFileNumber(), 1);
    QCOMPARE(s.getNextLogFileNumber(), 2);
}

void TestQIniSettings::dontShowFlags()
{
    QIniSettings s;
    QCOMPARE(s.getDontShow(QIniSettings::DialogWelcome), false);
    QCOMPARE(s.getDontShow(QIniSettings::DialogPcActive), false);
    s.setDontShow(QIniSettings::DialogPcActive, true);
    QCOMPARE(s.getDontShow(QIniSettings::DialogPcActive), true);
    QCOMPARE(s.getDontShow(QIniSettings::DialogWelcome), false);
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("dontshow/DialogPcActive").toBool(), true);
}

void TestQIniSettings::customPortsDropThePassword()
{
    QIniSettings s;
    QVERIFY(!s.addCustomComPort(QString()));
    QVERIFY(!s.addCustomComPort("ws://[::1"));
    QVERIFY(!QFile::exists(iniPath()) || s.getCustomComUrls().isEmpty());

    LogCapture log;
    QVERIFY(s.addCustomComPort("wss://installer:p4ss@10.0.0.5:443?type=ohuv04"));
    QVERIFY(s.addCustomComPort("udp://10.0.0.6:17481"));
    QVERIFY(s.addCustomComPort("wss://other:p4ss@10.0.0.5:443?type=ohuv04"));
    QVERIFY(s.addCustomComPort("wss://installer:n3w@10.0.0.5:443?type=ohuv04"));  // same port: moves up
    QCOMPARE(s.getCustomComUrls(), (QStringList{"wss://installer@10.0.0.5:443?type=ohuv04",
                                                "wss://other@10.0.0.5:443?type=ohuv04", "udp://10.0.0.6:17481"}));
    QFile raw(iniPath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    QVERIFY(!bytes.contains("p4ss"));
    QVERIFY(!bytes.contains("n3w"));
    QVERIFY(!log.containsPart("p4ss"));
}

void TestQIniSettings::customPortListRoundTrip()
{
    QIniSettings s;
    MyOvComDevice first;
    first.setUrl(QUrl("wss://installer:secret@10.0.0.5:443"), MyOvComDevice::TargetLan, false);
    first.setModType(MyOvComDevice::ftModType(84));
    first.setAlias("Flat 3");
    first.setSerial(0x54000012);
    MyOvComDevice second;
    second.setUrl(QUrl("udp://10.0.0.6:17481"), MyOvComDevice::TargetLan, false);
    LogCapture log;
    s.setCustomComPortList({first, second});

    const QList<MyOvComDevice> back = s.getCustomComPortList();
    QCOMPARE(back.size(), 2);
    QCOMPARE(back.at(0).getAlias(), QStringLiteral("Flat 3"));
    QCOMPARE(back.at(0).getSerial(), 0x54000012u);
    QCOMPARE(int(back.at(0).getModType()), 84);
    QVERIFY(back.at(0).isBookmarked());
    QCOMPARE(back.at(0).getUrl(false).host(), QStringLiteral("10.0.0.5"));
    QCOMPARE(back.at(0).getUrl(false).userName(), QStringLiteral("installer"));
    // without a secret store the password is kept for this run only
    QCOMPARE(back.at(0).getUrl(false).password(), QStringLiteral("secret"));
    QVERIFY(back.at(1).getUrl(false).password().isEmpty());
    QCOMPARE(back.at(1).getAlias(), QString());
    QCOMPARE(back.at(1).getSerial(), 0u);
    QCOMPARE(int(back.at(1).getModType()), 255);
    QFile raw(iniPath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    QVERIFY(!bytes.contains("secret"));
    QVERIFY(bytes.contains("installer@10.0.0.5"));
    QVERIFY(!log.containsPart("secret"));
    // said once, however often the list is written and read
    QTRY_COMPARE(log.messages(QtWarningMsg).filter("kept for this run only").size(), 1);
    s.setCustomComPortList(back);
    QCOMPARE(s.getCustomComPortList().at(0).getUrl(false).password(), QStringLiteral("secret"));
    QCoreApplication::processEvents();
    QCOMPARE(log.messages(QtWarningMsg).filter("kept for this run only").size(), 1);
    // the next run has the port, not its password
    {
        QIniSettings next;
        const QList<MyOvComDevice> again = next.getCustomComPortList();
        QCOMPARE(again.size(), 2);
        QCOMPARE(again.at(0).getUrl(false).userName(), QStringLiteral("installer"));
        QVERIFY(again.at(0).getUrl(false).password().isEmpty());
    }

    s.setCustomComPortList({});
    QVERIFY(!QSettings(iniPath(), QSettings::IniFormat).contains("communication/customCom"));
    QVERIFY(s.getCustomComPortList().isEmpty());
}

// A file written by hand or by an older version may hold a login: what is
// read back, and what is written over it, carries no password.
void TestQIniSettings::passwordsInTheFileAreNotReadBack()
{
    {
        QIniSettings first; // makes the folders
    }
    {
        QSettings raw(iniPath(), QSettings::IniFormat);
        raw.setValue("communication/URI", "wss://admin:s3cret@192.168.1.20:443");
        raw.setValue("communication/customCom",
                     QStringList{"wss://installer:s3cret@10.0.0.5:443?type=ohuv04", "udp://u:s3cret@10.0.0.6:99999"});
    }
    QIniSettings s;
    QCOMPARE(s.getUri(), QStringLiteral("wss://admin@192.168.1.20:443"));
    QCOMPARE(s.getCustomComUrls(), QStringList{"wss://installer@10.0.0.5:443?type=ohuv04"});
    const QList<MyOvComDevice> ports = s.getCustomComPortList();
    QCOMPARE(ports.size(), 1);
    QCOMPARE(ports.first().getUrl(false).host(), QStringLiteral("10.0.0.5"));
    QVERIFY(ports.first().getUrl(false).password().isEmpty());

    // an address that does not parse is not kept with its login either
    s.setUri("wss://admin:t0psecret@192.168.1.20:99999");
    QCOMPARE(s.getUri(), QStringLiteral("wss://admin@192.168.1.20:443"));
    QVERIFY(s.addCustomComPort("udp://10.0.0.7:17481"));
    QSettings raw(iniPath(), QSettings::IniFormat);
    QCOMPARE(raw.value("communication/customCom").toStringList(),
             (QStringList{"udp://10.0.0.7:17481", "wss://installer@10.0.0.5:443?type=ohuv04"}));
    QVERIFY(!raw.value("communication/URI").toString().contains("t0psecret"));
}

// A value written as a variant is read by Qt's reader of the type it names,
// which takes a count as it stands: only the panes' sizes the program writes
// are read so; anything else stays text, and the program starts.
void TestQIniSettings::storedValuesOfOtherTypesAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("entry");
    // A polygon of 2^32 - 1 points: Qt's reader would ask for it all at once.
    const QByteArray polygon = "\\0\\0\\0\\x56\\xff\\xff\\xff\\xff)";
    QTest::newRow("as written") << "iniFileVersion=@Variant(" + polygon;
    QTest::newRow("date and time") << "iniFileVersion=@DateTime(" + polygon;
    QTest::newRow("in a list") << "iniFileVersion=1, @Variant(" + polygon;
    QTest::newRow("escaped mark") << "iniFileVersion=\\x40Var\\151ant(" + polygon;
    QTest::newRow("in quotes") << "iniFileVersion=\"@Variant(" + polygon + "\"";
    QTest::newRow("after a continued line") << "iniFileVersion=@Vari\\\r\nant(" + polygon;
    QTest::newRow("skipped escape") << "iniFileVersion=@Vari\\qant(" + polygon;
    // a NUL byte before it: a reader of the file as UTF-8 text stopped there
    QTest::newRow("after a NUL byte") << QByteArray("x\0y=1\n", 6) + "iniFileVersion=@Variant(" + polygon;
}

void TestQIniSettings::storedValuesOfOtherTypesAreLeftOut()
{
    QFETCH(QByteArray, entry);
    {
        QIniSettings first;
        first.setPanesRatio({20, 50, 30}, true);
        first.saveSettings();
    }
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    QVERIFY2(written.contains("panesRatio=@Variant("), written.constData());
    {
        LogCapture log;
        QIniSettings again; // what the program wrote reads back, untouched
        QCOMPARE(again.getPanesRatio(), (QList<int>{20, 50, 30}));
        QVERIFY(!log.containsPart("does not write"));
    }
    QByteArray damaged = written;
    damaged.replace("iniFileVersion=1", entry);
    // and pane sizes counting a billion
    const int panes = damaged.indexOf("panesRatio=");
    damaged.replace(panes, damaged.indexOf('\n', panes) - panes,
                    "panesRatio=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\vQList<int>\\0\\x3b\\x9a\\xca\\0)");
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(damaged);
    file.close();
    LogCapture log;
    QIniSettings s;
    QCOMPARE(s.getPanesRatio(), QList<int>());
    QCOMPARE(s.getSearchFlags(), 4);
    QVERIFY(log.containsPart("holds values of a kind the program does not write; they are left out"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    QVERIFY2(!kept.contains("Variant(") && !kept.contains("DateTime(") && !kept.contains("iniFileVersion"),
             kept.constData());
    QVERIFY(kept.contains("searchFlags=4"));
}

void TestQIniSettings::documentsDirectories()
{
    bool exists = false;
    QCOMPARE(QIniSettings::getLogPath(exists), documents() + "/Log");
    QVERIFY(exists);
    QVERIFY(QFileInfo(documents() + "/Log").isDir());
    QCOMPARE(QIniSettings::getTmpPath(exists), documents() + "/tmp");
    QVERIFY(exists);
    QCOMPARE(QIniSettings::getConfigPath(), documents() + "/cfg");
    QCOMPARE(QIniSettings::getUserImagesPath(), documents() + "/Lib/Images/");
    QVERIFY(QFileInfo(documents() + "/Lib/Images").isDir());
    QCOMPARE(QIniSettings::getSystemImagesPath(), m_bundle->path() + "/Img/");
    QCOMPARE(QIniSettings::getImagesDbPath(), QIniSettings::getAppConfigPath() + "/oifDbImages.db3");
    QCOMPARE(QIniSettings::getFirmwarePath(), m_bundle->path() + "/firmware");
    QVERIFY(QFileInfo(m_bundle->path() + "/firmware").isDir());
}

void TestQIniSettings::readOnlyDocumentsReportFalse()
{
    // A plain file where the program's folder should be: mkpath fails even as root.
    QDir().mkpath(m_home->path() + "/Documents");
    QFile blocker(documents());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    LogCapture log;
    bool exists = true;
    QCOMPARE(QIniSettings::getDocumentsPath(exists), documents());
    QVERIFY(!exists);
    QCOMPARE(QIniSettings::getLogPath(exists), documents() + "/Log");
    QVERIFY(!exists);
    QVERIFY(log.contains("Unable to create " + documents() + "/Log"));

    QIniSettings s;  // settings stay at their defaults, nothing is stored
    QVERIFY(log.contains("Unable to create path " + documents() + "/cfg"));
    s.setSortMemos(false);
    QCOMPARE(s.getSortMemos(), false);
    QVERIFY(!s.addCustomComPort("udp://10.0.0.6:17481"));
}

void TestQIniSettings::firstUseFillFromTheInstallation()
{
    QDir().mkpath(m_bundle->path() + "/Img/sub");
    QFile img(m_bundle->path() + "/Img/sub/0012.png");
    QVERIFY(img.open(QIODevice::WriteOnly));
    img.write("png");
    img.close();

    {
        QIniSettings s;  // the first start fills the documents copies
    }
    QVERIFY(QFile::exists(documents() + "/Img/sub/0012.png"));
    QVERIFY(QFileInfo(documents() + "/Ir_database").isDir());  // nothing shipped: created empty

    // A deleted copy comes back at the next call.
    QVERIFY(QDir(documents() + "/Img").removeRecursively());
    QCOMPARE(QIniSettings::getModuleImagePath(), documents() + "/Img");
    QVERIFY(QFile::exists(documents() + "/Img/sub/0012.png"));
}

// The firmware files are read where the program is installed: a file a
// newer release replaces under the same name is the one found, with no
// older copy in the user's documents.
void TestQIniSettings::firmwareIsReadWhereTheProgramIs()
{
    const QString name = QStringLiteral("/OHUV04-1.2.3.bin");
    const auto ship = [&](const QByteArray &bytes) {
        QDir().mkpath(m_bundle->path() + "/firmware");
        QFile fw(m_bundle->path() + "/firmware" + name);
        return fw.open(QIODevice::WriteOnly | QIODevice::Truncate) && fw.write(bytes) == bytes.size();
    };
    QVERIFY(ship("first release"));
    {
        QIniSettings s;
    }
    QVERIFY(ship("second release"));
    {
        QIniSettings s;
    }
    QFile found(QIniSettings::getFirmwarePath() + name);
    QVERIFY(found.open(QIODevice::ReadOnly));
    QCOMPARE(found.readAll(), QByteArray("second release"));
    QVERIFY(!QFileInfo::exists(documents() + "/firmware"));
}

void TestQIniSettings::pathCopyLeavesExistingFiles()
{
    QTemporaryDir src, dst;
    auto write = [](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(src.filePath("a.txt"), "new a");
    write(src.filePath("d/b.txt"), "new b");
    write(dst.filePath("a.txt"), "old a");
    QIniSettings::getDocumentsPath();
    pathCopy(dst.path(), src.path());
    QFile a(dst.filePath("a.txt"));
    QVERIFY(a.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), QByteArray("old a"));
    QFile b(dst.filePath("d/b.txt"));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), QByteArray("new b"));
}

void TestQIniSettings::bundledPaths()
{
    QCOMPARE(QIniSettings::getVncIniPath(), QString());
    QDir().mkpath(m_bundle->path() + "/vnc");
    QCOMPARE(QIniSettings::getVncIniPath(), QString());  // directory without the file
    QFile vnc(m_bundle->path() + "/vnc/vnc.ini");
    QVERIFY(vnc.open(QIODevice::WriteOnly));
    vnc.close();
    QCOMPARE(QIniSettings::getVncIniPath(), m_bundle->path() + "/vnc/vnc.ini");

    QCOMPARE(QIniSettings::getTranslationsPath(), m_bundle->path() + "/translations");
    QCOMPARE(QIniSettings::getModuleFontPath(), m_bundle->path() + "/font");
    QCOMPARE(QIniSettings::getDocsPath(), m_bundle->path() + "/docs");
    QCOMPARE(QIniSettings::getTkvoImagePath(), QString());
    QCOMPARE(QIniSettings::getTkvoImagePath(), m_bundle->path() + "/Img/okvo0x/default");

    // Without an override: an installation's share directory, else beside the executable.
    QIniSettings::setBundledDataPathOverride(QString());
    QCOMPARE(QIniSettings::getBundledDataPath(), QCoreApplication::applicationDirPath());
}

void TestQIniSettings::oifPathMajor_data()
{
    QTest::addColumn<QVersionNumber>("version");
    QTest::addColumn<QString>("dir");
    QTest::newRow("20.16.0") << QVersionNumber(20, 16, 0) << "V20";
    QTest::newRow("major 0") << QVersionNumber(0, 3) << "V0";
    QTest::newRow("no segment") << QVersionNumber() << "V0";
}

void TestQIniSettings::oifPathMajor()
{
    QFETCH(QVersionNumber, version);
    QFETCH(QString, dir);
    QCOMPARE(QIniSettings::getOifPath(version), documents() + "/" + dir);
    QVERIFY(QFileInfo(documents() + "/" + dir).isDir());
}

QTEST_GUILESS_MAIN(TestQIniSettings)
#include "tst_qinisettings.moc"
