// The module picker: one entry per module in the caller's order, and an
// empty list that closes the dialog at once as rejected.
#include <QComboBox>
#include <QtTest>
#include <memory>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qmoduleclasstable.h"
#include "mymoduleselectorcombobox.h"

// Builds the dialog straight from module pointers and reads its combo box through findChild(), so
// the checks see what became of the caller's list. One case inspects the entries without running
// the dialog; the other runs exec() and looks at its result.
class TestMyModuleSelectorComboBox : public QObject {
    Q_OBJECT

private slots:
    void listsTheModulesInTheCallersOrder()
    {
        // The larger number goes in first, so a list sorted by number would swap the entries and
        // fail.
        std::unique_ptr<QBaseModule, QBaseModule::Discard> second(
            QModuleClassTable::createModule(QBaseModuleDefs::TypeOjoq01, 0x2A000002, QVersionNumber(3, 2)));
        std::unique_ptr<QBaseModule, QBaseModule::Discard> first(
            QModuleClassTable::createModule(QBaseModuleDefs::TypeOjoq01, 0x2A000001, QVersionNumber(3, 2)));
        MyModuleSelectorComboBox dialog(nullptr, {second.get(), first.get()});
        auto *combo = dialog.findChild<QComboBox *>("comboBox");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(0), second->getModuleDescription(false, false));
        QCOMPARE(combo->itemText(1), first->getModuleDescription(false, false));
        // A missing icon passes only when the module's own node icon is null too.
        QVERIFY(!combo->itemIcon(0).isNull() || QIcon(second->getNodeIcon()).isNull());
        QVERIFY(!combo->itemData(0).isValid());
    }

    void emptyListRejectsAtOnce()
    {
        QTest::ignoreMessage(QtWarningMsg, "no module to display");
        MyModuleSelectorComboBox dialog(nullptr, {});
        // Were the timer to fire, exec() would return Accepted and the comparison would fail
        // instead of hanging.
        QTimer::singleShot(5000, &dialog, &QDialog::accept); // a way out if it never closes
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestMyModuleSelectorComboBox)
#include "tst_mymoduleselectorcombobox.moc"
