#ifndef OPENINGNOTES_H
#define OPENINGNOTES_H

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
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
    label->hide();
    return label;
}

// Puts `label` right above `widget` in the layout under `layout` that holds
// it: in a box layout just before it; in a grid, the cell of `widget` becomes
// a column of the label and `widget`.
inline bool placeAbove(QLayout *layout, QWidget *widget, QLabel *label)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() != widget) {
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
            delete grid->takeAt(i);
            auto *cell = new QVBoxLayout;
            cell->addWidget(label);
            cell->addWidget(widget);
            grid->addLayout(cell, row, column, rows, columns);
            return true;
        }
        return false;
    }
    return false;
}

// A label the dialog fills later (show(label, notes)), in its outer box
// layout just above its last item, the buttons.
inline QLabel *add(QDialog *dialog)
{
    QLabel *label = make(dialog);
    if (auto *outer = qobject_cast<QBoxLayout *>(dialog->layout()))
        outer->insertWidget(outer->count() - 1, label);
    return label;
}

inline void show(QLabel *label, const QStringList &notes)
{
    label->setText(text(notes));
    label->setVisible(!notes.isEmpty());
}

// Shows `notes` above `buttons`, one line each under a heading; no notes, no
// label.
inline QLabel *show(QDialog *dialog, QWidget *buttons, const QStringList &notes)
{
    if (notes.isEmpty())
        return nullptr;
    QLabel *label = make(dialog);
    if (!placeAbove(dialog->layout(), buttons, label) && dialog->layout())
        dialog->layout()->addWidget(label);
    show(label, notes);
    return label;
}

} // namespace OpeningNotes

#endif // OPENINGNOTES_H
