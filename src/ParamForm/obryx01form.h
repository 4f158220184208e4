#ifndef OBRYX01FORM_H
#define OBRYX01FORM_H

#include "envsensorform.h"
#include "Widgets/untouched.h"

class MyWindIo;

namespace Ui {
class Obryx01Form;
}

// The wind sensor OBRYX01: names, the wind input's angle correction,
// refresh time and alerts, its live reading, and the update of the module's
// O.S. Speeds are stored in tenths of a knot and edited in km/h.
class Obryx01Form : public EnvSensorForm
{
    Q_OBJECT
public:
    Obryx01Form(QWidget *parent, QBaseIo *io, MyTreatComPc *com);
    ~Obryx01Form() override;

private slots:
    void on_buttonBox_accepted() { save(); }
    void on_buttonBox_rejected() { reject(); }
    void on_pb_update_clicked() { startUpdate(); }
    void on_ch_enableCorr_stateChanged(int state);
    void on_ch_alertS_stateChanged(int state);
    void on_ch_alertA_stateChanged(int state);

private:
    void writeSensor(QBaseIo *io) override;

    Ui::Obryx01Form *ui;
    Untouched::Edits m_edits;
};

#endif // OBRYX01FORM_H
