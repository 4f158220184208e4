#ifndef MYLINKIODALIIO_H
#define MYLINKIODALIIO_H

#include "LinkObj/qlinkioio.h"

// The IO-to-IO link towards a DALI output. Bit 0 of the first parameter byte
// sends the command to every gear of the line (broadcast).
class MyLinkIoDaliIo : public QLinkIoIo {
    Q_DECLARE_TR_FUNCTIONS(MyLinkIoDaliIo)
public:
    MyLinkIoDaliIo(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input, QBaseIo *output);
    ~MyLinkIoDaliIo() override;

    bool isBroadcast() const { return m_paramValue1 & 0x01; }
    void setBroadcast(bool on);

    QString getNodeIcon(bool b) const override;
    QString getOutputLinkText(bool flag1, bool flag2) const override;
};

#endif // MYLINKIODALIIO_H
