#ifndef KEW08FORM_H
#define KEW08FORM_H

#include "drycontactform.h"

namespace Ui {
class Kew08_form;
}

// The eight-input dry-contact module OKEW08, titled with its model.
class Kew08_form : public DryContactForm
{
    Q_OBJECT
public:
    Kew08_form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~Kew08_form() override;

private slots:
    void on_buttonBoxOkCancel_accepted() { save(); }
    void on_buttonBoxOkCancel_rejected() { cancel(); }

private:
    Ui::Kew08_form *ui;
};

#endif // KEW08FORM_H
