#ifndef BENCHWARMUP_H
#define BENCHWARMUP_H

// The program opens its bus dialogs from its main window, whose icons and
// fonts are loaded by then: a shown list with a step icon loads them here,
// so that a dialog's first phase is not that of a fresh process.
#include <QIcon>
#include <QListWidget>

#include "benchmasterlink.h"

inline void warmUpAsTheMainWindowLeavesIt()
{
    QListWidget warm;
    warm.addItem(new QListWidgetItem(QIcon(QStringLiteral(":/Icons/EditCle")), QStringLiteral("Computing data...")));
    warm.show();
    waitFor([] { return false; }, 50);
}

#endif // BENCHWARMUP_H
