#ifndef SIMCANNEDANSWERS_H
#define SIMCANNEDANSWERS_H

#include <QByteArray>
#include <QList>

#include "myframedec.h"

// Fixed answers a test gives the simulated master or one of its modules:
// a request of that command whose data starts with the prefix gets the
// answer, sent by the master (serial 0) or by the module of that serial.
// The rules are looked at before the simulator's own handling.
class SimCannedAnswers {
public:
    struct Rule {
        quint32 serial; // 0: the master itself (requests without address)
        int command;
        QByteArray prefix;
        int answerCommand;
        QByteArray answerData;
    };

    void add(quint32 serial, int command, const QByteArray &prefix, int answerCommand, const QByteArray &answerData)
    {
        m_rules.append({serial, command, prefix, answerCommand, answerData});
    }
    void clear() { m_rules.clear(); }

    // Appends the answer of the first matching rule; false when none matches.
    bool answer(const MyFrameDec &request, quint32 masterSerial, QList<MyFrameDec> &answers) const;

private:
    QList<Rule> m_rules;
};

#endif // SIMCANNEDANSWERS_H
