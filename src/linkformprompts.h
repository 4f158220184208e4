#ifndef LINKFORMPROMPTS_H
#define LINKFORMPROMPTS_H

#include <QColor>
#include <QDialog>
#include <QMessageBox>
#include <QString>

#include "Widgets/qcolorshape.h"

// The boxes, colour choices and nested dialogs of the link and condition
// editors go through this, so a test answers for the user and sees every
// refusal.
class LinkFormPrompts {
public:
    virtual ~LinkFormPrompts() = default;
    // "Warning" boxes are information boxes, "Error" boxes warning or
    // critical ones; all have only an OK button.
    virtual void information(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &title, const QString &text) = 0;
    virtual void critical(QWidget *parent, const QString &title, const QString &text) = 0;
    // A colour for the swatch: the seven basic colours or the full dialog.
    // False when the user cancelled.
    virtual bool chooseColor(QColorShape *shape, bool basicOnly, QColor &color) = 0;
    // Runs a nested modal dialog (the condition editor, the contact list).
    virtual int exec(QDialog *dialog) = 0;
};

// The real boxes and dialogs.
class MessageBoxLinkFormPrompts : public LinkFormPrompts {
public:
    void information(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::information(parent, title, text, QMessageBox::Ok);
    }
    void warning(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::warning(parent, title, text, QMessageBox::Ok);
    }
    void critical(QWidget *parent, const QString &title, const QString &text) override
    {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    }
    bool chooseColor(QColorShape *shape, bool basicOnly, QColor &color) override
    {
        return basicOnly ? shape->selectBasicColor(color) : QColorShape::selectAnyColor(color);
    }
    int exec(QDialog *dialog) override { return dialog->exec(); }

    static MessageBoxLinkFormPrompts *instance()
    {
        static MessageBoxLinkFormPrompts prompts;
        return &prompts;
    }
};

#endif // LINKFORMPROMPTS_H
