/*
 * Drives NotificationForm through its own widgets and checks what reaches the MyOifManager behind
 * it. A test builds a fresh manager, opens the dialog on nullptr for a new notification or on an
 * existing one, types and clicks, then reads back the object and the manager's list. Just the
 * Return key test shows its dialog; the others click the buttons of a hidden form. Widgets are
 * found by object name at run time, so renaming one in the form breaks these tests without a
 * compile error.
 */
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "IoObj/mycloudnotificationobj.h"
#include "ParamObj/myparamglobal.h"
#include "ToolsForms/notificationform.h"
#include "mydocshelper.h"
#include "myoifmanager.h"

namespace {

// The notification dialog on an installation, its widgets by name.
struct NotifDialog {
    // Deletes the form at the end of the scope. Tests declare the manager before the dialog, so
    // the form goes first and its manager pointer stays valid.
    QScopedPointer<NotificationForm> form;

    NotifDialog(MyOifManager *oif, MyCloudNotificationObj *notification)
        : form(new NotificationForm(nullptr, oif, notification))
    {
    }
    // The name must match both the object name and the widget type: findChild gives null
    // otherwise, and callers use the result directly.
    QLineEdit *edit(const char *name) const { return form->findChild<QLineEdit *>(QLatin1String(name)); }
    QCheckBox *box(const char *name) const { return form->findChild<QCheckBox *>(QLatin1String(name)); }
    QPushButton *button(QDialogButtonBox::StandardButton which) const
    {
        return form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
    }
    void type(const char *name, const QString &text) const
    {
        QLineEdit *field = edit(name);
        // Emptying comes first because key clicks insert into the text already there. With an
        // empty text no key follows and the field stays empty, which the "no name" kind of row
        // relies on.
        field->clear();
        QTest::keyClicks(field, text);
    }
};

// Fills all three texts, so a dialog opened on the result starts with OK enabled. "Door" gives the
// title "Title of Door" and the message "Text of Door".
MyCloudNotificationObj *addNotification(MyOifManager &oif, const QString &name)
{
    MyCloudNotificationObj *notification = oif.addCloudNotification();
    notification->setName(name);
    notification->setTitle(QStringLiteral("Title of ") + name);
    notification->setMessage(QStringLiteral("Text of ") + name);
    return notification;
}

} // namespace

class TestNotificationForm : public QObject {
    Q_OBJECT
private slots:
    void newNotificationIsCreatedOnOkOnly();
    void okNeedsAllThreeTexts_data();
    void okNeedsAllThreeTexts();
    void editWritesFieldsAndKeepsDestinations();
    void noDestinationIsStoredWithPush();
    void cloudWarningFollowsCloudMode_data();
    void cloudWarningFollowsCloudMode();
    void returnMovesToTheNextField_data();
    void returnMovesToTheNextField();
    void helpOpensTheNotificationDocument();

public slots:
    // Public on purpose: QtTest runs private slots as tests, and this one is a callback of the
    // help test.
    void openUrl(const QUrl &url) { m_opened << url.toLocalFile(); }

private:
    // One test object serves every test function, so this list outlives a single test and must be
    // cleared before use.
    QStringList m_opened;
};

void TestNotificationForm::newNotificationIsCreatedOnOkOnly()
{
    MyOifManager oif;
    addNotification(oif, QStringLiteral("Door"));
    addNotification(oif, QStringLiteral("Alarm"));
    {
        // The inner scope destroys the cancelled dialog before the list is counted, so the count
        // also covers what closing and deleting it do.
        NotifDialog cancelled(&oif, nullptr);
        // Two notifications exist, so the proposed name carries number 3. The second dialog gets
        // the same number, since cancelling left the count at 2.
        QCOMPARE(cancelled.edit("lineEditName")->text(), QStringLiteral("Notification#3"));
        QVERIFY(cancelled.edit("lineEditTitle")->text().isEmpty());
        QVERIFY(!cancelled.button(QDialogButtonBox::Ok)->isEnabled());
        // The form is not shown, so isVisible() would be false for every child. isVisibleTo()
        // tells whether the group box would appear along with the form.
        QVERIFY(!cancelled.form->findChild<QGroupBox *>(QStringLiteral("GbDestination"))->isVisibleTo(cancelled.form.data()));
        cancelled.type("lineEditTitle", QStringLiteral("Water"));
        cancelled.type("lineEditNotification", QStringLiteral("Leak"));
        cancelled.button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(cancelled.form->result(), int(QDialog::Rejected));
    }
    QCOMPARE(oif.getCloudNotificationList().size(), 2);

    NotifDialog dialog(&oif, nullptr);
    dialog.type("lineEditTitle", QStringLiteral("Water"));
    dialog.type("lineEditNotification", QStringLiteral("Leak in the cellar"));
    QVERIFY(dialog.button(QDialogButtonBox::Ok)->isEnabled());
    dialog.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.form->result(), int(QDialog::Accepted));
    QCOMPARE(oif.getCloudNotificationList().size(), 3);
    MyCloudNotificationObj *created = oif.getCloudNotificationList().last();
    QCOMPARE(dialog.form->getNotification(), created);
    QCOMPARE(created->getName(), QStringLiteral("Notification#3"));
    QCOMPARE(created->getTitle(), QStringLiteral("Water"));
    QCOMPARE(created->getMessage(), QStringLiteral("Leak in the cellar"));
    // The destination choice is hidden for a new notification, so these are the defaults it is
    // created with: push on, mail and SMS off.
    QVERIFY(created->isPushEnabled());
    QVERIFY(!created->isMailEnabled());
    QVERIFY(!created->isSmsEnabled());
}

void TestNotificationForm::okNeedsAllThreeTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("all three") << "N" << "T" << "X" << true;
    QTest::newRow("no name") << "" << "T" << "X" << false;
    QTest::newRow("no title") << "N" << "" << "X" << false;
    QTest::newRow("no text") << "N" << "T" << "" << false;
    // taken as typed, not trimmed
    QTest::newRow("spaces only") << " " << "  " << "   " << true;
}

void TestNotificationForm::okNeedsAllThreeTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    MyOifManager oif;
    MyCloudNotificationObj *notification = addNotification(oif, QStringLiteral("Door"));
    NotifDialog dialog(&oif, notification);
    // OK starts enabled on the filled notification, so a disabled button further down results from
    // the typing.
    QVERIFY(dialog.button(QDialogButtonBox::Ok)->isEnabled());
    dialog.type("lineEditName", name);
    dialog.type("lineEditTitle", title);
    dialog.type("lineEditNotification", text);
    QCOMPARE(dialog.button(QDialogButtonBox::Ok)->isEnabled(), enabled);
    // A disabled button ignores clicks, so the stored texts are compared for the enabled rows
    // alone; "spaces only" must come back with its 1, 2 and 3 spaces.
    if (!enabled)
        return;
    dialog.button(QDialogButtonBox::Ok)->click();
    QCOMPARE(notification->getName(), name);
    QCOMPARE(notification->getTitle(), title);
    QCOMPARE(notification->getMessage(), text);
}

void TestNotificationForm::editWritesFieldsAndKeepsDestinations()
{
    MyOifManager oif;
    MyCloudNotificationObj *notification = addNotification(oif, QStringLiteral("Door"));
    // The reverse of what a new notification gets, so a dialog that reset the destinations to the
    // defaults would be noticed.
    notification->setPushEnabled(false);
    notification->setMailEnabled(true);
    notification->setSmsEnabled(true);
    {
        NotifDialog cancelled(&oif, notification);
        QCOMPARE(cancelled.edit("lineEditName")->text(), QStringLiteral("Door"));
        QCOMPARE(cancelled.edit("lineEditTitle")->text(), QStringLiteral("Title of Door"));
        QCOMPARE(cancelled.edit("lineEditNotification")->text(), QStringLiteral("Text of Door"));
        cancelled.type("lineEditName", QStringLiteral("Gate"));
        cancelled.button(QDialogButtonBox::Cancel)->click();
    }
    QCOMPARE(notification->getName(), QStringLiteral("Door"));

    NotifDialog dialog(&oif, notification);
    dialog.type("lineEditName", QStringLiteral("Gate"));
    dialog.button(QDialogButtonBox::Ok)->click();
    // Still one entry: OK writes into the object it was given and adds no second one.
    QCOMPARE(oif.getCloudNotificationList().size(), 1);
    QCOMPARE(notification->getName(), QStringLiteral("Gate"));
    QCOMPARE(notification->getTitle(), QStringLiteral("Title of Door"));
    QVERIFY(!notification->isPushEnabled());
    QVERIFY(notification->isMailEnabled());
    QVERIFY(notification->isSmsEnabled());
}

void TestNotificationForm::noDestinationIsStoredWithPush()
{
    MyOifManager oif;
    MyCloudNotificationObj *notification = addNotification(oif, QStringLiteral("Door"));
    notification->setPushEnabled(false);
    notification->setMailEnabled(false);
    notification->setSmsEnabled(false);
    NotifDialog dialog(&oif, notification);
    // Must precede the click that logs the warning. The text has to match exactly, trailing space
    // included, and the test fails if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, "no destination are selected, -> enable push notification ");
    dialog.button(QDialogButtonBox::Ok)->click();
    QVERIFY(notification->isPushEnabled());
    QVERIFY(!notification->isMailEnabled());
    QVERIFY(!notification->isSmsEnabled());
}

void TestNotificationForm::cloudWarningFollowsCloudMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("warned");
    // Mode 1 alone hides the warning; -1 and 2 make sure that any other value tried is not taken
    // for "on".
    QTest::newRow("off") << 0 << true;
    QTest::newRow("on") << 1 << false;
    QTest::newRow("undecided") << -1 << true;
    QTest::newRow("other") << 2 << true;
}

void TestNotificationForm::cloudWarningFollowsCloudMode()
{
    QFETCH(int, mode);
    QFETCH(bool, warned);
    MyOifManager oif;
    // Set before the dialog is built, so the test covers the mode found at opening, not a change
    // while it is open.
    oif.getParamGlobal()->setCloudMode(qint8(mode));
    NotifDialog dialog(&oif, nullptr);
    QCOMPARE(dialog.form->findChild<QLabel *>(QStringLiteral("lbCloudWarn"))->isVisibleTo(dialog.form.data()), warned);
}

void TestNotificationForm::returnMovesToTheNextField_data()
{
    QTest::addColumn<bool>("complete");
    // Both states matter because a QDialog normally clicks its enabled default button on Return,
    // which would close a complete notification early.
    QTest::newRow("new notification, OK disabled") << false;
    QTest::newRow("complete notification, OK enabled") << true;
}

void TestNotificationForm::returnMovesToTheNextField()
{
    QFETCH(bool, complete);
    MyOifManager oif;
    MyCloudNotificationObj *edited = complete ? addNotification(oif, QStringLiteral("Door")) : nullptr;
    // Adding the notification may mark the manager as modified; resetting here makes the last
    // check measure the dialog alone.
    oif.setModified(false);
    NotifDialog dialog(&oif, edited);
    QCOMPARE(dialog.button(QDialogButtonBox::Ok)->isEnabled(), complete);
    QSignalSpy finished(dialog.form.data(), &QDialog::finished);
    dialog.form->show();
    dialog.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.form.data()));
    // Focus arrives through the event loop after activation, hence the polling for up to 5
    // seconds. Key clicks before that could start from the wrong field.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), dialog.edit("lineEditName"), 5000);
    QTest::keyClick(dialog.edit("lineEditName"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), dialog.edit("lineEditTitle"));
    // The keypad's Enter is a different key code from Return, and QDialog treats it as a
    // confirmation too, so it needs its own step.
    QTest::keyClick(dialog.edit("lineEditTitle"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.edit("lineEditNotification"));
    // Return in the last field neither closes nor creates nor writes
    dialog.type("lineEditNotification", QStringLiteral("typed"));
    QTest::keyClick(dialog.edit("lineEditNotification"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), dialog.edit("lineEditNotification"));
    QVERIFY(dialog.form->isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(oif.getCloudNotificationList().size(), complete ? 1 : 0);
    // The field now holds "typed" while the object keeps its old message: nothing is written
    // before OK.
    if (edited)
        QCOMPARE(edited->getMessage(), QStringLiteral("Text of Door"));
    QVERIFY(!oif.isModified());
}

void TestNotificationForm::helpOpensTheNotificationDocument()
{
    QTemporaryDir docs;
    QVERIFY(docs.isValid());
    QFile list(docs.filePath(QStringLiteral("doclist.ini")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Two entries with similar keys, so opening the general cloud page instead of the notification
    // page shows up as a wrong path.
    list.write("cloud=cloud.html\ncloudnotif=notif.html\n");
    list.close();
    for (const char *name : {"cloud.html", "notif.html"}) {
        QFile doc(docs.filePath(QLatin1String(name)));
        QVERIFY(doc.open(QIODevice::WriteOnly));
    }
    MyDocsHelper::setDocsPathOverride(docs.path());
    // Records the path in place of launching a viewer.
    MyDocsHelper::setFileOpener([this](const QString &path) { openUrl(QUrl::fromLocalFile(path)); });
    m_opened.clear();
    MyOifManager oif;
    NotifDialog dialog(&oif, nullptr);
    dialog.button(QDialogButtonBox::Help)->click();
    // Both overrides are static and would reach later code, the opener with a captured this. They
    // are reset before the comparisons because a failing QCOMPARE returns from the function at
    // once.
    MyDocsHelper::setFileOpener(nullptr);
    MyDocsHelper::setDocsPathOverride(QString());
    // Comparing the whole list also proves that one click opened exactly one document.
    QCOMPARE(m_opened, QStringList{docs.path() + QStringLiteral("/notif.html")});
    QVERIFY(dialog.form->result() != QDialog::Accepted);
    QVERIFY(oif.getCloudNotificationList().isEmpty());
}

QTEST_MAIN(TestNotificationForm)
#include "tst_notificationform.moc"
