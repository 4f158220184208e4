#ifndef UTILS_H
#define UTILS_H

#include <QCoreApplication>
#include <QDate>
#include <QFileInfoList>
#include <QHostAddress>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QVersionNumber>

class MyFrameDec;
class MyOifManager;
class MyScannedCardInfo;
class QComboBox;
class UserPrompts;

// Copies the tree under `source` into the existing directory `destination`;
// files already there are left as they are.
void pathCopy(const QString &destination, const QString &source);
// Writes the tree under `path` to the debug log.
void showPathList(const QString &path, int level);

// Static helpers shared by the dialogs and tools; no instances.
class Utils {
    Q_DECLARE_TR_FUNCTIONS(Utils)
public:
    Utils() = delete;

    // Sign tells which is newer; missing trailing segments count as zero.
    static int compareVersion(const QVersionNumber &a, const QVersionNumber &b);
    // The newest "<prefix>*<suffix>" file of `dir` by the version in its
    // name; `version` (required) receives that version.
    static QString findLatestFile(const QString &dir, const QString &prefix, const QString &suffix,
                                  QVersionNumber *version);
    static QString findChangelog(const QString &dir, const QString &modelRef);
    static QString findMhxFile(const QString &dir, QVersionNumber *version);
    static QFileInfoList getFileList(const QString &pathOrPattern);

    // Language of the whole program: default locale, the program's and Qt's
    // translations from the translations directory.
    static void loadLanguage(const QLocale &locale);
    static void setTranslationsDir(const QString &dir);
    static QString getTranslationsDir();

    // Explains what a new installation identity means for the cloud and, when
    // the user agrees (or the cloud mode is undecided), gives one. `prompts`
    // answers for the user; null asks with a message box.
    static void askNewOifUid(MyOifManager &oif, const quint32 &oldSerial, const quint32 &newSerial,
                             UserPrompts *prompts = nullptr);
    // True when the installation can use the cloud; reasons are appended.
    static bool checkCloudAccess(MyOifManager &oif, QString &errors);

    // The identity a module announces in its hello frame; a record marked
    // away (and ok false) for any other frame.
    static MyScannedCardInfo decodeHelloFrame(const MyFrameDec &frame, bool *ok = nullptr);

    // Readers of numbers inside frame data: the index just past the value,
    // or 0 (result untouched) when the value does not lie inside the data.
    static int readUint32Le(const QByteArray &data, quint32 &value, int index);
    static int readUint16Le(const QByteArray &data, quint16 &value, int index);
    static int readUint32Be(const QByteArray &data, quint32 &value, int index);
    static int readUint16Be(const QByteArray &data, quint16 &value, int index);
    static int readUint8(const QByteArray &data, quint8 &value, int index);
    static int readInt8(const QByteArray &data, qint8 &value, int index);

    static QHostAddress getDefaultNetmask(const QHostAddress &address);
    // "00a1b2c3d4e5" -> "00-A1-B2-C3-D4-E5"; anything else a null string.
    static QString formatMacAddress(const QString &mac);
    static QString normalizeMacAddress(const QString &mac);
    // Every "-" and ":" removed, upper-cased: the form a door station keeps.
    static QString cleanMacAddress(const QString &mac) { return normalizeMacAddress(mac); }

    static QString luaLocalDeclarations(const QMap<QString, int> &constants);
    static int toRegItemAccess(int access);
    static int fromRegItemAccess(int access);
    static int toRegItemDataFormat(int format);
    static int fromRegItemDataFormat(int format);

    // 1500 W -> "1.50 kW". A precision of -1 is chosen from the value and
    // written back.
    static QString formatWithUnitPrefix(float value, int &precision, const QString &unit);
    static QString formatWithUnitPrefix(double value, int &precision, const QString &unit);
    static QString formatWithUnitPrefix(int value, const QString &unit);
    static QString formatWithUnitPrefix(unsigned int value, const QString &unit);
    // 3600000 Wh -> "3 MWh": the prefix follows the integer part, the text is
    // rounded to `precision` decimals afterwards (999.9997 Wh -> "1000 Wh").
    static QString formatWithSiPrefix(double value, int precision, const QString &unit);
    static QString uptimeText(quint32 minutes);
    static QString dayName(const QDate &date);
    static QString weekDayName(int day);

    // Selects the first entry whose Qt::UserRole data equals `value`, else none.
    static void selectComboItemByData(QComboBox *combo, int value);
    // "local NAME = NUMBER" and a line feed per constant of a device script,
    // in ascending number order: the read-only head shown with the script.
    static QString getLuaConstantLines(const QMap<int, QString> &constants);
};

#endif // UTILS_H
