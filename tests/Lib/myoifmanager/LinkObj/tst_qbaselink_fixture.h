#ifndef TST_QBASELINK_FIXTURE_H
#define TST_QBASELINK_FIXTURE_H

#include <QList>
#include <memory>

#include "IoObj/qinputio.h"
#include "LinkObj/qbaselinkdefs.h"
#include "IoObj/qtorio.h"
#include "ModuleObj/qbasemodule.h"
#include "status/mystatusdata.h"

// A list of commands written as numbers.
using LinkCommands = QList<QBaseLinkDefs::EnumCommand>;
inline LinkCommands linkCommands(std::initializer_list<int> numbers)
{
    LinkCommands list;
    for (int n : numbers)
        list << QBaseLinkDefs::EnumCommand(n);
    return list;
}

// A module of a chosen type code that holds the IOs a test gives it.
class LinkTestModule : public QBaseModule
{
public:
    explicit LinkTestModule(int typeCode, quint32 number = 0x12)
        : QBaseModule((quint32(typeCode) << 24) | number, QVersionNumber(1, 0))
    {
        setModuleType(QBaseModuleDefs::ModuleType(typeCode));
    }

protected:
    ~LinkTestModule() override { freeIos(m_ios); }

public:
    QString getNodeIcon() const override { return QStringLiteral(":/Icons/ModuleIco"); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override { return status; }
    MyStatusData getStatusData(const quint32 &) const override { return MyStatusData(); }
    int getIoCount() const override { return m_ios.size(); }
    int getIoCountOfKind(const quint32 &) const override { return m_ios.size(); }
    QBaseIo *getIo(int index) const override { return m_ios.value(index); }
    QBaseIo *getIoOfKind(const quint32 &, int index) const override { return m_ios.value(index); }
    int getIoTypeIndex(const QBaseIo *io) const override { return m_ios.indexOf(const_cast<QBaseIo *>(io)); }

    // An IO of any kind: a relay output relabelled with the kind's number
    // (enough for the link code, which decides by that number).
    QBaseIo *addIo(int typeIo)
    {
        QBaseIo *io = typeIo == QBaseIoDefs::TypeInputIo ? static_cast<QBaseIo *>(QBaseIo::make<QInputIo>(this, quint8(m_ios.size())))
                                                         : QBaseIo::make<QTorIo>(this, quint8(m_ios.size()));
        io->setTypeIo(QBaseIoDefs::TypeIo(typeIo));
        m_ios.append(io);
        return io;
    }
    template <class T>
    T *add(T *io)
    {
        m_ios.append(io);
        return io;
    }

private:
    QList<QBaseIo *> m_ios;
};

#endif // TST_QBASELINK_FIXTURE_H
