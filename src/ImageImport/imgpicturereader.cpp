#include "imgpicturereader.h"

ImgPictureReader::ImgPictureReader(const QString &path)
    : m_reader(path)
{
    inspect();
}

ImgPictureReader::ImgPictureReader(const QByteArray &bytes)
    : m_bytes(bytes)
    , m_buffer(&m_bytes)
{
    m_buffer.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_buffer);
    inspect();
}

void ImgPictureReader::inspect()
{
    // the header only; a reader that cannot tell the size gives an invalid one
    if (m_reader.canRead()) {
        m_format = m_reader.format();
        m_declared = m_reader.size();
    }
    if (isTooLarge())
        m_refusal = tooLargeText(m_declared);
}

bool ImgPictureReader::fitsTheBound(const QSize &declared)
{
    return declared.isValid() && declared.width() <= kMaxSide && declared.height() <= kMaxSide;
}

QString ImgPictureReader::tooLargeText(const QSize &declared)
{
    return tr("The picture is %1x%2 pixels: no screen or module shows more than %3x%3 pixels.")
        .arg(declared.width())
        .arg(declared.height())
        .arg(kMaxSide);
}

bool ImgPictureReader::mayDecode()
{
    if (m_format.isEmpty() || !m_declared.isValid()) {
        m_refusal = tr("The file holds no readable picture.");
        return false;
    }
    if (isTooLarge()) {
        m_refusal = tooLargeText(m_declared);
        return false;
    }
    m_refusal.clear();
    return true;
}

QImage ImgPictureReader::decode()
{
    const QImage image = m_reader.read();
    if (image.isNull())
        m_refusal = tr("The file holds no readable picture.");
    return image;
}

QImage ImgPictureReader::read()
{
    return mayDecode() ? decode() : QImage();
}

QSize ImgPictureReader::fitted(const QSize &box) const
{
    return m_declared.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage ImgPictureReader::readWithin(const QSize &box)
{
    if (!mayDecode())
        return QImage();
    if (m_declared.width() > box.width() || m_declared.height() > box.height())
        m_reader.setScaledSize(fitted(box));
    return decode();
}

QImage ImgPictureReader::readToFit(const QSize &box)
{
    const QImage image = readWithin(box);
    // a smaller picture is enlarged, as the previews always were
    const QSize size = fitted(box);
    if (image.isNull() || image.size() == size)
        return image;
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
