#ifndef DOORSTATIONPROMPTS_H
#define DOORSTATIONPROMPTS_H

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>

#include "mydoorstationprompts.h"

// The installer in a test: every text shown is recorded, questions get
// `answer`, text inputs the next of `typed`, and each modal dialog is handed
// to `drive` (by default: OK pressed as it is).
class ScriptedDoorStationPrompts : public MyDoorStationPrompts {
public:
    ScriptedDoorStationPrompts() { ParamFormPrompts::install(this); }
    ~ScriptedDoorStationPrompts() override { ParamFormPrompts::install(nullptr); }

    QStringList shown;
    QStringList errors;
    QStringList typed;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    std::function<int(QDialog *)> drive = [](QDialog *dialog) { return pressOk(dialog); };
    QStringList dialogsRun; // class names

    void critical(QWidget *, const QString &, const QString &text) override { shown << text; }
    void warning(QWidget *, const QString &, const QString &text) override { shown << text; }
    void information(QWidget *, const QString &, const QString &text) override { shown << text; }
    // what a box without a sign told, also in `shown`
    QStringList plain;
    void plainMessage(QWidget *, const QString &, const QString &text) override
    {
        shown << text;
        plain << text;
    }
    // a warning's informative text, after its text in `shown`
    QStringList informative;
    void warning(QWidget *, const QString &, const QString &text, const QString &details) override
    {
        shown << text;
        informative << details;
    }
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << text;
        return answer;
    }
    QString getText(QWidget *, const QString &, const QString &label, const QString &) override
    {
        shown << label;
        return typed.isEmpty() ? QString() : typed.takeFirst();
    }
    void showErrorMessage(QWidget *, const QString &text) override { errors << text; }
    int run(QDialog *dialog) override
    {
        dialogsRun << QString::fromLatin1(dialog->metaObject()->className());
        return drive(dialog);
    }

    // OK of the dialog's own button box, when enabled; the dialog's result.
    static int pressOk(QDialog *dialog)
    {
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"), Qt::FindDirectChildrenOnly);
        QPushButton *ok = box ? box->button(QDialogButtonBox::Ok) : nullptr;
        if (ok && ok->isEnabled())
            ok->click();
        return dialog->result();
    }
    // The login dialog filled with a user and password, then OK; any other
    // dialog gets OK.
    static std::function<int(QDialog *)> loginAs(const QString &user, const QString &password)
    {
        return [user, password](QDialog *dialog) {
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditUsername")))
                name->setText(user);
            if (auto *pass = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditPassword")))
                pass->setText(password);
            return pressOk(dialog);
        };
    }
};

#endif // DOORSTATIONPROMPTS_H
