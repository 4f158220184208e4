#include "Tools/qoiftools.h"

#include <QDebug>
#include <QTextCodec>
#include <cmath>

#include "ovbytes.h"

namespace {
constexpr int kDefaultFieldLength = 63;
// In tenths of a degree: far below what any box shows, far above the error
// of a tenth held in a double or a float.
constexpr double kTenthTolerance = 1e-4;
}

template <typename T>
QPair<quint8, quint8> QOifTools::toOvTemp(const T &t, bool *ok, bool truncate)
{
    if (ok)
        *ok = false;
    if (!(t >= T(-127) && t <= T(127))) {
        qWarning() << "Error Temperatur out of range (-127 to 127 °C) reset to 0";
        return qMakePair(quint8(0), quint8(0));
    }
    const T a = std::fabs(t);
    int whole = int(a);
    int tenths = 0;
    if (truncate) {
        // A value an installer typed or a file gave in tenths lies a hair
        // under its tenth (17.2 is held as 17.1999...); only what is at
        // least that far below the next tenth is cut off.
        const int count = int(std::floor(double(a) * 10.0 + kTenthTolerance));
        whole = count / 10;
        tenths = count % 10;
    } else {
        tenths = int(std::round((a - T(whole)) * T(10)));
    }
    if (tenths >= 10) {
        whole += 1;
        tenths = 0;
    }
    quint8 first = quint8(whole & 0x7F);
    if (t < T(0))
        first |= 0x80;
    if (ok)
        *ok = true;
    return qMakePair(first, quint8(tenths));
}

QPair<quint8, quint8> QOifTools::doubleToOvTemp(const double &t, bool *ok)
{
    return toOvTemp<double>(t, ok);
}

QPair<quint8, quint8> QOifTools::floatToOvTemp(const float &t, bool *ok)
{
    return toOvTemp<float>(t, ok);
}

QPair<quint8, quint8> QOifTools::doubleToOvTempTruncated(const double &t, bool *ok)
{
    return toOvTemp<double>(t, ok, true);
}

double QOifTools::ovTempToDouble(quint8 first, quint8 tenths)
{
    const double magnitude = double(first & 0x7F) + double(tenths) / 10.0;
    return (first & 0x80) ? -magnitude : magnitude;
}

float QOifTools::ovTempToFloat(quint8 first, quint8 tenths)
{
    const float magnitude = float(first & 0x7F) + float(tenths) / 10.0f;
    return (first & 0x80) ? -magnitude : magnitude;
}

double QOifTools::ovFrequencyToDouble(const quint8 &whole, const quint16 &tenThousandths)
{
    return double(whole) + double(tenThousandths) / 10000.0;
}

QPair<quint8, quint16> QOifTools::doubleToOvFrequency(const double &value)
{
    // the record holds 0 to 255.99 MHz; a damaged value is held to that
    const double f = std::isfinite(value) ? qBound(0.0, value, 255.99) : 0.0;
    const qint64 whole = qint64(f);
    // no carry: a fraction that rounds to a whole MHz is stored as 10000
    const int hundredths = int(std::round((f - double(whole)) * 100.0));
    return qMakePair(quint8(whole & 0xFF), quint16(hundredths * 100));
}

int QOifTools::compareFrequencies(const double &a, const double &b)
{
    if (std::fabs(a - b) < 0.01)
        return 0;
    return a > b ? 1 : -1;
}

bool QOifTools::stringToOvChar(const QString &text, QByteArray &record, int offset, int len,
                               const QTextCodec *codec)
{
    const int n = len > 0 ? len : kDefaultFieldLength;
    if (!OvBytes::fits(record, offset, n)) {
        qWarning() << "Text field of" << n << "bytes at" << offset << "does not fit a record of"
                   << record.size() << "bytes";
        return false;
    }
    const QByteArray encoded = codec ? codec->fromUnicode(text) : text.toLatin1();
    int copy = encoded.indexOf('\0');
    if (copy < 0)
        copy = encoded.size();
    copy = qMin(copy, n);
    char *field = record.data() + offset;
    std::copy(encoded.constData(), encoded.constData() + copy, field);
    if (encoded.size() < n) {
        field[copy] = '\0';
    } else {
        // a text of the field's width fills it to the last byte
        std::fill(field + copy, field + n, '\0');
    }
    return true;
}
