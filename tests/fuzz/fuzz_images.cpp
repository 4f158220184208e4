// The pictures the installer chooses (pictures of every format Qt reads
// here, pictures inside icons and cursors, animated GIFs, deep pictures,
// progressive JPEGs, SVG covers, PNGs that carry texts, colour profiles and
// others' chunks besides their pixels), read as each of the program's paths
// reads them: the import's file dialog preview, an import item's thumbnail, a
// whole picture from its file (the module image chooser, the import's file
// write), under a name that says another format or none, a web radio cover
// from its bytes and the cover's list icon. The size a picture declares is
// checked before it is decoded, so what decoding holds at once, the
// decoder's own memory included, never passes what the largest picture the
// program takes needs; and what is decoded is exactly the size asked.
#include "fuzzsupport.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>

#include <atomic>

#include "../ImageImport/claimedpictures.h"
#include "imgfiledialog.h"
#include "imgpicturereader.h"

using namespace FuzzSupport;

namespace {

// What a decode may hold at once: the bound's memory, with room for the
// decoders' rows and tables and for the small copies around them.
constexpr qint64 kAllocationBound = ImgPictureReader::kMaxBytes + (16 << 20);

// The bytes allocated since the watch began and not yet freed: libjpeg and
// the other decoders allocate their memory in several blocks.
std::atomic<bool> g_watching{false};
std::atomic<qint64> g_held{0};

void watchAllocation(const volatile void *, size_t size)
{
    if (!g_watching)
        return;
    if (g_held.fetch_add(qint64(size)) + qint64(size) > kAllocationBound) {
        g_watching = false;
        fail("what the decode holds passes the bound of the largest picture");
    }
}

void watchFree(const volatile void *block)
{
    if (g_watching && block)
        g_held.fetch_sub(qint64(__sanitizer_get_allocated_size(const_cast<const void *>(block))));
}

struct Setting {
    Setting()
        : app(argc, argv)
        , dialog(nullptr, dir.path())
        , path(dir.filePath(QStringLiteral("picture")))
    {
        __sanitizer_install_malloc_and_free_hooks(watchAllocation, watchFree);
    }
    int argc = 1;
    char name[16] = "fuzz_images";
    char *argv[2] = {name, nullptr};
    QApplication app;
    QTemporaryDir dir;
    ImgFileDialog dialog;
    QString path;
};

Setting &setting()
{
    static Setting *shared = new Setting;
    return *shared;
}

// The suffixes a picture's file is named with: none, and formats the bytes
// need not be.
const char *const kSuffixes[] = {"", ".gif", ".png", ".ico"};

const QString &written(const QByteArray &bytes, int suffix)
{
    Setting &s = setting();
    s.path = s.dir.filePath(QStringLiteral("picture") + QLatin1String(kSuffixes[suffix]));
    QFile file(s.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the picture");
    return s.path;
}

// What is decoded is exactly what was asked: the declared size, or that
// size fitted to the box.
void sized(const QImage &image, const QSize &expected, const QByteArray &bytes)
{
    if (!image.isNull() && image.size() != expected)
        fail("a picture was decoded at another size than asked", bytes.left(64));
}

QSize fittedTo(const QSize &declared, const QSize &box)
{
    return declared.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QSize within(const QSize &declared, const QSize &box)
{
    return declared.width() <= box.width() && declared.height() <= box.height() ? declared
                                                                                : fittedTo(declared, box);
}

void watched(const std::function<void()> &read)
{
    g_held = 0;
    g_watching = true;
    read();
    g_watching = false;
}

template <int Suffix>
void fileDialogPreview(const QByteArray &bytes)
{
    const QString &path = written(bytes, Suffix);
    watched([&] {
        ImgFileDialog &dialog = setting().dialog;
        dialog.onImagePathChanged(path);
        const QImage shown = dialog.previewLabel()->pixmap(Qt::ReturnByValue).toImage();
        if (shown.width() > ImgPictureReader::thumbnailBox().width()
            || shown.height() > ImgPictureReader::thumbnailBox().height())
            fail("a picture was decoded larger than asked", bytes.left(64));
    });
}

template <int Suffix>
void itemThumbnail(const QByteArray &bytes)
{
    const QString &path = written(bytes, Suffix);
    watched([&] {
        ImgPictureReader reader(path);
        const QImage image = reader.readToFit(ImgPictureReader::thumbnailBox());
        sized(image, fittedTo(reader.declaredSize(), ImgPictureReader::thumbnailBox()), bytes);
    });
}

template <int Suffix>
void wholeFromFile(const QByteArray &bytes)
{
    const QString &path = written(bytes, Suffix);
    watched([&] {
        ImgPictureReader reader(path);
        sized(reader.read(), reader.declaredSize(), bytes);
    });
}

void coverBytes(const QByteArray &bytes)
{
    QImage cover;
    watched([&] {
        ImgPictureReader reader(bytes, ImgPictureReader::Accepts::RasterAndSvg);
        cover = reader.read();
        sized(cover, reader.declaredSize(), bytes);
    });
    // a new web radio keeps its cover as a PNG, of the program's own encoder
    if (!cover.isNull()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        cover.save(&buffer, "PNG");
    }
}

void coverIcon(const QByteArray &bytes)
{
    watched([&] {
        ImgPictureReader reader(bytes, ImgPictureReader::Accepts::RasterAndSvg);
        sized(reader.readWithin(QSize(32, 32)), within(reader.declaredSize(), QSize(32, 32)), bytes);
    });
}

const QList<Reader> &readers()
{
    static const QList<Reader> list = {fileDialogPreview<0>, itemThumbnail<0>, wholeFromFile<0>, coverBytes,
                                       coverIcon,           fileDialogPreview<1>, itemThumbnail<2>,
                                       wholeFromFile<3>,    wholeFromFile<2>};
    return list;
}

void test(const uint8_t *data, size_t size)
{
    setting();
    dispatch(readers(), data, size);
}

QList<QByteArray> seeds()
{
    using namespace ClaimedPictures;
    const QImage picture = drawn(40, 30, QRect(5, 5, 20, 10));
    QImage palette = picture.convertToFormat(QImage::Format_Indexed8);
    const QByteArray pngOf = encoded(picture, "PNG");
    const QByteArray deep = encoded(picture.convertToFormat(QImage::Format_RGBA64), "PNG");
    const int side = ImgPictureReader::kMaxSide;
    // two frames, the second past the first
    QByteArray animated = gif(8, 8, 8, 8);
    animated.chop(1);
    animated += QByteArray("\x21\xf9\x04\x04\x0a\x00\x00\x00", 8)
        + QByteArray("\x2c\x00\x00\x00\x00\x00\x02\x00\x02\x00\x02\x02\x44\x01\x00\x3b", 16);
    // the first frame restored by the next, at the sides: the decoder copies it
    QByteArray restoring = gif(side, side, side, side);
    restoring.insert(19, QByteArray("\x21\xf9\x04\x0c\x00\x00\x00\x00", 8));
    // transparent at the sides: decoded with an alpha channel, whose smooth
    // scaling converts the whole picture
    QByteArray transparent = gif(side, side, 1, 1);
    transparent.insert(19, QByteArray("\x21\xf9\x04\x01\x00\x00\x00\x00", 8));
    // a GIF's blocks without its signature, claiming 8192 x 8192
    QByteArray unsigned8k = gif(8192, 8192, 1, 1);
    unsigned8k.replace(0, 6, "IMAGE1");
    const QByteArray progressive = progressiveJpeg(picture);
    // an icon entry that claims 60 MB in a file of a few bytes
    QByteArray claimingEntry = icon(pngOf, 16, 16);
    claimingEntry[14] = 0;
    claimingEntry[15] = 0;
    claimingEntry[16] = char(0xc0);
    claimingEntry[17] = 0x03;
    // an SVG that inflates to 8 MiB, and one holding a picture of 20000 x 20000
    QByteArray padded = svg(64, 48);
    padded.insert(padded.indexOf("<rect"), QByteArray(8 << 20, ' '));
    QByteArray svgHolding = svg(64, 48);
    svgHolding.insert(svgHolding.indexOf("<rect"),
                      "<image width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64,"
                          + png(20000, 20000).toBase64() + "\"/>");
    // what a PNG carries besides its pixels, before them and after: the
    // compressed chunks inflate to megabytes, the others as they stand
    const QByteArray small = encoded(QImage(16, 12, QImage::Format_RGB32), "PNG");
    const int inflated = 7000000;
    const int raw = 4096;
    QList<QByteArray> carrying;
    for (const QByteArray &chunk : {Carried::zTXt(inflated), Carried::iTXt(inflated), Carried::iCCP(inflated),
                                    Carried::tEXt(raw), Carried::sPLT(raw), Carried::unknown(raw)})
        for (const bool after : {false, true})
            carrying << Carried::into(small, chunk, after);
    carrying << icon(Carried::into(small, Carried::zTXt(inflated), false), 16, 12);
    QList<QByteArray> pictures = {
        pngOf,
        encoded(picture, "JPG"),
        encoded(picture, "BMP"),
        encoded(picture, "ICO"),
        encoded(picture, "XPM"),
        encoded(picture, "PPM"),
        encoded(palette, "PNG"),
        deep,
        QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"48\">"
                   "<rect x=\"8\" y=\"8\" width=\"40\" height=\"30\" fill=\"#c03030\"/></svg>"),
        bmp(11000, 11000),
        bmp(side, 3),
        png(20000, 20000),
        png(side + 1, 1),
        png(side, side, 16, 6),
        png(2896, 2896, 16, 6),
        png(side, side, 16, 0),
        png(64, 64, 8, 3),
        icon(pngOf, 16, 16),
        icon(deep, 0, 0, 2),
        icon(png(20000, 20000), 16, 16),
        icon(png(side, side, 16, 6), 0, 0),
        cursorOfItsOwnPng(),
        gif(1, 1, 1, 1),
        animated,
        gif(1024, 16512, 1024, 1025),
        gif(1024, 16512, 1024, 1025, 0, 0, true),
        gif(0, 0, 100, 100, side, 0),
        restoring,
        transparent,
        unsigned8k,
        jpeg(side, side, true),
        jpeg(side, side, false, 1),
        jpeg(2048, 2048, true),
        progressive,
        encoded(QImage(40, 1, QImage::Format_RGB32), "PNG"),
        claimingEntry,
        QByteArray("\0\0\1\0\1\0\x01\x32\0\0\1\0\x20\0\0", 15),
        gzip(svg(64, 48)),
        gzip(padded),
        svgHolding,
    };
    pictures << carrying;
    QList<QByteArray> all;
    for (int reader = 0; reader < readers().size(); ++reader)
        for (const QByteArray &bytes : pictures)
            all << choice(reader, bytes);
    return all;
}

} // namespace

// The file dialog's texts load the fonts, whose library keeps its cache
// until the process ends.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

BRISALTO_FUZZ_TARGET(seeds, test)
