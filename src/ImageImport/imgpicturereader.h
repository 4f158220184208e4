#ifndef IMGPICTUREREADER_H
#define IMGPICTUREREADER_H

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include "imgpngchunkfilter.h"

// Reads a picture the installer chooses, or one an installation file holds,
// from its file or from its bytes. The reader itself tells the format from
// the bytes' signature (never from the file's name) and reads the sides and
// depth from the headers the decoder will read; the decoder of that one
// format is then the only one the bytes are given to, and only when what it
// will make is within the bound. A file of a few bytes can claim a picture
// of gigabytes, which a decoder would allocate; the size the outer header
// declares is not always what the decoder makes: an icon or cursor entry
// holds a picture of its own, whose header counts; a GIF grows its logical
// screen to its first frame; a deep picture takes more than four bytes a
// pixel; a progressive JPEG keeps every coefficient of the picture while it
// decodes. A picture larger than any screen or module shows, or one that
// needs more memory than the largest one taken, is refused with a message
// for the user; a preview or a thumbnail is decoded at the size it is shown
// where the format can. A picture is always given at the size asked: a
// decoder that makes another is not believed. What a picture carries besides
// its pixels is no part of it: a PNG, on its own or inside an icon, is given
// to its decoder without its texts, colour profile, suggested palettes and
// others' chunks, which it would inflate and keep besides the picture
// (ImgPngChunkFilter); what it keeps of the rest, a palette and its
// transparency, is a few hundred bytes.
class ImgPictureReader
{
    Q_DECLARE_TR_FUNCTIONS(ImgPictureReader)

public:
    // What the caller shows: the raster pictures of the screens and modules
    // (PNG, JPEG, BMP, GIF, icons and cursors), or those and SVG documents,
    // plain or gzip-compressed (a web radio's cover).
    enum class Accepts { Raster, RasterAndSvg };

    // The largest side of a picture the program takes: the screens and
    // modules show a few hundred pixels a side.
    static constexpr int kMaxSide = 4096;
    // What decoding a picture may hold at once: the picture, one at the
    // bound at 32 bits a pixel, together with what its decoder keeps besides
    // it (a progressive JPEG's coefficients, a GIF's copy of its frame). The
    // decoders' rows and tables come on top, a few MiB at most.
    static constexpr qint64 kMaxBytes = qint64(kMaxSide) * kMaxSide * 4;
    // The longest SVG document taken, once uncompressed: a cover of a few
    // kilobytes, with room to spare.
    static constexpr qint64 kMaxSvgBytes = 1 << 20;
    // The most elements an SVG document taken holds: a drawing of a cover
    // has a few hundred; the decoder keeps each.
    static constexpr int kMaxSvgElements = 16384;
    // The box of the import's previews and thumbnails.
    static QSize thumbnailBox() { return QSize(128, 128); }

    explicit ImgPictureReader(const QString &path, Accepts accepts = Accepts::Raster);
    explicit ImgPictureReader(const QByteArray &bytes, Accepts accepts = Accepts::Raster);
    ImgPictureReader(const ImgPictureReader &) = delete;
    ImgPictureReader &operator=(const ImgPictureReader &) = delete;

    // The size the decoder will give the picture, read from the headers
    // (nothing is decoded); invalid when the bytes are no picture the caller
    // takes or do not tell their size.
    QSize declaredSize() const { return m_declared; }
    // The bits a pixel of the decoded picture takes.
    int bitsPerPixel() const { return m_bitsPerPixel; }
    // The bytes decoding takes: the picture and what the decoder keeps
    // besides it.
    qint64 decodedBytes() const;
    // The format the signature tells: "png", "jpeg", "bmp", "gif", "ico",
    // "cur", "svg" or "svgz"; empty for bytes of none the caller takes.
    QByteArray format() const { return m_format; }

    // The whole picture, or a null image when it is no picture or too large
    // (refusal() then tells why).
    QImage read();
    // The picture scaled to fit in `box`, aspect ratio kept, smoothly; a
    // larger picture is decoded at that size.
    QImage readToFit(const QSize &box);
    // The picture reduced to fit in `box`, aspect ratio kept, never enlarged;
    // a larger picture is decoded at that size.
    QImage readWithin(const QSize &box);

    // Why the last read gave no picture, for the user; empty after a read
    // that gave one. For a picture too large it is known before any read.
    QString refusal() const { return m_refusal; }
    // The picture declares a size past the bound, or one that decodes in
    // more than kMaxBytes; or it holds a part larger than that.
    bool isTooLarge() const { return m_tooLarge; }

    // The text shown for a picture whose sides are too large.
    static QString tooLargeText(const QSize &declared);
    // The text shown for a picture within the sides that needs too much
    // memory (a deep one).
    static QString tooDeepText(const QSize &declared, int bitsPerPixel);
    // The text shown for a picture within the sides whose decoder needs too
    // much memory besides the picture (a progressive JPEG, a GIF's copy).
    static QString tooCostlyText(const QSize &declared, qint64 bytes);
    static bool fitsTheBound(const QSize &declared);

private:
    void inspect(QIODevice &source, Accepts accepts);
    void inspectPng(QIODevice &source, qint64 start);
    void inspectJpeg(QIODevice &source);
    void inspectBmp(QIODevice &source);
    void inspectIcon(QIODevice &source);
    void inspectGif(QIODevice &source);
    void inspectSvg(QIODevice &source);
    bool mayDecode();
    QImage decode(const QSize &expected);
    QSize fitted(const QSize &box) const;

    QByteArray m_bytes;
    QBuffer m_buffer;
    QFile m_file;
    QString m_path;
    // the uncompressed SVG document the decoder reads
    QByteArray m_svg;
    QBuffer m_svgBuffer;
    // a PNG's chunks of the picture, from the file or the bytes; where the
    // PNG lies in them: the whole of them, or an icon's entry (-1: no PNG)
    ImgPngChunkFilter m_png;
    qint64 m_pngStart = -1;
    qint64 m_pngLength = -1;
    QImageReader m_reader;
    QSize m_declared;
    int m_bitsPerPixel = 32;
    // what the decoder keeps besides the picture
    qint64 m_workingBytes = 0;
    bool m_tooLarge = false;
    QByteArray m_format;
    QString m_refusal;
};

#endif // IMGPICTUREREADER_H
