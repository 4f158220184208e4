/*
 * Checks the Lua highlighter through the document it colours: a test sets a text, lets the event
 * loop run and reads the layout's formats back at one character as a Look. The data rows name that
 * character by a probe text, whose first occurrence in the line counts. One table covers words,
 * calls, strings and comments within a line; the other also compares the state that each line
 * leaves for the next. Both share the expected looks held in the k constants.
 */
#include <QtTest>

#include <QTextBlock>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextLayout>

#include "modbusluafixture.h"
#include "myluasyntaxhighlighter.h"

// What the highlighter gave one character: colour, bold, italic.
struct Look {
    QColor colour;
    bool bold = false;
    bool italic = false;
    bool operator==(const Look &o) const { return colour == o.colour && bold == o.bold && italic == o.italic; }
};
// Test data columns keep their values in QVariant, which needs the type declared.
Q_DECLARE_METATYPE(Look)
namespace QTest {
// QCOMPARE prints a mismatch with this, for example kName as "#008000 bold". The test library
// frees the text with delete[], hence qstrdup.
template <>
char *toString(const Look &l)
{
    return qstrdup(QStringLiteral("%1%2%3").arg(l.colour.name(), l.bold ? " bold" : "", l.italic ? " italic" : "")
                       .toLatin1()
                       .constData());
}
} // namespace QTest

class TestMyLuaSyntaxHighlighter : public QObject {
    Q_OBJECT
private slots:
    void colours_data();
    void colours();
    void blockComments_data();
    void blockComments();
    void namesOutliveTheirRecords();

private:
    static Look lookAt(const QTextDocument &doc, int line, int column);
};

Look TestMyLuaSyntaxHighlighter::lookAt(const QTextDocument &doc, int line, int column)
{
    // a highlighter set on a document colours it from the event loop
    QCoreApplication::processEvents();
    const QTextBlock block = doc.findBlockByNumber(line);
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // The range is half open: start 4 and length 3 cover columns 4 to 6. The first range that
        // holds the column decides.
        if (column >= range.start && column < range.start + range.length)
            return {range.format.foreground().color(), range.format.fontWeight() == QFont::Bold,
                    range.format.fontItalic()};
    }
    // Without a range the look is the default one, equal to kPlain.
    return {};
}

namespace {
// Its colour is invalid, which is not the same as black, although both print as #000000.
const Look kPlain{};
const Look kKeyword{QColor(Qt::darkBlue), true};
const Look kComment{QColor(Qt::red)};
const Look kCall{QColor(Qt::blue), false, true};
const Look kString{QColor(Qt::darkGreen)};
const Look kName{QColor(Qt::darkGreen), true};
const Look kClass{QColor(Qt::darkMagenta), true};
} // namespace

void TestMyLuaSyntaxHighlighter::colours_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("probe");   // the character looked at is the first of this text
    QTest::addColumn<Look>("look");
    QTest::newRow("keyword") << "local x = 1" << "local" << kKeyword;
    QTest::newRow("goto is plain") << "goto done" << "goto" << kPlain;
    QTest::newRow("Q word") << "x = QString" << "QString" << kClass;
    QTest::newRow("keyword in comment") << "x = 1 -- return it" << "return" << kComment;
    // The call look wins over the comment around it.
    QTest::newRow("call in comment") << "x = 1 -- see f(x)" << "f(" << kCall;
    // The probe starts at the parenthesis, where the call look has already ended.
    QTest::newRow("parenthesis not coloured") << "y = math.floor(x)" << "(x" << kPlain;
    // The string colour runs from the first double quote to the last on the line, so the b between
    // two strings gets it too.
    QTest::newRow("between two strings") << "a = \"x\" .. b .. \"y\"" << "b .." << kString;
    QTest::newRow("single quotes") << "a = 'x'" << "'x'" << kPlain;
    QTest::newRow("register name") << "v = mb_temp" << "mb_temp" << kName;
    // Names match as whole words: mb_temp is only the beginning of this one.
    QTest::newRow("longer word") << "v = mb_temperature" << "mb_temperature" << kPlain;
    QTest::newRow("register name in string") << "s = \"mb_temp\"" << "mb_temp" << kString;
    // Words from setExtraWords show through a string, unlike the register name in the row above.
    QTest::newRow("extra word in string") << "s = \"OV_ON\"" << "OV_ON" << kName;
    QTest::newRow("extra word") << "return ov_temperature" << "ov_temperature" << kName;
    QTest::newRow("long comment with level") << "--[=[ note" << "note" << kComment;
}

void TestMyLuaSyntaxHighlighter::colours()
{
    QFETCH(QString, line);
    QFETCH(QString, probe);
    QFETCH(Look, look);
    QPlainTextEdit edit;
    QTextDocument &doc = *edit.document();
    // The document is the parent and deletes the highlighter with the editor.
    auto *h = new MyLuaSyntaxHighlighter(&doc);
    h->setModBusList({makeRegister("mb_temp", 1, 1)});
    h->setExtraWord(QStringLiteral("ov_temperature"));
    h->setExtraWords({QStringLiteral("OV_ON")});
    doc.setPlainText(line);
    // A probe missing from its line would give column -1, which lies in no range and would pass
    // for plain.
    QCOMPARE(lookAt(doc, 0, line.indexOf(probe)), look);
}

void TestMyLuaSyntaxHighlighter::blockComments_data()
{
    QTest::addColumn<QString>("text");
    // One user state per line: 1 while a block comment is still open at its end, 0 otherwise.
    QTest::addColumn<QList<int>>("states");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<Look>("look");
    // The first line opens and leaves 1, the second lies wholly inside and keeps 1, the third
    // closes and leaves 0.
    QTest::newRow("open comment") << "x --[[ start\nlocal a\nb ]] local c" << QList<int>{1, 1, 0} << 1 << "local"
                                  << kComment;
    QTest::newRow("text after the close") << "x --[[ start\nb ]] local c" << QList<int>{1, 0} << 1 << "local"
                                          << kKeyword;
    QTest::newRow("closed on one line") << "--[[]]\nlocal c" << QList<int>{0, 0} << 1 << "local" << kKeyword;
    // The empty line has no text to colour but still has to pass the 1 on.
    QTest::newRow("empty line keeps it open") << "--[[\n\nend ]]" << QList<int>{1, 1, 0} << 2 << "end" << kComment;
    QTest::newRow("level does not open") << "--[=[\nlocal c" << QList<int>{0, 0} << 1 << "local" << kKeyword;
}

void TestMyLuaSyntaxHighlighter::blockComments()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, states);
    QFETCH(int, line);
    QFETCH(QString, probe);
    QFETCH(Look, look);
    QPlainTextEdit edit;
    QTextDocument &doc = *edit.document();
    new MyLuaSyntaxHighlighter(&doc);
    doc.setPlainText(text);
    // The states are set when the highlighter runs from the event loop, so they must not be read
    // earlier.
    QCoreApplication::processEvents();
    QList<int> got;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        got << b.userState();
    QCOMPARE(got, states);
    // The probe is searched in the one line, since columns count from the start of a block and not
    // of the whole text.
    const QString lineText = doc.findBlockByNumber(line).text();
    QCOMPARE(lookAt(doc, line, lineText.indexOf(probe)), look);
}

void TestMyLuaSyntaxHighlighter::namesOutliveTheirRecords()
{
    QPlainTextEdit edit;
    QTextDocument &doc = *edit.document();
    auto *h = new MyLuaSyntaxHighlighter(&doc);
    {
        // The inner scope destroys the list, so names kept as references into it would be lost by
        // the rebuild.
        QList<MyModBusModel> registers{makeRegister("mb_speed", 1, 1)};
        h->setModBusList(registers);
    }
    // the records are gone; a later rebuild still knows the names
    h->setExtraWord(QStringLiteral("ov_x"));
    QCOMPARE(h->modBusNames(), QStringList{QStringLiteral("mb_speed")});
    doc.setPlainText(QStringLiteral("v = mb_speed"));
    // Column 4 is the m of mb_speed in "v = mb_speed".
    QCOMPARE(lookAt(doc, 0, 4), kName);
}

// The Q_OBJECT class lives in this .cpp, so its generated moc file is included after it; without
// that the link fails.
QTEST_MAIN(TestMyLuaSyntaxHighlighter)
#include "tst_myluasyntaxhighlighter.moc"
