#ifndef ZEV06FORM_H
#define ZEV06FORM_H

#include "zevformbase.h"

namespace Ui {
class zev06form;
}

// Settings of the OZEV06 colour push-button module.
class zev06form : public ZevFormBase
{
    Q_OBJECT
public:
    zev06form(QWidget *parent, QBaseIo *io);
    ~zev06form() override;

private:
    Ui::zev06form *ui;
};

#endif // ZEV06FORM_H
