#ifndef MAINWINDOW_PARAMFORMS_H
#define MAINWINDOW_PARAMFORMS_H

#include <QList>

#include "mainwindow_tree.h"

// The rows of the edit-dialog table that open the parameter dialogs of
// modules, keyed by node kind and module type.
QList<EditDialogRow> paramFormEditRows();

#endif // MAINWINDOW_PARAMFORMS_H
