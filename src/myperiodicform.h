#ifndef MYPERIODICFORM_H
#define MYPERIODICFORM_H

#include <QDialog>
#include <QTime>

#include "Widgets/untouched.h"

class QPeriodicObj;

namespace Ui {
class myPeriodicForm;
}

// The name and the period of a periodic event, written into the event on Ok.
class myPeriodicForm : public QDialog {
    Q_OBJECT
public:
    myPeriodicForm(QWidget *parent, QPeriodicObj *event);
    ~myPeriodicForm() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::myPeriodicForm *ui;
    QPeriodicObj *m_event;
    // A period of a day or more cannot be shown, and must not be cut down
    // unless the installer edits the period.
    Untouched::Edits m_edits;
};

#endif // MYPERIODICFORM_H
