#ifndef WYZJOFORM_H
#define WYZJOFORM_H

#include <QDialog>

#include "Widgets/untouched.h"

class QBaseIo;
class QParamWyzjo;
class QWyzjoModule;

namespace Ui {
class wyzjoform;
}

// The shutter motor module OWYZJO01: module and output names, travel times
// and the motor settings of the module's parameter block. Refuses a motor
// that draws more than the module's 8 A.
class wyzjoform : public QDialog
{
    Q_OBJECT
public:
    wyzjoform(QWidget *parent, QBaseIo *io);
    ~wyzjoform() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected() { reject(); }

private:
    bool checkMotor();

    Ui::wyzjoform *ui;
    QWyzjoModule *m_module = nullptr;
    QParamWyzjo *m_param = nullptr;
    // a travel time beyond its box stays as stored until edited
    Untouched::Edits m_edits;
};

#endif // WYZJOFORM_H
