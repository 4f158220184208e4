/*
 * Edits the name and period of one event: the constructor fills the boxes, and accepting writes
 * the name back, the period only if it was edited.
 */
#include "myperiodicform.h"
#include "ui_myperiodicform.h"

#include "IoObj/qperiodicobj.h"

myPeriodicForm::myPeriodicForm(QWidget *parent, QPeriodicObj *event)
    : QDialog(parent), ui(new Ui::myPeriodicForm), m_event(event)
{
    ui->setupUi(this);
    if (!m_event) {
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    ui->lineEditName->setText(m_event->getName());
    // QTime wraps at midnight: a period of 90000 seconds shows as 01:00:00, and writing that back
    // would store 3600.
    ui->timeEditPeriod->setTime(QTime(0, 0).addSecs(m_event->getPeriod()));
    m_edits.watch(ui->timeEditPeriod);
}

myPeriodicForm::~myPeriodicForm()
{
    delete ui;
}

void myPeriodicForm::on_buttonBox_accepted()
{
    if (!m_event)
        return;
    const QTime period = ui->timeEditPeriod->time();
    // a period the box cannot show stays as stored until the installer edits it
    if (m_edits.edited(ui->timeEditPeriod))
        m_event->setPeriod(QTime(0, 0).secsTo(period));
    m_event->setName(ui->lineEditName->text());
}
