#include "Tools/mylanguagecache.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

namespace {

QAtomicInteger<quint64> g_languageGeneration(1);

// Counts the program's language changes, on the application they reach.
class LanguageWatch : public QObject
{
public:
    explicit LanguageWatch(QCoreApplication *app) : QObject(app) { app->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            g_languageGeneration.fetchAndAddOrdered(1);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

quint64 MyLanguageCache::generation()
{
    static QMutex guard;
    static QPointer<LanguageWatch> watch;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return 0;
    QMutexLocker lock(&guard);
    if (watch && watch->parent() == app)
        return g_languageGeneration.loadAcquire();
    if (QThread::currentThread() != app->thread())
        return 0;
    // a new application: what was kept for another one is not reused
    g_languageGeneration.fetchAndAddOrdered(1);
    watch = new LanguageWatch(app);
    return g_languageGeneration.loadAcquire();
}
