#ifndef MYLINKGSMTEMPERATUREZONE_H
#define MYLINKGSMTEMPERATUREZONE_H

#include "LinkObj/mybaselinktemperature.h"

class QGsmInput;

// A temperature link fired by an SMS text a GSM module receives.
class MyLinkGsmTemperatureZone : public MyBaseLinkTemperature
{
    Q_DECLARE_TR_FUNCTIONS(MyLinkGsmTemperatureZone)
public:
    MyLinkGsmTemperatureZone(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                             QZoneObj *zone);
    MyLinkGsmTemperatureZone(const MyLinkGsmTemperatureZone &other, QGsmInput *input);
    ~MyLinkGsmTemperatureZone() override;

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getInputType() const override;
    QBaseIo *getInputIo() const override;
    QString getDescription(bool flag1, bool flag2) const override;
    void refreshActionList() override;

private:
    static QList<QBaseLinkDefs::EnumCommand> zoneActions();

    QGsmInput *m_input = nullptr;
};

#endif // MYLINKGSMTEMPERATUREZONE_H
