// The Test tab of the script editor: runs the shown script once on typed
// values and shows what the device would get.
#include "mymodbusluaeditordialog.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>

#include "Widgets/myintegervalidatorlineedit.h"
#include "myluaengine.h"
#include "ui_mymodbusluaeditordialog.h"

namespace {
// These dynamic properties tie an input field to its place in m_valueModels: modelIdx is the
// position in that list, extIdx is 0 for the register itself and 1 and up for its extension
// registers.
const char kModelIdx[] = "modelIdx";
const char kExtIdx[] = "extIdx";

// The trailing <br> lets several messages and the result lines be joined into one string and still
// stand on separate lines.
QString red(const QString &text)
{
    return QStringLiteral("<font color=red>%1</font><br>").arg(text);
}

QString notSetMessage(const QString &what)
{
    return red(MyModBusLuaEditorDialog::tr("Value of %1 is not correctly set!").arg(what));
}

// Serves both directions: inputResultLines() measures the results against m_valueCount,
// outputResultLines() against the number of m_valueModels.
QString tooMuchMessage()
{
    return red(MyModBusLuaEditorDialog::tr(
        "The Lua script returns too much values! Please, check your return statements! This means for example that "
        "the script contains 'return x, y' while 'retrun x' should be used."));
}

QString notEnoughMessage()
{
    return red(MyModBusLuaEditorDialog::tr(
        "The Lua script does not return enough values! Please, check your return statements! This means for example "
        "that the script contains 'return x' while 'retrun x, y' should be used."));
}

// Pads to four digits, so the word 10 reads 0x000a.
QString hexWord(quint16 word)
{
    return QStringLiteral("0x%1").arg(word, 4, 16, QLatin1Char('0'));
}

// The caller decides `negative` from the sign bit of its own width, because a 16-bit word arrives
// here widened and its bit 15 is no longer the top bit. The word 65535 gives "65535 | -1", while 5
// gives just "5".
QString unsignedSignedSuffix(quint32 value, bool negative, qint64 asSigned)
{
    return negative ? QStringLiteral(" (<b>%1 | %2</b>)").arg(value).arg(asSigned)
                    : QStringLiteral(" (<b>%1</b>)").arg(value);
}
} // namespace

// Clearing must come before building: the new rows are numbered from 0 again, and with old entries
// left in m_valueModels they would write into the wrong models.
void MyModBusLuaEditorDialog::setupTestPanel()
{
    ui->lbTestDiRegName->setText(m_busRegisterName);
    ui->lbTestDiRegName->setToolTip(m_busRegisterDescription);
    ui->cbTestDiRegVal->clear();
    // Text typed by the user is not added to the list, so its items remain exactly the constants.
    ui->cbTestDiRegVal->setInsertPolicy(QComboBox::NoInsert);
    ui->cbTestDiRegVal->setToolTip(m_busRegisterDescription);
    // Each item shows name and number, and carries the number as its data: key 1 with the name
    // "On" becomes "On(1)" with data 1. addOutputTestInput() reads that data and so need not parse
    // the label.
    if (m_constants)
        for (auto it = m_constants->cbegin(); it != m_constants->cend(); ++it)
            ui->cbTestDiRegVal->addItem(QStringLiteral("%1(%2)").arg(it.value()).arg(it.key()), it.key());
    clearTestRows();
    buildTestRows();
}

// Empties the layout except for its spacer, which addTestRow() relies on as the last row. The
// label pointers and value models go with the widgets, so neither list refers to a deleted row.
void MyModBusLuaEditorDialog::clearTestRows()
{
    QFormLayout *layout = ui->modbusRegTestLayout;
    // Runs backwards because taking an item out shifts the indexes of those behind it.
    for (int i = layout->count() - 1; i >= 0; --i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem())
            continue;
        // takeAt() hands the item over without deleting it or its widget, so both are deleted
        // here.
        layout->takeAt(i);
        if (QWidget *widget = item->widget()) {
            // Cut before the deletion, so that a signal sent while the field goes away can not
            // reach the dialog with indexes that are about to become stale.
            disconnect(widget, nullptr, this, nullptr);
            delete widget;
        }
        delete item;
    }
    m_testRowLabels.clear();
    m_valueModels.clear();
}

// Adds one field for one 16-bit word. A 32-bit value therefore takes two rows with the same
// modelIdx, one for the register and one for its extension register.
void MyModBusLuaEditorDialog::addTestRow(const QString &label, const QString &toolTip, int modelIdx, int extIdx)
{
    QFormLayout *layout = ui->modbusRegTestLayout;
    auto *rowLabel = new QLabel(label, ui->tabRegistersMode);
    rowLabel->setToolTip(toolTip);
    m_testRowLabels.append(rowLabel);
    auto *edit = new MyIntegerValidatorLineEdit(ui->tabRegistersMode);
    edit->setToolTip(toolTip);
    edit->setDecimalAllowed(true);
    edit->setHexAllowed(true, QStringLiteral("0x"));
    // The range is that of one register word, so the cast to quint16 in addInputTestInputs() loses
    // nothing.
    edit->setMinimum(0);
    edit->setMaximum(65535);
    edit->setProperty(kModelIdx, modelIdx);
    edit->setProperty(kExtIdx, extIdx);
    connect(edit, &MyIntegerValidatorLineEdit::valueChanged, this,
            [this](uint value) { cb_leTestMbRegVal_valueChanged(int(value)); });
    // the spacer stays the last row
    layout->insertRow(layout->rowCount() - 1, rowLabel, edit);
}

// Fills m_valueModels and the rows together. The order of the valid registers is also the order in
// which outputResultLines() assigns the values a script returns.
void MyModBusLuaEditorDialog::buildTestRows()
{
    if (m_registers.isEmpty()) {
        auto *label = new QLabel(tr("No ModBus device configured"), ui->tabRegistersMode);
        m_testRowLabels.append(label);
        ui->modbusRegTestLayout->insertRow(0, label);
        return;
    }
    int modelIdx = 0;
    for (const MyModBusModel &reg : qAsConst(m_registers)) {
        // A skipped register gets neither a model nor a number, which keeps modelIdx equal to the
        // position in m_valueModels.
        if (!reg.isValid())
            continue;
        // Appended before its rows are made, so the index they carry already exists when a field
        // reports its first value.
        m_valueModels.append(MyModBusValueModel(reg));
        const auto label = [](const MyModBusModel &m) {
            return QStringLiteral("%1 [%2]").arg(
                m.getName(),
                MyModBusModel::getRegisterLabel(MyModbusRegItem::EnumModbusRegType(m.getRegisterType()), m.getAddress()));
        };
        addTestRow(label(reg), reg.getDescription(), modelIdx, 0);
        int extIdx = 1;
        for (const MyModBusModel &ext : reg.getExtensionRegs()) {
            if (!ext.isValid())
                continue;
            addTestRow(label(ext), reg.getDescription(), modelIdx, extIdx++);
        }
        ++modelIdx;
    }
}

// The argument is not used: the value is read from the field itself, which also tells whether the
// text is acceptable. The field is found through sender(), so this works only while a field's
// signal is being delivered; a plain call returns at once.
void MyModBusLuaEditorDialog::cb_leTestMbRegVal_valueChanged(int)
{
    auto *edit = qobject_cast<MyIntegerValidatorLineEdit *>(sender());
    if (!edit || !edit->property(kModelIdx).isValid() || !edit->property(kExtIdx).isValid())
        return;
    const int modelIdx = edit->property(kModelIdx).toInt();
    if (modelIdx < 0 || modelIdx >= m_valueModels.size())
        return;
    // a value counts as soon as it is typed, not only once the field is left:
    // the Test button is enabled by it
    const QVariant value = edit->isAcceptable() ? QVariant(uint(edit->getValue())) : QVariant();
    // An unacceptable text stores an invalid QVariant, which takes back an earlier good value;
    // addInputTestInputs() refuses to run with such a gap.
    m_valueModels[modelIdx].setValue(edit->property(kExtIdx).toInt(), value);
    updateTestButton();
}

void MyModBusLuaEditorDialog::cb_cbTestDiRegVal_textChanged(const QString &)
{
    updateTestButton();
}

// An output test needs some text for the bus register; an input test needs at least one device
// register and a value for every word of each.
void MyModBusLuaEditorDialog::updateTestButton()
{
    // a running test can always be stopped
    if (m_testEngine) {
        ui->testButton->setEnabled(true);
        return;
    }
    const bool input = ui->inputRadioButton->isChecked();
    const bool output = ui->outputRadioButton->isChecked();
    bool enabled = false;
    // Exactly one direction must be checked. With none or both, the button stays disabled.
    if (input != output) {
        if (output)
            enabled = !ui->cbTestDiRegVal->currentText().isEmpty();
        else
            enabled = !m_valueModels.isEmpty()
                      && std::all_of(m_valueModels.cbegin(), m_valueModels.cend(),
                                     [](const MyModBusValueModel &m) { return m.isComplete(); });
    }
    ui->testButton->setEnabled(enabled);
}

// Passes the typed bus register value to the engine under the register's name. `failure` is filled
// in up front and means something only when false is returned.
bool MyModBusLuaEditorDialog::addOutputTestInput(MyLuaEngine &engine, QString &failure)
{
    QComboBox *combo = ui->cbTestDiRegVal;
    const QString text = combo->currentText();
    failure = notSetMessage(m_busRegisterName);
    if (combo->count() > 0 && combo->currentIndex() >= 0) {
        // The text can be edited without the selected index changing, so the item's data counts
        // only while the text is still the item's own.
        if (text == combo->itemText(combo->currentIndex())) {
            engine.addInput(m_busRegisterName, qint32(combo->currentData().toInt()));
            return true;
        }
        if (text.isEmpty())
            return false;
        // Base 0 takes the base from the prefix: "16" and "0x10" both give 16.
        engine.addInput(m_busRegisterName, qint32(text.toInt(nullptr, 0)));
        return true;
    }
    if (text.isEmpty())
        return false;
    const int asInt = text.toInt(nullptr, 0);
    const float asFloat = text.toFloat();
    // A number without a fraction goes to the script as an integer, any other as a float: "12"
    // reads as 12 both ways and stays an integer, while "2.5" fails as an integer, gives 0 there,
    // and is passed as 2.5.
    if (asFloat == float(asInt))
        engine.addInput(m_busRegisterName, qint32(asInt));
    else
        engine.addInput(m_busRegisterName, asFloat);
    return true;
}

// Joins the typed words of each register into one value in its data format and passes it under the
// register's name. It stops at the first register that fails; inputs added until then vanish with
// the engine, which the caller deletes.
bool MyModBusLuaEditorDialog::addInputTestInputs(MyLuaEngine &engine, QString &failure)
{
    for (const MyModBusValueModel &model : qAsConst(m_valueModels)) {
        QList<quint16> words;
        // The bound is inclusive because index 0 is the register itself and the extension values
        // follow from 1: with one extension, i runs over 0 and 1.
        for (int i = 0; i <= model.getExtensionValues().size(); ++i) {
            const QVariant value = model.getValue(i);
            if (!value.isValid()) {
                failure = notSetMessage(model.getAddressText());
                return false;
            }
            words.append(quint16(value.toUInt()));
        }
        bool ok = true;
        const QString &name = model.getName();
        switch (model.getDataFormat()) {
        case MyModbusLuaEnums::DataFormat32Bits4321:
            engine.addInput(name, MyLuaEngine::regsToInt4321(&ok, words));
            break;
        case MyModbusLuaEnums::DataFormat32Bits2143:
            engine.addInput(name, MyLuaEngine::regsToInt2143(&ok, words));
            break;
        case MyModbusLuaEnums::DataFormat32BitsFloatIeee:
            engine.addInput(name, MyLuaEngine::regsToFloat(&ok, words));
            break;
        // Raw words are passed as text that ends before the first zero byte: the bytes 'A', 'B',
        // 0, 'C' give "AB". The outcome of the conversion is not checked for this format, so `ok`
        // is set again.
        case MyModbusLuaEnums::DataFormatRaw: {
            const QByteArray bytes = MyLuaEngine::regsToBytes(&ok, words);
            ok = true;
            const int zero = bytes.indexOf('\0');
            engine.addInput(name, QString::fromLocal8Bit(zero < 0 ? bytes : bytes.left(zero)));
            break;
        }
        // Bits and 16-bit registers use their single word unsigned: 0xffff reaches the script as
        // 65535, not -1.
        default:
            engine.addInput(name, qint32(words.first()));
            break;
        }
        if (!ok) {
            failure = red(tr("Value of %1 can not be converted for the Lua script!").arg(model.getAddressText()));
            return false;
        }
    }
    return true;
}

// Gives one line per returned value, with the constant's name where there is one: 1 may show as
// "On(1)". A wrong number of values is reported through `counts`, and the values are listed all
// the same.
QString MyModBusLuaEditorDialog::inputResultLines(const QList<QVariant> &results, QString &counts) const
{
    QString lines;
    for (const QVariant &result : results) {
        const int asInt = result.toInt();
        // the pane reads markup: a text value keeps its "<" and "&"
        const QString text = result.toString().toHtmlEscaped();
        if (m_constants && m_constants->contains(asInt))
            lines += m_constants->value(asInt) + QLatin1Char('(') + text + QStringLiteral(")<br>");
        else
            lines += text + QStringLiteral("<br>");
    }
    if (results.size() > m_valueCount)
        counts += tooMuchMessage();
    else if (results.size() < m_valueCount)
        counts += notEnoughMessage();
    return lines;
}

// Shows the register words each returned value turns into, result i belonging to model i. Results
// beyond the last model are not shown, only reported through `counts`.
QString MyModBusLuaEditorDialog::outputResultLines(const QList<QVariant> &results, QString &counts) const
{
    QString lines;
    int i = 0;
    for (; i < results.size(); ++i) {
        if (i >= m_valueModels.size()) {
            counts += tooMuchMessage();
            break;
        }
        const MyModBusValueModel &model = m_valueModels.at(i);
        QList<quint16> words;
        QString suffix;
        switch (model.getDataFormat()) {
        case MyModbusLuaEnums::DataFormatBit:
            words = {quint16(results.at(i).toUInt())};
            break;
        case MyModbusLuaEnums::DataFormat16Bits: {
            // Going through a 64-bit integer keeps the low bits of a negative result: -2 becomes
            // the word 0xfffe, shown with "65534 | -2".
            const quint16 word = quint16(results.at(i).toLongLong());
            words = {word};
            suffix = unsignedSignedSuffix(word, word & 0x8000, qint16(word));
            break;
        }
        case MyModbusLuaEnums::DataFormat32Bits4321:
        case MyModbusLuaEnums::DataFormat32Bits2143: {
            const quint32 value = quint32(results.at(i).toLongLong());
            words = model.getDataFormat() == MyModbusLuaEnums::DataFormat32Bits4321 ? MyLuaEngine::intToRegs4321(value)
                                                                                     : MyLuaEngine::intToRegs2143(value);
            suffix = unsignedSignedSuffix(value, value & 0x80000000u, qint32(value));
            break;
        }
        case MyModbusLuaEnums::DataFormat32BitsFloatIeee: {
            // the device gets the float's own bits
            const float value = results.at(i).toFloat();
            words = MyLuaEngine::floatToRegs(value);
            // Nine significant digits are enough to tell any two floats apart, so 0.1 shows as
            // 0.100000001, the value the float really holds.
            suffix = QStringLiteral(" (<b>%1</b>)").arg(QString::number(double(value), 'g', 9));
            break;
        }
        default:
            break;
        }
        // A format without a case above, such as raw, has no words and gets no line, but its
        // result still counts as used.
        if (words.isEmpty())
            continue;
        // All strings go into a single arg() call, so a "%1" inside a register name is not taken
        // for a placeholder.
        lines += QStringLiteral("%1 [<b>%2</b>] = %3%4<br>")
                     .arg(model.getName(),
                          MyModBusModel::getRegisterLabel(MyModbusRegItem::EnumModbusRegType(model.getRegisterType()),
                                                          model.getAddress()),
                          hexWord(words.first()), suffix);
        // Word 0 stands in the register's own line; the extension registers take the following
        // words in order, until either runs out.
        int next = 1;
        for (const MyModBusModel &ext : model.getExtensionRegs()) {
            if (next >= words.size())
                break;
            lines += QStringLiteral("%1 [<b>%2</b>] = %3<br>")
                         .arg(ext.getName(),
                              MyModBusModel::getRegisterLabel(MyModbusRegItem::EnumModbusRegType(ext.getRegisterType()),
                                                              ext.getAddress()),
                              hexWord(words.at(next++)));
        }
    }
    if (results.size() < m_valueModels.size())
        counts += notEnoughMessage();
    return lines;
}

// The button both starts and stops a test, and m_testEngine tells which. Stopping only asks the
// engine: the pointer and the button's text change back in cb_luaEngine_finished().
void MyModBusLuaEditorDialog::cb_testButton_clicked()
{
    // while a test runs, the button stops it
    if (m_testEngine) {
        m_testEngine->stopScript();
        return;
    }
    auto *engine = new MyLuaEngine(this);
    const bool output = ui->outputRadioButton->isChecked();
    ui->peTestLuaRetStr->clear();
    connect(engine, &MyLuaEngine::qLua_error, this, &MyModBusLuaEditorDialog::cb_luaEngine_error);
    keepShownDirection();

    QString failure;
    const bool ready = output ? addOutputTestInput(*engine, failure) : addInputTestInputs(*engine, failure);
    // m_testEngine is still null here, so a refused test leaves no running state behind and the
    // engine can be deleted directly.
    if (!ready) {
        ui->peTestLuaRetStr->appendHtml(failure);
        delete engine;
        return;
    }
    // the script runs apart from the window: it shows that it runs and can be stopped
    m_testEngine = engine;
    // Remembered because the direction buttons may change during the run, while the results must
    // be shown for the direction that was started.
    m_testOutput = output;
    connect(engine, &MyLuaEngine::scriptFinished, this, &MyModBusLuaEditorDialog::cb_luaEngine_finished);
    ui->testButton->setText(tr("Stop the test"));
    ui->testButton->setEnabled(true);
    // cb_luaEngine_finished() compares the pane with this same text to remove it, so both places
    // must change together.
    ui->peTestLuaRetStr->appendHtml(tr("The script is running..."));
    // Comes last: if the engine finishes at once, m_testEngine and the connection must already be
    // in place, or the result would be dropped.
    engine->startScript(output ? getScriptOut() : getScriptIn());
}

// Ends the running state first, then shows the results. An empty list counts as a failure, and its
// message goes below an error text already in the pane.
void MyModBusLuaEditorDialog::cb_luaEngine_finished(const QList<QVariant> &results)
{
    MyLuaEngine *engine = m_testEngine;
    if (!engine)
        return;
    // Must be null before updateTestButton(), which otherwise takes the test as still running and
    // enables the button whatever the inputs are.
    m_testEngine = nullptr;
    disconnect(engine, nullptr, this, nullptr);
    // The engine is the sender of the signal being handled, so its deletion waits until control is
    // back in the event loop.
    engine->deleteLater();
    ui->testButton->setText(tr("Test script"));
    updateTestButton();
    // an error of the run has already replaced the running text
    if (ui->peTestLuaRetStr->toPlainText() == tr("The script is running..."))
        ui->peTestLuaRetStr->clear();
    if (results.isEmpty()) {
        ui->peTestLuaRetStr->appendHtml(red(tr("Something went wrong!")));
        return;
    }
    // the count messages stand above the values
    QString counts;
    const QString lines = m_testOutput ? outputResultLines(results, counts) : inputResultLines(results, counts);
    ui->peTestLuaRetStr->appendHtml(counts + lines);
}

// Shows the error in place of the pane's content and, if it names a line, moves the editor's
// cursor there.
void MyModBusLuaEditorDialog::cb_luaEngine_error(const QString &error)
{
    ui->peTestLuaRetStr->clear();
    static const QRegularExpression kLuaMessage(QStringLiteral("\\[string.*\\]:(?<line>[0-9]+):(?<msg>.*)"));
    const QRegularExpressionMatch match = kLuaMessage.match(error);
    if (!match.hasMatch()) {
        ui->peTestLuaRetStr->appendHtml(QStringLiteral("<font color=red>%1</font>").arg(error.toHtmlEscaped()));
        return;
    }
    const int line = match.captured(QStringLiteral("line")).toInt();
    ui->peTestLuaRetStr->appendHtml(QStringLiteral("<font color=red>Error on line %1 : %2</font>")
                                        .arg(line)
                                        .arg(match.captured(QStringLiteral("msg")).toHtmlEscaped()));
    const QTextBlock block =
        ui->codeTextEdit->document()->findBlockByNumber(line - ui->codeTextEdit->lineNumberOffset() - 1);
    if (block.isValid()) {
        QTextCursor cursor(block);
        ui->codeTextEdit->setTextCursor(cursor);
        ui->codeTextEdit->setFocus();
    }
}
