#ifndef MYSENDHOVIZIMAGEMANAGER_H
#define MYSENDHOVIZIMAGEMANAGER_H

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include "oifdbkeys.h"

class MyOifManager;
class OifDbImagesManager;
class QBaseModule;
class QHovizModule;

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
    QByteArray getScreenSaverByteArray(QHovizModule *module);
    static int getImageBaseAdress(QBaseModule *module);
    static int getScreenSaverBaseAdress(QBaseModule *module);
    // First address past each area: the area that follows it in the
    // module's flash. Bytes that reach it would overwrite that area.
    static int getImageAreaEnd(QBaseModule *module);
    static int getScreenSaverAreaEnd(QBaseModule *module);
    static bool veriFyCrc(QByteArray data, QByteArray crc);

    static ImageFiltersPK gridFilterOf(const QHovizModule *module);

private:
    void resolveModuleKeys(QHovizModule *module);
    QByteArray toModuleBytes(QHovizModule *module, const QList<QImage> &images);

    OifDbImagesManager *images;
};

#endif // MYSENDHOVIZIMAGEMANAGER_H
