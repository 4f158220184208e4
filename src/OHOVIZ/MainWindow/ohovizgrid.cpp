/*
 * Keeps the tiles of the preview and turns layout, colours and mouse clicks into a drawn scene.
 * The initialize method comes first, since it makes the scene and the tiles. A layout change marks
 * the leading tiles as active, fits flat pictures to the new size and recomputes the positions,
 * but the screen follows only with the next redraw. Clicks are mapped to scene coordinates,
 * matched against the visible tiles and reported through the two signals.
 */
#include "ohovizgrid.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QSqlQuery>

#include "flatimagesource.h"
#include "ohoviztile.h"
#include "oifdbimagesmanager.h"

namespace {

constexpr int kTileCount = 6;

// Layouts other than B2, B4 and B6 show a single tile.
int tileCountOf(OhovizDimensions::GridSize size)
{
    switch (size) {
    case OhovizDimensions::B2:
        return 2;
    case OhovizDimensions::B4:
        return 4;
    case OhovizDimensions::B6:
        return 6;
    default:
        return 1;
    }
}

} // namespace

OhovizGrid::OhovizGrid(QWidget *parent)
    : QGraphicsView(parent)
{
    // The tile pointer is a signal argument; registering it lets queued connections carry it.
    qRegisterMetaType<OhovizTile *>();
}

OhovizGrid::~OhovizGrid()
{
    // The tiles have no QObject parent, so the grid deletes them here; m_visibleTiles holds the
    // same pointers and must not be deleted as well.
    qDeleteAll(m_tiles);
}

// Call it once: a second call would append another set of tiles to m_tiles.
void OhovizGrid::initialize()
{
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(QBrush(Qt::gray, Qt::SolidPattern));
    const QList<QPoint> positions = OhovizDimensions(m_gridSize, m_colourScreen).tilePositions(kTileCount);
    for (const QPoint &position : positions)
        m_tiles.append(new OhovizTile(this, position));
    setGridSize(m_gridSize);
    m_currentTile = m_tiles.value(0);
}

// The size is stored first because the steps below read it, and relayout needs the visible list
// already rebuilt.
void OhovizGrid::setGridSize(const OhovizDimensions::GridSize &size)
{
    m_gridSize = size;
    updateVisibleTiles();
    if (m_flatImages)
        convertFlatImages();
    relayout();
}

void OhovizGrid::updateVisibleTiles()
{
    m_visibleTiles.clear();
    const int count = tileCountOf(m_gridSize);
    for (int i = 0; i < m_tiles.size(); ++i) {
        m_tiles[i]->setActive(i < count);
        if (i < count)
            m_visibleTiles.append(m_tiles[i]);
    }
}

// Only the visible tiles get new positions; a hidden tile keeps its old one until a layout shows
// it again.
void OhovizGrid::relayout()
{
    m_dimensions = OhovizDimensions(m_gridSize, m_colourScreen);
    const QList<QPoint> positions = m_dimensions.tilePositions(m_visibleTiles.size());
    for (int i = 0; i < m_visibleTiles.size(); ++i)
        m_visibleTiles[i]->setPosition(positions[i]);
}

void OhovizGrid::setColourScreen(const bool &on)
{
    m_colourScreen = on;
    relayout();
}

// Clearing the scene deletes its items, so tiles must not keep pointers to what they drew. The
// partition colour goes in first and shows through wherever no tile covers it.
void OhovizGrid::redraw()
{
    if (!scene())
        return;
    scene()->clear();
    scene()->addRect(-1, -1, 321, 241, QPen(), QBrush(m_partitionColor, Qt::SolidPattern));
    for (OhovizTile *tile : m_visibleTiles)
        tile->draw();
    fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
}

void OhovizGrid::checkTileImageSizes()
{
    OifDbImagesManager images;
    const auto fits = [&](quint32 id) {
        // An id without a database row, such as one already deleted, counts as fitting and is
        // kept.
        QSqlQuery row = images.selectImage(id);
        if (!row.next())
            return true;
        return OhovizDimensions::fitsTile(m_gridSize, row.value(OifDbImagesManager::ColumnWidth).toInt(),
                                          row.value(OifDbImagesManager::ColumnHeight).toInt());
    };
    for (OhovizTile *tile : qAsConst(m_tiles)) {
        if (!tile->isActive())
            continue;
        if (!fits(tile->imageOnId()))
            tile->setImageOnId(0);
        if (!fits(tile->imageOffId()))
            tile->setImageOffId(0);
    }
}

int OhovizGrid::indexOfTile(const OhovizTile *tile) const
{
    return m_tiles.indexOf(const_cast<OhovizTile *>(tile));
}

// Visible tiles are the first ones of m_tiles, so the index holds for both lists. On a shared edge
// the lower index wins.
int OhovizGrid::tileIndexAt(const QPointF &scenePoint) const
{
    for (int i = 0; i < m_visibleTiles.size(); ++i) {
        if (m_visibleTiles[i]->contains(scenePoint))
            return i;
    }
    return -1;
}

void OhovizGrid::clearSelection()
{
    m_currentTile = nullptr;
    redraw();
    emit currentOhovizTileChanged(nullptr);
}

void OhovizGrid::resetTileImages()
{
    for (OhovizTile *tile : qAsConst(m_tiles))
        tile->resetImages();
}

void OhovizGrid::setFlatImages(const bool &on)
{
    if (on == m_flatImages)
        return;
    m_flatImages = on;
    resetTileImages();
}

void OhovizGrid::convertFlatImages()
{
    if (!m_flatImageSource)
        return;
    // Hidden tiles are converted too, so they already match the current layout.
    for (OhovizTile *tile : qAsConst(m_tiles)) {
        tile->setImageOnId(m_flatImageSource->flatImageIdForGridSize(tile->imageOnId(), m_gridSize));
        tile->setImageOffId(m_flatImageSource->flatImageIdForGridSize(tile->imageOffId(), m_gridSize));
    }
}

void OhovizGrid::refreshFlatImages()
{
    if (m_flatImages)
        convertFlatImages();
}

int OhovizGrid::fontPointSize(int textSize)
{
    return textSize == 1 ? 12 : textSize == 2 ? 24 : 42;
}

int OhovizGrid::hitTile(QMouseEvent *event) const
{
    return tileIndexAt(mapToScene(event->pos()));
}

// A press outside the tiles drops the selection; a press on the current tile changes nothing and
// emits no signal.
void OhovizGrid::mousePressEvent(QMouseEvent *event)
{
    const int hit = hitTile(event);
    if (hit < 0) {
        clearSelection();
        return;
    }
    OhovizTile *tile = m_visibleTiles[hit];
    if (tile != m_currentTile)
        tile->select();
}

void OhovizGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int hit = hitTile(event);
    if (hit < 0)
        return;
    // Sets the tile without redraw or selection signal; the press that starts a double click has
    // normally done both through select.
    m_currentTile = m_visibleTiles[hit];
    emit ohovizTileDoubleClicked(m_currentTile);
}
