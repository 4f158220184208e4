#include "mydoorstationmanageritemform.h"
#include "ui_mydoorstationmanageritemform.h"

#include <QAction>
#include <QDebug>
#include <QRegExp>
#include <QRegExpValidator>

#include "IoObj/qbaseio.h"
#include "ModuleObj/mydoorstationmodule.h"
#include "containers/mydoorstationitems/mydoorstationitem.h"
#include "mydoorstationprompts.h"
#include "utils.h"

MyDoorStationManagerItemForm::MyDoorStationManagerItemForm(QWidget *parent, MyDoorStationModule *module,
                                                           MyDoorStationPrompts *prompts)
    : QWidget(parent), ui(new Ui::MyDoorStationManagerItemForm), m_module(module),
      m_prompts(prompts ? prompts : &MyDoorStationPrompts::standard())
{
    ui->setupUi(this);
    ui->labelName->setElideMode(Qt::ElideNone);
    ui->labelName->setWordWrap(true);
    auto *action = new QAction(QIcon(QStringLiteral(":/Icons/RenamePen")), tr("Change MAC address"), ui->labelMac);
    ui->labelMac->addAction(action);
    ui->labelMac->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(action, &QAction::triggered, this, &MyDoorStationManagerItemForm::cb_actionChangeMac_triggered);
    refresh();
}

MyDoorStationManagerItemForm::~MyDoorStationManagerItemForm()
{
    delete ui;
}

void MyDoorStationManagerItemForm::refresh()
{
    if (!m_module)
        return;
    ui->labelName->setText(m_module->getModuleDescription(false, false));
    const QSharedPointer<MyDoorStationItem> station = m_module->getDoorStationItem();
    ui->labelMac->setText(station ? Utils::formatMacAddress(station->getMac()) : QString());
    ui->labelIP->setText(station ? station->getIp().toString() : QString());
}

void MyDoorStationManagerItemForm::on_pushButtonEdit_clicked()
{
    emit editItem(m_module);
    refresh();
}

void MyDoorStationManagerItemForm::on_pushButtonRemove_clicked()
{
    emit removeItem(m_module);
}

void MyDoorStationManagerItemForm::cb_itemNameChanged() {}

// For a station swapped for another of the same model: the new MAC replaces
// the old one in the station, its host name, the module's and the IOs' names.
void MyDoorStationManagerItemForm::cb_actionChangeMac_triggered(bool)
{
    const QSharedPointer<MyDoorStationItem> station = m_module ? m_module->getDoorStationItem() : nullptr;
    if (!station)
        return;
    const QString oldMac = station->getMac();
    qInfo() << "Current MAC" << oldMac;
    const QRegExpValidator validator(QRegExp(QStringLiteral("^([0-9A-Fa-f]{2}[:-]?){5}([0-9A-Fa-f]{2})$")));
    //: %1 will be replaced by accepted format; %2 will be replaced by formatting tags.
    const QString label =
        tr("Please enter the new MAC address (accepted formats: %1).%2%2Only change MAC address if you know what you "
           "do !%2If you enter an invalid/wrong MAC address, your doorstation will stop working with Orvanta !%2This "
           "feature must only be used to replace a doorstation to a new doorstation of the same model (for example "
           "due to a warranty exchange (RMA)) !")
            .arg(QStringLiteral("AA:BB:CC:DD:EE:FF, AA-BB-CC-DD-EE-FF or AABBCCDDEEFF"), QStringLiteral("\n"));
    QString typed = m_prompts->getText(nullptr, tr("Change MAC address"), label, Utils::formatMacAddress(oldMac));
    if (typed.isNull())
        return;
    int pos = 0;
    if (validator.validate(typed, pos) != QValidator::Acceptable) {
        m_prompts->critical(this, tr("Error"), tr("The MAC address is invalid !"));
        return;
    }
    const QString newMac = Utils::cleanMacAddress(typed);
    //: %1 will be replaced by the name of the module; %2 will be replaced by the new MAC address
    const QString question = tr("Do you really want to replace MAC address of doorstation '%1' by %2")
                                 .arg(m_module->getName(), Utils::formatMacAddress(newMac));
    if (m_prompts->ask(this, tr("Confirmation"), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    station->setMac(newMac);
    station->setHost(station->getHost().replace(oldMac, newMac));
    m_module->setName(m_module->getName().replace(oldMac, newMac));
    ui->labelMac->setText(Utils::formatMacAddress(newMac));
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        if (QBaseIo *io = m_module->getIo(i))
            io->setName(io->getName().replace(oldMac, newMac));
    }
    m_prompts->information(this, tr("Information"), tr("Please check credentials associated to each buttons !"));
    if (station->getMac() != oldMac)
        emit macChanged(m_module, oldMac);
    emit editItem(m_module);
    refresh();
}
