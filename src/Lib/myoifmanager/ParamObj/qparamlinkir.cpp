/*
 * Tags the block as an IR code link; copying and assignment take over the base state first, then
 * the code index.
 */
#include "ParamObj/qparamlinkir.h"

QParamLinkIr::QParamLinkIr()
{
    setParamType(PcParamLinkIr);
    setParamTypeOv2(TableIrCode);
}

QParamLinkIr::QParamLinkIr(const QParamLinkIr &other) : QBaseParam(other), m_irCodeOffset(other.m_irCodeOffset)
{
    setParamType(PcParamLinkIr);
    setParamTypeOv2(TableIrCode);
}

QParamLinkIr &QParamLinkIr::operator=(const QParamLinkIr &other)
{
    QBaseParam::operator=(other);
    m_irCodeOffset = other.m_irCodeOffset;
    return *this;
}
