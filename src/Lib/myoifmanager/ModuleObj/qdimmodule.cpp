#include "ModuleObj/qdimmodule.h"

#include <QDebug>

#include "IoObj/qdimio.h"

QDimModule::QDimModule(const TModule *record, const QTextCodec *codec)
    : QBaseModule(record, codec)
{
    createIos();
}

QDimModule::QDimModule(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
    createIos();
}

QDimModule::~QDimModule()
{
    while (!m_outputs.isEmpty())
        freeIo(m_outputs.takeFirst());
}

void QDimModule::createIos()
{
    // the outputs read the firmware generation from their module: type first
    setModuleType(QBaseModuleDefs::TypeOjoq01);
    for (int i = 0; i < kOutputCount; ++i) {
        QDimIo *io = QBaseIo::make<QDimIo>(this, quint8(i));
        io->setName(QStringLiteral("DIM %1").arg(i + 1));
        io->setImage(7, 0);
        io->setImage(24, 1);
        io->setNodeIconOff(QStringLiteral(":/Icons/DimIco000"));
        io->setNodeIconOn(QStringLiteral(":/Icons/DimIco100"));
        io->setValueFormat(QStringLiteral(":/Icons/DimIco%1"));
        m_outputs.append(io);
    }
}

void QDimModule::setVersion(const QVersionNumber &version)
{
    QBaseModule::setVersion(version);
    const int generation = getFirmwareGeneration();
    for (QDimIo *output : qAsConst(m_outputs))
        output->setDimmerGeneration(generation);
}

QString QDimModule::getNodeIcon() const { return getStaticNodeIcon(); }
QString QDimModule::getStaticNodeIcon() { return QStringLiteral(":/Icons/DimIco000"); }
bool QDimModule::isIpModule() const { return false; }

MyStatusData QDimModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (QDimIo *output = dynamic_cast<QDimIo *>(io)) {
            if (entry.second.userType() != QMetaType::Int) {
                qDebug() << "status must be a char" << entry.second.typeName();
                continue;
            }
            if (output->setDimValue(quint8(entry.second.toInt() & 0xFF)))
                changed.append(entry);
        } else if (!io && entry.first == getIoCount()) {
            // the mask entry follows the levels, whatever the status kind
            const int mask = entry.second.toInt();
            for (int i = 0; i < m_outputs.size() && i < kOutputCount; ++i)
                m_outputs.at(i)->setMaskStatus((mask >> i) & 1);
        }
    }
    MyStatusData result;
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData QDimModule::getStatusData(const quint32 &kind) const
{
    if ((kind != 0 && kind != 2) || m_outputs.isEmpty())
        return MyStatusData();
    MyStatusData result;
    quint8 mask = 0;
    for (int i = 0; i < m_outputs.size(); ++i) {
        const QDimIo *io = m_outputs.at(i);
        result.appendValue(i, int(io->getDimValue()));
        if (io->getMaskStatus() && io->getIoIndex() < 8)
            mask |= quint8(1u << io->getIoIndex());
    }
    result.appendValue(getIoCount(), int(mask));
    result.setAddress(getSerial());
    result.setStatusType(0);
    return result;
}

int QDimModule::getIoCount() const { return m_outputs.size(); }

int QDimModule::getIoCountOfKind(const quint32 &kind) const
{
    return kind == 0 || kind == QBaseIoDefs::TypeDimIo ? getIoCount() : 0;
}

QBaseIo *QDimModule::getIo(int index) const
{
    return index >= 0 && index < m_outputs.size() ? m_outputs.at(index) : nullptr;
}

QBaseIo *QDimModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    return kind == 0 || kind == QBaseIoDefs::TypeDimIo ? getOutputIo(index) : nullptr;
}

QBaseIo *QDimModule::getOutputIo(int index) const { return getIo(index); }

int QDimModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    return m_outputs.indexOf(const_cast<QDimIo *>(dynamic_cast<const QDimIo *>(io)));
}

bool QDimModule::isUpdatable() const { return !isVirtualModule() && isStm32Updatable(); }

bool QDimModule::isStm32Updatable() const
{
    const QVersionNumber version = getVersion();
    const int major = version.segmentCount() > 0 ? version.majorVersion() : 0;
    return (major == 0 || (major >= 37 && major <= 254)) && !isVirtualModule();
}

int QDimModule::getFirmwareGeneration() const
{
    const QVersionNumber version = getVersion();
    if (version.segmentCount() == 0 || version.majorVersion() <= 44)
        return 0;
    return version.majorVersion() == 45 ? 1 : 2;
}
