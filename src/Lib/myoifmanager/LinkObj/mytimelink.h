#ifndef MYTIMELINK_H
#define MYTIMELINK_H

#include <type_traits>

#include "LinkObj/mytimelinktables.h"
#include "LinkObj/qbaselink.h"

class QHorlObj;
class QPeriodicObj;

// What the links fired by a clock and those fired by a periodic event share:
// the input object, its kind in the records, and which copy overload works.
template <class Input>
class MyTimeLinkBase : public QBaseLink
{
public:
    static constexpr bool kFromClock = std::is_same<Input, QHorlObj>::value;
    static constexpr MyTimeLinkTables::Source kSource =
        kFromClock ? MyTimeLinkTables::FromClock : MyTimeLinkTables::FromPeriodic;

    int ov2_getInputType() const override { return kFromClock ? OvTableClock : OvTablePeriodic; }
    QHorlObj *getInputClock() const override { return inputAs<QHorlObj>(); }
    QPeriodicObj *getInputPeriodic() const override { return inputAs<QPeriodicObj>(); }
    Input *getInput() const { return m_input; }

protected:
    MyTimeLinkBase(MyOifManager *installation, const TLink *record, int ov2Offset, Input *input)
        : QBaseLink(installation, record, ov2Offset), m_input(input)
    {
        m_inputObjectType = kFromClock ? LinkObjectClock : LinkObjectPeriodic;
    }
    MyTimeLinkBase(const MyTimeLinkBase &other, Input *input)
        : QBaseLink(other), m_input(input ? input : other.m_input)
    {
    }

    Input *m_input = nullptr;

private:
    template <class T>
    T *inputAs() const
    {
        if constexpr (std::is_same<T, Input>::value)
            return m_input;
        else
            return nullptr;
    }
};

// A clock or periodic event to an output IO.
template <class Input>
class MyTimeLinkIo : public MyTimeLinkBase<Input>
{
    using Base = MyTimeLinkBase<Input>;

public:
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override;
    QString getNodeIcon(bool b) const override;
    QBaseIo *getOutputIo() const override { return m_output; }
    bool setOutputIo(QBaseIo *io) override
    {
        m_output = io;
        return true;
    }
    void refreshActionList() override;

protected:
    MyTimeLinkIo(MyOifManager *installation, const TLink *record, int ov2Offset, Input *input, QBaseIo *output,
                 const char *className);
    MyTimeLinkIo(const MyTimeLinkIo &other, Input *input, QBaseIo *output)
        : Base(other, input), m_output(output ? output : other.m_output)
    {
    }

    QBaseIo *m_output = nullptr;
};

// A clock or periodic event to a memo, a variable, a system variable or a
// cloud notification: exactly the pointer of the output kind is set.
template <class Input>
class MyTimeLinkOutput : public MyTimeLinkBase<Input>
{
    using Base = MyTimeLinkBase<Input>;

public:
    int ov2_getOutputType() const override;
    QString getNodeIcon(bool b) const override;
    QMemoObj *getOutputMemo() const override;
    QVarObj *getOutputVariable() const override;
    QVarSysObj *getOutputVarSys() const override;
    MyCloudNotificationObj *getOutputNotif() const override;
    void refreshActionList() override;

protected:
    MyTimeLinkOutput(MyOifManager *installation, const TLink *record, int ov2Offset, Input *input,
                     QMemoObj *memo, QVarObj *variable, QVarSysObj *varSys, MyCloudNotificationObj *notif,
                     const char *className);
    MyTimeLinkOutput(const MyTimeLinkOutput &other, Input *input)
        : Base(other, input), m_memo(other.m_memo), m_variable(other.m_variable), m_varSys(other.m_varSys),
          m_notif(other.m_notif)
    {
    }
    bool hasOutput() const { return m_memo || m_variable || m_varSys || m_notif; }
    // Only links to a memo, a variable or a system variable are copied for
    // another input; a link to a cloud notification is not.
    bool hasCopiedOutput() const { return m_memo || m_variable || m_varSys; }

    QMemoObj *m_memo = nullptr;
    QVarObj *m_variable = nullptr;
    QVarSysObj *m_varSys = nullptr;
    MyCloudNotificationObj *m_notif = nullptr;
};

extern template class MyTimeLinkBase<QHorlObj>;
extern template class MyTimeLinkBase<QPeriodicObj>;
extern template class MyTimeLinkIo<QHorlObj>;
extern template class MyTimeLinkIo<QPeriodicObj>;
extern template class MyTimeLinkOutput<QHorlObj>;
extern template class MyTimeLinkOutput<QPeriodicObj>;

#endif // MYTIMELINK_H
