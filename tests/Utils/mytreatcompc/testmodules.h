/*
 * Answers the module interface with fixed values, so instances differ only in serial and code
 * count.
 */
#ifndef TESTMODULES_H
#define TESTMODULES_H

#include "ModuleObj/qiremitmodule.h"
#include "status/mystatusdata.h"

// An IR emitter with a given number of codes and no IOs of its own.
class TestIrEmitter : public QIrEmitModule {
public:
    TestIrEmitter(quint32 serial, int codes) : QIrEmitModule(serial, QVersionNumber(1)), m_codes(codes) {}
    int getNumberOfIrCodes() const override { return m_codes; }
    QString getNodeIcon() const override { return QString(); }
    bool isIpModule() const override { return false; }
    // Passes the status through unchanged and keeps nothing, so getStatusData stays default-built.
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatusData(const quint32 &) const override { return MyStatusData(); }
    int getIoCount() const override { return 0; }
    int getIoCountOfKind(const quint32 &) const override { return 0; }
    // Null for every index, matching the count of 0.
    QBaseIo *getIo(int) const override { return nullptr; }
    QBaseIo *getIoOfKind(const quint32 &, int) const override { return nullptr; }
    int getIoTypeIndex(const QBaseIo *) const override { return -1; }

private:
    int m_codes;

protected:
    // Protected, so outside code can't put an emitter on the stack or delete it through this type;
    // create it with new.
    ~TestIrEmitter() override = default;
};

#endif // TESTMODULES_H
