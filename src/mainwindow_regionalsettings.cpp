/*
 * Builds the dialog on the stack from the window's installation, so it is destroyed on return.
 */
#include "mainwindow_regionalsettings.h"

#include <QDialog>

#include "mainwindow.h"
#include "mainwindow_objecteditors.h"
#include "mainwindowdialogs.h"
#include "myoifmanager.h"
#include "myregionalsettingsform.h"

bool runRegionalSettingsDialog(MainWindow *window)
{
    MyOifManager *oif = window->installation();
    // The dialog dereferences the installation; without one, callers get the same false as for a
    // cancel.
    if (!oif)
        return false;
    MyRegionalSettingsForm dialog(window, *oif->getParamGlobal(), window->settings(), *oif, *window->dialogs());
    return ObjectEditors::run(window, &dialog) == QDialog::Accepted;
}
