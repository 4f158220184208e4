#ifndef USERPROMPTS_H
#define USERPROMPTS_H

#include <QInputDialog>
#include <QMessageBox>
#include <QString>

#include "Widgets/recordtextinput.h"

// Every question to the user goes through this, so a test answers for the
// user and the code asking has no modal box it cannot drive.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual QMessageBox::StandardButton ask(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) = 0;
    // A question under another icon than the question mark (a warning before
    // something is dropped, for instance).
    virtual QMessageBox::StandardButton askWithIcon(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                                    const QString &text, QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
    {
        QMessageBox box(icon, title, text, buttons, parent);
        box.setDefaultButton(defaultButton);
        return QMessageBox::StandardButton(box.exec());
    }
    // A box that only tells (critical, warning or information), with an OK
    // button; `details` goes behind the box's details button when not empty.
    virtual void tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                      const QString &details = QString())
    {
        QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
        box.setDetailedText(details);
        box.exec();
    }
    // A one-line text, starting from `text`; *ok false when cancelled. A
    // name for the installation's records: the box refuses what they cannot hold.
    virtual QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                            bool *ok)
    {
        return RecordTextInput::getText(parent, title, label, text, ok);
    }
};

// The real boxes.
class MessageBoxPrompts : public UserPrompts {
public:
    QMessageBox::StandardButton ask(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) override
    {
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    }
};

#endif // USERPROMPTS_H
