/*
 * Keeps the program's options in one ini file and locates or creates the directories the program
 * works with. The constructor finds the file's path, prepares the directories and loads the
 * options into members; the setters of those options update the member and write the one key at
 * once, and the destructor saves a part of them again. Before loading, the raw file is filtered so
 * that QSettings meets no serialised value other than the panes' sizes. An empty m_filePath means
 * there is no file to use: loading and writing are then skipped. Links go into the file without
 * their password, and the passwords of the port list are handed to m_portPasswords.
 */
#include "qinisettings.h"

#include "myovcomdevice.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMetaType>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <cctype>
#include <cstring>

namespace {

// Shared by the whole process; while it is not empty it replaces the computed installation
// directory.
QString g_bundledOverride;

QString joinPath(const QStringList &parts)
{
    return parts.join(QDir::separator());
}

// mkpath with the flag and the one debug line of a created directory.
QString createdDir(const QString &path, bool &exists, const char *failure)
{
    // mkpath also succeeds for a directory that is already there, so the flag means "it exists
    // now", not "it was made now".
    exists = QDir().mkpath(path);
    if (!exists)
        qDebug().noquote() << failure + path;
    // The path comes back even after a failure; only the flag tells the difference.
    return path;
}

QString documentsSub(const QString &name, bool &exists)
{
    // The documents directory is created on the way, so any of its subdirectories can be asked for
    // first.
    return createdDir(joinPath({QIniSettings::getDocumentsPath(), name}), exists, "Unable to create ");
}

// Installed files are read-only once installed; the directory is only made
// when it is missing (a build tree without it).
QString bundledDir(const QString &name)
{
    const QString path = joinPath({QIniSettings::getBundledDataPath(), name});
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        qDebug().noquote() << "Error with path: " + path;
    return path;
}

// A documents directory filled once from its installed counterpart.
QString filledOnFirstUse(const QString &destination, const QString &source)
{
    // An existing directory is never filled again, so files the user changed or deleted in it stay
    // that way, and files installed later do not reach it.
    if (QFileInfo(destination).isDir())
        return destination;
    if (QFileInfo(source).isDir()) {
        qDebug().noquote() << "copy " + source + " into " + destination;
        // The top directory has to be made first: pathCopy makes only the subdirectories, and
        // QFile::copy does not create a missing one.
        QDir().mkpath(destination);
        pathCopy(destination, source);
    } else if (QDir().mkpath(destination)) {
        qDebug().noquote() << destination + " was created";
    } else {
        qDebug().noquote() << "Unable to create " + destination;
    }
    return destination;
}

void logStatus(const QSettings &settings, int iniFileVersion)
{
    if (settings.status() == QSettings::AccessError)
        qDebug().noquote() << QStringLiteral("ini %1 AccessError").arg(iniFileVersion);
    else if (settings.status() == QSettings::FormatError)
        qDebug().noquote() << QStringLiteral("ini %1 FormatError").arg(iniFileVersion);
}

// A link's address as the file keeps it: never with a password, whether it
// is written now or was written by hand or by an older version. A text that
// does not parse as a URL cannot be told apart from its login; with an '@'
// in it, it is not kept at all.
QString withoutPassword(const QString &text, QUrl::FormattingOptions removed)
{
    const QUrl url(text, QUrl::TolerantMode);
    if (url.isValid())
        return url.toString(removed);
    return text.contains(QLatin1Char('@')) ? QString() : text;
}

// QSettings turns a value written "@Variant(...)" or "@DateTime(...)" back
// into a value of the type it names with Qt's own stream readers, which take
// the counts they read as they stand: a damaged or foreign settings file could
// ask at start for more memory than there is. The one such value the program
// writes is the panes' sizes, a short list of ints; every other entry that
// could reach those readers is left out of the file before QSettings reads it.
// The file is looked at as QSettings cuts it: an entry goes on past a line's
// end inside quotes or after a backslash, and escapes can spell any
// character, so the test is made on the entry's text with its escapes undone.
constexpr int kMaxPanes = 16;

// The text QSettings would take from an entry's bytes, escapes undone
// (hexadecimal and octal ones run on while there are digits, as Qt reads
// them) and quotes dropped; whether it is one value on one line, no comma or
// semicolon outside quotes, is told by 'plain'.
QString unescaped(const QByteArray &entry, bool *plain = nullptr)
{
    QString text;
    bool simple = true, inQuotes = false;
    const int size = entry.size();
    for (int i = 0; i < size; ++i) {
        const char c = entry.at(i);
        // QSettings splits a value at an unquoted comma into a list, and an unquoted semicolon
        // starts a comment, so neither can belong to a single value.
        if (c == '\n' || c == '\r' || (!inQuotes && (c == ',' || c == ';')))
            simple = false;
        if (c == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        // A backslash that is the entry's last byte has nothing to escape and is kept as a
        // character. Each byte becomes the character of the same code, as in Latin-1.
        if (c != '\\' || i + 1 == size) {
            text += QChar(ushort(uchar(c)));
            continue;
        }
        const char next = entry.at(++i);
        // The two arrays are paired by position and must grow together: 'n', the fourth name,
        // gives the fourth code, 10.
        static const char named[] = "abfnrtv\"?'\\";
        static const char namedCodes[] = {7, 8, 12, 10, 13, 9, 11, '"', '?', '\'', '\\'};
        // The test for a zero byte comes first because strchr would find the string's own
        // terminator and the index would then point past namedCodes.
        if (const char *at = next ? std::strchr(named, next) : nullptr) {
            text += QChar(ushort(namedCodes[at - named]));
        } else if (next == 'x' || (next >= '0' && next <= '7')) {
            const bool hex = next == 'x';
            // An octal number begins with the character just read, a hexadecimal one after its
            // 'x'.
            const int start = hex ? i + 1 : i;
            int stop = start;
            uint code = 0;
            while (stop < size && (hex ? std::isxdigit(uchar(entry.at(stop))) != 0
                                       : entry.at(stop) >= '0' && entry.at(stop) <= '7')) {
                const char digit = entry.at(stop++);
                // "\x40" gives 4 * 16 + 0 = 64, which is '@', so a mark spelled with escapes is
                // recognised as well. A longer run of digits wraps around, and just the low 16
                // bits are used.
                code = code * (hex ? 16 : 8)
                    + uint(std::isdigit(uchar(digit)) ? digit - '0' : std::tolower(uchar(digit)) - 'a' + 10);
            }
            if (stop > start) // "\x" without a digit gives nothing
                text += QChar(ushort(code & 0xFFFF));
            // Leaves i on the last character used, since the loop's own step moves past it.
            i = stop - 1;
        } else if (next == '\n' || next == '\r') {
            simple = false; // the entry goes on on the next line
            // A "\r\n" or "\n\r" pair counts as one line end; two equal characters are two line
            // ends.
            if (i + 1 < size && (entry.at(i + 1) == '\n' || entry.at(i + 1) == '\r') && entry.at(i + 1) != next)
                ++i;
        }
        // any other character after a backslash is skipped, as QSettings does
    }
    if (plain)
        *plain = simple;
    return text;
}

// The panes' sizes as the program writes them: the mark of a user type
// (127 on the stream), the type's name "QList<int>", then a count that the
// bytes hold.
bool isPaneSizes(const QString &value)
{
    const QLatin1String mark("@Variant(");
    if (!value.startsWith(mark) || !value.endsWith(QLatin1Char(')')))
        return false;
    // The characters between the mark and the closing parenthesis stand for one stream byte each,
    // so a character above 0xFF cannot come from a stream.
    QByteArray bytes;
    for (const QChar c : value.midRef(mark.size(), value.size() - mark.size() - 1)) {
        if (c.unicode() > 0xFF)
            return false;
        bytes.append(char(c.unicode()));
    }
    constexpr quint32 kStreamedUserType = 127;
    QDataStream in(bytes);
    quint32 type = 0, count = 0;
    QByteArray name;
    in >> type >> name >> count;
    // The length 11 takes in the terminating zero, which the stream stores as part of the name.
    // The bytes left must match the count exactly: two panes need 8 bytes, no more and no fewer.
    // The status check covers input that ends before all three parts are read.
    return in.status() == QDataStream::Ok && type == kStreamedUserType && name == QByteArray("QList<int>", 11)
        && count <= kMaxPanes && qint64(bytes.size() - in.device()->pos()) == qint64(count) * 4;
}

// Where the entry that starts at 'from' ends, as QSettings finds it: at a
// line's end outside quotes, a backslash taking the character (or the two
// characters of a line's end) after it along; after a semicolon outside
// quotes the rest of the line is a comment, whatever it holds.
int entryEnd(const QByteArray &data, int from)
{
    const auto isEnd = [](char c) { return c == '\n' || c == '\r'; };
    bool inQuotes = false;
    int i = from;
    while (i < data.size()) {
        const char c = data.at(i++);
        // The position of the line end itself is returned, not the one after it; the caller steps
        // over it.
        if (isEnd(c) && !inQuotes)
            return i - 1;
        if (c == '\\' && i < data.size()) {
            const char escaped = data.at(i++);
            // Two equal line ends are not a pair: the first is escaped and the second ends the
            // entry.
            if (isEnd(escaped) && i < data.size() && isEnd(data.at(i)) && data.at(i) != escaped)
                ++i;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';' && !inQuotes) {
            // Quotes are not counted inside a comment, so a single '"' there cannot pull the
            // following lines into this entry.
            while (i < data.size() && !isEnd(data.at(i)))
                ++i;
            return i;
        }
    }
    // A quote that is never closed makes the entry run to the end of the data.
    return data.size();
}

// Must be called before a QSettings is opened on the path. A file that cannot be opened, such as
// one that does not exist yet at first start, is passed over silently, and a file with nothing to
// leave out is not rewritten.
void keepVariantsHarmless(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray data = file.readAll();
    // Closed before the replacement below, because some platforms refuse to replace a file that is
    // still open.
    file.close();
    bool changed = false;
    const QByteArray kept = QIniSettings::withoutStreamedValues(data, &changed);
    if (!changed)
        return;
    qWarning().noquote() << path + " holds values of a kind the program does not write; they are left out";
    // QSaveFile writes beside the original and swaps on commit, so a write that fails or comes up
    // short leaves the old file whole.
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(kept) == kept.size())
        out.commit();
}

// These keys carry their group and are meant for a QSettings without an open group; inside
// beginGroup the group would be put in front a second time.
const QString kRecentFiles = QStringLiteral("history/recentFiles");
const QString kCustomCom = QStringLiteral("communication/customCom");
const QString kCheckUpdate = QStringLiteral("communication/checkupdate");

} // namespace

// Works on the bytes instead of going through QSettings, so the entries it keeps come out
// unchanged, with their comments, order and line ends.
QByteArray QIniSettings::withoutStreamedValues(const QByteArray &data, bool *changed)
{
    QByteArray kept;
    kept.reserve(data.size());
    bool leftOut = false;
    QByteArray group;
    for (int start = 0; start < data.size();) {
        const int end = entryEnd(data, start);
        const QByteArray entry = data.mid(start, end - start);
        // Steps over a single line-end byte. After "\r\n" the "\n" forms an empty entry of its
        // own, which is kept.
        const int next = end < data.size() ? end + 1 : end;
        const QByteArray trimmed = entry.trimmed();
        // "[display]" sets the group to "display", which holds for the entries that follow until
        // the next header.
        if (trimmed.startsWith('['))
            group = trimmed.mid(1, trimmed.indexOf(']') - 1).trimmed();
        bool plain = false;
        const QString text = unescaped(entry, &plain);
        const int equals = entry.indexOf('=');
        // An entry stays if neither mark occurs anywhere in it, or if it is the panesRatio key of
        // [display] with a value that passes isPaneSizes. The test covers key, value and trailing
        // comment alike, so a mark inside a comment also drops the entry.
        if ((!text.contains(QLatin1String("@Variant(")) && !text.contains(QLatin1String("@DateTime(")))
            || (plain && group == "display" && equals > 0 && entry.left(equals).trimmed() == "panesRatio"
                && isPaneSizes(unescaped(entry.mid(equals + 1).trimmed()))))
            kept += data.mid(start, next - start);
        else
            leftOut = true;
        start = next;
    }
    if (changed)
        *changed = leftOut;
    return kept;
}

QIniSettings::QIniSettings()
    : QObject(nullptr)
{
    // Both registrations must precede loadSettings and any write of the panes' sizes: QSettings
    // stores a QList<int> through its stream operators, and the name given here is the one
    // isPaneSizes compares with.
    qRegisterMetaType<QList<int>>("QList<int>");
    qRegisterMetaTypeStreamOperators<QList<int>>("QList<int>");

    bool exists = false;
    const QString dir = getConfigPath(exists);
    // m_filePath is set only when the directory exists; the methods that use the file test it for
    // being empty. A missing file is no failure, since QSettings creates it at the first write.
    if (exists) {
        m_filePath = dir + QDir::separator() + QStringLiteral("dozevez.ini");
        if (!QFileInfo::exists(m_filePath))
            qDebug().noquote() << "default config file not found: " + m_filePath;
    } else {
        qDebug().noquote() << "Unable to create path " + dir;
    }

    // First start: these directories are made, or filled from the installation.
    getFirmwarePath();
    getModuleImagePath();
    getModuleFontPath();
    getLogPath();
    getIrDbPath();

    loadSettings();
}

QIniSettings::~QIniSettings()
{
    saveSettings();
}

// The current member is passed as the default for most keys, so a key missing from the file leaves
// its member as it was. The panes' sizes and the language are treated differently.
void QIniSettings::loadSettings()
{
    if (m_filePath.isEmpty())
        return;
    // Has to come before the QSettings below, which reads the file as soon as it is opened.
    keepVariantsHarmless(m_filePath);
    QSettings s(m_filePath, QSettings::IniFormat);
    logStatus(s, m_iniFileVersion);

    m_iniFileVersion = s.value(QStringLiteral("iniFileVersion"), m_iniFileVersion).toInt();
    m_logFileNumber = s.value(QStringLiteral("logFileNumber"), m_logFileNumber).toInt();

    s.beginGroup(QStringLiteral("display"));
    m_displayRoomFloor = s.value(QStringLiteral("displayRoomFloor"), m_displayRoomFloor).toBool();
    m_displayModuleType = s.value(QStringLiteral("displayModuleType"), m_displayModuleType).toBool();
    m_displaySerial = s.value(QStringLiteral("displaySerial"), m_displaySerial).toBool();
    m_highlightInputs = s.value(QStringLiteral("highlightInputs"), m_highlightInputs).toBool();
    m_excludeDetector = s.value(QStringLiteral("excludeDetector"), m_excludeDetector).toBool();
    m_sortVariables = s.value(QStringLiteral("sortVariables"), m_sortVariables).toBool();
    m_sortMemos = s.value(QStringLiteral("sortMemos"), m_sortMemos).toBool();
    m_serialHexa = s.value(QStringLiteral("serialHexa"), m_serialHexa).toBool();
    m_localeAddress = s.value(QStringLiteral("localeAddress"), m_localeAddress).toBool();
    m_savePanesSize = s.value(QStringLiteral("savePanesSize"), m_savePanesSize).toBool();
    m_ctrlKey = s.value(QStringLiteral("ctrlkey"), m_ctrlKey).toBool();
    // There is no default here: a missing key or a value of another kind ends as an empty list.
    const QVariant ratio = s.value(QStringLiteral("panesRatio"));
    if (ratio.userType() == qMetaTypeId<QList<int>>())
        m_panesRatio = ratio.value<QList<int>>();
    else if (ratio.canConvert<QList<int>>())
        m_panesRatio = ratio.value<QList<int>>();
    else
        m_panesRatio.clear();
    s.endGroup();

    s.beginGroup(QStringLiteral("locale"));
    m_continent = s.value(QStringLiteral("continent"), m_continent).toString();
    m_country = s.value(QStringLiteral("country"), m_country).toString();
    m_city = s.value(QStringLiteral("city"), m_city).toString();
    m_timeZone = s.value(QStringLiteral("timeZone"), m_timeZone).toInt();
    m_dst = s.value(QStringLiteral("dst"), m_dst).toBool();
    // Without a stored language the system's is taken, not the member's present value.
    m_language = QLocale(s.value(QStringLiteral("language"), QLocale::system().name()).toString());
    s.endGroup();

    s.beginGroup(QStringLiteral("communication"));
    m_uri = withoutPassword(s.value(QStringLiteral("URI"), m_uri).toString(), QUrl::RemovePassword);
    m_searchFlags = s.value(QStringLiteral("searchFlags"), m_searchFlags).toInt();
    m_supportMail = s.value(QStringLiteral("supportMail"), m_supportMail).toString();
    s.endGroup();
}

// Writes only part of what loadSettings reads. Keys such as sortMemos, panesRatio or URI reach the
// file through their own setters, so a new option needs either a line here or a setter that calls
// writeKey.
void QIniSettings::saveSettings()
{
    if (m_filePath.isEmpty())
        return;
    QSettings s(m_filePath, QSettings::IniFormat);
    if (!s.isWritable()) {
        qDebug().noquote() << m_filePath + " settings.isWritable() == false";
        return;
    }
    // A file saved by this code carries version 1 at least; a higher number found at loading is
    // kept.
    if (m_iniFileVersion < 1)
        m_iniFileVersion = 1;
    s.setValue(QStringLiteral("iniFileVersion"), m_iniFileVersion);
    s.setValue(QStringLiteral("logFileNumber"), m_logFileNumber);

    s.beginGroup(QStringLiteral("display"));
    s.setValue(QStringLiteral("displayRoomFloor"), m_displayRoomFloor);
    s.setValue(QStringLiteral("displayModuleType"), m_displayModuleType);
    s.setValue(QStringLiteral("displaySerial"), m_displaySerial);
    s.setValue(QStringLiteral("highlightInputs"), m_highlightInputs);
    s.setValue(QStringLiteral("excludeDetector"), m_excludeDetector);
    s.setValue(QStringLiteral("ctrlkey"), m_ctrlKey);
    s.endGroup();

    s.beginGroup(QStringLiteral("locale"));
    s.setValue(QStringLiteral("continent"), m_continent);
    s.setValue(QStringLiteral("country"), m_country);
    s.setValue(QStringLiteral("city"), m_city);
    s.setValue(QStringLiteral("timeZone"), m_timeZone);
    s.setValue(QStringLiteral("dst"), m_dst);
    s.setValue(QStringLiteral("language"), m_language.name());
    s.endGroup();

    s.beginGroup(QStringLiteral("communication"));
    // 0 and 4 are what a run without the option's menu leaves: a value the
    // user stored stays.
    const bool defaultLike = m_searchFlags == 0 || m_searchFlags == 4;
    // contains() looks inside the open "communication" group. With a stored 1, a member of 4
    // leaves the 1 in place while a member of 5 replaces it; if the key is absent, even 0 is
    // written.
    if (!(defaultLike && s.contains(QStringLiteral("searchFlags"))))
        s.setValue(QStringLiteral("searchFlags"), m_searchFlags);
    s.endGroup();

    // Written out now, so that the status logged next includes the result of the write.
    s.sync();
    logStatus(s, m_iniFileVersion);
}

// The key must hold its group, as in "display/ctrlkey", to be the entry loadSettings reads inside
// beginGroup. sync() brings the change to the file before the setter returns.
void QIniSettings::writeKey(const QString &key, const QVariant &value)
{
    if (m_filePath.isEmpty())
        return;
    QSettings s(m_filePath, QSettings::IniFormat);
    s.setValue(key, value);
    s.sync();
}

bool QIniSettings::isWritableLogged() const
{
    if (m_filePath.isEmpty())
        return false;
    QSettings s(m_filePath, QSettings::IniFormat);
    if (s.isWritable())
        return true;
    qDebug().noquote() << m_filePath + " settings.isWritable() == false";
    return false;
}

void QIniSettings::setDisplayRoomFloor(bool on)
{
    m_displayRoomFloor = on;
    writeKey(QStringLiteral("display/displayRoomFloor"), on);
}

void QIniSettings::setDisplayModuleType(bool on)
{
    m_displayModuleType = on;
    writeKey(QStringLiteral("display/displayModuleType"), on);
}

void QIniSettings::setDisplaySerial(bool on)
{
    m_displaySerial = on;
    writeKey(QStringLiteral("display/displaySerial"), on);
}

void QIniSettings::setHighlightInputs(bool on)
{
    m_highlightInputs = on;
    writeKey(QStringLiteral("display/highlightInputs"), on);
}

void QIniSettings::setExcludeDetector(bool on)
{
    m_excludeDetector = on;
    writeKey(QStringLiteral("display/excludeDetector"), on);
}

void QIniSettings::setSortVariables(bool on)
{
    m_sortVariables = on;
    writeKey(QStringLiteral("display/sortVariables"), on);
}

void QIniSettings::setSortMemos(bool on)
{
    m_sortMemos = on;
    writeKey(QStringLiteral("display/sortMemos"), on);
}

void QIniSettings::setSerialHexa(bool on)
{
    m_serialHexa = on;
    writeKey(QStringLiteral("display/serialHexa"), on);
}

void QIniSettings::setLocaleAddress(bool on)
{
    m_localeAddress = on;
    writeKey(QStringLiteral("display/localeAddress"), on);
}

void QIniSettings::setSavePanesSize(bool on)
{
    m_savePanesSize = on;
    writeKey(QStringLiteral("display/savePanesSize"), on);
}

void QIniSettings::setCtrlKey(bool on)
{
    m_ctrlKey = on;
    writeKey(QStringLiteral("display/ctrlkey"), on);
}

// With keepAsGiven the numbers are stored untouched; otherwise they become whole percentages of
// their sum. Sizes 300 and 700 give 30 and 70. Fractions are cut, so 1, 1, 1 gives 33 three times
// and the total may stay below 100.
void QIniSettings::setPanesRatio(const QList<int> &sizes, bool keepAsGiven)
{
    if (keepAsGiven) {
        m_panesRatio = sizes;
    } else {
        // 64 bits, here and in the product below, keep large sizes from overflowing an int. With
        // an empty list neither loop runs, so no division by zero can occur.
        qint64 sum = 0;
        for (int size : sizes)
            sum += size;
        QList<int> percent;
        // Panes that all have no size share the window equally.
        for (int size : sizes)
            percent.append(sum == 0 ? int(100 / sizes.size()) : int(qint64(size) * 100 / sum));
        m_panesRatio = percent;
    }
    // Stored as a serialised value, the one kind withoutStreamedValues lets through. A list longer
    // than kMaxPanes is written but left out at the next start.
    writeKey(QStringLiteral("display/panesRatio"), QVariant::fromValue(m_panesRatio));
}

void QIniSettings::setContinent(const QString &continent)
{
    m_continent = continent;
    writeKey(QStringLiteral("locale/continent"), continent);
}

void QIniSettings::setCountry(const QString &country)
{
    m_country = country;
    writeKey(QStringLiteral("locale/country"), country);
}

void QIniSettings::setCity(const QString &city)
{
    m_city = city;
    writeKey(QStringLiteral("locale/city"), city);
}

void QIniSettings::setTimeZone(int timeZone)
{
    m_timeZone = timeZone;
    writeKey(QStringLiteral("locale/timeZone"), timeZone);
}

void QIniSettings::setDst(bool on)
{
    m_dst = on;
    writeKey(QStringLiteral("locale/dst"), on);
}

void QIniSettings::setLanguage(const QLocale &language)
{
    m_language = language;
    writeKey(QStringLiteral("locale/language"), language.name());
}

void QIniSettings::setUri(const QString &uri)
{
    if (uri.isEmpty())
        return;
    const QString kept = withoutPassword(uri, QUrl::RemovePassword);
    // A text that withoutPassword refuses is treated like an empty one: the previous address stays
    // in the member and in the file.
    if (kept.isEmpty())
        return;
    m_uri = kept;
    writeKey(QStringLiteral("communication/URI"), m_uri);
}

void QIniSettings::setSearchFlags(int flags)
{
    m_searchFlags = flags;
    writeKey(QStringLiteral("communication/searchFlags"), flags);
}

// Has no member behind it: the file is asked on each call, and without a file the answer is false.
bool QIniSettings::getCheckUpdate() const
{
    if (m_filePath.isEmpty())
        return false;
    return QSettings(m_filePath, QSettings::IniFormat).value(kCheckUpdate, false).toBool();
}

void QIniSettings::setCheckUpdate(bool on)
{
    writeKey(kCheckUpdate, on);
}

QString QIniSettings::dontShowKey(DialogType type)
{
    // Any type other than DialogPcActive gets the welcome dialog's key, so a further dialog type
    // needs a branch of its own here.
    return type == DialogPcActive ? QStringLiteral("dontshow/DialogPcActive")
                                  : QStringLiteral("dontshow/DialogWelcome");
}

bool QIniSettings::getDontShow(DialogType type) const
{
    if (m_filePath.isEmpty())
        return false;
    QSettings s(m_filePath, QSettings::IniFormat);
    logStatus(s, m_iniFileVersion);
    return s.value(dontShowKey(type), false).toBool();
}

void QIniSettings::setDontShow(DialogType type, bool on)
{
    if (isWritableLogged())
        writeKey(dontShowKey(type), on);
}

void QIniSettings::addRecentOifFile(const QString &path)
{
    if (path.isEmpty() || !isWritableLogged())
        return;
    QSettings s(m_filePath, QSettings::IniFormat);
    QStringList files = s.value(kRecentFiles).toStringList();
    // Removing before prepending moves a known file to the front instead of listing it twice.
    // Paths are compared as exact text, so two spellings of one path count as two files.
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    s.setValue(kRecentFiles, files);
    s.sync();
}

// Reading also tidies up: files that no longer exist are dropped from the result and from the
// stored list. The file is written only if something was dropped.
QStringList QIniSettings::getRecentOifFiles()
{
    if (m_filePath.isEmpty())
        return {};
    QSettings s(m_filePath, QSettings::IniFormat);
    const QStringList stored = s.value(kRecentFiles).toStringList();
    QStringList kept;
    for (const QString &file : stored) {
        if (QFileInfo::exists(file))
            kept.append(file);
    }
    if (kept != stored) {
        s.setValue(kRecentFiles, kept);
        s.sync();
    }
    return kept;
}

QList<MyOvComDevice> QIniSettings::getCustomComPortList() const
{
    QList<MyOvComDevice> devices;
    const QStringList entries = getCustomComUrls();
    // No list, no question to the secret store.
    const QMap<QString, QString> passwords = entries.isEmpty() ? QMap<QString, QString>() : m_portPasswords.passwords();
    for (const QString &entry : entries) {
        MyOvComDevice device;
        QUrl url(entry, QUrl::TolerantMode);
        // The lookup uses the entry's text without a password, the same form setCustomComPortList
        // uses as its key. DecodedMode takes the password literally, so a '%' in it is not read as
        // the start of an escape. An entry with no stored password yields a null string, which
        // leaves the URL without one.
        url.setPassword(passwords.value(entry), QUrl::DecodedMode);
        device.setUrl(url, device.getCurrentTarget(), false);
        device.setBookmarked(true);
        devices.append(device);
    }
    return devices;
}

void QIniSettings::setCustomComPortList(const QList<MyOvComDevice> &devices)
{
    if (!isWritableLogged())
        return;
    QStringList entries;
    QMap<QString, QString> passwords;
    for (const MyOvComDevice &device : devices) {
        // This text serves as list entry and as password key; if the two differed,
        // getCustomComPortList would not find the password again.
        const QString entry = device.getUrl(true).toString(QUrl::RemovePassword);
        entries.append(entry);
        // Fully decoded, to match the DecodedMode with which it is put back.
        const QString password = device.getUrl(true).password(QUrl::FullyDecoded);
        if (!password.isEmpty())
            passwords.insert(entry, password);
    }
    m_portPasswords.setPasswords(passwords);
    QSettings s(m_filePath, QSettings::IniFormat);
    // An empty list removes the key altogether. No sync() is needed before returning, as the
    // QSettings destructor writes pending changes.
    if (devices.isEmpty()) {
        s.remove(kCustomCom);
        return;
    }
    s.setValue(kCustomCom, entries);
    s.sync();
}

// Passwords are stripped again on reading, which covers entries typed into the file by hand.
// Entries that come out empty are skipped, so the result can be shorter than the stored list.
QStringList QIniSettings::getCustomComUrls() const
{
    if (m_filePath.isEmpty())
        return {};
    QStringList entries;
    for (const QString &entry : QSettings(m_filePath, QSettings::IniFormat).value(kCustomCom).toStringList()) {
        const QString kept = withoutPassword(entry, QUrl::RemovePassword);
        if (!kept.isEmpty())
            entries.append(kept);
    }
    return entries;
}

bool QIniSettings::addCustomComPort(const QString &url)
{
    if (!isWritableLogged() || url.isEmpty())
        return false;
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid())
        return false;
    // A password in the given URL is dropped here and not passed to m_portPasswords. Comparing the
    // text in this form lets a port that is already listed move to the front instead of appearing
    // twice.
    const QString text = parsed.toString(QUrl::RemovePassword);
    QStringList entries = getCustomComUrls();
    QSettings s(m_filePath, QSettings::IniFormat);
    entries.removeAll(text);
    entries.prepend(text);
    s.setValue(kCustomCom, entries);
    s.sync();
    return true;
}

int QIniSettings::getNextLogFileNumber()
{
    // A number edited out of range by hand restarts the cycle, so the frame
    // logs stay the same twenty files.
    if (m_logFileNumber < 1 || m_logFileNumber > kMaxLogFileNumber)
        m_logFileNumber = 1;
    const int number = m_logFileNumber;
    m_logFileNumber = number + 1 > kMaxLogFileNumber ? 1 : number + 1;
    // The following number is saved before this one is used, so a run that ends abruptly still
    // leaves the next start a different file. When kMaxLogFileNumber itself is returned, 1 is
    // stored.
    saveSettings();
    return number;
}

// ---- program directories -------------------------------------------------

QString QIniSettings::getBundledDataPath()
{
    // The override wins, then a share directory beside the program's own, then the program's
    // directory. A program in /opt/app/bin looks in /opt/app/share/brisalto; in a build tree that
    // directory is usually missing and the last choice applies.
    if (!g_bundledOverride.isEmpty())
        return g_bundledOverride;
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString installed = QDir::cleanPath(appDir + QStringLiteral("/../share/brisalto"));
    if (QFileInfo(installed).isDir())
        return QDir::toNativeSeparators(installed);
    return appDir;
}

void QIniSettings::setBundledDataPathOverride(const QString &path)
{
    g_bundledOverride = path;
}

QString QIniSettings::getDocumentsPath(bool &exists)
{
    const QString path = joinPath({QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                   QStringLiteral("Orvanta2")});
    return createdDir(path, exists, "Unable to create ");
}

QString QIniSettings::getDocumentsPath()
{
    bool exists = false;
    return getDocumentsPath(exists);
}

QString QIniSettings::getConfigPath(bool &exists)
{
    return documentsSub(QStringLiteral("cfg"), exists);
}

QString QIniSettings::getConfigPath()
{
    bool exists = false;
    return getConfigPath(exists);
}

QString QIniSettings::getLogPath(bool &exists)
{
    return documentsSub(QStringLiteral("Log"), exists);
}

QString QIniSettings::getLogPath()
{
    bool exists = false;
    return getLogPath(exists);
}

QString QIniSettings::getOifPath(const QVersionNumber &version, bool &exists)
{
    // Only the major number counts: 3.1.2 and 3.4 share "V3". A null version ends up in "V0".
    return documentsSub(QStringLiteral("V%1").arg(version.majorVersion() < 0 ? 0 : version.majorVersion()), exists);
}

QString QIniSettings::getOifPath(const QVersionNumber &version)
{
    bool exists = false;
    return getOifPath(version, exists);
}

QString QIniSettings::getTmpPath(bool &exists)
{
    return documentsSub(QStringLiteral("tmp"), exists);
}

QString QIniSettings::getTmpPath()
{
    bool exists = false;
    return getTmpPath(exists);
}

QString QIniSettings::getUserImagesPath()
{
    bool exists = false;
    const QString path = joinPath({getDocumentsPath(), QStringLiteral("Lib"), QStringLiteral("Images")});
    createdDir(path, exists, "Unable to create ");
    // The separator at the end lets callers append a file name directly. A directory that could
    // not be made is only logged, and its path is returned all the same.
    return path + QDir::separator();
}

QString QIniSettings::getModuleImagePath()
{
    return filledOnFirstUse(joinPath({getDocumentsPath(), QStringLiteral("Img")}),
                            joinPath({getBundledDataPath(), QStringLiteral("Img")}));
}

QString QIniSettings::getIrDbPath()
{
    // The two names differ on purpose of the lookup: the installed folder is spelled with a space,
    // the user's copy with an underscore, and both spellings must stay to find existing folders.
    return filledOnFirstUse(joinPath({getDocumentsPath(), QStringLiteral("Ir_database")}),
                            joinPath({getBundledDataPath(), QStringLiteral("Ir database")}));
}

QString QIniSettings::getFirmwarePath()
{
    // The firmware files come with the program: one replaced by a newer
    // release under the same name is the one the updater sends.
    return bundledDir(QStringLiteral("firmware"));
}

QString QIniSettings::getModuleFontPath()
{
    return bundledDir(QStringLiteral("font"));
}

QString QIniSettings::getTranslationsPath()
{
    return bundledDir(QStringLiteral("translations"));
}

// Points at the installed images, not at the user's copy that getModuleImagePath returns. The
// directory is neither checked nor created here.
QString QIniSettings::getSystemImagesPath()
{
    return joinPath({getBundledDataPath(), QStringLiteral("Img")}) + QDir::separator();
}

// A missing directory is created, yet this call still returns an empty string, as there are no
// images in it. The next call finds the directory and returns its path.
QString QIniSettings::getTkvoImagePath()
{
    const QString path = joinPath({getBundledDataPath(), QStringLiteral("Img"), QStringLiteral("okvo0x"),
                                   QStringLiteral("default")});
    if (QFileInfo(path).isDir())
        return path;
    if (QDir().mkpath(path))
        qDebug().noquote() << path + " was created";
    else
        qDebug().noquote() << "Unable to create " + path;
    qDebug().noquote() << "directory doesn't exists " + path;
    return QString();
}

QString QIniSettings::getDocsPath()
{
    return joinPath({getBundledDataPath(), QStringLiteral("docs")});
}

QString QIniSettings::getVncIniPath()
{
    const QString path = joinPath({getBundledDataPath(), QStringLiteral("vnc"), QStringLiteral("vnc.ini")});
    // An empty result tells the caller that no such file is installed.
    return QFileInfo(path).isFile() ? path : QString();
}

QString QIniSettings::getAppConfigPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// Only composes the path; neither the directory nor the database file is created here.
QString QIniSettings::getImagesDbPath()
{
    return getAppConfigPath() + QDir::separator() + QStringLiteral("oifDbImages.db3");
}
