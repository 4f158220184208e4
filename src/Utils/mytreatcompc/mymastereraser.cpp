#include "mymastereraser.h"

#include "ModuleObj/mybasehuvngmodule.h"
#include "mymasterrules.h"
#include "myoifmanager.h"

#include <algorithm>

using E = MyFrameDecEnum;

MyMasterEraser::MyMasterEraser(MyTreatComPc *engine, QObject *parent) : QObject(parent), m_engine(engine)
{
}

bool MyMasterEraser::start(const MyOifManager &oif)
{
    finish();
    // Serial order, so two runs send the same frames in the same order.
    QList<quint32> serials = oif.getMasterModuleHash().keys();
    std::sort(serials.begin(), serials.end());
    connect(m_engine, &MyTreatComPc::newFrameReceived, this, &MyMasterEraser::cb_EraseApplication,
            Qt::UniqueConnection);
    connect(m_engine, &MyTreatComPc::errorSendFrame, this, &MyMasterEraser::cb_errorSendFrame,
            Qt::UniqueConnection);
    for (quint32 serial : qAsConst(serials)) {
        const QBaseModule *master = oif.getMasterModuleHash().value(serial);
        const int type = master ? int(master->getModuleType()) : -1;
        const QByteArray data = MyMasterRules::eraseApplicationData(type);
        if (data.isEmpty()) {
            qWarning() << "Erase application: master type not supported" << type;
            continue;
        }
        MyFrameDec frame;
        if (m_engine->sendFrameToMaster(E::COSETDATA, data, m_engine->getRetryDefault().expecting(E::COACKN), frame)
            == MyTreatComPc::NoError)
            m_sent.append(frame);
    }
    if (m_sent.isEmpty())
        finish();
    return !m_sent.isEmpty();
}

void MyMasterEraser::cb_EraseApplication(MyFrameDec myFrame)
{
    if (myFrame.getCommand() != E::COACKN)
        return;
    // The engine passes on an answer only once it matched the frame it
    // awaits; that frame must be one of ours.
    if (!m_sent.contains(m_engine->getAwaitedFrame()))
        return;
    finish();
    emit erased();
}

void MyMasterEraser::cb_errorSendFrame(MyTreatComPc::ComError, const MyFrameDec &frame)
{
    m_sent.removeAll(frame);
    if (m_sent.isEmpty())
        finish();
}

void MyMasterEraser::finish()
{
    m_sent.clear();
    disconnect(m_engine, &MyTreatComPc::newFrameReceived, this, &MyMasterEraser::cb_EraseApplication);
    disconnect(m_engine, &MyTreatComPc::errorSendFrame, this, &MyMasterEraser::cb_errorSendFrame);
}
