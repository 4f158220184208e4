/*
 * Declares a dialog that leaves loading and storing to BxFormBase and makes public three of its
 * protected lookups, for the name boxes and check boxes.
 */
#ifndef B2FORM_H
#define B2FORM_H

#include "bxformbase.h"

namespace Ui {
class b2form;
}

// Settings of the two-key push-button module.
class b2form : public BxFormBase
{
    Q_OBJECT
public:
    b2form(QWidget *parent, QBaseIo *io);
    ~b2form() override;

    using BxFormBase::getCheckBoxInverted;
    using BxFormBase::getCheckBoxLongPush;
    using BxFormBase::getLineEdit;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_comboBoxNightHandling_currentIndexChanged(int index);

private:
    Ui::b2form *ui;
};

#endif // B2FORM_H
