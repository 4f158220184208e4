#ifndef OHOVIZDIMENSIONS_H
#define OHOVIZDIMENSIONS_H

#include <QSize>

// Layouts of the 320 x 240 screen of the LCD push-button modules and the
// pixel size of their tiles. The values are those of the images database's
// size filters, so they never change.
class OhovizDimensions {
public:
    enum GridSize { B1 = 0, B2 = 1, B4 = 2, B6 = 3, Screensaver = 4, Undefined = 6 };

    static QSize tileSize(int gridSize);
    static QSize colourTileSize(int gridSize);
    static bool fitsTile(int gridSize, int width, int height);
    // The layout whose tile is exactly this size; Undefined for any other.
    static GridSize gridSizeOfImage(int width, int height);
};

#endif // OHOVIZDIMENSIONS_H
