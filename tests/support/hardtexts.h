#ifndef HARDTEXTS_H
#define HARDTEXTS_H

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QtTest>

// The texts an installer meets, each made from the text the box showed at
// opening (a name, a number, a phone number its pattern takes): typed key by
// key, or pasted whole where no key gives them (a tab, a line end); typed
// over the last character, selected; or pasted where one place is left.
enum class Entry { Typed, Pasted, OverSelection, PastedAtLimit };

struct HardText {
    const char *name;
    Entry entry;
    QString (*make)(const QString &shown);
};

inline const HardText kHardTexts[] = {
    {"spaces before and after", Entry::Typed, [](const QString &s) { return QStringLiteral("  ") + s + QStringLiteral("  "); }},
    {"leading zeros", Entry::Typed, [](const QString &s) { return QStringLiteral("00") + s; }},
    {"a tab", Entry::Pasted, [](const QString &s) { return s.left(1) + QLatin1Char('\t') + s.mid(1); }},
    {"a line end", Entry::Pasted, [](const QString &s) { return s + QLatin1Char('\n'); }},
    {"a Windows line end", Entry::Pasted, [](const QString &s) { return s + QStringLiteral("\r\n"); }},
    {"the euro sign, in the code page", Entry::Typed, [](const QString &s) { return s + QStringLiteral("\u20ac"); }},
    {"a Latin letter the code page lacks", Entry::Typed, [](const QString &s) { return s + QStringLiteral("\u0100"); }},
    {"a Chinese character", Entry::Typed, [](const QString &s) { return s + QStringLiteral("\u4e2d"); }},
    {"an emoji", Entry::Typed, [](const QString &s) { return s + QString::fromUtf8("\xf0\x9f\x98\x80"); }},
    // for a box with a pattern: a text it matches only in part
    {"a letter after", Entry::Typed, [](const QString &s) { return s + QLatin1Char('Z'); }},
    {"a letter before", Entry::Typed, [](const QString &s) { return QLatin1Char('Z') + s; }},
    // edits of what the box holds
    {"a Chinese character over a selection", Entry::OverSelection, [](const QString &) { return QStringLiteral("\u4e2d"); }},
    {"an emoji pasted where one place is left", Entry::PastedAtLimit,
     [](const QString &) { return QString::fromUtf8("\xf0\x9f\x98\x80"); }},
    // for a number box: the forms of a hexadecimal prefix it takes only once
    {"a doubled prefix", Entry::Typed, [](const QString &s) { return QStringLiteral("0x0x") + s; }},
    {"an upper case prefix", Entry::Typed, [](const QString &s) { return QStringLiteral("0X") + s; }},
    {"a plus sign before the prefix", Entry::Typed, [](const QString &s) { return QStringLiteral("+0x") + s; }},
    {"a minus sign before the prefix", Entry::Typed, [](const QString &s) { return QStringLiteral("-0x") + s; }},
};

// Control characters written out, so that a failure line stays one line.
inline QString printable(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out += c == QLatin1Char('\n') ? QStringLiteral("\\n")
               : c == QLatin1Char('\r') ? QStringLiteral("\\r")
               : c == QLatin1Char('\t') ? QStringLiteral("\\t")
                                        : QString(c);
    return out;
}

// Key by key; a character outside the basic plane is one key.
inline void typeKeys(QLineEdit *box, const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

inline void paste(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->paste();
}

// The text as the installer enters it: key by key, or pasted over the whole
// text; over the last character of what the box shows, selected; or pasted
// at the end of what the box shows, filled up (with its last character) to
// one place short of its length (a box without a length of its own: pasted
// at the end).
inline void enter(QLineEdit *box, const QString &text, Entry entry)
{
    static constexpr int kNoLength = 32767; // QLineEdit's own maximum
    box->setFocus();
    switch (entry) {
    case Entry::Pasted:
        box->selectAll();
        paste(box, text);
        return;
    case Entry::OverSelection:
        box->setSelection(qMax(0, box->text().size() - 1), 1);
        typeKeys(box, text);
        return;
    case Entry::PastedAtLimit: {
        box->end(false);
        const QChar fill = box->text().isEmpty() ? QChar(QLatin1Char('a')) : box->text().back();
        if (box->maxLength() < kNoLength && box->text().size() < box->maxLength() - 1)
            box->insert(QString(box->maxLength() - 1 - box->text().size(), fill));
        paste(box, text);
        return;
    }
    case Entry::Typed:
        box->selectAll();
        box->del();
        typeKeys(box, text);
        return;
    }
}

#endif // HARDTEXTS_H
