#include <QtTest>

#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextCodec>

#include "Widgets/recordtext.h"

namespace {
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
    void guardReachesRecordBoxesOnly();
};

void TestRecordText::typedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::newRow("letters of the code page") << QStringLiteral("Salle à manger €") << true;
    QTest::newRow("spaces before and after") << QStringLiteral("  Hall  ") << true;
    QTest::newRow("leading zeros") << QStringLiteral("007") << true;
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
    box.setText(QStringLiteral("Ko\u0142o"));
    box.setValidator(new RecordTextValidator(&windows1252, &box));
    box.end(false);
    box.insert(QStringLiteral(" 2"));
    QCOMPARE(box.text(), QStringLiteral("Ko\u0142o 2"));
    box.insert(QStringLiteral("\u0142"));
    QCOMPARE(box.text(), QStringLiteral("Ko\u0142o 2"));
}

void TestRecordText::guardReachesRecordBoxesOnly()
{
    RecordTextGuard guard(&windows1252, nullptr);
    qApp->installEventFilter(&guard);
    QDialog dialog;
    auto *record = new QLineEdit(&dialog);
    record->setMaxLength(63);
    auto *free = new QLineEdit(&dialog);
    auto *spin = new QSpinBox(&dialog);
    dialog.show();
    QVERIFY(qobject_cast<const RecordTextValidator *>(record->validator()));
    QVERIFY(!free->validator());
    QVERIFY(!qobject_cast<const RecordTextValidator *>(spin->findChild<QLineEdit *>()->validator()));
}

QTEST_MAIN(TestRecordText)
#include "tst_recordtext.moc"
