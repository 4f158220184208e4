// Context menus of the trees, DMX slaves, renaming, adding modules and the
// regional preferences.
#include "oiftestaccess.h"
#include "ui_mainwindow.h"
#include "treefixture.h"

#include "AmbianceObj/qambgroupobj.h"
#include "AmbianceObj/qambscene.h"
#include "IoObj/qhorlobj.h"
#include "globalclass/myroomobject.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qzoneobj.h"
#include "IoObj/myxwio.h"
#include "IoObj/qdaliio.h"
#include "IoObj/qdmxio.h"
#include "ModuleObj/myjoqew01module.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qintdalimodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "globalclass/qnodedata.h"
#include "logcapture.h"
#include "utils.h"

namespace {

// A window shown on the screen, its boxes answered and its log captured.
struct ShownWindow {
    // Declaration order matters here: members are destroyed in reverse, so the window goes before
    // the dialogs it holds a pointer to, and the log outlives both.
    LogCapture log;
    TreeDialogs dialogs;
    MainWindow window{nullptr, &dialogs};
    bool exposed()
    {
        // The window has to be shown before the wait, and tests check the result because a menu is
        // opened at a position inside a tree that is laid out on the screen.
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
};

// A trailing '-' marks a greyed entry in the texts that openMenu returns. One such mark is dropped
// and order and count stay as they were: {"Edit", "Test mode-"} becomes {"Edit", "Test mode"}. An
// entry whose own text ended in '-' would be taken for a greyed one.
QStringList withoutMarks(const QStringList &texts)
{
    QStringList out;
    for (QString t : texts)
        out << (t.endsWith('-') ? t.chopped(1) : t);
    return out;
}

// The counterpart of withoutMarks: keeps the marked entries alone, already stripped, so that they
// can be looked up by their plain text. {"Edit", "Test mode-"} gives {"Test mode"}; a menu with
// nothing greyed gives an empty list.
QStringList greyed(const QStringList &texts)
{
    QStringList out;
    for (const QString &t : texts)
        if (t.endsWith('-'))
            out << t.chopped(1);
    return out;
}

// Returns the first clock that reports itself as the system clock, or null when the installation
// holds none. The pointer stays the installation's; callers use it as a key to find the tree node.
QHorlObj *systemClock(MyOifManager *oif)
{
    for (QHorlObj *clock : oif->getHorlObjList())
        if (clock->isSystemClock())
            return clock;
    return nullptr;
}

// Gives a module of the fixture another module type, as a file of a newer
// program would name a module this one does not know.
struct ModuleTypeSetter : QBaseModule {
    // Naming the member through the derived struct lets it be reached even when it is protected,
    // while the pointer formed still applies to the base class. It therefore works on a module
    // that is not a ModuleTypeSetter, and no object of this struct is ever needed.
    static void set(QBaseModule *module, QBaseModuleDefs::ModuleType type)
    {
        (module->*(&ModuleTypeSetter::setModuleType))(type);
    }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in "_data" supplies the rows for the
// slot of the same name. The tests replace user input in two ways: TreeDialogs gives queued
// answers and records what was shown, and the function members of window.treeEditors stand in for
// editors, menus and search tabs. Answers and hooks must be set before the call that needs them,
// since the dialogs are answered inside that call.
class TestTreeMenus : public QObject {
    Q_OBJECT
    QScopedPointer<QTemporaryDir> m_home;

private slots:
    // Qt Test calls init before each test function and before each data row, so a row never sees
    // files left by the row before it. It has to finish before a test constructs its MainWindow.
    void init()
    {
        // The new directory is created before the old one is deleted, and deleting a QTemporaryDir
        // removes its contents from the disk.
        m_home.reset(new QTemporaryDir);
        prepareTreeHome(*m_home);
    }

    // Which entries a node offers, and which of them are greyed out by the
    // node's own state (entries of dialogs missing from a build are greyed
    // too; only the texts are compared for those).
    void menuOfNode_data()
    {
        // "tree" is "in" or "out", and anything else means the room tree. "node" is a key that
        // menuOfNode translates into a tree item, so a new key needs a branch there too.
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("mustBeGreyed");
        // An empty list means that nothing is demanded about greying, not that every entry must be
        // enabled.
        const QStringList none;
        QTest::newRow("relay output") << "out" << "relay"
                                      << QStringList{"Rename", "Edit", "Search", "Search module"} << none;
        QTest::newRow("DMX module") << "out" << "dmx"
                                    << QStringList{"Rename", "Add a DMX slave", "Search module"} << none;
        // The slave of this row does not come from the fixture: menuOfNode adds it with
        // addDmxSlave before drawing the trees.
        QTest::newRow("DMX slave") << "out" << "slave"
                                   << QStringList{"Rename", "Edit", "Search", "Search module", "Remove", "Test mode"}
                                   << QStringList{"Test mode"};
        QTest::newRow("GSM module") << "out" << "gsm" << QStringList{"Rename", "Edit", "Search", "Contacts"} << none;
        QTest::newRow("push button") << "in" << "button"
                                     << QStringList{"Rename", "Edit", "Search", "Search module"} << none;
        QTest::newRow("GSM module, inputs") << "in" << "gsm" << QStringList{"Rename", "Edit", "Search", "Contacts"}
                                            << none;
        // The system clock keeps all the entries of its menu, but the two that would change or
        // remove it must be greyed.
        QTest::newRow("system clock") << "in" << "sysclock" << QStringList{"Rename", "Edit", "Delete"}
                                      << QStringList{"Rename", "Delete"};
        QTest::newRow("clocks title") << "in" << "clocks"
                                      << QStringList{"Add a clock", "Add a sunrise clock", "Add a sunset clock",
                                                     "Add a startup clock"}
                                      << none;
        QTest::newRow("link") << "in" << "link" << QStringList{"Edit", "Delete"} << none;
        // menuOfNode gives the atmosphere one scene, and that scene is the state in which its
        // deletion must be greyed.
        QTest::newRow("atmosphere with a scene") << "out" << "atmosphere"
                                                 << QStringList{"Rename", "Edit", "Search", "Add a scene",
                                                                "Delete atmosphere"}
                                                 << QStringList{"Delete atmosphere"};
        QTest::newRow("scene") << "out" << "scene" << QStringList{"Rename", "Edit", "Search", "Delete scene"} << none;
        QTest::newRow("following group") << "out" << "following"
                                         << QStringList{"Search", "Delete", "Convert to Mixed group"} << none;
        QTest::newRow("system variable") << "out" << "varsys" << QStringList{"Search"} << none;
        // group entries follow the module types present, not the IOs
        QTest::newRow("groups title, no DMX slave")
            << "out" << "groups"
            << QStringList{"Add: Mixed group", "Add: Group of shutters", "Add: Group of dimmers",
                           "Add: Group of audio outputs", "Add: Group of OWEJ01's", "Add: Group of DMX slaves",
                           "Add: Group of video outputs", "Add: Group of color LEDs", "Add: Group of fan outputs",
                           "Add: Group of DALI slaves", "Add: Group of OXW drivers", "Add: Group of RGBW outputs"}
            << QStringList{"Add: Group of DALI slaves", "Add: Group of OXW drivers"};
        // "(no menu)" is the single text expected from openMenu when the node brings up no menu at
        // all.
        QTest::newRow("inputs title") << "in" << "title22" << QStringList{"(no menu)"} << none;
        // The key "empty" matches no branch in menuOfNode, so the item stays null and the menu is
        // asked for on the free area of the tree.
        QTest::newRow("room tree, empty space") << "room" << "empty" << QStringList{"Add a floor/room"} << none;
        QTest::newRow("house") << "room" << "house" << QStringList{"Rename", "Add a floor/room"} << none;
    }
    // Builds the same installation for the rows, with one object of each kind they name, then
    // finds the item for the row's key and compares its menu. Only the DMX slave depends on the
    // row.
    void menuOfNode()
    {
        QFETCH(QString, tree);
        QFETCH(QString, node);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, mustBeGreyed);
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        // The groups row runs without a slave, which shows that "Add: Group of DMX slaves" is
        // offered because the module is present, even though it has no slave yet.
        if (node != "groups")
            window.addDmxSlave(f.dmx);
        QBaseLink *link = TreeFixture::link(window, f.button(), f.relayOutput());
        // The scene is made after the atmosphere has joined the installation. Both pointers are
        // kept, because they are the keys for finding the two nodes later.
        auto *atmosphere = new QAmbGroupObj;
        oif->appendAmbGroup(atmosphere);
        QAmbScene *scene = atmosphere->addNewScene();
        // The group has output 2 as its member, while output 3 is set to follow the group. The two
        // roles are given to different outputs, and neither is output 0, which the "relay" row
        // looks up.
        auto *following = new QMemoObj(QMemoObj::EnumMemoType(5));
        following->addIo(f.relayOutput(2));
        oif->appendMemo(following);
        f.relayOutput(3)->setFollowedMemo(following);
        // The atmosphere, the scene and the group were put straight into the installation's data,
        // so the trees are drawn again before any item is searched. Items found earlier could be
        // gone after this call.
        window.drawTrees();
        Ui::MainWindow *ui = window.form();
        MyTreeWidget *t = tree == "in" ? ui->inputTree : tree == "out" ? ui->outputTree : ui->roomTree;
        QTreeWidgetItem *item = nullptr;
        // The number passed to findItemByNodeType is the kind of node, and the pointer tells which
        // object of that kind. The same object may sit in two trees, as the GSM module does, so
        // the tree chosen above matters as well. A key without a branch leaves the item null. A
        // group is searched as type 6 first and then as type 5.
        if (node == "relay")
            item = t->findItemByNodeType(4, f.relayOutput());
        else if (node == "dmx")
            item = t->findItemByNodeType(2, f.dmx);
        else if (node == "slave")
            item = t->findItemByNodeType(4, f.dmx->getIo(0));
        else if (node == "gsm")
            item = t->findItemByNodeType(2, f.gsm);
        else if (node == "button")
            item = t->findItemByNodeType(3, f.button());
        else if (node == "sysclock")
            item = t->findItemByNodeType(16, systemClock(window.installation()));
        else if (node == "clocks")
            item = window.titleItem(t, 26);
        else if (node == "link")
            item = t->findItemByNodeType(17, link);
        else if (node == "house")
            item = t->topLevelItem(0);
        else if (node == "atmosphere")
            item = t->findItemByNodeType(14, atmosphere);
        else if (node == "scene")
            item = t->findItemByNodeType(13, scene);
        else if (node == "following")
            item = t->findItemByNodeType(6, following) ? t->findItemByNodeType(6, following)
                                                       : t->findItemByNodeType(5, following);
        else if (node == "varsys")
            item = t->findItemByNodeType(31, oif->getVarSysList().value(0));
        else if (node == "groups")
            item = window.titleItem(t, 24);
        else if (node == "title22")
            item = window.titleItem(t, 22);
        // A null item is legal for the "empty" row alone; elsewhere it means that the node was not
        // drawn or that the key is misspelt.
        QVERIFY(item || node == "empty");
        // Several selected items bring up the menu of a multiple selection instead, so nothing may
        // stay selected from the drawing.
        t->clearSelection();
        // No entry is named, so this call just collects the texts of the menu.
        const QStringList shown = openMenu(window, t, item);
        // The whole list is compared, so an extra, missing or moved entry fails the row. The marks
        // are removed first because greying may also come from the build.
        QCOMPARE(withoutMarks(shown), entries);
        // The check goes one way: the listed entries must be greyed, while further greyed ones are
        // accepted. For the slave, "Test mode" has to be greyed whatever the state of "Edit".
        for (const QString &entry : mustBeGreyed)
            QVERIFY2(greyed(shown).contains(entry), qPrintable(entry));
    }

    // Entries that create something carry no node; the others carry the
    // clicked node itself.
    void entriesCarryTheClickedNode()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        MyTreeWidget *in = window.form()->inputTree;
        QTreeWidgetItem *item = in->findItemByNodeType(3, f.button());
        QList<QVariant> data;
        // The hook takes the place of showing the menu. It reads the data while the actions still
        // exist and returns null, as if the user had closed the menu, so no entry is carried out.
        window.treeEditors.execMenu = [&](QMenu *menu, const QPoint &) -> QAction * {
            for (QAction *a : menu->actions())
                data << a->data();
            return nullptr;
        };
        // The slot takes a position in the tree's viewport, as visualItemRect gives it, so the
        // item has to be scrolled into view before its centre can be used.
        in->scrollToItem(item);
        window.on_inputTree_customContextMenuRequested(in->visualItemRect(item).center());
        // Without this check, a menu that never opened would leave the list empty and the loop
        // below would pass without comparing anything.
        QVERIFY(!data.isEmpty());
        // The pointers are compared, so an entry must carry the node data of the clicked item
        // itself and not another one with equal contents.
        for (const QVariant &v : data)
            QCOMPARE(v.value<QNodeData *>(), MyTreeWidget::nodeData(item));
        // The hook appends to this list, so the first menu's data has to go before the second menu
        // is counted.
        data.clear();
        QTreeWidgetItem *periodics = window.titleItem(in, 30);
        QVERIFY(periodics);
        in->scrollToItem(periodics);
        window.on_inputTree_customContextMenuRequested(in->visualItemRect(periodics).center());
        // The title's single entry creates an object, so its action holds an invalid QVariant,
        // which is what an action has when no data was ever set.
        QCOMPARE(data.size(), 1);
        QVERIFY(!data.first().isValid());
    }

    // A DMX module of the first model holds eight slaves: a ninth is refused
    // with a message and the module keeps the eight it has.
    void fullDmxModuleRefusesASlave()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        int dialogsRun = 0;
        // The comma expression counts the call and then returns true, which stands for an accepted
        // dialog.
        window.treeEditors.dmxSlaveEditor = [&](MainWindow *, QDmxIo *) { return ++dialogsRun, true; };
        MyTreeWidget *out = window.form()->outputTree;
        // The menu is read before its entry adds a slave, so the passes see 0 to 7 slaves, and the
        // entry must still be enabled with seven. The module's item is searched again each time,
        // because adding a slave may have rebuilt the tree.
        for (int i = 0; i < 8; ++i) {
            const QStringList shown = openMenu(window, out, out->findItemByNodeType(2, f.dmx), "Add a DMX slave");
            QVERIFY(!greyed(shown).contains("Add a DMX slave"));
        }
        QCOMPARE(f.dmx->getIoCount(), 8);
        QCOMPARE(dialogsRun, 8);
        QVERIFY(window.isModified());
        // With eight slaves the entry is greyed. The limit is then tried a second time by calling
        // addDmxSlave directly, which shows that the function refuses by itself and does not rely
        // on the menu.
        const QStringList shown = openMenu(window, out, out->findItemByNodeType(2, f.dmx), "Add a DMX slave");
        QVERIFY(greyed(shown).contains("Add a DMX slave"));
        window.addDmxSlave(f.dmx);
        QCOMPARE(f.dmx->getIoCount(), 8);
        // The count stays at 8, so the refusal comes before the editor would be opened.
        QCOMPARE(dialogsRun, 8);
        // Boxes are recorded as "title|text". The list holds exactly one, so the message comes
        // from the direct call and the greyed entry added none.
        QCOMPARE(dialogs.shown, QStringList{"Add a DMX slave|This module already has its 8 DMX slaves."});
    }

    // An editor that returns false stands for Cancel: the module must end with no slave and the
    // installation must stay unmodified. No menu is opened here, so the window is not shown.
    void cancelledDmxSlaveLeavesTheModule()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        window.treeEditors.dmxSlaveEditor = [](MainWindow *, QDmxIo *) { return false; };
        window.addDmxSlave(f.dmx);
        QCOMPARE(f.dmx->getIoCount(), 0);
        QVERIFY(!window.isModified());
    }

    // The menu of a module's node in the output tree, model by model; the
    // test entry of the Modbus interface waits for a connected bus.
    void menuOfModuleNode_data()
    {
        // The module type is given as its number and cast to the enum in the test. The order of
        // the entries counts, since the full list is compared.
        QTest::addColumn<int>("moduleType");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("OHYX01") << 20 << QStringList{"Rename", "Edit", "Search", "Contacts"};
        QTest::newRow("OKYB01") << 52 << QStringList{"Rename", "Add a DMX slave", "Search module"};
        QTest::newRow("OVOXAL01") << 53 << QStringList{"Edit"};
        QTest::newRow("OWOSKEFA01") << 63 << QStringList{"Rename", "Edit", "Search module"};
        QTest::newRow("OKYB02") << 74 << QStringList{"Rename", "Add a DMX slave", "Search module"};
        QTest::newRow("OHUV02") << 82 << QStringList{"Rename", "Edit"};
        QTest::newRow("OHUV03") << 83 << QStringList{"Rename", "Edit"};
        QTest::newRow("OHUV04") << 84 << QStringList{"Rename", "Edit"};
        QTest::newRow("OJOQEW01") << 90 << QStringList{"Rename", "Edit", "Search module"};
        QTest::newRow("OJYW02") << 93 << QStringList{"Rename", "Edit"};
        // This row is the one that lists "Test mode", which makes menuOfModuleNode also demand
        // that the entry be greyed.
        QTest::newRow("OVOXAL02") << 97 << QStringList{"Rename", "Edit", "Search module", "Test mode"};
    }
    void menuOfModuleNode()
    {
        QFETCH(int, moduleType);
        QFETCH(QStringList, entries);
        ShownWindow shown;
        QVERIFY(shown.exposed());
        MainWindow &window = shown.window;
        MyOifManager *oif = window.installation();
        // No fixture is built here: the module under test is added directly. The result is
        // verified first, because last() on an empty list is not allowed.
        QVERIFY(oif->CreateModuleItem(QBaseModuleDefs::ModuleType(moduleType), 0x31, QVersionNumber(3), 0));
        // This relies on a new module being appended at the end of the list.
        QBaseModule *module = oif->getModuleList().last();
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *item = out->findItemByNodeType(2, module);
        QVERIFY(item);
        // Here the marks are kept in the variable and removed only for the comparison, because the
        // check of "Test mode-" needs them.
        const QStringList menu = openMenu(window, out, item);
        QCOMPARE(withoutMarks(menu), entries);
        // the live test cannot start without the bus
        if (entries.contains("Test mode"))
            QVERIFY(menu.contains("Test mode-"));
    }

    // Several outputs of one class selected together offer, after the mixed
    // group, the group of the kind their class makes.
    void groupOfferedForASelection_data()
    {
        // "ioType" is compared with the number that getTypeIo returns. An empty group name means
        // that the mixed group must be the only entry.
        QTest::addColumn<int>("ioType");
        QTest::addColumn<QString>("groupName");
        const QList<QPair<int, const char *>> rows = {
            {3, "Group of dimmers"},       {6, "Group of shutters"},      {10, "Group of color LEDs"},
            {12, "Group of OWEJ01's"},     {13, "Group of fan outputs"},  {15, "Group of color LEDs"},
            {18, "Group of audio outputs"}, {25, "Group of DMX slaves"},  {29, "Group of DALI slaves"},
            {31, "Group of video outputs"}, {42, "Group of OXW drivers"}, {46, "Group of RGBW outputs"},
            // a relay output makes no group of its own
            {1, ""},
        };
        // The number serves as the row's tag, so a failure reads for instance as row "25".
        for (const auto &row : rows)
            QTest::newRow(qPrintable(QString::number(row.first))) << row.first << QString::fromLatin1(row.second);
    }
    // Fills an installation with two modules of each known model, picks the first two outputs of
    // the row's type from the drawn tree, and checks the menu for that pair.
    void groupOfferedForASelection()
    {
        QFETCH(int, ioType);
        QFETCH(QString, groupName);
        ShownWindow shownWindow;
        QVERIFY(shownWindow.exposed());
        MainWindow &window = shownWindow.window;
        MyOifManager *oif = window.installation();
        // two modules of every model, with the outputs some of them hold
        // only once added
        quint32 number = 1;
        // Codes without a module class are passed over. Two rounds are needed because a model may
        // have just one output of a type, and a selection takes two. The running number gives
        // every module a serial of its own.
        for (int round = 0; round < 2; ++round)
            for (int code = 0; code < 256; ++code)
                if (QModuleClassTable::hasModuleClass(QBaseModuleDefs::ModuleType(code)))
                    oif->CreateModuleItem(QBaseModuleDefs::ModuleType(code), number++, QVersionNumber(3), 0);
        // Modules of these three kinds get one output each by hand. With two modules of a kind
        // this again makes a pair.
        for (QBaseModule *module : oif->getModuleList()) {
            if (auto *dali = dynamic_cast<QIntDaliModule *>(module)) {
                MyOifManagerTestAccess::addDaliIo(*dali, QBaseIo::make<QDaliIo>(dali, 0));
            } else if (auto *dmx = dynamic_cast<QDmxModule *>(module)) {
                auto *slave = QBaseIo::make<QDmxIo>(dmx, 0);
                // The channel type is set before the slave joins its module, so the module
                // receives it with its channels already chosen.
                MyOifManagerTestAccess::setChannelsForType(*slave, MyOvEnum::DMX_IO_RGB);
                MyOifManagerTestAccess::addDmxIo(*dmx, slave);
            } else if (auto *driver = dynamic_cast<MyJoqew01Module *>(module)) {
                auto *device = QBaseIo::make<MyXwIo>(driver, 0);
                // The counter carries on from the module serials, so the devices differ from each
                // other. It stays far below 24 bits, at a little over 512 at most, and therefore
                // never reaches the fixed top byte.
                device->setSerial(0x51000000 | number++);
                MyOifManagerTestAccess::addIo(*driver, device);
            }
        }
        // The outputs were added to the modules' data, so they have no items until the trees are
        // drawn.
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        QList<QTreeWidgetItem *> picked;
        // Walks the whole tree in display order and stops at two hits. Items may have no node
        // data, and the pointer is filled in by getData, so the order of the tests in the
        // condition must stay: io is read last.
        for (QTreeWidgetItemIterator it(out); *it && picked.size() < 2; ++it) {
            QNodeData *node = MyTreeWidget::nodeData(*it);
            QBaseIo *io = nullptr;
            if (node && node->getNodeType() == 4 && node->getData(&io) && int(io->getTypeIo()) == ioType)
                picked << *it;
        }
        // A type that the tree cannot show twice skips its row instead of failing it; the other
        // rows still run.
        if (picked.size() < 2)
            QSKIP("the output tree shows fewer than two outputs of this class");
        // Starting from an empty selection makes sure that exactly the two picked outputs are
        // selected when the menu opens.
        out->clearSelection();
        for (QTreeWidgetItem *item : picked)
            item->setSelected(true);
        const QStringList shown = withoutMarks(openMenu(window, out, picked.first()));
        // The mixed group comes first and the type's own group second. Type 6 thus expects
        // "Create: Mixed group" and "Create: Group of shutters", type 1 just the first.
        QStringList expected{"Create: Mixed group"};
        if (!groupName.isEmpty())
            expected << "Create: " + groupName;
        QCOMPARE(shown, expected);
    }

    // Two outputs of one kind can form a group of that kind; a group is
    // named after the count of groups, and the selection becomes its members.
    void groupFromASelection()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        // Three groups exist beforehand so that the number in the new name can be told apart from
        // a constant: the fourth must be called "Group #4".
        for (int i = 0; i < 3; ++i)
            window.installation()->addMemo(QMemoObj::EnumMemoType(0));
        // Adding groups may mark the installation as changed. The flag is cleared so that the
        // check at the end of this part speaks for the menu entry alone.
        window.installation()->setModified(false);
        window.drawTrees();
        // The runner is set on the ObjectEditors class and not on this window, and it has to be in
        // place before an entry opens an editor. It answers with OK and is given no step to
        // perform in the dialog.
        ObjectEditors::setDialogRunner(answerEditor(nullptr, QDialogButtonBox::Ok));
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *a = out->findItemByNodeType(4, f.relayOutput(0));
        QTreeWidgetItem *b = out->findItemByNodeType(4, f.relayOutput(1));
        QVERIFY(a && b);
        out->clearSelection();
        a->setSelected(true);
        b->setSelected(true);
        // This call both returns the texts and carries out the named entry. For relay outputs the
        // mixed group is the whole menu, in line with the row for type 1 above.
        const QStringList shown = openMenu(window, out, a, "Create: Mixed group");
        QCOMPARE(withoutMarks(shown), QStringList{"Create: Mixed group"});
        QCOMPARE(window.installation()->getNumberOfMemo(), 4);
        QMemoObj *memo = window.installation()->getMemoList().last();
        QCOMPARE(memo->getName(), QString("Group #4"));
        // The lists are compared in order, so the members must be outputs 0 and 1 in that sequence
        // and nothing else.
        QCOMPARE(memo->getIoList(), (QList<QBaseIo *>{f.relayOutput(0), f.relayOutput(1)}));
        QVERIFY(window.isModified());
        // A group node first in a selection is refused in red.
        window.drawTrees();
        out->clearSelection();
        // The new group is searched as node type 5, in a tree that was just drawn again, because
        // items from before are no longer valid.
        QTreeWidgetItem *group = out->findItemByNodeType(5, memo);
        QTreeWidgetItem *output = out->findItemByNodeType(4, f.relayOutput(2));
        group->setSelected(true);
        output->setSelected(true);
        const QList<QTreeWidgetItem *> order = out->selectedItems();
        const QStringList refused = openMenu(window, out, group);
        // The refusal is the menu's only line. Either text is accepted because the order in which
        // Qt lists selected items is not promised, so the group need not be the first one
        // examined.
        QCOMPARE(refused.size(), 1);
        QVERIFY(refused.first() == "Multiple selection of these items is not allowed."
                || refused.first() == "Selected items are not compatible with the multiple selection.");
        Q_UNUSED(order)
    }

    // Objects added from the output tree's titles take the chosen room
    // (groups, variables, zones, scenes) and the default names.
    void addingFromTheTitles()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        MyOifManager *oif = window.installation();
        // a zone takes temperature sensors
        QVERIFY(TreeFixture::make(oif, QBaseModuleDefs::TypeOkaf01, 0x1001, QVersionNumber(2, 0)));
        // The runner fills the dialog by inserting its first candidate before it answers OK. The
        // sensor module above must exist by then, or the zone would have no candidate to take.
        ObjectEditors::setDialogRunner(answerEditor(nullptr, QDialogButtonBox::Ok, insertFirstCandidate));
        // The floor needs an item in the room tree before it can be made current. Making it
        // current is what sets the room filter, and the check of the filter proves that before any
        // object is added.
        MyRoomObject *floor = oif->getHouseLayout().addnewFloor("Ground");
        window.drawRoomTree();
        window.form()->roomTree->setCurrentItem(window.form()->roomTree->findItemByNodeType(25, floor));
        QCOMPARE(window.roomFilter(), floor->getId());
        MyTreeWidget *out = window.form()->outputTree;
        // Finds the title afresh on each call, since adding an object can redraw the tree, and
        // returns false when the title is missing. Title kinds are a separate numbering from node
        // types: 22 is the inputs title for titleItem but a zone for findItemByNodeType.
        auto fromTitle = [&](int kind, const QString &entry) {
            QTreeWidgetItem *title = window.titleItem(out, kind);
            if (!title)
                return false;
            out->clearSelection();
            openMenu(window, out, title, entry);
            return true;
        };
        // The name counts from the number of groups, and the installation had none, hence "#1". An
        // object added from a title is named after its kind, where one made from a selection is
        // plainly "Group #n".
        QVERIFY(fromTitle(24, "Add: Mixed group"));
        {
            QCOMPARE(oif->getNumberOfMemo(), 1);
            QCOMPARE(oif->getMemoList().first()->getName(), QString("Mixed group #1"));
            QCOMPARE(oif->getMemoList().first()->getRoom(), floor);
            QVERIFY(window.isTitleExpanded(24));
        }
        QVERIFY(fromTitle(31, "Add a temperature zone"));
        {
            QCOMPARE(oif->getZoneList().size(), 1);
            QCOMPARE(oif->getZoneList().first()->getName(), QString("Zone #1"));
            QCOMPARE(oif->getZoneList().first()->getRoom(), floor);
        }
        QVERIFY(fromTitle(27, "Add an atmosphere"));
        {
            QCOMPARE(oif->getAmbGroupList().size(), 1);
            QAmbGroupObj *group = oif->getAmbGroupList().first();
            QCOMPARE(group->getName(), QString("Atmosphere #1"));
            // The item is found without a call to drawTrees in the test, so adding the atmosphere
            // must have redrawn the tree by itself.
            QTreeWidgetItem *item = out->findItemByNodeType(14, group);
            QVERIFY(item);
            openMenu(window, out, item, "Add a scene");
            QCOMPARE(group->getNumberOfScene(), 1);
            // The scene's name starts with the name of its atmosphere and counts within that
            // atmosphere.
            QCOMPARE(group->getScene(0)->getName(), QString("Atmosphere #1 - Scene #1"));
            QCOMPARE(group->getScene(0)->getRoom(), floor);
        }
        QVERIFY(window.isModified());
    }

    // The zone menu's "Delete": refused while a link outputs to the zone,
    // without a search tab; otherwise the zone goes at once.
    void zoneDeletedFromItsMenu()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TreeFixture f;
        QVERIFY(f.build(window));
        QZoneObj *zone = window.installation()->addZone();
        zone->setName("Upstairs");
        // The link has to be created and also attached to its input. The zone counts as used
        // because a link has it as its output.
        QBaseLink *link = window.installation()->CreateNewLinkItem(f.button(), zone);
        QVERIFY(link);
        f.button()->addLink(link, false);
        window.installation()->setModified(false);
        window.drawTrees();
        int searches = 0;
        // Counts the search tabs asked for, which must stay at zero: the refusal shows its message
        // and does nothing more.
        window.treeEditors.openSearchTab = [&](MainWindow *, QNodeData *, bool) { ++searches; };
        MyTreeWidget *out = window.form()->outputTree;
        out->clearSelection();
        // Chooses "Delete" and compares the offered texts in one call. The entry is offered even
        // though the zone is in use; the refusal comes afterwards as a message.
        QCOMPARE(withoutMarks(openMenu(window, out, out->findItemByNodeType(22, zone), "Delete")),
                 (QStringList{"Rename", "Edit", "Search", "Delete"}));
        QCOMPARE(dialogs.shown, QStringList{"Delete Impossible|Upstairs is used in links!\nPlease delete link first"});
        QCOMPARE(searches, 0);
        QCOMPARE(window.installation()->getZoneList().size(), 1);
        // Once the link is taken off the button, the same entry must succeed. The link pointer is
        // not used again after this line.
        f.button()->deleteLink(link);
        openMenu(window, out, out->findItemByNodeType(22, zone), "Delete");
        QVERIFY(window.installation()->getZoneList().isEmpty());
        QVERIFY(window.isModified());
        // The node has to disappear without the test drawing the trees, so the deletion updates
        // the tree itself.
        QVERIFY(!out->findItemByNodeType(22, zone));
    }

    // Renaming a zone redraws its node in place: no rebuild.
    void renamingAZoneRedrawsOnlyIt()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QZoneObj *zone = window.installation()->addZone();
        zone->setName("Upstairs");
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        QTreeWidgetItem *item = out->findItemByNodeType(22, zone);
        // Marks tell whether items were built again.
        item->setData(0, Qt::UserRole + 50, true);
        // The second mark sits on the first top-level item, to notice a rebuild of the whole tree
        // as well as one of the zone's node. A newly built item has no value in this role, and
        // toBool then gives false.
        out->topLevelItem(0)->setData(0, Qt::UserRole + 50, true);
        dialogs.texts << "Attic";
        window.renameNode(MyTreeWidget::nodeData(item));
        QCOMPARE(zone->getName(), QString("Attic"));
        // The zone's item is searched again instead of using the old pointer, which would dangle
        // if the tree had been rebuilt.
        QVERIFY(out->findItemByNodeType(22, zone)->data(0, Qt::UserRole + 50).toBool());
        QVERIFY(out->topLevelItem(0)->data(0, Qt::UserRole + 50).toBool());
        // The node's text may show more than the name, so the test looks for the name within it.
        QVERIFY(out->findItemByNodeType(22, zone)->text(0).contains("Attic"));
    }

    // Rename: the object takes the typed name; an empty answer or Cancel
    // changes nothing and selects the node again.
    void renaming()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QMemoObj *memo = window.installation()->addMemo(QMemoObj::EnumMemoType(0));
        memo->setName("Kitchen");
        window.installation()->setModified(false);
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        MyTreeWidget *in = window.form()->inputTree;
        // Cancel.
        out->setCurrentItem(out->topLevelItem(0));
        // No text is queued, which TreeDialogs answers as Cancel. The current item was first moved
        // to the top of the tree, so finding the group current afterwards proves that the rename
        // selected it.
        window.renameNode(MyTreeWidget::nodeData(out->findItemByNodeType(5, memo)));
        QCOMPARE(memo->getName(), QString("Kitchen"));
        QVERIFY(!window.isModified());
        QCOMPARE(out->currentItem(), out->findItemByNodeType(5, memo));
        // A plain rename is recorded as "text|title|proposed name", which shows that the dialog
        // starts from the current name.
        QCOMPARE(dialogs.shown.last(), QString("text|Rename item|Kitchen"));
        // F2 with a name of spaces: kept as typed.
        dialogs.texts << "  ";
        out->setCurrentItem(out->findItemByNodeType(5, memo));
        // The key acts on the tree's current item, so the group is made current first. This goes
        // through the keyboard path and not through a direct call of renameNode.
        QTest::keyClick(out, Qt::Key_F2);
        QCOMPARE(memo->getName(), QString("  "));
        QVERIFY(window.isModified());
        QCOMPARE(out->findItemByNodeType(5, memo)->text(0).contains("  "), true);
        // A module is selected again in the input tree.
        dialogs.texts << "Phone";
        // The module has a node in both the input and the output tree. The current item is checked
        // in the input tree, where the rename must leave it.
        window.renameNode(MyTreeWidget::nodeData(in->findItemByNodeType(2, f.gsm)));
        QCOMPARE(f.gsm->getName(), QString("Phone"));
        QCOMPARE(in->currentItem(), in->findItemByNodeType(2, f.gsm));
        // The house: the installation's house name and the node.
        MyTreeWidget *rooms = window.form()->roomTree;
        dialogs.texts << "Villa";
        window.renameNode(MyTreeWidget::nodeData(rooms->topLevelItem(0)));
        // The house name is stored in the installation, so both the stored name and the text of
        // the tree's first item are checked.
        QCOMPARE(window.installation()->getHouseName(), QString("Villa"));
        QCOMPARE(rooms->topLevelItem(0)->text(0), QString("Villa"));
    }

    // In a sorted title a renamed object takes its place at once, as after a
    // redraw.
    void renamedObjectTakesItsSortedPlace()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        // Sorting is switched on before the trees are drawn, so the first drawing is already in
        // order.
        window.form()->actionSortMemos->setChecked(true);
        QMemoObj *attic = window.installation()->addMemo(QMemoObj::EnumMemoType(0));
        attic->setName("Attic");
        QMemoObj *kitchen = window.installation()->addMemo(QMemoObj::EnumMemoType(0));
        kitchen->setName("Kitchen");
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        // Both groups are children of the same title, so their positions can be compared: "Attic"
        // before "Kitchen" at first, and after "Kitchen" once it is called "Zoo".
        QTreeWidgetItem *title = out->findItemByNodeType(5, attic)->parent();
        QVERIFY(title->indexOfChild(out->findItemByNodeType(5, attic))
                < title->indexOfChild(out->findItemByNodeType(5, kitchen)));
        dialogs.texts << "Zoo";
        window.renameNode(MyTreeWidget::nodeData(out->findItemByNodeType(5, attic)));
        QCOMPARE(attic->getName(), QString("Zoo"));
        // The title is looked up again because moving the renamed group may have built new items.
        title = out->findItemByNodeType(5, attic)->parent();
        QVERIFY(title->indexOfChild(out->findItemByNodeType(5, attic))
                > title->indexOfChild(out->findItemByNodeType(5, kitchen)));
        QCOMPARE(out->currentItem(), out->findItemByNodeType(5, attic));
    }

    // An IO of a module of type 255 is renamed in the dialog that also offers
    // "Also apply to input", ticked at first; other IOs in the plain one.
    void renamingAnIoOfAnUnknownModuleOffersItsInput()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QBaseIo *output = f.relay->getOutputIo(0);
        // The present name is kept because the dialog must propose it, and it becomes part of the
        // expected record below.
        const QString old = output->getName();
        ModuleTypeSetter::set(f.relay, QBaseModuleDefs::TypeUnknown);
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        dialogs.texts << "Porch light";
        window.renameNode(MyTreeWidget::nodeData(out->findItemByNodeType(4, output)));
        // This dialog is recorded as "check|title|proposed name|box text|state", so one comparison
        // covers the kind of dialog, the name it starts with and the ticked box.
        QCOMPARE(dialogs.shown.last(), "check|Rename item|" + old + "|Also apply to input|ticked");
        QCOMPARE(output->getName(), QString("Porch light"));
        QVERIFY(window.isModified());
        // The box was ticked and the rename accepted, and still the log must hold no line about
        // copyNameToLed.
        QVERIFY(!log.contains("copyNameToLed"));
        // Cancelled: the name stays.
        window.renameNode(MyTreeWidget::nodeData(out->findItemByNodeType(4, output)));
        QCOMPARE(output->getName(), QString("Porch light"));
        // A module of a known type keeps the plain dialog.
        ModuleTypeSetter::set(f.relay, QBaseModuleDefs::TypeOkuj01);
        window.drawTrees();
        dialogs.texts << "Hall";
        window.renameNode(MyTreeWidget::nodeData(out->findItemByNodeType(4, output)));
        // With the known type set back, the record starts with "text" again, and the proposed name
        // is the one accepted before the cancelled attempt.
        QCOMPARE(dialogs.shown.last(), QString("text|Rename item|Porch light"));
    }

    // A name is kept to what its record keeps: 63 characters (é included)
    // are taken, a longer name is refused with a word and nothing is cut; a
    // notification keeps any length.
    void renameKeepsWhatTheRecordKeeps()
    {
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        QMemoObj *memo = window.installation()->addMemo(QMemoObj::EnumMemoType(0));
        memo->setName("Kitchen");
        window.installation()->setModified(false);
        window.drawTrees();
        MyTreeWidget *out = window.form()->outputTree;
        MyTreeWidget *in = window.form()->inputTree;
        // One 'é' and 62 times 'n' make 63 characters but 64 bytes in UTF-8, so a limit counted in
        // bytes would wrongly refuse this name. Adding "x" gives 64 characters, the first length
        // that is too long.
        const QString longest = QString::fromUtf8("é") + QString(62, 'n');
        dialogs.texts << longest + "x";
        window.renameNode(MyTreeWidget::nodeData(out->findItemByNodeType(5, memo)));
        // The old name must be whole: a refused name is neither stored nor shortened to fit.
        QCOMPARE(memo->getName(), QString("Kitchen"));
        QVERIFY(!window.isModified());
        QCOMPARE(dialogs.shown.last(), QString("Rename item|A name keeps at most 63 characters."));
        dialogs.texts << longest;
        window.renameNode(MyTreeWidget::nodeData(out->findItemByNodeType(5, memo)));
        QCOMPARE(memo->getName(), longest);
        QVERIFY(window.isModified());
        dialogs.texts << longest + "x";
        window.renameNode(MyTreeWidget::nodeData(in->findItemByNodeType(2, f.gsm)));
        // The module's own name is not known to the test, so it just checks that the long name was
        // not taken; the message shows that the same limit applies to modules.
        QVERIFY(f.gsm->getName() != longest + "x");
        QCOMPARE(dialogs.shown.last(), QString("Rename item|A name keeps at most 63 characters."));
    }

    void renameRefusals()
    {
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        TreeFixture f;
        QVERIFY(f.build(window));
        MyTreeWidget *in = window.form()->inputTree;
        // The log is captured from here on, after the window was built, so the messages found
        // below come from the two refused renames.
        LogCapture log;
        // Two answers are queued as bait. Both must still be there at the end, which proves that
        // neither attempt opened the rename dialog.
        dialogs.texts << "x" << "y";
        in->setCurrentItem(in->topLevelItem(0));
        QTest::keyClick(in, Qt::Key_F2);
        QVERIFY(log.contains("QTreeWidgetItem not found for nodetype 1"));
        window.renameNode(MyTreeWidget::nodeData(in->findItemByNodeType(16, systemClock(window.installation()))));
        QVERIFY(log.contains("Cannot rename system clock"));
        QCOMPARE(dialogs.texts.size(), 2);
        QVERIFY(!window.isModified());
    }

    // A module's serial: masters propose 0, other types count down from -1
    // among the modules of their type; a serial in use is asked again.
    void addingModules()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MyOifManager *oif = window.installation();
        // No master exists yet, so the module is refused before a serial is asked for. The queue
        // of serials is empty at this point.
        window.addNewModule(QBaseModuleDefs::TypeOkuj01, QVersionNumber(255));
        QCOMPARE(dialogs.shown, QStringList{"Error|A master must be added before adding a module."});
        QVERIFY(oif->getModuleList().isEmpty());
        dialogs.serials << 0;
        window.addNewModule(QBaseModuleDefs::TypeOhuv02, QVersionNumber(255));
        // takeLast also removes the value, so the next check sees the proposal of its own call.
        QCOMPARE(dialogs.proposed.takeLast(), 0);
        QCOMPARE(oif->getModuleList().size(), 1);
        dialogs.serials << -1;
        window.addNewModule(QBaseModuleDefs::TypeOkuj01, QVersionNumber(255));
        QCOMPARE(dialogs.proposed.takeLast(), -1);
        // A serial holds the type's number in its top byte and the typed value in the lower 24
        // bits. For type 6, -1 is kept as 0xFFFFFF, giving 0x06FFFFFF.
        QCOMPARE(oif->getModuleList().last()->getSerial(), (quint32(6) << 24) | 0xFFFFFFu);
        // -1 is taken: -2 is proposed; typing -1 is refused and asked again.
        dialogs.serials << -1 << 7;
        dialogs.shown.clear();
        window.addNewModule(QBaseModuleDefs::TypeOkuj01, QVersionNumber(255));
        // The list ends with both proposals of this call: -2 as the next free value, then -1,
        // because the dialog comes back with the value that was refused.
        QCOMPARE(dialogs.proposed.mid(dialogs.proposed.size() - 2), (QList<int>{-2, -1}));
        QCOMPARE(dialogs.shown.size(), 1);
        QVERIFY(dialogs.shown.first().endsWith("|This serial already exist"));
        QCOMPARE(oif->getModuleList().last()->getSerial(), (quint32(6) << 24) | 7u);
        // The same value for another type is free; outside the range: Cancel.
        dialogs.serials << 7;
        window.addNewModule(QBaseModuleDefs::TypeB4, QVersionNumber(249));
        // Type 4 puts another number in the top byte, so 0x04000007 does not clash with
        // 0x06000007.
        QCOMPARE(oif->getModuleList().last()->getSerial(), (quint32(4) << 24) | 7u);
        const int count = oif->getModuleList().size();
        // This value would still fit in 24 bits, so the accepted range is narrower than the space
        // in the serial. It is treated as Cancel: no module is added.
        dialogs.serials << 16000001;
        window.addNewModule(QBaseModuleDefs::TypeB4, QVersionNumber(249));
        QCOMPARE(oif->getModuleList().size(), count);
    }

    void regionalPreferences()
    {
        LogCapture log;
        TreeDialogs dialogs;
        MainWindow window(nullptr, &dialogs);
        MyOifManager *oif = window.installation();
        bool answer = true;
        int runs = 0;
        // Both variables are captured by reference, so the test can switch between OK and Cancel
        // without setting the hook again, and the comma expression counts the run before giving
        // the answer.
        window.treeEditors.regionalSettings = [&](MainWindow *) { return ++runs, answer; };
        TreeFixture::make(oif, QBaseModuleDefs::TypeOhuv02, 0x101, QVersionNumber(3, 0));
        oif->setModified(false);
        // Only a master: accepting changes nothing of the installation.
        window.on_actionRegionalPref_triggered();
        QCOMPARE(runs, 1);
        QVERIFY(!window.isModified());
        TreeFixture::make(oif, QBaseModuleDefs::TypeOkuj01, 0x201, QVersionNumber(2, 0));
        // The flag is cleared again because making a module may set it, and the three results
        // below depend on it.
        oif->setModified(false);
        // With a second module that is not a master, Cancel must still change nothing; accepting
        // the same dialog then marks the installation as modified.
        answer = false;
        window.on_actionRegionalPref_triggered();
        QVERIFY(!window.isModified());
        answer = true;
        window.on_actionRegionalPref_triggered();
        QVERIFY(window.isModified());

        // Another language redraws the translated texts at once; the same
        // language again leaves the trees as they are.
        window.drawTrees();
        // Picks a language that surely differs from the current one: German when it is French now,
        // otherwise French.
        const QLocale other = window.settings().getLanguage().language() == QLocale::French
                                  ? QLocale(QLocale::German)
                                  : QLocale(QLocale::French);
        // The replacement does what an accepted dialog would do: it stores the language in the
        // window's settings before returning true.
        window.treeEditors.regionalSettings = [&](MainWindow *w) {
            w->settings().setLanguage(other);
            return true;
        };
        // A mark on an item tells whether the tree was built again.
        auto mark = [&window] { window.form()->outputTree->topLevelItem(0)->setData(0, Qt::UserRole + 50, true); };
        // Reads the first item of the output tree as it is now. If that item was built again it
        // lacks the mark, and the result is false.
        auto marked = [&window] {
            return window.form()->outputTree->topLevelItem(0)->data(0, Qt::UserRole + 50).toBool();
        };
        mark();
        window.on_actionRegionalPref_triggered();
        QVERIFY(!marked());
        mark();
        // The hook sets the same language a second time, so nothing differs and the marked item
        // must survive.
        window.on_actionRegionalPref_triggered();
        QVERIFY(marked());
        // The texts in these tests are compared in English, so the language loaded above must not
        // stay in effect after this test.
        Utils::loadLanguage(QLocale(QLocale::English));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTreeMenus)
#include "tst_treemenus.moc"
