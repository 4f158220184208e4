#include "ModuleObj/qfanmodule.h"

#include <QDebug>
#include <QSet>

#include "IoObj/myowejcomboio.h"
#include "IoObj/qdummyio.h"
#include "IoObj/qtempio.h"
#include "ParamObj/myparamowej.h"
#include "status/mystatusdata.h"

namespace {
constexpr int kQFanModuleParamTable = 13;

// The fan-coil modules alive in the process, so a regulation link that goes
// away can drop itself from the module it drives without touching its output.
QSet<QFanModule *> &liveModules()
{
    static QSet<QFanModule *> modules;
    return modules;
}
} // namespace

QFanModule::QFanModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec)
{
    createIos();
}

QFanModule::QFanModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version))
{
    createIos();
}

QFanModule::~QFanModule()
{
    liveModules().remove(this);
    for (QBaseIo *&io : m_ios) {
        freeIo(io);
        io = nullptr;
    }
    setParam(nullptr);
    delete m_param;
    m_param = nullptr;
}

void QFanModule::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOwej01);
    m_regulationSensor = nullptr;
    auto *combo = QBaseIo::make<MyOwejComboIo>(this, 0);
    combo->setName(tr("Output %1").arg(getReferenceName()));
    combo->setNodeIconOff(QStringLiteral(":/Icons/OWejOff"));
    combo->setNodeIconOn(QStringLiteral(":/Icons/OWejOn"));
    const quint16 images[] = {107, 106, 221, 222};
    for (int state = 0; state < 4; ++state)
        combo->setImage(images[state], state);
    m_ios[0] = combo;
    for (int i = 1; i < kIoCount; ++i) {
        auto *dummy = QBaseIo::make<QDummyIo>(this, quint8(i));
        const QString pattern = i < 5 ? QStringLiteral("output (dummy) %1 %2") : QStringLiteral("mode (dummy) %1 %2");
        dummy->setName(pattern.arg(getReferenceName()).arg(i));
        m_ios[i] = dummy;
    }
    m_param = new MyParamOwej;
    setParam(m_param);
    liveModules().insert(this);
}

MyOwejComboIo *QFanModule::getComboIo() const
{
    return static_cast<MyOwejComboIo *>(m_ios[0]);
}

void QFanModule::regulationLinkRemoved(const QTempIo *sensor, const QBaseIo *output)
{
    if (!sensor || !output)
        return;
    for (QFanModule *module : qAsConst(liveModules())) {
        if (module->m_regulationSensor == sensor && module->m_ios[0] == output)
            module->m_regulationSensor = nullptr;
    }
}

int QFanModule::getIoCountOfKind(const quint32 &kind) const
{
    return (kind == 0 || kind == QBaseIoDefs::TypeOwejComboIo) ? 1 : 0;
}

QBaseIo *QFanModule::getIo(int index) const
{
    return (index >= 0 && index < kIoCount) ? m_ios[index] : nullptr;
}

QBaseIo *QFanModule::getIoOfKind(const quint32 &kind, int index) const
{
    return (index == 0 && getIoCountOfKind(kind) == 1) ? m_ios[0] : nullptr;
}

QBaseIo *QFanModule::getOutputIo(int index) const
{
    return index == 0 ? m_ios[0] : nullptr;
}

int QFanModule::getIoTypeIndex(const QBaseIo *io) const
{
    return (io && io == m_ios[0]) ? 0 : -1;
}

int QFanModule::getParamTypeOv2() const
{
    return m_param ? m_param->getParamTypeOv2() : 0;
}

bool QFanModule::setParamFromStruct(char table, qintptr record, quint8 versionChecked, const QTextCodec *codec)
{
    if (table != kQFanModuleParamTable)
        return false;
    if (versionChecked == 0) {
        qDebug() << "WARNING Can't test version of param table";
        return false;
    }
    const QOv2Record *raw = reinterpret_cast<const QOv2Record *>(record);
    if (!raw)
        return m_param->fillParamFromStruct(nullptr, codec);
    SParamModuleFAN fan;
    if (!fan.setBytes(raw->bytes()))
        return false;
    return m_param->fillParamFromStruct(&fan, codec);
}

bool QFanModule::fillOv2Table(SData16 *record, const QTextCodec *codec) const
{
    if (!record)
        return false;
    SParamModuleFAN fan;
    if (!m_param->fillOv2Table(&fan, codec))
        return false;
    return record->setBytes(fan.bytes());
}

MyStatusData QFanModule::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData::ValueList reported;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        if (!getIoOfKind(quint32(status.getStatusType()), entry.first))
            continue;
        if (entry.second.userType() != qMetaTypeId<MyOwejComboIoStatus>()) {
            qDebug() << "bad QVariant format" << entry.second.typeName();
            continue;
        }
        if (getComboIo()->setComboStatus(entry.second.value<MyOwejComboIoStatus>()))
            reported.append(entry);
    }
    MyStatusData answer;
    answer.setStatusType(status.getStatusType());
    answer.setAddress(getSerial());
    answer.setValueList(reported);
    return answer;
}

MyStatusData QFanModule::getStatusData(const quint32 &kind) const
{
    if (kind != 0 && kind != 2)
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.appendValue(int(getComboIo()->getIoIndex()), QVariant::fromValue(getComboIo()->getComboStatus()));
    return result;
}

QMap<int, QString> QFanModule::getSpeedTexts()
{
    return {{1, tr("Speed 1")}, {2, tr("Speed 2")}, {3, tr("Speed 3")}};
}

QMap<QString, int> QFanModule::getSpeedMap()
{
    QMap<QString, int> map;
    map.insert(tr("Off"), 0);
    map.insert(tr("Speed 1"), 1);
    map.insert(tr("Speed 2"), 2);
    map.insert(tr("Speed 3"), 3);
    return map;
}
