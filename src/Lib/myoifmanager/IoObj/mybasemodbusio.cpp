#include "IoObj/mybasemodbusio.h"

#include <QDebug>
#include <QIODevice>
#include <QtEndian>
#include <algorithm>

#include "IoObj/myioparamstream.h"
#include "ModuleObj/mybasemodbusmodule.h"

namespace {
constexpr qint32 kBlockVersion = 1;
} // namespace

quint16 MyBaseModbusIo::getSlaveId() const
{
    const int type = m_modbusModule ? int(m_modbusModule->getModuleType()) : -1;
    if (type == 241 || type == 242 || type == 243) {
        if (const auto *module = dynamic_cast<const MyBaseModbusModule *>(m_modbusModule))
            return module->getSlaveId();
    }
    qWarning() << "Parent module is not an handled MyBaseModbusModule";
    return 0;
}

bool MyBaseModbusIo::getDefaultSendOnChange(int kind)
{
    return (kind >= 2 && kind <= 6) || kind == 33 || kind == 34 || kind == 35 || kind == 38;
}

QList<MyBaseModbusIo::Kind> MyBaseModbusIo::getRegisterTypes() const
{
    QList<Kind> kinds = m_luaModbusItems.keys();
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

QList<MyLuaModbusItem> MyBaseModbusIo::getLuaModbusItemList() const
{
    QList<MyLuaModbusItem> items;
    for (Kind kind : getRegisterTypes())
        items.append(m_luaModbusItems.value(kind));
    return items;
}

QList<MyModbusRegItem> MyBaseModbusIo::getModbusRegs(const Kind &kind) const
{
    const auto it = m_luaModbusItems.constFind(kind);
    return it == m_luaModbusItems.constEnd() ? QList<MyModbusRegItem>() : it->getModbusOvItem().getModbusRegs();
}

void MyBaseModbusIo::setLuaModbusItem(const MyLuaModbusItem &item)
{
    m_luaModbusItems[item.getOvRegister()] = item;
}

void MyBaseModbusIo::setLuaModbusItemList(const QList<MyLuaModbusItem> &items)
{
    m_luaModbusItems.clear();
    for (const MyLuaModbusItem &item : items)
        setLuaModbusItem(item);
}

void MyBaseModbusIo::setLuaModbusItemList(const QList<const MyLuaModbusItem *> &items)
{
    m_luaModbusItems.clear();
    for (const MyLuaModbusItem *item : items) {
        if (item)
            setLuaModbusItem(*item);
    }
}

QList<MyBaseModbusIo::Kind> MyBaseModbusIo::getRegisterTypesUsing(const MyModbusRegItem::EnumModbusRegType &type,
                                                                  const quint16 &address) const
{
    QList<Kind> kinds;
    for (Kind kind : getRegisterTypes()) {
        if (m_luaModbusItems.value(kind).getModbusOvItem().hasModbusReg(type, address))
            kinds.append(kind);
    }
    return kinds;
}

void MyBaseModbusIo::setRegisterValue(const MyModbusRegItem::EnumModbusRegType &type, const quint16 &address,
                                      const quint16 &value, const MyModbusRegItem::ModBusError &error)
{
    for (auto it = m_luaModbusItems.begin(); it != m_luaModbusItems.end(); ++it) {
        if (it->getModbusOvItem().hasModbusReg(type, address))
            it->setRegisterValue(type, address, value, error);
    }
}

void MyBaseModbusIo::applyDefaultLuaConstants()
{
    for (auto it = m_luaModbusItems.begin(); it != m_luaModbusItems.end(); ++it)
        it->setOvLuaConstants(MyLuaModbusItem::getDefaultOvLuaConstants(it.key()));
}

bool MyBaseModbusIo::kindAnswer(const char *className, const Kind &kind, bool accepted, bool answer)
{
    if (!accepted) {
        qWarning().noquote() << QStringLiteral("Register kind %1 is not handled by %2").arg(int(kind)).arg(className);
        return false;
    }
    return answer;
}

MyLuaModbusItem MyBaseModbusIo::defaultItem(Kind kind) const
{
    MyLuaModbusItem item;
    item.getModbusOvItem().setOvRegister(kind);
    item.getModbusOvItem().setDescription(MyLuaModbusItem::getRegisterDescription(kind));
    item.getModbusOvItem().setSendOnChange(getDefaultSendOnChange(kind));
    item.setLuaInMandat(isDataReadable(kind));
    item.setLuaOutMandat(isDataWritable(kind));
    return item;
}

void MyBaseModbusIo::buildRegisterSet()
{
    for (Kind kind : getDataKinds())
        m_luaModbusItems[kind] = defaultItem(kind);
    applyDefaultLuaConstants();
}

// Items in ascending kind order, so that equal sets write equal bytes.
QDataStream &MyBaseModbusIo::serializeParam(QDataStream &s) const
{
    s << kBlockVersion << qint32(m_luaModbusItems.size());
    for (Kind kind : getRegisterTypes())
        s << m_luaModbusItems.value(kind);
    return s;
}

QDataStream &MyBaseModbusIo::deSerializeParam(QDataStream &s)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract version of MyBaseModbusIo parameters !!";
        return s;
    }
    if (version != kBlockVersion) {
        qWarning() << "Version" << version << "of MyBaseModbusIo parameters not handled !!";
        return s;
    }
    qint32 count = 0;
    s >> count;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "Unable to extract MyBaseModbusIo parameters count32 in version" << version << "!!";
        return s;
    }
    // nothing is reserved for the count: a count beyond the stream ends there
    QList<MyLuaModbusItem> items;
    for (quint32 i = 0; i < quint32(count); ++i) {
        // An item of a version it cannot read leaves the stream where it was
        // and Ok; the next item would then be read from its bytes.
        const QByteArray head = s.device() ? s.device()->peek(4) : QByteArray();
        if (head.size() == 4 && qFromBigEndian<qint32>(head.constData()) != 1
            && s.byteOrder() == QDataStream::BigEndian)
            s.setStatus(QDataStream::ReadCorruptData);
        MyLuaModbusItem item;
        if (s.status() == QDataStream::Ok)
            s >> item;
        if (s.status() != QDataStream::Ok) {
            qWarning() << "Unable to extract MyLuaModbusItem for MyBaseModbusIo in version" << version << "!!";
            return s;
        }
        items.append(item);
    }
    setLuaModbusItemList(items);
    return s;
}

void MyBaseModbusIo::writeVersion(QDataStream &s)
{
    MyIoParamStream::writeVersion(s);
}

bool MyBaseModbusIo::readVersion(QDataStream &s, const char *className, const QString &ioName)
{
    return MyIoParamStream::readVersion(s, className, ioName);
}
