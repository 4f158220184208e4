#ifndef MYLCDCONTENTSENDER_H
#define MYLCDCONTENTSENDER_H

#include "mysendform.h"
#include "mysendhovizimagemanager.h"

// The send's LCD step through the engine's own uploads: each ends with the
// engine's end-of-sub-task signal, which the send dialog already follows.
// The sender lives for one send: the modules showing the same pictures have
// them converted once.
class MyEngineLcdContentSender : public MyLcdContentSender {
public:
    explicit MyEngineLcdContentSender(MyTreatComPc *engine) : m_engine(engine)
    {
        m_engine->setConvertedPictures(&m_converted);
    }
    ~MyEngineLcdContentSender() override { m_engine->setConvertedPictures(nullptr); }
    MyTreatComPc::ComError sendImages(QBaseModule *module, bool force) override
    {
        return m_engine->subTask_SendHOVIZlmage(module, force);
    }
    MyTreatComPc::ComError sendFonts(QBaseModule *module, bool force) override
    {
        return m_engine->subTask_SendHOVIZFont(module, force);
    }

private:
    MyTreatComPc *m_engine;
    HovizConvertedPictures m_converted;
};

#endif // MYLCDCONTENTSENDER_H
