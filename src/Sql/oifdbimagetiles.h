#ifndef OIFDBIMAGETILES_H
#define OIFDBIMAGETILES_H

#include <QSize>

// The image slots of the LCD push-button screen: 0 "B1", 1 "B2", 2 "B4",
// 3 "B6" (one, two, four and six tiles) and 4 "Screensaver" (whole screen).
constexpr int kImageTileCount = 5;

// The largest image a slot takes; 0 x 0 for a number that names no slot.
QSize tileImageSize(const int &slot);
bool imageFitsTile(const int &slot, const int &width, const int &height);

#endif // OIFDBIMAGETILES_H
