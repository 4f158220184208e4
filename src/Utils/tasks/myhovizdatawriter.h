#ifndef MYHOVIZDATAWRITER_H
#define MYHOVIZDATAWRITER_H

#include "myhovizmemorytask.h"

// Writes bytes into a module's flash block by block, each block after the
// acknowledgement of the one before.
class MyHovizDataWriter : public MyHovizMemoryTask {
    Q_OBJECT
public:
    MyHovizDataWriter(QObject *parent, MyTreatComPc *engine);

    MyTreatComPc::ComError writeData(const quint32 &serial, const quint32 &baseAddress, const QByteArray &data);
    MyTreatComPc::ComError sendCommand();

signals:
    void success();

public slots:
    void cb_pCom_newFrameReceived(MyFrameDec frame) override;

private:
    quint32 m_baseAddress = 0;
    QByteArray m_data;
    int m_offset = 0;
    int m_blockLength = 0;
};

#endif // MYHOVIZDATAWRITER_H
