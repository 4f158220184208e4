/*
 * Checks how condition rows and the condition dialog turn widget input into the bytes, actions and
 * times of a MyCondition, and back into widgets. The row tests build a MyConditionItemData on an
 * IO or a record type, set its widgets, take the condition with getConditionItem() and compare its
 * data; some then build a second row from that condition to prove the round trip. The dialog tests
 * drive condition_form through its slots, key handler and list widgets, with message boxes caught
 * by the scripted prompts. Every test starts from the manager and prompts that init() has just
 * made.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QtTest>

#include "IoObj/qcamio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qmemoobj.h"
#include "LinkObj/mycondition.h"
#include "ModuleObj/mybasedmxmodule.h"
#include "conditionform.h"
#include "linkeditorfixture.h"
#include "myconditionitemdata.h"
#include "myoifchanges.h"
#include "oiftestaccess.h"
#include "ui_conditionform.h"

namespace {

// Copies the bytes from index from to index to, both included, so 1 to 6 gives six bytes. A from
// greater than to gives an empty array. The indexes are not checked against the size of m_data, so
// the caller must keep them in range.
QByteArray dataBytes(const MyCondition *condition, int from, int to)
{
    QByteArray bytes;
    for (int i = from; i <= to; ++i)
        bytes.append(char(condition->m_data[i]));
    return bytes;
}

// Finds an action by its number, since its place in the combo depends on the sorted texts. It
// selects each entry in turn and asks the row what that means, so the row passes through the
// earlier actions on the way. QFAIL returns from this helper alone: the calling test runs on with
// the last entry selected.
void chooseAction(MyConditionItemData &row, int action)
{
    for (int i = 0; i < row.actionCombo()->count(); ++i) {
        row.actionCombo()->setCurrentIndex(i);
        if (row.getCurrentAction() == action)
            return;
    }
    QFAIL("action not offered");
}

} // namespace

class TestConditionForm : public QObject {
    Q_OBJECT
private:
    // Rows and dialogs are locals of each test, so they are gone before the next init() replaces
    // the manager whose objects they use.
    LinkEditorFixture f;
    ScriptedPrompts prompts;

private slots:
    void init()
    {
        // Qt Test calls init() before every test function and every data row, so modules or
        // conditions changed by one case do not reach the next.
        f.build();
        prompts = ScriptedPrompts();
    }

    // The sensor values written into the condition's data bytes and read
    // back by a row made from that condition.
    void sensorBytes_data()
    {
        QTest::addColumn<int>("ioType");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<QByteArray>("bytes");
        // Each value takes three bytes, the last two being the whole part and the tenths: 40.5
        // gives 28 05 (40 and 5), and 60.0 gives 3c 00.
        QTest::newRow("humidity between 40.5 and 60.0") << 37 << 40.5 << 60.0
                                                        << QByteArray::fromHex("002805003c00");
        // 0.3 has no exact binary form, so the tenths byte must come out as 3 and not be cut to 2.
        QTest::newRow("tenths are rounded") << 37 << 0.3 << 0.0 << QByteArray::fromHex("000003000000");
    }
    void sensorBytes()
    {
        QFETCH(int, ioType);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(QByteArray, bytes);
        MyConditionItemData row(nullptr, f.io(ioType), 0);
        chooseAction(row, MyCondition::CondValueBetween);
        row.firstRealValue()->setValue(first);
        row.secondRealValue()->setValue(second);
        MyCondition *condition = row.getConditionItem();
        // Comparison starts at byte 1; byte 0 is not checked here.
        QCOMPARE(dataBytes(condition, 1, 6), bytes);
        MyConditionItemData again(nullptr, condition, 0);
        QCOMPARE(again.firstRealValue()->value(), first);
        QCOMPARE(again.secondRealValue()->value(), second);
    }

    void luxIsBigEndian()
    {
        MyConditionItemData row(nullptr, f.io(36), 0);
        chooseAction(row, MyCondition::CondValueHigher);
        row.firstValue()->setValue(1000);
        // 1000 is 0x03e8, and the high byte 03 comes first.
        QCOMPARE(dataBytes(row.getConditionItem(), 1, 2), QByteArray::fromHex("03e8"));
        // The row is not on screen, so isVisible() would be false in both cases; isHidden() tells
        // whether the row itself has hidden the field.
        QVERIFY(row.secondValue()->isHidden());
        chooseAction(row, MyCondition::CondValueBetween);
        QVERIFY(!row.secondValue()->isHidden());
    }

    void dmxChannelIsABit()
    {
        MyBaseDmxModule *module = nullptr;
        for (QBaseModule *each : f.oif->getModuleList())
            if (int(each->getModuleType()) == 52)
                module = dynamic_cast<MyBaseDmxModule *>(each);
        // Stops the test before a null module is used, whether type 52 is missing or the cast
        // fails.
        QVERIFY(module);
        QDmxIo *dmx = QBaseIo::make<QDmxIo>(module, quint8(module->nextIoIndex()));
        QVERIFY(MyOifChanges::addIo(module, dmx));
        dmx->setConditionAllowed(true);
        // The channels are replaced before the row is built, so that the index picked below stands
        // for a known channel.
        QList<QDmxIo::DmxChannel> &channels = MyOifManagerTestAccess::channelList(*dmx);
        channels.clear();
        for (const char *name : {"Red", "Green", "Blue"}) {
            QDmxIo::DmxChannel channel;
            channel.name = name;
            channels << channel;
        }
        MyConditionItemData row(nullptr, dmx, 0);
        QVERIFY(row.choiceCombo()->count() >= 3);
        row.choiceCombo()->setCurrentIndex(2);
        MyCondition *condition = row.getConditionItem();
        // Index 2 is stored as a bit and not as a number: 1 << 2 is 4. The second row must turn 4
        // back into index 2.
        QCOMPARE(int(condition->m_data[1]), 4);
        MyConditionItemData again(nullptr, condition, 0);
        QCOMPARE(again.choiceCombo()->currentIndex(), 2);
    }

    void newClockRowIsAfterMidnightEveryDay()
    {
        // A clock condition has no IO behind it, so the row is built from the record type.
        MyConditionItemData row(nullptr, quint8(MyCondition::RecordClock), 0);
        QCOMPARE(row.actionCombo()->currentText(), QString("After"));
        QCOMPARE(row.fromTime()->time(), QTime(0, 0));
        for (int day = 0; day < 7; ++day)
            QVERIFY(row.dayBox(day)->isChecked());
        MyCondition *condition = row.getConditionItem();
        QCOMPARE(condition->m_action, int(MyCondition::CondAfter));
        QCOMPARE(condition->getTimeBegin(), QTime(0, 0));
        QVERIFY(condition->isAllDaySelected());
    }

    void oneDatePartStaysChecked()
    {
        MyConditionItemData row(nullptr, quint8(MyCondition::RecordClock), 0);
        chooseAction(row, MyCondition::CondDateBetween);
        QVERIFY(row.dayFromBox()->isChecked());
        QVERIFY(!row.monthFromBox()->isChecked());
        // The day is the one part checked, so the row must undo this and check it again.
        row.dayFromBox()->setChecked(false);
        QVERIFY(row.dayFromBox()->isChecked());
    }

    // A new row starts on the first action its list shows, whatever order
    // the object keeps its actions in.
    void newRowStartsOnTheFirstListedAction()
    {
        QBaseIo *relay = f.io(1);
        MyConditionItemData row(nullptr, relay, 0);
        QStringList texts = relay->getConditionActions().keys();
        // The combo is expected in text order, so the keys are sorted here before the first one is
        // compared.
        std::sort(texts.begin(), texts.end());
        QCOMPARE(row.actionCombo()->currentIndex(), 0);
        QCOMPARE(row.actionCombo()->currentText(), texts.first());
        // The stored action must match the text shown, not just the combo's index.
        QCOMPARE(row.getConditionItem()->m_action, relay->getConditionActions().value(texts.first()));
    }

    void betweenBoundsAreOrderedOnOk()
    {
        condition_form dialog(nullptr, f.oif.get(), &prompts);
        QListWidget *sensors = dialog.listForTitle(33);
        QVERIFY(sensors);
        QListWidgetItem *tenVolt = nullptr;
        for (int i = 0; i < sensors->count(); ++i)
            if (sensors->item(i)->text().contains(f.io(21)->getName()))
                tenVolt = sensors->item(i);
        QVERIFY(tenVolt);
        // The slot is called directly, which adds the row without needing a visible window or
        // mouse events.
        dialog.cb_listWidget_itemDoubleClicked(tenVolt);
        QCOMPARE(dialog.getConditionCount(), 1);
        MyConditionItemData *row = dialog.conditionItems().first();
        chooseAction(*row, MyCondition::CondValueBetween);
        row->firstValue()->setValue(30);
        row->secondValue()->setValue(10);
        // The bounds were entered as 30 and 10; after OK the condition must hold 10, then 30.
        dialog.on_buttonBox_accepted();
        MyCondition *condition = dialog.getConditionAt(0);
        QCOMPARE(int(condition->m_data[1]), 10);
        QCOMPARE(int(condition->m_data[2]), 30);
    }

    void listsOfferWhatAConditionCanTest()
    {
        condition_form dialog(nullptr, f.oif.get(), &prompts);
        QStringList tabs;
        for (int i = 0; i < dialog.findChild<QTabWidget *>("tabCondition")->count(); ++i)
            tabs << dialog.findChild<QTabWidget *>("tabCondition")->tabText(i);
        QVERIFY2(tabs.contains("Clocks"), qPrintable(tabs.join(',')));
        QCOMPARE(dialog.findChild<QTabWidget *>("tabCondition")->currentIndex(), 0);
        dialog.on_pushButton_clicked();
        QCOMPARE(dialog.getConditionCount(), 1);
        // The event goes straight to the handler with row 0, so neither focus nor a selected table
        // row is needed.
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        dialog.tableConditionKeyPressed(&del, 0);
        QCOMPARE(dialog.getConditionCount(), 0);
        // The count and the list of row objects are both checked, since a delete must keep them in
        // step.
        QCOMPARE(dialog.conditionItems().size(), 0);
    }

    // A condition no row can show is named once when the editor opens; the
    // caller's list keeps it until OK.
    void conditionsLeftOutAreNamed()
    {
        MyCondition onRelay(f.io(1));
        onRelay.setConditionAction(MyCondition::CondOn);
        // The default-made condition refers to no object, so of these two the relay's gets a row
        // and the other is reported and kept among the dropped ones.
        const QList<MyCondition> conditions{onRelay, MyCondition()};
        condition_form dialog(nullptr, f.oif.get(), &prompts);
        dialog.setConditions(conditions);
        QCOMPARE(dialog.getConditionCount(), 1);
        QCOMPARE(prompts.shown.size(), 1);
        QVERIFY(prompts.shown.first().startsWith("Warning|These conditions cannot be shown"));
        QCOMPARE(dialog.droppedConditions().size(), 1);
    }

    // In an object list Insert adds the selected object; the other keys
    // keep moving through the list.
    void objectListKeys()
    {
        condition_form dialog(nullptr, f.oif.get(), &prompts);
        // Focus given to a widget in a hidden window does not take effect until the window is
        // shown.
        dialog.show();
        QListWidget *outputs = dialog.listForTitle(23);
        QVERIFY(outputs);
        QVERIFY(outputs->count() >= 2);
        outputs->setFocus();
        outputs->setCurrentRow(0);
        QVERIFY(outputs->currentItem()->isSelected());
        QTest::keyClick(outputs, Qt::Key_Down);
        QCOMPARE(outputs->currentRow(), 1);
        QCOMPARE(dialog.getConditionCount(), 0);
        QTest::keyClick(outputs, Qt::Key_Insert);
        QCOMPARE(dialog.getConditionCount(), 1);
        // Down moved the selection from 0 to 1, so Insert must add item 1, not the item selected
        // at the start.
        QCOMPARE(dialog.conditionItems().first()->getObjectText(), outputs->item(1)->text());
    }

    void cameraIosInModuleOrder()
    {
        QList<QCamIo *> expected;
        for (QBaseModule *module : f.oif->getModuleList())
            for (int i = 0; i < module->getIoCount(); ++i)
                if (auto *camera = dynamic_cast<QCamIo *>(module->getIo(i)))
                    expected << camera;
        // Without this, two empty lists would compare equal and the order would go untested.
        QVERIFY(!expected.isEmpty());
        // Compares pointers in sequence, so the same cameras in another order fail.
        QCOMPARE(f.oif->getCamIoList(), expected);
        MyOifManager empty;
        QVERIFY(empty.getCamIoList().isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestConditionForm)
#include "tst_conditionform.moc"
