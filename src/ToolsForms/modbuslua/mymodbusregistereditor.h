#ifndef MYMODBUSREGISTEREDITOR_H
#define MYMODBUSREGISTEREDITOR_H

#include <QList>

#include "mymodbusmodel.h"

class QWidget;

// How the script editor has its register definitions edited: the program
// runs the register definition dialog, a test answers for the user.
class MyModBusRegisterEditor {
public:
    virtual ~MyModBusRegisterEditor() = default;
    // Runs one modal edit of `registers` starting at `selected`; on true
    // (accepted) `registers` holds the edited list and `modified` whether
    // anything was saved or deleted.
    virtual bool edit(QWidget *parent, const MyModBusModel &selected, bool registerRequired,
                      QList<MyModBusModel> &registers, bool &modified) = 0;

    // The register definition dialog.
    static MyModBusRegisterEditor *dialogEditor();
};

#endif // MYMODBUSREGISTEREDITOR_H
