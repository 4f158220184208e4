#ifndef TST_MYOIFMANAGER_FIXTURE_H
#define TST_MYOIFMANAGER_FIXTURE_H

#include <QList>

#include "IoObj/qbaseio.h"
#include "ModuleObj/qbasemodule.h"
#include "status/mystatusdata.h"

// An IO of any kind, with a counter of status resets.
class FakeIo : public QBaseIo
{
public:
    FakeIo(QBaseModule *parent, quint8 index, QBaseIoDefs::TypeIo type, quint16 ov2Offset = 0)
        : QBaseIo(parent, index)
    {
        setTypeIo(type);
        setOv2Offset(ov2Offset);
    }
    MyCondition::ConditionResult isStatusMatches(MyCondition::EnumConditionAction, const QVariant &) override
    {
        return MyCondition::CondUnknown;
    }
    void resetStatus() override { ++resets; }

    int resets = 0;

protected:
    ~FakeIo() override = default;
};

// A module whose IOs and status answer the test decides. A null entry in the
// IO list is an empty IO position.
class FakeModule : public QBaseModule
{
public:
    explicit FakeModule(quint32 serial, quint16 ov2Offset = 0xFFFF) : QBaseModule(serial, QVersionNumber(1, 0, 0))
    {
        setModuleType(QBaseModuleDefs::ModuleType(serial >> 24));
        setOv2Offset(ov2Offset);
    }

protected:
    ~FakeModule() override { freeIos(ios); }

public:

    FakeIo *addIo(QBaseIoDefs::TypeIo type, quint16 ov2Offset = 0)
    {
        auto *io = QBaseIo::make<FakeIo>(this, quint8(ios.size()), type, ov2Offset);
        ios.append(io);
        return io;
    }
    void addEmptyPosition() { ios.append(nullptr); }

    QString getNodeIcon() const override { return QString(); }
    bool isIpModule() const override { return ipModule; }
    bool isUpdatable() const override { return updatable; }
    MyStatusData updateStatus(MyStatusData status) override
    {
        received.append(status);
        return answer;
    }
    MyStatusData getStatusData(const quint32 &) const override
    {
        MyStatusData s;
        s.setAddress(getSerial());
        return s;
    }
    int getIoCount() const override { return ios.size(); }
    int getIoCountOfKind(const quint32 &) const override { return ios.size(); }
    QBaseIo *getIo(int index) const override { return index >= 0 && index < ios.size() ? ios.at(index) : nullptr; }
    QBaseIo *getIoOfKind(const quint32 &, int index) const override { return getIo(index); }
    int getIoTypeIndex(const QBaseIo *io) const override { return ios.indexOf(const_cast<QBaseIo *>(io)); }
    QBaseModule *getModuleUsingIo(QBaseIo *io) override { return usedIo && usedIo == io ? this : nullptr; }
    // asked IO by IO, as a class that cannot list what it uses
    bool listUsedIos(QSet<const QBaseIo *> &) const override { return false; }

    QList<QBaseIo *> ios;
    QList<MyStatusData> received;
    MyStatusData answer;
    bool ipModule = false;
    bool updatable = false;
    QBaseIo *usedIo = nullptr;
};

// A FakeModule that answers the IO kind queries by IO type, as the real
// modules do, and takes IOs of real classes.
class KindModule : public FakeModule
{
public:
    using FakeModule::FakeModule;
    int getIoCountOfKind(const quint32 &kind) const override { return ofKind(kind).size(); }
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override { return ofKind(kind).value(index); }
    bool isUsingIo(QBaseIo *io) const override { return usedIo && usedIo == io; }
    template <typename T>
    T *add()
    {
        auto *io = QBaseIo::make<T>(this, quint8(ios.size()));
        ios.append(io);
        return io;
    }

private:
    QList<QBaseIo *> ofKind(quint32 kind) const
    {
        QList<QBaseIo *> found;
        for (QBaseIo *io : ios)
            if (io && (kind == 0 || quint32(io->getTypeIo()) == kind))
                found.append(io);
        return found;
    }

protected:
    ~KindModule() override = default;
};

#endif // TST_MYOIFMANAGER_FIXTURE_H
