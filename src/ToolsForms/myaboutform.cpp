#include "myaboutform.h"
#include "ui_myaboutform.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSysInfo>
#include <QVersionNumber>

#include "buildinfo.h"
#include "myoifmanager.h"
#include "myovftdi.h"
#include "userprompts.h"

using E = MyFrameDecEnum;

namespace {

// The last characters typed in any about box of this run.
QString &typedBuffer()
{
    static QString buffer;
    return buffer;
}

QString versionText(const QString &text)
{
    return QVersionNumber::fromString(text).toString();
}

} // namespace

MyAboutForm::MyAboutForm(QWidget *parent, MyTreatComPc *treatComPc, UserPrompts *prompts)
    : QDialog(parent), ui(new Ui::myAboutForm), m_treatComPc(treatComPc), m_prompts(prompts)
{
    static MessageBoxPrompts realBoxes;
    if (!m_prompts)
        m_prompts = &realBoxes;
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    ui->setupUi(this);
    connect(ui->btnBox->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &QWidget::close);
    adjustSize();
    if (!m_treatComPc) {
        m_prompts->tell(this, QMessageBox::Critical, tr("Error"), tr("Please open a communication port."));
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    setWindowTitle(tr("About %1").arg(QCoreApplication::applicationName()));
    const QString revision = BuildInfo::revision();
    const QString program = versionText(QCoreApplication::applicationVersion());
    ui->labelGuiVersion->setText(
        QStringLiteral("%1 (%2)").arg(program, revisionDescription(program, revision)));
    const QString library = MyOifManager::currentOifVersion().toString();
    ui->labelOifVersion->setText(
        QStringLiteral("%1 (%2)").arg(library, revisionDescription(library, revision)));
    ui->labelFrameVersion->setText(MyFrameDec::getGitHash());
    ui->labelComVesrsion->setText(MyOvFtdi::getGitHash());
    ui->labelQtVersion->setText(QStringLiteral("%1 (%2)").arg(
        QString::fromLatin1(qVersion()),
        QLibraryInfo::isDebugBuild() ? QStringLiteral("debug") : QStringLiteral("release")));
    ui->labelLuaVersion->setText(QStringLiteral("Lua 5.3.6"));
    ui->labelArchHw->setText(QSysInfo::currentCpuArchitecture());
    ui->labelArchSw->setText(QSysInfo::buildCpuArchitecture());
    for (QLabel *label : {ui->labelGuiVersion, ui->labelOifVersion, ui->labelFrameVersion, ui->labelComVesrsion,
                          ui->labelQtVersion, ui->labelLuaVersion, ui->labelArchHw, ui->labelArchSw,
                          ui->labelStatus})
        label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    ui->labelStatus->hide();
    m_taskIndex = 0;
    installEventFilter(this);
}

MyAboutForm::~MyAboutForm()
{
    delete ui;
}

void MyAboutForm::clearTypedBuffer()
{
    typedBuffer().clear();
}

QString MyAboutForm::revisionDescription(const QString &version, const QString &revision)
{
    // The build gives "v<version>-<commits>-<hash>".
    const QStringList parts = revision.split(QLatin1Char('-'));
    const QString commits = parts.size() >= 3 ? parts.at(parts.size() - 2) : QStringLiteral("0");
    QString hash = parts.size() >= 3 ? parts.last() : QString();
    hash = hash.left(8).rightJustified(8, QLatin1Char('0'));
    return QStringLiteral("v%1-%2-g%3").arg(version, commits, hash);
}

void MyAboutForm::setDebugMenuOn(bool on)
{
    m_debugMenuOn = on;
    qInfo() << "Debug menu is" << (on ? "true" : "false");
    updateStatusLabel();
}

void MyAboutForm::setFeldquinModeOn(bool on)
{
    m_feldquinModeOn = on;
    qInfo() << "Feldquin is" << (on ? "true" : "false");
    updateStatusLabel();
}

void MyAboutForm::updateStatusLabel()
{
    QStringList texts;
    if (m_debugMenuOn)
        texts << tr("Debug menu enabled");
    if (m_feldquinModeOn)
        texts << tr("Feldquin mode enabled");
    ui->labelStatus->setText(texts.join(QStringLiteral("<br>")));
    ui->labelStatus->setVisible(!texts.isEmpty());
}

bool MyAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape || key->text().isEmpty())
        return QDialog::eventFilter(watched, event);
    QString &buffer = typedBuffer();
    buffer.append(key->text());
    buffer = buffer.right(kBufferLength);
    const QString typed = buffer.toUpper();
    if (typed.endsWith(QLatin1String("WIMPLON"))) {
        buffer.clear();
        startExchange(true);
    } else if (typed.endsWith(QLatin1String("WIMPLOFF"))) {
        buffer.clear();
        startExchange(false);
    } else if (typed.endsWith(QLatin1String("TESSIMO"))) {
        setDebugMenuOn(!m_debugMenuOn);
    } else if (typed.endsWith(QLatin1String("FELDQUIN"))) {
        setFeldquinModeOn(!m_feldquinModeOn);
    }
    return true;
}

// A code typed while an exchange runs is dropped: one exchange at a time.
void MyAboutForm::startExchange(bool debugOn)
{
    if (m_taskIndex != 0) {
        qInfo() << "Master mode exchange already running";
        return;
    }
    m_debugModeOn = debugOn;
    m_taskIndex = 1;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

void MyAboutForm::send(int command, const QByteArray &data, int answer)
{
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_treatComPc->sendFrameToMaster(command, data, m_treatComPc->getRetryDefault().expecting(answer), frame);
    m_ownFrames.sent(frame);
    if (error == MyTreatComPc::NoError)
        return;
    m_prompts->tell(nullptr, QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    m_treatComPc->getComErrorText(error));
    cb_formEndOfTask(MyTreatComPc::TaskError);
}

void MyAboutForm::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus taskStatus)
{
    if (!m_treatComPc || !m_treatComPc->isConnected()) {
        cb_formEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    if (taskStatus != MyTreatComPc::TaskOk && taskStatus != MyTreatComPc::TaskWip) {
        cb_formEndOfTask(taskStatus);
        return;
    }
    switch (m_taskIndex) {
    case 0:
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    case 1:
        if (m_engineConnections.isEmpty())
            m_engineConnections
                << connect(m_treatComPc, &MyTreatComPc::newFrameReceived, this, &MyAboutForm::cb_formTreatFrame)
                << connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this,
                           [this](MyTreatComPc::ComError error, const MyFrameDec &frame) {
                               cb_formErrorSendFrame(error, frame);
                           });
        send(E::COASKMODEMASTER, QByteArray(), E::COMODEMASTER);
        break;
    case 2: {
        QByteArray data(8, '\0');
        data[0] = char(m_masterMode & 0xFF);
        data[7] = char(m_debugModeOn ? 1 : 0);
        send(E::COMODEMASTER, data, E::COACKN);
        break;
    }
    default:
        break;
    }
}

void MyAboutForm::cb_formTreatFrame(MyFrameDec myFrame)
{
    if (m_taskIndex == 1) {
        if (myFrame.getCommand() != E::COMODEMASTER)
            return;
        if (myFrame.getData().isEmpty()) {
            cb_formEndOfTask(MyTreatComPc::TaskError);
            return;
        }
        m_masterMode = qint8(myFrame.getData().at(0));
        m_taskIndex = 2;
        cb_formTaskManager(MyTreatComPc::TaskWip);
    } else if (m_taskIndex == 2) {
        m_taskIndex = 0;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
    }
}

void MyAboutForm::cb_formErrorSendFrame(MyTreatComPc::ComError error, MyFrameDec sentFrame)
{
    if (m_taskIndex == 0 || !m_ownFrames.takes(error, sentFrame))
        return;
    cb_formTaskManager(error == MyTreatComPc::ErrorTaskNoAnswer ? MyTreatComPc::TaskTimeout
                                                                : MyTreatComPc::TaskError);
    m_taskIndex = 0;
}

void MyAboutForm::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus value)
{
    Q_UNUSED(value)
    for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
        disconnect(c);
    m_engineConnections.clear();
    m_taskIndex = 0;
}
