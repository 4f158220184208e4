#ifndef MAINWINDOW_REGIONALSETTINGS_H
#define MAINWINDOW_REGIONALSETTINGS_H

class MainWindow;

// The regional settings dialog on the window's installation and settings;
// true when accepted. Runs through ObjectEditors::run, so a test answers it.
bool runRegionalSettingsDialog(MainWindow *window);

#endif // MAINWINDOW_REGIONALSETTINGS_H
