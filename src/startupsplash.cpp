/*
 * Does the slow start-up work behind the splash screen: it examines the image database, mends or
 * recreates it if needed, consolidates it, and later holds the splash for a minimum time. The
 * database work runs on worker threads while the calling thread keeps processing events. What
 * happened to a damaged file is kept in members until tellWhatWasSetAside reports it, so that call
 * belongs after prepareImagesDatabase.
 */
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
    // The splash may be null; events are processed all the same, which lets the new message be
    // painted although no event loop is running yet.
    if (m_splash)
        m_splash->showMessage(text, Qt::AlignLeft, Qt::black);
    QApplication::processEvents();
}

template <typename T>
void StartupSplash::waitProcessingEvents(QFuture<T> future)
{
    // Returns only once the task has finished, so callers may then read its result and the locals
    // it wrote to. Other event handlers can run meanwhile.
    while (!future.isFinished())
        QApplication::processEvents();
}

void StartupSplash::prepareImagesDatabase(const QString &dbPath)
{
    qDebug() << dbPath;
    QElapsedTimer timer;
    // A database that is there is completed by the consolidation, never
    // made again: it holds the user's images. One whose rows all read though
    // SQLite's checks find it damaged (what a crash, a full disk or a torn
    // write leaves) is kept whole, then mended with every row that reads;
    // only one whose rows do not read is kept aside and made anew. Reading
    // it whole takes a while for a large one: it is read on a worker thread
    // too.
    QFuture<OifDbRepair::Examination> check
        = QtConcurrent::run([dbPath]() { return OifDbRepair::examine(dbPath); });
    waitProcessingEvents(check);
    const OifDbRepair::Examination examination = check.result();
    // a damaged file that may hide rows and could not be mended is kept
    // aside whole: written to in its place, it could lose what it hides
    bool hiddenNotMended = false;
    QString keptNotPutBack;
    if (examination.verdict == OifDbRepair::Verdict::Damaged) {
        show(QStringLiteral("Repairing database of images..."));
        QString keptAs;
        QString mayHide;
        // The worker writes to keptAs and mayHide by reference. They must outlive it, and may be
        // read only after the wait below.
        QFuture<bool> mend = QtConcurrent::run([dbPath, examination, &keptAs, &mayHide]() {
            return OifDbCreator::mendImagesDatabase(dbPath, examination, &keptAs, &mayHide);
        });
        waitProcessingEvents(mend);
        if (mend.result()) {
            // A count of zero or more is what later tells tellWhatWasSetAside that a mend took
            // place.
            m_mendedImages = examination.rows.value(QStringLiteral("images"));
            m_mendedAside = keptAs;
            m_mendedHiding = !mayHide.isEmpty();
            m_mendedFinding = m_mendedHiding ? mayHide : examination.finding;
        }
        // a file that could not be put back after a failed mend is kept
        // whole where `keptAs` says, and is made anew like one that hides rows
        hiddenNotMended = !mend.result() && (!mayHide.isEmpty() || !keptAs.isEmpty());
        if (hiddenNotMended) {
            m_setAsideFinding = mayHide.isEmpty() ? examination.finding : mayHide;
            keptNotPutBack = keptAs;
        }
    }
    // With any other verdict the existing file is kept and creation is skipped.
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
        // If the failed mend already left the old file under keptAs, creation may find nothing to
        // move and report no name; the earlier name is then used so the user still learns where
        // the file is.
        m_setAside = aside.isEmpty() ? keptNotPutBack : aside;
        m_setAsideHiding = hiddenNotMended && !m_setAside.isEmpty();
        // After a failed mend the finding was already set above, so only the unreadable case fills
        // it in here.
        if (examination.verdict == OifDbRepair::Verdict::Unreadable && !m_setAside.isEmpty())
            m_setAsideFinding = examination.finding;
    }
    // Runs last and for every verdict, on whatever database the steps above left.
    show(QStringLiteral("Consolidating database of images..."));
    waitProcessingEvents(QtConcurrent::run([]() { OifDbConsolidate::consolidateDatabase(); }));
}

QString StartupSplash::setAsideText(const QString &aside, const QString &finding)
{
    // Without a finding, the sentence about SQLite's checks is left out.
    if (finding.isEmpty())
        return QCoreApplication::translate("StartupSplash",
                                           "The database of images could not be read; a new one was made, with the "
                                           "program's own images only. The old file is kept as:\n%1")
            .arg(QDir::toNativeSeparators(aside));
    return QCoreApplication::translate("StartupSplash",
                                       "The database of images could not be read; a new one was made, with the "
                                       "program's own images only. SQLite's checks found: %1\nThe old file is kept "
                                       "as it was, as:\n%2")
        .arg(finding, QDir::toNativeSeparators(aside));
}

// Takes finding before aside, the reverse of setAsideText. Both are strings, so the compiler does
// not notice a swap.
QString StartupSplash::hiddenSetAsideText(const QString &finding, const QString &aside)
{
    return QCoreApplication::translate("StartupSplash",
                                       "The database of images was damaged, and the damage may hide part of what "
                                       "it held; it could not be repaired, and none of its images could be shown "
                                       "to be whole. A new one was made, with the program's own images only. "
                                       "SQLite's checks found: %1\nThe damaged file is kept as it was, as:\n%2")
        .arg(finding, QDir::toNativeSeparators(aside));
}

QString StartupSplash::mendedAsideText(qint64 images, const QString &finding, const QString &aside)
{
    // The plural form takes an int, so the count is clamped: -1 becomes 0, and 3000000000 becomes
    // 2147483647.
    const int count = int(qBound<qint64>(0, images, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("StartupSplash",
                                       "The database of images was damaged, and the damage may hide part of what "
                                       "it held. It has been repaired with the %n image(s) that could be read. "
                                       "SQLite's checks found: %1\nThe damaged file is kept as it was, as:\n%2",
                                       nullptr, count)
        .arg(finding, QDir::toNativeSeparators(aside));
}

QString StartupSplash::mendedText(qint64 images, const QString &finding, const QString &aside)
{
    // counted before the call: the translation tools read no template there
    const int count = int(qBound<qint64>(0, images, std::numeric_limits<int>::max()));
    // translate fills in %n first. The two-value arg then replaces %1 and %2 in one pass, so a
    // percent sign in the finding cannot disturb the path.
    return QCoreApplication::translate("StartupSplash",
                                       "The database of images was damaged and has been repaired. Nothing it "
                                       "held was lost: its %n image(s) are all kept. SQLite's checks found: "
                                       "%1\nThe damaged file is kept as it was, as:\n%2",
                                       nullptr, count)
        .arg(finding, QDir::toNativeSeparators(aside));
}

// Can show two messages, one for a mended database and one for a replaced one. Calling it again
// shows nothing until new results are recorded.
void StartupSplash::tellWhatWasSetAside(UserPrompts &prompts, QWidget *parent)
{
    const QString title = QCoreApplication::translate("StartupSplash", "Database of images");
    // Zero still counts as a mend to report; -1 means there is nothing to tell.
    if (m_mendedImages >= 0) {
        const qint64 images = m_mendedImages;
        const QString aside = m_mendedAside;
        const QString finding = m_mendedFinding;
        const bool hiding = m_mendedHiding;
        // The members are copied and reset before the prompt, so code that runs while it is open
        // does not find the same message pending.
        m_mendedImages = -1;
        m_mendedAside.clear();
        m_mendedFinding.clear();
        m_mendedHiding = false;
        if (hiding)
            prompts.tell(parent, QMessageBox::Warning, title, mendedAsideText(images, finding, aside));
        else
            prompts.tell(parent, QMessageBox::Information, title, mendedText(images, finding, aside));
    }
    if (m_setAside.isEmpty())
        return;
    const QString aside = m_setAside;
    const bool hiding = m_setAsideHiding;
    const QString finding = m_setAsideFinding;
    m_setAside.clear();
    m_setAsideHiding = false;
    m_setAsideFinding.clear();
    // The two text functions take their arguments in opposite order.
    prompts.tell(parent, QMessageBox::Warning, title,
                 hiding ? hiddenSetAsideText(finding, aside) : setAsideText(aside, finding));
}

// Version "1.2" and revision "abc" give "Loading interface (1.2 - abc)...".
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
    // elapsed() counts whole milliseconds, so the loop ends once kMinLoadingMs is reached: with a
    // minimum of 1000 it still runs at 999 and stops at 1000.
    while (timer.elapsed() <= kMinLoadingMs - 1)
        QApplication::processEvents();
}
