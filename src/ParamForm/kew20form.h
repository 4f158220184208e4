#ifndef KEW20FORM_H
#define KEW20FORM_H

#include "drycontactform.h"

namespace Ui {
class kew20form;
}

// The twenty-input dry-contact module OKEW20; without a module it says so
// and closes.
class kew20form : public DryContactForm
{
    Q_OBJECT
public:
    kew20form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~kew20form() override;

private slots:
    void on_buttonBox_accepted() { save(); }
    void on_buttonBox_rejected() { cancel(); }

private:
    Ui::kew20form *ui;
};

#endif // KEW20FORM_H
