/*
 * Keeps its own copy of the task in step with the widgets. setupUi connects the on_ slots by their
 * names, so each change of a box writes to the copy at once, and a renamed slot or widget loses
 * its connection without a compile error. Value and granularity are always stored together through
 * updatePeriod.
 */
#include "myperiodicresetwidget.h"

#include "ui_myperiodicresetwidget.h"

MyPeriodicResetWidget::MyPeriodicResetWidget(QWidget *parent, const MyParamPeriodicReset &param)
    : QGroupBox(parent), m_ui(new Ui::MyPeriodicResetWidget), m_param(param)
{
    MyParamPeriodicReset::registerMetaTypes();
    MyParamPeriodicReset::Granularity initial = MyParamPeriodicReset::Undefined;
    // Taken from the argument before the widgets exist: filling them runs the slots, which
    // overwrite the period in m_param on the way.
    const quint8 value = param.getPeriod(&initial);

    m_ui->setupUi(this);
    setChecked(m_param.isEnabled());
    m_ui->sbValue->setValue(value);
    // Filling the combo already runs the slots: the record follows the widgets.
    for (quint8 g = MyParamPeriodicReset::Hours; g <= MyParamPeriodicReset::Yearly; ++g)
        m_ui->cbGranularity->addItem(MyParamPeriodicReset::getGranularityText(g),
                                     QVariant::fromValue(MyParamPeriodicReset::Granularity(g)));
    // The first item added became the current one, so the task's own granularity is selected only
    // now. In a combo that is not editable, a text missing from the list leaves the first entry
    // selected.
    m_ui->cbGranularity->setCurrentText(MyParamPeriodicReset::getGranularityText(initial));
    // An invalid time is ignored by the box, which then keeps its default.
    m_ui->timeEdit->setTime(param.getTime());
    // clicked comes only from the user, not from setChecked above.
    connect(this, &QGroupBox::clicked, this, &MyPeriodicResetWidget::cb_this_clicked);
}

MyPeriodicResetWidget::~MyPeriodicResetWidget()
{
    delete m_ui;
}

QTime MyPeriodicResetWidget::shownTime() const
{
    return m_ui->timeEdit->time();
}

void MyPeriodicResetWidget::cb_this_clicked(bool checked)
{
    m_param.setEnabled(checked);
}

void MyPeriodicResetWidget::updatePeriod()
{
    const QVariant data = m_ui->cbGranularity->currentData();
    // The combo is still empty when the constructor sets the number, so there is no data to read
    // yet.
    const auto granularity = data.isValid() ? data.value<MyParamPeriodicReset::Granularity>()
                                            : MyParamPeriodicReset::Undefined;
    m_param.setPeriod(quint8(m_ui->sbValue->value()), granularity);
}

void MyPeriodicResetWidget::on_sbValue_valueChanged(int)
{
    updatePeriod();
}

void MyPeriodicResetWidget::on_cbGranularity_currentIndexChanged(int)
{
    updatePeriod();
    MyParamPeriodicReset::Granularity granularity = MyParamPeriodicReset::Undefined;
    m_param.getPeriod(&granularity);
    // A box that the chosen granularity does not use is disabled but keeps its content.
    m_ui->sbValue->setEnabled(MyParamPeriodicReset::usesValue(granularity));
    m_ui->timeEdit->setEnabled(MyParamPeriodicReset::usesTime(granularity));
}

void MyPeriodicResetWidget::on_timeEdit_timeChanged(const QTime &time)
{
    m_param.setTime(time);
}
