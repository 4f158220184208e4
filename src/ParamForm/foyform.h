#ifndef FOYFORM_H
#define FOYFORM_H

#include "relayoutputsform.h"

namespace Ui {
class foyform;
}

// The power output module OFOY01: four relay outputs.
class foyform : public RelayOutputsForm
{
    Q_OBJECT
public:
    foyform(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    ~foyform() override;

private slots:
    void on_buttonBox_accepted() { okPressed(); }
    void on_buttonBox_rejected() { cancelPressed(); }

private:
    Ui::foyform *ui;
};

#endif // FOYFORM_H
