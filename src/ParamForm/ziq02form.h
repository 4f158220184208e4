#ifndef ZIQ02FORM_H
#define ZIQ02FORM_H

#include "ziqformbase.h"

namespace Ui {
class ziq02form;
}

// Settings of the OZIQ02 and OYOK02 push-button modules.
class ziq02form : public ZiqFormBase
{
    Q_OBJECT
public:
    ziq02form(QWidget *parent, QBaseIo *io);
    ~ziq02form() override;

private:
    Ui::ziq02form *ui;
};

#endif // ZIQ02FORM_H
