#ifndef MYIPV4VALIDATOR_H
#define MYIPV4VALIDATOR_H

#include <QHostAddress>
#include <QValidator>

class QLineEdit;

// An IPv4 address, netmask, gateway or DNS server as the installer types it:
// four decimal numbers from 0 to 255 joined by dots, the whole text and
// nothing else. A number has no leading zero: "010" is 8 to some readers and
// 10 to others, and either way the box would not show again what was typed.
// Every box that takes such an address checks and reads it here.
class MyIpv4Validator : public QValidator
{
    Q_OBJECT
public:
    explicit MyIpv4Validator(QObject *parent = nullptr);

    // Acceptable: an address as above. Intermediate: a text the box keeps and
    // marks, with its reason in the tool tip (one still being typed, a leading
    // zero, a number above 255, a space, tab or line end). Invalid, so not
    // taken at all: any other character, a fifth number or a fourth digit.
    State validate(QString &input, int &pos) const override;

    // The address `text` is, or a null address when it is not one.
    static QHostAddress parse(const QString &text);
    static bool isAddress(const QString &text) { return !parse(text).isNull(); }
    // Why `text` is not an address, in the installer's words; empty when it is one.
    static QString problem(const QString &text);

    // Shows `reason` as the tool tip of `edit`, or gives the box back its own
    // tool tip when `reason` is empty.
    static void showReason(QLineEdit *edit, const QString &reason);
};

#endif // MYIPV4VALIDATOR_H
