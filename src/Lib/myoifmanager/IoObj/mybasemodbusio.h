#ifndef MYBASEMODBUSIO_H
#define MYBASEMODBUSIO_H

#include <QDataStream>
#include <QHash>
#include <QList>

#include "thirdpartydevice/myluamodbusitem.h"

class QBaseModule;

// Second base of the IOs of a device of another maker behind a Modbus
// interface: the register set, one Lua-driven register per bus value the
// IO exposes, keyed by register kind. The IO is owned and deleted as a
// QBaseIo, so this base has no virtual destructor.
class MyBaseModbusIo
{
public:
    typedef MyOvEnumBase::EnumThirdPartySensorRegisterType Kind;

    // the bus values the IO exposes, in the order its set is built
    virtual QList<Kind> getDataKinds() const = 0;
    // Whether the value of a kind is read from (written to) the device, so the
    // script of that direction is mandatory. A kind the IO does not accept
    // answers false with a warning: the migration may pass one from a file.
    virtual bool isDataReadable(const Kind &kind) const = 0;
    virtual bool isDataWritable(const Kind &kind) const = 0;
    // Builds the default register set of the IO's data kinds.
    virtual void getModbusConfig() = 0;

    quint16 getSlaveId() const;
    static bool getDefaultSendOnChange(int kind);

    bool hasRegisterType(const Kind &kind) const { return m_luaModbusItems.contains(kind); }
    // also known as the kinds using a register
    QList<Kind> getRegisterTypes() const;
    QList<MyLuaModbusItem> getLuaModbusItemList() const;
    MyLuaModbusItem getLuaModbusItem(const Kind &kind) const { return m_luaModbusItems.value(kind); }
    MyLuaModbusItem &getLuaModbusItemRef(Kind kind) { return m_luaModbusItems[kind]; }
    QList<MyModbusRegItem> getModbusRegs(const Kind &kind) const;
    void setLuaModbusItem(const MyLuaModbusItem &item);
    void setLuaModbusItemList(const QList<MyLuaModbusItem> &items);
    void setLuaModbusItemList(const QList<const MyLuaModbusItem *> &items);
    QList<Kind> getRegisterTypesUsing(const MyModbusRegItem::EnumModbusRegType &type, const quint16 &address) const;
    void setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, const quint16 &address,
                          const quint16 &value, const MyModbusRegItem::ModBusError &error);
    void applyDefaultLuaConstants();

    QDataStream &serializeParam(QDataStream &s) const;
    QDataStream &deSerializeParam(QDataStream &s);

protected:
    explicit MyBaseModbusIo(QBaseModule *parent) : m_modbusModule(parent) {}
    ~MyBaseModbusIo() = default;
    MyBaseModbusIo(const MyBaseModbusIo &) = default;
    MyBaseModbusIo &operator=(const MyBaseModbusIo &) = default;

    // The answer of a kind query: `answer` for an accepted kind, else false
    // and a warning naming the class.
    static bool kindAnswer(const char *className, const Kind &kind, bool accepted, bool answer);
    // The builder every Modbus IO runs: one default item per data kind
    // (replacing an item of that kind), then the default constants.
    void buildRegisterSet();
    // A default item of a kind with this IO's mandatory flags.
    MyLuaModbusItem defaultItem(Kind kind) const;

    // The stream of a Modbus IO: version 1, the register set, then the first
    // base's record, written or read by `base`.
    template <typename Io, typename Base>
    static QDataStream &writeModbusRecord(QDataStream &s, Io *io)
    {
        writeVersion(s);
        io->MyBaseModbusIo::serializeParam(s);
        return io->Base::serializeParam(s);
    }
    template <typename Io, typename Base>
    static QDataStream &readModbusRecord(QDataStream &s, Io *io, const char *className)
    {
        if (!readVersion(s, className, io->getNameAndStatus(false)))
            return s;
        io->MyBaseModbusIo::deSerializeParam(s);
        return io->Base::deSerializeParam(s);
    }

private:
    static void writeVersion(QDataStream &s);
    static bool readVersion(QDataStream &s, const char *className, const QString &ioName);

    QHash<Kind, MyLuaModbusItem> m_luaModbusItems;
    QBaseModule *m_modbusModule = nullptr;
};

// The overrides every Modbus IO class declares: its record and the four
// register-set queries.
#define MY_MODBUS_IO_OVERRIDES                                                  \
    QDataStream &serializeParam(QDataStream &s) override;                      \
    QDataStream &deSerializeParam(QDataStream &s) override;                    \
    QList<Kind> getDataKinds() const override;                                 \
    bool isDataReadable(const Kind &kind) const override;                      \
    bool isDataWritable(const Kind &kind) const override;                      \
    void getModbusConfig() override;

#endif // MYBASEMODBUSIO_H
