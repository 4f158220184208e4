#ifndef ZIQ04FORM_H
#define ZIQ04FORM_H

#include "ziqformbase.h"

namespace Ui {
class ziq04form;
}

// Settings of the OZIQ04 and OYOK04 push-button modules.
class ziq04form : public ZiqFormBase
{
    Q_OBJECT
public:
    ziq04form(QWidget *parent, QBaseIo *io);
    ~ziq04form() override;

private:
    Ui::ziq04form *ui;
};

#endif // ZIQ04FORM_H
