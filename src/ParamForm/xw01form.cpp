#include "xw01form.h"
#include "ui_xw01form.h"

#include <QDebug>
#include <QGuiApplication>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/qparamdimmer.h"
#include "myvoiceassistantioconfigform.h"
#include "outputmoduleframe.h"
#include "paramformprompts.h"
#include "stm32updateflow.h"

using E = MyFrameDecEnum;

namespace {
// The form has the widgets of one channel.
constexpr int kXw01formChannels = 1;
} // namespace

xw01_form::xw01_form(QWidget *parent, QBaseIo *io, MyTreatComPc *com)
    : QDialog(parent), ui(new Ui::xw01_form), m_com(com)
{
    ui->setupUi(this);
    m_update = new Stm32UpdateFlow(this, com);
    m_update->setOpenFailureShown(true);
    connect(m_update, &Stm32UpdateFlow::subTaskEnded, this, &xw01_form::cb_stm32UpdateTaskManager);
    if (!m_com) {
        OutputModuleFrame::closeWithMessage(this);
        return;
    }
    m_update->createStatusBar(ui->statusbarLayout);
    QBaseModule *module = io ? io->getParentModule() : nullptr;
    if (!module) {
        OutputModuleFrame::closeWithMessage(this);
        return;
    }
    m_io = io;
    m_module = module;
    OutputModuleFrame::fillModuleBox({ui->lineEditName, ui->labelTypeValue, ui->labelVersionValue, ui->LabelAdressValue},
                                     m_module);
    setWindowTitle(tr("Settings of %1").arg(m_module->getReferenceName()));
    QList<MyVoiceAssistantIoConfig> voiceRows;
    for (int i = 0; i < m_module->getIoCount(); ++i) {
        QBaseIo *output = m_module->getIo(i);
        if (!output) {
            qDebug() << "Error IO at offset" << i << "is nullptr";
            continue;
        }
        if (QLineEdit *name = getLineEditName(i)) {
            name->setText(output->getName());
            name->setStyleSheet(output == m_io ? QStringLiteral("QLineEdit {color:red}") : QString());
        }
        if (QLabel *name = getLabelName(i))
            name->setText(output->getName());
        if (QSpinBox *conso = getSpinBoxConso(i)) {
            conso->setValue(output->getConso());
            m_edits.watch(conso, output->getConso());
        }
        auto *param = dynamic_cast<QParamDimmer *>(output->getParam());
        if (!param) {
            qWarning() << "Error param for IO at offset" << i << "is nullptr";
            continue;
        }
        if (QSpinBox *min = getSpinBoxValMin(i)) {
            min->setValue(param->getValMin());
            m_edits.watch(min, param->getValMin());
        }
        if (QCheckBox *memo = getCheckBoxValMemo(i))
            memo->setChecked(param->isMemoryOn());
        if (QLabel *time = getLabelDuree(i))
            time->setText(QStringLiteral("-"));
        OutputModuleFrame::appendVoiceRow(voiceRows, output);
    }
    ui->tabSettings->setFocus();
    m_voiceForm = OutputModuleFrame::embedVoiceForm(this, ui->tabVoiceAssist, m_com, voiceRows);
    if (!m_com->isConnected()) {
        ui->pushButtonUpdate->setEnabled(false);
        ui->labelStmVersion->setText(tr("No master connected"));
        return;
    }
    updateVersionLabels();
    startRead();
}

xw01_form::~xw01_form()
{
    for (const QMetaObject::Connection &c : qAsConst(m_readConnections))
        disconnect(c);
    if (m_voiceForm)
        m_voiceForm->deleteLater();
    delete ui;
}

template <typename T> T *xw01_form::channel(T *widget, const char *accessor, int index) const
{
    if (index < 0 || index >= kXw01formChannels) {
        qDebug() << accessor << index;
        return nullptr;
    }
    return widget;
}

QLineEdit *xw01_form::getLineEditName(int index) const
{
    return channel(ui->lineEditName_1, "getLineEditName", index);
}

QLabel *xw01_form::getLabelName(int index) const
{
    return channel(ui->labelNamebis_1, "getLabelName", index);
}

QSpinBox *xw01_form::getSpinBoxValMin(int index) const
{
    return channel(ui->spinBoxMinimalValue1, "getSpinBoxValMin", index);
}

QSpinBox *xw01_form::getSpinBoxConso(int index) const
{
    return channel(ui->spinBoxConsumption1, "getSpinBoxConso", index);
}

QCheckBox *xw01_form::getCheckBoxValMemo(int index) const
{
    return channel(ui->checkBoxValeurMemo_1, "getCheckBoxValMemo", index);
}

QLabel *xw01_form::getLabelDuree(int index) const
{
    return channel(ui->labelDuree_1, "getLabelDuree", index);
}

void xw01_form::updateVersionLabels()
{
    if (!m_module->isStm32Updatable()) {
        ui->pushButtonUpdate->hide();
        ui->labelStmVersion->hide();
        ui->labelVersionValue->setText(m_module->getVersionInString());
        return;
    }
    m_update->checkVersion(m_module, ui->labelStmVersion, ui->pushButtonUpdate);
}

void xw01_form::showError()
{
    ParamFormPrompts::current().information(nullptr, QGuiApplication::applicationDisplayName(), tr("Error"));
}

// ---- module read: hello, then the operating time ----

// One read at a time: a second start while one runs is refused.
void xw01_form::startRead()
{
    if (m_taskIndex != ReadIdle) {
        qDebug() << "xw01_form read already running at taskindex:" << m_taskIndex;
        return;
    }
    m_taskIndex = ReadStart;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void xw01_form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_com) {
        qDebug() << "No commnication port open";
        return;
    }
    switch (status) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        switch (m_taskIndex) {
        case ReadStart: {
            // a request that is never answered ends through the engine's
            // send error; the end of an upload is none of this read's business
            m_readConnections << connect(m_com, &MyTreatComPc::newFrameReceived, this, &xw01_form::cb_formTreatFrame)
                              << connect(m_com, &MyTreatComPc::errorSendFrame, this,
                                         [this](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                                             if (!m_ownFrames.takes(error, frame))
                                                 return;
                                             qDebug() << "xw01_form read ended by a send error at taskindex:"
                                                      << m_taskIndex << error;
                                             // a silent module leaves "-"; a link gone is said
                                             if (error == MyTreatComPc::ErrorTaskComFail && m_update->statusLabel())
                                                 m_update->statusLabel()->setText(tr(
                                                     "The connection to the master was lost while reading the module."));
                                             cb_formEndOfTask(MyTreatComPc::TaskTimeout);
                                         });
            m_taskIndex = ReadHello;
            MyFrameDec sent;
            const MyTreatComPc::ComError error = m_com->sendFrameToModule(
                E::COREADLOCALADR, m_module, QByteArray(), m_com->getRetryDefault().expecting(E::COHELLO), sent);
            m_ownFrames.sent(sent);
            if (error != MyTreatComPc::NoError)
                cb_formEndOfTask(MyTreatComPc::TaskError);
            break;
        }
        case ReadHello: {
            const QVersionNumber version = m_module->getVersion();
            if (version.segmentCount() == 0 || version.majorVersion() == 0) {
                cb_formEndOfTask(MyTreatComPc::TaskOk);
                break;
            }
            m_taskIndex = ReadTimes;
            // the engine's request, numbered by the send it makes, if it makes one
            MyFrameDec request;
            m_com->askTimeOutput(m_module, &request);
            m_ownFrames.sent(request);
            break;
        }
        case ReadTimes:
        case ReadIdle:
            cb_formEndOfTask(MyTreatComPc::TaskOk);
            break;
        default:
            qDebug() << "unexpected updateTaskIndex:" << m_taskIndex;
            cb_formEndOfTask(MyTreatComPc::TaskOk);
            break;
        }
        break;
    case MyTreatComPc::TaskTimeout:
        qDebug() << "pcActiveTaskManager task time out at taskindex: " << m_taskIndex;
        cb_formEndOfTask(MyTreatComPc::TaskTimeout);
        break;
    default:
        showError();
        cb_formEndOfTask(status);
        break;
    }
}

void xw01_form::cb_formTreatFrame(MyFrameDec frame)
{
    if (frame.getCommand() == E::CONACK) {
        qDebug() << "NACK received, drop this frame";
        return;
    }
    switch (m_taskIndex) {
    case ReadStart:
        qDebug() << "Warning no treatment expected here";
        break;
    case ReadHello: {
        if (frame.getCommand() != E::COHELLO) {
            cb_formTaskManager(MyTreatComPc::TaskError);
            break;
        }
        const QString changed = OutputModuleFrame::applyHelloVersion("xw01_form", m_module, frame.getData());
        if (!changed.isEmpty())
            ui->labelVersionValue->setText(changed);
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    }
    case ReadTimes: {
        if (frame.getCommand() != E::COTIMEOUTPUT) {
            cb_formTaskManager(MyTreatComPc::TaskError);
            break;
        }
        bool complete = true;
        const QList<quint32> minutes = OutputModuleFrame::decodeOperatingTimes(frame.getData(), 8, &complete);
        for (int i = 0; i < minutes.size() && i < kXw01formChannels; ++i)
            getLabelDuree(i)->setText(OutputModuleFrame::operatingTimeText("xw01_form", minutes.at(i)));
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    }
    default:
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    }
}

void xw01_form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskOk)
        updateVersionLabels();
    m_taskIndex = ReadIdle;
    for (const QMetaObject::Connection &c : qAsConst(m_readConnections))
        disconnect(c);
    m_readConnections.clear();
}

// ---- O.S. update ----

void xw01_form::on_pushButtonUpdate_clicked()
{
    m_update->start();
}

void xw01_form::cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_com) {
        qDebug() << "No communication port open";
        return;
    }
    switch (status) {
    case MyTreatComPc::TaskTimeout:
    case MyTreatComPc::TaskAborted:
        qDebug() << "pcActiveTaskManager task time out at taskindex:" << m_taskIndex;
        m_update->end(status);
        return;
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        break;
    default:
        showError();
        m_update->end(status);
        return;
    }
    if (m_update->step() != Stm32UpdateFlow::Uploading)
        return;
    qDebug() << "stm32UpdateEndOfTask with status" << status;
    m_update->end(status);
    // the module runs its new firmware: read it again
    ui->labelVersionValue->setText(m_module->getVersionInString());
    startRead();
}

void xw01_form::cb_stopSendOsButton(bool)
{
    m_update->stop();
}

// ---- closing ----

void xw01_form::on_lineEditName_1_editingFinished()
{
    ui->labelNamebis_1->setText(ui->lineEditName_1->text());
}

void xw01_form::on_buttonBox_accepted()
{
    if (m_update->step() != Stm32UpdateFlow::Idle) {
        ParamFormPrompts::current().information(this, QStringLiteral("brisalto"), tr("Upgrading O.S. Please wait..."));
        return;
    }
    if (!m_module)
        return;
    m_module->setName(ui->lineEditName->text());
    for (int i = 0; i < m_module->getIoCount() && i < kXw01formChannels; ++i) {
        QBaseIo *output = m_module->getIo(i);
        if (!output) {
            qDebug() << "Error IO at offset" << i << "is nullptr";
            continue;
        }
        output->setName(getLineEditName(i)->text());
        QSpinBox *conso = getSpinBoxConso(i);
        output->setConso(m_edits.keep(conso, output->getConso(), quint16(conso->value())));
        auto *param = dynamic_cast<QParamDimmer *>(output->getParam());
        if (!param) {
            qWarning() << "Error param for IO at offset" << i << "is nullptr";
            continue;
        }
        param->setMemoryOn(getCheckBoxValMemo(i)->isChecked());
        QSpinBox *min = getSpinBoxValMin(i);
        param->setValMin(m_edits.keep(min, param->getValMin(), quint8(min->value())));
    }
    if (m_voiceForm)
        m_voiceForm->accept();
    accept();
}

void xw01_form::on_buttonBox_rejected()
{
    reject();
}

// Cancel, Escape and the window's close: a running upload stops only when
// the user agrees, as the module stays in its loader until it is complete.
void xw01_form::reject()
{
    if (!m_update->confirmClose())
        return;
    if (m_voiceForm)
        m_voiceForm->reject();
    QDialog::reject();
}
