/*
 * Builds a small installation in memory, opens the restore and simulation dialog on it and drives
 * that dialog through its own widgets. A click on a tree cell changes a pending state held by the
 * dialog, and the flags of the IOs are expected to change on OK and not before. The tests
 * therefore look at two places: the cell pictures for the pending state, and the IO objects for
 * what was written. Message boxes go to a SilentDialogs object whose texts are compared. The
 * dialog works on a raw pointer to the installation, so each test declares the installation first
 * and the dialog after it.
 */
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "IoObj/qbaseio.h"
#include "IoObj/qvarobj.h"
#include "ModuleObj/qbasemodule.h"
#include "ToolsForms/myrestoreform.h"
#include "globalclass/qnodedata.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "silentdialogs.h"

namespace {

// An installation with a relay module whose first four outputs are named, a
// input module (inputs only) and one variable; with a master when asked.
struct RestoreInstallation {
    // The pointers below are borrowed: the modules are looked up in this manager and the variable
    // is handed to it, and nothing in this struct deletes them.
    MyOifManager oif;
    QBaseModule *relay = nullptr;
    QBaseModule *buttons = nullptr;
    QVarObj *variable = nullptr;

    // CreateModuleItem only reports success, so the new module is fetched as the last entry of the
    // module list. This counts on new modules being appended at the end. Returns null when
    // creation fails.
    static QBaseModule *make(MyOifManager &oif, QBaseModuleDefs::ModuleType type, quint32 number)
    {
        if (!oif.CreateModuleItem(type, number, QVersionNumber(2, 0), 0))
            return nullptr;
        return oif.getModuleList().last();
    }
    // The default of -1 builds no master. A value of 0 or more is taken as the module type of the
    // master, which is created first; 82, for example, gives a master of type 82 with the number
    // 0x101. The pointers are usable only after a true result, which the tests check with QVERIFY.
    bool build(int master = -1)
    {
        if (master >= 0 && !make(oif, QBaseModuleDefs::ModuleType(master), 0x101))
            return false;
        relay = make(oif, QBaseModuleDefs::TypeOkuj01, 0x201);
        buttons = make(oif, QBaseModuleDefs::TypeOkew08, 0x401);
        // The four names below go to outputs 0 to 3, so a relay module with fewer IOs has to stop
        // the setup here.
        if (!relay || !buttons || relay->getIoCount() < 4)
            return false;
        // The mixed case is deliberate input for the sort and filter tests. In plain character
        // order capitals come before small letters, which gives Away, Bedroom, KITCHEN door,
        // Kitchen, attic; an order that ignored case would put attic first.
        const QStringList names{"Kitchen", "attic", "Bedroom", "KITCHEN door"};
        for (int i = 0; i < names.size(); ++i)
            relay->getIo(i)->setName(names.at(i));
        variable = QBaseIo::make<QVarObj>();
        variable->setName(QStringLiteral("Away"));
        oif.appendVariable(variable);
        return true;
    }
    QBaseIo *output(int i) const { return relay->getIo(i); }
};

// The dialog on an installation, driven as the installer would.
struct RestoreDialog {
    // Members are destroyed in reverse order, so the form goes before the parent widget and before
    // the prompts object it was given. With the parent destroyed first, Qt would delete the form
    // as its child and the scoped pointer would delete it again.
    QWidget parent;
    SilentDialogs dialogs;
    QScopedPointer<MyRestoreForm> form;

    explicit RestoreDialog(MyOifManager *oif, bool withParent = true)
        : form(new MyRestoreForm(withParent ? &parent : nullptr, oif, &dialogs))
    {
    }
    MyTreeWidget *tree() const { return form->findChild<MyTreeWidget *>(QStringLiteral("treeRestored")); }
    // Gives an empty string for a row without node data or without an IO, such as a module
    // heading, so callers can run it over any row.
    static QString ioName(QTreeWidgetItem *item)
    {
        QBaseIo *io = nullptr;
        const QNodeData *node = MyTreeWidget::nodeData(item);
        return node && node->getData(&io) && io ? io->getName() : QString();
    }
    // Walks all levels, including hidden rows and children of collapsed modules, and returns the
    // first exact match. Case counts here: "Kitchen" does not find "KITCHEN door".
    QTreeWidgetItem *row(const QString &name) const
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if (ioName(*it) == name)
                return *it;
        return nullptr;
    }
    // The state is drawn by a label set as the item's widget, not by the item's own text or icon.
    // The result is null when the cell holds no label.
    QLabel *cell(QTreeWidgetItem *item, int column) const
    {
        return qobject_cast<QLabel *>(tree()->itemWidget(item, column));
    }
    // A click on the cell, as the mouse gives it to the tree.
    void click(const QString &name, int column) const
    {
        QTreeWidgetItem *item = row(name);
        // A failure here returns from this helper only. The test is marked as failed, but its next
        // lines still run.
        QVERIFY2(item, qPrintable(name));
        // The rectangle read next is in viewport coordinates, so the row has to be scrolled into
        // view first or the click would land outside the visible tree.
        tree()->scrollToItem(item);
        const QRect rect = tree()->visualItemRect(item);
        // Four pixels in from the left edge of the section puts the click inside the wanted
        // column, even when the header is scrolled sideways.
        const int x = tree()->header()->sectionViewportPosition(column) + 4;
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
    }
    // Hidden rows are left out, which makes the effect of the filter visible to the tests.
    QStringList topTexts() const
    {
        QStringList out;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            if (!tree()->topLevelItem(i)->isHidden())
                out << ioName(tree()->topLevelItem(i));
        return out;
    }
    void press(QDialogButtonBox::StandardButton which) const
    {
        form->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which)->click();
    }
    void radio(const char *name) const { form->findChild<QRadioButton *>(QLatin1String(name))->click(); }
};

// The pixmap a cell shows is the icon for on, or the one for off.
bool cellShowsOn(QLabel *label)
{
    // Compares the images pixel by pixel, so the expected icon must be scaled with the same size,
    // aspect and smoothing as in the dialog. A false result only says that the cell does not show
    // the icon for on.
    const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
    return shown == QPixmap(QStringLiteral(":/Icons/YesVGreen")).scaled(64, 64, Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation).toImage();
}

} // namespace

class TestMyRestoreForm : public QObject {
    Q_OBJECT
private slots:
    void refusedInstallations_data();
    void refusedInstallations();
    void byNameListsOutputsAndVariablesSorted();
    void unavailableCellIsDisabledAndIgnoresClicks();
    void editsSurviveViewSwitchAndOkWritesThemOnly();
    void cancelLeavesEveryFlag();
    void filterIgnoresCase();
};

void TestMyRestoreForm::refusedInstallations_data()
{
    // The kind selects the setup: "empty" builds nothing, "noparent" builds without a master and
    // opens the dialog without a parent, and a number is converted to the type of the master.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("no parent") << "noparent" << "Restore Form : Unexpected error occurred (nullptr)";
    QTest::newRow("OHUV02") << "82" << "Function not yet available for OHUV02/03/04 !";
    QTest::newRow("OHUV03") << "83" << "Function not yet available for OHUV02/03/04 !";
    QTest::newRow("OHUV04") << "84" << "Function not yet available for OHUV02/03/04 !";
    QTest::newRow("no module") << "empty" << "Application is empty !";
}

void TestMyRestoreForm::refusedInstallations()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    RestoreInstallation inst;
    if (kind != "empty")
        QVERIFY(inst.build(kind == "noparent" ? -1 : kind.toInt()));
    QBaseIo *output = inst.relay ? inst.output(0) : nullptr;
    const bool before = output && output->isRestoreOn();
    RestoreDialog dialog(&inst.oif, kind != "noparent");
    // Read before exec(), so the refusal must already be reported while the dialog is being
    // constructed.
    QCOMPARE(dialog.dialogs.shown, QStringList{message});
    // the dialog closes itself as soon as it runs
    QTimer guard;
    // Without this timer a dialog that stayed open would block exec() for good. After ten seconds
    // it is accepted instead, exec() returns Accepted, and the comparison with Rejected fails.
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, dialog.form.data(), &QDialog::accept);
    guard.start(10000);
    QCOMPARE(dialog.form->exec(), int(QDialog::Rejected));
    if (output)
        QCOMPARE(output->isRestoreOn(), before);
}

void TestMyRestoreForm::byNameListsOutputsAndVariablesSorted()
{
    RestoreInstallation inst;
    QVERIFY(inst.build());
    // One IO gets only the restore flag and another only the simulation flag, so swapped columns
    // or swapped state bits would show.
    inst.output(1)->setRestoreOn(true);
    inst.output(2)->setSimulationOn(true);
    RestoreDialog dialog(&inst.oif);
    QVERIFY(dialog.dialogs.shown.isEmpty());
    QCOMPARE(dialog.tree()->columnCount(), 3);
    QCOMPARE(dialog.tree()->headerItem()->text(1), QStringLiteral("Restore"));
    QCOMPARE(dialog.tree()->headerItem()->text(2), QStringLiteral("Simulation"));
    const QStringList shown = dialog.topTexts();
    // every relay output is listed, the push buttons are not
    QCOMPARE(shown.size(), inst.relay->getIoCount() + 1);
    QVERIFY(shown.contains("Away"));
    // Inputs without a name are let through, because an empty string in the shown list could come
    // from another unnamed row.
    for (int i = 0; i < inst.buttons->getIoCount(); ++i)
        QVERIFY(!shown.contains(inst.buttons->getIo(i)->getName()) || inst.buttons->getIo(i)->getName().isEmpty());
    // sorted by the text shown
    QStringList texts;
    for (int i = 0; i < dialog.tree()->topLevelItemCount(); ++i)
        texts << dialog.tree()->topLevelItem(i)->text(0);
    // The default QString comparison is by character code, the same order the dialog must use for
    // its rows.
    QStringList sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(texts, sorted);
    QCOMPARE(shown.first(), QStringLiteral("Away"));
    QCOMPARE(shown.last(), QStringLiteral("attic"));
    QTreeWidgetItem *attic = dialog.row("attic");
    QVERIFY(cellShowsOn(dialog.cell(attic, 1)));
    QVERIFY(!cellShowsOn(dialog.cell(attic, 2)));
    QTreeWidgetItem *bedroom = dialog.row("Bedroom");
    QVERIFY(!cellShowsOn(dialog.cell(bedroom, 1)));
    QVERIFY(cellShowsOn(dialog.cell(bedroom, 2)));
    QCOMPARE(dialog.cell(bedroom, 1)->pixmap(Qt::ReturnByValue).size(), QSize(64, 64));
    // The node of a row carries both pending states in one byte: attic with restore alone reads
    // 0x01, Bedroom with simulation alone reads 0x02.
    quint8 state = 0;
    QVERIFY(MyTreeWidget::nodeData(attic)->getExtraData(&state));
    QCOMPARE(state, quint8(0x01));
    QVERIFY(MyTreeWidget::nodeData(bedroom)->getExtraData(&state));
    QCOMPARE(state, quint8(0x02));

    // by module: the relay only, the panel has nothing to list, then the variables
    dialog.radio("byModule");
    QCOMPARE(dialog.tree()->topLevelItemCount(), 2);
    QCOMPARE(MyTreeWidget::nodeData(dialog.tree()->topLevelItem(0))->getNodeType(), 2);
    QCOMPARE(dialog.tree()->topLevelItem(0)->childCount(), inst.relay->getIoCount());
    QCOMPARE(MyTreeWidget::nodeData(dialog.tree()->topLevelItem(1))->getNodeType(), 1);
    QCOMPARE(RestoreDialog::ioName(dialog.tree()->topLevelItem(1)->child(0)), QStringLiteral("Away"));
    QVERIFY(!dialog.tree()->topLevelItem(0)->isExpanded());
}

void TestMyRestoreForm::unavailableCellIsDisabledAndIgnoresClicks()
{
    RestoreInstallation inst;
    QVERIFY(inst.build());
    inst.output(0)->setSimulationAllowed(false);
    inst.output(1)->setRestoreAllowed(false);
    RestoreDialog dialog(&inst.oif);
    // The clicks are computed from the geometry of the rows, so the window has to be laid out on
    // screen first.
    dialog.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.form.data()));
    QLabel *simulation = dialog.cell(dialog.row("Kitchen"), 2);
    QVERIFY(!simulation->isEnabled());
    QCOMPARE(simulation->toolTip(), QStringLiteral("Simulation not available for this item"));
    QVERIFY(dialog.cell(dialog.row("Kitchen"), 1)->isEnabled());
    QLabel *restore = dialog.cell(dialog.row("attic"), 1);
    QVERIFY(!restore->isEnabled());
    QCOMPARE(restore->toolTip(), QStringLiteral("Restore not available for this item"));
    // Two clicks on disabled cells and one on the name column, then OK: none of them may have left
    // a pending change for OK to write.
    dialog.click("Kitchen", 2);
    dialog.click("attic", 1);
    dialog.click("Kitchen", 0);
    dialog.press(QDialogButtonBox::Ok);
    QVERIFY(!inst.output(0)->isSimulationOn());
    QVERIFY(!inst.output(0)->isRestoreOn());
    QVERIFY(!inst.output(1)->isRestoreOn());
}

void TestMyRestoreForm::editsSurviveViewSwitchAndOkWritesThemOnly()
{
    RestoreInstallation inst;
    QVERIFY(inst.build());
    // Starting with one flag on lets the test cover both directions: Kitchen and Away are switched
    // on, KITCHEN door is switched off.
    inst.output(3)->setSimulationOn(true);
    RestoreDialog dialog(&inst.oif);
    dialog.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.form.data()));
    dialog.click("Kitchen", 1);
    QVERIFY(cellShowsOn(dialog.cell(dialog.row("Kitchen"), 1)));
    dialog.click("Away", 2);
    dialog.click("KITCHEN door", 2);
    // the model is untouched until OK
    QVERIFY(!inst.output(0)->isRestoreOn());
    QVERIFY(inst.output(3)->isSimulationOn());
    dialog.radio("byModule");
    QVERIFY(cellShowsOn(dialog.cell(dialog.row("Kitchen"), 1)));
    QVERIFY(!cellShowsOn(dialog.cell(dialog.row("KITCHEN door"), 2)));
    dialog.radio("byName");
    QVERIFY(cellShowsOn(dialog.cell(dialog.row("Kitchen"), 1)));
    QVERIFY(cellShowsOn(dialog.cell(dialog.row("Away"), 2)));
    // OK from the collapsed module view, where no IO row was ever shown
    dialog.radio("byModule");
    dialog.press(QDialogButtonBox::Ok);
    QCOMPARE(dialog.form->result(), int(QDialog::Accepted));
    QVERIFY(inst.output(0)->isRestoreOn());
    QVERIFY(!inst.output(0)->isSimulationOn());
    QVERIFY(!inst.output(3)->isSimulationOn());
    QVERIFY(inst.variable->isSimulationOn());
    QVERIFY(!inst.output(1)->isRestoreOn());
}

void TestMyRestoreForm::cancelLeavesEveryFlag()
{
    RestoreInstallation inst;
    QVERIFY(inst.build());
    inst.output(2)->setRestoreOn(true);
    RestoreDialog dialog(&inst.oif);
    dialog.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.form.data()));
    // Both cells of three rows are toggled. Bedroom starts with restore on, so its pending state
    // is off when Cancel drops it and the flag must still be on afterwards.
    for (const char *name : {"Kitchen", "attic", "Bedroom"}) {
        dialog.click(name, 1);
        dialog.click(name, 2);
    }
    dialog.press(QDialogButtonBox::Cancel);
    QCOMPARE(dialog.form->result(), int(QDialog::Rejected));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(inst.output(i)->isRestoreOn(), i == 2);
        QVERIFY(!inst.output(i)->isSimulationOn());
    }
}

void TestMyRestoreForm::filterIgnoresCase()
{
    RestoreInstallation inst;
    QVERIFY(inst.build());
    RestoreDialog dialog(&inst.oif);
    dialog.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.form.data()));
    auto *field = dialog.form->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    dialog.click("attic", 1);
    dialog.radio("byModule");
    // Typing a filter while the module view is shown must bring the dialog back to the view by
    // name. The odd capitals match both "KITCHEN door" and "Kitchen".
    QTest::keyClicks(field, QStringLiteral("kItch"));
    QVERIFY(dialog.form->findChild<QRadioButton *>(QStringLiteral("byName"))->isChecked());
    QCOMPARE(dialog.topTexts(), (QStringList{"KITCHEN door", "Kitchen"}));
    // hidden rows still count on OK
    dialog.press(QDialogButtonBox::Ok);
    QVERIFY(inst.output(1)->isRestoreOn());

    RestoreDialog again(&inst.oif);
    auto *again_field = again.form->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QTest::keyClicks(again_field, QStringLiteral("door"));
    QCOMPARE(again.topTexts(), QStringList{"KITCHEN door"});
    // Emptying the field must bring all rows back: the outputs of the relay module plus the one
    // variable.
    again_field->selectAll();
    QTest::keyClick(again_field, Qt::Key_Backspace);
    QCOMPARE(again.topTexts().size(), inst.relay->getIoCount() + 1);
}

QTEST_MAIN(TestMyRestoreForm)
#include "tst_myrestoreform.moc"
