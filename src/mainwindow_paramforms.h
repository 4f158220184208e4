#ifndef MAINWINDOW_PARAMFORMS_H
#define MAINWINDOW_PARAMFORMS_H

#include <QList>

#include "mainwindow_tree.h"

// The rows of the edit-dialog table that open the parameter dialogs of
// modules, keyed by node kind and module type.
QList<EditDialogRow> paramFormEditRows();

class MainWindow;
class QDmxIo;
// The channel dialog on a DMX output, modal; true when accepted.
bool runDmxSlaveDialog(MainWindow *window, QDmxIo *output);

#endif // MAINWINDOW_PARAMFORMS_H
