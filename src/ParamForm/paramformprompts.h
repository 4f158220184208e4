#ifndef PARAMFORMPROMPTS_H
#define PARAMFORMPROMPTS_H

#include <QMessageBox>
#include <QString>
#include <QStringList>

// Every box and file choice of the parameter dialogs goes through this, so a
// test answers for the user and no dialog blocks in a box it cannot drive.
// The dialogs are opened with the arguments the window gives them, so the
// prompts are one replaceable instance rather than a constructor argument.
class ParamFormPrompts
{
public:
    virtual ~ParamFormPrompts() = default;
    virtual void critical(QWidget *parent, const QString &title, const QString &text)
    {
        QMessageBox::critical(parent, title, text);
    }
    virtual void warning(QWidget *parent, const QString &title, const QString &text)
    {
        QMessageBox::warning(parent, title, text);
    }
    virtual void information(QWidget *parent, const QString &title, const QString &text)
    {
        QMessageBox::information(parent, title, text);
    }
    // A box that only tells, without a sign; a test's information() answers
    // it unless the test tells the two apart.
    virtual void plainMessage(QWidget *parent, const QString &title, const QString &text)
    {
        information(parent, title, text);
    }
    virtual QMessageBox::StandardButton ask(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
    {
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    }
    // The same question under the warning sign, for one whose Yes loses
    // something; a test's answers to ask() answer it too.
    virtual QMessageBox::StandardButton askWarning(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
    {
        return ask(parent, title, text, buttons, defaultButton);
    }
    // The same question under the information sign, for one that only
    // tells what is about to happen; a test's answers to ask() answer it too.
    virtual QMessageBox::StandardButton askInformation(QWidget *parent, const QString &title, const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
    {
        return ask(parent, title, text, buttons, defaultButton);
    }
    virtual QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter);
    // A line of text typed by the user; `ok` false when the user cancelled.
    virtual QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                            bool *ok);
    // A whole number typed by the user; `ok` false when the user cancelled.
    virtual int getInt(QWidget *parent, const QString &title, const QString &label, int value, int min, int max,
                       int step, bool *ok);
    // One of `items`, the first current, not editable; `ok` false when the user cancelled.
    virtual QString getItem(QWidget *parent, const QString &title, const QString &label, const QStringList &items,
                            bool *ok);

    // The real boxes unless a test installed its own.
    static ParamFormPrompts &current();
    // Null gives the real boxes back; the caller keeps ownership.
    static void install(ParamFormPrompts *prompts);
};

#endif // PARAMFORMPROMPTS_H
