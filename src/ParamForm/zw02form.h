#ifndef ZW02FORM_H
#define ZW02FORM_H

#include <QDialog>

class QZw232_02Module;

namespace Ui {
class zw02form;
}

// The RS232 interface OZW23202: its name; its baud rate is fixed.
class zw02form : public QDialog
{
    Q_OBJECT
public:
    zw02form(QWidget *parent, QZw232_02Module *module);
    ~zw02form() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();

private:
    Ui::zw02form *ui;
    QZw232_02Module *m_module = nullptr;
};

#endif // ZW02FORM_H
