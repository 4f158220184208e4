/*
 * Holds the fan-coil settings as plain members that the dialogs' side reads and sets, while the
 * two fill methods exchange them with a file record. Offsets stay within 0 to 200 whether they
 * come from a setter or from a record, since both paths clamp. The six flags are independent of
 * each other and mean "off" when true.
 */
#ifndef MYPARAMOWEJ_H
#define MYPARAMOWEJ_H

#include "ParamObj/qbaseparam.h"

// Parameters of the fan-coil module: the temperature offset of each of the
// three fan speeds (tenths of a degree, at most 20.0 °C) and, for heating and
// cooling separately, the temperature modes in which the fan-coil stays off.
class MyParamOwej : public QBaseParam
{
public:
    // In tenths of a degree, so 200 is 20.0 °C.
    static constexpr quint8 kMaxOffset = 200;

    MyParamOwej();
    MyParamOwej(const MyParamOwej &other);
    MyParamOwej &operator=(const MyParamOwej &other);

    // A larger value is cut silently: 230 is stored as 200.
    void setOffset1(quint8 v) { m_offset[0] = qMin(v, kMaxOffset); }
    void setOffset2(quint8 v) { m_offset[1] = qMin(v, kMaxOffset); }
    void setOffset3(quint8 v) { m_offset[2] = qMin(v, kMaxOffset); }
    quint8 getOffset1() const { return m_offset[0]; }
    quint8 getOffset2() const { return m_offset[1]; }
    quint8 getOffset3() const { return m_offset[2]; }

    void setHeatingOffInAbsence(bool on) { m_heatingOffInAbsence = on; }
    bool isHeatingOffInAbsence() const { return m_heatingOffInAbsence; }
    void setHeatingOffInFrost(bool on) { m_heatingOffInFrost = on; }
    bool isHeatingOffInFrost() const { return m_heatingOffInFrost; }
    void setHeatingOffInComfort(bool on) { m_heatingOffInComfort = on; }
    bool isHeatingOffInComfort() const { return m_heatingOffInComfort; }
    void setCoolingOffInAbsence(bool on) { m_coolingOffInAbsence = on; }
    bool isCoolingOffInAbsence() const { return m_coolingOffInAbsence; }
    void setCoolingOffInFrost(bool on) { m_coolingOffInFrost = on; }
    bool isCoolingOffInFrost() const { return m_coolingOffInFrost; }
    void setCoolingOffInComfort(bool on) { m_coolingOffInComfort = on; }
    bool isCoolingOffInComfort() const { return m_coolingOffInComfort; }

    using QBaseParam::fillOv2Table;
    // Overrides one overload of the base; the using-declaration keeps the others visible, which
    // this one would otherwise hide. Returns false for a null record.
    bool fillOv2Table(SParamModuleFAN *rec, const QTextCodec *codec = nullptr) const override;
    bool fillParamFromStruct(const SParamModuleFAN *rec, const QTextCodec *codec = nullptr);

private:
    // Defaults of 0.5, 1.5 and 2.5 °C for speeds 1 to 3.
    quint8 m_offset[3] = {5, 15, 25};
    bool m_heatingOffInAbsence = false;
    bool m_heatingOffInFrost = false;
    bool m_heatingOffInComfort = false;
    // By default cooling stays off in absence and frost modes, while heating is off in none.
    bool m_coolingOffInAbsence = true;
    bool m_coolingOffInFrost = true;
    bool m_coolingOffInComfort = false;
};

#endif // MYPARAMOWEJ_H
