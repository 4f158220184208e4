/*
 * Drives the Lua script editor for Modbus values as a user would, by filling in scripts, switching
 * direction, testing, accepting and cancelling, and checks the texts, flags and results it hands
 * back. A small fixture owns the inputs of one dialog and scripted answers for its prompts and its
 * register definition dialog, so nothing waits for a person. Inputs have to be set before the
 * dialog is opened, because it may already ask for registers while it is being opened. A script
 * test runs asynchronously, so the tests start it, wait for it to end and then read the result
 * pane. Two tests reach the editor through openers installed for the whole process, and they clear
 * those again at the end.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "../../Lib/myjsonmodbusdev/tst_myjsonmodbusdevtypes_fixture.h"
#include "../../ParamForm/paramformfixture.h"
#include "IoObj/mybasemodbusio.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ModuleObj/myvoxal02module.h"
#include "Widgets/myintegervalidatorlineedit.h"
#include "modbusluafixture.h"
#include "myluascriptmarker.h"
#include "myluasyntaxhighlighter.h"
#include "mymodbusluacodeeditor.h"
#include "mymodbusluaeditordialog.h"
#include "mymodbusluaopeners.h"
#include "mymodbusmoduleform.h"
#include "mymodbusmodulelistwidget.h"
#include "mymodbusregistereditor.h"
#include "runawayscripts.h"
#include "scriptedprompts.h"
#include "voxal02form.h"
#include "widgets/mygeniolistwidget.h"
#include "widgets/mygenmodbusiowidget.h"

using F = MyModbusLuaEnums::DataFormat;

// Stands for the register definition dialog: answers with a prepared list,
// or cancels.
class ScriptedRegisterEditor : public MyModBusRegisterEditor {
public:
    // False by default, so a test that says nothing about this dialog gets a cancelled one.
    bool accept = false;
    QList<MyModBusModel> result;
    int runs = 0;
    // On cancel both output arguments stay untouched, so the caller keeps its old list. On accept
    // the whole list is replaced, not appended to: a test that wants to keep a register must name
    // it again in result.
    bool edit(QWidget *, const MyModBusModel &, bool, QList<MyModBusModel> &registers, bool &modified) override
    {
        // Counted before the cancel check, so a cancelled run counts too.
        ++runs;
        if (!accept)
            return false;
        registers = result;
        modified = true;
        return true;
    }
};

// One editor dialog with its inputs, so a test changes only what it looks at.
struct EditorSetup {
    // Becomes the variable name in the header line of the output script, as in "local
    // ov_temperature = ...".
    QString busName = QStringLiteral("ov_temperature");
    int valueCount = 1;
    // Maps a value to its constant name. QMap iterates in key order, so the generated lines are
    // sorted by value, whatever the order of insertion.
    QMap<int, QString> constants;
    // One register that can be written, so the dialog opens in the output direction unless a test
    // replaces the list. The result pane shows it as mb_speed [H0016].
    QList<MyModBusModel> registers{makeRegister("mb_speed", 1, 16)};
    QString input;
    QString output;
    QString inputHelp;
    QString outputHelp = QStringLiteral("help");
    bool inputMandatory = false;
    bool outputMandatory = false;
    // The dialog is given the addresses of these two objects and of the constants and mandatory
    // flags above. Members are destroyed in reverse order, so keeping dialog last lets it go
    // first, while everything it points to still exists.
    ScriptedPrompts prompts;
    ScriptedRegisterEditor registerEditor;
    std::unique_ptr<MyModBusLuaEditorDialog> dialog;

    // Call this after setting the inputs. It can be called again in the same test: a new dialog is
    // built from the same inputs, while prompts and registerEditor keep what they have recorded so
    // far.
    MyModBusLuaEditorDialog &open()
    {
        // With an empty register list the scripted register editor already runs before open()
        // returns, so accept and result must be prepared by then.
        dialog.reset(new MyModBusLuaEditorDialog(nullptr, busName, QStringLiteral("the value"), valueCount, &constants,
                                                 registers, input, output, inputHelp, outputHelp, &inputMandatory,
                                                 &outputMandatory, &prompts, &registerEditor));
        // Builds the constant declarations from the same map the dialog received: {1, "OV_ON"}
        // gives "local OV_ON = 1" and a line break. Each of these lines also shifts the Lua line
        // numbers of the script body by one.
        QString text;
        for (auto it = constants.cbegin(); it != constants.cend(); ++it)
            text += QStringLiteral("local %1 = %2\n").arg(it.value()).arg(it.key());
        dialog->setConstantsText(text);
        return *dialog;
    }
    template <typename T>
    T *find(const char *name) const
    {
        return namedChild<T>(dialog.get(), name);
    }
    MyModBusLuaCodeEditor *code() const { return find<MyModBusLuaCodeEditor>("codeTextEdit"); }
    QRadioButton *inputButton() const { return find<QRadioButton>("inputRadioButton"); }
    QRadioButton *outputButton() const { return find<QRadioButton>("outputRadioButton"); }
    QString result() const { return find<QPlainTextEdit>("peTestLuaRetStr")->toPlainText().trimmed(); }
    // Finds the fields by type below the register page, not by name. Tests index the result in the
    // order of the register rows, with an extension register directly after the register it
    // extends.
    QList<MyIntegerValidatorLineEdit *> valueEdits() const
    {
        return find<QWidget>("tabRegistersMode")->findChildren<MyIntegerValidatorLineEdit *>();
    }
    void typeValues(const QStringList &values) const
    {
        const auto edits = valueEdits();
        // A mismatch records the failure and leaves only this helper, so the calling test goes on.
        // It also keeps the loop below from indexing past the end of the list.
        QCOMPARE(edits.size(), values.size());
        for (int i = 0; i < values.size(); ++i)
            edits.at(i)->setText(values.at(i));
    }
    // The test runs apart from the window; it ends within the engine's time limit.
    void waitForTest() const { QTRY_VERIFY_WITH_TIMEOUT(!dialog->isTestRunning(), 30000); }
    // A click on a disabled button does nothing: the wait would then end at once and the result
    // pane would keep its old text. Tests in which the button could be disabled check isEnabled()
    // first.
    void runTest() const
    {
        find<QPushButton>("testButton")->click();
        waitForTest();
    }
    // Goes through the real button, so the checks the dialog makes before it accepts are run as
    // well.
    void clickOk() const { find<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Ok)->click(); }
};

class TestMyModBusLuaEditorDialog : public QObject {
    Q_OBJECT
private slots:
    void freshIoCancelledClosesAtOnce();
    void directionButtons();
    void mandatoryOutputMark();
    void headerAndLineOffset();
    void storedScriptsReopen();
    void switchingKeepsEdits();
    void cancelAsksOnlyAfterChanges();
    void reviewBlockStopsOk();
    void deleteWritesShortList();
    void composedOutputHelp();
    void typedHelpSurvivesARegisterEdit();
    void inputTest_data();
    void inputTest();
    void outputTest_data();
    void outputTest();
    void outputInputForms_data();
    void outputInputForms();
    void testButtonWaitsForEveryValue();
    void valueTypedInTheFocusedFieldCounts();
    void luaErrorMovesTheCursor();
    void emptyBodyIsRefused();
    void openerHandsBackTheResults();
    void runawayScriptsEndWithinTheBound_data();
    void runawayScriptsEndWithinTheBound();
    void runningTestCanBeStopped();
    void importedRunawayScriptsEndWithinTheBound_data();
    void importedRunawayScriptsEndWithinTheBound();
};

// With no registers the dialog asks for them while opening. Cancelling that question leaves
// nothing to edit, so exec() must return Rejected by itself, unmodified and without a prompt.
void TestMyModBusLuaEditorDialog::freshIoCancelledClosesAtOnce()
{
    EditorSetup s;
    s.registers.clear();
    s.open();
    QCOMPARE(s.registerEditor.runs, 1);
    // Keeps a failure from hanging: if exec() stayed open, it would end after two seconds with 42,
    // which differs from Rejected. The dialog is the timer's context, so the call is dropped when
    // the dialog is destroyed first.
    QTimer::singleShot(2000, s.dialog.get(), [&] { s.dialog->done(42); });
    QCOMPARE(s.dialog->exec(), int(QDialog::Rejected));
    QVERIFY(!s.dialog->isModified());
    QVERIFY(s.prompts.asked.isEmpty());
}

void TestMyModBusLuaEditorDialog::directionButtons()
{
    EditorSetup s;
    // Neither register can be written to, so there is nothing an output script could fill. The
    // output button is disabled and the dialog starts in the input direction.
    s.registers = {makeRegister("mb_temp", 2, 1), makeRegister("mb_mode", 1, 2, 1, 1, 1)};
    s.outputMandatory = true;
    s.open();
    QVERIFY(!s.outputButton()->isEnabled());
    QVERIFY(s.inputButton()->isChecked());
    // The mandatory mark is shown even on the disabled button, and the tooltip asks for writable
    // registers first. With a writable register the tooltip only asks for the script, as the next
    // test shows.
    QCOMPARE(s.outputButton()->styleSheet(), QStringLiteral("color: red;"));
    QCOMPARE(s.outputButton()->toolTip(),
             QStringLiteral("Please add writable ModBus registers and fill this mandatory Lua script!"));
    QVERIFY(s.find<QWidget>("modbusGroupBox")->isEnabled());
    QVERIFY(!s.find<QWidget>("registerGroupBox")->isEnabled());
}

void TestMyModBusLuaEditorDialog::mandatoryOutputMark()
{
    EditorSetup s;
    s.outputMandatory = true;
    s.open();
    QVERIFY(s.outputButton()->isChecked());
    QVERIFY(s.outputButton()->isEnabled());
    QCOMPARE(s.outputButton()->toolTip(), QStringLiteral("Please fill this mandatory Lua script!"));
    // A single character is enough to clear the mark. It follows the text while typing, without a
    // direction switch or OK.
    s.code()->insertPlainText(QStringLiteral("r"));
    QVERIFY(s.outputButton()->styleSheet().isEmpty());
    QVERIFY(s.outputButton()->toolTip().isEmpty());
}

void TestMyModBusLuaEditorDialog::headerAndLineOffset()
{
    EditorSetup s;
    s.constants = {{0, "OV_OFF"}, {1, "OV_ON"}};
    s.registers = {makeRegister("mb_temp", 1, 1), makeRegister("mb_mode", 3, 2, 0)};
    s.open();
    auto *header = s.find<QPlainTextEdit>("teLuaConst");
    QCOMPARE(header->toPlainText(), QStringLiteral("local OV_OFF = 0\nlocal OV_ON = 1\nlocal ov_temperature = ..."));
    // marker, two constants and the header come before body line 1
    QCOMPARE(s.code()->lineNumberOffset(), 4);
    // In the input direction the header receives the register names in list order instead of the
    // single bus value. The constants stay in front in both directions.
    s.inputButton()->setChecked(true);
    QCOMPARE(header->toPlainText(), QStringLiteral("local OV_OFF = 0\nlocal OV_ON = 1\nlocal mb_temp, mb_mode = ..."));
    // The highlighter has to follow the direction as well, otherwise it would go on marking names
    // that the current script does not receive.
    QCOMPARE(s.code()->highlighter()->modBusNames(), (QStringList{"mb_temp", "mb_mode"}));
    QVERIFY(s.code()->highlighter()->extraWord().isEmpty());
}

void TestMyModBusLuaEditorDialog::storedScriptsReopen()
{
    EditorSetup s;
    const QString m = MyLuaScriptMarker::text();
    // A well-formed stored script: marker, header, then the body, here with Windows line ends.
    // Only the body reaches the editor, with plain line feeds.
    s.output = m + "\r\nlocal ov_temperature = ...\r\nlocal half = ov_temperature / 2\r\nreturn half";
    // Has no marker, so it counts as malformed and is dropped with a message, although it is valid
    // Lua.
    s.input = QStringLiteral("return 1");
    s.open();
    QCOMPARE(s.prompts.told,
             QStringList{"The 'Data read from ModBus' script seems to be malformed. It has been cleared out!"});
    // Clearing the bad script already counts as a change, before the user has touched anything.
    QVERIFY(s.dialog->isModified());
    QCOMPARE(s.code()->toPlainText(), QStringLiteral("local half = ov_temperature / 2\nreturn half"));
    // Reading the script back puts marker and header in front of the body again, so the result
    // equals the stored text apart from its line ends.
    QCOMPARE(s.dialog->getScriptOut(),
             m + "\nlocal ov_temperature = ...\nlocal half = ov_temperature / 2\nreturn half");
    QCOMPARE(s.dialog->getScriptIn(), QString());
}

void TestMyModBusLuaEditorDialog::switchingKeepsEdits()
{
    EditorSetup s;
    s.open();
    // The outer spaces are there on purpose: the stored script must come back without them.
    s.code()->setPlainText(QStringLiteral("  return ov_temperature  "));
    // The switch has to save the output body before the editor shows the input body, which is
    // empty here.
    s.inputButton()->setChecked(true);
    QVERIFY(s.code()->toPlainText().isEmpty());
    QCOMPARE(s.code()->expectedReturnCount(), 1);
    // OK is pressed in the input direction, so the output script checked below must come from what
    // the switch saved, not from the visible editor.
    s.clickOk();
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QVERIFY(s.dialog->isModified());
    QVERIFY(s.dialog->getScriptOut().endsWith(QLatin1String("\nlocal ov_temperature = ...\nreturn ov_temperature")));
}

void TestMyModBusLuaEditorDialog::cancelAsksOnlyAfterChanges()
{
    EditorSetup s;
    s.output = MyLuaScriptMarker::text() + QStringLiteral("\nlocal ov_temperature = ...\nreturn 1");
    s.open();
    s.dialog->show();
    // Switching back and forth reloads the editor text twice. That must not be taken for an edit,
    // or the cancel below would ask.
    s.inputButton()->setChecked(true);
    s.outputButton()->setChecked(true);
    s.dialog->reject();
    QVERIFY(s.prompts.asked.isEmpty());
    QVERIFY(!s.dialog->isVisible());

    // A fresh dialog from the same inputs. The list of asked questions carries over from the first
    // part, which has just been shown to be empty, so exactly one question is expected below.
    s.open();
    s.dialog->show();
    s.code()->setPlainText(QStringLiteral("return 2"));
    // No answer is prepared for the question, and the dialog must then stay open with the edit in
    // place.
    s.dialog->reject();
    QCOMPARE(s.prompts.asked, QStringList{"All modifications will be lost. Cancel anyway?"});
    QVERIFY(s.dialog->isVisible());
}

void TestMyModBusLuaEditorDialog::reviewBlockStopsOk()
{
    EditorSetup s;
    // The warning block at the top marks a help text that nobody has looked at since the registers
    // changed. As long as it is there, OK is refused.
    s.outputHelp = QStringLiteral("-- !! WARNING : The configuration of ModBus registers have changed. Please review "
                                  "this message and the Lua script!! --\nRemove this message when done.\n\nold help");
    s.open();
    s.dialog->show();
    // Leaves the output direction first, so the test also shows that the refused OK switches back
    // to the direction whose help needs attention.
    s.inputButton()->setChecked(true);
    s.clickOk();
    QCOMPARE(s.prompts.told,
             QStringList{"The help about values to be returned by the Lua script has changed and needs a review!"});
    QVERIFY(s.outputButton()->isChecked());
    QVERIFY(s.dialog->isVisible());
    // Asks the dialog for its focus widget instead of calling hasFocus() on the field, because
    // that also works when the window is not the active one.
    QCOMPARE(s.dialog->focusWidget(), s.find<QWidget>("helpTextEdit"));
}

void TestMyModBusLuaEditorDialog::deleteWritesShortList()
{
    EditorSetup s;
    s.registers = {makeRegister("mb_a", 1, 1), makeRegister("mb_b", 1, 2)};
    s.open();
    // Must be queued before the slot runs, since the question is asked from inside it.
    s.prompts.answers = {QMessageBox::Yes};
    // The slot is called by its name, so renaming it would break this test at run time, not at
    // compile time.
    QMetaObject::invokeMethod(s.dialog.get(), "cb_MyModBusLuaWidget_deleteModBus",
                              Q_ARG(MyModBusModel, s.registers.first()));
    QCOMPARE(s.prompts.asked, QStringList{"Do you really want to delete this ModBus device?"});
    s.clickOk();
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QVERIFY(s.dialog->isModified());
    // The dialog works on its own list: the fixture's list still holds both registers, and its
    // second one is what must remain.
    QCOMPARE(s.dialog->getModbusRegisters(), QList<MyModBusModel>{s.registers.at(1)});
    QCOMPARE(s.find<QWidget>("modbusGroupBox")->findChildren<QLabel *>(QStringLiteral("modBusNameLabel")).size(), 1);
}

void TestMyModBusLuaEditorDialog::composedOutputHelp()
{
    EditorSetup s;
    s.registers.clear();
    s.outputHelp.clear();
    s.registerEditor.accept = true;
    // Only the first and third of these end up in the composed help; mb_state is left out because
    // it cannot be written.
    s.registerEditor.result = {makeRegister("mb_speed", 1, 1), makeRegister("mb_state", 2, 2),
                               makeRegister("mb_mode", 3, 3, 0)};
    s.open();
    QVERIFY(s.dialog->isModified());
    // A pattern instead of a fixed text, because the example value for mb_speed may be any digit.
    // The anchors at both ends make it cover the whole help, so additional text would fail too.
    const QRegularExpression help(QStringLiteral(
        "^Return values to be written to <mb_speed> and <mb_mode> ModBus register\\(s\\).\ni.e.: return <mb_speed>, "
        "<mb_mode>\ne.g.: return [0-9], 0\n\nWarning : values must be returned in the same order than the list of the "
        "ModBus registers !$"));
    QVERIFY2(help.match(s.dialog->getOutputHelp()).hasMatch(), qPrintable(s.dialog->getOutputHelp()));
    QCOMPARE(s.find<QPlainTextEdit>("helpTextEdit")->toPlainText(), s.dialog->getOutputHelp());
}

void TestMyModBusLuaEditorDialog::typedHelpSurvivesARegisterEdit()
{
    EditorSetup s;
    s.open();
    QVERIFY(s.outputButton()->isChecked());
    auto *help = s.find<QPlainTextEdit>("helpTextEdit");
    help->setPlainText(QStringLiteral("typed help"));
    s.code()->setPlainText(QStringLiteral("return 1, 2"));
    // a list that changed refreshes the help pane: it must show what was typed
    s.registerEditor.accept = true;
    // Differs from the list the dialog was opened with by one more register, so the edit counts as
    // a real change and the panes are refreshed.
    s.registerEditor.result = {makeRegister("mb_speed", 1, 16), makeRegister("mb_mode", 1, 17)};
    s.find<QPushButton>("addModbusPushButton")->click();
    QCOMPARE(help->toPlainText(), QStringLiteral("typed help"));
    QCOMPARE(s.code()->toPlainText(), QStringLiteral("return 1, 2"));
    s.clickOk();
    QCOMPARE(s.dialog->result(), int(QDialog::Accepted));
    QCOMPARE(s.dialog->getOutputHelp(), QStringLiteral("typed help"));
}

void TestMyModBusLuaEditorDialog::inputTest_data()
{
    QTest::addColumn<MyModBusModel>("reg");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");
    // Two registers that form one value: the register at 10 and one extension. The rows below
    // differ in how those two words are joined.
    const MyModBusModel wide = withExtensions(makeRegister("mb_v", 1, 10, F::DataFormat32Bits4321, 2), 1);
    // The first word is the high one: 0x0001 and 0x0002 give 0x00010002, which is 65536 + 2 =
    // 65538.
    QTest::newRow("32 bits 4321") << wide << QStringList{"0x0001", "0x0002"} << "return mb_v" << "65538\n";
    MyModBusModel low = wide;
    low.setDataFormat(F::DataFormat32Bits2143);
    // The same words with the second as the high one: 0x00020001 is 131072 + 1 = 131073.
    QTest::newRow("32 bits 2143") << low << QStringList{"0x0001", "0x0002"} << "return mb_v" << "131073\n";
    MyModBusModel ieee = wide;
    ieee.setDataFormat(F::DataFormat32BitsFloatIeee);
    // The words join to 0x41ac0000. Its exponent field is 131, so the factor is 2 to the power of
    // 4, and its fraction is 0.34375: 1.34375 * 16 = 21.5.
    QTest::newRow("float") << ieee << QStringList{"0x41ac", "0"} << "return mb_v" << "21.5\n";
    MyModBusModel raw = withExtensions(makeRegister("mb_v", 1, 10, F::DataFormatRaw, 2), 1);
    // Raw data reaches the script as text with the low byte of each word first: 0x6948 gives "Hi"
    // and 0x0021 gives "!". The zero byte at the end is not part of the text, so its length is 3.
    QTest::newRow("raw text") << raw << QStringList{"0x6948", "0x0021"} << "return #mb_v .. mb_v" << "3Hi!\n";
    // a text value is shown as the script returned it, markup characters included
    QTest::newRow("text with markup") << raw << QStringList{"0x6948", "0x0021"} << "return \"a<b & \" .. mb_v"
                                      << "a<b & Hi!\n";
    // what a script prints is not its answer
    QTest::newRow("prints") << wide << QStringList{"0x0001", "0x0002"}
                            << "print(mb_v)\nfor i = 1, 100000 do print(i) end\nreturn mb_v" << "65538\n";
    // A result that equals one of the constants is shown with the constant's name, and the number
    // follows in brackets.
    QTest::newRow("constant name") << makeRegister("mb_v", 1, 1) << QStringList{"1"} << "return mb_v"
                                   << "OV_ON(1)\n";
    // One value is returned where three are expected. The message comes first, but the value that
    // was returned is still shown after it.
    QTest::newRow("not enough values")
        << makeRegister("mb_v", 1, 1) << QStringList{"5"} << "return mb_v"
        << "The Lua script does not return enough values! Please, check your return statements! This means for "
           "example that the script contains 'return x' while 'retrun x, y' should be used.\n5";
}

void TestMyModBusLuaEditorDialog::inputTest()
{
    QFETCH(MyModBusModel, reg);
    QFETCH(QStringList, values);
    QFETCH(QString, body);
    QFETCH(QString, result);
    EditorSetup s;
    s.registers = {reg};
    s.constants = {{1, "OV_ON"}};
    // This row needs a different number of expected values, which has no column of its own, so it
    // is chosen by the row's name. It must be set before open(), which passes the count to the
    // dialog.
    if (QTest::currentDataTag() == QLatin1String("not enough values"))
        s.valueCount = 3;
    s.open();
    // Has to come before the body is set: the switch loads the input script into the editor, so a
    // body entered earlier would belong to the output script.
    s.inputButton()->setChecked(true);
    s.code()->setPlainText(body);
    s.typeValues(values);
    QVERIFY(s.find<QPushButton>("testButton")->isEnabled());
    s.runTest();
    // The pane's text is read trimmed, so the line break that ends the expected texts is removed
    // here too.
    QCOMPARE(s.result(), result.trimmed());
}

void TestMyModBusLuaEditorDialog::outputTest_data()
{
    QTest::addColumn<QList<MyModBusModel>>("regs");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("result");
    // A negative number is written as 16-bit two's complement, so -1 becomes 0xffff. The pane then
    // shows both readings, 65535 and -1; a value such as 300 has only one.
    QTest::newRow("16 bits, negative")
        << QList<MyModBusModel>{makeRegister("mb_speed", 1, 16)} << "return -1" << "mb_speed [H0016] = 0xffff (65535 | -1)";
    QTest::newRow("16 bits") << QList<MyModBusModel>{makeRegister("mb_speed", 1, 16)} << "return 300"
                             << "mb_speed [H0016] = 0x012c (300)";
    const MyModBusModel wide = withExtensions(makeRegister("mb_p", 1, 10, F::DataFormat32Bits4321, 2), 1);
    // 12000 is 0x2ee0 and fits in the low word, so the first register receives 0x0000 and the
    // extension 0x2ee0. The joined value is shown once, beside the first register.
    QTest::newRow("32 bits 4321") << QList<MyModBusModel>{wide} << "return 12000"
                                  << "mb_p [H0010] = 0x0000 (12000)\nmb_pext1 [E0011] = 0x2ee0";
    MyModBusModel ieee = wide;
    ieee.setDataFormat(F::DataFormat32BitsFloatIeee);
    // the float's own bits, not those of the rounded integer
    QTest::newRow("float") << QList<MyModBusModel>{ieee} << "return 21.5"
                           << "mb_p [H0010] = 0x41ac (21.5)\nmb_pext1 [E0011] = 0x0000";
    // The surplus value is dropped after the message, and the first one is still converted for the
    // register.
    QTest::newRow("too many values")
        << QList<MyModBusModel>{makeRegister("mb_speed", 1, 16)} << "return 1, 2"
        << "The Lua script returns too much values! Please, check your return statements! This means for example "
           "that the script contains 'return x, y' while 'retrun x' should be used.\nmb_speed [H0016] = 0x0001 (1)";
}

void TestMyModBusLuaEditorDialog::outputTest()
{
    QFETCH(QList<MyModBusModel>, regs);
    QFETCH(QString, body);
    QFETCH(QString, result);
    EditorSetup s;
    s.registers = regs;
    s.open();
    s.code()->setPlainText(body);
    // The scripts in these rows ignore the bus value, but a test without one is refused, so some
    // number has to be entered.
    s.find<QComboBox>("cbTestDiRegVal")->setEditText(QStringLiteral("0"));
    s.runTest();
    QCOMPARE(s.result(), result);
}

void TestMyModBusLuaEditorDialog::outputInputForms_data()
{
    QTest::addColumn<bool>("withConstants");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Entry 1 of the list is OV_ON with value 1, and the script doubles it.
    QTest::newRow("chosen constant") << true << "" << "mb_speed [H0016] = 0x0002 (2)";
    // A number can be typed although the list offers constants: 0x10 is 16, doubled 32, which is
    // 0x0020.
    QTest::newRow("hexadecimal beside constants") << true << "0x10" << "mb_speed [H0016] = 0x0020 (32)";
    // The fraction reaches the script unrounded: 1.5 * 2 = 3. Rounding the input first would give
    // 2 or 4.
    QTest::newRow("float without constants") << false << "1.5" << "mb_speed [H0016] = 0x0003 (3)";
    QTest::newRow("nothing typed") << false << "" << "Value of ov_temperature is not correctly set!";
}

void TestMyModBusLuaEditorDialog::outputInputForms()
{
    QFETCH(bool, withConstants);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    EditorSetup s;
    if (withConstants)
        s.constants = {{0, "OV_OFF"}, {1, "OV_ON"}};
    s.open();
    s.code()->setPlainText(QStringLiteral("return ov_temperature * 2"));
    auto *combo = s.find<QComboBox>("cbTestDiRegVal");
    // An empty text means two things: with constants the row picks a list entry, without them it
    // leaves the field empty.
    if (withConstants && typed.isEmpty())
        combo->setCurrentIndex(1);
    else
        combo->setEditText(typed);
    // Calls the slot directly instead of clicking, so the row with nothing typed reaches the check
    // whatever state the button is in.
    QMetaObject::invokeMethod(s.dialog.get(), "cb_testButton_clicked");
    s.waitForTest();
    QCOMPARE(s.result(), result);
}

void TestMyModBusLuaEditorDialog::valueTypedInTheFocusedFieldCounts()
{
    EditorSetup s;
    s.open();
    s.inputButton()->setChecked(true);
    s.code()->setPlainText(QStringLiteral("return mb_speed + 1"));
    s.dialog->show();
    // A widget gets keyboard focus only in the active window, and only when it is visible. That is
    // why the dialog is shown and activated and the test page is brought to the front before
    // setFocus().
    QApplication::setActiveWindow(s.dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(s.dialog.get()));
    s.find<QTabWidget>("tabWidget")->setCurrentWidget(s.find<QWidget>("tabTest"));
    auto *edit = s.valueEdits().at(0);
    auto *button = s.find<QPushButton>("testButton");
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // the last value typed is still in its field when the installer reaches for Test
    QTest::keyClicks(edit, QStringLiteral("0x7f"));
    // The field has neither lost focus nor received Return, so Qt has not reported the editing as
    // finished. The button must therefore follow each change of the text.
    QVERIFY(edit->hasFocus());
    QVERIFY(button->isEnabled());
    s.runTest();
    // 0x7f is 127, and the script adds 1.
    QCOMPARE(s.result(), QStringLiteral("128"));
    // Two backspaces leave "0x", which is not yet a number, so the button must be disabled again.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!button->isEnabled());
}

void TestMyModBusLuaEditorDialog::testButtonWaitsForEveryValue()
{
    EditorSetup s;
    // Makes three input fields: the two words of mb_p, then mb_q.
    s.registers = {withExtensions(makeRegister("mb_p", 1, 10, F::DataFormat32Bits4321, 2), 1),
                   makeRegister("mb_q", 3, 1, F::DataFormatBit)};
    s.open();
    s.inputButton()->setChecked(true);
    auto *button = s.find<QPushButton>("testButton");
    QCOMPARE(s.valueEdits().size(), 3);
    s.valueEdits().at(0)->setText(QStringLiteral("1"));
    s.valueEdits().at(2)->setText(QStringLiteral("1"));
    QVERIFY(!button->isEnabled());
    // Above 65535, the largest value of a 16-bit register, so the field is filled but does not
    // count as valid.
    s.valueEdits().at(1)->setText(QStringLiteral("70000"));
    QVERIFY(!button->isEnabled());
    s.valueEdits().at(1)->setText(QStringLiteral("7"));
    QVERIFY(button->isEnabled());
    // a changed definition list starts the rows again, empty
    s.registerEditor.accept = true;
    s.registerEditor.result = {makeRegister("mb_r", 1, 5)};
    QMetaObject::invokeMethod(s.dialog.get(), "on_addModbusPushButton_clicked");
    QCOMPARE(s.valueEdits().size(), 1);
    // The values typed for the old rows must not keep the button enabled for the new, empty one.
    QVERIFY(!button->isEnabled());
}

void TestMyModBusLuaEditorDialog::luaErrorMovesTheCursor()
{
    EditorSetup s;
    s.constants = {{1, "OV_ON"}};
    s.open();
    // The third line ends in the middle of an expression, so the script already fails when it is
    // compiled.
    s.code()->setPlainText(QStringLiteral("local a = 1\nlocal b = 2\nreturn a +\n"));
    s.find<QComboBox>("cbTestDiRegVal")->setCurrentIndex(0);
    s.runTest();
    // marker, one constant and the header: body line 3 is Lua line 6
    const QString shown = s.result();
    QVERIFY2(shown.startsWith(QLatin1String("Error on line 6 : ")), qPrintable(shown));
    QVERIFY(shown.endsWith(QLatin1String("Something went wrong!")));
    QCOMPARE(s.code()->textCursor().blockNumber(), 2);
    QCOMPARE(s.code()->textCursor().positionInBlock(), 0);
}

void TestMyModBusLuaEditorDialog::emptyBodyIsRefused()
{
    EditorSetup s;
    s.open();
    // A value is entered so that the empty script is the only reason for the refusal.
    s.find<QComboBox>("cbTestDiRegVal")->setEditText(QStringLiteral("1"));
    s.runTest();
    QCOMPARE(s.result(), QStringLiteral("Error script has not been generated by Orvanta\nSomething went wrong!"));
}

// The Modbus IO widget opens the editor through the openers the window
// installs; an accepted edit comes back in the request.
void TestMyModBusLuaEditorDialog::openerHandsBackTheResults()
{
    MyModbusLuaOpeners::install();
    MyModbusLuaEditRequest request;
    request.registerName = QStringLiteral("ov_temperature");
    request.valueCount = 1;
    // The request carries the registers in its own form. Converting them back further down shows
    // that the extension and the data format survive both ways.
    request.registers = MyModbusLuaOpeners::fromModels({withExtensions(makeRegister("mb_t", 1, 4, F::DataFormat32Bits4321, 2), 1)});
    request.outputDescription = QStringLiteral("help");
    request.inputMandatory = request.outputMandatory = false;
    // Queued before the call, because openLuaEditor() blocks in the dialog's own event loop, and
    // the timer fires inside it.
    QTimer::singleShot(0, this, [] {
        auto *editor = qobject_cast<MyModBusLuaEditorDialog *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        editor->findChild<MyModBusLuaCodeEditor *>(QStringLiteral("codeTextEdit"))->setPlainText(QStringLiteral("return 1"));
        editor->accept();
    });
    QVERIFY(MyModbusOpeners::openLuaEditor(nullptr, request));
    QVERIFY(request.modified);
    QCOMPARE(request.scriptOut, MyLuaScriptMarker::text() + QStringLiteral("\nlocal ov_temperature = ...\nreturn 1"));
    QCOMPARE(MyModbusLuaOpeners::toModels(request.registers),
             QList<MyModBusModel>{withExtensions(makeRegister("mb_t", 1, 4, F::DataFormat32Bits4321, 2), 1)});
    // The openers belong to the whole process. They are cleared so that later tests do not meet an
    // editor they did not install.
    MyModbusOpeners::setLuaEditor(nullptr);
    MyModbusOpeners::setLiveTest(nullptr);
}

void TestMyModBusLuaEditorDialog::runawayScriptsEndWithinTheBound_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("error");
    // The scripts and their expected messages are kept in one shared list, so a script added there
    // is tried in the editor and in the import test as well.
    for (const auto &row : RunawayScripts::all())
        QTest::newRow(row.name) << QString::fromLatin1(row.body) << row.error();
}

void TestMyModBusLuaEditorDialog::runawayScriptsEndWithinTheBound()
{
    QFETCH(QString, body);
    QFETCH(QString, error);
    EditorSetup s;
    s.open();
    s.code()->setPlainText(body);
    s.find<QComboBox>("cbTestDiRegVal")->setEditText(QStringLiteral("0"));
    auto *button = s.find<QPushButton>("testButton");
    // Clicks directly instead of using runTest(), which would wait for the end and hide the
    // running state checked next.
    button->click();
    // the window goes on while the script runs, and says so
    QVERIFY(s.dialog->isTestRunning());
    QCOMPARE(button->text(), QStringLiteral("Stop the test"));
    // The same button starts and stops a test, so it must stay enabled while the script runs.
    QVERIFY(button->isEnabled());
    QCOMPARE(s.result(), QStringLiteral("The script is running..."));
    s.waitForTest();
    QVERIFY2(s.result().contains(error), qPrintable(s.result()));
    QVERIFY(s.result().endsWith(QLatin1String("Something went wrong!")));
    QCOMPARE(button->text(), QStringLiteral("Test script"));

    // and the next test runs as usual
    s.code()->setPlainText(QStringLiteral("return 300"));
    s.runTest();
    QCOMPARE(s.result(), QStringLiteral("mb_speed [H0016] = 0x012c (300)"));
}

void TestMyModBusLuaEditorDialog::runningTestCanBeStopped()
{
    EditorSetup s;
    s.open();
    // The endless loop sits in a finalizer, so it runs when Lua collects the table, at the latest
    // when the state is closed. A script can thus keep running although its body has nothing but a
    // plain return.
    s.code()->setPlainText(QStringLiteral("setmetatable({}, {__gc = function() while true do end end})\nreturn 1"));
    s.find<QComboBox>("cbTestDiRegVal")->setEditText(QStringLiteral("0"));
    auto *button = s.find<QPushButton>("testButton");
    button->click();
    QVERIFY(s.dialog->isTestRunning());
    button->click();
    // Checked without waiting: when the second click returns, the test must already be over.
    QVERIFY(!s.dialog->isTestRunning());
    QCOMPARE(s.result(), QStringLiteral("the script was stopped\nSomething went wrong!"));
    QCOMPARE(button->text(), QStringLiteral("Test script"));

    // closing the editor during a test ends the test with it
    button->click();
    QVERIFY(s.dialog->isTestRunning());
    s.dialog->done(QDialog::Accepted);
    QVERIFY(!s.dialog->isTestRunning());
    // The closed dialog still exists, so one more test can be started, this time to be ended by
    // the destructor.
    button->click();
    QVERIFY(s.dialog->isTestRunning());
    // Destroys the dialog in the middle of a test. The button pointer dangles from here on and
    // must not be used again.
    s.dialog.reset();
}

void TestMyModBusLuaEditorDialog::importedRunawayScriptsEndWithinTheBound_data()
{
    // Adds the columns together with the rows, so only the extra row is left to add here.
    runawayScriptsEndWithinTheBound_data();
    // and an ordinary script, that prints: its result is shown
    QTest::newRow("prints") << QStringLiteral("print('relay')\nfor i = 1, 100000 do print(i) end\nreturn 0")
                            << QStringLiteral("OV_OFF(0)");
}

// The road of a description from another maker: imported into an interface,
// its relay's script tried in the editor that the device dialog opens.
void TestMyModBusLuaEditorDialog::importedRunawayScriptsEndWithinTheBound()
{
    QFETCH(QString, body);
    QFETCH(QString, error);
    ParamFormFixture f;
    auto *iface = f.addModule<MyVoxAl02Module>(QBaseModuleDefs::TypeOvoxal02, 5, QVersionNumber(1, 2));
    // The description stores a script as an array with one string per line, so the body is split
    // the same way.
    QJsonArray lines;
    for (const QString &line : body.split(QLatin1Char('\n')))
        lines << line;
    const QJsonValue description =
        Descriptions::edited(Descriptions::generic(), "relay/0/lua/relayState/modbus2ov", lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pump.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The import reads the description from disk, so the file has to be written and closed before
    // the import button is clicked.
    file.write(QJsonDocument(description.toObject()).toJson());
    file.close();

    RecordingPrompts prompts;
    // Answers the file question of the import, so it must be queued before the click.
    prompts.files << path;
    VoxAl02Form form(nullptr, f.engine(), iface);
    namedChild<QPushButton>(&form, "pbImportJson")->click();
    QCOMPARE(form.moduleList()->addedModules().size(), 1);
    auto *device = dynamic_cast<MyGenModbusModule *>(form.moduleList()->addedModules().first());
    QVERIFY(device);
    clickButton(form, "buttonBoxOkCancel", QDialogButtonBox::Ok);
    QBaseIo *relay = device->getIoOfKind(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(relay);
    // The script that turns register values into the relay state is the input script of this item.
    // The text is kept to show at the end that trying a script changes nothing.
    const QString stored = dynamic_cast<MyBaseModbusIo *>(relay)->getLuaModbusItem(MyOvEnumBase::RegisterRelayState).getScriptIn();
    QVERIFY2(stored.contains(body.split(QLatin1Char('\n')).first()), qPrintable(stored));

    MyModbusLuaOpeners::install();
    MyModbusModuleForm deviceForm(nullptr, device, &f.oif(), nullptr);
    auto *widget = qobject_cast<MyGenModbusIoWidget *>(deviceForm.ioListWidget(QBaseIoDefs::TypeTorIo)->widgetOf(relay));
    QVERIFY(widget);
    QString shown;
    // Stays false if the editor never opens, so the check after the click fails in that case too.
    bool ended = false;
    // The click on the script button further down blocks until the editor closes, so the work
    // inside the editor has to be queued first.
    QTimer::singleShot(0, this, [&] {
        auto *editor = qobject_cast<MyModBusLuaEditorDialog *>(QApplication::activeModalWidget());
        if (!editor) {
            // whatever else opened must not hold the test
            if (QApplication::activeModalWidget())
                QApplication::activeModalWidget()->close();
            return;
        }
        // The imported script belongs to the input direction, and the value fields are filled only
        // after the switch to it. The test button stays disabled until each field holds a valid
        // value.
        editor->findChild<QRadioButton *>(QStringLiteral("inputRadioButton"))->setChecked(true);
        for (auto *edit : editor->findChildren<MyIntegerValidatorLineEdit *>())
            edit->setText(QStringLiteral("1"));
        editor->findChild<QPushButton *>(QStringLiteral("testButton"))->click();
        // Waits in a nested event loop and keeps the outcome in a variable. A failing check here
        // would leave only the lambda, with the modal editor still open.
        ended = QTest::qWaitFor([editor] { return !editor->isTestRunning(); }, 30000);
        shown = editor->findChild<QPlainTextEdit *>(QStringLiteral("peTestLuaRetStr"))->toPlainText().trimmed();
        // closed as cancelled, without the question about changes
        editor->done(QDialog::Rejected);
    });
    widget->scriptButtonOf(MyOvEnumBase::RegisterRelayState)->click();
    MyModbusOpeners::setLuaEditor(nullptr);
    MyModbusOpeners::setLiveTest(nullptr);

    QVERIFY(ended);
    QVERIFY2(shown.contains(error), qPrintable(shown));
    // Compares two truth values: the runaway scripts must end with the failure line, and the
    // ordinary one must not.
    QCOMPARE(shown.endsWith(QLatin1String("Something went wrong!")), QTest::currentDataTag() != QLatin1String("prints"));
    // the device and the installation are as they were
    QCOMPARE(dynamic_cast<MyBaseModbusIo *>(relay)->getLuaModbusItem(MyOvEnumBase::RegisterRelayState).getScriptIn(),
             stored);
    // The installation still returns the very same object for this serial number, so the device
    // was not replaced by a copy.
    QVERIFY(f.oif().getModuleBySerial(device->getSerial()) == device);
    deviceForm.reject();
}

// The class is declared in this source file, so the meta-object code generated for it has to be
// included here, after the class.
QTEST_MAIN(TestMyModBusLuaEditorDialog)
#include "tst_mymodbusluaeditordialog.moc"
