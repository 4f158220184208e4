#include "myassignserialform.h"
#include "ui_myassignserialform.h"

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "myframeconstants.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "mytreatcompc.h"

using E = MyFrameDecEnum;

MyAssignSerialForm::MyAssignSerialForm(QWidget *parent, MyOifManager *oif, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::MyAssignSerialForm), m_oifManager(oif), m_treatComPc(com)
{
    ui->setupUi(this);
    fillModuleList();
    if (!m_treatComPc->isConnected())
        ui->lbStatus->setText(QStringLiteral("<font color=\"red\">%1</font>").arg(tr("Not connected to OHUV !")));
    connect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &MyAssignSerialForm::cb_com_transfertFrame);
}

MyAssignSerialForm::~MyAssignSerialForm()
{
    delete ui;
}

void MyAssignSerialForm::fillModuleList()
{
    for (QBaseModule *module : m_oifManager->getModuleList()) {
        const quint32 serial = module->getSerial();
        if (module->isVirtualModule() || (serial & kUnsetNumber) != kUnsetNumber)
            continue;
        ui->cbModList->addItem(QBaseModuleDefs::getModuleNameWithSerial(serial, module->getVersion()), serial);
    }
    ui->cbModList->model()->sort(0);
    ui->cbModList->setCurrentIndex(ui->cbModList->count() > 0 ? 0 : -1);
}

bool MyAssignSerialForm::hasRow() const
{
    return ui->cbModList->currentIndex() >= 0;
}

quint32 MyAssignSerialForm::rowSerial() const
{
    return ui->cbModList->currentData().toUInt();
}

void MyAssignSerialForm::sendToRow(const QString &step, int command, const QByteArray &data, int answer)
{
    MyFrameDec frame;
    frame.buildFrame(1, 4, 0x18, 0x40, E::TXRX_NOADDR_SECURE, E::TXRX_ADDRESSED, 0, rowSerial(), command, data);
    endStep();
    const MyTreatComPc::ComError error =
        m_treatComPc->sendFrame(frame, m_treatComPc->getRetryDefault().expecting(answer));
    m_sentFrame = frame;
    if (error == MyTreatComPc::NoError) {
        m_sentStep = step;
        m_sentAnswer = answer;
        m_stepErrors =
            connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &MyAssignSerialForm::cb_com_errorSendFrame);
        m_stepAnswers =
            connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &MyAssignSerialForm::cb_com_newFrameReceived);
    }
    ui->lbStatus->setText(error == MyTreatComPc::NoError ? tr("Frame sent") : m_treatComPc->getComErrorText(error));
}

// The step's answer came or its wait ended: the engine's errors and answers
// are no longer this dialog's.
void MyAssignSerialForm::endStep()
{
    m_sentStep.clear();
    disconnect(m_stepErrors);
    disconnect(m_stepAnswers);
}

void MyAssignSerialForm::on_pbSet_clicked()
{
    if (!hasRow())
        return;
    bool ok = false;
    const quint32 number = ui->leSerial->text().trimmed().toUInt(&ok, 0);
    if (!ok || number < kFirstNumber || number > kLastNumber) {
        ui->lbStatus->setText(tr("Give a number from %1 to %2").arg(kFirstNumber).arg(kLastNumber));
        return;
    }
    const quint32 serial = rowSerial();
    const quint32 newSerial = (serial & 0xFF000000) | number;
    if (m_oifManager->getModuleBySerial(newSerial)) {
        ui->lbStatus->setText(tr("The installation already has a module %1")
                                  .arg(QBaseModuleDefs::getModuleNameWithSerial(newSerial, QVersionNumber())));
        return;
    }
    m_newSerial = newSerial;
    QByteArray data = MyFrameConstants::guardWord();
    for (int shift = 24; shift >= 0; shift -= 8)
        data.append(char((m_newSerial >> shift) & 0xFF));
    sendToRow(ui->pbSet->text(), E::COGIVEABSOLADR, data);
    m_waitingSetAck = true;
}

void MyAssignSerialForm::on_pbHello_clicked()
{
    if (hasRow())
        sendToRow(ui->pbHello->text(), E::COREADLOCALADR, QByteArray(), E::COHELLO);
}

void MyAssignSerialForm::on_pbLoader_clicked()
{
    if (!hasRow())
        return;
    m_waitingSetAck = false;
    sendToRow(ui->pbLoader->text(), E::COMODELOADER, MyFrameConstants::guardWord());
}

void MyAssignSerialForm::on_pbOs_clicked()
{
    if (!hasRow())
        return;
    m_waitingSetAck = false;
    sendToRow(ui->pbOs->text(), E::COMODEPROGRAM, MyFrameConstants::guardWord());
}

// The module and the installation's index both move to the new serial.
void MyAssignSerialForm::renumberRow()
{
    if (QBaseModule *module = m_oifManager->getModuleBySerial(rowSerial())) {
        const MyOifChanges::Result renumbered = MyOifChanges(*m_oifManager).renumberModule(module, m_newSerial);
        if (!renumbered.done)
            qWarning().noquote() << module->getModuleDescription(false, false) << "keeps its number:" << renumbered.why;
    }
    const int row = ui->cbModList->currentIndex();
    ui->cbModList->setItemData(row, m_newSerial);
    ui->cbModList->setItemText(row, QBaseModuleDefs::getModuleNameWithSerial(m_newSerial, QVersionNumber()));
    m_waitingSetAck = false;
}

void MyAssignSerialForm::cb_com_transfertFrame(MyFrameDec frame)
{
    if (frame.getTxType() != E::TXRX_ADDRESSED || frame.getAddressSize() != 0x18 || !hasRow())
        return;
    const quint32 sender = frame.getTxAbsAddress();
    const QByteArray &d = frame.getData();
    switch (frame.getCommand()) {
    case E::COHELLO: {
        const quint8 version = d.size() > 3 ? quint8(d.at(3)) : 0;
        ui->lbStatus->setText(
            tr("%1 : version %2%3")
                .arg(QBaseModuleDefs::getModuleNameWithSerial(sender, QVersionNumber(version)))
                .arg(version)
                .arg(d.contains("LDR") ? QStringLiteral(" [LDR]") : QString()));
        break;
    }
    case E::COACKN:
        // the module acknowledges under its new number, which the engine
        // cannot match with the frame it sent to the old one; no earlier
        // frame can have been answered under a number the module did not have
        if (m_waitingSetAck && sender == m_newSerial && sender != rowSerial()) {
            m_treatComPc->releaseAwaitedFrame(m_sentFrame);
            renumberRow();
            if (!m_sentStep.isEmpty() && m_sentAnswer == E::COACKN)
                endStep();
        }
        break;
    default:
        break;
    }
}

// The answer the engine took for the frame in flight, under the row's
// number. An acknowledgement carries nothing of the frame it answers: one
// the bus repeats for an earlier frame of the module would otherwise pass
// for the Set's, and the installation would renumber a module that kept its
// number, or "Frame sent" would stand for a switch the module never got.
void MyAssignSerialForm::cb_com_newFrameReceived(MyFrameDec frame)
{
    if (m_sentStep.isEmpty() || !hasRow() || frame.getTxType() != E::TXRX_ADDRESSED
        || frame.getAddressSize() != 0x18 || frame.getTxAbsAddress() != rowSerial()
        || frame.getCommand() != m_sentAnswer)
        return;
    if (m_sentAnswer == E::COACKN && m_waitingSetAck)
        renumberRow();
    endStep();
}

// The wait for the module's answer ended without it: "Frame sent" would
// stand for good, as if the module had taken the frame. A failed resend
// while the wait goes on is no end yet.
void MyAssignSerialForm::cb_com_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (m_sentStep.isEmpty() || frame.getFrame(E::FORMAT_ASCII) != m_sentFrame.getFrame(E::FORMAT_ASCII)
        || m_treatComPc->isWaiting())
        return;
    const QString module = QBaseModuleDefs::getModuleNameWithSerial(frame.getRxAbsAddress(), QVersionNumber());
    QString text;
    // a frame that acts may have been carried out with its answers lost
    if (error == MyTreatComPc::ErrorTaskNoAnswer && m_treatComPc->mayHaveActed(frame))
        text = tr("No answer from %1 to %2: it may have carried it out.").arg(module, m_sentStep);
    else if (error == MyTreatComPc::ErrorTaskNoAnswer)
        text = tr("No answer from %1 to %2.").arg(module, m_sentStep);
    else if (!m_treatComPc->isConnected())
        text = tr("The connection to the master was lost while waiting for the answer of %1 to %2.")
                   .arg(module, m_sentStep);
    else
        text = tr("%1 to %2: %3").arg(m_sentStep, module, m_treatComPc->getComErrorText(error));
    ui->lbStatus->setText(QStringLiteral("<font color=\"red\">%1</font>").arg(text.toHtmlEscaped()));
    endStep();
}
