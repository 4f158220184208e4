// The option pages of the link editor: which pages a command needs, and the
// DMX, colour and amplifier widgets on them.
#include "linkform.h"
#include "ui_linkform.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QToolButton>

#include "IoObj/qdmxio.h"
#include "IoObj/qmemoobj.h"
#include "LinkObj/mybaselinktemperature.h"
#include "LinkObj/qbaselink.h"
#include "LinkObj/qparamlinkstation.h"
#include "ModuleObj/qamplimodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/qparamsound.h"
#include "globalclass/mystationclass.h"
#include "myglobaldata.h"
#include "myoifmanager.h"

namespace {

// Maps a null io to -1, so the comparisons with real type numbers below simply fail and need no
// separate null check.
int typeOf(const QBaseIo *io)
{
    return io ? int(io->getTypeIo()) : -1;
}

// A group whose DMX slaves have different channel layouts cannot address
// the white or intensity channel of all of them at once.
bool hasMixedDmxSlaves(const QMemoObj *memo)
{
    // -1 marks that no DMX io has been seen yet, so the first one found can't count as a
    // difference.
    int layout = -1;
    for (QBaseIo *io : memo->getIoList()) {
        auto *dmx = dynamic_cast<QDmxIo *>(io);
        // Ios that aren't DMX are skipped and have no influence on the result.
        if (!dmx)
            continue;
        const int own = int(dmx->getDmxLayout());
        if (layout != -1 && own != layout)
            return true;
        layout = own;
    }
    return false;
}

} // namespace

// Turns a zero-based channel index into its check box: index 0 is checkBoxChannel1 and index 7 is
// checkBoxChannel8. Any other index gives null, so callers that dereference the result directly
// must stay within 0 to 7.
QCheckBox *link_form::getDmxChannelCheckBox(int index) const
{
    const QList<QCheckBox *> boxes{ui->checkBoxChannel1, ui->checkBoxChannel2, ui->checkBoxChannel3,
                                   ui->checkBoxChannel4, ui->checkBoxChannel5, ui->checkBoxChannel6,
                                   ui->checkBoxChannel7, ui->checkBoxChannel8};
    return boxes.value(index, nullptr);
}

// The spin box counterpart of getDmxChannelCheckBox, with the same index range and the same null
// result outside it. Both lists must keep the same order, since one index addresses both widgets
// of a channel.
QSpinBox *link_form::getDmxChannelSpinBox(int index) const
{
    const QList<QSpinBox *> boxes{ui->spinBoxChannel1, ui->spinBoxChannel2, ui->spinBoxChannel3,
                                  ui->spinBoxChannel4, ui->spinBoxChannel5, ui->spinBoxChannel6,
                                  ui->spinBoxChannel7, ui->spinBoxChannel8};
    return boxes.value(index, nullptr);
}

// Finds one io to stand for the output: the io itself for output type 1, the first member of the
// group for type 3. The result is null for other types, an unset output or an empty group, so
// callers have to check it.
QBaseIo *link_form::outputOrFirstMemoIo() const
{
    if (m_link->getOutputType() == 1)
        return m_outputIo;
    if (m_link->getOutputType() == 3 && m_outputMemo)
        return m_outputMemo->getIoList().value(0);
    return nullptr;
}

// Tests whether the output hangs on a module of type 74 and, as a side effect, stores it in
// m_kyb02Io. That field is written only on the way to a true result, so read it only after one. It
// can be null even then, when the io isn't a QDmxIo.
bool link_form::isKyb02output()
{
    if (m_link->getOutputType() != 1 && m_link->getOutputType() != 3)
        return false;
    QBaseIo *io = outputOrFirstMemoIo();
    if (!io) {
        qDebug() << "Io not found";
        return false;
    }
    // The parent is checked first, so an io without a module is turned down before its module type
    // is asked for.
    if (!io->getParentModule() || io->getTypeModuleOfParent() != 74)
        return false;
    m_kyb02Io = dynamic_cast<QDmxIo *>(io);
    return true;
}

// Accepts either a single io of type 46 or a group of type MemoRgbw.
bool link_form::isRgbwOutput() const
{
    return (m_outputIo && typeOf(m_outputIo) == 46)
        || (m_outputMemo && m_outputMemo->getMemoType() == QMemoObj::MemoRgbw);
}

bool link_form::hasCheckedDmxChannel() const
{
    for (int i = 0; i < 8; ++i)
        if (getDmxChannelCheckBox(i)->isChecked())
            return true;
    return false;
}

// Returns the DMX io whose channel count drives the channel widgets, or null if the output isn't
// DMX. For a group it is the first member that answers for all. The warn flag affects logging
// only, never the result.
QDmxIo *link_form::outputDmxIo(bool warn) const
{
    if (m_link->getOutputType() == 1) {
        if (!m_outputIo) {
            if (warn)
                qWarning() << "No dmx Io found in link";
            return nullptr;
        }
        // A single output that exists but isn't of type 25 gives null without a message, even when
        // warn is set.
        return typeOf(m_outputIo) == 25 ? dynamic_cast<QDmxIo *>(m_outputIo) : nullptr;
    }
    if (m_link->getOutputType() == 3 && m_outputMemo) {
        if (m_outputMemo->getMemoType() != QMemoObj::MemoDmx) {
            if (warn)
                qWarning() << "Memo is not a dmx memo";
            return nullptr;
        }
        auto *dmx = dynamic_cast<QDmxIo *>(m_outputMemo->getIoList().value(0));
        if (!dmx && warn)
            qWarning() << "No dmx  io found in memo";
        return dmx;
    }
    if (warn)
        qDebug() << "output is not a dmx";
    return nullptr;
}

// Touches only the channels the output really has, capped at the eight widgets of the form. With 4
// active channels, boxes 0 to 3 change and 4 to 7 keep their state. If outputDmxIo finds nothing,
// no box changes.
void link_form::setDmxSpinBoxVisible(bool on)
{
    if (QDmxIo *dmx = outputDmxIo(true))
        for (int i = 0; i < qMin(8, dmx->getNumberOfActiveChannel()); ++i)
            getDmxChannelSpinBox(i)->setVisible(on);
}

// Follows the same channel limit as setDmxSpinBoxVisible, but greys the check boxes instead of
// hiding them, so the user still sees which channels are ticked.
void link_form::setDmxCheckBoxEnable(bool on)
{
    if (QDmxIo *dmx = outputDmxIo(true))
        for (int i = 0; i < qMin(8, dmx->getNumberOfActiveChannel()); ++i)
            getDmxChannelCheckBox(i)->setEnabled(on);
}

// The index selects the page and is also the wanted tab position. QTabWidget appends the page when
// that position is past the end, which is usual here because few tabs remain. The new page is
// brought to the front.
void link_form::insertPage(int index, const QString &title)
{
    ui->tabLink->insertTab(index, m_tabPages.at(index), title);
    ui->tabLink->setCurrentWidget(m_tabPages.at(index));
}

// Rebuilds the option tabs for a command: drops the old ones, adds the delay page where it
// applies, then the page the command needs, filled from the link. Pages are reused between calls,
// so a case that hides or relabels a widget relies on the other users of that page to set it back.
void link_form::handleTabs(QBaseLinkDefs::EnumCommand cmd)
{
    // The old command must be saved before it is overwritten in the next statement.
    m_previousAction = m_currentAction;
    m_currentAction = cmd;
    // The first three tabs are permanent. Removing at position 3 until three are left works
    // because later tabs move down each time. removeTab doesn't delete the widget, so the pages in
    // m_tabPages can be inserted again.
    while (ui->tabLink->count() > 3)
        ui->tabLink->removeTab(3);
    if (m_link->ov2_getInputType() != 5)
        ui->tabLink->insertTab(3, m_tabPages.at(PageDelay), tr("Delay"));
    const int outType = typeOf(m_outputIo);
    const int memoType = m_outputMemo ? int(m_outputMemo->getMemoType()) : -1;
    auto *temperature = dynamic_cast<MyBaseLinkTemperature *>(m_link);
    // Set when the data a page needs can't be obtained; it then suppresses the final checkAppui
    // call.
    bool stop = false;
    // Case 63 hides these two and puts the function row on the same page, so each call first
    // returns the value page to its plain form.
    ui->labelValue->show();
    ui->spinBoxValue->show();
    if (m_cbFunction)
        m_cbFunction->parentWidget()->hide();
    switch (int(effectiveCommand())) {
    case 4:
        // Takes out the delay page added above. If it wasn't added, indexOf gives -1 and removeTab
        // does nothing.
        ui->tabLink->removeTab(ui->tabLink->indexOf(m_tabPages.at(PageDelay)));
        break;
    case 5:
    case 15:
        // The kind of output decides the page: speed for io types 12 and 13 or group types 4 and
        // 10, a plain value for variables, and the dimmer page for everything else. A missing io
        // or group counts as -1 and so matches none of the speed types.
        if (outType == 12 || outType == 13 || memoType == 4 || memoType == 10)
            insertPage(PageSpeed, tr("Speed value"));
        else if (m_outputVariable || m_outputVarSys)
            insertPage(PageValue, tr("Value"));
        else
            insertPage(PageDimmer, tr("Dimmer value"));
        break;
    case 7:
    case 41:
        insertPage(PageTempo, tr("Timer"));
        break;
    case 10:
    case 11:
        insertPage(PageVolet, tr("Pulse"));
        break;
    case 16:
    case 17:
        if (m_outputIo || memoType == 10) {
            insertPage(PageSpeedLoop, tr("Speed"));
        } else if (m_outputMemo) {
            qDebug() << "not handled";
        } else if (m_outputZone) {
            if (!temperature) {
                qWarning() << "Unable to convert QBaseLink to MyBaseLinkTemperature";
                stop = true;
                break;
            }
            insertPage(PageSetpoint, tr("Setpoint value"));
            // Case 54 uses this same page with both setpoint spin boxes visible; here only the hot
            // and cold check boxes apply.
            ui->doubleSpinBoxHeat->hide();
            ui->doubleSpinBoxCool->hide();
            ui->checkBoxSetpointValueCool->setChecked(temperature->isSetpointCold());
            ui->checkBoxSetpointValueHeat->setChecked(temperature->isSetpointHeat());
        }
        break;
    case 18:
    case 19:
        if (!m_outputNotif)
            insertPage(PageText, tr("Text"));
        break;
    case 25: {
        if (m_link->getOutputType() != 1 && m_link->getOutputType() != 3) {
            qDebug() << "output type: " << m_link->getOutputType() << " not handeled";
            break;
        }
        // For a group, the first member's amplifier supplies the source names for the whole list.
        QBaseIo *io = outputOrFirstMemoIo();
        if (!io) {
            qDebug() << "No output io in link";
            stop = true;
            break;
        }
        auto *amplifier = dynamic_cast<QAmpliModule *>(io->getParentModule());
        // An io without an amplifier or sound parameters gets no source page, but stop stays
        // false, so checkAppui still runs.
        if (!amplifier || !amplifier->getParamSound()) {
            qDebug() << "Source selection tab not handled for this io type";
            break;
        }
        insertPage(PageStation, tr("source"));
        ui->labelStation->setText(tr("Selection of source"));
        ui->comboSation->clear();
        // The tuner entry carries -1 as its item data, while the link stores it as 255. The other
        // entries carry their source index, 0 to 3.
        ui->comboSation->addItem(tr("Tuner"), -1);
        for (int i = 0; i < 4; ++i)
            ui->comboSation->addItem(amplifier->getParamSound()->getSourceName(i), i);
        ui->rbPlaylist->hide();
        ui->rbFavorites->hide();
        const int source = m_link->getParamValue1();
        ui->comboSation->setCurrentText(source == 255 ? tr("Tuner")
                                                      : amplifier->getParamSound()->getSourceName(source));
        break;
    }
    case 28:
    case 31:
    case 32:
        insertPage(PageDimmer, tr("Volume"));
        ui->labelDimmerValue->setText(tr("Volume"));
        ui->spinBoxDimmerValue->setEnabled(cmd != 28);
        break;
    case 36: {
        insertPage(PageFrequency, tr("Frequency"));
        const double frequency = m_link->getFrequency();
        // Only a frequency from 88 to 108 inclusive is loaded. With a stored 0, for instance, the
        // spin box keeps the value it already had.
        if (frequency >= 88 && frequency <= 108)
            ui->doubleSpinBoxFreq->setValue(frequency);
        break;
    }
    case 37: {
        insertPage(PageStation, tr("Station"));
        ui->labelStation->setText(tr("Station"));
        ui->comboSation->clear();
        ui->comboSation->addItems(m_oifManager->getGlobalData()->getStationDisplayTextList());
        if (auto *station = dynamic_cast<QParamLinkStation *>(m_link->getParamLink()))
            ui->comboSation->setCurrentText(station->getStation().getDisplayText());
        else
            qWarning() << "Unable to cast paramLink to QParamLinkStation";
        break;
    }
    case 42:
    case 43:
        insertPage(PageIr, tr("IR code"));
        break;
    case 45: case 46: case 47: case 48: case 49:
        insertPage(PagePulseVolet, tr("Shutter"));
        break;
    case 54:
        if (!temperature) {
            qWarning() << "Unable to convert QBaseLink to MyBaseLinkTemperature";
            stop = true;
            break;
        }
        insertPage(PageSetpoint, tr("Setpoint value"));
        ui->doubleSpinBoxHeat->show();
        ui->doubleSpinBoxCool->show();
        ui->doubleSpinBoxHeat->setValue(temperature->getSetpointHeat());
        ui->doubleSpinBoxCool->setValue(temperature->getSetpointCold());
        // The heat box stands for the pair: once it is listed in m_shownValues, later visits
        // refresh both values but don't register the boxes with m_valueEdits again.
        if (!m_shownValues.contains(ui->doubleSpinBoxHeat)) {
            m_valueEdits.watch(ui->doubleSpinBoxHeat, temperature->getSetpointHeat());
            m_valueEdits.watch(ui->doubleSpinBoxCool, temperature->getSetpointCold());
            m_shownValues << ui->doubleSpinBoxHeat << ui->doubleSpinBoxCool;
        }
        ui->checkBoxSetpointValueCool->setChecked(temperature->isSetpointCold());
        ui->checkBoxSetpointValueHeat->setChecked(temperature->isSetpointHeat());
        break;
    case 55:
        if (!temperature) {
            qWarning() << "Unable to convert QBaseLink to MyBaseLinkTemperature";
            stop = true;
            break;
        }
        insertPage(PageMode, tr("Mode"));
        switch (temperature->getModeTemperature()) {
        case 1:
            ui->radioButtonAbsence->setChecked(true);
            break;
        case 5:
            ui->radioButtonComfort->setChecked(true);
            break;
        case 6:
            ui->radioButtonFrost->setChecked(true);
            break;
        // 255 and any unlisted mode both end on automatic; only 255 is logged.
        case 255:
            qWarning() << "mode temperature unknow";
            ui->radioButtonAutomatic->setChecked(true);
            break;
        default:
            ui->radioButtonAutomatic->setChecked(true);
            break;
        }
        break;
    case 82: {
        if (!temperature) {
            qWarning() << "Unable to convert QBaseLink to QLinkIoTemperatureZone";
            stop = true;
            break;
        }
        insertPage(PageRegulation, tr("Regulation"));
        // Mode 4 has no button. It is logged, and like any other mode missing from the table it
        // falls back to heating, so one button always gets checked.
        const QHash<int, QRadioButton *> buttons{{0, ui->radioButtonOff},     {1, ui->radioButtonHeating},
                                                 {2, ui->radioButtonCooling}, {3, ui->radioButtonMixed},
                                                 {5, ui->radioButtonAutoHvac}, {6, ui->radioButtonDry},
                                                 {7, ui->radioButtonFan}};
        const int mode = temperature->getModeRegulation();
        if (mode == 4)
            qWarning() << "mode regulation unknow";
        buttons.value(mode, ui->radioButtonHeating)->setChecked(true);
        break;
    }
    case 62:
        insertPage(PageBlink, tr("Blinking"));
        break;
    case 63:
        // The analog function, chosen on the value page.
        insertPage(PageValue, tr("Function"));
        ui->labelValue->hide();
        ui->spinBoxValue->hide();
        // The row is built on first use only and kept for later calls. The layouts make the row
        // the parent of the combo box, which is why hiding or showing m_cbFunction->parentWidget()
        // acts on the label, combo box and edit button together.
        if (!m_cbFunction) {
            auto *row = new QWidget(m_tabPages.at(PageValue));
            auto *layout = new QHBoxLayout(row);
            layout->addWidget(new QLabel(tr("Function")));
            m_cbFunction = new QComboBox;
            m_cbFunction->setObjectName(QStringLiteral("comboBoxAnalogFunction"));
            layout->addWidget(m_cbFunction, 1);
            auto *edit = new QToolButton;
            edit->setObjectName(QStringLiteral("toolButtonEditAnalogFunction"));
            edit->setText(QStringLiteral("..."));
            edit->setToolTip(tr("Editor of analog functions"));
            connect(edit, &QToolButton::clicked, this, &link_form::editAnalogFunctions);
            layout->addWidget(edit);
            if (QLayout *page = m_tabPages.at(PageValue)->layout())
                page->addWidget(row);
            fillAnalogFunctions(m_cbFunction);
        }
        m_cbFunction->parentWidget()->show();
        break;
    case 67: case 68: case 69: case 70: case 71: case 72: case 73: case 74: case 75: case 76: case 77:
        // handleDmxTabs reports false only when the Kyb02 output turns out not to be a QDmxIo.
        stop = !handleDmxTabs(cmd);
        break;
    case 80:
        insertPage(PageCamera, tr("Camera"));
        ui->timeEditTimeDisconnectCam->hide();
        ui->lbDure_3->hide();
        ui->labelAutoDisconnectAfter->hide();
        break;
    case 87:
        insertPage(PageColor, tr("Color selection"));
        break;
    case 98:
        insertPage(PageKyb02, tr("Color cycle"));
        applyColorCycleLayout();
        break;
    default:
        break;
    }
    if (!stop)
        checkAppui(cmd);
}

// Reduces the colour box to one numeric channel, used for layout 4. The value check box is ticked
// and locked because it is the only choice left, and the range becomes 0 to 255 without a suffix.
void link_form::applySingleChannelForm()
{
    ui->cbRgbValue->setChecked(true);
    ui->cbRgbValue->setEnabled(false);
    ui->cbRgbValue->setText(tr("Channel value"));
    ui->spRgbValue->setMaximum(255);
    ui->spRgbValue->setSuffix(QString());
    // The list type is spelled out because the widgets have different classes, and a bare braced
    // list of them would not deduce to QWidget pointers.
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->cbWhiteChannel, ui->cbColor, ui->spWhiteValue,
                                                            ui->csKyb02Color, ui->pbColorKyb02})
        widget->hide();
}

// Leaves only the cycle duration visible, limited to between 30 seconds and 10 minutes. Command 98
// and the cycle command on a Kyb02 output share it.
void link_form::applyColorCycleLayout()
{
    ui->gbDmxOutputs->hide();
    ui->gbColorKyb02->hide();
    ui->gbDureCycleKyb02->show();
    ui->gbDureKyb02->hide();
    ui->gbStartTempoKyb02->hide();
    ui->gbNewPressKyb02->hide();
    ui->teTempoCycleKyb02->setTimeRange(QTime(0, 0, 30), QTime(0, 10, 0));
}

// Sorts commands into on/off (67 to 70, 72, 75, 76), value (71, 74), timed (73) and, as the
// remainder, the cycle (77). It then picks the form by output: Kyb02 first, then RGBW, then the
// plain DMX channel page. Each path hides and shows its groups explicitly, since they may still be
// set for the previous command.
bool link_form::handleDmxTabs(int cmd)
{
    const bool onOff = (cmd >= 67 && cmd <= 70) || cmd == 72 || cmd == 75 || cmd == 76;
    const bool value = cmd == 71 || cmd == 74;
    const auto hideTimingKyb02 = [this] {
        ui->gbDureCycleKyb02->hide();
        ui->gbDureKyb02->hide();
        ui->gbStartTempoKyb02->hide();
        ui->gbNewPressKyb02->hide();
    };
    if (isKyb02output()) {
        if (!m_kyb02Io) {
            if (cmd == 71 || cmd == 73 || cmd == 74)
                qDebug() << "Kyb02Io not found";
            return false;
        }
        // For a group this is the layout of its first member, as chosen by isKyb02output.
        const int layout = int(m_kyb02Io->getDmxLayout());
        if (onOff) {
            if (m_outputMemo && hasMixedDmxSlaves(m_outputMemo)) {
                for (QWidget *widget : std::initializer_list<QWidget *>{ui->cbKyb02WhiteChannel, ui->cbRgbValue,
                                                                        ui->cbWhiteChannel}) {
                    widget->setEnabled(false);
                    widget->setToolTip(tr("Option not avalaible due to mixed type of DMX slaves"));
                }
            }
            // Only layouts 3 and 6 offer a choice of outputs. With layout 1, for example, an
            // on/off command adds no DMX page, yet the result is still true.
            const bool channels = layout == 3 || layout == 6;
            ui->gbDmxOutputs->setVisible(channels);
            ui->gbColorKyb02->hide();
            hideTimingKyb02();
            if (channels)
                insertPage(PageKyb02, tr("DMX value"));
        } else if (value || cmd == 73) {
            ui->gbDmxOutputs->hide();
            ui->gbColorKyb02->show();
            hideTimingKyb02();
            if (cmd == 73) {
                ui->gbDureKyb02->show();
                ui->gbStartTempoKyb02->show();
                ui->gbNewPressKyb02->show();
            }
            // True when nothing usable is selected. White counts only from layout 3 up: with
            // layout 2, a ticked white box is ignored because it gets hidden just below, and a
            // default is still chosen.
            const bool none = !ui->cbRgbValue->isChecked() && !ui->cbColor->isChecked()
                && (layout < 3 || !ui->cbWhiteChannel->isChecked());
            if (layout == 1 || layout == 2) {
                ui->cbWhiteChannel->hide();
                ui->spWhiteValue->hide();
            }
            if (layout == 4) {
                applySingleChannelForm();
            } else if ((layout == 1 || layout == 2 || layout == 3 || layout == 6) && none) {
                // Preselects something so that the page doesn't open empty: a value of 100 for the
                // timed command, a colour for commands 71 and 74.
                if (cmd == 73) {
                    ui->spRgbValue->setEnabled(true);
                    ui->cbRgbValue->setChecked(true);
                    ui->spRgbValue->setValue(100);
                    ui->pbColorKyb02->setEnabled(false);
                } else {
                    ui->spRgbValue->setEnabled(false);
                    ui->cbColor->setChecked(true);
                }
                if (layout == 3 || layout == 6)
                    ui->spWhiteValue->setEnabled(false);
            }
            insertPage(PageKyb02, tr("DMX value"));
        } else {
            insertPage(PageKyb02, tr("DMX value"));
            applyColorCycleLayout();
        }
        return true;
    }
    // The cycle command is excluded here, so an RGBW output gets the plain DMX page with its cycle
    // duration for 77.
    if (isRgbwOutput() && cmd != 77) {
        if (onOff) {
            ui->gbDmxOutputs->show();
            ui->cbKyb02RgbChannel->show();
            // An on/off command needs at least one target, so RGB is ticked when neither box is.
            // An existing white-only choice is kept.
            if (!ui->cbKyb02WhiteChannel->isChecked() && !ui->cbKyb02RgbChannel->isChecked())
                ui->cbKyb02RgbChannel->setChecked(true);
            ui->gbColorKyb02->hide();
            hideTimingKyb02();
            ui->teTempoCycleKyb02->setTimeRange(QTime(0, 0, 30), QTime(0, 10, 0));
        } else {
            ui->gbDmxOutputs->hide();
            ui->cbKyb02RgbChannel->hide();
            ui->gbColorKyb02->show();
            hideTimingKyb02();
            if (cmd == 73) {
                ui->gbDureKyb02->show();
                ui->gbStartTempoKyb02->show();
                // Unlike the value commands, the timed command gets no default selection on this
                // path.
                ui->gbNewPressKyb02->show();
            } else if (!ui->cbRgbValue->isChecked() && !ui->cbColor->isChecked()
                       && !ui->cbWhiteChannel->isChecked()) {
                ui->cbColor->setChecked(true);
            }
        }
        insertPage(PageKyb02, tr("RGBW config"));
        return true;
    }
    // All optional groups are hidden first; each branch below then shows just the ones its command
    // uses.
    const QList<QGroupBox *> groups{ui->gbNewPressDmx, ui->gbRiseTimeDmx, ui->gbStartTempoDmx, ui->gbDureDmx,
                                    ui->gbDureCycle};
    for (QGroupBox *group : groups)
        group->hide();
    if (onOff) {
        // Switching needs only the choice of channels, so the value boxes go and the check boxes
        // stay usable.
        setDmxSpinBoxVisible(false);
        setDmxCheckBoxEnable(true);
    } else if (value) {
        setDmxCheckBoxEnable(true);
        setDmxSpinBoxVisible(true);
        ui->gbRiseTimeDmx->show();
    } else if (cmd == 73) {
        setDmxCheckBoxEnable(true);
        setDmxSpinBoxVisible(true);
        ui->gbNewPressDmx->show();
        ui->gbRiseTimeDmx->show();
        ui->gbStartTempoDmx->show();
        ui->gbDureDmx->show();
    } else {
        // A cycle takes no channel choice or values: the check boxes are greyed, the spin boxes
        // hidden, and only the duration, 30 seconds to 10 minutes, can be set.
        ui->teTempoCycle->setTimeRange(QTime(0, 0, 30), QTime(0, 10, 0));
        setDmxSpinBoxVisible(false);
        setDmxCheckBoxEnable(false);
        ui->gbDureCycle->show();
    }
    insertPage(PageDmx, tr("DMX value"));
    return true;
}
