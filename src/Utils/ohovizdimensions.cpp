/*
 * Turns a layout into pixel geometry. The constructor derives tile size, margins and spacings once
 * from the layout, and tilePositions then walks the tiles row by row with them. The static
 * functions answer from the same size table, which is indexed by the GridSize value.
 */
#include "ohovizdimensions.h"

namespace {

// The order must follow GridSize, 0 to 4; Undefined (6) lies outside and gets 0 x 0 from tileSize.
const QSize kTileSizes[] = {QSize(318, 238), QSize(158, 238), QSize(158, 118), QSize(104, 118), QSize(320, 240)};
constexpr int kSizeCount = int(sizeof(kTileSizes) / sizeof(kTileSizes[0]));

} // namespace

QSize OhovizDimensions::tileSize(int gridSize)
{
    if (gridSize < 0 || gridSize >= kSizeCount)
        return QSize(0, 0);
    return kTileSizes[gridSize];
}

QSize OhovizDimensions::colourTileSize(int gridSize)
{
    return tileSize(gridSize);
}

bool OhovizDimensions::fitsTile(int gridSize, int width, int height)
{
    const QSize tile = tileSize(gridSize);
    return width <= tile.width() && height <= tile.height();
}

OhovizDimensions::GridSize OhovizDimensions::gridSizeOfImage(int width, int height)
{
    // The search ends at B6, so a 320 x 240 image gives Undefined and not Screensaver.
    for (int size = B1; size <= B6; ++size) {
        if (kTileSizes[size] == QSize(width, height))
            return GridSize(size);
    }
    return Undefined;
}

OhovizDimensions::OhovizDimensions(GridSize size, bool colourScreen)
    : m_size(size)
{
    const QSize tile = colourScreen ? colourTileSize(size) : tileSize(size);
    m_tileWidth = tile.width();
    m_tileHeight = tile.height();
    m_margin = (size == B6 || size == Screensaver) ? 2 : 1;
    m_extraRowSpacing = (size == B4 || size == B6) ? 1 : 0;
    m_extraColumnSpacing = (size == B2 || size == B4) ? 1 : 0;
    m_rows = (size == B1 || size == B2) ? 1 : 2;
    m_columns = size == B1 ? 1 : (size == B2 || size == B4) ? 2 : 3;
}

bool OhovizDimensions::isFirstRow(int index) const
{
    switch (m_size) {
    case B1:
        return index == 0;
    case B2:
    case B4:
        return index == 0 || index == 1;
    case B6:
        return index >= 0 && index <= 2;
    default:
        return false;
    }
}

QList<QPoint> OhovizDimensions::tilePositions(int count) const
{
    QList<QPoint> positions;
    int x = m_margin;
    // Starting one tile above the screen lets the first row use the same step as the others. For
    // B4, y goes -118 + 118 + 1 = 1, then 1 + 118 + 1 + 1 = 121, while x goes 1, then 1 + 158 + 1
    // + 1 = 161.
    int y = -m_tileHeight;
    for (int i = 0; i < count; ++i) {
        if (!isFirstColumn(i)) {
            x += m_tileWidth + m_margin + m_extraColumnSpacing;
        } else {
            x = m_margin;
            y += m_tileHeight + m_rowSpacing + (isFirstRow(i) ? 0 : m_extraRowSpacing);
        }
        positions.append(QPoint(x, y));
    }
    return positions;
}
