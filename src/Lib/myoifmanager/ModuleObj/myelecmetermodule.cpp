/*
 * Feeds the single energy IO of a meter and converts its frequency and wiring to and from two
 * option bytes. A derived class calls createIo to build the IO; until then the look-ups find
 * nothing. Wiring goes through virtual hooks, so the byte layout is handled here alone.
 */
#include "ModuleObj/myelecmetermodule.h"

#include <QDebug>

#include "IoObj/qelecio.h"
#include "status/mystatusdata.h"

MyElecMeterModule::MyElecMeterModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec) {}

MyElecMeterModule::MyElecMeterModule(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
}

MyElecMeterModule::~MyElecMeterModule()
{
    // Each IO leaves the list before it is freed, so the list never holds a dangling pointer.
    while (!m_ioList.isEmpty())
        freeIo(m_ioList.takeFirst());
}

void MyElecMeterModule::createIo(const QString &ioName, const QString &nodeIcon, int updateFlags)
{
    m_nodeIcon = nodeIcon;
    m_frequency = MyOvEnum::Frequency50Hz;
    // The IO index is fixed at 0 and equals the list position only for the first IO, so this is
    // meant to run once per module.
    auto *io = QBaseIo::make<QElecIo>(this, 0);
    io->setName(ioName);
    io->setNodeIconOff(QStringLiteral(":/Icons/RazaDazoIco"));
    io->setNodeIconOn(QStringLiteral(":/Icons/RazaDazoIco"));
    io->setUpdateElecType(MyElecIoStatus::UpdateElecTypes(updateFlags));
    m_ioList.append(io);
}

int MyElecMeterModule::getIoCountOfKind(const quint32 &kind) const
{
    return (kind == 0 || kind == QBaseIoDefs::TypeElecIo) ? getIoCount() : 0;
}

QBaseIo *MyElecMeterModule::getIo(int index) const
{
    return (index >= 0 && index < m_ioList.size()) ? m_ioList.at(index) : nullptr;
}

QBaseIo *MyElecMeterModule::getIoOfKind(const quint32 &kind, int index) const
{
    // Kinds other than 0 and the energy kind count 0 IOs, so every index is refused for them.
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    return m_ioList.at(index);
}

int MyElecMeterModule::getIoTypeIndex(const QBaseIo *io) const
{
    // The type test comes first because the cast below is unchecked.
    if (!io || io->getTypeIo() != QBaseIoDefs::TypeElecIo)
        return -1;
    return m_ioList.indexOf(static_cast<QElecIo *>(const_cast<QBaseIo *>(io)));
}

MyStatusData MyElecMeterModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    result.setStatusType(status.getStatusType());
    result.setAddress(status.getAddress());
    setAway(false);
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    const int elecType = QMetaType::type("MyElecIoStatus");
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        // A value of a foreign type is logged and skipped; the remaining entries are still
        // processed.
        if (!entry.second.canConvert(elecType)) {
            qWarning().noquote() << QStringLiteral("%1 only handles MyElecIoStatus. Received: ").arg(className())
                                 << entry.second.typeName();
            continue;
        }
        const MyElecIoStatus record = entry.second.value<MyElecIoStatus>();
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        // Only records that the IO reports as taken go into the result.
        if (io && io->getTypeIo() == QBaseIoDefs::TypeElecIo && static_cast<QElecIo *>(io)->setElecIoStatus(record))
            result.appendValue(entry.first, entry.second);
    }
    return result;
}

// Refusals return before anything is stored, so the old options stay. A bad frequency byte is no
// refusal: bytes 5 and 1 give 50 Hz, the wiring is still read from 1, and the result is true.
bool MyElecMeterModule::setParamFromStruct(char table, qintptr record, quint8, const QTextCodec *)
{
    if (table != 0) {
        qDebug() << "Error in parameters Kruasip01";
        return false;
    }
    // the two inline bytes of the module record, handed over as a byte array
    // as to every module with inline parameters
    const QByteArray *inlineBytes = reinterpret_cast<const QByteArray *>(record);
    if (!inlineBytes || inlineBytes->size() < 2) {
        qDebug().noquote() << QStringLiteral("Error param %1 = NULL").arg(className());
        return false;
    }
    const quint8 *bytes = reinterpret_cast<const quint8 *>(inlineBytes->constData());
    if (bytes[0] <= 1) {
        m_frequency = bytes[0];
    } else {
        // The wiring only changes the log text, not the fallback.
        if (!hasWiring())
            qDebug() << "bad frequency -> set to default 50hz" << bytes[0];
        else
            qDebug() << "bad frequency -> set to default 50hz";
        m_frequency = MyOvEnum::Frequency50Hz;
    }
    readWiring(bytes[1]);
    return true;
}

bool MyElecMeterModule::fillOv2Table(quint8 *inlineBytes, const QTextCodec *) const
{
    if (!inlineBytes)
        return false;
    // Any frequency other than 60 Hz is written as 0.
    inlineBytes[0] = m_frequency == MyOvEnum::Frequency60Hz ? 1 : 0;
    inlineBytes[1] = wiringByte();
    return true;
}
