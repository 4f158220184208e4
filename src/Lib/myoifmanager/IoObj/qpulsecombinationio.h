#ifndef QPULSECOMBINATIONIO_H
#define QPULSECOMBINATIONIO_H

#include "IoObj/qpulseio.h"

// The combined meter of the pulse counter module: up to three of its inputs,
// each added or subtracted.
class QPulseCombinationIo : public MyPulseSettingsIo
{
public:
    QPulseCombinationIo(QBaseModule *module, quint8 index);

    void setMember(quint8 inputIndex, int sign);
    void clearMembers();
    int getMemberCount() const;
    bool getMember(quint8 n, quint8 &inputIndex) const;

    // Also takes the members from the signs of the module's three inputs.
    bool ov2_setParamFromStruct(char table, qintptr record, const QTextCodec *codec) override;

private:
    struct Member {
        quint8 input = 0;
        int sign = 0;   // 0: slot free
    };
    Member m_members[3];

protected:
    ~QPulseCombinationIo() override;
};

#endif // QPULSECOMBINATIONIO_H
