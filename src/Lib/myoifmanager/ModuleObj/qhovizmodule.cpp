#include "ModuleObj/qhovizmodule.h"

#include <QDebug>

#include "IoObj/qdummyio.h"
#include "IoObj/qhovizoutio.h"
#include "IoObj/qinputio.h"
#include "IoObj/qtempio.h"
#include "ParamObj/qparambacklighthoviz.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"
#include "Tools/hoviz_menu_generator/myhovizmenugenerator.h"
#include "Tools/hoviz_menu_generator/myhovizscreenlayout.h"
#include "Tools/myovenum.h"
#include "ovbytes.h"
#include "Tools/mylanguagecache.h"

namespace {
constexpr char kQHovizModuleScreenTable = 41;
constexpr int kQHovizModuleTileKinds = 4;
constexpr int kCollectionByte = 39;
constexpr int kColourType = 41;
} // namespace

QHovizModule::QHovizModule(const TModule *record, const QTextCodec *codec) : QBaseModule(record, codec) {}

QHovizModule::QHovizModule(quint32 serial, QVersionNumber version) : QBaseModule(serial, std::move(version)) {}

QHovizModule::~QHovizModule()
{
    m_screenLayout.reset();
    setParam(nullptr);
    freeIos(m_inputs);
    freeIos(m_outputs);
    delete m_screenParam;
    freeIo(m_sensorPlaceholder);
    freeIo(m_sensor);
    freeIo(m_backlightPlaceholder);
}

void QHovizModule::createIos()
{
    const bool colour = int(getModuleType()) == kColourType;
    const QString reference = getReferenceName();
    // the same names in every module of the type, made once a language;
    // looked up as `tr` here looks them up, the base module's
    const auto name = [&reference](const char *text, int number) {
        return MyLanguageCache::numbered("QBaseModule", text, number, reference);
    };
    const QString inOff = colour ? QStringLiteral(":/Icons/JemvotInOff") : QStringLiteral(":/Icons/HoVizIcoOff");
    const QString inOn = colour ? QStringLiteral(":/Icons/JemvotInOn") : QStringLiteral(":/Icons/HoVizIcoOn");
    const QString temp = colour ? QStringLiteral(":/Icons/JemvotTemp") : QStringLiteral(":/Icons/HoVizTemp");
    for (int i = 0; i < kKeyCount; ++i) {
        QInputIo *in = QBaseIo::make<QInputIo>(this, quint8(i));
        m_inputs.append(in);
        in->setSimulationAllowed(false);
        in->setRestoreAllowed(false);
        if (colour)
            in->setInputOption(0);
        in->setName(name(QT_TR_NOOP("Input %1 %2"), i + 1));
        in->setNodeIconOff(inOff);
        in->setNodeIconOn(inOn);
        in->setImage(155, 0);
        in->setImage(154, 1);
    }
    if (m_hasSensor) {
        m_sensor = QBaseIo::make<QTempIo>(this, kSensorIndex);
        m_sensor->setName(tr("Sensor %1").arg(reference));
        m_sensor->setNodeIconOff(temp);
        m_sensor->setNodeIconOn(temp);
        m_sensor->setImage(32, 0);
        m_sensor->setImage(165, 1);
        m_sensor->setImage(164, 2);
    } else {
        m_sensorPlaceholder = QBaseIo::make<QDummyIo>(this, kSensorIndex);
        m_sensorPlaceholder->setName(QStringLiteral("sensor (dummy) %1 %2").arg(reference).arg(kSensorIndex + 1));
        m_sensorPlaceholder->setNodeIconOff(temp);
        m_sensorPlaceholder->setNodeIconOn(temp);
    }
    for (int i = 0; i < kKeyCount; ++i) {
        QHovizOutIo *out = QBaseIo::make<QHovizOutIo>(this, quint8(kFirstOutputIndex + i));
        m_outputs.append(out);
        out->setName(name(QT_TR_NOOP("Output %1 %2"), i + 1));
        out->setHovizOutType(i < 4 ? QHovizOutIo::OutPictures : QHovizOutIo::OutNone);
        out->setImage(115, 0);
        out->setImage(114, 1);
        out->getTileParam()->setTransparent(!colour);
    }
    m_backlightPlaceholder = QBaseIo::make<QDummyIo>(this, kIoCount - 1);
    m_backlightPlaceholder->setName(QStringLiteral("backlight (dummy) %1 %2").arg(reference).arg(kIoCount));

    m_screenParam = new QParamHoViz;
    if (colour) {
        m_screenParam->setBgColor(QColor(0x46, 0x2D, 0x31));
        m_screenParam->setPartitionColor(QColor(0xA1, 0xB6, 0x37));
        m_screenParam->setTextColor(QColor(0xA1, 0xB6, 0x37));
    } else {
        m_screenParam->setBgColor(QColor(0xBE, 0xCB, 0xF5));
        m_screenParam->setPartitionColor(QColor(0x00, 0x40, 0x80));
        m_screenParam->setTextColor(QColor(0x00, 0x40, 0x80));
    }
    setParam(m_screenParam);
}

// Menus of the layout are keyed by the IOs they serve, and main-page tiles
// point at the IOs their outputs are linked to (kinds 7 and 8 have no page):
// both count, so deleting such an IO is refused instead of left dangling.
bool QHovizModule::isUsingIo(QBaseIo *io) const
{
    if (!io || io->getParentModule() == this)
        return false;
    for (const QHovizOutIo *out : m_outputs) {
        if (out->getLinkedIo() == io)
            return true;
    }
    return m_screenLayout && m_screenLayout->isServingIo(io);
}

QBaseModule *QHovizModule::getModuleUsingIo(QBaseIo *io) { return isUsingIo(io) ? this : nullptr; }

bool QHovizModule::listUsedIos(QSet<const QBaseIo *> &ios) const
{
    auto add = [this, &ios](const QBaseIo *io) {
        if (io && io->getParentModule() != this)
            ios.insert(io);
    };
    for (const QHovizOutIo *out : m_outputs)
        add(out->getLinkedIo());
    if (m_screenLayout) {
        const QHash<int, MyHovizScreenLayout::MenuList> menus = m_screenLayout->getFunctionMenuList();
        for (const MyHovizScreenLayout::MenuList &served : menus)
            for (auto it = served.cbegin(); it != served.cend(); ++it)
                add(it.key());
    }
    return true;
}

int QHovizModule::getParamType() const { return PcParamHoViz; }
bool QHovizModule::isIpModule() const { return false; }

QJemvotCollection::EnumType QHovizModule::getCollection() const
{
    qDebug() << "No collection for this module";
    return QJemvotCollection::Custom;
}

void QHovizModule::setCollection(const QJemvotCollection::EnumType &) { qDebug() << "No collection for this module"; }
QString QHovizModule::getColorTheme() const { return QString(); }
void QHovizModule::setColorTheme(const QString &) {}

QTempIo *QHovizModule::getTemperatureSensor() const { return m_hasSensor ? m_sensor : nullptr; }

int QHovizModule::getTileLayout() const
{
    int n = 0;
    while (n < m_outputs.size() && n < kKeyCount && m_outputs.at(n)->getHovizOutType() != 0)
        ++n;
    switch (n) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 6:
        return 3;
    default:
        return 2;
    }
}

int QHovizModule::tilesOfLayout(int layout)
{
    switch (layout) {
    case 0:
        return 1;
    case 1:
        return 2;
    case 3:
        return 6;
    default:
        return 4;
    }
}

int QHovizModule::getNumberOfTiles() const { return tilesOfLayout(getTileLayout()); }

bool QHovizModule::isPushTile(int index) const
{
    if (index < 0 || index > 5 || index >= m_outputs.size())
        return false;
    return m_outputs.at(index)->getHovizOutType() == QHovizOutIo::OutPictures;
}

int QHovizModule::getTileStateMask() const
{
    int mask = 0;
    for (int i = 0; i < m_outputs.size(); ++i) {
        if (m_outputs.at(i)->getTileState())
            mask |= 1 << i;
    }
    return mask;
}

void QHovizModule::setTileState(quint8 index, quint8 state)
{
    if (index < m_outputs.size())
        m_outputs.at(index)->setTileState(state);
}

int QHovizModule::findPictureById(const int &id) const
{
    for (const HovizPicture &e : m_pictures) {
        if (id >= 0 && e.imageId == quint32(id))
            return e.position;
    }
    return -1;
}

int QHovizModule::findPictureByName(const QString &name, bool exact) const
{
    for (const HovizPicture &e : m_pictures) {
        if (exact ? e.imageName == name : e.imageName.startsWith(name))
            return e.position;
    }
    return -1;
}

QStringList QHovizModule::getPictureFatList() const
{
    QStringList names;
    for (const HovizPicture &e : m_pictures)
        names << e.imageName;
    return names;
}

void QHovizModule::setPictureFatList(const QStringList &names)
{
    m_pictures.clear();
    for (int i = 0; i < names.size(); ++i) {
        HovizPicture e;
        e.position = i + 1;
        e.imageName = names.at(i);
        m_pictures.append(e);
    }
}

bool QHovizModule::validateCollection(quint8 raw, QJemvotCollection::EnumType *out)
{
    if (out)
        *out = QJemvotCollection::EnumType(raw);
    return raw <= QJemvotCollection::Flat;
}

QSharedPointer<MyHovizScreenLayout> QHovizModule::rebuildScreenLayout()
{
    m_screenLayout = MyHovizMenuGenerator::generateScreenLayout(this);
    if (m_screenLayout) {
        // the first page added in output order, not the first of a hash
        const QHash<int, MyHovizScreenLayout::MenuList> kinds = m_screenLayout->getFunctionMenuList();
        MyHovizScreenLayout::MenuPtr shown;
        if (kinds.size() == 1) {
            const QList<MyHovizScreenLayout::MenuPtr> pages = m_screenLayout->getMenusInOrder();
            if (!pages.isEmpty())
                shown = pages.first();
        } else {
            shown = kinds.value(MyHovizMenu::MenuMain).value(nullptr);
        }
        m_screenLayout->setCurrentMenuShown(shown);
    }
    return m_screenLayout;
}

QBaseIo *QHovizModule::getInputOfLedFollow(QBaseIo *io) const
{
    const int index = io ? io->getIoIndex() : -1;
    if (index >= kFirstOutputIndex && index < kFirstOutputIndex + kKeyCount)
        return getInputIo(index - kFirstOutputIndex);
    qDebug().noquote() << "ERROR auto follow not possible with this Io " + (io ? io->getIoText(false, false, false) : QString());
    return nullptr;
}

int QHovizModule::getIoCount() const { return kIoCount; }

int QHovizModule::getIoCountOfKind(const quint32 &kind) const
{
    switch (kind) {
    case 0:
        return getIoCount();
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.size();
    case QBaseIoDefs::TypeTempIo:
        return m_hasSensor && m_sensor ? 1 : 0;
    case QBaseIoDefs::TypeHovizOutIo:
        return m_outputs.size();
    default:
        return 0;
    }
}

QBaseIo *QHovizModule::getIo(int index) const
{
    if (index < 0)
        return nullptr;
    if (index < kSensorIndex)
        return getInputIo(index);
    if (index == kSensorIndex)
        return m_sensor ? static_cast<QBaseIo *>(m_sensor) : m_sensorPlaceholder;
    if (index < kIoCount - 1)
        return getOutputIo(index - kFirstOutputIndex);
    if (index == kIoCount - 1)
        return m_backlightPlaceholder;
    return nullptr;
}

QBaseIo *QHovizModule::getIoOfKind(const quint32 &kind, int index) const
{
    if (index < 0 || index >= getIoCountOfKind(kind))
        return nullptr;
    switch (kind) {
    case 0:
        return getIo(index);
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.at(index);
    case QBaseIoDefs::TypeTempIo:
        return m_sensor;
    case QBaseIoDefs::TypeHovizOutIo:
        return m_outputs.at(index);
    default:
        return nullptr;
    }
}

QBaseIo *QHovizModule::getInputIo(int index) const
{
    return index >= 0 && index < m_inputs.size() ? m_inputs.at(index) : nullptr;
}

QBaseIo *QHovizModule::getOutputIo(int index) const
{
    return index >= 0 && index < m_outputs.size() ? m_outputs.at(index) : nullptr;
}

QBaseIo *QHovizModule::getSensorIo(int index) const
{
    return index >= 0 && index < getIoCountOfKind(QBaseIoDefs::TypeTempIo) ? m_sensor : nullptr;
}

// A temperature IO counts only when it is this module's own sensor.
int QHovizModule::getIoTypeIndex(const QBaseIo *io) const
{
    if (!io)
        return -1;
    QBaseIo *target = const_cast<QBaseIo *>(io);
    switch (io->getTypeIo()) {
    case QBaseIoDefs::TypeTempIo:
        return getIoCountOfKind(QBaseIoDefs::TypeTempIo) > 0 && target == m_sensor ? 0 : -1;
    case QBaseIoDefs::TypeHovizOutIo:
        return m_outputs.indexOf(static_cast<QHovizOutIo *>(target));
    case QBaseIoDefs::TypeInputIo:
        return m_inputs.indexOf(static_cast<QInputIo *>(target));
    default:
        return -1;
    }
}

int QHovizModule::getParamTypeOv2() const
{
    return m_screenParam ? m_screenParam->getParamTypeOv2() : kQHovizModuleScreenTable;
}

MyStatusData QHovizModule::getStatusData(const quint32 &kind) const
{
    MyStatusData::ValueList values;
    if (kind == 0 || kind == 1) {
        for (const QInputIo *input : m_inputs) {
            MyOvEnum::InputPushStatusEvent push;
            push.status = MyOvEnum::InputPushStatus(input->getPushStatus());
            push.flag = input->isStatusOn();
            values.append(MyStatusData::Entry(input->getIoIndex(), QVariant::fromValue(push)));
        }
    }
    if (kind == 0 || kind == 2) {
        for (const QHovizOutIo *out : m_outputs)
            values.append(MyStatusData::Entry(out->getIoIndex(), QVariant(out->isStatusOn())));
    }
    if ((kind == 0 || kind == 4) && getTemperatureSensor()) {
        values.append(MyStatusData::Entry(m_sensor->getIoIndex(), QVariant::fromValue(m_sensor->getFullUpdate())));
    }
    if (values.isEmpty())
        return MyStatusData();
    MyStatusData result;
    result.setStatusType(0);
    result.setAddress(getSerial());
    result.setValueList(values);
    return result;
}

// The value goes to the IO getIoOfKind found: under kind 0 the key is the
// IO index (tiles 7 to 12), not a position in the input or tile list.
MyStatusData QHovizModule::updateStatus(MyStatusData status)
{
    MyStatusData result;
    setAway(false);
    const int pushType = qMetaTypeId<MyOvEnum::InputPushStatusEvent>();
    MyStatusData::ValueList changed;
    for (const MyStatusData::Entry &entry : status.getValueList()) {
        QBaseIo *io = getIoOfKind(quint32(status.getStatusType()), entry.first);
        if (!io)
            continue;
        switch (io->getTypeIo()) {
        case QBaseIoDefs::TypeInputIo: {
            if (entry.second.userType() != pushType) {
                qDebug() << "bad QVariant format" << entry.second.typeName();
                break;
            }
            QInputIo *input = dynamic_cast<QInputIo *>(io);
            if (input && input->setPushStatus(entry.second.value<MyOvEnum::InputPushStatusEvent>()))
                changed.append(entry);
            break;
        }
        case QBaseIoDefs::TypeTempIo: {
            QTempIo *sensor = dynamic_cast<QTempIo *>(io);
            if (!sensor) {
                qDebug() << "sensorIo not found";
                break;
            }
            sensor->setStatusValue(entry.second);
            changed.append(entry);
            break;
        }
        case QBaseIoDefs::TypeLedIndicatorIo:
        case QBaseIoDefs::TypeHovizOutIo: {
            if (entry.second.userType() != QMetaType::Bool) {
                qDebug() << "status must be a boolean" << entry.second.typeName();
                break;
            }
            QHovizOutIo *out = dynamic_cast<QHovizOutIo *>(io);
            if (out && out->setStatus(entry.second.toBool()))
                changed.append(entry);
            break;
        }
        default:
            qDebug() << " status not handled" << status.getStatusType();
            break;
        }
    }
    result.setStatusType(status.getStatusType());
    result.setAddress(getSerial());
    if (!changed.isEmpty())
        result.setValueList(changed);
    return result;
}

bool QHovizModule::setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec)
{
    if (table != kQHovizModuleScreenTable)
        return false;
    if (versionFlag == 0)
        qDebug() << "WARNING Can't test version of param table";
    const SParamHOVIZ01 *rec = reinterpret_cast<const SParamHOVIZ01 *>(record);
    if (!rec) {
        qDebug() << "Error param SParamHOVIZ01 = NULL";
        return false;
    }
    if (m_screenParam)
        m_screenParam->fillParamFromStruct(rec, codec);
    const QByteArray &b = rec->bytes();
    for (int i = 0; i < m_outputs.size() && i < kKeyCount; ++i)
        m_outputs.at(i)->setHovizOutType(OvBytes::getU8(b, kQHovizModuleTileKinds + i));
    const quint8 raw = OvBytes::getU8(b, kCollectionByte);
    if (!validateCollection(raw, &m_collection)) {
        qWarning("Unhandled value from Ov2 structure for collection %d. Forced to Custom.", int(raw));
        m_collection = QJemvotCollection::Custom;
    }
    return true;
}

bool QHovizModule::fillOv2Table(SParamHOVIZ01 *record, const QTextCodec *codec) const
{
    if (!m_screenParam)
        return false;
    for (QHovizOutIo *out : m_outputs) {
        out->getTileParam()->setBgColor(m_screenParam->getBgColor());
        out->getTileParam()->setTextColor(m_screenParam->getTextColor());
    }
    // The screen record has one module byte, and it is the collection: the
    // screen block writes it with the flag that goes with it, so that the
    // record a reopened file writes is the record it was read from.
    m_screenParam->setModuleByte(quint8(m_collection));
    // The temperature screensaver names the module's own record. The save
    // numbers the records before writing them, so the number the editor saw
    // (none for a module not saved yet, an old one once a module before it
    // is deleted) gives way to the one this record is written under.
    QParamBacklightHoviz *backlight = m_screenParam->getBacklightParam();
    if (backlight->getScreensaverType() == QParamBacklightHoviz::Temperature) {
        const quint16 own = getOv2Offset();
        backlight->setScreensaverData({quint8(own >> 8), quint8(own & 0xFF)});
    }
    if (!record || !m_screenParam->fillOv2Table(record, codec))
        return false;
    QByteArray &b = record->bytes();
    for (int i = 0; i < m_outputs.size() && i < kKeyCount; ++i)
        OvBytes::putU8(b, kQHovizModuleTileKinds + i, quint8(m_outputs.at(i)->getHovizOutType()));
    return true;
}

void QHovizModule::registerMetaTypes()
{
    qRegisterMetaType<QHovizModule *>("QHovizModule *");
    qRegisterMetaType<const QHovizModule *>("const QHovizModule *");
}
