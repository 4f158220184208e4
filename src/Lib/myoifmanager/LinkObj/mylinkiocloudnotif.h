#ifndef MYLINKIOCLOUDNOTIF_H
#define MYLINKIOCLOUDNOTIF_H

#include "LinkObj/qbaselink.h"

// The link from an input IO to a cloud notification; its one command sends it.
class MyLinkIoCloudNotif : public QBaseLink
{
public:
    MyLinkIoCloudNotif(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                       MyCloudNotificationObj *notification);
    MyLinkIoCloudNotif(const MyLinkIoCloudNotif &other, QBaseIo *input, MyCloudNotificationObj *notification);

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override { return OvTableNotif; }
    int ov2_getInputType() const override { return OvTableIo; }
    QString getNodeIcon(bool b) const override;
    QBaseIo *getInputIo() const override { return m_inputIo; }
    MyCloudNotificationObj *getOutputNotif() const override { return m_notification; }
    void refreshActionList() override;

private:
    QBaseIo *m_inputIo = nullptr;
    MyCloudNotificationObj *m_notification = nullptr;
};

#endif // MYLINKIOCLOUDNOTIF_H
