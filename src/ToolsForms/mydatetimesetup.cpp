#include "mydatetimesetup.h"
#include "ui_mydatetimesetup.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QPushButton>
#include <QTimeZone>

#include "ParamObj/myparamglobal.h"
#include "mastertimezones.h"
#include "myframeconstants.h"
#include "myoifmanager.h"
#include "userprompts.h"

using E = MyFrameDecEnum;

namespace {
const char kDateTimeClockKind = 5;
const quint8 kDateTimeClockAnswer = 6;
const int kDateTimeReadUnit = 30;   // 1.5 s between tries
const int kDateTimeWriteUnit = 300; // 15 s: the master sets its clock first
} // namespace

MyDateTimeSetup::MyDateTimeSetup(QWidget *parent, MyTreatComPc *com, MyOifManager *oif, UserPrompts *prompts)
    : QDialog(parent), ui(new Ui::MyDateTimeSetup), m_com(com), m_oif(oif), m_prompts(prompts),
      m_writeTimeUnit(kDateTimeWriteUnit)
{
    ui->setupUi(this);
    ui->lineEditNtpServers->setToolTip(
        tr("List of NTP servers separated by spaces, for example: 0.pool.ntp.org 1.pool.ntp.org"));
    ui->chkDstAutoTz->setToolTip(
        tr("Daylight Saving Time follows the selected time zone and cannot be overridden"));
    if (!m_com || !m_com->isConnected()) {
        m_prompts->tell(this, QMessageBox::Critical, tr("Error"), tr("Please open a communication port."));
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    const MyNtpInfo &stored = m_oif->getParamGlobal()->getNtpInfo();
    for (const QByteArray &id : MasterTimeZones::offered())
        ui->comboBoxContinentTZ->addItem(QString::fromLatin1(id), id);
    // a zone the master does not offer leaves the first one shown
    const int zone =
        ui->comboBoxContinentTZ->findText(QString::fromLatin1(m_oif->getParamGlobal()->getTimeZone().id()));
    if (zone >= 0)
        ui->comboBoxContinentTZ->setCurrentIndex(zone);
    ui->groupBoxNtp->setChecked(stored.isEnabled());
    ui->groupBoxManual->setEnabled(!stored.isEnabled());
    ui->lineEditNtpServers->setText(stored.getServers().join(QLatin1Char(' ')));
    connect(ui->lineEditNtpServers, &QLineEdit::textEdited, this, [this] { m_serversEdited = true; });
    const QDateTime now = QDateTime::currentDateTime();
    ui->calendarWidget->setSelectedDate(now.date());
    ui->timeEdit->setTime(now.time());
    connect(&m_timerAskNtp, &QTimer::timeout, this, &MyDateTimeSetup::cb_timerAskNtp_timeout);
    m_taskIndex = TaskRead;
    queueTask();
}

MyDateTimeSetup::~MyDateTimeSetup()
{
    delete ui;
}

void MyDateTimeSetup::queueTask()
{
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskWip));
}

void MyDateTimeSetup::on_groupBoxNtp_toggled(bool checked)
{
    ui->groupBoxManual->setEnabled(!checked);
}

QByteArray MyDateTimeSetup::chosenZone() const
{
    return ui->comboBoxContinentTZ->currentIndex() < 0 ? QByteArray()
                                                        : ui->comboBoxContinentTZ->currentData().toByteArray();
}

void MyDateTimeSetup::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::ApplyRole)
        return;
    if (chosenZone().isEmpty()) {
        m_prompts->tell(this, QMessageBox::Warning, QCoreApplication::applicationName(),
                        tr("Please choose a time zone."));
        return;
    }
    // The installation keeps the zone and NTP state the installer applied,
    // whatever the master makes of the write: a later send of the
    // configuration brings them to the master.
    MyNtpInfo applied = m_oif->getParamGlobal()->getNtpInfo();
    applied.setTimeZone(chosenZone());
    applied.setEnabled(ui->groupBoxNtp->isChecked());
    if (applied != m_oif->getParamGlobal()->getNtpInfo()) {
        m_oif->getParamGlobal()->setNtpInfo(applied);
        m_oif->setModified(true);
    }
    m_taskIndex = TaskWrite;
    queueTask();
}

QByteArray MyDateTimeSetup::requestHead() const
{
    const qint8 type = qint8(m_com->getOhuvPort() ? m_com->getOhuvPort()->getComDevice().getModType()
                                                  : MyOvComDevice::MODCUSTOM);
    return QByteArray(1, char(type)) + QByteArray(1, kDateTimeClockKind);
}

bool MyDateTimeSetup::sendRequest(int command, const QByteArray &data, const MyTreatComPc::retryParams &params)
{
    MyFrameDec frame;
    const MyTreatComPc::ComError error = m_com->sendFrameToMaster(command, data, params, frame);
    m_ownFrames.sent(frame);
    if (error == MyTreatComPc::NoError)
        return true;
    m_prompts->tell(nullptr, QMessageBox::Warning, QCoreApplication::applicationName(),
                    m_com->getComErrorText(error));
    cb_formEndOfTask(MyTreatComPc::TaskError);
    return false;
}

void MyDateTimeSetup::failTask(const QString &text)
{
    ui->labelMasterTime->setText(QStringLiteral("-"));
    m_prompts->tell(this, QMessageBox::Warning, QCoreApplication::applicationName(), text);
}

void MyDateTimeSetup::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (!m_com->isConnected()) {
        if (m_taskIndex == TaskWrite)
            failTask(tr("The connection to the master is lost: the clock settings were not sent."));
        cb_formEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    if (status == MyTreatComPc::TaskTimeout) {
        qDebug() << "### !! Task timeout !! ###" << m_taskIndex;
        // a read that goes unanswered is tried again by the next poll
        // a master that refused every try did answer: say so, not that it was silent
        if (m_taskIndex == TaskWrite)
            failTask(m_writeRefused ? tr("The master refused the clock settings: they are not set.")
                                    : tr("No answer from the master to the clock settings: they may not be set."));
        cb_formEndOfTask(MyTreatComPc::TaskTimeout);
        return;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        qDebug() << "### !! Task Error !! ###" << m_taskIndex;
        cb_formEndOfTask(status);
        return;
    }
    connect(m_com, &MyTreatComPc::newFrameReceived, this, &MyDateTimeSetup::cb_formTreatFrame, Qt::UniqueConnection);
    connect(m_com, &MyTreatComPc::errorSendFrame, this, &MyDateTimeSetup::cb_formErrorSendFrame,
            Qt::UniqueConnection);
    ui->buttonBox->setEnabled(false);
    m_timerAskNtp.stop();
    switch (m_taskIndex) {
    case TaskRead: {
        MyTreatComPc::retryParams params = m_com->getRetryDefault();
        params.timeUnit = kDateTimeReadUnit;
        params.expectedAnswers = {MyTreatComPc::ExpectedAnswer{E::CODATA, 0, kDateTimeClockAnswer}};
        sendRequest(E::COASKDATA, requestHead(), params);
        break;
    }
    case TaskWrite: {
        MyNtpInfo record;
        record.setEnabled(ui->groupBoxNtp->isChecked());
        record.setTimeZone(chosenZone());
        // one name between every two spaces, an empty one included: the
        // master reads the list as the installation's record holds it
        record.setServers(ui->lineEditNtpServers->text().split(QLatin1Char(' ')));
        if (!ui->groupBoxNtp->isChecked()) {
            record.setDateTime(QDateTime(ui->calendarWidget->selectedDate(), ui->timeEdit->time(),
                                         QTimeZone(chosenZone())));
        }
        QByteArray data = requestHead() + MyFrameConstants::guardWord();
        QDataStream out(&data, QIODevice::WriteOnly | QIODevice::Append);
        out << record;
        MyTreatComPc::retryParams params = m_com->getRetryDefault();
        params.timeUnit = m_writeTimeUnit;
        params.expectedAnswers = {MyTreatComPc::ExpectedAnswer{E::COACKN, 0, 0}};
        ui->labelMasterTime->setText(tr("This operation can take up to 15 seconds, please wait !"));
        m_writeRefused = false;
        sendRequest(E::COSETDATA, data, params);
        break;
    }
    case TaskIdle:
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    default:
        qWarning() << "Unknown task" << m_taskIndex;
        cb_formEndOfTask(MyTreatComPc::TaskAborted);
        break;
    }
}

void MyDateTimeSetup::showRecord(const MyNtpInfo &record)
{
    ui->labelTzVal->setText(QString::fromLatin1(record.getTimeZone()));
    ui->labelNtpVal->setPixmap(
        QPixmap(record.isSynchronised() ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed")));
    const auto flag = [](bool on) { return on ? tr("true") : tr("false"); };
    ui->labelNtpVal->setToolTip(
        tr("Enabled: %1 - Synchronized: %2").arg(flag(record.isEnabled()), flag(record.isSynchronised())));
    ui->labelMasterTime->setText(record.getDateTime().toString(Qt::TextDate));
    if (m_masterRead)
        return;
    // The first answer fills the servers, which only the master keeps, unless
    // the installer typed them already. The zone box stays on the
    // installation's zone: Apply stores it in the installation, whose sun
    // times follow it, so the master's zone is only shown.
    m_masterRead = true;
    if (!m_serversEdited)
        ui->lineEditNtpServers->setText(record.getServers().join(QLatin1Char(' ')));
}

void MyDateTimeSetup::cb_formTreatFrame(MyFrameDec frame)
{
    switch (m_taskIndex) {
    case TaskRead: {
        const QByteArray &d = frame.getData();
        if (frame.getCommand() != E::CODATA || d.size() <= 1 || quint8(d.at(1)) != kDateTimeClockAnswer)
            return;
        MyNtpInfo record;
        QDataStream in(d.mid(2));
        in.setByteOrder(QDataStream::BigEndian);
        in >> record;
        if (in.status() != QDataStream::Ok) {
            // nothing is shown or taken from a record that cannot be read
            qWarning() << "Unreadable clock record" << d.toHex();
            m_com->keepWaiting();
            return;
        }
        showRecord(record);
        m_taskIndex = TaskIdle;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    }
    case TaskWrite:
        // a refusal leaves the write waiting: the master may take a resend
        m_writeRefused = m_writeRefused || frame.getCommand() == E::CONACK;
        if (frame.getCommand() != E::COACKN)
            return;
        ui->buttonBox->setEnabled(true);
        m_taskIndex = TaskRead;
        queueTask();
        break;
    case TaskIdle:
        break;
    default:
        qDebug() << "SubTask index not handlded " << m_taskIndex;
        cb_formEndOfTask(MyTreatComPc::TaskError);
        break;
    }
}

void MyDateTimeSetup::cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    if (error == MyTreatComPc::ErrorTaskNoAnswer) {
        cb_formTaskManager(MyTreatComPc::TaskTimeout);
    } else if (error == MyTreatComPc::ErrorTaskComFail) {
        qDebug() << "Disconnect" << int(error) << "for task" << m_taskIndex;
        // The link is gone: the exchange ends so the installer can close.
        if (m_taskIndex == TaskWrite)
            failTask(tr("The connection to the master was lost while writing the clock settings."));
        else if (m_taskIndex == TaskRead)
            failTask(tr("The connection to the master was lost while reading the clock."));
        cb_formEndOfTask(MyTreatComPc::TaskAborted);
    } else {
        cb_formTaskManager(MyTreatComPc::TaskError);
    }
}

void MyDateTimeSetup::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    Q_UNUSED(status)
    ui->buttonBox->setEnabled(true);
    m_taskIndex = TaskIdle;
    if (m_com)
        disconnect(m_com, nullptr, this, nullptr);
    m_timerAskNtp.setInterval(m_pollIntervalMs);
    m_timerAskNtp.start();
}

void MyDateTimeSetup::cb_timerAskNtp_timeout()
{
    if (m_taskIndex != TaskIdle || !m_timerAskNtp.isActive())
        return;
    m_taskIndex = TaskRead;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}
