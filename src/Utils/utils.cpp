#include "utils.h"

#include "containers/myscannedcardinfo.h"
#include "myframedec.h"
#include "myoifmanager.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ParamObj/myparamglobal.h"
#include "ovbytes.h"
#include "qinisettings.h"
#include "userprompts.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>
#include <QTranslator>
#include <cmath>

void showPathList(const QString &path, int level)
{
    const QDir dir(path);
    if (!dir.exists()) {
        qDebug() << "!dir.exists()";
        return;
    }
    if (level == 0)
        qDebug() << "showPathList of" << path;
    const QString indent = QStringLiteral("  |-").repeated(level);
    const QFileInfoList dirs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &sub : dirs) {
        qDebug().noquote() << indent + sub.fileName() << "Dir";
        showPathList(sub.absoluteFilePath(), level + 1);
    }
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        qDebug().noquote() << indent + file.fileName();
    if (level == 0)
        qDebug() << "==========END========== showPathList";
}

namespace {

// compareVersion without its log lines.
int versionOrder(const QVersionNumber &a, const QVersionNumber &b)
{
    const int n = qMax(a.segmentCount(), b.segmentCount());
    for (int i = 0; i < n; ++i) {
        const int x = a.segmentAt(i);
        const int y = b.segmentAt(i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QVersionNumber versionAfterDash(const QString &fileName)
{
    static const QRegularExpression re(QStringLiteral("-([0-9\\.]+)"));
    const QRegularExpressionMatch m = re.match(fileName);
    if (!m.hasMatch())
        return QVersionNumber();
    return QVersionNumber::fromString(m.captured(0).remove(QLatin1Char('-')));
}

QVersionNumber versionOfMhx(const QString &fileName)
{
    static const QRegularExpression re(QStringLiteral("([0-9_]+)"));
    const QRegularExpressionMatch m = re.match(fileName);
    if (!m.hasMatch())
        return QVersionNumber();
    return QVersionNumber::fromString(m.captured(0).replace(QLatin1Char('_'), QLatin1Char('.')));
}

const QDir::SortFlags kNameDescending = QDir::Name | QDir::IgnoreCase | QDir::Reversed;

// Index of the entry with the greatest version; among equal versions the
// first, which is the greatest name in the descending listing. Text order
// alone would take 1.9.0 before 1.10.0.
int newestByVersion(const QFileInfoList &entries, QVersionNumber (*versionOf)(const QString &),
                    bool skipMd5)
{
    int best = -1;
    QVersionNumber bestVersion;
    for (int i = 0; i < entries.size(); ++i) {
        if (skipMd5 && entries.at(i).absoluteFilePath().endsWith(QLatin1String("md5")))
            continue;
        const QVersionNumber v = versionOf(entries.at(i).fileName());
        if (best < 0 || versionOrder(v, bestVersion) > 0) {
            best = i;
            bestVersion = v;
        }
    }
    return best;
}

} // namespace

int Utils::compareVersion(const QVersionNumber &a, const QVersionNumber &b)
{
    qInfo() << a << "?=" << b;
    const int c = QVersionNumber::compare(a, b);
    if (c == 0) {
        qInfo() << a << "==" << b;
        return 0;
    }
    if (a.segmentCount() == b.segmentCount())
        return c;
    const int shared = qMin(a.segmentCount(), b.segmentCount());
    for (int i = 0; i < shared; ++i) {
        if (a.segmentAt(i) != b.segmentAt(i))
            return a.segmentAt(i) > b.segmentAt(i) ? 1 : -1;
    }
    const bool aLonger = a.segmentCount() > b.segmentCount();
    const QVersionNumber &longer = aLonger ? a : b;
    for (int i = shared; i < longer.segmentCount(); ++i) {
        if (longer.segmentAt(i) != 0) {
            if (aLonger) {
                qInfo() << a << ">" << b;
                return 1;
            }
            qInfo() << a << "<" << b;
            return -1;
        }
    }
    qInfo() << a << "==" << b;
    return 0;
}

QString Utils::findLatestFile(const QString &dir, const QString &prefix, const QString &suffix,
                              QVersionNumber *version)
{
    const QDir d(dir);
    if (!d.exists() || !version)
        return QString();
    *version = QVersionNumber(0, 0, 0);
    const QFileInfoList entries = d.entryInfoList({QStringLiteral("%1*%2").arg(prefix, suffix)}, QDir::Files,
                                                  kNameDescending);
    const int chosen = newestByVersion(entries, &versionAfterDash, true);
    if (chosen < 0)
        return QString();
    *version = versionAfterDash(entries.at(chosen).fileName());
    return entries.at(chosen).absoluteFilePath();
}

QString Utils::findChangelog(const QString &dir, const QString &modelRef)
{
    const QDir d(dir);
    if (!d.exists())
        return QString();
    const QFileInfoList entries = d.entryInfoList({QStringLiteral("changelog-%1*").arg(modelRef)}, QDir::Files,
                                                  kNameDescending);
    // The version follows the model reference: "changelog-OHUV04-1.10.0.txt".
    const int skip = QStringLiteral("changelog-").size() + modelRef.size();
    int best = -1;
    QVersionNumber bestVersion;
    for (int i = 0; i < entries.size(); ++i) {
        const QVersionNumber v = versionAfterDash(entries.at(i).fileName().mid(skip));
        if (best < 0 || versionOrder(v, bestVersion) > 0) {
            best = i;
            bestVersion = v;
        }
    }
    return best < 0 ? QString() : entries.at(best).absoluteFilePath();
}

QString Utils::findMhxFile(const QString &dir, QVersionNumber *version)
{
    const QDir d(dir);
    if (!d.exists() || !version)
        return QString();
    QStringList parts;
    for (int segment : version->segments())
        parts.append(QStringLiteral("%1").arg(segment, 2, 10, QLatin1Char('0')));
    const QString wanted = parts.join(QLatin1Char('_'));
    if (!parts.isEmpty())
        *version = QVersionNumber(0, 0, 0);
    const QFileInfoList entries = d.entryInfoList({QStringLiteral("*v%1*.mhx").arg(wanted)}, QDir::Files,
                                                  kNameDescending);
    const int chosen = newestByVersion(entries, &versionOfMhx, false);
    if (chosen < 0)
        return QString();
    *version = versionOfMhx(entries.at(chosen).fileName());
    return d.path() + QDir::separator() + entries.at(chosen).fileName();
}

QFileInfoList Utils::getFileList(const QString &pathOrPattern)
{
    const QFileInfo info(pathOrPattern);
    QString dirPath = pathOrPattern;
    QString pattern = QStringLiteral("*");
    if (!info.isDir()) {
        dirPath = info.path();
        pattern = info.fileName();
    }
    const QDir d(dirPath);
    if (!d.exists())
        return {};
    return d.entryInfoList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// ---- language, installation identity, cloud -----------------------------

namespace {

struct Translation {
    QString dir;
    // The English file holds the plural forms of the program's %n texts, whose
    // source holds one form only; it lies beneath every language, so a text
    // another language leaves untranslated still says "1 port", not "1 ports".
    QTranslator english;
    QTranslator program;
    QTranslator qt;
};

Translation &translation()
{
    static Translation t;
    return t;
}

void reload(QTranslator &translator, const QString &path)
{
    QCoreApplication::removeTranslator(&translator);
    if (translator.load(path))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

void Utils::setTranslationsDir(const QString &dir)
{
    translation().dir = dir;
}

QString Utils::getTranslationsDir()
{
    // Until the main window names it, the installed translations.
    return translation().dir.isEmpty() ? QIniSettings::getTranslationsPath() : translation().dir;
}

void Utils::loadLanguage(const QLocale &locale)
{
    QLocale::setDefault(locale);
    const QString name = locale.name();
    const int cut = name.lastIndexOf(QLatin1Char('_'));
    const QString code = cut < 0 ? QString() : name.left(cut);
    const QString languageName = QLocale::languageToString(locale.language());
    Translation &t = translation();
    const QString base = getTranslationsDir() + QDir::separator();
    const QString english = QStringLiteral("en");
    reload(t.english, base + QStringLiteral("%1_%2.qm").arg(QStringLiteral("brisalto"), english));
    // installed last, searched first
    if (code == english)
        QCoreApplication::removeTranslator(&t.program);
    else
        reload(t.program, base + QStringLiteral("%1_%2.qm").arg(QStringLiteral("brisalto"), code));
    // Qt's own texts (standard buttons, file dialogs), from the same folder
    reload(t.qt, base + QStringLiteral("qt_%1.qm").arg(code));
    qInfo().noquote() << QStringLiteral("Current Language changed to %1").arg(languageName);
}

void Utils::askNewOifUid(MyOifManager &oif, const quint32 &oldSerial, const quint32 &newSerial,
                         UserPrompts *prompts)
{
    const QString oldName = QBaseModuleDefs::getModuleNameWithSerial(oldSerial, QVersionNumber());
    const QString newName = QBaseModuleDefs::getModuleNameWithSerial(newSerial, QVersionNumber());
    const QString b = QStringLiteral("<b>");
    const QString eb = QStringLiteral("</b>");
    QString text;
    //: %1 and %2 will be replaced by formatting tags
    text += tr("%1READ THIS VERY CAREFULLY%2")
                .arg(QStringLiteral("<center><font color=red size=+1><b>/!\\ "),
                     QStringLiteral(" /!\\</b></font></center><br><br>"));
    text += QStringLiteral("<center><b><u>Orvanta cloud</u></b></center><br>");
    text += QStringLiteral("<p align=justify>");
    //: %1 and %2 will be replaced by module name (for ex. 'OHUV04 [123]')
    text += tr("You are changing the serial number of the OHUV from %1 to %2 while the Orvanta cloud is enabled !")
                .arg(oldName, newName);
    text += QStringLiteral("<br><br>");
    text += tr("%1Do you want to update the serial number of OHUV and generate a new unique ID%2 for this "
               "application (used to identify this installation on the Orvanta cloud) ?")
                .arg(b, eb);
    text += QStringLiteral("<br><br>");
    //: %1 and %2 will be replaced by formatting tags; %3 and %4 will be replaced by module name (for ex. 'OHUV04 [123]')
    text += tr("If the %3 of this installation is replaced by the %4 due to %1repair%2, %1choose 'No'%2.")
                .arg(b, eb, oldName, newName);
    text += QStringLiteral("<br>");
    text += tr("In this case, your Orvanta cloud account is automatically updated with the new OHUV and you do "
               "not have to scan the new QR code.");
    text += QStringLiteral("<br><br>");
    text += tr("If you are an %1integrator%2 who uses a %1template OIF file%2 to copy a same configuration over "
               "several installations just by replacing serial number of each modules (useful to copy a "
               "configuration across similar flats of a building), %1choose 'Yes'%2 to make each installation "
               "unique.")
                .arg(b, eb);
    text += QStringLiteral("<br><br>");
    text += tr("If you are testing this application on a %1test bench%2, %1choose 'Yes'%2.").arg(b, eb);
    text += QStringLiteral("<br>");
    text += tr("In this case, a new unique ID will be generated. %1The Orvanta cloud account linked to %3 will not "
               "be able to control this installation with the new %4 seamlessly !!%2 You will need to scan the QR "
               "code of this new %4 to link this installation to your Orvanta cloud account.")
                .arg(b, eb, oldName, newName);
    text += QStringLiteral("</p><br><font color=#009900>");
    text += tr("If you don't know what all of this means, choose '%1No%2' and verify that your are connected to "
               "the right OHUV or that you have opened the right OIF file.")
                .arg(b, eb);
    text += QStringLiteral("<br>");
    text += tr("Integrators or the Orvanta support's team should probably choose '%1Yes%2'.").arg(b, eb);
    text += QStringLiteral("</font><br>");

    MyParamGlobal *global = oif.getParamGlobal();
    if (!global)
        return;
    if (global->getCloudMode() != -1) {
        MessageBoxPrompts boxes;
        UserPrompts *ask = prompts ? prompts : &boxes;
        const QMessageBox::StandardButton answer =
            ask->ask(nullptr, tr("Serial number mismatches"), text, QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::No);
        if (answer == QMessageBox::No)
            return;
    }
    const QByteArray uid = MyParamGlobal::generateOifUid();
    global->setOifUid(uid);
    qInfo() << "OIF UID has been modified from" << global->getOriginalOifUid() << "to" << uid;
    oif.setModified(true);
}

bool Utils::checkCloudAccess(MyOifManager &oif, QString &errors)
{
    bool ok = true;
    if (oif.getModulesOfType(QBaseModuleDefs::TypeOjyw02).isEmpty()) {
        if (!errors.isEmpty())
            errors += QLatin1Char('\n');
        errors += tr("The application does not contain any OJYW02 module !");
        ok = false;
    }
    const MyParamGlobal *global = oif.getParamGlobal();
    if (global && global->getCloudMode() == 1)
        return ok;
    if (!errors.isEmpty())
        errors += QLatin1Char('\n');
    errors += tr("The access to the Orvanta cloud must be enabled in the regional settings dialog !");
    return false;
}

// ---- frame data ------------------------------------------------------------

MyScannedCardInfo Utils::decodeHelloFrame(const MyFrameDec &frame, bool *ok)
{
    static constexpr int kHelloCommand = 50;
    MyScannedCardInfo card;
    card.setAway(true);
    if (ok)
        *ok = false;
    const QByteArray &data = frame.getData();
    if (frame.getCommand() != kHelloCommand || data.size() <= 3)
        return card;
    card.setCard(frame.getTxAbsAddress());
    card.setLocal(quint16(qint16(OvBytes::getBe16(data, 0))));
    card.setVersion(QVersionNumber(OvBytes::getU8(data, 3)));
    // A module answering from its boot loader ends its hello with "LDR".
    card.setLoader(data.endsWith("LDR"));
    card.setAway(false);
    if (ok)
        *ok = true;
    return card;
}

namespace {

template <typename T, T (*get)(const QByteArray &, int)>
int readAt(const QByteArray &data, T &value, int index)
{
    if (!OvBytes::fits(data, index, int(sizeof(T))))
        return 0;
    value = get(data, index);
    return index + int(sizeof(T));
}

quint8 getU8(const QByteArray &d, int i) { return OvBytes::getU8(d, i); }
qint8 getI8(const QByteArray &d, int i) { return qint8(OvBytes::getU8(d, i)); }

} // namespace

int Utils::readUint32Le(const QByteArray &data, quint32 &value, int index)
{
    return readAt<quint32, &OvBytes::getLe32>(data, value, index);
}

int Utils::readUint16Le(const QByteArray &data, quint16 &value, int index)
{
    return readAt<quint16, &OvBytes::getLe16>(data, value, index);
}

int Utils::readUint32Be(const QByteArray &data, quint32 &value, int index)
{
    return readAt<quint32, &OvBytes::getBe32>(data, value, index);
}

int Utils::readUint16Be(const QByteArray &data, quint16 &value, int index)
{
    return readAt<quint16, &OvBytes::getBe16>(data, value, index);
}

int Utils::readUint8(const QByteArray &data, quint8 &value, int index)
{
    return readAt<quint8, &getU8>(data, value, index);
}

int Utils::readInt8(const QByteArray &data, qint8 &value, int index)
{
    return readAt<qint8, &getI8>(data, value, index);
}

// ---- addresses -------------------------------------------------------------

QHostAddress Utils::getDefaultNetmask(const QHostAddress &address)
{
    bool isV4 = false;
    const quint32 ip = address.toIPv4Address(&isV4);
    const quint32 first = isV4 ? ip >> 24 : 0;
    if (first <= 127)
        return QHostAddress(QStringLiteral("255.0.0.0"));
    if (first <= 191)
        return QHostAddress(QStringLiteral("255.255.0.0"));
    if (first <= 223)
        return QHostAddress(QStringLiteral("255.255.255.0"));
    return QHostAddress();
}

QString Utils::formatMacAddress(const QString &mac)
{
    // Anchored at the very end: "$" would also accept a trailing line break.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral("([0-9A-Fa-f]{12})")));
    if (!re.match(mac).hasMatch())
        return QString();
    const QString upper = mac.toUpper();
    return QStringLiteral("%1-%2-%3-%4-%5-%6")
        .arg(upper.mid(0, 2), upper.mid(2, 2), upper.mid(4, 2), upper.mid(6, 2), upper.mid(8, 2),
             upper.mid(10, 2));
}

QString Utils::normalizeMacAddress(const QString &mac)
{
    QString out = mac;
    out.remove(QLatin1Char('-'));
    out.remove(QLatin1Char(':'));
    return out.toUpper();
}

// ---- Lua register tools ----------------------------------------------------

QString Utils::luaLocalDeclarations(const QMap<QString, int> &constants)
{
    QString out;
    for (auto it = constants.constBegin(); it != constants.constEnd(); ++it)
        out += QStringLiteral("local %1 = %2\n").arg(it.key()).arg(it.value());
    return out;
}

int Utils::toRegItemAccess(int access)
{
    return access == 1 || access == 2 ? access : 0;
}

int Utils::fromRegItemAccess(int access)
{
    return toRegItemAccess(access);
}

int Utils::toRegItemDataFormat(int format)
{
    return format >= 0 && format <= 5 ? format : 1;
}

int Utils::fromRegItemDataFormat(int format)
{
    return toRegItemDataFormat(format);
}

// ---- texts for values --------------------------------------------------------

namespace {

template <typename T>
QString withPrefix(T value, int &precision, const QString &unit, const QStringList &prefixes)
{
    QString prefix;
    int next = 0;
    while (std::fabs(std::trunc(value)) >= 1000 && next < prefixes.size()) {
        prefix = prefixes.at(next++);
        value /= 1000;
    }
    if (precision == -1) {
        const T whole = std::trunc(value);
        if (value < T(0.001))
            precision = 0;
        else if (whole == 0)
            precision = 3;
        else if (whole < 10)
            precision = 2;
        else if (whole < 100)
            precision = 1;
        else if (whole < 1000)
            precision = 0;
        else
            precision = -1;
    }
    return QStringLiteral("%1 %2%3").arg(double(value), 0, 'f', precision).arg(prefix, unit).trimmed();
}

} // namespace

QString Utils::formatWithUnitPrefix(float value, int &precision, const QString &unit)
{
    return withPrefix<float>(value, precision, unit, {"k", "M", "G", "T"});
}

QString Utils::formatWithUnitPrefix(double value, int &precision, const QString &unit)
{
    return withPrefix<double>(value, precision, unit, {"k", "M", "G", "T", "P", "E", "Z", "Y"});
}

QString Utils::formatWithUnitPrefix(int value, const QString &unit)
{
    int precision = -1;
    return formatWithUnitPrefix(float(value), precision, unit);
}

QString Utils::formatWithUnitPrefix(unsigned int value, const QString &unit)
{
    int precision = -1;
    return formatWithUnitPrefix(float(value), precision, unit);
}

QString Utils::formatWithSiPrefix(double value, int precision, const QString &unit)
{
    static const char *const kPrefixes[] = {"", "k", "M", "G", "T", "P", "E", "Z", "Y"};
    int prefix = 0;
    while (std::fabs(std::trunc(value)) > 999 && prefix + 1 < int(sizeof(kPrefixes) / sizeof(kPrefixes[0]))) {
        value /= 1000;
        ++prefix;
    }
    return (QString::number(value, 'f', precision) + QLatin1Char(' ') + QLatin1String(kPrefixes[prefix]) + unit)
        .trimmed();
}

QString Utils::uptimeText(quint32 minutes)
{
    const int days = int(minutes / (24 * 60));
    const int seconds = int(minutes % (24 * 60)) * 60;
    //: %n is the number of days. %1 will be replaced by the time (e.g. '12:34:17')
    return tr("%n days %1", nullptr, days).arg(QTime(0, 0).addSecs(seconds).toString(Qt::TextDate));
}

QString Utils::dayName(const QDate &date)
{
    return date.toString(QStringLiteral("ddd"));
}

QString Utils::weekDayName(int day)
{
    return dayName(QDate(2015, 7, 5).addDays(day));
}

void Utils::selectComboItemByData(QComboBox *combo, int value)
{
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, Qt::UserRole).toInt() == value) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}

QString Utils::getLuaConstantLines(const QMap<int, QString> &constants)
{
    QString lines;
    for (auto it = constants.cbegin(); it != constants.cend(); ++it)
        lines += QStringLiteral("local %1 = %2\n").arg(it.value()).arg(it.key());
    return lines;
}
