/*
 * Drives the GSM contact dialog through its table and buttons and checks what ends up in the
 * module's contact list. Edits stay in the table until Ok writes them back; Cancel leaves the
 * module as it was. Most tests use a Book, a module with three contacts and the dialog open on it,
 * while the tests about a contact's users build a whole installation so that the dialog can name
 * them. Table rows and contact positions agree at opening but can part on Ok, because deleted rows
 * are hidden until then and unusable new ones are dropped. Many expectations rest on that
 * difference.
 */
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QValidator>
#include <QtTest>

#include "ModuleObj/qgsmmodule.h"
#include "ToolsForms/mycontactform.h"
#include "ToolsForms/myphonelineeditdelegate.h"
#include "silentdialogs.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "IoObj/qgsmoutput.h"
#include "LinkObj/qbaselink.h"
#include "referencesite.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"

namespace {

// A detached copy of the contact fields compared here, with the numeric accept field turned into a
// bool. It stays valid whatever the dialog does to the module's own items.
struct Contact {
    QString phone;
    bool accepted;
    QString name;
};

// A GSM module with three contacts, the second one used by an SMS output,
// and the contact dialog open on it.
struct Book {
    // The serial has the module type in its top byte and the number 0x101 in the lower 24 bits.
    // The order of the members matters: they are destroyed in reverse, so the form goes before the
    // dialogs and the module it was given.
    LocalModule<QGsmModule> moduleHeld{(quint32(QBaseModuleDefs::TypeOhyx01) << 24) | 0x000101, QVersionNumber(3, 0)};
    QGsmModule &module = *moduleHeld;
    SilentDialogs dialogs;
    QScopedPointer<MyContactForm> form;

    Book()
    {
        add(QStringLiteral("+3211111111"), true, QStringLiteral("Ann"));
        add(QStringLiteral("+3222222222"), false, QStringLiteral("Bob"));
        add(QStringLiteral("+3233333333"), true, QStringLiteral("Cid"));
        // The form comes last, after the contacts, because the tests expect all three as rows as
        // soon as the Book exists.
        form.reset(new MyContactForm(nullptr, &module, &dialogs));
    }
    void add(const QString &phone, bool accepted, const QString &name)
    {
        sContactItem item;
        item.phoneNumber = phone;
        item.accept = accepted ? 1 : 0;
        item.name = name;
        module.addContact(item);
    }
    QTableView *view() const { return form->findChild<QTableView *>(QStringLiteral("tableViewGsmList")); }
    QAbstractItemModel *model() const { return view()->model(); }
    // Writes straight into the model, past the column's editor, so the phone editor's limits don't
    // apply to values set this way.
    void set(int row, int column, const QVariant &value) { model()->setData(model()->index(row, column), value); }
    // Replaces the selection with the phone cell of one row. Hidden rows keep their number, so row
    // is the table row at all times, not the position in the module.
    void select(int row) { view()->selectionModel()->select(model()->index(row, 1), QItemSelectionModel::ClearAndSelect); }
    // click() does nothing on a disabled button, so a button wrongly disabled shows up as a
    // missing effect, not as an error here.
    void click(const char *button) { form->findChild<QPushButton *>(QLatin1String(button))->click(); }
    void press(QDialogButtonBox::StandardButton which)
    {
        form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which)->click();
    }
    // Reads the module and not the table, so it shows what was really written.
    QList<Contact> contacts() const
    {
        QList<Contact> out;
        for (int i = 0; i < module.getContactCount(); ++i) {
            const sContactItem *c = module.getContact(i);
            out.append({c->phoneNumber, c->accept != 0, c->name});
        }
        return out;
    }
};

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but its caller
// goes on. The sizes are compared first to keep the index within both lists.
void compareContacts(const QList<Contact> &actual, const QList<Contact> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        QCOMPARE(actual.at(i).phone, expected.at(i).phone);
        QCOMPARE(actual.at(i).accepted, expected.at(i).accepted);
        QCOMPARE(actual.at(i).name, expected.at(i).name);
    }
}

} // namespace

// There is no init() or cleanup() here: every test makes its own objects, so none depends on what
// another left behind.
class TestMyContactForm : public QObject {
    Q_OBJECT
private slots:
    void tableShowsContacts();
    void phoneColumnShowsTitleAndNumbersWhole();
    void deleteFirstKeepsOthersEdits();
    void newRowsOnOk();
    void okWithoutSelectionStillWrites();
    void usedContactCannotBeDeleted();
    void usedContactNamesWhatSendsToIt();
    void deletingAContactOfTheSiteNamesItsUser_data();
    void deletingAContactOfTheSiteNamesItsUser();
    void cancelWritesNothing();
    void phoneEditor_data();
    void phoneEditor();
    void noModule();
};

void TestMyContactForm::tableShowsContacts()
{
    Book book;
    QAbstractItemModel *model = book.model();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Accept"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Phone number"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Name"));
    // The accept column gives its state as a bool under the edit role; what the user sees there is
    // an icon.
    QCOMPARE(model->index(1, 0).data(Qt::EditRole).toBool(), false);
    QCOMPARE(model->index(2, 0).data(Qt::EditRole).toBool(), true);
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("+3222222222"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("Bob"));
    QVERIFY(qobject_cast<MyPhoneLineEditDelegate *>(book.view()->itemDelegateForColumn(1)));
    // Without a selection there is no picked row, which is told as -1.
    QCOMPARE(book.form->getSelectedRow(), -1);
}

void TestMyContactForm::phoneColumnShowsTitleAndNumbersWhole()
{
    Book book;
    book.form->show();
    QTableView *view = book.view();
    // The width has to be read before resizeColumnToContents() below, which overwrites it with the
    // width needed.
    const int shown = view->columnWidth(1);
    QVERIFY(shown >= view->horizontalHeader()->sectionSizeHint(1));
    // what the title and the numbers need together
    view->resizeColumnToContents(1);
    QVERIFY2(shown >= view->columnWidth(1), qPrintable(QString("%1 < %2").arg(shown).arg(view->columnWidth(1))));
}

// Rows stay where they were while rows above them are deleted: the second
// and third contacts keep their own edits, and the pick follows the row.
void TestMyContactForm::deleteFirstKeepsOthersEdits()
{
    Book book;
    book.select(0);
    book.click("pushButtonDelete");
    // Deleting only hides the row. It stays in the model, so Bob is still row 1 and Cid still row
    // 2 for the edits that follow.
    QVERIFY(book.view()->isRowHidden(0));
    // Before Ok the pick is a table row, even a hidden one. After Ok it is a position in the
    // module.
    QCOMPARE(book.form->getSelectedRow(), 0);
    book.set(1, 2, QStringLiteral("Bobby"));
    book.set(2, 0, false);
    book.set(2, 1, QStringLiteral("+3299999999"));
    // Taken after the accept state of row 2 was changed and compared again after Ok. The cache
    // keys are compared because QIcon has no equality operator.
    const QIcon shownBefore = book.model()->index(2, 0).data(Qt::DecorationRole).value<QIcon>();
    book.select(2);
    book.press(QDialogButtonBox::Ok);
    QCOMPARE(book.form->result(), int(QDialog::Accepted));
    compareContacts(book.contacts(), {{QStringLiteral("+3222222222"), false, QStringLiteral("Bobby")},
                                      {QStringLiteral("+3299999999"), false, QStringLiteral("Cid")}});
    // Row 2 was picked and row 0 is gone, so Cid is now at position 1.
    QCOMPARE(book.form->getSelectedRow(), 1);
    // each contact of the opening found where Ok wrote it, the deleted one nowhere
    QCOMPARE((QList<int>{book.form->positionAfterOk(0), book.form->positionAfterOk(1), book.form->positionAfterOk(2)}),
             (QList<int>{-1, 0, 1}));
    // the icon still shows the state at opening
    QCOMPARE(book.model()->index(2, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(), shownBefore.cacheKey());
}

void TestMyContactForm::newRowsOnOk()
{
    Book book;
    for (int i = 0; i < 4; ++i)
        book.click("pushButtonNew");
    // Three contacts and four new rows: the new ones are rows 3 to 6.
    QCOMPARE(book.model()->rowCount(), 7);
    // A new row starts as accepted, with a bare "+" as number and a placeholder name. Pressing New
    // selects nothing.
    QCOMPARE(book.model()->index(3, 0).data(Qt::EditRole).toBool(), true);
    QCOMPARE(book.model()->index(3, 1).data().toString(), QStringLiteral("+"));
    QCOMPARE(book.model()->index(3, 2).data().toString(), QStringLiteral("New contact"));
    QVERIFY(!book.view()->selectionModel()->hasSelection());
    // row 3 left at "+"; row 4 repeats Ann's number; row 5 is new; row 6 is
    // new and deleted again
    book.set(4, 1, QStringLiteral("+3211111111"));
    book.set(4, 2, QStringLiteral("Twin"));
    book.set(5, 1, QStringLiteral("+3244444444"));
    book.set(5, 0, false);
    book.set(5, 2, QStringLiteral("Dan"));
    book.set(6, 1, QStringLiteral("+3255555555"));
    book.select(6);
    book.click("pushButtonDelete");
    book.select(5);
    book.press(QDialogButtonBox::Ok);
    // Of the seven rows four remain. Row 3 has no number, row 4 repeats one already in the list
    // and row 6 was deleted, so Dan is the only one added.
    compareContacts(book.contacts(), {{QStringLiteral("+3211111111"), true, QStringLiteral("Ann")},
                                      {QStringLiteral("+3222222222"), false, QStringLiteral("Bob")},
                                      {QStringLiteral("+3233333333"), true, QStringLiteral("Cid")},
                                      {QStringLiteral("+3244444444"), false, QStringLiteral("Dan")}});
    // Dan was picked in row 5. The two dropped rows before him bring him to position 3.
    QCOMPARE(book.form->getSelectedRow(), 3);
}

// The window marks the installation modified on Ok: the edits must be in it
// even when no cell was picked.
void TestMyContactForm::okWithoutSelectionStillWrites()
{
    Book book;
    book.select(2);
    book.click("pushButtonDelete");
    book.set(0, 2, QStringLiteral("Anne"));
    book.click("pushButtonNew");
    book.set(3, 1, QStringLiteral("+3277777777"));
    // Delete needed a selection, so it is cleared here to reach Ok with none.
    book.view()->selectionModel()->clearSelection();
    book.press(QDialogButtonBox::Ok);
    // Cid's row is deleted, so the new contact from row 3 takes position 2. It keeps the default
    // accept state and name, because only its number was set.
    compareContacts(book.contacts(), {{QStringLiteral("+3211111111"), true, QStringLiteral("Anne")},
                                      {QStringLiteral("+3222222222"), false, QStringLiteral("Bob")},
                                      {QStringLiteral("+3277777777"), true, QStringLiteral("New contact")}});
    QCOMPARE(book.form->getSelectedRow(), -1);
}

void TestMyContactForm::usedContactCannotBeDeleted()
{
    Book book;
    // The output is added while the dialog is already open, so the use has to be found when Delete
    // is pressed and not at opening.
    MyOifChanges::addSmsOutput(&book.module, QStringLiteral("Alarm"), book.module.getContact(1));
    book.select(1);
    book.click("pushButtonDelete");
    QVERIFY(!book.view()->isRowHidden(1));
    // This form was given no installation to search, so the message stops after the refusal and
    // names no user.
    QCOMPARE(book.dialogs.shown, QStringList{QStringLiteral("Contact is used in a link\nUnable to delete")});
    book.select(1);
    book.press(QDialogButtonBox::Ok);
    // The refused delete must leave no trace: Ok writes all three contacts and the pick stays at
    // position 1.
    QCOMPARE(book.module.getContactCount(), 3);
    QCOMPARE(book.form->getSelectedRow(), 1);
}

// The refusal names the links that send an SMS to the contact, each with its
// output, and an output no link sends by itself; the installation's other
// contacts and outputs are not named.
void TestMyContactForm::usedContactNamesWhatSendsToIt()
{
    MyOifManager oif;
    QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOhyx01, 0x101, QVersionNumber(3, 0)));
    QVERIFY(oif.CreateModuleItem(QBaseModuleDefs::TypeOkew08, 0x102, QVersionNumber(2, 0)));
    auto *gsm = dynamic_cast<QGsmModule *>(oif.getModuleBySerial(quint32(QBaseModuleDefs::TypeOhyx01) << 24 | 0x101));
    QBaseModule *keys = oif.getModuleBySerial(quint32(QBaseModuleDefs::TypeOkew08) << 24 | 0x102);
    QVERIFY(gsm && keys);
    // Both contacts get the same phone number on purpose. Bob's output may not appear in the
    // message, so users must be told apart by the contact itself and not by its number.
    for (const char *name : {"Ann", "Bob"}) {
        sContactItem item;
        item.phoneNumber = QStringLiteral("+3211111111");
        item.accept = 1;
        item.name = QLatin1String(name);
        gsm->addContact(item);
    }
    sContactItem *ann = gsm->getContact(0);
    // Three outputs for three cases: this one will be sent by a link, "Alarm" belongs to Ann but
    // has no link, and the third belongs to Bob.
    QGsmOutput *sent = MyOifChanges::addSmsOutput(gsm, QStringLiteral("Door open"), ann);
    MyOifChanges::addSmsOutput(gsm, QStringLiteral("Alarm"), ann);
    MyOifChanges::addSmsOutput(gsm, QStringLiteral("Bob's"), gsm->getContact(1));
    QBaseIo *push = keys->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    QVERIFY(sent && push);
    QBaseLink *link = oif.CreateNewLinkItem(push, sent);
    QVERIFY(link);
    // Adds the link to the input's list only if creating it has not done so already; a second
    // entry could name the link twice.
    if (!push->getLinkList().contains(link))
        push->addLink(link, false);

    SilentDialogs dialogs;
    // The installation is the fourth argument: the dialog needs it to look up the links and
    // outputs that use a contact.
    MyContactForm form(nullptr, gsm, &dialogs, &oif);
    auto *view = form.findChild<QTableView *>(QStringLiteral("tableViewGsmList"));
    view->selectionModel()->select(view->model()->index(0, 1), QItemSelectionModel::ClearAndSelect);
    form.findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->click();
    QVERIFY(!view->isRowHidden(0));
    // The linked output comes under its link, the unlinked one by itself after it. The 258 is the
    // key module's number 0x102 in decimal.
    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Contact is used in a link\nUnable to delete\nIt is used by:\n"
                                                       "link 0 of Module OKEW08 [258] IO 0 \"Input KEW8 1\" "
                                                       "(SMS \"Door open\")\n"
                                                       "SMS \"Alarm\"")});
}

namespace {

// The contact each reference to a contact names, by its phone number, with
// its holder; "none" when the holder names no contact of the module.
QString contactNamedBy(MyOifManager &oif, const QString &holder)
{
    // The finding carries the contact's address as a number, which is valid while oif still holds
    // that contact. The phone number is returned because it can be compared across a save and
    // reopen, where addresses differ.
    for (const MyReferenceCheck::Finding &f : MyReferenceCheck(oif).references())
        if (f.target == MyReferenceCheck::TargetContact && f.holder == holder)
            return reinterpret_cast<const sContactItem *>(f.address)->phoneNumber;
    return QStringLiteral("none");
}

// Members are destroyed in reverse order, so the site goes before the installation it was built
// on.
struct ContactSite {
    MyOifManager oif;
    std::unique_ptr<ReferenceSite> site;
    // Must succeed before the site is used. The contact references are added only if the site
    // itself is complete, because && stops at the first false.
    bool build()
    {
        addMaster(oif);
        site.reset(new ReferenceSite(&oif));
        return site->complete() && site->nameCodesStationAndContact();
    }
};

} // namespace

// Rows: every reference to a contact the reference check lists on the
// site. Deleting the contact in the phone book is refused, naming the SMS
// output that sends to it, which sends to the same contact after Ok, a
// save and a reopen.
void TestMyContactForm::deletingAContactOfTheSiteNamesItsUser_data()
{
    QTest::addColumn<QString>("holder");
    ContactSite s;
    QVERIFY(s.build());
    // This site dies at the end of the function, so a row keeps just the holder's text and no
    // pointer. The test builds the same site again and finds the reference by that text.
    for (const MyReferenceCheck::Finding &f : MyReferenceCheck(s.oif).references())
        if (f.target == MyReferenceCheck::TargetContact)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(f.kind, f.holder))) << f.holder;
}

void TestMyContactForm::deletingAContactOfTheSiteNamesItsUser()
{
    QFETCH(QString, holder);
    ContactSite s;
    QVERIFY(s.build());
    const QString phone = contactNamedBy(s.oif, holder);
    const MyReferenceCheck::Finding *reference = nullptr;
    // Kept in a variable because reference points into this list and is used until the dialog is
    // closed.
    const QList<MyReferenceCheck::Finding> references = MyReferenceCheck(s.oif).references();
    for (const MyReferenceCheck::Finding &f : references)
        if (f.target == MyReferenceCheck::TargetContact && f.holder == holder)
            reference = &f;
    QVERIFY(reference && reference->holderIo);
    // The finding gives the module as const, while the dialog needs one it can write to.
    auto *gsm = dynamic_cast<QGsmModule *>(const_cast<QBaseModule *>(reference->holderModule));
    QVERIFY(gsm);
    int row = -1;
    // The contact's position in the module is also its row in the table, since nothing has been
    // deleted yet.
    for (int i = 0; i < gsm->getContactCount(); ++i)
        if (gsm->getContact(i)->phoneNumber == phone)
            row = i;
    QVERIFY(row >= 0);
    SilentDialogs dialogs;
    {
        // The form lives in its own block, so it is gone before the installation is checked, saved
        // and reopened.
        MyContactForm form(nullptr, gsm, &dialogs, &s.oif);
        auto *view = form.findChild<QTableView *>(QStringLiteral("tableViewGsmList"));
        view->selectionModel()->select(view->model()->index(row, 1), QItemSelectionModel::ClearAndSelect);
        form.findChild<QPushButton *>(QStringLiteral("pushButtonDelete"))->click();
        // Exactly one message: the refusal. It must quote the text of the very output that holds
        // the reference.
        QCOMPARE(dialogs.shown.size(), 1);
        const auto *output = dynamic_cast<const QGsmOutput *>(reference->holderIo);
        QVERIFY(output);
        QVERIFY2(dialogs.shown.first().contains(QStringLiteral("SMS \"%1\"").arg(output->getSmsText())),
                 qPrintable(dialogs.shown.first()));
        // Ok and not Cancel, so that the contact list is written back and the output's reference
        // has to survive it.
        form.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(contactNamedBy(s.oif, holder), phone);
    VERIFY_NO_DANGLING_REFERENCES(s.oif);
    QStringList problems;
    MyOifManager back;
    QVERIFY2(reopenOif(s.oif, back, &problems), qPrintable(problems.join(QLatin1Char('\n'))));
    VERIFY_NO_DANGLING_REFERENCES(back);
    // The reopened installation has its own objects, so the match is by holder text and phone
    // number.
    QCOMPARE(contactNamedBy(back, holder), phone);
}

void TestMyContactForm::cancelWritesNothing()
{
    Book book;
    book.select(1);
    book.click("pushButtonDelete");
    book.set(0, 2, QStringLiteral("Changed"));
    book.click("pushButtonNew");
    book.set(3, 1, QStringLiteral("+3277777777"));
    book.press(QDialogButtonBox::Cancel);
    QCOMPARE(book.form->result(), int(QDialog::Rejected));
    // The delete, the edit and the new row are all in the table at this point, and none of them
    // may reach the module.
    compareContacts(book.contacts(), {{QStringLiteral("+3211111111"), true, QStringLiteral("Ann")},
                                      {QStringLiteral("+3222222222"), false, QStringLiteral("Bob")},
                                      {QStringLiteral("+3233333333"), true, QStringLiteral("Cid")}});
    // Row 1 was deleted in the table, but after Cancel Bob still exists. The pick and his position
    // both stay 1.
    QCOMPARE(book.form->getSelectedRow(), 1);
    QCOMPARE(book.form->positionAfterOk(1), 1);
}

void TestMyContactForm::phoneEditor_data()
{
    // "kept" is what the field holds after typing, "complete" whether the validator accepts it as
    // finished. A complete number is a plus with at least eight digits: "+3212345" has seven, so
    // it can be typed but isn't complete.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("complete");
    QTest::newRow("plus and 8 digits") << QStringLiteral("+32123456") << QStringLiteral("+32123456") << true;
    QTest::newRow("too short") << QStringLiteral("+3212345") << QStringLiteral("+3212345") << false;
    QTest::newRow("letters refused") << QStringLiteral("+32ab") << QStringLiteral("+32") << false;
    QTest::newRow("second plus refused") << QStringLiteral("+32+1") << QStringLiteral("+321") << false;
    // Without the plus in front every digit is refused, so nothing is kept.
    QTest::newRow("no leading plus") << QStringLiteral("0032") << QString() << false;
    // Of the 31 characters typed 24 stay: the plus and 23 digits.
    QTest::newRow("cut at 24") << QStringLiteral("+") + QString(30, QLatin1Char('5'))
                               << QStringLiteral("+") + QString(23, QLatin1Char('5')) << true;
}

void TestMyContactForm::phoneEditor()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, complete);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("+32"));
    MyPhoneLineEditDelegate delegate;
    QWidget parent;
    parent.show();
    // The editor belongs to the parent widget, which deletes it at the end of the test.
    auto *edit = qobject_cast<QLineEdit *>(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    QVERIFY(edit);
    edit->show();
    QCOMPARE(edit->maxLength(), 24);
    delegate.setEditorData(edit, model.index(0, 0));
    QCOMPARE(edit->text(), QStringLiteral("+32"));
    // Removes the "+32" loaded from the model; otherwise the typed text would be added behind it.
    edit->clear();
    // Typed key by key, so each character is judged on its own: in "+32+1" the second plus is
    // dropped and the 1 still gets in, which gives "+321".
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    QCOMPARE(edit->hasAcceptableInput(), complete);
    delegate.setModelData(edit, &model, model.index(0, 0));
    // The text is stored as it stands, complete or not: the row "too short" puts "+3212345" into
    // the model.
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toString(), kept);
}

void TestMyContactForm::noModule()
{
    SilentDialogs dialogs;
    MyContactForm form(nullptr, nullptr, &dialogs);
    // The message comes from the constructor, before the form is shown.
    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Error no GSM module provided")});
    form.show();
    // The form closes by itself once the event loop runs, so the check has to wait for it. No
    // model was set on the table either.
    QTRY_VERIFY(!form.isVisible());
    QVERIFY(!form.findChild<QTableView *>(QStringLiteral("tableViewGsmList"))->model());
}

QTEST_MAIN(TestMyContactForm)
#include "tst_mycontactform.moc"
