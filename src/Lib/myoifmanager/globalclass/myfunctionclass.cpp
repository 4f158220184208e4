/*
 * Keeps two tables of 101 bytes, the points that were set and the curve worked out from them. The
 * setters change one table without touching the other, so after a change of points m_values stays
 * as it was until computeValues() runs. Tables loaded through setValues() are taken as they come,
 * without a check against the points.
 */
#include "globalclass/myfunctionclass.h"

#include <QDebug>
#include <QVector>
#include <cstring>

MyFunctionClass::MyFunctionClass()
{
    // Neither array has an initializer in the class, so both are filled here before anything can
    // read them.
    clearSelectedValues();
    std::memset(m_values, 0, sizeof(m_values));
}

void MyFunctionClass::setName(const QString &name)
{
    m_name = name.left(kMaxNameLength);
}

bool MyFunctionClass::setFunctionType(quint8 type)
{
    if (type == FunctionLine || type == FunctionType1) {
        m_functionType = type;
        return true;
    }
    qDebug() << "invalid function type" << type << " set to default: FunctionLine ";
    m_functionType = FunctionLine;
    return false;
}

void MyFunctionClass::fillSelectedValueatIndex(quint8 value, qint8 index)
{
    // A qint8 reaches 127, so the upper bound needs its own test besides the negative one.
    if (index < 0 || index >= kPointCount) {
        qDebug() << "index out of range" << index;
        return;
    }
    m_selectedValues[index] = value;
}

void MyFunctionClass::clearSelectedValues()
{
    std::memset(m_selectedValues, kNoPoint, sizeof(m_selectedValues));
}

void MyFunctionClass::setSelectedValues(const quint8 *values)
{
    // The source must hold at least 101 bytes; null leaves the table as it is.
    if (values)
        std::memcpy(m_selectedValues, values, sizeof(m_selectedValues));
}

void MyFunctionClass::setValues(const quint8 *values)
{
    if (values)
        std::memcpy(m_values, values, sizeof(m_values));
}

quint8 MyFunctionClass::getValueAtIndex(quint8 index) const
{
    return index < kPointCount ? m_values[index] : 0;
}

void MyFunctionClass::computeValues()
{
    struct Point {
        int x;
        int y;
    };
    // the curve always starts at level 0, at 0 when no point was set there
    QVector<Point> points;
    points.append({0, m_selectedValues[0] == kNoPoint ? 0 : int(m_selectedValues[0])});
    for (int x = 1; x < kPointCount; ++x)
        if (m_selectedValues[x] != kNoPoint)
            points.append({x, int(m_selectedValues[x])});

    std::memset(m_values, 0, sizeof(m_values));
    if (points.size() == 1) {
        m_values[0] = quint8(points.first().y);
        return;
    }
    // Integer arithmetic: y0 + (x - x0)(y1 - y0) / (x1 - x0), halves up. The
    // interpolated value is never negative, so plain division floors.
    for (int i = 0; i + 1 < points.size(); ++i) {
        const Point a = points.at(i);
        const Point b = points.at(i + 1);
        const int d = b.x - a.x;
        // Stops before b.x, which the next segment or the line after the loop writes.
        for (int x = a.x; x < b.x; ++x) {
            const int scaled = a.y * d + (x - a.x) * (b.y - a.y);
            // Adding d before dividing by 2d rounds to nearest. From (0, 0) to (2, 5), x = 1 gives
            // scaled 5 and (10 + 2) / 4 = 3, for an exact 2.5.
            m_values[x] = quint8((2 * scaled + d) / (2 * d));
        }
    }
    m_values[points.last().x] = quint8(points.last().y);
}

bool MyFunctionClass::operator==(const MyFunctionClass &other) const
{
    return m_id == other.m_id && m_ov2Offset == other.m_ov2Offset && m_name == other.m_name
        && m_functionType == other.m_functionType
        && std::memcmp(m_selectedValues, other.m_selectedValues, sizeof(m_selectedValues)) == 0
        && std::memcmp(m_values, other.m_values, sizeof(m_values)) == 0;
}
