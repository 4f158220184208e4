#ifndef TST_DIALOGROUNDTRIP_SITE_H
#define TST_DIALOGROUNDTRIP_SITE_H

#include <QDialog>
#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "silentdialogs.h"

class HovizImageDb;
class MainWindow;
class QNodeData;
class QTreeWidgetItem;
class SilentParamPrompts;

// The window's boxes, silent as in the other window tests, but a serial
// asked for a new module is the one proposed and Save As answers with
// `savePath`.
class RoundTripDialogs : public SilentDialogs {
public:
    QString savePath;
    int getInt(QWidget *, const QString &, const QString &, int value, int, int, bool *ok) override
    {
        *ok = true;
        return value;
    }
    QString getSaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return savePath; }
    // when set, the window's one-line text boxes (the trees' rename) are
    // this, as a test plays them
    std::function<QString(QWidget *, const QString &, const QString &, const QString &, bool *)> textBox;
    QString getText(QWidget *parent, const QString &title, const QString &label, const QString &text,
                    bool *ok) override
    {
        return textBox ? textBox(parent, title, label, text, ok)
                       : SilentDialogs::getText(parent, title, label, text, ok);
    }
};

// What every window test of the site starts from: the zone (saving computes
// the installation's sun table from the local zone), `logRules`, a home of
// its own in `home` and the clock fixed.
void startSiteTest(const QString &home, const QString &logRules);

// A window for the dialogs of the site: the parameter prompts silent, Save As
// answering with `home`/site.oif, the link editor installed, the pictures the
// screens' dialogs look up in a real, empty database.
void openSiteWindow(const QString &home, RoundTripDialogs &dialogs, QScopedPointer<SilentParamPrompts> &prompts,
                    QScopedPointer<MainWindow> &window, QScopedPointer<HovizImageDb> &images);

// The window gone, with what it left to delete later.
void closeSiteWindow(QScopedPointer<MainWindow> &window);

// A node of the trees whose edit dialog is tried, known by what stays the
// same through save and reopen: the module's serial and the IO's rank for
// modules and IOs, the rank among nodes of the same kind under the same
// parent for the rest.
struct DialogTarget {
    QString label;
    QString identity;
    // for a dialog of a menu: the action's object name, or the window's slot
    QString action;
};

// One module of every type the add-module menu offers, and one object of
// each kind an editor edits: groups of every kind, scene group and scene,
// zone, variable, clock, periodic event, notification, a regulation link,
// links from a push button to every kind of output and from every kind of
// input to a relay.
bool buildRoundTripSite(MainWindow &window, QStringList *problems);

// A node made from the model for an identity of the form "model/...".
QNodeData *modelNode(MainWindow &window, const QString &identity);

// Every node of the trees with an edit dialog, one per module and IO type,
// per link and per other kind of object.
QList<DialogTarget> collectDialogTargets(MainWindow &window);

// The clocks' nodes of the trees, one per kind of clock and per whether it
// is the master's own, but for those `known` already holds.
QList<DialogTarget> clockTargets(MainWindow &window, const QList<DialogTarget> &known);

// The tree item of a target the trees show, or null.
QTreeWidgetItem *targetItem(MainWindow &window, const DialogTarget &target);

// One row of a data function per target, named by its label, with its
// index in column "target".
void addTargetRows(const QList<DialogTarget> &targets);

// What happened when a target's dialog was opened.
struct OpenedDialog {
    bool found = false;    // the node is in the trees
    bool ran = false;      // a dialog came up and was played
    bool accepted = false; // the window took the edit
    bool stayedOpen = false; // still open after the installer's last press
    int result = -1;         // the dialog's result once played
    QString dialogClass;
    QStringList boxes; // other dialogs and boxes that came up, closed
};

// Opens the target's dialog through the window, as the trees do, and plays
// the installer with `act`. Dialogs run by exec() and dialogs run by the
// object editors' runner are both reached; a dialog that does not come up
// within a generous time-out, or that stays open after `act`, is closed.
// `first`, when given, runs as the dialog comes up, before anything the
// dialog queued as it opened: it may press, but not end the dialog.
OpenedDialog openTargetDialog(MainWindow &window, const DialogTarget &target, const std::function<void(QDialog *)> &act,
                              const std::function<void(QDialog *)> &first = {});

// The same for any way of opening: `trigger` does what the installer does
// (a menu entry, a double-click) and says whether the window took the edit,
// or nothing when the dialog's result tells.
OpenedDialog openDialogBy(MainWindow &window, const std::function<std::optional<bool>()> &trigger,
                          const std::function<void(QDialog *)> &act, const std::function<void(QDialog *)> &first = {});

// Presses a button of the dialog's visible button box (reject when none).
void pressButton(QDialog *dialog, int standardButton);

// The window on the built site, saved and opened again, with the nodes whose
// dialogs are tried: the fixture of the tests that open every dialog of it.
struct BuiltSite {
    QTemporaryDir home;
    RoundTripDialogs dialogs;
    QScopedPointer<SilentParamPrompts> prompts;
    QScopedPointer<MainWindow> window;
    QScopedPointer<HovizImageDb> images;
    QList<DialogTarget> targets;

    // False, with what went wrong in `why`, when the site cannot be built,
    // saved and reopened or has no node to try.
    bool open(QString *why);
    void close() { closeSiteWindow(window); }
    // A target's dialog opened and acted on, with the boxes it showed and no
    // box of what ran before it.
    OpenedDialog openTarget(const DialogTarget &target, const std::function<void(QDialog *)> &act,
                            const std::function<void(QDialog *)> &first = {});
};

#endif // TST_DIALOGROUNDTRIP_SITE_H
