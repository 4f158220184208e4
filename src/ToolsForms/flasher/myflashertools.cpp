#include "myflashertools.h"

#include "myflasherdialog.h"

MyFlasherTools::MyFlasherTools(UserPrompts *prompts)
    : MyMasterTools(prompts)
    , m_prompts(prompts)
{
}

bool MyFlasherTools::runSystemStatus(QWidget *parent, MyTreatComPc *engine)
{
    MyFlasherDialog dialog(parent, engine, m_prompts);
    dialog.exec();
    return dialog.isOifReloadRequired();
}
