#ifndef ZW01FORM_H
#define ZW01FORM_H

#include <QDialog>

class QZw232_01Module;

namespace Ui {
class zw01form;
}

// The RS232 interface OZW23201: name, baud rate, parity and extended mode,
// offering what the module's firmware supports; written on Ok.
class zw01form : public QDialog
{
    Q_OBJECT
public:
    zw01form(QWidget *parent, QZw232_01Module *module);
    ~zw01form() override;

private slots:
    void on_buttonBoxOkCancel_accepted();
    void on_buttonBoxOkCancel_rejected();
    void on_buttonBoxOkCancel_helpRequested();

private:
    Ui::zw01form *ui;
    QZw232_01Module *m_module = nullptr;
};

#endif // ZW01FORM_H
