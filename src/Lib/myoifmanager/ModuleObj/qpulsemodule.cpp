#include "ModuleObj/qpulsemodule.h"

#include <QDateTime>
#include <QDebug>

#include "IoObj/qpulsecombinationio.h"
#include "IoObj/qpulseio.h"
#include "ovbytes.h"
#include "status/mystatusdata.h"

namespace {
constexpr int kDataOffsetAnswer = 4;   // CODP_DATAOFFSET
constexpr int kDataOffsetLength = 19;
} // namespace

QPulseModule::QPulseModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    createIos();
}

QPulseModule::QPulseModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    createIos();
}

QPulseModule::~QPulseModule()
{
    for (QPulseIo *&io : m_inputs) {
        freeIo(io);
        io = nullptr;
    }
    freeIo(m_combination);
}

void QPulseModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOkrota01);
    const QString icon = getStaticNodeIcon();
    for (int i = 0; i < kInputCount; ++i) {
        m_inputs[i] = QBaseIo::make<QPulseIo>(this, quint8(i));
        m_inputs[i]->setName(tr("input %1").arg(getReferenceName()));
        m_inputs[i]->setNodeIconOff(icon);
        m_inputs[i]->setNodeIconOn(icon);
    }
    m_combination = QBaseIo::make<QPulseCombinationIo>(this, quint8(kInputCount));
    m_combination->setName(tr("inputs combination"));
    m_combination->setNodeIconOff(icon);
    m_combination->setNodeIconOn(icon);
}

bool QPulseModule::decodeStatus(const QByteArray &data)
{
    if (data.size() < 2) {
        qDebug() << "Error: bad CODATAPULSE length";
        return true;
    }
    if (OvBytes::getU8(data, 1) != kDataOffsetAnswer)
        return true;
    if (data.size() < kDataOffsetLength) {
        qDebug() << "Error: bad CODATAPULSE (CODP_DATAOFFSET) length";
        return true;
    }
    quint64 value = 0;
    for (int i = 4; i < 12; ++i)
        value = (value << 8) | OvBytes::getU8(data, i);
    const QDateTime when(QDate(OvBytes::getU8(data, 12), OvBytes::getU8(data, 13), OvBytes::getU8(data, 14)),
                         QTime(OvBytes::getU8(data, 15), OvBytes::getU8(data, 16), OvBytes::getU8(data, 17)));
    QPulseIo *input = dynamic_cast<QPulseIo *>(getIo(int(OvBytes::getU8(data, 2)) - 1));
    if (!input)
        return true;
    switch (OvBytes::getU8(data, 3)) {
    case MyOvEnum::COUNTER_ABSOLUTE:
        input->setAbsoluteCounter(value);
        input->setAbsoluteDate(when);
        break;
    case MyOvEnum::COUNTER_PARTIAL:
        input->setPartialCounter(value);
        input->setPartialDate(when);
        break;
    default:
        break;
    }
    return true;
}

bool QPulseModule::isAllInputHidden() const
{
    for (int i = 0; i < getIoCount(); ++i) {
        QBaseIo *io = getIo(i);
        if (!io)
            continue;
        if (io->getTypeIo() == QBaseIoDefs::TypePulseIo) {
            auto *pulse = dynamic_cast<QPulseIo *>(io);
            if (!pulse) {
                qWarning() << "Unable to convert QBaseIo to QPulseIo";
                return false;
            }
            if (pulse->isDisplayed())
                return false;
        } else if (io->getTypeIo() == QBaseIoDefs::TypePulseCombinationIo) {
            auto *combination = dynamic_cast<QPulseCombinationIo *>(io);
            if (!combination) {
                qWarning() << "Unable to convert QBaseIo to QPulseCombinationIo";
                return false;
            }
            if (combination->isDisplayed())
                return false;
        }
    }
    return true;
}

MyStatusData QPulseModule::updateStatus(MyStatusData)
{
    setAway(false);
    return MyStatusData();
}

MyStatusData QPulseModule::getStatusData(const quint32 &) const
{
    return MyStatusData();
}

int QPulseModule::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0: return getIoCount();
    case QBaseIoDefs::TypePulseIo: return kInputCount;
    case QBaseIoDefs::TypePulseCombinationIo: return 1;
    default: return 0;
    }
}

QBaseIo *QPulseModule::getIo(int index) const
{
    if (index >= 0 && index < kInputCount)
        return m_inputs[index];
    if (index == kInputCount)
        return m_combination;
    return nullptr;
}

QBaseIo *QPulseModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    switch (kind) {
    case 0: return getIo(index);
    case QBaseIoDefs::TypePulseIo: return m_inputs[index];
    case QBaseIoDefs::TypePulseCombinationIo: return m_combination;
    default: return nullptr;
    }
}

// -1 as well for an IO of another module: its own index would name one of ours.
int QPulseModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    for (int i = 0; i < getIoCount(); ++i) {
        if (getIo(i) == io)
            return io->getIoIndex();
    }
    return -1;
}

QString QPulseModule::getModuleDescription(bool hex, bool useNumber) const
{
    QString text = QBaseModule::getModuleDescription(hex, useNumber);
    if (isAllInputHidden())
        text += QStringLiteral(" [") + tr("not configured") + QLatin1Char(']');
    return text;
}
