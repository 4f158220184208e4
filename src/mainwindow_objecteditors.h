#ifndef MAINWINDOW_OBJECTEDITORS_H
#define MAINWINDOW_OBJECTEDITORS_H

#include <functional>

class MainWindow;
class MyOifManager;
class QBaseIo;
class QDialog;
class QMemoObj;
class QNodeData;
class QRegulationLink;

// The editors of the objects that are not bus modules (groups, scenes,
// scene groups, zones, clocks, periodic events, followers, phone contacts),
// as the window's trees and menus open them.
namespace ObjectEditors {

// Runs `dialog` modally; its result. Tests answer for the user through the
// runner (empty: QDialog::exec), since a modal dialog cannot be driven
// offscreen.
int run(MainWindow *window, QDialog *dialog);
void setDialogRunner(std::function<int(QDialog *)> runner);

// The editor of a node kind, empty for a kind without one here.
std::function<bool(MainWindow *, QNodeData *)> editorFor(int nodeType);

// The regulation-link dialog on `link`; true when accepted.
bool editRegulationLink(MainWindow *window, QRegulationLink *link);

// The follower dialog: the object that `output` (or `group`) is to follow,
// in *chosen (null when none was picked); true when accepted.
bool chooseFollowed(MainWindow *window, QBaseIo *output, QMemoObj *group, QBaseIo **chosen);

// Objects added without a database image take the one of their number.
void matchDatabaseImages(MyOifManager *oif);

// The phone book of the installation's first GSM module; nothing without one.
void openContacts(MainWindow &window);

} // namespace ObjectEditors

#endif // MAINWINDOW_OBJECTEDITORS_H
