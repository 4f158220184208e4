/*
 * Checks MyIpv4Validator from three sides. A data table runs each text through validate(),
 * parse(), isAddress() and problem(), which must agree: an Acceptable text has an address and no
 * problem, the others have a null address and a reason. A QLineEdit test then shows what the two
 * failing states mean to a user, since the box keeps an Intermediate text and refuses a change
 * that leads to an Invalid one. The last test follows the reason into a widget's tool tip and out
 * again.
 */
#include <QLineEdit>
#include <QtTest>

#include "Widgets/myipv4validator.h"

// Lets the enum travel in a QVariant, which the test table needs to store the state column and
// QFETCH to read it back.
Q_DECLARE_METATYPE(QValidator::State)

class TestMyIpv4Validator : public QObject
{
    Q_OBJECT
private slots:
    void typedText_data();
    void typedText();
    void typingKeepsOnlyWhatCanBecomeAnAddress();
    void reasonInTheToolTip();
};

void TestMyIpv4Validator::typedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QValidator::State>("state");
    QTest::addColumn<QString>("address"); // what parse() gives; empty: null
    QTest::addColumn<QString>("why");     // a part of problem(); empty: no problem
    const auto ok = QValidator::Acceptable, kept = QValidator::Intermediate, no = QValidator::Invalid;
    QTest::newRow("plain") << "192.168.1.10" << ok << "192.168.1.10" << "";
    QTest::newRow("zeros alone") << "0.0.0.0" << ok << "0.0.0.0" << "";
    QTest::newRow("top of range") << "255.255.255.255" << ok << "255.255.255.255" << "";
    // A leading zero is refused because readers disagree on it: taken as octal, 010 is 8. The text
    // stays Intermediate, since deleting one character mends it.
    QTest::newRow("leading zero, octal-looking") << "192.168.1.010" << kept << "" << "010 starts with a zero";
    QTest::newRow("leading zero, no octal digit") << "192.168.1.09" << kept << "" << "09 starts with a zero";
    // The part in brackets is the number read as decimal without its extra zeros: 00 gives (0),
    // and 010 in the next row gives (10), not 8.
    QTest::newRow("two zeros") << "192.168.00.1" << kept << "" << "(0)";
    QTest::newRow("leading zero, first number") << "010.1.1.1" << kept << "" << "(10)";
    QTest::newRow("space before") << " 192.168.1.10" << kept << "" << "no spaces";
    QTest::newRow("space after") << "192.168.1.10 " << kept << "" << "no spaces";
    QTest::newRow("space inside") << "192.168. 1.10" << kept << "" << "no spaces";
    QTest::newRow("line end") << "192.168.1.10\n" << kept << "" << "line ends";
    QTest::newRow("carriage return and line end") << "192.168.1.10\r\n" << kept << "" << "line ends";
    QTest::newRow("tab") << "\t192.168.1.10" << kept << "" << "tabs";
    QTest::newRow("empty") << "" << kept << "" << "Type an IP address";
    QTest::newRow("256") << "192.168.1.256" << kept << "" << "256 is above 255";
    QTest::newRow("999") << "999.1.1.1" << kept << "" << "999 is above 255";
    QTest::newRow("three numbers") << "192.168.1" << kept << "" << "not complete";
    QTest::newRow("trailing dot") << "192.168.1." << kept << "" << "not complete";
    QTest::newRow("empty number") << "192..1.10" << kept << "" << "not complete";
    // From here on the rows are Invalid. A number above 255 was still kept, but a fourth digit, a
    // fourth dot or a foreign character is not.
    QTest::newRow("fifth number") << "192.168.1.10.5" << no << "" << "four numbers";
    QTest::newRow("fourth dot") << "192.168.1.10." << no << "" << "four numbers";
    QTest::newRow("fourth digit") << "192.168.1.1000" << no << "" << "four numbers";
    QTest::newRow("address then text") << "192.168.1.10abc" << no << "" << "only digits and dots";
    QTest::newRow("text then address") << "x192.168.1.10" << no << "" << "only digits and dots";
    QTest::newRow("with a prefix length") << "192.168.1.10/24" << no << "" << "only digits and dots";
    QTest::newRow("with a port") << "192.168.1.10:80" << no << "" << "only digits and dots";
    QTest::newRow("hexadecimal") << "0xC0.168.1.10" << no << "" << "only digits and dots";
    QTest::newRow("one number") << "3232235786" << no << "" << "four numbers";
    QTest::newRow("minus") << "-1.0.0.1" << no << "" << "only digits and dots";
    // QChar::isDigit() is true for these digits as well, so a check built on it would let them
    // through.
    QTest::newRow("other digits") << QString::fromUtf8("١٩٢.168.1.10") << no << "" << "only digits and dots";
}

void TestMyIpv4Validator::typedText()
{
    QFETCH(QString, text);
    QFETCH(QValidator::State, state);
    QFETCH(QString, address);
    QFETCH(QString, why);
    MyIpv4Validator validator;
    // validate() takes its text by non-const reference, so it gets a copy that can be compared
    // with the original afterwards.
    QString input = text;
    int pos = input.size();
    QCOMPARE(validator.validate(input, pos), state);
    QCOMPARE(input, text); // a text is judged, never changed
    const QHostAddress parsed = MyIpv4Validator::parse(text);
    // A null address becomes an empty text, so one column covers both outcomes.
    QCOMPARE(parsed.isNull() ? QString() : parsed.toString(), address);
    QCOMPARE(MyIpv4Validator::isAddress(text), !address.isEmpty());
    if (!parsed.isNull())
        QCOMPARE(parsed.protocol(), QAbstractSocket::IPv4Protocol);
    const QString problem = MyIpv4Validator::problem(text);
    // The empty case needs its own branch: contains() is true for an empty part, so a wrongly
    // reported problem would pass.
    if (why.isEmpty())
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    else
        QVERIFY2(problem.contains(why), qPrintable(problem));
}

// As the installer types: keys that cannot make an address are not taken,
// a leading zero stays in the box, marked, until it is taken out.
void TestMyIpv4Validator::typingKeepsOnlyWhatCanBecomeAnAddress()
{
    QLineEdit edit;
    edit.setValidator(new MyIpv4Validator(&edit));
    // The a is refused, then 10 turns the last number into 010. The dot would be a fourth one and
    // the 7 a fourth digit, so both are refused too.
    QTest::keyClicks(&edit, QStringLiteral("192.168.1.0a10.7"));
    QCOMPARE(edit.text(), QStringLiteral("192.168.1.010"));
    QVERIFY(!edit.hasAcceptableInput());
    // Position 11 is just behind the stray zero, after the ten characters of "192.168.1.", so
    // Backspace removes that zero.
    edit.setCursorPosition(11);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("192.168.1.10"));
    QVERIFY(edit.hasAcceptableInput());
    // a pasted text that cannot become one is not taken at all
    edit.selectAll();
    edit.insert(QStringLiteral("192.168.1.20/24"));
    QCOMPARE(edit.text(), QStringLiteral("192.168.1.10"));
    edit.selectAll();
    // Space and line end are Intermediate, so this paste replaces the selection unchanged, but it
    // is not acceptable input.
    edit.insert(QStringLiteral(" 192.168.1.20\n"));
    QCOMPARE(edit.text(), QStringLiteral(" 192.168.1.20\n"));
    QVERIFY(!edit.hasAcceptableInput());
}

void TestMyIpv4Validator::reasonInTheToolTip()
{
    QLineEdit edit;
    edit.setToolTip(QStringLiteral("own"));
    MyIpv4Validator::showReason(&edit, MyIpv4Validator::problem(QStringLiteral("1.2.3.04")));
    QVERIFY(edit.toolTip().contains(QStringLiteral("04 starts with a zero")));
    MyIpv4Validator::showReason(&edit, MyIpv4Validator::problem(QStringLiteral("1.2.3.256")));
    QVERIFY(edit.toolTip().contains(QStringLiteral("256")));
    // An empty reason brings back the widget's own tip. Two reasons were shown in a row before, so
    // the second must not have saved the first as the tip to restore.
    MyIpv4Validator::showReason(&edit, QString());
    QCOMPARE(edit.toolTip(), QStringLiteral("own"));
}

// The Q_OBJECT class is defined in a .cpp, so moc's output for it has to be included here, after
// the class.
QTEST_MAIN(TestMyIpv4Validator)
#include "tst_myipv4validator.moc"
