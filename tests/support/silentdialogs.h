#ifndef SILENTDIALOGS_H
#define SILENTDIALOGS_H

#include <QStringList>

#include "mainwindowdialogs.h"

// The main window's dialogs for a test in which no box is expected: every
// text shown or asked is recorded, every question is answered No and every
// file or number dialog is cancelled. For GUI tests only (the window's
// headers).
class SilentDialogs : public MainWindowDialogs {
public:
    QStringList shown;
    QMessageBox::StandardButton ask(QWidget *, const QString &, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        shown << text;
        return QMessageBox::No;
    }
    void information(QWidget *, const QString &, const QString &x) override { shown << x; }
    void critical(QWidget *, const QString &, const QString &x) override { shown << x; }
    void warning(QWidget *, const QString &, const QString &x) override { shown << x; }
    QString getOpenFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int choose(QWidget *, const QString &, const QString &, const QStringList &) override { return -1; }
    QString getExistingDirectory(QWidget *, const QString &, const QString &) override { return {}; }
    int getInt(QWidget *, const QString &, const QString &, int, int, int, bool *ok) override
    {
        *ok = false;
        return 0;
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
};

#endif // SILENTDIALOGS_H
