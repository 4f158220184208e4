/*
 * Parses a Qt translation source into a hash and, separately, records the texts a running program
 * looks up, so that a test can hold one against the other. load() fills TranslationSource, whose
 * queries then go by context, source text and disambiguation. LookupRecorder collects the same
 * three parts from translate(), and in() narrows them to some contexts.
 */
#ifndef TRANSLATIONSOURCE_H
#define TRANSLATIONSOURCE_H

#include <QFile>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

// The texts the program's translation source offers translators: one entry a
// message, as context, source text and disambiguation, with its translator
// comment.
class TranslationSource {
public:
    bool load(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString context, source, comment, extra;
        // Where character data goes at the moment; null outside the four elements of interest.
        QString *field = nullptr;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const QStringRef name = xml.name();
                // A message without a comment element must not inherit the one before it. The
                // context is kept, since its name element stands ahead of all its messages.
                if (name == QLatin1String("message"))
                    source.clear(), comment.clear(), extra.clear();
                field = name == QLatin1String("name")           ? &context
                        : name == QLatin1String("source")       ? &source
                        : name == QLatin1String("comment")      ? &comment
                        : name == QLatin1String("extracomment") ? &extra
                                                                : nullptr;
                if (field)
                    field->clear();
            } else if (xml.isCharacters() && field) {
                *field += xml.text();
            } else if (xml.isEndElement()) {
                // Ends the collecting, so the line breaks and indentation between elements are not
                // appended.
                field = nullptr;
                if (xml.name() == QLatin1String("message"))
                    m_extra.insert(key(context, source, comment), extra);
            }
        }
        // After malformed XML the result is false, but messages read up to the error stay in the
        // hash.
        return !xml.hasError();
    }
    bool offers(const QString &context, const QString &source, const QString &disambiguation = QString()) const
    {
        return m_extra.contains(key(context, source, disambiguation));
    }
    QString translatorComment(const QString &context, const QString &source,
                              const QString &disambiguation = QString()) const
    {
        return m_extra.value(key(context, source, disambiguation));
    }

private:
    static QString key(const QString &context, const QString &source, const QString &disambiguation)
    {
        // The NUL between the parts keeps "ab" + "c" apart from "a" + "bc".
        return context + QChar(0) + source + QChar(0) + disambiguation;
    }
    QHash<QString, QString> m_extra;
};

// Installed, it notes every text the program looks up, and translates none.
class LookupRecorder : public QTranslator {
public:
    struct Lookup {
        QString context, source, disambiguation;
    };
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        // A null disambiguation becomes a null string, which key() joins like an empty one.
        m_lookups.append({QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(disambiguation)});
        // A null string means "no translation here", so the program goes on to show its source
        // text.
        return QString();
    }
    // With no file loaded the base class would report itself empty.
    bool isEmpty() const override { return false; }
    // The lookups made in one of `contexts`.
    QList<Lookup> in(const QSet<QString> &contexts) const
    {
        QList<Lookup> out;
        for (const Lookup &l : m_lookups)
            if (contexts.contains(l.context))
                out << l;
        return out;
    }

private:
    // Mutable because translate() is const in QTranslator and still has to record.
    mutable QList<Lookup> m_lookups;
};

#endif // TRANSLATIONSOURCE_H
