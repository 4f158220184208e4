// A dialog held while work asked at once is owed: its buttons stay off
// whatever the dialog's own steps turn on meanwhile, the button of the work
// says where it goes, and the dialog ends once, as first asked, when the
// work is over. OK's own steps behind owed work keep the buttons off too,
// until OK stops short.
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "dialogsendhold.h"

namespace {

class HeldDialog : public QDialog
{
public:
    HeldDialog()
    {
        apply = new QPushButton(QStringLiteral("Apply now"), this);
        test = new QPushButton(QStringLiteral("Test"), this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        hold.setControls({&statusTimer, {ok, apply, test}, nullptr, QStringLiteral("Sending..."), {},
                          [this]() -> QAbstractButton * { return testOwed ? test : apply; }});
        statusTimer.start(10000);
    }
    void done(int result) override
    {
        if (!hold.hold(result))
            QDialog::done(result);
    }
    // the work's end, as a dialog's step machine reports it
    void workEnds()
    {
        owed = false;
        testOwed = false;
        hold.endIfDone();
    }

    QPushButton *apply;
    QPushButton *test;
    QPushButton *ok;
    QTimer statusTimer;
    bool owed = false;
    bool testOwed = false;
    int finishedCount = 0;
    DialogSendHold hold{this, [this] { return owed; }};
};

} // namespace

class TestDialogSendHold : public QObject
{
    Q_OBJECT
private slots:
    void heldEndKeepsTheButtonsOff_data();
    void heldEndKeepsTheButtonsOff();
    void okBehindOwedWork();
    void okEndsBehindOwedWork();
};

void TestDialogSendHold::heldEndKeepsTheButtonsOff_data()
{
    QTest::addColumn<bool>("testOwed");
    QTest::addColumn<int>("end");
    QTest::newRow("Apply now owed, Cancel") << false << int(QDialog::Rejected);
    QTest::newRow("Apply now owed, OK") << false << int(QDialog::Accepted);
    QTest::newRow("a test owed, Cancel") << true << int(QDialog::Rejected);
}

void TestDialogSendHold::heldEndKeepsTheButtonsOff()
{
    QFETCH(bool, testOwed);
    QFETCH(int, end);
    HeldDialog d;
    QObject::connect(&d, &QDialog::finished, [&d] { ++d.finishedCount; });
    d.owed = true;
    d.testOwed = testOwed;
    d.done(end);
    QCOMPARE(d.finishedCount, 0);
    QVERIFY(!d.statusTimer.isActive());
    QPushButton *said = testOwed ? d.test : d.apply;
    QCOMPARE(said->text(), QStringLiteral("Sending..."));
    // the dialog's own steps (a status read, an entry check) turn its
    // buttons on again: they stay off while it is held
    for (QPushButton *button : {d.ok, d.apply, d.test}) {
        button->setEnabled(true);
        QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
    }
    // a later end goes nowhere: the first asked is the one it ends with
    d.done(end == QDialog::Accepted ? QDialog::Rejected : QDialog::Accepted);
    QCOMPARE(d.finishedCount, 0);
    d.workEnds();
    QCOMPARE(d.finishedCount, 1);
    QCOMPARE(d.result(), end);
    QCOMPARE(said->text(), testOwed ? QStringLiteral("Test") : QStringLiteral("Apply now"));
    d.workEnds();
    QCOMPARE(d.finishedCount, 1);
}

void TestDialogSendHold::okBehindOwedWork()
{
    HeldDialog d;
    d.owed = true;
    d.hold.lockWhileOkRuns();
    QCOMPARE(d.apply->text(), QStringLiteral("Sending..."));
    d.apply->setEnabled(true);
    d.ok->setEnabled(true);
    QVERIFY(!d.apply->isEnabled());
    QVERIFY(!d.ok->isEnabled());
    // OK is the end: a close meanwhile goes nowhere
    bool finished = false;
    const QMetaObject::Connection ends = QObject::connect(&d, &QDialog::finished, [&finished] { finished = true; });
    d.done(QDialog::Rejected);
    d.owed = false;
    d.done(QDialog::Rejected);
    QVERIFY(!finished);
    QObject::disconnect(ends);
    d.owed = true;
    // OK stops short (the write failed, the installer was told): the
    // dialog stays and its own steps turn its buttons on again
    d.owed = false;
    d.hold.releaseAfterOk();
    QCOMPARE(d.apply->text(), QStringLiteral("Apply now"));
    d.apply->setEnabled(true);
    d.ok->setEnabled(true);
    QVERIFY(d.apply->isEnabled());
    QVERIFY(d.ok->isEnabled());
    // and a later end with nothing owed ends at once
    d.done(QDialog::Rejected);
    QCOMPARE(d.result(), int(QDialog::Rejected));
}

// OK's steps end it while the work is still owed: it ends, accepted, once
// the work is over.
void TestDialogSendHold::okEndsBehindOwedWork()
{
    HeldDialog d;
    QObject::connect(&d, &QDialog::finished, [&d] { ++d.finishedCount; });
    d.owed = true;
    d.hold.lockWhileOkRuns();
    d.done(QDialog::Accepted);
    QCOMPARE(d.finishedCount, 0);
    QCOMPARE(d.apply->text(), QStringLiteral("Sending..."));
    d.workEnds();
    QCOMPARE(d.finishedCount, 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.apply->text(), QStringLiteral("Apply now"));
}

QTEST_MAIN(TestDialogSendHold)
#include "tst_dialogsendhold.moc"
