/*
 * Runs font checks, erases, writes and restarts on one module, with a separate task object for
 * each operation. A button handler creates the task, connects its signals and starts it; the
 * result comes back later through the task's success, match or info signal. Success handlers
 * release their own task, while an error from any task goes through cb_fontOps_info, which
 * releases them all and gives the controls back. The task pointers double as the busy state, so a
 * task that has ended must be released, and the selected font size decides which file, address and
 * status mark are used.
 */
#include "myhovizfontcheckerwidget.h"

#include "ModuleObj/qhovizmodule.h"
#include "myframeconstants.h"
#include "myhovizchecksumchecker.h"
#include "myhovizdatawriter.h"
#include "myhovizeraser.h"
#include "myhovizrebooter.h"
#include "ui_myhovizfontchecker.h"

using E = MyFrameDecEnum;

namespace {

const QString kGreen = QStringLiteral("color: green");
const QString kRed = QStringLiteral("color: red");

} // namespace

MyHovizFontCheckerWidget::MyHovizFontCheckerWidget(QWidget *parent, MyTreatComPc *engine, QHovizModule *module,
                                                   MyFontManager::FontCodePage codePage)
    : QWidget(parent), ui(new Ui::MyHovizFontChecker), m_pCom(engine), m_module(module), m_codePage(codePage)
{
    ui->setupUi(this);
    ui->lbComStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Disabling the whole widget outlasts later setControlsEnabled(true) calls, because Qt keeps
    // the children of a disabled parent disabled.
    if (!engine || !engine->isConnected()) {
        setEnabled(false);
        setToolTip(tr("Brisalto is not connected to your installation."));
    }
    ui->radLittle->setChecked(true);
}

MyHovizFontCheckerWidget::~MyHovizFontCheckerWidget()
{
    // Releasing a running task emits taskEnded; with signals blocked, no listener is called back
    // into a widget that is being destroyed.
    blockSignals(true);
    releaseTasks();
    delete ui;
}

// Ends a task from any state, including from inside one of its own signals: deletion is deferred,
// so the emitting object survives until control returns to the event loop. Disconnecting first
// keeps a late result from reaching this widget. The pointer is a reference and is nulled before
// taskEnded goes out, so a listener that asks isBusy() no longer counts this task. A null pointer
// is skipped without a signal, which lets releaseTasks() pass all four.
template <typename Task> void MyHovizFontCheckerWidget::release(Task *&task)
{
    if (!task)
        return;
    task->disconnect(this);
    task->deleteLater();
    task = nullptr;
    emit taskEnded();
}

void MyHovizFontCheckerWidget::releaseTasks()
{
    release(m_fontChecker);
    release(m_hovizEraser);
    release(m_hovizWriter);
    release(m_rebooter);
}

void MyHovizFontCheckerWidget::setControlsEnabled(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->radLittle), static_cast<QWidget *>(ui->radMedium),
                       static_cast<QWidget *>(ui->radBig), static_cast<QWidget *>(ui->pbChecksum),
                       static_cast<QWidget *>(ui->pbErase), static_cast<QWidget *>(ui->pbFlash),
                       // A reboot while a task waits would take the task's
                       // pending frame and its acknowledgement.
                       static_cast<QWidget *>(ui->pbReboot)})
        w->setEnabled(enabled);
}

QAbstractButton *MyHovizFontCheckerWidget::busyButton() const
{
    if (m_hovizEraser)
        return ui->pbErase;
    if (m_hovizWriter)
        return ui->pbFlash;
    if (m_fontChecker)
        return ui->pbChecksum;
    if (m_rebooter)
        return ui->pbReboot;
    return nullptr;
}

// The mark follows the size selected now, not one remembered by the task. That holds for a check
// or an erase because the size buttons are disabled while it runs. Any size other than Medium or
// Big falls to the little mark.
QLabel *MyHovizFontCheckerWidget::sizeMark() const
{
    switch (m_fontSize) {
    case MyFontManager::Medium:
        return ui->lbMediumStat;
    case MyFontManager::Big:
        return ui->lbBigStat;
    default:
        return ui->lbLittleStat;
    }
}

void MyHovizFontCheckerWidget::showStatus(const QString &text, const QString &style)
{
    ui->lbComStatus->setStyleSheet(style);
    ui->lbComStatus->setText(text);
}

void MyHovizFontCheckerWidget::on_radLittle_toggled(bool checked)
{
    if (checked)
        m_fontSize = MyFontManager::Little;
}

void MyHovizFontCheckerWidget::on_radMedium_toggled(bool checked)
{
    if (checked)
        m_fontSize = MyFontManager::Medium;
}

void MyHovizFontCheckerWidget::on_radBig_toggled(bool checked)
{
    if (checked)
        m_fontSize = MyFontManager::Big;
}

// Handles a task whose start call returned an error. If the task already reported an error through
// info during that call, its text stays on display; otherwise the general message with the
// engine's error text is shown.
void MyHovizFontCheckerWidget::startFailed(MyTreatComPc::ComError error)
{
    releaseTasks();
    if (!m_lastInfoIsError) {
        //: %1 will be replaced by the decription of the error.
        cb_fontOps_info(tr("Unable to send the frame ! (%1)").arg(m_pCom->getComErrorText(error)), true);
    }
    setControlsEnabled(true);
}

void MyHovizFontCheckerWidget::on_pbChecksum_clicked()
{
    ui->lbComStatus->setStyleSheet(QString());
    // Cleared before the start, so that startFailed() can tell an error reported by this task from
    // one left by an earlier run.
    m_lastInfoIsError = false;
    setControlsEnabled(false);
    m_fontChecker = new MyHovizChecksumChecker(this, m_pCom);
    connect(m_fontChecker, &MyHovizChecksumChecker::checksumMatch, this,
            &MyHovizFontCheckerWidget::cb_fontChecker_checksumMatch);
    connect(m_fontChecker, &MyHovizMemoryTask::info, this, &MyHovizFontCheckerWidget::cb_fontOps_info);
    const QBaseModuleDefs::ModuleType type = m_module->getModuleType();
    // The checksum method depends on the module type: TypeOjemvot02 is compared by CRC-32, other
    // types by the 16-bit sum.
    const auto algo =
        type == QBaseModuleDefs::TypeOjemvot02 ? MyHovizChecksumChecker::Crc32 : MyHovizChecksumChecker::Sum16;
    const MyTreatComPc::ComError error = m_fontChecker->verifyChecksum(
        m_module->getSerial(), MyFontManager::getFontFilename(quint16(m_codePage), m_fontSize, type),
        quint32(MyFontManager::getFontBaseAddress(type, m_fontSize)), algo);
    if (error != MyTreatComPc::NoError)
        startFailed(error);
}

void MyHovizFontCheckerWidget::cb_fontChecker_checksumMatch(bool isMatching)
{
    if (isMatching) {
        showStatus(tr("Checksum matches"), kGreen);
        sizeMark()->setText(tr("OK"));
        sizeMark()->setStyleSheet(kGreen);
    } else {
        showStatus(tr("Checksum mismatches"), kRed);
        sizeMark()->setText(tr("Bad"));
        sizeMark()->setStyleSheet(kRed);
    }
    release(m_fontChecker);
    setControlsEnabled(true);
}

void MyHovizFontCheckerWidget::on_pbFlash_clicked()
{
    ui->lbComStatus->setStyleSheet(QString());
    m_lastInfoIsError = false;
    const QBaseModuleDefs::ModuleType type = m_module->getModuleType();
    m_fontData = MyFontManager::getFont(m_codePage, m_fontSize, type);
    // Both refusals come before the controls are disabled and a writer exists, so nothing is sent
    // to the module and no task has to be undone.
    if (m_fontData.isEmpty()) {
        cb_fontOps_info(tr("Unable to load font !"), true);
        return;
    }
    // Past its erase plan a font would run onto the next font's flash.
    const int room = MyFontManager::getFontAreaSize(type, m_fontSize);
    // A font that fills the area exactly is accepted: with room for 4096 bytes, 4096 pass and 4097
    // are refused.
    if (m_fontData.size() > room) {
        cb_fontOps_info(tr("Font file too large: %1 bytes for %2 bytes of memory !").arg(m_fontData.size()).arg(room),
                        true);
        return;
    }
    setControlsEnabled(false);
    m_hovizWriter = new MyHovizDataWriter(this, m_pCom);
    connect(m_hovizWriter, &MyHovizDataWriter::success, this, &MyHovizFontCheckerWidget::cb_hovizWriter_success);
    connect(m_hovizWriter, &MyHovizMemoryTask::info, this, &MyHovizFontCheckerWidget::cb_fontOps_info);
    const MyTreatComPc::ComError error = m_hovizWriter->writeData(
        m_module->getSerial(), quint32(MyFontManager::getFontBaseAddress(type, m_fontSize)), m_fontData);
    if (error != MyTreatComPc::NoError)
        startFailed(error);
}

void MyHovizFontCheckerWidget::cb_hovizWriter_success()
{
    showStatus(QStringLiteral("Font written."), kGreen);
    // The writer is released before the check starts, so the two never overlap. The controls
    // enabled here are disabled again at once by the check, which uses the same font size as the
    // write.
    release(m_hovizWriter);
    setControlsEnabled(true);
    on_pbChecksum_clicked();
}

void MyHovizFontCheckerWidget::on_pbErase_clicked()
{
    ui->lbComStatus->setStyleSheet(QString());
    m_lastInfoIsError = false;
    // The mark goes back to unknown before the erase starts, since an earlier "OK" or "Bad" no
    // longer describes the flash. A successful erase leaves it at "?"; only a check sets a
    // verdict.
    sizeMark()->setStyleSheet(QString());
    sizeMark()->setText(QStringLiteral("?"));
    const QHash<int, int> plan = MyFontManager::getFontSectors(m_module->getModuleType(), m_fontSize);
    // With no sectors to erase, no task would ever report back, so the handler leaves before
    // disabling the controls.
    if (plan.isEmpty())
        return;
    setControlsEnabled(false);
    m_hovizEraser = new MyHovizEraser(this, m_pCom);
    connect(m_hovizEraser, &MyHovizEraser::success, this, &MyHovizFontCheckerWidget::cb_hovizEraser_success);
    connect(m_hovizEraser, &MyHovizMemoryTask::info, this, &MyHovizFontCheckerWidget::cb_fontOps_info);
    // the eraser runs over the whole plan and ends once
    const MyTreatComPc::ComError error = m_hovizEraser->erase(m_module->getSerial(), plan);
    if (error != MyTreatComPc::NoError)
        startFailed(error);
}

void MyHovizFontCheckerWidget::cb_hovizEraser_success()
{
    showStatus(QStringLiteral("Font erased !"), kGreen);
    release(m_hovizEraser);
    setControlsEnabled(true);
}

void MyHovizFontCheckerWidget::on_pbReboot_clicked()
{
    showStatus(tr("Rebooting module..."), QString());
    // This handler does not disable the controls, so a second click can arrive while a restart is
    // still waiting. The earlier rebooter is dropped first, otherwise its pointer would be
    // overwritten and its late signals would still arrive.
    release(m_rebooter);
    m_rebooter = new MyHovizRebooter(this, m_pCom);
    connect(m_rebooter, &MyHovizRebooter::success, this, [this] {
        release(m_rebooter);
        showStatus(tr("Done !"), QString());
    });
    connect(m_rebooter, &MyHovizMemoryTask::info, this, &MyHovizFontCheckerWidget::cb_fontOps_info);
    const MyTreatComPc::ComError error = m_rebooter->reboot(m_module->getSerial());
    if (error != MyTreatComPc::NoError)
        cb_fontOps_info(tr("Unable to reboot module ! (%1)").arg(m_pCom->getComErrorText(error)), true);
}

// Receives progress and errors from all four task types. Progress only replaces the status text;
// an error also ends the operation. The error text and flag are stored before releaseTasks(),
// because that emits taskEnded and a listener may read lastError() right then. A task may report
// from inside its own start call: its pointer is then already null when the call returns, but the
// object still exists because its deletion is deferred.
void MyHovizFontCheckerWidget::cb_fontOps_info(QString error, bool isError)
{
    m_lastInfoIsError = isError;
    m_lastError = error;
    if (isError) {
        ui->lbComStatus->setStyleSheet(kRed);
        setControlsEnabled(true);
        releaseTasks();
    } else {
        ui->lbComStatus->setStyleSheet(QString());
    }
    ui->lbComStatus->setText(error);
}
