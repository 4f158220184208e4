/*
 * Reads the colour themes from the compiled-in ini file and finds them by name or by colour pair.
 * Four parallel lists share one index per theme, so a change must touch them all, as addTheme,
 * setColors and clear do. An unknown name gives an invalid colour, an unknown pair a null string.
 */
#include "ojemvotthemetable.h"

#include <QSettings>

// Outside any namespace: the resource's initialiser is declared where the
// macro stands.
static void initOhovizResources()
{
    // Resources linked in from a static library may not be registered without this call, and the
    // ini file would then read as empty.
    Q_INIT_RESOURCE(ohoviz);
}

void OjemvotThemeTable::load()
{
    initOhovizResources();
    clear();
    QSettings ini(QString::fromLatin1(resourcePath()), QSettings::IniFormat);
    // The order of this list becomes the display order of the themes.
    const QStringList names = ini.value(QStringLiteral("themes")).toStringList();
    for (const QString &name : names) {
        ini.beginGroup(name);
        QStringList keys = ini.childKeys();
        // The roles follow the alphabetical order of the keys, not their order in the file: the
        // first is the background, the second the foreground. Renaming a key can therefore swap
        // the colours. A group with fewer than two keys is skipped.
        keys.sort();
        if (keys.size() >= 2) {
            // The file holds the digits without the sign, so 4078B7 is read as #4078B7.
            QColor background(QLatin1Char('#') + ini.value(keys.at(0)).toString());
            QColor foreground(QLatin1Char('#') + ini.value(keys.at(1)).toString());
            addTheme(name, background, foreground);
        }
        ini.endGroup();
    }
}

void OjemvotThemeTable::clear()
{
    m_names.clear();
    m_backgrounds.clear();
    m_foregrounds.clear();
    m_colorPairs.clear();
}

void OjemvotThemeTable::addTheme(const QString &name, QColor &background, QColor &foreground)
{
    // A name already present gets the new colours and keeps its row, so names stay unique.
    const int index = m_names.indexOf(name);
    if (index >= 0) {
        setColors(index, background, foreground);
        return;
    }
    m_names.append(name);
    m_backgrounds.append(background);
    m_foregrounds.append(foreground);
    m_colorPairs.append(qMakePair(background, foreground));
}

void OjemvotThemeTable::setColors(const int &index, QColor &background, QColor &foreground)
{
    if (index < 0 || index >= count())
        return;
    m_backgrounds[index] = background;
    m_foregrounds[index] = foreground;
    m_colorPairs[index] = qMakePair(background, foreground);
}

QColor OjemvotThemeTable::background(const QString &name) const
{
    const int index = m_names.indexOf(name);
    return index >= 0 ? m_backgrounds.at(index) : QColor();
}

QColor OjemvotThemeTable::foreground(const QString &name) const
{
    const int index = m_names.indexOf(name);
    return index >= 0 ? m_foregrounds.at(index) : QColor();
}

OjemvotThemeColors OjemvotThemeTable::colors(const QString &name) const
{
    return OjemvotThemeColors{background(name), foreground(name)};
}

// The second colour is compared with the theme's foreground. QColor equality includes alpha and
// colour model, so a near match does not count.
QString OjemvotThemeTable::findThemeName(QColor &background, QColor &partition) const
{
    const int index = m_colorPairs.indexOf(qMakePair(background, partition));
    return index >= 0 ? m_names.at(index) : QString();
}
