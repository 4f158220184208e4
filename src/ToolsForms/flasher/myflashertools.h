#ifndef MYFLASHERTOOLS_H
#define MYFLASHERTOOLS_H

#include "mymastertools.h"

// The master tools with the system status and firmware updater.
class MyFlasherTools : public MyMasterTools {
public:
    explicit MyFlasherTools(UserPrompts *prompts = nullptr);
    bool runSystemStatus(QWidget *parent, MyTreatComPc *engine) override;

private:
    UserPrompts *m_prompts;
};

#endif // MYFLASHERTOOLS_H
