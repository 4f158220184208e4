#ifndef OHOVIZIMAGECONVERT_H
#define OHOVIZIMAGECONVERT_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSysInfo>

// The picture format of the LCD push-button modules' memory: one raw 16-bit
// RGB 5-6-5 bitmap behind an 8-byte big-endian header, and the image list
// (a count, a directory of offsets, the bitmaps back to back) that the
// modules read their pictures from. The pixel byte order depends on the
// module; the header is big-endian on every module.
class OhovizImageConvert {
public:
    static constexpr int kHeaderSize = 8;
    static constexpr int kDirectoryEntrySize = 5;

    static QByteArray imageToRaw(const QImage::Format &format, const QSysInfo::Endian &endian, const QImage &image);
    static QImage rawToImage(const QImage::Format &format, const QSysInfo::Endian &endian, const QByteArray &raw);
    static QByteArray imageListToRaw(const QImage::Format &format, const QSysInfo::Endian &endian,
                                     const quint8 &version, const QList<QImage> &images);
    static QList<QImage> rawToImageList(const QImage::Format &format, const QSysInfo::Endian &endian,
                                        const QByteArray &raw);
};

#endif // OHOVIZIMAGECONVERT_H
