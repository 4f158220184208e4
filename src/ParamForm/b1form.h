/*
 * Declares a dialog that adds only its own widgets and button slots to BxFormBase, which shows and
 * stores the module's settings.
 */
#ifndef B1FORM_H
#define B1FORM_H

#include "bxformbase.h"

namespace Ui {
class b1form;
}

// Settings of the one-key push-button module.
class b1form : public BxFormBase
{
    Q_OBJECT
public:
    b1form(QWidget *parent, QBaseIo *io);
    ~b1form() override;

private slots:
    void on_buttonBoxCOk_accepted();
    void on_buttonBoxCOk_rejected();
    void on_comboBoxNightHandling_currentIndexChanged(int index);

private:
    Ui::b1form *ui;
};

#endif // B1FORM_H
