/*
 * Drives the login dialog through its child widgets and checks when OK can be pressed and what OK
 * and Cancel leave in the station item. A test builds a Login, which stores the users in a new
 * item and then creates the dialog on it; typing and clicking follow, and the outcome is read from
 * the dialog's result and from the shared item. The dialog is not run modally, so each check sees
 * the state directly after the call before it.
 */
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "mydoorstationbuttonlogindialog.h"

class TestMyDoorStationButtonLoginDialog : public QObject {
    Q_OBJECT
private slots:
    void okNeedsTwoNonBlankFields_data();
    void okNeedsTwoNonBlankFields();
    void okKeepsOnlyTheTypedUser();
    void cancelKeepsTheUsers();
};

namespace {
struct Login {
    // Declared before dialog and so destroyed after it: the item outlives the dialog working on
    // it.
    QSharedPointer<MyDoorStationItem> item{new MyDoorBirdItem};
    QScopedPointer<MyDoorStationButtonLoginDialog> dialog;
    explicit Login(const MyDoorStationItem::UserList &users)
    {
        // The users go in first, because the tests check the prefilled name and the OK button
        // right after construction.
        item->setUsers(users);
        dialog.reset(new MyDoorStationButtonLoginDialog(nullptr, item));
    }
    // Lookup is by object name: renaming the widget in the form still compiles, but findChild then
    // returns null.
    QLineEdit *user() const { return dialog->findChild<QLineEdit *>("lineEditUsername"); }
    QLineEdit *password() const { return dialog->findChild<QLineEdit *>("lineEditPassword"); }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return dialog->findChild<QDialogButtonBox *>("buttonBox")->button(which);
    }
};
} // namespace

void TestMyDoorStationButtonLoginDialog::okNeedsTwoNonBlankFields_data()
{
    QTest::addColumn<MyDoorStationItem::UserList>("stored");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // okAtOpen is the state before anything is typed, okAfter the one after both fields are set.
    // The "blank password" row goes from true to false, so the button has to follow the text in
    // both directions.
    QTest::addColumn<bool>("okAtOpen");
    QTest::addColumn<bool>("okAfter");
    QTest::newRow("no user, typed") << MyDoorStationItem::UserList() << "u" << "p" << false << true;
    QTest::newRow("stored user") << MyDoorStationItem::UserList{{"u", "p"}} << "u" << "p" << true << true;
    QTest::newRow("blank user") << MyDoorStationItem::UserList() << "   " << "p" << false << false;
    QTest::newRow("blank password") << MyDoorStationItem::UserList{{"u", "p"}} << "u" << "  " << true << false;
}

void TestMyDoorStationButtonLoginDialog::okNeedsTwoNonBlankFields()
{
    QFETCH(MyDoorStationItem::UserList, stored);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, okAtOpen);
    QFETCH(bool, okAfter);
    Login l(stored);
    QCOMPARE(l.button(QDialogButtonBox::Ok)->isEnabled(), okAtOpen);
    QCOMPARE(l.password()->echoMode(), QLineEdit::Password);
    l.user()->setText(user);
    l.password()->setText(password);
    QCOMPARE(l.button(QDialogButtonBox::Ok)->isEnabled(), okAfter);
}

void TestMyDoorStationButtonLoginDialog::okKeepsOnlyTheTypedUser()
{
    // Of three stored users the first is shown. OK replaces the whole list by the typed pair
    // without its outer blanks: " ghost " and " pw " become ghost and pw, while b and c are
    // dropped.
    Login l({{"a", "1"}, {"b", "2"}, {"c", "3"}});
    QCOMPARE(l.user()->text(), QStringLiteral("a"));
    l.user()->setText(" ghost ");
    l.password()->setText(" pw ");
    l.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(l.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(l.item->getUsers(), (MyDoorStationItem::UserList{{"ghost", "pw"}}));
}

void TestMyDoorStationButtonLoginDialog::cancelKeepsTheUsers()
{
    Login l({{"a", "1"}, {"b", "2"}});
    l.user()->setText("x");
    l.button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(l.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(l.item->getUsers(), (MyDoorStationItem::UserList{{"a", "1"}, {"b", "2"}}));
}

// The test class is declared in this .cpp, so its moc output is included below it.
QTEST_MAIN(TestMyDoorStationButtonLoginDialog)
#include "tst_mydoorstationbuttonlogindialog.moc"
