#ifndef MYDOORSTATIONPROMPTS_H
#define MYDOORSTATIONPROMPTS_H

#include <QDialog>
#include <QErrorMessage>
#include <QInputDialog>

#include "paramformprompts.h"

// The boxes, the error window, the text input and the modal dialogs of the
// door-station panel and rows, so that a test answers for the installer.
class MyDoorStationPrompts : public ParamFormPrompts
{
public:
    // Null when the installer cancelled.
    virtual QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text)
    {
        bool ok = false;
        const QString typed = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
        return ok ? typed : QString();
    }
    virtual void showErrorMessage(QWidget *parent, const QString &text)
    {
        auto *box = new QErrorMessage(parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(true);
        box->showMessage(text);
        box->exec();
    }
    // A warning whose second text stands below the first, in the box's own
    // place for explanations.
    virtual void warning(QWidget *parent, const QString &title, const QString &text, const QString &informative)
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box.setInformativeText(informative);
        box.exec();
    }
    using ParamFormPrompts::warning;
    // Runs a modal dialog (the login and the settings dialog).
    virtual int run(QDialog *dialog) { return dialog->exec(); }

    // The real boxes.
    static MyDoorStationPrompts &standard()
    {
        static MyDoorStationPrompts prompts;
        return prompts;
    }
};

#endif // MYDOORSTATIONPROMPTS_H
