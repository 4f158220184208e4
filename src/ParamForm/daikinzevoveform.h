#ifndef DAIKINZEVOVEFORM_H
#define DAIKINZEVOVEFORM_H

#include <QDialog>

namespace Ui {
class daikinzevoveform;
}

// An air-conditioning unit behind an RTD-NET interface: its name, Modbus address,
// fan and deflector outputs and which sensor gives the temperature.
// A form only: it reads and writes no installation data.
class daikinzevoveform : public QDialog
{
    Q_OBJECT
public:
    explicit daikinzevoveform(QWidget *parent);
    ~daikinzevoveform() override;

private:
    Ui::daikinzevoveform *ui;
};

#endif // DAIKINZEVOVEFORM_H
