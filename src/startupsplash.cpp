#include "startupsplash.h"

#include <QApplication>
#include <QDir>
#include <QDebug>
#include <QFileInfo>
#include <QSplashScreen>
#include <QTime>
#include <QtConcurrent>

#include <limits>

#include "oifdbconsolidate.h"
#include "oifdbcreator.h"
#include "oifdbrepair.h"
#include "qinisettings.h"
#include "userprompts.h"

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
    // made again: it holds the user's images. One whose rows all read though
    // SQLite's check fails (what a crash or a full disk leaves) is mended
    // with every row, and kept aside whole where it may hide rows; only one
    // whose rows do not read is kept aside and made anew. Reading it whole takes a while for a large one: it is read on a
    // worker thread too.
    QFuture<OifDbRepair::Examination> check
        = QtConcurrent::run([dbPath]() { return OifDbRepair::examine(dbPath); });
    waitProcessingEvents(check);
    const OifDbRepair::Examination examination = check.result();
    // a damaged file that may hide rows and could not be mended is kept
    // aside whole: written to in its place, it could lose what it hides
    bool hiddenNotMended = false;
    if (examination.verdict == OifDbRepair::Verdict::Damaged) {
        show(QStringLiteral("Repairing database of images..."));
        QString keptAs;
        QString mayHide;
        QFuture<bool> mend = QtConcurrent::run([dbPath, examination, &keptAs, &mayHide]() {
            return OifDbCreator::mendImagesDatabase(dbPath, examination, &keptAs, &mayHide);
        });
        waitProcessingEvents(mend);
        if (mend.result()) {
            m_mendedImages = examination.rows.value(QStringLiteral("images"));
            m_mendedAside = keptAs;
        }
        hiddenNotMended = !mend.result() && !mayHide.isEmpty();
    }
    if (examination.verdict == OifDbRepair::Verdict::Missing
        || examination.verdict == OifDbRepair::Verdict::Unreadable || hiddenNotMended) {
        show(QStringLiteral("Initializing database of images...\nThis can take several minutes (up to 15 minutes)"));
        timer.restart();
        QString aside;
        QFuture<QString> creation = QtConcurrent::run([dbPath, &aside]() {
            return OifDbCreator::createImagesDatabase(dbPath, QIniSettings::getSystemImagesPath(), &aside);
        });
        waitProcessingEvents(creation);
        const int seconds = int(timer.elapsed() / 1000);
        qDebug() << creation.result()
                 << QTime(seconds / 3600, (seconds / 60) % 60, seconds % 60).toString(Qt::TextDate);
        m_setAside = aside;
        m_setAsideHiding = hiddenNotMended && !aside.isEmpty();
    }
    show(QStringLiteral("Consolidating database of images..."));
    waitProcessingEvents(QtConcurrent::run([]() { OifDbConsolidate::consolidateDatabase(); }));
}

QString StartupSplash::setAsideText(const QString &aside)
{
    return QCoreApplication::translate("StartupSplash",
                                       "The database of images could not be read; a new one was made, with the "
                                       "program's own images only. The old file is kept as:\n%1")
        .arg(QDir::toNativeSeparators(aside));
}

QString StartupSplash::hiddenSetAsideText(const QString &aside)
{
    return QCoreApplication::translate("StartupSplash",
                                       "The database of images was damaged, and the damage may hide part of what "
                                       "it held; it could not be repaired, and none of its images could be shown "
                                       "to be whole. A new one was made, with the program's own images only. The "
                                       "damaged file is kept as it was, as:\n%1")
        .arg(QDir::toNativeSeparators(aside));
}

QString StartupSplash::mendedAsideText(qint64 images, const QString &aside)
{
    const int count = int(qBound<qint64>(0, images, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("StartupSplash",
                                       "The database of images was damaged, and the damage may hide part of what "
                                       "it held. It has been repaired with the %n image(s) that could be read. The "
                                       "damaged file is kept as it was, as:\n%1",
                                       nullptr, count)
        .arg(QDir::toNativeSeparators(aside));
}

QString StartupSplash::mendedText(qint64 images)
{
    // counted before the call: the translation tools read no template there
    const int count = int(qBound<qint64>(0, images, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("StartupSplash",
                                       "The database of images was damaged and has been repaired. Nothing it "
                                       "held was lost: its %n image(s) are all kept.",
                                       nullptr, count);
}

void StartupSplash::tellWhatWasSetAside(UserPrompts &prompts, QWidget *parent)
{
    const QString title = QCoreApplication::translate("StartupSplash", "Database of images");
    if (m_mendedImages >= 0) {
        const qint64 images = m_mendedImages;
        const QString aside = m_mendedAside;
        m_mendedImages = -1;
        m_mendedAside.clear();
        if (aside.isEmpty())
            prompts.tell(parent, QMessageBox::Information, title, mendedText(images));
        else
            prompts.tell(parent, QMessageBox::Warning, title, mendedAsideText(images, aside));
    }
    if (m_setAside.isEmpty())
        return;
    const QString aside = m_setAside;
    const bool hiding = m_setAsideHiding;
    m_setAside.clear();
    m_setAsideHiding = false;
    prompts.tell(parent, QMessageBox::Warning, title, hiding ? hiddenSetAsideText(aside) : setAsideText(aside));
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
