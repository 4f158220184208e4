/*
 * Declares a dialog whose slots, found by name when setupUi runs, pass on to BxFormBase; renaming
 * a widget without its slot breaks that link.
 */
#ifndef B6FORM_H
#define B6FORM_H

#include "bxformbase.h"

namespace Ui {
class b6form;
}

// Settings of the six-key push-button module.
class b6form : public BxFormBase
{
    Q_OBJECT
public:
    b6form(QWidget *parent, QBaseIo *io);
    ~b6form() override;

    using BxFormBase::getCheckBoxInverted;
    using BxFormBase::getCheckBoxLongPush;
    using BxFormBase::getLineEdit;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_comboBoxNightHandling_currentIndexChanged(int index);

private:
    Ui::b6form *ui;
};

#endif // B6FORM_H
