/*
 * Runs data-driven Qt Test checks on the static helpers of Utils: version and file lookup,
 * translations, prompts, frame decoding, byte readers and text formatting. A slot with a matching
 * _data slot runs once per row, and its rows hold the inputs beside the expected results. File
 * checks work on temporary directories filled by touch, and the prompt check swaps the message box
 * for a recorder that gives a fixed answer. The translations directory, the loaded translators and
 * the default locale are shared by the whole process, so a check that changes them has to put them
 * back for the slots that run later.
 */
#include <QtTest>
#include <QComboBox>
#include <QLibraryInfo>
#include <QTranslator>

#include "logcapture.h"
#include "containers/myscannedcardinfo.h"
#include "myframedec.h"
#include "myframedecenum.h"
#include "myoifmanager.h"
#include "ParamObj/myparamglobal.h"
#include "qinisettings.h"
#include "userprompts.h"
#include "utils.h"

namespace {

// Creates or truncates the file and closes it on return, so another process can read it at once.
// QVERIFY returns only from this function: after a failed open the test is marked failed, but the
// caller goes on.
void touch(const QString &path, const QByteArray &bytes = QByteArray())
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Stands in for the user: ask() returns the answer given at construction without opening a window,
// and keeps its arguments so that a test can check the question. Only the last call's arguments
// are kept, while the counter covers all calls.
class ScriptedPrompts : public UserPrompts {
public:
    explicit ScriptedPrompts(QMessageBox::StandardButton answer) : m_answer(answer) {}
    QMessageBox::StandardButton ask(QWidget *, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override
    {
        ++asked;
        lastTitle = title;
        lastText = text;
        lastButtons = buttons;
        lastDefault = defaultButton;
        return m_answer;
    }
    // Stays 0 when no question came; the last* members then hold their defaults and say nothing.
    int asked = 0;
    QString lastTitle, lastText;
    QMessageBox::StandardButtons lastButtons;
    QMessageBox::StandardButton lastDefault = QMessageBox::NoButton;

private:
    QMessageBox::StandardButton m_answer;
};

} // namespace

// Qt Test calls the private slots in the order they are declared here, and uses a slot ending in
// _data only to fill the table of its partner.
class TestUtils : public QObject {
    Q_OBJECT
private slots:
    void luaConstantLinesByNumber();
    void compareVersion_data();
    void compareVersion();
    void findLatestFile_data();
    void findLatestFile();
    void findLatestFileMissingDirLeavesVersion();
    void findChangelogTakesNewestVersion();
    void findMhxFile_data();
    void findMhxFile();
    void getFileList();

    void loadLanguage();
    void qtTextsOnlyFromTheTranslationsFolder();
    void programLanguageIsBuilt();
    void englishPluralForms_data();
    void englishPluralForms();
    void askNewOifUid_data();
    void askNewOifUid();
    void checkCloudAccess();

    void decodeHelloFrame_data();
    void decodeHelloFrame();
    void byteReaders_data();
    void byteReaders();
    void defaultNetmask_data();
    void defaultNetmask();
    void macAddresses();
    void luaAndRegisterCodes();
    void formatWithUnitPrefix_data();
    void formatWithUnitPrefix();
    void formatWithSiPrefix_data();
    void formatWithSiPrefix();
    void uptimeAndDayNames();
    void selectComboItemByData();
};

// The expected column is the exact return value, not just its sign. Missing trailing parts count
// as zero, so 1.2 equals 1.2.0, which QVersionNumber's own comparison would not say.
void TestUtils::compareVersion_data()
{
    QTest::addColumn<QVersionNumber>("a");
    QTest::addColumn<QVersionNumber>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("1.2 = 1.2.0") << QVersionNumber(1, 2) << QVersionNumber(1, 2, 0) << 0;
    QTest::newRow("1.2.0.1 > 1.2") << QVersionNumber({1, 2, 0, 1}) << QVersionNumber(1, 2) << 1;
    QTest::newRow("1.2 < 1.2.0.1") << QVersionNumber(1, 2) << QVersionNumber({1, 2, 0, 1}) << -1;
    QTest::newRow("1.3 > 1.2.5") << QVersionNumber(1, 3) << QVersionNumber(1, 2, 5) << 1;
    QTest::newRow("1.2.5 < 1.3") << QVersionNumber(1, 2, 5) << QVersionNumber(1, 3) << -1;
    // The result is the difference of the first unequal parts, 5 - 2 = 3, so callers can rely on
    // the sign but not on getting 1 or -1.
    QTest::newRow("1.5 vs 1.2 from Qt") << QVersionNumber(1, 5) << QVersionNumber(1, 2) << 3;
    QTest::newRow("empty") << QVersionNumber() << QVersionNumber() << 0;
    QTest::newRow("1.10 > 1.9.9") << QVersionNumber(1, 10) << QVersionNumber(1, 9, 9) << 1;
}

void TestUtils::compareVersion()
{
    QFETCH(QVersionNumber, a);
    QFETCH(QVersionNumber, b);
    QFETCH(int, expected);
    LogCapture log;
    QCOMPARE(Utils::compareVersion(a, b), expected);
}

void TestUtils::findLatestFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QVersionNumber>("version");
    QTest::newRow("file and md5") << QStringList{"OHUV04-1.2.3.bin", "OHUV04-1.2.3.bin.md5"} << "OHUV04-1.2.3.bin"
                                  << QVersionNumber(1, 2, 3);
    // A checksum file is no candidate by itself, even though its name matches the prefix and holds
    // a version.
    QTest::newRow("only md5") << QStringList{"OHUV04-1.2.3.bin.md5"} << QString() << QVersionNumber(0, 0, 0);
    QTest::newRow("no match") << QStringList{"OQOL03-1.0.0.bin"} << QString() << QVersionNumber(0, 0, 0);
    QTest::newRow("no version in name") << QStringList{"OHUV04-beta.bin"} << "OHUV04-beta.bin" << QVersionNumber();
    // Text order would install 1.9.0 over 1.10.0.
    QTest::newRow("1.10.0 newer than 1.9.0")
        << QStringList{"OHUV04-1.9.0.bin", "OHUV04-1.10.0.bin", "OHUV04-1.10.0.bin.md5", "OHUV04-1.9.0.bin.md5"}
        << "OHUV04-1.10.0.bin" << QVersionNumber(1, 10, 0);
    // 2.0 and 2.0.0 compare as equal, so the name decides: after the common "OHUV04-2.0." the
    // letter b sorts after the digit 0, and the later name wins. The version reported is the one
    // written in the winner's name, 2.0.
    QTest::newRow("equal versions by name") << QStringList{"OHUV04-2.0.bin", "OHUV04-2.0.0.hex"}
                                            << "OHUV04-2.0.bin" << QVersionNumber(2, 0);
    QTest::newRow("versioned beats unversioned") << QStringList{"OHUV04-beta.bin", "OHUV04-0.1.bin"}
                                                 << "OHUV04-0.1.bin" << QVersionNumber(0, 1);
}

void TestUtils::findLatestFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, chosen);
    QFETCH(QVersionNumber, version);
    QTemporaryDir dir;
    for (const QString &f : files)
        touch(dir.filePath(f));
    // Starts at a version that no row expects, so a call that leaves it untouched fails, also in
    // the rows without a match, where 0.0.0 has to be written.
    QVersionNumber found(9, 9);
    const QString path = Utils::findLatestFile(dir.path(), "OHUV04-", QString(), &found);
    QCOMPARE(path, chosen.isEmpty() ? QString() : QFileInfo(dir.filePath(chosen)).absoluteFilePath());
    // QString compares null and empty as equal, so the check above can't tell them apart; this one
    // asks for a null path exactly when nothing was chosen.
    QCOMPARE(path.isNull(), chosen.isEmpty());
    QCOMPARE(found, version);
}

// A directory that can't be read differs from one without a match: the path is null in both cases,
// but here the caller's version keeps its value instead of becoming 0.0.0.
void TestUtils::findLatestFileMissingDirLeavesVersion()
{
    QVersionNumber version(7, 7);
    QVERIFY(Utils::findLatestFile("/nonexistent/firmware", "OHUV04-", QString(), &version).isNull());
    QCOMPARE(version, QVersionNumber(7, 7));
    QVERIFY(Utils::findChangelog("/nonexistent/firmware", "OHUV04").isNull());
}

void TestUtils::findChangelogTakesNewestVersion()
{
    QTemporaryDir dir;
    touch(dir.filePath("changelog-OHUV04-1.9.0.txt"));
    touch(dir.filePath("changelog-OHUV04-1.10.0.txt"));
    // Has a higher version than the others but belongs to another name, so it would win if the
    // name were not part of the match.
    touch(dir.filePath("changelog-OQOL03-9.0.txt"));
    QCOMPARE(Utils::findChangelog(dir.path(), "OHUV04"),
             QFileInfo(dir.filePath("changelog-OHUV04-1.10.0.txt")).absoluteFilePath());
    QVERIFY(Utils::findChangelog(dir.path(), "OKVO02").isNull());
}

// The version goes in as a wish and comes out as the version found. The wish works as a prefix:
// its parts have to match, and the newest file wins among those that do.
void TestUtils::findMhxFile_data()
{
    QTest::addColumn<QVersionNumber>("wanted");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QVersionNumber>("version");
    // Both 05_01 and 05_03 begin with 5; the higher one is taken and the caller's 5 becomes 5.3.
    QTest::newRow("5 fills 05") << QVersionNumber(5) << "masterv05_03.mhx" << QVersionNumber(5, 3);
    QTest::newRow("5.1 fills 05_01") << QVersionNumber(5, 1) << "masterv05_01.mhx" << QVersionNumber(5, 1);
    QTest::newRow("empty takes newest") << QVersionNumber() << "masterv12_00.mhx" << QVersionNumber(12, 0);
    // The requested 6 is overwritten too, so after a failed search the variable no longer tells
    // what was asked for.
    QTest::newRow("no match keeps 0.0.0") << QVersionNumber(6) << QString() << QVersionNumber(0, 0, 0);
}

void TestUtils::findMhxFile()
{
    QFETCH(QVersionNumber, wanted);
    QFETCH(QString, chosen);
    QFETCH(QVersionNumber, version);
    QTemporaryDir dir;
    // Names without a digit or underscore before the version, so the first
    // run of digits and underscores is the version.
    for (const char *name : {"masterv05_03.mhx", "masterv05_01.mhx", "masterv12_00.mhx", "masterv05_03.txt"})
        touch(dir.filePath(name));
    // The call writes through this pointer, so it gets a copy of the fetched wish. The .txt file
    // made above has the same version as the best .mhx file and shows that the extension counts.
    QVersionNumber v = wanted;
    const QString path = Utils::findMhxFile(dir.path(), &v);
    QCOMPARE(path, chosen.isEmpty() ? QString() : dir.path() + "/" + chosen);
    QCOMPARE(v, version);
}

void TestUtils::getFileList()
{
    QTemporaryDir dir;
    touch(dir.filePath("Brisalto_Overview-v2.pdf"));
    touch(dir.filePath("brisalto_overview-v10.pdf"));
    touch(dir.filePath("readme.txt"));
    // There only to be left out of the count of 3 below.
    QDir(dir.path()).mkdir("sub");
    // The last part of the path is the pattern, and its capitals also match the lower-case file.
    // The order is by text, not by version: v10 comes before v2 because the character 1 sorts
    // before 2. A case-sensitive sort would put the capital B first.
    const QFileInfoList pdfs = Utils::getFileList(dir.filePath("Brisalto_Overview-v*.pdf"));
    QCOMPARE(pdfs.size(), 2);
    QCOMPARE(pdfs.first().fileName(), QStringLiteral("brisalto_overview-v10.pdf"));  // case-insensitive, ascending
    // A path without a pattern lists the files of that directory.
    QCOMPARE(Utils::getFileList(dir.path()).size(), 3);  // plain files only
    QVERIFY(Utils::getFileList("/nonexistent/x*.pdf").isEmpty());
}

void TestUtils::loadLanguage()
{
    QTemporaryDir dir;
    const QString lrelease = QStandardPaths::findExecutable("lrelease");
    // Without the tool no .qm file can be made, so the test is skipped rather than failed.
    if (lrelease.isEmpty())
        QSKIP("lrelease is needed to make the translation files");
    // Writes a translation source with one message and compiles it to a .qm file of the same base
    // name. The texts go into the XML unescaped, so they must not contain < or &. A QVERIFY in
    // here leaves only the lambda, not the test.
    auto makeQm = [&](const QString &base, const char *context, const char *source, const char *translated) {
        touch(dir.filePath(base + ".ts"),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\" "
                         "language=\"fr\"><context><name>")
                  + context + "</name><message><source>" + source + "</source><translation>" + translated
                  + "</translation></message></context></TS>");
        QProcess p;
        p.start(lrelease, {"-silent", dir.filePath(base + ".ts"), "-qm", dir.filePath(base + ".qm")});
        QVERIFY(p.waitForFinished());
        QVERIFY(QFile::exists(dir.filePath(base + ".qm")));
    };
    // The files are named for fr alone while the locale loaded below is fr_BE, so the check also
    // covers the fallback from language and country to the language. The contexts must equal those
    // used in translate(), or the lookup returns the source text.
    makeQm("brisalto_fr", "Utils", "Serial number mismatches", "Numero de serie different");
    makeQm("qt_fr", "QDialogButtonBox", "Cancel", "Annuler");
    // Files for "C" would be brisalto_.qm and qt_.qm: make them to show they are the ones looked for.
    makeQm("brisalto_", "Utils", "Serial number mismatches", "C-locale");
    // Has to come before loadLanguage, which looks for its files in this directory.
    Utils::setTranslationsDir(dir.path());

    LogCapture log;
    Utils::loadLanguage(QLocale(QLocale::French, QLocale::Belgium));
    // loadLanguage also replaces the default locale, and keeps the country although the file found
    // is for the language only.
    QCOMPARE(QLocale().name(), QStringLiteral("fr_BE"));
    QVERIFY(log.contains("Current Language changed to French"));
    QCOMPARE(QCoreApplication::translate("Utils", "Serial number mismatches"),
             QStringLiteral("Numero de serie different"));
    QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"), QStringLiteral("Annuler"));

    // No English files: both translators are removed, the texts are English again.
    Utils::loadLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(log.contains("Current Language changed to English"));
    QCOMPARE(QCoreApplication::translate("Utils", "Serial number mismatches"),
             QStringLiteral("Serial number mismatches"));
    QCOMPARE(QCoreApplication::translate("QDialogButtonBox", "Cancel"), QStringLiteral("Cancel"));

    // The C locale leads to an empty language suffix, so the text comes from brisalto_.qm.
    Utils::loadLanguage(QLocale::c());
    QCOMPARE(QCoreApplication::translate("Utils", "Serial number mismatches"), QStringLiteral("C-locale"));
    // Drops the C-locale text again while the directory still has no English file, so the slots
    // that follow start with the source texts.
    Utils::loadLanguage(QLocale(QLocale::English, QLocale::UnitedStates));

    // Without a directory set, the installed translations are used.
    QTemporaryDir bundle;
    // The path is built from the override alone: no translations folder exists in this directory,
    // yet it is the one returned.
    QIniSettings::setBundledDataPathOverride(bundle.path());
    Utils::setTranslationsDir(QString());
    QCOMPARE(Utils::getTranslationsDir(), bundle.path() + "/translations");
    // The override outlives this function, while the directory it names is deleted at its end.
    QIniSettings::setBundledDataPathOverride(QString());
}

// Qt's own texts come from the program's translations folder only: a
// language without its file there leaves them in English.
void TestUtils::qtTextsOnlyFromTheTranslationsFolder()
{
    // Stays empty, so any translated text seen below would have to come from some other place.
    QTemporaryDir dir;
    Utils::setTranslationsDir(dir.path());
    Utils::loadLanguage(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // Done while the empty directory is still set, so that no installed file gets loaded; only
    // then is the directory cleared.
    Utils::loadLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    Utils::setTranslationsDir(QString());
}

// The build compiles the program's translations beside it, where the
// language lists look: the program's own language is always there.
void TestUtils::programLanguageIsBuilt()
{
    // The macro has to expand to a string literal, since it is joined to the file name at compile
    // time. The check loads the file directly, without going through Utils.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(BRISALTO_BUILT_TRANSLATIONS "/brisalto_en.qm")));
}

// The program's built translations in a language for the scope of a check;
// then none, as the other checks expect.
struct BuiltTranslations {
    explicit BuiltTranslations(const QLocale &locale)
    {
        // The directory comes first, as loadLanguage reads its files from there.
        Utils::setTranslationsDir(QStringLiteral(BRISALTO_BUILT_TRANSLATIONS));
        Utils::loadLanguage(locale);
    }
    // The order matters: loading from a directory that doesn't exist removes the translators
    // without finding new ones. If the directory were cleared first, the load would take the
    // installed translations instead.
    ~BuiltTranslations()
    {
        Utils::setTranslationsDir(QStringLiteral("/nonexistent"));
        Utils::loadLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
        Utils::setTranslationsDir(QString());
    }
};

// The source of a %n text holds its plural form; the English file gives the
// singular, beneath every language, so a language without its own file (or
// without that text) still counts in English.
void TestUtils::englishPluralForms_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("shown");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QString ports = QStringLiteral(
        "%n ports are available. Select the one you want to connect to in the list of the toolbar (currently "
        "highlighted in %1orange%2) and then click on the connect button (currently highlighted in %3green%2).");
    // Only %n is replaced by translate(); the markers %1 to %3 stay in the text for a later arg(),
    // so they are expected unchanged.
    QTest::newRow("one port") << english << "MainWindow" << ports << 1
                              << "1 port is available. Select it in the list of the toolbar (currently highlighted "
                                 "in %1orange%2) and then click on the connect button (currently highlighted in "
                                 "%3green%2).";
    QTest::newRow("two ports") << english << "MainWindow" << ports << 2 << QString(ports).replace("%n", "2");
    QTest::newRow("one module") << english << "MyScanForm" << "%n module found" << 1 << "1 module found";
    // English uses the plural for zero. The source of this text is itself in the singular, so the
    // plural has to come from the English file.
    QTest::newRow("no module") << english << "MyScanForm" << "%n module found" << 0 << "0 modules found";
    QTest::newRow("seconds") << english << "Obryx01Form" << "%n second" << 30 << "30 seconds";
    QTest::newRow("a language without its file") << german << "MyScanForm" << "%n module found" << 3
                                                  << "3 modules found";
    QTest::newRow("the C locale") << QLocale::c() << "MyScanForm" << "%n new module" << 2 << "2 new modules";
}

void TestUtils::englishPluralForms()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, n);
    QFETCH(QString, shown);
    // The translators live only inside the lambda: the text is made before the destructor of built
    // runs, and the comparison happens once they are gone.
    const QString text = [&] {
        const BuiltTranslations built(locale);
        return QCoreApplication::translate(context.toUtf8(), source.toUtf8(), nullptr, n);
    }();
    QCOMPARE(text, shown);
}

void TestUtils::askNewOifUid_data()
{
    QTest::addColumn<int>("cloudMode");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("changed");
    // The scripted answer is No and the UID changes all the same, which shows that the answer
    // plays no part while the cloud mode is undecided.
    QTest::newRow("undecided: no question") << -1 << int(QMessageBox::No) << false << true;
    QTest::newRow("on, No") << 1 << int(QMessageBox::No) << true << false;
    QTest::newRow("off, No") << 0 << int(QMessageBox::No) << true << false;
    QTest::newRow("on, Yes") << 1 << int(QMessageBox::Yes) << true << true;
}

void TestUtils::askNewOifUid()
{
    QFETCH(int, cloudMode);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, changed);
    MyOifManager oif;
    oif.getParamGlobal()->setCloudMode(qint8(cloudMode));
    // Clears whatever the set-up marked, so that isModified() below tells only about the call
    // under test.
    oif.setModified(false);
    const QByteArray before = oif.getParamGlobal()->getOifUid();
    ScriptedPrompts prompts{QMessageBox::StandardButton(answer)};
    LogCapture log;
    Utils::askNewOifUid(oif, 0x54000001, 0x54000002, &prompts);
    QCOMPARE(prompts.asked > 0, asked);
    QCOMPARE(oif.getParamGlobal()->getOifUid() != before, changed);
    QCOMPARE(oif.isModified(), changed);
    QCOMPARE(log.containsPart("OIF UID has been modified from"), changed);
    // The recorded texts and buttons mean something only after a question. No has to be the
    // default button, so that confirming without reading keeps the UID.
    if (asked) {
        QCOMPARE(prompts.lastTitle, QStringLiteral("Serial number mismatches"));
        QCOMPARE(prompts.lastDefault, QMessageBox::No);
        QCOMPARE(prompts.lastButtons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(prompts.lastText.startsWith("<center><font color=red size=+1><b>/!\\ READ THIS VERY CAREFULLY"));
        QVERIFY(prompts.lastText.contains("<b>repair</b>, <b>choose 'No'</b>."));
        QVERIFY(prompts.lastText.endsWith("choose '<b>Yes</b>'.</font><br>"));
    }
}

// Messages are added to the caller's text, not put in its place: a line break goes before a
// message only when there is text already. The manager holds no modules here, so access is refused
// in both modes.
void TestUtils::checkCloudAccess()
{
    MyOifManager oif;
    oif.getParamGlobal()->setCloudMode(0);
    QString errors;
    QVERIFY(!Utils::checkCloudAccess(oif, errors));
    QCOMPARE(errors, QStringLiteral("The application does not contain any OJYW02 module !\n"
                                    "The access to the Orvanta cloud must be enabled in the regional settings "
                                    "dialog !"));
    // With the mode on, the message about the regional settings goes away and the one about the
    // missing module remains.
    oif.getParamGlobal()->setCloudMode(1);
    errors = "earlier";
    QVERIFY(!Utils::checkCloudAccess(oif, errors));
    QCOMPARE(errors, QStringLiteral("earlier\nThe application does not contain any OJYW02 module !"));
}

// The data starts with a 16-bit big-endian local number, and the fourth byte is the version: 00 07
// 09 12 gives local 7 and version 0x12. The local and version columns of refused rows are not
// compared.
void TestUtils::decodeHelloFrame_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("loader");
    QTest::newRow("hello") << int(MyFrameDecEnum::COHELLO) << QByteArray::fromHex("00070912") << true << 7 << 0x12
                           << false;
    // 0xC8 has its top bit set and must come out as 200, so the version byte is read as unsigned.
    QTest::newRow("from the loader") << int(MyFrameDecEnum::COHELLO) << QByteArray::fromHex("FFFE00C8") + "LDR"
                                     << true << 0xFFFE << 200 << true;
    QTest::newRow("3 bytes") << int(MyFrameDecEnum::COHELLO) << QByteArray::fromHex("000709") << false << 0 << 0
                             << false;
    // The same bytes as the good frame, so only the command can be the reason for the refusal.
    QTest::newRow("other command") << int(MyFrameDecEnum::COASKVERSION) << QByteArray::fromHex("00070912") << false
                                   << 0 << 0 << false;
}

void TestUtils::decodeHelloFrame()
{
    QFETCH(int, command);
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(int, local);
    QFETCH(int, version);
    QFETCH(bool, loader);
    MyFrameDec frame;
    frame.buildFrame(1, 0, 0x18, 0, 3, 2, 0x54001234, 0, command, data);
    // Starts as the opposite of the expected result, so the check fails if the call doesn't write
    // the flag.
    bool decoded = !ok;
    const MyScannedCardInfo card = Utils::decodeHelloFrame(frame, &decoded);
    QCOMPARE(decoded, ok);
    // A refused frame still gives a card object: it is marked away and has the number 0, so
    // callers should look at the flag before using it.
    QCOMPARE(card.isAway(), !ok);
    QCOMPARE(card.isLoader(), loader);
    if (ok) {
        QCOMPARE(card.getCard(), 0x54001234u);
        QCOMPARE(int(card.getLocal()), local);
        QCOMPARE(card.getVersion(), QVersionNumber(version));
    } else {
        QCOMPARE(card.getCard(), 0u);
    }
}

// next is the index just after the value read, ready for the next read, or 0 on failure. As a
// successful read ends at 1 or later, 0 can't be mistaken for a position.
void TestUtils::byteReaders_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("next");
    QTest::addColumn<qint64>("value");  // -1: untouched
    QTest::newRow("be32 at 0") << "be32" << 0 << 4 << qint64(0x01020304);
    // Four bytes from index 1 would end at 5, past the 4 bytes of data.
    QTest::newRow("be32 at 1 too short") << "be32" << 1 << 0 << qint64(-1);
    QTest::newRow("le32 at 0") << "le32" << 0 << 4 << qint64(0x04030201);
    QTest::newRow("be16 at 2") << "be16" << 2 << 4 << qint64(0x0304);
    QTest::newRow("le16 at 3 too short") << "le16" << 3 << 0 << qint64(-1);
    QTest::newRow("u8 at 3") << "u8" << 3 << 4 << qint64(4);
    QTest::newRow("u8 at 4 past end") << "u8" << 4 << 0 << qint64(-1);
    QTest::newRow("negative index") << "u8" << -1 << 0 << qint64(-1);
    // A bounds check that adds 4 to this index would overflow int, so this row guards how the
    // limit is worked out.
    QTest::newRow("le32 huge index") << "le32" << 0x7FFFFFFE << 0 << qint64(-1);
}

void TestUtils::byteReaders()
{
    QFETCH(QString, reader);
    QFETCH(int, index);
    QFETCH(int, next);
    QFETCH(qint64, value);
    const QByteArray data = QByteArray::fromHex("01020304");
    // Start values that no row expects: a failed read has to leave them as they are, which the
    // last check of the chain looks for.
    quint32 v32 = 0xDEADBEEF;
    quint16 v16 = 0xBEEF;
    quint8 v8 = 0xEE;
    int got = 0;
    qint64 read = 0;
    if (reader == "be32") {
        got = Utils::readUint32Be(data, v32, index);
        // Widening to qint64 keeps large unsigned values positive, so -1 in the value column can't
        // clash with a real reading.
        read = v32;
    } else if (reader == "le32") {
        got = Utils::readUint32Le(data, v32, index);
        read = v32;
    } else if (reader == "be16") {
        got = Utils::readUint16Be(data, v16, index);
        read = v16;
    } else if (reader == "le16") {
        got = Utils::readUint16Le(data, v16, index);
        read = v16;
    } else {
        got = Utils::readUint8(data, v8, index);
        read = v8;
    }
    QCOMPARE(got, next);
    if (value >= 0)
        QCOMPARE(read, value);
    else
        QVERIFY(read == 0xDEADBEEF || read == 0xBEEF || read == 0xEE);

    qint8 s8 = 0;
    // The byte 0xFF is -1 when read as signed. The length is given so that the array holds exactly
    // this one byte.
    QCOMPARE(Utils::readInt8(QByteArray("\xff", 1), s8, 0), 1);
    QCOMPARE(s8, qint8(-1));
}

// The mask follows the old address classes, by the first byte. Multicast addresses have none, so
// the result is a null address.
void TestUtils::defaultNetmask_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::newRow("class A") << "10.1.2.3" << "255.0.0.0";
    QTest::newRow("class B") << "172.16.0.1" << "255.255.0.0";
    QTest::newRow("class C") << "192.168.1.10" << "255.255.255.0";
    QTest::newRow("multicast") << "239.255.44.49" << QString();
    QTest::newRow("IPv6 counts as 0.0.0.0") << "fe80::1" << "255.0.0.0";
}

void TestUtils::defaultNetmask()
{
    QFETCH(QString, address);
    QFETCH(QString, mask);
    const QHostAddress got = Utils::getDefaultNetmask(QHostAddress(address));
    if (mask.isEmpty())
        QVERIFY(got.isNull());
    else
        QCOMPARE(got, QHostAddress(mask));
}

void TestUtils::macAddresses()
{
    // Takes exactly 12 hex digits and nothing else. Separators, a missing digit or a trailing line
    // break, which a plain $ in a pattern would let through, all give a null string.
    QCOMPARE(Utils::formatMacAddress("00a1b2c3d4e5"), QStringLiteral("00-A1-B2-C3-D4-E5"));
    QVERIFY(Utils::formatMacAddress("00:a1:b2:c3:d4:e5").isNull());
    QVERIFY(Utils::formatMacAddress("00a1b2c3d4e").isNull());
    QVERIFY(Utils::formatMacAddress("00a1b2c3d4e5\n").isNull());
    // Accepts mixed separators, and returns the bare upper-case digits that formatMacAddress can
    // take.
    QCOMPARE(Utils::normalizeMacAddress("00:a1-b2:c3-d4:e5"), QStringLiteral("00A1B2C3D4E5"));
}

void TestUtils::luaAndRegisterCodes()
{
    // These lines are ordered by name, so OFFSET comes before SCALE though it is given second;
    // getLuaConstantLines orders by number instead.
    QCOMPARE(Utils::luaLocalDeclarations({{"SCALE", 10}, {"OFFSET", -3}}),
             QStringLiteral("local OFFSET = -3\nlocal SCALE = 10\n"));
    QCOMPARE(Utils::toRegItemAccess(2), 2);
    QCOMPARE(Utils::fromRegItemAccess(3), 0);
    QCOMPARE(Utils::toRegItemAccess(0), 0);
    QCOMPARE(Utils::toRegItemDataFormat(5), 5);
    QCOMPARE(Utils::fromRegItemDataFormat(6), 1);
}

void TestUtils::formatWithSiPrefix_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("below a thousand") << 999.0 << "999 Wh";
    QTest::newRow("a thousand") << 1000.0 << "1 kWh";
    // the prefix follows the truncated value, the rounding comes after
    QTest::newRow("just under a thousand") << 999.9997 << "1000 Wh";
    // The prefix is chosen by magnitude, so negative values scale like positive ones.
    QTest::newRow("negative") << -25000.0 << "-25 kWh";
    QTest::newRow("zero") << 0.0 << "0 Wh";
    // Yotta, 1e24, is the last prefix, so the number itself grows: 5e27 / 1e24 = 5000.
    QTest::newRow("past yotta") << 5e27 << "5000 YWh";
}

void TestUtils::formatWithSiPrefix()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Utils::formatWithSiPrefix(value, 0, QStringLiteral("Wh")), text);
}

// The precision goes in and comes out: -1 asks the function to choose the decimals, and the number
// it chose is written back. For 1500 W the scaled value 1.5 gets two decimals, giving 1.50 kW and
// 2.
void TestUtils::formatWithUnitPrefix_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("asDouble");
    QTest::addColumn<int>("precisionIn");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("precisionOut");
    QTest::newRow("1500 W") << 1500.0 << false << -1 << "W" << "1.50 kW" << 2;
    QTest::newRow("0.5 W") << 0.5 << false << -1 << "W" << "0.500 W" << 3;
    // The prefix and the decimals are chosen before rounding: 999.9 is below 1000, so it stays in
    // W, gets no decimals and is then rounded to 1000.
    QTest::newRow("999.9 W") << 999.9 << false << -1 << "W" << "1000 W" << 0;
    QTest::newRow("no unit, no blank") << 12.0 << false << -1 << "" << "12.0" << 1;
    // Negative values get no decimals, where 5 would be shown with some.
    QTest::newRow("negative") << -5.0 << false << -1 << "W" << "-5 W" << 0;
    QTest::newRow("given precision") << 2500000.0 << false << 1 << "Wh" << "2.5 MWh" << 1;
    // The float version stops at tera: 5e15 / 1e12 = 5000 is past its ranges, so the precision
    // stays -1 and the number is printed with six decimals.
    QTest::newRow("float runs out of prefixes") << 5e15 << false << -1 << "W" << "5000.000000 TW" << -1;
    QTest::newRow("double goes on") << 5e15 << true << -1 << "W" << "5.00 PW" << 2;
}

void TestUtils::formatWithUnitPrefix()
{
    QFETCH(double, value);
    QFETCH(bool, asDouble);
    QFETCH(int, precisionIn);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QFETCH(int, precisionOut);
    int precision = precisionIn;
    // The type of the first argument selects the overload, so the cast to float is what brings the
    // shorter list of prefixes into play.
    const QString got = asDouble ? Utils::formatWithUnitPrefix(value, precision, unit)
                                 : Utils::formatWithUnitPrefix(float(value), precision, unit);
    QCOMPARE(got, text);
    QCOMPARE(precision, precisionOut);
}

void TestUtils::uptimeAndDayNames()
{
    {
        // The block keeps the English plural forms loaded for these three checks only. The
        // argument is in minutes: 1500 = 1440 + 60, which is one day and one hour.
        const BuiltTranslations english(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Utils::uptimeText(1500), QStringLiteral("1 day 01:00:00"));
        QCOMPARE(Utils::uptimeText(59), QStringLiteral("0 days 00:59:00"));
        QCOMPARE(Utils::uptimeText(4 * 1440), QStringLiteral("4 days 00:00:00"));
    }
    QCOMPARE(Utils::formatWithUnitPrefix(1500, "W"), QStringLiteral("1.50 kW"));
    QCOMPARE(Utils::formatWithUnitPrefix(1500u, "W"), QStringLiteral("1.50 kW"));
    // The day names follow the default locale, and the expected texts below are English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // 5 July 2015 was a Sunday, so day 0 is Sunday; QDate::dayOfWeek() counts differently, from 1
    // for Monday to 7 for Sunday.
    QCOMPARE(Utils::weekDayName(0), QDate(2015, 7, 5).toString("ddd"));
    QCOMPARE(Utils::weekDayName(0), QStringLiteral("Sun"));
    QCOMPARE(Utils::weekDayName(1), QStringLiteral("Mon"));
    QCOMPARE(Utils::dayName(QDate(2026, 12, 17)), QStringLiteral("Thu"));
}

void TestUtils::selectComboItemByData()
{
    QComboBox combo;
    combo.addItem("a", 4);
    combo.addItem("b", 7);
    combo.addItem("c", 7);
    // Two items carry 7, and the first one is selected.
    Utils::selectComboItemByData(&combo, 7);
    QCOMPARE(combo.currentIndex(), 1);
    // A value that no item has clears the selection, and doesn't leave the former item selected as
    // if it matched.
    Utils::selectComboItemByData(&combo, 99);
    QCOMPARE(combo.currentIndex(), -1);
}

// The head a device script is shown with: one local per constant, by number.
void TestUtils::luaConstantLinesByNumber()
{
    QCOMPARE(Utils::getLuaConstantLines({}), QString());
    // QMap iterates by key, so the order of insertion doesn't matter and the negative constant
    // comes first.
    const QMap<int, QString> constants{{2, "OV_OFF"}, {-1, "OV_ERROR"}, {1, "OV_ON"}};
    QCOMPARE(Utils::getLuaConstantLines(constants),
             QStringLiteral("local OV_ERROR = -1\nlocal OV_ON = 1\nlocal OV_OFF = 2\n"));
}

// The main function made here creates the application object, which the QComboBox test needs in
// its widget form. The moc output has to be included below because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
