/*
 * Builds an installation with one IR emitter module and checks the tree a manager makes of its
 * outputs and their codes. The manager fills the tree when constructed, so codes are assigned to
 * the outputs before that. Tree items carry their entry objects in column 0, and clearTree()
 * releases these while tree and manager still exist. The last test needs no tree: it checks that a
 * code item edits its own copy of a code.
 */
#include <QtTest>

#include <QScopeGuard>

#include <QTreeWidget>
#include <QVersionNumber>

#include "IoObj/qiremitio.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qdmxmodule.h"
#include "ModuleObj/qiremitmodule.h"
#include "globalclass/mycodeirclass.h"
#include "myglobaldata.h"
#include "myofolkaztreemanager.h"
#include "myoifmanager.h"
#include "oiftestaccess.h"

namespace {

// The module type fills the top byte, the number 0x0301 the lower 24 bits. CreateModuleItem is
// given only the lower part, getModuleBySerial the whole.
constexpr quint32 kSerial = quint32(QBaseModuleDefs::TypeOfolkaz01) << 24 | 0x0301;

// An IR emitter module in an installation, with codes stored for its outputs.
struct Emitter {
    MyOifManager oif;
    QBaseModule *module = nullptr;
    QList<MyCodeIrClass *> orphans; // codes the installation does not hold

    Emitter()
    {
        oif.CreateModuleItem(QBaseModuleDefs::TypeOfolkaz01, kSerial & 0xFFFFFF, QVersionNumber(1), 0);
        module = oif.getModuleBySerial(kSerial);
    }
    ~Emitter() { qDeleteAll(orphans); }
    // The cast is unchecked: it holds only for a module whose outputs are IR emitters and for a
    // valid index.
    QIrEmitIo *io(int i) const { return static_cast<QIrEmitIo *>(module->getIo(i)); }
    void assign(int output, const QString &name)
    {
        MyCodeIrClass code;
        code.setName(name);
        // The output is given the entry the installation holds, found by its new id, and not the
        // local code, which ends with this method.
        const int id = oif.getGlobalData()->addIrCode(code);
        io(output)->addIrCode(oif.getGlobalData()->getIrCodePtrById(id));
    }
    // The code is never added to the installation, so its id leads to nothing there. It belongs to
    // this struct, whose destructor deletes it.
    void assignMissing(int output)
    {
        auto *code = new MyCodeIrClass;
        code->setId(9999);
        code->setName(QStringLiteral("gone"));
        orphans << code;
        io(output)->addIrCode(code);
    }
};

int storedCodes(const MyOifManager &oif)
{
    MyCodeIrClass code;
    int n = 0;
    // The offset is also the count: with two codes, offsets 0 and 1 are found, 2 is refused and 2
    // is returned.
    while (oif.getGlobalData()->getIrCodeByOffset(code, n))
        ++n;
    return n;
}

QStringList childTexts(const QTreeWidgetItem *top)
{
    QStringList texts;
    for (int i = 0; i < top->childCount(); ++i)
        texts << top->child(i)->text(0);
    return texts;
}

} // namespace

class TestMyOfolkazTreeManager : public QObject
{
    Q_OBJECT
private slots:
    // what a test released with deleteLater() goes before the next test, not never
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void treeFollowsTheModuleAndTheInstallation();
    void moduleWithoutEmittersGivesAnEmptyTree();
    void learnedCodeGoesUnderItsEmitter();
    void codeItemsEditTheirOwnCopy_data();
    void codeItemsEditTheirOwnCopy();
};

void TestMyOfolkazTreeManager::treeFollowsTheModuleAndTheInstallation()
{
    Emitter e;
    QVERIFY(e.module);
    QVERIFY(e.module->getIoCount() >= 2);
    e.io(1)->setName(QStringLiteral("TV"));
    e.assign(0, QStringLiteral("Power"));
    e.assign(0, QStringLiteral("Mute"));
    // The missing code comes before a good one, so the tree has to skip it and go on, not stop
    // there.
    e.assignMissing(1);
    e.assign(1, QStringLiteral("Volume"));
    QTreeWidget tree;
    MyOfolkazTreeManager manager(e.module, &tree, &e.oif);
    // the entries' items are released by their owner, as the dialog does
    const auto releaseItems = qScopeGuard([&manager] { manager.clearTree(); });

    QCOMPARE(tree.topLevelItemCount(), e.module->getIoCount());
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree.topLevelItem(i);
        QCOMPARE(top->type(), 0);
        QVERIFY(!top->isExpanded());
        // Role 257 is Qt::UserRole + 1. The entry is read as a base pointer, then the cast tells
        // whether it stands for an output.
        auto *item = dynamic_cast<MyOfolkazItemIo *>(top->data(0, 257).value<MyOfolkazBaseItem *>());
        QVERIFY(item);
        QCOMPARE(item->getType(), 0);
        QCOMPARE(item->getIo(), e.io(i));
        QCOMPARE(top->text(0), e.io(i)->getIoText(false, false, false));
    }
    QVERIFY(tree.topLevelItem(1)->text(0).contains(QStringLiteral("TV")));
    QCOMPARE(childTexts(tree.topLevelItem(0)), (QStringList{"Power", "Mute"}));
    // the id the installation no longer holds is left out
    QCOMPARE(childTexts(tree.topLevelItem(1)), QStringList{"Volume"});
    QTreeWidgetItem *code = tree.topLevelItem(0)->child(1);
    MyOfolkazBaseItem *codeItem = code->data(0, 257).value<MyOfolkazBaseItem *>();
    QCOMPARE(codeItem->getType(), 1);
    QCOMPARE(codeItem->getParent(), tree.topLevelItem(0)->data(0, 257).value<MyOfolkazBaseItem *>());

    // The guard clears once more on leaving, so clearTree() must also cope with an empty tree.
    manager.clearTree();
    QCOMPARE(tree.topLevelItemCount(), 0);
}

void TestMyOfolkazTreeManager::moduleWithoutEmittersGivesAnEmptyTree()
{
    LocalModule<QDmxModule> otherHeld(0x34000001, QVersionNumber(1));
    QDmxModule &other = *otherHeld;
    MyOifManager oif;
    QTreeWidget tree;
    MyOfolkazTreeManager manager(&other, &tree, &oif);
    // the entries' items are released by their owner, as the dialog does
    const auto releaseItems = qScopeGuard([&manager] { manager.clearTree(); });
    QCOMPARE(tree.topLevelItemCount(), 0);
}

void TestMyOfolkazTreeManager::learnedCodeGoesUnderItsEmitter()
{
    Emitter e;
    e.assign(1, QStringLiteral("Volume"));
    QTreeWidget tree;
    MyOfolkazTreeManager manager(e.module, &tree, &e.oif);
    // the entries' items are released by their owner, as the dialog does
    const auto releaseItems = qScopeGuard([&manager] { manager.clearTree(); });
    QTreeWidgetItem *second = tree.topLevelItem(1);
    MyOfolkazBaseItem *emitter = second->data(0, 257).value<MyOfolkazBaseItem *>();
    // Counted before the code is added, to show that AddIrCode changes the tree alone: two codes
    // there, still one on the output.
    const int stored = storedCodes(e.oif);

    MyCodeIrClass learned;
    learned.setName(QStringLiteral("Learned"));
    manager.AddIrCode(emitter, learned);
    QCOMPARE(childTexts(second), (QStringList{"Volume", "Learned"}));
    QVERIFY(second->isExpanded());
    QVERIFY(!tree.topLevelItem(0)->isExpanded());
    // nothing reaches the installation before the dialog's OK
    QCOMPARE(e.io(1)->getNumberOfIrCode(), 1);
    QCOMPARE(storedCodes(e.oif), stored);

    // a code is no place for another code
    MyOfolkazBaseItem *code = second->child(0)->data(0, 257).value<MyOfolkazBaseItem *>();
    // Has to be announced before the call, and the test fails if the message does not come.
    QTest::ignoreMessage(QtDebugMsg, "Parent treeWidgetItem not found");
    manager.AddIrCode(code, learned);
    QCOMPARE(second->childCount(), 2);
    QCOMPARE(second->child(0)->childCount(), 0);
    QCOMPARE(manager.findTopLevelItem(code), nullptr);
    QCOMPARE(manager.findTopLevelItem(emitter), second);
}

void TestMyOfolkazTreeManager::codeItemsEditTheirOwnCopy_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stored");
    for (int kept : {1, 2, 6, 7, 37})
        QTest::addRow("%d kept", kept) << kept << kept;
    // Of the kinds tried, only 5 and 0 end up as 37.
    QTest::newRow("5 becomes 37") << 5 << 37;
    QTest::newRow("0 becomes 37") << 0 << 37;
}

void TestMyOfolkazTreeManager::codeItemsEditTheirOwnCopy()
{
    QFETCH(int, kind);
    QFETCH(int, stored);
    MyCodeIrClass original;
    original.setName(QStringLiteral("Power"));
    // The item needs no parent here. Its edits show in getCodeIr() while the original still reads
    // Power.
    MyOfolkazItemCodeIr item(nullptr, original);
    item.setName(QStringLiteral("On"));
    item.setButtonKind(quint16(kind));
    QCOMPARE(item.getCodeIr().getName(), QStringLiteral("On"));
    QCOMPARE(int(item.getCodeIr().getButtonKind()), stored);
    QCOMPARE(original.getName(), QStringLiteral("Power"));
}

QTEST_MAIN(TestMyOfolkazTreeManager)
#include "tst_myofolkaztreemanager.moc"
