/*
 * Edits a touch-screen module's names, access code and network address, and compares the network
 * part with the real screen before closing. The constructor fills the fields from the model,
 * writeModel stores them back on OK, and "Apply now" sends the address to the screen without
 * touching the model. Traffic runs through one EthScreenExchange, whose reports are kept in
 * m_deviceDhcp and m_deviceAddressEntry. After OK, cb_checkNetworkCfg and exchangeFinished call on
 * each other through read and write cycles until both sides agree or the installer declines.
 * m_sendHold delays closing while a write is still owed.
 */
#include "okvo02form.h"
#include "ui_okvo02form.h"

#include <QDebug>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "IoObj/qbaseiodefs.h"
#include "IoObj/qinputio.h"
#include "keyrows.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "ModuleObj/qokvo02module.h"
#include "ParamObj/qparamokvo.h"
#include "mytreatcompc.h"
#include "fieldstyles.h"
#include "paramformprompts.h"
#include "ethscreenwidgets.h"
#include "Widgets/myipv4validator.h"

namespace {
constexpr int kOkvo02formRefreshMs = 10000;
constexpr int kInputs = 4;
// Positions in the module's list of inputs and outputs: 0 to 3 are inputs, 10 to 13 outputs and 20
// the screen lock. The constructor and writeModel must use the same ones, or a name would be
// stored on the wrong object.
constexpr int kFirstOutput = 10;
constexpr int kScreenLock = 20;
// the closing check needs a screen firmware that reports its network
const QVersionNumber kCheckedFirmware(32, 0, 1);
} // namespace

// Can return early, with no module or no exchange set up; this is why slots such as the Apply and
// OK handlers test m_exchange or m_module first.
okvo02form::okvo02form(QWidget *parent, QBaseIo *io, MyTreatComPc *treatComPc)
    : QDialog(parent), ui(new Ui::okvo02form)
{
    ui->setupUi(this);
    m_refreshStatusTimer.setInterval(kOkvo02formRefreshMs);
    if (!io)
        return;
    // Posted, because the dialog is not running yet inside its constructor: a direct reject would
    // have nothing to close, and the dialog would still open afterwards.
    const auto rejectSoon = [this] { QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection); };
    if (!treatComPc) {
        qWarning() << "No MyTreatComPc provided, abort opening";
        rejectSoon();
        return;
    }
    m_module = dynamic_cast<QOkvo02Module *>(io->getParentModule());
    if (!m_module) {
        qWarning() << "Unable to convert QBaseModule to QOkvo02Module";
        rejectSoon();
        return;
    }
    m_treatComPc = treatComPc;
    m_param = m_module->getParamOkvo();
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    ui->labelTypeValue->setText(
        QBaseModuleDefs::getReferenceNameFromSerial(m_module->getSerial(), m_module->getVersion()));
    ui->labelModuleName->setText(m_module->getName());
    ui->labelVersionValue->setText(m_module->getVersionInString());
    ui->LabelAdressValue->setText(m_module->getAddressInString(false));
    ui->lineEditModuleName->setText(m_module->getName());

    // the checks run on every change the filling makes
    ui->lineEditIpAdr->setValidator(new MyIpv4Validator(this));
    // Four digits are required: "0042" is accepted, while "42" is only a beginning and keeps the
    // field marked as invalid.
    ui->lineEditCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9][0-9][0-9][0-9]")), this));
    QLineEdit *inputs[] = {ui->lineEditInput1, ui->lineEditInput2, ui->lineEditInput3, ui->lineEditInput4};
    QCheckBox *longPush[] = {ui->checkBoxLongPush1, ui->checkBoxLongPush2, ui->checkBoxLongPush3,
                             ui->checkBoxLongPush4};
    QLineEdit *outputs[] = {ui->lineEditOutput1, ui->lineEditOutput2, ui->lineEditOutput3, ui->lineEditOutput4};
    // Bounded by what the module really has, so a model with fewer objects simply leaves the later
    // fields empty.
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *each = m_module->getIo(i);
        if (i < kInputs) {
            auto *input = dynamic_cast<QInputIo *>(each);
            if (!input) {
                qWarning() << "Missing OKVO Io" << i;
                continue;
            }
            inputs[i]->setText(input->getName());
            longPush[i]->setChecked(input->isLongPushSelected());
        } else if (i >= kFirstOutput && i < kFirstOutput + 4) {
            if (!each)
                qWarning() << "Missing OKVO Io" << i;
            else if (each->getTypeIo() == QBaseIoDefs::TypeLedIndicatorIo)
                outputs[i - kFirstOutput]->setText(each->getName());
        } else if (i == kScreenLock) {
            if (!each) {
                qWarning() << "Missing OKVO Io" << i;
                continue;
            }
            if (each->getTypeIo() == QBaseIoDefs::TypeTorIo)
                ui->lineEditScreenLock->setText(each->getName());
            // Filled up with zeros to four digits: a stored 42 becomes "0042". Without them the
            // validator would turn down the module's own code.
            ui->lineEditCode->setText(QStringLiteral("%1").arg(m_param->getAccessCode(), 4, 10, QLatin1Char('0')));
        }
    }

    if (m_param->getDhcp()) {
        // Ticking the box runs on_checkBoxUseDHPC_toggled, which disables the address field.
        ui->checkBoxUseDHPC->setChecked(true);
        ui->lineEditIpAdr->clear();
    } else {
        ui->lineEditIpAdr->setText(m_param->getAddress().toString());
    }
    // Only this module type has a volume; writeModel makes the same test before it stores one.
    const bool volume = m_module->getModuleType() == QBaseModuleDefs::TypeOkvo04;
    ui->groupBoxVolume->setVisible(volume);
    if (volume) {
        ui->spinBoxSpeakerVolume->setValue(m_param->getSpeakerVolume());
        m_edits.watch(ui->spinBoxSpeakerVolume, m_param->getSpeakerVolume());
    }
    ui->lineEditCode->setToolTip(tr("A 4-digit code"));
    updateApplyButton();
    adjustSize();

    m_exchange = new EthScreenExchange(m_treatComPc, m_module, this);
    showEthScreenReports(m_exchange, {ui->labelVersionValue, ui->lbCableState, ui->labelCurrentIpAddressData,
                                      ui->lbDhcpState});
    // The last address and DHCP state reported are kept for cb_checkNetworkCfg. Until a first
    // report arrives m_deviceDhcp has no value, which means that nothing is known of the screen
    // yet.
    connect(m_exchange, &EthScreenExchange::addressReported, this,
            [this](const QNetworkAddressEntry &entry) { m_deviceAddressEntry = entry; });
    connect(m_exchange, &EthScreenExchange::dhcpReported, this, [this](bool on) { m_deviceDhcp = on; });
    connect(m_exchange, &EthScreenExchange::finished, this, &okvo02form::exchangeFinished);
    // Reads at once when connected; the timer alone would leave the state labels waiting for ten
    // seconds.
    if (m_treatComPc->isConnected())
        cb_refreshStatusTimer_timeout();
    connect(&m_refreshStatusTimer, &QTimer::timeout, this, &okvo02form::cb_refreshStatusTimer_timeout);
    m_sendHold.setControls({&m_refreshStatusTimer, {ui->buttonBoxOkCancel, ui->pushButtonApply}, ui->pushButtonApply,
                            tr("Sending to the touch screen..."), {}, {}});
    m_refreshStatusTimer.start();
}

okvo02form::~okvo02form()
{
    delete ui;
}

// Works on a copy of the text, since a validator may change what it is given. A field without a
// validator counts as not acceptable.
bool okvo02form::isAcceptable(QLineEdit *edit) const
{
    QString text = edit->text();
    int pos = 0;
    return edit->validator() && edit->validator()->validate(text, pos) == QValidator::Acceptable;
}

// Colours one field by its state and sets the OK button to match. The editing colour is put on
// first, so the invalid colour replaces it when both apply. A disabled field is not judged and
// only loses its colour.
void okvo02form::checkField(QLineEdit *edit)
{
    QPushButton *ok = ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok);
    if (!edit->isEnabled()) {
        edit->setStyleSheet(QString());
    } else {
        if (edit->hasFocus())
            edit->setStyleSheet(FieldStyle::editing());
        if (isAcceptable(edit)) {
            ok->setEnabled(true);
        } else {
            edit->setStyleSheet(FieldStyle::invalid());
            ok->setEnabled(false);
        }
    }
    if (edit == ui->lineEditIpAdr)
        MyIpv4Validator::showReason(edit, edit->isEnabled() ? MyIpv4Validator::problem(edit->text()) : QString());
    updateApplyButton();
}

// An address that is not whole never goes to the screen: it would take it
// as its fixed address and be lost.
void okvo02form::updateApplyButton()
{
    // Under DHCP the address field is disabled and its content does not count. While a write is
    // being held for, the button stays off whatever the field contains.
    ui->pushButtonApply->setEnabled(!m_sendHold.holding()
                                    && (!ui->lineEditIpAdr->isEnabled() || isAcceptable(ui->lineEditIpAdr)));
}

void okvo02form::on_lineEditIpAdr_textChanged(const QString &)
{
    checkField(ui->lineEditIpAdr);
}

void okvo02form::on_lineEditCode_textChanged(const QString &)
{
    checkField(ui->lineEditCode);
}

// Qt does not send this signal while the validator turns the text down, so the colour can go and
// OK can come back without another check.
void okvo02form::on_lineEditIpAdr_editingFinished()
{
    ui->lineEditIpAdr->setStyleSheet(QString());
    ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok)->setEnabled(true);
    updateApplyButton();
}

void okvo02form::on_lineEditCode_editingFinished()
{
    ui->lineEditCode->setStyleSheet(QString());
    ui->buttonBoxOkCancel->button(QDialogButtonBox::Ok)->setEnabled(true);
}

void okvo02form::on_checkBoxUseDHPC_toggled(bool checked)
{
    // Must come before checkField, which looks at whether the field is enabled to decide if its
    // text counts.
    ui->lineEditIpAdr->setEnabled(!checked);
    checkField(ui->lineEditIpAdr);
}

// Sends what the fields show now, not what the model holds; the model changes only on OK. Under
// DHCP the all-zero address is sent in place of the field's text.
void okvo02form::on_pushButtonApply_clicked()
{
    if (!m_exchange)
        return;
    const bool dhcp = ui->checkBoxUseDHPC->isChecked();
    m_exchange->requestWrite(dhcp, dhcp ? QHostAddress(QHostAddress::AnyIPv4)
                                        : MyIpv4Validator::parse(ui->lineEditIpAdr->text()));
}

// Both accept() and reject() of QDialog end here, so this one override covers OK, Cancel and the
// window's close button. When hold() returns true the dialog stays open, and exchangeFinished ends
// it later.
void okvo02form::done(int result)
{
    // the exchange goes with the dialog: a write asked by "Apply now" that
    // still waits for its turn, or runs, would never reach the screen
    if (!m_sendHold.hold(result))
        QDialog::done(result);
}

void okvo02form::cb_refreshStatusTimer_timeout()
{
    qDebug() << "task" << (m_exchange ? m_exchange->step() : -1);
    if (m_exchange)
        m_exchange->startReadCycle();
}

// Copies the fields into the model, the counterpart of the filling in the constructor. Objects
// that are missing or of another type are passed over. It checks no address itself: the caller
// must hand over one that is valid, or one that is ignored because DHCP is on.
void okvo02form::writeModel(const QHostAddress &address)
{
    m_module->setName(ui->lineEditModuleName->text());
    QLineEdit *inputs[] = {ui->lineEditInput1, ui->lineEditInput2, ui->lineEditInput3, ui->lineEditInput4};
    QCheckBox *longPush[] = {ui->checkBoxLongPush1, ui->checkBoxLongPush2, ui->checkBoxLongPush3,
                             ui->checkBoxLongPush4};
    QLineEdit *outputs[] = {ui->lineEditOutput1, ui->lineEditOutput2, ui->lineEditOutput3, ui->lineEditOutput4};
    for (int i = 0; i < kInputs; ++i) {
        auto *input = dynamic_cast<QInputIo *>(m_module->getIo(i));
        if (!input) {
            qWarning() << "Unable to convert QBaseIo to QInputIo";
            continue;
        }
        input->setName(inputs[i]->text());
        KeyRows::storeLongPush(input, longPush[i]->isChecked());
    }
    for (int i = 0; i < 4; ++i) {
        QBaseIo *output = m_module->getIo(kFirstOutput + i);
        if (output && output->getTypeIo() == QBaseIoDefs::TypeLedIndicatorIo)
            output->setName(outputs[i]->text());
    }
    QBaseIo *lock = m_module->getIo(kScreenLock);
    // The access code and the volume are stored together with the lock's name, so a module without
    // this object keeps the values it had.
    if (lock && lock->getTypeIo() == QBaseIoDefs::TypeTorIo) {
        lock->setName(ui->lineEditScreenLock->text());
        // "0042" becomes 42 and an empty field 0. Four digits give at most 9999, which fits the 16
        // bits.
        m_param->setAccessCode(quint16(ui->lineEditCode->text().toUInt()));
        if (m_module->getModuleType() == QBaseModuleDefs::TypeOkvo04)
            m_param->setSpeakerVolume(m_edits.keep(ui->spinBoxSpeakerVolume, m_param->getSpeakerVolume(),
                                                   quint8(ui->spinBoxSpeakerVolume->value())));
    }
    const bool dhcp = ui->checkBoxUseDHPC->isChecked();
    m_param->setDhcp(dhcp);
    // Under DHCP a null address is stored, so that no former fixed address lingers in the model.
    m_param->setAddress(dhcp ? QHostAddress() : address);
}

void okvo02form::on_buttonBoxOkCancel_accepted()
{
    if (!m_module) {
        accept();
        return;
    }
    m_refreshStatusTimer.stop();
    QHostAddress address;
    if (!ui->checkBoxUseDHPC->isChecked()) {
        address = MyIpv4Validator::parse(ui->lineEditIpAdr->text());
        // Nothing has been stored at this point: the dialog stays open with the model untouched.
        if (address.isNull()) {
            qDebug() << "invalid ip address";
            ParamFormPrompts::current().information(this, tr("IP address"), tr("invalid format"));
            ui->lineEditIpAdr->setFocus();
            return;
        }
    }
    // Has to come before the check, which compares the screen with m_param and not with the
    // fields.
    writeModel(address);
    // An older firmware or a missing link gives nothing to compare with, so the dialog closes at
    // once. Versions are compared part by part: 32.0.0 is too old, 32.1.0 is not.
    if (m_module->getVersion() >= kCheckedFirmware && m_treatComPc && m_treatComPc->isConnected()) {
        // the screen is asked for what it runs behind a write still owed
        if (m_exchange && m_exchange->writeAsked())
            m_sendHold.lockWhileOkRuns();
        cb_checkNetworkCfg();
    } else {
        accept();
    }
}

void okvo02form::on_buttonBoxOkCancel_rejected()
{
    reject();
}

// Decides whether the dialog may close after OK. It can run several times: first to ask for a
// read, then with the result, and again after an agreed write, until the states match, the screen
// stays silent or the installer says no.
void okvo02form::cb_checkNetworkCfg()
{
    if (!m_deviceDhcp.has_value()) {
        // nothing reported yet: a read cycle first; a silent screen is not
        // held against the installer
        if (m_checkAfterRead) {
            accept();
            return;
        }
        m_checkAfterRead = true;
        m_exchange->startReadCycle();  // or the running one ends first
        return;
    }
    m_checkAfterRead = false;
    const bool dhcp = m_param->getDhcp();
    // If both sides use DHCP they match whatever the addresses are, because the server hands them
    // out. With a fixed address on both sides the addresses must be equal too, and a different
    // DHCP state is a mismatch by itself.
    const bool matches =
        *m_deviceDhcp == dhcp && (dhcp || m_param->getAddress() == m_deviceAddressEntry.ip());
    if (matches) {
        accept();
        return;
    }
    const QString text = tr("Your module network configuration in oif don't match with device configuration.%1"
                            "This operation will disconnect you from this module.%1You should apply changes now or "
                            "application might not work correctly.%1Do you want to apply changes ?")
                             .arg(QStringLiteral("<br>"));
    if (ParamFormPrompts::current().ask(this, tr("Missmatch configuration"), text,
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes) {
        // Tells exchangeFinished that this write belongs to closing, so it is followed by a read
        // and a new comparison. A write from "Apply now" alone leaves the dialog open.
        m_applyOnClose = true;
        m_exchange->requestWrite(dhcp, dhcp ? QHostAddress(QHostAddress::AnyIPv4) : m_param->getAddress());
        return;
    }
    accept();
}

// Called at the end of each read or write, whether it worked or not, and decides what comes next.
// A failed write is told first, then a dialog waiting to end may go, and only after that do the
// chains started by OK continue.
void okvo02form::exchangeFinished(EthScreenExchange::Kind kind, MyTreatComPc::returnOfTaskStatus status)
{
    updateApplyButton();
    // the installer asked for this write: a write that did not go through is told
    const bool told = kind == EthScreenExchange::Kind::Write
                      && tellEthScreenWriteFailure(this, m_exchange, m_treatComPc, status,
                                                   {tr("the connection to the master was lost"),
                                                    tr("no answer from the touch screen"),
                                                    tr("the touch screen refused them")});
    // Comes after the failure message, so the installer hears of a lost write even when the dialog
    // is on its way out.
    if (m_sendHold.ending()) {
        m_sendHold.endIfDone();
        return;
    }
    if (told) {
        // OK stops there: the dialog stays, its buttons on again
        m_sendHold.releaseAfterOk();
        ui->buttonBoxOkCancel->setEnabled(true);
        updateApplyButton();
        return;
    }
    if (kind == EthScreenExchange::Kind::Write && m_applyOnClose && status == MyTreatComPc::TaskOk) {
        // the screen's new state decides whether the dialog closes
        m_exchange->startReadCycle();
        return;
    }
    // From here on only a finished read matters, since only that brings news of the screen.
    if (kind != EthScreenExchange::Kind::Read)
        return;
    // The status is not looked at: a failed read must also reach cb_checkNetworkCfg, which then
    // accepts a silent screen instead of leaving the dialog waiting.
    if (m_checkAfterRead) {
        cb_checkNetworkCfg();
        return;
    }
    // a cycle that ran before the agreed write tells nothing of it: the
    // write goes first, the cycle after it decides
    if (m_applyOnClose && status == MyTreatComPc::TaskOk && !m_exchange->hasPendingWrite())
        cb_checkNetworkCfg();
}
