#include "dimform.h"
#include "ui_dimform.h"

#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMetaEnum>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qdimmodule.h"
#include "ParamObj/qparamdimmer.h"
#include "myframedecenum.h"
#include "mystm32firmware.h"
#include "myvoiceassistantioconfigform.h"
#include "outputmoduleframe.h"
#include "paramformprompts.h"
#include "qinisettings.h"

using E = MyFrameDecEnum;

namespace {
constexpr int kDimformChannels = 8;
// steps of the read at opening
constexpr int kReadStart = 0;
constexpr int kReadTimes = 1;
constexpr int kReadVersion = 2;
constexpr int kReadIdle = 3;
// states of the firmware upgrade
constexpr int kUpgradeRequested = 0;
constexpr int kUpgradeRunning = 1;
constexpr int kUpgradeIdle = 2;
// the minimum level and the single-edge mode came with this firmware
const QVersionNumber kFirstVersionWithLevels(33);
const char kBoxTitle[] = "brisalto";

int majorOf(const QVersionNumber &version)
{
    return version.isNull() ? 0 : version.majorVersion();
}

const char *statusName(MyTreatComPc::returnOfTaskStatus status)
{
    const char *name = QMetaEnum::fromType<MyTreatComPc::returnOfTaskStatus>().valueToKey(status);
    return name ? name : "?";
}
} // namespace

dim_form::dim_form(QWidget *parent, QBaseIo *io, MyTreatComPc *com) : QDialog(parent), ui(new Ui::dim_form)
{
    ui->setupUi(this);
    mStatusBar = new QStatusBar(this);
    mStatusLabel = new QLabel(mStatusBar);
    mProgressBar = new QProgressBar(mStatusBar);
    mProgressBar->setTextVisible(false);
    mStopButton = new QPushButton(tr("Stop"), mStatusBar);
    mProgressBar->hide();
    mStopButton->hide();
    connect(mStopButton, &QPushButton::clicked, this, &dim_form::cb_stopSendOsButton);
    ui->statusbarLayout->addWidget(mStatusBar);
    mStatusBar->addWidget(mStatusLabel, 1);
    mStatusBar->hide();

    QBaseModule *module = io ? io->getParentModule() : nullptr;
    if (!module || !com) {
        OutputModuleFrame::closeWithMessage(this);
        return;
    }
    mIo = io;
    mModule = module;
    mCom = com;
    displayParam();
    adjustSize();

    OutputModuleFrame::fillModuleBox({ui->lineEditName, ui->labelTypeValue, ui->labelVersionValue, ui->LabelAdressValue},
                                     mModule);
    setWindowTitle(tr("Settings of %1").arg(mModule->getReferenceName()));
    QList<MyVoiceAssistantIoConfig> voiceRows;
    for (int i = 0; i < mModule->getIoCount(); ++i) {
        QBaseIo *channel = mModule->getIo(i);
        if (!channel) {
            qDebug() << "Error IO at offset" << i << "is nullptr";
            continue;
        }
        if (QLineEdit *name = getLineEditName(i)) {
            name->setText(channel->getName());
            name->setStyleSheet(channel == mIo ? QStringLiteral("QLineEdit {color:red}") : QString());
        }
        // names come from the installation file: never read as markup
        for (QLabel *label : {getLabelName(i), getOptionLabelName(i)}) {
            if (label) {
                label->setTextFormat(Qt::PlainText);
                label->setText(channel->getName());
            }
        }
        if (QSpinBox *conso = getSpinBoxConso(i)) {
            conso->setValue(channel->getConso());
            mEdits.watch(conso, channel->getConso());
        }
        auto *param = dynamic_cast<QParamDimmer *>(channel->getParam());
        if (!param) {
            qWarning() << "Error param for IO at offset" << i << "is nullptr";
            continue;
        }
        if (QSpinBox *min = getSpinBoxValMin(i)) {
            min->setValue(param->getValMin());
            mEdits.watch(min, param->getValMin());
        }
        if (QCheckBox *memo = getCheckBoxValMemo(i))
            memo->setChecked(param->isMemoryOn());
        if (QCheckBox *edge = getCheckBoxSingleEdge(i))
            edge->setChecked(param->getEdgeMode() == 0);
        if (QLabel *time = getLabelDuree(i))
            time->setText(QStringLiteral("-"));
        if (mGeneration != 0) {
            if (QSpinBox *boost = getSpinBoxBoost(i)) {
                boost->setValue(param->getBoost());
                mEdits.watch(boost, param->getBoost());
            }
            if (QSpinBox *max = getSpinBoxMax(i)) {
                max->setValue(param->getValMax());
                mEdits.watch(max, param->getValMax());
            }
            if (QCheckBox *soft = getCheckBoxcancelSotDim(i))
                soft->setChecked(param->getCancelSoftDim() != 0);
            if (QCheckBox *startMin = getCheckBoxStartAtMin(i))
                startMin->setChecked(param->getStartAtMin() != 0);
        }
        OutputModuleFrame::appendVoiceRow(voiceRows, channel);
    }
    mVoiceForm = OutputModuleFrame::embedVoiceForm(this, ui->tabVoiceAssist, mCom, voiceRows);

    if (mModule->getVersion() < kFirstVersionWithLevels) {
        for (int i = 0; i < kDimformChannels; ++i) {
            getSpinBoxValMin(i)->setEnabled(false);
            getCheckBoxSingleEdge(i)->setEnabled(false);
        }
    }
    ui->tab_2->setFocus();

    if (!mCom->isConnected()) {
        ui->pushButtonUpdate->setEnabled(false);
        ui->labelStmVersion->setText(tr("No master connected"));
        return;
    }
    mFirmwarePath = MyStm32Firmware(QIniSettings::getFirmwarePath()).getFirmwareFilePath(mModule);
    displayStm32Version();
    startRead();
    adjustSize();
}

dim_form::~dim_form()
{
    if (mVoiceForm)
        mVoiceForm->deleteLater();
    delete ui;
}

template <typename T> T *dim_form::channelWidget(const char *accessor, const QString &stem, int index) const
{
    if (index < 0 || index >= kDimformChannels) {
        qDebug() << accessor << "Unhandled offset" << index;
        return nullptr;
    }
    return findChild<T *>(stem + QString::number(index + 1));
}

QLineEdit *dim_form::getLineEditName(int index) const
{
    return channelWidget<QLineEdit>("getLineEditName", QStringLiteral("lineEditName_"), index);
}

QLabel *dim_form::getLabelName(int index) const
{
    return channelWidget<QLabel>("getLabelName", QStringLiteral("labelNamebis_"), index);
}

QLabel *dim_form::getOptionLabelName(int index) const
{
    return channelWidget<QLabel>("getOptionLabelName", QStringLiteral("labelOptionName"), index);
}

QSpinBox *dim_form::getSpinBoxConso(int index) const
{
    return channelWidget<QSpinBox>("getSpinBoxConso", QStringLiteral("spinBoxConsumption"), index);
}

QSpinBox *dim_form::getSpinBoxValMin(int index) const
{
    return channelWidget<QSpinBox>("getSpinBoxValMin", QStringLiteral("spinBoxMinimalValue"), index);
}

QCheckBox *dim_form::getCheckBoxValMemo(int index) const
{
    return channelWidget<QCheckBox>("getCheckBoxValMemo", QStringLiteral("checkBoxValeurMemo_"), index);
}

QCheckBox *dim_form::getCheckBoxSingleEdge(int index) const
{
    // the first firmware generation has the mode on page "Values", the later ones on "Options"
    return channelWidget<QCheckBox>("getCheckBoxSingleEdge",
                                    mGeneration == 0 ? QStringLiteral("checkBoxSingleEdge_")
                                                     : QStringLiteral("cdSingleEdge"),
                                    index);
}

QSpinBox *dim_form::getSpinBoxBoost(int index) const
{
    return channelWidget<QSpinBox>("getSpinBoxBoost", QStringLiteral("spinBoxBoost"), index);
}

QSpinBox *dim_form::getSpinBoxMax(int index) const
{
    return channelWidget<QSpinBox>("getSpinBoxMax", QStringLiteral("spinBoxMaxValue"), index);
}

QCheckBox *dim_form::getCheckBoxcancelSotDim(int index) const
{
    return channelWidget<QCheckBox>("getCheckBoxcancelSotDim", QStringLiteral("cbSoftDim"), index);
}

QCheckBox *dim_form::getCheckBoxStartAtMin(int index) const
{
    return channelWidget<QCheckBox>("getCheckBoxStartAtMin", QStringLiteral("cbstartMin"), index);
}

QLabel *dim_form::getLabelDuree(int index) const
{
    return channelWidget<QLabel>("getLabelDuree", QStringLiteral("labelDuree_"), index);
}

void dim_form::displayParam()
{
    auto *dimmer = dynamic_cast<QDimModule *>(mModule);
    if (!dimmer) {
        qDebug() << "Module is not a DimModule";
        mGeneration = 0;
        return;
    }
    mGeneration = dimmer->getFirmwareGeneration();
    if (mGeneration == 0) {
        ui->tabWidget->removeTab(ui->tabWidget->indexOf(ui->Options));
        ui->labelBoostValue->hide();
        ui->labelMaxvalue->hide();
        for (int i = 0; i < kDimformChannels; ++i) {
            getSpinBoxBoost(i)->hide();
            getSpinBoxMax(i)->hide();
        }
    } else {
        ui->labelSingleEdge->hide();
        for (int i = 0; i < kDimformChannels; ++i)
            findChild<QCheckBox *>(QStringLiteral("checkBoxSingleEdge_%1").arg(i + 1))->hide();
    }
}

void dim_form::copyNameToTimingPage(int index)
{
    QLineEdit *name = getLineEditName(index);
    QLabel *label = getLabelName(index);
    if (name && label)
        label->setText(name->text());
}

void dim_form::on_buttonBox_accepted()
{
    if (mUpgradeState != kUpgradeIdle) {
        ParamFormPrompts::current().information(this, QLatin1String(kBoxTitle), tr("Upgrading O.S. Please wait..."));
        return;
    }
    if (mModule) {
        mModule->setName(ui->lineEditName->text());
        for (int i = 0; i < mModule->getIoCount(); ++i) {
            QBaseIo *channel = mModule->getIo(i);
            if (!channel) {
                qDebug() << "Error IO at offset" << i << "is nullptr";
                continue;
            }
            QLineEdit *name = getLineEditName(i);
            if (!name)
                continue;
            channel->setName(name->text());
            QSpinBox *conso = getSpinBoxConso(i);
            channel->setConso(mEdits.keep(conso, channel->getConso(), quint16(conso->value())));
            auto *param = dynamic_cast<QParamDimmer *>(channel->getParam());
            if (!param) {
                qWarning() << "Error param for IO at offset" << i << "is nullptr";
                continue;
            }
            param->setMemoryOn(getCheckBoxValMemo(i)->isChecked());
            QSpinBox *min = getSpinBoxValMin(i);
            param->setValMin(mEdits.keep(min, param->getValMin(), quint8(min->value())));
            param->setEdgeMode(getCheckBoxSingleEdge(i)->isChecked() ? 0 : 1);
            if (mGeneration != 0) {
                QSpinBox *boost = getSpinBoxBoost(i);
                QSpinBox *max = getSpinBoxMax(i);
                param->setBoost(mEdits.keep(boost, param->getBoost(), quint8(boost->value())));
                param->setValMax(mEdits.keep(max, param->getValMax(), quint8(max->value())));
                param->setCancelSoftDim(getCheckBoxcancelSotDim(i)->isChecked() ? 1 : 0);
                param->setStartAtMin(getCheckBoxStartAtMin(i)->isChecked() ? 1 : 0);
            }
        }
    }
    if (mVoiceForm)
        mVoiceForm->accept();
    accept();
}

bool dim_form::mayClose()
{
    if (mUpgradeState == kUpgradeIdle)
        return true;
    const auto answer = ParamFormPrompts::current().ask(
        this, QLatin1String(kBoxTitle), tr("Do you really wish to stop upgrade ? Module will remain on loader mode."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    if (mCom)
        mCom->abortSubTask();
    return true;
}

void dim_form::on_buttonBox_rejected()
{
    // the question comes first, so No leaves the voice tab as it was
    if (!mayClose())
        return;
    if (mVoiceForm)
        mVoiceForm->reject();
    QDialog::reject();
}

void dim_form::reject()
{
    if (mayClose())
        QDialog::reject();
}

void dim_form::showError(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    ParamFormPrompts::current().information(nullptr, QGuiApplication::applicationDisplayName(), tr("Error"));
}

// ---- read at opening: version, then operating times ----

void dim_form::startRead()
{
    mTaskIndex = kReadStart;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void dim_form::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!mCom) {
        qDebug() << "No commnication port open";
        return;
    }
    switch (status) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        switch (mTaskIndex) {
        case kReadStart: {
            mReadConnections << connect(mCom, &MyTreatComPc::newFrameReceived, this, &dim_form::cb_formTreatFrame)
                             << connect(mCom, &MyTreatComPc::endofSubTask, this, &dim_form::cb_formTaskManager)
                             << connect(mCom, &MyTreatComPc::errorSendFrame, this, &dim_form::cb_formSendError);
            // no upgrade may start while the module is being asked
            ui->pushButtonUpdate->setEnabled(false);
            mTaskIndex = kReadVersion;
            MyFrameDec sent;
            const MyTreatComPc::ComError error = mCom->sendFrameToModule(
                E::COREADLOCALADR, mModule, QByteArray(), mCom->getRetryDefault().expecting(E::COHELLO), sent, 4);
            mOwnFrames.sent(sent);
            if (error != MyTreatComPc::NoError)
                cb_formEndOfTask(MyTreatComPc::TaskError);
            break;
        }
        case kReadVersion:
            if (majorOf(mModule->getVersion()) == 0) {
                // a module in its loader counts no operating time
                cb_formEndOfTask(MyTreatComPc::TaskOk);
                break;
            }
            mTaskIndex = kReadTimes;
            if (!mCom->isConnected()) {
                cb_formEndOfTask(MyTreatComPc::TaskError);
                break;
            }
            askTimeOutput();
            break;
        case kReadTimes:
        case kReadIdle:
            cb_formEndOfTask(MyTreatComPc::TaskOk);
            break;
        default:
            qDebug() << "unexpected updateTaskIndex:" << mTaskIndex;
            cb_formEndOfTask(MyTreatComPc::TaskOk);
            break;
        }
        break;
    case MyTreatComPc::TaskTimeout:
        qDebug() << "pcActiveTaskManager task time out at taskindex: " << mTaskIndex;
        cb_formEndOfTask(MyTreatComPc::TaskTimeout);
        break;
    default:
        showError(status);
        cb_formEndOfTask(status);
        break;
    }
}

void dim_form::askTimeOutput()
{
    // the engine's request, numbered by the send it makes, if it makes one
    MyFrameDec request;
    mCom->askTimeOutput(mModule, &request);
    mOwnFrames.sent(request);
}

void dim_form::cb_formSendError(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!mOwnFrames.takes(error, frame))
        return;
    // a retry that could not be written: the engine waits on and sends again;
    // a request not sent has no retry to come, whatever the engine awaits
    if (error != MyTreatComPc::ErrorTaskNotSent && mCom->isWaiting())
        return;
    // the module never answered: the engine gives up without ending a task
    qDebug() << "dim_form read ended by a send error" << error << "at taskindex:" << mTaskIndex;
    cb_formEndOfTask(MyTreatComPc::TaskTimeout);
}

void dim_form::cb_formTreatFrame(MyFrameDec frame)
{
    if (frame.getCommand() == E::CONACK) {
        qDebug() << "NACK received, drop this frame";
        return;
    }
    switch (mTaskIndex) {
    case kReadVersion:
        if (frame.getCommand() == E::COHELLO) {
            readVersionAnswer(frame.getData());
            cb_formTaskManager(MyTreatComPc::TaskOk);
        } else {
            cb_formTaskManager(MyTreatComPc::TaskError);
        }
        break;
    case kReadTimes:
        if (frame.getCommand() == E::COTIMEOUTPUT) {
            readOperatingTimes(frame.getData());
            cb_formTaskManager(MyTreatComPc::TaskOk);
        } else {
            cb_formTaskManager(MyTreatComPc::TaskError);
        }
        break;
    case kReadIdle:
        cb_formTaskManager(MyTreatComPc::TaskOk);
        break;
    default:
        qDebug() << "Warning no treatment expected here";
        break;
    }
}

void dim_form::readVersionAnswer(const QByteArray &data)
{
    const QString changed = OutputModuleFrame::applyHelloVersion("dim_form", mModule, data);
    if (!changed.isEmpty())
        ui->labelVersionValue->setText(changed);
}

void dim_form::readOperatingTimes(const QByteArray &data)
{
    bool complete = true;
    const QList<quint32> minutes = OutputModuleFrame::decodeOperatingTimes(data, kDimformChannels, &complete);
    for (int i = 0; i < minutes.size(); ++i)
        getLabelDuree(i)->setText(OutputModuleFrame::operatingTimeText("dim_form", minutes.at(i)));
}

void dim_form::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskOk)
        displayStm32Version();
    mTaskIndex = kReadIdle;
    for (const QMetaObject::Connection &c : qAsConst(mReadConnections))
        disconnect(c);
    mReadConnections.clear();
    ui->pushButtonUpdate->setEnabled(mCom && mCom->isConnected());
}

void dim_form::displayStm32Version()
{
    const QVersionNumber newest = MyStm32Firmware(QIniSettings::getFirmwarePath()).getFirmwareVersion(mModule);
    const int newestMajor = majorOf(newest);
    if (!mModule->isStm32Updatable()) {
        ui->pushButtonUpdate->hide();
        ui->labelStmVersion->hide();
        ui->labelVersionValue->setText(mModule->getVersionInString());
        return;
    }
    ui->pushButtonUpdate->show();
    ui->labelStmVersion->show();
    ui->pushButtonUpdate->setText(tr("Upgrade to version") + QStringLiteral(": ") + QString::number(newestMajor));
    const QVersionNumber stored = mModule->getVersion();
    if (majorOf(stored) == 0) {
        ui->labelStmVersion->setText(QStringLiteral("<font color = 'red'>") + tr("Loader mode (no firmware)")
                                     + QStringLiteral("</font>"));
    } else if (stored < QVersionNumber(newestMajor)) {
        ui->labelStmVersion->setText(QStringLiteral("<font color = 'red'>") + tr("Old version")
                                     + QStringLiteral("</font>"));
    } else {
        ui->labelStmVersion->setText(QStringLiteral("<font color = 'blue'>") + tr("Up-to-date")
                                     + QStringLiteral("</font>"));
        ui->pushButtonUpdate->hide();
    }
}

// ---- firmware upgrade ----

void dim_form::on_pushButtonUpdate_clicked()
{
    if (mTaskIndex != kReadIdle || mUpgradeState != kUpgradeIdle)
        return;
    mUpgradeState = kUpgradeRequested;
    cb_stm32UpdateTaskManager(MyTreatComPc::TaskWip);
}

void dim_form::startTransfer()
{
    QFile file(mFirmwarePath);
    if (mFirmwarePath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "Error: couldn't open:" << mFirmwarePath;
        mUpgradeState = kUpgradeIdle;
        ParamFormPrompts::current().warning(this, QLatin1String(kBoxTitle),
                                            tr("No firmware file of this module can be read."));
        return;
    }
    const QByteArray image = file.readAll();
    file.close();
    if (image.isEmpty()) {
        mUpgradeState = kUpgradeIdle;
        ParamFormPrompts::current().warning(this, QLatin1String(kBoxTitle),
                                            tr("The firmware file %1 is empty.").arg(mFirmwarePath));
        return;
    }
    mUpgradeState = kUpgradeRunning;
    mStatusBar->insertWidget(1, mProgressBar, 2);
    mStatusBar->insertWidget(2, mStopButton, 1);
    mProgressBar->show();
    mStopButton->show();
    mStatusBar->show();
    mStatusLabel->setText(tr("Upgrading O.S."));
    mTransferConnections
        << connect(mCom, &MyTreatComPc::endofSubTask, this, &dim_form::cb_stm32UpdateTaskManager)
        << connect(mCom, &MyTreatComPc::subtask_upDateProcent, mProgressBar, &QProgressBar::setValue)
        << connect(mCom, &MyTreatComPc::taskIndexDescription, mStatusLabel, &QLabel::setText);
    const MyTreatComPc::ComError result = mCom->subTask_sendArmOSFile(mModule, image);
    // a refused transfer reports no end of its own
    if (result != MyTreatComPc::NoError && mUpgradeState == kUpgradeRunning
        && mCom->getCurrentSubTask() == MyTreatComPc::SubTaskNone) {
        qDebug() << "Firmware transfer refused:" << result;
        stm32UpdateEndOfTask(MyTreatComPc::TaskError);
    }
}

void dim_form::cb_stm32UpdateTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!mCom) {
        qDebug() << "No communication port open";
        return;
    }
    switch (status) {
    case MyTreatComPc::TaskOk:
    case MyTreatComPc::TaskWip:
        switch (mUpgradeState) {
        case kUpgradeRequested:
            startTransfer();
            break;
        case kUpgradeRunning:
            stm32UpdateEndOfTask(status);
            ui->labelVersionValue->setText(mModule->getVersionInString());
            startRead();
            break;
        default:
            stm32UpdateEndOfTask(status);
            break;
        }
        break;
    case MyTreatComPc::TaskTimeout:
    case MyTreatComPc::TaskAborted:
        qDebug() << "pcActiveTaskManager task time out at taskindex:" << mTaskIndex;
        stm32UpdateEndOfTask(status);
        break;
    default:
        showError(status);
        stm32UpdateEndOfTask(status);
        break;
    }
}

void dim_form::stm32UpdateEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    qDebug() << "stm32UpdateEndOfTask with status" << statusName(status);
    mStatusBar->removeWidget(mProgressBar);
    mStatusBar->removeWidget(mStopButton);
    mProgressBar->setValue(0);
    mStatusLabel->setText(status == MyTreatComPc::TaskOk ? tr("Version upgraded successfully.")
                                                         : tr("Error while upgrading version."));
    mUpgradeState = kUpgradeIdle;
    for (const QMetaObject::Connection &c : qAsConst(mTransferConnections))
        disconnect(c);
    mTransferConnections.clear();
}

void dim_form::cb_stopSendOsButton(bool checked)
{
    Q_UNUSED(checked)
    if (mCom)
        mCom->abortSubTask();
}
