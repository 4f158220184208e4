/*
 * Gives an LED output a colour parameter block of its own and passes record and offset calls on to
 * it. The constructor creates the block and the destructor deletes it; m_param and m_ledParam both
 * point to it, so neither may be redirected alone.
 */
#include "IoObj/qzevio.h"

#include <QDebug>

#include "ParamObj/qparamledcolor.h"

QZevIo::QZevIo(QBaseModule *parent, quint8 ioIndex) : MyOnOffLedIo(parent, ioIndex, "QZevIo"), m_ledParam(new QParamLedColor)
{
    m_typeIo = QBaseIoDefs::TypeLedIndicatorIo;
    m_ov2Type = 2;
    m_paramType = PcParamLedColor;
    m_paramTableOv2 = m_ledParam->getParamTypeOv2();
    m_param = m_ledParam;
    m_restoreAllowed = false;
    m_canFollow = true;
    m_autoFollow = true;
    m_onChangeAllowed = true;
    addOnOffConditionActions();
}

QZevIo::~QZevIo()
{
    // The base destructor runs after this one; clearing m_param first means it finds null instead
    // of a pointer to the deleted block.
    m_param = nullptr;
    delete m_ledParam;
}

bool QZevIo::ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec)
{
    // The table type is what tells which record the address points to, so it is checked before the
    // cast.
    if (table != m_ledParam->getParamTypeOv2())
        return false;
    return m_ledParam->fillParamFromStruct(reinterpret_cast<const SParamLedColor *>(record), codec);
}

bool QZevIo::ov2_getParamTable(char table, qintptr record, const QTextCodec *codec) const
{
    if (table != QBaseParam::TableParam8) {
        qDebug() << "Error as getting param type for ozevio";
        return false;
    }
    if (!record)
        return false;
    return m_ledParam->fillOv2Table(reinterpret_cast<SParamLedColor *>(record), codec);
}

QBaseParam *QZevIo::getParam() const { return m_ledParam; }

bool QZevIo::setParamOv2Offset(int offset)
{
    m_ledParam->setOv2Offset(offset);
    return true;
}

bool QZevIo::getParamOv2Offset(int &offset) const
{
    offset = m_ledParam->getOv2Offset();
    return true;
}

bool QZevIo::fillOv2Table(SParamLedColor *record, const QTextCodec *codec) const
{
    return m_ledParam->fillOv2Table(record, codec);
}
