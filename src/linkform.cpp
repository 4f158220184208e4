/*
 * Builds and runs the dialog that edits one link between an input and an output. The constructor
 * resolves the objects behind both ends into one member each, and the later steps read those
 * members to fill the information pages, combos and action buttons. From then on the slots keep
 * the widgets consistent: a click on an action goes through handleTabs(), and checkAppui() applies
 * the push rules for the chosen command. Conditions are edited in m_conditions, a list of copies
 * that the table mirrors row by row. An opening that fails still leaves a constructed dialog,
 * which is closed by a queued call.
 */
#include "linkform.h"
#include "ui_linkform.h"
#include "Widgets/openingnotes.h"
#include "Widgets/scrollingbody.h"

#include <QDate>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSpacerItem>

#include "AmbianceObj/qambscene.h"
#include "IoObj/mycloudnotificationobj.h"
#include "IoObj/myfanio.h"
#include "IoObj/myinputtriggerio.h"
#include "IoObj/qbaseio.h"
#include "IoObj/qhorlobj.h"
#include "IoObj/qinputio.h"
#include "IoObj/qirio.h"
#include "IoObj/qmemoobj.h"
#include "IoObj/qperiodicobj.h"
#include "IoObj/qvarobj.h"
#include "IoObj/qvarsysobj.h"
#include "IoObj/qzoneobj.h"
#include "LinkObj/mylinkiodaliio.h"
#include "LinkObj/qbaselink.h"
#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qfanmodule.h"
#include "ParamObj/myparamglobal.h"
#include "Tools/mysuncomp.h"
#include "Tools/qsun.h"
#include "conditionform.h"
#include "linkformprompts.h"
#include "myoifmanager.h"

using Cmd = QBaseLinkDefs::EnumCommand;

// The order of the steps matters: the ends are resolved before anything reads them, the input
// widgets are set up before the actions, and the opening state is taken last. Each failure returns
// at once, so a dialog on its way to closing may have null members and an unfinished form.
link_form::link_form(QWidget *parent, QBaseLink *link, MyOifManager *installation, LinkFormPrompts *prompts)
    : QDialog(parent)
    , ui(new Ui::link_form)
    , m_prompts(prompts ? prompts : MessageBoxLinkFormPrompts::instance())
{
    // Both pointers are tested before setupUi(), so after these two failures the form's widgets do
    // not exist and m_link has not been set by this constructor.
    if (!installation) {
        qWarning() << "No Oif provided, abort opening";
        failOpening("reject");
        return;
    }
    if (!link) {
        qWarning() << "No Link provided, abort opening";
        failOpening("reject");
        return;
    }
    m_oifManager = installation;
    ui->setupUi(this);
    ui->tabLink->setUsesScrollButtons(true);
    ui->tabLink->setElideMode(Qt::ElideNone);
    m_link = link;
    // Pages and titles are noted while the form still has all its tabs. CreateFirstTab() removes
    // tabs, but removeTab() does not delete the page, so these pointers stay usable.
    for (int i = 0; i < ui->tabLink->count(); ++i) {
        m_tabPages << ui->tabLink->widget(i);
        m_pageTitles << ui->tabLink->tabText(i);
    }
    setWindowTitle(tr("Link creation"));
    ui->tabLink->setTabText(0, tr("Input"));
    ui->tabLink->setTabText(1, tr("Output"));
    ui->tabLink->setTabText(2, tr("Condition"));
    fillTimerCombos();
    // The link keeps the pause between two IR codes and the camera's
    // auto-disconnect time up to its own limits: a box that went further
    // would show a value the link cannot hold.
    ui->spinBoxPauseBetween2Code->setMaximum(QBaseLink::kMaxTime);
    // QTime wraps at midnight, so this limit works only while kMaxCameraTime is below 86400
    // seconds.
    ui->timeEditTimeDisconnectCam->setMaximumTime(QTime(0, 0).addSecs(QBaseLink::kMaxCameraTime));
    ui->checkBoxDaliBroadcast->hide();
    ui->radioButtonAutoHvac->hide();
    ui->radioButtonDry->hide();
    ui->radioButtonFan->hide();
    // The output is not looked up when the input fails, so the log names the first missing end
    // only.
    if (!resolveInput() || !resolveOutput()) {
        failOpening("close");
        return;
    }
    fillSpeedCombo();
    CreateFirstTab();
    createTabType();
    if (!handleInputType()) {
        qWarning() << "Error while setup link parameters, abort opening";
        failOpening("reject");
        return;
    }
    if (!enableActions()) {
        qWarning() << "Error while setup actions, abort opening";
        failOpening("reject");
        return;
    }
    // Deleting or editing a condition changes this list and not the link.
    m_conditions.clear();
    for (int i = 0; i < m_link->getNumberOfCondition(); ++i)
        m_conditions << m_link->getConditionAt(i);
    // createTabType() ticked the box before the actions were set up, so the broadcast rules are
    // applied again now that they are. isHidden() is used because isVisible() would be false for
    // every widget until the dialog itself is shown.
    if (!ui->checkBoxDaliBroadcast->isHidden())
        applyDaliBroadcast(ui->checkBoxDaliBroadcast->isChecked());
    fillConditionTable();
    // Taken once the widgets show the link, so these three hold the state the installer starts
    // from. -1 stands for an input without a key box.
    m_openingInput = m_inputIo;
    m_openingLongPush = m_chkHandleLongPush && m_chkHandleLongPush->isChecked();
    m_openingKey = m_cbIrKey ? m_cbIrKey->currentData().toInt() : -1;
    sayOpeningChanges();
    fitToScreen();
}

// The action list keeps its fixed size, so its spacer carries the width of
// the "Actions" title for outputs with few or short commands; the form is
// drawn taller than a small screen, where only its lists need the room.
void link_form::fitToScreen()
{
    const QMargins margins = ui->verticalLayoutActions->contentsMargins();
    // The spacer lies inside the margins, so they are taken off the title's width: a hint of 120
    // with margins of 9 and 9 gives 102. Wide margins could make this negative, hence the qMax()
    // below.
    const int titleWidth = ui->groupBox_2->minimumSizeHint().width() - margins.left() - margins.right();
    ui->verticalSpacer_80->changeSize(qMax(titleWidth, 0), 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // A layout does not notice changeSize() on a spacer it already holds. Without this call the
    // minimum size read next would be the old one.
    ui->verticalLayoutActions->invalidate();
    const QSize least = minimumSizeHint();
    // The height is cut to the room on screen but never below the minimum. With a height of 900
    // and room for 700, a minimum of 500 gives 700 and a minimum of 750 gives 750.
    resize(width(), qMax(least.height(), qMin(height(), ScrollingBody::windowRoom(this))));
}

link_form::~link_form()
{
    // This frees only the structure of pointers: the widgets are children of the dialog and go
    // with it. The link and the installation are not deleted here.
    delete ui;
}

void link_form::failOpening(const char *slot)
{
    // Closing directly from the constructor would come before the caller's exec() and have no
    // effect on it. The queued call waits for the event loop. The slot is found by its name at run
    // time, so renaming it breaks this without a compile error.
    QMetaObject::invokeMethod(this, slot, Qt::QueuedConnection);
}

bool link_form::resolveInput()
{
    const char *missing = nullptr;
    // The input type decides which member is filled: m_inputIo, m_inputClock or m_inputPeriodic.
    // Later code tests these pointers to know what kind of input it has, so a new type needs its
    // own member or a branch in CreateFirstTab().
    switch (m_link->getInputType()) {
    case 1:
        m_inputIo = m_link->getInputIo();
        missing = m_inputIo ? nullptr : "Unable to get input Io from link";
        // For type 21 the box is left as the form set it.
        if (m_inputIo && m_inputIo->getTypeIo() != QBaseIoDefs::TypeIo(21))
            ui->gbInputInfo->show();
        break;
    case 2:
        m_inputClock = m_link->getInputClock();
        missing = m_inputClock ? nullptr : "Unable to get horloge Io from link";
        ui->gbInputInfo->hide();
        break;
    // Both types share m_inputIo with type 1, so CreateFirstTab() has to look at the input type
    // again to tell them apart.
    case 5:
    case 8:
        m_inputIo = m_link->getInputIo();
        missing = m_inputIo ? nullptr : "Unable to get variable Io from link";
        ui->gbInputInfo->show();
        break;
    case 6:
        m_inputPeriodic = m_link->getInputPeriodic();
        missing = m_inputPeriodic ? nullptr : "Unable to get periodic Io from link";
        ui->gbInputInfo->hide();
        break;
    default:
        missing = "Input not handled for this link";
        break;
    }
    if (missing)
        qWarning() << missing;
    return !missing;
}

bool link_form::resolveOutput()
{
    const char *missing = nullptr;
    // Fills the one member that matches the output type. The information page and the colour
    // choice then go by which pointer is set.
    switch (m_link->getOutputType()) {
    case 1:
        m_outputIo = m_link->getOutputIo();
        missing = m_outputIo ? nullptr : "Unable to get output Io from link";
        break;
    case 3:
        m_outputMemo = m_link->getOutputMemo();
        missing = m_outputMemo ? nullptr : "Unable to get memo Io from link";
        break;
    case 4:
        m_outputScene = m_link->getOutputAmbScene();
        missing = m_outputScene ? nullptr : "Unable to get ambiance Io from link";
        break;
    case 5:
        m_outputVariable = m_link->getOutputVariable();
        missing = m_outputVariable ? nullptr : "Unable to get variable Io from link";
        break;
    case 7:
        m_outputZone = m_link->getOutputZone();
        missing = m_outputZone ? nullptr : "Unable to get scene Io from link";
        break;
    case 8:
        m_outputVarSys = m_link->getOutputVarSys();
        missing = m_outputVarSys ? nullptr : "Unable to get system variable Io from link";
        break;
    case 9:
        m_outputNotif = m_link->getOutputNotif();
        missing = m_outputNotif ? nullptr : "Unable to get Cloud notification Io from link";
        break;
    default:
        missing = "Output not handled for this link";
        break;
    }
    if (missing) {
        qWarning() << missing;
        return false;
    }
    // The colour swatch opens the choice the output's module can show.
    const int moduleType = m_outputIo ? int(m_outputIo->getTypeModuleOfParent()) : -1;
    // Without an output Io the module type is -1 and matches nothing, so only a colour memo can
    // still connect the swatch. For other outputs a click on the swatch is not connected here.
    if (moduleType == 42 || moduleType == 60 || moduleType == 69
        || (m_outputMemo && m_outputMemo->getMemoType() == QMemoObj::MemoColorLed))
        connect(ui->colorShapeSelect, &QColorShape::clicked, this, &link_form::selectedColorPbr_clicked);
    else if (moduleType >= 65 && moduleType <= 68)
        connect(ui->colorShapeSelect, &QColorShape::clicked, this, &link_form::selectedColorPbl_clicked);
    return true;
}

// ------------------------------------------------------------ information pages

QList<QPair<QString, QString>> link_form::ioRows(QBaseIo *io) const
{
    // An Io without a module gives no rows, and the page then stays blank.
    QBaseModule *module = io ? io->getParentModule() : nullptr;
    if (!module)
        return {};
    return {{tr("Name"), io->getName()},
            {tr("Type"), module->getReferenceName()},
            {tr("Version"), module->getVersionInString()},
            {tr("Address"), module->getAddressInString(false)}};
}

QList<QPair<QString, QString>> link_form::clockRows() const
{
    QList<QPair<QString, QString>> rows{{tr("Name"), m_inputClock->getName()}};
    const int kind = m_inputClock->getOvTable();
    // Kinds 242 and 243 have no fixed hour, so sunrise or sunset is worked out for today. Kind 244
    // gets no time row, and the other kinds show their stored time.
    if (kind == 242 || kind == 243) {
        MyParamGlobal *global = m_oifManager->getParamGlobal();
        QTime sunrise;
        QTime sunset;
        const QDate today = QDate::currentDate();
        // Without a valid city, or when the computation fails, the row is left out and the page
        // shows the name only.
        if (global && global->getCity().valid
            && MySunComp::getSunRiseDataTz(today, global->getCity().latitude, global->getCity().longitude,
                                           global->getTimeZone(), sunrise, sunset)) {
            const QTime time = kind == 242 ? sunrise : sunset;
            // The day is shown next to the hour because the result holds for that day only.
            rows << qMakePair(kind == 242 ? tr("Sunrise time") : tr("Sunset time"),
                              QStringLiteral("%1 (%2)")
                                  .arg(time.toString(QStringLiteral("HH:mm:ss")),
                                       today.toString(QStringLiteral("yyyy/MM/dd"))));
        }
    } else if (kind != 244) {
        rows << qMakePair(tr("Time"), m_inputClock->getTime(false).toString());
    }
    return rows;
}

void link_form::fillInfoPage(QWidget *page, const QList<QPair<QString, QString>> &rows)
{
    // A widget keeps its first layout and refuses a second one, so the old layout has to go before
    // the grid is created. Deleting a null layout does nothing.
    delete page->layout();
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(0, 25);
    grid->setColumnStretch(1, 75);
    int row = 0;
    for (const auto &pair : rows) {
        grid->addWidget(new QLabel(pair.first), row, 0);
        grid->addWidget(new QLabel(pair.second), row, 1);
        ++row;
    }
    // The expanding spacer sits in the row after the last pair and pushes the rows to the top.
    // With no pairs it takes row 0.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
}

void link_form::CreateFirstTab()
{
    // Only the input, output and condition tabs stay. The removed pages are still held in
    // m_tabPages.
    while (ui->tabLink->count() > 3)
        ui->tabLink->removeTab(3);
    // The period of a periodic input is counted in seconds and shown as a time: 90 reads 00:01:30.
    QList<QPair<QString, QString>> input;
    if (m_inputClock)
        input = clockRows();
    else if (m_inputPeriodic)
        input = {{tr("Name"), m_inputPeriodic->getName()},
                 {tr("Time"), QTime(0, 0).addSecs(m_inputPeriodic->getPeriod()).toString()}};
    else if (m_inputIo && (m_link->getInputType() == 5 || m_link->getInputType() == 8))
        input = {{tr("Name"), m_inputIo->getName()}};
    else
        input = ioRows(m_inputIo);
    fillInfoPage(m_tabPages.at(PageInput), input);

    // The first pointer that is set wins. resolveOutput() fills just one, so the order of these
    // tests does not matter as long as that holds.
    QList<QPair<QString, QString>> output;
    if (m_outputIo)
        output = ioRows(m_outputIo);
    else if (m_outputMemo)
        output = {{tr("Name"), m_outputMemo->getName()}};
    else if (m_outputScene)
        output = {{tr("Name"), m_outputScene->getName()}};
    else if (m_outputVariable)
        output = {{tr("Name"), m_outputVariable->getNameAndStatus(false)}};
    else if (m_outputVarSys)
        output = {{tr("Name"), m_outputVarSys->getNameAndStatus(false)}};
    else if (m_outputZone)
        output = {{tr("Name"), m_outputZone->getName()}};
    else if (m_outputNotif)
        output = {{tr("Name"), m_outputNotif->getName()}};
    else
        qDebug() << "Type Not handled";
    fillInfoPage(m_tabPages.at(PageOutput), output);
}

// ------------------------------------------------------------ blinking, speeds, DALI

void link_form::fillTimerCombos()
{
    ui->comboBoxTimeRaise->clear();
    ui->comboBoxPeriod->clear();
    m_blinkTimes.clear();
    // The map gives each text in steps of 50 ms: "500ms" is 10, "1s" is 20 and "10s" is 200. The
    // period list starts one entry later, so at the same index the period is one step longer than
    // the rise time.
    for (int i = 1; i <= 19; ++i) {
        const QString text = QStringLiteral("%1ms").arg(i * 50);
        m_blinkTimes.insert(text, i);
        ui->comboBoxTimeRaise->addItem(text);
        if (i >= 2)
            ui->comboBoxPeriod->addItem(text);
    }
    for (int j = 1; j <= 10; ++j) {
        const QString text = QStringLiteral("%1s").arg(j);
        m_blinkTimes.insert(text, j * 20);
        // Leaving "10s" out here gives both lists 28 entries, so each index of one exists in the
        // other. Index 18 is 950ms against 1s, and index 19 is 1s against 2s. The two slots below
        // compare indexes and rely on this shift.
        if (j <= 9)
            ui->comboBoxTimeRaise->addItem(text);
        ui->comboBoxPeriod->addItem(text);
    }
    // The rise time is set first: index 9 pushes the period up to 550ms, and the next line then
    // sets the period to 1s. That is longer, so it does not pull the rise time back.
    ui->comboBoxTimeRaise->setCurrentText(QStringLiteral("500ms"));
    ui->comboBoxPeriod->setCurrentText(QStringLiteral("1s"));
}

void link_form::on_comboBoxTimeRaise_currentIndexChanged(int index)
{
    // The period stays longer than the time the output is on.
    if (m_blinkTimes.isEmpty())
        return;
    // Equal indexes are enough because of the shift between the lists: a rise time of 1s, index
    // 19, moves a period of 1s, index 18, to 2s. The change calls the other slot, which finds
    // equal indexes and stops.
    if (ui->comboBoxPeriod->currentIndex() < index)
        ui->comboBoxPeriod->setCurrentIndex(index);
}

void link_form::on_comboBoxPeriod_currentIndexChanged(int index)
{
    if (m_blinkTimes.isEmpty())
        return;
    // The mirror case: choosing a period of 500ms, index 8, while the rise time is 500ms, index 9,
    // pulls the rise time down to 450ms.
    if (ui->comboBoxTimeRaise->currentIndex() > index)
        ui->comboBoxTimeRaise->setCurrentIndex(index);
}

void link_form::fillSpeedCombo()
{
    QBaseIo *io = outputOrFirstMemoIo();
    if (!io)
        return;
    // Both the class and the type have to match. The map runs from text to speed value and the
    // combo is filled from its keys, so a row number is not a speed: the value has to be looked up
    // by the text.
    if (auto *fan = dynamic_cast<MyFanIo *>(io); fan && io->getTypeIo() == QBaseIoDefs::TypeIo(13)) {
        ui->comboBoxSpeed->clear();
        m_fanSpeeds.clear();
        // Speeds 0 and 254 are offered only when the fan says it has off and automatic. The
        // numbered speeds run from 1 to its maximum.
        if (fan->isOffAvailable())
            m_fanSpeeds.insert(fan->getSpeedText(0), 0);
        for (int speed = 1; speed <= fan->getMaxSpeed(); ++speed)
            m_fanSpeeds.insert(fan->getSpeedText(quint8(speed)), speed);
        if (fan->isAutoAvailable())
            m_fanSpeeds.insert(fan->getSpeedText(254), 254);
        ui->comboBoxSpeed->addItems(m_fanSpeeds.keys());
    } else if (io->getTypeIo() == QBaseIoDefs::TypeIo(12)) {
        ui->comboBoxSpeed->clear();
        m_fanSpeeds = QFanModule::getSpeedMap();
        ui->comboBoxSpeed->addItems(m_fanSpeeds.keys());
    }
}

void link_form::createTabType()
{
    bool dali = false;
    if (m_link->getOutputType() == 1) {
        if (!m_outputIo) {
            qDebug() << "output io not found";
            return;
        }
        if (m_outputIo->getTypeModuleOfParent() == 63) {
            // The box is shown before it is ticked, because the toggled slot ignores it while it
            // is hidden.
            ui->checkBoxDaliBroadcast->show();
            if (auto *daliLink = dynamic_cast<MyLinkIoDaliIo *>(m_link))
                ui->checkBoxDaliBroadcast->setChecked(daliLink->isBroadcast());
            else
                qDebug() << "MyLinkIoDaliIo * not found";
            dali = true;
        }
    } else if (m_link->getOutputType() == 3) {
        if (!m_outputMemo) {
            qDebug() << "Memo io not found";
            return;
        }
        // A DALI memo uses the same fade lists as a single DALI output, but the broadcast box
        // stays hidden for it.
        dali = m_outputMemo->getMemoType() == QMemoObj::MemoDali;
    }
    // One of two sets of widgets is hidden: the free time edits for DALI, the fade lists for the
    // rest. The two flags record the choice for the dimmer and the timer tab.
    if (dali) {
        m_daliDimmerTab = true;
        m_daliTimerTab = true;
        for (QWidget *widget : std::initializer_list<QWidget *>{ui->labelRiseTime, ui->teRiseTime, ui->labelRiseTimeHour,
                                                                ui->LabelTabTempoRiseTime, ui->teTempoRiseTime,
                                                                ui->labelTabTempoHour})
            widget->hide();
        fillDaliFadeCombo(ui->comboBoxRiseTimeDali);
        fillDaliFadeCombo(ui->comboBoxTabTempoRiseTimeDali);
        return;
    }
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->riseTimeDali, ui->comboBoxRiseTimeDali,
                                                            ui->labelSecondDali, ui->labelTabTempoRiseTimeDali,
                                                            ui->comboBoxTabTempoRiseTimeDali, ui->LabelTabTempoSeconds})
        widget->hide();
}

void link_form::fillDaliFadeCombo(QComboBox *combo)
{
    // The fade times of the DALI standard, by fade-time code.
    static const char *const kFadeTimes[] = {"0.0",  "0.7",  "1.0",  "1.4",  "2.0",  "2.8",  "4.0",  "5.6",
                                             "8.0",  "11.3", "16.0", "22.6", "32.0", "45.2", "64.0", "90.5"};
    combo->clear();
    // Each code is stored as item data and is also the row number, so code 4 is "2.0".
    // applyDaliBroadcast() counts on row 0 being no fade.
    for (int code = 0; code < 16; ++code)
        combo->addItem(QString::fromLatin1(kFadeTimes[code]), code);
}

void link_form::on_checkBoxDaliBroadcast_toggled(bool checked)
{
    // A hidden box belongs to an output without broadcast, so a change of its state must not touch
    // the action buttons.
    if (!m_link || ui->checkBoxDaliBroadcast->isHidden())
        return;
    applyDaliBroadcast(checked);
}

void link_form::applyDaliBroadcast(bool on)
{
    // The form has 16 action buttons and getActionButton() returns null past them. The cap keeps
    // the loops from using that null.
    const int count = qMin(m_link->getActionCount(), 16);
    if (on) {
        bool checkedDisabled = false;
        for (int i = 0; i < count; ++i) {
            const int cmd = m_actions[i];
            // These four commands are not available in broadcast. Disabling a radio button does
            // not uncheck it, so a checked one is noted here and the selection is moved to on/off
            // below.
            if (cmd == 6 || cmd == 41 || cmd == 60 || cmd == 61) {
                QRadioButton *button = getActionButton(i);
                checkedDisabled = checkedDisabled || button->isChecked();
                button->setEnabled(false);
            }
        }
        if (checkedDisabled) {
            for (int i = 0; i < count; ++i)
                if (m_actions[i] == Cmd::CmdOnOff)
                    getActionButton(i)->setChecked(true);
            // setChecked() does not emit clicked(), so the tabs of the new command have to be
            // opened by hand.
            handleTabs(Cmd::CmdOnOff);
        }
        for (QComboBox *combo : {ui->comboBoxRiseTimeDali, ui->comboBoxTabTempoRiseTimeDali}) {
            // A broadcast is sent without fade, so the lists go to row 0, "0.0", and are locked
            // there.
            combo->setCurrentIndex(0);
            combo->setEnabled(false);
        }
        return;
    }
    // Leaving broadcast only unlocks the widgets. The command and fade chosen before it are not
    // restored.
    for (int i = 0; i < count; ++i)
        getActionButton(i)->setEnabled(true);
    ui->comboBoxRiseTimeDali->setEnabled(true);
    ui->comboBoxTabTempoRiseTimeDali->setEnabled(true);
}

// ------------------------------------------------------------ action buttons

QRadioButton *link_form::getActionButton(int index) const
{
    // The list holds pointers to members, not to widgets, so one static copy serves every dialog
    // and each takes its own button through ui. Static widget pointers would dangle once the first
    // dialog closed.
    static const QList<QRadioButton *Ui::link_form::*> buttons{
        &Ui::link_form::actionButton1,  &Ui::link_form::actionButton2,  &Ui::link_form::actionButton3,
        &Ui::link_form::actionButton4,  &Ui::link_form::actionButton5,  &Ui::link_form::actionButton6,
        &Ui::link_form::actionButton7,  &Ui::link_form::actionButton8,  &Ui::link_form::actionButton9,
        &Ui::link_form::actionButton10, &Ui::link_form::actionButton11, &Ui::link_form::actionButton12,
        &Ui::link_form::actionButton13, &Ui::link_form::actionButton14, &Ui::link_form::actionButton15,
        &Ui::link_form::actionButton16};
    return index >= 0 && index < buttons.size() ? ui->*buttons.at(index) : nullptr;
}

// Button n runs the command in m_actions[n - 1]. These slots are connected by their names, so a
// button renamed in the form loses its slot. They answer clicks only, not setChecked() in code.
void link_form::on_actionButton1_clicked() { handleTabs(m_actions[0]); }
void link_form::on_actionButton2_clicked() { handleTabs(m_actions[1]); }
void link_form::on_actionButton3_clicked() { handleTabs(m_actions[2]); }
void link_form::on_actionButton4_clicked() { handleTabs(m_actions[3]); }
void link_form::on_actionButton5_clicked() { handleTabs(m_actions[4]); }
void link_form::on_actionButton6_clicked() { handleTabs(m_actions[5]); }
void link_form::on_actionButton7_clicked() { handleTabs(m_actions[6]); }
void link_form::on_actionButton8_clicked() { handleTabs(m_actions[7]); }
void link_form::on_actionButton9_clicked() { handleTabs(m_actions[8]); }
void link_form::on_actionButton10_clicked() { handleTabs(m_actions[9]); }
void link_form::on_actionButton11_clicked() { handleTabs(m_actions[10]); }
void link_form::on_actionButton12_clicked() { handleTabs(m_actions[11]); }
void link_form::on_actionButton13_clicked() { handleTabs(m_actions[12]); }
void link_form::on_actionButton14_clicked() { handleTabs(m_actions[13]); }
void link_form::on_actionButton15_clicked() { handleTabs(m_actions[14]); }
void link_form::on_actionButton16_clicked() { handleTabs(m_actions[15]); }

// ------------------------------------------------------------ push events

QString link_form::pushEventName(int event)
{
    // An event outside 1 to 4 is shown as its number rather than hidden.
    switch (event) {
    case 1: return tr("push");
    case 2: return tr("end of push");
    case 3: return tr("long push");
    case 4: return tr("end of long push");
    default: return QString::number(event);
    }
}

// The push-event rules may show a stored link's event otherwise than it is
// kept (an input that handles long push acts on the end of a short push, an
// input that reports only the end of a push); OK writes what the boxes show,
// so the installer is told as the dialog opens.
void link_form::sayOpeningChanges()
{
    OpeningNotes::show(this, ui->buttonBox, openingNotes());
}

void link_form::checkAppui(QBaseLinkDefs::EnumCommand cmd)
{
    // The rules apply to inputs of type 1 once the push widgets exist, so an earlier call does
    // nothing. Two stages follow: the input says whether long push is possible or imposed, then
    // the class of the command decides what may be chosen.
    if (m_link->getInputType() != 1 || !m_inputIo || !m_rbShortPush || !m_chkEndOfPush)
        return;
    bool longPush = false;
    const int kind = int(m_inputIo->getTypeIo());
    if (kind == 9) {
        auto *ir = dynamic_cast<QIrIo *>(m_inputIo);
        if (!ir) {
            qWarning() << "Unable to convert QBaseIo to QIrIo";
            return;
        }
        // Long push is kept per key on an infrared input. Without a key box, key 1 is taken.
        const int key = m_cbIrKey ? m_cbIrKey->currentData().toInt() : 1;
        // When this is true the long push box is ticked and locked. Otherwise it is unlocked and
        // keeps its present state.
        if (ir->getLongPushValue(m_link, quint8(key))) {
            m_chkHandleLongPush->setEnabled(false);
            m_chkHandleLongPush->setChecked(true);
        } else {
            m_chkHandleLongPush->setEnabled(true);
        }
        longPush = ir->getLongPush(key) != 0;
    } else if (kind == 53) {
        // This input has no long push. With the box cleared and longPush false, command classes 9
        // and 10 below both end on the short push.
        m_chkEndOfPush->setEnabled(false);
        m_chkHandleLongPush->setEnabled(false);
        m_chkHandleLongPush->setChecked(false);
    } else if (kind == 2) {
        auto *input = dynamic_cast<QInputIo *>(m_inputIo);
        if (!input) {
            qWarning() << "Unable to convert QBaseIo to QInputIo";
            return;
        }
        // Another link of kind 8 on the same input locks the box, since the way the input handles
        // long push is shared between its links.
        m_chkHandleLongPush->setEnabled(!input->hasOtherLinkOfKind8(m_link));
        longPush = input->isLongPushSelected();
    } else {
        return;
    }
    if (!m_chkHandleLongPush || !m_rbLongPush)
        return;
    switch (QBaseLink::getCommandPushClass(cmd)) {
    case 9:
        // Class 9 commands work with either push, so the installer chooses, within what the long
        // push box permits.
        m_chkEndOfPush->setEnabled(true);
        // A class 8 command had ticked the long push box by itself. On the change to a class 9
        // command that tick is undone, unless the input really uses long push. Clearing
        // m_previousAction makes this happen once, so a later tick by the installer stays.
        if (!longPush && QBaseLink::getCommandPushClass(m_previousAction) == 8) {
            m_chkHandleLongPush->setChecked(false);
            m_chkEndOfPush->setChecked(false);
            m_previousAction = Cmd(0);
        }
        if (m_chkHandleLongPush->isChecked()) {
            m_rbShortPush->setEnabled(true);
            m_rbLongPush->setEnabled(true);
            // When long push is handled, a short push is known only once the button is released,
            // so it has to act on the end of the push. A long push leaves that choice open.
            if (m_rbShortPush->isChecked()) {
                m_chkEndOfPush->setChecked(true);
                m_chkEndOfPush->setEnabled(false);
            }
        } else {
            m_rbShortPush->setEnabled(true);
            m_rbShortPush->setChecked(true);
            m_rbLongPush->setEnabled(false);
        }
        break;
    case 10:
        // For class 10 the push is not a choice: it is long when the input or the box has long
        // push, and short otherwise. The other button is locked.
        m_chkEndOfPush->setEnabled(false);
        if (longPush || m_chkHandleLongPush->isChecked()) {
            if (longPush)
                m_chkHandleLongPush->setChecked(true);
            m_rbShortPush->setEnabled(false);
            m_rbLongPush->setEnabled(true);
            m_rbLongPush->setChecked(true);
        } else {
            m_rbShortPush->setEnabled(true);
            m_rbShortPush->setChecked(true);
            m_rbLongPush->setEnabled(false);
        }
        break;
    case 8:
        // Class 8 needs long push handling and leaves nothing to choose. The two radio buttons and
        // the end of push box are locked in the state they had.
        for (QWidget *widget : std::initializer_list<QWidget *>{m_rbShortPush, m_rbLongPush, m_chkEndOfPush,
                                                                m_chkHandleLongPush})
            widget->setEnabled(false);
        m_chkHandleLongPush->setChecked(true);
        break;
    default:
        break;
    }
    // This runs after the command rules and so has the last word on the end of push box. With
    // option 0 a short push is always taken at its end, whatever the command.
    if (auto *input = dynamic_cast<QInputIo *>(m_inputIo); input && input->getInputOption() == 0) {
        if (m_rbShortPush->isChecked()) {
            m_chkEndOfPush->setChecked(true);
            m_chkEndOfPush->setEnabled(false);
        } else {
            m_chkEndOfPush->setEnabled(true);
        }
    }
}

void link_form::cb_InputGroup_clicked()
{
    // The rules depend on the boxes as well as on the command, so they run again for the same
    // command after a click.
    checkAppui(m_currentAction);
}

void link_form::cb_IrKeyChanged()
{
    // Only on an infrared input, type 9, do the long push answers change with the key.
    if (m_link->getInputType() == 1 && m_inputIo && m_inputIo->getTypeIo() == QBaseIoDefs::TypeIo(9))
        checkAppui(m_currentAction);
}

void link_form::cb_RbShortPush_clicked() {}

// ------------------------------------------------------------ on-change inputs

void link_form::handleOnChangeInputTab()
{
    // The box takes one layout, so this may run only once per dialog. The grid also makes the box
    // the parent of the three buttons.
    auto *grid = new QGridLayout(ui->gbInputInfo);
    m_rbOnChangeOn = new QRadioButton(tr("On"), this);
    m_rbOnChangeOff = new QRadioButton(tr("Off"), this);
    m_rbOnChangeState = new QRadioButton(tr("State change"), this);
    grid->addWidget(m_rbOnChangeOn, 0, 0);
    grid->addWidget(m_rbOnChangeOff, 0, 1);
    grid->addWidget(m_rbOnChangeState, 1, 0);
    switch (m_link->getInputEvent()) {
    case 30:
        m_rbOnChangeOn->setChecked(true);
        break;
    case 31:
        m_rbOnChangeOff->setChecked(true);
        break;
    case 32:
        m_rbOnChangeState->setChecked(true);
        break;
    // An event other than 30 to 32 cannot be shown, so "On" is selected and the odd value is
    // logged.
    default:
        qDebug() << "unexpected Type action in link, reset to TA_OUTPUT_SET " << m_link->getInputEvent();
        m_rbOnChangeOn->setChecked(true);
        break;
    }
}

QRadioButton *link_form::onChangeButton(int event) const
{
    switch (event) {
    case 30:
        return m_rbOnChangeOn;
    case 31:
        return m_rbOnChangeOff;
    case 32:
        return m_rbOnChangeState;
    default:
        return nullptr;
    }
}

QRadioButton *link_form::thresholdButton(int event) const
{
    // The result is null for an unknown event, and also for a known one whose button was not
    // created for this input.
    switch (event) {
    case 21:
        return m_rbAbove;
    case 22:
        return m_rbUnder;
    case 23:
        return m_rbEqual;
    case 24:
        return m_rbBetween;
    case 25:
        return m_rbFunction;
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ analog and wind widgets

void link_form::cb_RadioAnalog_clicked(bool checked)
{
    Q_UNUSED(checked)
    const bool between = m_rbBetween && m_rbBetween->isChecked();
    // The second value may be a combo, a decimal box or a lux box, depending on the input. The
    // first one found is used, and null is accepted when there is none.
    QWidget *second = m_cbValue2 ? static_cast<QWidget *>(m_cbValue2)
                                 : m_dsbValue2 ? static_cast<QWidget *>(m_dsbValue2) : m_sbLux2;
    for (QWidget *widget : {second, static_cast<QWidget *>(m_lbTo), static_cast<QWidget *>(m_lbFrom)})
        if (widget)
            widget->setVisible(between);
    // With a function there is no first value to pick, and the first six actions are locked. Any
    // other choice unlocks them again.
    const bool function = m_rbFunction && m_rbFunction->isChecked();
    if (m_cbValue1)
        m_cbValue1->setVisible(!function);
    for (int i = 0; i < 6; ++i)
        getActionButton(i)->setEnabled(!function);
}

void link_form::cb_RadioWind_clicked(bool checked)
{
    Q_UNUSED(checked)
    if (!m_rbWindSpeed || !m_rbWindAngle || !m_dsbValue1 || !m_dsbValue2)
        return;
    if (m_rbWindSpeed->isChecked()) {
        for (QDoubleSpinBox *box : {m_dsbValue1, m_dsbValue2}) {
            box->setSuffix(QStringLiteral(" km/h"));
            // A lower maximum also cuts the value: an angle of 270 becomes 100 when speed is
            // chosen, and going back to angle does not bring 270 back.
            box->setMaximum(100);
        }
    } else if (m_rbWindAngle->isChecked()) {
        for (QDoubleSpinBox *box : {m_dsbValue1, m_dsbValue2}) {
            box->setSuffix(QStringLiteral(" °"));
            box->setMaximum(360);
        }
    }
}

// ------------------------------------------------------------ colours

void link_form::selectedColorPbr_clicked(QColorShape *shape, QMouseEvent *event)
{
    if (!event || event->button() != Qt::LeftButton)
        return;
    // The colour is passed in as the starting choice and comes back changed. When the choice is
    // cancelled the swatch keeps its colour.
    QColor color = shape->getColor();
    if (m_prompts->chooseColor(shape, false, color))
        shape->setColor(color);
}

void link_form::selectedColorPbl_clicked(QColorShape *shape, QMouseEvent *event)
{
    if (!event || event->button() != Qt::LeftButton)
        return;
    // Differs from the slot above only in the second argument, which asks for the basic choice of
    // colours.
    QColor color = shape->getColor();
    if (m_prompts->chooseColor(shape, true, color))
        shape->setColor(color);
}

void link_form::on_pushButtonModifyColor_clicked()
{
    bool basic = false;
    // This numbering is not that of getOutputType(): an Io is 2 here and 1 in resolveOutput(), a
    // memo is 9 here and 3 there.
    const int ov2Output = m_link->ov2_getOutputType();
    if (ov2Output == 2 && m_outputIo) {
        const int moduleType = m_outputIo->getTypeModuleOfParent();
        // An Io of type 15 gets the basic choice whatever its module. Any other Io needs one of
        // the four module types below, or the click is ignored.
        if (m_outputIo->getTypeIo() == QBaseIoDefs::TypeIo(15)) {
            basic = true;
        } else if (moduleType != 42 && moduleType != 60 && moduleType != 69 && moduleType != 92) {
            qDebug() << "send color not allowed for this io" << m_outputIo->getName();
            return;
        }
    } else if (ov2Output == 9 && m_outputMemo && m_outputMemo->getMemoType() == QMemoObj::MemoColorLed) {
        // One Io of type 15 in the memo is enough to bring the choice down to basic for the whole
        // memo. Null entries are skipped.
        for (QBaseIo *io : m_outputMemo->getIoList())
            basic = basic || (io && io->getTypeIo() == QBaseIoDefs::TypeIo(15));
    } else {
        return;
    }
    QColor color = ui->colorShapeSelect->getColor();
    if (m_prompts->chooseColor(ui->colorShapeSelect, basic, color))
        ui->colorShapeSelect->setColor(color);
}

void link_form::on_cbRgbValue_clicked()
{
    // Runs on a click only, so code that ticks the box with setChecked() has to enable the field
    // itself. The same goes for the two slots below.
    ui->spRgbValue->setEnabled(ui->cbRgbValue->isChecked());
}

void link_form::on_cbWhiteChannel_clicked()
{
    ui->spWhiteValue->setEnabled(ui->cbWhiteChannel->isChecked());
}

void link_form::on_cbColor_clicked()
{
    ui->csKyb02Color->setEnabled(ui->cbColor->isChecked());
    ui->pbColorKyb02->setEnabled(ui->cbColor->isChecked());
}

void link_form::on_pbColorKyb02_clicked()
{
    QColor color = ui->csKyb02Color->getColor();
    if (m_prompts->chooseColor(ui->csKyb02Color, false, color))
        ui->csKyb02Color->setColor(color);
}

// ------------------------------------------------------------ conditions

void link_form::fillConditionTable()
{
    QTableWidget *table = ui->tableCondition;
    // clear() also removes the header texts, which is why they are set again on every refill.
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Item"), tr("Function"), tr("Setting")});
    table->setColumnWidth(0, 200);
    table->setColumnWidth(1, 100);
    // Row n shows m_conditions[n]. DeleteCondition() uses the row as an index into the list, so
    // the table must not be sorted or filtered separately.
    for (const MyCondition &condition : qAsConst(m_conditions)) {
        const int row = table->rowCount();
        table->insertRow(row);
        const QStringList texts{condition.getObjectText(false, false, false), condition.getActionText(),
                                condition.getValueText()};
        for (int column = 0; column < 3; ++column) {
            auto *item = new QTableWidgetItem(texts.at(column));
            // Cells are read-only, so a double click opens the condition editor instead of editing
            // the text.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (column == 0)
                item->setIcon(QIcon(condition.getObjectIcon(false)));
            table->setItem(row, column, item);
        }
    }
}

void link_form::on_tableCondition_customContextMenuRequested(const QPoint &pos)
{
    // Over an empty part of the table there is no item and the row is -1, which DeleteCondition()
    // answers with a message.
    QTableWidgetItem *item = ui->tableCondition->itemAt(pos);
    const int row = item ? item->row() : -1;
    auto *menu = new QMenu;
    menu->addAction(QIcon(QStringLiteral(":/Icons/EditCle")), tr("Add/Edit condition"), this,
                    &link_form::AddConditionToForm);
    QAction *remove = menu->addAction(QIcon(QStringLiteral(":/Icons/NoXRed")), tr("Delete condition"), this,
                                      &link_form::DeleteCondition);
    // The row travels with the action, because the slot takes no argument and reads it back
    // through sender().
    remove->setData(row);
    // The position is relative to the viewport, not to the table with its headers. exec() returns
    // after the chosen slot has run, so the menu can be deleted next.
    menu->exec(ui->tableCondition->viewport()->mapToGlobal(pos));
    delete menu;
}

// The clicked row is not passed on: the editor opens with the whole list.
void link_form::on_tableCondition_itemDoubleClicked(QTableWidgetItem *item)
{
    Q_UNUSED(item)
    AddConditionToForm();
}

void link_form::DeleteCondition()
{
    auto *action = qobject_cast<QAction *>(sender());
    // Called other than from a menu action there is no sender to read, and the row is -1 as for a
    // click on no item.
    const int row = action ? action->data().toInt() : -1;
    if (row == -1) {
        m_prompts->critical(this, tr("Error"), tr("No item Selected"));
        return;
    }
    if (row >= m_conditions.size()) {
        qDebug() << "Error index is higher than list size";
        return;
    }
    m_conditions.removeAt(row);
    fillConditionTable();
}

void link_form::AddConditionToForm()
{
    auto *editor = new condition_form(this, m_oifManager, m_prompts);
    editor->setModal(true);
    editor->setConditions(m_conditions);
    // The editor works on the list it was given, and only Ok replaces m_conditions. The whole list
    // is rebuilt in the editor's row order, so additions, deletions and moves all follow.
    if (m_prompts->exec(editor) == QDialog::Accepted) {
        m_conditions.clear();
        for (int row = 0; row < editor->getConditionCount(); ++row)
            if (MyCondition *condition = editor->getConditionAt(row))
                m_conditions << *condition;
        fillConditionTable();
    }
    // The conditions were copied by value above, so nothing in m_conditions points into the editor
    // when it is deleted.
    delete editor;
}

void link_form::on_buttonBox_rejected()
{
    // Nothing is written to the link here, and the edited conditions go with the dialog.
    QDialog::reject();
}
