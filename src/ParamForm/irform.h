#ifndef IRFORM_H
#define IRFORM_H

#include <QDialog>

class QBaseIo;
class QBaseModule;

namespace Ui {
class irform;
}

// The IR receiver module: module name and the name of its IR input.
class irform : public QDialog
{
    Q_OBJECT
public:
    irform(QWidget *parent, QBaseIo *io);
    ~irform() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected() { reject(); }

private:
    Ui::irform *ui;
    QBaseModule *m_module = nullptr;
};

#endif // IRFORM_H
