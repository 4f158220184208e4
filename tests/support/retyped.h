#ifndef RETYPED_H
#define RETYPED_H

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QtTest>

#include "Widgets/untouched.h"

// A box painted as holding a kept value (Untouched::Edits marks the spin
// boxes, time edits and lists it paints, Untouched::Texts paints line edits
// with the style alone): the installer is told the box does not show what
// OK keeps.
inline bool paintedAsKept(const QWidget *box)
{
    if (box->property("untouchedKeptStyleSheet").isValid())
        return true;
    for (const char *kind :
         {"QLineEdit", "QComboBox", "QSpinBox", "QDoubleSpinBox", "QTimeEdit", "QDateEdit", "QDateTimeEdit"})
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

// What a box shows, as retype(widget, shown) types it back: a list's
// entry, a slider's position, any other box's text.
inline QString shownText(const QWidget *widget)
{
    if (const auto *list = qobject_cast<const QComboBox *>(widget))
        return list->currentText();
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(widget))
        return QString::number(slider->value());
    if (const auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return spin->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    return QString();
}

// A spin box or line edit: its whole text selected and `shown` typed.
template <typename Box>
bool retypeText(Box *box, const QString &shown)
{
    box->setFocus();
    box->selectAll();
    typeText(box, shown);
    QMetaObject::invokeMethod(box, "editingFinished");
    return box->text() == shown;
}

// The installer picks entry `index` of the list from its popup: the list
// moves to it, and says it was activated even when it already stood there.
inline void chooseEntry(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
    const QString text = list->itemText(index);
    emit list->activated(index);
    emit list->textActivated(text);
#if QT_DEPRECATED_SINCE(5, 15)
    QMetaObject::invokeMethod(list, "activated", Q_ARG(QString, text));
#endif
}

// The entry next to `index` an installer's arrow keys reach, the one after
// it or else the one before it; -1 when the list has no other enabled one.
inline int neighbourEntry(const QComboBox *list, int index)
{
    const auto *entries = list->model();
    const auto enabled = [&](int at) {
        return entries->flags(entries->index(at, list->modelColumn(), list->rootModelIndex()))
            .testFlag(Qt::ItemIsEnabled);
    };
    for (int at = index + 1; at < list->count(); ++at)
        if (enabled(at))
            return at;
    for (int at = index - 1; at >= 0; --at)
        if (enabled(at))
            return at;
    return -1;
}

// The installer chooses in a list the entry it shows, `shown`, so that the
// dialog takes it as chosen: he moves to the entry next to it first, as
// with the arrow keys, then back to the one he saw, found by its text again
// since choosing may refill the list. False when no entry shows `shown`
// any more.
inline bool chooseShown(QComboBox *list, const QString &shown)
{
    const int was = list->findText(shown, Qt::MatchExactly);
    if (!list->isEnabled() || was < 0)
        return false;
    if (const int next = neighbourEntry(list, was); next >= 0)
        chooseEntry(list, next);
    const int index = list->findText(shown, Qt::MatchExactly);
    if (!list->isEnabled() || index < 0)
        return false;
    chooseEntry(list, index);
    return list->currentText() == shown;
}

// The installer types into a box `shown`, what it showed: a spin box's
// text selected and typed again, a time edit's sections one by one (its
// whole text when it shows another by now), a slider moved a step and
// back to it, a list's entry chosen again. The box then shows `shown`,
// edited.
inline bool retype(QWidget *widget, const QString &shown)
{
    if (!widget || !widget->isEnabled())
        return false;
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return chooseShown(list, shown);
    if (auto *time = qobject_cast<QDateTimeEdit *>(widget)) {
        time->setFocus();
        if (time->text() != shown) {
            time->selectAll();
            typeText(time, shown);
        }
        for (int i = 0; i < time->sectionCount(); ++i) {
            const QDateTimeEdit::Section section = time->sectionAt(i);
            const QString text = time->sectionText(section);
            time->setSelectedSection(section);
            typeText(time, text);
        }
        QMetaObject::invokeMethod(time, "editingFinished");
        return time->text() == shown;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return retypeText(spin, shown);
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        bool number = false;
        const int value = shown.toInt(&number);
        if (!number)
            return false;
        // at most a step per position the slider holds, to where it was
        for (int steps = slider->maximum() - slider->minimum(); slider->value() != value && steps >= 0; --steps)
            slider->triggerAction(slider->value() < value ? QAbstractSlider::SliderSingleStepAdd
                                                          : QAbstractSlider::SliderSingleStepSub);
        const bool up = value < slider->maximum();
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
        return slider->value() == value;
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return retypeText(edit, shown);
    return false;
}

// The same for the box as it shows now.
inline bool retype(QWidget *widget)
{
    return retype(widget, shownText(widget));
}

#endif // RETYPED_H
