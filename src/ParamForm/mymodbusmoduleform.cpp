#include "mymodbusmoduleform.h"
#include "ui_mymodbusmoduleform.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTabBar>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include "IoObj/myanaloginmodbusio.h"
#include "IoObj/mydevicestatusmodbusio.h"
#include "IoObj/myelecmodbusio.h"
#include "IoObj/myfanmodbusio.h"
#include "IoObj/mypercentinmodbusio.h"
#include "IoObj/myswingmodbusio.h"
#include "IoObj/mytempmodbusio.h"
#include "IoObj/mytormodbusio.h"
#include "IoObj/qelecio.h"
#include "ModuleObj/mybasemodbusmodule.h"
#include "ModuleObj/mygenmodbusmodule.h"
#include "ModuleObj/myvoxal02module.h"
#include "Tools/qoiftools.h"
#include "mybasemodbusiowidget.h"
#include "mydocshelper.h"
#include "mygeniolistwidget.h"
#include "mymodbuscomserialwidget.h"
#include "mymodbuscomtcpwidget.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "myvoiceassistantioconfigform.h"
#include "paramformprompts.h"

namespace {

// Tab icons of the IO types a Modbus device shows.
QString ioTypeIcon(QBaseIoDefs::TypeIo type, const QList<QBaseIo *> &ios)
{
    switch (type) {
    case QBaseIoDefs::TypeTorIo: return QStringLiteral(":/Icons/TorBipOff");
    case QBaseIoDefs::TypeTempIo: return QStringLiteral(":/Icons/T1Ico");
    case QBaseIoDefs::TypeFanIo: return QStringLiteral(":/Icons/FanOff");
    default: return ios.isEmpty() ? QString() : ios.first()->getNodeIcon(false);
    }
}

QBaseIo *createIoOfType(QBaseIoDefs::TypeIo type, QBaseModule *module, quint8 index)
{
    switch (type) {
    case QBaseIoDefs::TypeTorIo: return QBaseIo::make<MyTorModbusIo>(module, index);
    case QBaseIoDefs::TypeTempIo: return QBaseIo::make<MyTempModbusIo>(module, index);
    case QBaseIoDefs::TypePercentInputIo: return QBaseIo::make<MyPercentInModbusIo>(module, index);
    case QBaseIoDefs::TypeAnalogInputIo: return QBaseIo::make<MyAnalogInModbusIo>(module, index);
    case QBaseIoDefs::TypeFanIo: return QBaseIo::make<MyFanModbusIo>(module, index);
    case QBaseIoDefs::TypeSwingIo: return QBaseIo::make<MySwingModbusIo>(module, index);
    case QBaseIoDefs::TypeElecIo: return QBaseIo::make<MyElecModbusIo>(module, index);
    case QBaseIoDefs::TypeDeviceStatusIo: return QBaseIo::make<MyDeviceStatusModbusIo>(module, index);
    default: return nullptr;
    }
}

// The measure flag of an energy register kind: kinds 7 to 33 are the
// measures from the frequency to the tariff indicator, in flag order.
MyElecIoStatus::UpdateElecType updateElecTypeOfRegister(int kind)
{
    if (kind < MyOvEnumBase::RegisterElecFreq || kind > MyOvEnumBase::RegisterElecTIndicator)
        return MyElecIoStatus::UpdateElecNone;
    return MyElecIoStatus::UpdateElecType(1 << (kind - 6));
}

void embed(QWidget *page, QWidget *widget)
{
    QLayout *layout = page->layout();
    if (!layout)
        layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget);
}

} // namespace

MyModbusModuleForm::MyModbusModuleForm(QWidget *parent, MyBaseModbusModule *module, MyOifManager *oif,
                                       QBaseIo *selectedIo)
    : QDialog(parent), ui(new Ui::MyModbusModuleForm), m_module(module), m_oif(oif)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::helpRequested, this, &MyModbusModuleForm::cb_buttonBox_helpRequested);
    if (!m_module) {
        ParamFormPrompts::current().critical(this, tr("Error"), tr("Invalid module."));
        QTimer::singleShot(0, this, &QDialog::close);
        return;
    }
    buildIoTabs(selectedIo);
    ui->tabWidget->tabBar()->moveTab(ui->tabWidget->indexOf(ui->tabVoiceAssist), ui->tabWidget->count() - 1);
    const bool tcp = m_module->getModbusParam()
                     && m_module->getModbusParam()->getComConfig().getConfigType() == MyModbusComConfigItem::ConfigTcp;
    ui->tabWidget->setTabIcon(ui->tabWidget->indexOf(ui->tabCom),
                              QIcon(tcp ? QStringLiteral(":/PrgIcons/Rj45BasicIco") : QStringLiteral(":/PrgIcons/Db9Ico")));
    if (dynamic_cast<MyVoxAl02Module *>(m_module->getParent().second))
        m_maxRegisters = MyVoxAl02Module::getMaxModbusRegisters();
    fillFromModule();
}

MyModbusModuleForm::~MyModbusModuleForm()
{
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->deleteLater();
    if (m_comWidget)
        m_comWidget->deleteLater();
    delete ui;
    qDeleteAll(m_emptyIoLists);
}

void MyModbusModuleForm::buildIoTabs(QBaseIo *selectedIo)
{
    int mark = -1;
    for (const int typeCode : MyGenModbusModule::getSupportedIoTypes()) {
        const auto type = QBaseIoDefs::TypeIo(typeCode);
        const QList<QBaseIo *> ios = m_module->getDynamicIosOfKind(typeCode);
        const bool canAdd = m_module->canAddDynamicIo(typeCode);
        MyGenIoListWidget *list = nullptr;
        if (!ios.isEmpty()) {
            list = new MyGenIoListWidget(this, m_oif, type, ios, selectedIo, canAdd);
            // each type the device has goes in front of the ones before it (out of
            // range, the first is appended)
            const int index = ui->tabWidget->insertTab(mark - 1, list,
                                                       QIcon(ioTypeIcon(type, ios)), QBaseIoDefs::getTypeIoName(type));
            mark = index + 1;
        } else if (m_module->getModuleType() == QBaseModuleDefs::TypeModbus) {
            auto *empty = new QList<QBaseIo *>();
            m_emptyIoLists.insert(type, empty);
            list = new MyGenIoListWidget(this, m_oif, type, *empty, selectedIo, canAdd);
            const int index = ui->tabWidget->addTab(list, QIcon(ioTypeIcon(type, {})), QBaseIoDefs::getTypeIoName(type));
            if (mark == -1)
                mark = index;
        } else {
            continue;
        }
        m_ioListWidgets.insert(type, list);
        if (selectedIo && selectedIo->getTypeIo() == type)
            ui->tabWidget->setCurrentWidget(list);
        connect(list, &MyGenIoListWidget::requestCreateIoInvoke, this,
                &MyModbusModuleForm::cb_genIoListWidget_requestCreateIoInvoke);
    }
}

void MyModbusModuleForm::fillFromModule()
{
    setWindowTitle(m_module->getName());
    if (m_comWidget)
        m_comWidget->deleteLater();
    m_comWidget = nullptr;
    const MyModbusComConfigItem cfg =
        m_module->getModbusParam() ? m_module->getModbusParam()->getComConfig() : MyModbusComConfigItem();
    switch (cfg.getConfigType()) {
    case MyModbusComConfigItem::ConfigSerial: {
        auto *serial = new MyModbusComSerialWidget(ui->tabCom);
        // the line belongs to the interface: only the address is the device's
        serial->setLocked(true);
        m_comWidget = serial;
        break;
    }
    case MyModbusComConfigItem::ConfigTcp:
        m_comWidget = new MyModbusComTcpWidget(ui->tabCom);
        break;
    default:
        ParamFormPrompts::current().critical(
            this, tr("Error"),
            tr("The type of the ModBus connection not handled (%1)", "%1 will be replace by an error code")
                .arg(int(cfg.getConfigType())));
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    embed(ui->tabCom, m_comWidget);
    m_comWidget->setSlaveId(quint8(m_module->getSlaveId()));
    m_comWidget->loadComSettings(cfg);
    ui->lineEditModuleName->setText(m_module->getName());
    ui->labelModuleTypeValue->setText(m_module->getReferenceName());
    ui->labelVersionValue->setText(m_module->getVersionInString());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));

    if (m_voiceAssistantForm)
        m_voiceAssistantForm->deleteLater();
    m_voiceAssistantForm = new MyVoiceAssistantIoConfigForm(this, m_oif, m_module->getDynamicIos(), Qt::WindowFlags());
    embed(ui->tabVoiceAssist, m_voiceAssistantForm);
}

quint8 MyModbusModuleForm::freeIoIndex() const
{
    // IOs are found by index: an index of the device (deleted ones are still
    // there until OK) or of an IO created here is taken
    QSet<int> used;
    for (QBaseIo *io : m_module->getDynamicIos())
        used.insert(io->getIoIndex());
    for (MyGenIoListWidget *list : m_ioListWidgets)
        for (QBaseIo *io : list->getNewIoList())
            used.insert(io->getIoIndex());
    int index = 0;
    while (index < 255 && used.contains(index))
        ++index;
    return quint8(index);
}

void MyModbusModuleForm::cb_genIoListWidget_requestCreateIoInvoke(QBaseIoDefs::TypeIo ioType)
{
    MyGenIoListWidget *list = qobject_cast<MyGenIoListWidget *>(sender());
    if (!list)
        list = m_ioListWidgets.value(ioType);
    if (!list)
        return;
    QBaseIo *io = createIoOfType(ioType, m_module, freeIoIndex());
    if (!io) {
        ParamFormPrompts::current().critical(
            this, tr("Error"),
            tr("The type of IO '%1' is not handled by '%2'. Please contact the support of Orvanta.",
               "%1 will be replaced by the type of IO (e.g. '0-100% input'); %2 will be replaced by the name of the "
               "module (e.g. 'ModBus module')")
                .arg(QBaseIoDefs::getTypeIoName(ioType), m_module->getModuleDescription(false, false)));
        return;
    }
    io->setName(QBaseIoDefs::getTypeIoName(io->getTypeIo()));
    list->getNewIoList().append(io);
    if (QListWidgetItem *item = list->createWidgetAndAddIoToList(io)) {
        item->listWidget()->setCurrentItem(item);
        if (auto *temp = dynamic_cast<QTempIo *>(io))
            temp->setFlag(true);
    } else {
        list->getNewIoList().removeAll(io);
        QBaseIo::discard(io);
    }
}

bool MyModbusModuleForm::editDevice(QWidget *parent, MyBaseModbusModule *device, MyOifManager *oif,
                                    const QList<QBaseModule *> &lineDevices)
{
    MyModbusModuleForm form(parent, device, oif, nullptr);
    form.setLineDevices(lineDevices);
    form.setModal(true);
    return form.exec() == QDialog::Accepted;
}

int MyModbusModuleForm::registersAfterChanges() const
{
    int count = 0;
    for (MyGenIoListWidget *list : m_ioListWidgets) {
        QList<QBaseIo *> ios = list->getNewIoList();
        for (QBaseIo *io : m_module->getDynamicIosOfKind(int(m_ioListWidgets.key(list))))
            if (!list->getDeletedIoList().contains(io))
                ios << io;
        for (QBaseIo *io : qAsConst(ios))
            if (auto *widget = qobject_cast<MyBaseModbusIoWidget *>(list->widgetOf(io)))
                count += widget->luaItems().size();
    }
    return count;
}

void MyModbusModuleForm::setLineDevices(const QList<QBaseModule *> &devices)
{
    m_lineDevices = devices;
    m_hasLineDevices = true;
}

void MyModbusModuleForm::refuse(const QString &text)
{
    ParamFormPrompts::current().warning(this, tr("Error"), text);
}

void MyModbusModuleForm::accept()
{
    if (!m_module || !m_comWidget)
        return;
    QBaseModule *parentModule = m_module->getParent().second;
    if (!parentModule) {
        refuse(tr("This ModBus module has not parent interface !")
               + QStringLiteral(" (%1)").arg(m_module->getModuleDescription(false, false)));
        return;
    }
    MyModbusComConfigItem cfg;
    m_comWidget->saveComSettings(&cfg);
    const quint16 slaveId = m_comWidget->getSlaveId();
    for (QBaseModule *child : parentModule->getChildList()) {
        auto *other = dynamic_cast<MyBaseModbusModule *>(child);
        if (!other || other == m_module || !other->getModbusParam())
            continue;
        if (MyModbusComConfigItem::isSameSlave(cfg, slaveId, other->getModbusParam()->getComConfig(),
                                                  other->getSlaveId())) {
            refuse(tr("The slave address is already in use. Please, select an other address."));
            return;
        }
    }
    if (cfg.getConfigType() == MyModbusComConfigItem::ConfigTcp
        && !QOifTools::isValidIpAddress(cfg.getTcpConfig().getHostAddress())) {
        refuse(tr("The IP address of the ModBus device is not valid !")
               + QStringLiteral(" (%1)").arg(cfg.getTcpConfig().getHostAddress().toString()));
        return;
    }
    if (m_maxRegisters >= 0) {
        const int others = MyBaseModbusModule::countModbusRegisters(
            m_hasLineDevices ? m_lineDevices : parentModule->getChildList().values(), m_module);
        if (others + registersAfterChanges() > m_maxRegisters) {
            refuse(tr("The maximum number of ModBus registers is reached. Unable to add these registers !"));
            return;
        }
    }
    if (!m_module->getParent().second) {
        qWarning() << "This ModBus module has no parent";
        return;
    }
    m_module->setName(ui->lineEditModuleName->text());
    m_module->setSlaveId(slaveId);
    m_module->getModbusParam()->setComConfig(cfg);
    // the voice-assistant rows point at the IOs shown when the dialog opened:
    // they are written before deleted IOs are freed
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->accept();
    QStringList takenOff;
    for (MyGenIoListWidget *list : qAsConst(m_ioListWidgets)) {
        list->accept();
        // the deleted IOs leave through the door: the default layouts forget
        // them, the screens that showed one are named
        // (a dialog opened on no installation deletes none)
        for (QBaseIo *io : qAsConst(list->getDeletedIoList())) {
            if (!m_oif)
                continue;
            const QString name = io->getName();
            const MyOifChanges::Result removed = MyOifChanges(*m_oif).removeIo(io);
            if (removed.done && !removed.clearedFrom.isEmpty())
                //: %1 will be replaced by the name of a deleted IO; %2 by the touch screens that showed it, one a line
                takenOff << tr("%1 was also taken off the layout of:\n%2")
                                .arg(name, MyOifManager::descriptionsOf(removed.clearedFrom).join(QLatin1Char('\n')));
        }
        list->getDeletedIoList().clear();
        MyOifChanges::addDynamicIos(m_module, list->getNewIoList());
        list->getNewIoList().clear();
    }
    syncMbParamToBasisIo();
    if (!takenOff.isEmpty())
        ParamFormPrompts::current().information(this, tr("IO deleted"), takenOff.join(QLatin1Char('\n')));
    QDialog::accept();
}

void MyModbusModuleForm::reject()
{
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->reject();
    QDialog::reject();
}

void MyModbusModuleForm::syncMbParamToBasisIo()
{
    MyElecIoStatus::UpdateElecTypes elecFlags;
    for (const MyLuaModbusItem &item : m_module->getLuaModbusItemList())
        elecFlags |= updateElecTypeOfRegister(item.getOvRegister());
    // every IO, whatever its index: indexes need not run from 0 without gaps
    for (QBaseIo *io : m_module->getDynamicIos()) {
        if (auto *temp = dynamic_cast<MyTempModbusIo *>(io); temp && io->getTypeIo() == QBaseIoDefs::TypeTempIo) {
            qInfo() << io->getName() << "accur bef" << temp->isHighAccuracy();
            temp->setHighAccuracy(temp->getRegisterTypes().contains(MyOvEnumBase::RegisterTemperature));
            qInfo() << io->getName() << "accur aft" << temp->isHighAccuracy();
        } else if (auto *elec = dynamic_cast<QElecIo *>(io); elec && io->getTypeIo() == QBaseIoDefs::TypeElecIo) {
            qInfo() << io->getName() << "bef" << elec->getUpdateElecType();
            elec->setUpdateElecType(elecFlags);
            qInfo() << io->getName() << "aft" << elec->getUpdateElecType();
        }
    }
}

void MyModbusModuleForm::cb_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocModbusDevice);
}
