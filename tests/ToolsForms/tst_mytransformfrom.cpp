/*
 * Converts modules through the transform dialog's own widgets and checks what happens to the
 * installation behind it. A test builds an in-memory installation, marks IOs as used by linking
 * them to a relay module, and only then constructs the form, so the candidate lists reflect that
 * state. Choices are made by emitting double-click signals and pressing OK. Results are read from
 * the dialog result, the recorded message boxes, the module list and the links that were moved.
 * One test also saves the converted installation to bytes and reopens it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qmemoobj.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "ToolsForms/mytransformfrom.h"
#include "myoifmanager.h"
#include "myreferencecheck.h"
#include "silentdialogs.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"

namespace {

// An installation with one OKUJ01 module whose outputs serve as link targets, so that a test can
// mark an input as used with one call. Its number 0x20 is 32 in decimal, which is how it appears
// as "[32]" in the message box text compared further down. It also counts as an ordinary module
// and goes under a master when one is added.
struct TransformSite {
    MyOifManager oif;
    QBaseModule *relays = nullptr;

    TransformSite() { relays = add(QBaseModuleDefs::TypeOkuj01, 0x20); }
    QBaseModule *add(QBaseModuleDefs::ModuleType type, quint32 number)
    {
        // A refused creation yields null, which several tests check before they go on. The new
        // module is read from the end of the list, so this relies on creation appending it there.
        if (!oif.CreateModuleItem(type, number, QVersionNumber(2, 0), 0))
            return nullptr;
        return oif.getModuleList().last();
    }
    void use(QBaseIo *input, int relay = 0)
    {
        // Inputs linked with the default relay share output 0, which is enough here because the
        // tests care about the input being in use, not about what it switches. The link can be
        // fetched afterwards with getLink(0) on a previously unused input.
        input->addLink(oif.CreateNewLinkItem(input, relays->getOutputIo(relay)), false);
    }
    // Every input IO of the module takes part in something.
    void useAllInputs(QBaseModule *module)
    {
        for (int i = 0; i < module->getIoCountOfKind(QBaseIoDefs::TypeInputIo); ++i)
            use(module->getIoOfKind(QBaseIoDefs::TypeInputIo, i));
    }
};

// Reaches the form's private widgets by object name, looked up again at each call. A widget
// renamed in the form makes the lookup return null, and the tests then fail on that pointer rather
// than on a comparison. The form is borrowed and has to outlive the view.
struct TransformFormView {
    MyTransformFrom *form;
    QListWidget *list(const char *name) const { return form->findChild<QListWidget *>(QLatin1String(name)); }
    QListWidget *used() const { return list("treeUsed"); }
    QListWidget *unused() const { return list("treeUnused"); }
    QListWidget *sources() const { return list("treeSourceItems"); }
    QListWidget *destinations() const { return list("treeDestItems"); }
    QComboBox *combo() const { return form->findChild<QComboBox *>(QStringLiteral("cbTfoType")); }
    QCheckBox *compact() const { return form->findChild<QCheckBox *>(QStringLiteral("chkCompactIo")); }
    QLabel *label(const char *name) const { return form->findChild<QLabel *>(QLatin1String(name)); }
    QPushButton *ok() const
    {
        return form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    }
    void choose(MyTransformFrom::ModuleCategory category) const
    {
        // A category missing from the combo gives index -1, which clears the selection instead of
        // failing. The dimmer-driver categories therefore need the debug menu switched on before
        // the form is built.
        combo()->setCurrentIndex(combo()->findData(QVariant::fromValue(category)));
    }
    static QList<QBaseModule *> modules(QListWidget *list)
    {
        // Modules come back in row order, so comparing with a list also checks the order of the
        // rows. Where order does not matter, the tests use size and contains instead.
        QList<QBaseModule *> found;
        for (int i = 0; i < list->count(); ++i)
            found << list->item(i)->data(Qt::UserRole).value<QBaseModule *>();
        return found;
    }
    void doubleClick(QListWidget *list, QBaseModule *module) const
    {
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).value<QBaseModule *>() == module) {
                // Emitting the signal needs neither a visible list nor a mouse position. The loop
                // must end right after it, because the form's handler moves the module to another
                // list and the rows counted here are no longer the same.
                emit list->itemDoubleClicked(list->item(i));
                return;
            }
        }
        QFAIL("module not listed");
    }
    // Chooses the source among the used modules and the destination among
    // the unused ones, and presses OK on the shown dialog.
    void convert(QBaseModule *source, QBaseModule *destination) const
    {
        doubleClick(used(), source);
        doubleClick(unused(), destination);
        // A failed QVERIFY leaves only this helper, as does the QFAIL in doubleClick. Callers
        // therefore ask QTest::currentTestFailed() afterwards and return themselves.
        QVERIFY(ok()->isEnabled());
        // Shown first so that isVisible() tells something after the click: a form that was never
        // shown would be invisible whether OK closed it or not.
        form->show();
        ok()->click();
    }
};

} // namespace

class TestMyTransformFrom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { MyOifManager::registerMetaTypes(); }
    void categoriesFollowTheDebugMenu();
    void candidatesAreClassedByUse();
    void chosenModuleLeavesTheOtherSide();
    void okWaitsForRoomAndForcesReorganize();
    void displaysTakeOneScreenEachSide();
    void debugEntriesCloseRejected();
    void refusedConversionKeepsTheDialogOpen();
    void sourceKeptByAUseIsNamedAfterTheMove();
    void masterReplacedByAMasterHandsItsModulesOver();
    void acceptedConversionReplacesTheSource();
};

void TestMyTransformFrom::categoriesFollowTheDebugMenu()
{
    // The debug menu adds three entries to the usual three. Positions 0 and 2 are checked in both
    // runs, so the extra entries must not displace the usual ones.
    for (bool debug : {false, true}) {
        TransformSite s;
        s.oif.getParamGlobal()->setDebugMenuOn(debug);
        SilentDialogs dialogs;
        MyTransformFrom form(nullptr, &s.oif, &dialogs);
        TransformFormView v{&form};
        QCOMPARE(v.combo()->count(), debug ? 6 : 3);
        QCOMPARE(v.combo()->itemText(2), QStringLiteral("Displays"));
        QCOMPARE(v.combo()->itemData(0).value<MyTransformFrom::ModuleCategory>(), MyTransformFrom::DryContacts);
        QCOMPARE(form.category(), MyTransformFrom::DryContacts);
        // The lookup by name yields UnknownType unless the enum has been registered under exactly
        // this string.
        QVERIFY(QMetaType::type("MyTransformFrom::ModuleCategory") != QMetaType::UnknownType);
    }
}

void TestMyTransformFrom::candidatesAreClassedByUse()
{
    TransformSite s;
    QBaseModule *idle = s.add(QBaseModuleDefs::TypeOkew08, 1);
    QBaseModule *full = s.add(QBaseModuleDefs::TypeOkew08, 2);
    QBaseModule *roomy = s.add(QBaseModuleDefs::TypeOkew20, 3);
    QBaseModule *screenIdle = s.add(QBaseModuleDefs::TypeOkvo04, 4);
    QBaseModule *screenVideo = s.add(QBaseModuleDefs::TypeOkvo04, 5);
    QBaseModule *screenUsed = s.add(QBaseModuleDefs::TypeOkvo04, 6);
    s.useAllInputs(full);
    s.use(roomy->getIo(0));
    // IO 19 is put to use by a memo while the display's inputs stay free. That use is enough to
    // keep screenVideo out of the unused list, yet it does not bring it into the used list, so the
    // display appears on neither side.
    s.oif.addMemo(QMemoObj::EnumMemoType(0))->addIo(screenVideo->getIo(19));
    s.use(screenUsed->getIoOfKind(QBaseIoDefs::TypeInputIo, 0));
    QVERIFY(s.oif.isIoUsed(screenVideo->getIo(19)));

    SilentDialogs dialogs;
    MyTransformFrom form(nullptr, &s.oif, &dialogs);
    TransformFormView v{&form};
    QVERIFY(!v.ok()->isEnabled());
    // A module with a free input can be a destination even when it is partly used, so roomy
    // appears here and among the used modules. The module with all its inputs taken is missing
    // here, and the idle one is missing there.
    QCOMPARE(TransformFormView::modules(v.unused()), (QList<QBaseModule *>{idle, roomy}));
    QCOMPARE(TransformFormView::modules(v.used()).size(), 2);
    QVERIFY(TransformFormView::modules(v.used()).contains(full));
    QVERIFY(TransformFormView::modules(v.used()).contains(roomy));

    v.choose(MyTransformFrom::Displays);
    QCOMPARE(TransformFormView::modules(v.used()), QList<QBaseModule *>{screenUsed});
    // Displays follow a stricter rule than dry contacts: one input in use already bars screenUsed
    // as a destination.
    QCOMPARE(TransformFormView::modules(v.unused()), QList<QBaseModule *>{screenIdle});
    QVERIFY(v.label("lblRemark")->text().contains(QStringLiteral("'Used modules' zone")));
}

// A used module with room is offered on both sides; chosen on one it leaves
// the other and comes back to both when given back.
void TestMyTransformFrom::chosenModuleLeavesTheOtherSide()
{
    TransformSite s;
    QBaseModule *roomy = s.add(QBaseModuleDefs::TypeOkew20, 3);
    s.use(roomy->getIo(0));
    SilentDialogs dialogs;
    MyTransformFrom form(nullptr, &s.oif, &dialogs);
    TransformFormView v{&form};
    QCOMPARE(TransformFormView::modules(v.unused()), QList<QBaseModule *>{roomy});

    // Once picked as the source, the module must vanish from the unused side, otherwise it could
    // also be picked as its own destination. The second half of the test checks the same the other
    // way round.
    v.doubleClick(v.used(), roomy);
    QCOMPARE(TransformFormView::modules(v.sources()), QList<QBaseModule *>{roomy});
    QVERIFY(TransformFormView::modules(v.unused()).isEmpty());
    v.doubleClick(v.sources(), roomy);
    QCOMPARE(TransformFormView::modules(v.used()), QList<QBaseModule *>{roomy});
    QCOMPARE(TransformFormView::modules(v.unused()), QList<QBaseModule *>{roomy});

    v.doubleClick(v.unused(), roomy);
    QCOMPARE(TransformFormView::modules(v.destinations()), QList<QBaseModule *>{roomy});
    QVERIFY(TransformFormView::modules(v.used()).isEmpty());
    v.doubleClick(v.destinations(), roomy);
    QCOMPARE(TransformFormView::modules(v.used()), QList<QBaseModule *>{roomy});
    QCOMPARE(TransformFormView::modules(v.unused()), QList<QBaseModule *>{roomy});
}

void TestMyTransformFrom::okWaitsForRoomAndForcesReorganize()
{
    TransformSite s;
    QBaseModule *okew08 = s.add(QBaseModuleDefs::TypeOkew08, 1);
    QBaseModule *small = s.add(QBaseModuleDefs::TypeOkew04, 2);
    QBaseModule *partly = s.add(QBaseModuleDefs::TypeOkew04, 4);
    QBaseModule *large = s.add(QBaseModuleDefs::TypeOkew20, 3);
    s.use(partly->getIo(0));
    // The figures come from the modules instead of being written out. If an OKEW04 had 4 inputs
    // and the OKEW08 had 8, five inputs would be used: small alone offers 4, too few; small and
    // partly offer 4 + 3 = 7, enough for the five but not for all 8.
    const int smallRoom = small->getIoCountOfKind(QBaseIoDefs::TypeInputIo);
    const int total = okew08->getIoCountOfKind(QBaseIoDefs::TypeInputIo);
    // The bound is inclusive on purpose: it uses one input more than small can take.
    for (int i = 0; i <= smallRoom; ++i)
        s.use(okew08->getIoOfKind(QBaseIoDefs::TypeInputIo, i));
    SilentDialogs dialogs;
    MyTransformFrom form(nullptr, &s.oif, &dialogs);
    TransformFormView v{&form};

    v.doubleClick(v.used(), okew08);
    v.doubleClick(v.unused(), small);
    // The total counts the source's inputs whether used or not, while the minimum counts those in
    // use. OK depends on the minimum, and the reorganize box on the total.
    QCOMPARE(v.label("lblTotSrcIo")->text(), QStringLiteral("Total IOs to replace : %1").arg(total));
    QCOMPARE(v.label("lblMinIoReq")->text(), QStringLiteral("Minimum of IOs required : %1").arg(smallRoom + 1));
    QCOMPARE(v.label("lblTotDestIo")->text(), QStringLiteral("New IOs available : %1").arg(smallRoom));
    QCOMPARE(v.label("lblMinIoReq")->styleSheet(), QStringLiteral("QLabel { color: red;}"));
    QVERIFY(!v.ok()->isEnabled());

    // Room for the used inputs, not for all of them: the gaps must close.
    v.doubleClick(v.unused(), partly);
    // Destinations add up, and a partly used one contributes only its free inputs, hence one less
    // than twice the room.
    QCOMPARE(v.label("lblTotDestIo")->text(), QStringLiteral("New IOs available : %1").arg(2 * smallRoom - 1));
    QVERIFY(v.ok()->isEnabled());
    QVERIFY(v.label("lblMinIoReq")->styleSheet().isEmpty());
    QVERIFY(v.compact()->isChecked());
    QVERIFY(!v.compact()->isEnabled());

    // Room for all of them: the choice is the installer's again.
    v.doubleClick(v.destinations(), partly);
    // The small module is still chosen, so large adds to its room. The tick forced before must go
    // away with its cause, not merely become editable.
    v.doubleClick(v.unused(), large);
    QVERIFY(v.ok()->isEnabled());
    QVERIFY(!v.compact()->isChecked());
    QVERIFY(v.compact()->isEnabled());
}

void TestMyTransformFrom::displaysTakeOneScreenEachSide()
{
    TransformSite s;
    QBaseModule *first = s.add(QBaseModuleDefs::TypeOkvo02, 1);
    QBaseModule *second = s.add(QBaseModuleDefs::TypeOkvo02, 2);
    QBaseModule *target = s.add(QBaseModuleDefs::TypeOkvo04, 3);
    s.use(first->getIoOfKind(QBaseIoDefs::TypeInputIo, 0));
    s.use(second->getIoOfKind(QBaseIoDefs::TypeInputIo, 0));
    SilentDialogs dialogs;
    MyTransformFrom form(nullptr, &s.oif, &dialogs);
    TransformFormView v{&form};
    v.choose(MyTransformFrom::Displays);
    QVERIFY(!v.compact()->isEnabled());

    v.doubleClick(v.used(), first);
    QVERIFY(!v.ok()->isEnabled());
    // Picking a second display replaces the first, which returns to the used list. With dry
    // contacts a second pick adds to the choice, as the destinations in the previous test show.
    v.doubleClick(v.used(), second);
    QCOMPARE(TransformFormView::modules(v.sources()), QList<QBaseModule *>{second});
    QVERIFY(TransformFormView::modules(v.used()).contains(first));
    v.doubleClick(v.unused(), target);
    QVERIFY(v.ok()->isEnabled());

    v.ok()->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // Only the display that was still chosen at OK is removed; the one swapped out keeps its
    // place. The used input on target shows that the link went along.
    QVERIFY(!s.oif.getModuleList().contains(second));
    QVERIFY(s.oif.getModuleList().contains(first));
    QVERIFY(s.oif.isIoUsed(target->getIoOfKind(QBaseIoDefs::TypeInputIo, 0)));
}

// The dimmer-driver entries change nothing, so they must not mark the
// installation modified.
void TestMyTransformFrom::debugEntriesCloseRejected()
{
    const QList<MyTransformFrom::ModuleCategory> entries{MyTransformFrom::MasterNewDimmerDriver,
                                                         MyTransformFrom::MasterAttachDimmerDriver,
                                                         MyTransformFrom::MasterDetachDimmerDriver};
    for (MyTransformFrom::ModuleCategory category : entries) {
        TransformSite s;
        QBaseModule *driver = s.add(QBaseModuleDefs::TypeOjoqew01, 1);
        QVERIFY(driver);
        // a driver with a dimmer behind it is in use
        QBaseModule *dimmer = s.add(QBaseModuleDefs::TypeOkew04, 2);
        driver->addChild(dimmer);
        QVERIFY(s.oif.isModuleUsed(driver));
        // Has to precede the form, which would otherwise lack the entry chosen below.
        s.oif.getParamGlobal()->setDebugMenuOn(true);
        const int modules = s.oif.getModuleList().size();
        SilentDialogs dialogs;
        MyTransformFrom form(nullptr, &s.oif, &dialogs);
        TransformFormView v{&form};
        v.choose(category);
        QCOMPARE(form.category(), category);
        // Attaching needs a driver picked first, whereas the other two entries offer OK at once.
        if (category == MyTransformFrom::MasterAttachDimmerDriver) {
            QVERIFY(!v.ok()->isEnabled());
            v.doubleClick(v.used(), driver);
        }
        QVERIFY(v.ok()->isEnabled());
        form.show();
        v.ok()->click();
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(s.oif.getModuleList().size(), modules);
    }
}

// A master's dry contacts fit on an OKEW20, its grouped relay does not: the
// count sees only inputs, the conversion refuses and the master stays.
void TestMyTransformFrom::refusedConversionKeepsTheDialogOpen()
{
    TransformSite s;
    QBaseModule *master = s.add(QBaseModuleDefs::TypeOhuv02, 1);
    QBaseModule *okew20 = s.add(QBaseModuleDefs::TypeOkew20, 3);
    QVERIFY(master && okew20);
    QBaseIo *input = master->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    QBaseIo *relay = master->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(input && relay);
    s.use(input);
    // The memo puts the relay to use, so it has to find a place on the destination too. An unused
    // relay would not exercise the refusal.
    s.oif.addMemo(QMemoObj::EnumMemoType(0))->addIo(relay);

    SilentDialogs dialogs;
    MyTransformFrom form(nullptr, &s.oif, &dialogs);
    TransformFormView v{&form};
    v.convert(master, okew20);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(form.isVisible());
    QCOMPARE(dialogs.shown.size(), 1);
    QVERIFY(s.oif.getModuleList().contains(master));
    // The input could have moved by itself, so these checks make sure that a refusal leaves no
    // half-done conversion: the link is still on the master and the destination's first IO is
    // free.
    QCOMPARE(input->getNumberOfLink(), 1);
    QVERIFY(!s.oif.isIoUsed(okew20->getIo(0)));
}

// A use of the source itself, which the IOs' move does not carry, keeps it
// in the installation: a master the site's modules hang under. OK tells the
// installer which module stays and what uses it, and nothing moves.
void TestMyTransformFrom::sourceKeptByAUseIsNamedAfterTheMove()
{
    TransformSite s;
    QBaseModule *master = s.add(QBaseModuleDefs::TypeOhuv02, 1);
    QBaseModule *okew20 = s.add(QBaseModuleDefs::TypeOkew20, 3);
    QVERIFY(master && okew20);
    // The relay module was created before the master and still ends up under it, so both modules
    // count as uses of the master, including the one chosen as destination.
    QCOMPARE(s.relays->getParent().second, master);
    QCOMPARE(okew20->getParent().second, master);
    QBaseIo *input = master->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
    QVERIFY(input);
    s.use(input);
    // Taken before the conversion, because the input has no link left afterwards. The same link
    // object is expected to point to the new input, rather than a new link being made.
    QBaseLink *link = input->getLink(0);
    s.oif.setModified(false);

    SilentDialogs dialogs;
    MyTransformFrom form(nullptr, &s.oif, &dialogs);
    TransformFormView v{&form};
    v.convert(master, okew20);
    if (QTest::currentTestFailed())
        return;
    // The master's modules keep it: its input moves as asked, the master
    // stays, and the box names what keeps it.
    QVERIFY(!form.isVisible());
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(dialogs.shown,
             QStringList{QStringLiteral("The IOs were moved, but these modules stay in the installation:\n"
                                        "Module OHUV02 [1] is used by:\nModule OKUJ01 [32]\nModule OKEW20 [3]")});
    QVERIFY(s.oif.getModuleList().contains(master));
    QCOMPARE(link->getInputIo(), okew20->getIo(0));
    QCOMPARE(input->getNumberOfLink(), 0);
    QVERIFY(s.oif.isIoUsed(okew20->getIo(0)));
    QVERIFY(!s.oif.isIoUsed(input));
    const QList<MyReferenceCheck::Finding> dangling = MyReferenceCheck(s.oif).run();
    QVERIFY2(dangling.isEmpty(), qPrintable(MyReferenceCheck::describe(dangling)));
}

// A master converted onto another master: the modules under it go under the
// new master, so the old one leaves the installation as asked, untold, and
// the modules stay under the new master after save and reopen.
void TestMyTransformFrom::masterReplacedByAMasterHandsItsModulesOver()
{
    // Declared outside the block so that the saved bytes outlive the installation and the form.
    // What is checked after the block can then come from the file alone.
    QByteArray file;
    {
        TransformSite s;
        QBaseModule *old = s.add(QBaseModuleDefs::TypeOhuv02, 1);
        QBaseModule *okew20 = s.add(QBaseModuleDefs::TypeOkew20, 3);
        QBaseModule *successor = s.add(QBaseModuleDefs::TypeOhuv03, 2);
        QVERIFY(old && okew20 && successor);
        QCOMPARE(okew20->getParent().second, old);
        // A second master does not go under the first, so it is free to take over the modules.
        QCOMPARE(successor->getParent().second, nullptr);
        QBaseIo *input = old->getIoOfKind(QBaseIoDefs::TypeInputIo, 0);
        QVERIFY(input);
        s.use(input);
        QBaseLink *link = input->getLink(0);

        SilentDialogs dialogs;
        MyTransformFrom form(nullptr, &s.oif, &dialogs);
        TransformFormView v{&form};
        v.convert(old, successor);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(dialogs.shown, QStringList());
        QVERIFY(!s.oif.getModuleList().contains(old));
        QCOMPARE(link->getInputIo()->getParentModule(), successor);
        // The relation is kept on both sides, as the module's parent and as the parent's child
        // list keyed by serial, and both must name the new master.
        for (QBaseModule *module : {s.relays, okew20}) {
            QCOMPARE(module->getParent().second, successor);
            QCOMPARE(successor->getChildList().value(module->getSerial()), module);
        }
        const QList<MyReferenceCheck::Finding> dangling = MyReferenceCheck(s.oif).run();
        QVERIFY2(dangling.isEmpty(), qPrintable(MyReferenceCheck::describe(dangling)));
        QStringList problems;
        file = saveOifBytes(s.oif, &problems);
        QVERIFY2(!file.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
    MyOifManager back;
    QVERIFY(openOifBytes(back, file));
    QVERIFY(back.getModulesOfType(QBaseModuleDefs::TypeOhuv02).isEmpty());
    // Pointers from the first installation are gone, so modules are found by type. value(0) gives
    // null for an empty list, which the QVERIFY turns into a plain failure.
    QBaseModule *successor = back.getModulesOfType(QBaseModuleDefs::TypeOhuv03).value(0);
    QVERIFY(successor);
    for (QBaseModuleDefs::ModuleType type : {QBaseModuleDefs::TypeOkuj01, QBaseModuleDefs::TypeOkew20}) {
        QBaseModule *module = back.getModulesOfType(type).value(0);
        QVERIFY(module);
        QCOMPARE(module->getParent().second, successor);
    }
}

void TestMyTransformFrom::acceptedConversionReplacesTheSource()
{
    TransformSite s;
    QBaseModule *okew08 = s.add(QBaseModuleDefs::TypeOkew08, 1);
    QBaseModule *okew20 = s.add(QBaseModuleDefs::TypeOkew20, 3);
    // IO 2 is the only one in use, so with the gaps closed it must land on IO 0 of the new module.
    // Using IO 0 here would not show whether reorganizing took place.
    s.use(okew08->getIo(2));
    auto *input = okew08->getIo(2);
    QBaseLink *link = input->getLink(0);
    SilentDialogs dialogs;
    MyTransformFrom form(nullptr, &s.oif, &dialogs);
    TransformFormView v{&form};
    v.doubleClick(v.used(), okew08);
    v.doubleClick(v.unused(), okew20);
    // Ticked after both picks, since picking modules also sets this box. The OKEW20 has room for
    // all the inputs, so the tick is not forced and has to be made here.
    v.compact()->setChecked(true);
    v.ok()->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(!s.oif.getModuleList().contains(okew08));
    QCOMPARE(link->getInputIo(), okew20->getIo(0));
}

// Supplies the main function with a QApplication, which the widgets need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMyTransformFrom)
#include "tst_mytransformfrom.moc"
