#ifndef MAINWINDOW_TREEEDITS_H
#define MAINWINDOW_TREEEDITS_H

#include <QPoint>
#include <functional>

class MainWindow;
class MyOifManager;
class QAction;
class QBaseLink;
class QBaseIo;
class QDmxIo;
class QMemoObj;
class QMenu;
class QNodeData;
class QObject;
class QRegulationLink;
class QWidget;

// The dialogs that edits from the trees run, as replaceable steps. A step
// left empty stands for a dialog this build does not have; the edit then
// takes the dialog's default answer, which each caller states. Tests put
// their own answers here, since a modal dialog cannot be driven offscreen.
struct TreeEditors {
    // Runs a context menu at `globalPos` and returns the chosen entry (its
    // `triggered` already emitted), or null. Empty: QMenu::exec.
    std::function<QAction *(QMenu *, const QPoint &globalPos)> execMenu;
    // The link editor on a pending link; true when accepted. Empty: the link
    // is kept with the command the factory gave it.
    std::function<bool(MainWindow *, QBaseLink *)> linkEditor;
    // The regulation-link editor; empty: accepted as created.
    std::function<bool(MainWindow *, QRegulationLink *)> regulationLinkEditor;
    // The DMX slave dialog on a new slave; empty: the slave is kept.
    std::function<bool(MainWindow *, QDmxIo *)> dmxSlaveEditor;
    // The follower dialog: the object that the dragged output (or group)
    // is to follow, in *chosen; true when accepted. Empty: MyFollowerForm.
    std::function<bool(MainWindow *, QBaseIo *output, QMemoObj *group, QBaseIo **chosen)> followerChooser;
    // The regional settings dialog; true when accepted. Empty: nothing runs.
    std::function<bool(MainWindow *)> regionalSettings;
    // The source of a drag whose events do not name one: events made by a
    // test have no drag behind them.
    QObject *dragSource = nullptr;
    // Opens the search tab of a node (the node itself, or its module).
    std::function<void(MainWindow *, QNodeData *, bool module)> openSearchTab;
};

#endif // MAINWINDOW_TREEEDITS_H
