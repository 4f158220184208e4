#ifndef MAPCOMBO_H
#define MAPCOMBO_H

#include <QComboBox>
#include <QDebug>
#include <QMap>

// Combo boxes filled from a translated name-to-value map: the texts in the
// map's key order, a value shown by its text and read back through the map.
namespace MapCombo {

inline void fill(QComboBox *combo, const QMap<QString, int> &map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        combo->addItem(it.key());
}

// A value without a text selects nothing new: the current item stays.
inline void select(QComboBox *combo, const QMap<QString, int> &map, int value)
{
    combo->setCurrentText(map.key(value));
}

// A stored value the map does not know is shown as the value 0 (off), with a
// log line, so OK never stores a value the user did not see.
inline void fillAndSelectKnown(QComboBox *combo, const QMap<QString, int> &map, int value, const char *what)
{
    fill(combo, map);
    if (map.key(value).isEmpty()) {
        qWarning() << "Unknown" << what << value << "shown as" << map.key(0);
        value = 0;
    }
    combo->setCurrentText(map.key(value));
}

// 0 for a text the map does not know.
inline int value(const QComboBox *combo, const QMap<QString, int> &map)
{
    return map.value(combo->currentText(), 0);
}

} // namespace MapCombo

#endif // MAPCOMBO_H
