/*
 * Tests the built-in theme table, the selector model that lists it and the rule that recolours
 * flat pictures. Each slot builds its own objects, so no state passes from one to the next. The
 * pixel rule is first checked on a single pixel through static functions, then through a
 * FlatImageSource working on pictures of a temporary images database. That database is filled
 * before the source is created, and the source is passed no handle to it.
 */
#include <QtTest>

#include "../hovizimagedb.h"
#include "Prismo/MainWindow/flatimagesource.h"
#include "Prismo/MainWindow/ojemvotcolormodel.h"
#include "Prismo/MainWindow/ojemvotthemetable.h"

// The compiled-in colour themes and the recolouring of the flat pictures.
class TestOjemvotThemes : public QObject {
    Q_OBJECT
private slots:
    void shippedThemes();
    void selectorModel();
    void findThemeName_data();
    void findThemeName();
    void addingANameTwiceReplacesItsColours();
    void recolourPixelRule_data();
    void recolourPixelRule();
    void sourceRecoloursEachThemeOnce();
};

void TestOjemvotThemes::shippedThemes()
{
    OjemvotThemeTable table;
    table.load();
    // Positions count from 0, so 32 is the last of the 33 themes; the three names pin the order at
    // both ends and in between.
    QCOMPARE(table.count(), 33);
    QCOMPARE(table.nameAt(0), QStringLiteral("Pure Black"));
    QCOMPARE(table.nameAt(20), QStringLiteral("Eggplant"));
    QCOMPARE(table.nameAt(32), QStringLiteral("Smart Vuzodu"));
    QCOMPARE(table.background(QStringLiteral("Eggplant")), QColor(0x46, 0x2D, 0x31));
    QCOMPARE(table.foreground(QStringLiteral("Eggplant")), QColor(0xA1, 0xB6, 0x37));
    // An unknown name gives an invalid colour, which a caller can tell apart from a real black.
    QVERIFY(!table.colors(QStringLiteral("No such theme")).background.isValid());
}

void TestOjemvotThemes::selectorModel()
{
    OjemvotColorModel model;
    QCOMPARE(model.rowCount(), 33);
    QCOMPARE(model.data(model.index(11)).toString(), QStringLiteral("Dried Humus"));
    QVERIFY(!model.data(model.index(0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
    // "Pure White": a white square with black letters
    const QImage swatch = model.data(model.index(4), Qt::DecorationRole).value<QPixmap>().toImage();
    QCOMPARE(swatch.size(), QSize(32, 32));
    QCOMPARE(swatch.pixelColor(0, 0), QColor(Qt::white));
    // Which pixels the letters cover depends on the font, so one pixel with a grey value below 64
    // is enough, and both loops stop there.
    bool dark = false;
    for (int y = 0; y < 32 && !dark; ++y)
        for (int x = 0; x < 32 && !dark; ++x)
            dark = qGray(swatch.pixel(x, y)) < 64;
    QVERIFY(dark);
}

void TestOjemvotThemes::findThemeName_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("partition");
    QTest::addColumn<QString>("name");
    QTest::newRow("first of two equal themes") << QColor(0x837A5B) << QColor(0x4C0E28) << "Dried Humus";
    QTest::newRow("last") << QColor(0x4078B7) << QColor(0xFFFFFF) << "Smart Vuzodu";
    // The same two colours the other way round belong to another theme, so the order of the
    // arguments matters.
    QTest::newRow("colours swapped") << QColor(0x4C0E28) << QColor(0x837A5B) << "Lychee";
    // A miss gives an empty name; QString compares null and empty as equal, so either passes.
    QTest::newRow("no theme") << QColor(1, 2, 3) << QColor(4, 5, 6) << "";
}

void TestOjemvotThemes::findThemeName()
{
    QFETCH(QColor, background);
    QFETCH(QColor, partition);
    QFETCH(QString, name);
    OjemvotThemeTable table;
    table.load();
    QCOMPARE(table.findThemeName(background, partition), name);
}

void TestOjemvotThemes::addingANameTwiceReplacesItsColours()
{
    OjemvotThemeTable table;
    QColor a(Qt::red), b(Qt::blue), c(Qt::green);
    table.addTheme(QStringLiteral("One"), a, b);
    table.addTheme(QStringLiteral("One"), c, b);
    QCOMPARE(table.count(), 1);
    QCOMPARE(table.background(QStringLiteral("One")), QColor(Qt::green));
    QCOMPARE(table.findThemeName(c, b), QStringLiteral("One"));
    // The search by colours must follow the replacement too: the old red and blue pair no longer
    // finds "One".
    QVERIFY(table.findThemeName(a, b).isEmpty());
}

void TestOjemvotThemes::recolourPixelRule_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("transparent") << 0 << QColor(0, 0, 100);
    QTest::newRow("alpha 127") << 127 << QColor(0, 0, 100);
    // The row agrees with a mix by alpha / 255, fractions dropped: red 200 * 191 / 255 = 149.8
    // gives 149, blue 100 * 64 / 255 = 25.1 gives 25. Alpha 127 is not mixed at all but shows the
    // plain background.
    QTest::newRow("alpha 191") << 191 << QColor(149, 0, 25);
    QTest::newRow("opaque") << 255 << QColor(200, 0, 0);
}

void TestOjemvotThemes::recolourPixelRule()
{
    QFETCH(int, alpha);
    QFETCH(QColor, expected);
    QImage image(1, 1, QImage::Format_ARGB32);
    // The pixel's own colour appears in no expected value, so a result that let it through would
    // fail; only its alpha may count.
    image.fill(QColor(10, 250, 30, alpha));
    QColor background(0, 0, 100);
    const QImage out =
        FlatImageSource::recolour(image, FlatImageSource::alphaMaskOf(image), QColor(200, 0, 0), background);
    QCOMPARE(out.pixelColor(0, 0), expected);
}

void TestOjemvotThemes::sourceRecoloursEachThemeOnce()
{
    HovizImageDb db;
    const QImage drawing = HovizImageDb::flatDrawing();
    const quint32 lamp = db.addImage(QStringLiteral("lamp.png"), drawing, {FilterFlat});
    const quint32 bulb = db.addImage(QStringLiteral("bulb_on.png"), drawing, {FilterFlat});
    db.addImage(QStringLiteral("0_jemvot_default_on.png"), drawing, {FilterFlat});
    FlatImageSource source;
    // Before a theme is applied there is no recoloured picture to hand out.
    QVERIFY(source.themedPixmap(lamp).isNull());
    QCOMPARE(source.flatImageId(QStringLiteral("lamp.png"), OhovizDimensions::B4), lamp);
    // The drawing has the B4 size, so asking for the same name in B6 finds nothing, which is id 0.
    QCOMPARE(source.flatImageId(QStringLiteral("lamp.png"), OhovizDimensions::B6), 0u);
    QColor red(Qt::red), white(Qt::white), blue(Qt::blue);
    // The background comes before the foreground here: the opaque dot at (0, 0) turns red and the
    // transparent pixel beside it white.
    source.applyTheme(QStringLiteral("Mine"), white, red);
    QImage themed = source.themedPixmap(lamp).toImage();
    QCOMPARE(themed.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(themed.pixelColor(1, 0), QColor(Qt::white));
    // the same name again keeps its first colours
    source.applyTheme(QStringLiteral("Mine"), blue, blue);
    QCOMPARE(source.themedPixmap(lamp).toImage().pixelColor(1, 0), QColor(Qt::white));
    QCOMPARE(source.bulbPixmap(false, OhovizDimensions::B4).toImage().pixelColor(0, 0), QColor(Qt::red));
    QList<quint32> listed;
    for (const FlatImageItem &item : source.themedPixmaps(OhovizDimensions::B4))
        listed << item.imageId;
    // The third picture is flat and of the same size, yet it must stay out of this list.
    QCOMPARE(listed, (QList<quint32>{lamp, bulb}));
    // This call takes the foreground first, unlike applyTheme, so the transparent pixel at (5, 5)
    // becomes blue.
    QCOMPARE(FlatImageSource::recolourImage(lamp, red, blue).pixelColor(5, 5), QColor(Qt::blue));
}

QTEST_MAIN(TestOjemvotThemes)
#include "tst_ojemvotthemes.moc"
