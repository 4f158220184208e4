#include "mykyb02testdialog.h"
#include "ui_mykyb02testdialog.h"

#include <QDebug>

#include "IoObj/qdmxio.h"
#include "ModuleObj/mykyb02module.h"
#include "kyb02testframes.h"
#include "mytreatcompc.h"

namespace F = Kyb02TestFrames;
using E = MyFrameDecEnum;

MyKyb02TestDialog::MyKyb02TestDialog(QDmxIo *output, MyTreatComPc *com, QWidget *parent)
    : QDialog(parent), ui(new Ui::MyKyb02TestDialog), m_output(output), m_com(com)
{
    ui->setupUi(this);
    if (m_com)
        connect(m_com, &MyTreatComPc::transfertFrame, this, &MyKyb02TestDialog::dmxTestFrameReceived);
}

MyKyb02TestDialog::~MyKyb02TestDialog()
{
    delete ui;
}

MyKyb02Module *MyKyb02TestDialog::kyb02() const
{
    return m_output ? dynamic_cast<MyKyb02Module *>(m_output->getParentModule()) : nullptr;
}

quint8 MyKyb02TestDialog::output() const
{
    return quint8(ui->spAddr->value());
}

quint8 MyKyb02TestDialog::mask() const
{
    return quint8((ui->cbChanR->isChecked() ? F::MaskRed : 0) | (ui->cbChanrG->isChecked() ? F::MaskGreen : 0)
                  | (ui->cbChanB->isChecked() ? F::MaskBlue : 0) | (ui->cbWhite->isChecked() ? F::MaskWhite : 0));
}

// Every function goes to the output's module; the engine waits for its
// acknowledgement, whatever the module says next comes as a frame.
bool MyKyb02TestDialog::send(const QByteArray &data, MyFrameDec *sentFrame)
{
    if (!m_com || !m_output || !m_output->getParentModule() || data.isEmpty())
        return false;
    // the engine awaits one frame at a time: another function takes the
    // place of a configuration still waiting for its acknowledgement
    if (!sentFrame && !m_configRecords.isEmpty())
        stopConfiguration(QStringLiteral("stopped by another function"));
    MyFrameDec sent;
    return m_com->sendFrameToModule(E::CODMX, m_output->getParentModule(), data,
                                    m_com->getRetryDefault().expecting(E::COACKN), sentFrame ? *sentFrame : sent)
           == MyTreatComPc::NoError;
}

void MyKyb02TestDialog::note(const QString &text)
{
    ui->textEdit->append(text);
}

void MyKyb02TestDialog::on_pushButton_2_clicked()
{
    MyKyb02Module *module = kyb02();
    if (!module)
        return;
    const quint8 seq = nextSeq();
    const quint8 channels = mask();
    if (channels == 0) {
        send(F::colour(seq, output(), quint8(ui->spRed->value()), quint8(ui->spGreen->value()),
                       quint8(ui->spBlue->value()), quint8(ui->spRiseTime->value())));
        return;
    }
    auto *target = dynamic_cast<QDmxIo *>(module->getIo(output() - 1));
    if (!target)
        return;
    send(F::maskedColour(seq, output(), channels, quint16(ui->spRiseTime->value()),
                         target->getNumberOfActiveChannel(), quint8(ui->spRed->value()),
                         quint8(ui->spGreen->value()), quint8(ui->spBlue->value()), quint8(ui->spWhite->value())));
}

void MyKyb02TestDialog::on_pushButton_3_clicked()
{
    send(F::channelValue(quint16(ui->spChannelNumber->value()), quint8(ui->spChannelValue->value())));
}

void MyKyb02TestDialog::on_pbStartDim_pressed()
{
    const quint8 seq = nextSeq();
    if (mask() != 0) {
        send(F::startMaskedDim(seq, output(), mask()));
        return;
    }
    const F::Direction direction = ui->rbDimUp->isChecked()     ? F::DimUp
                                   : ui->rbDimDown->isChecked() ? F::DimDown
                                                                : F::DimBoth;
    send(F::startDim(seq, output(), direction));
}

void MyKyb02TestDialog::on_pbStartDim_released()
{
    send(F::stopDim(nextSeq(), output()));
}

void MyKyb02TestDialog::on_pbReadStatus_clicked()
{
    send(F::readStatus(nextSeq(), output()));
}

void MyKyb02TestDialog::on_pbColorCycle_clicked()
{
    send(F::colourCycle(nextSeq(), output(), quint16(ui->spRiseTime->value())));
}

void MyKyb02TestDialog::on_pbSynchro_clicked()
{
    if (MyKyb02Module *module = kyb02())
        send(F::synchro(nextSeq(), module->getIoCount()));
}

void MyKyb02TestDialog::on_pbStopCycle_clicked()
{
    send(F::stopCycle(output()));
}

void MyKyb02TestDialog::on_pbReadConfig_clicked()
{
    send(F::readConfig(nextSeq()));
}

// One record per output, in output order, each sent once the module
// acknowledged the one before; a refused or unanswered record drops the
// rest and says at which output. An output the record cannot describe is
// named rather than skipped in silence, and nothing is sent, so the module
// never gets half a layout.
void MyKyb02TestDialog::on_pbFastconfig_clicked()
{
    MyKyb02Module *module = kyb02();
    if (!module)
        return;
    if (!m_configRecords.isEmpty())
        stopConfiguration(QStringLiteral("started again"));
    QList<QByteArray> records;
    const int outputs = module->getIoCountOfKind(QBaseIoDefs::TypeDmxIo);
    for (int i = 0; i < outputs; ++i) {
        auto *io = dynamic_cast<QDmxIo *>(module->getIo(i));
        if (!io)
            continue;
        const QByteArray record =
            F::fastConfigRecord(module->incrementFrameCounter(), quint8(module->getIoCount()), quint8(i + 1), *io);
        if (record.isEmpty()) {
            note(QStringLiteral("Configure: no record for the layout of output %1 '%2', nothing sent")
                     .arg(i + 1)
                     .arg(io->getName()));
            return;
        }
        records.append(record);
    }
    m_configRecords = records;
    m_configOutput = 0;
    listenForConfiguration(true);
    sendNextConfigRecord();
}

// The configuration hears the engine only while it runs: once it has ended,
// a late acknowledgement or error of its frames moves nothing.
void MyKyb02TestDialog::listenForConfiguration(bool on)
{
    for (const QMetaObject::Connection &link : qAsConst(m_configLinks))
        disconnect(link);
    m_configLinks.clear();
    if (on && m_com)
        m_configLinks << connect(m_com, &MyTreatComPc::newFrameReceived, this, &MyKyb02TestDialog::configAnswer)
                      << connect(m_com, &MyTreatComPc::errorSendFrame, this, &MyKyb02TestDialog::configSendError);
}

void MyKyb02TestDialog::sendNextConfigRecord()
{
    if (m_configRecords.isEmpty()) {
        listenForConfiguration(false);
        return;
    }
    m_configOutput = quint8(m_configRecords.first().at(4));
    if (!send(m_configRecords.first(), &m_configSent))
        stopConfiguration(QStringLiteral("not sent: ") + (m_com ? m_com->getLastComErrorText() : QString()));
}

void MyKyb02TestDialog::stopConfiguration(const QString &why)
{
    if (m_configRecords.isEmpty())
        return;
    m_configRecords.clear();
    listenForConfiguration(false);
    note(QStringLiteral("Configure: output %1 %2, the rest not sent").arg(m_configOutput).arg(why));
}

// Only the acknowledgement of the record awaited, from the module, moves
// the configuration on.
void MyKyb02TestDialog::configAnswer(const MyFrameDec &frame)
{
    if (m_configRecords.isEmpty() || !(m_com->getAwaitedFrame() == m_configSent) || !m_output
        || !m_output->getParentModule() || frame.getTxAbsAddress() != m_output->getParentModule()->getSerial())
        return;
    if (frame.getCommand() == E::CONACK) {
        stopConfiguration(QStringLiteral("refused by the module"));
        m_com->releaseAwaitedFrame(m_configSent);
        return;
    }
    if (frame.getCommand() != E::COACKN)
        return;
    m_configRecords.removeFirst();
    sendNextConfigRecord();
}

void MyKyb02TestDialog::configSendError(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (m_configRecords.isEmpty())
        return;
    if (error == MyTreatComPc::ErrorTaskNoAnswer && frame == m_configSent)
        stopConfiguration(QStringLiteral("not acknowledged by the module"));
    else if (error == MyTreatComPc::ErrorTaskComFail && !m_com->isConnected())
        stopConfiguration(QStringLiteral("not acknowledged: the connection to the master is lost"));
}

void MyKyb02TestDialog::dmxTestFrameReceived(MyFrameDec frame)
{
    const QString text = F::frameText(frame);
    qDebug().noquote() << text;
    if (m_output && m_output->getParentModule() && frame.getTxAbsAddress() == m_output->getParentModule()->getSerial())
        note(text);
}
