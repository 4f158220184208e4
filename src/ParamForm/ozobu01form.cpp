#include "ozobu01form.h"
#include "ui_ozobu01form.h"

#include "myeleciostatuswidget.h"
#include "paramformprompts.h"
#include "paramformresources.h"

#include "IoObj/qelecio.h"
#include "ModuleObj/myzobu01module.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"
#include "status/mystatusdata.h"

ozobu01form::ozobu01form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::ozobu01form), m_com(com)
{
    initParamFormResources();
    ui->setupUi(this);
    setUp(io);
}

ozobu01form::~ozobu01form()
{
    delete ui;
}

// The dialog closes as soon as its caller's modal loop starts when something
// it needs is missing; it writes nothing then.
void ozobu01form::refuse(const QString &text)
{
    ParamFormPrompts::current().critical(this, tr("Error"), text);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

bool ozobu01form::setUp(QBaseIo *io)
{
    m_elecIo = dynamic_cast<QElecIo *>(io);
    if (!m_elecIo) {
        refuse(tr("Invalid input."));
        return false;
    }
    // the status widget takes the place of the form's empty contents widget
    m_statusWidget = new MyElecIoStatusWidget(nullptr, m_elecIo->getUpdateElecType(), false, false);
    ui->scrollAreaStatus->setWidget(m_statusWidget);
    if (!m_com) {
        refuse(tr("Please open a communication port."));
        return false;
    }
    m_oif = m_com->getOif();
    if (!m_oif) {
        refuse(tr("No OIF file opened."));
        return false;
    }
    connect(m_oif, &MyOifManager::moduleStatusChanged, this, &ozobu01form::cb_oif_moduleStatusChanged);
    m_module = dynamic_cast<MyZobu01Module *>(m_elecIo->getParentModule());
    if (!m_module) {
        refuse(tr("Invalid module."));
        return false;
    }
    ui->le_name->setText(m_module->getName());
    ui->lb_addressValue->setText(m_module->getAddressInString(false));
    ui->lb_versionValue->setText(m_module->getVersionInString());
    ui->le_ioName->setText(m_elecIo->getName());
    return true;
}

void ozobu01form::on_buttonBox_accepted()
{
    if (!m_module || !m_elecIo)
        return;
    m_module->setName(ui->le_name->text());
    m_elecIo->setName(ui->le_ioName->text());
}

// The module has applied the measures to its IO before the signal arrives,
// so the widget reads them from the IO, not from the status record.
void ozobu01form::cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData> status)
{
    if (!status || !m_module || !m_elecIo || status->getAddress() != m_module->getSerial())
        return;
    for (const auto &entry : status->getValueList()) {
        if (m_module->getIoOfKind(quint32(status->getStatusType()), entry.first) == m_elecIo)
            m_statusWidget->setStatus(m_elecIo->getElecIoStatus());
    }
}
