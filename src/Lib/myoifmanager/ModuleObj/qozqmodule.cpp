#include "ModuleObj/qozqmodule.h"

#include <QDebug>

#include <utility>

#include "IoObj/myfanio.h"
#include "IoObj/qdummyio.h"
#include "IoObj/qtorio.h"
#include "status/mystatusdata.h"

namespace {
constexpr int kRelayCount = 2;
constexpr int kPlaceholdersPerFan = 2;
} // namespace

QOzqModule::QOzqModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    createIos();
}

QOzqModule::QOzqModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    createIos();
}

QOzqModule::~QOzqModule()
{
    freeIos(std::exchange(m_fanIoList, {}));
    freeIos(std::exchange(m_relayIoList, {}));
    freeIos(std::exchange(m_dummyIoList, {}));
}

void QOzqModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOzq01);
    auto *fan = QBaseIo::make<MyFanIo>(this, 0);
    m_fanIoList.append(fan);
    fan->setName(tr("Output %1").arg(getReferenceName()));
    const quint16 fanImages[] = {107, 106, 107, 107};
    for (int state = 0; state < 4; ++state)
        fan->setImage(fanImages[state], state);
    fan->setNodeIconOff(QStringLiteral(":/Icons/FanOff"));
    fan->setNodeIconOn(QStringLiteral(":/Icons/OzqSpeed3"));
    for (int i = 1; i <= kPlaceholdersPerFan; ++i)
        m_dummyIoList.append(QBaseIo::make<QDummyIo>(this, quint8(i)));
    const int firstRelay = (kPlaceholdersPerFan + 1) * m_fanIoList.size();
    for (int i = 0; i < kRelayCount; ++i) {
        auto *relay = QBaseIo::make<QTorIo>(this, quint8(firstRelay + i));
        m_relayIoList.append(relay);
        relay->setName(tr("Auxiliary %1 %2").arg(getReferenceName()).arg(i + 1));
        relay->setNodeIconOff(QStringLiteral(":/Icons/TorMonOff"));
        relay->setNodeIconOn(QStringLiteral(":/Icons/TorMonOn"));
        relay->setImage(69, 0);
        relay->setImage(68, 1);
    }
}

int QOzqModule::getIoCount() const
{
    return m_fanIoList.size() + m_dummyIoList.size() + m_relayIoList.size();
}

int QOzqModule::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0: return getIoCount();
    case QBaseIoDefs::TypeTorIo: return m_relayIoList.size();
    case QBaseIoDefs::TypeDummyIo: return m_dummyIoList.size();
    case QBaseIoDefs::TypeFanIo: return m_fanIoList.size();
    default: return 0;
    }
}

QBaseIo *QOzqModule::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_fanIoList.size())
        return m_fanIoList.at(index);
    index -= m_fanIoList.size();
    if (index < m_dummyIoList.size())
        return m_dummyIoList.at(index);
    index -= m_dummyIoList.size();
    if (index < m_relayIoList.size())
        return m_relayIoList.at(index);
    qDebug() << "Io Not found";
    return nullptr;
}

QBaseIo *QOzqModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    switch (kind) {
    case 0: return getIo(index);
    case QBaseIoDefs::TypeTorIo: return m_relayIoList.at(index);
    case QBaseIoDefs::TypeDummyIo: return m_dummyIoList.at(index);
    case QBaseIoDefs::TypeFanIo: return m_fanIoList.at(index);
    default: return nullptr;
    }
}

int QOzqModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeDummyIo: return m_dummyIoList.indexOf(static_cast<QDummyIo *>(const_cast<QBaseIo *>(io)));
    case QBaseIoDefs::TypeFanIo: return m_fanIoList.indexOf(static_cast<MyFanIo *>(const_cast<QBaseIo *>(io)));
    case QBaseIoDefs::TypeTorIo: return m_relayIoList.indexOf(static_cast<QTorIo *>(const_cast<QBaseIo *>(io)));
    default: return -1;
    }
}

MyStatusData QOzqModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList reported;
    bool fanReported = false;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io) {
            qDebug() << "Ozq Io not found";
            continue;
        }
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeTorIo: {
            if (entry.second.type() != QVariant::Bool) {
                qDebug() << "status must be a boolean" << entry.second.typeName();
                continue;
            }
            if (static_cast<QTorIo *>(io)->setOnState(entry.second.toBool() ? 1 : 0))
                reported.append(entry);
            break;
        }
        case QBaseIoDefs::TypeFanIo: {
            if (entry.second.type() != QVariant::Int) {
                qDebug() << "status must be a integer" << entry.second.typeName();
                continue;
            }
            auto *fan = static_cast<MyFanIo *>(io);
            const quint8 speed = quint8(entry.second.toInt() & 0xFF);
            // once the fan was reported, a later entry is reported when the fan
            // holds its speed: a refused value says nothing about the fan
            if (fan->setSpeed(speed) || (fanReported && fan->getSpeed() == speed)) {
                reported.append(entry);
                fanReported = true;
            }
            break;
        }
        default:
            qDebug() << "status of ozqIo not handled in Ozq Status";
            break;
        }
    }
    if (reported.isEmpty())
        return MyStatusData();
    MyStatusData answer;
    answer.setStatusType(status.getStatusType());
    answer.setAddress(getSerial());
    answer.setValueList(reported);
    return answer;
}

MyStatusData QOzqModule::getStatusData(const quint32 &kind) const
{
    if (kind != 0 && kind != 2)
        return MyStatusData();
    MyStatusData::ValueList values;
    for (int i = 0; i < getIoCountOfKind(QBaseIoDefs::TypeFanIo); ++i) {
        auto *fan = static_cast<MyFanIo *>(getIoOfKind(QBaseIoDefs::TypeFanIo, i));
        values.append(qMakePair(int(fan->getIoIndex()), QVariant(int(fan->getSpeed()))));
    }
    for (QTorIo *relay : m_relayIoList)
        values.append(qMakePair(int(relay->getIoIndex()), QVariant(relay->getOnState() != 0)));
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}
