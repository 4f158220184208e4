/*
 * Checks how myPeriodicForm shows the period of an event, given in seconds, as a time of day, and
 * what it writes back. The tests fill a QPeriodicObj, open the form on it, edit the child widgets
 * found by name and click a button. OK writes name and period to the event, Cancel leaves both
 * alone, and a form without an event closes itself.
 */
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

#include "IoObj/qperiodicobj.h"
#include "myperiodicform.h"
#include "retyped.h"

class TestMyPeriodicForm : public QObject {
    Q_OBJECT
private slots:
    void periodOnOk_data();
    void periodOnOk();
    void cancelLeavesEvent();
    void noEventRejectsItself();
};

void TestMyPeriodicForm::periodOnOk_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QTime>("typed"); // invalid: left as shown
    QTest::addColumn<QTime>("shown");
    QTest::addColumn<int>("written");
    QTest::newRow("one hour, untouched") << 3600 << QTime() << QTime(1, 0) << 3600;
    // 10 minutes and 5 seconds are 10 * 60 + 5 = 605.
    QTest::newRow("new period") << 3600 << QTime(0, 10, 5) << QTime(1, 0) << 605;
    QTest::newRow("zero stored as 1 s") << 60 << QTime(0, 0) << QTime(0, 1) << 1;
    QTest::newRow("longest") << 60 << QTime(23, 59, 59) << QTime(0, 1) << 86399;
    // a day and more cannot be shown; it stays as it is unless changed
    QTest::newRow("25 h, untouched") << 90000 << QTime() << QTime(1, 0) << 90000;
    // The time shown is the period modulo one day of 86400 s: 90000 leaves 3600, shown as 1:00,
    // and 86400 leaves 0:00. Writing that back unasked would cut the period short.
    QTest::newRow("one day, untouched") << 86400 << QTime() << QTime(0, 0) << 86400;
    QTest::newRow("25 h, changed") << 90000 << QTime(2, 0) << QTime(1, 0) << 7200;
    // typed again as it shows: the installer edited it, and OK writes what it shows
    QTest::newRow("25 h, retyped as shown") << 90000 << QTime(1, 0) << QTime(1, 0) << 3600;
}

void TestMyPeriodicForm::periodOnOk()
{
    QFETCH(int, stored);
    QFETCH(QTime, typed);
    QFETCH(QTime, shown);
    QFETCH(int, written);
    QPeriodicObj event;
    event.setName(QStringLiteral("Event #1"));
    event.setPeriod(stored);
    myPeriodicForm form(nullptr, &event);
    auto *edit = form.findChild<QTimeEdit *>(QStringLiteral("timeEditPeriod"));
    QCOMPARE(edit->time(), shown);
    QCOMPARE(form.findChild<QLineEdit *>(QStringLiteral("lineEditName"))->text(), QStringLiteral("Event #1"));
    // shown is valid in every row, so an invalid typed time never lands here. Setting the time
    // already shown would change no value, hence retype() to make it count as an edit.
    if (typed == shown)
        QVERIFY(retype(edit));
    else if (typed.isValid())
        edit->setTime(typed);
    form.findChild<QLineEdit *>(QStringLiteral("lineEditName"))->setText(QString());
    form.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The name is emptied as well, and an empty name is accepted and stored.
    QCOMPARE(event.getPeriod(), written);
    QCOMPARE(event.getName(), QString());
}

void TestMyPeriodicForm::cancelLeavesEvent()
{
    QPeriodicObj event;
    event.setName(QStringLiteral("Pump"));
    event.setPeriod(120);
    myPeriodicForm form(nullptr, &event);
    // Both fields are changed first, so a form that wrote while editing would be caught.
    form.findChild<QTimeEdit *>(QStringLiteral("timeEditPeriod"))->setTime(QTime(0, 0, 7));
    form.findChild<QLineEdit *>(QStringLiteral("lineEditName"))->setText(QStringLiteral("Other"));
    form.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QCOMPARE(event.getPeriod(), 120);
    QCOMPARE(event.getName(), QStringLiteral("Pump"));
}

void TestMyPeriodicForm::noEventRejectsItself()
{
    myPeriodicForm form(nullptr, nullptr);
    // A new QDialog already has the result 0, which equals Rejected. With -1 the check passes only
    // if the form rejects itself from here on, at once or later from the event loop.
    form.setResult(-1);
    form.show();
    QTRY_COMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(TestMyPeriodicForm)
#include "tst_myperiodicform.moc"
