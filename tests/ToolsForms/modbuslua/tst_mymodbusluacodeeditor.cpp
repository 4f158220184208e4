/*
 * Drives the Lua code editor with texts and key presses and reads back what it shows. The line
 * number margin and the marks on return lines are checked on an editor that is never shown. The
 * completion and control key tests show it and wait until it is exposed, because a popup needs its
 * window on screen. The word list has to be set before typing, as each key press looks up its
 * completions in it.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QCompleter>

#include "modbusluafixture.h"
#include "mymodbusluacodeeditor.h"

class TestMyModBusLuaCodeEditor : public QObject {
    Q_OBJECT
private slots:
    void lineNumberWidth();
    void returnMarks_data();
    void returnMarks();
    void returnMarksWaitForTheText();
    void completion();
    void choosingFromThePopup_data();
    void choosingFromThePopup();
    void controlKeys();
};

void TestMyModBusLuaCodeEditor::lineNumberWidth()
{
    MyModBusLuaCodeEditor editor;
    const int nine = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    // An empty document still has one line, so the margin is 3 pixels plus one digit.
    QCOMPARE(editor.lineNumberAreaWidth(), 3 + nine);
    // Eight line breaks make nine lines, which still need one digit; the nine breaks below make
    // ten lines and need two.
    editor.setPlainText(QString(8, QLatin1Char('\n')));
    QCOMPARE(editor.lineNumberAreaWidth(), 3 + nine);
    editor.setPlainText(QString(9, QLatin1Char('\n')));
    QCOMPARE(editor.lineNumberAreaWidth(), 3 + 2 * nine);
    // the offset shifts the numbers, not the width
    editor.setLineNumberOffset(5);
    QCOMPARE(editor.lineNumberOffset(), 5);
    QCOMPARE(editor.lineNumberAreaWidth(), 3 + 2 * nine);
}

void TestMyModBusLuaCodeEditor::returnMarks_data()
{
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("marked");
    QTest::newRow("right count") << 2 << "return a, b" << false;
    QTest::newRow("too few") << 2 << "return a" << true;
    // Splitting at the commas gives a, an empty part and b; dropping the empty one leaves the two
    // expected.
    QTest::newRow("empty parts dropped") << 2 << "return a,,b" << false;
    QTest::newRow("comment after") << 2 << "return a, b -- note" << false;
    QTest::newRow("word alone") << 2 << "return" << true;
    // A line that begins with these letters counts as a return even though the word goes on, and
    // here it has one part instead of two.
    QTest::newRow("longer word") << 2 << "returned = 1" << true;
    // Only a space ends the word: after a tab the line is marked although two values follow.
    QTest::newRow("tab after return") << 2 << "return\ta, b" << true;
    QTest::newRow("indented") << 2 << "    return a, b" << false;
    QTest::newRow("check off at 0") << 0 << "return" << false;
    // Zero and negative counts both switch the check off, whatever the line returns.
    QTest::newRow("check off at -1") << -1 << "return a" << false;
}

void TestMyModBusLuaCodeEditor::returnMarks()
{
    QFETCH(int, expected);
    QFETCH(QString, line);
    QFETCH(bool, marked);
    MyModBusLuaCodeEditor editor;
    // Set before the text, because the marks are worked out when the text changes.
    editor.setExpectedReturnCount(expected);
    editor.setPlainText(QStringLiteral("local x = 1\n") + line);
    // Line numbers count from 1, and the tested line follows "local x = 1", hence 2.
    QCOMPARE(editor.markedReturnLines(), marked ? QList<int>{2} : QList<int>{});
    // the current-line mark comes first, the return marks after it
    QCOMPARE(editor.extraSelections().size(), marked ? 2 : 1);
    // The second selection exists only when the line is marked.
    if (marked)
        QCOMPARE(editor.extraSelections().at(1).format.background().color(), QColor("#ff9999"));
    QCOMPARE(editor.extraSelections().first().format.background().color(), QColor("#ffff99"));
}

void TestMyModBusLuaCodeEditor::returnMarksWaitForTheText()
{
    MyModBusLuaCodeEditor editor;
    editor.setExpectedReturnCount(1);
    editor.setPlainText(QStringLiteral("return a"));
    QVERIFY(editor.markedReturnLines().isEmpty());
    editor.setExpectedReturnCount(2);
    // A new count alone leaves the old marks in place.
    QVERIFY(editor.markedReturnLines().isEmpty());
    // The cursor is still at the start, so the text becomes " return a": an indented return with
    // one value where two are expected now.
    editor.insertPlainText(QStringLiteral(" "));
    QCOMPARE(editor.markedReturnLines(), QList<int>{1});
}

void TestMyModBusLuaCodeEditor::completion()
{
    MyModBusLuaCodeEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setExtraWords({QStringLiteral("OV_ON")});
    editor.setModBusList({makeRegister("mb_speed", 1, 1)});
    editor.setExtraWord(QString());
    QCompleter *completer = editor.completer();
    auto *model = qobject_cast<QStringListModel *>(completer->model());
    // The order is extra words, registers, then the single extra word; a null string enters the
    // list as an empty entry.
    QCOMPARE(model->stringList(), (QStringList{"OV_ON", "mb_speed", ""}));

    QTest::keyClicks(&editor, QStringLiteral("x = m"));
    QVERIFY(completer->popup()->isVisible());
    // The prefix is the word at the cursor and not the whole line.
    QCOMPARE(completer->completionPrefix(), QStringLiteral("m"));
    QCOMPARE(completer->completionCount(), 1);
    // a space leaves the popup alone
    QTest::keyClicks(&editor, QStringLiteral("b"));
    // Closed by hand first, since a popup left open would not show whether the space had opened
    // it.
    completer->popup()->hide();
    QTest::keyClicks(&editor, QStringLiteral(" "));
    QVERIFY(!completer->popup()->isVisible());
    // case matters
    QTest::keyClicks(&editor, QStringLiteral("M"));
    // No word begins with a capital M, so mb_speed must not be offered.
    QCOMPARE(completer->completionCount(), 0);

    editor.clear();
    QTest::keyClicks(&editor, QStringLiteral("mb_s"));
    completer->setCurrentRow(0);
    // Invoked by name, as the popup would do on a choice. The argument is the whole word while
    // "mb_s" is already typed, so the result must be one mb_speed and not both run together.
    QMetaObject::invokeMethod(&editor, "cb_completer_activated", Q_ARG(QString, QStringLiteral("mb_speed")));
    QCOMPARE(editor.toPlainText(), QStringLiteral("mb_speed"));
    QVERIFY(!completer->popup()->isVisible());
    // a prefix that is already the whole word gets nothing more
    completer->setCompletionPrefix(QStringLiteral("mb_speed"));
    QMetaObject::invokeMethod(&editor, "cb_completer_activated", Q_ARG(QString, QStringLiteral("mb_speed")));
    QCOMPARE(editor.toPlainText(), QStringLiteral("mb_speed"));
}

void TestMyModBusLuaCodeEditor::choosingFromThePopup_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("return chooses") << int(Qt::Key_Return) << QStringLiteral("x = mb_speed");
    QTest::newRow("enter chooses") << int(Qt::Key_Enter) << QStringLiteral("x = mb_speed");
    QTest::newRow("tab chooses") << int(Qt::Key_Tab) << QStringLiteral("x = mb_speed");
    // The popup goes and the typed part stays as it was.
    QTest::newRow("escape closes") << int(Qt::Key_Escape) << QStringLiteral("x = mb_s");
}

// The keys go to the popup as the installer presses them; the word comes in,
// never a line break or a tab in its place.
void TestMyModBusLuaCodeEditor::choosingFromThePopup()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    MyModBusLuaCodeEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setModBusList({makeRegister("mb_speed", 1, 1)});
    QTest::keyClicks(&editor, QStringLiteral("x = mb_s"));
    QAbstractItemView *popup = editor.completer()->popup();
    QVERIFY(popup->isVisible());
    // The key is sent to the popup, which takes the keyboard while it is open; sent to the editor
    // it would bypass that path.
    QTest::keyClick(popup, Qt::Key(key));
    QCOMPARE(editor.toPlainText(), text);
    QVERIFY(!popup->isVisible());
}

void TestMyModBusLuaCodeEditor::controlKeys()
{
    MyModBusLuaCodeEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setExtraWords({QStringLiteral("OV_ON")});
    editor.setPlainText(QStringLiteral("O"));
    // setPlainText leaves the cursor at the start; at the end the O is the word to complete.
    editor.moveCursor(QTextCursor::End);
    // Hidden first, so that a visible popup can only come from the key press below.
    editor.hideCompleterPopup();
    QTest::keyClick(&editor, Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(editor.completer()->popup()->isVisible());
    // Ctrl+Return must not add a line break.
    QCOMPARE(editor.toPlainText(), QStringLiteral("O"));

    const qreal size = editor.font().pointSizeF();
    QTest::keyClick(&editor, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(editor.font().pointSizeF(), size + 1);
    QTest::keyClick(&editor, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_Minus, Qt::ControlModifier);
    // Each step is one point: one up and two down from the start end one below it.
    QCOMPARE(editor.font().pointSizeF(), size - 1);
    QTest::keyClick(&editor, Qt::Key_0, Qt::ControlModifier);
    // Ctrl+0 goes back to the size the editor began with.
    QCOMPARE(editor.font().pointSizeF(), size);
}

QTEST_MAIN(TestMyModBusLuaCodeEditor)
#include "tst_mymodbusluacodeeditor.moc"
