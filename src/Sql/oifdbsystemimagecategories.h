#ifndef OIFDBSYSTEMIMAGECATEGORIES_H
#define OIFDBSYSTEMIMAGECATEGORIES_H

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include "oifdbkeys.h"

// The categories and the display order of the system images, read from the
// compiled-in resource ":/Sql/imageCategories.ini".
class OifDbSystemImageCategories {
public:
    OifDbSystemImageCategories();
    // Reads another INI file of the same form (tests, newer resources).
    explicit OifDbSystemImageCategories(const QString &iniPath);

    ImageCategoriesPK convertCategoryType(const QString &name) const;
    // CategoryVarious for a file name that no category lists.
    ImageCategoriesPK categoryOfImage(const QString &fileName) const;
    // 0-based place of the name in the list of `category`, or -1; an
    // unlisted name gives (-1, CategoryVarious).
    QPair<qint32, ImageCategoriesPK> positionInCategory(const QString &fileName,
                                                       const ImageCategoriesPK &category) const;
    // The filters that the folder of a system image implies.
    static QList<ImageFiltersPK> filtersOfImage(const QString &path);

private:
    void read(const QString &iniPath);

    QMap<QString, ImageCategoriesPK> m_categoryOfImage;
    QMap<ImageCategoriesPK, QStringList> m_imagesOfCategory;
};

// Compiles the resources of the images database into the program; called by
// every class that reads them (a static library drops unreferenced objects).
void initOifDbResources();

#endif // OIFDBSYSTEMIMAGECATEGORIES_H
