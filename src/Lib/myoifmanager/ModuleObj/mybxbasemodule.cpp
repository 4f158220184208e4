#include "ModuleObj/mybxbasemodule.h"

#include <QDebug>

#include "IoObj/myledindicatorio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtorio.h"
#include "ParamObj/qbaseparam.h"
#include "ParamObj/qparambacklight.h"
#include "Tools/myovenum.h"

namespace {

constexpr char kMyBxBaseModuleParamTable = 13;

bool isLed(const QBaseIo *io) { return io && io->getTypeIo() == QBaseIoDefs::TypeLedIndicatorIo; }

} // namespace

MyBxBaseModule::MyBxBaseModule(const TModule *record, const QTextCodec *codec)
    : QBaseModule(record, codec)
{
}

MyBxBaseModule::MyBxBaseModule(quint32 serial, QVersionNumber version)
    : QBaseModule(serial, std::move(version))
{
}

MyBxBaseModule::~MyBxBaseModule()
{
    delete m_backlight;
    m_backlight = nullptr;
    setParam(nullptr);
    while (!m_inputs.isEmpty())
        freeIo(m_inputs.takeFirst());
    while (!m_leds.isEmpty())
        freeIo(m_leds.takeFirst());
}

int MyBxBaseModule::getParamType() const { return getParam() ? getParam()->getParamType() : 0; }
QString MyBxBaseModule::getNodeIcon() const { return QString(); }
bool MyBxBaseModule::isIpModule() const { return false; }

MyStatusData MyBxBaseModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    const int pushType = qMetaTypeId<MyOvEnum::InputPushStatusEvent>();
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io) {
            qDebug() << "io not found" << status.getStatusType() << entry.first;
            continue;
        }
        if (io->getTypeIo() == QBaseIoDefs::TypeInputIo) {
            if (entry.second.userType() != pushType) {
                qDebug() << "bad QVariant format" << entry.second.typeName();
                continue;
            }
            QInputIo *input = static_cast<QInputIo *>(io);
            if (input->setPushStatus(entry.second.value<MyOvEnum::InputPushStatusEvent>()))
                changed.append(entry);
        } else if (isLed(io)) {
            if (entry.second.userType() != QMetaType::Bool) {
                qDebug() << "status must be a boolean" << entry.second.typeName();
                continue;
            }
            QTorIo *led = static_cast<QTorIo *>(io);
            if (led->setOnState(entry.second.toBool() ? 1 : 0))
                changed.append(entry);
        } else {
            qDebug() << " status not handled" << status.getStatusType();
        }
    }
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

MyStatusData MyBxBaseModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    int statusType = 0;
    if (kind == 0 || kind == 1) {
        for (int i = 0; i < getIoCountOfKind(QBaseIoDefs::TypeInputIo); ++i) {
            const QInputIo *input = dynamic_cast<const QInputIo *>(getIoOfKind(QBaseIoDefs::TypeInputIo, i));
            if (!input)
                continue;
            MyOvEnum::InputPushStatusEvent push;
            push.status = MyOvEnum::InputPushStatus(input->getPushStatus());
            push.flag = input->isStatusOn();
            values.append(MyStatusData::Entry(input->getIoIndex(), QVariant::fromValue(push)));
        }
        statusType = QBaseIoDefs::TypeInputIo;
    }
    if (kind == 0 || kind == 2) {
        for (int i = 0; i < getIoCountOfKind(QBaseIoDefs::TypeLedIndicatorIo); ++i) {
            const QBaseIo *led = getIoOfKind(QBaseIoDefs::TypeLedIndicatorIo, i);
            if (!isLed(led))
                continue;
            values.append(MyStatusData::Entry(led->getIoIndex(), QVariant(led->isStatusOn())));
        }
        statusType = QBaseIoDefs::TypeLedIndicatorIo;
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(kind == 0 ? 0 : statusType);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

QBaseIo *MyBxBaseModule::getInputOfLedFollow(QBaseIo *led) const
{
    if (!isLed(led)) {
        qDebug() << "No output selected";
        return nullptr;
    }
    const int position = m_leds.indexOf(static_cast<QTorIo *>(led));
    if (position < 0) {
        qDebug() << "Input not found;";
        return nullptr;
    }
    return position < m_inputs.size() ? m_inputs.at(position) : nullptr;
}

QBaseIo *MyBxBaseModule::getLedIOInput(QBaseIo *input) const
{
    if (!input || input->getTypeIo() != QBaseIoDefs::TypeInputIo) {
        qDebug() << "No input selected";
        return nullptr;
    }
    const int position = m_inputs.indexOf(static_cast<QInputIo *>(input));
    if (position < 0) {
        qDebug() << "Input not found;";
        return nullptr;
    }
    return position < m_leds.size() ? m_leds.at(position) : nullptr;
}

int MyBxBaseModule::getIoCount() const { return m_inputs.size() + m_leds.size(); }

int MyBxBaseModule::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0:
        return getIoCount();
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIndicatorIo:
        return m_leds.size();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    default:
        return 0;
    }
}

QBaseIo *MyBxBaseModule::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < m_inputs.size())
        return m_inputs.at(index);
    index -= m_inputs.size();
    return index < m_leds.size() ? m_leds.at(index) : nullptr;
}

QBaseIo *MyBxBaseModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    switch (kind) {
    case 0:
        return getIo(index);
    case QBaseIoDefs::TypeTorIo:
    case QBaseIoDefs::TypeLedIndicatorIo:
        return index < m_leds.size() ? m_leds.at(index) : nullptr;
    case QBaseIoDefs::TypeInputIo:
        return index < m_inputs.size() ? m_inputs.at(index) : nullptr;
    default:
        return nullptr;
    }
}

QBaseIo *MyBxBaseModule::getInputIo(int index) const
{
    return index >= 0 && index < m_inputs.size() ? m_inputs.at(index) : nullptr;
}

QBaseIo *MyBxBaseModule::getOutputIo(int index) const
{
    return index >= 0 && index < m_leds.size() ? m_leds.at(index) : nullptr;
}

int MyBxBaseModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    QBaseIo *target = const_cast<QBaseIo *>(io);
    if (io->getTypeIo() == QBaseIoDefs::TypeInputIo)
        return m_inputs.indexOf(static_cast<QInputIo *>(target));
    if (isLed(io))
        return m_leds.indexOf(static_cast<QTorIo *>(target));
    return -1;
}

int MyBxBaseModule::getParamTypeOv2() const { return getParam() ? getParam()->getParamTypeOv2() : 0; }

bool MyBxBaseModule::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != kMyBxBaseModuleParamTable)
        return false;
    if (versionFlag == 0) {
        qDebug() << "WARNING Can't test version of param table";
        return false;
    }
    if (m_backlight)
        return m_backlight->QParamBacklight::fillParamFromStruct(reinterpret_cast<const SParamJEX *>(record), codec);
    return false;
}

bool MyBxBaseModule::fillOv2Table(SParamJEX *record, const QTextCodec *codec) const
{
    return getParam() ? getParam()->fillOv2Table(record, codec) : false;
}

QVersionNumber MyBxBaseModule::createVirtualVersion(int family)
{
    return QVersionNumber(248 + QBaseModule::getVirtualFamilyCode(family));
}

QInputIo *MyBxBaseModule::addInput(const QString &name, const QString &iconOff, const QString &iconOn,
                                   quint16 imageOff, quint16 imageOn, bool hiddenInHouseLayout)
{
    QInputIo *io = QBaseIo::make<QInputIo>(this, quint8(m_inputs.size()));
    m_inputs.append(io);
    io->setName(name);
    io->setHiddenInHouseLayout(hiddenInHouseLayout);
    io->setNodeIconOff(iconOff);
    io->setNodeIconOn(iconOn);
    io->setImage(imageOff, 0);
    io->setImage(imageOn, 1);
    return io;
}

QTorIo *MyBxBaseModule::addLed(int keyCount, const QString &name)
{
    QTorIo *io = QBaseIo::make<MyLedIndicatorIo>(this, quint8(keyCount + m_leds.size()));
    addLedIo(io, name);
    return io;
}

void MyBxBaseModule::addLedIo(QTorIo *led, const QString &name)
{
    if (!led)
        return;
    m_leds.append(led);
    led->setName(name);
    // A push-button's LED is offered in the house layout like its button,
    // though an indicator elsewhere is hidden; a stored file's flag still holds.
    led->setHiddenInHouseLayout(false);
    led->setNodeIconOff(QStringLiteral(":/Icons/LedIcoOff"));
    led->setNodeIconOn(QStringLiteral(":/Icons/LedIcoOn"));
    led->setImage(115, 0);
    led->setImage(114, 1);
}

void MyBxBaseModule::createBacklightParam()
{
    m_backlight = new QParamBacklight(this);
    setParam(m_backlight);
}
