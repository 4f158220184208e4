#ifndef KYW01FORM_H
#define KYW01FORM_H

#include <QDialog>

namespace Ui {
class kyw01form;
}

// The USB interface module OKYW01: its name, its input and its output names.
// A form only: it reads and writes no installation data.
class kyw01form : public QDialog
{
    Q_OBJECT
public:
    explicit kyw01form(QWidget *parent);
    ~kyw01form() override;

private:
    Ui::kyw01form *ui;
};

#endif // KYW01FORM_H
