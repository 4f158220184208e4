// What a dialog's Ok asks of the installation and the installation can
// refuse: the installer is told, and the refused change is not made. One
// row a refusal; a dialog whose Ok makes a new refusable call adds its row.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <functional>

#include "ModuleObj/qgsmmodule.h"
#include "ToolsForms/mycontactform.h"
#include "logcapture.h"
#include "mastertoolfixture.h"
#include "myscanform.h"
#include "scriptedprompts.h"
#include "silentdialogs.h"
#include "oiftestaccess.h"
#include "myoifchanges.h"

namespace {

// What the installer was told, and whether the refused change stayed out.
struct Outcome {
    QStringList told;
    bool refusedKeptOut = false;
};

struct RefusalRow {
    const char *name;
    std::function<Outcome(MasterToolFixture &)> run;
    const char *told; // a part of what the installer must read
};

// A GSM module whose contact book holds Ann, sent to by an SMS output.
struct Book {
    LocalModule<QGsmModule> moduleHeld{(quint32(QBaseModuleDefs::TypeOhyx01) << 24) | 0x000101, QVersionNumber(3, 0)};
    QGsmModule &module = *moduleHeld;
    SilentDialogs dialogs;
    QScopedPointer<MyContactForm> form;

    Book()
    {
        sContactItem ann;
        ann.phoneNumber = QStringLiteral("+3211111111");
        ann.accept = 1;
        ann.name = QStringLiteral("Ann");
        module.addContact(ann);
        MyOifChanges::addSmsOutput(&module, QStringLiteral("Alarm"), module.getContact(0));
        form.reset(new MyContactForm(nullptr, &module, &dialogs));
    }
    QTableView *view() const { return form->findChild<QTableView *>(QStringLiteral("tableViewGsmList")); }
    void set(int row, int column, const QString &text)
    {
        view()->model()->setData(view()->model()->index(row, column), text);
    }
    void click(const char *button) { form->findChild<QPushButton *>(QLatin1String(button))->click(); }
    void ok() { form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click(); }
};

Outcome contactWithATakenNumber(MasterToolFixture &)
{
    Book book;
    book.click("pushButtonNew");
    book.set(1, 1, QStringLiteral("+3211111111"));
    book.set(1, 2, QStringLiteral("Twin"));
    book.ok();
    return {book.dialogs.shown, book.module.getContactCount() == 1};
}

Outcome contactSentToDeleted(MasterToolFixture &)
{
    Book book;
    book.view()->selectionModel()->select(book.view()->model()->index(0, 1), QItemSelectionModel::ClearAndSelect);
    book.click("pushButtonDelete");
    book.ok();
    return {book.dialogs.shown, book.module.getContactCount() == 1};
}

// The bus answers for the installation's modules and for one more of the
// type given; its card.
quint32 busWithOneMore(MasterToolFixture &f, quint8 type)
{
    QList<MyScannedCardInfo> answers = f.installationAnswers();
    const quint32 card = quint32(type) << 24 | 0x000321;
    MyScannedCardInfo found;
    found.setCard(card);
    found.setVersion(QVersionNumber(1));
    answers << found;
    f.masterModule->scanCards = answers;
    f.masterModule->scanReport = SimMasterModule::ScanReport::Compressed;
    return card;
}

// A module the bus answers for, added from the scan's new list.
Outcome scannedModuleAdded(MasterToolFixture &f, quint8 type)
{
    const quint32 card = busWithOneMore(f, type);
    ScriptedPrompts prompts;
    MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
    QSignalSpy finished(&dialog, &MyScanForm::scanFinished);
    if (!finished.wait(20000) || dialog.newList().size() != 1)
        return {{QStringLiteral("the scan did not list the module as new")}, false};
    prompts.told.clear();
    dialog.cb_addAllNew();
    dialog.on_buttonBox_accepted();
    return {prompts.told, f.oif->getModuleBySerial(card) == nullptr};
}

// A scan into an installation that holds only its master creates every
// module found, and closes.
Outcome scannedIntoAnEmptyInstallation(MasterToolFixture &f)
{
    const QList<QBaseModule *> modules = f.oif->getModuleList();
    for (QBaseModule *m : modules)
        if (m != f.masterInOif)
            MyOifManagerTestAccess::takeAndFree(*f.oif, m);
    const quint32 card = busWithOneMore(f, 61);
    ScriptedPrompts prompts;
    MyScanForm dialog(nullptr, f.engine.data(), f.oif.data(), 3, &prompts);
    if (!QTest::qWaitFor([&] { return dialog.result() == QDialog::Accepted; }, 20000))
        return {{QStringLiteral("the scan did not close")}, false};
    return {prompts.told, f.oif->getModuleBySerial(card) == nullptr};
}

const RefusalRow kRows[] = {
    {"contact list: a new contact with a number the list holds", contactWithATakenNumber,
     "Twin (+3211111111): another contact has this number"},
    {"contact list: a contact an SMS output sends to, deleted", contactSentToDeleted, "Contact is used in a link"},
    {"bus scan: a module of a type this version does not handle, added",
     [](MasterToolFixture &f) { return scannedModuleAdded(f, 61); }, "does not handle these modules"},
    {"bus scan: a module of an obsolete type, added",
     [](MasterToolFixture &f) { return scannedModuleAdded(f, 12); }, "does not handle these modules"},
    {"bus scan into an installation without modules: a module of a type this version does not handle",
     scannedIntoAnEmptyInstallation, "does not handle these modules"},
};

} // namespace

class TestOkRefusals : public QObject {
    Q_OBJECT

    MasterToolFixture f;

private slots:
    void initTestCase() { QVERIFY2(f.initCase(), qPrintable(f.certs.errorString())); }
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void refusalReachesTheInstaller_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i)
            QTest::newRow(kRows[i].name) << i;
    }
    void refusalReachesTheInstaller()
    {
        QFETCH(int, row);
        LogCapture log;
        const Outcome outcome = kRows[row].run(f);
        QVERIFY2(outcome.told.join('\n').contains(QLatin1String(kRows[row].told)),
                 qPrintable(outcome.told.join('|')));
        QVERIFY(outcome.refusedKeptOut);
    }
};

QTEST_MAIN(TestOkRefusals)
#include "tst_okrefusals.moc"
