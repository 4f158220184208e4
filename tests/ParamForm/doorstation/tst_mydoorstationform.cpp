/*
 * Checks the settings dialog of a door station against a module built in memory. Settings holds
 * the recorded prompts, the module, its manager and the dialog; a test edits widgets found by
 * object name, clicks OK or Cancel, then compares the module's names, users and parameter with the
 * expected ones. The dialog is not run modally, so its result is read straight after the click.
 * Each Settings installs its own prompts, which take the place of those of an earlier one still
 * alive. The last test builds the row widgets alone, without dialog or module.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "ModuleObj/mydoorbirdmodule.h"
#include "containers/mydoorstationitems/doorbird/mydoorbirditem.h"
#include "doorstationprompts.h"
#include "myoifmanager.h"
#include "mydoorstationbuttonform.h"
#include "mydoorstationform.h"
#include "mydoorstationioform.h"

namespace {
// The u suffix keeps the shift unsigned: 245 << 24 is 4110417920, more than a signed 32-bit int
// can hold.
constexpr quint32 kSerial = (245u << 24) | 3;
// Compared word for word with what the prompts recorded, so a change of the dialog's wording has
// to be made here too.
const QString kCredentialsMessage = QStringLiteral(
    "The configuration of inputs can not be received correctly because credentials (username/password) are "
    "missing. Please fill fields with correct information.");
const QString kFieldsMessage = QStringLiteral(
    "At least one field has not been correctly filled. Please make sure all fields are filled before saving your "
    "changes.");

// Name and number of a button go together: 2 buttons give b0 -> 0 and b1 -> 1. The tests rely on
// this when they ask the module for I/O 0. `users` may be shorter or longer than the number of
// buttons.
QSharedPointer<MyDoorBirdItem> station(int buttons, int relays, const MyDoorStationItem::UserList &users,
                                       const QString &mac = QStringLiteral("1CCAE3720001"))
{
    QSharedPointer<MyDoorBirdItem> bird(new MyDoorBirdItem);
    MyDoorStationItem::ButtonHash hash;
    for (int i = 0; i < buttons; ++i)
        hash.insert(QStringLiteral("b%1").arg(i), qint16(i));
    bird->setButtons(hash);
    QStringList relayNames;
    for (int i = 0; i < relays; ++i)
        relayNames << QStringLiteral("r%1").arg(i);
    bird->setRelays(relayNames);
    bird->setMac(mac);
    bird->setModel(QStringLiteral("D2101V"));
    bird->setIp(QHostAddress(QStringLiteral("192.168.1.40")));
    bird->setUsers(users);
    return bird;
}

// A door-station module of the installation and its settings dialog.
struct Settings {
    // Declared first so that it is built first and destroyed last: its constructor installs it
    // before the dialog exists, and its destructor removes it only after the dialog is gone.
    ScriptedDoorStationPrompts prompts;
    MyOifManager oif;
    // A plain pointer, handed to `oif` in the constructor; this struct does not delete it.
    MyDoorBirdModule *module;
    // Last member, so it is destroyed before the manager whose pointer it was given.
    QScopedPointer<MyDoorStationForm> dialog;

    Settings(int buttons, int relays, const MyDoorStationItem::UserList &users,
             const QString &mac = QStringLiteral("1CCAE3720001"))
        : module(QBaseModule::make<MyDoorBirdModule>(kSerial, station(buttons, relays, users, mac)))
    {
        oif.addModule(module);
        dialog.reset(new MyDoorStationForm(nullptr, module, &oif));
    }
    // findChild gives null when the name or the type does not match, and the tests use the result
    // at once, so the names passed here must be the object names in the form.
    template <typename T> T *child(const char *name) const { return dialog->findChild<T *>(QLatin1String(name)); }
    QList<MyDoorStationButtonForm *> buttons() const { return dialog->findChildren<MyDoorStationButtonForm *>(); }
    QList<MyDoorStationIoForm *> ios() const { return dialog->findChildren<MyDoorStationIoForm *>(); }
    // Clicks the real button, so the dialog's own checks run before this returns. A refused OK
    // leaves the result at Rejected, the value a new QDialog starts with, and gives false.
    bool pressOk()
    {
        child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        return dialog->result() == QDialog::Accepted;
    }
    // Button rows and I/O rows both call their name box lineEditInputName, so one lookup serves
    // both kinds.
    QLineEdit *nameOf(QWidget *row) const { return row->findChild<QLineEdit *>(QStringLiteral("lineEditInputName")); }
};
} // namespace

// QtTest runs the private slots in the order declared, initTestCase once before the others. A slot
// ending in _data fills the table for the slot of the same name, which then runs once per row.
class TestMyDoorStationForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheStationAndItsIosByKind();
    void usersFollowTheButtons_data();
    void usersFollowTheButtons();
    void namesAreChecked_data();
    void namesAreChecked();
    void cancelWritesNothing();
    void passwordsAreShownOnlyOnRequest();
    void rowWidgets();
};

void TestMyDoorStationForm::initTestCase()
{
    MyDoorBirdItem::registerMetaTypes();
}

void TestMyDoorStationForm::showsTheStationAndItsIosByKind()
{
    Settings s(2, 1, {});
    QCOMPARE(s.buttons().size(), 2);
    // the motion detector and the door unlock are inputs; the relay an output
    int inputs = 0, outputs = 0;
    // A row does not tell its direction itself; the object name of the widget it sits in does, and
    // whatever is not under "Inputs" counts as an output.
    for (MyDoorStationIoForm *row : s.ios())
        (row->parentWidget()->objectName().contains("Inputs") ? inputs : outputs) += 1;
    QCOMPARE(inputs, 2);
    QCOMPARE(outputs, 1);
    QCOMPARE(s.child<QLabel>("labelMacValue")->text(), QStringLiteral("1C-CA-E3-72-00-01"));
    QCOMPARE(s.child<QLabel>("labelTypeValue")->text(), QStringLiteral("DoorBird"));
    QCOMPARE(s.child<QLabel>("labelModelValue")->text(), QStringLiteral("D2101V"));
    QCOMPARE(s.child<QLabel>("labelIpValue")->text(), QStringLiteral("192.168.1.40"));
    QCOMPARE(s.child<QLineEdit>("lineEditModuleName")->text(), s.module->getName());
    QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Settings of %1").arg(s.module->getReferenceName()));
    QCOMPARE(MyDoorStationForm::getDoorStationTypeText(0), QStringLiteral("Unknown"));
    QCOMPARE(MyDoorStationForm::getDoorStationTypeText(7), QString());

    // Ten digits make five pairs, each followed by a dash, and the sixth pair is empty, hence the
    // dash at the end. From here on the prompts of this second Settings are the installed ones,
    // not those of `s`.
    Settings shortMac(0, 0, {}, QStringLiteral("AABBCC0000"));
    QCOMPARE(shortMac.child<QLabel>("labelMacValue")->text(), QStringLiteral("AA-BB-CC-00-00-"));
}

void TestMyDoorStationForm::usersFollowTheButtons_data()
{
    QTest::addColumn<MyDoorStationItem::UserList>("stored");
    QTest::addColumn<MyDoorStationItem::UserList>("saved");
    QTest::addColumn<QStringList>("messages");
    // The test has two buttons, so the third user has no button to belong to and is dropped on OK.
    QTest::newRow("more users than buttons")
        << MyDoorStationItem::UserList{{"a", "1"}, {"b", "2"}, {"c", "3"}}
        << MyDoorStationItem::UserList{{"a", "1"}, {"b", "2"}} << QStringList();
    // The button without a user is saved with an empty pair, which keeps the list as long as the
    // buttons. The message only informs: OK still closes the dialog.
    QTest::newRow("fewer users than buttons") << MyDoorStationItem::UserList{{"a", "1"}}
                                              << MyDoorStationItem::UserList{{"a", "1"}, {"", ""}}
                                              << QStringList{kCredentialsMessage};
    // The check for missing credentials looks at the text before trimming, the save after it: " "
    // raises no message yet is stored as "", and " 2" as "2".
    QTest::newRow("blanks count as present, stored empty")
        << MyDoorStationItem::UserList{{" ", " "}, {"b ", " 2"}}
        << MyDoorStationItem::UserList{{"", ""}, {"b", "2"}} << QStringList();
}

void TestMyDoorStationForm::usersFollowTheButtons()
{
    QFETCH(MyDoorStationItem::UserList, stored);
    QFETCH(MyDoorStationItem::UserList, saved);
    QFETCH(QStringList, messages);
    // Two buttons, the number the rows of the table are written for.
    Settings s(2, 0, stored);
    QVERIFY(s.pressOk());
    QCOMPARE(s.prompts.shown, messages);
    // plain boxes: the text only, without a sign
    QCOMPARE(s.prompts.plain, messages);
    QCOMPARE(s.module->getDoorStationItem()->getUsers(), saved);
}

void TestMyDoorStationForm::namesAreChecked_data()
{
    QTest::addColumn<QString>("field"); // "module", "button", "input" or "output"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    // The kinds differ: a module name is stored with its outer spaces, an output name is trimmed.
    // Spaces alone are refused for a module, an input and an output, but accepted for a button,
    // which then stores an empty name.
    QTest::newRow("module name with spaces around") << "module" << " Door " << true << " Door ";
    QTest::newRow("module name of spaces") << "module" << "   " << false << QString();
    QTest::newRow("button name of spaces") << "button" << "   " << true << "";
    QTest::newRow("empty button name") << "button" << "" << false << QString();
    QTest::newRow("input name of spaces") << "input" << "   " << false << QString();
    QTest::newRow("output name of spaces") << "output" << "   " << false << QString();
    QTest::newRow("output name trimmed") << "output" << " Gate " << true << "Gate";
}

void TestMyDoorStationForm::namesAreChecked()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    // One button and one relay, so that there is a row for every value of `field`.
    Settings s(1, 1, {{"u", "p"}});
    const QString moduleName = s.module->getName();
    QLineEdit *edit = s.child<QLineEdit>("lineEditModuleName");
    // Stays null for the module's own name; the checks below use that to choose between the I/O
    // and the module.
    QBaseIo *io = nullptr;
    if (field == "button") {
        edit = s.nameOf(s.buttons().first());
        io = s.module->getIo(s.buttons().first()->getIndex());
    } else if (field != "module") {
        for (MyDoorStationIoForm *row : s.ios()) {
            const bool input = row->parentWidget()->objectName().contains("Inputs");
            // True for an input row when an input is wanted and for an output row when an output
            // is wanted; the first match is taken.
            if (input == (field == "input")) {
                edit = s.nameOf(row);
                io = s.module->getIo(row->getIndex());
                break;
            }
        }
    }
    QVERIFY(edit);
    // Read before the edit, to show that a refused OK left the I/O as it was.
    const QString ioName = io ? io->getName() : QString();
    edit->setText(typed);
    QCOMPARE(s.pressOk(), accepted);
    // A refusal gives exactly one message, an accepted OK none. The user "u" with password "p"
    // keeps the credentials message out of this list.
    QCOMPARE(s.prompts.shown, accepted ? QStringList() : QStringList{kFieldsMessage});
    QCOMPARE(s.prompts.plain, s.prompts.shown);
    if (!accepted) {
        QCOMPARE(s.module->getName(), moduleName);
        if (io)
            QCOMPARE(io->getName(), ioName);
        return;
    }
    QCOMPARE(io ? io->getName() : s.module->getName(), stored);
}

void TestMyDoorStationForm::cancelWritesNothing()
{
    Settings s(1, 1, {{"u", "p"}});
    const QString name = s.module->getName();
    const QString button = s.module->getIo(0)->getName();
    s.child<QLineEdit>("lineEditModuleName")->setText("Other");
    s.nameOf(s.buttons().first())->setText("Bell");
    s.buttons().first()->findChild<QLineEdit *>("lineEditUserName")->setText("x");
    s.child<QCheckBox>("cbAllowAbortCall")->setChecked(true);
    s.child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    // result() returns an int and QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(s.dialog->result(), int(QDialog::Rejected));
    QCOMPARE(s.module->getName(), name);
    QCOMPARE(s.module->getIo(0)->getName(), button);
    // The outer parentheses are needed: without them the preprocessor would split the macro's
    // arguments at the comma inside the braces.
    QCOMPARE(s.module->getDoorStationItem()->getUsers(), (MyDoorStationItem::UserList{{"u", "p"}}));
    QVERIFY(!s.module->getParam()->isAllowAbortCall());
    // OK writes the parameter
    Settings t(1, 0, {{"u", "p"}});
    // The counterpart of the cancelled edit: the same box does reach the parameter with OK, so the
    // check above does not pass merely because the box is never saved.
    t.child<QCheckBox>("cbAllowAbortCall")->setChecked(true);
    QVERIFY(t.pressOk());
    QVERIFY(t.module->getParam()->isAllowAbortCall());
}

void TestMyDoorStationForm::passwordsAreShownOnlyOnRequest()
{
    Settings s(2, 0, {{"u", "secret"}, {"v", "other"}});
    QCheckBox *show = s.child<QCheckBox>("checkBoxShowPasswords");
    // Reads the rows afresh at each call, one echo mode per button.
    auto modes = [&s] {
        QList<QLineEdit::EchoMode> list;
        for (MyDoorStationButtonForm *row : s.buttons())
            list << row->findChild<QLineEdit *>("lineEditPassword")->echoMode();
        return list;
    };
    QCOMPARE(modes(), (QList<QLineEdit::EchoMode>{QLineEdit::Password, QLineEdit::Password}));
    show->setChecked(true);
    QCOMPARE(modes(), (QList<QLineEdit::EchoMode>{QLineEdit::Normal, QLineEdit::Normal}));
    show->setChecked(false);
    QCOMPARE(modes(), (QList<QLineEdit::EchoMode>{QLineEdit::Password, QLineEdit::Password}));
    // The echo mode changes only the display; the row still returns the password as stored.
    QCOMPARE(s.buttons().first()->getPassword(), QStringLiteral("secret"));
}

void TestMyDoorStationForm::rowWidgets()
{
    MyDoorStationButtonForm button(nullptr, 0, QBaseIoDefs::TypeInputTriggerIo, "   ", "  ", "  ");
    // Three spaces count as a filled name although getName() trims them to nothing; an I/O row,
    // below, refuses the same text.
    QVERIFY(button.isNameFilled());
    QCOMPARE(button.getName(), QString());
    QVERIFY(!button.isCredentialMissing());
    QCOMPARE(button.getUserName(), QString());
    QCOMPARE(button.findChild<QLabel *>("labelInputName")->text(), QStringLiteral("Basic input io"));
    MyDoorStationButtonForm noPassword(nullptr, 0, QBaseIoDefs::TypeInputTriggerIo, "Bell", "user", "");
    // A user name without a password is already enough to count as missing.
    QVERIFY(noPassword.isCredentialMissing());

    MyDoorStationIoForm blank(nullptr, quint8(0), QBaseIoDefs::TypeInputTriggerIo, "   ", true);
    QVERIFY(!blank.isNameFilled());
    QCOMPARE(blank.findChild<QLabel *>("labelInputName")->text(), QStringLiteral("Basic input io [1]"));
    // The label shows the index plus one. The largest quint8 must give 256, so the sum may not be
    // cut back to eight bits, where it would wrap to 0.
    MyDoorStationIoForm last(nullptr, quint8(255), QBaseIoDefs::TypeInputTriggerIo, "x", true);
    QCOMPARE(last.findChild<QLabel *>("labelInputName")->text(), QStringLiteral("Basic input io [256]"));
    // This constructor takes the text before the number from the caller instead of deriving it
    // from the I/O type; index 4 is shown as 5.
    MyDoorStationIoForm untyped(nullptr, QString(), 4, QBaseIoDefs::TypeInputTriggerIo, "x", true);
    QCOMPARE(untyped.findChild<QLabel *>("labelInputName")->text(), QStringLiteral(" [5]"));
}

// Creates the QApplication that widgets need before running the slots.
QTEST_MAIN(TestMyDoorStationForm)
#include "tst_mydoorstationform.moc"
