#ifndef HARDTEXTS_H
#define HARDTEXTS_H

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QtTest>

// The texts an installer meets, each made from the text the box showed at
// opening (a name, a number, a phone number its pattern takes): typed key by
// key, or pasted whole where no key gives them (a tab, a line end).
struct HardText {
    const char *name;
    bool pasted;
    QString (*make)(const QString &shown);
};

inline const HardText kHardTexts[] = {
    {"spaces before and after", false, [](const QString &s) { return QStringLiteral("  ") + s + QStringLiteral("  "); }},
    {"leading zeros", false, [](const QString &s) { return QStringLiteral("00") + s; }},
    {"a tab", true, [](const QString &s) { return s.left(1) + QLatin1Char('\t') + s.mid(1); }},
    {"a line end", true, [](const QString &s) { return s + QLatin1Char('\n'); }},
    {"a Windows line end", true, [](const QString &s) { return s + QStringLiteral("\r\n"); }},
    {"the euro sign, in the code page", false, [](const QString &s) { return s + QStringLiteral("\u20ac"); }},
    {"a Latin letter the code page lacks", false, [](const QString &s) { return s + QStringLiteral("\u0100"); }},
    {"a Chinese character", false, [](const QString &s) { return s + QStringLiteral("\u4e2d"); }},
    {"an emoji", false, [](const QString &s) { return s + QString::fromUtf8("\xf0\x9f\x98\x80"); }},
    // for a box with a pattern: a text it matches only in part
    {"a letter after", false, [](const QString &s) { return s + QLatin1Char('Z'); }},
    {"a letter before", false, [](const QString &s) { return QLatin1Char('Z') + s; }},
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

// The text as the installer enters it: key by key (a character outside the
// basic plane is one key), or pasted over the whole text.
inline void enter(QLineEdit *box, const QString &text, bool pasted)
{
    box->setFocus();
    box->selectAll();
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        box->paste();
        return;
    }
    box->del();
    for (int i = 0; i < text.size(); ++i) {
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

#endif // HARDTEXTS_H
