#ifndef USERPROMPTS_H
#define USERPROMPTS_H

#include <QMessageBox>
#include <QString>

// Every question to the user goes through this, so a test answers for the
// user and the code asking has no modal box it cannot drive.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual QMessageBox::StandardButton ask(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) = 0;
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
