/*
 * Scans the module bus through the master and matches what answers with the modules of the loaded
 * installation, or, when built without a scan engine, lists those modules as they stand. A scan is
 * a state machine in m_taskIndex: 0 sets up and asks the master's version, 1 awaits it, 2 has the
 * scan running, 3 is idle. cb_formTaskManager moves it forward, cb_formTreatFrame feeds it the
 * master's frames and cb_formEndOfTask brings it back to 3. The result comes as a table in parts
 * or as one compressed list. From there a dialog goes through getScanList and concludeMatching,
 * while an embedded form goes through embeddedEndOfScan and leaves its lists for whoever hears
 * scanFinished.
 */
#include "myscanform.h"
#include "ui_myscanform.h"

#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>

#include "ModuleObj/mybasejywmodule.h"
#include "ModuleObj/qbasemodule.h"
#include "ParamObj/myparamglobal.h"
#include "ModuleObj/qbasemoduledefs.h"
#include "filereader/myoiffilemigration.h"
#include "Widgets/mylistwidget.h"
#include "containers/mycontainerstream.h"
#include "myframeconstants.h"
#include "myoifchanges.h"
#include "myoifmanager.h"
#include "ovcompress.h"
#include "mytaskbarbutton.h"
#include "qinisettings.h"
#include "userprompts.h"
#include "utils.h"

using E = MyFrameDecEnum;
using Status = MyTreatComPc::returnOfTaskStatus;

namespace {

// Second byte of a COTRANSTABLE frame; takeTable logs and drops a frame that carries another value
// there.
constexpr quint8 kTableMarker = 0xF0;
// Four bytes of card, two of local address, one of version and one of loader flag. takeTable gets
// its record count by shifting a byte length right by 3, so the two must change together.
constexpr int kRecordSize = 8;

// A card holds the type code in its top byte and the module's number in the low 24 bits:
// 0x5D000102 is type 93, number 258.
quint8 typeOf(quint32 card) { return quint8(card >> 24); }
quint32 numberOf(quint32 card) { return card & 0xFFFFFF; }

bool isMasterType(quint8 code)
{
    // type is left unset when the code is not valid; the && keeps isMasterModule from reading it
    // then.
    QBaseModuleDefs::ModuleType type;
    return QBaseModuleDefs::validateModuleType(code, type) && QBaseModuleDefs::isMasterModule(type);
}

// A first-generation master and its successors, by type code.
bool isMasterCode(quint8 code) { return code == 0 || code == 82 || code == 83 || code == 84; }

QString displayName(const MyReplacedCardInfo &entry)
{
    return QBaseModuleDefs::getModuleNameWithSerial(entry.getCard(), entry.getVersion());
}

MyReplacedCardInfo entryOfModule(const QBaseModule *module, int index)
{
    // The local address is the module's place in the caller's list. A new card of 0 stands for
    // "not replaced", which is what presentText tests.
    MyReplacedCardInfo entry;
    entry.setCard(module->getSerial());
    entry.setLocal(quint16(index));
    entry.setVersion(module->getVersion());
    entry.setLoader(false);
    entry.setNewCard(0);
    entry.setNewVersion(QVersionNumber(0));
    entry.setName(module->getModuleDescription(false, false));
    return entry;
}

// The width counts the digits after the prefix, so hex(258, 8) gives 0x00000102.
QString hex(quint32 value, int width) { return QStringLiteral("0x%1").arg(value, width, 16, QLatin1Char('0')); }
// A quote inside a field is doubled, so a name holding one keeps its field.
QString quoted(QString value)
{
    return QLatin1Char('"') + value.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QStringLiteral("\";");
}
// Adds no quotes, so it suits values that hold neither a semicolon nor a quote: digits, versions
// and the risk text.
QString plain(const QString &value) { return value + QLatin1Char(';'); }

// "X (req v<version>)" when a module below the version with the fix runs
// the risk, "-" otherwise.
using RiskCheck = bool (*)(const QBaseModuleDefs::ModuleType &, const QVersionNumber &, QVersionNumber &);
QString riskField(RiskCheck check, quint32 card, const QVersionNumber &version)
{
    QBaseModuleDefs::ModuleType type;
    QVersionNumber required;
    // The order matters: validateModuleType fills type before the check reads it, and the check
    // fills required before the text uses it. An unrecognised type code gives the same "-" as a
    // module without the risk.
    if (!QBaseModuleDefs::validateModuleType(typeOf(card), type) || !check(type, version, required))
        return QStringLiteral("-");
    return QStringLiteral("X (req v%1)").arg(required.toString());
}

// The three report files, each skipped when it cannot be opened; each
// replaces the one before only once it is whole.
class ModuleReports {
public:
    // When not enabled, no file is opened and write() and the destructor pass over all three, so
    // refreshLists can report each row without testing for it. The header lines must keep the
    // column order of present(), away() and cardFields().
    explicit ModuleReports(bool enabled)
    {
        if (!enabled)
            return;
        for (int i = 0; i < 3; ++i) {
            // Listed in the order of the File enum, whose values index m_files.
            static const char *const names[] = {"module_report.csv", "module_report_for_log.csv",
                                                "module_report.txt"};
            m_files[i].setFileName(MyScanForm::reportPath(QLatin1String(names[i])));
            m_files[i].open(QIODevice::WriteOnly);
        }
        write(Csv, "ModType;Full address;Full address hex;Serial;Version;Away;Buffer overflow ?;"
                   "Can serial be corrupted ?;");
        write(LogCsv, "ModType;ModName;Full address;Full address hex;Locale address;Locale address hex;Serial;"
                      "Version;");
    }
    ~ModuleReports()
    {
        // QSaveFile collects the rows in a temporary file, and without commit() they would be
        // discarded. The reports therefore appear when the object goes out of scope, at the end of
        // refreshLists.
        for (QSaveFile &file : m_files)
            if (file.isOpen() && !file.commit())
                qWarning() << "Module report not written:" << file.fileName() << file.errorString();
    }

    // module is null when the installation has no module with this card. The log row is then left
    // out, as its fields come from the module itself, while the other two files still get their
    // row.
    void present(const MyReplacedCardInfo &entry, const QBaseModule *module, const QString &text)
    {
        const quint32 card = entry.getCard();
        write(Csv, cardFields(entry) + plain(QStringLiteral("0"))
                       + plain(riskField(MyOifFileMigration::hasBufferOverflowRisk, card, entry.getVersion()))
                       + plain(riskField(MyOifFileMigration::canSerialBeCorrupted, card, entry.getVersion())));
        if (module) {
            const quint32 serial = module->getSerial();
            const quint16 local = module->getOv2Offset();
            write(LogCsv, quoted(module->getReferenceName()) + quoted(module->getModuleDescription(false, false))
                              + quoted(QString::number(serial)) + quoted(hex(serial, 8))
                              + quoted(QString::number(local)) + quoted(hex(local, 4))
                              + quoted(QString::number(numberOf(serial))) + plain(module->getVersion().toString()));
        }
        write(Txt, text);
    }

    // An away module: its addresses as for a present one, away 1, and no
    // risk told since the module is not there to be updated.
    void away(const MyReplacedCardInfo &entry)
    {
        write(Csv, cardFields(entry) + plain(QStringLiteral("1")) + plain(QStringLiteral("-"))
                       + plain(QStringLiteral("-")));
        write(Txt, displayName(entry));
    }

private:
    enum File { Csv, LogCsv, Txt };
    // Reference name, the card in decimal and hexadecimal, its number and the version.
    static QString cardFields(const MyReplacedCardInfo &entry)
    {
        // Five fields, the first five columns of the Csv header; the callers add the away flag and
        // the two risk fields to complete the eight.
        const quint32 card = entry.getCard();
        return quoted(QBaseModuleDefs::getReferenceNameFromSerial(card, entry.getVersion()))
               + quoted(QString::number(card)) + quoted(hex(card, 8)) + quoted(QString::number(numberOf(card)))
               + plain(entry.getVersion().toString());
    }
    void write(File f, const QString &line)
    {
        if (m_files[f].isOpen())
            m_files[f].write(line.toUtf8() + "\r\n");
    }
    QSaveFile m_files[3];
};

} // namespace

// Mode 0 makes an embedded form, which is set up here and then waits for startScan(); other modes
// make a dialog that starts scanning from this constructor. A missing link or installation closes
// the dialog but leaves the embedded form in place, so the code it shares with the dialog tests
// for both.
MyScanForm::MyScanForm(QWidget *parent, MyTreatComPc *treatComPc, MyOifManager *oifManager, int mode,
                       UserPrompts *prompts)
    : QDialog(parent), ui(new Ui::MyScanForm), m_treatComPc(treatComPc), m_oifManager(oifManager),
      m_prompts(prompts), m_embedded(mode == 0)
{
    buildForm();
    ui->progressBar->setRange(0, 0);
    ui->progressBar->setValue(0);
    // Queued because the constructor runs before the caller has shown the dialog; the close takes
    // effect once the event loop runs.
    auto closeLater = [this] { QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection); };
    if (!m_treatComPc || !m_treatComPc->isConnected()) {
        // The dialog is told of a missing engine and of a closed port alike. The embedded form is
        // told of a missing engine alone and accepts a closed port silently, since it may be
        // connected by the time startScan() is called.
        if (!m_embedded || !m_treatComPc)
            m_prompts->tell(this, QMessageBox::Critical, tr("Error"), tr("Please open a communication port."));
        if (!m_embedded) {
            closeLater();
            return;
        }
    }
    if (!m_oifManager) {
        m_prompts->tell(this, QMessageBox::Critical, tr("Error"), tr("No OIF file opened."));
        if (!m_embedded) {
            closeLater();
            return;
        }
    }
    // A dialog gets this far with a connected engine and an installation, both checked above, so
    // the two pointers are used untested. The question is skipped for an empty installation, which
    // has no known modules to send along.
    if (!m_embedded && !m_oifManager->isEmpty(false)) {
        const int master = m_treatComPc->getOhuvPort()->getComDevice().getModType();
        // With one of these masters the question is skipped and m_fastScanList stays empty, so
        // state 1 asks for a full scan.
        static const int kNoFastScan[] = {MyOvComDevice::MODOHUV01, MyOvComDevice::MODOJYW01,
                                          MyOvComDevice::MODCUSTOM, MyOvComDevice::MODQOL03,
                                          MyOvComDevice::MODUSBBUS};
        // Cancel is no scan at all: the master hears nothing of it
        if (std::find(std::begin(kNoFastScan), std::end(kNoFastScan), master) == std::end(kNoFastScan)
            && !askFastScan(parentWidget())) {
            closeLater();
            return;
        }
    }
    // The frame with the result lists stays hidden until concludeMatching has something for the
    // user to decide.
    ui->frameModule->hide();
    adjustSize();
    ui->labelCardFound->setText(QStringLiteral("0"));
    setWindowTitle(tr("Network scan"));
    connect(&m_scanTimer, &QTimer::timeout, this, &MyScanForm::timerUpdate);
    if (m_embedded) {
        ui->buttonBox->hide();
        return;
    }
    // OK comes back in concludeMatching; during the scan there is nothing to accept.
    ui->buttonBox->button(QDialogButtonBox::Ok)->hide();
    m_taskIndex = 0;
    cb_formTaskManager(MyTreatComPc::TaskWip);
}

// Shows the installation without a scan, sorting its modules by the away flag they already carry.
// Passing settings also makes refreshLists write the report files.
MyScanForm::MyScanForm(QWidget *parent, MyOifManager *oifManager, QIniSettings *settings, UserPrompts *prompts)
    : QDialog(parent), ui(new Ui::MyScanForm), m_oifManager(oifManager), m_settings(settings), m_prompts(prompts)
{
    buildForm();
    ui->labelscan->hide();
    ui->labelCardFound->hide();
    ui->progressBar->hide();
    if (!m_oifManager) {
        m_prompts->tell(this, QMessageBox::Critical, tr("Error with oif module"), tr("Please contact the support"));
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return;
    }
    const QList<QBaseModule *> &modules = m_oifManager->getModuleList();
    for (int i = 0; i < modules.size(); ++i)
        (modules.at(i)->isAway() ? m_awayList : m_presentList) << entryOfModule(modules.at(i), i);
    refreshLists();
}

MyScanForm::~MyScanForm()
{
    // Both calls still reach widgets through ui, so ui is deleted last. stopRunningScan may call
    // stopTaskbar again by way of cb_formEndOfTask, which does nothing once the button is gone.
    stopTaskbar();
    stopRunningScan();
    delete ui;
}

// Closed by Cancel or its close button while it scans: the scan ends with
// the dialog, which hears nothing more of it.
void MyScanForm::done(int result)
{
    // accept() and reject() both pass through here. After a finished scan the state is 3 and no
    // stop is sent.
    stopRunningScan();
    QDialog::done(result);
}

// Leaves the master free of a scan nobody waits for any more.
void MyScanForm::stopRunningScan()
{
    // State 3 means no scan is running, so repeated calls, such as done() followed by the
    // destructor, send a single stop request.
    if (m_taskIndex == 3 || !m_treatComPc)
        return;
    // The listeners go before the stop request is sent, so neither its answer nor a late scan
    // frame can step the state machine.
    disconnectEngine();
    m_scanTimer.stop();
    const QByteArray data =
        QByteArray(1, char(MyTreatComPc::TASKSCAN)) + MyFrameConstants::guardWord() + QByteArray(1, '\0');
    MyFrameDec frame;
    const MyTreatComPc::ComError error =
        m_treatComPc->sendFrameToMaster(E::COASKTASK, data, m_treatComPc->getRetryNone(), frame);
    if (error != MyTreatComPc::NoError)
        warnSendFailed(error);
    // Goes back to state 3 even when the stop could not be sent; otherwise the destructor would
    // try again and warn a second time.
    cb_formEndOfTask(error == MyTreatComPc::NoError ? MyTreatComPc::TaskAborted : MyTreatComPc::TaskError);
}

void MyScanForm::buildForm()
{
    // One static instance serves the forms that were given no prompts of their own, so it outlives
    // them and is not theirs to delete.
    static MessageBoxPrompts realBoxes;
    if (!m_prompts)
        m_prompts = &realBoxes;
    // The queued calls of cb_formTaskManager store a status until the event loop delivers it, and
    // Qt can copy it by name for that only once the type is registered.
    qRegisterMetaType<MyTreatComPc::returnOfTaskStatus>("MyTreatComPc::returnOfTaskStatus");
    MyReplacedCardInfo::registerMetaTypes();
    ui->setupUi(this);
}

QString MyScanForm::reportPath(const QString &name)
{
    return QIniSettings::getTmpPath() + QDir::separator() + name;
}

// Returns false on Cancel alone. The list it leaves behind decides the kind of scan: empty for a
// full scan, filled with the installation's modules for a fast one. Yes on an installation without
// modules leaves it empty too, so the request is then the same as for No.
bool MyScanForm::askFastScan(QWidget *parent)
{
    const QMessageBox::StandardButton answer = m_prompts->ask(
        parent, tr("Type of scan"),
        tr("Do you want to run a fast scan ?%1A fast scan will only search for new modules on the bus. If any module "
           "in the application is not more connected on the bus, it will be reported as away.")
            .arg(QStringLiteral("<br>")),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    // Drops the list of an earlier scan, which would otherwise turn a later No into a fast scan.
    m_fastScanList.clear();
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes && m_oifManager) {
        for (const QBaseModule *module : m_oifManager->getModuleList()) {
            MyScannedCardInfo info;
            info.setCard(module->getSerial());
            info.setLocal(module->getOv2Offset());
            info.setVersion(module->getVersion());
            info.setLoader(false);
            m_fastScanList << info;
        }
    }
    return true;
}

// Starts a scan when the form is idle. True also covers a scan that is already running, which is
// left alone; false means that the user cancelled the question.
bool MyScanForm::startScan()
{
    qInfo() << "Task index start" << m_taskIndex;
    if (m_taskIndex != 3)
        return true;
    if (m_embedded && !askFastScan(parentWidget())) {
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
        return false;
    }
    m_taskIndex = 0;
    // Lets this scan report a failure of its own after an earlier one has already been told.
    m_failureTold = false;
    cb_formTaskManager(MyTreatComPc::TaskWip);
    return true;
}

// Sends one step and handles its failure completely: the user is warned and the state goes to 3.
// Callers therefore set m_taskIndex before calling; setting it afterwards would overwrite the 3
// and revive a dead scan.
bool MyScanForm::sendToMaster(int command, const QByteArray &data, int answer)
{
    const MyTreatComPc::ComError error =
        m_treatComPc->sendFrameToMaster(command, data, m_treatComPc->getRetryDefault().expecting(answer), m_lastFrame);
    // Noted even when sending failed, so that cb_errorSendFrame can tell this form's frames from
    // those of other users of the same engine.
    m_ownFrames.sent(m_lastFrame);
    if (error == MyTreatComPc::NoError)
        return true;
    warnSendFailed(error);
    cb_formEndOfTask(MyTreatComPc::TaskError);
    return false;
}

void MyScanForm::warnSendFailed(MyTreatComPc::ComError error)
{
    m_prompts->tell(nullptr, QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    m_treatComPc->getComErrorText(error));
}

// Steps the scan by one state. It is called directly to start and after the version reply, by the
// engine's endofSubTask, and through the event loop for failures. A status other than TaskOk or
// TaskWip is a failure and takes the first branch whatever the state.
void MyScanForm::cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status)
{
    // a failure is told first, the lost link included
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip) {
        // The place that noticed the failure leaves its text in m_errorText before queueing this
        // call. Clearing it keeps the text from showing up with a later, unrelated failure.
        const QString text = m_errorText.isEmpty() ? tr("Error while scanning...") : m_errorText;
        m_errorText.clear();
        // A failed scan is over: a late answer of the master must not step
        // it on (an embedded dialog stays to scan again). A master that may
        // have started scanning is told to stop, as a closed dialog does.
        if (m_taskIndex == 2 && m_treatComPc && m_treatComPc->isConnected())
            stopRunningScan();
        else if (m_taskIndex != 3)
            cb_formEndOfTask(status);
        // One scan can queue several failures, for instance a send error and a failed subtask; the
        // first is told and the rest end here.
        if (m_failureTold)
            return;
        m_failureTold = true;
        m_prompts->tell(this, QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text);
        reject();
        return;
    }
    if (!m_treatComPc || !m_treatComPc->isConnected()) {
        cb_formEndOfTask(MyTreatComPc::TaskAborted);
        return;
    }
    switch (m_taskIndex) {
    case 0: {
        // A new button is made for each scan, as stopTaskbar deletes it at the end. It is given
        // the handle of the top-level window, since an embedded form is not a window itself.
        m_taskbarButton = new MyTaskbarButton(this);
        m_taskbarButton->setWindow(window()->windowHandle());
        MyTaskbarProgress *progress = m_taskbarButton->progress();
        // A range from 0 to 0 shows a busy indicator, the number of modules on the bus being
        // unknown beforehand.
        progress->setRange(0, 0);
        progress->setValue(0);
        connect(ui->progressBar, &QProgressBar::valueChanged, progress, &MyTaskbarProgress::setValue);
        progress->show();
        ui->progressBar->show();
        // Connected per scan and before the first frame goes out, so the reply is heard and an
        // idle form hears nothing. The handles are kept so that disconnectEngine can drop exactly
        // these connections.
        m_engineConnections
            << connect(m_treatComPc, &MyTreatComPc::errorSendFrame, this, &MyScanForm::cb_errorSendFrame)
            << connect(m_treatComPc, &MyTreatComPc::endofSubTask, this, &MyScanForm::cb_formTaskManager)
            << connect(m_treatComPc, &MyTreatComPc::transfertFrame, this, &MyScanForm::cb_formTreatFrame)
            << connect(m_treatComPc, &MyTreatComPc::connectStateChanged, this, [this](bool connected) {
                   if (!connected)
                       endOnLostLink();
               });
        m_taskIndex = 1;
        sendToMaster(E::COASKVERSION, QByteArray(), E::COVERSION);
        break;
    }
    case 1: {
        // Reached from cb_formTreatFrame once the master has answered with a usable version. The
        // state changes before sending, because a failed send puts it to 3.
        m_taskIndex = 2;
        QByteArray data;
        // A full scan sends no data at all. A fast scan sends the count and then the modules: for
        // three modules the data starts with 00 00 00 03, as QDataStream writes big-endian by
        // default.
        if (!m_fastScanList.isEmpty()) {
            QDataStream out(&data, QIODevice::WriteOnly);
            out << qint32(m_fastScanList.size());
            for (const MyScannedCardInfo &info : qAsConst(m_fastScanList))
                out << info;
        }
        // Started only after a successful send; a failed one has already gone through
        // cb_formEndOfTask, and a timer started then would report a timeout for a scan that is
        // over.
        if (sendToMaster(E::COSCAN, data, E::COACKN))
            m_scanTimer.start(kScanTimeoutMs);
        break;
    }
    // A good status while the scan runs, or when it is already over, ends it without a message.
    default:
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    }
}

// The master went away: no count nor result can come any more, and there
// is no master to stop the scan of.
void MyScanForm::endOnLostLink()
{
    failScan(tr("The connection to the master was lost while scanning."));
}

// Ends the scan at once; the message follows once the frame that caused it
// has been handled, and nothing of the scan reaches the installation.
void MyScanForm::failScan(const QString &text)
{
    // The first failure wins: after it the state is 3, and a later call neither replaces the text
    // nor queues a second message.
    if (m_taskIndex == 3)
        return;
    cb_formEndOfTask(MyTreatComPc::TaskAborted);
    m_errorText = text;
    // By the time this runs the state is 3, so cb_formTaskManager goes straight to telling the
    // text and rejecting.
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, MyTreatComPc::TaskAborted));
}

void MyScanForm::cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status)
{
    // The one way back to idle, shared by success, failure and stop. It tells the user nothing and
    // leaves the results alone; both are up to the caller. A second call finds no connections and
    // no taskbar button and changes nothing.
    Q_UNUSED(status)
    m_taskIndex = 3;
    disconnectEngine();
    m_scanTimer.stop();
    ui->progressBar->hide();
    stopTaskbar();
}

void MyScanForm::disconnectEngine()
{
    for (const QMetaObject::Connection &c : qAsConst(m_engineConnections))
        disconnect(c);
    // Emptied so that the next scan collects its own connections from the start.
    m_engineConnections.clear();
}

void MyScanForm::stopTaskbar()
{
    if (!m_taskbarButton)
        return;
    m_taskbarButton->progress()->hide();
    disconnect(ui->progressBar, &QProgressBar::valueChanged, m_taskbarButton->progress(),
               &MyTaskbarProgress::setValue);
    delete m_taskbarButton;
    // Null marks the button as gone, for the check above and for the next call.
    m_taskbarButton = nullptr;
}

// Turns a send error into a text and a failure status for cb_formTaskManager. Errors of frames
// that are not this form's are ignored, so another user of the engine cannot break off the scan.
void MyScanForm::cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame)
{
    if (!m_ownFrames.takes(error, frame))
        return;
    qInfo() << "Fail to send frame :" << int(error);
    Status next = MyTreatComPc::TaskTimeout;
    if (error == MyTreatComPc::ErrorTaskNoAnswer) {
        m_errorText = tr("No reply, abort");
    } else if (error == MyTreatComPc::ErrorTaskTimeout) {
        // A failed send with the port closed is a lost link and gets that message. With the port
        // still open it falls to the last branch and shows the engine's own text.
        m_errorText = tr("System seems to be slow, abort");
    } else if (error == MyTreatComPc::ErrorTaskComFail && !m_treatComPc->isConnected()) {
        endOnLostLink();
        return;
    } else {
        // The step was not answered: going on would scan on a guess.
        m_errorText = m_treatComPc->getComErrorText(error);
        next = MyTreatComPc::TaskError;
    }
    // Posted instead of called, so that the message box does not open from inside the engine's
    // signal.
    QMetaObject::invokeMethod(this, "cb_formTaskManager", Qt::QueuedConnection,
                              Q_ARG(MyTreatComPc::returnOfTaskStatus, next));
}

void MyScanForm::getScanCardNumber(int n) { ui->labelCardFound->setText(QString::number(n)); }

// Runs when kScanTimeoutMs pass without a new count from the master, as treatScanFrame restarts
// the timer on each one. The scan is ended first, which stops the timer, so it cannot fire again
// while the message is open.
void MyScanForm::timerUpdate()
{
    cb_formEndOfTask(MyTreatComPc::TaskTimeoutInTask);
    m_prompts->tell(this, QMessageBox::Warning, tr("Scan timeout"),
                    tr("No message has been received from Master during scan procedure.%1Please verify the "
                       "connection between %2 and the Master.")
                        .arg(QStringLiteral("<br>"), QStringLiteral("Brisalto")));
    reject();
}

// Receives the engine's frames from state 0 until cb_formEndOfTask disconnects it, and treats them
// by state. The busy refusal is tested first, since it can answer the version request as well as
// the scan request.
void MyScanForm::cb_formTreatFrame(MyFrameDec frame)
{
    const QByteArray data = frame.getData();
    if (frame.getCommand() == E::CONACK && !data.isEmpty() && quint8(data.at(0)) == E::ERRBUSY) {
        qInfo() << "OHUV busy";
        // The refusal settles the request, so the engine is told to stop waiting for its regular
        // answer. Blanking m_lastFrame keeps it from being released twice.
        if (m_lastFrame.isValid()) {
            m_treatComPc->releaseAwaitedFrame(m_lastFrame);
            m_lastFrame = MyFrameDec();
        }
        cb_formEndOfTask(MyTreatComPc::TaskError);
        m_prompts->tell(nullptr, QMessageBox::Critical, tr("Error"),
                        tr("Master is busy. Scan can not be performed.%1Please, try again in some minutes.%1If the "
                           "problem persists, restart your Master.")
                            .arg(QStringLiteral("<br>")));
        reject();
        return;
    }
    switch (m_taskIndex) {
    case 1:
        // Frames with another command leave the state as it is, and the wait for the version goes
        // on.
        if (frame.getCommand() != E::COVERSION)
            break;
        // A version of 0.0.0 means the master has no operating system and could not scan; any
        // other version steps on to state 1's branch, which sends the scan request.
        if (MyTreatComPc::decodePrj4Version(data) == QVersionNumber(0, 0, 0)) {
            cb_formEndOfTask(MyTreatComPc::TaskError);
            m_prompts->tell(nullptr, QMessageBox::Critical, tr("Error"),
                            tr("No O.S. in the master. Please, flash an O.S. first."));
            reject();
        } else {
            cb_formTaskManager(MyTreatComPc::TaskWip);
        }
        break;
    case 2:
        treatScanFrame(frame);
        break;
    case 3:
        break;
    default:
        qDebug() << "Unhandled task" << m_taskIndex;
        cb_formEndOfTask(MyTreatComPc::TaskOk);
        break;
    }
}

void MyScanForm::treatScanFrame(const MyFrameDec &frame)
{
    // While the scan runs the master sends counts, then the result as COTRANSTABLE parts or as one
    // CODATA frame. COSENDTASK with TASKNORMAL tells that its scan task is over, which matters
    // here when no result came with it.
    const QByteArray data = frame.getData();
    switch (frame.getCommand()) {
    case E::COGIVENBRMOD:
        if (data.size() >= 2) {
            // The count is big-endian: bytes 01 2C show 300. Each count gives the master another
            // full timeout.
            getScanCardNumber((quint8(data.at(0)) << 8) | quint8(data.at(1)));
            m_scanTimer.start(kScanTimeoutMs);
        }
        break;
    case E::CONACK:
        // Both the error code and the third byte must match. Another refusal is passed over, and
        // the scan goes on until a result or the timeout.
        if (data.size() >= 3 && quint8(data.at(0)) == E::ERRTASKTIMEOUT && data.at(2) == 2) {
            cb_formEndOfTask(MyTreatComPc::TaskError);
            m_prompts->tell(nullptr, QMessageBox::Critical, tr("Error"),
                            tr("Master encountered issues to performed a complete scan within defined time.%1Please, "
                               "verify integrity of the bus or consider a fast scan to improve scan performance.%1If "
                               "the problem persists, contact Orvanta support.")
                                .arg(QStringLiteral("<br>")));
            reject();
        }
        break;
    case E::COTRANSTABLE:
        takeTable(data);
        break;
    case E::CODATA:
        takeCompressed(data);
        break;
    case E::COSENDTASK:
        if (!data.isEmpty() && data.at(0) == char(MyTreatComPc::TASKNORMAL)) {
            cb_formEndOfTask(MyTreatComPc::TaskOk);
            // With records already collected, nothing is concluded from this frame.
            if (!m_scanResult.isEmpty())
                break;
            // Nothing was found. Without modules in the installation there is nothing to compare,
            // so the form is accepted at once. Otherwise the dialog matches against an empty list,
            // which marks the modules away except one of type 0.
            if (m_oifManager && m_oifManager->getModuleList().isEmpty()) {
                emit scanFinished();
                accept();
            } else if (m_embedded) {
                embeddedEndOfScan(false);
            } else {
                getScanList({});
                emit scanFinished();
            }
        }
        break;
    default:
        break;
    }
}

// Reads one part of a table: marker in byte 1, part number in byte 2, number of parts in byte 3,
// length of the records in bytes 4 and 5, records from byte 6. Records gather in m_scanResult
// until the last part hands them to endOfScan.
void MyScanForm::takeTable(const QByteArray &data)
{
    if (data.size() <= 2) {
        qDebug() << "COTRANSTABLE bad frame length";
        return;
    }
    if (quint8(data.at(1)) != kTableMarker) {
        qWarning() << "Unhandled frame" << data.size() << data.toHex();
        return;
    }
    if (data.size() < 6) {
        qDebug() << "COTRANSTABLE bad frame length";
        return;
    }
    const int part = quint8(data.at(2));
    const int parts = quint8(data.at(3));
    const int length = (quint8(data.at(4)) << 8) | quint8(data.at(5));
    // The length is in bytes: 00 18 is 24, hence 3 records, and the frame must then hold at least
    // 6 + 24 = 30 bytes. A remainder of less than 8 bytes is ignored.
    const int count = length >> 3;
    // A part missing some of its records would mark modules away that
    // answered: the result cannot be used.
    if (count > (data.size() - 6) / kRecordSize) {
        failScan(tr("The scan result sent by the master could not be read."));
        return;
    }
    // Parts are numbered from 1. The first clears what an earlier table left, and the following
    // ones append in the order they arrive.
    if (part == 1)
        m_scanResult.clear();
    for (int i = 0; i < count; ++i) {
        const int at = 6 + i * kRecordSize;
        // Goes through quint8 because char may be signed, so 0x80 gives 128 and not a negative
        // value; as quint32 it can then be shifted by 24 without reaching a sign bit.
        auto byte = [&](int k) { return quint32(quint8(data.at(at + k))); };
        MyReplacedCardInfo entry;
        entry.setCard((byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3));
        entry.setLocal(quint16((byte(4) << 8) | byte(5)));
        // A table carries one byte of version, so 5 becomes the single-segment version "5".
        entry.setVersion(QVersionNumber(int(byte(6))));
        entry.setLoader(byte(7) != 0);
        entry.setNewCard(0);
        entry.setNewVersion(QVersionNumber(0));
        // Comes after the card and version are set, since displayName reads both.
        entry.setName(displayName(entry));
        m_scanResult << entry;
    }
    if (part == parts)
        endOfScan(true);
}

// Reads a whole result from one frame: a master's type code, a 1, then the compressed list. A
// frame that does not start this way is ignored and the scan keeps waiting.
void MyScanForm::takeCompressed(const QByteArray &data)
{
    if (data.size() < 3 || !isMasterType(quint8(data.at(0))) || data.at(1) != 1)
        return;
    // The list of a whole bus is far below this; a larger announced size is
    // a damaged frame, not a reason to allocate it.
    constexpr quint32 kMaxListBytes = 4 * 1024 * 1024;
    const QByteArray packed = data.mid(2);
    // An oversized or too short list is dropped while the scan goes on; a list that unpacks badly
    // ends the scan through failScan below.
    if (data.size() < 6 || OvCompress::announcedLength(packed) > kMaxListBytes) {
        qWarning() << "Scan list of" << OvCompress::announcedLength(packed) << "bytes dropped";
        return;
    }
    const QByteArray list = OvCompress::uncompressBounded(packed, kMaxListBytes, "Scan list");
    QDataStream in(list);
    QList<MyScannedCardInfo> scanned;
    // the count is bounded by the bytes left: a damaged count is no list
    MyContainerStream::readList(in, scanned);
    if (list.isEmpty() || in.status() != QDataStream::Ok) {
        failScan(tr("The scan result sent by the master could not be read."));
        return;
    }
    // The scan ends before the result is used, because matching can open message boxes and neither
    // the timer nor a late frame may act meanwhile.
    cb_formEndOfTask(MyTreatComPc::TaskOk);
    // Keyed by card, so a card listed twice is kept once, with its last entry. values() returns
    // them in ascending order, which is by type code first and then by number, the type being the
    // top byte.
    QMap<quint32, MyReplacedCardInfo> byCard;
    for (const MyScannedCardInfo &info : qAsConst(scanned)) {
        // Modules the master reports as away are left out; getScanList finds the missing ones
        // itself by marking what has no match.
        if (info.isAway())
            continue;
        MyReplacedCardInfo entry;
        entry.setCard(info.getCard());
        entry.setLocal(info.getLocal());
        entry.setLoader(info.isLoader());
        entry.setVersion(info.getVersion());
        entry.setName(displayName(entry));
        entry.setNewCard(0);
        entry.setNewVersion(QVersionNumber(0));
        if (info.getData().isValid())
            entry.setData(info.getData());
        byCard.insert(entry.getCard(), entry);
    }
    m_scanResult = byCard.values();
    if (m_embedded) {
        embeddedEndOfScan(false);
        return;
    }
    getScanList(m_scanResult);
    emit scanFinished();
}

void MyScanForm::endOfScan(bool fromTable)
{
    // Same order as in takeCompressed: the scan is ended before matching can open a message.
    // fromTable concerns the embedded form alone.
    cb_formEndOfTask(MyTreatComPc::TaskOk);
    if (m_embedded) {
        embeddedEndOfScan(fromTable);
        return;
    }
    getScanList(m_scanResult);
    emit scanFinished();
}

// The installation's master takes the card's number as any module does,
// through the installation's changes: its look-ups follow and it is marked
// modified. A card that is already another module's leaves it as it was,
// the installer told.
void MyScanForm::rekeyMaster(QBaseModule *module, quint32 card)
{
    const QString name = module->getModuleDescription(false, false);
    const MyOifChanges::Result renumbered = MyOifChanges(*m_oifManager).renumberModule(module, card);
    if (renumbered.done)
        return;
    qWarning().noquote() << name << "keeps its number:" << renumbered.why;
    // Null when the renumbering was refused although no module has this card; the message then
    // shows the card in hexadecimal.
    const QBaseModule *other = m_oifManager->getModuleBySerial(card);
    m_prompts->tell(nullptr, QMessageBox::Warning, tr("Error"),
                    //: %1 the master of the application, %2 the master found by the scan, %3 the module of the
                    //: application that already has its serial
                    tr("%1 keeps its serial: the scanned %2 has the serial of %3.")
                        .arg(name, QBaseModuleDefs::getModuleNameWithSerial(card, QVersionNumber()),
                             other ? other->getModuleDescription(false, false) : QString::number(card, 16)));
}

// Splits the result for the form's owner: m_scanResult keeps the modules found, m_newList those
// the installation does not have. Unlike getScanList it marks nothing away and fills no list
// widget. The master is mostly handled apart, as it is renumbered and not added.
void MyScanForm::embeddedEndOfScan(bool fromTable)
{
    m_newList.clear();
    // Null without an installation, for an unrecognised code and when no module has that type, so
    // callers need one test.
    auto firstOfType = [this](quint8 code) -> QBaseModule * {
        QBaseModuleDefs::ModuleType type;
        if (!m_oifManager || !QBaseModuleDefs::validateModuleType(code, type))
            return nullptr;
        const QList<QBaseModule *> modules = m_oifManager->getModulesOfType(type);
        return modules.isEmpty() ? nullptr : modules.first();
    };
    auto isKnown = [this](quint32 card) { return m_oifManager && m_oifManager->getModuleBySerial(card); };
    // A result in table form does not go with an installation whose master is of type 82, 83 or
    // 84, so it is refused. scanFinished is still emitted, or a listener would go on waiting.
    if (fromTable && (firstOfType(82) || firstOfType(83) || firstOfType(84))) {
        cb_formEndOfTask(MyTreatComPc::TaskError);
        m_newList.clear();
        m_prompts->tell(nullptr, QMessageBox::Critical, tr("Error"),
                        tr("The currently opened application has a OHUV02/OHUV03/OHUV04 but a OHUV01 is used to run "
                           "diagnotic. Abort."));
        emit scanFinished();
        return;
    }
    QList<MyReplacedCardInfo> kept;
    for (const MyReplacedCardInfo &entry : qAsConst(m_scanResult)) {
        const quint32 card = entry.getCard();
        const quint8 code = typeOf(card);
        // In a table code 0 alone is a master; a compressed list may also hold 82, 83 or 84.
        const bool master = fromTable ? code == 0 : isMasterCode(code);
        QBaseModule *counterpart = master ? firstOfType(code) : nullptr;
        // From a compressed list a master is taken out in every case, after renumbering its
        // counterpart if the cards differ. From a table it is taken out only when renumbering was
        // called for: with master 3 in the installation and 5 scanned, the master is to become 5
        // and the entry is dropped, while an equal card or a missing counterpart leaves it in the
        // list.
        if (master && (!fromTable || (counterpart && counterpart->getSerial() != card))) {
            if (counterpart && counterpart->getSerial() != card)
                rekeyMaster(counterpart, card);
            continue;
        }
        kept << entry;
        // Without an installation no card is known, so all that is kept also counts as new.
        if (!isKnown(card))
            m_newList << entry;
    }
    m_scanResult = kept;
    emit scanFinished();
}

// Sorts installation and scan into present, away and new. The parameter is a copy because matched
// entries are removed from it; what remains after the first loop is not in the installation. A
// module is set away first and cleared when its entry turns up.
void MyScanForm::getScanList(QList<MyReplacedCardInfo> scanned)
{
    ui->listWidgetPresent->clear();
    // A copy, so the loop does not depend on the manager's own list while rekeyMaster changes the
    // installation.
    const QList<QBaseModule *> modules = m_oifManager->getModuleList();
    for (int index = 0; index < modules.size(); ++index) {
        QBaseModule *module = modules.at(index);
        module->setAway(true);
        const quint8 moduleType = quint8(module->getModuleType());
        for (int i = 0; i < scanned.size(); ++i) {
            MyReplacedCardInfo entry = scanned.at(i);
            const quint32 card = entry.getCard();
            // A master matches by type alone: one numbered 10 in the installation counts as
            // present when the scan finds number 20 of the same type, and rekeyMaster is asked to
            // give it that number. Other modules need the identical card.
            if (isMasterCode(moduleType) && typeOf(card) == moduleType) {
                if (module->getSerial() != card)
                    rekeyMaster(module, card);
            } else if (module->getSerial() == card) {
                entry.setName(module->getModuleDescription(false, false));
                if (entry.getVersion() != module->getVersion()) {
                    qWarning() << "Update version of" << entry.getName() << "from" << module->getVersion() << "to"
                               << entry.getVersion();
                    // The installation follows the bus, so the old version is kept here before
                    // setVersion overwrites it: old in the version, found in the new version.
                    // presentText and concludeMatching show both.
                    MyReplacedCardInfo change = entry;
                    change.setVersion(module->getVersion());
                    change.setNewVersion(entry.getVersion());
                    m_versionChanges.insert(card, change);
                    module->setVersion(entry.getVersion());
                    m_oifManager->setModified(true);
                }
            } else {
                continue;
            }
            m_presentList << entry;
            module->setAway(false);
            // Removed so that no other module can match the same entry. The break must follow, as
            // the removal shifts the indexes.
            scanned.removeAt(i);
            break;
        }
        if (!module->isAway())
            continue;
        const MyReplacedCardInfo entry = entryOfModule(module, index);
        // A type 0 master counts as present even when the scan does not list it.
        if (moduleType == 0) {
            module->setAway(false);
            m_presentList << entry;
        } else {
            m_awayList << entry;
        }
    }
    QString unknown;
    for (const MyReplacedCardInfo &entry : qAsConst(scanned)) {
        const quint32 card = entry.getCard();
        QBaseModuleDefs::ModuleType type;
        // Unrecognised types are gathered into one message after the loop and do not become new
        // modules.
        if (!QBaseModuleDefs::validateModuleType(typeOf(card), type)) {
            unknown += tr("Module 0x%1 is unknown.").arg(card, 0, 16) + QLatin1Char('\n');
            qDebug() << "module unknow scanned:" << card;
            continue;
        }
        // Depends on the loop above having filled m_awayList. A converted module has moved to the
        // present list and must not be offered as new too.
        if (typeOf(card) == 93 && convertsAwayOjyw01(entry))
            continue;
        // The user is warned, yet the module is still added to the new ones below. A card of type
        // 93 with number 0 serves just to look up that type's name.
        if (typeOf(card) == 72) {
            m_prompts->tell(nullptr, QMessageBox::Warning, tr("Incompatible module detected"),
                            tr("A %1 has been scanned. %1 is no more compatible with NewGen OHUV.%2Please go to "
                               "diagnostic dialog to convert it to %3 !")
                                .arg(QBaseModuleDefs::getReferenceNameFromSerial(card, QVersionNumber()),
                                     QStringLiteral("<br>"),
                                     QBaseModuleDefs::getReferenceNameFromSerial(93u << 24, QVersionNumber())));
        }
        ui->listWidgetNew->addItem(displayName(entry));
        m_newList << entry;
    }
    if (!unknown.isEmpty())
        m_prompts->tell(nullptr, QMessageBox::Warning, tr("Unknown module detected"), unknown);
    concludeMatching();
}

// A scanned OJYW02 whose number is an away OJYW01's: the module was
// converted on the bus, so it is converted in the installation too.
bool MyScanForm::convertsAwayOjyw01(const MyReplacedCardInfo &scanned)
{
    bool converted = false;
    for (int i = 0; i < m_awayList.size();) {
        const quint32 awayCard = m_awayList.at(i).getCard();
        // The numbers are compared without the type byte: 0x48000102 (type 72) and 0x5D000102
        // (type 93) are both number 258. The index advances only when nothing is removed, because
        // removeAt moves the next entry into the same place.
        if (typeOf(awayCard) != 72 || numberOf(awayCard) != numberOf(scanned.getCard())) {
            ++i;
            continue;
        }
        auto *module = dynamic_cast<MyJyw01Module *>(m_oifManager->getModuleBySerial(awayCard));
        // The entry then stays away, and without another match the scanned module is treated as
        // new.
        if (!module) {
            qWarning() << "OJYW01 is declared as away but is not found in OIF file !";
            ++i;
            continue;
        }
        m_awayList.removeAt(i);
        const QString oldName = module->getModuleDescription(false, false);
        // The type is part of the card, so converting changes it. The look-ups are brought up to
        // date right after, before refreshLists asks for the module by its scanned card.
        module->convertToOjyw02();
        m_oifManager->updateModuleHashes();
        module->setAway(false);
        m_presentList << scanned;
        m_oifManager->setModified(true);
        m_oifAltered = true;
        converted = true;
        m_prompts->tell(this, QMessageBox::Information, tr("Information"),
                        tr("%1 has been replaced by %2. OIF file will be saved and reloaded when this dialog will be "
                           "closed.")
                            .arg(oldName, module->getModuleDescription(false, false)));
    }
    return converted;
}

MyScanForm::InstallationLanguage::InstallationLanguage(const MyOifManager *oif)
{
    // Holds the installation's language for as long as the object lives; the destructor loads
    // m_kept again, also when the scope is left early.
    Utils::loadLanguage(QLocale(QLocale::Language(oif->getParamGlobal()->getLanguage())));
}

MyScanForm::InstallationLanguage::~InstallationLanguage() { Utils::loadLanguage(m_kept); }

// Ends the dialog's matching in one of three ways: an empty installation takes over what was
// scanned and the dialog is accepted; with nothing away or new it tells the version changes and is
// accepted; otherwise the lists and OK are shown for the user to decide.
void MyScanForm::concludeMatching()
{
    if (m_oifManager->isEmpty(false) && ui->listWidgetAway->count() == 0) {
        QStringList notAdded;
        {
            // Modules are created under the installation's language. The inner block ends before
            // tellNotAdded, so that message is back in the kept language.
            const InstallationLanguage names(m_oifManager);
            for (const MyReplacedCardInfo &entry : qAsConst(m_newList)) {
                QBaseModuleDefs::ModuleType type;
                if (QBaseModuleDefs::validateModuleType(typeOf(entry.getCard()), type))
                    createModule(type, entry, &notAdded);
            }
        }
        m_newList.clear();
        tellNotAdded(notAdded);
        accept();
        return;
    }
    if (m_awayList.isEmpty() && m_newList.isEmpty()) {
        QString lines;
        QList<quint32> cards = m_versionChanges.keys();
        // Puts the lines in a fixed order, by type code and then by number.
        std::sort(cards.begin(), cards.end());
        for (quint32 card : qAsConst(cards)) {
            const QBaseModule *module = m_oifManager->getModuleBySerial(card);
            if (!module)
                continue;
            const MyReplacedCardInfo &change = m_versionChanges[card];
            lines += QStringLiteral("- %1 : v%2 -> v%3\n")
                         .arg(module->getModuleDescription(false, false), change.getVersion().toString(),
                              change.getNewVersion().toString());
        }
        if (!lines.isEmpty())
            m_prompts->tell(nullptr, QMessageBox::Information, tr("New version detected"),
                            tr("The version of some modules has changed. Application will be updated with these "
                               "new versions."),
                            lines);
        accept();
        return;
    }
    ui->frameModule->show();
    adjustSize();
    ui->buttonBox->button(QDialogButtonBox::Ok)->show();
    refreshLists();
}

// A replacement outranks a version change: a new card 0x5D000102 adds " -> [258]" and nothing
// about versions. Otherwise a recorded change adds, for example, " v4 -> v5".
QString MyScanForm::presentText(const MyReplacedCardInfo &entry) const
{
    QString text = displayName(entry);
    if (entry.getNewCard() != 0)
        return text + QStringLiteral(" -> [") + QString::number(numberOf(entry.getNewCard())) + QLatin1Char(']');
    const auto change = m_versionChanges.constFind(entry.getCard());
    if (change != m_versionChanges.constEnd())
        text += QStringLiteral(" v%1 -> v%2").arg(change->getVersion().toString(), change->getNewVersion().toString());
    return text;
}

// Rebuilds the three list widgets from m_presentList, m_awayList and m_newList, which hold the
// real state; the widgets are cleared first, so it can run again after a change.
void MyScanForm::refreshLists()
{
    ModuleReports reports(m_settings != nullptr);
    const QString unused = tr("Module is not used");
    ui->listWidgetPresent->clear();
    for (const MyReplacedCardInfo &entry : qAsConst(m_presentList)) {
        const QString text = presentText(entry);
        QBaseModule *module = m_oifManager->getModuleBySerial(entry.getCard());
        reports.present(entry, module, text);
        auto *item = new QListWidgetItem(text, ui->listWidgetPresent);
        // A card without a module in the installation is shown like an unused module, and the
        // checks below, which need the module, are skipped.
        if (!module) {
            item->setForeground(QColor(QStringLiteral("blue")));
            item->setToolTip(unused);
            continue;
        }
        const quint8 code = quint8(module->getModuleType());
        if (isMasterCode(code))
            continue;
        // Tested before the usage, so a type 72 module shows the red conversion hint even when it
        // is unused as well.
        if (code == 72) {
            item->setForeground(QColor(Qt::red));
            item->setToolTip(tr("Module must be converted to %1 ! Please go to '%2' dialog to perform update.")
                                 .arg(QBaseModuleDefs::getReferenceNameFromSerial(93u << 24, QVersionNumber()),
                                      tr("Update and Diagnosis")));
        } else if (!m_oifManager->isModuleUsedApartFromScreens(module)) {
            item->setToolTip(unused);
            // Types 94 and 95 get the tooltip but keep their normal colour.
            if (code != 94 && code != 95)
                item->setForeground(QColor(QStringLiteral("blue")));
        }
    }
    ui->listWidgetAway->clear();
    for (const MyReplacedCardInfo &entry : qAsConst(m_awayList)) {
        reports.away(entry);
        auto *item = new QListWidgetItem(displayName(entry), ui->listWidgetAway);
        QBaseModule *module = m_oifManager->getModuleBySerial(entry.getCard());
        if (module && !isMasterCode(quint8(module->getModuleType())) &&
            !m_oifManager->isModuleUsedApartFromScreens(module)) {
            item->setForeground(QColor(QStringLiteral("blue")));
            item->setToolTip(unused);
        }
    }
    ui->listWidgetNew->clear();
    for (const MyReplacedCardInfo &entry : qAsConst(m_newList))
        ui->listWidgetNew->addItem(displayName(entry));
    ui->labelPresent->setText(tr("%n module found", nullptr, ui->listWidgetPresent->count()));
    ui->labelNew->setText(tr("%n new module", nullptr, ui->listWidgetNew->count()));
    ui->labelAway->setText(tr("%n away module", nullptr, ui->listWidgetAway->count()));
    // Counts what is on the bus: with 12 present, 2 new and 1 away it shows 14.
    ui->labelCardFound->setText(QString::number(ui->listWidgetPresent->count() + ui->listWidgetNew->count()));
    // The constructor that lists without a scan hid these two labels; from here on they show the
    // total.
    ui->labelscan->show();
    ui->labelCardFound->show();
    ui->progressBar->hide();
}
