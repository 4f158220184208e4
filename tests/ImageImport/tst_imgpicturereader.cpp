#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#include "claimedpictures.h"
#include "heldmemory.h"
#include "imgpicturereader.h"
#include "ovbytes.h"

namespace {

QByteArray encoded(int width, int height, const char *format, QImage::Format depth = QImage::Format_RGB32)
{
    QImage image(width, height, depth);
    if (depth == QImage::Format_Indexed8) {
        image.setColorTable({qRgb(0, 0, 0), qRgb(0, 128, 128)});
        image.fill(1);
    } else {
        image.fill(Qt::darkCyan);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray progressiveJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return ClaimedPictures::progressiveJpeg(image);
}

// How a picture is refused, if it is.
enum Refusal { Taken, Unreadable, Sides, Memory, Costly, Part };

} // namespace

class TestImgPictureReader : public QObject {
    Q_OBJECT

private slots:
    void sizeIsCheckedBeforeDecoding_data();
    void sizeIsCheckedBeforeDecoding();
    void whatIsDecodedIsChecked_data();
    void whatIsDecodedIsChecked();
    void iconEntryPastTheEndOfItsBytes();
    void whatAPictureCarriesIsNotKept_data();
    void whatAPictureCarriesIsNotKept();
    void svgOnlyWhereTaken_data();
    void svgOnlyWhereTaken();
    void pngCutInItsEndDecodesAsWhole_data();
    void pngCutInItsEndDecodesAsWhole();
};

void TestImgPictureReader::sizeIsCheckedBeforeDecoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("tooLarge");
    QTest::addColumn<QSize>("whole");    // read(); invalid: no picture
    QTest::addColumn<QSize>("fitted");   // readToFit(128 x 128)
    QTest::addColumn<QSize>("within");   // readWithin(64 x 64)

    QTest::newRow("png") << encoded(300, 200, "PNG") << QSize(300, 200) << false << QSize(300, 200) << QSize(128, 85)
                         << QSize(64, 42);
    QTest::newRow("small png is enlarged to fit, not within")
        << encoded(40, 30, "PNG") << QSize(40, 30) << false << QSize(40, 30) << QSize(128, 96) << QSize(40, 30);
    QTest::newRow("jpeg") << encoded(1000, 500, "JPG") << QSize(1000, 500) << false << QSize(1000, 500)
                          << QSize(128, 64) << QSize(64, 32);
    QTest::newRow("bmp at the bound") << encoded(ImgPictureReader::kMaxSide, 2, "BMP")
                                      << QSize(ImgPictureReader::kMaxSide, 2) << false
                                      << QSize(ImgPictureReader::kMaxSide, 2) << QSize(128, 1) << QSize(64, 1);
    // 54 bytes that would take 484 MB decoded
    QTest::newRow("bmp header of 11000 x 11000") << ClaimedPictures::bmp(11000, 11000) << QSize(11000, 11000)
                                                 << true << QSize() << QSize() << QSize();
    QTest::newRow("bmp header one past the bound")
        << ClaimedPictures::bmp(ImgPictureReader::kMaxSide + 1, 1) << QSize(ImgPictureReader::kMaxSide + 1, 1)
        << true << QSize() << QSize() << QSize();
    // the fitted size is the declared one's, not the decoded picture's scaled again
    QTest::newRow("png of 40 x 1 is enlarged to the size fitted") << encoded(40, 1, "PNG") << QSize(40, 1) << false
                                                                 << QSize(40, 1) << QSize(128, 3) << QSize(40, 1);
    // a raster picture is expected: an SVG is no picture
    QTest::newRow("svg of 100000 x 10") << ClaimedPictures::svg(100000, 10) << QSize() << false << QSize() << QSize()
                                        << QSize();
    QTest::newRow("svg") << ClaimedPictures::svg(64, 48) << QSize() << false << QSize() << QSize() << QSize();
    QTest::newRow("no picture") << QByteArray("just some text") << QSize() << false << QSize() << QSize()
                                << QSize();
}

// From the file and from the bytes alike: a picture past the bound is
// refused with its size, whatever is asked of it; one within is decoded at
// the size asked.
void TestImgPictureReader::sizeIsCheckedBeforeDecoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, declared);
    QFETCH(bool, tooLarge);
    QFETCH(QSize, whole);
    QFETCH(QSize, fitted);
    QFETCH(QSize, within);
    QTemporaryDir dir;
    const QString path = ClaimedPictures::write(dir.path(), QStringLiteral("picture"), bytes);
    QVERIFY(!path.isEmpty());
    const QString refusal = tooLarge ? ImgPictureReader::tooLargeText(declared)
                                     : !whole.isValid() ? QStringLiteral("The file holds no readable picture.")
                                                        : QString();

    for (int source = 0; source < 2; ++source) {
        const auto reader = [&] {
            return source == 0 ? std::make_unique<ImgPictureReader>(path) : std::make_unique<ImgPictureReader>(bytes);
        };
        QCOMPARE(reader()->declaredSize(), declared);
        QCOMPARE(reader()->isTooLarge(), tooLarge);
        const auto check = [&](const QImage &image, const QSize &expected, const ImgPictureReader &used) {
            QCOMPARE(image.isNull() ? QSize() : image.size(), expected);
            QCOMPARE(used.refusal(), refusal);
        };
        auto first = reader();
        check(first->read(), whole, *first);
        auto second = reader();
        check(second->readToFit(ImgPictureReader::thumbnailBox()), fitted, *second);
        auto third = reader();
        check(third->readWithin(QSize(64, 64)), within, *third);
    }
    if (tooLarge)
        QVERIFY(refusal.contains(QStringLiteral("%1x%2").arg(declared.width()).arg(declared.height())));
}

Q_DECLARE_METATYPE(Refusal)

void TestImgPictureReader::whatIsDecodedIsChecked_data()
{
    using namespace ClaimedPictures;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("decoded");  // what the decoder will make
    QTest::addColumn<int>("bits");       // a pixel of it
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QSize>("whole");    // read(); invalid: no picture

    const QString png = QStringLiteral("picture.png");
    const QString ico = QStringLiteral("picture.ico");
    const QString cur = QStringLiteral("picture.cur");
    const QString gifName = QStringLiteral("picture.gif");
    const int side = ImgPictureReader::kMaxSide;
    // the largest square of 64 bits a pixel within the memory of the bound
    const int deepSide = 2896;

    QTest::newRow("png, 8 bits rgba") << encoded(30, 20, "PNG", QImage::Format_ARGB32) << png << QSize(30, 20) << 32
                                      << Taken << QSize(30, 20);
    QTest::newRow("png, 16 bits rgba") << encoded(30, 20, "PNG", QImage::Format_RGBA64) << png << QSize(30, 20)
                                       << 64 << Taken << QSize(30, 20);
    // shown at 32 bits a pixel, as every picture of fewer
    QTest::newRow("png, palette") << encoded(30, 20, "PNG", QImage::Format_Indexed8) << png << QSize(30, 20) << 32
                                  << Taken << QSize(30, 20);
    // 128 MiB decoded, within the sides
    QTest::newRow("png, 16 bits rgba at the sides") << ClaimedPictures::png(side, side, 16, 6) << png
                                                     << QSize(side, side) << 64 << Memory << QSize();
    QTest::newRow("png, 16 bits rgb at the sides") << ClaimedPictures::png(side, side, 16, 2) << png
                                                    << QSize(side, side) << 64 << Memory << QSize();
    QTest::newRow("png, 16 bits rgba at the memory's edge")
        << ClaimedPictures::png(deepSide, deepSide, 16, 6) << png << QSize(deepSide, deepSide) << 64 << Unreadable
        << QSize();
    QTest::newRow("png, 16 bits rgba one column past the memory")
        << ClaimedPictures::png(deepSide + 1, deepSide, 16, 6) << png << QSize(deepSide + 1, deepSide) << 64
        << Memory << QSize();
    QTest::newRow("png, 16 bits grey at the sides") << ClaimedPictures::png(side, side, 16, 0) << png
                                                     << QSize(side, side) << 32 << Unreadable << QSize();
    QTest::newRow("png, 16 bits grey with a transparent colour at the sides")
        << ClaimedPictures::png(side, side, 16, 0, true) << png << QSize(side, side) << 64 << Memory << QSize();
    QTest::newRow("png, palette past the sides") << ClaimedPictures::png(side + 1, 1, 8, 3) << png
                                                  << QSize(side + 1, 1) << 32 << Sides << QSize();

    QTest::newRow("icon of its own writer") << encoded(40, 30, "ICO") << ico << QSize(40, 30) << 32 << Taken
                                            << QSize(40, 30);
    QTest::newRow("icon holding a png larger than its entry")
        << icon(encoded(30, 20, "PNG"), 16, 16) << ico << QSize(30, 20) << 32 << Taken << QSize(30, 20);
    QTest::newRow("icon holding a 16 bits png") << icon(encoded(30, 20, "PNG", QImage::Format_RGBA64), 16, 16) << ico
                                                << QSize(30, 20) << 64 << Taken << QSize(30, 20);
    // 92 bytes that decode to 1.6 GB
    const QByteArray huge = icon(ClaimedPictures::png(20000, 20000), 16, 16);
    QTest::newRow("icon holding a png of 20000 x 20000") << huge << ico << QSize(20000, 20000) << 32 << Sides
                                                         << QSize();
    QTest::newRow("icon holding a png of 20000 x 20000, named png") << huge << png << QSize(20000, 20000) << 32
                                                                    << Sides << QSize();
    QTest::newRow("icon holding a 16 bits png at the sides") << icon(ClaimedPictures::png(side, side, 16, 6), 0, 0)
                                                             << ico << QSize(side, side) << 64 << Memory << QSize();
    QTest::newRow("cursor holding a png") << icon(encoded(30, 20, "PNG"), 0, 0, 2) << cur << QSize(30, 20) << 32
                                          << Taken << QSize(30, 20);
    QTest::newRow("cursor whose entry is a png of 169 MB") << cursorOfItsOwnPng() << cur << QSize() << 32 << Part
                                                           << QSize();
    // an entry of a 60 MB png in a file of a few bytes: the decoder would
    // allocate it all at once
    QByteArray claimingEntry = icon(encoded(30, 20, "PNG"), 16, 16);
    OvBytes::putLe32(claimingEntry, 14, 60u << 20);
    QTest::newRow("icon whose png entry claims more than the file holds") << claimingEntry << ico << QSize() << 32
                                                                          << Unreadable << QSize();
    // the entry is cut: nothing is taken from what a decoder would make of it
    const QByteArray cutIcon("\0\0\1\0\1\0\x01\x32\0\0\1\0\x20\0\0", 15);
    QTest::newRow("icon cut in its entry, named png") << cutIcon << png << QSize() << 32 << Unreadable << QSize();

    QTest::newRow("gif") << gif(1, 1, 1, 1) << gifName << QSize(1, 1) << 32 << Taken << QSize(1, 1);
    // the decoder believes the screen that size() takes for the frame's
    QTest::newRow("gif whose screen is past the frame") << gif(1024, 16512, 1024, 1025) << gifName
                                                        << QSize(1024, 16512) << 32 << Sides << QSize();
    QTest::newRow("gif whose screen is past the frame, after a comment")
        << gif(1024, 16512, 1024, 1025, 0, 0, true) << gifName << QSize(1024, 16512) << 32 << Sides << QSize();
    QTest::newRow("gif without a screen, its frame past the sides")
        << gif(0, 0, 100, 100, side, 0) << gifName << QSize(side + 100, 100) << 32 << Sides << QSize();
    QTest::newRow("gif at the sides") << gif(side, side, 1, 1) << gifName << QSize(side, side) << 32 << Taken
                                      << QSize(side, side);
    // the decoder copies a first frame the next one restores
    QByteArray restoring = gif(side, side, side, side);
    restoring.insert(19, QByteArray("\x21\xf9\x04\x0c\x00\x00\x00\x00", 8));
    QTest::newRow("gif at the sides whose frame is restored") << restoring << gifName << QSize(side, side) << 32
                                                              << Costly << QSize();
    // the copy is of the frame only
    QByteArray restoringPixel = gif(side, side - 1, 1, 1);
    restoringPixel.insert(19, QByteArray("\x21\xf9\x04\x0c\x00\x00\x00\x00", 8));
    QTest::newRow("gif a row short of the sides whose pixel is restored")
        << restoringPixel << gifName << QSize(side, side - 1) << 32 << Taken << QSize(side, side - 1);
    QByteArray restoringSmall = gif(40, 30, 1, 1);
    restoringSmall.insert(19, QByteArray("\x21\xf9\x04\x0c\x00\x00\x00\x00", 8));
    QTest::newRow("small gif whose frame is restored") << restoringSmall << gifName << QSize(40, 30) << 32 << Taken
                                                       << QSize(40, 30);
    // the decoder takes a GIF without its signature for one, and allocates
    // the screen it claims before any bound is looked at
    QByteArray unsigned8k = gif(8192, 8192, 1, 1);
    unsigned8k.replace(0, 6, "IMAGE1");
    QTest::newRow("gif without its signature, named gif") << unsigned8k << gifName << QSize() << 32 << Unreadable
                                                         << QSize();

    const QString jpg = QStringLiteral("picture.jpg");
    // the decoder fills the rows it does not find
    QTest::newRow("jpeg, baseline at the sides") << jpeg(side, side, false) << jpg << QSize(side, side) << 32
                                                 << Taken << QSize(side, side);
    // a picture decoded scan by scan: its coefficients take 48 MiB besides
    // the picture's 64 MiB
    QTest::newRow("jpeg, progressive at the sides") << jpeg(side, side, true) << jpg << QSize(side, side) << 32
                                                    << Costly << QSize();
    QTest::newRow("jpeg, baseline at the sides, one component a scan")
        << jpeg(side, side, false, 1) << jpg << QSize(side, side) << 32 << Costly << QSize();
    // 16 + 12 MiB
    QTest::newRow("jpeg, progressive of 2048 x 2048") << jpeg(2048, 2048, true) << jpg << QSize(2048, 2048) << 32
                                                      << Unreadable << QSize();
    QTest::newRow("jpeg, progressive, read") << progressiveJpeg(100, 60) << jpg << QSize(100, 60) << 32 << Taken
                                             << QSize(100, 60);
    QTest::newRow("jpeg without its frame, named png") << QByteArray("\xff\xd8\xff\xd9", 4) << png << QSize()
                                                       << 32 << Unreadable << QSize();
}

// The size and depth the decoder will give, read from the headers it reads,
// decide: whatever the outer header says, nothing needs more than the
// bound's memory, and a refused picture says why before anything is decoded.
void TestImgPictureReader::whatIsDecodedIsChecked()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QSize, decoded);
    QFETCH(int, bits);
    QFETCH(Refusal, refusal);
    QFETCH(QSize, whole);
    QTemporaryDir dir;
    const QString path = ClaimedPictures::write(dir.path(), name, bytes);
    QVERIFY(!path.isEmpty());
    QString told;
    if (refusal == Sides)
        told = ImgPictureReader::tooLargeText(decoded);
    else if (refusal == Memory)
        told = ImgPictureReader::tooDeepText(decoded, bits);
    else if (refusal == Unreadable)
        told = QStringLiteral("The file holds no readable picture.");

    for (int source = 0; source < 2; ++source) {
        const auto reader = source == 0 ? std::make_unique<ImgPictureReader>(path)
                                        : std::make_unique<ImgPictureReader>(bytes);
        QCOMPARE(reader->declaredSize(), decoded);
        QCOMPARE(reader->bitsPerPixel(), bits);
        const bool refused = refusal == Sides || refusal == Memory || refusal == Costly || refusal == Part;
        QCOMPARE(reader->isTooLarge(), refused);
        if (!refused)
            QVERIFY(reader->decodedBytes() <= ImgPictureReader::kMaxBytes);
        if (refused)
            QVERIFY(!reader->refusal().isEmpty());
        if (refusal == Costly) {
            told = ImgPictureReader::tooCostlyText(decoded, reader->decodedBytes());
            QVERIFY(reader->decodedBytes() > ImgPictureReader::kMaxBytes);
        }
        if (refusal != Part && refused)
            QCOMPARE(reader->refusal(), told);
        const QImage image = reader->read();
        QCOMPARE(image.isNull() ? QSize() : image.size(), whole);
        if (refusal != Part)
            QCOMPARE(reader->refusal(), told);
    }
}

// The decoder seeks to the entry's picture without looking whether it could:
// in bytes, past their end, it reads on after the entry and takes the PNG
// found there with the entry's length (1.2 GB), which it allocates at once.
// A file seeks past its end and finds nothing.
void TestImgPictureReader::iconEntryPastTheEndOfItsBytes()
{
    QByteArray bytes = ClaimedPictures::icon(encoded(30, 20, "PNG"), 16, 16);
    OvBytes::putLe32(bytes, 14, 0x48490000u);
    OvBytes::putLe32(bytes, 18, 0x89005244u);
    QTemporaryDir dir;
    const QString path = ClaimedPictures::write(dir.path(), QStringLiteral("picture.ico"), bytes);
    QVERIFY(!path.isEmpty());

    ImgPictureReader fromBytes(bytes);
    QVERIFY(fromBytes.isTooLarge());
    QVERIFY(fromBytes.refusal().contains(QString::number(0x48490000u)));
    QVERIFY(fromBytes.read().isNull());

    ImgPictureReader fromFile(path);
    QVERIFY(!fromFile.isTooLarge());
    QVERIFY(fromFile.read().isNull());
}

void TestImgPictureReader::whatAPictureCarriesIsNotKept_data()
{
    using namespace ClaimedPictures;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // 7 MB a chunk once inflated or read: within what the decoder takes of
    // one, so that it would keep it
    const int held = 7000000;
    const QByteArray picture = encoded(16, 12, "PNG");
    const struct {
        const char *kind;
        QByteArray chunk;
    } kinds[] = {
        {"zTXt", Carried::zTXt(held)}, {"iTXt", Carried::iTXt(held)}, {"tEXt", Carried::tEXt(held)},
        {"iCCP", Carried::iCCP(held)}, {"sPLT", Carried::sPLT(held)}, {"unknown ancillary", Carried::unknown(held)},
    };
    const QString png = QStringLiteral("picture.png");
    for (const auto &kind : kinds)
        for (const bool after : {false, true})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 the pixels").arg(kind.kind, after ? "after" : "before")))
                << Carried::into(picture, kind.chunk, after) << png;
    // the icon decoder reads its entry's PNG with the PNG decoder
    QTest::newRow("zTXt in an icon's png") << icon(Carried::into(picture, kinds[0].chunk, false), 16, 12)
                                           << QStringLiteral("picture.ico");
    QTest::newRow("two zTXt in a cursor's png")
        << icon(Carried::into(Carried::into(picture, kinds[0].chunk, false), kinds[0].chunk, true), 16, 12, 2)
        << QStringLiteral("picture.cur");
}

// A picture's texts, colour profile, suggested palettes and others' chunks
// are no part of it: what reading the picture holds at once stays within
// what the picture itself takes and the decoders' few MiB, as the bound
// says, however much the chunks would inflate to; the picture is read.
void TestImgPictureReader::whatAPictureCarriesIsNotKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QVERIFY(!bytes.isEmpty());
    // the decoders' rows, tables and streams
    constexpr qint64 kDecodersBytes = 4 << 20;
    QTemporaryDir dir;
    const QString path = ClaimedPictures::write(dir.path(), name, bytes);
    QVERIFY(!path.isEmpty());
    // the decoders' plug-ins are loaded before the watch
    QVERIFY(!ImgPictureReader(encoded(16, 12, "PNG")).read().isNull());
    QVERIFY(!ImgPictureReader(encoded(16, 12, "ICO")).read().isNull());

    const auto watched = [](const std::function<QImage()> &read, qint64 *most) {
        HeldMemory::watch();
        const QImage image = read();
        *most = HeldMemory::stop();
        return image;
    };
    for (int source = 0; source < 2; ++source) {
        for (int way = 0; way < 3; ++way) {
            qint64 decoded = 0;
            qint64 most = 0;
            const QImage image = watched(
                [&] {
                    const auto reader = source == 0 ? std::make_unique<ImgPictureReader>(path)
                                                    : std::make_unique<ImgPictureReader>(bytes);
                    decoded = reader->decodedBytes();
                    return way == 0   ? reader->read()
                           : way == 1 ? reader->readToFit(ImgPictureReader::thumbnailBox())
                                      : reader->readWithin(QSize(8, 8));
                },
                &most);
            const QString where = QStringLiteral("from the %1, %2: %3 bytes held")
                                      .arg(source == 0 ? "file" : "bytes")
                                      .arg(way == 0 ? "whole" : way == 1 ? "to fit" : "within")
                                      .arg(most);
            QVERIFY2(most <= decoded + kDecodersBytes, qPrintable(where));
            QVERIFY2(!image.isNull(), qPrintable(where));
            QVERIFY2(image.textKeys().isEmpty(), qPrintable(where));
        }
    }
}

void TestImgPictureReader::svgOnlyWhereTaken_data()
{
    using ClaimedPictures::gzip;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("svgTaken");
    QTest::addColumn<QByteArray>("format");  // what the reader tells
    QTest::addColumn<QSize>("whole");        // read(); invalid: no picture
    QTest::addColumn<bool>("tooLarge");

    const QByteArray small = ClaimedPictures::svg(64, 48);
    QTest::newRow("svg where raster pictures are taken") << small << false << QByteArray() << QSize() << false;
    QTest::newRow("svgz where raster pictures are taken") << gzip(small) << false << QByteArray() << QSize() << false;
    QTest::newRow("svg") << small << true << QByteArray("svg") << QSize(64, 48) << false;
    QTest::newRow("svgz") << gzip(small) << true << QByteArray("svgz") << QSize(64, 48) << false;
    QTest::newRow("svg of 100000 x 10") << ClaimedPictures::svg(100000, 10) << true << QByteArray("svg") << QSize()
                                        << true;
    // a few kilobytes that the SVG decoder inflates whole before it tells a size
    QByteArray padded = ClaimedPictures::svg(64, 48);
    padded.insert(padded.indexOf("<rect"), QByteArray(8 << 20, ' '));
    QTest::newRow("svgz of 8 MiB") << gzip(padded) << true << QByteArray("svgz") << QSize() << true;
    QTest::newRow("svg at the length") << QByteArray(small).insert(small.indexOf("<rect"),
                                                                    QByteArray(int(ImgPictureReader::kMaxSvgBytes)
                                                                                   - small.size(), ' '))
                                       << true << QByteArray("svg") << QSize(64, 48) << false;
    // the decoder reads a picture an SVG holds with every decoder, unbounded
    QByteArray holding = ClaimedPictures::svg(64, 48);
    holding.insert(holding.indexOf("<rect"),
                   "<image width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64,"
                       + ClaimedPictures::png(20000, 20000).toBase64() + "\"/>");
    QTest::newRow("svg holding a picture") << holding << true << QByteArray() << QSize() << false;
    QByteArray many = ClaimedPictures::svg(64, 48);
    // the root and the rectangle, and the groups up to one past the bound
    for (int i = 0; i < ImgPictureReader::kMaxSvgElements - 1; ++i)
        many.insert(many.indexOf("<rect"), "<g/>");
    QTest::newRow("svg of more elements than a cover has") << many << true << QByteArray("svg") << QSize() << true;
    many.remove(many.indexOf("<g/>"), 4);
    QTest::newRow("svg of as many elements as a cover may have") << many << true << QByteArray("svg")
                                                                << QSize(64, 48) << false;
    QTest::newRow("cut svgz") << gzip(small).left(30) << true << QByteArray() << QSize() << false;
    QTest::newRow("text") << QByteArray("<html>no picture</html>") << true << QByteArray() << QSize() << false;
}

// A caller that takes SVG documents (a web radio's cover) gets them bounded
// in length before the decoder sees them; any other caller never gives one
// to a decoder.
void TestImgPictureReader::svgOnlyWhereTaken()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, svgTaken);
    QFETCH(QByteArray, format);
    QFETCH(QSize, whole);
    QFETCH(bool, tooLarge);
    const auto accepts = svgTaken ? ImgPictureReader::Accepts::RasterAndSvg : ImgPictureReader::Accepts::Raster;
    QTemporaryDir dir;
    const QString path = ClaimedPictures::write(dir.path(), QStringLiteral("cover.svg"), bytes);
    for (int source = 0; source < 2; ++source) {
        const auto reader = source == 0 ? std::make_unique<ImgPictureReader>(path, accepts)
                                        : std::make_unique<ImgPictureReader>(bytes, accepts);
        QCOMPARE(reader->format(), format);
        QCOMPARE(reader->isTooLarge(), tooLarge);
        const QImage image = reader->read();
        QCOMPARE(image.isNull() ? QSize() : image.size(), whole);
        QCOMPARE(reader->refusal().isEmpty(), whole.isValid());
    }
}



void TestImgPictureReader::pngCutInItsEndDecodesAsWhole_data()
{
    using namespace ClaimedPictures;
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("shown"); // the decoder shows the bytes as they are
    QImage image(8, 8, QImage::Format_ARGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixel(x, y, qRgba(x * 32, y * 32, 128, 255 - x * y));
    QByteArray picture;
    {
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    const QByteArray texted = Carried::into(picture, Carried::tEXt(64), true);
    // the decoder makes up the end chunk's CRC when fewer than its four
    // bytes are left; a cut into the end chunk's type is no picture
    for (int cut = 0; cut <= 5; ++cut) {
        const bool shown = cut <= 4;
        QTest::newRow(qPrintable(QStringLiteral("8 x 8, %1 bytes cut").arg(cut)))
            << picture.left(picture.size() - cut) << QByteArray("png") << shown;
        QTest::newRow(qPrintable(QStringLiteral("8 x 8 with a text after the pixels, %1 bytes cut").arg(cut)))
            << texted.left(texted.size() - cut) << QByteArray("png") << shown;
        const QByteArray cutPng = picture.left(picture.size() - cut);
        QTest::newRow(qPrintable(QStringLiteral("icon of an 8 x 8 png, %1 bytes cut").arg(cut)))
            << icon(cutPng, 8, 8) << QByteArray("ico") << shown;
    }
}

// What the decoder shows from a PNG's own bytes is what the program shows:
// a PNG that lost the last bytes of its end chunk's CRC, which the decoder
// takes, is read to the same pixels from its file and from its bytes, whole
// or scaled; one the decoder refuses is refused.
void TestImgPictureReader::pngCutInItsEndDecodesAsWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    QFETCH(bool, shown);
    QImage decoded;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setDecideFormatFromContent(false);
        decoded = reader.read();
    }
    QCOMPARE(!decoded.isNull(), shown);
    QTemporaryDir dir;
    const QString path = ClaimedPictures::write(dir.path(), QStringLiteral("picture.") + format, bytes);
    QVERIFY(!path.isEmpty());
    for (int source = 0; source < 2; ++source) {
        const auto reader = [&] {
            return source == 0 ? std::make_unique<ImgPictureReader>(path) : std::make_unique<ImgPictureReader>(bytes);
        };
        const char *where = source == 0 ? "from the file" : "from the bytes";
        const QImage whole = reader()->read();
        QVERIFY2(whole == decoded, where);
        const auto shownAs = reader();
        const QImage fitted = shownAs->readToFit(ImgPictureReader::thumbnailBox());
        QVERIFY2(fitted.isNull() != shown, where);
        QVERIFY2(shown || shownAs->refusal() == QStringLiteral("The file holds no readable picture."), where);
        const QImage within = reader()->readWithin(QSize(4, 4));
        QVERIFY2(within.isNull() != shown, where);
        if (shown)
            QCOMPARE(within.size(), QSize(4, 4));
    }
}

QTEST_MAIN(TestImgPictureReader)
#include "tst_imgpicturereader.moc"
