#ifndef OJEMVOTTHEMETABLE_H
#define OJEMVOTTHEMETABLE_H

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

struct OjemvotThemeColors {
    QColor background;
    QColor foreground;
};

// The colour themes of the colour LCD push-button, compiled into the program
// (":/OHOVIZ/ojemvot-themes.ini"): a name and two colours each, in display
// order. A module keeps only its two colours; the theme name is found again
// from them after a file is read.
class OjemvotThemeTable {
public:
    static const char *resourcePath() { return ":/OHOVIZ/ojemvot-themes.ini"; }

    void load();
    void clear();
    int count() const { return m_names.size(); }
    QString nameAt(const int &row) const { return m_names.value(row); }
    void addTheme(const QString &name, QColor &background, QColor &foreground);
    void setColors(const int &index, QColor &background, QColor &foreground);
    QColor background(const QString &name) const;
    QColor foreground(const QString &name) const;
    OjemvotThemeColors colors(const QString &name) const;
    // The first theme, in display order, with exactly these two colours.
    QString findThemeName(QColor &background, QColor &partition) const;

private:
    QList<QString> m_names;
    QList<QColor> m_backgrounds;
    QList<QColor> m_foregrounds;
    QList<QPair<QColor, QColor>> m_colorPairs;
};

#endif // OJEMVOTTHEMETABLE_H
