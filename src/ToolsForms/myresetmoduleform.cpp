#include "myresetmoduleform.h"
#include "ui_myresetmoduleform.h"

#include <QPushButton>
#include <QRegularExpression>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "myactsatonce.h"
#include "myoifmanager.h"

using E = MyFrameDecEnum;

namespace {
const char kResetEditingStyle[] = "QLineEdit {background-color:#FFEFD5;}";
const char kResetInvalidStyle[] = "QLineEdit {background-color:#FFA07A;}";

QString resetModuleName(quint32 serial)
{
    return QBaseModuleDefs::getModuleNameWithSerial(serial, QVersionNumber());
}
} // namespace

MyResetModuleForm::MyResetModuleForm(QWidget *parent, MyOifManager *oif, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::MyResetModuleForm), m_com(com)
{
    ui->setupUi(this);
    {
        const QSignalBlocker block(ui->cbModList);
        for (QBaseModule *module : oif->getModuleList())
            ui->cbModList->addItem(QStringLiteral("%1 [LOC:%2]")
                                       .arg(module->getModuleDescription(false, false), module->getNumberInString(false)),
                                   module->getSerial());
        ui->cbModList->model()->sort(0);
        ui->cbModList->setCurrentIndex(-1);
    }
    // the installation's first module is the one chosen at first, wherever
    // the sorting put it
    if (!oif->getModuleList().isEmpty())
        ui->cbModList->setCurrentIndex(ui->cbModList->findData(oif->getModuleList().first()->getSerial()));
    connect(m_com, &MyTreatComPc::transfertFrame, this, &MyResetModuleForm::cb_com_newFrame);
    connect(m_com, &MyTreatComPc::errorSendFrame, this, &MyResetModuleForm::cb_com_errorSendFrame);
    connect(m_com, &MyTreatComPc::newFrameReceived, this, &MyResetModuleForm::cb_com_answer);
}

MyResetModuleForm::~MyResetModuleForm()
{
    delete ui;
}

quint32 MyResetModuleForm::typedAddress() const
{
    return ui->leAbsAddr->text().toUInt(nullptr, 16);
}

void MyResetModuleForm::log(const QString &line)
{
    ui->teLog->appendPlainText(line);
}

void MyResetModuleForm::on_cbModList_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    const QSignalBlocker block(ui->leAbsAddr);
    ui->leAbsAddr->setText(QStringLiteral("%1").arg(ui->cbModList->itemData(index).toUInt(), 8, 16, QLatin1Char('0')));
}

bool MyResetModuleForm::isAddress(const QString &text)
{
    static const QRegularExpression address(QRegularExpression::anchoredPattern(QStringLiteral("[0-9a-fA-F]{8}")));
    return address.match(text).hasMatch();
}

void MyResetModuleForm::on_leAbsAddr_textChanged(const QString &text)
{
    if (ui->leAbsAddr->hasFocus())
        ui->leAbsAddr->setStyleSheet(QLatin1String(kResetEditingStyle));
    const QSignalBlocker block(ui->cbModList);
    if (isAddress(text)) {
        ui->leAbsAddr->setStyleSheet(QString());
        ui->cbModList->setCurrentIndex(ui->cbModList->findData(typedAddress()));
    } else {
        ui->leAbsAddr->setStyleSheet(QLatin1String(kResetInvalidStyle));
        ui->cbModList->setCurrentIndex(-1);
    }
}

void MyResetModuleForm::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::ApplyRole)
        return;
    // a field being edited or invalid holds no address to send to
    if (!ui->leAbsAddr->styleSheet().isEmpty() || !isAddress(ui->leAbsAddr->text()))
        return;
    const quint32 address = typedAddress();
    log(tr("Send reset to %1").arg(resetModuleName(address)));
    m_pending = MyFrameDec::softResetFrame(address, ui->radHard->isChecked());
    // Sent once, like every restart; the engine awaits the module's reset
    // announcement, which alone tells the restart was done: the bus may
    // repeat an earlier restart's acknowledgement and announcement.
    m_restart = m_pending;
    const MyTreatComPc::ComError error =
        m_com->sendFrame(m_restart, m_com->getRetryDefault().expecting(E::CODIDRESET));
    m_ownFrames.sent(m_restart);
    if (error != MyTreatComPc::NoError)
        m_restart.clear();
    if (error != MyTreatComPc::NoError)
        log(tr("Unable to send reset to module %1 : %2").arg(resetModuleName(address), m_com->getComErrorText(error)));
}

void MyResetModuleForm::on_buttonBox_rejected()
{
    reject();
}

void MyResetModuleForm::on_pbClear_clicked()
{
    ui->teLog->clear();
    m_pending.clear();
}

void MyResetModuleForm::cb_com_newFrame(MyFrameDec frame)
{
    const bool wide = frame.getAddressSize() == 0x18;
    const bool local = frame.getAddressSize() == 0x10;
    if (frame.getCommand() == E::CODIDRESET) {
        // the awaited restart's module: the engine tells whether it is its
        // announcement (cb_com_answer)
        const bool ofTheRestart = restartAwaited() && wide && frame.getTxAbsAddress() == m_restart.getRxAbsAddress();
        if (wide && !ofTheRestart)
            log(tr("Module %1 has reset").arg(resetModuleName(frame.getTxAbsAddress())));
        else if (local)
            log(tr("Module with local address %1 has reset").arg(frame.getTxLocalAddress()));
        m_pending.clear();
        return;
    }
    if (!m_pending.isValid() || frame.getCommand() != E::COACKN)
        return;
    if (wide)
        log(tr("Module %1 has acknowledged a command").arg(resetModuleName(frame.getTxAbsAddress())));
    else if (local)
        log(tr("Module with local address %1 has acknowledged a command").arg(frame.getTxLocalAddress()));
    if (frame.getRxType() == E::TXRX_NOADDR_SECURE)
        m_pending.clear();
}

bool MyResetModuleForm::restartAwaited() const
{
    // by its send's number: another sender's restart of the module is byte
    // for byte the same
    return m_restart.isValid() && m_com->getAwaitedFrame().sendNumber() == m_restart.sendNumber();
}

void MyResetModuleForm::cb_com_answer(const MyFrameDec &frame)
{
    if (frame.getCommand() != E::CODIDRESET || !restartAwaited())
        return;
    const QString module = resetModuleName(m_restart.getRxAbsAddress());
    log(m_com->answerMayBeARepeat() ? MyActsAtOnce::notKnownText(m_restart, tr("Module %1").arg(module))
                                    : tr("Module %1 has reset").arg(module));
    m_restart.clear();
}

void MyResetModuleForm::cb_com_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    if (error == MyTreatComPc::ErrorTaskNoAnswer && m_restart.isValid() && frame.sendNumber() == m_restart.sendNumber()) {
        // no announcement came: the restart may have been done or not
        log(MyActsAtOnce::noAnswerText(m_restart, tr("Module %1").arg(resetModuleName(m_restart.getRxAbsAddress()))));
        m_restart.clear();
        return;
    }
    log(tr("Error while sending frame to %1 : %2").arg(resetModuleName(typedAddress()), m_com->getComErrorText(error, frame)));
}
