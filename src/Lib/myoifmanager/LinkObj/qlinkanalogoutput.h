#ifndef QLINKANALOGOUTPUT_H
#define QLINKANALOGOUTPUT_H

#include "LinkObj/mybaseanaloglink.h"

// A link that fires on the value of an analog input and acts on a virtual
// object of the installation: a variable, a system variable, a memo, a
// scene or a cloud notification.
class QLinkAnalogOutput : public MyBaseAnalogLink
{
public:
    // One constructor for every pair of input class (QIn10VIo, MyWindIo,
    // MyHumidityIo, MyPressureIo, MyLuxIo, MyCo2Io) and output class
    // (QVarObj, QVarSysObj, QMemoObj, QAmbScene).
    template <class Input, class Output>
    QLinkAnalogOutput(MyOifManager *installation, const TLink *record, int ov2Offset, Input *input, Output *output);
    // Copies with a new input (the link's own of that class when null) and a
    // new variable, system variable or memo output (the link's own when null).
    template <class Input, class Output>
    QLinkAnalogOutput(const QLinkAnalogOutput &link, Input *newInput, Output *newOutput);
    ~QLinkAnalogOutput() override;

    // The link for an input IO of one of the six analog kinds, handed over
    // in its own class; null for another kind.
    template <class Output>
    static QLinkAnalogOutput *create(MyOifManager *installation, const TLink *record, int ov2Offset, QBaseIo *input,
                                     Output *output);

    QBaseLink *duplicateLink(QBaseIo *newInput) const override;
    QBaseLink *duplicateLink(QHorlObj *newInput) const override;
    QBaseLink *duplicateLink(QPeriodicObj *newInput) const override;
    void replaceIo(QBaseIo *oldIo, QBaseIo *newIo) override;
    int ov2_getOutputType() const override;
    QString getNodeIcon(bool b) const override;
    QMemoObj *getOutputMemo() const override;
    QVarObj *getOutputVariable() const override;
    QAmbScene *getOutputAmbScene() const override;
    QVarSysObj *getOutputVarSys() const override;
    MyCloudNotificationObj *getOutputNotif() const override;
    void refreshActionList() override;

    // The output of the link, exactly one set, with its object type.
    struct Outputs {
        QVarObj *variable = nullptr;
        QVarSysObj *varSys = nullptr;
        QMemoObj *memo = nullptr;
        QAmbScene *scene = nullptr;
        MyCloudNotificationObj *notif = nullptr;
        int objectType = LinkObjectNone;

        Outputs() = default;
        explicit Outputs(QVarObj *o) : variable(o), objectType(LinkObjectVariable) {}
        explicit Outputs(QVarSysObj *o) : varSys(o), objectType(LinkObjectVarSys) {}
        explicit Outputs(QMemoObj *o) : memo(o), objectType(LinkObjectMemo) {}
        explicit Outputs(QAmbScene *o) : scene(o), objectType(LinkObjectScene) {}
        bool isSet() const { return variable || varSys || memo || scene || notif; }
    };

protected:
    bool readsColourTable() const override { return false; }

private:
    QLinkAnalogOutput(MyOifManager *installation, const TLink *record, int ov2Offset, const MyAnalogInputs &inputs,
                      const Outputs &outputs);
    QLinkAnalogOutput(const QLinkAnalogOutput &link, const MyAnalogInputs &inputs, const Outputs &outputs);
    // The actions of the output: at construction or at refresh, and the
    // default command of a new link (CmdNone when there is none).
    QList<QBaseLinkDefs::EnumCommand> actionsFor(bool refresh, QBaseLinkDefs::EnumCommand *defaultCommand) const;
    // The copy's input: the new one, or the link's own of that class.
    static MyAnalogInputs inputsOf(const QLinkAnalogOutput &link, QIn10VIo *io);
    static MyAnalogInputs inputsOf(const QLinkAnalogOutput &link, MyWindIo *io);
    static MyAnalogInputs inputsOf(const QLinkAnalogOutput &link, MyHumidityIo *io);
    static MyAnalogInputs inputsOf(const QLinkAnalogOutput &link, MyPressureIo *io);
    static MyAnalogInputs inputsOf(const QLinkAnalogOutput &link, MyLuxIo *io);
    static MyAnalogInputs inputsOf(const QLinkAnalogOutput &link, MyCo2Io *io);
    static Outputs outputsOf(const QLinkAnalogOutput &link, QVarObj *o);
    static Outputs outputsOf(const QLinkAnalogOutput &link, QVarSysObj *o);
    static Outputs outputsOf(const QLinkAnalogOutput &link, QMemoObj *o);

    Outputs m_outputs;
};

#endif // QLINKANALOGOUTPUT_H
