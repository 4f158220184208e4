#ifndef UNTOUCHEDDIALOG_H
#define UNTOUCHEDDIALOG_H

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QObject>
#include <QSpinBox>
#include <QTime>

// A value its object does not hold (a time not set) is shown as its box's
// default. OK on a dialog the installer left untouched keeps it unset, so
// the saved file stays as it was; once he edited any input of the dialog,
// or switched on the option the box belongs to, OK writes what the box
// shows, as it writes every other field he saw.
namespace Untouched {

class Dialog : public QObject {
public:
    explicit Dialog(QObject *parent = nullptr) : QObject(parent) {}

    // Called once the dialog shows the stored values: from then on typing
    // in, choosing, ticking, stepping or moving any input under `root`
    // touches the dialog.
    void watch(QWidget *root)
    {
        const auto touch = [this] { m_touched = true; };
        for (QLineEdit *edit : root->findChildren<QLineEdit *>())
            connect(edit, &QLineEdit::textEdited, this, touch);
        // a check box or a radio button; a button that runs a command edits nothing
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
            if (button->isCheckable())
                connect(button, &QAbstractButton::clicked, this, touch);
        for (QGroupBox *box : root->findChildren<QGroupBox *>())
            connect(box, &QGroupBox::clicked, this, touch);
        for (QComboBox *list : root->findChildren<QComboBox *>())
            connect(list, QOverload<int>::of(&QComboBox::activated), this, touch);
        for (QSpinBox *spin : root->findChildren<QSpinBox *>())
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, touch);
        for (QDoubleSpinBox *spin : root->findChildren<QDoubleSpinBox *>())
            connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, touch);
        for (QDateTimeEdit *time : root->findChildren<QDateTimeEdit *>())
            connect(time, &QDateTimeEdit::dateTimeChanged, this, touch);
        for (QAbstractSlider *slider : root->findChildren<QAbstractSlider *>()) {
            connect(slider, &QAbstractSlider::valueChanged, this, touch);
            connect(slider, &QAbstractSlider::actionTriggered, this, touch);
        }
    }
    // An edit the inputs do not see (a colour picked in a box of its own).
    void touch() { m_touched = true; }
    bool touched() const { return m_touched; }

    // The stored time while it is not set and the dialog untouched, else
    // the box's.
    QTime time(const QTime &stored, const QTime &shown) const
    {
        return !stored.isValid() && !m_touched ? stored : shown;
    }

private:
    bool m_touched = false;
};

} // namespace Untouched

#endif // UNTOUCHEDDIALOG_H
