#ifndef ZEV02FORM_H
#define ZEV02FORM_H

#include "zevformbase.h"

namespace Ui {
class zev02form;
}

// Settings of the OZEV02 colour push-button module.
class zev02form : public ZevFormBase
{
    Q_OBJECT
public:
    zev02form(QWidget *parent, QBaseIo *io);
    ~zev02form() override;

private:
    Ui::zev02form *ui;
};

#endif // ZEV02FORM_H
