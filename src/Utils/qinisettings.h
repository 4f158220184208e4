#ifndef QINISETTINGS_H
#define QINISETTINGS_H

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include "myportpasswordstore.h"

class MyOvComDevice;

// The user's preferences between runs ("dozevez.ini" in the cfg directory)
// and, as static functions, every directory the program reads or writes.
// Setters write their one key at once; the members are written as a whole
// when the object is destroyed and whenever a frame-log number is taken.
class QIniSettings : public QObject {
public:
    enum DialogType { DialogWelcome = 0, DialogPcActive = 1 };

    QIniSettings();
    ~QIniSettings() override;

    void loadSettings();
    void saveSettings();
    QString getFilePath() const { return m_filePath; }

    bool getDisplayRoomFloor() const { return m_displayRoomFloor; }
    bool getDisplayModuleType() const { return m_displayModuleType; }
    bool getDisplaySerial() const { return m_displaySerial; }
    bool getHighlightInputs() const { return m_highlightInputs; }
    bool getExcludeDetector() const { return m_excludeDetector; }
    bool getSortVariables() const { return m_sortVariables; }
    bool getSortMemos() const { return m_sortMemos; }
    bool getSerialHexa() const { return m_serialHexa; }
    bool getLocaleAddress() const { return m_localeAddress; }
    bool getSavePanesSize() const { return m_savePanesSize; }
    bool getCtrlKey() const { return m_ctrlKey; }
    bool getDst() const { return m_dst; }
    QList<int> getPanesRatio() const { return m_panesRatio; }
    QString getContinent() const { return m_continent; }
    QString getCountry() const { return m_country; }
    QString getCity() const { return m_city; }
    QString getUri() const { return m_uri; }
    int getTimeZone() const { return m_timeZone; }
    int getSearchFlags() const { return m_searchFlags; }
    // Where installers report a master this program does not support.
    QString getSupportMail() const { return m_supportMail; }
    QLocale getLanguage() const { return m_language; }
    int getMaxRecentFiles() const { return kMaxRecentFiles; }

    void setDisplayRoomFloor(bool on);
    void setDisplayModuleType(bool on);
    void setDisplaySerial(bool on);
    void setHighlightInputs(bool on);
    void setExcludeDetector(bool on);
    void setSortVariables(bool on);
    void setSortMemos(bool on);
    void setSerialHexa(bool on);
    void setLocaleAddress(bool on);
    void setSavePanesSize(bool on);
    void setCtrlKey(bool on);
    // Sizes become percentages of their sum unless keepAsGiven.
    void setPanesRatio(const QList<int> &sizes, bool keepAsGiven);
    void setContinent(const QString &continent);
    void setCountry(const QString &country);
    void setCity(const QString &city);
    void setTimeZone(int timeZone);
    void setDst(bool on);
    void setLanguage(const QLocale &language);
    // An empty URI is ignored; a password in it is never stored.
    void setUri(const QString &uri);
    void setSearchFlags(int flags);

    bool getCheckUpdate() const;
    void setCheckUpdate(bool on);
    bool getDontShow(DialogType type) const;
    void setDontShow(DialogType type, bool on);

    void addRecentOifFile(const QString &path);
    // Entries whose file no longer exists are dropped (and the file rewritten).
    QStringList getRecentOifFiles();

    // Custom ports are stored as URL texts without password; a port's
    // password goes to the desktop's secret store (for this run only where
    // there is none) and is merged back into the port when the list is read.
    QList<MyOvComDevice> getCustomComPortList() const;
    void setCustomComPortList(const QList<MyOvComDevice> &devices);
    QStringList getCustomComUrls() const;
    bool addCustomComPort(const QString &url);

    // The number of the frame log of this run (1..20, cycling); the next
    // number is stored at once.
    int getNextLogFileNumber();
    int takeLogFileNumber() { return getNextLogFileNumber(); }

    // The text of a settings file without the entries QSettings would hand to
    // Qt's stream readers (a damaged or foreign file could make them ask for
    // more memory than there is), the panes' sizes as the program writes them
    // excepted; 'changed' tells whether any was left out.
    static QByteArray withoutStreamedValues(const QByteArray &iniText, bool *changed = nullptr);

    // Program directories. The ones taking a flag report whether the
    // directory exists after the call; every one returns its path anyway.
    static QString getDocumentsPath(bool &exists);
    static QString getDocumentsPath();
    static QString getConfigPath(bool &exists);
    static QString getConfigPath();
    static QString getLogPath(bool &exists);
    static QString getLogPath();
    static QString getOifPath(const QVersionNumber &version, bool &exists);
    static QString getOifPath(const QVersionNumber &version);
    static QString getTmpPath(bool &exists);
    static QString getTmpPath();
    static QString getUserImagesPath();
    static QString getModuleImagePath();
    static QString getIrDbPath();
    static QString getFirmwarePath();
    static QString getModuleFontPath();
    static QString getTranslationsPath();
    static QString getSystemImagesPath();
    static QString getTkvoImagePath();
    static QString getDocsPath();
    static QString getVncIniPath();
    static QString getAppConfigPath();
    static QString getImagesDbPath();

    // Where the files installed with the program are read: "share/brisalto"
    // beside the "bin" directory of an installation, else the directory of
    // the executable (a build tree). A non-empty override replaces both.
    static QString getBundledDataPath();
    static void setBundledDataPathOverride(const QString &path);

    static constexpr int kMaxRecentFiles = 12;
    static constexpr int kMaxLogFileNumber = 20;

private:
    void writeKey(const QString &key, const QVariant &value);
    bool isWritableLogged() const;
    static QString dontShowKey(DialogType type);

    QString m_filePath;
    int m_iniFileVersion = 1;
    int m_logFileNumber = 1;
    bool m_displayRoomFloor = false;
    bool m_displayModuleType = false;
    bool m_displaySerial = true;
    bool m_highlightInputs = false;
    bool m_excludeDetector = true;
    bool m_sortVariables = true;
    bool m_sortMemos = true;
    bool m_serialHexa = false;
    bool m_localeAddress = false;
    bool m_savePanesSize = false;
    bool m_ctrlKey = true;
    QList<int> m_panesRatio;
    QString m_continent = QStringLiteral("EUROPE");
    QString m_country = QStringLiteral("BELGIUM");
    QString m_city = QStringLiteral("BRUSSELS");
    int m_timeZone = -4;
    bool m_dst = true;
    QLocale m_language = QLocale::system();
    QString m_uri;
    int m_searchFlags = 4;
    QString m_supportMail = QStringLiteral("support@orvanta.example");
    mutable MyPortPasswordStore m_portPasswords;
};

#endif // QINISETTINGS_H
