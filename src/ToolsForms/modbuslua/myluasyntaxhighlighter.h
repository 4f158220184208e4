#ifndef MYLUASYNTAXHIGHLIGHTER_H
#define MYLUASYNTAXHIGHLIGHTER_H

#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "mymodbusmodel.h"

// Colours a device script: Lua keywords, Q-words, comments, calls, strings
// and the names the script may use. The register names are copied when set,
// so definitions deleted or replaced by the dialog leave nothing dangling.
class MyLuaSyntaxHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit MyLuaSyntaxHighlighter(QTextDocument *parent);

    void setModBusList(const QList<MyModBusModel> &registers);
    void setExtraWord(const QString &word);
    void setExtraWords(const QStringList &words);

    QStringList modBusNames() const { return m_modBusNames; }
    const QString &extraWord() const { return m_extraWord; }
    const QStringList &extraWords() const { return m_extraWords; }

    enum BlockState { OutsideComment = 0, InsideComment = 1 };

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightRule {
        QRegularExpression pattern;
        QTextCharFormat format;
    };
    void rebuildRules();
    void addWordRule(const QString &word, const QTextCharFormat &format);

    QList<HighlightRule> m_rules;
    QRegularExpression m_commentStart;
    QRegularExpression m_commentEnd;
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_classFormat;
    QTextCharFormat m_lineCommentFormat;
    QTextCharFormat m_blockCommentFormat;
    QTextCharFormat m_functionFormat;
    QTextCharFormat m_quotationFormat;
    QTextCharFormat m_nameFormat;
    QStringList m_modBusNames;
    QString m_extraWord;
    QStringList m_extraWords;
};

#endif // MYLUASYNTAXHIGHLIGHTER_H
