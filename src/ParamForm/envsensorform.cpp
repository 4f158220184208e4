#include "envsensorform.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>

#include "IoObj/qtempio.h"
#include "ModuleObj/qbasemodule.h"
#include "myoifmanager.h"
#include "paramformprompts.h"
#include "status/mystatusdata.h"
#include "stm32updateflow.h"

EnvSensorForm::EnvSensorForm(QWidget *parent, MyTreatComPc *com) : QDialog(parent), m_com(com)
{
    m_update = new Stm32UpdateFlow(this, com);
    m_update->setOpenFailureShown(true);
    connect(m_update, &Stm32UpdateFlow::subTaskEnded, this, &EnvSensorForm::stm32UpdateTaskManager);
}

EnvSensorForm::~EnvSensorForm() = default;

void EnvSensorForm::refuse(const QString &text)
{
    ParamFormPrompts::current().critical(this, tr("Error"), text);
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

bool EnvSensorForm::setUp(QBaseIo *io, bool (*isModule)(const QBaseModule *), const ModuleWidgets &widgets,
                          const QList<SensorRow> &rows, UnknownKind unknown)
{
    m_rows = rows;
    m_unknown = unknown;
    m_moduleName = widgets.name;
    m_update->createStatusBar(widgets.statusBar);
    if (!io) {
        refuse(tr("Invalid Io."));
        return false;
    }
    if (!m_com) {
        refuse(tr("Please open a communication port."));
        return false;
    }
    m_oif = m_com->getOif();
    if (!m_oif) {
        refuse(tr("No OIF file opened."));
        return false;
    }
    connect(m_oif, &MyOifManager::moduleStatusChanged, this, &EnvSensorForm::cb_oif_moduleStatusChanged);
    QBaseModule *module = io->getParentModule();
    if (!module || !isModule(module)) {
        refuse(tr("Invalid module."));
        return false;
    }
    m_module = module;
    m_update->checkVersion(m_module, widgets.versionState, widgets.update);
    widgets.name->setText(m_module->getName());
    widgets.type->setText(m_module->getReferenceName());
    widgets.version->setText(m_module->getVersionInString());
    widgets.address->setText(m_module->getAddressInString(false));
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        const QBaseIo *sensor = m_module->getIo(i);
        const SensorRow *row = rowFor(sensor);
        if (!row)
            continue;
        row->name->setText(sensor->getName());
        if (sensor == io && widgets.markOpened)
            row->name->setStyleSheet(QStringLiteral("color: red;"));
    }
    cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData>::create(m_module->getStatusData(0)));
    return true;
}

const EnvSensorForm::SensorRow *EnvSensorForm::rowFor(const QBaseIo *io) const
{
    if (!io)
        return nullptr;
    for (const SensorRow &row : m_rows) {
        if (row.ioType == io->getTypeIo())
            return &row;
    }
    return nullptr;
}

// The module has stored the report in its IOs before the signal arrives, so
// the labels show the IOs' own texts.
void EnvSensorForm::cb_oif_moduleStatusChanged(QSharedPointer<MyStatusData> status)
{
    if (!status || !m_module || status->getAddress() != m_module->getSerial())
        return;
    for (const auto &entry : status->getValueList()) {
        const QBaseIo *io = m_module->getIoOfKind(quint32(status->getStatusType()), entry.first);
        if (!io)
            continue;
        const SensorRow *row = rowFor(io);
        if (!row) {
            if (m_unknown == WarnUnknown)
                qWarning() << "io type not handled : " << io->getTypeIo();
            continue;
        }
        if (io->getTypeIo() == QBaseIoDefs::TypeTempIo) {
            if (const auto *temp = dynamic_cast<const QTempIo *>(io))
                row->value->setText(temp->getTemperatureText());
            continue;
        }
        row->value->setText(io->getStatusText());
    }
}

void EnvSensorForm::save()
{
    if (m_update->step() != Stm32UpdateFlow::Idle) {
        ParamFormPrompts::current().information(this, QStringLiteral("brisalto"), tr("Upgrading O.S. Please wait..."));
        return;
    }
    if (!m_module)
        return;
    m_module->setName(m_moduleName->text());
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *sensor = m_module->getIo(i);
        if (const SensorRow *row = rowFor(sensor)) {
            sensor->setName(row->name->text());
            writeSensor(sensor);
        }
    }
    accept();
}

void EnvSensorForm::startUpdate()
{
    m_update->start();
}

// The engine's end of the upload, whatever its status.
void EnvSensorForm::stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskTimeout || status == MyTreatComPc::TaskAborted)
        qWarning() << "update task has stop on :" << m_update->step();
    if (m_update->step() == Stm32UpdateFlow::Uploading)
        m_update->end(status);
}

void EnvSensorForm::cb_stopSendOsButton()
{
    m_update->stop();
}
