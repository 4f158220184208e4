#include "mytemperaturesensorwindow.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"

MyTemperatureSensorWindow::MyTemperatureSensorWindow(MyOifManager *oif, QTempIo *sensor, QWidget *parent)
    : QDialog(parent), m_oif(oif), m_sensor(sensor), m_name(new QLineEdit(this))
{
    QBaseModule *module = sensor ? sensor->getParentModule() : nullptr;
    setWindowTitle(tr("Settings of %1").arg(module ? module->getReferenceName() : QString()));
    m_name->setObjectName(QStringLiteral("lineEditName"));
    if (sensor)
        m_name->setText(sensor->getName());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &MyTemperatureSensorWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &MyTemperatureSensorWindow::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Name"), m_name);
    layout->addRow(buttons);
}

void MyTemperatureSensorWindow::accept()
{
    if (m_sensor) {
        m_sensor->setName(m_name->text());
        if (m_oif)
            m_oif->setModified(true);
    }
    QDialog::accept();
}
