/*
 * Runs the script editor on top of a plain text edit, with a painted number strip in the left
 * margin, background marks and a completion popup. A text change first rechecks the return lines
 * and then decides from the word at the cursor whether the popup opens, closes or stays. The
 * current line and the return marks are kept apart and joined in applyExtraSelections(). The
 * highlighter holds the word lists, and the completer's model is refilled from it after each
 * setter.
 */
#include "mymodbusluacodeeditor.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

#include "myluasyntaxhighlighter.h"
#include "mymodbuslualinenumberarea.h"

namespace {
constexpr int kMarkLightness = 160;
}

MyModBusLuaCodeEditor::MyModBusLuaCodeEditor(QWidget *parent)
    : MyPlainTextEdit(parent)
    , m_currentLineColorName(QStringLiteral("yellow"))
    , m_returnMarkColorName(QStringLiteral("red"))
{
    m_lineNumberArea = new MyModBusLuaLineNumberArea(this);
    m_highlighter = new MyLuaSyntaxHighlighter(document());
    m_completer = new QCompleter(this);
    m_completer->setWidget(this);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseSensitive);
    m_completer->setModel(&m_completerModel);

    connect(this, &QPlainTextEdit::blockCountChanged, this, &MyModBusLuaCodeEditor::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &MyModBusLuaCodeEditor::updateLineNumberArea);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &MyModBusLuaCodeEditor::cb_cursorPositionChanged);
    connect(this, &QPlainTextEdit::textChanged, this, &MyModBusLuaCodeEditor::cb_plaintext_textChanged);
    // activated() is overloaded in QCompleter, and the signature in the string picks the one that
    // passes the text.
    connect(m_completer, SIGNAL(activated(QString)), this, SLOT(cb_completer_activated(QString)));

    updateLineNumberAreaWidth(0);
    // The slots have not run yet, so both kinds of marks are built once by hand for the initial
    // document.
    m_currentLineSelection = makeCurrentLineSelection();
    m_returnMarks = checkReturnLines();
    applyExtraSelections();
}

void MyModBusLuaCodeEditor::setModBusList(const QList<MyModBusModel> &registers)
{
    m_highlighter->setModBusList(registers);
    updateCompleterWords();
}

void MyModBusLuaCodeEditor::setExtraWord(const QString &word)
{
    m_highlighter->setExtraWord(word);
    updateCompleterWords();
}

void MyModBusLuaCodeEditor::setExtraWords(const QStringList &words)
{
    m_highlighter->setExtraWords(words);
    updateCompleterWords();
}

void MyModBusLuaCodeEditor::hideCompleterPopup()
{
    m_completer->popup()->hide();
}

QWidget *MyModBusLuaCodeEditor::lineNumberArea() const
{
    return m_lineNumberArea;
}

// The numbers count the editor's own lines from 1, without the offset that the painted numbers
// include.
QList<int> MyModBusLuaCodeEditor::markedReturnLines() const
{
    QList<int> lines;
    for (const QTextEdit::ExtraSelection &mark : m_returnMarks)
        lines.append(mark.cursor.blockNumber() + 1);
    return lines;
}

// The digits come from the block count: 120 goes to 12 and then 1, which gives 3 digits, plus 3
// pixels of space. An empty document still gets room for one digit.
int MyModBusLuaCodeEditor::lineNumberAreaWidth() const
{
    int digits = 1;
    for (int max = qMax(1, blockCount()); max >= 10; max /= 10)
        ++digits;
    return 3 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void MyModBusLuaCodeEditor::updateLineNumberAreaWidth(int)
{
    setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}

void MyModBusLuaCodeEditor::updateLineNumberArea(const QRect &rect, int dy)
{
    // A scroll moves the strip's existing pixels by the same dy as the text; other updates repaint
    // just the rows that changed.
    if (dy != 0)
        m_lineNumberArea->scroll(0, dy);
    else
        m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

void MyModBusLuaCodeEditor::resizeEvent(QResizeEvent *event)
{
    MyPlainTextEdit::resizeEvent(event);
    const QRect cr = contentsRect();
    // The strip is a child widget lying over the viewport margin, so no layout moves it and each
    // resize has to place it again.
    m_lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
}

void MyModBusLuaCodeEditor::lineNumberAreaPaintEvent(QPaintEvent *event)
{
    QPainter painter(m_lineNumberArea);
    painter.fillRect(event->rect(), Qt::lightGray);
    QTextBlock block = firstVisibleBlock();
    // Block numbers start at 0 and 1 is added when drawing: with an offset of 2 the first line of
    // the editor shows 3.
    int number = block.blockNumber() + m_lineNumberOffset;
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + qRound(blockBoundingRect(block).height());
    // Starts at the first visible block and stops below the damaged area, so the cost follows what
    // is on screen and not the length of the script.
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.setPen(Qt::black);
            painter.drawText(0, top, m_lineNumberArea->width(), fontMetrics().height(), Qt::AlignRight,
                             QString::number(number + 1));
        }
        block = block.next();
        top = bottom;
        bottom = top + qRound(blockBoundingRect(block).height());
        ++number;
    }
}

QTextEdit::ExtraSelection MyModBusLuaCodeEditor::makeCurrentLineSelection() const
{
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(QColor(m_currentLineColorName).lighter(kMarkLightness));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = textCursor();
    // A full-width mark needs a cursor without a selection; with one, the selected text would be
    // coloured instead of the line.
    selection.cursor.clearSelection();
    return selection;
}

QTextEdit::ExtraSelection MyModBusLuaCodeEditor::makeLineMark(int line, const QColor &colour) const
{
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(colour.lighter(kMarkLightness));
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.cursor = textCursor();
    selection.cursor.clearSelection();
    // Lines are counted from 1 here and blocks from 0. The cursor is a copy, so moving it leaves
    // the user's cursor alone.
    selection.cursor.setPosition(document()->findBlockByNumber(line - 1).position());
    return selection;
}

// Gives the marks for return lines whose number of values differs from the expected count; a count
// of 0 or less, like the initial -1, turns the check off. setExpectedReturnCount() stores the
// number without a recheck, so the marks follow at the next text change.
QList<QTextEdit::ExtraSelection> MyModBusLuaCodeEditor::checkReturnLines() const
{
    QList<QTextEdit::ExtraSelection> marks;
    if (m_expectedReturnCount <= 0)
        return marks;
    const QColor colour(m_returnMarkColorName);
    int line = 1;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next(), ++line) {
        const QString text = block.text().trimmed();
        if (!text.startsWith(QLatin1String("return")))
            continue;
        if (text.size() > 6 && text.at(6) == QLatin1Char(' ')) {
            // With "return a, b" the text from position 7 is "a, b" and gives 2 values. The split
            // is made at each comma, so the commas inside a call's brackets count as well. A bare
            // "return" never gets here and is marked.
            const int count = text.mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts).size();
            if (count == m_expectedReturnCount)
                continue;
        }
        marks.append(makeLineMark(line, colour));
    }
    return marks;
}

void MyModBusLuaCodeEditor::applyExtraSelections()
{
    // setExtraSelections() replaces the whole list, so both kinds of marks must be passed together
    // or one would vanish.
    QList<QTextEdit::ExtraSelection> selections{m_currentLineSelection};
    selections += m_returnMarks;
    setExtraSelections(selections);
}

void MyModBusLuaCodeEditor::cb_cursorPositionChanged()
{
    m_currentLineSelection = makeCurrentLineSelection();
    applyExtraSelections();
}

// The return marks are refreshed first, since the completion part below leaves early in several
// cases.
void MyModBusLuaCodeEditor::cb_plaintext_textChanged()
{
    m_returnMarks = checkReturnLines();
    applyExtraSelections();
    if (!m_completer)
        return;
    QTextCursor before = textCursor();
    before.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    const QString previous = before.selectedText();
    // a space ends a word: the popup stays as it is
    if (!previous.isEmpty() && previous.at(0) == QLatin1Char(' '))
        return;
    QTextCursor word = textCursor();
    word.select(QTextCursor::WordUnderCursor);
    if (word.selectedText().trimmed().isEmpty()) {
        hideCompleterPopup();
        return;
    }
    const QString selected = word.selectedText();
    // With the cursor just before a sign such as a closing bracket, the word under the cursor can
    // be that sign. The search is then repeated one character to the left, where the typed word
    // ends. The check for empty text above keeps at(0) within range.
    if (!selected.at(0).isLetterOrNumber() && !selected.endsWith(QLatin1Char('_'))) {
        word = textCursor();
        word.movePosition(QTextCursor::PreviousCharacter);
        word.select(QTextCursor::WordUnderCursor);
        if (word.selectedText().trimmed().isEmpty()) {
            hideCompleterPopup();
            return;
        }
    }
    m_completer->setCompletionPrefix(word.selectedText());
    showCompleterPopup();
}

void MyModBusLuaCodeEditor::showCompleterPopup()
{
    auto *popup = qobject_cast<QAbstractItemView *>(m_completer->popup());
    if (!popup)
        return;
    // Preselects the first match, so that Return takes it without an arrow key.
    popup->setCurrentIndex(m_completer->completionModel()->index(0, 0));
    QRect rect = cursorRect();
    rect.setWidth(popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width());
    m_completer->complete(rect);
}

void MyModBusLuaCodeEditor::cb_completer_activated(const QString &completion)
{
    if (!m_completer)
        return;
    QTextCursor cursor = textCursor();
    // One step left and then to the end of the word puts the cursor behind the typed prefix, even
    // when it stood at the border to the next word.
    cursor.movePosition(QTextCursor::Left);
    cursor.movePosition(QTextCursor::EndOfWord);
    // Adds just the missing tail: for the prefix "mb_t" and the completion "mb_temp" that is
    // "emp". This relies on the prefix matching in case, which the case-sensitive completer
    // ensures.
    cursor.insertText(completion.mid(m_completer->completionPrefix().length()));
    setTextCursor(cursor);
    // The insertion fires textChanged, whose handler may open the popup again, so it is hidden
    // last.
    hideCompleterPopup();
}

// Must run after the highlighter has taken the new words, because it reads them back from there.
void MyModBusLuaCodeEditor::updateCompleterWords()
{
    QStringList words = m_highlighter->extraWords();
    words += m_highlighter->modBusNames();
    words.append(m_highlighter->extraWord());
    m_completerModel.setStringList(words);
}

void MyModBusLuaCodeEditor::keyPressEvent(QKeyEvent *event)
{
    // The completer hands the popup's keys to the editor first and chooses
    // or closes only what the editor leaves: a typed line break or tab would
    // take the place of the chosen word.
    if (m_completer->popup()->isVisible() && !(event->modifiers() & Qt::ControlModifier)) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            // An ignored event tells the completer that the key is still free for the popup.
            event->ignore();
            return;
        default:
            break;
        }
    }
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
            // With the popup open, Ctrl+Return is left to the completer; with it closed, it opens
            // the list without any typing.
            if (m_completer->popup()->isVisible()) {
                event->ignore();
                return;
            }
            showCompleterPopup();
            event->accept();
            return;
        case Qt::Key_Minus:
            zoomOut(1);
            event->accept();
            return;
        case Qt::Key_Plus:
            zoomIn(1);
            event->accept();
            return;
        default:
            break;
        }
    }
    MyPlainTextEdit::keyPressEvent(event);
}
