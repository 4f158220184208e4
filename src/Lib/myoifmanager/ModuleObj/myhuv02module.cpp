#include "ModuleObj/myhuv02module.h"
#include "mydimiostatus.h"

#include <QDebug>

#include "IoObj/myaccessctrlio.h"
#include "IoObj/myledindicatorio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qout10vio.h"
#include "IoObj/qtorio.h"
#include "IoObj/qwyzio.h"
#include "Tools/myovenum.h"
#include "globalclass/mycardaccessitem.h"
#include "Tools/mylanguagecache.h"

namespace {

constexpr quint32 kKindAccessCtrl = QBaseIoDefs::TypeAccessControlIo;

template <typename T>
void setUpHuv02Io(T *io, const QString &iconOff, const QString &iconOn, const QString &name)
{
    io->setNodeIconOff(iconOff);
    io->setNodeIconOn(iconOn);
    io->setName(name);
}

template <typename T>
QList<QBaseIo *> huv02AsBase(const QList<T *> &list)
{
    QList<QBaseIo *> out;
    out.reserve(list.size());
    for (T *io : list)
        out.append(io);
    return out;
}

} // namespace

MyHuv02Module::MyHuv02Module(const TModule *record, const QTextCodec *codec)
    : MyBaseHuvNgModule(record, codec)
{
    createIos();
}

MyHuv02Module::MyHuv02Module(quint32 serial, QVersionNumber version)
    : MyBaseHuvNgModule(serial, std::move(version))
{
    createIos();
}

MyHuv02Module::~MyHuv02Module()
{
    m_mainIos.clear();
    m_iosOfKind.clear();
    while (!m_inputs.isEmpty())
        freeIo(m_inputs.takeFirst());
    while (!m_shutters.isEmpty())
        freeIo(m_shutters.takeFirst());
    while (!m_relays.isEmpty())
        freeIo(m_relays.takeFirst());
    while (!m_bistableRelays.isEmpty())
        freeIo(m_bistableRelays.takeFirst());
    while (!m_outputs10V.isEmpty())
        freeIo(m_outputs10V.takeFirst());
    while (!m_accessInputs.isEmpty())
        freeIo(m_accessInputs.takeFirst());
    while (!m_leds.isEmpty())
        freeIo(m_leds.takeFirst());
}

void MyHuv02Module::createIos()
{
    setModuleType(QBaseModuleDefs::TypeOhuv02);
    addServiceOptions(0x14);
    setSerial((quint32(QBaseModuleDefs::TypeOhuv02) << 24) | (getSerial() & 0xFFFFFF));
    setModuleCategory(3);

    // the same names in every module of the type: made once a language
    const auto name = [](const char *text, int number) {
        return MyLanguageCache::numbered(staticMetaObject.className(), text, number);
    };
    quint8 index = 0;
    for (int i = 1; i <= 12; ++i) {
        QInputIo *io = QBaseIo::make<QInputIo>(this, index++);
        setUpHuv02Io(io, QStringLiteral(":/Icons/Ohuv02KewOff"), QStringLiteral(":/Icons/Ohuv02KewOn"), name(QT_TR_NOOP("Input %1"), i));
        m_inputs.append(io);
    }
    QWyzIo *shutter = QBaseIo::make<QWyzIo>(this, index++);
    setUpHuv02Io(shutter, QStringLiteral(":/Icons/Ohuv02WyzDown"), QStringLiteral(":/Icons/Ohuv02WyzUp"),
          name(QT_TR_NOOP("Shutter output %1"), 1));
    m_shutters.append(shutter);
    // the relays are numbered 1 to 8 over both relay lists
    for (int i = 1; i <= 6; ++i) {
        QTorIo *io = QBaseIo::make<QTorIo>(this, index++);
        setUpHuv02Io(io, QStringLiteral(":/Icons/Ohuv02OxjOff"), QStringLiteral(":/Icons/Ohuv02OxjOn"), name(QT_TR_NOOP("Relay output %1"), i));
        m_relays.append(io);
    }
    for (int i = 7; i <= 8; ++i) {
        QTorIo *io = QBaseIo::make<QTorIo>(this, index++);
        setUpHuv02Io(io, QStringLiteral(":/Icons/Ohuv02KujOff"), QStringLiteral(":/Icons/Ohuv02KujOn"), name(QT_TR_NOOP("Relay output %1"), i));
        m_bistableRelays.append(io);
    }
    for (int i = 1; i <= 2; ++i) {
        QOut10VIo *io = QBaseIo::make<QOut10VIo>(this, index++);
        io->setNodeIconOff(QStringLiteral(":/Icons/Ohuv02Out10v000"));
        io->setNodeIconOn(QStringLiteral(":/Icons/Ohuv02Out10v100"));
        io->setValueFormat(QStringLiteral(":/Icons/Ohuv02Out10v%1"));
        io->setName(name(QT_TR_NOOP("0-10V output %1"), i));
        m_outputs10V.append(io);
    }
    MyAccessCtrlIo *access = QBaseIo::make<MyAccessCtrlIo>(this, index++);
    setUpHuv02Io(access, QStringLiteral(":/Icons/Ohuv02AccessOff"), QStringLiteral(":/Icons/Ohuv02AccessOn"),
          name(QT_TR_NOOP("Access control %1"), 1));
    m_accessInputs.append(access);
    for (int i = 1; i <= 2; ++i) {
        MyLedIndicatorIo *led = QBaseIo::make<MyLedIndicatorIo>(this, index++);
        setUpHuv02Io(led, QStringLiteral(":/Icons/Ohuv02LedOff"), QStringLiteral(":/Icons/Ohuv02LedOn"),
              name(QT_TR_NOOP("Access control O%1"), i));
        m_leds.append(led);
    }
    m_mainIos = huv02AsBase(m_inputs) + huv02AsBase(m_shutters) + huv02AsBase(m_relays) + huv02AsBase(m_bistableRelays)
        + huv02AsBase(m_outputs10V) + huv02AsBase(m_accessInputs) + huv02AsBase(m_leds);
    m_iosOfKind = {{QBaseIoDefs::TypeTorIo, huv02AsBase(m_relays) + huv02AsBase(m_bistableRelays)},
                   {QBaseIoDefs::TypeInputIo, huv02AsBase(m_inputs)},
                   {QBaseIoDefs::TypeWyzIo, huv02AsBase(m_shutters)},
                   {QBaseIoDefs::TypeLedIndicatorIo, huv02AsBase(m_leds)},
                   {QBaseIoDefs::TypeOut10VIo, huv02AsBase(m_outputs10V)},
                   {kKindAccessCtrl, huv02AsBase(m_accessInputs)}};
}

QString MyHuv02Module::getNodeIcon() const { return getStaticIcon(); }
QString MyHuv02Module::getStaticIcon() { return QStringLiteral(":/Icons/Ohuv02"); }

QList<QBaseIo *> MyHuv02Module::listOfKind(quint32 kind) const { return m_iosOfKind.value(kind); }

MyStatusData MyHuv02Module::updateStatus(MyStatusData status)
{
    setAway(false);
    MyStatusData result;
    result.setStatusType(status.getStatusType());
    result.setAddress(status.getAddress());
    if (status.getAddress() != getSerial()) {
        qWarning() << "Wrong absolute address, abort";
        return result;
    }
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        const QVariant &value = entry.second;
        bool applied = false;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeTorIo:
        case QBaseIoDefs::TypeLedIndicatorIo:
            if (QTorIo *output = dynamic_cast<QTorIo *>(io))
                applied = output->setOnState(value.toBool() ? 1 : 0);
            break;
        case QBaseIoDefs::TypeWyzIo: {
            int wyz = 0;
            if (value.userType() == qMetaTypeId<MyOvEnum::WyzOutputStatus>()) {
                wyz = int(value.value<MyOvEnum::WyzOutputStatus>());
            } else {
                bool ok = false;
                wyz = value.toInt(&ok);
                if (!ok)
                    wyz = 0;
            }
            if (QWyzIo *shutter = dynamic_cast<QWyzIo *>(io))
                applied = shutter->setWyzOutputStatus(wyz);
            break;
        }
        case QBaseIoDefs::TypeInputIo: {
            MyOvEnum::InputPushStatusEvent push;
            if (value.userType() == qMetaTypeId<MyOvEnum::InputPushStatusEvent>())
                push = value.value<MyOvEnum::InputPushStatusEvent>();
            if (QInputIo *input = dynamic_cast<QInputIo *>(io))
                applied = input->setPushStatus(push);
            break;
        }
        case QBaseIoDefs::TypeOut10VIo:
            // only a dimmer status record is a 0-10 V status
            if (qstrcmp(value.typeName(), "MyDimIoStatus") == 0) {
                if (QOut10VIo *out = dynamic_cast<QOut10VIo *>(io))
                    applied = out->setDimStatus(value.value<MyDimIoStatus>());
            }
            break;
        case kKindAccessCtrl: {
            MyCardAccessItem card;
            if (value.userType() == qMetaTypeId<MyCardAccessItem>())
                card = value.value<MyCardAccessItem>();
            if (MyAccessCtrlIo *access = dynamic_cast<MyAccessCtrlIo *>(io))
                applied = access->addAccess(card);
            break;
        }
        default:
            qWarning() << "Unhandled type of IO" << int(io->getTypeIo());
            break;
        }
        if (applied)
            changed.append(entry);
    }
    result.setValueList(changed);
    return result;
}

MyStatusData MyHuv02Module::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 2) {
        for (QBaseIo *io : listOfKind(QBaseIoDefs::TypeTorIo))
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(io->isStatusOn())));
        for (QWyzIo *io : m_shutters)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(io->getWyzOutputStatus())));
        for (const QOut10VIo *io : m_outputs10V)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant::fromValue(io->getDimStatus())));
        for (const MyLedIndicatorIo *io : m_leds)
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant(io->isStatusOn())));
    }
    if (kind == 0 || kind == 1) {
        for (QInputIo *io : m_inputs) {
            MyOvEnum::InputPushStatusEvent push;
            push.status = MyOvEnum::InputPushStatus(io->getPushStatus());
            push.flag = false;
            values.append(MyStatusData::Entry(io->getIoIndex(), QVariant::fromValue(push)));
        }
        for (const MyAccessCtrlIo *access : m_accessInputs)
            values.append(MyStatusData::Entry(access->getIoIndex(), QVariant::fromValue(access->getLastAccess())));
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

int MyHuv02Module::getIoCount() const { return mainIos().size() + getDynamicIoCount(); }

int MyHuv02Module::getIoCountOfKind(const quint32 &kind) const
{
    return listOfKind(kind).size() + getDynamicIoCount(int(kind));
}

int MyHuv02Module::getOutputCount() const { return getIoCount(); }

QBaseIo *MyHuv02Module::getIo(int index) const
{
    return index >= 0 && index < m_mainIos.size() ? m_mainIos.at(index) : nullptr;
}

QBaseIo *MyHuv02Module::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0)
        return nullptr;
    if (kind == 0)
        return getIo(index);
    const QList<QBaseIo *> list = listOfKind(kind);
    if (index < list.size())
        return list.at(index);
    const QList<QBaseIo *> dynamicIos = getDynamicIosOfKind(int(kind));
    return index < dynamicIos.size() ? dynamicIos.at(index) : nullptr;
}

QBaseIo *MyHuv02Module::getInputIo(int index) const { return getIo(index); }
QBaseIo *MyHuv02Module::getOutputIo(int index) const { return getIo(index); }

int MyHuv02Module::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    QBaseIo *target = const_cast<QBaseIo *>(io);
    int position = -1;
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTorIo:
        position = listOfKind(QBaseIoDefs::TypeTorIo).indexOf(target);
        break;
    case QBaseIoDefs::TypeInputIo:
    case QBaseIoDefs::TypeWyzIo:
    case QBaseIoDefs::TypeLedIndicatorIo:
    case QBaseIoDefs::TypeOut10VIo:
    case kKindAccessCtrl:
        position = listOfKind(io->getTypeIo()).indexOf(target);
        break;
    default:
        qDebug() << "Type of Io not handled in MyHuv02Module";
        break;
    }
    if (position >= 0)
        return position;
    if (const QBaseModule *holder = io->getParentModule())
        return holder->dynamicIoPositionInKind(io);
    return -1;
}

QDataStream &MyHuv02Module::serializeParam(QDataStream &s) const
{
    s << qint32(2);
    return MyBaseHuvNgModule::serializeParam(s);
}

QDataStream &MyHuv02Module::deSerializeParam(QDataStream &s)
{
    s.startTransaction();
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok) {
        qWarning() << "MyHuv02Module : Unable to deSerializeParam version";
        s.abortTransaction();
        return s;
    }
    if (version == 0 || version == 1) {
        // written before this class had a version of its own
        qWarning() << "MyHuv02Module::deSerializeParam : unhandled old version. Rollback.";
        s.rollbackTransaction();
        s.resetStatus();
        return MyBaseHuvNgModule::deSerializeParam(s);
    }
    s.commitTransaction();
    if (version != 2) {
        qWarning() << "MyHuv02Module: Unexpected version, unable to read param";
        return s;
    }
    return MyBaseHuvNgModule::deSerializeParam(s);
}
