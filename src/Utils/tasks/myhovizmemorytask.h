#ifndef MYHOVIZMEMORYTASK_H
#define MYHOVIZMEMORYTASK_H

#include <QObject>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

// What the memory tasks of the LCD push-button share: the engine, the
// module's serial, one request frame addressed to it at a time, and the
// engine's answers and send errors for as long as the task lives.
class MyHovizMemoryTask : public QObject {
    Q_OBJECT
public:
    MyHovizMemoryTask(QObject *parent, MyTreatComPc *engine);

signals:
    void info(QString errMsg, bool isError);

public slots:
    virtual void cb_pCom_newFrameReceived(MyFrameDec frame) = 0;
    virtual void cb_pCom_errorSendFrame(MyTreatComPc::ComError error, MyFrameDec frame);

protected:
    // The request to the module `m_serial`, three seconds between resends.
    MyTreatComPc::ComError sendRequest(int command, const QByteArray &data, quint8 retries, int answer);
    void reportComError(MyTreatComPc::ComError error);
    static QByteArray be24(quint32 value);

    MyTreatComPc *m_pCom = nullptr;
    quint32 m_serial = 0;
    MyOwnFrames m_ownFrames; // the requests sendRequest sent
};

#endif // MYHOVIZMEMORYTASK_H
