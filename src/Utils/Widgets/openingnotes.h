#ifndef OPENINGNOTES_H
#define OPENINGNOTES_H

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>

// What a dialog's OK writes otherwise than the file holds (a value its
// steps set, a default for an unset field), said in red above its buttons
// as it opens; hidden when there is nothing to say.
namespace OpeningNotes {

// The label, named "lblOpeningNotes", in the dialog's outer box layout
// just above its last item, the buttons.
inline QLabel *add(QDialog *dialog)
{
    auto *label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("lblOpeningNotes"));
    label->setStyleSheet(QStringLiteral("QLabel {color:red}"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->hide();
    if (auto *outer = qobject_cast<QBoxLayout *>(dialog->layout()))
        outer->insertWidget(outer->count() - 1, label);
    return label;
}

inline void show(QLabel *label, const QStringList &notes)
{
    label->setText(notes.isEmpty() ? QString()
                                   : QCoreApplication::translate("OpeningNotes", "OK changes what the file holds:")
                                         + QLatin1Char('\n') + notes.join(QLatin1Char('\n')));
    label->setVisible(!notes.isEmpty());
}

} // namespace OpeningNotes

#endif // OPENINGNOTES_H
