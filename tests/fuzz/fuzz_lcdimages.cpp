// The LCD push-button modules' picture memory, one bitmap or a directory of
// them: a picture that reads takes no more pixels than its bytes hold, and
// written back it reads as the same picture; a directory gives no more
// pictures than it has entries, and written back it reads the same.
#include "fuzzsupport.h"

#include "ohovizimageconvert.h"

using namespace FuzzSupport;

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB16;

// byte 0, bit 0: the module's pixel byte order; the rest is the memory.
QSysInfo::Endian endianOf(const QByteArray &bytes)
{
    return quint8(bytes.at(0)) & 1 ? QSysInfo::LittleEndian : QSysInfo::BigEndian;
}

bool samePixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

void bitmap(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const QSysInfo::Endian endian = endianOf(bytes);
    const QByteArray raw = bytes.mid(1);
    const QImage first = OhovizImageConvert::rawToImage(kFormat, endian, raw);
    if (first.isNull())
        return;
    if (qint64(first.width()) * first.height() * 2 > raw.size() - OhovizImageConvert::kHeaderSize)
        fail("a bitmap takes more pixels than its bytes hold");
    const QByteArray once = OhovizImageConvert::imageToRaw(kFormat, endian, first);
    if (!samePixels(first, OhovizImageConvert::rawToImage(kFormat, endian, once)))
        fail("a bitmap written back reads as another picture", raw.left(64), once.left(64));
}

void imageList(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const QSysInfo::Endian endian = endianOf(bytes);
    const QByteArray raw = bytes.mid(1);
    const QList<QImage> images = OhovizImageConvert::rawToImageList(kFormat, endian, raw);
    if (images.isEmpty())
        return;
    // entries may share a bitmap, but each has its own place in the directory
    if (qint64(images.size()) * OhovizImageConvert::kDirectoryEntrySize >= raw.size())
        fail("a directory gives more pictures than its bytes hold");
    const QByteArray once = OhovizImageConvert::imageListToRaw(kFormat, endian, 1, images);
    const QList<QImage> again = OhovizImageConvert::rawToImageList(kFormat, endian, once);
    if (again.size() != images.size())
        fail("a directory written back holds another number of pictures");
    for (int i = 0; i < images.size(); ++i)
        if (!samePixels(images.at(i), again.at(i)))
            fail("a picture of a directory written back reads as another");
}

const QList<Reader> kReaders = {&bitmap, &imageList};

QList<QByteArray> seeds()
{
    QImage picture(3, 2, kFormat);
    picture.fill(QColor(0xF8, 0x80, 0x08));
    picture.setPixelColor(1, 1, QColor(0x10, 0xFC, 0x40));
    const QByteArray raw = OhovizImageConvert::imageToRaw(kFormat, QSysInfo::BigEndian, picture);
    const QByteArray list = OhovizImageConvert::imageListToRaw(kFormat, QSysInfo::LittleEndian, 1, {picture, picture});
    return {choice(0, QByteArray(1, '\0') + raw), choice(1, QByteArray(1, '\1') + list),
            choice(1, QByteArray(1, '\0') + "IMG" + list)};
}

void test(const uint8_t *data, size_t size)
{
    dispatch(kReaders, data, size);
}

} // namespace

BRISALTO_FUZZ_TARGET(seeds, test)
