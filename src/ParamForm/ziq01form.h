#ifndef ZIQ01FORM_H
#define ZIQ01FORM_H

#include "ziqformbase.h"

namespace Ui {
class ziq01form;
}

// Settings of the OZIQ01 and OYOK01 push-button modules.
class ziq01form : public ZiqFormBase
{
    Q_OBJECT
public:
    ziq01form(QWidget *parent, QBaseIo *io);
    ~ziq01form() override;

private:
    Ui::ziq01form *ui;
};

#endif // ZIQ01FORM_H
