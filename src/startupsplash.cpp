#include "startupsplash.h"

#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSplashScreen>
#include <QTime>
#include <QtConcurrent>

#include "oifdbconsolidate.h"
#include "oifdbcreator.h"

StartupSplash::StartupSplash(QSplashScreen *splash)
    : m_splash(splash)
{
}

void StartupSplash::show(const QString &text)
{
    if (m_splash)
        m_splash->showMessage(text, Qt::AlignLeft, Qt::black);
    QApplication::processEvents();
}

template <typename T>
void StartupSplash::waitProcessingEvents(QFuture<T> future)
{
    while (!future.isFinished())
        QApplication::processEvents();
}

void StartupSplash::prepareImagesDatabase(const QString &dbPath)
{
    qDebug() << dbPath;
    QElapsedTimer timer;
    // A database that is there is completed by the consolidation, never
    // made again: it holds the user's images.
    if (OifDbCreator::needsCreation(dbPath)) {
        show(QStringLiteral("Initializing database of images...\nThis can take several minutes (up to 15 minutes)"));
        timer.restart();
        QFuture<QString> creation = QtConcurrent::run([]() { return OifDbCreator::createImagesDatabase(); });
        waitProcessingEvents(creation);
        const int seconds = int(timer.elapsed() / 1000);
        qDebug() << creation.result()
                 << QTime(seconds / 3600, (seconds / 60) % 60, seconds % 60).toString(Qt::TextDate);
    }
    show(QStringLiteral("Consolidating database of images..."));
    waitProcessingEvents(QtConcurrent::run([]() { OifDbConsolidate::consolidateDatabase(); }));
}

QString StartupSplash::loadingText(const QString &version, const QString &revision)
{
    return QStringLiteral("Loading interface (") + version + QStringLiteral(" - ") + revision
           + QStringLiteral(")...");
}

void StartupSplash::showLoadingInterface(const QString &version, const QString &revision)
{
    show(loadingText(version, revision));
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() <= kMinLoadingMs - 1)
        QApplication::processEvents();
}
