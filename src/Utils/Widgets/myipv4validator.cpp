/*
 * Judges a text as a dotted IPv4 address in a single function, which names the first fault found
 * and, where it can, the number at fault. The validator turns that fault into a state, parse into
 * an address or a null one, and problem into a sentence for the user. Since the three share one
 * judgement, a text marked Acceptable also parses and has an empty problem. A new fault needs its
 * place in the order of checks and a look at both switches.
 */
#include "myipv4validator.h"

#include <QLineEdit>
#include <QStringList>
#include <QVariant>

namespace {

constexpr int kIpv4Numbers = 4;
constexpr int kIpv4Digits = 3;
constexpr int kIpv4MaxNumber = 255;

enum class Ipv4Fault { None, Empty, OtherCharacter, TooLong, Blank, LeadingZero, AboveRange, Incomplete };

struct Ipv4Judgement {
    Ipv4Fault fault = Ipv4Fault::None;
    QString number; // the number at fault, when one is
};

// The order of the checks is part of the result. The faults that make the validator refuse a text
// come first; otherwise a milder fault, such as a space, would hide a fifth number and let it into
// the box.
Ipv4Judgement judgeIpv4(const QString &text)
{
    if (text.isEmpty())
        return {Ipv4Fault::Empty, {}};
    bool blank = false;
    QString bare;
    for (const QChar c : text) {
        if (c.isSpace())
            blank = true;
        else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'))
            bare += c;
        else
            return {Ipv4Fault::OtherCharacter, {}};
    }
    const QStringList numbers = bare.split(QLatin1Char('.'));
    if (numbers.size() > kIpv4Numbers)
        return {Ipv4Fault::TooLong, {}};
    for (const QString &n : numbers)
        if (n.size() > kIpv4Digits)
            return {Ipv4Fault::TooLong, n};
    if (blank)
        return {Ipv4Fault::Blank, {}};
    for (const QString &n : numbers)
        if (n.size() > 1 && n.startsWith(QLatin1Char('0')))
            return {Ipv4Fault::LeadingZero, n};
    for (const QString &n : numbers)
        if (n.toInt() > kIpv4MaxNumber)
            return {Ipv4Fault::AboveRange, n};
    if (numbers.size() < kIpv4Numbers)
        return {Ipv4Fault::Incomplete, {}};
    // Four parts are not yet four numbers: "1..3.4" splits into "1", "", "3" and "4", and is
    // caught here.
    for (const QString &n : numbers)
        if (n.isEmpty())
            return {Ipv4Fault::Incomplete, {}};
    return {};
}

} // namespace

MyIpv4Validator::MyIpv4Validator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State MyIpv4Validator::validate(QString &input, int &) const
{
    switch (judgeIpv4(input).fault) {
    case Ipv4Fault::None:
        return Acceptable;
    case Ipv4Fault::OtherCharacter:
    case Ipv4Fault::TooLong:
        return Invalid;
    // Everything that further typing or deleting can mend stays in the box, the empty text
    // included.
    default:
        return Intermediate;
    }
}

QHostAddress MyIpv4Validator::parse(const QString &text)
{
    if (judgeIpv4(text).fault != Ipv4Fault::None)
        return QHostAddress();
    quint32 value = 0;
    for (const QString &n : text.split(QLatin1Char('.')))
        value = value << 8 | quint32(n.toUInt());
    return QHostAddress(value);
}

QString MyIpv4Validator::problem(const QString &text)
{
    const Ipv4Judgement j = judgeIpv4(text);
    const QString example = QStringLiteral("192.168.1.10");
    switch (j.fault) {
    case Ipv4Fault::None:
        return QString();
    case Ipv4Fault::Empty:
        return tr("Type an IP address: four numbers from 0 to 255 separated by dots, as %1.").arg(example);
    case Ipv4Fault::Incomplete:
        return tr("The IP address is not complete: it needs four numbers from 0 to 255 separated by dots, as %1.")
            .arg(example);
    case Ipv4Fault::Blank:
        return tr("An IP address holds no spaces, tabs or line ends: remove them.");
    case Ipv4Fault::LeadingZero: {
        QString plain = j.number;
        // The last digit is kept, so "010" becomes "10" and "000" becomes "0", not an empty text.
        while (plain.size() > 1 && plain.startsWith(QLatin1Char('0')))
            plain.remove(0, 1);
        return tr("The number %1 starts with a zero: write the numbers of an IP address without leading zeros (%2).")
            .arg(j.number, plain);
    }
    case Ipv4Fault::AboveRange:
        return tr("The number %1 is above 255: each number of an IP address is from 0 to 255.").arg(j.number);
    case Ipv4Fault::OtherCharacter:
        return tr("An IP address holds only digits and dots, as %1.").arg(example);
    case Ipv4Fault::TooLong:
        // The validator does not let such a text be typed, but this function takes a text from
        // anywhere; it gets the general sentence below.
        break;
    }
    return tr("An IP address is four numbers from 0 to 255 separated by dots, as %1.").arg(example);
}

void MyIpv4Validator::showReason(QLineEdit *edit, const QString &reason)
{
    // the box's own tool tip, kept the first time a reason is shown
    static const char kOwnToolTip[] = "ipv4OwnToolTip";
    QVariant own = edit->property(kOwnToolTip);
    // An empty tool tip is stored as a valid variant, so it counts as kept and a shown reason is
    // not mistaken for the box's own tip. A tip set on the box after the first call is not picked
    // up.
    if (!own.isValid()) {
        own = edit->toolTip();
        edit->setProperty(kOwnToolTip, own);
    }
    edit->setToolTip(reason.isEmpty() ? own.toString() : reason);
}
