// The pictures the installer chooses, read as each of the program's paths
// reads them: the import's file dialog preview, an import item's thumbnail,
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

#include "imgfiledialog.h"
#include "imgpicturereader.h"

using namespace FuzzSupport;

namespace {

// A whole picture at the bound, 32 bits a pixel, with room for what the
// decoders add.
constexpr size_t kAllocationBound = size_t(ImgPictureReader::kMaxSide) * ImgPictureReader::kMaxSide * 4 + (16u << 20);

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

// Pictures that declare their size and hold nothing more: a BMP of the
// short header (28 bytes) and a PNG of one empty row.
QByteArray bmpHeader(quint16 width, quint16 height)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s.writeRawData("BM", 2);
    s << quint32(28) << quint32(0) << quint32(26) << quint32(12) << width << height << quint16(1) << quint16(24)
      << quint16(0);
    return bytes;
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s << quint32(data.size());
    s.writeRawData(type.constData(), type.size());
    s.writeRawData(data.constData(), data.size());
    s << crc32(type + data);
    return bytes;
}

QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray header;
    QDataStream s(&header, QIODevice::WriteOnly);
    s << width << height << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    // qCompress gives a zlib stream after its four bytes of length
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + pngChunk("IDAT", qCompress(QByteArray(8, '\0')).mid(4)) + pngChunk("IEND", QByteArray());
}

QList<QByteArray> seeds()
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.fillRect(5, 5, 20, 10, Qt::darkCyan);
    }
    const QList<QByteArray> pictures = {
        encoded(picture, "PNG"),
        encoded(picture, "JPG"),
        encoded(picture, "BMP"),
        encoded(picture, "GIF").isEmpty() ? encoded(picture, "PPM") : encoded(picture, "GIF"),
        encoded(picture, "ICO"),
        encoded(picture, "XPM"),
        QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"48\">"
                   "<rect x=\"8\" y=\"8\" width=\"40\" height=\"30\" fill=\"#c03030\"/></svg>"),
        bmpHeader(11000, 11000),
        bmpHeader(ImgPictureReader::kMaxSide, 3),
        pngHeader(20000, 20000),
        pngHeader(ImgPictureReader::kMaxSide + 1, 1),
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
