/*
 * Reads the image categories from an INI file once, in the constructor, and answers lookups from
 * two maps filled together: file name to category, and category to an ordered list of file names.
 * The position of a name in its list is its display order, so the order of groups and entries in
 * the INI matters. Read problems are logged and do not stop the reading, so a poor file shows up
 * as missing entries. The filters are worked out from an image's path alone and use neither map.
 */
#include "oifdbsystemimagecategories.h"

#include <QDebug>
#include <QSettings>

void initOifDbResources()
{
    Q_INIT_RESOURCE(sql);
}

OifDbSystemImageCategories::OifDbSystemImageCategories()
{
    // Has to come before read(), whose path lies inside the compiled-in resource.
    initOifDbResources();
    read(QStringLiteral(":/Sql/imageCategories.ini"));
}

OifDbSystemImageCategories::OifDbSystemImageCategories(const QString &iniPath)
{
    read(iniPath);
}

void OifDbSystemImageCategories::read(const QString &iniPath)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    // a damaged file is read for what it still holds
    if (ini.status() == QSettings::AccessError)
        qDebug() << "ini AccessError";
    else if (ini.status() == QSettings::FormatError)
        qDebug() << "ini FormatError";
    // A missing version counts as 0. A version other than 1 is logged, and the groups are read all
    // the same.
    const int version = ini.value(QStringLiteral("iniFileVersion"), 0).toInt();
    if (version != 1)
        qDebug() << "ini version error" << version;

    const QStringList groups = ini.value(QStringLiteral("Imagecategory")).toString().split(QLatin1Char(';'));
    for (const QString &group : groups) {
        ini.beginGroup(group);
        const QString name = ini.value(QStringLiteral("name"), QStringLiteral("???")).toString();
        const QStringList images = ini.value(QStringLiteral("images")).toString().split(QLatin1Char(';'));
        ini.endGroup();
        // two groups of one category make one list, in resource order
        for (const QString &image : images) {
            // Splitting an empty value gives one empty string, and a trailing semicolon gives
            // another.
            if (image.isEmpty())
                continue;
            const ImageCategoriesPK category = convertCategoryType(name);
            // A file name listed twice keeps its last category here, but stays in the list of the
            // earlier one too.
            m_categoryOfImage.insert(image, category);
            m_imagesOfCategory[category].append(image);
        }
    }
}

ImageCategoriesPK OifDbSystemImageCategories::convertCategoryType(const QString &name) const
{
    static const QList<QPair<QString, ImageCategoriesPK>> kNames = {
        {QStringLiteral("Outputs"), CategoryOutputs},
        {QStringLiteral("Inputs"), CategoryInputs},
        {QStringLiteral("Room/Floor"), CategoryFloorsRooms},
        {QStringLiteral("Temperature"), CategoryTemperature},
        {QStringLiteral("Audio"), CategoryAudio},
        {QStringLiteral("Various"), CategoryVarious},
        {QStringLiteral("System"), CategorySystem},
        {QStringLiteral("UserImages"), CategoryUserImages},
    };
    for (const auto &entry : kNames) {
        if (entry.first == name)
            return entry.second;
    }
    qDebug().noquote() << QStringLiteral("Can't add image category. Enum value not handled for param ") + name;
    return CategoryNone;
}

ImageCategoriesPK OifDbSystemImageCategories::categoryOfImage(const QString &fileName) const
{
    return m_categoryOfImage.value(fileName, CategoryVarious);
}

QPair<qint32, ImageCategoriesPK>
OifDbSystemImageCategories::positionInCategory(const QString &fileName,
                                             const ImageCategoriesPK &category) const
{
    if (!m_categoryOfImage.contains(fileName))
        return qMakePair(qint32(-1), CategoryVarious);
    // Gives -1 with the requested category when the image is listed under another one. With "a;b"
    // and then "c" read for one category, "c" is at 2.
    return qMakePair(qint32(m_imagesOfCategory.value(category).indexOf(fileName)), category);
}

QList<ImageFiltersPK> OifDbSystemImageCategories::filtersOfImage(const QString &path)
{
    static const QList<QPair<QString, QList<ImageFiltersPK>>> kFolders = {
        {QStringLiteral("/B1/"), {FilterB1}},
        {QStringLiteral("/B2/"), {FilterB2}},
        {QStringLiteral("/B4/"), {FilterB4}},
        {QStringLiteral("/B2-B4/"), {FilterB2, FilterB4}},
        {QStringLiteral("/B6/"), {FilterB6}},
        {QStringLiteral("/Screen/"), {FilterScreensaver}},
    };
    // The first match wins. The slashes are part of the pattern, so "/B2-B4/" matches neither
    // "/B2/" nor "/B4/".
    for (const auto &folder : kFolders) {
        if (path.contains(folder.first))
            return folder.second;
    }
    if (path.endsWith(QLatin1String("0_hoviz_default_on.bmp"))
        || path.endsWith(QLatin1String("0_hoviz_default_off.bmp")))
        return {FilterB1, FilterB2, FilterB4, FilterB6};
    return {};
}
