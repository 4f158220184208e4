/*
 * Verifies a login datagram in two stages: it undoes the inversion to compare the date and time
 * with the given clock, then recomputes the five check bytes from the password and the received
 * bytes.
 */
#include "simudplogin.h"

#include "myframeconstants.h"

namespace {
// The check bytes sit between the two-digit fields, which start at 5, 8, 11, 14, 17 and 20.
const int kCheckAt[5] = {7, 10, 13, 16, 19};
}

bool SimUdpLogin::check(const QByteArray &datagram, const QString &password, const QDateTime &now,
                        int toleranceMinutes)
{
    if (password.isEmpty())
        return datagram == "LOGIN";
    if (datagram.size() != 22 || !datagram.startsWith("LOGIN"))
        return false;
    // Undo the inversion to read the date and time the client wrote.
    QByteArray plain = datagram;
    for (int i = 5; i < plain.size(); ++i)
        plain[i] = char(~quint8(plain.at(i)));
    // Trimming accepts a field padded with a space; the year comes in two halves, 20 and 25 giving
    // 2025.
    auto field = [&plain](int at) { return plain.mid(at, 2).trimmed().toInt(); };
    const int year = field(5) * 100 + field(8);
    const QDateTime sent(QDate(year, field(11), field(14)), QTime(field(17), field(20)));
    if (!sent.isValid() || qAbs(sent.secsTo(now)) > toleranceMinutes * 60)
        return false;

    using namespace MyFrameConstants;
    quint8 c[5];
    udpPasswordCheckBytes(password.left(kUdpPasswordBytes).toLatin1(), c);
    uint sum = 0;
    for (int i = 5; i < datagram.size(); ++i) {
        bool isCheck = false;
        for (int at : kCheckAt)
            isCheck |= at == i;
        // The separators were 0xFF before inversion when the sum was taken.
        sum += isCheck ? 0u : quint8(datagram.at(i));
    }
    // Folds the sum into one byte, carry included: 1023 gives 255 + 3 = 258, then 258 + 1 = 259,
    // which leaves 3.
    const uint t = (sum % 256) + ((sum >> 8) % 256);
    const quint8 g = quint8((t + (t >> 8)) % 256);
    for (int k = 0; k < 5; ++k)
        if (quint8(datagram.at(kCheckAt[k])) != quint8(c[k] ^ g))
            return false;
    return true;
}
