/*
 * Checks the conversion between QImage and the raw bitmap form, for single bitmaps and for lists
 * with a directory. A bitmap is an 8-byte header followed by two bytes per pixel; a list puts a
 * count and one index and address per image in front of its bitmaps. Most tests build an image
 * with solid(), write it, and then compare bytes or read them back. Damaged dumps are made by
 * changing or cutting valid ones.
 */
#include <QtTest>

#include "logcapture.h"
#include "ohovizimageconvert.h"

namespace {

// The one format the tests get bytes for; onlyRgb16IsWritten expects nothing for RGB32 and ARGB32.
const QImage::Format kRgb16 = QImage::Format_RGB16;

// The default format is RGB32, so writing such an image also covers the conversion to 16 bits.
QImage solid(int w, int h, const QColor &colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(colour);
    return image;
}

} // namespace

class TestOhovizImageConvert : public QObject {
    Q_OBJECT
private slots:
    void oneBitmap_data();
    void oneBitmap();
    void readsPixelsShiftedUp_data();
    void readsPixelsShiftedUp();
    void roundTripKeepsEveryPixel();
    void truncatedBitmapIsNull();
    void onlyRgb16IsWritten();
    void sideBeyondTheHeaderIsRefused_data();
    void sideBeyondTheHeaderIsRefused();
    void listDirectory();
    void malformedListsReadEmpty_data();
    void malformedListsReadEmpty();
    void imageOutsideTheDumpIsSkipped();
    void secondListFormIsRead();
};

// The endian setting changes the pixel bytes only: F800 becomes 00F8 while the header stays the
// same. fromHex skips the spaces, which have no meaning.
void TestOhovizImageConvert::oneBitmap_data()
{
    QTest::addColumn<int>("endian");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("big-endian red") << int(QSysInfo::BigEndian) << false
                                    << QByteArray::fromHex("01000010000100 01F800");
    QTest::newRow("little-endian red") << int(QSysInfo::LittleEndian) << false
                                       << QByteArray::fromHex("0100001000010001 00F8");
    QTest::newRow("alpha flag") << int(QSysInfo::BigEndian) << true << QByteArray::fromHex("0101001000010001F800");
}

// The red is fully opaque in both formats, so the alpha byte in the header follows from the
// image's format and not from its pixels.
void TestOhovizImageConvert::oneBitmap()
{
    QFETCH(int, endian);
    QFETCH(bool, alpha);
    QFETCH(QByteArray, expected);
    const QImage red = solid(1, 1, QColor(255, 0, 0), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QCOMPARE(OhovizImageConvert::imageToRaw(kRgb16, QSysInfo::Endian(endian), red).toHex(), expected.toHex());
}

// Channels are moved up and their low bits stay zero: five bits of 31 give 31 * 8 = 248 and six
// bits of 63 give 63 * 4 = 252. White therefore reads as 248, 252, 248 and not as 255 in each
// channel. The bytes E007 are 07E0 once swapped, which is pure green.
void TestOhovizImageConvert::readsPixelsShiftedUp_data()
{
    QTest::addColumn<int>("endian");
    QTest::addColumn<QByteArray>("pixel");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("big-endian red") << int(QSysInfo::BigEndian) << QByteArray::fromHex("F800") << QColor(248, 0, 0);
    QTest::newRow("little-endian green") << int(QSysInfo::LittleEndian) << QByteArray::fromHex("E007")
                                         << QColor(0, 252, 0);
    QTest::newRow("big-endian white") << int(QSysInfo::BigEndian) << QByteArray::fromHex("FFFF")
                                      << QColor(248, 252, 248);
}

void TestOhovizImageConvert::readsPixelsShiftedUp()
{
    QFETCH(int, endian);
    QFETCH(QByteArray, pixel);
    QFETCH(QColor, colour);
    const QImage image = OhovizImageConvert::rawToImage(QImage::Format_RGB32, QSysInfo::Endian(endian),
                                                        QByteArray::fromHex("0100001000010001") + pixel);
    QCOMPARE(image.size(), QSize(1, 1));
    QCOMPARE(image.pixelColor(0, 0), colour);
}

void TestOhovizImageConvert::roundTripKeepsEveryPixel()
{
    // The odd width matters: QImage fills each line up to a multiple of 4 bytes, here from 14 to
    // 16, while the raw form has no such gaps and takes 8 + 42 = 50 bytes.
    QImage image(7, 3, QImage::Format_RGB16);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            image.setPixelColor(x, y, QColor(x * 36, y * 100, (x + y) * 25));
    for (const QSysInfo::Endian endian : {QSysInfo::BigEndian, QSysInfo::LittleEndian}) {
        const QByteArray raw = OhovizImageConvert::imageToRaw(kRgb16, endian, image);
        QCOMPARE(raw.size(), 8 + 2 * 7 * 3);
        // Extra bytes after the last pixel must not disturb reading, since the size comes from the
        // header. This is needed for lists, where other bitmaps follow.
        const QImage back = OhovizImageConvert::rawToImage(kRgb16, endian, raw + "trailing");
        QCOMPARE(back, image);
    }
}

// A 2 x 2 bitmap takes 8 + 8 = 16 bytes. One byte less leaves the last pixel incomplete, and seven
// bytes do not even hold the header; both give a null image, not a partial one.
void TestOhovizImageConvert::truncatedBitmapIsNull()
{
    const QByteArray raw = OhovizImageConvert::imageToRaw(kRgb16, QSysInfo::BigEndian, solid(2, 2, Qt::blue));
    LogCapture log;
    QVERIFY(OhovizImageConvert::rawToImage(kRgb16, QSysInfo::BigEndian, raw.left(raw.size() - 1)).isNull());
    QVERIFY(log.contains(QStringLiteral("Blob is truncated. Current size is 15 but at least 8 was expected")));
    QVERIFY(OhovizImageConvert::rawToImage(kRgb16, QSysInfo::BigEndian, raw.left(7)).isNull());
}

void TestOhovizImageConvert::onlyRgb16IsWritten()
{
    const QImage image = solid(2, 1, Qt::red);
    QVERIFY(OhovizImageConvert::imageToRaw(QImage::Format_RGB32, QSysInfo::BigEndian, image).isEmpty());
    QVERIFY(OhovizImageConvert::imageListToRaw(QImage::Format_ARGB32, QSysInfo::BigEndian, 1, {image}).isEmpty());
    // An empty list gives no bytes at all, not a directory with count 0, which the reader refuses
    // anyway.
    QVERIFY(OhovizImageConvert::imageListToRaw(kRgb16, QSysInfo::BigEndian, 1, {}).isEmpty());
}

// Width and height are 16-bit fields: a side that does not fit is refused,
// alone and in a list, never written cut to its low bits.
void TestOhovizImageConvert::sideBeyondTheHeaderIsRefused_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("written");
    // 65535 is the largest value of 16 bits. Cut to its low bits, 65536 would read as 0 and 65537
    // as 1.
    QTest::newRow("65535 wide") << QSize(65535, 1) << true;
    QTest::newRow("65536 wide") << QSize(65536, 1) << false;
    QTest::newRow("65537 high") << QSize(1, 65537) << false;
}

void TestOhovizImageConvert::sideBeyondTheHeaderIsRefused()
{
    QFETCH(QSize, size);
    QFETCH(bool, written);
    const QImage image = solid(size.width(), size.height(), Qt::red, kRgb16);
    LogCapture log;
    const QByteArray raw = OhovizImageConvert::imageToRaw(kRgb16, QSysInfo::BigEndian, image);
    QCOMPARE(!raw.isEmpty(), written);
    if (written) {
        QCOMPARE(raw.mid(4, 4).toHex(), QByteArray("ffff0001"));
        QCOMPARE(raw.size(), 8 + 2 * 65535);
        return;
    }
    QVERIFY(log.containsPart(QStringLiteral("%1 x %2 pixels is too large").arg(size.width()).arg(size.height())));
    // One side that is too large empties the whole list. Leaving out just that image would shift
    // the places of those after it.
    QVERIFY(OhovizImageConvert::imageListToRaw(kRgb16, QSysInfo::BigEndian, 1, {solid(1, 1, Qt::red), image})
                .isEmpty());
}

// Count, index and address keep their byte order even when the pixels are written little-endian,
// as the second dump shows.
void TestOhovizImageConvert::listDirectory()
{
    const QList<QImage> images{solid(2, 1, Qt::red), solid(1, 1, Qt::green), solid(3, 2, Qt::blue)};
    const QByteArray one = OhovizImageConvert::imageListToRaw(kRgb16, QSysInfo::BigEndian, 1, images.mid(0, 1));
    QCOMPARE(one.size(), 18);
    QCOMPARE(one.left(6).toHex(), QByteArray("010100000006"));
    const QByteArray three = OhovizImageConvert::imageListToRaw(kRgb16, QSysInfo::LittleEndian, 1, images);
    // count, then (index, offset) per image: 16, 16 + 12, 28 + 10
    QCOMPARE(three.left(16).toHex(), QByteArray("030100000010020000001c0300000026"));
    const QList<QImage> back = OhovizImageConvert::rawToImageList(kRgb16, QSysInfo::LittleEndian, three);
    QCOMPARE(back.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(back.at(i), images.at(i).convertToFormat(kRgb16));
}

// A directory that does not hold together makes the whole list unreadable. Indexes have to start
// at 1, and the count has to fit the data: two entries need 1 + 2 * 5 = 11 bytes, but the cut
// directory has five.
void TestOhovizImageConvert::malformedListsReadEmpty_data()
{
    QTest::addColumn<QByteArray>("raw");
    const QByteArray good = OhovizImageConvert::imageListToRaw(kRgb16, QSysInfo::BigEndian, 1, {solid(2, 1, Qt::red)});
    QByteArray wrongIndex = good;
    wrongIndex[1] = 2;
    QByteArray countZero = good;
    countZero[0] = 0;
    QByteArray count255 = good;
    count255[0] = char(255);
    QTest::newRow("three bytes") << good.left(3);
    QTest::newRow("entry with index 2") << wrongIndex;
    QTest::newRow("count 0") << countZero;
    QTest::newRow("count 255") << count255;
    QTest::newRow("directory cut") << QByteArray::fromHex("0201000000");
}

void TestOhovizImageConvert::malformedListsReadEmpty()
{
    QFETCH(QByteArray, raw);
    QVERIFY(OhovizImageConvert::rawToImageList(kRgb16, QSysInfo::BigEndian, raw).isEmpty());
}

// A bad address costs only its own entry, in contrast to a broken directory. The result is then
// shorter than the count, and the blue image moves from place 2 to the front.
void TestOhovizImageConvert::imageOutsideTheDumpIsSkipped()
{
    QByteArray raw = OhovizImageConvert::imageListToRaw(kRgb16, QSysInfo::BigEndian, 1,
                                                        {solid(2, 1, Qt::red), solid(1, 1, Qt::blue)});
    // Byte 2 is the highest byte of the first address, which turns 11 into 0x7F00000B.
    raw[2] = char(0x7F); // first address far beyond the end
    LogCapture log;
    const QList<QImage> images = OhovizImageConvert::rawToImageList(kRgb16, QSysInfo::BigEndian, raw);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().size(), QSize(1, 1));
    QVERIFY(log.containsPart(QStringLiteral("is outside memory dump")));
}

void TestOhovizImageConvert::secondListFormIsRead()
{
    // "IMG", the count, then the directory; offsets from the first byte
    const QByteArray bitmap = OhovizImageConvert::imageToRaw(kRgb16, QSysInfo::BigEndian, solid(1, 1, Qt::red));
    // The marker counts towards the address: 3 bytes of "IMG", 1 of count and 5 of directory put
    // the bitmap at offset 9.
    const QByteArray raw = QByteArray("IMG") + QByteArray::fromHex("010100000009") + bitmap;
    const QList<QImage> images = OhovizImageConvert::rawToImageList(QImage::Format_RGB32, QSysInfo::BigEndian, raw);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().pixelColor(0, 0), QColor(248, 0, 0));
}

// QImage needs no window system, so a core application is enough to run these tests.
QTEST_GUILESS_MAIN(TestOhovizImageConvert)
#include "tst_ohovizimageconvert.moc"
