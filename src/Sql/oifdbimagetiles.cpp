#include "oifdbimagetiles.h"

QSize tileImageSize(const int &slot)
{
    static const QSize kSizes[kImageTileCount] = {
        QSize(318, 238), QSize(158, 238), QSize(158, 118), QSize(104, 118), QSize(320, 240)};
    if (slot < 0 || slot >= kImageTileCount)
        return QSize(0, 0);
    return kSizes[slot];
}

bool imageFitsTile(const int &slot, const int &width, const int &height)
{
    const QSize largest = tileImageSize(slot);
    return width <= largest.width() && height <= largest.height();
}
