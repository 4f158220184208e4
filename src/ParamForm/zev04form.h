#ifndef ZEV04FORM_H
#define ZEV04FORM_H

#include "zevformbase.h"

namespace Ui {
class zev04form;
}

// Settings of the OZEV04 colour push-button module.
class zev04form : public ZevFormBase
{
    Q_OBJECT
public:
    zev04form(QWidget *parent, QBaseIo *io);
    ~zev04form() override;

private:
    Ui::zev04form *ui;
};

#endif // ZEV04FORM_H
