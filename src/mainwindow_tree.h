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
    int nodeType = 0;
    int moduleType = -1;
    std::function<bool(MainWindow *, QNodeData *)> run;
};

// The main window's state of its trees that lives across rebuilds.
struct MainWindowTreeState {
    // Expanded flag of each title kind; kept until the program exits.
    QHash<int, bool> titleExpanded;
    QList<EditDialogRow> editRows;
};

#endif // MAINWINDOW_TREE_H
