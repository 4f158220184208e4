/*
 * These Qt Test cases drive the tile grid and the picture pickers through real widget events, then
 * read the outcome back from scene items, labels and ids. Tests that redraw the grid or look up
 * pictures first create a HovizImageDb and fill it where pictures are needed. That object is never
 * passed to the grid or picker, so it has to exist before they do, and being declared first it is
 * also destroyed last. Helper functions turn scene and list contents into plain value lists, so
 * that one comparison checks both content and order. In these tests picture id 0 means that no
 * picture is chosen.
 */
#include <QDropEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include "../hovizimagedb.h"
#include "flatimagesource.h"
#include "imageonoffdialog.h"
#include "imageprismoonoffdialog.h"
#include "imageslistwidget.h"
#include "ohovizgrid.h"
#include "ohoviztile.h"

namespace {

QList<QPoint> positionsOf(const QList<OhovizTile *> &tiles)
{
    QList<QPoint> out;
    for (const OhovizTile *tile : tiles)
        out << tile->position();
    return out;
}

// Collects the scene's items of one concrete type. AscendingOrder lists the bottom item first, so
// callers can index the result in stacking order. The cast compares the item's type() value, so it
// skips items of other types instead of converting them.
template <typename Item> QList<Item *> itemsOf(const OhovizGrid &grid)
{
    QList<Item *> out;
    for (QGraphicsItem *item : grid.scene()->items(Qt::AscendingOrder)) {
        if (auto *typed = qgraphicsitem_cast<Item *>(item))
            out << typed;
    }
    return out;
}

// The frames are the unfilled rectangles, in tile order.
QList<QColor> frameColours(const OhovizGrid &grid)
{
    QList<QColor> out;
    // Rectangles with a brush are passed over here, so filled backgrounds never shift the frame
    // indexes. Giving the frames a fill would empty this list.
    for (QGraphicsRectItem *rect : itemsOf<QGraphicsRectItem>(grid)) {
        if (rect->brush().style() == Qt::NoBrush)
            out << rect->pen().color();
    }
    return out;
}

// Takes scene coordinates and maps them to the viewport, which is the widget that receives a
// graphics view's mouse events. The mapping yields whole pixels, so fractional scene points are
// rounded. The release ends the click, so a later press does not start with the button still down.
void pressAt(OhovizGrid &grid, const QPointF &scenePoint)
{
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, grid.mapFromScene(scenePoint));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, grid.mapFromScene(scenePoint));
}

// Imitates dropping a picture from the list: the payload is the picture id as decimal text under
// the "imageIdx" format. Both events only point to the mime object, which is fine on the stack
// because sendEvent returns after the event has been handled.
void drop(QWidget *target, const QByteArray &payload)
{
    QMimeData mime;
    mime.setData(QStringLiteral("imageIdx"), payload);
    // the application routes a drop to the widget that accepted the drag
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent event(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Returns the tooltips in row order. They carry the picture file names, so comparing them checks
// the sorting as well as the selection of pictures.
QStringList tooltips(const ImagesListWidget *list)
{
    QStringList out;
    for (int row = 0; row < list->count(); ++row)
        out << list->item(row)->toolTip();
    return out;
}

} // namespace

// The screen preview of the LCD push-button editor and its picture picker,
// against a seeded images database.
class TestOhovizGrid : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first to fill a table, then runs the slot with the
    // base name once per row. The two names must stay in step.
    void layoutPositions_data();
    void layoutPositions();
    void smallerLayoutKeepsHiddenTiles();
    void pressSelectsAndClears();
    void framesAndText();
    void makeTransparentClearsTheKeyColour();
    void picturesThatNoLongerFit();
    void flatSwitchResetsPictures();
    void pickerOffersWhatFits_data();
    void pickerOffersWhatFits();
    void pickerDropsAndPreview();
    void singlePicturePicker();
    void flatPicturePicker();
};

void TestOhovizGrid::layoutPositions_data()
{
    // The layout travels as an int and is cast back in the test, so the table needs no meta-type
    // for the enum. Column names must match the QFETCH variables.
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<QPoint>>("positions");
    QTest::addColumn<QSize>("tile");
    QTest::newRow("B1") << int(OhovizDimensions::B1) << QList<QPoint>{{1, 1}} << QSize(318, 238);
    QTest::newRow("B2") << int(OhovizDimensions::B2) << QList<QPoint>{{1, 1}, {161, 1}} << QSize(158, 238);
    QTest::newRow("B4") << int(OhovizDimensions::B4) << QList<QPoint>{{1, 1}, {161, 1}, {1, 121}, {161, 121}}
                        << QSize(158, 118);
    // Three columns of 104 with gaps of 2 start at 2, 2 + 106 = 108 and 108 + 106 = 214, and the
    // last one ends at 318.
    QTest::newRow("B6") << int(OhovizDimensions::B6)
                        << QList<QPoint>{{2, 1}, {108, 1}, {214, 1}, {2, 121}, {108, 121}, {214, 121}}
                        << QSize(104, 118);
}

void TestOhovizGrid::layoutPositions()
{
    QFETCH(int, size);
    QFETCH(QList<QPoint>, positions);
    QFETCH(QSize, tile);
    OhovizGrid grid;
    grid.initialize();
    grid.setGridSize(OhovizDimensions::GridSize(size));
    QCOMPARE(positionsOf(grid.visibleTiles()), positions);
    QCOMPARE(QSize(grid.dimensions().tileWidth(), grid.dimensions().tileHeight()), tile);
    // Walks all tiles, not just the visible ones: those past the layout's count still exist but
    // must be inactive. With B2, indexes 0 and 1 are active and the rest are not.
    for (int i = 0; i < grid.tiles().size(); ++i)
        QCOMPARE(grid.tiles().at(i)->isActive(), i < positions.size());
}

// Going from B6 to B4 only deactivates tile 5, and its text and picture id must be there again
// after returning to B6. Id 42 needs no database row, since the test only stores and reads the
// number.
void TestOhovizGrid::smallerLayoutKeepsHiddenTiles()
{
    OhovizGrid grid;
    grid.initialize();
    grid.setGridSize(OhovizDimensions::B6);
    grid.tiles().at(5)->setText(QStringLiteral("six"));
    grid.tiles().at(5)->setImageOffId(42);
    grid.setGridSize(OhovizDimensions::B4);
    QCOMPARE(grid.visibleTiles().size(), 4);
    QVERIFY(!grid.tiles().at(5)->isActive());
    grid.setGridSize(OhovizDimensions::B6);
    QCOMPARE(grid.tiles().at(5)->text(), QStringLiteral("six"));
    QCOMPARE(grid.tiles().at(5)->imageOffId(), 42u);
}

void TestOhovizGrid::pressSelectsAndClears()
{
    HovizImageDb db;
    OhovizGrid grid;
    grid.resize(640, 480);
    grid.initialize();
    grid.setGridSize(OhovizDimensions::B2);
    grid.redraw();
    QSignalSpy changed(&grid, &OhovizGrid::currentOhovizTileChanged);

    // the right edge of the first tile belongs to it
    QCOMPARE(grid.tileIndexAt(QPointF(159, 100)), 0);
    QCOMPARE(grid.tileIndexAt(QPointF(160, 100)), -1);

    pressAt(grid, QPointF(200, 100));
    QCOMPARE(grid.currentTile(), grid.tiles().at(1));
    QCOMPARE(changed.size(), 1);
    // A second press inside the tile that is already current must not emit the signal again, so
    // the count stays at 1.
    pressAt(grid, QPointF(201, 101));
    QCOMPARE(changed.size(), 1);

    // A press in the gap clears the selection, which is announced once with a null tile. Receivers
    // of the signal must therefore accept null.
    pressAt(grid, QPointF(160.5, 100));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().at(0).value<OhovizTile *>(), nullptr);
    QCOMPARE(grid.currentTile(), nullptr);
}

void TestOhovizGrid::framesAndText()
{
    HovizImageDb db;
    OhovizGrid grid;
    grid.initialize();
    grid.setBackgroundColor(Qt::darkYellow);
    grid.setTextColor(Qt::magenta);
    OhovizTile *first = grid.tiles().at(0);
    first->setText(QString(200, QLatin1Char('W')));
    grid.tiles().at(1)->setNameDisplayed(false);
    grid.tiles().at(2)->setText(QString());
    grid.setCurrentTile(first);
    grid.redraw();

    // The selected tile has the red frame and the others blue. No grid size is set in this test,
    // so the four entries also pin the starting layout to four tiles.
    QCOMPARE(frameColours(grid), (QList<QColor>{Qt::red, Qt::blue, Qt::blue, Qt::blue}));
    // tiles 1, 3 and 4 show a text; the empty one still adds its item
    const QList<QGraphicsTextItem *> texts = itemsOf<QGraphicsTextItem>(grid);
    // Tile index 1 has its name switched off and adds no text item, so texts.at(1) belongs to tile
    // index 2, the one with the empty string.
    QCOMPARE(texts.size(), 3);
    const QString cut = texts.at(0)->toPlainText();
    QVERIFY(!cut.isEmpty());
    QVERIFY(cut.size() < 200);
    // Together these two checks pin the cut exactly: the kept text fits the tile width, and one
    // more W would exceed it. A cut that is too short fails as surely as one that is too long.
    QVERIFY(QFontMetrics(texts.at(0)->font()).horizontalAdvance(cut) <= grid.dimensions().tileWidth());
    QVERIFY(QFontMetrics(texts.at(0)->font()).horizontalAdvance(cut + 'W') > grid.dimensions().tileWidth());
    QCOMPARE(texts.at(0)->defaultTextColor(), QColor(Qt::magenta));
    QCOMPARE(texts.at(1)->toPlainText(), QString());

    // the colour editor draws no frame around unselected tiles
    grid.setFlatImages(true);
    grid.redraw();
    QCOMPARE(frameColours(grid), (QList<QColor>{Qt::red, Qt::darkYellow, Qt::darkYellow, Qt::darkYellow}));
}

void TestOhovizGrid::makeTransparentClearsTheKeyColour()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(1, 0, qRgb(10, 20, 30));
    image.setPixel(2, 0, qRgb(10, 20, 30));
    const QImage out = OhovizTile::makeTransparent(QPixmap::fromImage(image)).toImage();
    QCOMPARE(qAlpha(out.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(out.pixel(1, 1)), 0); // white inside the drawing too
    // qRgb sets alpha to 255, so this comparison covers both the colour and full opacity.
    QCOMPARE(out.pixel(1, 0), qRgb(10, 20, 30));
    QCOMPARE(qAlpha(out.pixel(2, 0)), 255);
}

void TestOhovizGrid::picturesThatNoLongerFit()
{
    HovizImageDb db;
    // B6 tiles are 104 x 118, so this picture is one pixel too wide while the next one fits
    // exactly. The limit is therefore inclusive.
    const quint32 wide = db.add(QStringLiteral("wide.bmp"), QSize(105, 118));
    const quint32 fits = db.add(QStringLiteral("fits.bmp"), QSize(104, 118));
    OhovizGrid grid;
    grid.initialize();
    for (OhovizTile *tile : grid.tiles()) {
        tile->setImageOnId(wide);
        tile->setImageOffId(fits);
    }
    grid.tiles().at(1)->setImageOffId(9999); // no such row: left alone
    grid.setGridSize(OhovizDimensions::B6);
    grid.checkTileImageSizes();
    // Only the picture that is too large is reset to 0. The on and off pictures are judged
    // separately, so the off picture of the same tile stays.
    QCOMPARE(grid.tiles().at(0)->imageOnId(), 0u);
    QCOMPARE(grid.tiles().at(0)->imageOffId(), fits);
    QCOMPARE(grid.tiles().at(1)->imageOffId(), 9999u);

    // hidden tiles keep theirs
    grid.tiles().at(5)->setImageOnId(wide);
    grid.setGridSize(OhovizDimensions::B4);
    grid.checkTileImageSizes();
    QCOMPARE(grid.tiles().at(5)->imageOnId(), wide);
}

void TestOhovizGrid::flatSwitchResetsPictures()
{
    OhovizGrid grid;
    grid.initialize();
    grid.tiles().at(2)->setImageOnId(7);
    // Setting the mode the grid is already in must leave the pictures alone; only a real change of
    // mode resets them to 0.
    grid.setFlatImages(false);
    QCOMPARE(grid.tiles().at(2)->imageOnId(), 7u);
    grid.setFlatImages(true);
    QCOMPARE(grid.tiles().at(2)->imageOnId(), 0u);
}

void TestOhovizGrid::pickerOffersWhatFits_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("B6") << int(OhovizDimensions::B6) << QStringList{"Zed.bmp", "b6.bmp"};
    QTest::newRow("B1") << int(OhovizDimensions::B1) << QStringList{"Zed.bmp", "b6.bmp", "wide.bmp"};
}

void TestOhovizGrid::pickerOffersWhatFits()
{
    QFETCH(int, size);
    QFETCH(QStringList, offered);
    HovizImageDb db;
    // Each picture carries both filters, so the filter does not separate them in either row and
    // the result depends on size and device.
    const QList<ImageFiltersPK> all{ImageFiltersPK(4), ImageFiltersPK(7)};
    const quint32 b6 = db.add(QStringLiteral("b6.bmp"), QSize(104, 118), Qt::red, all);
    const quint32 wide = db.add(QStringLiteral("wide.bmp"), QSize(105, 118), Qt::red, all);
    // upper case sorts before lower case
    const quint32 zed = db.add(QStringLiteral("Zed.bmp"), QSize(10, 10), Qt::red, all);
    const quint32 other = db.add(QStringLiteral("another.bmp"), QSize(10, 10), Qt::red, all);
    for (quint32 id : {b6, wide, zed})
        QVERIFY(db.manager()->insertDeviceForThisImage(id, DevicesPK(2)));
    // This picture is small enough for both layouts but is linked to device 3, so the list for
    // device 2 must leave it out.
    QVERIFY(db.manager()->insertDeviceForThisImage(other, DevicesPK(3)));

    ImagesListWidget list;
    list.load(DevicesPK(2), OhovizDimensions::GridSize(size));
    QCOMPARE(tooltips(&list), offered);

    ImagesListWidget none;
    // An undefined layout gives an empty list, not an unfiltered one.
    none.load(DevicesPK(2), OhovizDimensions::Undefined);
    QCOMPARE(none.count(), 0);
}

void TestOhovizGrid::pickerDropsAndPreview()
{
    HovizImageDb db;
    const quint32 defOn = db.add(QStringLiteral("0_hoviz_default_on.bmp"), QSize(20, 10));
    const quint32 pic = db.add(QStringLiteral("pic.bmp"), QSize(100, 50), Qt::red, {ImageFiltersPK(6)});
    QVERIFY(db.manager()->insertDeviceForThisImage(pic, DevicesPK(2)));
    Q_UNUSED(defOn)

    ImageOnOffDialog picker(0, 0, OhovizDimensions::B4);
    picker.loadImages();
    auto *on = picker.findChild<QLabel *>(QStringLiteral("lblImageOn"));
    auto *off = picker.findChild<QLabel *>(QStringLiteral("lblImageOff"));
    auto *size = picker.findChild<QLabel *>(QStringLiteral("labelSize"));
    // the default picture, shrunk into 48 x 48
    QCOMPARE(on->pixmap(Qt::ReturnByValue).size(), QSize(48, 24));
    QVERIFY(size->isHidden());
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));

    drop(off, QByteArray::number(pic));
    QCOMPARE(picker.imageOffId(), pic);
    QCOMPARE(picker.imageOnId(), 0u);
    // A chosen picture is scaled into a larger box than the default one: 100 x 50 times 0.64 gives
    // 64 x 32.
    QCOMPARE(off->pixmap(Qt::ReturnByValue).size(), QSize(64, 32));
    // A payload that does not parse as a number must leave the current id unchanged.
    drop(on, QByteArrayLiteral("not a number"));
    QCOMPARE(picker.imageOnId(), 0u);

    auto *list = picker.findChild<ImagesListWidget *>(QStringLiteral("systemImagesListWidget"));
    // The default picture was added without a filter or a device link, so it serves as a preview
    // but is not offered in the list.
    QCOMPARE(list->imageIds(), QList<quint32>{pic});
    list->setCurrentRow(0);
    QVERIFY(!size->isHidden());
    QCOMPARE(size->text(), QStringLiteral("Image size: (100x50)"));
}

void TestOhovizGrid::singlePicturePicker()
{
    HovizImageDb db;
    const quint32 saver = db.add(QStringLiteral("saver.bmp"), QSize(320, 240), Qt::red, {ImageFiltersPK(8)});
    QVERIFY(db.manager()->insertDeviceForThisImage(saver, DevicesPK(2)));
    ImageOnOffDialog picker(0, OhovizDimensions::Screensaver);
    picker.loadImages();
    QVERIFY(picker.findChild<QWidget *>(QStringLiteral("gbImage"))->isHidden());
    auto *list = picker.findChild<ImagesListWidget *>(QStringLiteral("systemImagesListWidget"));
    QCOMPARE(list->count(), 1);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // The item rectangle is in viewport coordinates, so the clicks go to the viewport. The window
    // is shown first so that the list has been laid out.
    const QPoint where = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, where);
    // A right click must not choose the picture; the left click at the same point does.
    QCOMPARE(picker.imageOnId(), 0u);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
    QCOMPARE(picker.imageOnId(), saver);
}

void TestOhovizGrid::flatPicturePicker()
{
    HovizImageDb db;
    const QImage drawing = HovizImageDb::flatDrawing();
    const quint32 lamp = db.addImage(QStringLiteral("lamp.png"), drawing, {FilterFlat});
    const quint32 bulb = db.addImage(QStringLiteral("bulb_on.png"), drawing, {FilterFlat});
    db.addImage(QStringLiteral("0_jemvot_default_on.png"), drawing, {FilterFlat});
    // Declared before the picker that receives its address, so it is destroyed after the picker.
    FlatImageSource source;
    QColor white(Qt::white), red(Qt::red);
    source.applyTheme(QStringLiteral("Mine"), white, red);

    ImagePrismoOnOffDialog picker(&source, bulb, 0, OhovizDimensions::B4);
    picker.loadImages();
    auto *tabs = picker.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->count(), 1);
    auto *list = picker.findChild<ImagesListWidget *>(QStringLiteral("systemImagesListWidget"));
    // The default drawing has the flat filter as well, yet it must not appear among the choices.
    QCOMPARE(tooltips(list), (QStringList{"bulb_on.png", "lamp.png"}));
    auto *off = picker.findChild<QLabel *>(QStringLiteral("lblImageOff"));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    drop(off, QByteArray::number(lamp));
    QCOMPARE(picker.imageOffId(), lamp);
    QCOMPARE(picker.imageOnId(), bulb);
    // recoloured in the theme
    QCOMPARE(off->pixmap(Qt::ReturnByValue).toImage(), ImageOnOffDialog::scaledInto(source.themedPixmap(lamp), 48).toImage());
    // Dropping on the list itself must not assign a picture, so the off id keeps the value from
    // the earlier drop.
    drop(list, QByteArray::number(bulb));
    QCOMPARE(picker.imageOffId(), lamp);
}

// Supplies main() with a QApplication, which widgets and pixmaps require. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOhovizGrid)
#include "tst_ohovizgrid.moc"
