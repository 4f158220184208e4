#ifndef MYDBUTILS_H
#define MYDBUTILS_H

#include <QString>
#include <QtGlobal>

class MyOifManager;
class OifDbImageLookup;
class OifDbImagesManager;

// Translates the pictures of an installation between legacy image numbers
// (installation file, modules) and images-database ids. Built for one call;
// keeps nothing.
class myDbUtils {
public:
    myDbUtils(MyOifManager *oif, OifDbImagesManager *images);

    // Legacy numbers to database ids, where no id is chosen yet.
    void convertOv2ImagetoDbImage();
    // Database ids to legacy numbers. A picture whose id the database does
    // not know keeps its number.
    void setImgNumInOif();

    // "0012.png" for 12.
    static QString legacyImageName(quint16 number);

private:
    static bool idOfNumber(OifDbImageLookup &lookup, quint16 number, qint32 &id);
    static bool numberOfId(OifDbImageLookup &lookup, qint32 id, quint16 &number);

    MyOifManager *m_oif;
    OifDbImagesManager *m_images;
};

#endif // MYDBUTILS_H
