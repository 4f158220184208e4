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

// 0 for a text the map does not know.
inline int value(const QComboBox *combo, const QMap<QString, int> &map)
{
    return map.value(combo->currentText(), 0);
}

} // namespace MapCombo

#endif // MAPCOMBO_H
