/*
 * Colours one line of script at a time from a list of patterns with formats. Each setter stores
 * its words and calls rebuildRules(), which builds the whole list anew and recolours the document.
 * highlightBlock() applies the rules in list order, so a later rule wins where two overlap, and it
 * colours block comments last. The block state carries an open block comment from one line to the
 * next.
 */
#include "myluasyntaxhighlighter.h"

namespace {
// goto is left out: scripts of the interface module never use it
const char *const kKeywords[] = {"and", "break", "do", "else", "elseif", "end", "false", "for", "function", "if", "in",
                                 "local", "nil", "not", "or", "repeat", "return", "then", "true", "until", "while"};

QTextCharFormat makeFormat(Qt::GlobalColor colour, bool bold, bool italic = false)
{
    QTextCharFormat format;
    format.setForeground(colour);
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (italic)
        format.setFontItalic(true);
    return format;
}
} // namespace

MyLuaSyntaxHighlighter::MyLuaSyntaxHighlighter(QTextDocument *parent)
    : QSyntaxHighlighter(parent)
{
    rebuildRules();
}

void MyLuaSyntaxHighlighter::setModBusList(const QList<MyModBusModel> &registers)
{
    m_modBusNames.clear();
    for (const MyModBusModel &reg : registers)
        m_modBusNames.append(reg.getName());
    rebuildRules();
}

void MyLuaSyntaxHighlighter::setExtraWord(const QString &word)
{
    m_extraWord = word;
    rebuildRules();
}

void MyLuaSyntaxHighlighter::setExtraWords(const QStringList &words)
{
    m_extraWords = words;
    rebuildRules();
}

// The word goes into the pattern unescaped, so it must be a plain identifier. With "mb_t" the text
// "mb_temp" stays plain, because no word boundary follows the t.
void MyLuaSyntaxHighlighter::addWordRule(const QString &word, const QTextCharFormat &format)
{
    m_rules.append({QRegularExpression(QStringLiteral("\\b") + word + QStringLiteral("\\b")), format});
}

// The order of the appends is the precedence: the extra words come after the string rule and keep
// their colour inside quotes, while register names come before it and lose theirs there.
void MyLuaSyntaxHighlighter::rebuildRules()
{
    m_rules.clear();
    m_keywordFormat = makeFormat(Qt::darkBlue, true);
    for (const char *keyword : kKeywords)
        addWordRule(QString::fromLatin1(keyword), m_keywordFormat);
    m_classFormat = makeFormat(Qt::darkMagenta, true);
    m_rules.append({QRegularExpression(QStringLiteral("\\bQ[A-Za-z]+\\b")), m_classFormat});
    m_lineCommentFormat = makeFormat(Qt::red, false);
    m_rules.append({QRegularExpression(QStringLiteral("--[^\n]*")), m_lineCommentFormat});
    m_blockCommentFormat = makeFormat(Qt::red, false);
    m_commentStart = QRegularExpression(QStringLiteral("--\\[\\["));
    m_commentEnd = QRegularExpression(QStringLiteral("\\]\\]"));
    m_functionFormat = makeFormat(Qt::blue, false, true);
    m_rules.append({QRegularExpression(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), m_functionFormat});
    m_nameFormat = makeFormat(Qt::darkGreen, true);
    for (const QString &name : qAsConst(m_modBusNames))
        addWordRule(name, m_nameFormat);
    addWordRule(m_extraWord, m_nameFormat);
    m_quotationFormat = makeFormat(Qt::darkGreen, false);
    m_rules.append({QRegularExpression(QStringLiteral("\".*\"")), m_quotationFormat});
    for (const QString &word : qAsConst(m_extraWords))
        addWordRule(word, m_nameFormat);
    rehighlight();
}

void MyLuaSyntaxHighlighter::highlightBlock(const QString &text)
{
    for (const HighlightRule &rule : qAsConst(m_rules)) {
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }
    setCurrentBlockState(OutsideComment);

    int start = 0;
    // In a line that begins inside a comment start stays 0, so colouring runs from the first
    // character. The first line of a document has the previous state -1 and is searched for an
    // opening.
    if (previousBlockState() != InsideComment) {
        const QRegularExpressionMatch first = m_commentStart.match(text);
        start = first.hasMatch() ? first.capturedStart() : -1;
    }
    while (start >= 0) {
        const QRegularExpressionMatch end = m_commentEnd.match(text, start);
        int length;
        if (!end.hasMatch()) {
            // A changed state makes Qt highlight the next line too, so the colour spreads down to
            // the closing brackets.
            setCurrentBlockState(InsideComment);
            length = text.length() - start;
        } else {
            // In "a --[[ b ]] c" start is 2 and the end match lies at 9 with length 2, so length
            // is 9 and the next search begins at 11.
            length = end.capturedStart() - start + end.capturedLength();
        }
        setFormat(start, length, m_blockCommentFormat);
        const QRegularExpressionMatch next = m_commentStart.match(text, start + length);
        start = next.hasMatch() ? next.capturedStart() : -1;
    }
}
