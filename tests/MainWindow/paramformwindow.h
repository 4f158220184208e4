#ifndef PARAMFORMWINDOW_H
#define PARAMFORMWINDOW_H

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "globalclass/qnodedata.h"
#include "mainwindow.h"
#include "paramformprompts.h"

// The dialog boxes of the parameter dialogs are recorded, never shown.
class SilentParamPrompts : public ParamFormPrompts {
public:
    SilentParamPrompts() { install(this); }
    ~SilentParamPrompts() override { install(nullptr); }
    QStringList shown;
    void critical(QWidget *, const QString &, const QString &text) override { shown << text; }
    void warning(QWidget *, const QString &, const QString &text) override { shown << text; }
    // file choices are answered in order, then cancelled
    QStringList files;
    void information(QWidget *, const QString &, const QString &text) override { shown << text; }
    // questions get `answer`, so no real box waits for a click
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << text;
        return answer;
    }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return files.isEmpty() ? QString() : files.takeFirst();
    }
};

// Opens the node's editor; once its modal loop runs, `act` plays the user and
// the class of the dialog is recorded.
inline bool edit(MainWindow &window, QNodeData *node, QString *dialogClass,
                 const std::function<void(QDialog *)> &act)
{
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *dialogClass = QString::fromLatin1(dialog->metaObject()->className());
        act(dialog);
    });
    return window.editNodeIo(node);
}

inline void press(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        // an embedded form's own box is hidden: the dialog's box is the user's
        if (!box->isVisibleTo(dialog))
            continue;
        if (QPushButton *button = box->button(which)) {
            button->click();
            return;
        }
    }
    dialog->reject();
}

#endif // PARAMFORMWINDOW_H
