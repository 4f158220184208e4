#ifndef TST_MYTREEWIDGET_WINDOW_H
#define TST_MYTREEWIDGET_WINDOW_H

// The main window's trees: building, filter, single-node edits, the edit
// table and the new clocks and periodic events.
int runMainWindowTreeTests(int argc, char **argv);

#endif
