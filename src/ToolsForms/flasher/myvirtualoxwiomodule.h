#ifndef MYVIRTUALOXWIOMODULE_H
#define MYVIRTUALOXWIOMODULE_H

#include "ModuleObj/qbasemodule.h"

class MyXwIo;

// The device behind one light-bus output: it has a serial and a firmware of
// its own but no module in the installation, so the updater stands it in
// with this module to scan and update it. Never part of the installation.
class MyVirtualOxwioModule : public QBaseModule {
public:
    explicit MyVirtualOxwioModule(MyXwIo *io);

    QString getNodeIcon() const override;
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return 1; }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override { return true; }
    bool isStm32Updatable() const override { return true; }

    MyXwIo *io() const { return m_io; }

private:
    MyXwIo *m_io;

protected:
    ~MyVirtualOxwioModule() override = default;
};

#endif // MYVIRTUALOXWIOMODULE_H
