/*
 * Keeps the settings of one button on the screen preview and declares the drawing functions that
 * turn them into scene items. The setters here just store a value, so a caller that changes a
 * visible tile has to redraw afterwards, as OjemvotDialog does through the grid. Pictures are held
 * as ids, and the static picture functions turn an id into a pixmap. The class declares no
 * destructor, so the grid and the output it points to are not freed with it.
 */
#ifndef OHOVIZTILE_H
#define OHOVIZTILE_H

#include <QFont>
#include <QMetaType>
#include <QPen>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>

#include "ohovizdimensions.h"

class FlatImageSource;
class OhovizGrid;
class QBaseIo;
class QGraphicsPixmapItem;
class QGraphicsTextItem;

// One button of the screen preview: what the module will show on it and
// how to draw it. A plain data object; the grid redraws the scene.
class OhovizTile {
public:
    OhovizTile(OhovizGrid *grid, const QPoint &position);

    OhovizGrid *grid() const { return m_grid; }
    QPoint position() const { return m_position; }
    void setPosition(const QPoint &position) { m_position = position; }

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool isValueDisplayed() const { return m_valueDisplayed; }
    void setValueDisplayed(const bool &on) { m_valueDisplayed = on; }
    bool isNameDisplayed() const { return m_nameDisplayed; }
    void setNameDisplayed(const bool &on) { m_nameDisplayed = on; }
    int textAlignment() const { return m_textAlignment; }
    void setTextAlignment(const int &code) { m_textAlignment = code; }
    int textSize() const { return m_textSize; }
    void setTextSize(const int &size) { m_textSize = size; }
    bool isLongPush() const { return m_longPush; }
    void setLongPush(const bool &on) { m_longPush = on; }
    bool isTransparent() const { return m_transparent; }
    void setTransparent(const bool &on) { m_transparent = on; }
    quint32 imageOnId() const { return m_imageOnId; }
    void setImageOnId(const quint32 &id) { m_imageOnId = id; }
    quint32 imageOffId() const { return m_imageOffId; }
    void setImageOffId(const quint32 &id) { m_imageOffId = id; }
    bool isActive() const { return m_active; }
    void setActive(const bool &on) { m_active = on; }
    void activate() { m_active = true; }
    void deactivate() { m_active = false; }
    int imageType() const { return m_imageType; }
    void setImageType(const int &type) { m_imageType = type; }
    QBaseIo *output() const { return m_output; }
    // Stores the pointer alone: the former output is not deleted, and the new one must stay alive
    // while the tile refers to it.
    void setOutput(QBaseIo *const &io) { m_output = io; }

    // 0 top, 1 middle, 2 bottom / 0 left, 1 centre, 2 right.
    int verticalAlignmentIndex() const;
    int horizontalAlignmentIndex() const;

    int index() const;
    bool isCurrent() const;
    void select();
    void deselect();
    bool contains(const QPointF &point) const;
    void resetImages();

    void draw();
    void drawContent();

    // Id 0 is the module's default picture of that state.
    static QPixmap imagePixmap(const quint32 &imageId, const bool &on);
    // The dialogs pass B4 here for their small on and off previews, whatever size the grid has.
    static QPixmap flatImagePixmap(const FlatImageSource *source, const quint32 &imageId, const bool &on,
                                   const OhovizDimensions::GridSize &size);
    // Every pixel of the colour of the top-left one becomes transparent.
    static QPixmap makeTransparent(const QPixmap &pixmap);
    static QFont textFont(int textSize);

private:
    void drawBackground();
    void drawFrame();
    void drawButtonImage();
    void drawText();
    void drawClock();
    void addNamedImage(const QString &name);
    void centerPixmapItem(QGraphicsPixmapItem *item) const;
    void alignText(QGraphicsTextItem *item) const;
    QPen framePen() const;
    int tileWidth() const;
    int tileHeight() const;

    // Not owned. OjemvotDialog::updateImagePreviews follows this pointer without a test, so a tile
    // passed to it needs a living grid.
    OhovizGrid *m_grid;
    QPoint m_position;
    QString m_text = QStringLiteral("");
    bool m_valueDisplayed = true;
    bool m_nameDisplayed = true;
    int m_textAlignment = 0x41;
    int m_textSize = 1;
    bool m_longPush = false;
    // OjemvotDialog sets the tiles back to this same value when the user switches to the custom
    // collection.
    bool m_transparent = true;
    // A new tile starts on the default picture of both states, until an id other than 0 is set.
    quint32 m_imageOnId = 0;
    quint32 m_imageOffId = 0;
    bool m_active = true;
    int m_imageType = 1;
    // Null until setOutput is called, so users of output() must allow for a tile without one.
    QBaseIo *m_output = nullptr;
};

// Lets a tile pointer be carried in a QVariant. The variant holds the bare pointer and does not
// keep the tile alive.
Q_DECLARE_METATYPE(OhovizTile *)

#endif // OHOVIZTILE_H
