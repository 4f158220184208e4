/*
 * Asks for one line of text in Qt's input dialog, marking its line edit before exec() shows it,
 * since the guard adds its validator when the box is polished.
 */
#include "recordtextinput.h"

#include <QInputDialog>
#include <QLineEdit>

#include "recordtext.h"

QString RecordTextInput::getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                                 bool *ok)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setTextValue(text);
    // the dialog makes its line edit with the text mode, before it is shown
    if (auto *box = dialog.findChild<QLineEdit *>())
        RecordTextGuard::guard(box);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    // A cancel and an accepted empty box both give empty text; *ok tells them apart.
    return accepted ? dialog.textValue() : QString();
}
