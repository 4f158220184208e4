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
    // Tells the user, once, that the images database did not read, was made
    // anew, and where the old file is; nothing when it read.
    void tellWhatWasSetAside(UserPrompts &prompts, QWidget *parent);
    static QString setAsideText(const QString &aside);
    // Shows the loading message and returns once it has been up long enough.
    void showLoadingInterface(const QString &version, const QString &revision);
    static QString loadingText(const QString &version, const QString &revision);

private:
    void show(const QString &text);
    template <typename T>
    static void waitProcessingEvents(QFuture<T> future);

    QSplashScreen *m_splash;
    QString m_setAside;
};

#endif // STARTUPSPLASH_H
