#ifndef OPENINGNOTES_H
#define OPENINGNOTES_H

#include <QBoxLayout>
#include <QGridLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QStringList>

// What OK writes other than the file holds, though the installer changed
// nothing (a value the dialog has no box for and always writes), said in red
// above the dialog's buttons as it opens, so no untouched OK changes the file
// unseen.
namespace OpeningNotes {

constexpr const char *kObjectName = "lblOpeningNotes";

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

// Shows `notes` above `buttons`, one line each under a heading; no notes, no
// label. The label is the dialog's child named lblOpeningNotes.
inline QLabel *show(QDialog *dialog, QWidget *buttons, const QStringList &notes)
{
    if (notes.isEmpty())
        return nullptr;
    auto *label = new QLabel(dialog);
    label->setObjectName(QLatin1String(kObjectName));
    label->setStyleSheet(QStringLiteral("QLabel {color:red}"));
    label->setWordWrap(true);
    label->setText(QCoreApplication::translate("OpeningNotes", "OK writes other than the file holds:")
                   + QLatin1Char('\n') + notes.join(QLatin1Char('\n')));
    if (!placeAbove(dialog->layout(), buttons, label) && dialog->layout())
        dialog->layout()->addWidget(label);
    return label;
}

} // namespace OpeningNotes

#endif // OPENINGNOTES_H
