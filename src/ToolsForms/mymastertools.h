#ifndef MYMASTERTOOLS_H
#define MYMASTERTOOLS_H

#include <QString>

#include "mastertooldialogs.h"

class UserPrompts;

// The master tool dialogs the program runs, each modal on the window that
// asks for it. Every box they show goes through `prompts`.
class MyMasterTools : public MasterToolDialogs {
public:
    explicit MyMasterTools(UserPrompts *prompts = nullptr);

    int runSend(QWidget *parent, MyTreatComPc *engine, const QString &file, int *endAction) override;
    int runReadApp(QWidget *parent, MyOifManager *target, MyTreatComPc *engine) override;
    void removeReadTmpFile() override;
    int runScan(QWidget *parent, MyTreatComPc *engine, MyOifManager *oif, int mode, bool *altered) override;
    bool runSystemStatus(QWidget *parent, MyTreatComPc *engine) override;

private:
    UserPrompts *m_prompts;
    // The read-back dialog's file, removed once the window took the read over.
    QString m_readTmpFile;
};

#endif // MYMASTERTOOLS_H
