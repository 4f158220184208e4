/*
 * Declares the view that owns the tiles and the screen-wide settings they draw with: layout,
 * colours and picture source. Tiles read these settings back through the grid while drawing, so a
 * setting lives here once instead of in each tile. Most setters only store a value, and a redraw
 * has to follow before the user sees it.
 */
#ifndef OHOVIZGRID_H
#define OHOVIZGRID_H

#include <QColor>
#include <QGraphicsView>
#include <QList>

#include "ohovizdimensions.h"

class FlatImageSource;
class OhovizTile;

// Live preview of an LCD push-button screen: six tiles, of which the layout
// shows the first 1, 2, 4 or 6. The scene is rebuilt on every redraw.
class OhovizGrid : public QGraphicsView {
    Q_OBJECT
public:
    explicit OhovizGrid(QWidget *parent = nullptr);
    ~OhovizGrid() override;

    void initialize();
    void setGridSize(const OhovizDimensions::GridSize &size);
    OhovizDimensions::GridSize gridSize() const { return m_gridSize; }
    void redraw();
    void checkTileImageSizes();

    // Includes the tiles the layout hides, so their settings survive a switch to fewer tiles.
    const QList<OhovizTile *> &tiles() const { return m_tiles; }
    const QList<OhovizTile *> &visibleTiles() const { return m_visibleTiles; }
    const OhovizDimensions &dimensions() const { return m_dimensions; }
    OhovizTile *currentTile() const { return m_currentTile; }
    // Stores the pointer only; OhovizTile::select also redraws and emits the signal.
    void setCurrentTile(OhovizTile *tile) { m_currentTile = tile; }
    int indexOfTile(const OhovizTile *tile) const;
    int tileIndexAt(const QPointF &scenePoint) const;
    void clearSelection();
    void resetTileImages();

    QColor partitionColor() const { return m_partitionColor; }
    void setPartitionColor(const QColor &color) { m_partitionColor = color; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    bool isColourScreen() const { return m_colourScreen; }
    // Recomputes the tile positions at once but leaves the redraw to the caller.
    void setColourScreen(const bool &on);
    bool isFlatImages() const { return m_flatImages; }
    // Switching between database and flat pictures resets every tile picture.
    void setFlatImages(const bool &on);
    FlatImageSource *flatImageSource() const { return m_flatImageSource; }
    void setFlatImageSource(FlatImageSource *source) { m_flatImageSource = source; }
    void convertFlatImages();
    void refreshFlatImages();

    static int fontPointSize(int textSize);

signals:
    // The argument is null when the selection was cleared.
    void currentOhovizTileChanged(OhovizTile *tile);
    void ohovizTileDoubleClicked(OhovizTile *tile);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    friend class OhovizTile;
    void updateVisibleTiles();
    void relayout();
    int hitTile(QMouseEvent *event) const;

    // Owned by the grid; the order gives each tile its index.
    QList<OhovizTile *> m_tiles;
    // The first 1, 2, 4 or 6 entries of m_tiles, rebuilt on each layout change.
    QList<OhovizTile *> m_visibleTiles;
    OhovizDimensions::GridSize m_gridSize = OhovizDimensions::B4;
    // Derived from m_gridSize and m_colourScreen by relayout, so changing either needs a relayout.
    OhovizDimensions m_dimensions;
    // Null while nothing is selected.
    OhovizTile *m_currentTile = nullptr;
    QColor m_partitionColor = Qt::green;
    QColor m_textColor = Qt::black;
    QColor m_backgroundColor = Qt::lightGray;
    bool m_colourScreen = false;
    bool m_flatImages = false;
    // Not deleted by the grid. Null is allowed: conversion then does nothing and flat pictures
    // stay empty.
    FlatImageSource *m_flatImageSource = nullptr;
};

#endif // OHOVIZGRID_H
