// OK in the link editor: every check first, then the write-back. A refusal
// never leaves part of the choices in the link or its objects.
#include "linkform.h"

#include <utility>
#include "ui_linkform.h"

#include <QDebug>
#include <QMessageBox>

#include "IoObj/myaccessctrlio.h"
#include "IoObj/qcameraobj.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qgsminput.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qinputio.h"
#include "IoObj/qirio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtextinputio.h"
#include "IoObj/qtextoutputio.h"
#include "LinkObj/mybaseanaloglink.h"
#include "LinkObj/mybaselinktemperature.h"
#include "LinkObj/mylinkgsmtemperaturezone.h"
#include "LinkObj/mylinkiodaliio.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qlinkanalogio.h"
#include "LinkObj/qlinkiotemperaturezone.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qzw232_02module.h"
#include "ParamObj/myparamenv.h"
#include "ParamObj/myparamlinktext.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkdmx.h"
#include "keyrows.h"
#include "ParamObj/qparamlinkir.h"
#include "ParamObj/qparamlinkozev.h"
#include "ParamObj/qparamsound.h"
#include "ToolsForms/mycontactform.h"
#include "globalclass/mycardaccessitem.h"
#include "globalclass/mystationclass.h"
#include "linkformprompts.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

using Cmd = QBaseLinkDefs::EnumCommand;

namespace {

// The master keeps texts in fields of this many characters.
constexpr int kMaxTextLength = 124;

// A null object gives -1, which none of the type tests below use, so callers can compare without a
// null check first.
int typeOf(const QBaseIo *io)
{
    return io ? int(io->getTypeIo()) : -1;
}

// Counts from midnight: 00:02:30 gives 150. The result has 16 bits, so a time edit passed here
// must stay at or below 18:12:15, which is 65535 seconds.
quint16 seconds(const QTimeEdit *edit)
{
    return quint16(QTime(0, 0).secsTo(edit->time()));
}

// These are the types that handleInputType() sends to setupThresholdInput(). Both lists must
// agree, because effectiveCommand() reads the buttons built there.
bool isThresholdInput(int type)
{
    return type == 21 || type == 36 || type == 37 || type == 38 || type == 39 || type == 41;
}

// Must match the on-change group in handleInputType(). A type missing here would reach the push
// branch, where checkInputSave() demands a QInputIo.
bool isOnChangeInput(int type)
{
    static const QList<int> kinds{1, 3, 10, 15, 16, 17, 20, 23, 25, 29, 42, 46};
    return kinds.contains(type);
}

// True if the text equals a contact's label, or if the module finds a contact by taking the text
// as a number. The number lookup sits inside the loop, so a module without contacts gives false at
// once.
bool hasContact(const QGsmModule *gsm, const QString &text)
{
    for (int i = 0; i < gsm->getContactCount(); ++i)
        if (gsm->getContactText(i) == text || gsm->getContactByNumber(text))
            return true;
    return false;
}

// Commands that are known but that the editor does not save; checkLinkIntegrity() refuses them
// after the test for known commands.
const QList<int> &notYetHandled()
{
    static const QList<int> codes{8, 9, 20, 40, 44, 50, 51, 52, 53, 78, 83, 84, 85, 86, 88};
    return codes;
}

// Known means at most 102, not listed here and outside 89 to 97: 98 is known, 95 and 103 are not.
// Passing this test is not enough to be saved, see notYetHandled().
bool isKnownCommand(int cmd)
{
    static const QList<int> unknown{0, 21, 22, 59, 64, 65, 66, 99, 100, 101};
    return !unknown.contains(cmd) && !(cmd >= 89 && cmd <= 97) && cmd <= 102;
}

} // namespace

// The focus moves after the message, so the installer lands on the field to mend. A null widget is
// allowed, for refusals that concern several fields or one that was not built.
void link_form::refuse(QWidget *focus, const QString &text)
{
    m_prompts->information(this, tr("Warning"), text);
    if (focus)
        focus->setFocus();
}

bool link_form::textTooLong(QComboBox *combo)
{
    // A text of 124 passes and one of 125 is refused. size() counts UTF-16 units, so a character
    // outside the basic plane, such as an emoji, counts as two.
    if (combo->currentText().size() <= kMaxTextLength)
        return false;
    //: %n will be replaced by the number of characters
    m_prompts->warning(this, tr("Error"),
                       tr("The text is too long. Maximum %n characters allowed!",
                          "%n will be replaced by the number of characters", kMaxTextLength));
    combo->setFocus();
    return true;
}

// A threshold input with none of its four events chosen applies an analog
// function, whatever button the command list shows.
int link_form::effectiveCommand() const
{
    // m_rbAbove stands for the whole set: setupThresholdInput() creates the four buttons together,
    // so the other three need no null test. With none of them ticked the result is 63, even if
    // m_currentAction holds another command.
    if (m_link && m_link->getInputType() == 1 && m_inputIo && isThresholdInput(typeOf(m_inputIo)) && m_rbAbove
        && !m_rbAbove->isChecked() && !m_rbUnder->isChecked() && !m_rbEqual->isChecked()
        && !m_rbBetween->isChecked())
        return 63;
    return m_currentAction;
}

// Decides whether OK may touch the long-push setting of the input, which other links can share. A
// change of command counts as an edit because a command of push class 8 demands long push. The
// check box must exist.
bool link_form::longPushEdited() const
{
    return m_inputIo != m_openingInput || m_currentAction != m_openingCommand
        || m_chkHandleLongPush->isChecked() != m_openingLongPush;
}

// Short is 1, long is 3, and the end of a push adds one: long with the end box ticked gives 4.
// Boxes that were not built count as not ticked.
int link_form::pushEvent() const
{
    int event = m_rbLongPush && m_rbLongPush->isChecked() ? 3 : 1;
    if (m_chkEndOfPush && m_chkEndOfPush->isChecked())
        ++event;
    return event;
}

// A push link whose event the input boxes show otherwise than the link holds
// (an input that tells a short push only on release, a long push the input
// handles): OK writes the event shown, and says so as the dialog opens.
QStringList link_form::openingNotes() const
{
    const int inputType = m_link->getInputType();
    const int type = typeOf(m_inputIo);
    // Types whose event saveInput() does not take from pushEvent(), so comparing the push boxes
    // with the stored event would give a false note.
    static const QSet<int> ownEvents{4, 21, 32, 34, 36, 37, 38, 39, 40, 41, 49};
    if ((inputType != 1 && inputType != 5 && inputType != 8) || !m_chkEndOfPush || !m_rbShortPush
        || isOnChangeInput(type) || ownEvents.contains(type)
        // a hold command takes the event of its own class
        || QBaseLink::getCommandPushClass(m_link->getAction()) == 8)
        return {};
    // For a stored event 1 on an input that tells just the release, the boxes show 2 and a note is
    // made. Equal numbers give an empty list.
    const int stored = m_link->getInputEvent();
    const int shown = pushEvent();
    if (stored == shown)
        return {};
    // Null for inputs of another class, such as an infrared one. The first reason then drops out,
    // but the second can still apply through the check box.
    const auto *input = dynamic_cast<const QInputIo *>(m_inputIo);
    QString why;
    if (input && input->getInputOption() == 0 && m_rbShortPush->isChecked())
        why = tr("the input reports only the end of a push");
    else if (m_chkHandleLongPush && m_chkHandleLongPush->isChecked() && m_rbShortPush->isChecked())
        why = tr("the input handles long push, so a short push acts at its end");
    // The shorter sentence is used when neither reason fits. %2 stands twice in each text, and
    // arg() fills both places with the same event name.
    return {why.isEmpty() ? tr("Input event: the link holds %1, the boxes show %2: OK writes %2")
                                .arg(pushEventName(stored), pushEventName(shown))
                          : tr("Input event: the link holds %1, the boxes show %2 (%3): OK writes %2")
                                .arg(pushEventName(stored), pushEventName(shown), why)};
}

namespace {

// Passes every box on and counts them, so OK can tell a refusal that said
// nothing from one that did.
class CountingPrompts : public LinkFormPrompts
{
public:
    // The wrapped object is borrowed, not owned, and has to outlive this one.
    explicit CountingPrompts(LinkFormPrompts *inner) : m_inner(inner) {}
    int shown() const { return m_shown; }
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        ++m_shown;
        m_inner->information(parent, title, text);
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        ++m_shown;
        m_inner->warning(parent, title, text);
    }
    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        ++m_shown;
        m_inner->critical(parent, title, text);
    }
    bool chooseColor(QColorShape *shape, bool basicOnly, QColor &color) override
    {
        // Passed on without counting, as is exec(): a dialog that asks for input does not tell the
        // installer why OK was refused.
        return m_inner->chooseColor(shape, basicOnly, color);
    }
    int exec(QDialog *dialog) override { return m_inner->exec(dialog); }

private:
    LinkFormPrompts *m_inner;
    int m_shown = 0;
};

} // namespace

bool link_form::checkBeforeSave()
{
    CountingPrompts counting(m_prompts);
    // exchange() hands back the previous pointer while installing the counter.
    LinkFormPrompts *own = std::exchange(m_prompts, &counting);
    // checkSave() runs after checkLinkIntegrity() has passed and relies on it, for instance on the
    // input text combo being there. Stopping at the first failure also spares the installer a
    // second message.
    const bool ok = checkLinkIntegrity() && checkSave();
    // The counter is a local object, so m_prompts must be put back before this method returns. An
    // early return added above this line would leave it pointing at a destroyed object.
    m_prompts = own;
    // A refusal the installer cannot mend on the pages still says why OK did
    // nothing; the log has the detail.
    if (!ok && counting.shown() == 0)
        m_prompts->warning(this, tr("Error"),
                           tr("This link cannot be saved with this input, output and action. "
                              "Please choose another action."));
    return ok;
}

// A refusal returns with the dialog open and the link unwritten. Once the checks have passed the
// write-back runs to its end, and the dialog closes last.
void link_form::on_buttonBox_accepted()
{
    if (!checkBeforeSave())
        return;
    saveAction();
    saveDelay();
    // The link's conditions are replaced as a whole by those of the editor. Removed ones
    // disappear, and the kept ones are not added twice.
    m_link->clearConditions();
    for (const MyCondition &condition : qAsConst(m_conditions))
        m_link->addCondition(condition);
    accept();
}

// ------------------------------------------------------------ checks

bool link_form::checkLinkIntegrity()
{
    const int inputType = m_link->getInputType();
    if (inputType == 1 || inputType == 5 || inputType == 8) {
        switch (typeOf(m_inputIo)) {
        case 4: {
            if (!m_inputIo) {
                qDebug() << "Input Io not found";
                return false;
            }
            QBaseModule *module = m_inputIo->getParentModule();
            if (!module) {
                qDebug() << "module not found";
                return false;
            }
            const int moduleType = int(module->getModuleType());
            // For module type 28 the number alone is not enough: the object must also be of the
            // matching class.
            if (moduleType == 28 && !dynamic_cast<QZw232_02Module *>(module)) {
                qWarning() << "myModule is not a QZw232_02Module";
                return false;
            }
            // Module type 20 is missing although setupTextInput() fills a list for it: a GSM text
            // passes under input type 32, not under type 4.
            if (moduleType != 22 && moduleType != 28 && moduleType != 43) {
                qDebug() << "Type module not handled in TypeStringInputIo saveAction";
                return false;
            }
            // refuse() accepts the null pointer that the first half of this test lets through.
            if (!m_cbInputText || m_cbInputText->currentText().isEmpty()) {
                refuse(m_cbInputText, tr("Please select or write a text in text combo"));
                return false;
            }
            break;
        }
        case 32:
            // saveInput() uses the result of this cast without a test, so an input of another
            // class has to be stopped here.
            if (!dynamic_cast<QGsmInput *>(m_inputIo)) {
                qWarning() << "Unable to convert Io to QGsmInput";
                return false;
            }
            if (!m_cbInputText || m_cbInputText->currentText().isEmpty()) {
                m_prompts->warning(this, tr("Error"), tr("Please enter a sms text"));
                return false;
            }
            break;
        case 49:
            if (!m_cbGesture) {
                qWarning() << "Error: gesture combobox is null";
                return false;
            }
            // -1 also covers the empty list that setupGestureInput() leaves for an invalid link.
            if (m_cbGesture->currentIndex() == -1) {
                refuse(m_cbGesture, tr("Please select a gesture"));
                return false;
            }
            break;
        default:
            break;
        }
    } else if (inputType != 2 && inputType != 6) {
        // Logged but not refused: the checks go on, and saveInput() likewise writes no event for
        // such a link.
        qDebug() << "input type not handled";
    }

    if (m_link->getOutputType() == 1 && !m_outputIo) {
        qDebug() << " Output QbaseIo * not found";
        m_prompts->warning(this, tr("Error"), tr("The output of this link cannot be found."));
        return false;
    }
    // The command that will be saved is checked, not the button shown: a threshold input without a
    // chosen event is tested as 63 and so needs a function.
    const int cmd = effectiveCommand();
    if (!isKnownCommand(cmd)) {
        qDebug() << "[ERROR] action not in list " << cmd;
        return false;
    }
    if (notYetHandled().contains(cmd)) {
        qDebug() << "[ERROR] action not yet handled" << cmd;
        return false;
    }
    switch (cmd) {
    case 5:
    case 15: {
        const int outputType = m_link->getOutputType();
        // The four output types accepted here are the ones for which saveCommand() has a branch
        // that writes a value or speed.
        if (outputType != 1 && outputType != 3 && outputType != 5 && outputType != 8) {
            qDebug() << "ERROR: unexepected output type" << outputType;
            return false;
        }
        break;
    }
    case 18:
        if (m_link->getOutputType() == 9)
            break;
        if (ui->comboBoxHandleOfText->currentText().isEmpty()) {
            refuse(ui->comboBoxHandleOfText, tr("Please select or type a text in text combo"));
            return false;
        }
        // A missing output or module is logged and let through, because the text is also kept in
        // the link's own parameter block.
        if (!m_outputIo || !m_outputIo->getParentModule()) {
            qDebug() << "output module not found";
            break;
        }
        if (!dynamic_cast<QTextOutputIo *>(m_outputIo)) {
            qDebug() << "Error can't create texte output with Output Io";
            return false;
        }
        break;
    case 19:
        if (ui->comboBoxHandleOfText->currentText().isEmpty()) {
            refuse(ui->comboBoxHandleOfText, tr("Please select or type a text in text combo"));
            return false;
        }
        if (!m_outputIo || !m_outputIo->getParentModule()) {
            qWarning() << "Unable to get Ouput Module for CMDSENDSMS link";
            m_prompts->critical(this, tr("Error"), tr("Unhanled output. Please contact support."));
            failOpening("reject");
            return false;
        }
        if (ui->comboBoxPhoneContactList->currentText().isEmpty()) {
            refuse(ui->comboBoxPhoneContactList, tr("Please select a phone number"));
            return false;
        }
        break;
    case 37: {
        MyStationClass station;
        // The station is looked up just to see that it exists. saveCommand() looks it up again and
        // stores that one.
        if (!m_oifManager->getGlobalData()->getStationByIndex(station, ui->comboSation->currentIndex())) {
            qDebug() << "Unable to find the station at offset" << ui->comboSation->currentIndex();
            refuse(ui->comboSation, tr("Please select a station"));
            return false;
        }
        break;
    }
    case 42:
    case 43:
        // Without a code of the emitter the link would send nothing the
        // emitter knows, and it could not be opened again.
        if (ui->comboBoxIRCode->currentIndex() < 0) {
            refuse(ui->comboBoxIRCode, tr("Please add some ir codes to this emitter"));
            return false;
        }
        break;
    case 54:
    case 55:
    case 82: {
        // A link from a GSM input has its own temperature class, so the input type decides which
        // class the link must be.
        const bool gsm = typeOf(m_inputIo) == 32;
        const bool fits = gsm ? dynamic_cast<MyLinkGsmTemperatureZone *>(m_link) != nullptr
                              : dynamic_cast<QLinkIoTemperatureZone *>(m_link) != nullptr;
        if (!fits) {
            qWarning() << (gsm ? "myLink is not a MyLinkGsmTemperatureZone" : "myLink is not a QLinkIoTemperatureZone");
            m_prompts->critical(this, tr("Error"), tr("Unhandled link. Please contact support."));
            failOpening("reject");
            return false;
        }
        break;
    }
    case 63:
        // a function deleted meanwhile must not be saved by its id
        if (!m_cbFunction || m_cbFunction->currentIndex() < 0
            || !m_oifManager->getGlobalData()->getFunctionPtrById(m_cbFunction->currentData().toInt())) {
            refuse(m_cbFunction, tr("Please select a function"));
            return false;
        }
        break;
    case 67: case 68: case 69: case 70: case 71: case 72: case 73: case 74: case 75: case 76:
        // Here a Kyb02 output, an output of type 3 or an output object of type 46 is not asked for
        // the eight channel boxes. checkDmxSave() looks at the choices of these outputs later.
        if (!isKyb02output() && m_link->getOutputType() != 3 && typeOf(m_outputIo) != 46 && !hasCheckedDmxChannel()) {
            refuse(nullptr, tr("Please select a least one DMX channel"));
            return false;
        }
        break;
    case 77:
    case 98:
        // On a Kyb02 output both commands are refused for layout 4. On other outputs just command
        // 77 goes on to look for a DMX object.
        if (isKyb02output()) {
            if (!m_kyb02Io || int(m_kyb02Io->getDmxLayout()) == 4) {
                m_prompts->critical(this, tr("Error"), tr("Color cycle not allowed!\nPlease check DMX channels"));
                return false;
            }
        } else if (cmd == 77) {
            QDmxIo *dmx = nullptr;
            if (m_link->getOutputType() == 3) {
                if (!m_outputMemo) {
                    qDebug() << "No memo found in link";
                    return false;
                }
                if (m_outputMemo->getMemoType() != QMemoObj::MemoDmx) {
                    qDebug() << "Memo link is not a DMX memo";
                    m_prompts->critical(this, tr("Error"), tr("Color cycle not allowed!\nPlease check DMX channels"));
                    return false;
                }
                // The first object of the memo decides for the whole memo. value(0) gives null for
                // an empty memo, which then ends in the refusal below.
                dmx = dynamic_cast<QDmxIo *>(m_outputMemo->getIoList().value(0));
            } else if (m_link->getOutputType() == 1) {
                dmx = dynamic_cast<QDmxIo *>(m_outputIo);
            }
            if (!dmx) {
                qDebug() << "myLink->getOutputIo() is not a QDmxIo";
                m_prompts->critical(this, tr("Error"), tr("Color cycle not allowed!\nPlease check DMX channels"));
                return false;
            }
            if (!dmx->isColorCycleAllowed()) {
                m_prompts->critical(this, tr("Error"), tr("Color cycle not allowed!\nPlease check DMX channels"));
                return false;
            }
        }
        break;
    case 80: {
        // The item data is a position in m_cameras, not the row of the list. Without a selection
        // it becomes -1 and counts as no camera.
        const int index = ui->comboBoxSelectCamera->currentIndex() < 0
            ? -1
            : ui->comboBoxSelectCamera->currentData().toInt();
        if (index < 0) {
            refuse(ui->comboBoxSelectCamera, tr("Please select a camera"));
            return false;
        }
        // The list of cameras may be shorter than the stored position, so the upper end is tested
        // as well before saveCommand() uses it.
        if (index >= m_cameras.size()) {
            refuse(ui->comboBoxSelectCamera, tr("camera not found"));
            return false;
        }
        break;
    }
    default:
        break;
    }
    return true;
}

// The refusals of the write-back, all made before anything is written.
bool link_form::checkSave()
{
    // The input comes first, so if both halves have something to refuse, the installer hears about
    // the input.
    return checkInputSave() && checkCommandSave();
}

bool link_form::checkInputSave()
{
    const int inputType = m_link->getInputType();
    if (inputType != 1 && inputType != 5 && inputType != 8)
        return true;
    const int type = typeOf(m_inputIo);
    // On-change inputs store one of three events and nothing else, so there is nothing more to
    // test.
    if (isOnChangeInput(type))
        return true;
    switch (type) {
    case 4:
        if (!dynamic_cast<QTextInputIo *>(m_inputIo)) {
            qWarning() << "linkIoInput is not a QTextInputIo";
            return false;
        }
        // The combo needs no null test here: checkLinkIntegrity() has refused a type 4 input
        // without one.
        return !textTooLong(m_cbInputText);
    case 9:
        if (!dynamic_cast<QIrIo *>(m_inputIo)) {
            qWarning() << "linkIoInput is not a QIrIo";
            return false;
        }
        return true;
    case 21:
    case 32:
    case 34:
        return true;
    case 36: case 37: case 38: case 39: case 41:
        // saveInput() writes thresholds through this block without a test, so a link lacking it
        // must be refused before anything is written.
        if (!dynamic_cast<MyParamEnv *>(m_link->getParamInputLink())) {
            qWarning() << "Unable to convert myLink to QLinkAnalogIo";
            return false;
        }
        return true;
    case 40:
        // A row must be selected, hold the expected type and contain a card that is not null.
        // saveAction() uses the card without looking again.
        return m_cbAccessCard && m_cbAccessCard->currentIndex() >= 0
            && m_cbAccessCard->currentData().canConvert<QSharedPointer<MyCardAccessItem>>()
            && m_cbAccessCard->currentData().value<QSharedPointer<MyCardAccessItem>>();
    case 49:
        // Called with false, the method just checks. saveInput() calls it again with true to store
        // the gesture.
        return getGestureInputData(false);
    case 52:
        return false;
    default:
        // The push branch of saveInput() hands this cast result on unchecked when the long-push
        // setting was edited.
        if (!dynamic_cast<QInputIo *>(m_inputIo)) {
            qWarning() << "linkIoInput is not a QInputIo";
            return false;
        }
        return true;
    }
}

// Tests what saveCommand() will take for granted, mainly the classes of the link and its output.
// Several of its casts go unchecked there because they were tested here.
bool link_form::checkCommandSave()
{
    const int cmd = effectiveCommand();
    switch (cmd) {
    case 16:
    case 17:
        // This number is not interchangeable with getOutputType(). Here 2 goes with an output
        // object and saveCommand() pairs 9 with a memo, where getOutputType() uses 1 and 3.
        if (m_link->ov2_getOutputType() == 2 && !m_outputIo) {
            qWarning() << "Error output io not found";
            return false;
        }
        // For output type 7 these commands also write the cool and heat choice, which needs a
        // temperature link.
        if (m_link->getOutputType() == 7) {
            const bool gsm = typeOf(m_inputIo) == 32;
            if (gsm ? !dynamic_cast<MyLinkGsmTemperatureZone *>(m_link) : !dynamic_cast<QLinkIoTemperatureZone *>(m_link)) {
                qWarning() << (gsm ? "myLink is not a MyLinkGsmTemperatureZone" : "myLink is not a QLinkIoTemperatureZone");
                return false;
            }
        }
        return true;
    case 18:
        // An output of type 9 takes no text, and saveCommand() stores none for it either.
        if (m_link->getOutputType() == 9)
            return true;
        if (ui->comboBoxHandleOfText->currentText().isEmpty()) {
            refuse(ui->comboBoxHandleOfText, tr("Please select or type a text in text combo"));
            return false;
        }
        if (m_outputIo && !dynamic_cast<QTextOutputIo *>(m_outputIo)) {
            qWarning() << "Error can't create texte output with Output Io";
            return false;
        }
        return !textTooLong(ui->comboBoxHandleOfText);
    case 19: {
        if (ui->comboBoxHandleOfText->currentText().isEmpty()) {
            refuse(ui->comboBoxHandleOfText, tr("Please select or type a text in text combo"));
            return false;
        }
        if (!m_outputIo) {
            qDebug() << "error with Output Io";
            return true;
        }
        if (!dynamic_cast<QGsmOutput *>(m_outputIo)) {
            qWarning() << "linkIoOutput is not a QGsmOutput";
            return false;
        }
        auto *gsm = dynamic_cast<QGsmModule *>(m_outputIo->getParentModule());
        if (!gsm) {
            qDebug() << "outut module not found";
            return true;
        }
        // The recipient shown must belong to a contact of this module, by label or by number.
        // checkLinkIntegrity() has tested just that the field is not empty.
        if (!hasContact(gsm, ui->comboBoxPhoneContactList->currentText())) {
            refuse(ui->comboBoxPhoneContactList, tr("Please select a phone number"));
            return false;
        }
        return true;
    }
    case 25: {
        if (m_link->getOutputType() != 1 && m_link->getOutputType() != 3) {
            qDebug() << "output type: " << m_link->getOutputType() << " not handeled";
            qDebug() << "Can't validate action for this link type";
            return false;
        }
        // For a memo the first object stands for the whole memo, and saveCommand() picks the
        // amplifier in the same way.
        QBaseIo *io = outputOrFirstMemoIo();
        if (!io) {
            qDebug() << "Error link has no output io ";
            return false;
        }
        auto *amplifier = dynamic_cast<QAmpliModule *>(io->getParentModule());
        // Both pointers are used without a test when the source is saved, so both are required
        // here.
        if (!amplifier || !amplifier->getParamSound()) {
            qDebug() << "Can't validate action for this link type";
            return false;
        }
        return true;
    }
    case 54:
    case 55:
    case 82:
        // Commands 54, 55 and 82 write through this pointer without testing it, so the common base
        // class must be reachable.
        if (!dynamic_cast<MyBaseLinkTemperature *>(m_link)) {
            qWarning() << "myLink is not a QLinkIoTemperatureZone";
            return false;
        }
        return true;
    case 67: case 68: case 69: case 70: case 71: case 72: case 73: case 74: case 75: case 76: case 77:
        return checkDmxSave();
    default:
        return true;
    }
}

// Bit n of the mask stands for channel n, as in saveDmx(): 0x07 is the three colour channels, 0x08
// is channel 3 and 0x10 is channel 4. m_kyb02Io must not be null. ok turns false when the layout
// leaves a choice and none was made.
quint8 link_form::kyb02ChannelMask(bool *ok)
{
    *ok = true;
    switch (int(m_kyb02Io->getDmxLayout())) {
    case 1:
        return 0x07;
    case 2:
        return 0x08;
    case 4:
        return 0x01;
    case 3:
    case 6: {
        const bool rgb = ui->cbKyb02RgbChannel->isChecked();
        const bool white = ui->cbKyb02WhiteChannel->isChecked();
        if (!rgb && !white) {
            *ok = false;
            return 0;
        }
        // Layout 3 with both boxes ticked gives 0x07 | 0x08 = 0x0F, layout 6 gives 0x10 | 0x08 =
        // 0x18.
        const quint8 rgbMask = int(m_kyb02Io->getDmxLayout()) == 3 ? 0x07 : 0x10;
        return quint8((rgb ? rgbMask : 0) | (white ? 0x08 : 0));
    }
    default:
        return 0;
    }
}

bool link_form::checkDmxSave()
{
    // m_currentAction can be read directly: this method is reached for commands 67 to 77, and for
    // those effectiveCommand() has returned this same member.
    const int cmd = m_currentAction;
    // These commands save a channel mask alone. The three below also save a value per channel, in
    // a block of their own.
    const bool onOff = (cmd >= 67 && cmd <= 70) || cmd == 72 || cmd == 75 || cmd == 76;
    const bool block = cmd == 71 || cmd == 73 || cmd == 74;
    if (isKyb02output()) {
        if (cmd == 77)
            return true;
        // Has to come before kyb02ChannelMask(), which reads the layout through this pointer.
        if (!m_kyb02Io) {
            refuse(nullptr, tr("The output is not from a OKYB02 module."));
            return false;
        }
        if (onOff) {
            bool ok = true;
            // Called for its verdict alone; saveDmx() computes the mask again when it writes.
            kyb02ChannelMask(&ok);
            if (!ok) {
                refuse(ui->cbKyb02RgbChannel, tr("Select RGB or white channel"));
                return false;
            }
        } else if (block && !ui->cbColor->isChecked() && !ui->cbRgbValue->isChecked()
                   && !ui->cbWhiteChannel->isChecked()) {
            refuse(nullptr, tr("Please select a DMX channel"));
            return false;
        }
        return true;
    }
    // Command 77 is left out because it saves a cycle time and no channels.
    if (isRgbwOutput() && cmd != 77) {
        if (onOff && !ui->cbKyb02RgbChannel->isChecked() && !ui->cbKyb02WhiteChannel->isChecked()) {
            refuse(ui->cbKyb02RgbChannel, tr("Select RGB or white channel"));
            return false;
        }
        return true;
    }
    // This also catches an output of type 3, which checkLinkIntegrity() lets by without a ticked
    // channel.
    if ((cmd == 71 || cmd == 74) && !hasCheckedDmxChannel()) {
        refuse(nullptr, tr("Please select a least one DMX channel"));
        return false;
    }
    return true;
}

// One method for both passes, so that the value checked is the value written. With write false the
// link is left untouched.
bool link_form::getGestureInputData(bool write)
{
    if (!m_cbGesture) {
        qWarning() << "combobox for gesture is null";
        return false;
    }
    bool valid = false;
    // With nothing selected the item data is empty and becomes 0, which could pass as a gesture
    // number. The index is therefore tested together with the result of the validation.
    const int gesture = m_cbGesture->currentData().toInt();
    MyOvEnum::validateGestureType(quint8(gesture), &valid);
    if (!valid || m_cbGesture->currentIndex() < 0) {
        refuse(m_cbGesture, tr("Please select a gesture"));
        return false;
    }
    if (write) {
        // The gesture goes into the first input data field, and the event is set to 0 because no
        // push event applies.
        m_link->setInputData1(quint8(gesture));
        m_link->setInputEvent(0);
    }
    return true;
}

// ------------------------------------------------------------ write-back

void link_form::saveAction()
{
    // Fixed before anything is written, since it is worked out from the buttons. It then goes into
    // m_currentAction, because saveInput(), saveCommand() and saveDmx() all read the command from
    // there.
    const Cmd cmd = Cmd(effectiveCommand());
    m_currentAction = cmd;
    m_link->setAction(cmd);
    saveInput();
    // The old command's values are cleared before saveCommand() fills in those of the new one. A
    // command that uses none would otherwise keep leftovers.
    m_link->setParamValue1(0);
    m_link->setParamValue2(0);
    // Must precede saveCommand(), which attaches a new block for the commands that need one. For
    // the others the link is left without a block.
    m_link->deleteParamLink();
    // The broadcast choice is written when its box is offered; a hidden box may hold a state that
    // has nothing to do with this link.
    if (m_link->getOutputType() == 1) {
        if (!m_outputIo) {
            qDebug() << " Output QbaseIo * not found";
        } else if (typeOf(m_outputIo) == 29 && !ui->checkBoxDaliBroadcast->isHidden()) {
            if (auto *dali = dynamic_cast<MyLinkIoDaliIo *>(m_link))
                dali->setBroadcast(ui->checkBoxDaliBroadcast->isChecked());
            else
                qDebug() << " Error: link is not a MyLinkIoDaliIo*";
        }
    }
    if (m_link->getInputType() == 1 && typeOf(m_inputIo) == 40) {
        // Used below without a null test: checkInputSave() has refused a row without a card.
        const auto card = m_cbAccessCard->currentData().value<QSharedPointer<MyCardAccessItem>>();
        // A card offered but not yet known (the trade-fair "Any") joins the
        // installation with the first link that uses it.
        if (!m_oifManager->getCardAccessHash().contains(card->getFullUuid()))
            m_oifManager->addCardAccessItem(card->getFullUuid(), card);
        // Set after the card has been added, so the link does not refer to a card the installation
        // lacks.
        m_link->setAccessCardUuid(card->getFullUuid());
    }
    saveCommand();
}

// On gives 30 and off gives 31. Everything else, including buttons that were not built, gives 32.
void link_form::saveOnChangeEvent()
{
    if (m_rbOnChangeOn && m_rbOnChangeOn->isChecked())
        m_link->setInputEvent(30);
    else if (m_rbOnChangeOff && m_rbOnChangeOff->isChecked())
        m_link->setInputEvent(31);
    else
        m_link->setInputEvent(32);
}

// Writes the event and the data of the input. It relies on checkBeforeSave(): several casts and
// widgets are used here without a test because the checks refuse the cases where they would be
// null.
void link_form::saveInput()
{
    const int inputType = m_link->getInputType();
    const Cmd cmd = m_currentAction;
    // These input types offer no choice of event, so the link gets event 1.
    if (inputType == 2 || inputType == 6) {
        m_link->setInputEvent(1);
        return;
    }
    if (inputType != 1 && inputType != 5 && inputType != 8) {
        qDebug() << "input type not handled";
        return;
    }
    const int type = typeOf(m_inputIo);
    if (isOnChangeInput(type)) {
        saveOnChangeEvent();
        return;
    }
    // a box that showed a stored threshold beyond it keeps it while untouched
    const auto keptLux = [this](const QSpinBox *box, quint16 stored) {
        // A box that was not filled from the link gives the number it shows. A link opened with
        // Above fills just the first box; if Between is then chosen, the second limit comes from
        // the screen, not from an old value in the link.
        return m_shownValues.contains(box) ? quint16(m_valueEdits.keep(box, int(stored), box->value()))
                                           : quint16(box->value());
    };
    const auto keptValue = [this](const QDoubleSpinBox *box, double stored) {
        return m_shownValues.contains(box) ? m_valueEdits.keep(box, stored) : box->value();
    };
    // Common to combos and value boxes: it finds the ticked button and stores its event, and the
    // caller's function then stores the values that belong to that event.
    const auto saveThreshold = [&](auto writeValues) {
        const QList<QRadioButton *> buttons{m_rbAbove, m_rbUnder, m_rbEqual, m_rbBetween};
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons.at(i)->isChecked()) {
                // The position gives the event: the third button, Equal, has i = 2 and stores 23.
                m_link->setInputEvent(21 + i);
                writeValues(21 + i);
                // Leaves the lambda alone; saveInput() goes on, so that type 41 can still store
                // its speed or angle choice.
                return;
            }
        }
        // No button ticked means function mode. The thresholds are not written, so those in the
        // link stay.
        m_link->setInputEvent(25);
    };
    switch (type) {
    case 4: {
        m_link->setActionWithEvent(1, cmd);
        auto *input = dynamic_cast<QTextInputIo *>(m_inputIo);
        // One text item serves both the link's block and the input's list of texts, so both name
        // the same entry.
        const auto item = m_oifManager->getGlobalData()->getOrAddItemText(m_cbInputText->currentText());
        auto *text = new MyParamLinkText;
        text->setTextItem(item);
        // the link releases the text block it replaces
        m_link->setParamInputLink(text);
        input->addTextItem(item);
        break;
    }
    case 9: {
        auto *ir = dynamic_cast<QIrIo *>(m_inputIo);
        const int key = m_cbIrKey->currentData().toInt();
        m_link->setActionWithEvent(pushEvent(), cmd);
        // Another key counts as an edit too, because the long-push setting is held per key.
        // Without any edit the stored setting stays, even if the box was ticked just to show a
        // long event.
        if (longPushEdited() || key != m_openingKey) {
            // A command of push class 8 needs long push, whatever the box says.
            const bool longPush = QBaseLink::getCommandPushClass(cmd) == 8 || m_chkHandleLongPush->isChecked();
            // Written when it differs from what the key already has, so an unchanged setting
            // causes no call.
            if (longPush != (ir->getLongPush(key) != 0))
                ir->setLongPush(key, longPush);
        }
        m_link->setTouche(quint8(key));
        break;
    }
    case 21:
        saveThreshold([&](int event) {
            // The index is the value here, 0 to 100, because the lists were filled in that order.
            // The second limit is stored for Between alone.
            m_link->setInputData1(quint8(m_cbValue1->currentIndex()));
            if (event == 24)
                m_link->setInputData2(quint8(m_cbValue2->currentIndex()));
        });
        break;
    case 32:
        // The cast is used directly because checkLinkIntegrity() has refused inputs of another
        // class.
        dynamic_cast<QGsmInput *>(m_inputIo)->setSmsText(m_cbInputText->currentText());
        break;
    case 34:
        // Uses events 1 and 2 alone, as setupMotionInput() offers no long push.
        m_link->setActionWithEvent(m_chkEndOfPush->isChecked() ? 2 : 1, cmd);
        break;
    case 36: case 37: case 38: case 39: case 41: {
        auto *env = dynamic_cast<MyParamEnv *>(m_link->getParamInputLink());
        saveThreshold([&](int event) {
            if (type == 36) {
                // The limit now in the block is handed along, so that an untouched box can give
                // back a stored number beyond its range instead of the limited one on screen.
                env->setLowLux(keptLux(m_sbLux1, env->getLowLux()));
                if (event == 24)
                    env->setHighLux(keptLux(m_sbLux2, env->getHighLux()));
            } else {
                env->setLowValue(keptValue(m_dsbValue1, env->getLowValue()));
                if (event == 24)
                    env->setHighValue(keptValue(m_dsbValue2, env->getHighValue()));
            }
        });
        // Stored apart from the threshold, so the choice is also kept in function mode, where no
        // limit is written.
        if (type == 41) {
            if (m_rbWindSpeed->isChecked())
                env->setWindDirection(false);
            else if (m_rbWindAngle->isChecked())
                env->setWindDirection(true);
        }
        break;
    }
    case 40:
        m_link->setActionWithEvent(1, cmd);
        break;
    case 49:
        // The gesture was checked before the write-back began; this second call stores it.
        getGestureInputData(true);
        break;
    default: {
        auto *input = dynamic_cast<QInputIo *>(m_inputIo);
        m_link->setActionWithEvent(pushEvent(), cmd);
        // The input's setting can matter to other links, so it is written when this dialog changed
        // something that bears on it, not at each OK.
        if (longPushEdited()) {
            KeyRows::storeLongPush(input, QBaseLink::getCommandPushClass(cmd) == 8 || m_chkHandleLongPush->isChecked());
            m_link->checkInputPushConfiguration();
        }
        break;
    }
    }
}

// Fills in what the command needs, after saveAction() has cleared the former values and block. A
// command without a case here needs nothing beyond its number.
void link_form::saveCommand()
{
    const int cmd = m_currentAction;
    const int outType = typeOf(m_outputIo);
    // -1 stands for no memo and matches none of the memo types tested below.
    const int memoType = m_outputMemo ? int(m_outputMemo->getMemoType()) : -1;
    // Null for links of another class. Commands 54, 55 and 82 use it untested because the checks
    // have refused such links; 16 and 17 test it themselves.
    auto *temperature = dynamic_cast<MyBaseLinkTemperature *>(m_link);
    const auto newPressMode = [](QGroupBox *group, QRadioButton *none, QRadioButton *reload, QRadioButton *exec,
                                 QBaseLink *link) {
        // A hidden group counts as no action, mode 4; reload is 1 and execute is 0. If no button
        // is ticked the stored mode stays. isHidden() tells whether the group itself was hidden,
        // not whether its page is in front.
        if (group->isHidden() || none->isChecked())
            link->setNewPressMode(4);
        else if (reload->isChecked())
            link->setNewPressMode(1);
        else if (exec->isChecked())
            link->setNewPressMode(0);
    };
    const auto tempo = [&](const QTimeEdit *edit) {
        // With the same command and an untouched field the link keeps its stored time, so opening
        // and saving cannot alter one that the field shows differently. A new command takes what
        // the field shows.
        return cmd == m_openingCommand && !m_tempoEdits.edited(edit) ? m_link->getTimeTempo() : seconds(edit);
    };
    switch (cmd) {
    case 7:
    case 41:
        m_link->setTimeTempo(tempo(ui->teTempoTime));
        // The link stores the opposite of what the button says: ticked means that the timer does
        // not start with off.
        m_link->setStartTempoOff(!ui->rbStartTempoOn->isChecked());
        newPressMode(ui->gbNewPress, ui->rbNewPressNoAction, ui->rbNewPressReload, ui->rbNewPressExec, m_link);
        if (!ui->gbTempoDimmer->isHidden()) {
            // With the DALI timer tab the time field holds a position in the list of rise times,
            // not seconds. No selection gives -1, which becomes 0.
            m_link->setTime(m_daliTimerTab ? quint16(qMax(0, ui->comboBoxTabTempoRiseTimeDali->currentIndex()))
                                           : seconds(ui->teTempoRiseTime));
            m_link->setValue(quint8(ui->spinBoxTempoDimmerValue->value()));
        }
        break;
    case 10:
    case 11:
        m_link->setTimeTempo(tempo(ui->timeEditVolet));
        break;
    case 5:
    case 15: {
        // "Value/Off alternated" at 0 would never switch on: it goes to full.
        const quint8 value = quint8(cmd == 15 && ui->spinBoxDimmerValue->value() == 0
                                        ? 100
                                        : ui->spinBoxDimmerValue->value());
        // The item data, not the row, is the DALI time. An empty list yields 0.
        const quint16 daliTime = quint16(qMax(0, ui->comboBoxRiseTimeDali->currentData().toInt()));
        if (m_link->getOutputType() == 1) {
            // These two output types take a speed looked up from the text shown, and 0 if the text
            // is not in the table. The time is set to 0 so that no earlier rise time remains.
            if (outType == 12 || outType == 13) {
                m_link->setSpeed(quint8(m_fanSpeeds.value(ui->comboBoxSpeed->currentText(), 0)));
                m_link->setTime(0);
            } else {
                m_link->setValue(value);
                // For a single output the open tab decides whether the time is a DALI code or
                // seconds; for a memo the memo type, 11, decides.
                m_link->setTime(m_daliDimmerTab ? daliTime : seconds(ui->teRiseTime));
            }
        } else if (m_link->getOutputType() == 3) {
            // The memo types that correspond to output types 12 and 13 and take a speed as well.
            if (memoType == 4 || memoType == 10) {
                m_link->setSpeed(quint8(m_fanSpeeds.value(ui->comboBoxSpeed->currentText(), 0)));
                m_link->setTime(0);
            } else {
                m_link->setValue(value);
                m_link->setTime(memoType == 11 ? daliTime : seconds(ui->teRiseTime));
            }
        } else if (m_link->getOutputType() == 5 || m_link->getOutputType() == 8) {
            // These outputs have their own value box and no rise time.
            m_link->setValue(quint8(ui->spinBoxValue->value()));
            m_link->setTime(0);
        } else {
            qDebug() << "ERROR: unexepected output type" << m_link->getOutputType();
        }
        break;
    }
    case 16:
    case 17:
        // The speed box is saved for outputs and memos that take a speed. The output object is
        // used with 2 and the memo with 9, in the numbering of ov2_getOutputType().
        if ((m_link->ov2_getOutputType() == 2 && (outType == 12 || outType == 13))
            || (m_link->ov2_getOutputType() == 9 && (memoType == 4 || memoType == 10)))
            m_link->setRawValue(ui->checkBoxSpeedBox->isChecked() ? 1 : 0);
        if (m_link->getOutputType() == 7 && temperature) {
            temperature->setSetpointIsCold(ui->checkBoxSetpointValueCool->isChecked());
            temperature->setSetpointIsHeat(ui->checkBoxSetpointValueHeat->isChecked());
        }
        break;
    case 18: {
        if (m_link->getOutputType() == 9)
            break;
        const auto item = m_oifManager->getGlobalData()->getOrAddItemText(ui->comboBoxHandleOfText->currentText());
        auto *text = new MyParamLinkText;
        text->setTextItem(item);
        // The link takes the new block; the former one was removed by saveAction().
        m_link->setParamLink(text);
        // The text also joins the output's own list. An output of another class is skipped, and
        // the link still has its text.
        if (auto *output = dynamic_cast<QTextOutputIo *>(m_outputIo))
            output->addTextItem(item);
        break;
    }
    case 19:
        if (auto *output = dynamic_cast<QGsmOutput *>(m_outputIo)) {
            // Text and recipient are stored in the output object, not in the link.
            output->setSmsText(ui->comboBoxHandleOfText->currentText());
            output->setContactByText(ui->comboBoxPhoneContactList->currentText());
        }
        break;
    case 25: {
        auto *amplifier = dynamic_cast<QAmpliModule *>(outputOrFirstMemoIo()->getParentModule());
        const int index = amplifier->getParamSound()->getSourceIndex(ui->comboSation->currentText());
        // A source name that the amplifier does not know is saved as 4.
        m_link->setParamValue1(quint8(index < 0 ? 4 : index));
        break;
    }
    case 28:
        m_link->setTime(seconds(ui->teRiseTime));
        break;
    case 31:
    case 32:
        m_link->setTime(seconds(ui->teRiseTime));
        m_link->setValue(quint8(ui->spinBoxDimmerValue->value()));
        break;
    case 36:
        m_link->setFrequency(ui->doubleSpinBoxFreq->value());
        break;
    case 37: {
        MyStationClass station;
        if (m_oifManager->getGlobalData()->getStationByIndex(station, ui->comboSation->currentIndex()))
            m_link->setStation(station);
        else
            qDebug() << "Unable to find the station at offset" << ui->comboSation->currentIndex();
        break;
    }
    case 42:
    case 43: {
        auto *ir = new QParamLinkIr;
        // The item data holds the code's offset, which need not equal the row shown.
        ir->setIrCodeOffset(ui->comboBoxIRCode->currentData().toInt());
        m_link->setParamLink(ir);
        // Limited before the cast, because a larger number would wrap in 16 bits: 70000 is saved
        // as 65535.
        m_link->setTime(quint16(qBound(0, ui->spinBoxPauseBetween2Code->value(), 65535)));
        break;
    }
    case 45: case 46: case 47: case 48: case 49: {
        // Both times are stored in tenths of what the boxes show, and the division drops the rest:
        // 255 gives 25. A byte holds at most 255, so a box must stay below 2560.
        const quint8 on = quint8(ui->spinBoxPulseRaise->value() / 10);
        const quint8 off = quint8(ui->spinBoxPulsePause->value() / 10);
        m_link->setParamValue1(on);
        m_link->setParamValue2(off);
        // The total is computed from the stored, already rounded parts, so it fits what the link
        // holds. 500 and 250 with 4 pulses give (50 + 25) * 4 = 300.
        m_link->setTime(quint16((m_link->getParamValue1() + m_link->getParamValue2()) * ui->spinBoxPulseNumber->value()));
        break;
    }
    case 54:
        temperature->setSetpointIsCold(ui->checkBoxSetpointValueCool->isChecked());
        temperature->setSetpointIsHeat(ui->checkBoxSetpointValueHeat->isChecked());
        // a set point beyond its box is kept while the box is untouched
        temperature->setSetpointCold(m_valueEdits.keep(ui->doubleSpinBoxCool, temperature->getSetpointCold()));
        temperature->setSetpointHeat(m_valueEdits.keep(ui->doubleSpinBoxHeat, temperature->getSetpointHeat()));
        break;
    case 55: {
        // The value for when none of the three buttons tested below is ticked.
        int mode = 6;
        if (ui->radioButtonAbsence->isChecked())
            mode = 1;
        else if (ui->radioButtonAutomatic->isChecked())
            mode = 2;
        else if (ui->radioButtonComfort->isChecked())
            mode = 5;
        temperature->setModeTemperature(MyOvEnum::ModeTemperature(mode));
        break;
    }
    case 58:
        m_link->setFanModeAuto(true);
        break;
    case 62: {
        // Stored blink codes the lists do not hold (another writer's) stay
        // while the installer leaves both lists alone; a new link takes what
        // the lists show.
        const bool untouched = cmd == m_openingCommand && !m_tempoEdits.edited(ui->comboBoxPeriod)
                               && !m_tempoEdits.edited(ui->comboBoxTimeRaise);
        // The opening codes were kept aside because saveAction() has just set both fields in the
        // link to 0. If both were 0 at opening there is nothing to preserve, and the lists decide.
        if (untouched && (m_openingBlink.first != 0 || m_openingBlink.second != 0)) {
            m_link->setParamValue1(m_openingBlink.first);
            m_link->setParamValue2(m_openingBlink.second);
            break;
        }
        // The table turns the text shown into its code; a text it does not hold gives 0.
        m_link->setParamValue1(quint8(m_blinkTimes.value(ui->comboBoxPeriod->currentText(), 0)));
        m_link->setParamValue2(quint8(m_blinkTimes.value(ui->comboBoxTimeRaise->currentText(), 0)));
        break;
    }
    case 63:
        // The function's id is stored for an analog link of link type 5. Other links get the
        // command alone.
        if (auto *analog = dynamic_cast<MyBaseAnalogLink *>(m_link); analog && m_link->getLinkType() == 5)
            analog->setFunctionId(m_cbFunction->currentData().toInt());
        break;
    case 67: case 68: case 69: case 70: case 71: case 72: case 73: case 74: case 75: case 76: case 77:
        saveDmx();
        break;
    case 80: {
        auto *camera = new QParamLinkCamera;
        // The position was tested against the list by checkLinkIntegrity(). The camera goes into
        // the block, the disconnect time into the link itself.
        camera->setCamera(m_cameras.value(ui->comboBoxSelectCamera->currentData().toInt()));
        m_link->setParamLink(camera);
        m_link->setDisconnectCamTime(seconds(ui->timeEditTimeDisconnectCam));
        break;
    }
    case 82: {
        const QList<QPair<QRadioButton *, int>> modes{{ui->radioButtonMixed, 3},   {ui->radioButtonHeating, 1},
                                                      {ui->radioButtonCooling, 2}, {ui->radioButtonAutoHvac, 5},
                                                      {ui->radioButtonDry, 6},     {ui->radioButtonFan, 7}};
        // Stays 0 if none of the buttons is ticked.
        int mode = 0;
        for (const auto &pair : modes) {
            if (pair.first->isChecked()) {
                mode = pair.second;
                break;
            }
        }
        temperature->setModeRegulation(MyOvEnum::ModeRegulation(mode));
        break;
    }
    case 87: {
        auto *ozev = new QParamLinkOzev;
        ozev->setColor(ui->colorShapeSelect->getColor());
        m_link->setParamLink(ozev);
        break;
    }
    case 98:
        m_link->setTime(seconds(ui->teTempoCycleKyb02));
        break;
    default:
        break;
    }
}

// Writes the DMX commands in three shapes: Kyb02, RGBW and eight plain channels. Command 77 stores
// a time, the on/off group a mask in the link, and 71, 73 and 74 a block with values and mask.
void link_form::saveDmx()
{
    const int cmd = m_currentAction;
    const bool onOff = (cmd >= 67 && cmd <= 70) || cmd == 72 || cmd == 75 || cmd == 76;
    const bool kyb02 = isKyb02output();
    const bool rgbw = !kyb02 && isRgbwOutput();
    const QColor colour = ui->csKyb02Color->getColor();
    // The same rules as for the ordinary timer, with the widgets passed in because two sets of
    // them exist. Here the time shown is taken as it is, without asking whether it was edited.
    const auto timer = [this](QTimeEdit *time, QRadioButton *on, QGroupBox *group, QRadioButton *none,
                              QRadioButton *reload, QRadioButton *exec) {
        m_link->setTimeTempo(seconds(time));
        m_link->setStartTempoOff(!on->isChecked());
        if (group->isHidden() || none->isChecked())
            m_link->setNewPressMode(4);
        else if (reload->isChecked())
            m_link->setNewPressMode(1);
        else if (exec->isChecked())
            m_link->setNewPressMode(0);
    };
    if (cmd == 77) {
        if (kyb02) {
            if (!m_kyb02Io)
                qDebug() << "DmxIo not found";
            m_link->setTime(seconds(ui->teTempoCycleKyb02));
        } else {
            m_link->setTime(seconds(ui->teTempoCycle));
        }
        return;
    }
    if (onOff) {
        quint8 mask = 0;
        if (kyb02) {
            // The verdict is not read again: checkDmxSave() has refused the case in which it would
            // be false.
            bool ok = true;
            mask = kyb02ChannelMask(&ok);
        } else if (rgbw) {
            // For an RGBW output a bit stands for a group, not for a channel: 0x01 is colour and
            // 0x02 is white. It must not be mixed up with the Kyb02 mask, where white is 0x08.
            mask = quint8((ui->cbKyb02RgbChannel->isChecked() ? 0x01 : 0) | (ui->cbKyb02WhiteChannel->isChecked() ? 0x02 : 0));
        } else {
            // A hidden box can still be ticked, so it is left out. Channels 0 and 2 ticked give
            // 0x01 | 0x04 = 0x05.
            for (int i = 0; i < 8; ++i)
                if (!getDmxChannelCheckBox(i)->isHidden() && getDmxChannelCheckBox(i)->isChecked())
                    mask |= quint8(1 << i);
        }
        m_link->setDmxMask(mask);
        return;
    }
    auto *block = new QParamLinkDmx;
    // The link receives the block while it is still empty; the values and the mask are filled in
    // through the same pointer below.
    m_link->setParamLink(block);
    quint8 mask = 0;
    const auto putColour = [&] {
        block->setChannelValue(0, quint8(colour.red()));
        block->setChannelValue(1, quint8(colour.green()));
        block->setChannelValue(2, quint8(colour.blue()));
    };
    if (kyb02) {
        const int layout = int(m_kyb02Io->getDmxLayout());
        // Layout 4 has one channel, so its value and mask need no box to be ticked.
        if (layout == 4) {
            block->setChannelValue(0, quint8(ui->spRgbValue->value()));
            mask = 0x01;
        } else {
            // In the wide layouts channel 3 is white, so the RGB value moves to channel 4; in the
            // others it takes channel 3. Layout 3 with the three boxes ticked gives 0x10 | 0x08 |
            // 0x07 = 0x1F.
            const bool wide = layout == 3 || layout == 6;
            if (ui->cbRgbValue->isChecked()) {
                block->setChannelValue(wide ? 4 : 3, quint8(ui->spRgbValue->value()));
                mask |= wide ? 0x10 : 0x08;
            }
            if (wide && ui->cbWhiteChannel->isChecked()) {
                block->setChannelValue(3, quint8(ui->spWhiteValue->value()));
                mask |= 0x08;
            }
            if (ui->cbColor->isChecked()) {
                putColour();
                mask |= 0x07;
            }
        }
        m_link->setTime(seconds(ui->teRgbRiseTime));
    } else if (rgbw) {
        // The value still goes to channel 4, but the mask bit names the group: 0x01 for the RGB
        // value, 0x02 for white, 0x04 for the colour. The three together give 0x07, which on a
        // Kyb02 output would mean the colour channels.
        if (ui->cbRgbValue->isChecked()) {
            block->setChannelValue(4, quint8(ui->spRgbValue->value()));
            mask |= 0x01;
        }
        if (ui->cbWhiteChannel->isChecked()) {
            block->setChannelValue(3, quint8(ui->spWhiteValue->value()));
            mask |= 0x02;
        }
        if (ui->cbColor->isChecked()) {
            putColour();
            mask |= 0x04;
        }
        m_link->setTime(seconds(ui->teRgbRiseTime));
    } else {
        for (int i = 0; i < 8; ++i) {
            const bool hidden = getDmxChannelCheckBox(i)->isHidden();
            // A visible channel stores its value even when it is not ticked; the mask alone tells
            // which channels take part. Hidden channels are stored as 0.
            block->setChannelValue(i, hidden ? 0 : quint8(getDmxChannelSpinBox(i)->value()));
            if (!hidden && getDmxChannelCheckBox(i)->isChecked())
                mask |= quint8(1 << i);
        }
        m_link->setTime(seconds(ui->teTempoRiseTimeDmx));
    }
    // Set once at the end, when the bits of the chosen branch have been collected.
    block->setChannelMask(mask);
    // Of the three block commands just 73 has a timer, so the others end here.
    if (cmd != 73)
        return;
    // Kyb02 and RGBW outputs share one page of timer widgets; plain DMX channels have their own.
    if (kyb02 || rgbw)
        timer(ui->teTempoTimeKyb02, ui->rbStartTempoOnKyb02, ui->gbNewPressKyb02, ui->rbNewPressNoActionKyb02,
              ui->rbNewPressReloadKyb02, ui->rbNewPressExecKyb02);
    else
        timer(ui->teTempoTimeDmx, ui->rbStartTempoOnDmx, ui->gbNewPressDmx, ui->rbNewPressNoActionDmx,
              ui->rbNewPressReloadDmx, ui->rbNewPressExecDmx);
}

bool link_form::saveDelay()
{
    m_link->setDelay(seconds(ui->teDelayTime));
    // If none of the four buttons is ticked, the link keeps the delay mode it had.
    if (ui->rbDelayExec->isChecked())
        m_link->setModeDelay(QBaseLink::ModeDelayExec);
    else if (ui->rbDelayReload->isChecked())
        m_link->setModeDelay(QBaseLink::EnumModeDelay(0));
    else if (ui->rbDelayStop->isChecked())
        m_link->setModeDelay(QBaseLink::EnumModeDelay(1));
    else if (ui->rbDelayNoAction->isChecked())
        m_link->setModeDelay(QBaseLink::ModeDelayNoAction);
    return true;
}

// Lets the installer edit the module's contacts, then rebuilds the recipient list and picks the
// entry that stands for the recipient shown before.
void link_form::on_pushButtonPhoneContactList_clicked()
{
    QBaseModule *module = m_outputIo ? m_outputIo->getParentModule() : nullptr;
    if (!module) {
        qDebug() << "ERROR: output module not found";
        return;
    }
    if (int(module->getModuleType()) != 20) {
        qDebug() << "ERROR: output module is not a gsm";
        return;
    }
    auto *gsm = dynamic_cast<QGsmModule *>(module);
    if (!gsm) {
        qWarning() << "Unable to convert QBaseModule to QGsmModule";
        return;
    }
    // The recipient shown is a contact of the module: the list follows that
    // contact, whatever the installer renames it to.
    const QString shown = ui->comboBoxPhoneContactList->currentText();
    int shownAt = -1;
    // The position is noted before the dialog opens, since the label may be changed there. The
    // loop ends at the first match; an empty or unlisted recipient leaves -1.
    for (int i = 0; shownAt < 0 && !shown.isEmpty() && i < gsm->getContactCount(); ++i)
        if (gsm->getContactText(i) == shown)
            shownAt = i;
    MyContactForm contacts(this, gsm, nullptr, m_oifManager);
    contacts.setModal(true);
    // After a cancel the list and its selection stay as they were.
    if (m_prompts->exec(&contacts) != QDialog::Accepted)
        return;
    // Ok writes the contacts back also with no row picked: the list follows
    // them, and keeps the recipient it showed while that one is still there.
    const int selected = contacts.getSelectedRow();
    ui->comboBoxPhoneContactList->clear();
    ui->comboBoxPhoneContactList->addItems(gsm->getContactTextList());
    // Filling an empty list selects its first entry. Clearing that keeps a recipient nobody chose
    // from appearing.
    ui->comboBoxPhoneContactList->setCurrentIndex(-1);
    // A picked row wins if a contact stands there. A picked row without one leaves the list
    // unselected, and checkLinkIntegrity() then asks for a number.
    if (selected != -1 && gsm->getContact(selected))
        ui->comboBoxPhoneContactList->setCurrentIndex(selected);
    else if (selected == -1)
        ui->comboBoxPhoneContactList->setCurrentIndex(
            shownAt >= 0 ? contacts.positionAfterOk(shownAt) : ui->comboBoxPhoneContactList->findText(shown));
}
