#ifndef QLINKIOTEMPERATUREZONE_H
#define QLINKIOTEMPERATUREZONE_H

#include "LinkObj/mybaselinktemperature.h"

// A temperature link from an IO, a variable or a system variable to a zone.
// Outputs and variables used as inputs fire on their changes (events 30-32).
class QLinkIoTemperatureZone : public MyBaseLinkTemperature
{
    Q_DECLARE_TR_FUNCTIONS(QLinkIoTemperatureZone)
public:
    QLinkIoTemperatureZone(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                           QZoneObj *zone);
    QLinkIoTemperatureZone(const QLinkIoTemperatureZone &other, QBaseIo *input);
    ~QLinkIoTemperatureZone() override;

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getInputType() const override;
    QBaseIo *getInputIo() const override { return m_inputIo; }
    QString getDescription(bool flag1, bool flag2) const override;
    void refreshActionList() override;
    QString getInputLinkText() const override;

private:
    QBaseIo *m_inputIo = nullptr;
};

#endif // QLINKIOTEMPERATUREZONE_H
