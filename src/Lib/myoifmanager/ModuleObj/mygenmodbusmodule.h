#ifndef MYGENMODBUSMODULE_H
#define MYGENMODBUSMODULE_H

#include "ModuleObj/mybasemodbusmodule.h"

// Any Modbus slave device whose IOs the installer chooses among eight types.
class MyGenModbusModule : public MyBaseModbusModule
{
public:
    MyGenModbusModule(const TModule *record, const QTextCodec *codec);
    MyGenModbusModule(quint32 serial, QVersionNumber version);

    static QList<int> getSupportedIoTypes();

    bool canAddDynamicIo(int) const override { return true; }
    QString getNodeIcon() const override { return QStringLiteral(":/Icons/InterfaceModbusIco"); }
    bool isIpModule() const override { return false; }
    MyStatusData getStatusData(const quint32 &kind) const override;
    // by IO index, not by position
    QBaseIo *getIo(int index) const override;
    // by position: after a removal the indexes leave a gap
    QBaseIo *getIoAt(int position) const override { return dynamicIoAt(position); }

protected:
    QBaseIo *createDynamicIo(const quint32 &kind, const quint16 &index) override;
    bool applyStatusValue(QBaseIo *io, const QVariant &value) override;

    ~MyGenModbusModule() override;
};

#endif // MYGENMODBUSMODULE_H
