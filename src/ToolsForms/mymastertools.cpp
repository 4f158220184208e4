#include "mymastertools.h"

#include <QDebug>

#include "mysendform.h"
#include "userprompts.h"

MyMasterTools::MyMasterTools(UserPrompts *prompts)
    : m_prompts(prompts)
{
}

int MyMasterTools::runSend(QWidget *parent, MyTreatComPc *engine, const QString &file, int *endAction)
{
    auto *dialog = new MySendForm(parent, engine, file, m_prompts);
    dialog->setModal(true);
    const int result = dialog->exec();
    if (endAction)
        *endAction = dialog->getResult();
    dialog->deleteLater();
    return result;
}

int MyMasterTools::runReadApp(QWidget *parent, MyOifManager *target, MyTreatComPc *engine)
{
    Q_UNUSED(parent)
    Q_UNUSED(target)
    Q_UNUSED(engine)
    qInfo() << "Read application: the read-back dialog is not in this build";
    return 0;
}

void MyMasterTools::removeReadTmpFile()
{
}

int MyMasterTools::runScan(QWidget *parent, MyTreatComPc *engine, MyOifManager *oif, int mode, bool *altered)
{
    Q_UNUSED(parent)
    Q_UNUSED(engine)
    Q_UNUSED(oif)
    Q_UNUSED(mode)
    if (altered)
        *altered = false;
    qInfo() << "Bus scan: the scan dialog is not in this build";
    return 0;
}

bool MyMasterTools::runSystemStatus(QWidget *parent, MyTreatComPc *engine)
{
    Q_UNUSED(parent)
    Q_UNUSED(engine)
    qInfo() << "System status: the updater dialog is not in this build";
    return false;
}
