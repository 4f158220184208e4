#ifndef OWEJFORM_H
#define OWEJFORM_H

#include <QDialog>

class MyParamOwej;
class QBaseIo;
class QFanModule;

namespace Ui {
class owejform;
}

// The fan-coil module: names, the temperature offset of each fan speed, and
// in which temperature modes the fan runs while cooling and while heating.
class owejform : public QDialog
{
    Q_OBJECT
public:
    owejform(QWidget *parent, QBaseIo *io);
    ~owejform() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    Ui::owejform *ui;
    QFanModule *m_module = nullptr;
    MyParamOwej *m_param = nullptr;
};

#endif // OWEJFORM_H
