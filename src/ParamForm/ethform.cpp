#include "ethform.h"
#include "ui_ethform.h"
#include "Widgets/myipv4validator.h"
#include "Widgets/openingnotes.h"
#include "Widgets/scrollingbody.h"

#include <QDebug>
#include <QIntValidator>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimeZone>

#include "ModuleObj/myethmodule.h"
#include "ParamObj/myparamglobal.h"
#include "ethscreenwidgets.h"
#include "ethstatustask.h"
#include "myovftdi.h"
#include "fieldstyles.h"
#include "paramformprompts.h"

namespace {
constexpr qint32 kOwnService = 8;
constexpr qint32 kGatewayService = 12;
constexpr qint32 kUdp = 17;
constexpr int kMinPassword = 4, kMaxPassword = 10;
const char kPasswordChars[] = "a-zA-Z0-9:,.;=+<>!?@#&%";
constexpr int kExclusiveTimeout = 10;

bool acceptable(const QLineEdit *edit)
{
    QString text = edit->text();
    int pos = 0;
    return edit->validator() && edit->validator()->validate(text, pos) == QValidator::Acceptable;
}

QHostAddress ipv4Of(const QString &text)
{
    const QHostAddress a = MyIpv4Validator::parse(text);
    return a.isNull() ? QHostAddress(QHostAddress::AnyIPv4) : a;
}

// Marks an address box refused, with the reason in its tool tip, or gives
// it back its own tool tip; true when it holds an address.
bool judgeAddress(QLineEdit *edit)
{
    const bool ok = acceptable(edit);
    if (!ok)
        edit->setStyleSheet(FieldStyle::invalid());
    MyIpv4Validator::showReason(edit, MyIpv4Validator::problem(edit->text()));
    return ok;
}
} // namespace

ethform::ethform(QWidget *parent, MyEthModule *module, MyTreatComPc *treatComPc, MyParamGlobal &global)
    : QDialog(parent), ui(new Ui::ethform), m_module(module), m_treatComPc(treatComPc)
{
    ui->setupUi(this);
    // taller than a small screen: the settings scroll above the buttons
    ScrollingBody::wrap(this, ui->buttonBoxOkCancel);
    if (!module || !treatComPc) {
        qWarning() << (module ? "No MyTreatComPc provided, abort opening" : "No module provided, abort opening");
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    ui->lineEditIP->setValidator(new MyIpv4Validator(this));
    ui->lineEditGateway->setValidator(new MyIpv4Validator(this));
    ui->lineEditPort->setValidator(new QIntValidator(0, 65535, this));
    ui->lineEditPassword->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1]{%2,%3}")
                               .arg(QLatin1String(kPasswordChars))
                               .arg(kMinPassword)
                               .arg(kMaxPassword)),
        this));

    ui->lineEditModuleName->setText(module->getName());
    setWindowTitle(module->getName());
    ui->labelVersionValue->setText(module->getVersionInString());
    ui->LabelAdressValue->setText(module->getAddressInString(false));
    ui->labelTypeValue->setText(module->getReferenceName());

    m_param = *module->getParam();
    const QList<MyEthServiceItem> &services = m_param.getServiceItems();
    const auto has = [&services](qint32 type) {
        return std::any_of(services.begin(), services.end(),
                           [type](const MyEthServiceItem &s) { return s.getServiceType() == type; });
    };
    if (has(kOwnService)) {
        const MyEthServiceItem own = m_param.getServiceItem(kOwnService);
        if (own.getAddress().toIPv4Address() != 0) {
            ui->checkBoxUseDHPC->setChecked(false);
            ui->lineEditIP->setText(own.getAddress().toString());
        } else {
            ui->checkBoxUseDHPC->setChecked(true);
            ui->lineEditIP->clear();
        }
        ui->lineEditPort->setText(QString::number(own.getPort()));
    } else {
        ui->checkBoxUseDHPC->setChecked(false);
        ui->lineEditIP->setText(QStringLiteral("0.0.0.0"));
    }
    ui->groupBoxNTPConfiguration->setEnabled(false);
    if (has(kGatewayService))
        ui->lineEditGateway->setText(m_param.getServiceItem(kGatewayService).getAddress().toString());

    const qint32 options = m_param.getSessionOptions();
    ui->spinBoxSession->setValue(m_param.getSessionTimeout());
    ui->groupBoxSession->setChecked(options & MyParamEth::SessionsEnabled);
    ui->checkBoxExclusiveSession->setChecked(options & MyParamEth::ExclusiveSession);

    ui->lineEditPassword->setToolTip(tr("Password's length must be between %1 and %2. Allowed chars are %3")
                                         .arg(kMinPassword)
                                         .arg(kMaxPassword)
                                         .arg(QLatin1String(kPasswordChars)));
    const QString password = m_param.getPassword();
    ui->lineEditPassword->setText(password);
    keepRefusedPassword(password);
    ui->groupBoxAdvanced->setChecked(!password.isEmpty());
    OpeningNotes::show(this, ui->buttonBoxOkCancel, openingNotes(*module->getParam()));

    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        ui->comboTimeZone->addItem(QString::fromLatin1(id));
    // the installation's zone is shown even when the platform lists it under another name
    const QString zone = QString::fromLatin1(global.getTimeZone().id());
    if (ui->comboTimeZone->findText(zone) < 0)
        ui->comboTimeZone->addItem(zone);
    ui->comboTimeZone->setCurrentText(zone);

    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &ethform::cb_buttonBoxOkCancel_ok_clicked);

    m_unread = ui->labelMacAddressData->text();
    m_statusTask = new EthStatusTask(treatComPc, module, this);
    connect(m_statusTask, &EthStatusTask::passwordReported, this, [this](bool set, const QString &modulePassword) {
        // shown as set, never its characters nor its length
        ui->labelPassword->setText(set ? tr("Password set (********)") : tr("No password set"));
        if (set && ui->lineEditPassword->text().isEmpty())
            ui->lineEditPassword->setText(modulePassword);
    });
    connect(m_statusTask, &EthStatusTask::macReported, ui->labelMacAddressData, &QLabel::setText);
    connect(m_statusTask, &EthStatusTask::finished, this, [this](MyTreatComPc::returnOfTaskStatus status) {
        // the module is not to blame when the master went away
        if (!m_statusAsked || status == MyTreatComPc::TaskOk || m_treatComPc->isConnected())
            return;
        for (QLabel *row : {ui->labelPassword, ui->labelMacAddressData})
            if (row->text() == m_unread)
                row->setText(tr("Module not reachable: the connection to the master was lost"));
    });
    // after the constructor, so a question about the link shows over the dialog
    QMetaObject::invokeMethod(this, &ethform::startStatusTask, Qt::QueuedConnection);
}

ethform::~ethform()
{
    delete ui;
}

void ethform::startStatusTask()
{
    if (!m_treatComPc->isConnected()) {
        m_statusTask->start();  // ends at once: nothing to ask
        return;
    }
    // The module answers with its password in the clear: over a link that is
    // not encrypted it would cross the network readable.
    const bool encrypted =
        m_treatComPc->getOhuvPort()->getComDevice().getUrl(false).scheme() == QLatin1String("wss");
    // The MAC address is no secret: it is read whatever the answer.
    const bool askPassword =
        encrypted
        || ParamFormPrompts::current().ask(
               this, tr("Unencrypted link"),
               tr("The link to the master is not encrypted: the module's session password would cross the network "
                  "readable.%1Ask the module for its password anyway?")
                   .arg(QStringLiteral("<br>")),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    if (!askPassword)
        ui->labelPassword->setText(tr("Not read: the link to the master is not encrypted"));
    m_statusAsked = true;
    m_statusTask->start(askPassword);
}

MyEthServiceItem ethform::ownService(const QHostAddress &address) const
{
    const QList<MyEthServiceItem> &services = m_param.getServiceItems();
    for (const MyEthServiceItem &s : services)
        if (s.getServiceType() == kOwnService)
            return s;
    MyEthServiceItem item;
    item.setServiceType(kOwnService);
    item.setProtocol(kUdp);
    item.setPort(kDefaultPort);
    item.setAddress(address);
    return item;
}

void ethform::on_lineEditIP_textChanged(const QString &)
{
    QLineEdit *edit = ui->lineEditIP;
    if (!edit->isEnabled()) {
        edit->setStyleSheet(QString());
        MyIpv4Validator::showReason(edit, QString());
        return;
    }
    if (edit->hasFocus())
        edit->setStyleSheet(FieldStyle::editing());
    ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok)->setEnabled(judgeAddress(edit));
}

void ethform::on_lineEditIP_editingFinished()
{
    MyEthServiceItem own = ownService(QHostAddress(QHostAddress::AnyIPv4));
    own.setAddress(ipv4Of(ui->lineEditIP->text()));
    m_param.setServiceItem(own);
    ui->lineEditIP->setStyleSheet(QString());
}

void ethform::on_lineEditPort_editingFinished()
{
    MyEthServiceItem own = ownService(ipv4Of(ui->lineEditIP->text()));
    own.setPort(quint16(ui->lineEditPort->text().toUInt()));
    m_param.setServiceItem(own);
}

void ethform::on_checkBoxUseDHPC_toggled(bool checked)
{
    MyEthServiceItem own = ownService(QHostAddress(QHostAddress::AnyIPv4));
    ui->lineEditIP->setEnabled(!checked);
    own.setAddress(checked ? QHostAddress(QHostAddress::AnyIPv4) : ipv4Of(ui->lineEditIP->text()));
    on_lineEditIP_textChanged(ui->lineEditIP->text());
    m_param.setServiceItem(own);
}

QStringList ethform::openingNotes(const MyParamEth &stored) const
{
    // the session boxes' slots ran as the form was filled: the timeout they
    // set and the "no timeout" option they derive from it are the copy's
    const int timeout = stored.getSessionTimeout();
    const auto noTimeout = [](const MyParamEth &p) { return (p.getSessionOptions() & MyParamEth::NoTimeout) != 0; };
    QStringList notes;
    if (m_param.getSessionTimeout() != timeout)
        notes << tr("Session timeout: %1 min in the file, an exclusive session needs one: OK writes the %2 min shown")
                     .arg(timeout)
                     .arg(m_param.getSessionTimeout());
    else if (noTimeout(stored) != noTimeout(m_param))
        notes << tr("Session timeout: %1 min in the file, marked there as no timeout: OK writes the %1 min shown")
                     .arg(timeout);
    return notes;
}

void ethform::setOption(qint32 option, bool on)
{
    const qint32 options = m_param.getSessionOptions();
    m_param.setSessionOptions(on ? options | option : options & ~option);
}

void ethform::on_groupBoxSession_toggled(bool checked)
{
    setOption(MyParamEth::SessionsEnabled, checked);
}

void ethform::on_checkBoxExclusiveSession_toggled(bool checked)
{
    setOption(MyParamEth::ExclusiveSession, checked);
    // an exclusive session without timeout would lock the module for good
    if (ui->spinBoxSession->value() == 0)
        ui->spinBoxSession->setValue(kExclusiveTimeout);
}

void ethform::on_spinBoxSession_valueChanged(int value)
{
    const quint8 minutes = quint8(value);
    m_param.setSessionTimeout(minutes);
    setOption(MyParamEth::NoTimeout, minutes == 0);
}

void ethform::on_groupBoxAdvanced_toggled(bool checked)
{
    if (!checked) {
        // the one way to drop the protection
        m_param.setPassword(QString());
        ui->lineEditPassword->setStyleSheet(QString());
        return;
    }
    m_param.setPassword(ui->lineEditPassword->text());
    emit ui->lineEditPassword->textChanged(ui->lineEditPassword->text());
}

// A stored password the box's rules refuse (longer than it takes, or with
// another sign) cannot be typed back: it is kept as stored, and painted so,
// until the installer types one. The secret is not shown in the tool tip.
void ethform::keepRefusedPassword(const QString &password)
{
    QString candidate = password;
    int position = 0;
    if (password.isEmpty()
        || ui->lineEditPassword->validator()->validate(candidate, position) != QValidator::Invalid)
        return;
    m_keptTexts.keep(ui->lineEditPassword, password, tr("(the password stored)"), ui->lineEditPassword->toolTip(),
                     [this] { on_lineEditPassword_textChanged(ui->lineEditPassword->text()); });
}

bool ethform::passwordInvalid() const
{
    const int size = ui->lineEditPassword->text().size();
    return ui->groupBoxAdvanced->isChecked() && size > 0 && size < kMinPassword;
}

void ethform::on_lineEditPassword_textChanged(const QString &text)
{
    qDebug() << "psw changed";
    // a short password is kept and shown invalid: Ok asks for a good one
    // rather than dropping the protection
    ui->lineEditPassword->setStyleSheet(passwordInvalid() ? FieldStyle::invalid() : QString());
    m_keptTexts.paint(ui->lineEditPassword);
    m_param.setPassword(text);
}

void ethform::on_lineEditGateway_textChanged(const QString &)
{
    QLineEdit *edit = ui->lineEditGateway;
    if (edit->hasFocus())
        edit->setStyleSheet(FieldStyle::editing());
    judgeAddress(edit);
}

void ethform::cb_buttonBoxOkCancel_ok_clicked()
{
    if (passwordInvalid()) {
        // OK does nothing else: the installer is told why
        ParamFormPrompts::current().warning(
            this, tr("Password"),
            tr("The new password is too short: its length must be between %1 and %2 characters.%3"
               "Type a longer one, or untick \"Password\" to leave the module without password.")
                .arg(kMinPassword)
                .arg(kMaxPassword)
                .arg(QStringLiteral("<br>")));
        ui->lineEditPassword->setFocus();
        return;
    }
    m_module->setName(ui->lineEditModuleName->text());
    m_module->setParam(m_param);
    accept();
}
