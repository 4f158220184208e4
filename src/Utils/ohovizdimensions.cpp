#include "ohovizdimensions.h"

namespace {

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
    for (int size = B1; size <= B6; ++size) {
        if (kTileSizes[size] == QSize(width, height))
            return GridSize(size);
    }
    return Undefined;
}
