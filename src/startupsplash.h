#ifndef STARTUPSPLASH_H
#define STARTUPSPLASH_H

#include <QElapsedTimer>
#include <QFuture>
#include <QString>

class QSplashScreen;
class QWidget;
class UserPrompts;

// The start-up steps between the splash and the main window: the images
// database is created (when missing) and consolidated on worker threads while
// the GUI thread keeps processing events, then "Loading interface" stays at
// least kMinLoadingMs.
class StartupSplash {
public:
    static constexpr int kMinLoadingMs = 1200;

    explicit StartupSplash(QSplashScreen *splash);

    void prepareImagesDatabase(const QString &dbPath);
    // Where a database that did not read was kept when it was made anew;
    // empty when none was.
    QString setAside() const { return m_setAside; }
    // What SQLite's checks found of a file that did not read, or of a
    // damaged one that may hide rows, when it was made anew; empty when none
    // was.
    QString setAsideFinding() const { return m_setAsideFinding; }
    // The number of images read from a damaged database when it was mended;
    // -1 when none was mended.
    qint64 mendedImages() const { return m_mendedImages; }
    // Where the damaged file was kept whole before it was mended; empty when
    // none was mended.
    QString mendedAside() const { return m_mendedAside; }
    // What SQLite's checks found of the damaged file that was mended: what
    // may hide rows, or else the first finding of its check.
    QString mendedFinding() const { return m_mendedFinding; }
    // Tells the user, once, that the images database was mended, what
    // SQLite's checks found, what it kept (all it held, or what could be
    // read where the damage may hide more) and where the damaged file is
    // kept, or that it did not read or could not be mended, was made anew,
    // and where the old file is; nothing when it read.
    void tellWhatWasSetAside(UserPrompts &prompts, QWidget *parent);
    // `finding`: what SQLite's checks found, when they said anything
    static QString setAsideText(const QString &aside, const QString &finding = QString());
    static QString mendedText(qint64 images, const QString &finding, const QString &aside);
    static QString mendedAsideText(qint64 images, const QString &finding, const QString &aside);
    static QString hiddenSetAsideText(const QString &finding, const QString &aside);
    // Shows the loading message and returns once it has been up long enough.
    void showLoadingInterface(const QString &version, const QString &revision);
    static QString loadingText(const QString &version, const QString &revision);

private:
    void show(const QString &text);
    template <typename T>
    static void waitProcessingEvents(QFuture<T> future);

    QSplashScreen *m_splash;
    QString m_setAside;
    qint64 m_mendedImages = -1;
    QString m_mendedAside;
    QString m_mendedFinding;
    // SQLite's checks could not show that the mended database holds every row
    bool m_mendedHiding = false;
    // the file set aside may hide rows: its rows read, but no copy held them;
    // what SQLite's checks found of it
    bool m_setAsideHiding = false;
    QString m_setAsideFinding;
};

#endif // STARTUPSPLASH_H
