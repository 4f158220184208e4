#ifndef OHOVIZDIMENSIONS_H
#define OHOVIZDIMENSIONS_H

#include <QList>
#include <QPoint>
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

    // The geometry of one screen in a layout: 1-pixel borders and 2-pixel
    // partition lines, wider columns spacing for six tiles.
    explicit OhovizDimensions(GridSize size = B4, bool colourScreen = false);
    int tileWidth() const { return m_tileWidth; }
    int tileHeight() const { return m_tileHeight; }
    int rowSpacing() const { return m_rowSpacing; }
    int margin() const { return m_margin; }
    int extraRowSpacing() const { return m_extraRowSpacing; }
    int extraColumnSpacing() const { return m_extraColumnSpacing; }
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    bool isFirstColumn(int index) const { return index % m_columns == 0; }
    bool isFirstRow(int index) const;
    // Top-left corners of the first `count` tiles, in tile order.
    QList<QPoint> tilePositions(int count) const;

private:
    GridSize m_size;
    int m_tileWidth;
    int m_tileHeight;
    int m_rowSpacing = 1;
    int m_margin;
    int m_extraRowSpacing;
    int m_extraColumnSpacing;
    int m_rows;
    int m_columns;
};

#endif // OHOVIZDIMENSIONS_H
