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
    // the icon of each question: the question mark unless asked with another
    QList<QMessageBox::Icon> askedIcons;
    QStringList told;
    QStringList toldTitles;
    // the informative text of each box that only tells
    QStringList toldDetails;
    // Called when a box that only tells is shown, before it "closes".
    std::function<void()> onTell;

    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) override
    {
        asked << text;
        askedButtons << buttons;
        askedIcons << QMessageBox::Question;
        return answers.isEmpty() ? QMessageBox::No : answers.takeFirst();
    }
    QMessageBox::StandardButton askWithIcon(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                            const QString &text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) override
    {
        const QMessageBox::StandardButton answer = ask(parent, title, text, buttons, defaultButton);
        askedIcons.last() = icon;
        return answer;
    }
    void tell(QWidget *, QMessageBox::Icon, const QString &title, const QString &text,
              const QString &informative) override
    {
        toldTitles << title;
        toldDetails << informative;
        told << text;
        if (onTell)
            onTell();
    }
};

#endif // SCRIPTEDPROMPTS_H
