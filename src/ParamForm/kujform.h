#ifndef KUJFORM_H
#define KUJFORM_H

#include "relayoutputsform.h"

namespace Ui {
class kuj_form;
}

// The bistable relay module OKUJ01: eight relay outputs.
class kuj_form : public RelayOutputsForm
{
    Q_OBJECT
public:
    kuj_form(QWidget *parent, QBaseIo *io, MyTreatComPc *engine);
    ~kuj_form() override;

private slots:
    void on_buttonBoxOkCancel_accepted() { okPressed(); }
    void on_buttonBoxOkCancel_rejected() { cancelPressed(); }

private:
    Ui::kuj_form *ui;
};

#endif // KUJFORM_H
