/*
 * Collects the input widgets of a dialog once, when a DialogInputs is built, and later reads or
 * changes them through that list. The free functions decide what counts as an input and give each
 * one its path, and otherText() and stepOnce() find a different value that the widget itself
 * accepts. shown() and change() both pick the kind of widget by a chain of casts, so a new kind
 * has to be added to isInput() and to both chains. The list holds guarded pointers: an input
 * deleted since then reads as null and is passed over, while its path stays listed.
 */
#include "tst_dialogroundtrip_inputs.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHostAddress>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QValidator>

namespace {

// Parts of other widgets (the line edit of a spin box, the view of a combo
// box's list) and the dialog's own buttons are no inputs of their own.
bool insideComposite(const QWidget *widget, const QDialog *dialog)
{
    // The walk starts at the parent, so a spin box or combo box is not inside itself and stays an
    // input, while the line edit within it is dropped.
    for (const QWidget *up = widget->parentWidget(); up && up != dialog; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QComboBox *>(up)
            || qobject_cast<const QCalendarWidget *>(up) || qobject_cast<const QDialogButtonBox *>(up))
            return true;
        // a combo box's popup list is a window of its own under the combo box
        if (up->isWindow() && up != dialog)
            return true;
    }
    return false;
}

// Hidden by the dialog, on the widget or a container: not an input the
// installer sees. The pages of a tab widget that are not in front count as
// seen; the pages of a plain stacked widget only when current.
bool hiddenByTheDialog(const QWidget *widget, const QDialog *dialog)
{
    // isHidden() tells whether a widget was itself hidden, not whether it is on screen, so each
    // container up to the dialog is asked in turn. The dialog itself is left out, and the answer
    // does not depend on its being shown.
    for (const QWidget *w = widget; w && w != dialog; w = w->parentWidget()) {
        if (!w->isHidden())
            continue;
        const QWidget *parent = w->parentWidget();
        // A tab widget keeps its pages in a stacked widget of its own, which hides every page but
        // the current one. That hiding is forgiven only where the installer could bring the page
        // to the front, so a page behind a disabled or invisible tab still counts as hidden.
        const auto *stack = qobject_cast<const QStackedWidget *>(parent);
        if (stack && qobject_cast<const QTabWidget *>(stack->parentWidget())) {
            auto *tabs = static_cast<const QTabWidget *>(stack->parentWidget());
            const int index = tabs->indexOf(const_cast<QWidget *>(w));
            if (index >= 0 && tabs->isTabEnabled(index) && tabs->isTabVisible(index))
                continue;
        }
        return true;
    }
    return false;
}

// A cell the installer edits or ticks; one that holds a widget is that
// widget's, and an empty cell of a table widget is no cell of the dialog.
bool isInputCell(const QTableView *table, const QModelIndex &index)
{
    // The widget set on the cell is a child of the table's viewport, so the constructor meets it
    // as an input by itself; counting the cell too would list it twice.
    if (table->indexWidget(index))
        return false;
    // The model of a table widget reports an absent item as editable, so without this test every
    // empty cell would be taken for an input.
    if (auto *cells = qobject_cast<const QTableWidget *>(table); cells && !cells->item(index.row(), index.column()))
        return false;
    // an item shows a tick box only once it holds a check state
    const Qt::ItemFlags flags = table->model()->flags(index);
    const bool ticks = (flags & Qt::ItemIsUserCheckable)
                       && table->model()->data(index, Qt::CheckStateRole).isValid();
    return (flags & Qt::ItemIsEditable) || ticks;
}

// The order of the casts matters: a scroll bar is also an abstract slider and has to be turned
// away before sliders are accepted. Buttons and group boxes count only when checkable, which
// leaves out plain push buttons.
bool isInput(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget))
        return false;
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return !edit->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(widget))
        return !spin->isReadOnly();
    if (qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSlider *>(widget))
        return true;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isCheckable();
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->isCheckable();
    return qobject_cast<const QTableView *>(widget) != nullptr;
}

// Only unnamed siblings of exactly the same class raise the rank, so a named widget added beside
// them does not shift the others. The third unnamed QLineEdit of a parent becomes "QLineEdit#2".
QString segment(const QWidget *widget)
{
    const QString name = widget->objectName();
    if (!name.isEmpty())
        return name;
    const QObject *parent = widget->parent();
    int rank = 0;
    if (parent) {
        for (const QObject *sibling : parent->children()) {
            if (sibling == widget)
                break;
            if (sibling->metaObject() == widget->metaObject() && sibling->objectName().isEmpty())
                ++rank;
        }
    }
    return QStringLiteral("%1#%2").arg(QString::fromLatin1(widget->metaObject()->className())).arg(rank);
}

// The dialog's own name is not part of the path. An edit called "port" in an unnamed group box on
// "page" gives "page/QGroupBox#0/port".
QString pathOf(const QWidget *widget, const QDialog *dialog)
{
    QStringList parts;
    for (const QWidget *w = widget; w && w != dialog; w = w->parentWidget())
        parts.prepend(segment(w));
    return parts.join(QLatin1Char('/'));
}

// The check state is appended as its number, so a ticked cell "Door" reads "Door [2]" and an
// unticked one "Door [0]". A change of the tick alone therefore changes the text.
QString cellText(const QAbstractItemModel *model, const QModelIndex &index)
{
    QString text = model->data(index, Qt::DisplayRole).toString();
    const QVariant check = model->data(index, Qt::CheckStateRole);
    if (check.isValid())
        text += QStringLiteral(" [%1]").arg(check.toInt());
    return text;
}

// Another text the line edit takes: a number one up, an address with
// another last byte, a text with one more letter; the first the edit
// accepts.
QString otherText(const QLineEdit *edit)
{
    const QString now = edit->text();
    QStringList candidates;
    bool number = false;
    const qlonglong value = now.toLongLong(&number);
    if (number)
        candidates << QString::number(value + 1) << QString::number(value - 1);
    QHostAddress address;
    if (address.setAddress(now) && address.protocol() == QAbstractSocket::IPv4Protocol) {
        const quint32 ip = address.toIPv4Address();
        // The last byte is kept well below 255 and never carries into the next one: 17 becomes 18,
        // while 250 becomes 10.
        const quint32 last = (ip & 0xff) >= 200 ? 10 : (ip & 0xff) + 1;
        candidates << QHostAddress((ip & 0xffffff00u) | last).toString();
    }
    const int room = edit->maxLength() - now.size();
    if (room > 0)
        candidates << now + QLatin1Char('Z');
    // For an edit already at its maximum length, the last character is replaced instead; a final Z
    // becomes Y, so that the result differs from the present text.
    if (!now.isEmpty())
        candidates << now.left(now.size() - 1) + (now.endsWith(QLatin1Char('Z')) ? QLatin1Char('Y') : QLatin1Char('Z'));
    candidates << QStringLiteral("7") << QStringLiteral("Z") << QStringLiteral("10.0.0.7");
    // Each candidate is a copy, since validate() may alter the string it is given and an input
    // mask replaces it further down.
    for (QString candidate : qAsConst(candidates)) {
        if (candidate == now || candidate.size() > edit->maxLength())
            continue;
        if (const QValidator *validator = edit->validator()) {
            int pos = 0;
            if (validator->validate(candidate, pos) != QValidator::Acceptable)
                continue;
        }
        // The mask is tried on a scratch line edit, so the dialog's edit sends no signals while
        // candidates are tested. The text is read back from it because the mask may add separators
        // or drop characters.
        if (!edit->inputMask().isEmpty()) {
            QLineEdit probe;
            probe.setInputMask(edit->inputMask());
            probe.setText(candidate);
            if (!probe.hasAcceptableInput() || probe.text() == now)
                continue;
            candidate = probe.text();
        }
        return candidate;
    }
    // A null string means that no candidate fits; change() tests for it with isNull().
    return QString();
}

// Steps a spin box once up, else once down; a date or time edit on its
// smallest section first.
bool stepOnce(QAbstractSpinBox *spin)
{
    const QString before = spin->text();
    auto *dateTime = qobject_cast<QDateTimeEdit *>(spin);
    const int sections = dateTime ? dateTime->sectionCount() : 1;
    // Sections are tried from the last to the first: with hours and minutes shown, the minutes are
    // stepped first and the hours only if the minutes move neither way. A plain spin box goes
    // through the loop once.
    for (int section = sections - 1; section >= 0; --section) {
        if (dateTime)
            dateTime->setCurrentSectionIndex(section);
        // The text tells whether a step took effect. A box at its maximum of 99 stays at 99 on the
        // step up, and then goes to 98 on the step down.
        for (int step : {1, -1}) {
            spin->stepBy(step);
            if (spin->text() != before)
                return true;
        }
    }
    return false;
}

} // namespace

DialogInputs::DialogInputs(QDialog *dialog) : m_dialog(dialog)
{
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (!isInput(widget) || insideComposite(widget, dialog) || hiddenByTheDialog(widget, dialog))
            continue;
        // The path is fixed here. Widgets the dialog creates, shows or hides later do not alter
        // the list.
        m_inputs.append({pathOf(widget, dialog), widget});
    }
}

QStringList DialogInputs::paths() const
{
    QStringList out;
    for (const auto &input : m_inputs)
        out << input.first;
    return out;
}

void DialogInputs::leaveOut(const std::function<bool(const QString &)> &out)
{
    // Going from the end keeps the indexes still to be visited valid after a removal.
    for (int i = m_inputs.size() - 1; i >= 0; --i)
        if (out(m_inputs.at(i).first))
            m_inputs.removeAt(i);
}

bool DialogInputs::pathNames(const QString &path, const QString &name)
{
    // Whole segments are compared: "port" is found in "page/port" but not in "page/port2".
    return path.split(QLatin1Char('/')).contains(name);
}

// Two inputs with the same path share one entry, and the later one in the list overwrites the
// earlier. With `enabledOnly`, a table is judged as a whole, not cell by cell.
QMap<QString, QString> DialogInputs::shown(bool enabledOnly) const
{
    QMap<QString, QString> out;
    for (const auto &input : m_inputs) {
        QWidget *widget = input.second;
        if (!widget || (enabledOnly && !widget->isEnabled()))
            continue;
        const QString &path = input.first;
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            out.insert(path, edit->text());
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
            out.insert(path, spin->text());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            out.insert(path, combo->currentText());
        } else if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
            out.insert(path, QString::number(slider->value()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            out.insert(path, button->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            out.insert(path, box->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
        } else if (auto *table = qobject_cast<QTableView *>(widget)) {
            const QAbstractItemModel *model = table->model();
            if (!model)
                continue;
            // The row count has an entry of its own, so an added or lost row shows even in a table
            // without input cells.
            out.insert(path + QStringLiteral("[rows]"), QString::number(model->rowCount()));
            // the cells the installer edits or ticks; the others show what
            // the dialog derives (names, addresses)
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QModelIndex index = model->index(row, column);
                    if (isInputCell(table, index))
                        out.insert(QStringLiteral("%1[%2,%3]").arg(path).arg(row).arg(column), cellText(model, index));
                }
            }
        }
    }
    return out;
}

// Setting a value from code does not send the signals Qt keeps for the user's own actions, so most
// branches send these by name after the change. Returns true only where the branch found another
// value to give.
bool DialogInputs::change(QWidget *widget)
{
    if (!widget || !widget->isEnabled())
        return false;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const QString text = otherText(edit);
        if (text.isNull())
            return false;
        edit->setText(text);
        // as typed: the dialogs that follow the installer's edits see them
        QMetaObject::invokeMethod(edit, "textEdited", Q_ARG(QString, edit->text()));
        QMetaObject::invokeMethod(edit, "editingFinished");
        return true;
    }
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
        if (!stepOnce(spin))
            return false;
        // stepBy() reports the new value but not the end of editing, which a dialog may be waiting
        // for.
        QMetaObject::invokeMethod(spin, "editingFinished");
        return true;
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // Disabled entries can be recognised only in a standard item model; with another model,
        // each entry is taken as selectable.
        const auto *items = qobject_cast<const QStandardItemModel *>(combo->model());
        // The search wraps round and stops before it returns to the current entry: from index 3 of
        // 4 it tries 0, 1 and 2.
        for (int step = 1; step < combo->count(); ++step) {
            const int index = (combo->currentIndex() + step) % combo->count();
            if (items && items->item(index) && !items->item(index)->isEnabled())
                continue;
            combo->setCurrentIndex(index);
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(QString, combo->itemText(index)));
            return true;
        }
        return false;
    }
    if (auto *slider = qobject_cast<QAbstractSlider *>(widget)) {
        // One step up, or one down where that would pass the maximum: a slider from 0 to 10 with a
        // step of 1 goes from 10 to 9.
        const int up = slider->value() + slider->singleStep();
        const int down = slider->value() - slider->singleStep();
        if (up <= slider->maximum())
            slider->setValue(up);
        else if (down >= slider->minimum())
            slider->setValue(down);
        else
            return false;
        return true;
    }
    // Radio buttons are abstract buttons as well, so this branch has to come before the general
    // one.
    if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        // one of an exclusive group: another member is chosen, once
        if (radio->isChecked())
            return false;
        radio->click();
        return radio->isChecked();
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        // The state is compared after the click because a button may not toggle, for example the
        // checked member of an exclusive group.
        const bool before = button->isChecked();
        button->click();
        return button->isChecked() != before;
    }
    if (auto *box = qobject_cast<QGroupBox *>(widget)) {
        box->setChecked(!box->isChecked());
        QMetaObject::invokeMethod(box, "clicked", Q_ARG(bool, box->isChecked()));
        return true;
    }
    if (auto *table = qobject_cast<QTableView *>(widget)) {
        // the cells the installer ticks
        QAbstractItemModel *model = table->model();
        bool changed = false;
        for (int row = 0; model && row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const Qt::ItemFlags flags = model->flags(index);
                // isInputCell() also accepts cells that are only editable; these are passed over
                // here, so a table's texts stay as they are and only its ticks are turned.
                if (!isInputCell(table, index) || !(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled)
                    || !model->data(index, Qt::CheckStateRole).isValid())
                    continue;
                const int state = model->data(index, Qt::CheckStateRole).toInt();
                // The assignment still calls setData() once `changed` is true, so every tickable
                // cell is turned. A partly checked cell becomes checked.
                changed |= model->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                                          Qt::CheckStateRole);
            }
        }
        return changed;
    }
    return false;
}

QStringList DialogInputs::changeAll(QStringList *unchangeable)
{
    QStringList changed;
    QSet<QObject *> groupsDone;
    for (const auto &input : qAsConst(m_inputs)) {
        QWidget *widget = input.second;
        // Tested at each input's turn, because an earlier change may have enabled, disabled or
        // deleted this one.
        if (!widget || !widget->isEnabled())
            continue;
        if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
            // Radio buttons without a button group exclude each other among the children of one
            // parent, so the parent stands for the group.
            QObject *group = radio->group() ? static_cast<QObject *>(radio->group()) : radio->parent();
            // One click per group is enough. With A, B and C where C is checked, A is clicked and
            // C becomes unchecked; without the set, C would be clicked in its turn and the group
            // would end where it began. The radio buttons passed over appear in neither list.
            if (radio->isChecked() || groupsDone.contains(group))
                continue;
            groupsDone.insert(group);
        }
        if (change(widget))
            changed << input.first;
        else if (unchangeable)
            *unchangeable << input.first;
    }
    return changed;
}

bool DialogInputs::changeOne(const QString &path)
{
    // The first input with this path decides the result. A checked radio button gives false; the
    // choice is changed through the path of another member of its group.
    for (const auto &input : qAsConst(m_inputs))
        if (input.first == path)
            return change(input.second);
    return false;
}
