#ifndef IMGPICTUREREADER_H
#define IMGPICTUREREADER_H

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

// Reads a picture the installer chooses, from its file or from its bytes.
// What the decoder will make is checked before anything is decoded: a file
// of a few bytes can claim a picture of gigabytes, which the decoder would
// allocate. The size the outer header declares is not always that: an icon
// or cursor entry holds a picture of its own, whose header counts; a GIF
// grows its logical screen to its first frame; a deep picture takes more
// than four bytes a pixel. A picture larger than any screen or module shows,
// or one that needs more memory than the largest one taken, is refused with
// a message for the user; a preview or a thumbnail is decoded at the size it
// is shown where the format can.
class ImgPictureReader
{
    Q_DECLARE_TR_FUNCTIONS(ImgPictureReader)

public:
    // The largest side of a picture the program takes: the screens and
    // modules show a few hundred pixels a side, and a picture within the
    // bound decodes in 64 MiB at most.
    static constexpr int kMaxSide = 4096;
    // What a whole picture may take decoded: one at the bound, 32 bits a
    // pixel.
    static constexpr qint64 kMaxBytes = qint64(kMaxSide) * kMaxSide * 4;
    // The box of the import's previews and thumbnails.
    static QSize thumbnailBox() { return QSize(128, 128); }

    explicit ImgPictureReader(const QString &path);
    explicit ImgPictureReader(const QByteArray &bytes);
    ImgPictureReader(const ImgPictureReader &) = delete;
    ImgPictureReader &operator=(const ImgPictureReader &) = delete;

    // The size the decoder will give the picture, read from the headers
    // (nothing is decoded); invalid when the bytes are no picture or do not
    // tell their size.
    QSize declaredSize() const { return m_declared; }
    // The bits a pixel of the decoded picture takes.
    int bitsPerPixel() const { return m_bitsPerPixel; }
    // The bytes the decoded picture takes.
    qint64 decodedBytes() const;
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
    // The picture declares a size past the bound, or one that decodes to
    // more than kMaxBytes; or it holds a part larger than that.
    bool isTooLarge() const { return m_tooLarge; }

    // The text shown for a picture whose sides are too large.
    static QString tooLargeText(const QSize &declared);
    // The text shown for a picture within the sides that needs too much
    // memory (a deep one).
    static QString tooDeepText(const QSize &declared, int bitsPerPixel);
    static bool fitsTheBound(const QSize &declared);

private:
    void inspect();
    void inspectInside(QIODevice &source);
    void inspectIcon(QIODevice &source);
    void inspectGif(QIODevice &source);
    bool mayDecode();
    QImage decode();
    QSize fitted(const QSize &box) const;

    QByteArray m_bytes;
    QBuffer m_buffer;
    QImageReader m_reader;
    QSize m_declared;
    int m_bitsPerPixel = 32;
    bool m_tooLarge = false;
    QByteArray m_format;
    QString m_refusal;
};

#endif // IMGPICTUREREADER_H
