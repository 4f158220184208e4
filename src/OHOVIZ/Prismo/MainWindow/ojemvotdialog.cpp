/*
 * Adds a picture collection and a colour theme to the screen editor. Changing the collection
 * selector switches the grid between flat and custom pictures; in flat mode changeTileColor passes
 * the theme's colours to the grid, the swatches and the picture source, then redraws. loadFromOif
 * sets both selectors from the module before the model is loaded, and saveToOif writes them back
 * just before the base class saves. The grid, the previews and the picker share one
 * FlatImageSource, so applying a theme affects them all.
 */
#include "ojemvotdialog.h"

#include <QDebug>

#include "ModuleObj/qjemvot02module.h"
#include "ParamObj/qparamhoviz.h"
#include "imageprismoonoffdialog.h"
#include "ohovizgrid.h"
#include "ohoviztile.h"
#include "ojemvotcolormodel.h"
#include "paramformprompts.h"
#include "ui_ohovizdialog.h"

namespace {

// These values are the item data of the type selector and are cast to and from the module's
// collection type, so they must match its enumeration.
constexpr int kCustom = 0;
constexpr int kFlat = 1;

} // namespace

OjemvotDialog::OjemvotDialog(MyOifManager *oif, QBaseIo *io, MyTreatComPc *treatComPc, QWidget *parent)
    : OhovizDialog(oif, io, treatComPc, parent)
{
    m_colorModel = new OjemvotColorModel(this);
    ui->ohovizGrid->setFlatImageSource(&m_imageSource);
    ui->ohovizGrid->setColourScreen(true);
    ui->ohovizGrid->setFlatImages(true);
    // Row and value differ: Flat is row 0 with value 1, Custom is row 1 with value 0. Go through
    // findData and currentData, not the row number.
    ui->m_cbTileTypes->addItem(QIcon(), tr("Flat"), kFlat);
    ui->m_cbTileTypes->addItem(QIcon(), tr("Custom"), kCustom);
    ui->m_cbTileTypes->setCurrentIndex(ui->m_cbTileTypes->findData(kCustom));
    ui->m_cbTileColors->setModel(m_colorModel);
    ui->m_cbTileColors->setCurrentIndex(0);
    changeTileType();
    ui->m_cbTileColors->setVisible(true);
    ui->m_cbTileTypes->setVisible(true);
    // Connected after the selectors have their first values, so setting them up does not run the
    // slots; changeTileType has been called once by hand instead.
    connect(ui->m_cbTileTypes, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OjemvotDialog::changeTileType);
    connect(ui->m_cbTileColors, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &OjemvotDialog::changeTileColor);
}

OjemvotDialog::~OjemvotDialog() = default;

// Null when there is no module or it is of another type, so callers have to test the result.
QJemvot02Module *OjemvotDialog::jemvotModule() const
{
    return dynamic_cast<QJemvot02Module *>(m_hovizModule);
}

// Expects the dialog to be still hidden, since changeTileType asks for confirmation once isVisible
// is true. The collection is set before the model is loaded, and the watch starts after the
// widgets have been filled.
void OjemvotDialog::loadFromOif()
{
    if (!isUsable())
        return;
    loadCollectionAndTheme();
    loadModel();
    changeTileType();
    selectOpenedTile(false);
    sayOpeningChanges();
    m_touched.watch(this);
}

void OjemvotDialog::loadCollectionAndTheme()
{
    QJemvot02Module *module = jemvotModule();
    if (!module)
        return;
    const int collection = int(module->getCollection());
    // A theme name missing from the list gives -1, and the colour selector then stays where it
    // was.
    const int theme = ui->m_cbTileColors->findText(module->getColorTheme(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->m_cbTileTypes->setCurrentIndex(ui->m_cbTileTypes->findData(collection));
    // Set explicitly, because the selector sends no signal when its index does not change.
    ui->ohovizGrid->setFlatImages(collection == kFlat);
    if (theme >= 0) {
        // A signal here would run changeTileColor with a row number, which takes the partition
        // colour from the theme instead of the module.
        const QSignalBlocker blocker(ui->m_cbTileColors);
        ui->m_cbTileColors->setCurrentIndex(theme);
    }
}

// The argument is ignored and the choice read from the selector, so the constructor and
// loadFromOif can call this directly. The question appears just for a change made while the dialog
// is visible.
void OjemvotDialog::changeTileType(int)
{
    const bool flat = ui->m_cbTileTypes->currentData().toInt() == kFlat;
    if (isVisible()) {
        const QString text = QStringLiteral("<font color=red>")
                             + tr("This operation will reset currently set images (configuration of selected "
                                  "images will be lost) !")
                             + QStringLiteral("</font>") + QStringLiteral("<br>")
                             + tr("Do you really want to continue ?");
        if (ParamFormPrompts::current().askWarning(this, tr("Confirmation"), text,
                                                   QMessageBox::No | QMessageBox::Yes, QMessageBox::No)
            != QMessageBox::Yes) {
            // the grid keeps its mode: so does the selector
            const QSignalBlocker blocker(ui->m_cbTileTypes);
            ui->m_cbTileTypes->setCurrentIndex(m_shownCollectionIndex);
            return;
        }
    }
    // Reached only when the switch goes ahead. If Custom, row 1, is shown and the user picks row 0
    // but answers No, the selector returns to 1.
    m_shownCollectionIndex = ui->m_cbTileTypes->currentIndex();
    OhovizGrid *grid = ui->ohovizGrid;
    ui->m_cbTileColors->setEnabled(flat);
    grid->setFlatImages(flat);
    // In flat mode the theme decides text and background colours, so the controls for them are
    // disabled.
    ui->btnModifyTextColor->setEnabled(!flat);
    ui->btnModifyBgColor->setEnabled(!flat);
    ui->cbTransparency->setEnabled(!flat);
    if (flat) {
        // The -1 asks for the module's own partition colour. changeTileColor also refreshes the
        // previews and redraws, which is why this branch can return early.
        changeTileColor(-1);
        ui->cbTransparency->setChecked(false);
        return;
    }
    OhovizTile *current = grid->currentTile();
    // Default colours and transparency are set just for a switch made by the user; during loading
    // the grid keeps the colours it has.
    if (isVisible()) {
        grid->setBackgroundColor(QColor(QStringLiteral("#4078B7")));
        grid->setTextColor(QColor(QStringLiteral("#ffffff")));
        grid->setPartitionColor(QColor(QStringLiteral("#ffffff")));
        setColorSwatch(ui->frameBgColor, grid->backgroundColor());
        setColorSwatch(ui->frameTextColor, grid->textColor());
        setColorSwatch(ui->framePartitionColor, grid->partitionColor());
        for (OhovizTile *tile : grid->tiles())
            tile->setTransparent(true);
        ui->cbTransparency->setChecked(true);
    }
    if (current)
        updateImagePreviews(current);
    grid->redraw();
}

// The theme is read from the selector; the index matters only when it is -1, which keeps the
// partition colour stored in the module. Any other value gives the partition the theme's
// foreground.
void OjemvotDialog::changeTileColor(int index)
{
    OhovizGrid *grid = ui->ohovizGrid;
    OhovizTile *current = grid->currentTile();
    const QString name = ui->m_cbTileColors->currentText();
    QColor background = m_colorModel->themes().background(name);
    QColor foreground = m_colorModel->themes().foreground(name);
    QColor partition = foreground;
    if (index == -1 && m_hovizModule && m_hovizModule->getScreenParam())
        partition = m_hovizModule->getScreenParam()->getPartitionColor();
    grid->setPartitionColor(partition);
    grid->setTextColor(foreground);
    grid->setBackgroundColor(background);
    qDebug() << "index" << index << "color" << partition.red() << partition.green() << partition.blue();
    setColorSwatch(ui->framePartitionColor, partition);
    setColorSwatch(ui->frameTextColor, foreground);
    setColorSwatch(ui->frameBgColor, background);
    // Must come before the previews and the redraw, which fetch pictures of the current theme.
    m_imageSource.applyTheme(name, background, foreground);
    if (current)
        updateImagePreviews(current);
    grid->redraw();
}

bool OjemvotDialog::saveToOif()
{
    // the collection and theme go in only with everything else
    if (!isUsable() || !specialMenusComplete())
        return OhovizDialog::saveToOif();
    saveCollectionAndTheme();
    return OhovizDialog::saveToOif();
}

void OjemvotDialog::saveCollectionAndTheme()
{
    QJemvot02Module *module = jemvotModule();
    if (!module)
        return;
    module->setCollection(QJemvotCollection::EnumType(ui->m_cbTileTypes->currentData().toInt()));
    // A custom screen has no theme, so a null string replaces any name stored earlier.
    module->setColorTheme(ui->ohovizGrid->isFlatImages() ? ui->m_cbTileColors->currentText() : QString());
}

void OjemvotDialog::updateImagePreviews(OhovizTile *tile)
{
    if (!tile->grid()->isFlatImages()) {
        OhovizDialog::updateImagePreviews(tile);
        return;
    }
    // The previews use the B4 picture whatever the grid size, then scale it to 48.
    ui->lblImageOn->setPixmap(ImageOnOffDialog::scaledInto(
        OhovizTile::flatImagePixmap(&m_imageSource, tile->imageOnId(), true, OhovizDimensions::B4), 48));
    ui->lblImageOff->setPixmap(ImageOnOffDialog::scaledInto(
        OhovizTile::flatImagePixmap(&m_imageSource, tile->imageOffId(), false, OhovizDimensions::B4), 48));
}

void OjemvotDialog::changeGridSize(int index)
{
    OhovizDialog::changeGridSize(index);
}

void OjemvotDialog::displayImageOnOffDialog(OhovizTile *tile)
{
    if (!ui->ohovizGrid->isFlatImages()) {
        OhovizDialog::displayImageOnOffDialog(tile);
        return;
    }
    // Offers pictures of the current grid size. The picker lives on the stack, so runImagePicker
    // must be done with it when it returns.
    ImagePrismoOnOffDialog picker(&m_imageSource, tile->imageOnId(), tile->imageOffId(), currentGridSize(), this);
    runImagePicker(picker, tile);
}
