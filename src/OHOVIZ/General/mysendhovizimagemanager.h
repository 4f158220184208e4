#ifndef MYSENDHOVIZIMAGEMANAGER_H
#define MYSENDHOVIZIMAGEMANAGER_H

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

#include "oifdbkeys.h"

class MyOifManager;
class OifDbImagesManager;
class QBaseModule;
class QHovizModule;

// The bytes of picture lists already converted, by what the bytes are made
// of: the modules of one send that show the same pictures share one
// conversion. It lives no longer than the send, during which the images
// database does not change.
class HovizConvertedPictures {
public:
    const QByteArray *find(const QByteArray &recipe) const
    {
        const auto it = m_bytes.constFind(recipe);
        return it == m_bytes.constEnd() ? nullptr : &it.value();
    }
    void insert(const QByteArray &recipe, const QByteArray &bytes) { m_bytes.insert(recipe, bytes); }

private:
    QHash<QByteArray, QByteArray> m_bytes;
};

// The pictures an LCD push-button module holds in its memory: the ordered
// picture list derived from its tiles (logos first, then each tile's
// pictures at their first use), the keys of the images database behind
// them, the images, and the bytes and addresses an upload writes.
class MySendHovizImageManager {
public:
    explicit MySendHovizImageManager(OifDbImagesManager *images);

    QString getDefaultImageName(QHovizModule *module, bool on);
    quint32 getDefaultImage(QHovizModule *module, bool on);
    bool createHoVizImageList(QHovizModule *module);
    void createAllHoVizImageLists(MyOifManager *oif);
    void setHOVizImageFromOif(MyOifManager *oif);
    QList<QImage> getImageList(QHovizModule *module);

    QByteArray getImageByteArray(QHovizModule *module);
    // The same, converted only when `converted` holds no list made the same way.
    QByteArray getImageByteArray(QHovizModule *module, HovizConvertedPictures *converted);
    QByteArray getScreenSaverByteArray(QHovizModule *module);
    static int getImageBaseAdress(QBaseModule *module);
    static int getScreenSaverBaseAdress(QBaseModule *module);
    // First address past each area: the area that follows it in the
    // module's flash. Bytes that reach it would overwrite that area.
    static int getImageAreaEnd(QBaseModule *module);
    static int getScreenSaverAreaEnd(QBaseModule *module);
    static bool veriFyCrc(QByteArray data, QByteArray crc);
    // The checksum of `data` as a module answers it: `size` 2 for the folded
    // 16-bit sum, 4 for the CRC-32, high byte first; empty for another size.
    static QByteArray moduleChecksum(const QByteArray &data, int size);

    static ImageFiltersPK gridFilterOf(const QHovizModule *module);

private:
    void resolveModuleKeys(QHovizModule *module);
    QByteArray toModuleBytes(QHovizModule *module, const QList<QImage> &images);
    static QByteArray conversionRecipe(const QHovizModule *module);

    OifDbImagesManager *images;
};

#endif // MYSENDHOVIZIMAGEMANAGER_H
