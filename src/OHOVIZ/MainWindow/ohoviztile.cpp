/*
 * Draws one tile of the preview into the grid's scene and keeps that tile's own settings. The grid
 * calls draw for each visible tile after clearing the scene, and the tile adds a background,
 * content chosen by its kind, and a frame. Sizes, colours, fonts sizes and the picture source come
 * from the grid, which must therefore outlive the tile. Pictures come either from the image
 * database or, in flat mode, from the flat image source, and id 0 stands for the default picture
 * in both.
 */
#include "ohoviztile.h"

#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QImage>
#include <QTextDocument>
#include <QTime>

#include "flatimagesource.h"
#include "ohovizgrid.h"
#include "oifdbimagesmanager.h"

namespace {

// The picture that stands for a menu tile, by tile kind.
QString menuImageName(int kind)
{
    switch (kind) {
    case 2:
        return QStringLiteral("therm_00_maxi");
    case 3:
        return QStringLiteral("sound_00_menu_on");
    case 6:
    case 9:
        return QStringLiteral("fan_00_speed0");
    case 10:
        return QStringLiteral("hvac_04_auto");
    default:
        return QString();
    }
}

// Truncation toward zero of a centred position, as the module places it.
int centred(int start, int extent, qreal size)
{
    // The halved extent is an integer division: start 0, extent 159 and size 32 give 79 - 16 = 63.
    // A picture larger than the tile gets a position before its start.
    return int(start + extent / 2 - 0.5 * size);
}

} // namespace

OhovizTile::OhovizTile(OhovizGrid *grid, const QPoint &position)
    : m_grid(grid)
    , m_position(position)
{
}

// The alignment is a set of flags, and this picks the vertical part: 0x10 is the middle, 0x40 the
// bottom, neither the top. With both set, the middle wins.
int OhovizTile::verticalAlignmentIndex() const
{
    if (m_textAlignment & 0x10)
        return 1;
    if (m_textAlignment & 0x40)
        return 2;
    return 0;
}

// The horizontal part of the same value: 0x01 is the centre, 0x04 the right, neither the left. So
// 0x41 reads as bottom here above and centre here.
int OhovizTile::horizontalAlignmentIndex() const
{
    if (m_textAlignment & 0x01)
        return 1;
    if (m_textAlignment & 0x04)
        return 2;
    return 0;
}

int OhovizTile::index() const
{
    return m_grid->indexOfTile(this);
}

bool OhovizTile::isCurrent() const
{
    return m_grid->currentTile() == this;
}

// The tile becomes current before the redraw, because framePen asks isCurrent for the colour.
// Listeners are told last and find the grid already up to date.
void OhovizTile::select()
{
    m_grid->setCurrentTile(this);
    m_grid->redraw();
    emit m_grid->currentOhovizTileChanged(this);
}

void OhovizTile::deselect()
{
    // Clears the grid's selection whichever tile is current, without redraw or signal.
    m_grid->setCurrentTile(nullptr);
}

int OhovizTile::tileWidth() const
{
    return m_grid->dimensions().tileWidth();
}

int OhovizTile::tileHeight() const
{
    return m_grid->dimensions().tileHeight();
}

// Both edges count as inside: a tile at 0 with width 159 takes 0 to 159. Coordinates are cut
// toward zero first, so -0.5 also hits a tile at 0.
bool OhovizTile::contains(const QPointF &point) const
{
    const int px = int(point.x());
    const int py = int(point.y());
    return m_position.x() <= px && px <= m_position.x() + tileWidth() && m_position.y() <= py
           && py <= m_position.y() + tileHeight();
}

void OhovizTile::resetImages()
{
    m_imageOnId = 0;
    m_imageOffId = 0;
}

// Later items lie above earlier ones in the scene, so this order keeps the frame visible over a
// large picture.
void OhovizTile::draw()
{
    drawBackground();
    drawContent();
    drawFrame();
}

void OhovizTile::drawBackground()
{
    // One less than the tile size, because the outline adds a pixel: width 159 at position 0 draws
    // its lines at 0 and 158.
    m_grid->scene()->addRect(m_position.x(), m_position.y(), tileWidth() - 1, tileHeight() - 1, QPen(),
                             QBrush(m_grid->backgroundColor(), Qt::SolidPattern));
}

void OhovizTile::drawFrame()
{
    m_grid->scene()->addRect(m_position.x(), m_position.y(), tileWidth() - 1, tileHeight() - 1, framePen(),
                             Qt::NoBrush);
}

// Selection comes first, so the current tile is red in both modes. Other flat tiles get the
// background colour, which makes their frame blend in.
QPen OhovizTile::framePen() const
{
    QColor colour = Qt::blue;
    if (isCurrent())
        colour = Qt::red;
    else if (m_grid->isFlatImages())
        colour = m_grid->backgroundColor();
    return QPen(QBrush(colour), 1.0);
}

void OhovizTile::drawContent()
{
    // Only kind 1 shows the user's picture and text. A kind not listed is logged and leaves just
    // background and frame.
    switch (m_imageType) {
    case 1:
        drawButtonImage();
        drawText();
        break;
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
        addNamedImage(menuImageName(m_imageType));
        break;
    case 5:
        drawClock();
        break;
    default:
        qDebug() << "Cannot draw the tile because the switch does not handle the value" << m_imageType;
        break;
    }
}

void OhovizTile::addNamedImage(const QString &name)
{
    QPixmap picture;
    if (m_grid->isFlatImages()) {
        if (m_grid->flatImageSource())
            picture = m_grid->flatImageSource()->themedPixmap(name + QStringLiteral(".png"));
    } else {
        OifDbImagesManager images;
        // Menu pictures lose their background colour regardless of m_transparent, which applies to
        // kind 1 alone.
        picture = makeTransparent(images.getPixmapForThisImage(name + QStringLiteral(".bmp")));
    }
    centerPixmapItem(m_grid->scene()->addPixmap(picture));
}

// The preview shows the off picture. Transparency is applied only to database pictures, not to
// flat ones.
void OhovizTile::drawButtonImage()
{
    QPixmap picture;
    if (m_grid->isFlatImages()) {
        picture = flatImagePixmap(m_grid->flatImageSource(), m_imageOffId, false, m_grid->gridSize());
    } else {
        picture = imagePixmap(m_imageOffId, false);
        if (m_transparent)
            picture = makeTransparent(picture);
    }
    centerPixmapItem(m_grid->scene()->addPixmap(picture));
}

void OhovizTile::centerPixmapItem(QGraphicsPixmapItem *item) const
{
    const QPixmap picture = item->pixmap();
    item->setPos(centred(m_position.x(), tileWidth(), picture.width()),
                 centred(m_position.y(), tileHeight(), picture.height()));
}

// Size 1 uses the Medium style at 12 points; the others use Regular, so size 2 gives 24 points and
// any further value 42.
QFont OhovizTile::textFont(int textSize)
{
    if (textSize == 1)
        return QFontDatabase().font(QStringLiteral("Roboto"), QStringLiteral("Medium"), 12);
    return QFontDatabase().font(QStringLiteral("Roboto"), QStringLiteral("Regular"),
                                OhovizGrid::fontPointSize(textSize));
}

void OhovizTile::drawText()
{
    if (!m_nameDisplayed)
        return;
    QGraphicsTextItem *item = m_grid->scene()->addText(m_text, textFont(m_textSize));
    // the module cuts what does not fit on the tile
    const QFontMetrics metrics(item->font());
    QString shown = item->toPlainText();
    // Drops characters from the end until the width fits; the empty check ends the loop even on a
    // very narrow tile.
    while (!shown.isEmpty() && metrics.horizontalAdvance(shown) > tileWidth())
        shown.chop(1);
    item->document()->setPlainText(shown);
    item->setDefaultTextColor(m_grid->textColor());
    // Comes after the text was cut, since the position depends on the final width.
    alignText(item);
}

void OhovizTile::drawClock()
{
    QGraphicsTextItem *item =
        m_grid->scene()->addText(QTime::currentTime().toString(QStringLiteral("HH:mm")), textFont(2));
    item->setDefaultTextColor(m_grid->textColor());
    const int stored = m_textAlignment;
    // Middle and centre, set for a moment because alignText reads the member; the stored value
    // must come back, or drawing would change the user's setting.
    m_textAlignment = 0x11;
    alignText(item);
    m_textAlignment = stored;
}

void OhovizTile::alignText(QGraphicsTextItem *item) const
{
    // Measures the item as it is now, so text and font must be set before. Without alignment flags
    // it stays at the tile's top left.
    const QRectF shape = item->shape().boundingRect();
    int y = m_position.y();
    if (verticalAlignmentIndex() == 1)
        y = centred(m_position.y(), tileHeight(), shape.height());
    else if (verticalAlignmentIndex() == 2)
        y = int(m_position.y() + tileHeight() - shape.height());
    int x = m_position.x();
    if (horizontalAlignmentIndex() == 1)
        x = centred(m_position.x(), tileWidth(), shape.width());
    else if (horizontalAlignmentIndex() == 2)
        x = int(m_position.x() + tileWidth() - shape.width());
    item->setPos(x, y);
}

QPixmap OhovizTile::imagePixmap(const quint32 &imageId, const bool &on)
{
    OifDbImagesManager images;
    if (imageId == 0)
        return images.getPixmapForThisImage(on ? QStringLiteral("0_hoviz_default_on.bmp")
                                               : QStringLiteral("0_hoviz_default_off.bmp"));
    return images.getPixmapForThisImage(imageId);
}

// The layout matters only for the default picture. Any other id is looked up alone, so it must
// already suit the layout, which OhovizGrid::convertFlatImages takes care of.
QPixmap OhovizTile::flatImagePixmap(const FlatImageSource *source, const quint32 &imageId, const bool &on,
                                    const OhovizDimensions::GridSize &size)
{
    if (!source)
        return QPixmap();
    if (imageId == 0)
        return source->bulbPixmap(!on, size);
    return source->themedPixmap(imageId);
}

// The top left pixel gives the colour to remove. Each exactly equal pixel becomes transparent,
// also inside the motif, while a shade one step off stays.
QPixmap OhovizTile::makeTransparent(const QPixmap &pixmap)
{
    // A null picture has no pixel at 0, 0 to read.
    if (pixmap.isNull())
        return pixmap;
    // This format has an alpha channel, which the transparent pixels written below need.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == key)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return QPixmap::fromImage(image);
}
