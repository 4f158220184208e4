#ifndef OKYZ02FORM_H
#define OKYZ02FORM_H

#include "envsensorform.h"

namespace Ui {
class Okyz02Form;
}

// The environment sensor OKYZ02: names of the module and its sensors, their
// live values, and the update of the module's O.S.
class Okyz02Form : public EnvSensorForm
{
    Q_OBJECT
public:
    Okyz02Form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~Okyz02Form() override;

private slots:
    void on_buttonBox_accepted() { save(); }
    void on_buttonBox_rejected() { reject(); }
    void on_pb_update_clicked() { startUpdate(); }

private:
    Ui::Okyz02Form *ui;
};

#endif // OKYZ02FORM_H
