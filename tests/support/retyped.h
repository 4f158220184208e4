#ifndef RETYPED_H
#define RETYPED_H

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QtTest>

#include "Widgets/untouched.h"

// A box painted as holding a kept value (Untouched::Edits marks the spin
// boxes and time edits it paints, Untouched::Texts paints line edits with
// the style alone): the installer is told the box does not show what OK
// keeps.
inline bool paintedAsKept(const QWidget *box)
{
    if (box->property("untouchedKeptStyleSheet").isValid())
        return true;
    for (const char *kind : {"QLineEdit", "QSpinBox", "QDoubleSpinBox", "QTimeEdit", "QDateEdit", "QDateTimeEdit"})
        if (box->styleSheet() == Untouched::keptStyleSheet(QLatin1String(kind)))
            return true;
    return false;
}

// Types `text` into `widget` key by key; a character no key of the test's
// keyboard names (a degree sign, a micro sign, a control character) comes
// as the text of a key event of its own, as an input method sends it.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// A spin box or line edit: its whole text selected and typed again.
template <typename Box>
bool retypeText(Box *box)
{
    const QString before = box->text();
    box->setFocus();
    box->selectAll();
    typeText(box, before);
    QMetaObject::invokeMethod(box, "editingFinished");
    return box->text() == before;
}

// The installer types into a box the very text it shows: a spin box's text
// selected and typed again, a time edit's sections one by one, a slider
// moved a step and back. The box then shows what it showed, edited.
inline bool retype(QWidget *widget)
{
    if (!widget || !widget->isEnabled())
        return false;
    if (auto *time = qobject_cast<QDateTimeEdit *>(widget)) {
        const QString before = time->text();
        time->setFocus();
        for (int i = 0; i < time->sectionCount(); ++i) {
            const QDateTimeEdit::Section section = time->sectionAt(i);
            const QString text = time->sectionText(section);
            time->setSelectedSection(section);
            typeText(time, text);
        }
        QMetaObject::invokeMethod(time, "editingFinished");
        return time->text() == before;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return retypeText(spin);
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        const int before = slider->value();
        const bool up = before < slider->maximum();
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        return slider->value() == before;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return retypeText(edit);
    return false;
}

#endif // RETYPED_H
