#ifndef MYFUNCTIONCLASS_H
#define MYFUNCTIONCLASS_H

#include <QString>

// One analog function of the installation: the transfer curve that maps the
// level of a 0-10 V input (0 to 100 percent) to an output value. It keeps the
// installer's points and the 101 values computed from them; both travel in
// the function's record of OV2 table 44.
class MyFunctionClass
{
public:
    enum FunctionType { FunctionLine = 0, FunctionType1 = 1 };

    static constexpr int kPointCount = 101;
    static constexpr quint8 kNoPoint = 255;
    static constexpr int kMaxNameLength = 16;

    MyFunctionClass();

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    int getOv2Offset() const { return m_ov2Offset; }
    void setOv2Offset(int offset) { m_ov2Offset = offset; }
    QString getName() const { return m_name; }
    // Only the first 16 characters survive the file, so only those are kept.
    void setName(const QString &name);
    int getFunctionType() const { return m_functionType; }
    bool setFunctionType(quint8 type);

    // The installer's points: the value at input level `index`, 255 for none.
    void fillSelectedValueatIndex(quint8 value, qint8 index);
    void clearSelectedValues();
    void setSelectedValues(const quint8 *values);
    void setValues(const quint8 *values);
    const quint8 *getSelectedValues() const { return m_selectedValues; }
    const quint8 *getValues() const { return m_values; }
    // The first table is the selected points, the second the computed values.
    void setFirstTable(const quint8 *values) { setSelectedValues(values); }
    void setSecondTable(const quint8 *values) { setValues(values); }

    // The computed value at an input level; 0 above 100.
    quint8 getValueAtIndex(quint8 index) const;

    // Rebuilds the 101 values: straight lines between neighbouring points,
    // each value rounded to the nearest whole number, halves up; 0 after the
    // last point.
    void computeValues();

    bool operator==(const MyFunctionClass &other) const;
    bool operator!=(const MyFunctionClass &other) const { return !(*this == other); }

private:
    int m_id = 0;
    int m_ov2Offset = -1;
    QString m_name;
    int m_functionType = FunctionLine;
    quint8 m_selectedValues[kPointCount];
    quint8 m_values[kPointCount];
};

#endif // MYFUNCTIONCLASS_H
