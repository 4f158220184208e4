#ifndef QPARAMLINKIR_H
#define QPARAMLINKIR_H

#include "ParamObj/qbaseparam.h"

// The IR code a link to an IR emitter sends: the index of its record in the
// IR code table. The link stores it in its own record.
class QParamLinkIr : public QBaseParam
{
public:
    QParamLinkIr();
    QParamLinkIr(const QParamLinkIr &other);
    QParamLinkIr &operator=(const QParamLinkIr &other);

    void setIrCodeOffset(int offset) { m_irCodeOffset = offset; }
    int getIrCodeOffset() const { return m_irCodeOffset; }

    bool operator==(const QParamLinkIr &other) const { return m_irCodeOffset == other.m_irCodeOffset; }
    bool operator!=(const QParamLinkIr &other) const { return !(*this == other); }

private:
    int m_irCodeOffset = 0;
};

#endif // QPARAMLINKIR_H
