#include "mydoorstationform.h"
#include "ui_mydoorstationform.h"

#include <QBoxLayout>

#include "IoObj/qbaseio.h"
#include "ModuleObj/mydoorstationmodule.h"
#include "containers/mydoorstationitems/mydoorstationitem.h"
#include "dryinputrows.h"
#include "mydocshelper.h"
#include "mydoorstationbuttonform.h"
#include "mydoorstationioform.h"
#include "myvoiceassistantioconfigform.h"
#include "paramformprompts.h"

namespace {
// The legacy kinds of an IO and the type of a door station's call buttons.
constexpr int kLegacyInput = 1;
constexpr int kLegacyOutput = 2;
constexpr QBaseIoDefs::TypeIo kButtonType = QBaseIoDefs::TypeInputTriggerIo;

// Rows go above the spacer that keeps them at the top.
void addRow(QVBoxLayout *layout, QWidget *row)
{
    layout->insertWidget(qMax(0, layout->count() - 1), row);
}

QString macPairs(const QString &mac)
{
    return QStringLiteral("%1-%2-%3-%4-%5-%6")
        .arg(mac.mid(0, 2), mac.mid(2, 2), mac.mid(4, 2), mac.mid(6, 2), mac.mid(8, 2), mac.mid(10, 2))
        .toUpper();
}
} // namespace

MyDoorStationForm::MyDoorStationForm(QWidget *parent, MyDoorStationModule *module, MyOifManager *oifManager)
    : QDialog(parent), ui(new Ui::MyDoorStationForm), m_module(module), m_oifManager(oifManager)
{
    ui->setupUi(this);
    if (!m_module)
        return;
    const QSharedPointer<MyDoorStationItem> station = m_module->getDoorStationItem();
    createIoForms();
    ui->lineEditModuleName->setText(m_module->getName());
    ui->labelAddressValue->setText(m_module->getAddressInString(false));
    if (station) {
        ui->labelMacValue->setText(macPairs(station->getMac()));
        ui->labelIpValue->setText(station->getIp().toString());
        ui->labelModelValue->setText(station->getModel());
    }
    ui->labelTypeValue->setText(getDoorStationTypeText(m_module->getDoorStationType()));
    ui->cbAllowAbortCall->setChecked(m_module->getParam()->isAllowAbortCall());
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
}

MyDoorStationForm::~MyDoorStationForm()
{
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->deleteLater();
    for (MyDoorStationButtonForm *form : qAsConst(m_buttonForms))
        form->deleteLater();
    delete ui;
}

QString MyDoorStationForm::getDoorStationTypeText(int type)
{
    switch (type) {
    case MyDoorStationItem::UNKNOWN:
        return tr("Unknown");
    case MyDoorStationItem::DOORBIRD:
        return QStringLiteral("DoorBird");
    default:
        return QString();
    }
}

// The n-th button shows the n-th user entry; buttons past the entries start
// without credentials.
void MyDoorStationForm::createIoForms()
{
    const QSharedPointer<MyDoorStationItem> station = m_module->getDoorStationItem();
    MyDoorStationItem::UserList users = station ? station->getUsers() : MyDoorStationItem::UserList();
    QList<QBaseIo *> ios;
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *io = m_module->getIo(i);
        if (!io)
            continue;
        ios << io;
        if (io->getOv2Type() == kLegacyInput && io->getTypeIo() == kButtonType) {
            const MyDoorStationItem::User user = users.isEmpty() ? MyDoorStationItem::User() : users.takeFirst();
            auto *form = new MyDoorStationButtonForm(this, io->getIoIndex(), io->getTypeIo(), io->getName(),
                                                     user.first, user.second);
            connect(this, &MyDoorStationForm::showPasswords, form,
                    &MyDoorStationButtonForm::cb_myDoorStationForm_showPasswords);
            addRow(ui->verticalLayoutButtons, form);
            m_buttonForms << form;
        } else if (io->getOv2Type() == kLegacyInput || io->getOv2Type() == kLegacyOutput) {
            auto *form = new MyDoorStationIoForm(this, io->getIoIndex(), io->getTypeIo(), io->getName(), true);
            const bool input = io->getOv2Type() == kLegacyInput;
            addRow(input ? ui->verticalLayoutInputs : ui->verticalLayoutOutputs, form);
            (input ? m_inputForms : m_outputForms) << form;
        }
    }
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->deleteLater();
    m_voiceAssistantForm = DryInputRows::embedVoiceForm(this, ui->tabVoiceAssist, m_oifManager,
                                                        MyVoiceAssistantIoConfigForm::rowsOfIos(ios));
}

void MyDoorStationForm::on_checkBoxShowPasswords_toggled(bool checked)
{
    emit showPasswords(checked);
}

bool MyDoorStationForm::checkFields()
{
    const QString fieldsMessage = tr("At least one field has not been correctly filled. Please make sure all "
                                     "fields are filled before saving your changes.");
    bool filled = !ui->lineEditModuleName->text().trimmed().isEmpty();
    for (const MyDoorStationIoForm *form : qAsConst(m_inputForms))
        filled = filled && form->isNameFilled();
    for (const MyDoorStationIoForm *form : qAsConst(m_outputForms))
        filled = filled && form->isNameFilled();
    bool credentialMissing = false;
    for (const MyDoorStationButtonForm *form : qAsConst(m_buttonForms)) {
        filled = filled && form->isNameFilled();
        credentialMissing = credentialMissing || form->isCredentialMissing();
    }
    if (!filled) {
        ParamFormPrompts::current().plainMessage(this, QString(), fieldsMessage);
        return false;
    }
    if (credentialMissing)
        ParamFormPrompts::current().plainMessage(
            this, QString(),
            tr("The configuration of inputs can not be received correctly because credentials "
               "(username/password) are missing. Please fill fields with correct information."));
    return true;
}

void MyDoorStationForm::applyChanges()
{
    m_module->setName(ui->lineEditModuleName->text());
    MyParamDoorStation param;
    param = *m_module->getParam();
    param.setAllowAbortCall(ui->cbAllowAbortCall->isChecked());
    m_module->setParam(param);
    saveButtons();
    saveInputs();
    saveOutputs();
}

void MyDoorStationForm::saveButtons()
{
    MyDoorStationItem::UserList users;
    for (const MyDoorStationButtonForm *form : qAsConst(m_buttonForms)) {
        if (QBaseIo *io = m_module->getIo(form->getIndex()))
            io->setName(form->getName());
        users << MyDoorStationItem::User(form->getUserName(), form->getPassword());
    }
    if (const QSharedPointer<MyDoorStationItem> station = m_module->getDoorStationItem())
        station->setUsers(users);
}

void MyDoorStationForm::saveIoNames(const QList<MyDoorStationIoForm *> &forms)
{
    for (const MyDoorStationIoForm *form : forms) {
        if (QBaseIo *io = m_module->getIo(form->getIndex()))
            io->setName(form->getName());
    }
}

void MyDoorStationForm::saveInputs()
{
    saveIoNames(m_inputForms);
}

void MyDoorStationForm::saveOutputs()
{
    saveIoNames(m_outputForms);
}

void MyDoorStationForm::on_buttonBox_accepted()
{
    if (!m_module || !checkFields())
        return;
    applyChanges();
    m_voiceAssistantForm->accept();
    accept();
}

void MyDoorStationForm::on_buttonBox_rejected()
{
    if (m_voiceAssistantForm)
        m_voiceAssistantForm->reject();
    reject();
}

void MyDoorStationForm::on_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocDoorStation);
}
