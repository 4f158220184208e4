#include "myhovizrebooter.h"

#include "myframeconstants.h"

using E = MyFrameDecEnum;

MyHovizRebooter::MyHovizRebooter(QObject *parent, MyTreatComPc *engine) : MyHovizMemoryTask(parent, engine) {}

MyTreatComPc::ComError MyHovizRebooter::reboot(quint32 serial)
{
    m_serial = serial;
    return sendRequest(E::CORESETSOFT, MyFrameConstants::guardWord(), 1, E::COACKN);
}

void MyHovizRebooter::cb_pCom_newFrameReceived(MyFrameDec frame)
{
    if (frame.getCommand() == E::COACKN)
        emit success();
}
