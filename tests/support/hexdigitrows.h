#ifndef HEXDIGITROWS_H
#define HEXDIGITROWS_H

#include <QByteArray>
#include <QString>
#include <QtTest>

// Rows of a one-column QByteArray table: `digits` (digit pairs) with every
// character in turn put in the high half, then in the low half, of one of
// its pairs, the pairs taken in turn, so that a decoder's every place sees
// every byte a file may hold.
inline void addEveryCharacterInEitherHalf(const QByteArray &digits)
{
    const int pairs = digits.size() / 2;
    for (int c = 0; c < 256; ++c) {
        const int place = 2 * (c % pairs);
        QByteArray high = digits;
        QByteArray low = digits;
        high[place] = char(c);
        low[place + 1] = char(c);
        QTest::newRow(qPrintable(QStringLiteral("high half %1").arg(c, 2, 16, QLatin1Char('0')))) << high;
        QTest::newRow(qPrintable(QStringLiteral("low half %1").arg(c, 2, 16, QLatin1Char('0')))) << low;
    }
}

#endif // HEXDIGITROWS_H
