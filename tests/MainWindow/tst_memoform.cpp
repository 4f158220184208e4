/*
 * Drives Memo_Form, the editor shared by output groups, scene groups and temperature zones,
 * through its real widgets and keys. A test builds an installation in memory, opens the form on a
 * new or existing object, moves items between the candidate trees and the member tree, presses Ok
 * and then compares the stored object with what the tree showed. Messages are captured by
 * SilentDialogs instead of being displayed. The form works on pointers into the installation, so
 * the Site has to be created before the form and outlive it.
 */
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qzoneobj.h"
#include "ModuleObj/mykyb02module.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "globalclass/mysceneitemdata.h"
#include "globalclass/qnodedata.h"
#include "../Lib/myoifmanager/filereader/oiffilebytes.h"
#include "logcapture.h"
#include "memoform.h"
#include "mydocshelper.h"
#include "myoifmanager.h"
#include "mytreewidget.h"
#include "oiftestaccess.h"
#include "silentdialogs.h"
#include "myoifchanges.h"

namespace {

// The type fills the top byte and the number the lower 24 bits: type 5 with number 2 gives
// 0x05000002. A number above 0xFFFFFF would run into the type.
quint32 serialOf(QBaseModuleDefs::ModuleType type, quint32 number)
{
    return (quint32(type) << 24) | number;
}

// Relays, push buttons with their LEDs, two temperature sensor modules, two
// DALI interfaces and one DMX interface of each generation.
struct Site {
    MyOifManager oif;
    // Collects message texts in its shown list, which tests compare to learn why a form refused
    // something.
    SilentDialogs dialogs;
    QBaseModule *relays = nullptr;
    QList<QDaliIo *> dali1, dali2;
    QDmxIo *dmxOld = nullptr; // OKYB01
    QDmxIo *dmxNew = nullptr; // OKYB02
    QList<QBaseIo *> sensors;

    // The order of creation matters: tests find the relay module at position 0 of the module list
    // and the push button module at position 1. New modules belong after these.
    Site()
    {
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeB4, 0x401, QVersionNumber(2, 0), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkaf01, 0x1001, QVersionNumber(2, 0), 0);
        oif.CreateModuleItem(QBaseModuleDefs::TypeOkaf01, 0x1002, QVersionNumber(2, 0), 0);
        relays = oif.getModuleList().value(0);
        // Sensors are gathered by IO type and not by module, in module order. The zone test needs
        // at least two.
        for (QBaseModule *module : oif.getModuleList())
            for (int i = 0; i < module->getIoCount(); ++i)
                if (module->getIo(i)->getTypeIo() == QBaseIoDefs::TypeTempIo)
                    sensors << module->getIo(i);
        // Two interfaces with two outputs apiece, so four DALI outputs in all. The pairs are kept
        // apart because a hardware group may not span interfaces, and tests need members from one
        // or from both.
        for (quint32 number : {1u, 2u}) {
            auto *dali = QBaseModule::make<QIntDaliModule>(serialOf(QBaseModuleDefs::TypeOwoskefa01, number), QVersionNumber(2, 0));
            oif.addModule(dali);
            for (int i = 0; i < 2; ++i) {
                auto *io = QBaseIo::make<QDaliIo>(dali, quint8(i));
                MyOifManagerTestAccess::addDaliIo(*dali, io);
                (number == 1 ? dali1 : dali2) << io;
            }
        }
        auto *oldDmx = QBaseModule::make<QDmxModule>(serialOf(QBaseModuleDefs::TypeOkyb01, 1), QVersionNumber(2, 0));
        oif.addModule(oldDmx);
        dmxOld = QBaseIo::make<QDmxIo>(oldDmx, 0);
        MyOifManagerTestAccess::addDmxIo(*oldDmx, dmxOld);
        auto *newDmx = QBaseModule::make<MyKyb02Module>(serialOf(QBaseModuleDefs::TypeOkyb02, 1), QVersionNumber(2, 0));
        oif.addModule(newDmx);
        dmxNew = MyOifChanges::addDmxOutput(newDmx, MyOvEnum::EnumDmxIoType(1), 1);
        // Must stay last. Building the site may mark the installation modified, and tests read the
        // flag afterwards to see whether the form wrote anything.
        oif.setModified(false);
    }
    // The index is passed on unchecked; the tests go up to 6.
    QBaseIo *relay(int i) const { return relays->getIo(i); }
};

MyTreeWidget *tree(QObject &form, const char *name)
{
    return form.findChild<MyTreeWidget *>(QLatin1String(name));
}

// Reads the top-level items in display order. An item whose node data holds no IO is skipped, so
// the result can be shorter than the tree.
QList<QBaseIo *> iosOf(MyTreeWidget *t)
{
    QList<QBaseIo *> out;
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QBaseIo *io = nullptr;
        if (MyTreeWidget::nodeData(t->topLevelItem(i))->getData(&io))
            out << io;
    }
    return out;
}

// Compares pointers, not names or serials, and returns null when the tree does not show the IO.
// Tests look an item up again after a move instead of keeping the old pointer.
QTreeWidgetItem *itemOf(MyTreeWidget *t, QBaseIo *io)
{
    for (int i = 0; i < t->topLevelItemCount(); ++i) {
        QBaseIo *shown = nullptr;
        if (MyTreeWidget::nodeData(t->topLevelItem(i))->getData(&shown) && shown == io)
            return t->topLevelItem(i);
    }
    return nullptr;
}

// Selects the items of `ios` in the tree, the last one current.
void select(MyTreeWidget *t, const QList<QBaseIo *> &ios)
{
    t->clearSelection();
    for (QBaseIo *io : ios) {
        // A failing QVERIFY here leaves this helper only: the test is marked as failed, but the
        // calling test carries on with an incomplete selection.
        QTreeWidgetItem *item = itemOf(t, io);
        QVERIFY(item);
        // Select adds to the selection without clearing it, which is what lets several items be
        // picked one after another.
        t->setCurrentItem(item, 0, QItemSelectionModel::Select);
    }
}

// Sends the key straight to the tree. In a candidate tree Insert or Alt+Left makes the selection
// members; in the member tree Delete or Alt+Right takes it out again, and Alt+Up or Alt+Down
// reorders it.
void key(MyTreeWidget *t, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(t, k, modifiers);
}

QDialogButtonBox *buttons(QObject &form)
{
    return form.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

// The click is handled before this returns, so callers can read the form's result and the stored
// object on the next line. The button must exist, as it is used unchecked.
void press(QObject &form, QDialogButtonBox::StandardButton which)
{
    buttons(form)->button(which)->click();
}

// Lists the tabs present in the widget, so a tab the form has taken out for this kind of object
// does not appear.
QStringList tabTexts(QObject &form)
{
    auto *tabs = form.findChild<QTabWidget *>(QStringLiteral("tabMemo"));
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Gives null if no child has both this name and this type. Most callers use the result unchecked,
// so a widget renamed in the form ends the test run and not just one check.
template <typename T>
T *child(QObject &form, const char *name)
{
    return form.findChild<T *>(QLatin1String(name));
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data supplies
// the rows for the test of the same name and is not run as a test itself.
class TestMemoForm : public QObject {
    Q_OBJECT
private slots:
    void newDaliGroup();
    void existingGroupOptions();
    void optionsComeBackAfterSaveAndReopen_data();
    void optionsComeBackAfterSaveAndReopen();
    void hardwareGroupAcrossInterfaces();
    void tabsByKind_data();
    void tabsByKind();
    void membersWrittenInOrder();
    void emptyGroupRefused();
    void dmxGenerationsKeptApart();
    void mixedDmxGroupRefusedBeforeWriting();
    void contextMenuDelete();
    void membersGoBackToTheirTab();
    void sceneGroupPositions();
    void newSceneGroup();
    void zoneOrder();
    void noInstallation();
};

void TestMemoForm::newDaliGroup()
{
    Site site;
    // Three groups of another kind exist first, and the DALI group is then offered as #4: the
    // number in a default name counts groups of all kinds.
    for (int i = 0; i < 3; ++i)
        site.oif.addMemo(QMemoObj::MemoMixed);
    Memo_Form form(nullptr, &site.oif, nullptr, QMemoObj::MemoDali, &site.dialogs);
    // isVisible() is false for children of a hidden window, so the form has to be shown before the
    // visibility checks.
    form.show();
    QCOMPARE(child<QLineEdit>(form, "edMemoName")->text(), QStringLiteral("DALI group #4"));
    QVERIFY(child<QCheckBox>(form, "cbDirectDim")->isVisible());
    QVERIFY(child<QCheckBox>(form, "cbDirectDim")->isChecked());
    QVERIFY(child<QFrame>(form, "frameHwGrpOption")->isVisible());
    QVERIFY(child<QRadioButton>(form, "radHwGrpAuto")->isChecked());
    QVERIFY(child<QRadioButton>(form, "radHwGrpAuto")->isEnabled());
    QCOMPARE(child<QLabel>(form, "lbCurrentHwGroupData")->text(), QStringLiteral(": -"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Modification of the group"));
    QCOMPARE(iosOf(tree(form, "outputTree")).size(), 4);

    // Help opens the DALI group document
    QTemporaryDir docs;
    // The list maps a document key to a file name inside the docs folder. The PDF may stay empty,
    // since the opener installed below only notes its path.
    QFile list(docs.filePath(QStringLiteral("doclist.ini")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("daligroup=dali.pdf\n");
    list.close();
    QFile pdf(docs.filePath(QStringLiteral("dali.pdf")));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    QStringList opened;
    MyDocsHelper::setDocsPathOverride(docs.path());
    MyDocsHelper::setFileOpener([&opened](const QString &path) { opened << path; });
    QPushButton *help = buttons(form)->button(QDialogButtonBox::Help);
    QVERIFY(help);
    help->click();
    // Both overrides are global and the opener refers to the local list, so they are undone before
    // that list goes away. The checks come after this, as a failing one would return early and
    // leave the overrides set for later tests.
    MyDocsHelper::setDocsPathOverride(QString());
    MyDocsHelper::setFileOpener(nullptr);
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened.first().endsWith(QStringLiteral("dali.pdf")));

    select(tree(form, "outputTree"), {site.dali1.at(1)});
    key(tree(form, "outputTree"), Qt::Key_Insert);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // The form was given no group, so Ok creates one, appends it to the installation and hands it
    // out through getMemo().
    QMemoObj *memo = form.getMemo();
    QVERIFY(memo);
    QCOMPARE(site.oif.getMemoList().last(), memo);
    QCOMPARE(memo->getName(), QStringLiteral("DALI group #4"));
    QCOMPARE(memo->getIoList(), QList<QBaseIo *>{site.dali1.at(1)});
    // Automatic hardware grouping is stored as no flag at all: neither AvoidAsHwGroup nor
    // PriorAsHwGroup is set, and DirectDim stands alone.
    QCOMPARE(int(memo->getOptionFlags()), int(QMemoObj::DirectDim));
    QVERIFY(site.oif.isModified());
}

void TestMemoForm::existingGroupOptions()
{
    Site site;
    QMemoObj *dali = site.oif.addMemo(QMemoObj::MemoDali);
    dali->setName(QStringLiteral("Hall"));
    dali->addIo(site.dali1.at(0));
    dali->setOptionFlags(QMemoObj::AvoidAsHwGroup | QMemoObj::DirectDim);
    {
        Memo_Form form(nullptr, &site.oif, dali, QMemoObj::MemoDali, &site.dialogs);
        // Help is offered for the new DALI group tested above, but not when an existing one is
        // edited.
        QVERIFY(!buttons(form)->button(QDialogButtonBox::Help));
        QVERIFY(child<QRadioButton>(form, "radHwGrpNever")->isChecked());
        QVERIFY(child<QCheckBox>(form, "cbDirectDim")->isChecked());
        QCOMPARE(child<QLineEdit>(form, "edMemoName")->text(), QStringLiteral("Hall"));
        QCOMPARE(iosOf(tree(form, "memoTree")), QList<QBaseIo *>{site.dali1.at(0)});
        QVERIFY(!iosOf(tree(form, "outputTree")).contains(site.dali1.at(0)));
        child<QRadioButton>(form, "radHwGrpAlways")->click();
        child<QCheckBox>(form, "cbDirectDim")->click();
        press(form, QDialogButtonBox::Ok);
    }
    // Going from Never to Always swaps AvoidAsHwGroup for PriorAsHwGroup, and the click on the
    // checked box drops DirectDim, so a single flag remains.
    QCOMPARE(int(dali->getOptionFlags()), int(QMemoObj::PriorAsHwGroup));

    // a shutter group keeps its direct dimming bit, although it cannot show it
    QMemoObj *shutters = site.oif.addMemo(QMemoObj::MemoShutters);
    shutters->setOptionFlags(QMemoObj::DirectDim);
    shutters->addIo(site.relay(0));
    Memo_Form form(nullptr, &site.oif, shutters, QMemoObj::MemoShutters, &site.dialogs);
    // Shown so that the two checks below mean something: in a hidden form they would pass whatever
    // the form did.
    form.show();
    QVERIFY(!child<QCheckBox>(form, "cbDirectDim")->isVisible());
    QVERIFY(!child<QFrame>(form, "frameHwGrpOption")->isVisible());
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(int(shutters->getOptionFlags()), int(QMemoObj::DirectDim));
}

void TestMemoForm::optionsComeBackAfterSaveAndReopen_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("hardwareGroup"); // the button chosen, none for a group without the choice
    QTest::addColumn<bool>("direct");
    QTest::newRow("dimmers, direct dimming") << int(QMemoObj::MemoDimmers) << QString() << true;
    QTest::newRow("DALI, never, direct dimming") << int(QMemoObj::MemoDali) << "radHwGrpNever" << true;
    QTest::newRow("DALI, always, not direct") << int(QMemoObj::MemoDali) << "radHwGrpAlways" << false;
}

// What the group editor shows of a group's options, set there, is shown
// again once the installation is saved and opened.
void TestMemoForm::optionsComeBackAfterSaveAndReopen()
{
    QFETCH(int, kind);
    QFETCH(QString, hardwareGroup);
    QFETCH(bool, direct);
    Site site;
    QBaseIo *member = site.dali1.at(0);
    if (kind == QMemoObj::MemoDimmers) {
        // A dimmable group needs a member of its own kind, which the common site lacks, so this
        // row adds a module and takes its first IO.
        QVERIFY(site.oif.CreateModuleItem(QBaseModuleDefs::TypeOjoq01, 0x901, QVersionNumber(46, 0), 0));
        member = site.oif.getModuleList().last()->getIo(0);
    }
    QMemoObj *memo = site.oif.addMemo(QMemoObj::EnumMemoType(kind));
    memo->addIo(member);
    // Starts from the opposite of the wanted state, so that the one click below is a real change.
    // For a row with direct true the box starts unchecked and the click checks it.
    memo->setOptionFlags(direct ? QMemoObj::MemoOptions() : QMemoObj::DirectDim);
    {
        Memo_Form form(nullptr, &site.oif, memo, QMemoObj::EnumMemoType(kind), &site.dialogs);
        if (!hardwareGroup.isEmpty())
            child<QRadioButton>(form, qPrintable(hardwareGroup))->click();
        QCOMPARE(child<QCheckBox>(form, "cbDirectDim")->isChecked(), !direct);
        child<QCheckBox>(form, "cbDirectDim")->click();
        press(form, QDialogButtonBox::Ok);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }
    // The first form is closed by now, so the bytes hold what Ok wrote to the group and not what a
    // widget still shows.
    const QByteArray file = saveOifBytes(site.oif);
    QVERIFY(!file.isEmpty());
    MyOifManager reopened;
    QVERIFY(openOifBytes(reopened, file));
    // Pointers from the first manager mean nothing in the second, so the group is found again by
    // its serial.
    QMemoObj *back = reopened.getMemoBySerial(memo->getSerial());
    QVERIFY(back);
    SilentDialogs dialogs;
    Memo_Form form(nullptr, &reopened, back, back->getMemoType(), &dialogs);
    QCOMPARE(child<QCheckBox>(form, "cbDirectDim")->isChecked(), direct);
    if (!hardwareGroup.isEmpty())
        QVERIFY(child<QRadioButton>(form, qPrintable(hardwareGroup))->isChecked());
}

// A hardware group lives in one interface: members on two force "Never".
void TestMemoForm::hardwareGroupAcrossInterfaces()
{
    Site site;
    QMemoObj *dali = site.oif.addMemo(QMemoObj::MemoDali);
    dali->addIo(site.dali1.at(0));
    dali->addIo(site.dali2.at(0));
    dali->setOptionFlags(QMemoObj::PriorAsHwGroup);
    Memo_Form form(nullptr, &site.oif, dali, QMemoObj::MemoDali, &site.dialogs);
    auto *never = child<QRadioButton>(form, "radHwGrpNever");
    // The stored flag is PriorAsHwGroup, yet Never is shown, and it stays enabled as the one
    // choice left.
    QVERIFY(never->isChecked() && never->isEnabled());
    QVERIFY(!child<QRadioButton>(form, "radHwGrpAuto")->isEnabled());
    QVERIFY(!child<QRadioButton>(form, "radHwGrpAlways")->isEnabled());
    QCOMPARE(never->toolTip(),
             QStringLiteral("Hardware group can not be used with slaves belonging to several interfaces/buses !"));
    MyTreeWidget *members = tree(form, "memoTree");
    select(members, {site.dali2.at(0)});
    key(members, Qt::Key_Delete);
    QCOMPARE(iosOf(members), QList<QBaseIo *>{site.dali1.at(0)});
    // The stored choice comes back as soon as the members share an interface again: the forced
    // Never was not kept as the user's own choice.
    QVERIFY(child<QRadioButton>(form, "radHwGrpAlways")->isChecked());
    QVERIFY(child<QRadioButton>(form, "radHwGrpAuto")->isEnabled());
    QVERIFY(never->toolTip().isEmpty());
    QVERIFY(iosOf(tree(form, "outputTree")).contains(site.dali2.at(0)));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(dali->getIoList(), QList<QBaseIo *>{site.dali1.at(0)});
}

void TestMemoForm::tabsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("name");
    // every installation has its system variables
    QTest::newRow("mixed") << 0 << QStringList{"Outputs", "Variables", "LED indicators"} << "Mixed group #1";
    QTest::newRow("colour LEDs") << 9 << QStringList{"LED indicators"} << "LED group #1";
    QTest::newRow("dimmers") << 2 << QStringList{"Outputs"} << "Dimmable group #1";
    QTest::newRow("other") << 7 << QStringList{"Outputs"} << "Other group #1";
    // An unknown kind is treated like kind 7: same tab, same name and, as checked in the test, no
    // outputs to choose from.
    QTest::newRow("past the kinds") << 20 << QStringList{"Outputs"} << "Other group #1";
}

void TestMemoForm::tabsByKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, tabs);
    QFETCH(QString, name);
    Site site;
    Memo_Form form(nullptr, &site.oif, nullptr, QMemoObj::EnumMemoType(kind), &site.dialogs);
    QCOMPARE(tabTexts(form), tabs);
    QCOMPARE(child<QLineEdit>(form, "edMemoName")->text(), name);
    // The LED tree is read for all kinds, even those without an LED tab. The form must therefore
    // keep the tree alive when it takes the tab away.
    const QList<QBaseIo *> leds = iosOf(tree(form, "ledTree"));
    for (QBaseIo *io : leds)
        QCOMPARE(MyTreeWidget::getIoFamily(io->getTypeIo()), 16);
    if (kind == 9) {
        QVERIFY(!leds.isEmpty());
        for (QBaseIo *io : leds)
            QVERIFY(io->getTypeIo() == QBaseIoDefs::TypeLedIndicatorIo
                    || io->getTypeIo() == QBaseIoDefs::TypeOutputC8Io);
    }
    // These kinds keep the Outputs tab, but nothing in the installation is offered on it.
    if (kind == 7 || kind == 20)
        QVERIFY(iosOf(tree(form, "outputTree")).isEmpty());
}

// The member tree's order is the stored order; Alt+Up and Alt+Down move.
void TestMemoForm::membersWrittenInOrder()
{
    Site site;
    QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoMixed);
    memo->addIo(site.relay(0));
    memo->addIo(site.relay(1));
    memo->addIo(site.relay(2));
    Memo_Form form(nullptr, &site.oif, memo, QMemoObj::MemoMixed, &site.dialogs);
    MyTreeWidget *members = tree(form, "memoTree");
    select(members, {site.relay(2)});
    // Relays 0, 1, 2 become 0, 2, 1 and then 2, 0, 1. The third press finds the item at the top
    // and must neither wrap round nor drop it.
    key(members, Qt::Key_Up, Qt::AltModifier);
    key(members, Qt::Key_Up, Qt::AltModifier);
    key(members, Qt::Key_Up, Qt::AltModifier); // at the top already
    QCOMPARE(iosOf(members), (QList<QBaseIo *>{site.relay(2), site.relay(0), site.relay(1)}));
    select(members, {site.relay(1)});
    key(members, Qt::Key_Down, Qt::AltModifier); // at the bottom already
    select(members, {site.relay(0)});
    key(members, Qt::Key_Right, Qt::AltModifier); // back to the outputs
    MyTreeWidget *outputs = tree(form, "outputTree");
    QVERIFY(iosOf(outputs).contains(site.relay(0)));
    // Members are now 2, 1. The two relays are appended behind them as 3, 0, so the result is 2,
    // 1, 3, 0: added items go to the end and are not sorted in by number.
    select(outputs, {site.relay(3), site.relay(0)});
    key(outputs, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(iosOf(members), (QList<QBaseIo *>{site.relay(2), site.relay(1), site.relay(3), site.relay(0)}));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(memo->getIoList(), (QList<QBaseIo *>{site.relay(2), site.relay(1), site.relay(3), site.relay(0)}));
}

void TestMemoForm::emptyGroupRefused()
{
    Site site;
    Memo_Form form(nullptr, &site.oif, nullptr, QMemoObj::MemoMixed, &site.dialogs);
    // A value that is neither Accepted nor Rejected. If it is still there after Ok, the form was
    // not closed either way.
    form.setResult(-1);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(site.dialogs.shown, QStringList{QStringLiteral("You must add at least one item.")});
    QCOMPARE(form.result(), -1);
    QVERIFY(!form.getMemo());
    QCOMPARE(site.oif.getNumberOfMemo(), 0);
    QVERIFY(!site.oif.isModified());
}

void TestMemoForm::dmxGenerationsKeptApart()
{
    Site site;
    QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoDmx);
    memo->addIo(site.dmxOld);
    Memo_Form form(nullptr, &site.oif, memo, QMemoObj::MemoDmx, &site.dialogs);
    MyTreeWidget *outputs = tree(form, "outputTree");
    // The old output is missing because it is a member already; the new one is still offered
    // although it cannot join this group.
    QCOMPARE(iosOf(outputs), QList<QBaseIo *>{site.dmxNew});
    select(outputs, {site.dmxNew});
    key(outputs, Qt::Key_Insert);
    // Insert is refused at once: the item stays among the candidates and the member tree is
    // unchanged.
    QCOMPARE(iosOf(outputs), QList<QBaseIo *>{site.dmxNew});
    QCOMPARE(iosOf(tree(form, "memoTree")), QList<QBaseIo *>{site.dmxOld});
}

// A group mixing both generations (as an older file may hold one) is
// refused on Ok before anything of it changes.
void TestMemoForm::mixedDmxGroupRefusedBeforeWriting()
{
    Site site;
    QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoDmx);
    memo->setName(QStringLiteral("Stage"));
    memo->addIo(site.dmxOld);
    memo->addIo(site.dmxNew);
    // Creating and filling the group may have set the flag, so it is cleared before the form
    // opens.
    site.oif.setModified(false);
    Memo_Form form(nullptr, &site.oif, memo, QMemoObj::MemoDmx, &site.dialogs);
    child<QLineEdit>(form, "edMemoName")->setText(QStringLiteral("Renamed"));
    MyTreeWidget *members = tree(form, "memoTree");
    select(members, {site.dmxNew});
    // Together with the new name this leaves two pending edits in the form. A refused Ok must
    // write neither of them.
    key(members, Qt::Key_Up, Qt::AltModifier);
    form.setResult(-1);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(site.dialogs.shown,
             QStringList{QStringLiteral("Mixed DMX groups (containing OKYB01 outputs and OKYB02 outputs) are not "
                                        "allowed.")});
    QCOMPARE(form.result(), -1);
    QCOMPARE(memo->getName(), QStringLiteral("Stage"));
    QCOMPARE(memo->getIoList(), (QList<QBaseIo *>{site.dmxOld, site.dmxNew}));
    QCOMPARE(site.oif.getNumberOfMemo(), 1);
    QVERIFY(!site.oif.isModified());
    // taking one generation out lets it through
    select(members, {site.dmxOld});
    key(members, Qt::Key_Delete);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(memo->getIoList(), QList<QBaseIo *>{site.dmxNew});
    QCOMPARE(memo->getName(), QStringLiteral("Renamed"));
}

void TestMemoForm::contextMenuDelete()
{
    Site site;
    QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoMixed);
    memo->addIo(site.relay(0));
    memo->addIo(site.relay(1));
    Memo_Form form(nullptr, &site.oif, memo, QMemoObj::MemoMixed, &site.dialogs);
    form.show();
    // The menu is asked for at a point computed from the item's place on screen, so the window has
    // to be laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    MyTreeWidget *members = tree(form, "memoTree");
    QStringList offered;
    // Replaces the blocking menu. It notes the texts offered, triggers the first action if there
    // is one and returns it, as a user's choice would.
    form.execMenu = [&offered](QMenu *menu, const QPoint &) -> QAction * {
        offered.clear();
        for (QAction *action : menu->actions())
            offered << action->text();
        QAction *chosen = menu->actions().value(0);
        if (chosen)
            chosen->trigger();
        return chosen;
    };
    select(members, {site.relay(1)});
    const QPoint onItem = members->visualItemRect(itemOf(members, site.relay(1))).center();
    emit members->customContextMenuRequested(onItem);
    QCOMPARE(offered, QStringList{"Delete"});
    QCOMPARE(iosOf(members), QList<QBaseIo *>{site.relay(0)});
    // A point near the bottom of the view, below the last item. The list still holds "Delete" from
    // the first request, so it can only be empty if the handler ran again with a menu without
    // actions.
    emit members->customContextMenuRequested(QPoint(5, members->viewport()->height() - 2));
    QVERIFY(offered.isEmpty());
    QCOMPARE(iosOf(members), QList<QBaseIo *>{site.relay(0)});
}

// Members taken out go back to the tab of their kind, whether by key or by
// a drop on a tab; a drop from elsewhere changes nothing.
void TestMemoForm::membersGoBackToTheirTab()
{
    Site site;
    // Position 1 is the push button module that Site creates second. The local name hides the
    // buttons() helper within this test.
    QBaseModule *buttons = site.oif.getModuleList().value(1);
    QList<QBaseIo *> leds;
    for (int i = 0; i < buttons->getIoCount(); ++i)
        if (buttons->getIo(i)->getTypeIo() == QBaseIoDefs::TypeLedIndicatorIo)
            leds << buttons->getIo(i);
    QVERIFY(leds.size() >= 2);
    QMemoObj *memo = site.oif.addMemo(QMemoObj::MemoMixed);
    memo->addIoList({site.relay(0), leds.at(0), leds.at(1)});
    Memo_Form form(nullptr, &site.oif, memo, QMemoObj::MemoMixed, &site.dialogs);
    MyTreeWidget *members = tree(form, "memoTree");
    MyTreeWidget *outputs = tree(form, "outputTree");
    MyTreeWidget *ledTree = tree(form, "ledTree");
    QVERIFY(!iosOf(ledTree).contains(leds.at(0)));
    // One selection with members of two kinds: a single Delete has to send the relay to one tree
    // and the LED to another.
    select(members, {site.relay(0), leds.at(0)});
    key(members, Qt::Key_Delete);
    QVERIFY(iosOf(outputs).contains(site.relay(0)));
    QVERIFY(iosOf(ledTree).contains(leds.at(0)));
    QCOMPARE(iosOf(members), QList<QBaseIo *>{leds.at(1)});
    // a drop from a candidate tree onto another tab does nothing
    select(outputs, {site.relay(1)});
    // The item's own tree tells the form where the drag began. This one comes from the output tree
    // and is ignored; the same call further down, with an item of the member tree, moves it.
    form.cb_ledTreeDropDrag(nullptr, itemOf(outputs, site.relay(1)), nullptr);
    QVERIFY(iosOf(outputs).contains(site.relay(1)));
    select(members, {leds.at(1)});
    form.cb_ledTreeDropDrag(nullptr, itemOf(members, leds.at(1)), nullptr);
    QVERIFY(iosOf(members).isEmpty());
    QVERIFY(iosOf(ledTree).contains(leds.at(1)));
    // the variables tab takes system variables back
    MyTreeWidget *variables = tree(form, "variableTree");
    // Counted before anything moves, so that the last check proves the variable came back once,
    // neither lost nor doubled.
    const int offered = variables->topLevelItemCount();
    QVERIFY(offered > 0);
    variables->clearSelection();
    variables->setCurrentItem(variables->topLevelItem(0));
    key(variables, Qt::Key_Insert);
    QCOMPARE(members->topLevelItemCount(), 1);
    select(members, iosOf(members));
    key(members, Qt::Key_Right, Qt::AltModifier);
    QVERIFY(members->topLevelItemCount() == 0);
    QCOMPARE(variables->topLevelItemCount(), offered);
}

// Members that stay keep their positions; every scene loses the data of the
// removed positions and gains data for the added IO.
void TestMemoForm::sceneGroupPositions()
{
    Site site;
    auto *group = new QAmbGroupObj;
    site.oif.appendAmbGroup(group);
    for (int i = 0; i < 5; ++i)
        group->addIo(site.relay(i));
    QList<QAmbScene *> scenes{group->addNewScene(), group->addNewScene()};
    // Position i gets action 10 + i, so a value read later tells which position it came from.
    for (QAmbScene *scene : scenes)
        for (int i = 0; i < 5; ++i)
            scene->getSceneItemData(i)->setAction(quint8(10 + i));
    Memo_Form form(nullptr, &site.oif, group, &site.dialogs);
    QCOMPARE(form.windowTitle(), QStringLiteral("Modification of the atmosphere"));
    MyTreeWidget *members = tree(form, "memoTree");
    QVERIFY(!members->dragEnabled());
    select(members, {site.relay(1), site.relay(3)});
    key(members, Qt::Key_Delete);
    select(members, {site.relay(4)});
    // Puts relay 4 ahead of relay 2 in the tree only. Scene data is tied to positions, so the
    // stored order below remains 0, 2, 4, with the added relay 6 at the end.
    key(members, Qt::Key_Up, Qt::AltModifier); // order in the tree is not stored
    select(tree(form, "outputTree"), {site.relay(6)});
    key(tree(form, "outputTree"), Qt::Key_Insert);
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(group->getIoList(), (QList<QBaseIo *>{site.relay(0), site.relay(2), site.relay(4), site.relay(6)}));
    for (QAmbScene *scene : scenes) {
        QCOMPARE(scene->getNumberOfSceneItem(), 4);
        // Dropping positions 1 and 3 from 10, 11, 12, 13, 14 leaves 10, 12, 14. The fourth item
        // belongs to relay 6 and is new; its action is not checked.
        QCOMPARE(int(scene->getSceneItemData(0)->getAction()), 10);
        QCOMPARE(int(scene->getSceneItemData(1)->getAction()), 12);
        QCOMPARE(int(scene->getSceneItemData(2)->getAction()), 14);
    }
}

void TestMemoForm::newSceneGroup()
{
    Site site;
    site.oif.appendAmbGroup(new QAmbGroupObj);
    site.oif.appendAmbGroup(new QAmbGroupObj);
    // The cast picks the constructor for scene groups: a bare nullptr would fit the one for zones
    // just as well.
    Memo_Form form(nullptr, &site.oif, static_cast<QAmbGroupObj *>(nullptr), &site.dialogs);
    QCOMPARE(child<QLineEdit>(form, "edMemoName")->text(), QStringLiteral("Atmosphere #3"));
    // Scene groups offer no Variables tab, unlike a mixed group.
    QCOMPARE(tabTexts(form), (QStringList{"Outputs", "LED indicators"}));
    QVERIFY(!iosOf(tree(form, "ledTree")).isEmpty());
    // a member removed and inserted again is new
    select(tree(form, "outputTree"), {site.relay(0)});
    key(tree(form, "outputTree"), Qt::Key_Insert);
    press(form, QDialogButtonBox::Ok);
    QVERIFY(form.getAmbGroup());
    QCOMPARE(site.oif.getAmbGroupList().size(), 3);
    QCOMPARE(site.oif.getAmbGroupList().last(), form.getAmbGroup());
    QCOMPARE(form.getAmbGroup()->getIoList(), QList<QBaseIo *>{site.relay(0)});
    QCOMPARE(form.getAmbGroup()->getName(), QStringLiteral("Atmosphere #3"));
}

void TestMemoForm::zoneOrder()
{
    Site site;
    QVERIFY(site.sensors.size() >= 2);
    QZoneObj *other = site.oif.addZone();
    other->addTempIo(site.sensors.at(0));
    QZoneObj *zone = site.oif.addZone();
    zone->addTempIo(site.sensors.at(1));
    Memo_Form form(nullptr, &site.oif, zone, &site.dialogs);
    QCOMPARE(form.windowTitle(), QStringLiteral("Modification of the zone"));
    QCOMPARE(tabTexts(form), QStringList{"Temperature sensors"});
    MyTreeWidget *sensors = tree(form, "outputTree");
    // a sensor of another zone is offered too
    QVERIFY(iosOf(sensors).contains(site.sensors.at(0)));
    // The sensor is appended behind the zone's own one, giving 1, 0. Alt+Up then turns this into
    // 0, 1, the order stored on Ok: zones keep the tree's order, unlike scene groups.
    select(sensors, {site.sensors.at(0)});
    key(sensors, Qt::Key_Insert);
    MyTreeWidget *members = tree(form, "memoTree");
    select(members, {site.sensors.at(0)});
    key(members, Qt::Key_Up, Qt::AltModifier);
    child<QLineEdit>(form, "edMemoName")->setText(QStringLiteral("Upstairs"));
    press(form, QDialogButtonBox::Ok);
    QCOMPARE(zone->getTempIoList(), (QList<QBaseIo *>{site.sensors.at(0), site.sensors.at(1)}));
    QCOMPARE(zone->getName(), QStringLiteral("Upstairs"));
    // A sensor may belong to several zones: adding it here does not take it from the other one.
    QCOMPARE(other->getTempIoList(), QList<QBaseIo *>{site.sensors.at(0)});

    Memo_Form fresh(nullptr, &site.oif, static_cast<QZoneObj *>(nullptr), &site.dialogs);
    QCOMPARE(child<QLineEdit>(fresh, "edMemoName")->text(), QStringLiteral("Zone #3"));
    press(fresh, QDialogButtonBox::Cancel);
    // The suggested name counts the two existing zones, but a new zone is not added before Ok, so
    // Cancel leaves two.
    QCOMPARE(site.oif.getZoneList().size(), 2);
}

void TestMemoForm::noInstallation()
{
    SilentDialogs dialogs;
    Memo_Form form(nullptr, nullptr, nullptr, QMemoObj::MemoMixed, &dialogs);
    // The message is given while the form is being constructed, before it is shown.
    QCOMPARE(dialogs.shown, QStringList{QStringLiteral("Please open a communication port")});
    form.show();
    // Polls while events are processed, because the form may close itself only after show() has
    // returned.
    QTRY_VERIFY(!form.isVisible());
}

// Supplies main() with the application object that widgets need.
QTEST_MAIN(TestMemoForm)
#include "tst_memoform.moc"
