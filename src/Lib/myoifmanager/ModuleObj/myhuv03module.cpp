#include "ModuleObj/myhuv03module.h"

#include <QDebug>

#include "IoObj/qdaliio.h"

namespace {
constexpr int kBuiltInIos = 26;
}

MyHuv03Module::MyHuv03Module(const TModule *record, const QTextCodec *codec)
    : MyHuv02Module(record, codec)
{
    initHuv03();
}

MyHuv03Module::MyHuv03Module(quint32 serial, QVersionNumber version)
    : MyHuv02Module(serial, std::move(version))
{
    initHuv03();
}

MyHuv03Module::~MyHuv03Module()
{
    freeIos(m_daliIos);
    m_daliIos.clear();
}

void MyHuv03Module::initHuv03()
{
    setModuleType(QBaseModuleDefs::TypeOhuv03);
    setSerial((quint32(QBaseModuleDefs::TypeOhuv03) << 24) | (getSerial() & 0xFFFFFF));
}

QString MyHuv03Module::getNodeIcon() const { return getStaticIcon(); }
QString MyHuv03Module::getStaticIcon() { return QStringLiteral(":/Icons/Ohuv03"); }

int MyHuv03Module::getIoCount() const { return MyHuv02Module::getIoCount() + m_daliIos.size(); }

int MyHuv03Module::getIoCountOfKind(const quint32 &kind) const
{
    if (kind == QBaseIoDefs::TypeDaliIo)
        return m_daliIos.size();
    return MyHuv02Module::getIoCountOfKind(kind);
}

int MyHuv03Module::getOutputCount() const { return kMaxDaliIos; }

QBaseIo *MyHuv03Module::getIo(int index) const
{
    if (index >= 0 && index < kBuiltInIos)
        return MyHuv02Module::getIo(index);
    const int dali = index - kBuiltInIos;
    return dali >= 0 && dali < m_daliIos.size() ? m_daliIos.at(dali) : nullptr;
}

QBaseIo *MyHuv03Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (QBaseIo *io = MyHuv02Module::getIoOfKind(kind, index))
        return io;
    if (kind != QBaseIoDefs::TypeDaliIo || index < 0 || index >= m_daliIos.size())
        return nullptr;
    return m_daliIos.at(index);
}

int MyHuv03Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (io && io->getTypeIo() == QBaseIoDefs::TypeDaliIo) {
        const int position = m_daliIos.indexOf(static_cast<QDaliIo *>(const_cast<QBaseIo *>(io)));
        if (position >= 0)
            return position;
    }
    return MyHuv02Module::getIoTypeIndex(io);
}

bool MyHuv03Module::addDaliIo(QDaliIo *io)
{
    if (!io) {
        qWarning() << "MyHuv03Module::addDaliIo : null DALI output refused";
        return false;
    }
    if (m_daliIos.contains(io)) {
        qWarning() << "MyHuv03Module::addDaliIo : DALI output already in the list";
        return false;
    }
    if (m_daliIos.size() >= kMaxDaliIos) {
        qWarning() << "Maximum allowed DALI slaves reached, abort";
        return false;
    }
    m_daliIos.append(io);
    return true;
}

void MyHuv03Module::removeDaliIo(QDaliIo *io)
{
    if (!io)
        return;
    if (m_daliIos.removeAll(io) > 0)
        freeIo(io);
}

void MyHuv03Module::setDaliIoList(const QList<QDaliIo *> &ios)
{
    QList<QDaliIo *> kept;
    bool cut = false;
    for (QDaliIo *io : ios) {
        if (!io || kept.contains(io))
            continue;
        if (kept.size() >= kMaxDaliIos) {
            cut = true;
            continue;
        }
        kept.append(io);
    }
    if (cut)
        qWarning() << "Maximum allowed DALI slaves reached, abort";
    for (QDaliIo *old : qAsConst(m_daliIos)) {
        if (!kept.contains(old))
            freeIo(old);
    }
    m_daliIos = kept;
    for (int i = 0; i < m_daliIos.size(); ++i)
        m_daliIos.at(i)->setIoIndex(quint8(i));
}

QDaliIo *MyHuv03Module::getDaliIo(quint64 eanCode, quint32 serialNumber) const
{
    for (QDaliIo *io : m_daliIos) {
        if (io->getEanCode() == eanCode && io->getSerialNumber() == serialNumber)
            return io;
    }
    return nullptr;
}

QDaliIo *MyHuv03Module::getDaliIoByShortAddress(quint8 shortAddress) const
{
    for (QDaliIo *io : m_daliIos) {
        if (io->getShortAddress() == shortAddress)
            return io;
    }
    return nullptr;
}

QDataStream &MyHuv03Module::serializeParam(QDataStream &s) const
{
    s << qint32(2);
    return MyHuv02Module::serializeParam(s);
}

QDataStream &MyHuv03Module::deSerializeParam(QDataStream &s)
{
    s.startTransaction();
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyHuv03Module : Unable to deSerializeParam version";
        s.abortTransaction();
        return s;
    }
    if (version == 0 || version == 1) {
        qWarning() << "MyHuv03Module::deSerializeParam : unhandled old version. Rollback.";
        s.rollbackTransaction();
        s.resetStatus();
        return MyHuv02Module::deSerializeParam(s);
    }
    s.commitTransaction();
    if (version != 2) {
        qWarning() << "MyHuv03Module: Unexpected version, unable to read param";
        return s;
    }
    return MyHuv02Module::deSerializeParam(s);
}
