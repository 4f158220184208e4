#ifndef MYHOVIZREBOOTER_H
#define MYHOVIZREBOOTER_H

#include "myhovizmemorytask.h"

// Restarts the module. The restart goes once (the engine resends no command
// a module carries out at once): its acknowledgement tells it was done, and
// when none comes the installer is told the module may not have restarted.
class MyHovizRebooter : public MyHovizMemoryTask {
    Q_OBJECT
public:
    MyHovizRebooter(QObject *parent, MyTreatComPc *engine);

    MyTreatComPc::ComError reboot(quint32 serial);

signals:
    void success();

public slots:
    void cb_pCom_newFrameReceived(MyFrameDec frame) override;
};

#endif // MYHOVIZREBOOTER_H
