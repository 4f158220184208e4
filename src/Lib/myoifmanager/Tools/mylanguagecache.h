#ifndef MYLANGUAGECACHE_H
#define MYLANGUAGECACHE_H

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

// Texts the installed translation gives, asked for by every IO or module of
// an installation as it is made, by the thousand at an open: kept once made
// until the program's language changes (a translation installed or removed),
// then made again from the new language.
class MyLanguageCache
{
public:
    // A number that changes with every language change, and with a new
    // application; 0 while nothing may be kept: without an application, or
    // asked from another thread before the application's thread asked once
    // (the changes reach the cache in that thread).
    static quint64 generation();

    // QCoreApplication::translate(context, sourceText), given `reference`
    // first when it is not null, then `number`: an IO's name as its module
    // words it, made once for every module of the type. Context and source
    // text are literals (they are told apart by address).
    static QString numbered(const char *context, const char *sourceText, int number,
                            const QString &reference = QString());
};

// Values made from translated texts, by key, for the language they were made
// in; safe to ask from any thread.
template <typename Key, typename T>
class MyTranslatedValues
{
public:
    // false when the value must be made (and `store` told of it)
    bool find(const Key &key, T *value)
    {
        QMutexLocker lock(&m_guard);
        if (!current())
            return false;
        const auto found = m_values.constFind(key);
        if (found == m_values.constEnd())
            return false;
        *value = found.value();
        return true;
    }

    void store(const Key &key, const T &value)
    {
        QMutexLocker lock(&m_guard);
        if (current())
            m_values.insert(key, value);
    }

private:
    // false when nothing may be kept; values of another language are dropped
    bool current()
    {
        const quint64 now = MyLanguageCache::generation();
        if (now == 0)
            return false;
        if (now != m_generation) {
            m_values.clear();
            m_generation = now;
        }
        return true;
    }

    QMutex m_guard;
    QHash<Key, T> m_values;
    quint64 m_generation = 0;
};

#endif // MYLANGUAGECACHE_H
