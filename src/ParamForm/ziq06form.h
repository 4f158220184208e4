#ifndef ZIQ06FORM_H
#define ZIQ06FORM_H

#include "ziqformbase.h"

namespace Ui {
class ziq06form;
}

// Settings of the six-button OYOK06 push-button module.
class ziq06form : public ZiqFormBase
{
    Q_OBJECT
public:
    ziq06form(QWidget *parent, QBaseIo *io);
    ~ziq06form() override;

private:
    Ui::ziq06form *ui;
};

#endif // ZIQ06FORM_H
