/*
 * Lets the user edit a pair of Lua scripts, input and output, that share one code pane and one
 * help pane. The radio buttons choose the direction; switching first keeps the panes in the member
 * strings and then loads the other direction. Stored scripts are split into a body for editing,
 * and getScriptIn and getScriptOut compose them again with constants and a header line. The
 * register list drives the header, the device rows, the test rows and which direction may be
 * chosen. Both accept and reject keep the shown panes before they decide anything, because the
 * members lag behind what is typed.
 */
#include "mymodbusluaeditordialog.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

#include "myluaengine.h"
#include "myorvantaregisterwidget.h"
#include "mymodbusluascriptform.h"
#include "mymodbusluawidget.h"
#include "mymodbusregistereditor.h"
#include "ui_mymodbusluaeditordialog.h"
#include "modbusluaprompts.h"

namespace {
const QLatin1String kReviewBlock("-- !! WARNING : The configuration of ModBus registers have changed. Please review this "
                                 "message and the Lua script!! --\nRemove this message when done.\n\n");

// Sets the modified flag when a kept text differs from the one the dialog
// opened with.
void keepText(QString &target, const QString &text, const QString &initial, bool &modified)
{
    // Trimming means that a pane holding just blanks is kept as an empty text, which the mandatory
    // checks then treat as a missing script.
    target = text.trimmed();
    // The flag is only ever raised here. Typing a change, switching direction and then restoring
    // the old text leaves the dialog modified.
    if (target != initial)
        modified = true;
}

// Names A, B, C give "A, B and C" with andBeforeLast and "A, B, C" without it. A single name comes
// back unchanged either way.
QString joinedNames(const QStringList &names, bool andBeforeLast)
{
    if (!andBeforeLast || names.size() < 2)
        return names.join(QStringLiteral(", "));
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}
} // namespace

// The order in the body matters: registers are settled first, then the scripts are loaded and
// shown, and the device rows come last. The constants pointer is kept rather than copied and may
// be null. The destructor does not delete the prompts or the register editor, so they are not
// owned by the dialog.
MyModBusLuaEditorDialog::MyModBusLuaEditorDialog(QWidget *parent, const QString &busRegisterName,
                                                 const QString &busRegisterDescription, const int &valueCount,
                                                 QMap<int, QString> *constants,
                                                 const QList<MyModBusModel> &registers,
                                                 const QString &storedInputScript, const QString &storedOutputScript,
                                                 const QString &inputHelp, const QString &outputHelp,
                                                 bool *inputMandatory, bool *outputMandatory, UserPrompts *prompts,
                                                 MyModBusRegisterEditor *registerEditor)
    : QDialog(parent)
    , ui(new Ui::MyModbusLuaEditorDialog)
    , m_prompts(modbusLuaPrompts(prompts))
    , m_registerEditor(registerEditor ? registerEditor : MyModBusRegisterEditor::dialogEditor())
    , m_inputHelp(inputHelp)
    , m_outputHelp(outputHelp)
    , m_initialInputHelp(inputHelp)
    , m_initialOutputHelp(outputHelp)
    , m_busRegisterName(busRegisterName)
    , m_busRegisterDescription(busRegisterDescription)
    , m_valueCount(valueCount)
    , m_constants(constants)
    , m_inputMandatory(inputMandatory)
    , m_outputMandatory(outputMandatory)
{
    MyModBusModel::registerModBusModelMetaType();
    ui->setupUi(this);
    ui->tabWidget->setTabIcon(0, QIcon(QStringLiteral(":/PrgIcons/ModuleMgmt")));
    ui->tabWidget->setTabIcon(1, QIcon(QStringLiteral(":/PrgIcons/StethoIco")));
    // Called by hand once because stateChanged fires only on a change; without it the wrap mode
    // would not follow the checkbox's starting state.
    cb_cbLineWrap_stateChanged(ui->cbLineWrap->checkState());
    connect(ui->cbLineWrap, &QCheckBox::stateChanged, this, &MyModBusLuaEditorDialog::cb_cbLineWrap_stateChanged);
    connect(ui->testButton, &QPushButton::clicked, this, &MyModBusLuaEditorDialog::cb_testButton_clicked);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &MyModBusLuaEditorDialog::cb_tabWidget_currentChanged);
    connect(ui->codeTextEdit, &QPlainTextEdit::textChanged, this,
            &MyModBusLuaEditorDialog::cb_codeTextEdit_textChanged);
    // Changing the window flags hides a visible window, so this is done before the dialog is first
    // shown.
    setWindowFlags(windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

    // With no registers there is nothing to script against, so the register editor runs first. It
    // gets the caller's parent because this dialog is not on screen yet.
    if (registers.isEmpty()) {
        QList<MyModBusModel> edited;
        bool modified = false;
        if (m_registerEditor->edit(parent, MyModBusModel(), isAnyMandatory(), edited, modified)) {
            m_registers = edited;
            if (modified)
                m_modified = true;
        }
        updateOutputHelp(true);
    } else {
        m_registers = registers;
    }
    // Still no register: the setup below is skipped and the panes stay unfilled. A constructor
    // cannot end the dialog, so the flag leaves that to showEvent.
    if (m_registers.isEmpty()) {
        m_closeWhenShown = true;
        return;
    }

    ui->codeTextEdit->setModBusList(m_registers);
    ui->codeTextEdit->setExtraWord(m_busRegisterName);
    ui->codeTextEdit->setExtraWords(m_constants ? m_constants->values() : QStringList());

    loadStoredScript(storedInputScript, ui->inputRadioButton, m_inputBody, m_initialInputBody);
    loadStoredScript(storedOutputScript, ui->outputRadioButton, m_outputBody, m_initialOutputBody);
    // The panes must be filled before buildDeviceWidgets runs. That method may flip a radio
    // button, and the toggled slot then copies the panes into the members; empty panes would
    // overwrite the loaded script and help.
    showDirection(isInputShown() ? Direction::Input : Direction::Output);

    auto *busRow = new MyOrvantaRegisterWidget(ui->registerGroupBox, m_busRegisterName, m_busRegisterDescription);
    ui->registerLayout->insertWidget(0, busRow);
    connect(busRow, &MyOrvantaRegisterWidget::insertRegisterName, this,
            &MyModBusLuaEditorDialog::cb_MyRegisterWidget_insertRegisterName);
    buildDeviceWidgets();

    setupTestPanel();
    // Connected after setupTestPanel, so text changes made during that setup do not reach the
    // slot.
    connect(ui->cbTestDiRegVal, &QComboBox::currentTextChanged, this,
            &MyModBusLuaEditorDialog::cb_cbTestDiRegVal_textChanged);
    updateTestButton();
    adjustSize();
    ui->codeTextEdit->setFocus();
}

MyModBusLuaEditorDialog::~MyModBusLuaEditorDialog()
{
    // a test still running ends with the dialog, without showing anything
    if (m_testEngine) {
        disconnect(m_testEngine, nullptr, this, nullptr);
        delete m_testEngine;
        m_testEngine = nullptr;
    }
    // The rows are cleared while ui still exists, since clearDeviceWidgets reaches the layout
    // through it.
    clearDeviceWidgets();
    clearTestRows();
    delete ui;
}

void MyModBusLuaEditorDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero timer delays reject until the show has finished and the event loop runs. Under
    // exec(), closing inside the show event would come before the loop that has to be ended.
    if (m_closeWhenShown)
        QTimer::singleShot(0, this, &MyModBusLuaEditorDialog::reject);
}

// Fills the kept body of one direction from its stored script. An empty stored script is a normal
// start and gives an empty body without a message or a modified flag.
void MyModBusLuaEditorDialog::loadStoredScript(const QString &stored, QRadioButton *button, QString &body,
                                               QString &initialBody)
{
    QString split;
    if (!stored.isEmpty()) {
        if (!splitStoredScript(stored, split))
            m_prompts->tell(this, QMessageBox::Critical, tr("Error"),
                            tr("The '%1' script seems to be malformed. It has been cleared out!").arg(button->text()));
        // A stored script that yields no body counts as a change, so cancelling asks for
        // confirmation instead of closing silently.
        if (split.isEmpty())
            m_modified = true;
    }
    initialBody = split;
    body = split.trimmed();
}

// Returns whether the stored text could be split; body is assigned in both cases. A script that
// needs rewriting marks the dialog modified even if the user types nothing.
bool MyModBusLuaEditorDialog::splitStoredScript(const QString &stored, QString &body)
{
    const MyModBusLuaScriptForm::Split split = MyModBusLuaScriptForm::split(stored);
    body = split.body;
    if (split.needsRewrite)
        m_modified = true;
    return split.ok;
}

// The constants go into the header pane and in front of both composed scripts, so the pane is
// refreshed at once to match what the getters return.
void MyModBusLuaEditorDialog::setConstantsText(const QString &constants)
{
    m_constantsText = constants;
    refreshHeaderPane();
}

// The input header is built from the device registers and the output header from the bus register
// name, so adding or removing a device register calls for a header refresh.
QString MyModBusLuaEditorDialog::headerLine(Direction direction) const
{
    return direction == Direction::Input ? MyModBusLuaScriptForm::inputHeader(m_registers)
                                         : MyModBusLuaScriptForm::outputHeader(m_busRegisterName);
}

// Composes from the kept body, not from the code pane. Text typed since the last keep is missing
// until accept or a direction switch has stored it.
QString MyModBusLuaEditorDialog::getScriptIn() const
{
    return MyModBusLuaScriptForm::compose(m_inputBody, m_constantsText, headerLine(Direction::Input));
}

QString MyModBusLuaEditorDialog::getScriptOut() const
{
    return MyModBusLuaScriptForm::compose(m_outputBody, m_constantsText, headerLine(Direction::Output));
}

bool MyModBusLuaEditorDialog::isInputShown() const
{
    return ui->inputRadioButton->isChecked();
}

// False for an empty list, as is hasReadable. With no registers, both direction buttons are
// therefore disabled.
bool MyModBusLuaEditorDialog::hasWritable() const
{
    return std::any_of(m_registers.cbegin(), m_registers.cend(), [](const MyModBusModel &m) { return m.isWritable(); });
}

bool MyModBusLuaEditorDialog::hasReadable() const
{
    return std::any_of(m_registers.cbegin(), m_registers.cend(), [](const MyModBusModel &m) { return m.isReadable(); });
}

// Loads the kept texts into the panes and overwrites what is there, so the previous direction must
// be kept beforehand. The radio button must already match the argument, because refreshHeaderPane
// reads the button and not the direction passed in.
void MyModBusLuaEditorDialog::showDirection(Direction direction)
{
    const bool input = direction == Direction::Input;
    ui->codeTextEdit->setExpectedReturnCount(input ? m_valueCount : m_registers.size());
    ui->codeTextEdit->setPlainText(input ? m_inputBody : m_outputBody);
    refreshHeaderPane();
    ui->codeTextEdit->setFocus();
    ui->helpTextEdit->setPlainText(input ? m_inputHelp : m_outputHelp);
    ui->helpTextEdit->moveCursor(QTextCursor::Start);
    ui->twTestMbReg->setVisible(input);
    ui->gbTestDiReg->setVisible(!input);
    // The two groups insert names into the code: device registers serve the input script, the bus
    // register serves the output script. The group that does not fit the shown direction is
    // disabled.
    ui->modbusGroupBox->setEnabled(input);
    ui->registerGroupBox->setEnabled(!input);
}

// The caller names the direction whose text is in the panes. During a switch this differs from the
// checked button, so it cannot be looked up here.
void MyModBusLuaEditorDialog::keepDirection(Direction direction)
{
    if (direction == Direction::Input) {
        keepText(m_inputBody, ui->codeTextEdit->toPlainText(), m_initialInputBody, m_modified);
        keepText(m_inputHelp, ui->helpTextEdit->toPlainText(), m_initialInputHelp, m_modified);
    } else {
        keepText(m_outputBody, ui->codeTextEdit->toPlainText(), m_initialOutputBody, m_modified);
        keepText(m_outputHelp, ui->helpTextEdit->toPlainText(), m_initialOutputHelp, m_modified);
    }
}

void MyModBusLuaEditorDialog::keepShownDirection()
{
    keepDirection(isInputShown() ? Direction::Input : Direction::Output);
}

void MyModBusLuaEditorDialog::on_inputRadioButton_toggled(bool checked)
{
    // A switch makes one button report false and the other true. The false half just refreshes the
    // button marks; the true half moves the texts, so they are moved once per switch.
    if (!checked) {
        updateDirectionButtons();
        return;
    }
    // The input button is already checked at this point while the panes still hold the output
    // texts. keepShownDirection would store them under the wrong direction, hence the explicit
    // Output.
    keepDirection(Direction::Output);
    showDirection(Direction::Input);
    updateTestButton();
}

void MyModBusLuaEditorDialog::on_outputRadioButton_toggled(bool checked)
{
    if (!checked) {
        updateDirectionButtons();
        return;
    }
    keepDirection(Direction::Input);
    showDirection(Direction::Output);
    updateTestButton();
}

void MyModBusLuaEditorDialog::refreshHeaderPane()
{
    const bool input = isInputShown();
    if (m_registers.isEmpty())
        ui->teLuaConst->setPlainText(tr("To start coding, please add at least one register to the configuration."));
    else
        ui->teLuaConst->setPlainText(m_constantsText + headerLine(input ? Direction::Input : Direction::Output));
    // The editor gets the names that match the header: the device registers for input, the bus
    // register name for output.
    ui->codeTextEdit->setExtraWord(input ? QString() : m_busRegisterName);
    ui->codeTextEdit->setModBusList(input ? m_registers : QList<MyModBusModel>());
    // Must follow the setPlainText calls above, since it counts the header pane's lines. Two
    // constant lines plus one header line make three blocks, so the offset passed is 4.
    ui->codeTextEdit->setLineNumberOffset(ui->teLuaConst->blockCount() + 1);
}

// A missing script turns the button red. The tip asks for the script if the button is enabled, and
// otherwise for a suitable register, as no script can be written before one exists.
void MyModBusLuaEditorDialog::markDirectionButton(QRadioButton *button, bool enabled, bool missing,
                                                  const QString &noRegisterTip)
{
    button->setEnabled(enabled);
    if (missing) {
        button->setStyleSheet(QStringLiteral("color: red;"));
        button->setToolTip(enabled ? tr("Please fill this mandatory Lua script!") : noRegisterTip);
    } else {
        button->setStyleSheet(QString());
        button->setToolTip(QString());
    }
}

// The shown direction is judged by the live pane and the hidden one by its kept body, so the red
// mark reacts while the user types. A mandatory output script without a writable register counts
// as missing even when its text is filled.
void MyModBusLuaEditorDialog::updateDirectionButtons()
{
    const QString shownText = ui->codeTextEdit->toPlainText().trimmed();
    const bool writable = hasWritable();
    const QString outputText = isInputShown() ? m_outputBody : shownText;
    markDirectionButton(ui->outputRadioButton, writable,
                        isOutputMandatory() && (!writable || outputText.trimmed().isEmpty()),
                        tr("Please add writable ModBus registers and fill this mandatory Lua script!"));
    const bool readable = hasReadable();
    const QString inputText = isInputShown() ? shownText : m_inputBody;
    markDirectionButton(ui->inputRadioButton, readable,
                        isInputMandatory() && (!readable || inputText.trimmed().isEmpty()),
                        tr("Please add readable ModBus registers and fill this mandatory Lua script!"));
}

void MyModBusLuaEditorDialog::cb_codeTextEdit_textChanged()
{
    updateDirectionButtons();
}

void MyModBusLuaEditorDialog::clearDeviceWidgets()
{
    // takeAt hands over the layout item but not its widget, so the row and the item are deleted
    // separately. The cast gives null for a spacer or another kind of widget, and then only the
    // item goes.
    while (QLayoutItem *item = ui->modbusRegLayout->takeAt(0)) {
        if (auto *row = qobject_cast<MyModBusLuaWidget *>(item->widget())) {
            disconnect(row, nullptr, this, nullptr);
            delete row;
        }
        delete item;
    }
}

// Rebuilds the rows in list order, then moves away from a direction that has no usable register.
// The flip runs the toggled slots, which keep the shown texts and load the other ones.
void MyModBusLuaEditorDialog::buildDeviceWidgets()
{
    clearDeviceWidgets();
    for (int i = 0; i < m_registers.size(); ++i) {
        auto *row = new MyModBusLuaWidget(m_registers.at(i), ui->modbusGroupBox);
        ui->modbusRegLayout->insertWidget(i, row);
        connect(row, &MyModBusLuaWidget::editModBus, this, &MyModBusLuaEditorDialog::cb_editModBus);
        connect(row, &MyModBusLuaWidget::deleteModBus, this, &MyModBusLuaEditorDialog::cb_MyModBusLuaWidget_deleteModBus);
        connect(row, &MyModBusLuaWidget::insertModBusName, this,
                &MyModBusLuaEditorDialog::cb_MyModBusLuaWidget_insertModBusName);
    }
    // With an empty list both conditions hold, so the dialog ends up on output with both buttons
    // disabled.
    if (!hasWritable())
        ui->inputRadioButton->setChecked(true);
    if (!hasReadable())
        ui->outputRadioButton->setChecked(true);
    updateDirectionButtons();
}

void MyModBusLuaEditorDialog::cb_MyRegisterWidget_insertRegisterName(const QString &name)
{
    ui->codeTextEdit->insertPlainText(name);
    ui->codeTextEdit->setFocus();
}

void MyModBusLuaEditorDialog::cb_MyModBusLuaWidget_insertModBusName(const MyModBusModel &model)
{
    ui->codeTextEdit->insertPlainText(model.getName());
    // The inserted name is already complete, so the completer popup is closed before the focus
    // returns to the code.
    ui->codeTextEdit->hideCompleterPopup();
    ui->codeTextEdit->setFocus();
}

void MyModBusLuaEditorDialog::on_addModbusPushButton_clicked()
{
    // A default-built model means that no existing register is selected; the constructor does the
    // same when it starts with an empty list.
    cb_editModBus(MyModBusModel());
}

void MyModBusLuaEditorDialog::cb_editModBus(const MyModBusModel &selected)
{
    // The editor works on a copy, so a cancelled edit leaves m_registers as it was.
    QList<MyModBusModel> edited = m_registers;
    bool modified = false;
    if (m_registerEditor->edit(this, selected, isAnyMandatory(), edited, modified)) {
        // the help pane is refreshed below from the kept help: what was typed
        // into the panes is kept first, so the refresh does not undo it
        keepShownDirection();
        // Compared before the assignment below, after which the two lists would be equal and the
        // help pane would not be refreshed.
        const bool changed = edited != m_registers;
        m_registers = edited;
        buildDeviceWidgets();
        clearTestRows();
        buildTestRows();
        refreshHeaderPane();
        updateOutputHelp(changed);
        if (modified) {
            m_modified = true;
            ui->codeTextEdit->setModBusList(isInputShown() ? m_registers : QList<MyModBusModel>());
        }
    }
    updateTestButton();
    ui->codeTextEdit->setFocus();
}

// Typed text survives this without an explicit keep: the code and help panes are reloaded only if
// buildDeviceWidgets flips the direction, and that slot stores them first.
void MyModBusLuaEditorDialog::cb_MyModBusLuaWidget_deleteModBus(const MyModBusModel &model)
{
    if (m_prompts->ask(this, tr("Confirmation"), tr("Do you really want to delete this ModBus device?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Matches by value, so entries equal to the given model are removed wherever they stand in the
    // list.
    m_registers.removeAll(model);
    m_modified = true;
    buildDeviceWidgets();
    clearTestRows();
    buildTestRows();
    refreshHeaderPane();
    updateTestButton();
}

// Writes a help text only when none is kept; an existing one is never replaced. Force then merely
// puts the kept text back into the pane, and only while output is shown. With no writable register
// there is nothing to return, so nothing happens.
void MyModBusLuaEditorDialog::updateOutputHelp(bool force)
{
    if (!hasWritable())
        return;
    if (m_outputHelp.isEmpty()) {
        QStringList names;
        QStringList examples;
        for (const MyModBusModel &reg : qAsConst(m_registers)) {
            if (!reg.isWritable())
                continue;
            names.append(QStringLiteral("<%1>").arg(reg.getName()));
            // For a coil A and another writable register B the text reads "<A> and <B>", "return
            // <A>, <B>" and, for example, "return 0, 7". Values other than coils are random from 0
            // to 9, since bounded(10) excludes 10.
            examples.append(reg.getRegisterType() == MyModbusRegItem::RegTypeCoil
                                ? QStringLiteral("0")
                                : QString::number(QRandomGenerator::global()->bounded(10)));
        }
        // The three texts go into one arg call, which replaces the markers in a single pass. A
        // register name that contains something like %2 is therefore not expanded again.
        m_outputHelp = QStringLiteral("Return values to be written to %1 ModBus register(s).\ni.e.: return %2\ne.g.: "
                                      "return %3\n\nWarning : values must be returned in the same order than the "
                                      "list of the ModBus registers !")
                           .arg(joinedNames(names, true), joinedNames(names, false), examples.join(QStringLiteral(", ")));
        m_modified = true;
    } else if (!force) {
        return;
    }
    if (!isInputShown()) {
        ui->helpTextEdit->setPlainText(m_outputHelp);
        ui->helpTextEdit->moveCursor(QTextCursor::Start);
    }
}

// True means that accept may go on, either because a register and a body are there or because the
// user agrees to do without. The body is expected to be trimmed, as keepText leaves it.
bool MyModBusLuaEditorDialog::confirmMandatory(bool haveRegister, const QString &body, QRadioButton *button,
                                               const QString &noRegisterText)
{
    if (haveRegister && !body.isEmpty())
        return true;
    const QString first = haveRegister ? tr("The '%1' script is mandatory and must be filled!").arg(button->text())
                                       : noRegisterText.arg(button->text());
    return m_prompts->ask(this, tr("Question"), QStringLiteral("%1\n%2").arg(first, tr("Continue without this script?")),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

void MyModBusLuaEditorDialog::accept()
{
    keepShownDirection();
    if (m_outputHelp.startsWith(kReviewBlock)) {
        m_prompts->tell(this, QMessageBox::Warning, tr("Error"),
                        tr("The help about values to be returned by the Lua script has changed and needs a review!"));
        ui->outputRadioButton->setChecked(true);
        ui->helpTextEdit->setFocus();
        return;
    }
    // A direction without a usable register needs confirmation even if its script has text, so
    // registers removed after writing are noticed here.
    if (isInputMandatory()
        && !confirmMandatory(hasReadable(), m_inputBody, ui->inputRadioButton,
                             tr("The '%1' script is mandatory but no readable ModBus register has been defined! Add "
                                "a readable ModBus register.")))
        return;
    if (isOutputMandatory()
        && !confirmMandatory(hasWritable(), m_outputBody, ui->outputRadioButton,
                             tr("The '%1' script is mandatory but no writable ModBus register has been defined! Add "
                                "a writable ModBus register.")))
        return;
    // The list can become empty through deletions. Scripts without registers are refused outright,
    // while two empty scripts pass without a further question when neither is mandatory.
    if (m_registers.isEmpty()) {
        if (!m_inputBody.isEmpty() || !m_outputBody.isEmpty()) {
            m_prompts->tell(this, QMessageBox::Critical, tr("Error"),
                            tr("No ModBus register declared while at least one script is not empty. Please, reset all "
                               "scripts or add a ModBus register."));
            return;
        }
        if (isAnyMandatory()
            && m_prompts->ask(this, tr("Question"),
                              QStringLiteral("%1\n%2").arg(
                                  tr("You need to configure at least one ModBus device to be able to save your script!"),
                                  tr("Continue without this script?")),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
                   != QMessageBox::Yes)
            return;
    }
    done(QDialog::Accepted);
}

// Answering anything but Yes leaves the dialog open with the texts kept. An unmodified dialog
// closes without asking.
void MyModBusLuaEditorDialog::reject()
{
    // closing at once: the panes were never filled
    if (!m_closeWhenShown)
        keepShownDirection();
    if (m_inputBody != m_initialInputBody || m_outputBody != m_initialOutputBody)
        m_modified = true;
    if (m_modified
        && m_prompts->ask(this, QStringLiteral("Cancel changes?"), tr("All modifications will be lost. Cancel anyway?"),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    done(QDialog::Rejected);
}

// Both accept and reject end here, so stopping a running test in this one place covers either way
// out. The engine itself is deleted in the destructor.
void MyModBusLuaEditorDialog::done(int result)
{
    // a test does not outlive the editor's window
    if (m_testEngine)
        m_testEngine->stopScript();
    QDialog::done(result);
}

void MyModBusLuaEditorDialog::cb_tabWidget_currentChanged(int index)
{
    // Moves the default button with the tab, so that Enter starts the test on the test tab and
    // confirms the dialog elsewhere. The pointer is checked because a button box returns null for
    // a standard button it does not have.
    QPushButton *button = nullptr;
    if (ui->tabWidget->widget(index) == ui->tabTest)
        button = ui->testButton;
    else
        button = ui->buttonBox->button(QDialogButtonBox::Ok);
    if (button) {
        button->setDefault(true);
        button->setFocus();
    }
}

void MyModBusLuaEditorDialog::cb_cbLineWrap_stateChanged(int state)
{
    ui->codeTextEdit->setLineWrapMode(state == Qt::Checked ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
