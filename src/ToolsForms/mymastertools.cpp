/*
 * Runs the master tool dialogs as blocking calls: a method builds its dialog, waits in exec() and
 * copies the outcome the caller needs before the dialog goes. The read-back also leaves a file
 * path in the object, so runReadApp must come before removeReadTmpFile for there to be a file to
 * remove.
 */
#include "mymastertools.h"

#include <QDebug>
#include <QFile>

#include "mylcdcontentsender.h"
#include "myreadappform.h"
#include "myscanform.h"
#include "mysendform.h"
#include "userprompts.h"

MyMasterTools::MyMasterTools(UserPrompts *prompts)
    : m_prompts(prompts)
{
}

int MyMasterTools::runSend(QWidget *parent, MyTreatComPc *engine, const QString &file, int *endAction)
{
    MyEngineLcdContentSender lcdSender(engine);
    auto *dialog = new MySendForm(parent, engine, file, m_prompts);
    dialog->setLcdSender(&lcdSender);
    dialog->setModal(true);
    const int result = dialog->exec();
    // The end action is optional: a null pointer skips it, and the dialog's own result still comes
    // back as the return value.
    if (endAction)
        *endAction = dialog->getResult();
    dialog->deleteLater();
    return result;
}

int MyMasterTools::runReadApp(QWidget *parent, MyOifManager *target, MyTreatComPc *engine)
{
    auto *dialog = new MyReadAppForm(parent, target, engine, m_prompts);
    dialog->setModal(true);
    const int result = dialog->exec();
    // Kept whether the read was accepted or rejected, because the path can no longer be asked for
    // once the dialog is gone.
    m_readTmpFile = dialog->tmpFilePath();
    dialog->deleteLater();
    return result;
}

void MyMasterTools::removeReadTmpFile()
{
    if (m_readTmpFile.isEmpty() || !QFile::exists(m_readTmpFile)) {
        qInfo() << "No file to remove";
        return;
    }
    QFile::remove(m_readTmpFile);
}

int MyMasterTools::runScan(QWidget *parent, MyTreatComPc *engine, MyOifManager *oif, int mode, bool *altered)
{
    auto *dialog = new MyScanForm(parent, engine, oif, mode, m_prompts);
    dialog->setModal(true);
    const int result = dialog->exec();
    if (altered)
        *altered = dialog->isOifAltered();
    delete dialog;
    return result;
}

bool MyMasterTools::runSystemStatus(QWidget *parent, MyTreatComPc *engine)
{
    Q_UNUSED(parent)
    Q_UNUSED(engine)
    qInfo() << "System status: the updater dialog is not in this build";
    return false;
}
