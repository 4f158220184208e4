/*
 * Runs a firmware update for a dialog: checkVersion picks the file and the texts, start reads it
 * and hands it to the engine, engine signals move the progress display, and end restores the
 * widgets. createStatusBar has to come before start and end, which use its widgets without testing
 * them. m_step tells whether an update is under way and decides whether confirmClose asks. The
 * class only emits subTaskEnded; the receiver has to call end.
 */
#include "stm32updateflow.h"

#include <QBoxLayout>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "ModuleObj/qbasemodule.h"
#include "mystm32firmware.h"
#include "paramformprompts.h"
#include "qinisettings.h"

Stm32UpdateFlow::Stm32UpdateFlow(QWidget *dialog, MyTreatComPc *com) : QObject(dialog), m_dialog(dialog), m_com(com)
{
}

void Stm32UpdateFlow::createStatusBar(QBoxLayout *layout, IdleBar idle)
{
    m_statusBar = new QStatusBar(m_dialog);
    m_statusLabel = new QLabel(m_statusBar);
    m_progressBar = new QProgressBar(m_statusBar);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    // The progress bar and this button are created hidden and enter the status bar's layout only
    // in start().
    m_stopButton = new QPushButton(tr("Stop"), m_statusBar);
    m_stopButton->hide();
    connect(m_stopButton, &QPushButton::clicked, this, &Stm32UpdateFlow::stop);
    layout->addWidget(m_statusBar, 0);
    m_statusBar->addWidget(m_statusLabel, 1);
    m_statusBar->setVisible(idle == ShownEmpty);
}

void Stm32UpdateFlow::checkVersion(QBaseModule *module, QLabel *label, QPushButton *button)
{
    // Only this overload sets the module that the default upload uses. A flow checked through the
    // other one needs setStarter, or start() passes a null module.
    m_module = module;
    const MyStm32Firmware firmware(QIniSettings::getFirmwarePath());
    checkVersion(module->getVersion(), firmware.getFirmwareVersion(module), firmware.getFirmwareFilePath(module), label,
                 button);
}

void Stm32UpdateFlow::checkVersion(const QVersionNumber &version, const QVersionNumber &available,
                                   const QString &filePath, QLabel *label, QPushButton *button)
{
    m_updateButton = button;
    m_filePath = filePath;
    label->setVisible(true);
    button->setVisible(true);
    button->setText(tr("Upgrade to version: %1").arg(available.toString()));
    const auto coloured = [](const char *colour, const QString &text) {
        return QStringLiteral("<font color = '%1'>").arg(QLatin1String(colour)) + text + QStringLiteral("</font>");
    };
    // Tested before the comparison, since an empty version would otherwise compare as merely old.
    // A major number of 0, such as 0.9, counts as loader mode too.
    if (version.segmentCount() == 0 || version.majorVersion() == 0) {
        label->setText(coloured("red", tr("Loader mode (no firmware)")));
    } else if (QVersionNumber::compare(version, available) < 0) {
        label->setText(coloured("red", tr("Old version")));
    } else {
        label->setText(coloured("blue", tr("Up-to-date")));
        button->setVisible(false);
    }
}

void Stm32UpdateFlow::connectEngine(bool on)
{
    // Earlier connections are dropped first, even when switching on, so a second upload does not
    // deliver each signal twice. Only the stored handles are cut; other connections to the engine
    // stay.
    for (const QMetaObject::Connection &c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    if (!on || !m_com)
        return;
    // The engine's end is passed on signal to signal, and only while connected, so tasks it
    // finishes at other times are not reported as an update.
    m_connections << connect(m_com, &MyTreatComPc::endofSubTask, this, &Stm32UpdateFlow::subTaskEnded)
                  << connect(m_com, &MyTreatComPc::subtask_upDateProcent, m_progressBar, &QProgressBar::setValue)
                  << connect(m_com, &MyTreatComPc::taskIndexDescription, m_statusLabel, &QLabel::setText);
}

void Stm32UpdateFlow::start()
{
    if (!m_com) {
        qDebug() << "No Com open";
        return;
    }
    m_step = StartRequested;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Error: couldn't open: " << m_filePath;
        // nothing started: the dialog is free to close or save again
        if (m_openFailureShown)
            end(MyTreatComPc::TaskError);
        // end() has already set this when it ran; the assignment serves the path that shows
        // nothing.
        m_step = Idle;
        return;
    }
    const QByteArray image = file.readAll();
    file.close();
    m_step = Uploading;
    // The label holds index 0, so the bar and the button follow it. QStatusBar::removeWidget hides
    // a widget without deleting it, so end() can take them out and a later upload inserts and
    // shows the same ones again.
    m_statusBar->insertWidget(1, m_progressBar, 2);
    m_statusBar->insertWidget(2, m_stopButton, 1);
    m_progressBar->show();
    m_stopButton->show();
    m_statusBar->show();
    m_statusLabel->setText(tr("Upgrading O.S."));
    // Connected before the engine is called, because the upload can already end inside that call.
    connectEngine(true);
    if (m_updateButton)
        m_updateButton->setEnabled(false);
    // The m_step test below relies on end() having set Idle when the failure was already reported;
    // otherwise the receiver would be told twice.
    const MyTreatComPc::ComError started = m_starter ? m_starter(image) : m_com->subTask_sendArmOSFile(m_module, image);
    // a refusal (module away, image too short) emits no end of its own; a
    // first frame that could not be sent has already ended the upload
    if (started != MyTreatComPc::NoError && m_step == Uploading)
        emit subTaskEnded(MyTreatComPc::TaskError);
}

void Stm32UpdateFlow::end(MyTreatComPc::returnOfTaskStatus status)
{
    m_statusBar->removeWidget(m_progressBar);
    m_statusBar->removeWidget(m_stopButton);
    m_progressBar->hide();
    m_stopButton->hide();
    m_progressBar->setValue(0);
    m_statusLabel->setText(status == MyTreatComPc::TaskOk ? tr("Version upgraded successfully.")
                                                          : tr("Error while upgrading version."));
    // Shown even if the bar was hidden before, so that the closing text can be read.
    m_statusBar->show();
    connectEngine(false);
    if (m_updateButton)
        m_updateButton->setEnabled(true);
    m_step = Idle;
}

void Stm32UpdateFlow::stop()
{
    // Only passes the request on; m_step and the widgets stay as they are until end() is called.
    if (m_com)
        m_com->abortSubTask();
}

bool Stm32UpdateFlow::confirmClose()
{
    if (m_step == Idle)
        return true;
    // No is the default button, so confirming without choosing keeps the upload running.
    const auto answer = ParamFormPrompts::current().ask(
        m_dialog, QStringLiteral("brisalto"),
        tr("Do you really wish to stop upgrade ? Module will remain on loader mode."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    stop();
    return true;
}
