/*
 * Checks which edits a line edit accepts under RecordTextValidator, and which line edits
 * RecordTextGuard gives that validator to. Two tests are driven by data tables: one inserts a text
 * into an empty box, the other pastes over a prepared one. A refused edit shows as a text that has
 * not changed at all. The codec reaches the validator and the guard as a function, so the tests
 * pass the address of windows1252.
 */
#include <QtTest>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextCodec>

#include "Widgets/recordtext.h"

namespace {
// The codec belongs to Qt and must not be deleted; codecForName returns null if it knows no codec
// of that name.
QTextCodec *windows1252()
{
    return QTextCodec::codecForName("Windows-1252");
}
} // namespace

// A record text box takes what the installation file's code page holds and
// refuses, as it is typed or pasted, a line end, a tab and any character the
// code page lacks; a text the program put there stays editable.
class TestRecordText : public QObject {
    Q_OBJECT
private slots:
    void typedTexts_data();
    void typedTexts();
    void textAlreadyThereStaysEditable();
    void edits_data();
    void edits();
    void guardReachesRecordBoxesOnly();
};

void TestRecordText::typedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("letters of the code page") << QStringLiteral("Salle à manger €") << true;
    QTest::newRow("spaces before and after") << QStringLiteral("  Hall  ") << true;
    QTest::newRow("leading zeros") << QStringLiteral("007") << true;
    // One refused character refuses the whole insertion: the box stays empty and does not keep
    // "Hall".
    QTest::newRow("a tab") << QStringLiteral("Hall\tway") << false;
    QTest::newRow("a line end") << QStringLiteral("Hall\n") << false;
    QTest::newRow("a Windows line end") << QStringLiteral("Hall\r\n") << false;
    QTest::newRow("a Latin letter the code page lacks") << QStringLiteral("\u0100") << false;
    QTest::newRow("a Chinese character") << QStringLiteral("\u4e2d") << false;
    QTest::newRow("an emoji") << QString::fromUtf8("\xf0\x9f\x98\x80") << false;
}

void TestRecordText::typedTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QLineEdit box;
    box.setValidator(new RecordTextValidator(&windows1252, &box));
    box.insert(text);
    QCOMPARE(box.text(), taken ? text : QString());
}

void TestRecordText::textAlreadyThereStaysEditable()
{
    QLineEdit box;
    // The text goes in before the validator is set. It holds U+0142, which Windows-1252 lacks.
    box.setText(QStringLiteral("Ko\u0142o"));
    box.setValidator(new RecordTextValidator(&windows1252, &box));
    box.end(false);
    box.insert(QStringLiteral(" 2"));
    QCOMPARE(box.text(), QStringLiteral("Ko\u0142o 2"));
    // The same character that is tolerated as old text is refused as new text, so the validator
    // has to judge what an edit adds and not just the resulting text.
    box.insert(QStringLiteral("\u0142"));
    QCOMPARE(box.text(), QStringLiteral("Ko\u0142o 2"));
}

// An edit of a box that holds a character the code page lacks (another
// writer's name), and of a full box, as the installer makes it: over a
// selection, or pasted where few places are left.
void TestRecordText::edits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("selectFrom");  // -1: the cursor at the end, nothing selected
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("after");
    const QString held = QStringLiteral("Ko\u0100o");
    // Two UTF-16 units in a QString, so it uses two places of the maximum length.
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    // Position 2, length 1 selects the U+0100 in the held text. When the paste is refused, the
    // selected character must come back too.
    QTest::newRow("a held character replaced by one the code page lacks")
        << held << 63 << 2 << 1 << QStringLiteral("\u4e2d") << held;
    QTest::newRow("a held character replaced by an emoji") << held << 63 << 2 << 1 << emoji << held;
    QTest::newRow("a held character replaced by a letter of the code page")
        << held << 63 << 2 << 1 << QStringLiteral("a") << QStringLiteral("Koao");
    QTest::newRow("a letter replaced by one the code page lacks, the held one kept")
        << held << 63 << 0 << 1 << QStringLiteral("\u0142") << held;
    // Taken or refused, this paste leaves the same text, so the row fixes only the visible result.
    QTest::newRow("a held character replaced by itself") << held << 63 << 2 << 1 << QStringLiteral("\u0100") << held;
    // Four of five places are used. Cutting the emoji to the one place left would store half a
    // surrogate pair, so nothing may be added.
    QTest::newRow("an emoji where one place is left") << QStringLiteral("Hall") << 5 << -1 << 0 << emoji
                                                      << QStringLiteral("Hall");
    // The euro sign is a single unit, so 4 + 1 = 5 just fits.
    QTest::newRow("the euro sign where one place is left") << QStringLiteral("Hall") << 5 << -1 << 0
                                                           << QStringLiteral("\u20ac") << QStringLiteral("Hall\u20ac");
    // Replacing the last letter frees one place and the emoji needs two, so the letter stays.
    QTest::newRow("an emoji over a selection in a full box")
        << QStringLiteral("Hall") << 4 << 3 << 1 << emoji << QStringLiteral("Hall");
    // Three units for two places: a cut would keep "s" and half a pair. The paste is refused
    // whole, so "s" is not kept either.
    QTest::newRow("a letter and an emoji where two places are left")
        << QStringLiteral("Hall") << 6 << -1 << 0 << QStringLiteral("s") + emoji << QStringLiteral("Hall");
}

void TestRecordText::edits()
{
    QFETCH(QString, before);
    QFETCH(int, maxLength);
    QFETCH(int, selectFrom);
    QFETCH(int, selected);
    QFETCH(QString, entered);
    QFETCH(QString, after);
    QLineEdit box;
    // The limit comes before the text and the validator last, so the starting text is in place
    // before any edit is judged.
    box.setMaxLength(maxLength);
    box.setText(before);
    box.setValidator(new RecordTextValidator(&windows1252, &box));
    if (selectFrom >= 0)
        box.setSelection(selectFrom, selected);
    else
        box.end(false);
    QGuiApplication::clipboard()->setText(entered);
    box.paste();
    QCOMPARE(box.text(), after);
}

void TestRecordText::guardReachesRecordBoxesOnly()
{
    // The filter sits on the application, so it sees the events of each widget. It is declared
    // before the dialog and therefore outlives it.
    RecordTextGuard guard(&windows1252, nullptr);
    qApp->installEventFilter(&guard);
    QDialog dialog;
    auto *record = new QLineEdit(&dialog);
    // The length limit is the only thing that sets this box apart from `free`.
    record->setMaxLength(63);
    auto *free = new QLineEdit(&dialog);
    auto *spin = new QSpinBox(&dialog);
    dialog.show();
    QVERIFY(qobject_cast<const RecordTextValidator *>(record->validator()));
    QVERIFY(!free->validator());
    // A spin box puts a validator of its own on its inner line edit, so the class is tested here
    // and not whether one is set.
    QVERIFY(!qobject_cast<const RecordTextValidator *>(spin->findChild<QLineEdit *>()->validator()));
}

QTEST_MAIN(TestRecordText)
#include "tst_recordtext.moc"
