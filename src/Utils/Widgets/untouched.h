#ifndef UNTOUCHED_H
#define UNTOUCHED_H

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QObject>
#include <QSet>
#include <QSpinBox>

#include <memory>

// A stored value a box cannot show (outside its range, its list or its
// grid, or a null time) is shown as the box's nearest value. OK keeps the
// stored value while the installer has not edited the box, and writes what
// the box shows once he did, even when he typed the very text it showed:
// what counts is that he edited it, not what it holds at OK.
namespace Untouched {

class Edits : public QObject {
public:
    explicit Edits(QObject *parent = nullptr) : QObject(parent) {}

    // Called once the box shows the stored value: from then on, typing,
    // pasting or deleting in it, stepping it or turning the wheel on it is
    // an edit.
    void watch(QAbstractSpinBox *box)
    {
        const auto edited = [this, box] { m_edited.insert(box); };
        if (auto *text = box->findChild<QLineEdit *>())
            connect(text, &QLineEdit::textEdited, this, edited);
        if (auto *spin = qobject_cast<QSpinBox *>(box))
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, edited);
        else if (auto *real = qobject_cast<QDoubleSpinBox *>(box))
            connect(real, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, edited);
        else if (auto *time = qobject_cast<QDateTimeEdit *>(box))
            connect(time, &QDateTimeEdit::dateTimeChanged, this, edited);
    }
    // A box given a stored value beyond its range: watched, and while the
    // installer has not edited it painted as a kept value, its tool tip
    // naming the value OK keeps.
    void watch(QSpinBox *box, qint64 stored)
    {
        watch(static_cast<QAbstractSpinBox *>(box));
        if (box->value() == stored)
            return;
        const QString toolTip = box->toolTip();
        const QString styleSheet = box->styleSheet();
        box->setStyleSheet(QStringLiteral("QSpinBox { background-color: #FFE4B5; font-style: italic; }"));
        box->setToolTip(QCoreApplication::translate("Untouched", "Stored value %1, kept until you edit this box")
                            .arg(stored));
        auto kept = std::make_shared<bool>(true);
        const auto edited = [box, toolTip, styleSheet, kept] {
            if (!*kept)
                return;
            *kept = false;
            box->setStyleSheet(styleSheet);
            box->setToolTip(toolTip);
        };
        if (auto *text = box->findChild<QLineEdit *>())
            connect(text, &QLineEdit::textEdited, box, edited);
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), box, edited);
    }
    // A slider: moved by the mouse, the keys or the wheel.
    void watch(QAbstractSlider *slider)
    {
        connect(slider, &QAbstractSlider::valueChanged, this, [this, slider] { m_edited.insert(slider); });
        connect(slider, &QAbstractSlider::actionTriggered, this, [this, slider] { m_edited.insert(slider); });
    }

    // A list: an entry chosen by the installer (not one the program set).
    void watch(QComboBox *list)
    {
        connect(list, QOverload<int>::of(&QComboBox::activated), this, [this, list] { m_edited.insert(list); });
    }
    bool edited(const QObject *box) const { return m_edited.contains(box); }

    // The stored value while the box is untouched, else the box's.
    template <typename Value>
    Value keep(const QObject *box, const Value &stored, const Value &written) const
    {
        return edited(box) ? written : stored;
    }

private:
    QSet<const QObject *> m_edited;
};

} // namespace Untouched

#endif // UNTOUCHED_H
