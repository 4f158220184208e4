/*
 * Edits the screen of one LCD push-button module: its tiles, colours, backlight and screensaver.
 * loadFromOif() copies the module's record into the boxes and the grid's tiles, the change slots
 * then work on the grid's current tile, and saveToOif() writes everything back on OK. The signals
 * are connected before loading, so values set by code run the change slots too, and the order of
 * the load steps depends on that. If the constructor finds no usable module, it queues a reject,
 * and loading and saving then do nothing.
 */
#include "ohovizdialog.h"
#include "Widgets/openingnotes.h"
#include "Widgets/scrollingbody.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qinputio.h"
#include "keyrows.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "imageonoffdialog.h"
#include "imageslistwidget.h"
#include "myhovizfontcheckerwidget.h"
#include "myoifmanager.h"
#include "mysendhovizimagemanager.h"
#include "ohovizgrid.h"
#include "ohovizguiresources.h"
#include "ohoviztile.h"
#include "oifdbimagesmanager.h"
#include "paramformprompts.h"
#include "ui_ohovizdialog.h"

namespace {

// Also the "not found" result of findInputTileIndex(), being one past the last tile index.
constexpr int kButtonCount = 6;
// Index of an LCD output in its module's IO table, past the inputs and the sensor.
constexpr int kFirstOutputIndex = 7;
// Value of "None" in the list box alone; loadScreensaver() and saveScreensaver() translate between
// it and NoScreensaver.
constexpr int kScreensaverNone = 5;
constexpr int kTemperatureMenu = 2;
constexpr int kButton = 1;
// A tile kind. kScreensaverNone has the same number but belongs to another list, so the two cannot
// stand in for each other.
constexpr int kClock = 5;

// The text is kept in its source language, because static tables are built before a translator can
// be installed; it is translated when a box is filled.
struct Choice {
    const char *text;
    int value;
};

// Runs from most buttons to fewest and in step with kLayoutButtons: fillComboBoxes() reads both
// with one index, so a new layout needs an entry at the same place in each.
const Choice kLayouts[] = {{QT_TRANSLATE_NOOP("OhovizDialog", "6 buttons"), OhovizDimensions::B6},
                           {QT_TRANSLATE_NOOP("OhovizDialog", "4 buttons"), OhovizDimensions::B4},
                           {QT_TRANSLATE_NOOP("OhovizDialog", "2 buttons"), OhovizDimensions::B2},
                           {QT_TRANSLATE_NOOP("OhovizDialog", "1 buttons"), OhovizDimensions::B1}};
// The highest button each layout shows; a layout is offered while every
// button above it is free.
const int kLayoutButtons[] = {6, 4, 2, 1};

// The numbers are tested directly elsewhere: 0 locks the night controls, 1 frees the night level,
// 2 frees the level and both times.
const Choice kNightModes[] = {{QT_TRANSLATE_NOOP("OhovizDialog", "Disabled"), 0},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Astronomical"), 1},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "User"), 2}};
// The high digit gives the row (2 top, 1 middle, 4 bottom) and the low digit the column (2 left, 1
// center, 4 right), so 0x42 is bottom and left.
const Choice kAlignments[] = {{QT_TRANSLATE_NOOP("OhovizDialog", "Top-left"), 0x22},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Top-center"), 0x21},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Top-right"), 0x24},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Middle-left"), 0x12},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Middle-center"), 0x11},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Middle-right"), 0x14},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Bottom-left"), 0x42},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Bottom-center"), 0x41},
                              {QT_TRANSLATE_NOOP("OhovizDialog", "Bottom-right"), 0x44}};
const Choice kTextSizes[] = {{QT_TRANSLATE_NOOP("OhovizDialog", "Small"), 1},
                             {QT_TRANSLATE_NOOP("OhovizDialog", "Medium"), 2},
                             {QT_TRANSLATE_NOOP("OhovizDialog", "Big"), 3}};

// The value is stored as the entry's data, so selectData() and currentValue() work by value and do
// not depend on the order of the entries.
template <size_t N> void fillChoices(QComboBox *box, const Choice (&choices)[N])
{
    for (const Choice &choice : choices)
        box->addItem(QIcon(), QCoreApplication::translate("OhovizDialog", choice.text), choice.value);
}

// A value the box does not offer gives index -1, which leaves the box without a current entry. The
// change signal comes only when the index really changes, so callers cannot count on the slot
// having run.
void selectData(QComboBox *box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

// A box without a current entry reads as 0.
int currentValue(const QComboBox *box)
{
    return box->currentData().toInt();
}

// Menu tiles that cannot work without the IO they show.
bool needsOutput(int kind)
{
    switch (kind) {
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return true;
    default:
        return false;
    }
}

// Tiles whose output is kept: every menu kind.
bool keepsOutput(int kind)
{
    return kind == kTemperatureMenu || needsOutput(kind);
}

// Menus whose output the installer picks in the list.
bool choosesOutput(int kind)
{
    return kind == 2 || kind == 3 || kind == 6 || kind == 9 || kind == 10;
}

// The null test sits in the inner loop's condition, so a null module is passed over without a
// turn.
bool hasIoOfType(const MyOifManager *oif, QBaseIoDefs::TypeIo type)
{
    for (QBaseModule *module : oif->getModuleList()) {
        for (int i = 0; module && i < module->getIoCount(); ++i) {
            const QBaseIo *io = module->getIo(i);
            if (io && io->getTypeIo() == type)
                return true;
        }
    }
    return false;
}

bool hasModuleOfType(const MyOifManager *oif, QBaseModuleDefs::ModuleType type)
{
    for (QBaseModule *module : oif->getModuleList()) {
        if (module && module->getModuleType() == type)
            return true;
    }
    return false;
}

// Called for the kinds outputCandidates() searches by IO type. Kind 10 is picked there by module
// type instead, which leaves kind 9 for the default branch.
QBaseIoDefs::TypeIo outputTypeOfMenu(int kind)
{
    switch (kind) {
    case 2:
        return QBaseIoDefs::TypeTempIo;
    case 3:
        return QBaseIoDefs::TypeSoundIo;
    case 6:
        return QBaseIoDefs::TypeOwejComboIo;
    default:
        return QBaseIoDefs::TypeFanIo;
    }
}

} // namespace

// Builds the form but loads no settings; loadFromOif() does that. m_usable is set near the end, so
// a form that stopped at the module search is not marked as usable.
OhovizDialog::OhovizDialog(MyOifManager *oif, QBaseIo *pInputIo, MyTreatComPc *treatComPc, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::OhovizDialog)
    , m_pOif(oif)
    , m_treatComPc(treatComPc)
{
    initOhovizGuiResources();
    ui->setupUi(this);
    // the module's record holds the idle delay in one byte: offer no more
    ui->sbDisabledSec->setMaximum(QParamBacklightHoviz::kMaxDisabledDelay);
    // taller than a small screen: the settings scroll above the buttons
    ScrollingBody::wrap(this, ui->buttonBox);
    // Everything after this reads m_hovizModule, so the search has to succeed first.
    if (!findModuleAndButton(pInputIo))
        return;
    fillComboBoxes();
    if (!ui->tab_5->layout()) {
        auto *layout = new QHBoxLayout(ui->tab_5);
        m_fontChecker = new MyHovizFontCheckerWidget(this, m_treatComPc, m_hovizModule, MyFontManager::CP1252);
        layout->insertWidget(0, m_fontChecker);
        // queued: a write ends by starting its check, which the dialog waits for too
        connect(m_fontChecker, &MyHovizFontCheckerWidget::taskEnded, this, &OhovizDialog::fontTaskEnded,
                Qt::QueuedConnection);
        // the task under way says so on its button
        m_fontHold.setControls({nullptr, {ui->buttonBox, m_fontChecker}, nullptr, tr("Sending to the screen..."), {},
                                [this] { return m_fontChecker->busyButton(); }});
        m_fontChecker->show();
        m_fontChecker->adjustSize();
    }
    ui->cbOutputs->setEnabled(false);
    ui->ohovizGrid->initialize();
    ui->m_cbTileColors->hide();
    ui->m_cbTileTypes->hide();
    // Connected after the boxes were filled, so filling them starts no change slot while the tiles
    // still hold nothing from the module.
    connectSignals();
    m_usable = true;
    adjustSize();
}

OhovizDialog::~OhovizDialog()
{
    delete ui;
}

// The reject is queued because this runs inside the constructor: a direct call would come before
// the caller's exec(), which would then open the dialog all the same. The result is false in each
// case, so that findModuleAndButton() can return it directly.
bool OhovizDialog::failConstruction(const QString &warning, const QString &message)
{
    qWarning().noquote() << warning;
    ParamFormPrompts::current().critical(this, tr("Error"), message);
    QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
    return false;
}

// A temperature IO opens the form without a button, an LCD output leads to its input, and an input
// leads to its output. For an output at IO index 9, 9 - 7 = 2 asks for the input at index 2, the
// third button.
bool OhovizDialog::findModuleAndButton(QBaseIo *io)
{
    const QString corrupted = tr("Application seems corrupted.");
    if (!m_pOif)
        return failConstruction(QStringLiteral("m_pOif is null."), corrupted);
    if (!io)
        return failConstruction(QStringLiteral("pInputIo is null."), corrupted);
    m_hovizModule = dynamic_cast<QHovizModule *>(io->getParentModule());
    if (!m_hovizModule)
        return failConstruction(QStringLiteral("Unable to convert Input parent module to QHovizModule.")
                                    + io->getNameAndStatus(false),
                                tr("Unhandled module."));
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTempIo:
        return true;
    case QBaseIoDefs::TypeHovizOutIo:
        m_outputIo = dynamic_cast<QHovizOutIo *>(io);
        if (!m_outputIo)
            return failConstruction(QStringLiteral("Unable to convert QBaseIo to QHovizOutIo."), corrupted);
        m_inputIo = dynamic_cast<QInputIo *>(m_hovizModule->getInputIo(io->getIoIndex() - kFirstOutputIndex));
        if (!m_inputIo)
            return failConstruction(QStringLiteral("Unable to convert QBaseIo to QInputIo."), corrupted);
        return true;
    case QBaseIoDefs::TypeInputIo:
        m_inputIo = dynamic_cast<QInputIo *>(io);
        if (!m_inputIo)
            return failConstruction(QStringLiteral("Unable to convert QBaseIo to QInputIo."), corrupted);
        // getOutputOfInput() starts from m_inputIo, so that member has to be set before this call.
        m_outputIo = getOutputOfInput();
        if (!m_outputIo)
            return failConstruction(QStringLiteral("Unable to convert QBaseIo to QHovizOutIo."), corrupted);
        return true;
    default:
        return failConstruction(QStringLiteral("IO type not handled.") + QString::number(int(io->getTypeIo()))
                                    + m_hovizModule->getModuleDescription(false, false),
                                tr("Unhandled module."));
    }
}

int OhovizDialog::findInputTileIndex() const
{
    for (int i = 0; i < kButtonCount; ++i) {
        if (m_hovizModule->getIo(i) == m_inputIo)
            return i;
    }
    return kButtonCount;
}

// -1 says that no button was opened, as with a temperature IO; 6 says that there is an input but
// it is not among the first six IOs. selectOpenedTile() tells the two apart.
int OhovizDialog::getInputTileIndex() const
{
    return m_inputIo ? findInputTileIndex() : -1;
}

QHovizOutIo *OhovizDialog::getOutputOfInput() const
{
    return dynamic_cast<QHovizOutIo *>(m_hovizModule->getOutputIo(getInputTileIndex()));
}

// Relies on the inputs coming first in the module's IO table, so that a tile's index is also its
// input's index. A null tile or an IO of another class gives null.
QInputIo *OhovizDialog::inputOfTile(const OhovizTile *tile) const
{
    return tile ? dynamic_cast<QInputIo *>(m_hovizModule->getIo(tile->index())) : nullptr;
}

// Counts buttons from 1, while the module counts from 0. A button is free when its input has no
// link and its output is used nowhere in the installation; a missing IO counts as free.
bool OhovizDialog::isButtonFree(int button) const
{
    const QBaseIo *input = m_hovizModule->getInputIo(button - 1);
    if (input && input->hasLink())
        return false;
    const QBaseIo *output = m_hovizModule->getOutputIo(button - 1);
    return !(output && m_pOif->isIoUsed(output));
}

void OhovizDialog::fillComboBoxes()
{
    // each smaller layout hides more buttons: none of them may be in use,
    // tested from the highest button down
    ui->cbGridSize->addItem(QIcon(), tr(kLayouts[0].text), kLayouts[0].value);
    // Turn 1 tests buttons 6 and 5, turn 2 buttons 4 and 3, turn 3 button 2. The first button in
    // use ends the list: with button 5 in use just the 6-button layout is offered, with button 3
    // in use the 6-button and 4-button ones.
    for (size_t i = 1; i < sizeof(kLayouts) / sizeof(kLayouts[0]); ++i) {
        bool hiddenFree = true;
        for (int button = kLayoutButtons[i - 1]; hiddenFree && button > kLayoutButtons[i]; --button)
            hiddenFree = isButtonFree(button);
        if (!hiddenFree)
            break;
        ui->cbGridSize->addItem(QIcon(), tr(kLayouts[i].text), kLayouts[i].value);
    }
    // A preset until loadGridAndPushHandling() selects the stored layout. If the 4-button layout
    // is not offered, the box has no current entry until then.
    selectData(ui->cbGridSize, OhovizDimensions::B4);
    fillComboBoxImageTypes();
    fillChoices(ui->cbBacklightingMode, kNightModes);
    selectData(ui->cbBacklightingMode, 0);
    ui->cbScreenSaverType->addItem(QIcon(), tr("None"), kScreensaverNone);
    ui->cbScreenSaverType->addItem(QIcon(), tr("Analogical clock"), int(QParamBacklightHoviz::AnalogClock));
    ui->cbScreenSaverType->addItem(QIcon(), tr("Numerical clock"), int(QParamBacklightHoviz::NumericalClock));
    ui->cbScreenSaverType->addItem(QIcon(), tr("Personalized"), int(QParamBacklightHoviz::Personalized));
    // The temperature screensaver needs a model byte other than 0 and, on a TypeOhoviz01 module,
    // major version 85 or later. An unknown version counts as -1 and so does not qualify.
    if (m_hovizModule->getModelByte()
        && (m_hovizModule->getModuleType() != QBaseModuleDefs::TypeOhoviz01 || majorVersion(m_hovizModule) >= 85))
        ui->cbScreenSaverType->addItem(QIcon(), tr("Temperature"), int(QParamBacklightHoviz::Temperature));
    selectData(ui->cbScreenSaverType, int(QParamBacklightHoviz::AnalogClock));
    fillChoices(ui->cbTextAlignment, kAlignments);
    selectData(ui->cbTextAlignment, 0x41);
    fillChoices(ui->cbTextSize, kTextSizes);
    selectData(ui->cbTextSize, 1);
}

// A sound, OWEJ, HVAC or OZQ menu is offered when the installation holds an IO or module it could
// show. The temperature menu depends on this module's model byte instead.
void OhovizDialog::fillComboBoxImageTypes()
{
    ui->cbImageType->clear();
    ui->cbImageType->addItem(QIcon(), tr("Button"), kButton);
    ui->cbImageType->addItem(QIcon(), tr("Clock"), kClock);
    if (m_hovizModule->getModelByte())
        ui->cbImageType->addItem(QIcon(), tr("Temperature menu"), kTemperatureMenu);
    if (hasIoOfType(m_pOif, QBaseIoDefs::TypeSoundIo))
        ui->cbImageType->addItem(QIcon(), tr("Sound menu"), 3);
    if (hasIoOfType(m_pOif, QBaseIoDefs::TypeOwejComboIo))
        ui->cbImageType->addItem(QIcon(), tr("OWEJ menu"), 6);
    if (hasModuleOfType(m_pOif, QBaseModuleDefs::TypeModbusHvac))
        //: HVAC stands for 'Heating, ventilation, and air conditioning'
        ui->cbImageType->addItem(QIcon(), tr("HVAC menu"), 10);
    if (hasIoOfType(m_pOif, QBaseIoDefs::TypeFanIo))
        ui->cbImageType->addItem(QIcon(), tr("OZQ menu"), 9);
}

// The order follows the module list and the IOs inside each module. changeTileOutput() builds this
// list anew and looks up the box's row in it, so the order has to be the same as when
// fillComboBoxOutputs() filled the box.
QList<QBaseIo *> OhovizDialog::outputCandidates(int kind) const
{
    QList<QBaseIo *> candidates;
    if (!choosesOutput(kind))
        return candidates;
    for (QBaseModule *module : m_pOif->getModuleList()) {
        if (!module)
            continue;
        // An HVAC module gives at most one entry, its temperature IO at index 0, which stands for
        // the whole module; the box shows the module's description for it.
        if (kind == 10) {
            if (module->getModuleType() == QBaseModuleDefs::TypeModbusHvac) {
                if (QBaseIo *io = module->getIoOfKind(QBaseIoDefs::TypeTempIo, 0))
                    candidates.append(io);
            }
            continue;
        }
        for (int i = 0; i < module->getIoCount(); ++i) {
            QBaseIo *io = module->getIo(i);
            if (io && io->getTypeIo() == outputTypeOfMenu(kind))
                candidates.append(io);
        }
    }
    return candidates;
}

// setValue(), setChecked() and setCurrentIndex() emit these change signals when called from code
// as well, so the slots must cope with values that come from loading.
void OhovizDialog::connectSignals()
{
    connect(ui->cbGridSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &OhovizDialog::changeGridSize);
    connect(ui->sbScreensaverSec, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &OhovizDialog::changeBacklightingScreensaverSec);
    connect(ui->cbBacklightingMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OhovizDialog::changeBacklightingMode);
    connect(ui->cbScreenSaverType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OhovizDialog::changeScreensaverType);
    connect(ui->btnScreensaverPerso, &QPushButton::clicked, this, &OhovizDialog::displayScreensaverSelectionDialog);
    connect(ui->btnModifyPartitionColor, &QPushButton::clicked, this, &OhovizDialog::modifyPartitionColor);
    connect(ui->btnModifyTextColor, &QPushButton::clicked, this, &OhovizDialog::modifyTextColor);
    connect(ui->btnModifyBgColor, &QPushButton::clicked, this, &OhovizDialog::modifyBgColor);
    connect(ui->ohovizGrid, &OhovizGrid::currentOhovizTileChanged, this, &OhovizDialog::loadTileSettings);
    connect(ui->ohovizGrid, &OhovizGrid::ohovizTileDoubleClicked, this, &OhovizDialog::displayImageOnOffDialog);
    connect(ui->cbImageType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OhovizDialog::changeImageType);
    // textEdited comes from typing and not from setText(), so showing a tile's text does not write
    // it back into a tile.
    connect(ui->editTileText, &QLineEdit::textEdited, this, &OhovizDialog::changeTileText);
    connect(ui->cbDisplayValue, &QCheckBox::stateChanged, this, &OhovizDialog::changeTileDisplayValue);
    connect(ui->cbDisplayName, &QCheckBox::stateChanged, this, &OhovizDialog::changeTileDisplayName);
    connect(ui->cbTextAlignment, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OhovizDialog::changeTileTextAlignment);
    connect(ui->cbTextSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OhovizDialog::changeTileTextSize);
    connect(ui->cbLongPush, &QCheckBox::stateChanged, this, &OhovizDialog::changeTileLongPush);
    connect(ui->cbTransparency, &QCheckBox::stateChanged, this, &OhovizDialog::changeTileTransparency);
    // These signals come only while the labels' context menu policy is Qt::CustomContextMenu.
    connect(ui->lblImageOn, &QWidget::customContextMenuRequested, this, &OhovizDialog::displayImageOnOffContextMenu);
    connect(ui->lblImageOff, &QWidget::customContextMenuRequested, this,
            &OhovizDialog::displayImageOnOffContextMenu);
    connect(ui->cbOutputs, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OhovizDialog::changeTileOutput);
}

// A version without segments gives -1, so a "less than" test treats an unknown version as the
// oldest.
int OhovizDialog::majorVersion(const QHovizModule *module)
{
    const QVersionNumber version = module->getVersion();
    return version.segmentCount() > 0 ? version.majorVersion() : -1;
}

OhovizDimensions::GridSize OhovizDialog::currentGridSize() const
{
    return OhovizDimensions::GridSize(currentValue(ui->cbGridSize));
}

void OhovizDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->ohovizGrid->redraw();
}

// The tiles are filled first, then the opened one is shown in the boxes, then the notes compare
// what is shown with what is stored. m_touched starts watching last, when the boxes already hold
// the loaded values.
void OhovizDialog::loadFromOif()
{
    if (!m_usable)
        return;
    loadModel();
    selectOpenedTile(true);
    sayOpeningChanges();
    m_touched.watch(this);
}

// The tiles come before the layout, because selecting a layout can run changeGridSize(), which
// checks the tiles' pictures against the size. The backlight comes before the screensaver, whose
// type can raise the delay. watchBacklight() is last because it reads m_delayRaised.
void OhovizDialog::loadModel()
{
    loadTiles();
    loadModuleInfo();
    loadGridAndPushHandling();
    loadBacklight();
    loadScreensaver();
    loadColors();
    // the coupling of the screensaver type gives a screensaver a delay
    m_delayRaised = m_hovizModule->getScreenParam()->getBacklightParam()->getScreensaverDelay() == 0
                    && ui->sbScreensaverSec->value() != 0;
    watchBacklight();
}

// Hands each box to m_edits with its stored value, which may differ from the one shown: a stored
// 120 in a box that ends at 100 shows 100. saveBacklight() asks m_edits about the same boxes, so a
// box added here needs its counterpart there.
void OhovizDialog::watchBacklight()
{
    const QParamBacklightHoviz *backlight = m_hovizModule->getScreenParam()->getBacklightParam();
    // a box that cannot show its stored value is painted as keeping it, so
    // the installer does not take the nearest value shown for the saved one
    const struct {
        QSpinBox *box;
        qint64 stored;
    } boxes[] = {{ui->sbActive, backlight->getDayOnIntensity()},
                 {ui->sbDisabledPerc, backlight->getDisabledIntensity()},
                 {ui->sbDisabledSec, backlight->getDisabledDelay()},
                 {ui->sbScreensaverPerc, backlight->getScreensaverIntensity()},
                 {ui->sbBacklightingPerc, backlight->getNightOnIntensity()}};
    for (const auto &watched : boxes)
        m_edits.watch(watched.box, watched.stored);
    // a delay the screensaver raised is written as shown: nothing is kept
    if (m_delayRaised)
        m_edits.watch(ui->sbScreensaverSec);
    else
        m_edits.watch(ui->sbScreensaverSec, backlight->getScreensaverDelay());
}

// warnWithoutInput matters for index -1 alone, a form opened without a button. An index past the
// last tile is logged either way.
void OhovizDialog::selectOpenedTile(bool warnWithoutInput)
{
    const int index = getInputTileIndex();
    if (index >= 0 && index < ui->ohovizGrid->tiles().size())
        ui->ohovizGrid->tiles().at(index)->select();
    else if (index >= 0 || warnWithoutInput)
        qWarning() << "Unexpected situation: Index of selected IO is outside grid";
    // the grid chose its first tile before the tiles were loaded: with no
    // tile opened, the boxes show that tile as loaded, not as it was made;
    // without a tile there is nothing to edit
    if (!(index >= 0 && index < ui->ohovizGrid->tiles().size()))
        loadTileSettings(ui->ohovizGrid->currentTile());
}

// Tells the user before any edit what OK would change or keep, by comparing boxes and tiles with
// the stored record. It therefore runs after loading and selection. The tests follow the rules of
// the save methods, so a change to what those write needs the same change here.
void OhovizDialog::sayOpeningChanges()
{
    const QParamHoViz *screen = m_hovizModule->getScreenParam();
    const QParamBacklightHoviz *backlight = screen->getBacklightParam();
    QStringList notes;
    if (m_delayRaised)
        notes << tr("Screensaver delay: %1 s in the file, a screensaver needs one: OK writes the %2 s shown")
                     .arg(backlight->getScreensaverDelay())
                     .arg(ui->sbScreensaverSec->value());
    // a level beyond its box is kept until the box is edited
    const struct {
        const char *name;
        const QSpinBox *box;
        int stored;
    } levels[] = {{QT_TR_NOOP("Active backlight"), ui->sbActive, backlight->getDayOnIntensity()},
                  {QT_TR_NOOP("Disabled backlight"), ui->sbDisabledPerc, backlight->getDisabledIntensity()},
                  {QT_TR_NOOP("Screensaver backlight"), ui->sbScreensaverPerc, backlight->getScreensaverIntensity()},
                  {QT_TR_NOOP("Night backlight"), ui->sbBacklightingPerc, backlight->getNightOnIntensity()}};
    for (const auto &level : levels)
        if (level.box->value() != level.stored)
            notes << tr("%1: %2 in the file, the box shows %3: OK keeps %2 unless the box is edited")
                         .arg(tr(level.name))
                         .arg(level.stored)
                         .arg(level.box->value());
    // Compared in the list's own values: without the translation, a record with no screensaver
    // would be reported as a type that is not offered.
    int type = int(backlight->getScreensaverType());
    if (type == int(QParamBacklightHoviz::NoScreensaver))
        type = kScreensaverNone;
    if (ui->cbScreenSaverType->findData(type) < 0)
        notes << tr("Screensaver type: \"%1\" in the file is not offered for this module: OK writes \"%2\"")
                     .arg(type == int(QParamBacklightHoviz::Temperature) ? tr("Temperature") : QString::number(type),
                          ui->cbScreenSaverType->currentText());
    // An enabled box was loaded straight from the record, so the two can differ here just where
    // the version gate locked the box.
    if (!ui->cbPushHandling->isEnabled() && ui->cbPushHandling->isChecked() != screen->isPushInScreensaver())
        notes << tr("Push handling in screensaver mode: on in the file, this version has none: OK writes it off");
    if (!ui->cbSoftDim->isEnabled() && ui->cbSoftDim->isChecked() != screen->isSoftDimming())
        notes << tr("Soft dimming: off in the file, this version always dims softly: OK writes it on");
    // The colours are read back from the grid, because the grid's values are what saveColors()
    // writes.
    const OhovizGrid *grid = ui->ohovizGrid;
    if (grid->partitionColor() != screen->getPartitionColor() || grid->textColor() != screen->getTextColor()
        || grid->backgroundColor() != screen->getBgColor())
        notes << tr("Screen colours: the file holds others: OK writes the colours shown");
    for (int i = 0; i < grid->tiles().size(); ++i) {
        const QStringList changes = tileChanges(i);
        if (!changes.isEmpty())
            notes << tr("Button %1: OK writes %2").arg(i + 1).arg(changes.join(QStringLiteral(", ")));
    }
    OpeningNotes::show(this, ui->buttonBox, notes);
}

// Names what saveTiles() would change in the record of one button, using the same expressions for
// kind, long push and linked IO. A missing tile or output gives an empty list, and a missing
// output is skipped by the save as well.
QStringList OhovizDialog::tileChanges(int index) const
{
    QStringList changes;
    const OhovizTile *tile = ui->ohovizGrid->tiles().value(index);
    const auto *output = dynamic_cast<const QHovizOutIo *>(m_hovizModule->getOutputIo(index));
    if (!tile || !output)
        return changes;
    // An inactive tile compares as kind 0, since that is what the save stores for a button the
    // layout hides.
    const int kind = tile->isActive() ? tile->imageType() : 0;
    if (kind != output->getHovizOutType())
        changes << (tile->isActive() ? tr("the kind shown") : tr("no kind (the layout hides the button)"));
    // a picture not set is written as the default one of the layout
    if (tile->imageOnId() == 0 || tile->imageOffId() == 0 || tile->imageOnId() != output->getDbImageId1()
        || tile->imageOffId() != output->getDbImageId2())
        changes << tr("the pictures shown");
    if (const QParamHoVizOut *param = output->getTileParam()) {
        if (tile->isNameDisplayed() != param->isNameDisplayed())
            changes << tr("the name shown");
        if (tile->isValueDisplayed() != param->isValueDisplayed())
            changes << tr("the value shown");
        if (tile->isTransparent() != param->isTransparent())
            changes << tr("the transparency shown");
        if (tile->textAlignment() != param->getTextAlignment())
            changes << tr("the text alignment shown");
        if (tile->textSize() != param->getTextSize())
            changes << tr("the text size shown");
    }
    if (const QInputIo *input = inputOfTile(tile)) {
        if ((tile->isLongPush() || isLongPushForced(tile)) != input->isLongPushSelected())
            changes << tr("the long push shown");
    }
    // Compares the IO that would be stored: a plain button keeps none, so a link left in its
    // record counts as a change.
    if ((keepsOutput(tile->imageType()) ? tile->output() : nullptr) != output->getLinkedIo())
        changes << tr("the IO shown");
    return changes;
}

// Tile i takes its values from the module's output i; a tile whose output is missing keeps what it
// was made with.
void OhovizDialog::loadTiles()
{
    // The record may mark a missing picture as 0xFFFFFFFF, while the tiles use 0 for it. Both end
    // up as the default picture when saved.
    const auto unset = [](quint32 id) { return id == 0xFFFFFFFF ? 0u : id; };
    for (int i = 0; i < ui->ohovizGrid->tiles().size(); ++i) {
        OhovizTile *tile = ui->ohovizGrid->tiles().at(i);
        auto *output = dynamic_cast<QHovizOutIo *>(m_hovizModule->getOutputIo(i));
        if (!output)
            continue;
        tile->setImageOnId(unset(output->getDbImageId1()));
        tile->setImageOffId(unset(output->getDbImageId2()));
        if (const QParamHoVizOut *param = output->getTileParam()) {
            tile->setTransparent(param->isTransparent());
            tile->setNameDisplayed(param->isNameDisplayed());
            tile->setValueDisplayed(param->isValueDisplayed());
            tile->setTextAlignment(param->getTextAlignment());
            tile->setTextSize(param->getTextSize());
        }
        tile->setText(output->getName());
        if (const QInputIo *input = inputOfTile(tile))
            tile->setLongPush(input->isLongPushSelected());
        tile->setOutput(output->getLinkedIo());
        const int kind = output->getHovizOutType();
        // Kind 0 means a hidden button. The tile is held as an inactive plain button, so it has a
        // kind to show if a larger layout brings it back; saveTiles() writes 0 again while it is
        // inactive.
        tile->setImageType(kind == 0 ? kButton : kind);
        tile->setActive(kind != 0);
    }
}

void OhovizDialog::loadModuleInfo()
{
    ui->editName->setText(m_hovizModule->getName());
    ui->editType->setText(m_hovizModule->getReferenceName());
    ui->editVersion->setText(m_hovizModule->getVersionInString());
    ui->editAddress->setText(m_hovizModule->getAddressInString(false));
}

void OhovizDialog::loadGridAndPushHandling()
{
    selectData(ui->cbGridSize, m_hovizModule->getTileLayout());
    // A TypeOhoviz01 module below major version 67, or with no known version, has the option
    // locked and off.
    const bool gated = m_hovizModule->getModuleType() == QBaseModuleDefs::TypeOhoviz01 && majorVersion(m_hovizModule) < 67;
    if (gated) {
        ui->cbPushHandling->setChecked(false);
        ui->cbPushHandling->setEnabled(false);
    } else {
        ui->cbPushHandling->setChecked(m_hovizModule->getScreenParam()->isPushInScreensaver());
    }
}

void OhovizDialog::loadBacklight()
{
    const QParamBacklightHoviz *backlight = m_hovizModule->getScreenParam()->getBacklightParam();
    ui->sbActive->setValue(backlight->getDayOnIntensity());
    ui->sbDisabledPerc->setValue(backlight->getDisabledIntensity());
    ui->sbDisabledSec->setValue(backlight->getDisabledDelay());
    ui->sbScreensaverPerc->setValue(backlight->getScreensaverIntensity());
    // A delay other than 0 can switch a "None" in the type box to the analogical clock through
    // changeBacklightingScreensaverSec(). loadScreensaver() runs later and puts the stored type
    // back.
    ui->sbScreensaverSec->setValue(backlight->getScreensaverDelay());
    const int mode = int(backlight->getNightIntensityMode());
    selectData(ui->cbBacklightingMode, mode);
    // Set here as well as in changeBacklightingMode(), because selecting the mode already shown
    // emits no signal and the slot would not run.
    ui->sbBacklightingPerc->setEnabled(mode != 0);
    ui->sbBacklightingPerc->setValue(backlight->getNightOnIntensity());
    ui->sbTimeFrom->setTime(backlight->getNightBeginTime());
    ui->sbTimeTo->setTime(backlight->getNightEndTime());
    ui->sbTimeFrom->setEnabled(mode == 2);
    ui->sbTimeTo->setEnabled(mode == 2);
    // A TypeOjemvot02 module below major version 10, or with no known version, has soft dimming
    // locked and on.
    const bool gated = m_hovizModule->getModuleType() == QBaseModuleDefs::TypeOjemvot02 && majorVersion(m_hovizModule) < 10;
    if (gated) {
        ui->cbSoftDim->setChecked(true);
        ui->cbSoftDim->setEnabled(false);
    } else {
        ui->cbSoftDim->setChecked(m_hovizModule->getScreenParam()->isSoftDimming());
    }
}

void OhovizDialog::loadScreensaver()
{
    const QParamBacklightHoviz *backlight = m_hovizModule->getScreenParam()->getBacklightParam();
    // the record keeps "no screensaver" as 0, the list as its own value
    int type = int(backlight->getScreensaverType());
    if (type == int(QParamBacklightHoviz::NoScreensaver))
        type = kScreensaverNone;
    // A stored type this module is not offered is shown as the analogical clock, which OK then
    // writes; sayOpeningChanges() announces it.
    if (ui->cbScreenSaverType->findData(type) < 0)
        type = int(QParamBacklightHoviz::AnalogClock);
    // If the box changes, changeScreensaverType() runs and gives a screensaver stored with delay 0
    // a delay of 60. loadModel() then notes this in m_delayRaised.
    selectData(ui->cbScreenSaverType, type);
    m_screensaverImageId = quint32(backlight->getScreensaverImageId());
    // Follows the selection of the type, because the slot started by that selection disables both
    // widgets for any type but the personalised one.
    if (m_screensaverImageId != 0) {
        ui->lblScreensaverPerso->setEnabled(true);
        updateScreensaverPreview();
        ui->btnScreensaverPerso->setEnabled(true);
    }
}

void OhovizDialog::loadColors()
{
    const QParamHoViz *screen = m_hovizModule->getScreenParam();
    OhovizGrid *grid = ui->ohovizGrid;
    grid->setPartitionColor(screen->getPartitionColor());
    grid->setTextColor(screen->getTextColor());
    grid->setBackgroundColor(screen->getBgColor());
    setColorSwatch(ui->framePartitionColor, grid->partitionColor());
    setColorSwatch(ui->frameTextColor, grid->textColor());
    setColorSwatch(ui->frameBgColor, grid->backgroundColor());
}

// The rule holds red, green and blue alone, so an alpha value would not show in the swatch.
void OhovizDialog::setColorSwatch(QWidget *widget, const QColor &color)
{
    widget->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3);")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
}

// False when the tile has no input. saveTiles() asks the input the same question, so a forced long
// push is stored even for a tile that was never shown.
bool OhovizDialog::isLongPushForced(const OhovizTile *tile) const
{
    const QInputIo *input = inputOfTile(tile);
    return input && input->hasOtherLinkOfKind8(nullptr);
}

// Long push as the tile holds it, or checked and locked while a link of the
// input needs it.
void OhovizDialog::showTileFlags(OhovizTile *tile)
{
    // The tile is corrected first and the box follows it, so the two agree before the box is
    // locked.
    const bool forced = isLongPushForced(tile);
    if (forced)
        tile->setLongPush(true);
    ui->cbLongPush->setChecked(tile->isLongPush());
    ui->cbLongPush->setEnabled(!forced);
    ui->cbLongPush->setToolTip(forced ? tr("Long push selection is forced due to a link") : QString());
    ui->cbDisplayName->setChecked(tile->isNameDisplayed());
    ui->cbDisplayValue->setChecked(tile->isValueDisplayed());
}

// The kind is locked while the tile's input carries a link; a tile without an input stays free to
// change.
void OhovizDialog::updateFunctionEnabled(OhovizTile *tile)
{
    const QBaseIo *input = m_hovizModule->getIo(tile->index());
    ui->cbImageType->setEnabled(!input || input->getNumberOfLink() == 0);
}

// Shows a tile in the boxes and locks what its kind does not use. The boxes' change slots write to
// the grid's current tile, so the tile passed here has to be that one, or its values would land in
// another tile. A null tile disables the settings.
void OhovizDialog::loadTileSettings(OhovizTile *tile)
{
    if (!tile) {
        ui->gbImageType->setEnabled(false);
        ui->gbImageSettings->setEnabled(false);
        ui->gbImageSelection->setEnabled(false);
        ui->cbOutputs->setEnabled(false);
        ui->cbImageType->setEnabled(true);
        return;
    }
    ui->gbImageType->setEnabled(true);
    // For an offered kind that differs from the one shown, this runs changeImageType(), which
    // calls this method again for the same tile. The inner call finds the box already right and
    // goes no deeper.
    selectData(ui->cbImageType, tile->imageType());
    ui->cbImageType->setEnabled(true);
    const int kind = tile->imageType();
    if (kind == kButton) {
        ui->gbImageSelection->setEnabled(true);
        ui->gbImageSettings->setEnabled(true);
        ui->cbOutputs->setEnabled(false);
        updateFunctionEnabled(tile);
        ui->editTileText->setText(tile->text());
        showTileFlags(tile);
        ui->cbTransparency->setChecked(tile->isTransparent());
        selectData(ui->cbTextAlignment, tile->textAlignment());
        selectData(ui->cbTextSize, tile->textSize());
        showTextSizeKept(tile);
        updateImagePreviews(tile);
    } else if (choosesOutput(kind) || kind == kClock) {
        // Showing a tile of these kinds already changes it: a clock is set to middle-center (0x11)
        // and medium (2), a menu keeps its alignment and is set to small (1). The values are saved
        // with the tile even if no box is touched.
        if (kind == kClock) {
            tile->setTextAlignment(0x11);
            tile->setTextSize(2);
            selectData(ui->cbTextAlignment, 0x11);
        } else {
            tile->setTextSize(1);
        }
        selectData(ui->cbTextSize, tile->textSize());
        ui->gbImageSelection->setEnabled(false);
        ui->gbImageSettings->setEnabled(false);
        ui->cbOutputs->setEnabled(kind != kClock);
        // Comes before showTileFlags(), which copies the flags into the boxes and turns long push
        // on again if a link forces it.
        tile->setLongPush(false);
        tile->setNameDisplayed(false);
        tile->setValueDisplayed(true);
        showTileFlags(tile);
        if (kind != kClock)
            fillComboBoxOutputs(tile);
    } else {
        ui->gbImageSelection->setEnabled(false);
        ui->gbImageSettings->setEnabled(false);
        ui->cbOutputs->setEnabled(false);
    }
}

// Rebuilds the list for the tile's kind, selects the row of the tile's output, and then stores the
// selected row back into the tile.
void OhovizDialog::fillComboBoxOutputs(OhovizTile *tile)
{
    const QList<QBaseIo *> candidates = outputCandidates(tile->imageType());
    // The first entry added to an empty box becomes current by itself. Unblocked, that would run
    // changeTileOutput() and replace the tile's output before the loop has compared it with the
    // candidates.
    ui->cbOutputs->blockSignals(true);
    ui->cbOutputs->clear();
    for (QBaseIo *io : candidates) {
        const QString text = tile->imageType() == 10 && io->getParentModule()
                                 ? io->getParentModule()->getModuleDescription(false, false)
                                 : io->getIoText(false, false, false);
        ui->cbOutputs->addItem(text);
        // A tile with an output selects that one. A temperature menu without one selects an IO of
        // the edited module itself.
        if (tile->output() ? tile->output() == io
                           : tile->imageType() == kTemperatureMenu && io->getParentModule() == m_hovizModule)
            ui->cbOutputs->setCurrentIndex(ui->cbOutputs->count() - 1);
        qDebug() << "index" << ui->cbOutputs->currentIndex();
    }
    if (ui->cbOutputs->currentIndex() < 0) {
        ui->cbOutputs->blockSignals(false);
        ui->cbOutputs->setCurrentIndex(0);
    }
    // Called directly because the signals were blocked. When nothing matched, row 0 is current
    // from the first addItem(), so the tile takes the first candidate; without candidates the
    // index is -1 and the tile's output is cleared.
    changeTileOutput(ui->cbOutputs->currentIndex());
    ui->cbOutputs->blockSignals(false);
}

void OhovizDialog::changeTileOutput(int index)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    if (index < 0) {
        tile->setOutput(nullptr);
        return;
    }
    // value() gives null for a row past the end, so the tile then has no output.
    if (choosesOutput(tile->imageType()))
        tile->setOutput(outputCandidates(tile->imageType()).value(index));
}

void OhovizDialog::changeTileText(const QString &text)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    tile->setText(text);
    ui->ohovizGrid->redraw();
}

void OhovizDialog::changeTileDisplayValue(int state)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    // A partially checked box leaves the tile as it is, as in the other check box slots below.
    if (state == Qt::Unchecked || state == Qt::Checked)
        tile->setValueDisplayed(state != Qt::Unchecked);
    ui->ohovizGrid->redraw();
}

void OhovizDialog::changeTileDisplayName(int state)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    if (state == Qt::Unchecked || state == Qt::Checked)
        tile->setNameDisplayed(state != Qt::Unchecked);
    ui->ohovizGrid->redraw();
}

void OhovizDialog::changeTileTextAlignment(int)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    tile->setTextAlignment(currentValue(ui->cbTextAlignment));
    ui->ohovizGrid->redraw();
}

void OhovizDialog::changeTileTextSize(int)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    tile->setTextSize(currentValue(ui->cbTextSize));
    // Runs after the tile has taken the new size, since the mark shows the size read from the
    // tile.
    showTextSizeKept(tile);
    ui->ohovizGrid->redraw();
}

// A text size the list does not offer (0, from another writer) shows no
// entry: the list is painted as holding it, which OK keeps until a size is
// chosen.
void OhovizDialog::showTextSizeKept(const OhovizTile *tile)
{
    Untouched::Edits::showKept(ui->cbTextSize, ui->cbTextSize->currentIndex() < 0,
                               QString::number(tile->textSize()));
}

void OhovizDialog::changeTileLongPush(int state)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    if (state == Qt::Unchecked || state == Qt::Checked)
        tile->setLongPush(state != Qt::Unchecked);
}

void OhovizDialog::changeTileTransparency(int state)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    if (state == Qt::Unchecked || state == Qt::Checked)
        tile->setTransparent(state != Qt::Unchecked);
    ui->ohovizGrid->redraw();
}

// The kind goes into the tile first: loadTileSettings() reads it from there and applies the fixed
// values of a clock or menu before the grid is redrawn.
void OhovizDialog::changeImageType(int)
{
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    tile->setImageType(currentValue(ui->cbImageType));
    loadTileSettings(tile);
    ui->ohovizGrid->redraw();
}

// The new size is set before the pictures are checked against it. The first visible tile is then
// selected, because the tile edited so far may be one the new layout hides.
void OhovizDialog::changeGridSize(int)
{
    OhovizGrid *grid = ui->ohovizGrid;
    grid->setGridSize(currentGridSize());
    grid->checkTileImageSizes();
    if (!grid->visibleTiles().isEmpty())
        grid->visibleTiles().first()->select();
}

void OhovizDialog::changeBacklightingMode(int)
{
    const int mode = currentValue(ui->cbBacklightingMode);
    ui->sbBacklightingPerc->setEnabled(mode == 1 || mode == 2);
    ui->sbTimeFrom->setEnabled(mode == 2);
    ui->sbTimeTo->setEnabled(mode == 2);
}

// Works as a pair with changeBacklightingScreensaverSec(): a screensaver with delay 0 gets 60
// seconds here, and a delay without a screensaver gets the analogical clock there. Setting 60 runs
// the other slot, which finds a type other than "None" and stops, so the two do not loop. Choosing
// "None" leaves the delay as it is.
void OhovizDialog::changeScreensaverType(int)
{
    const int type = currentValue(ui->cbScreenSaverType);
    const bool personalised = type == int(QParamBacklightHoviz::Personalized);
    ui->lblScreensaverPerso->setEnabled(personalised);
    ui->btnScreensaverPerso->setEnabled(personalised);
    if (type != kScreensaverNone && ui->sbScreensaverSec->value() == 0)
        ui->sbScreensaverSec->setValue(60);
}

// Raising the delay from 0 to 5 while the type is "None" selects the analogical clock;
// changeScreensaverType() then finds a delay other than 0 and keeps the 5.
void OhovizDialog::changeBacklightingScreensaverSec(int seconds)
{
    if (seconds != 0 && currentValue(ui->cbScreenSaverType) == kScreensaverNone)
        selectData(ui->cbScreenSaverType, int(QParamBacklightHoviz::AnalogClock));
}

void OhovizDialog::updateImagePreviews(OhovizTile *tile)
{
    ui->lblImageOn->setPixmap(ImageOnOffDialog::scaledInto(OhovizTile::imagePixmap(tile->imageOnId(), true), 48));
    ui->lblImageOff->setPixmap(ImageOnOffDialog::scaledInto(OhovizTile::imagePixmap(tile->imageOffId(), false), 48));
}

void OhovizDialog::displayImageOnOffDialog(OhovizTile *tile)
{
    ImageOnOffDialog picker(tile->imageOnId(), tile->imageOffId(), currentGridSize(), this);
    runImagePicker(picker, tile);
}

// Loads the picker's lists before it opens. A cancelled picker leaves the tile alone. An id of 0
// is taken over like any other and becomes the default picture when saved.
void OhovizDialog::runImagePicker(ImageOnOffDialog &picker, OhovizTile *tile)
{
    picker.loadImages();
    if (picker.exec() != QDialog::Accepted)
        return;
    tile->setImageOnId(picker.imageOnId());
    tile->setImageOffId(picker.imageOffId());
    updateImagePreviews(tile);
    ui->ohovizGrid->redraw();
}

void OhovizDialog::displayImageOnOffContextMenu(const QPoint &position)
{
    // One slot serves both labels, so the sender tells which picture the menu is for; a call from
    // elsewhere is ignored.
    auto *label = qobject_cast<QLabel *>(sender());
    if (!label || (label != ui->lblImageOn && label != ui->lblImageOff))
        return;
    QMenu menu(this);
    QAction *change = menu.addAction(tr("Change image"));
    QAction *reset = menu.addAction(tr("Default picture"));
    QAction *chosen = menu.exec(label->mapToGlobal(position));
    OhovizTile *tile = ui->ohovizGrid->currentTile();
    if (!tile)
        return;
    // A menu closed without a choice returns null, which matches neither action, so nothing
    // changes.
    if (chosen == change) {
        displayImageOnOffDialog(tile);
    } else if (chosen == reset) {
        // 0 stands for "no picture chosen": saveTiles() replaces it with the id of the default
        // picture for the layout.
        if (label == ui->lblImageOn)
            tile->setImageOnId(0);
        else
            tile->setImageOffId(0);
        updateImagePreviews(tile);
        if (label == ui->lblImageOff)
            ui->ohovizGrid->redraw();
    }
}

// Uses the picker in click mode, where the choice is in imageOnId(). An id of 0 is not taken over,
// so this path can replace the stored picture but not remove it.
void OhovizDialog::displayScreensaverSelectionDialog()
{
    ImageOnOffDialog picker(m_screensaverImageId, OhovizDimensions::Screensaver, this);
    picker.loadImages();
    if (picker.exec() != QDialog::Accepted || picker.imageOnId() == 0)
        return;
    m_screensaverImageId = picker.imageOnId();
    updateScreensaverPreview();
}

void OhovizDialog::updateScreensaverPreview()
{
    ui->lblScreensaverPerso->setPixmap(
        ImageOnOffDialog::scaledInto(OhovizTile::imagePixmap(m_screensaverImageId, true), 48));
}

// The grid holds the three colours while the form is open, and saveColors() reads them from there.
// An invalid colour means the colour dialog was cancelled.
void OhovizDialog::modifyColor(ColorRole role)
{
    OhovizGrid *grid = ui->ohovizGrid;
    const QColor current = role == ColorRole::Partition ? grid->partitionColor()
                           : role == ColorRole::Text    ? grid->textColor()
                                                        : grid->backgroundColor();
    const QColor chosen = QColorDialog::getColor(current, this);
    if (!chosen.isValid())
        return;
    if (role == ColorRole::Partition) {
        grid->setPartitionColor(chosen);
        setColorSwatch(ui->framePartitionColor, chosen);
    } else if (role == ColorRole::Text) {
        grid->setTextColor(chosen);
        setColorSwatch(ui->frameTextColor, chosen);
    } else {
        grid->setBackgroundColor(chosen);
        setColorSwatch(ui->frameBgColor, chosen);
    }
    grid->redraw();
}

void OhovizDialog::modifyPartitionColor()
{
    modifyColor(ColorRole::Partition);
}

void OhovizDialog::modifyTextColor()
{
    modifyColor(ColorRole::Text);
}

void OhovizDialog::modifyBgColor()
{
    modifyColor(ColorRole::Background);
}

// A save that is refused, for instance over a menu without an output, leaves the dialog open so
// that the user can correct it.
void OhovizDialog::accept()
{
    if (saveToOif())
        QDialog::accept();
}

// accept() and reject() both end in done(), so one test here covers OK, Cancel and the window's
// close button. While hold() returns true the dialog stays open.
void OhovizDialog::done(int result)
{
    // the font tasks go with the dialog: an erase or a write cut short
    // leaves the screen with part of its font
    if (!m_fontHold.hold(result))
        QDialog::done(result);
}

// The pointer test covers a form whose font checker was not made.
bool OhovizDialog::fontTaskRuns() const
{
    return m_fontChecker && m_fontChecker->isBusy();
}

// Does nothing unless a close is waiting. The signal is queued, so when a write has started its
// check, fontTaskRuns() already sees it and the close waits for the next end signal.
void OhovizDialog::fontTaskEnded()
{
    if (!m_fontHold.ending() || fontTaskRuns())
        return;
    // the installer no longer sees the checker's status line
    const QString error = m_fontChecker->lastError();
    if (!error.isEmpty())
        ParamFormPrompts::current().warning(this, tr("Font"), error);
    m_fontHold.endIfDone();
}

// Returns the index, from 0, of the first tile whose menu lacks its output, or -1 when there is
// none. Inactive tiles are tested too. A temperature menu passes without an output, as
// needsOutput() leaves it out.
int OhovizDialog::checkSpecialMenus() const
{
    const QList<OhovizTile *> &tiles = ui->ohovizGrid->tiles();
    for (int i = 0; i < tiles.size(); ++i) {
        if (needsOutput(tiles[i]->imageType()) && !tiles[i]->output())
            return i;
    }
    return -1;
}

// The check for missing outputs comes before the first write, so a refused save leaves the module
// as it was. The settings and tiles are stored next, because createHoVizImageList() derives the
// picture list from the module's tiles; the screen layout is rebuilt last, from the finished
// record.
bool OhovizDialog::saveToOif()
{
    if (!m_usable)
        return false;
    OifDbImagesManager images;
    MySendHovizImageManager imageSet(&images);
    const int missing = checkSpecialMenus();
    if (missing >= 0) {
        ParamFormPrompts::current().critical(this, tr("Please select an output."),
                                             tr("No output selected for special menu on button %1").arg(missing + 1));
        return false;
    }
    saveModuleName();
    savePushHandling();
    saveBacklight();
    saveScreensaver();
    saveColors();
    saveTiles();
    imageSet.createHoVizImageList(m_hovizModule);
    m_hovizModule->rebuildScreenLayout();
    return true;
}

void OhovizDialog::saveModuleName()
{
    m_hovizModule->setName(ui->editName->text());
}

void OhovizDialog::savePushHandling()
{
    m_hovizModule->getScreenParam()->setPushInScreensaver(ui->cbPushHandling->isChecked());
}

void OhovizDialog::saveBacklight()
{
    // keep() gets both the stored and the shown value, so a stored level that its box cannot show
    // survives an OK as long as the box is not edited.
    QParamBacklightHoviz *backlight = m_hovizModule->getScreenParam()->getBacklightParam();
    backlight->setDayOnIntensity(m_edits.keep(ui->sbActive, backlight->getDayOnIntensity(), quint8(ui->sbActive->value())));
    backlight->setDisabledIntensity(
        m_edits.keep(ui->sbDisabledPerc, backlight->getDisabledIntensity(), quint8(ui->sbDisabledPerc->value())));
    backlight->setDisabledDelay(
        m_edits.keep(ui->sbDisabledSec, backlight->getDisabledDelay(), quint16(ui->sbDisabledSec->value())));
    backlight->setScreensaverIntensity(m_edits.keep(ui->sbScreensaverPerc, backlight->getScreensaverIntensity(),
                                                    quint8(ui->sbScreensaverPerc->value())));
    // A delay raised while loading goes around keep(): the user did not edit the box, so keep()
    // would bring back the stored 0.
    backlight->setScreensaverDelay(m_delayRaised ? quint16(ui->sbScreensaverSec->value())
                                                 : m_edits.keep(ui->sbScreensaverSec, backlight->getScreensaverDelay(),
                                                                quint16(ui->sbScreensaverSec->value())));
    const int mode = currentValue(ui->cbBacklightingMode);
    backlight->setNightIntensityMode(QParamBacklight::NightIntensityMode(mode));
    // a night value the mode does not use is disabled in the form and stays
    // as stored, ready for when the installer switches the mode back on
    if (mode != 0)
        backlight->setNightOnIntensity(
            m_edits.keep(ui->sbBacklightingPerc, backlight->getNightOnIntensity(), quint8(ui->sbBacklightingPerc->value())));
    if (mode == 2) {
        // m_touched gets the stored and the shown time, in that order, to settle which one is
        // written.
        backlight->setNightBeginTime(m_touched.time(backlight->getNightBeginTime(), ui->sbTimeFrom->time()));
        backlight->setNightEndTime(m_touched.time(backlight->getNightEndTime(), ui->sbTimeTo->time()));
    }
    m_hovizModule->getScreenParam()->setSoftDimming(ui->cbSoftDim->isChecked());
}

void OhovizDialog::saveScreensaver()
{
    QParamBacklightHoviz *backlight = m_hovizModule->getScreenParam()->getBacklightParam();
    const int type = currentValue(ui->cbScreenSaverType);
    const QParamBacklightHoviz::ScreensaverType chosen =
        type == kScreensaverNone ? QParamBacklightHoviz::NoScreensaver : QParamBacklightHoviz::ScreensaverType(type);
    // the data bytes of a kept screensaver stay as stored
    QList<quint8> data;
    // Has to come before setScreensaverType(), which replaces the stored type this compares with.
    // For a changed type the list stays empty, so the old type's bytes are dropped.
    if (chosen == backlight->getScreensaverType())
        data = backlight->getScreensaverData();
    backlight->setScreensaverType(chosen);
    // The temperature screensaver has its data rebuilt on each save from the 16-bit value of
    // getOv2Offset(), high byte first: 0x0123 gives 0x01, 0x23.
    if (type == int(QParamBacklightHoviz::Temperature)) {
        data.clear();
        const quint16 record = m_hovizModule->getOv2Offset();
        data << quint8(record >> 8) << quint8(record & 0xFF);
    }
    backlight->setScreensaverData(data);
    backlight->setScreensaverImageId(int(m_screensaverImageId));
}

void OhovizDialog::saveColors()
{
    QParamHoViz *screen = m_hovizModule->getScreenParam();
    screen->setPartitionColor(ui->ohovizGrid->partitionColor());
    screen->setTextColor(ui->ohovizGrid->textColor());
    screen->setBgColor(ui->ohovizGrid->backgroundColor());
}

// Writes each tile into the module's output of the same index, hidden tiles included, so a button
// the layout leaves out keeps its texts and pictures. A missing output is skipped together with
// its input.
void OhovizDialog::saveTiles()
{
    OifDbImagesManager images;
    const bool flat = ui->ohovizGrid->isFlatImages();
    // Stays 0 when the grid's size has no filter of its own, because filterOfGridSize() then
    // leaves it alone.
    ImageFiltersPK filter = ImageFiltersPK(0);
    ImagesListWidget::filterOfGridSize(ui->ohovizGrid->gridSize(), &filter);
    // A chosen id is stored as it is. An id of 0 is replaced by that of a default picture, looked
    // up by its file name and the layout's filter; flat images have default names of their own.
    const auto picture = [&](quint32 id, bool on) {
        if (id != 0)
            return id;
        const QString name = flat ? (on ? QStringLiteral("bulb_on.png") : QStringLiteral("bulb_off.png"))
                                  : (on ? QStringLiteral("0_hoviz_default_on.bmp")
                                        : QStringLiteral("0_hoviz_default_off.bmp"));
        return images.selectOjemvotImageIndex(name, filter);
    };
    const QList<OhovizTile *> &tiles = ui->ohovizGrid->tiles();
    for (int i = 0; i < tiles.size(); ++i) {
        const OhovizTile *tile = tiles[i];
        auto *output = dynamic_cast<QHovizOutIo *>(m_hovizModule->getOutputIo(i));
        if (!output)
            continue;
        output->setHovizOutType(tile->imageType());
        output->setDbImageId1(picture(tile->imageOnId(), true));
        output->setDbImageId2(picture(tile->imageOffId(), false));
        if (QParamHoVizOut *param = output->getTileParam()) {
            param->setTransparent(tile->isTransparent());
            param->setNameDisplayed(tile->isNameDisplayed());
            param->setValueDisplayed(tile->isValueDisplayed());
            param->setTextAlignment(tile->textAlignment());
            param->setTextSize(tile->textSize());
        }
        output->setName(tile->text());
        if (QInputIo *input = inputOfTile(tile)) {
            // a link that needs long push keeps it whatever the tile shows
            KeyRows::storeLongPush(input, tile->isLongPush() || input->hasOtherLinkOfKind8(nullptr));
        }
        // This value is the one that stays, replacing the kind set at the top of the loop: an
        // inactive tile is stored as kind 0, which loadTiles() reads back as a hidden button.
        output->setHovizOutType(tile->isActive() ? tile->imageType() : 0);
        // A plain button or a clock stores no IO, so an output left in the tile from an earlier
        // menu choice is not written.
        output->setLinkedIo(keepsOutput(tile->imageType()) ? tile->output() : nullptr);
    }
}
