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

struct NumberedKey {
    const char *context;
    const char *sourceText;
    int number;
    QString reference;

    bool operator==(const NumberedKey &other) const
    {
        return context == other.context && sourceText == other.sourceText && number == other.number
            && reference.isNull() == other.reference.isNull() && reference == other.reference;
    }
};

uint qHash(const NumberedKey &key, uint seed = 0)
{
    return ::qHash(quintptr(key.context), seed) ^ ::qHash(quintptr(key.sourceText), seed)
        ^ ::qHash(key.number, seed) ^ ::qHash(key.reference, seed);
}

} // namespace

QString MyLanguageCache::numbered(const char *context, const char *sourceText, int number, const QString &reference)
{
    static MyTranslatedValues<NumberedKey, QString> texts;
    const NumberedKey key{context, sourceText, number, reference};
    QString text;
    if (texts.find(key, &text))
        return text;
    const QString pattern = QCoreApplication::translate(context, sourceText);
    text = reference.isNull() ? pattern.arg(number) : pattern.arg(reference).arg(number);
    // a number in the locale's own digits follows the locale, not the language
    if (!pattern.contains(QLatin1String("%L")))
        texts.store(key, text);
    return text;
}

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
