/*
 * Works the register definition dialog through its widgets and compares the pane, the tree and the
 * list from getRegisters. A ConfigSetup holds one dialog with its scripted prompts: a test opens
 * it, fills the pane, clicks or presses Enter and then reads the results. Throughout, a non-empty
 * style sheet on a field means that the dialog shows it as wrong, and Save is expected to be
 * disabled then. The limit of five registers, extensions included, runs through several tests.
 * Message boxes go to the prompts object, so no test blocks on one.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "modbusluafixture.h"
#include "mymodbusluaconfigdialog.h"
#include "scriptedprompts.h"

using F = MyModbusLuaEnums::DataFormat;

// One register definition dialog and its widgets.
struct ConfigSetup {
    // Read when open() builds the dialog, so set it before.
    bool required = false;
    // Gives the answers and records the texts: questions in asked, messages in told. Declared
    // before dialog because the dialog is given its address and has to be destroyed first.
    ScriptedPrompts prompts;
    std::unique_ptr<MyModBusLuaConfigDialog> dialog;

    MyModBusLuaConfigDialog &open(const QList<MyModBusModel> &registers = {},
                                  const MyModBusModel &selected = MyModBusModel())
    {
        // A second call replaces the dialog. The defaults give an empty list and an empty
        // selection, which is how a new register begins.
        dialog.reset(new MyModBusLuaConfigDialog(selected, required, nullptr, registers, &prompts));
        return *dialog;
    }
    template <typename T>
    T *find(const char *name) const
    {
        // Stops the whole test program when the widget is missing, so callers need no null check.
        return namedChild<T>(dialog.get(), name);
    }
    QLineEdit *address() const { return find<QLineEdit>("addressLineEdit"); }
    QLineEdit *name() const { return find<QLineEdit>("nameLineEdit"); }
    QComboBox *type() const { return find<QComboBox>("cbRegType"); }
    QComboBox *format() const { return find<QComboBox>("cbDataFormat"); }
    QSpinBox *items() const { return find<QSpinBox>("sbNbrItems"); }
    QPushButton *button(const char *name) const { return find<QPushButton>(name); }
    // Selects by stored value, since the position in the box does not follow the values. Choose
    // the type before the format: changing to Coil clears the format.
    void chooseType(int value) const { type()->setCurrentIndex(type()->findData(value)); }
    void chooseFormat(int value) const { format()->setCurrentIndex(format()->findData(value)); }
    QStringList treeTexts() const
    {
        QStringList texts;
        // The iterator goes depth first, so the extension registers come right after the register
        // they belong to.
        for (QTreeWidgetItemIterator it(find<QTreeWidget>("treeWidgetRegister")); *it; ++it)
            texts << (*it)->text(0);
        return texts;
    }
    // A holding register typed into the editing pane of a new one.
    void typeNew(const QString &regName, const QString &addr) const
    {
        name()->setText(regName);
        address()->setText(addr);
    }
};

class TestMyModBusLuaConfigDialog : public QObject {
    Q_OBJECT
private slots:
    void emptyListStartsANewHolding();
    void addressTexts_data();
    void addressTexts();
    void coilNeedsAFormat();
    void extensionRegisters_data();
    void extensionRegisters();
    void extensionsFollowOnSave();
    void conflicts_data();
    void conflicts();
    void functionLabel_data();
    void functionLabel();
    void deleteLastLeavesANewCoil();
    void cancelAfterSaveAsks();
    void enterRunsTheOkChecks();
    void refusedSaveKeepsTheDialogOpen();
    void okAndEnterRefuseWhatThePaneShowsWrong();
    void writeOnlyCoilHoldsOneItem();
};

void TestMyModBusLuaConfigDialog::emptyListStartsANewHolding()
{
    ConfigSetup s;
    s.open();
    QCOMPARE(s.dialog->windowTitle(), QStringLiteral("Lua configurator for ModBus"));
    QCOMPARE(s.type()->currentText(), QStringLiteral("Holding"));
    QCOMPARE(s.format()->currentText(), QStringLiteral("16 bits register"));
    QCOMPARE(s.items()->value(), 1);
    // The prefix is filled in but is no valid name by itself, so the name field is shown as wrong
    // from the start.
    QCOMPARE(s.name()->text(), QStringLiteral("mb_"));
    QVERIFY(!s.address()->styleSheet().isEmpty());
    QVERIFY(!s.name()->styleSheet().isEmpty());
    QVERIFY(!s.button("pbSave")->isEnabled());
    QVERIFY(!s.button("pbNew")->isEnabled());
    // With no stored register there is nothing to pick in the tree.
    QVERIFY(!s.find<QTreeWidget>("treeWidgetRegister")->isEnabled());
    QStringList types;
    for (int i = 0; i < s.type()->count(); ++i)
        types << s.type()->itemText(i);
    // The types are listed by name and not by value, which is why the helpers search by data.
    QCOMPARE(types, (QStringList{"Coil", "Discrete Input", "Extension", "Holding", "Input"}));
}

void TestMyModBusLuaConfigDialog::addressTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("address");   // -1: refused
    QTest::newRow("decimal") << "34" << 34;
    QTest::newRow("hexadecimal") << "0x22" << 34;
    QTest::newRow("upper X") << "0X22" << 34;
    // A leading zero stays decimal: 042 is 42, whereas read as octal it would be 34.
    QTest::newRow("leading zero") << "042" << 42;
    QTest::newRow("prefix alone") << "0x" << -1;
    // Above 65535, the largest address that 16 bits can hold.
    QTest::newRow("too large") << "70000" << -1;
    QTest::newRow("empty") << "" << -1;
    // pasted with what surrounds it: the box would show one text and keep another
    QTest::newRow("space before") << " 34" << -1;
    QTest::newRow("line end after") << "34\n" << -1;
    QTest::newRow("tab after hexadecimal") << "0x22\t" << -1;
    QTest::newRow("plus sign") << "+34" << -1;
    // one prefix, then digits only
    QTest::newRow("doubled prefix") << "0x0x22" << -1;
    QTest::newRow("doubled upper prefix") << "0X0X22" << -1;
    QTest::newRow("plus before the prefix") << "+0x22" << -1;
    QTest::newRow("minus before the prefix") << "-0x22" << -1;
    QTest::newRow("minus after the prefix") << "0x-22" << -1;
}

void TestMyModBusLuaConfigDialog::addressTexts()
{
    QFETCH(QString, text);
    QFETCH(int, address);
    ConfigSetup s;
    s.open();
    // The pane begins with the valid address 7, so for a refused text the test shows that Save
    // goes from enabled to disabled.
    s.typeNew(QStringLiteral("mb_a"), QStringLiteral("7"));
    s.address()->setText(text);
    // Field colour, button and stored list have to tell the same story for each text.
    QCOMPARE(s.address()->styleSheet().isEmpty(), address >= 0);
    QCOMPARE(s.button("pbSave")->isEnabled(), address >= 0);
    // A click on a disabled button does nothing, so the list stays empty when the address is
    // refused.
    s.button("pbSave")->click();
    if (address >= 0)
        QCOMPARE(s.dialog->getRegisters().first().getAddress(), quint16(address));
    else
        QVERIFY(s.dialog->getRegisters().isEmpty());
}

void TestMyModBusLuaConfigDialog::coilNeedsAFormat()
{
    ConfigSetup s;
    s.open();
    s.typeNew(QStringLiteral("mb_a"), QStringLiteral("1"));
    s.chooseType(MyModbusRegItem::RegTypeCoil);
    // The 16 bits format of the Holding register is not carried over; the index -1 means that
    // nothing is chosen.
    QCOMPARE(s.format()->currentIndex(), -1);
    QVERIFY(!s.format()->styleSheet().isEmpty());
    QCOMPARE(s.format()->toolTip(), QStringLiteral("Please, select a format!"));
    QVERIFY(!s.button("pbSave")->isEnabled());
    // The format was the only thing missing, so choosing one clears the mark and enables Save.
    s.chooseFormat(F::DataFormatBit);
    QVERIFY(s.format()->styleSheet().isEmpty());
    QVERIFY(s.button("pbSave")->isEnabled());
}

void TestMyModBusLuaConfigDialog::extensionRegisters_data()
{
    // Plain register type values: 1 is Holding, 3 Coil and 4 Discrete Input.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("extensions");
    QTest::addColumn<bool>("newAllowed");
    QTest::addColumn<bool>("saveAllowed");
    // Two words of 16 bits: the register itself and one extension.
    QTest::newRow("32 bits") << 1 << int(F::DataFormat32Bits4321) << 2 << 1 << true << true;
    // A register takes 16 coils, so the seventeenth needs one extension.
    QTest::newRow("17 coils") << 3 << int(F::DataFormatBit) << 17 << 1 << true << true;
    // 80 coils fill 5 registers of 16, one main and four extensions. That is exactly the limit:
    // Save still works but New is closed.
    QTest::newRow("80 coils reach the limit") << 3 << int(F::DataFormatBit) << 80 << 4 << false << true;
    // The 81st coil would need a sixth register, so Save is refused.
    QTest::newRow("81 coils exceed it") << 3 << int(F::DataFormatBit) << 81 << 5 << false << false;
    // Discrete inputs are not packed like coils: each one after the first takes an extension of
    // its own, so 3 need 2.
    QTest::newRow("3 discrete inputs") << 4 << int(F::DataFormatBit) << 3 << 2 << true << true;
}

void TestMyModBusLuaConfigDialog::extensionRegisters()
{
    QFETCH(int, type);
    QFETCH(int, format);
    QFETCH(int, items);
    QFETCH(int, extensions);
    QFETCH(bool, newAllowed);
    QFETCH(bool, saveAllowed);
    ConfigSetup s;
    s.open();
    s.typeNew(QStringLiteral("mb_p"), QStringLiteral("10"));
    s.chooseType(type);
    s.chooseFormat(format);
    // The count goes in after type and format, which decide what it means.
    s.items()->setValue(items);
    // A spin box silently limits a value to its range, so this makes sure the count was really
    // taken.
    QCOMPARE(s.items()->value(), items);
    QCOMPARE(s.button("pbSave")->isEnabled(), saveAllowed);
    // A refused row ends here, as no register is stored whose extensions could be compared.
    if (!saveAllowed) {
        QVERIFY(!s.items()->styleSheet().isEmpty());
        return;
    }
    s.button("pbSave")->click();
    const MyModBusModel saved = s.dialog->getRegisters().first();
    QCOMPARE(saved.getExtensionRegs().size(), extensions);
    // An extension is named after its register with "ext" and its number, and its address is the
    // register's plus that number: 10 + 1 = 11.
    QCOMPARE(saved.getExtensionRegs().first().getName(), QStringLiteral("mb_pext1"));
    QCOMPARE(saved.getExtensionRegs().first().getAddress(), quint16(11));
    // After the save, New depends on how many registers are left under the limit.
    QCOMPARE(s.button("pbNew")->isEnabled(), newAllowed);
    if (!newAllowed)
        QCOMPARE(s.button("pbNew")->toolTip(),
                 QStringLiteral("Maximum 5 registers can be created (including extension registers)!"));
}

void TestMyModBusLuaConfigDialog::extensionsFollowOnSave()
{
    ConfigSetup s;
    // A register of two words at 100, whose extension therefore sits at 101.
    const MyModBusModel power = withExtensions(makeRegister("mb_power", 1, 100, F::DataFormat32Bits4321, 2), 1);
    s.open({power}, power);
    // The tree shows the type letter and the address in decimal, padded to four digits.
    QCOMPARE(s.treeTexts(), (QStringList{"mb_power [H0100]", "mb_powerext1 [H0101]"}));
    s.name()->setText(QStringLiteral("mb_energy"));
    s.address()->setText(QStringLiteral("200"));
    s.find<QRadioButton>("rbRo")->setChecked(true);
    s.button("pbSave")->click();
    // value(0) gives an empty register when there is no extension, so the comparisons below fail
    // with a message instead of reading past the list.
    const MyModBusModel ext = s.dialog->getRegisters().first().getExtensionRegs().value(0);
    // Name, address and access of the extension all follow its register: 200 + 1 = 201, and
    // read-only.
    QCOMPARE(ext.getName(), QStringLiteral("mb_energyext1"));
    QCOMPARE(ext.getAddress(), quint16(201));
    QCOMPARE(int(ext.getAccess()), int(MyModbusLuaEnums::RegisterAccessReadOnly));
    QCOMPARE(s.treeTexts(), (QStringList{"mb_energy [H0200]", "mb_energyext1 [H0201]"}));
    QVERIFY(s.dialog->isModified());
}

void TestMyModBusLuaConfigDialog::conflicts_data()
{
    QTest::addColumn<MyModBusModel>("stored");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("access");   // radio button of the new register
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    // The new register goes to address 34 in each row, the same as this one.
    const MyModBusModel ro = makeRegister("mb_a", 1, 34, 1, 1, MyModbusLuaEnums::RegisterAccessReadOnly);
    // One is only read and the other only written, so they can share an address.
    QTest::newRow("read-only beside write-only") << ro << 1 << "rbWo" << "mb_b" << true;
    // Both can be read, which is a conflict at the same address.
    QTest::newRow("read/write beside read-only") << ro << 1 << "rbRw" << "mb_b" << false;
    // Holding and input registers have separate address ranges in Modbus, so the same number is no
    // conflict.
    QTest::newRow("holding beside input") << makeRegister("mb_a", 2, 34) << 1 << "rbRw" << "mb_b" << true;
    // The stored register starts at 33 with three items; only the start addresses are compared,
    // and 33 differs from 34.
    QTest::newRow("ranges are not compared") << makeRegister("mb_a", 1, 33, 5, 3) << 1 << "rbRw" << "mb_b" << true;
    // Type and address both differ here, so the name alone causes the refusal: names are unique
    // across types.
    QTest::newRow("same name") << makeRegister("mb_a", 2, 1) << 1 << "rbRw" << "mb_a" << false;
}

void TestMyModBusLuaConfigDialog::conflicts()
{
    QFETCH(MyModBusModel, stored);
    QFETCH(int, type);
    QFETCH(QString, access);
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    ConfigSetup s;
    s.open({stored}, stored);
    // New leaves the stored register alone and turns the pane to another one; without it the edits
    // would change the stored register.
    s.button("pbNew")->click();
    s.chooseType(type);
    s.chooseFormat(F::DataFormat16Bits);
    s.typeNew(name, QStringLiteral("34"));
    s.find<QRadioButton>(access.toLatin1().constData())->setChecked(true);
    QCOMPARE(s.button("pbSave")->isEnabled(), accepted);
    s.button("pbSave")->click();
    // A refused register leaves only the stored one, because the click on the disabled button had
    // no effect.
    QCOMPARE(s.dialog->getRegisters().size(), accepted ? 2 : 1);
}

void TestMyModBusLuaConfigDialog::functionLabel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("access");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("label");
    // The label has a line for reading and a line for writing, with the Modbus function codes; one
    // item is written with the single form 0x06.
    QTest::newRow("holding, one") << 1 << "rbRw" << 1 << "0x03 : Read Holding Registers\n0x06 : Write Single Register";
    // Write-only drops the read line, and three items need the multiple form 0x10.
    QTest::newRow("holding, raw") << 1 << "rbWo" << 3 << "0x10 : Write Multiple Registers";
    QTest::newRow("input") << 2 << "rbRo" << 1 << "0x04 : Read Input Register";
    // Nine coils take the multiple form 0x0F, while the single coil in the next row takes 0x05.
    QTest::newRow("coils") << 3 << "rbRw" << 9 << "0x01 : Read Coils\n0x0F : Write Multiple Coils";
    QTest::newRow("one coil") << 3 << "rbRw" << 1 << "0x01 : Read Coils\n0x05 : Write Single Coil";
    QTest::newRow("discrete") << 4 << "rbRo" << 1 << "0x02 : Read Discrete Inputs";
}

void TestMyModBusLuaConfigDialog::functionLabel()
{
    QFETCH(int, type);
    QFETCH(QString, access);
    QFETCH(int, items);
    QFETCH(QString, label);
    ConfigSetup s;
    s.open();
    s.typeNew(QStringLiteral("mb_a"), QStringLiteral("1"));
    s.chooseType(type);
    // Picks a format that fits the row: Holding with 3 items gives raw, Coil with 9 gives bit, and
    // Input with 1 gives 16 bits.
    s.chooseFormat(type == 1 && items > 1 ? F::DataFormatRaw : type >= 3 ? F::DataFormatBit : F::DataFormat16Bits);
    s.find<QRadioButton>(access.toLatin1().constData())->setChecked(true);
    s.items()->setValue(items);
    QCOMPARE(s.find<QLabel>("lbCommandValue")->text(), label);
}

void TestMyModBusLuaConfigDialog::deleteLastLeavesANewCoil()
{
    ConfigSetup s;
    const MyModBusModel only = makeRegister("mb_a", 1, 1);
    s.open({only}, only);
    // The question is asked within the click, so the answer has to be there before it.
    s.prompts.answers = {QMessageBox::Yes};
    s.button("pbDelete")->click();
    QCOMPARE(s.prompts.asked, QStringList{"Do you want to delete register ?"});
    QVERIFY(s.treeTexts().isEmpty());
    QVERIFY(s.dialog->getRegisters().isEmpty());
    // After the last delete the pane starts a new Coil, unlike a dialog opened on an empty list,
    // which starts a Holding register.
    QCOMPARE(s.type()->currentText(), QStringLiteral("Coil"));
    // The list is empty again but differs from the one the dialog was given.
    QVERIFY(s.dialog->isModified());
}

void TestMyModBusLuaConfigDialog::cancelAfterSaveAsks()
{
    ConfigSetup s;
    s.open();
    // Shown first, because isVisible below has to tell an open dialog from a closed one.
    s.dialog->show();
    s.typeNew(QStringLiteral("mb_a"), QStringLiteral("1"));
    s.button("pbSave")->click();
    QCOMPARE(s.dialog->getRegisters().size(), 1);
    // The register is already saved in the dialog, so Cancel would lose it and asks. No answer is
    // scripted, and without a yes the dialog stays.
    s.button("cancelButton")->click();
    QCOMPARE(s.prompts.asked, QStringList{"Canceling now will ignore all changes. Cancel anyway?"});
    QVERIFY(s.dialog->isVisible());
}

void TestMyModBusLuaConfigDialog::enterRunsTheOkChecks()
{
    // nothing typed while a register is required: Enter must not accept
    ConfigSetup s;
    // Set before open(), which hands it to the dialog.
    s.required = true;
    s.open();
    s.dialog->show();
    QVERIFY(!s.button("pbSave")->isEnabled());
    // Sent to the dialog and not to a field, so it takes the way of the default button.
    QTest::keyClick(s.dialog.get(), Qt::Key_Return);
    QVERIFY(s.dialog->isVisible());
    QCOMPARE(s.prompts.told, QStringList{"The name, the type and the address are mandatory!"});

    // Enter with a register ready saves it, the second accepts
    ConfigSetup t;
    t.open();
    t.dialog->show();
    t.typeNew(QStringLiteral("mb_a"), QStringLiteral("1"));
    // The first Enter only stores the pending register; the dialog has to remain open for the
    // second.
    QTest::keyClick(t.dialog.get(), Qt::Key_Return);
    QCOMPARE(t.dialog->getRegisters().size(), 1);
    QVERIFY(t.dialog->isVisible());
    QTest::keyClick(t.dialog.get(), Qt::Key_Return);
    // A dialog's result is Rejected until it is accepted, so this shows that the second Enter went
    // through.
    QCOMPARE(t.dialog->result(), int(QDialog::Accepted));
}

void TestMyModBusLuaConfigDialog::refusedSaveKeepsTheDialogOpen()
{
    ConfigSetup s;
    s.open();
    s.dialog->show();
    // a pending new register without a valid name: Save refuses it
    s.address()->setText(QStringLiteral("3"));
    // The bare prefix counts as no name, although the field is not empty.
    s.name()->setText(QStringLiteral("mb_"));
    s.chooseType(MyModbusRegItem::RegTypeInput);
    // OK first tries to save the pending register; when that is refused it must not go on to close
    // the dialog.
    s.button("okButton")->click();
    QCOMPARE(s.prompts.told, QStringList{"The name, the type and the address are mandatory!"});
    QVERIFY(s.dialog->isVisible());
}

// A stored Holding register switched to Coil with no format chosen, and a new
// register of 81 coils over the limit of five: OK and Enter say what the pane
// shows as wrong, keep the dialog open and store nothing.
void TestMyModBusLuaConfigDialog::okAndEnterRefuseWhatThePaneShowsWrong()
{
    const MyModBusModel holding = makeRegister("mb_power", MyModbusRegItem::RegTypeHolding, 100, F::DataFormat16Bits, 1);
    const struct {
        const char *name;
        QList<MyModBusModel> registers;
        // Brings the pane into the wrong state after the dialog is shown; it gets the setup of the
        // current run.
        std::function<void(ConfigSetup &)> edit;
        QString told;
    } cases[] = {
        {"coil without format", {holding},
         [](ConfigSetup &s) { s.chooseType(MyModbusRegItem::RegTypeCoil); }, "Please, select a format!"},
        {"81 coils", {},
         [](ConfigSetup &s) {
             s.typeNew(QStringLiteral("mb_c"), QStringLiteral("10"));
             s.chooseType(MyModbusRegItem::RegTypeCoil);
             s.chooseFormat(F::DataFormatBit);
             // 81 coils need six registers of 16, one over the limit.
             s.items()->setValue(81);
         },
         "Maximum 5 registers can be created (including extension registers)!"},
    };
    for (const auto &c : cases) {
        // Each case runs once with the OK button and once with Enter, and both must behave alike.
        for (const bool enter : {false, true}) {
            // A new setup for each run, so that told holds only the message of this one.
            ConfigSetup s;
            // On an empty list value(0) gives an empty register, so the second case begins as a
            // new one.
            s.open(c.registers, c.registers.value(0));
            s.dialog->show();
            c.edit(s);
            if (enter)
                QTest::keyClick(s.dialog.get(), Qt::Key_Return);
            else
                s.button("okButton")->click();
            QVERIFY2(s.dialog->isVisible(), c.name);
            // Exactly one message: a second prompt for the same mistake would fail here.
            QCOMPARE(s.prompts.told, QStringList{c.told});
            // The stored Holding register has to be unchanged too, not only still present.
            QCOMPARE(s.dialog->getRegisters(), c.registers);
        }
    }
}

void TestMyModBusLuaConfigDialog::writeOnlyCoilHoldsOneItem()
{
    ConfigSetup s;
    s.open();
    s.typeNew(QStringLiteral("mb_c"), QStringLiteral("1"));
    s.chooseType(MyModbusRegItem::RegTypeCoil);
    s.chooseFormat(F::DataFormatBit);
    // Twelve coils are possible while the register is read/write, so the count is set before the
    // access changes.
    s.items()->setValue(12);
    s.find<QRadioButton>("rbWo")->setChecked(true);
    // Going to write-only brings the 12 down to 1 by itself, without a message or a refused save.
    QCOMPARE(s.items()->value(), 1);
}

QTEST_MAIN(TestMyModBusLuaConfigDialog)
#include "tst_mymodbusluaconfigdialog.moc"
