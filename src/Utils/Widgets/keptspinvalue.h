#ifndef KEPTSPINVALUE_H
#define KEPTSPINVALUE_H

#include <QDoubleSpinBox>

// A stored value a spin box shows as the nearest it can hold: one beyond its
// range, as a module or an older file may hold. While the installer leaves
// the box at what it showed, OK writes the stored value back, so an OK that
// did not edit it changes nothing; once he sets the box, its value is
// written.
class KeptSpinValue {
public:
    void show(QDoubleSpinBox *box, double shown, quint32 stored)
    {
        m_box = box;
        box->setValue(shown);
        m_shown = box->value();
        m_stored = stored;
    }

    // `fromShown` turns what the box holds into the stored unit.
    template <typename Convert>
    quint32 value(Convert fromShown) const
    {
        const double now = m_box->value();
        return now == m_shown ? m_stored : fromShown(now);
    }

private:
    QDoubleSpinBox *m_box = nullptr;
    double m_shown = 0;
    quint32 m_stored = 0;
};

#endif // KEPTSPINVALUE_H
