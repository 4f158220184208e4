// The action buttons of the link editor, the lists the option pages offer
// for the output, and the link's values shown on those pages.
#include "linkform.h"
#include "ui_linkform.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>

#include "IoObj/qcameraobj.h"
#include "IoObj/qcamio.h"
#include "IoObj/qdmxio.h"
#include "IoObj/qgsmoutput.h"
#include "IoObj/qiremitio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qtextoutputio.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qvideoio.h"
#include "IoObj/mytorbasictempoio.h"
#include "LinkObj/mybaseanaloglink.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qparamlinkstation.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qgsmmodule.h"
#include "ModuleObj/qhozmodule.h"
#include "ParamObj/myparamlinktext.h"
#include "ParamObj/qparamlinkcamera.h"
#include "ParamObj/qparamlinkdmx.h"
#include "ParamObj/qparamlinkir.h"
#include "ParamObj/qparamlinkozev.h"
#include "globalclass/mycodeirclass.h"
#include "globalclass/myfunctionclass.h"
#include "myanalogfunction.h"
#include "globalclass/mystationclass.h"
#include "linkformprompts.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

// Gives the IO type as a plain int, so the switches below can compare bare numbers. A null IO
// yields -1, which matches none of the listed types and falls to the default branch instead of
// being dereferenced.
int typeOf(const QBaseIo *io)
{
    return io ? int(io->getTypeIo()) : -1;
}

// Turns a stored number of seconds into the clock value a time box shows: 3725 becomes 01:02:05.
// QTime wraps at midnight, so 86400 would show as 00:00:00.
QTime secondsToTime(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

} // namespace

// Fills the whole command side of the form in a fixed order: buttons, delay, the lists of the
// option pages, the link's values, then the pages themselves. A false return means the output or
// the link's stored data did not fit what the pages need, and handleTabs has then not been called
// from here.
bool link_form::enableActions()
{
    // All sixteen buttons start hidden; the loop further down shows just those that have a
    // command.
    for (int i = 0; i < 16; ++i)
        getActionButton(i)->hide();
    int n = m_link->getActionCount();
    // An empty list is taken as not built yet, so the link is asked to build it once and the count
    // is read again. If it is still 0, no button is shown and the link's command is handled as not
    // offered.
    if (n == 0) {
        m_link->refreshActionList();
        n = m_link->getActionCount();
    }
    if (n > 16) {
        // The form has sixteen buttons; the link's own command stays in the
        // link, the list beyond them is only reported.
        QStringList left;
        for (int i = 16; i < n; ++i)
            left << QString::number(int(m_link->getActionAt(i)));
        qWarning().noquote() << "More actions than action buttons, not shown:" << left.join(QLatin1Char(','));
        n = 16;
    }
    for (int i = 0; i < n; ++i) {
        m_actions[i] = m_link->getActionAt(i);
        if (m_actions[i] != QBaseLinkDefs::EnumCommand(77))
            continue;
        // Command 77 is kept usable only where the output has RGB channels. For a DMX memo, one IO
        // without them is enough to rule the command out for the whole memo.
        bool cycle = true;
        if (auto *dmx = dynamic_cast<QDmxIo *>(m_outputIo); dmx && typeOf(m_outputIo) == 25) {
            cycle = dmx->hasRgbChannels(false);
        } else if (m_outputMemo && m_outputMemo->getMemoType() == QMemoObj::MemoDmx) {
            for (QBaseIo *io : m_outputMemo->getIoList()) {
                auto *slave = dynamic_cast<QDmxIo *>(io);
                if (!slave) {
                    qWarning() << "DMX memo contains an IO which is not a QDmxIo" << (io ? io->getName() : QString());
                    break;
                }
                if (!slave->hasRgbChannels(false)) {
                    cycle = false;
                    break;
                }
            }
        }
        // The button stays visible but greyed. Since it is no longer checkable either, the
        // setChecked call further down cannot mark it, even when 77 is the link's own command.
        if (!cycle) {
            getActionButton(i)->setEnabled(false);
            getActionButton(i)->setCheckable(false);
        }
    }
    bool offered = false;
    for (int k = n; k >= 1; --k) {
        QRadioButton *button = getActionButton(k - 1);
        button->show();
        button->setText(m_link->getActionText(m_actions[k - 1]));
        if (m_actions[k - 1] == m_link->getAction()) {
            button->setChecked(true);
            offered = true;
        }
    }
    if (!offered) {
        // A command the output no longer offers (a link of an older file or
        // of a replaced module) stays the link's until the installer picks
        // another: no button claims to be it.
        for (int i = 0; i < 16; ++i) {
            QRadioButton *button = getActionButton(i);
            // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity
            // is lifted for the moment of the change and then restored. Without this, a button
            // that was already checked would stay so and look like the link's command.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }

    ui->teDelayTime->setTime(secondsToTime(m_link->getDelay()));
    // Modes 1, 2 and 3 have their own button; 0 and any unknown mode are shown as reload.
    switch (int(m_link->getModeDelay())) {
    case 1:
        ui->rbDelayStop->setChecked(true);
        break;
    case 2:
        ui->rbDelayExec->setChecked(true);
        break;
    case 3:
        ui->rbDelayNoAction->setChecked(true);
        break;
    default:
        ui->rbDelayReload->setChecked(true);
        break;
    }

    // prepareOutput can only raise this flag, never lower it, so it has to start as false.
    // showCommandValues uses it to decide whether the timer page also gets a rise time and a
    // level.
    bool dimmerLike = false;
    // The lists must be filled before the values are shown: selecting a text, a station or an IR
    // code by name needs the entry to be in its combo already, and spin boxes clamp to the range
    // set here.
    if (!prepareOutput(&dimmerLike))
        return false;
    if (!showCommandValues(dimmerLike))
        return false;
    handleTabs(m_link->getAction());
    return true;
}

// Prepares what the option pages offer, depending on the kind of output: 1 is a single IO, 3 a
// memo, 5 and 8 are variables. It returns false when an IO cannot be cast to the class its type
// number calls for; the memo branches tolerate a missing first IO and leave the lists empty.
bool link_form::prepareOutput(bool *dimmerLike)
{
    switch (m_link->getOutputType()) {
    case 1:
        switch (typeOf(m_outputIo)) {
        case 3: case 23: case 29: case 35: case 42:
            *dimmerLike = true;
            break;
        case 5:
            // The text page is shared with output type 33, which also needs a contact. A text
            // output has none, so the contact widgets are hidden here.
            ui->comboBoxPhoneContactList->hide();
            ui->pushButtonPhoneContactList->hide();
            if (auto *text = dynamic_cast<QTextOutputIo *>(m_outputIo))
                ui->comboBoxHandleOfText->addItems(text->getTexts());
            break;
        case 18:
            prepareStations();
            break;
        case 19:
            return prepareIrCodes();
        case 25:
            // A KYB02 output is edited through its own colour and white controls, so the eight
            // generic channel boxes are not set up for it.
            if (!isKyb02output())
                return prepareDmxChannels(m_outputIo);
            break;
        case 31:
            prepareCameras(m_outputIo);
            break;
        case 33: {
            // Contacts and SMS texts belong to the module, not to the single output, hence the
            // step up to the parent. A missing parent fails the cast too and ends in the same
            // refusal.
            auto *gsm = dynamic_cast<QGsmModule *>(m_outputIo->getParentModule());
            if (!gsm) {
                qWarning() << "Unable to convert QBaseModule to QGsmModule";
                return false;
            }
            ui->comboBoxPhoneContactList->addItems(gsm->getContactTextList());
            ui->comboBoxHandleOfText->addItems(gsm->getOutputSmsTexts());
            break;
        }
        default:
            ui->gbTempoDimmer->hide();
            break;
        }
        break;
    case 3:
        switch (int(m_outputMemo->getMemoType())) {
        case 2:
        case 11:
            *dimmerLike = true;
            break;
        case 3:
            prepareStations();
            break;
        case 6:
            // The first IO of the memo stands for all of them: its channel count, names and ranges
            // shape the page. value(0) gives null for an empty memo, and the page is then left
            // alone.
            if (auto *dmx = dynamic_cast<QDmxIo *>(m_outputMemo->getIoList().value(0)))
                prepareDmxChannels(dmx);
            break;
        case 8:
            // For a video memo the member itself is set to the memo's first screen, so from here
            // on m_outputIo can be non-null although the link's output is a memo. Code that needs
            // to tell the two apart must ask getOutputType, as showCameraValues does.
            m_outputIo = dynamic_cast<QVideoIo *>(m_outputMemo->getIoList().value(0));
            if (m_outputIo)
                prepareCameras(m_outputIo);
            break;
        default:
            ui->gbTempoDimmer->hide();
            break;
        }
        break;
    case 5:
    case 8: {
        // User and system variables are handled alike. Type 0 has no level to set, so the level
        // group of the timer page is hidden; other types limit the value box to the variable's own
        // maximum.
        QVarObj *variable = m_outputVariable ? m_outputVariable : m_outputVarSys;
        if (variable && variable->getTypeofVariable() != 0)
            ui->spinBoxValue->setMaximum(variable->getMaxi());
        if (variable && variable->getTypeofVariable() == 0)
            ui->gbTempoDimmer->hide();
        break;
    }
    default:
        break;
    }
    return true;
}

void link_form::prepareStations()
{
    const QStringList stations = m_oifManager->getGlobalData()->getStationNameList();
    // Without any station the commands 37, 38 and 39 have nothing to point at. Their buttons are
    // looked up by command number, not by position.
    if (stations.isEmpty()) {
        // the station commands sit at other places in the shorter lists
        for (int i = 0; i < 16; ++i)
            if (m_actions[i] == 37 || m_actions[i] == 38 || m_actions[i] == 39)
                getActionButton(i)->setEnabled(false);
        return;
    }
    ui->comboSation->clear();
    ui->comboSation->addItems(stations);
}

// Lists the emitter's codes that the installation still knows, with the code id as item data. Ids
// that are not found are skipped, so a row number is not an emitter index: with ids 4, 9 and 12
// and 9 gone, rows 0 and 1 hold 4 and 12.
bool link_form::prepareIrCodes()
{
    auto *emitter = dynamic_cast<QIrEmitIo *>(m_outputIo);
    if (!emitter) {
        qWarning() << "Unable to convert QBaseIo to QIrEmitIo";
        return false;
    }
    for (int i = 0; i < emitter->getNumberOfIrCode(); ++i) {
        MyCodeIrClass *own = emitter->getIrCode(i);
        MyCodeIrClass code;
        if (own && m_oifManager->getGlobalData()->getIrCodeById(code, own->getId()))
            ui->comboBoxIRCode->addItem(code.getName(), code.getId());
    }
    return true;
}

bool link_form::prepareDmxChannels(QBaseIo *io)
{
    auto *dmx = dynamic_cast<QDmxIo *>(io);
    if (!dmx) {
        qWarning() << "Unable to convert QBaseIo to QDmxIo";
        return false;
    }
    // The form has eight pairs of check box and spin box, so the count is held between 0 and 8.
    // With 3 active channels, pairs 7 down to 3 are hidden and pairs 2 down to 0 are set up.
    const int n = qBound(0, dmx->getNumberOfActiveChannel(), 8);
    for (int i = 7; i >= n; --i) {
        getDmxChannelCheckBox(i)->hide();
        getDmxChannelSpinBox(i)->hide();
    }
    for (int i = n - 1; i >= 0; --i) {
        getDmxChannelCheckBox(i)->setText(dmx->getChannelName(i));
        QSpinBox *box = getDmxChannelSpinBox(i);
        // The range goes first because a spin box clamps its value to the range in force. The
        // maximum is just a starting value; showDmxValues replaces it when the link already holds
        // channel values.
        box->setRange(dmx->getChannelMin(i), dmx->getChannelMax(i));
        box->setValue(dmx->getChannelMax(i));
    }
    return true;
}

// Offers the cameras that the screen's module can display. Modules of type 55 and 85 accept
// different video types, and for any other module the list stays empty.
void link_form::prepareCameras(QBaseIo *video)
{
    const int moduleType = video->getTypeModuleOfParent();
    const auto addCamera = [this](QCameraObj *camera) {
        if (!camera)
            return;
        // The item data is the camera's index in m_cameras, so the size is read before the camera
        // is appended: the first gets 0, the second 1. Combo and list must grow together or a
        // choice would point to the wrong camera.
        ui->comboBoxSelectCamera->addItem(camera->getName(), m_cameras.size());
        m_cameras << camera;
    };
    if (moduleType == 55) {
        //: %1 will be replaced by OKVO04
        ui->comboBoxSelectCamera->setToolTip(
            tr("Only camera compatible with %1 are shown")
                .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::ModuleType(55), QVersionNumber())));
        for (QCameraObj *camera : m_oifManager->getCameraList())
            if (camera && (int(camera->getVideoType()) == 1 || int(camera->getVideoType()) == 2))
                addCamera(camera);
        // Cameras attached to modules of type 58 and 62 are added as well. Both types go through
        // the same QHoz01Module cast, and a module that fails it is skipped without stopping the
        // search.
        for (QBaseModule *module : m_oifManager->getModuleList()) {
            const int type = module ? int(module->getModuleType()) : -1;
            if (type != 58 && type != 62)
                continue;
            auto *hoz = dynamic_cast<QHoz01Module *>(module);
            if (!hoz) {
                qWarning() << (type == 58 ? "Unable to convert QBaseModule to QHoz01Module"
                                          : "Unable to convert QBaseModule to QHoz02Module");
                continue;
            }
            if (QCamIo *camIo = hoz->getCamIo())
                addCamera(camIo->getCameraObj());
        }
    } else if (moduleType == 85) {
        //: %1 will be replaced by OKVO05
        ui->comboBoxSelectCamera->setToolTip(
            tr("Only camera compatible with %1 are shown")
                .arg(QBaseModuleDefs::getReferenceName(QBaseModuleDefs::ModuleType(85), QVersionNumber())));
        for (QCamIo *camIo : m_oifManager->getCamIoList())
            if (int(camIo->getCameraObj()->getVideoType()) == 3)
                addCamera(camIo->getCameraObj());
    }
}

void link_form::fillAnalogFunctions(QComboBox *combo)
{
    combo->clear();
    MyGlobalData *global = m_oifManager->getGlobalData();
    // The list ends at the first index for which no function is returned.
    for (int i = 0; MyFunctionClass *function = global->getFunctionByIndex(i); ++i)
        combo->addItem(function->getName(), function->getId());
    // A combo selects its first entry by itself when it is filled. Clearing the choice keeps a
    // link whose function is missing from appearing to use the first one.
    combo->setCurrentIndex(-1);
    if (auto *analog = dynamic_cast<MyBaseAnalogLink *>(m_link)) {
        const int index = combo->findData(analog->getFunctionId());
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            qDebug() << "function not found";
    }
}

void link_form::editAnalogFunctions()
{
    MyGlobalData *global = m_oifManager->getGlobalData();
    // The id is remembered rather than a pointer or a row, since the editor may delete functions
    // and the rows are rebuilt afterwards. With no combo or no choice it is -1 and the editor
    // opens without a function.
    const int chosenId = m_cbFunction && m_cbFunction->currentIndex() >= 0 ? m_cbFunction->currentData().toInt() : -1;
    MyAnalogFunction editor(this, m_oifManager, chosenId >= 0 ? global->getFunctionPtrById(chosenId) : nullptr);
    const bool accepted = m_prompts->exec(&editor) == QDialog::Accepted;
    if (!m_cbFunction)
        return;
    // Save and Delete write at once, so even a cancelled editor may have
    // taken functions away: the choice is rebuilt from the installation, and
    // keeps the function chosen before only while it still exists.
    const MyFunctionClass *current = accepted ? editor.getCurrentFunction() : nullptr;
    // The refill selects the function stored in the link, and the lines below override that. After
    // OK the editor's current function wins; after Cancel the earlier choice returns, or nothing
    // is selected if findData gives -1 because it was deleted. OK without a current function
    // leaves the link's stored one.
    fillAnalogFunctions(m_cbFunction);
    if (current)
        m_cbFunction->setCurrentIndex(m_cbFunction->findData(current->getId()));
    else if (!accepted)
        m_cbFunction->setCurrentIndex(m_cbFunction->findData(chosenId));
}

// ------------------------------------------------------------ values

bool link_form::showCommandValues(bool dimmerLike)
{
    const int cmd = m_link->getAction();
    m_openingCommand = cmd;
    const int outType = typeOf(m_outputIo);
    const bool fanIo = outType == 12 || outType == 13;
    const int memoType = m_outputMemo ? int(m_outputMemo->getMemoType()) : -1;
    const bool fanMemo = memoType == 4 || memoType == 10;
    // Press mode 1 is reload, 0 is execute and 4 is no action. Any other mode leaves the three
    // buttons as they are.
    const auto showTimer = [this](QTimeEdit *time, QRadioButton *reload, QRadioButton *exec, QRadioButton *none,
                                  QRadioButton *startOn, QRadioButton *startOff) {
        time->setTime(secondsToTime(m_link->getTimeTempo()));
        switch (m_link->getNewPressMode()) {
        case 1:
            reload->setChecked(true);
            break;
        case 0:
            exec->setChecked(true);
            break;
        case 4:
            none->setChecked(true);
            break;
        default:
            break;
        }
        (m_link->isStartTempoOff() ? startOff : startOn)->setChecked(true);
    };
    switch (cmd) {
    case 5:
    case 15:
        // Commands 5 and 15 store one value that means different things, so the kind of output
        // decides the page: a fan speed, a DALI level, a variable's value or a plain dimmer level.
        // The fan test comes first, and the dimmer is what remains.
        if (fanIo || fanMemo) {
            ui->comboBoxSpeed->setCurrentText(m_fanSpeeds.key(m_link->getValue()));
        } else if ((m_outputIo && m_daliDimmerTab) || memoType == 11) {
            // On the DALI page the stored time is the row of the fade list, not a number of
            // seconds as in the dimmer branch below.
            ui->comboBoxRiseTimeDali->setCurrentIndex(m_link->getTime());
            ui->spinBoxDimmerValue->setValue(m_link->getValue());
        } else if (QVarObj *variable = m_outputVariable ? m_outputVariable : m_outputVarSys) {
            // The maximum is set before the value, otherwise a value above the old limit would be
            // cut down to it.
            ui->spinBoxValue->setMaximum(variable->getMaxi());
            ui->spinBoxValue->setValue(m_link->getValue());
        } else {
            ui->teRiseTime->setTime(secondsToTime(m_link->getTime()));
            ui->spinBoxDimmerValue->setValue(m_link->getValue());
        }
        break;
    case 7:
    case 41:
        // An output of type 52 carries its own duration, so that one is shown instead of the
        // link's, and the page is locked. Leaving here also skips the watch on the timer box.
        if (auto *timed = dynamic_cast<MyTorBasicTempoIo *>(m_outputIo); timed && outType == 52) {
            ui->teTempoTime->setTime(secondsToTime(timed->getTempo()));
            ui->tabTempo->setEnabled(false);
            ui->tabTempo->setToolTip(tr("Timer is not editable for this output."));
            break;
        }
        showTimer(ui->teTempoTime, ui->rbNewPressReload, ui->rbNewPressExec, ui->rbNewPressNoAction,
                  ui->rbStartTempoOn, ui->rbStartTempoOff);
        // a timer the box cannot show (below its second, as another writer
        // may store) is painted as kept
        m_tempoEdits.watch(ui->teTempoTime, secondsToTime(m_link->getTimeTempo()));
        if (dimmerLike) {
            if (m_daliTimerTab)
                ui->comboBoxTabTempoRiseTimeDali->setCurrentIndex(m_link->getTime());
            else
                ui->teTempoRiseTime->setTime(secondsToTime(m_link->getTime()));
            ui->spinBoxTempoDimmerValue->setValue(m_link->getValue());
        }
        break;
    case 10:
    case 11:
        ui->timeEditVolet->setTime(secondsToTime(m_link->getTimeTempo()));
        m_tempoEdits.watch(ui->timeEditVolet, secondsToTime(m_link->getTimeTempo()));
        break;
    case 16:
    case 17:
        // The numbering of ov2_getOutputType is not that of getOutputType: here 2 goes with an IO
        // and 9 with a memo, while the other call uses 1 and 3.
        if ((m_link->ov2_getOutputType() == 2 && fanIo) || (m_link->ov2_getOutputType() == 9 && fanMemo))
            ui->checkBoxSpeedBox->setChecked(m_link->getValue() != 0);
        break;
    case 18:
        // A null IO is accepted, as with a memo output; only an IO of another class is refused.
        // The text itself comes from the link's parameter.
        if (m_outputIo && !dynamic_cast<QTextOutputIo *>(m_outputIo)) {
            qWarning() << "Unable to convert QBaseIo to QTextOutputIo";
            return false;
        }
        if (auto *text = dynamic_cast<MyParamLinkText *>(m_link->getParamLink()))
            ui->comboBoxHandleOfText->setCurrentText(text->getText());
        break;
    case 19: {
        auto *gsm = dynamic_cast<QGsmOutput *>(m_outputIo);
        if (m_outputIo && !gsm) {
            qWarning() << "Unable to convert QBaseIo to QGsmOutput";
            return false;
        }
        // Text and contact are read from the output object, not from the link, so links driving
        // the same output show the same pair.
        if (gsm) {
            ui->comboBoxHandleOfText->setCurrentText(gsm->getSmsText());
            ui->comboBoxPhoneContactList->setCurrentText(gsm->getContactText());
        }
        break;
    }
    case 28:
        ui->teRiseTime->setTime(secondsToTime(m_link->getTime()));
        break;
    case 31:
    case 32:
        ui->spinBoxDimmerValue->setValue(m_link->getValue());
        ui->teRiseTime->setTime(secondsToTime(m_link->getTime()));
        break;
    case 37: {
        auto *station = dynamic_cast<QParamLinkStation *>(m_link->getParamLink());
        if (!station) {
            qWarning() << "Unable to cast paramLink to QParamLinkStation";
            return false;
        }
        ui->comboSation->setCurrentText(station->getStation().getDisplayText());
        break;
    }
    case 42:
    case 43: {
        if (m_link->getOutputType() != 1 || !m_outputIo) {
            qDebug() << "ERROR output is not a Io";
            return false;
        }
        auto *emitter = dynamic_cast<QIrEmitIo *>(m_outputIo);
        if (outType != 19 || !emitter) {
            qDebug() << "ERROR output is not a IREMIT";
            return false;
        }
        auto *ir = dynamic_cast<QParamLinkIr *>(m_link->getParamLink());
        if (!ir) {
            qDebug() << "Ir code not found";
            return false;
        }
        // An emitter without codes leaves nothing to choose from, so the installer is told and
        // opening stops. This is the one refusal in this method that shows a message box.
        if (emitter->getNumberOfIrCode() == 0) {
            qDebug() << "No ir Codes for this Io";
            m_prompts->information(this, tr("Warning"), tr("Please add some ir codes to this emitter"));
            return false;
        }
        MyCodeIrClass code;
        // The stored offset is used as a code id, the same key by which prepareIrCodes looks codes
        // up. If the installation no longer has that id, the combo's selection is left alone.
        if (m_oifManager->getGlobalData()->getIrCodeById(code, ir->getIrCodeOffset()))
            ui->comboBoxIRCode->setCurrentText(code.getName());
        ui->spinBoxPauseBetween2Code->setValue(m_link->getTime());
        break;
    }
    case 45: case 46: case 47: case 48: case 49: {
        const int on = m_link->getParamValue1();
        const int off = m_link->getParamValue2();
        // Both durations at 0 mean no pulse is stored yet, so default values are shown. The test
        // also keeps the division below from dividing by zero.
        if (on == 0 && off == 0) {
            ui->spinBoxPulseRaise->setValue(200);
            ui->spinBoxPulsePause->setValue(800);
            ui->spinBoxPulseNumber->setValue(1);
        } else {
            // Durations are stored in tenths of the shown number, and the total time in the stored
            // unit. With on 20, off 80 and time 300 the boxes show 200, 800 and 300 / (20 + 80) =
            // 3 pulses; a remainder is dropped.
            ui->spinBoxPulseRaise->setValue(on * 10);
            ui->spinBoxPulsePause->setValue(off * 10);
            ui->spinBoxPulseNumber->setValue(m_link->getTime() / (on + off));
        }
        break;
    }
    case 62:
        // The map goes from label to code, so the label is found by searching for the stored code.
        ui->comboBoxPeriod->setCurrentText(m_blinkTimes.key(m_link->getParamValue1()));
        ui->comboBoxTimeRaise->setCurrentText(m_blinkTimes.key(m_link->getParamValue2()));
        m_openingBlink = {m_link->getParamValue1(), m_link->getParamValue2()};
        m_tempoEdits.watch(ui->comboBoxPeriod);
        m_tempoEdits.watch(ui->comboBoxTimeRaise);
        break;
    case 67: case 68: case 69: case 70: case 72: case 75: case 76: {
        const quint8 mask = m_link->getDmxMask();
        if (isKyb02output()) {
            if (!m_kyb02Io) {
                qDebug() << "Kyb02Io not found";
                return false;
            }
            const int layout = int(m_kyb02Io->getDmxLayout());
            // The mask bits depend on the layout. In layout 3 the low three bits are the colour
            // and bit 3 is white, and an empty mask counts as colour; 0x0F ticks both. In layout 6
            // white is bit 3 and the colour is bit 4, so 0x18 ticks both.
            if (layout == 3) {
                ui->cbKyb02RgbChannel->setChecked((mask & 0x07) || mask == 0);
                ui->cbKyb02WhiteChannel->setChecked(mask & 0x08);
            } else if (layout == 6) {
                ui->cbKyb02WhiteChannel->setChecked(mask & 0x08);
                ui->cbKyb02RgbChannel->setChecked(mask & 0x10);
            }
        } else if (isRgbwOutput()) {
            // For an RGBW output a bit stands for a group, not a channel: bit 0 is the colour and
            // bit 1 is white.
            ui->cbKyb02RgbChannel->setChecked(mask & 0x01);
            ui->cbKyb02WhiteChannel->setChecked(mask & 0x02);
        } else {
            // On plain DMX outputs bit k is channel k, so mask 0x05 ticks the first and third
            // boxes.
            for (int k = 0; k < 8; ++k)
                getDmxChannelCheckBox(k)->setChecked(mask & (1 << k));
        }
        break;
    }
    case 71:
    case 73:
    case 74:
        if (!showDmxValues(cmd))
            return false;
        break;
    case 77:
        (isKyb02output() ? ui->teTempoCycleKyb02 : ui->teTempoCycle)->setTime(secondsToTime(m_link->getTime()));
        break;
    case 80:
        return showCameraValues();
    case 87:
        // A link without a parameter of type 15 is not an error: the colour shape just keeps what
        // it shows.
        if (QBaseParam *param = m_link->getParamLink(); param && param->getParamType() == 15) {
            auto *ozev = dynamic_cast<QParamLinkOzev *>(param);
            if (!ozev) {
                qWarning() << "Unable to convert QBaseParam to QParamLinkOzev";
                return false;
            }
            ui->colorShapeSelect->setColor(ozev->getColor());
        }
        break;
    case 98:
        ui->teTempoCycleKyb02->setTime(secondsToTime(m_link->getTime()));
        break;
    default:
        break;
    }
    return true;
}

// Shows the channel values of commands 71, 73 and 74, which need a DMX parameter in the link.
// Three page forms are possible: KYB02, RGBW and the eight generic channels. Command 73 also has a
// timer, filled at the end.
bool link_form::showDmxValues(int cmd)
{
    QBaseParam *param = m_link->getParamLink();
    if (!param) {
        qDebug() << "Error param dmx not found";
        return false;
    }
    if (param->getParamType() != 18) {
        qDebug() << "Error  parameters is not dmx parameters";
        return false;
    }
    auto *dmx = dynamic_cast<QParamLinkDmx *>(param);
    if (!dmx) {
        qWarning() << "Unable to convert QBaseParam to QParamLinkDmx";
        return false;
    }
    const quint8 mask = dmx->getChannelMask();
    const auto v = [dmx](int i) { return int(dmx->getChannelValue(i)); };
    const auto showColor = [&](bool on) {
        if (on) {
            ui->cbColor->setChecked(true);
            ui->csKyb02Color->setColor(QColor(v(0), v(1), v(2), 255));
        } else if (cmd == 73) {
            // Only command 73 greys the colour button when the colour is not part of the link; 71
            // and 74 leave it enabled.
            ui->pbColorKyb02->setEnabled(false);
        }
    };
    const auto showLevel = [](QCheckBox *box, QSpinBox *spin, bool on, int value) {
        if (on) {
            box->setChecked(true);
            spin->setValue(value);
        } else {
            spin->setEnabled(false);
        }
    };
    const bool kyb02 = isKyb02output();
    const bool colour = kyb02 || isRgbwOutput();
    if (kyb02) {
        if (!m_kyb02Io) {
            qWarning() << "DmxIo not found";
            return false;
        }
        const int layout = int(m_kyb02Io->getDmxLayout());
        // The layout decides which channel feeds which control. Layouts 1 and 2 have the colour on
        // channels 0 to 2 and a level on 3; layouts 3 and 6 put white on 3 and the level on 4;
        // layout 4 is a single level on channel 0, shown whatever the mask says.
        if (layout == 1 || layout == 2) {
            showColor((mask & 7) == 7);
            showLevel(ui->cbRgbValue, ui->spRgbValue, mask & 0x08, v(3));
        } else if (layout == 3 || layout == 6) {
            // The colour counts as set only when all three of its bits are: mask 0x0F shows colour
            // and white, while 0x0B shows white alone.
            showColor((mask & 7) == 7);
            showLevel(ui->cbWhiteChannel, ui->spWhiteValue, mask & 0x08, v(3));
            showLevel(ui->cbRgbValue, ui->spRgbValue, mask & 0x10, v(4));
        } else if (layout == 4) {
            ui->spRgbValue->setValue(v(0));
        }
        ui->teRgbRiseTime->setTime(secondsToTime(m_link->getTime()));
    } else if (colour) {
        // Here the mask holds one bit per group while the values keep their channel places. Mask
        // 0x06 therefore shows the colour from channels 0 to 2 and white from channel 3, and
        // disables the level box.
        showColor(mask & 0x04);
        showLevel(ui->cbWhiteChannel, ui->spWhiteValue, mask & 0x02, v(3));
        showLevel(ui->cbRgbValue, ui->spRgbValue, mask & 0x01, v(4));
        ui->teRgbRiseTime->setTime(secondsToTime(m_link->getTime()));
    } else {
        for (int k = 0; k < 8; ++k) {
            getDmxChannelCheckBox(k)->setChecked(mask & (1 << k));
            getDmxChannelSpinBox(k)->setValue(v(k));
        }
        ui->teTempoRiseTimeDmx->setTime(secondsToTime(m_link->getTime()));
    }
    if (cmd != 73)
        return true;
    const auto timer = [this](QTimeEdit *time, QRadioButton *reload, QRadioButton *exec, QRadioButton *none,
                              QRadioButton *on, QRadioButton *off) {
        time->setTime(secondsToTime(m_link->getTimeTempo()));
        const int mode = m_link->getNewPressMode();
        if (mode == 1)
            reload->setChecked(true);
        else if (mode == 0)
            exec->setChecked(true);
        else if (mode == 4)
            none->setChecked(true);
        (m_link->isStartTempoOff() ? off : on)->setChecked(true);
    };
    // KYB02 and RGBW outputs share one page with its own timer widgets; the generic channels use
    // the DMX page.
    if (colour)
        timer(ui->teTempoTimeKyb02, ui->rbNewPressReloadKyb02, ui->rbNewPressExecKyb02, ui->rbNewPressNoActionKyb02,
              ui->rbStartTempoOnKyb02, ui->rbStartTempoOffKyb02);
    else
        timer(ui->teTempoTimeDmx, ui->rbNewPressReloadDmx, ui->rbNewPressExecDmx, ui->rbNewPressNoActionDmx,
              ui->rbStartTempoOnDmx, ui->rbStartTempoOffDmx);
    return true;
}

// Accepts a video IO or a video memo and refuses any other output. Both successful paths call
// handleTabs once the camera is chosen.
bool link_form::showCameraValues()
{
    if (m_link->getOutputType() == 1) {
        if (typeOf(m_outputIo) != 31) {
            qDebug() << "ERROR output is not a video output";
            return false;
        }
    } else if (m_link->getOutputType() == 3) {
        if (!m_outputMemo || m_outputMemo->getMemoType() != QMemoObj::MemoVideo) {
            qDebug() << "ERROR memo is not screenMemo";
            return false;
        }
    } else {
        return false;
    }
    QBaseParam *param = m_link->getParamLink();
    // A new link has no camera parameter yet, so this counts as success with no camera selected.
    if (!param) {
        ui->comboBoxSelectCamera->setCurrentIndex(-1);
        handleTabs(m_link->getAction());
        qDebug() << "ERROR param link not found or new link (no error)";
        return true;
    }
    auto *camera = dynamic_cast<QParamLinkCamera *>(param);
    if (param->getParamType() != 17 || !camera) {
        qDebug() << "ERROr not a param link camera ";
        return false;
    }
    const int index = m_cameras.indexOf(camera->getCamera());
    if (camera->getCamera() && index < 0) {
        // a camera this screen does not offer (any more) still shows by name;
        // OK says it is not found
        ui->comboBoxSelectCamera->addItem(camera->getCamera()->getName(), m_cameras.size());
        // The camera is not added to m_cameras, so the item's data is one past its end: with three
        // cameras it is 3, while valid indexes run from 0 to 2.
        ui->comboBoxSelectCamera->setCurrentIndex(ui->comboBoxSelectCamera->count() - 1);
    } else {
        ui->comboBoxSelectCamera->setCurrentIndex(camera->getCamera() ? index : -1);
    }
    quint16 seconds = 0;
    // The link's own disconnect time is preferred; when it has none, the general timer value is
    // shown instead.
    if (m_link->getDisconnectCamTime(seconds))
        ui->timeEditTimeDisconnectCam->setTime(secondsToTime(seconds));
    else
        ui->timeEditTimeDisconnectCam->setTime(secondsToTime(m_link->getTimeTempo()));
    handleTabs(m_link->getAction());
    return true;
}
