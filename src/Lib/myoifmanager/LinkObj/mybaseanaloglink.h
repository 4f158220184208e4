#ifndef MYBASEANALOGLINK_H
#define MYBASEANALOGLINK_H

#include "LinkObj/qbaselink.h"

class MyCo2Io;
class MyHumidityIo;
class MyLuxIo;
class MyPressureIo;
class MyWindIo;
class QIn10VIo;

// The input of an analog link in its own class: a 0-10 V input or a sensor
// of humidity, pressure, light level, CO2 or wind. Exactly one is set.
struct MyAnalogInputs {
    QIn10VIo *in10V = nullptr;
    MyHumidityIo *humidity = nullptr;
    MyPressureIo *pressure = nullptr;
    MyLuxIo *lux = nullptr;
    MyCo2Io *co2 = nullptr;
    MyWindIo *wind = nullptr;

    MyAnalogInputs() = default;
    explicit MyAnalogInputs(QIn10VIo *io) : in10V(io) {}
    explicit MyAnalogInputs(MyHumidityIo *io) : humidity(io) {}
    explicit MyAnalogInputs(MyPressureIo *io) : pressure(io) {}
    explicit MyAnalogInputs(MyLuxIo *io) : lux(io) {}
    explicit MyAnalogInputs(MyCo2Io *io) : co2(io) {}
    explicit MyAnalogInputs(MyWindIo *io) : wind(io) {}

    // An IO of one of the six kinds (by its TypeIo) in its class; no input
    // for another kind or an IO that is not of the class its kind names.
    static MyAnalogInputs fromIo(QBaseIo *io);
    QBaseIo *io() const;
    bool isSensor() const { return humidity || pressure || lux || co2 || wind; }
};

// What the two analog links share: where the thresholds live (input data 1
// and 2 for a 0-10 V input, a MyParamEnv for a sensor), the analog function
// of event 25, bytes 26-28 of the record, the parameter tables they read and
// their description.
class MyBaseAnalogLink : public QBaseLink
{
public:
    // Parameter tables 0, 13 and 46 (and 6 where the subclass says so).
    bool setParamFromStruct(char table, const QByteArray *data, quint8 command, const QTextCodec *codec) override;
    // Table 44: the id of the analog function.
    bool setExtraData(int table, qintptr data) override;
    bool ov2_fillInputTable(TLink &record) const override;
    int ov2_getInputType() const override;
    QBaseIo *getInputIo() const override;
    QString getDescription(bool flag1, bool flag2) const override;

    int getFunctionId() const { return m_functionId; }
    void setFunctionId(int id) { m_functionId = id; }

    // When a command of an actions row is offered.
    enum ActionCondition { Always, WhenTempo, WhenBlink, WhenColour, WhenFanModule };
    struct ActionItem {
        QBaseLinkDefs::EnumCommand command;
        ActionCondition condition;
    };
    // Items offered whatever the link's ends.
    static QList<ActionItem> always(std::initializer_list<QBaseLinkDefs::EnumCommand> commands);

protected:
    // `context` is the translation context of the subclass's texts.
    MyBaseAnalogLink(MyOifManager *installation, const TLink *record, int ov2Offset, const MyAnalogInputs &inputs,
                     const char *context);
    MyBaseAnalogLink(const MyBaseAnalogLink &other, const MyAnalogInputs &inputs);

    // Whether the subclass reads a colour block from table 6.
    virtual bool readsColourTable() const = 0;

    // The inputs part of replaceIo: refuses IOs of different legacy types.
    bool replaceInput(QBaseIo *oldIo, QBaseIo *newIo);
    // The commands of `items` that hold for this link; `led` and `fan` are
    // the IOs the blink, colour and fan-module tests look at.
    QList<QBaseLinkDefs::EnumCommand> buildActions(const QList<ActionItem> &items, QBaseIo *led, QBaseIo *fan) const;
    QString translate(const char *text) const;

    MyAnalogInputs m_inputs;
    int m_functionId = 0;

private:
    QString thresholdText() const;

    const char *m_context;
};

#endif // MYBASEANALOGLINK_H
