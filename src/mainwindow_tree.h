#ifndef MAINWINDOW_TREE_H
#define MAINWINDOW_TREE_H

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class MainWindow;
class QNodeData;

// One row of the edit-dialog table: the dialog that edits the object of a
// node kind (and, for modules and IOs, of a module type; -1 for any). `run`
// shows the dialog modally and returns true when the edit was accepted; a row
// without `run` stands for a dialog this build does not have.
struct EditDialogRow {
    // What follows an accepted edit: the items showing the IOs of the edited
    // IO's module in both trees or in the input tree only, the edited
    // object's own nodes with their children, every item of one or both
    // trees, the link's own item, or both trees built anew (a dialog that
    // replaces IOs leaves no item to redraw).
    enum After { ModuleIosBoth, ModuleIosInput, ObjectNodes, AllInput, AllOutput, AllBoth, LinkItem, Redraw };
    int nodeType = 0;
    int moduleType = -1;
    std::function<bool(MainWindow *, QNodeData *)> run;
    After after = ObjectNodes;
};

// The main window's state of its trees that lives across rebuilds.
struct MainWindowTreeState {
    // Expanded flag of each title kind; kept until the program exits.
    QHash<int, bool> titleExpanded;
    QList<EditDialogRow> editRows;
};

#endif // MAINWINDOW_TREE_H
