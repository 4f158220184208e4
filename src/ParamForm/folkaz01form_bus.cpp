// Learning an IR code from a remote control through the module, and testing
// a code: the code table goes into the module's memory, then the module
// emits the code on its output.
#include "folkaz01form.h"
#include "ui_folkaz01form.h"

#include <QDebug>
#include <QStatusBar>

#include "IoObj/qiremitio.h"
#include "ModuleObj/qiremitmodule.h"
#include "irlearnframes.h"
#include "myframedec.h"
#include "myofolkaztreemanager.h"
#include "paramformprompts.h"

using E = MyFrameDecEnum;
namespace F = IrLearnFrames;

namespace {
const MyTreatComPc::retryParams kEmitTiming(30, 2, E::COACKN);

// The engine gave up a frame because the master went away, not for want
// of an answer (that one is told by the time-out).
bool linkLost(MyTreatComPc *engine, MyTreatComPc::ComError error)
{
    return error != MyTreatComPc::ErrorTaskNoAnswer && !engine->isConnected();
}
} // namespace

void folkaz01form::on_pushButtonLearn_clicked()
{
    if (!m_engine || !m_module)
        return;
    if (!m_engine->isConnected()) {
        ui->pushButtonLearn->setText(tr("Learn") + " " + tr("no com open"));
        return;
    }
    m_learnStep = LearnCheck;
    cb_learnCodeManager(MyTreatComPc::TaskWip);
}

void folkaz01form::done(int result)
{
    if (m_learnStep != LearnIdle && m_module) {
        const bool started = m_learnStep >= LearnWaitAck;
        endLearning();
        const QString module = m_module->getModuleDescription(false, false);
        ParamFormPrompts::current().information(
            this, tr("Learning IR code"),
            started ? tr("The learning of an IR code by %1 ended with the dialog: it was closed before the remote "
                         "control's code came, and no code was taken.")
                          .arg(module)
                    : tr("The learning of an IR code by %1 did not start: the dialog was closed before the module "
                         "answered.")
                          .arg(module));
    }
    QDialog::done(result);
}

void folkaz01form::endLearning()
{
    unsubscribe(m_learnFrames);
    unsubscribe(m_learnAnswers);
    unsubscribe(m_learnTimeouts);
    unsubscribe(m_learnLinkLoss);
    m_learnStep = LearnIdle;
}

void folkaz01form::cb_learnCodeManager(MyTreatComPc::returnOfTaskStatus status)
{
    if (status == MyTreatComPc::TaskTimeout) {
        qDebug() << " task time out at taskindex: " << m_learnStep;
        if (m_learnStep <= LearnWaitAck)
            ui->textEditCode->setText(tr("No answer from module %1.").arg(m_module->getModuleDescription(false, false)));
        endLearning();
        return;
    }
    if (status != MyTreatComPc::TaskOk && status != MyTreatComPc::TaskWip)
        return;
    MyTreatComPc::retryParams learnTiming = m_engine->getRetryDefault();
    learnTiming.answered = false;
    MyFrameDec frame;
    switch (m_learnStep) {
    case LearnCheck:
        // the pieces of the code come by themselves; the hello and the
        // acknowledgement answer what the dialog sent, and only the engine
        // knows which of the module's hellos and acknowledgements those are
        subscribe(m_learnFrames,
                  connect(m_engine, &MyTreatComPc::transfertFrame, this, &folkaz01form::cb_formOfolkazTreatFrame));
        subscribe(m_learnAnswers,
                  connect(m_engine, &MyTreatComPc::newFrameReceived, this, &folkaz01form::cb_learnAnswer));
        subscribe(m_learnTimeouts,
                  connect(m_engine, &MyTreatComPc::timeoutOccurs, this, &folkaz01form::cb_formOfolkazTimeout));
        // no time-out comes once the master has gone away: the loss ends the learning
        subscribe(m_learnLinkLoss, connect(m_engine, &MyTreatComPc::errorSendFrame, this,
                                           [this](MyTreatComPc::ComError error, const MyFrameDec &) {
                                               if (!linkLost(m_engine, error))
                                                   return;
                                               if (m_learnStep <= LearnWaitAck)
                                                   ui->textEditCode->setText(
                                                       tr("No answer from module %1: the connection to the master "
                                                          "was lost.")
                                                           .arg(m_module->getModuleDescription(false, false)));
                                               endLearning();
                                           }));
        m_validCode = false;
        m_addMode = true;
        m_learnStep = LearnWaitHello;
        m_engine->sendFrameToModule(E::COREADLOCALADR, m_module, QByteArray(), learnTiming.expecting(E::COHELLO),
                                    frame);
        break;
    case LearnWaitHello:
        m_learnStep = LearnWaitAck;
        m_engine->sendFrameToModule(E::COPARAMIRCODE, m_module, QByteArray(1, char(F::kLearnStart)),
                                    learnTiming.expecting(E::COACKN), frame);
        break;
    case LearnWaitAck:
        ui->textEditCode->setText(tr("Learning IR code from remote control") + " \n\n"
                                  + tr("Press a key on the remote control."));
        m_learnStep = LearnWaitCode;
        break;
    default:
        endLearning();
        break;
    }
}

void folkaz01form::cb_formOfolkazTimeout(MyFrameDec)
{
    cb_learnCodeManager(MyTreatComPc::TaskTimeout);
}

void folkaz01form::cb_learnAnswer(MyFrameDec frame)
{
    if (!F::fromModule(frame, m_module))
        return;
    const int command = frame.getCommand();
    if ((m_learnStep == LearnWaitHello && command == E::COHELLO) || (m_learnStep == LearnWaitAck && command == E::COACKN))
        cb_learnCodeManager(MyTreatComPc::TaskOk);
}

void folkaz01form::cb_formOfolkazTreatFrame(MyFrameDec frame)
{
    if (!F::fromModule(frame, m_module))
        return;
    const int command = frame.getCommand();
    switch (m_learnStep) {
    case LearnWaitCode: {
        F::Piece piece;
        if (command != E::COPARAMIRCODE || !F::readPiece(frame.getData(), &piece))
            return;
        // A piece is taken once and in its turn: a piece repeated by the bus
        // would double part of the code, one out of turn would garble it.
        // The values are 16-bit: a piece of an odd length lost its end.
        if ((piece.number != 1 && piece.number != m_lastPiece + 1) || piece.bytes.size() % 2 != 0) {
            qDebug() << "IR code piece" << piece.number << "of" << piece.count << "ignored";
            return;
        }
        if (piece.number == 1)
            m_learned.clear();
        m_lastPiece = piece.number;
        m_learned += piece.bytes;
        if (piece.isLast()) {
            qDebug() << "size : " << m_learned.size() / 2;
            ui->textEditCode->setText(F::valuesText(m_learned));
            m_validCode = true;
            cb_learnCodeManager(MyTreatComPc::TaskOk);
        }
        qDebug() << "data received";
        return;
    }
    default:
        return;
    }
}

// ---- testing -----------------------------------------------------------------

void folkaz01form::on_pushButtonTestCode_clicked()
{
    const QList<QTreeWidgetItem *> selected = ui->treeWidgetCodeIr->selectedItems();
    if (selected.isEmpty() || !m_module || !m_engine)
        return;
    QTreeWidgetItem *item = selected.first();
    m_currentRecord = MyOfolkazBaseItem::of(item);
    if (m_currentRecord && m_currentRecord->getType() == MyOfolkazBaseItem::KindIo) {
        m_currentItem = item;
        ui->pushButtonAddModify->setText(tr("Add"));
        return;
    }
    auto *record = dynamic_cast<MyOfolkazItemCodeIr *>(m_currentRecord);
    auto *output = item->parent() ? dynamic_cast<MyOfolkazItemIo *>(MyOfolkazBaseItem::of(item->parent())) : nullptr;
    if (!record || !output || !output->getIo())
        return;
    const quint8 outputIndex = output->getIo()->getIoIndex();
    const MyCodeIrClass code = record->getCodeIr();
    QByteArray table;
    if (m_codesChanged) {
        if (!m_testConfirmed) {
            const QString text =
                tr("The content of the module '%1' will be modified by testing this code.%2If you select 'Yes', the "
                   "application must be send to master after testing to allow module to function properly.%2Do you "
                   "want to test this IR code now ?")
                    .arg(m_module->getModuleDescription(false, false), QStringLiteral("\n"));
            if (ParamFormPrompts::current().ask(this, tr("Testing IR code"), text,
                                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
                != QMessageBox::Yes)
                return;
            m_testConfirmed = true;
        }
        m_testCodeNumber = 1;
        m_testOutput = outputIndex;
        table = m_module->getFatAndCodeTableOfCode(code, outputIndex);
    } else {
        table = m_module->getFatAndCodeTable(m_engine->getOif());
        m_testOutput = outputIndex;
        // the number the table gives the code on this output
        m_testCodeNumber = quint8(output->getIo()->getIrCodeRecord(code.getId(), code.getOv2Offset()) & 0xFF);
    }
    subscribe(m_writeEnd, connect(m_engine, &MyTreatComPc::endofSubTask, this, &folkaz01form::cb_UpdateTaskWriteIr));
    m_statusBar->showMessage(tr("Checking IR code"));
    m_statusBar->show();
    const MyTreatComPc::ComError started = m_engine->subTask_WriteIrCode(m_module, table);
    // a refused start ends nothing the engine would tell about
    if (started != MyTreatComPc::NoError && m_writeEnd)
        endTest(m_engine->isConnected() ? tr("IR code test failed: the module %1 cannot be written")
                                              .arg(m_module->getModuleDescription(false, false))
                                        : tr("IR code test failed: the connection to the master was lost"));
}

void folkaz01form::cb_UpdateTaskWriteIr(MyTreatComPc::returnOfTaskStatus status)
{
    unsubscribe(m_writeEnd);
    if (status == MyTreatComPc::TaskOk || status == MyTreatComPc::TaskWip) {
        m_statusBar->showMessage(tr("Testing IR code"));
        sendIrAction(m_testOutput, m_testCodeNumber);
        return;
    }
    if (status == MyTreatComPc::TaskTimeout || status == MyTreatComPc::TaskAborted)
        qWarning() << "task aborted";
    const QString failure = tr("IR code test failed: the code could not be written to the module %1")
                                .arg(m_module->getModuleDescription(false, false));
    endTest(m_engine->isConnected() ? failure : failure + tr(": the connection to the master was lost"));
}

void folkaz01form::sendIrAction(quint8 output, quint8 codeNumber)
{
    // Only the engine knows which acknowledgement is the emit's: the bus may
    // repeat one of an earlier frame to the module just after the emit went
    // out, and a module's acknowledgements carry nothing of what they answer.
    subscribe(m_testFrames,
              connect(m_engine, &MyTreatComPc::newFrameReceived, this, &folkaz01form::cb_TestCodeManager));
    subscribe(m_testTimeouts,
              connect(m_engine, &MyTreatComPc::timeoutOccurs, this, &folkaz01form::cb_TestCodeTimeout));
    subscribe(m_testLinkLoss, connect(m_engine, &MyTreatComPc::errorSendFrame, this,
                                      [this](MyTreatComPc::ComError error, const MyFrameDec &) {
                                          if (linkLost(m_engine, error))
                                              endTest(tr("IR code test failed: the connection to the master was "
                                                         "lost"));
                                      }));
    const QByteArray data = F::emitCommand(m_emitCounter++, output, codeNumber);
    MyFrameDec frame;
    if (m_engine->sendFrameToModule(E::COIRACTION, m_module, data, kEmitTiming, frame, 4) != MyTreatComPc::NoError)
        endTest(tr("IR code test failed: the emit command could not be sent"));
}

void folkaz01form::cb_TestCodeManager(MyFrameDec frame)
{
    if (!F::fromModule(frame, m_module) || frame.getCommand() != E::COACKN)
        return;
    // Nothing the program can read tells whether the code went out: an
    // acknowledgement like one the module gave an earlier frame (the code
    // write's) may be the bus's repeat of it.
    if (m_engine->answerMayBeARepeat()) {
        endTest(tr("IR code test not known: %1 answered the emit command only as it had answered an earlier "
                   "frame, so whether it emitted the code is not known")
                    .arg(m_module->getModuleDescription(false, false)));
        return;
    }
    unsubscribe(m_testTimeouts);
    unsubscribe(m_testFrames);
    unsubscribe(m_testLinkLoss);
    m_statusBar->hide();
}

void folkaz01form::cb_TestCodeTimeout(MyFrameDec frame)
{
    if (frame.getCommand() != E::COIRACTION)
        return;
    endTest(tr("IR code test failed: no answer from module %1").arg(m_module->getModuleDescription(false, false)));
}

// A failed test leaves its reason in the status bar and listens no more.
void folkaz01form::endTest(const QString &failure)
{
    unsubscribe(m_writeEnd);
    unsubscribe(m_testFrames);
    unsubscribe(m_testTimeouts);
    unsubscribe(m_testLinkLoss);
    m_statusBar->showMessage(failure);
    m_statusBar->show();
}
