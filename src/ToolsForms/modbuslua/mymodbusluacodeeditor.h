#ifndef MYMODBUSLUACODEEDITOR_H
#define MYMODBUSLUACODEEDITOR_H

#include <QList>
#include <QStringListModel>
#include <QTextEdit>

#include "Widgets/myplaintextedit.h"
#include "mymodbusmodel.h"

class QCompleter;
class MyLuaSyntaxHighlighter;
class MyModBusLuaLineNumberArea;

// The editor of a device script's body: line numbers as Lua counts them in
// the stored script, the cursor's line marked, return lines with the wrong
// number of values marked, colouring, and completion of the names the script
// may use.
class MyModBusLuaCodeEditor : public MyPlainTextEdit {
    Q_OBJECT
public:
    explicit MyModBusLuaCodeEditor(QWidget *parent = nullptr);

    void setModBusList(const QList<MyModBusModel> &registers);
    void setExtraWord(const QString &word);
    void setExtraWords(const QStringList &words);
    void setExpectedReturnCount(const int &count) { m_expectedReturnCount = count; }
    int expectedReturnCount() const { return m_expectedReturnCount; }
    void setLineNumberOffset(const int &offset) { m_lineNumberOffset = offset; }
    int lineNumberOffset() const { return m_lineNumberOffset; }
    void hideCompleterPopup();

    int lineNumberAreaWidth() const;
    void lineNumberAreaPaintEvent(QPaintEvent *event);

    QCompleter *completer() const { return m_completer; }
    MyLuaSyntaxHighlighter *highlighter() const { return m_highlighter; }
    QWidget *lineNumberArea() const;
    // Lines (from 1) marked for a wrong return count.
    QList<int> markedReturnLines() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateLineNumberAreaWidth(int);
    void updateLineNumberArea(const QRect &rect, int dy);
    void cb_cursorPositionChanged();
    void cb_plaintext_textChanged();
    void cb_completer_activated(const QString &completion);

private:
    QTextEdit::ExtraSelection makeCurrentLineSelection() const;
    QTextEdit::ExtraSelection makeLineMark(int line, const QColor &colour) const;
    QList<QTextEdit::ExtraSelection> checkReturnLines() const;
    void applyExtraSelections();
    void updateCompleterWords();
    void showCompleterPopup();

    QString m_currentLineColorName;
    QString m_returnMarkColorName;
    MyModBusLuaLineNumberArea *m_lineNumberArea = nullptr;
    MyLuaSyntaxHighlighter *m_highlighter = nullptr;
    QCompleter *m_completer = nullptr;
    QStringListModel m_completerModel;
    int m_expectedReturnCount = -1;
    QTextEdit::ExtraSelection m_currentLineSelection;
    QList<QTextEdit::ExtraSelection> m_returnMarks;
    int m_lineNumberOffset = 0;
};

#endif // MYMODBUSLUACODEEDITOR_H
