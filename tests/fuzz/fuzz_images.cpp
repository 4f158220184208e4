// The pictures the installer chooses (pictures of every format Qt reads
// here, pictures inside icons and cursors, animated GIFs, deep pictures),
// read as each of the program's paths reads them: the import's file dialog preview, an import item's thumbnail,
// a whole picture from its file (the module image chooser, the import's file
// write), a web radio cover from its bytes and the cover's list icon. The
// size a picture declares is checked before it is decoded, so no single
// allocation ever passes what the largest picture the program takes needs,
// and nothing decoded is larger than asked.
#include "fuzzsupport.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>

#include "../ImageImport/claimedpictures.h"
#include "imgfiledialog.h"
#include "imgpicturereader.h"

using namespace FuzzSupport;

namespace {

// A whole picture at the bound's memory, with room for what the decoders add.
constexpr size_t kAllocationBound = size_t(ImgPictureReader::kMaxBytes) + (16u << 20);

bool g_watching = false;

void watchAllocation(const volatile void *, size_t size)
{
    if (g_watching && size > kAllocationBound) {
        g_watching = false;
        fail("an allocation passes the bound of the largest picture");
    }
}

void ignoreFree(const volatile void *) {}

struct Setting {
    Setting()
        : app(argc, argv)
        , dialog(nullptr, dir.path())
        , path(dir.filePath(QStringLiteral("picture")))
    {
        __sanitizer_install_malloc_and_free_hooks(watchAllocation, ignoreFree);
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

const QString &written(const QByteArray &bytes)
{
    Setting &s = setting();
    QFile file(s.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("cannot write the picture");
    return s.path;
}

void within(const QImage &image, const QSize &box, const QByteArray &bytes)
{
    if (!image.isNull() && (image.width() > box.width() || image.height() > box.height()))
        fail("a picture was decoded larger than asked", bytes.left(64));
}

QSize bound()
{
    return QSize(ImgPictureReader::kMaxSide, ImgPictureReader::kMaxSide);
}

void watched(const std::function<void()> &read)
{
    g_watching = true;
    read();
    g_watching = false;
}

void fileDialogPreview(const QByteArray &bytes)
{
    const QString &path = written(bytes);
    watched([&] {
        ImgFileDialog &dialog = setting().dialog;
        dialog.onImagePathChanged(path);
        within(dialog.previewLabel()->pixmap(Qt::ReturnByValue).toImage(), ImgPictureReader::thumbnailBox(), bytes);
    });
}

void itemThumbnail(const QByteArray &bytes)
{
    const QString &path = written(bytes);
    watched([&] {
        ImgPictureReader reader(path);
        within(reader.readToFit(ImgPictureReader::thumbnailBox()), ImgPictureReader::thumbnailBox(), bytes);
    });
}

void wholeFromFile(const QByteArray &bytes)
{
    const QString &path = written(bytes);
    watched([&] {
        ImgPictureReader reader(path);
        within(reader.read(), bound(), bytes);
    });
}

void coverBytes(const QByteArray &bytes)
{
    watched([&] {
        ImgPictureReader reader(bytes);
        const QImage cover = reader.read();
        within(cover, bound(), bytes);
        // a new web radio keeps its cover as a PNG
        if (!cover.isNull()) {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            cover.save(&buffer, "PNG");
        }
    });
}

void coverIcon(const QByteArray &bytes)
{
    watched([&] {
        ImgPictureReader reader(bytes);
        within(reader.readWithin(QSize(32, 32)), QSize(32, 32), bytes);
    });
}

const QList<Reader> &readers()
{
    static const QList<Reader> list = {fileDialogPreview, itemThumbnail, wholeFromFile, coverBytes, coverIcon};
    return list;
}

void test(const uint8_t *data, size_t size)
{
    setting();
    dispatch(readers(), data, size);
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QList<QByteArray> seeds()
{
    using namespace ClaimedPictures;
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.fillRect(5, 5, 20, 10, Qt::darkCyan);
    }
    QImage palette = picture.convertToFormat(QImage::Format_Indexed8);
    const QByteArray pngOf = encoded(picture, "PNG");
    const QByteArray deep = encoded(picture.convertToFormat(QImage::Format_RGBA64), "PNG");
    const int side = ImgPictureReader::kMaxSide;
    // two frames, the second past the first
    QByteArray animated = gif(8, 8, 8, 8);
    animated.chop(1);
    animated += QByteArray("\x21\xf9\x04\x04\x0a\x00\x00\x00", 8)
        + QByteArray("\x2c\x00\x00\x00\x00\x00\x02\x00\x02\x00\x02\x02\x44\x01\x00\x3b", 16);
    const QList<QByteArray> pictures = {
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
    };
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
