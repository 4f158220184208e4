#ifndef MYFOYL01MODULE_H
#define MYFOYL01MODULE_H

#include "ModuleObj/qbasemodule.h"

// Sensor module OFOYL01: held like any module (identity, firmware) but it
// offers no IOs, takes no status and has no parameters.
class MyFoyl01Module : public QBaseModule
{
public:
    MyFoyl01Module(const TModule *record, const QTextCodec *codec);
    MyFoyl01Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;

protected:
    ~MyFoyl01Module() override;
};

#endif // MYFOYL01MODULE_H
