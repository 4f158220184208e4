/*
 * Lets the user read and write registers of a Modbus device through a module, as a state machine
 * over m_comState. A step starts when the state is set and cb_formTaskManager is queued, which
 * sends the frame for that state; answers arrive in cb_formTreatFrame, and failures go back
 * through cb_formErrorSendFrame to the task manager. The module configuration is cleared first,
 * requests follow one at a time under m_pending, and closing resets the module before the dialog
 * lets go of the engine. MyModbusTestFrames encodes the requests and decodes the answers.
 */
#include "mymodbustestdialog.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "mydocshelper.h"
#include "myframedecenum.h"
#include "mymodbusmodel.h"
#include "mymodbustestframes.h"
#include "ui_mymodbustestdialog.h"
#include "modbusluaprompts.h"
#include "widgets/mymodbuscomserialwidget.h"
#include "widgets/mymodbuscomtcpwidget.h"

namespace {
using Status = MyTreatComPc::returnOfTaskStatus;
using E = MyFrameDecEnum;

MyModbusComConfigItem serialDefaults()
{
    MyModbusComConfigItem config;
    config.setSerialConfig(MyModbusSlaveSerialConfigItem());
    return config;
}

template <typename Enum>
QString keyOf(Enum value)
{
    return QString::fromLatin1(QMetaEnum::fromType<Enum>().valueToKey(int(value)));
}
} // namespace

MyModbusTestDialog::MyModbusTestDialog(QWidget *parent, MyTreatComPc *com, QBaseModule *module,
                                       const MyModbusComConfigItem &comConfig, const quint16 &slaveId,
                                       UserPrompts *prompts)
    : QDialog(parent)
    , m_ui(new Ui::MyModbusTestDialog)
    , m_module(module)
    , m_com(com)
    , m_comConfig(comConfig)
    , m_slaveId(slaveId)
    , m_prompts(modbusLuaPrompts(prompts))
{
    m_ui->setupUi(this);
    // The coil boxes are laid out in this grid, which cb_sbNbrItems_valueChanged fetches from the
    // frame, so it has to exist before the direct call below.
    new QGridLayout(m_ui->frameWriteCoils);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &MyModbusTestDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &MyModbusTestDialog::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, &MyModbusTestDialog::cb_buttonBox_helpRequested);
    connect(m_ui->pbRead, &QPushButton::clicked, this, &MyModbusTestDialog::cb_pbRead_clicked);
    connect(m_ui->pbWrite, &QPushButton::clicked, this, &MyModbusTestDialog::cb_pbWrite_clicked);

    cb_sbNbrItems_valueChanged(m_ui->sbNbrItems->value());
    connect(m_ui->sbNbrItems, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &MyModbusTestDialog::cb_sbNbrItems_valueChanged);
    m_ui->radWrite16bit->setChecked(true);
    m_ui->sbNbrItems->setValue(1);
    connect(m_ui->radWrite16bit, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWrite16bit_toggled);
    connect(m_ui->radWrite32bit, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWrite32bit_toggled);
    connect(m_ui->radWriteFloat, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWriteFloat_toggled);
    connect(m_ui->radWriteRaw, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radWriteRaw_toggled);
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MyModbusTestDialog::cb_tabWidget_currentChanged);

    for (auto type : {MyModbusRegItem::RegTypeHolding, MyModbusRegItem::RegTypeInput, MyModbusRegItem::RegTypeCoil,
                      MyModbusRegItem::RegTypeDiscreteInput})
        m_ui->cbRegType->addItem(QIcon(), MyModbusRegItem::getRegisterTypeText(type), int(type));
    // Nothing is selected until the slot is connected, so the choice of the holding registers
    // further down counts as a change and sets up the pages.
    m_ui->cbRegType->setCurrentIndex(-1);
    connect(m_ui->cbRegType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MyModbusTestDialog::cb_cbRegType_currentIndexChanged);

    // The buttons only show the interface type: the user cannot switch it, but setChecked below
    // still fires toggled and so builds the settings widget.
    m_ui->radSerial->setEnabled(false);
    m_ui->radTcp->setEnabled(false);
    m_ui->lbModName->setText(QBaseModuleDefs::getModuleNameWithSerial(m_module->getSerial(), QVersionNumber()));
    connect(m_ui->radSerial, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radSerial_toggled);
    connect(m_ui->radTcp, &QRadioButton::toggled, this, &MyModbusTestDialog::cb_radTcp_toggled);

    if (m_com->isConnected()) {
        showConnected(QString());
        // The state is set before the task is queued, since the task manager looks at it when it
        // runs. It runs from the event loop, after the engine's signals below are connected.
        m_comState = ComAskClearCfg;
        queueTask(MyTreatComPc::TaskWip);
    } else {
        m_comState = ComNotReady;
        showDisconnected(QString());
    }
    connect(m_com, &MyTreatComPc::newFrameReceived, this, &MyModbusTestDialog::cb_formTreatFrame);
    connect(m_com, &MyTreatComPc::errorSendFrame, this, &MyModbusTestDialog::cb_formErrorSendFrame);
    connect(m_com, &MyTreatComPc::connectStateChanged, this, &MyModbusTestDialog::cb_com_connectStateChanged);

    // An interface without settings is tested on its serial line: TCP
    // cannot be tested through the module.
    if (m_comConfig.getConfigType() == MyModbusComConfigItem::ConfigTcp)
        m_ui->radTcp->setChecked(true);
    else
        m_ui->radSerial->setChecked(true);
    m_ui->addressLineEdit->setFocus();
    m_ui->cbRegType->setCurrentIndex(m_ui->cbRegType->findData(int(MyModbusRegItem::RegTypeHolding)));
    // Changing the page calls updateDataWidgets through currentChanged; if the page is already in
    // front no signal comes, so it is called directly.
    if (m_ui->tabWidget->currentWidget() != m_ui->tabRead)
        m_ui->tabWidget->setCurrentWidget(m_ui->tabRead);
    else
        updateDataWidgets();
    updateRequestButtons();
}

MyModbusTestDialog::~MyModbusTestDialog()
{
    if (m_waitBox)
        m_waitBox->deleteLater();
    delete m_ui;
}

// Lets the caller finish before the step starts. The step is chosen by the state at the time the
// call runs: if the link is lost in between, the state is ComNotReady and nothing is sent.
void MyModbusTestDialog::queueTask(Status status)
{
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, status));
}

void MyModbusTestDialog::queueEndOfTask()
{
    QMetaObject::invokeMethod(this, "cb_formEndOfTask", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskOk));
}

// Copies one of the engine's retry settings and replaces its time unit and retry count, leaving
// the engine's own untouched. The index must be 0 to 3: default, long, very long, none.
MyTreatComPc::retryParams MyModbusTestDialog::preset(int index, int timeUnit, quint8 retries) const
{
    const MyTreatComPc::retryParams presets[] = {m_com->getRetryDefault(), m_com->getRetryLong(),
                                                 m_com->getRetryVeryLong(), m_com->getRetryNone()};
    MyTreatComPc::retryParams params = presets[index];
    params.timeUnit = timeUnit;
    params.maxRetries = retries;
    return params;
}

quint8 MyModbusTestDialog::moduleTypeCode() const
{
    // The type sits in the top byte of the serial number: 0x12345678 gives 0x12.
    return quint8(m_module->getSerial() >> 24);
}

int MyModbusTestDialog::selectedType() const
{
    bool ok = false;
    const int type = m_ui->cbRegType->currentData().toInt(&ok);
    return ok ? type : 0;
}

QString MyModbusTestDialog::selectedLabel() const
{
    quint16 address = 0;
    MyModbusTestFrames::parseAddress(m_ui->addressLineEdit->text(), address);
    return MyModBusModel::getRegisterLabel(MyModbusRegItem::EnumModbusRegType(selectedType()), address);
}

void MyModbusTestDialog::send(int command, const QByteArray &payload, MyTreatComPc::retryParams params)
{
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_com->sendFrameToModule(command, m_module, payload, params, frame, 4);
    // The frame is noted before the error is handled, because cb_formErrorSendFrame ignores frames
    // not noted as sent by this dialog. An immediate failure thus takes the same path as one
    // signalled later.
    m_ownFrames.sent(frame);
    if (error != MyTreatComPc::NoError)
        cb_formErrorSendFrame(error, frame);
}

// Fills the payload with the module type, the request sub-code and the encoded request, taken from
// the form at this moment. False means the entries could not be encoded, and the payload must not
// be sent.
bool MyModbusTestDialog::buildRequest(bool write, QByteArray &payload)
{
    MyModbusTestFrames::Request request;
    request.slaveId = m_comWidget ? m_comWidget->getSlaveId() : quint8(m_slaveId);
    // the widget's settings at the moment of the request
    request.config = serialDefaults();
    if (m_comWidget)
        m_comWidget->saveComSettings(&request.config);
    request.registerType = selectedType();
    request.address = m_ui->addressLineEdit->text();
    request.nbrItems = m_ui->sbNbrItems->value();

    payload.clear();
    payload.append(char(moduleTypeCode()));
    payload.append(char(MyModbusTestFrames::SubCodeRequest));
    QDataStream stream(&payload, QIODevice::WriteOnly | QIODevice::Append);
    bool built = false;
    if (!write) {
        built = MyModbusTestFrames::buildReadRequest(stream, request);
    } else {
        MyModbusTestFrames::WriteValues values;
        values.mode = m_ui->radWrite16bit->isChecked()   ? MyModbusTestFrames::WriteMode::Int16
                      : m_ui->radWrite32bit->isChecked() ? MyModbusTestFrames::WriteMode::Int32
                      : m_ui->radWriteFloat->isChecked() ? MyModbusTestFrames::WriteMode::Float
                      : m_ui->radWriteRaw->isChecked()   ? MyModbusTestFrames::WriteMode::Raw
                                                         : MyModbusTestFrames::WriteMode::None;
        values.int16 = m_ui->le16bits->text();
        values.int32 = m_ui->le32bits->text();
        values.float32 = m_ui->leFloat32->text();
        values.raw = m_ui->leRaw16bits->text();
        for (int i = 0; coilCheckBox(i); ++i)
            values.coils << coilCheckBox(i)->isChecked();
        built = MyModbusTestFrames::buildWriteRequest(stream, request, values);
        // The item count in the request may differ after encoding, and the spin box then follows
        // it. That adds or removes coil boxes, so it happens after their ticks were read.
        if (request.nbrItems != m_ui->sbNbrItems->value())
            m_ui->sbNbrItems->setValue(request.nbrItems);
        m_itemsToConfirm = MyModbusTestFrames::itemsToConfirm(request);
    }
    quint16 address = 0;
    if (!built && !MyModbusTestFrames::parseAddress(request.address, address))
        m_ui->addressLineEdit->setFocus();
    return built;
}

// TaskOk and TaskWip carry out the step of the current state; any other status ends that step with
// an error. A step that cannot build or send its frame calls back into this method before it has
// returned, so flags are set before sending.
void MyModbusTestDialog::cb_formTaskManager(Status taskStatus)
{
    if (taskStatus != MyTreatComPc::TaskOk && taskStatus != MyTreatComPc::TaskWip) {
        // A timeout after a malformed answer is reported as the malformed answer, since the module
        // did reply. The flag is read here before it is cleared for the next request.
        const bool malformed = m_malformedAnswer && taskStatus == MyTreatComPc::TaskTimeout
                            && (m_comState == ComReadReg || m_comState == ComWriteReg);
        m_malformedAnswer = false;
        QString text = tr("Error...") + QStringLiteral(" (") + keyOf(m_comState) + QLatin1Char('-')
                       + keyOf(taskStatus) + QLatin1Char(')');
        // a step cut off by the lost link says so, not only that it failed
        if (!m_com->isConnected())
            text += QLatin1Char(' ') + tr("Brisalto is not connected to your installation.") + QLatin1Char(' ')
                    + m_linkMessage;
        showError(malformed ? malformedText() : text.trimmed());
        qDebug() << "Task error" << taskStatus;
        const bool resetting = m_comState == ComResetModule;
        // After a failed read or write the next request may follow at once. After a failed
        // clearing or reset the state is ComNotReady, from which a new connection starts with the
        // clearing again.
        m_comState = m_comState == ComIdle || m_comState == ComReadReg || m_comState == ComWriteReg ? ComIdle
                                                                                                   : ComNotReady;
        m_pending = false;
        if (resetting)
            m_resetDone = false;
        closeWaitBox();
        updateRequestButtons();
        return;
    }
    switch (m_comState) {
    case ComAskClearCfg: {
        showInfo(tr("Clearing the current configuration..."));
        MyTreatComPc::retryParams params = preset(0, 40, 1);
        params.expectedAnswers = {{E::COACKN, 0, 0}};
        // Set before sending: from here on the module may have lost its configuration, whatever
        // the answer, and closing without a link has to warn.
        m_clearSent = true;
        send(E::COSETDATA, MyModbusTestFrames::configControl(moduleTypeCode(), true), params);
        break;
    }
    case ComReadReg:
    case ComWriteReg: {
        const bool write = m_comState == ComWriteReg;
        showInfo((write ? tr("Writing the register %1...") : tr("Reading the register %1...")).arg(selectedLabel()));
        QByteArray payload;
        if (!buildRequest(write, payload)) {
            cb_formTaskManager(MyTreatComPc::TaskError);
            return;
        }
        m_malformedAnswer = false;
        MyTreatComPc::retryParams params = preset(2, 60, 2);
        // Data or a rejection ends the exchange. A plain acknowledgement is not listed:
        // cb_formTreatFrame shows it as progress and the request stays pending.
        params.expectedAnswers = {{E::CODATA, moduleTypeCode(), MyModbusTestFrames::SubCodeAnswer}, {E::CONACK, 0, 0}};
        // Set before send, because a send that fails at once comes back through the error path and
        // clears it. Set afterwards, it would keep the buttons disabled with no request running.
        m_pending = true;
        updateRequestButtons();
        send(write ? E::COSETDATA : E::COASKDATA, payload, params);
        break;
    }
    case ComResetModule: {
        MyTreatComPc::retryParams params = preset(0, 100, 1);
        params.expectedAnswers = {{E::COACKN, 0, 0}};
        send(E::COSETDATA, MyModbusTestFrames::configControl(moduleTypeCode(), false), params);
        break;
    }
    case ComNotReady:
    case ComIdle:
        break;
    }
}

void MyModbusTestDialog::cb_formErrorSendFrame(MyTreatComPc::ComError error, MyFrameDec frame)
{
    // Failures of frames this dialog did not send are left out; they must not end its current
    // step.
    if (!m_ownFrames.takes(error, frame))
        return;
    cb_formTaskManager(error == MyTreatComPc::ErrorTaskNoAnswer ? MyTreatComPc::TaskTimeout : MyTreatComPc::TaskError);
}

// Runs from the queue once a clearing or a reset was acknowledged, and refreshes the buttons,
// which the frame handler does not do for those steps.
void MyModbusTestDialog::cb_formEndOfTask(Status)
{
    m_comState = m_comState == ComIdle || m_comState == ComReadReg || m_comState == ComWriteReg ? ComIdle : ComNotReady;
    updateRequestButtons();
}

// Reads a frame by the state the dialog is in; in ComIdle and ComNotReady frames are ignored.
// After the answer to a read or write the state stays as it is: m_pending, not the state, tells
// that the request is over.
void MyModbusTestDialog::cb_formTreatFrame(MyFrameDec myFrame)
{
    const int command = myFrame.getCommand();
    switch (m_comState) {
    case ComAskClearCfg:
        if (command == E::COACKN) {
            showSuccess(tr("The configuration in %1 has been cleared.").arg(m_module->getModuleDescription(false, false)));
            m_comState = ComIdle;
            queueEndOfTask();
        }
        break;
    case ComReadReg:
    case ComWriteReg:
        if (command == E::COACKN) {
            showInfo(m_comState == ComReadReg ? tr("Command sent...") : tr("Register written..."));
        } else if (command == E::CONACK) {
            m_pending = false;
            // A first data byte of 0x9A is shown as (NACK-0x9a); the cast to quint8 keeps it from
            // being sign-extended.
            QString text = tr("The command was rejected...");
            if (!myFrame.getData().isEmpty())
                text += QStringLiteral(" (NACK-0x%1)").arg(quint8(myFrame.getData().at(0)), 0, 16);
            showError(text);
        } else if (command == E::CODATA) {
            treatAnswer(myFrame, m_comState == ComWriteReg);
        }
        updateRequestButtons();
        break;
    case ComResetModule:
        if (command == E::COACKN) {
            m_resetDone = true;
            m_clearSent = false;
            // With the box open, closing it lets moduleAskReset return m_resetDone, so the flag is
            // set first. Without a box the wait was cancelled, and the late acknowledgement is
            // just shown.
            if (m_waitBox) {
                closeWaitBox();
            } else {
                showSuccess(tr("The original configuration has been loaded."));
                m_comState = ComIdle;
                queueEndOfTask();
            }
        }
        break;
    case ComNotReady:
    case ComIdle:
        break;
    }
}

// Judges the answer to a read or write by the slave, register type and address in the form. The
// request is then over and m_pending cleared, except after a malformed read answer, which keeps it
// going.
void MyModbusTestDialog::treatAnswer(const MyFrameDec &frame, bool writing)
{
    const QString label = selectedLabel();
    showInfo(tr("Processing the register %1...").arg(label));
    quint16 address = 0;
    MyModbusTestFrames::parseAddress(m_ui->addressLineEdit->text(), address);
    const quint8 slaveId = m_comWidget ? m_comWidget->getSlaveId() : quint8(m_slaveId);
    const MyModbusTestFrames::Answer answer = MyModbusTestFrames::parseAnswer(
        frame.getData(), quint8(m_module->getModuleType()), slaveId, selectedType(), address, writing);
    m_pending = false;
    if (answer.status == MyModbusTestFrames::Answer::Dropped) {
        // the request is over all the same: its one answer has come
        showError(tr("An answer for another register was ignored."));
        return;
    }
    if (answer.status == MyModbusTestFrames::Answer::Malformed && writing) {
        // the module has done the write: a resend would write again
        showError(malformedText());
        return;
    }
    if (answer.status == MyModbusTestFrames::Answer::Malformed) {
        // nothing is taken from it; a whole answer may follow the resend
        m_malformedAnswer = true;
        // The request counts as running again until a further answer or the timeout, which the
        // flag then turns into the malformed message.
        m_pending = true;
        m_com->keepWaiting();
        return;
    }
    // Reached only by answers that passed the checks above, so a dropped or malformed one leaves
    // the former items in place.
    m_readItems = answer.items;
    switch (answer.status) {
    case MyModbusTestFrames::Answer::WriteFailed:
        showError(tr("Unable to preform write operation!") + QStringLiteral(" (")
                  + MyModbusRegItem::getModbusErrorText(answer.writeError) + QLatin1Char(')'));
        return;
    default:
        break;
    }
    // With 10 coils to confirm and 8 confirmed, the write is reported as partial and not as done.
    // displayReadValues shows its own error when it returns false, so nothing is added then.
    if (writing && answer.confirmed < m_itemsToConfirm)
        showError(tr("Only %1 of the %2 items were confirmed: the data may be written to %3 only in part!")
                      .arg(answer.confirmed)
                      .arg(m_itemsToConfirm)
                      .arg(label));
    else if (writing)
        showSuccess(tr("Data written to %1...").arg(label));
    else if (displayReadValues())
        showSuccess(tr("Register %1 read...").arg(label));
}

QString MyModbusTestDialog::malformedText() const
{
    return tr("Malformed frame received. Please check the version of %1!").arg(m_module->getModuleDescription(false, false));
}

void MyModbusTestDialog::clearReadFrame()
{
    // The widgets are deleted by hand, since deleting a layout does not delete them. The layout
    // has to go too, because a widget takes no second layout while it has one.
    qDeleteAll(m_readWidgets);
    m_readWidgets.clear();
    delete m_ui->frameRead->layout();
}

bool MyModbusTestDialog::displayReadValues()
{
    clearReadFrame();
    if (m_readItems.isEmpty()) {
        showError(tr("No data to display!"));
        return false;
    }
    const auto error = m_readItems.first().getModbusError();
    if (error != MyModbusRegItem::MbNoError) {
        showError(tr("Unable to perform read operation!") + QStringLiteral(" (") + MyModbusRegItem::getModbusErrorText(error)
                  + QLatin1Char(')'));
        return false;
    }
    auto *grid = new QGridLayout(m_ui->frameRead);
    const int type = selectedType();
    if (type == MyModbusRegItem::RegTypeCoil || type == MyModbusRegItem::RegTypeDiscreteInput) {
        // An item carries 16 bits, and the count is taken from the first one: 20 coils give (20 +
        // 15) / 16 = 2 blocks. The loop also stops at the items really received.
        const int blocks = (m_readItems.first().getNbrItem() + 15) / 16;
        for (int k = 0; k < blocks && k < m_readItems.size(); ++k) {
            const quint16 value = m_readItems.at(k).getValue();
            // A block takes two groups of eight, each a row of numbers above a row of boxes. In
            // block 1, half 0, j = 3 is number 19: bit 3 of the second item, number in row 4, box
            // in row 5, column 3.
            for (int half = 0; half < 2; ++half) {
                for (int j = 0; j < 8; ++j) {
                    auto *label = new QLabel(QString::number(16 * k + 8 * half + j), m_ui->frameRead);
                    auto *box = new QCheckBox(m_ui->frameRead);
                    box->setEnabled(false);
                    box->setChecked(value & (1u << (8 * half + j)));
                    grid->addWidget(label, 4 * k + 2 * half, j);
                    grid->addWidget(box, 4 * k + 2 * half + 1, j);
                    m_readWidgets << label << box;
                }
            }
        }
        return true;
    }
    QString problem;
    const QString text = MyModbusTestFrames::registerValuesText(m_readItems, &problem);
    if (text.isEmpty()) {
        showError(problem);
        return false;
    }
    auto *label = new QLabel(text, m_ui->frameRead);
    label->setObjectName(QStringLiteral("readValues"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(label, 0, 0);
    m_readWidgets << label;
    return true;
}

void MyModbusTestDialog::cb_pbRead_clicked(bool)
{
    if (m_pending)
        return;
    clearReadFrame();
    m_comState = ComReadReg;
    queueTask(MyTreatComPc::TaskWip);
    // Set here and not only in the queued step, so that a second click before that step runs
    // starts nothing.
    m_pending = true;
    updateRequestButtons();
}

void MyModbusTestDialog::cb_pbWrite_clicked(bool)
{
    if (m_pending)
        return;
    m_comState = ComWriteReg;
    queueTask(MyTreatComPc::TaskWip);
    m_pending = true;
    updateRequestButtons();
}

void MyModbusTestDialog::updateRequestButtons()
{
    // one exchange at a time, and none while the module is cleared or reset
    const bool free = !m_pending && m_comState != ComAskClearCfg && m_comState != ComResetModule;
    m_ui->pbRead->setEnabled(free);
    m_ui->pbWrite->setEnabled(free);
}

void MyModbusTestDialog::cb_radSerial_toggled(bool checked)
{
    // The button being switched off fires too; only the one switched on builds a widget.
    if (!checked)
        return;
    if (m_comConfig.getConfigType() != MyModbusComConfigItem::ConfigSerial)
        m_comConfig = serialDefaults();
    updateComWidget();
}

void MyModbusTestDialog::cb_radTcp_toggled(bool checked)
{
    if (!checked)
        return;
    if (m_comConfig.getConfigType() != MyModbusComConfigItem::ConfigTcp)
        m_comConfig.setTcpConfig(MyModbusSlaveTcpConfigItem());
    updateComWidget();
}

void MyModbusTestDialog::updateComWidget()
{
    if (m_comWidget) {
        m_ui->grpConfig->layout()->removeWidget(m_comWidget);
        m_comWidget->disconnect();
        m_comWidget->deleteLater();
        m_comWidget = nullptr;
    }
    if (m_comConfig.getConfigType() == MyModbusComConfigItem::ConfigTcp) {
        m_comWidget = new MyModbusComTcpWidget(m_ui->grpConfig);
    } else {
        if (m_comConfig.getConfigType() != MyModbusComConfigItem::ConfigSerial)
            m_comConfig = serialDefaults();
        m_comWidget = new MyModbusComSerialWidget(m_ui->grpConfig);
    }
    m_comWidget->loadComSettings(m_comConfig);
    m_comWidget->setSlaveId(quint8(m_slaveId));
    m_ui->grpConfig->layout()->addWidget(m_comWidget);
    m_ui->grpConfig->adjustSize();
}

void MyModbusTestDialog::updateDataWidgets()
{
    const bool onWrite = m_ui->tabWidget->currentWidget() == m_ui->tabWrite;
    if (onWrite) {
        // For registers the count follows from the write format: one for 16 bits, two for 32 bits
        // and float. Raw data keeps the number, which buildRequest brings in line after encoding.
        m_ui->sbNbrItems->setEnabled(false);
        if (m_ui->radWrite16bit->isChecked())
            m_ui->sbNbrItems->setValue(1);
        else if (m_ui->radWrite32bit->isChecked() || m_ui->radWriteFloat->isChecked())
            m_ui->sbNbrItems->setValue(2);
    } else {
        m_ui->sbNbrItems->setEnabled(true);
    }
    switch (selectedType()) {
    case MyModbusRegItem::RegTypeHolding:
    case MyModbusRegItem::RegTypeInput: {
        // Input registers and discrete inputs are read-only in Modbus, so their write page is
        // disabled.
        const bool holding = selectedType() == MyModbusRegItem::RegTypeHolding;
        m_ui->tabRead->setEnabled(true);
        m_ui->tabWrite->setEnabled(holding);
        m_ui->frameWriteCoils->hide();
        m_ui->frameWriteRegs->show();
        break;
    }
    case MyModbusRegItem::RegTypeCoil:
    case MyModbusRegItem::RegTypeDiscreteInput: {
        const bool coil = selectedType() == MyModbusRegItem::RegTypeCoil;
        m_ui->tabRead->setEnabled(true);
        m_ui->tabWrite->setEnabled(coil);
        m_ui->frameWriteCoils->show();
        m_ui->frameWriteRegs->hide();
        // Has to follow the disabling above: for coils the user picks the count, which also sets
        // the number of boxes.
        if (coil)
            m_ui->sbNbrItems->setEnabled(true);
        break;
    }
    default:
        m_ui->tabRead->setEnabled(false);
        m_ui->tabWrite->setEnabled(false);
        break;
    }
}

void MyModbusTestDialog::cb_cbRegType_currentIndexChanged(int)
{
    updateDataWidgets();
}

void MyModbusTestDialog::cb_tabWidget_currentChanged(int)
{
    updateDataWidgets();
}

void MyModbusTestDialog::cb_sbNbrItems_valueChanged(int i)
{
    // m_coilWidgets holds a label and a box per coil, so its size is twice the count. Only the end
    // of the list grows or shrinks, and the remaining boxes keep their ticks.
    auto *grid = static_cast<QGridLayout *>(m_ui->frameWriteCoils->layout());
    while (m_coilWidgets.size() > 2 * i) {
        QWidget *w = m_coilWidgets.takeLast();
        grid->removeWidget(w);
        delete w;
    }
    while (m_coilWidgets.size() < 2 * i) {
        // n is the index of the next coil: n = 9 gives the label 10 in row 2, column 1, with its
        // box in row 3.
        const int n = m_coilWidgets.size() / 2;
        auto *label = new QLabel(QString::number(n + 1), m_ui->frameWriteCoils);
        auto *box = new QCheckBox(m_ui->frameWriteCoils);
        grid->addWidget(label, 2 * (n / 8), n % 8);
        grid->addWidget(box, 2 * (n / 8) + 1, n % 8);
        m_coilWidgets << label << box;
    }
}

QCheckBox *MyModbusTestDialog::coilCheckBox(int index) const
{
    // Box i is at 2 * i + 1, behind its label. An index out of range gives null, on which
    // buildRequest relies to end its loop.
    if (index < 0 || 2 * index + 1 >= m_coilWidgets.size())
        return nullptr;
    return qobject_cast<QCheckBox *>(m_coilWidgets.at(2 * index + 1));
}

void MyModbusTestDialog::cb_radWrite16bit_toggled(bool checked)
{
    if (checked)
        m_ui->sbNbrItems->setValue(1);
}

void MyModbusTestDialog::cb_radWrite32bit_toggled(bool checked)
{
    if (checked)
        m_ui->sbNbrItems->setValue(2);
}

void MyModbusTestDialog::cb_radWriteFloat_toggled(bool checked)
{
    if (checked)
        m_ui->sbNbrItems->setValue(2);
}

void MyModbusTestDialog::cb_radWriteRaw_toggled(bool)
{
}

void MyModbusTestDialog::cb_com_connectStateChanged(bool connected, MyOvFtdi::SessionState, QString message)
{
    if (!connected) {
        m_comState = ComNotReady;
        m_pending = false;
        // Kept for the task manager, which adds it to the error of a step that the lost link cut
        // off.
        m_linkMessage = message;
        showDisconnected(message);
    } else if (m_comState == ComNotReady) {
        // ComNotReady says nothing about the module's configuration, so the work starts over with
        // the clearing. In any other state the running step is left alone.
        showConnected(message);
        m_comState = ComAskClearCfg;
        queueTask(MyTreatComPc::TaskWip);
    }
    updateRequestButtons();
}

void MyModbusTestDialog::cb_buttonBox_helpRequested()
{
    MyDocsHelper::openDoc(MyDocsHelper::DocModbusTest);
}

void MyModbusTestDialog::closeWaitBox()
{
    if (!m_waitBox)
        return;
    // accept ends the exec in moduleAskReset. That call is still on the stack, hence deleteLater;
    // the cleared pointer tells it that the box was closed here and not cancelled by the user.
    m_waitBox->accept();
    m_waitBox->deleteLater();
    m_waitBox = nullptr;
}

// Starts the reset and waits for its end in the event loop of the box, where the queued step runs
// too. The result is true only if the module acknowledged in time; a failed or cancelled reset
// gives false.
bool MyModbusTestDialog::moduleAskReset()
{
    if (m_waitBox) {
        m_waitBox->deleteLater();
        m_waitBox = nullptr;
    }
    m_waitBox = new QMessageBox(QMessageBox::Information, tr("Reset the module..."),
                                //: %1 is a formatting tag
                                tr("The ModBus interface is being reset to recover the original configuration.%1"
                                   "Please wait...")
                                    .arg(QStringLiteral("<br>")),
                                QMessageBox::Cancel, this);
    m_waitBox->setObjectName(QStringLiteral("resetWaitBox"));
    m_resetDone = false;
    m_comState = ComResetModule;
    queueTask(MyTreatComPc::TaskWip);
    m_waitBox->exec();
    if (m_waitBox) {
        // cancelled: the reset and its retries go on in the engine
        m_waitBox->deleteLater();
        m_waitBox = nullptr;
    }
    return m_resetDone;
}

void MyModbusTestDialog::resetBeforeClosing()
{
    // a reset that failed, was cancelled or cannot be sent for want of a
    // link leaves a cleared module without its configuration: the
    // installer has to know
    const bool reset = m_com->isConnected() ? moduleAskReset() : !m_clearSent;
    if (!reset)
        m_prompts->tell(this, QMessageBox::Warning, windowTitle(),
                        tr("The ModBus interface has not confirmed the reset: it stays cleared until it is reset or "
                           "the installation is sent again."));
}

// Once closed the dialog hears the engine no more: a late answer of the
// reset, or of a step before it, moves nothing and sends nothing.
void MyModbusTestDialog::endSession()
{
    // Calls already queued are not stopped by this; the state set next makes them send nothing.
    disconnect(m_com, nullptr, this, nullptr);
    m_comState = ComNotReady;
    m_pending = false;
}

void MyModbusTestDialog::accept()
{
    // The reset needs the engine's signals, so the session ends only after it, and the dialog
    // closes last.
    resetBeforeClosing();
    endSession();
    QDialog::accept();
}

void MyModbusTestDialog::reject()
{
    resetBeforeClosing();
    endSession();
    QDialog::reject();
}

// The status line reads markup: the texts it is given are plain (a module's
// name, a session message) and keep their "<" and "&".
void MyModbusTestDialog::showInfo(const QString &text)
{
    m_ui->lbStatus->setText(QStringLiteral("<font color='blue'>%1</font>").arg(text.toHtmlEscaped()));
}

void MyModbusTestDialog::showSuccess(const QString &text)
{
    m_ui->lbStatus->setText(QStringLiteral("<font color='green'>%1</font>").arg(text.toHtmlEscaped()));
}

void MyModbusTestDialog::showError(const QString &text)
{
    m_ui->lbStatus->setText(QStringLiteral("<font color='red'>%1</font>").arg(text.toHtmlEscaped()));
}

void MyModbusTestDialog::showConnected(const QString &message)
{
    showError(tr("Connected.") + QLatin1Char(' ') + message);
    m_ui->grpData->setEnabled(true);
}

void MyModbusTestDialog::showDisconnected(const QString &message)
{
    showError(tr("Brisalto is not connected to your installation.") + QLatin1Char(' ') + message);
    m_ui->grpData->setEnabled(false);
}
