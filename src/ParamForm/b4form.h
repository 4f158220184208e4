/*
 * Declares a dialog that leaves the module's data to BxFormBase, forwards its buttons there and
 * opens the base's widget lookups to outside callers.
 */
#ifndef B4FORM_H
#define B4FORM_H

#include "bxformbase.h"

namespace Ui {
class b4form;
}

// Settings of the four-key push-button module.
class b4form : public BxFormBase
{
    Q_OBJECT
public:
    b4form(QWidget *parent, QBaseIo *io);
    ~b4form() override;

    using BxFormBase::getCheckBoxInverted;
    using BxFormBase::getCheckBoxLongPush;
    using BxFormBase::getLineEdit;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_comboBoxNightHandling_currentIndexChanged(int index);

private:
    Ui::b4form *ui;
};

#endif // B4FORM_H
