#ifndef OKYZ01FORM_H
#define OKYZ01FORM_H

#include "envsensorform.h"

namespace Ui {
class okyz01form;
}

// The environment sensor OKYZ01: names of the module and its sensors, their
// live values, and the update of the module's O.S.
class okyz01form : public EnvSensorForm
{
    Q_OBJECT
public:
    okyz01form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~okyz01form() override;

private slots:
    void on_buttonBox_accepted() { save(); }
    void on_buttonBox_rejected() { reject(); }
    void on_pb_update_clicked() { startUpdate(); }

private:
    Ui::okyz01form *ui;
};

#endif // OKYZ01FORM_H
