#ifndef OPENINGNOTES_H
#define OPENINGNOTES_H

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QStringList>

// What a dialog's OK writes otherwise than the file holds, though the
// installer changed nothing (a value its steps set, a value it has no box
// for and always writes, a default for an unset field), said in red above
// its buttons as it opens, so no untouched OK changes the file unseen.
namespace OpeningNotes {

constexpr const char *kObjectName = "lblOpeningNotes";

inline QString text(const QStringList &notes)
{
    return notes.isEmpty() ? QString()
                           : QCoreApplication::translate("OpeningNotes", "OK changes what the file holds:")
            + QLatin1Char('\n') + notes.join(QLatin1Char('\n'));
}

// The label, named lblOpeningNotes, hidden until it has something to say.
inline QLabel *make(QDialog *dialog)
{
    auto *label = new QLabel(dialog);
    label->setObjectName(QLatin1String(kObjectName));
    label->setStyleSheet(QStringLiteral("QLabel {color:red}"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // a dialog drawn in bold (the link editor) says its notes in the normal weight
    QFont font = label->font();
    font.setBold(false);
    label->setFont(font);
    label->hide();
    return label;
}

// Whether `item` is `widget`, or a row (a horizontal box) that holds it, as
// the buttons of a dialog whose body scrolls.
inline bool holds(QLayoutItem *item, const QWidget *widget)
{
    if (item->widget() == widget)
        return true;
    auto *row = qobject_cast<QBoxLayout *>(item->layout());
    if (!row || (row->direction() != QBoxLayout::LeftToRight && row->direction() != QBoxLayout::RightToLeft))
        return false;
    for (int i = 0; i < row->count(); ++i)
        if (holds(row->itemAt(i), widget))
            return true;
    return false;
}

// Puts `label` right above `widget` (or the row that holds it) in the layout
// under `layout` that holds it: in a box layout just before it; in a grid,
// the cell of `widget` becomes a column of the label and `widget`.
inline bool placeAbove(QLayout *layout, QWidget *widget, QLabel *label)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (!holds(item, widget)) {
            if (placeAbove(item->layout(), widget, label))
                return true;
            continue;
        }
        if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
            box->insertWidget(i, label);
            return true;
        }
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int row = 0, column = 0, rows = 1, columns = 1;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            QLayoutItem *taken = grid->takeAt(i);
            auto *cell = new QVBoxLayout;
            cell->addWidget(label);
            if (QLayout *inner = taken->layout()) {
                cell->addLayout(inner);
            } else {
                delete taken;
                cell->addWidget(widget);
            }
            grid->addLayout(cell, row, column, rows, columns);
            return true;
        }
        return false;
    }
    return false;
}

// The one way a dialog says its notes: `notes` one a line under the
// heading, in the dialog's label named lblOpeningNotes, made above `buttons`
// the first time and hidden while there is nothing to say. Called again (a
// read, a change of mode), it says the new notes in the same label.
inline QLabel *show(QDialog *dialog, QWidget *buttons, const QStringList &notes)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(kObjectName));
    if (!label) {
        label = make(dialog);
        if (!placeAbove(dialog->layout(), buttons, label) && dialog->layout())
            dialog->layout()->addWidget(label);
    }
    label->setText(text(notes));
    label->setVisible(!notes.isEmpty());
    return label;
}

} // namespace OpeningNotes

#endif // OPENINGNOTES_H
