#ifndef SCRIPTEDPROMPTS_H
#define SCRIPTEDPROMPTS_H

#include <QList>
#include <QStringList>

#include "userprompts.h"

// Answers the questions of a dialog in order (No once the script is used
// up) and records every question and every box that only tells.
class ScriptedPrompts : public UserPrompts {
public:
    QList<QMessageBox::StandardButton> answers;
    QStringList asked;
    QList<QMessageBox::StandardButtons> askedButtons;
    QStringList told;
    QStringList toldTitles;
    // Called when a box that only tells is shown, before it "closes".
    std::function<void()> onTell;

    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override
    {
        asked << text;
        askedButtons << buttons;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    void tell(QWidget *, QMessageBox::Icon, const QString &title, const QString &text, const QString &) override
    {
        toldTitles << title;
        told << text;
        if (onTell)
            onTell();
    }
};

#endif // SCRIPTEDPROMPTS_H
