#include "dmxtestdialog.h"
#include "ui_dmxtestdialog.h"

#include <QDebug>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

#include "IoObj/qdmxio.h"
#include "ModuleObj/qbasemodule.h"
#include "dmxtestchannelsmodel.h"
#include "dmxtestchannelsmodeldelegate.h"
#include "dmxtestframes.h"
#include "paramformprompts.h"

namespace F = DmxTestFrames;
using E = MyFrameDecEnum;

namespace {
constexpr int kDmxTestSendDelayMs = 200;
constexpr int kDmxTestWheelSize = 192;
} // namespace

DmxTestDialog::DmxTestDialog(QDmxIo *output, MyTreatComPc *com, QWidget *parent)
    : QDialog(parent), ui(new Ui::DmxTestDialog), m_output(output), m_com(com),
      m_random(QRandomGenerator::securelySeeded())
{
    if (!m_output) {
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    m_sendTimer.setSingleShot(true);
    connect(&m_sendTimer, &QTimer::timeout, this, &DmxTestDialog::pendingDmxTestTaskManager);
    ui->setupUi(this);
    ui->gbChannels->hide();
    ui->gbColor->hide();
    ui->editName->setText(m_output->getName());
    ui->editAddress->setText(QString::number(m_output->getBaseAddress()));
    m_step = 0;
    dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskWip);
}

DmxTestDialog::~DmxTestDialog()
{
    disconnectTask();
    delete ui;
}

// --- test controls ---

void DmxTestDialog::prepareUi()
{
    switch (m_output->getDmxLayout()) {
    case MyOvEnum::DMX_IO_RGB:
    case MyOvEnum::DMX_IO_RGBI:
    case MyOvEnum::DMX_IO_RGBW:
    case MyOvEnum::DMX_IO_RGBWI:
        prepareUiRgbOutputs();
        connectRgbOutputs();
        updateCurrentColor();
        break;
    case MyOvEnum::DMX_IO_CHANNEL:
    case MyOvEnum::DMX_IO_OTHER:
        prepareUiChannels();
        connectChannels();
        break;
    default:
        break;
    }
}

void DmxTestDialog::prepareUiRgbOutputs()
{
    ui->gbChannels->hide();
    ui->gbColor->show();
    ui->frameColorPicker->setPixmap(QPixmap(QStringLiteral(":/Images/colorWheel"))
                                        .scaled(kDmxTestWheelSize, kDmxTestWheelSize, Qt::KeepAspectRatio,
                                                Qt::SmoothTransformation));
    setSliderRange(ui->sliderRed, QDmxIo::DMX_CH_RED);
    setSliderRange(ui->sliderGreen, QDmxIo::DMX_CH_GREEN);
    setSliderRange(ui->sliderBlue, QDmxIo::DMX_CH_BLUE);
    const auto showRow = [](bool on, std::initializer_list<QWidget *> row) {
        for (QWidget *w : row)
            w->setVisible(on);
    };
    const int layout = m_output->getDmxLayout();
    switch (layout) {
    case MyOvEnum::DMX_IO_RGB:
    case MyOvEnum::DMX_IO_RGBI:
    case MyOvEnum::DMX_IO_RGBW:
    case MyOvEnum::DMX_IO_RGBWI:
        showRow(layout == MyOvEnum::DMX_IO_RGBW || layout == MyOvEnum::DMX_IO_RGBWI,
                {ui->labelWhite, ui->labelWhiteValue, ui->sliderWhite});
        showRow(layout == MyOvEnum::DMX_IO_RGBI || layout == MyOvEnum::DMX_IO_RGBWI,
                {ui->labelIntensityWhite, ui->lblIntensityValue, ui->sliderIntensity});
        break;
    default:
        qWarning() << "DMX type not treated here" << layout;
        break;
    }
}

void DmxTestDialog::connectRgbOutputs()
{
    ui->frameColorPicker->installEventFilter(this);
    for (QSlider *slider : {ui->sliderRed, ui->sliderGreen, ui->sliderBlue})
        connect(slider, &QSlider::valueChanged, this, &DmxTestDialog::changeColorChannel);
    const int n = m_output->getNumberOfActiveChannel();
    const int layout = m_output->getDmxLayout();
    if ((n == 4 && layout == MyOvEnum::DMX_IO_RGBI) || n == 5)
        connect(ui->sliderIntensity, &QSlider::valueChanged, this, &DmxTestDialog::changeColorChannel);
    if ((n == 4 && layout == MyOvEnum::DMX_IO_RGBW) || n == 5)
        connect(ui->sliderWhite, &QSlider::valueChanged, this, &DmxTestDialog::changeColorChannel);
}

void DmxTestDialog::prepareUiChannels()
{
    ui->gbChannels->show();
    ui->gbColor->hide();
    m_channelsModel = new DmxTestChannelsModel(m_output, this);
    m_channelsDelegate = new DmxTestChannelsModelDelegate(this);
    ui->viewChannels->setModel(m_channelsModel);
    ui->viewChannels->setItemDelegate(m_channelsDelegate);
    openChannelEditors();
}

void DmxTestDialog::openChannelEditors()
{
    for (int row = 0; row < m_channelsModel->rowCount(); ++row)
        for (int column = 0; column < 3; ++column)
            ui->viewChannels->openPersistentEditor(m_channelsModel->index(row, column));
}

void DmxTestDialog::connectChannels()
{
    connect(m_channelsDelegate, &DmxTestChannelsModelDelegate::channelValueChanged, this,
            &DmxTestDialog::changeColorChannel);
}

QColor DmxTestDialog::getCurrentColor() const
{
    return QColor(ui->sliderRed->value(), ui->sliderGreen->value(), ui->sliderBlue->value());
}

void DmxTestDialog::setRgbSliders(const QColor &color)
{
    ui->sliderRed->setValue(color.red());
    ui->sliderGreen->setValue(color.green());
    ui->sliderBlue->setValue(color.blue());
}

void DmxTestDialog::updateCurrentColor()
{
    const QColor c = getCurrentColor();
    ui->lblCurrentColor->setStyleSheet(
        QStringLiteral("background-color: rgb(%1,%2,%3);").arg(c.red()).arg(c.green()).arg(c.blue()));
}

int DmxTestDialog::getChannelIndexOfType(int type) const
{
    for (int i = 0; i < m_output->getNumberOfActiveChannel(); ++i)
        if (m_output->getChannelType(i) == type)
            return i;
    return -1;
}

void DmxTestDialog::setSliderRange(QSlider *slider, int type)
{
    const int i = getChannelIndexOfType(type);
    if (i < 0)
        return;
    slider->setRange(m_output->getChannelMin(i), m_output->getChannelMax(i));
}

QSlider *DmxTestDialog::sliderOf(int target) const
{
    switch (target) {
    case F::Red:
        return ui->sliderRed;
    case F::Green:
        return ui->sliderGreen;
    case F::Blue:
        return ui->sliderBlue;
    case F::White:
        return ui->sliderWhite;
    case F::Intensity:
        return ui->sliderIntensity;
    default:
        return nullptr;
    }
}

void DmxTestDialog::showSliderValue(QSlider *slider)
{
    const QString text = QString::number(slider->value());
    if (slider == ui->sliderRed)
        ui->lblRedValue->setText(text);
    else if (slider == ui->sliderGreen)
        ui->lblGreenValue->setText(text);
    else if (slider == ui->sliderBlue)
        ui->lblBlueValue->setText(text);
    else if (slider == ui->sliderWhite)
        ui->labelWhiteValue->setText(text);
    else if (slider == ui->sliderIntensity)
        ui->lblIntensityValue->setText(text);
}

void DmxTestDialog::changeColorChannel(int)
{
    if (auto *slider = qobject_cast<QSlider *>(sender())) {
        showSliderValue(slider);
        if (slider == ui->sliderRed || slider == ui->sliderGreen || slider == ui->sliderBlue)
            updateCurrentColor();
    }
    // changes are gathered: one write of the last values once the user pauses
    m_sendTimer.start(kDmxTestSendDelayMs);
}

bool DmxTestDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (!ui || watched != ui->frameColorPicker || event->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = ui->frameColorPicker->mapFromGlobal(mouse->globalPos());
    const QImage image = ui->frameColorPicker->pixmap(Qt::ReturnByValue).toImage();
    const QColor picked = image.valid(at) ? QColor(image.pixel(at)) : QColor(Qt::black);
    if (picked.red() == 0 && picked.green() == 0 && picked.blue() == 0)
        return true;
    setRgbSliders(picked);
    changeColorChannel(0);
    return true;
}

QList<unsigned char> DmxTestDialog::getChannels() const
{
    const QColor c = getCurrentColor();
    const unsigned char r = c.red(), g = c.green(), b = c.blue();
    const unsigned char w = ui->sliderWhite->value(), i = ui->sliderIntensity->value();
    switch (m_output->getDmxLayout()) {
    case MyOvEnum::DMX_IO_RGB:
        return {r, g, b};
    case MyOvEnum::DMX_IO_RGBI:
        return {r, g, b, i};
    case MyOvEnum::DMX_IO_RGBW:
        return {r, g, b, w};
    case MyOvEnum::DMX_IO_RGBWI:
        return {r, g, b, w, i};
    case MyOvEnum::DMX_IO_CHANNEL:
    case MyOvEnum::DMX_IO_OTHER: {
        QList<unsigned char> values;
        for (int ch = 0; m_channelsModel && ch < m_channelsModel->rowCount(); ++ch)
            values.append(quint8(m_channelsModel->getChannelValue(quint8(ch))));
        return values;
    }
    case MyOvEnum::DMX_IO_UNDEFINED:
        qWarning() << "Dmx type unknow";
        return {};
    }
    return {};
}

// --- the module's answers ---

bool DmxTestDialog::readColorOptions(const QByteArray &data) const
{
    return F::configMatches(moduleKind(), *m_output, data);
}

void DmxTestDialog::setChannels(const QByteArray &data)
{
    QBaseModule *module = m_output->getParentModule();
    if (!module)
        return;
    const int kind = module->getModuleType();
    const QList<F::Value> values = F::decodeValues(kind, *m_output, data);
    if (kind == F::KindOkyb02) {
        // values the module reports are shown, not sent back
        for (const F::Value &v : values) {
            if (QSlider *slider = sliderOf(v.target)) {
                const QSignalBlocker blocker(slider);
                slider->setValue(v.value);
                showSliderValue(slider);
            }
        }
        if (!values.isEmpty())
            updateCurrentColor();
        return;
    }
    bool channels = false;
    for (const F::Value &v : values) {
        if (QSlider *slider = sliderOf(v.target)) {
            slider->setValue(v.value);
        } else if (m_channelsModel) {
            m_channelsModel->setChannelValue(quint8(v.channel), v.value);
            channels = true;
        }
    }
    const int layout = m_output->getDmxLayout();
    if (m_channelsModel && (channels || layout == MyOvEnum::DMX_IO_CHANNEL || layout == MyOvEnum::DMX_IO_OTHER)
        && m_channelsModel->rowCount() > 0)
        emit m_channelsModel->dataChanged(m_channelsModel->index(0, 0),
                                          m_channelsModel->index(m_channelsModel->rowCount() - 1, 2));
}

// --- tasks ---

int DmxTestDialog::moduleKind() const
{
    return m_output->getTypeModuleOfParent();
}

quint8 DmxTestDialog::randomByte()
{
    return quint8(m_random.generate() & 0xFF);
}

bool DmxTestDialog::engineReady() const
{
    return m_com && m_com->isConnected();
}

void DmxTestDialog::setStatus(const QString &text)
{
    ui->lblStatus->setText(text);
}

void DmxTestDialog::connectTask(Task task)
{
    disconnectTask();
    m_task = task;
    switch (task) {
    case SynchronizeTask:
        m_taskConnections << connect(m_com, &MyTreatComPc::endofSubTask, this,
                                     &DmxTestDialog::dmxTestTaskManagerSynchronizeColors)
                          << connect(m_com, &MyTreatComPc::newFrameReceived, this,
                                     &DmxTestDialog::dmxTestTreatFrameSynchronizeColors);
        break;
    case SendTask:
        m_taskConnections << connect(m_com, &MyTreatComPc::endofSubTask, this,
                                     &DmxTestDialog::dmxTestTaskManagerSendColors)
                          << connect(m_com, &MyTreatComPc::newFrameReceived, this,
                                     &DmxTestDialog::dmxTestTreatFrameSendColors);
        break;
    case GetTask:
        m_taskConnections << connect(m_com, &MyTreatComPc::endofSubTask, this,
                                     &DmxTestDialog::dmxTestTaskManagerGetColors)
                          << connect(m_com, &MyTreatComPc::newFrameReceived, this,
                                     &DmxTestDialog::dmxTestTreatFrameGetColors);
        break;
    case NoTask:
        return;
    }
    // a frame the engine gives up after its retries ends the task; a frame
    // it could not write is told by the step that sent it
    m_taskConnections << connect(m_com, &MyTreatComPc::errorSendFrame, this,
                                 [this](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                                     if (error != MyTreatComPc::ErrorTaskComFail && m_ownFrames.takes(error, frame))
                                         taskNotAnswered();
                                 })
                      // another sender's frame given up is none of the test's
                      << connect(m_com, &MyTreatComPc::timeoutOccurs, this, [this](const MyFrameDec &frame) {
                             if (m_ownFrames.isOwn(frame))
                                 taskNotAnswered();
                         });
}

void DmxTestDialog::disconnectTask()
{
    for (const QMetaObject::Connection &c : qAsConst(m_taskConnections))
        disconnect(c);
    m_taskConnections.clear();
    m_task = NoTask;
}

void DmxTestDialog::taskNotAnswered()
{
    if (m_task == NoTask)
        return;
    setStatus(tr("The module did not answer."));
    endTask(MyTreatComPc::TaskTimeout);
}

bool DmxTestDialog::handleMyTreatComPcError(const MyTreatComPc::returnOfTaskStatus &status)
{
    if (status == MyTreatComPc::TaskOk || status == MyTreatComPc::TaskWip)
        return false;
    if (status == MyTreatComPc::TaskTimeout)
        qDebug() << "Communication error. No reply from Master.";
    m_step = 5;
    return true;
}

bool DmxTestDialog::send(const QByteArray &data, const MyTreatComPc::retryParams &retry)
{
    MyFrameDec sent;
    const MyTreatComPc::ComError error =
        m_com->sendFrameToModule(E::CODMX, m_output->getParentModule(), data, retry, sent);
    m_ownFrames.sent(sent);
    return error == MyTreatComPc::NoError;
}

bool DmxTestDialog::checkModuleConnection()
{
    setStatus(tr("Checking module connection..."));
    MyFrameDec sent;
    const MyTreatComPc::ComError error =
        m_com->sendFrameToModule(E::COREADLOCALADR, m_output->getParentModule(), QByteArray(),
                                 m_com->getRetryDefault().expecting(E::COHELLO), sent);
    m_ownFrames.sent(sent);
    if (error == MyTreatComPc::NoError)
        return true;
    setStatus(tr("Can't discover the module"));
    m_step = 5;
    return false;
}

bool DmxTestDialog::readModuleValues()
{
    setStatus(tr("Reading module values..."));
    const bool second = moduleKind() == F::KindOkyb02;
    const quint8 answer = second ? F::Kyb02ConfigAnswer : F::WriteConfig;
    if (send(F::readConfig(moduleKind(), m_output->getIoIndex(), randomByte()),
             m_com->getRetryLong().expecting(E::CODMX, 0, answer)))
        return true;
    setStatus(tr("Cannot read module values"));
    endTaskSynchronizeColors(MyTreatComPc::TaskError);
    return false;
}

bool DmxTestDialog::copyModuleValues()
{
    setStatus(tr("Copying module values..."));
    m_copying = true;
    if (send(F::writeConfig(*m_output), m_com->getRetryDefault().expecting(E::COACKN)))
        return true;
    m_copying = false;
    setStatus(tr("Cannot copy module values"));
    endTaskSynchronizeColors(MyTreatComPc::TaskError);
    return false;
}

bool DmxTestDialog::retrieveChannelValues()
{
    setStatus(tr("Retrieving channel values from module..."));
    QBaseModule *module = m_output->getParentModule();
    if (!module)
        return false;
    MyTreatComPc::retryParams retry = m_com->getRetryDefault().expecting(E::CODMX, 0, F::ValuesAnswer);
    const int kind = int(module->getModuleType()) == F::KindOkyb02 ? F::KindOkyb02 : F::KindOkyb01;
    if (kind == F::KindOkyb02)
        retry.expectedAnswers.append(MyTreatComPc::ExpectedAnswer{E::CODMX, 0, F::Kyb02ValuesAnswer});
    if (send(F::readValues(kind, m_output->getIoIndex()), retry))
        return true;
    setStatus(tr("Cannot retrieve channel values from module."));
    endTask(MyTreatComPc::TaskError);
    return false;
}

bool DmxTestDialog::sendChannelValues()
{
    setStatus(tr("Sending channel values to module..."));
    if (send(F::writeValues(moduleKind(), m_output->getIoIndex(), randomByte(), m_output->getNumberOfActiveChannel(),
                            getChannels()),
             m_com->getRetryDefault().expecting(E::COACKN)))
        return true;
    setStatus(tr("Cannot send channel values to module"));
    endTaskSendColors(MyTreatComPc::TaskError);
    return false;
}

void DmxTestDialog::endTask(MyTreatComPc::returnOfTaskStatus status)
{
    switch (m_task) {
    case SynchronizeTask:
        endTaskSynchronizeColors(status);
        break;
    case SendTask:
        endTaskSendColors(status);
        break;
    case GetTask:
        endTaskGetColors(status);
        break;
    case NoTask:
        finishTask(status);
        break;
    }
}

void DmxTestDialog::endTaskSynchronizeColors(MyTreatComPc::returnOfTaskStatus status)
{
    m_copying = false;
    disconnectTask();
    finishTask(status);
}

void DmxTestDialog::endTaskGetColors(MyTreatComPc::returnOfTaskStatus status)
{
    disconnectTask();
    finishTask(status);
}

void DmxTestDialog::endTaskSendColors(MyTreatComPc::returnOfTaskStatus status)
{
    disconnectTask();
    finishTask(status);
}

void DmxTestDialog::finishTask(MyTreatComPc::returnOfTaskStatus status)
{
    m_step = 5;
    if (status == MyTreatComPc::TaskOk)
        setStatus(tr("Ready"));
}

bool DmxTestDialog::taskMayGoOn(MyTreatComPc::returnOfTaskStatus status)
{
    if (!engineReady()) {
        endTask(MyTreatComPc::TaskAborted);
        return false;
    }
    if (handleMyTreatComPcError(status)) {
        endTask(MyTreatComPc::TaskError);
        return false;
    }
    return true;
}

void DmxTestDialog::beginTask(Task task, int stepAfterCheck)
{
    connectTask(task);
    if (checkModuleConnection())
        m_step = stepAfterCheck;
    else
        endTask(MyTreatComPc::TaskError);
}

// The module has answered the connection check when its hello comes back.
bool DmxTestDialog::helloAnswered(const MyFrameDec &frame)
{
    if (!frame.isValid() || frame.getCommand() != E::COHELLO) {
        setStatus(tr("Can't discover the module"));
        endTask(MyTreatComPc::TaskError);
        return false;
    }
    setStatus(tr("Module connected"));
    return true;
}

void DmxTestDialog::dmxTestTaskManagerSynchronizeColors(MyTreatComPc::returnOfTaskStatus status)
{
    if (!taskMayGoOn(status))
        return;
    switch (m_step) {
    case 0:
        beginTask(SynchronizeTask, 1);
        break;
    case 1:
        if (readModuleValues())
            m_step = 2;
        break;
    case 2:
        copyModuleValues();
        break;
    case 3:
        retrieveChannelValues();
        break;
    case 5:
        endTaskSynchronizeColors(MyTreatComPc::TaskOk);
        break;
    default:
        qDebug() << "Unknown task step";
        endTaskSynchronizeColors(MyTreatComPc::TaskError);
        break;
    }
}

void DmxTestDialog::dmxTestTreatFrameSynchronizeColors(MyFrameDec frame)
{
    switch (m_step) {
    case 1:
        if (helloAnswered(frame))
            dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskWip);
        break;
    case 2: {
        if (!frame.isValid()) {
            endTaskSynchronizeColors(MyTreatComPc::TaskError);
            return;
        }
        const QByteArray &data = frame.getData();
        if (m_copying) {
            // the module took the installation's configuration: the test
            // can only go on once the application reached the master
            if (frame.getCommand() == E::COACKN) {
                endTaskSynchronizeColors(MyTreatComPc::TaskWarning);
                setStatus(tr("Module values copied"));
            } else if (frame.getCommand() == E::CONACK) {
                endTaskSynchronizeColors(MyTreatComPc::TaskError);
                setStatus(tr("Cannot copy module values"));
            }
            return;
        }
        const bool refused = frame.getCommand() == E::CONACK;
        if (refused && (data.isEmpty() || quint8(data.at(0)) == E::ERRMAXIMUM)) {
            ParamFormPrompts::current().critical(
                nullptr, tr("Synchronization needed"),
                tr("This slave does not seem to be configured in the module. Please, send the OIF file first to "
                   "the master to be able to test this DMX slave."));
            endTaskSynchronizeColors(MyTreatComPc::TaskAborted);
            reject();
            return;
        }
        if (!refused && frame.getCommand() != E::CODMX)
            return;
        if (!refused && !F::configComplete(moduleKind(), *m_output, data)) {
            // a record cut short tells nothing of the module's configuration
            m_com->keepWaiting();
            return;
        }
        if (readColorOptions(data)) {
            prepareUi();
            m_step = 3;
            dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskOk);
            return;
        }
        if (moduleKind() == F::KindOkyb02) {
            ParamFormPrompts::current().critical(
                nullptr, tr("Synchronization needed"),
                tr("This slave does not seem to be configured in the module. Please, send the OIF file first to "
                   "the master to be able to test this DMX slave."));
            endTaskSynchronizeColors(MyTreatComPc::TaskAborted);
            reject();
            return;
        }
        const QMessageBox::StandardButton choice = ParamFormPrompts::current().ask(
            nullptr, tr("Synchronization needed"),
            tr("The configuration in the module is different from the one you want to use for the test. Click on "
               "'%1' to synchronize the module with the new configuration.%2 After this operation you will still "
               "need to transfer the application to the master.")
                .arg(tr("OK"), QStringLiteral("\n")),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (choice != QMessageBox::Ok) {
            endTaskSynchronizeColors(MyTreatComPc::TaskAborted);
            reject();
            return;
        }
        dmxTestTaskManagerSynchronizeColors(MyTreatComPc::TaskWip);
        break;
    }
    case 3:
        setStatus(tr("Channel values from module found"));
        setChannels(frame.getData());
        endTaskSynchronizeColors(MyTreatComPc::TaskOk);
        break;
    case 5:
        endTaskSynchronizeColors(MyTreatComPc::TaskOk);
        m_step = 0;
        break;
    default:
        qDebug() << "SubTask index not handled " << m_step;
        break;
    }
}

void DmxTestDialog::pendingDmxTestTaskManager()
{
    m_step = 0;
    dmxTestTaskManagerSendColors(MyTreatComPc::TaskWip);
}

void DmxTestDialog::dmxTestTaskManagerSendColors(MyTreatComPc::returnOfTaskStatus status)
{
    runRequestTask(status, SendTask, 4, &DmxTestDialog::sendChannelValues, &DmxTestDialog::endTaskSendColors);
}

void DmxTestDialog::dmxTestTreatFrameSendColors(MyFrameDec frame)
{
    switch (m_step) {
    case 4:
        if (helloAnswered(frame))
            dmxTestTaskManagerSendColors(MyTreatComPc::TaskWip);
        break;
    case 5:
        if (frame.getCommand() != E::COACKN) {
            setStatus(tr("Cannot send channel values to module"));
            endTaskSendColors(MyTreatComPc::TaskError);
            return;
        }
        setStatus(tr("Channel values sent"));
        endTaskSendColors(MyTreatComPc::TaskOk);
        break;
    default:
        qDebug() << "SubTask index not handled " << m_step;
        break;
    }
}

void DmxTestDialog::dmxTestTaskManagerGetColors(MyTreatComPc::returnOfTaskStatus status)
{
    runRequestTask(status, GetTask, 3, &DmxTestDialog::retrieveChannelValues, &DmxTestDialog::endTaskGetColors);
}

void DmxTestDialog::runRequestTask(MyTreatComPc::returnOfTaskStatus status, Task task, int requestStep,
                                   bool (DmxTestDialog::*request)(),
                                   void (DmxTestDialog::*end)(MyTreatComPc::returnOfTaskStatus))
{
    if (!taskMayGoOn(status))
        return;
    if (m_step == 0) {
        beginTask(task, requestStep);
    } else if (m_step == requestStep) {
        if ((this->*request)())
            m_step = 5;
    } else if (m_step == 5) {
        (this->*end)(MyTreatComPc::TaskOk);
    } else {
        qDebug() << "Unknown task step";
        (this->*end)(MyTreatComPc::TaskError);
    }
}

void DmxTestDialog::dmxTestTreatFrameGetColors(MyFrameDec frame)
{
    switch (m_step) {
    case 3:
        if (helloAnswered(frame))
            dmxTestTaskManagerGetColors(MyTreatComPc::TaskWip);
        break;
    case 5:
        if (!frame.isValid()) {
            endTaskGetColors(MyTreatComPc::TaskOk);
        } else if (frame.getCommand() == E::CODMX) {
            setStatus(tr("Channel values from module found"));
            setChannels(frame.getData());
            endTaskGetColors(MyTreatComPc::TaskOk);
        }
        break;
    default:
        qDebug() << "SubTask index not handled " << m_step;
        break;
    }
}
