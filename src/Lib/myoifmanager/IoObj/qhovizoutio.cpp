#include "IoObj/qhovizoutio.h"

#include <QDebug>

#include "ModuleObj/qbasemodule.h"
#include "ModuleObj/qhovizmodule.h"
#include "ParamObj/qparamhoviz.h"
#include "ParamObj/qparamhovizout.h"

namespace {
constexpr char kTileTable = 41;

// Icon stem by kind; the two LCD module types prefix it differently.
QPair<QString, QString> makeIcons(bool colour, int kind)
{
    const QString prefix = colour ? QStringLiteral(":/Icons/Jemvot") : QStringLiteral(":/Icons/HoViz");
    QString single;
    switch (kind) {
    case QHovizOutIo::OutTemperature:
        single = QStringLiteral("Temp");
        break;
    case QHovizOutIo::OutSound:
        single = QStringLiteral("Sound");
        break;
    case QHovizOutIo::OutClock:
        single = QStringLiteral("Clock");
        break;
    case QHovizOutIo::OutFanCoil:
    case QHovizOutIo::OutFan:
    case QHovizOutIo::OutHvac:
        single = QStringLiteral("Fan");
        break;
    default:
        break;
    }
    if (!single.isEmpty())
        return {prefix + single, prefix + single};
    if (colour)
        return {prefix + QStringLiteral("OutOff"), prefix + QStringLiteral("OutOn")};
    return {prefix + QStringLiteral("IcoOff"), prefix + QStringLiteral("IcoOn")};
}

// Every tile output of a file sets its icons as it is made and again as its
// kind is read: the names are made once, shared by the outputs.
const QPair<QString, QString> &iconsFor(int moduleType, int kind)
{
    struct Table {
        QPair<QString, QString> icons[2][QHovizOutIo::OutHvac + 1];
        Table()
        {
            for (int colour = 0; colour < 2; ++colour)
                for (int k = 0; k <= QHovizOutIo::OutHvac; ++k)
                    icons[colour][k] = makeIcons(colour == 1, k);
        }
    };
    static const Table table;
    // a kind outside the list has the plain icons, as "none" has
    const int k = (kind >= 0 && kind <= QHovizOutIo::OutHvac) ? kind : int(QHovizOutIo::OutNone);
    return table.icons[moduleType == 41 ? 1 : 0][k];
}
} // namespace

QHovizOutIo::QHovizOutIo(QBaseModule *parent, quint8 ioIndex) : MyOnOffLedIo(parent, ioIndex, "QHovizOutIo"), m_tileParam(new QParamHoVizOut)
{
    m_typeIo = QBaseIoDefs::TypeHovizOutIo;
    m_ov2Type = 2;
    m_paramTableOv2 = kTileTable;
    m_paramType = PcParamHoVizOutIo;
    m_param = m_tileParam;
    m_simulationAllowed = false;
    m_restoreAllowed = false;
    m_hiddenInHouseLayout = true;
    m_autoFollow = true;
    m_onChangeAllowed = true;
    applyIcons();
    addOnOffConditionActions();
}

QHovizOutIo::~QHovizOutIo()
{
    m_param = nullptr;
    delete m_tileParam;
}

void QHovizOutIo::applyIcons()
{
    if (!getParentModule())
        return;
    const int moduleType = int(getParentModule()->getModuleType());
    if (moduleType != 38 && moduleType != 41)
        return;
    const QPair<QString, QString> &icons = iconsFor(moduleType, m_hovizOutType);
    setNodeIconOff(icons.first);
    setNodeIconOn(icons.second);
}

void QHovizOutIo::setHovizOutType(int type)
{
    m_hovizOutType = (type < 0 || type > OutHvac || type == 4) ? int(OutNone) : type;
    applyIcons();
}

bool QHovizOutIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    if (table != kTileTable)
        return false;
    // a null or unreadable record leaves the screen colours as they are
    if (!m_tileParam->fillParamFromStruct(reinterpret_cast<const SParamHOVIZOUT *>(record), codec))
        return false;
    if (QHovizModule *module = dynamic_cast<QHovizModule *>(getParentModule())) {
        if (QParamHoViz *screen = module->getScreenParam()) {
            screen->setBgColor(m_tileParam->getBgColor());
            screen->setTextColor(m_tileParam->getTextColor());
        }
    }
    return true;
}

QBaseParam *QHovizOutIo::getParam() const { return m_tileParam; }

bool QHovizOutIo::setParamOv2Offset(int offset)
{
    m_tileParam->setOv2Offset(offset);
    return true;
}

bool QHovizOutIo::getParamOv2Offset(int &offset) const
{
    offset = m_tileParam->getOv2Offset();
    return true;
}

bool QHovizOutIo::fillOv2Table(SParamHOVIZOUT *record, const QTextCodec *codec) const
{
    return m_tileParam->fillOv2Table(record, codec);
}
