#ifndef MYKEYLEDBASEMODULE_H
#define MYKEYLEDBASEMODULE_H

#include <QList>

#include "ModuleObj/qbasemodule.h"

class QInputIo;
class QParamBacklight;
class QTempIo;

// Common part of the push-button families whose keys each have an LED
// output of their own (and, for one line, a built-in temperature sensor):
// parallel lists of key inputs and LEDs, LED i following key i, a
// backlight block of table 13. The family bases only differ in the LED
// class, the status kinds and a few answers, which they give as a Traits.
class MyKeyLedBaseModule : public QBaseModule {
public:
    struct Traits {
        quint32 ledType;          // IO type of the LEDs (10 or 15)
        quint32 altLedKind;       // another kind that also selects the LEDs, 0 for none
        const char *className;    // for "Type of Io not handled in <class>"
        const char *notLedText;   // log line of getInputOfLedFollow for a non-LED
        bool pushFlagFromState;   // push pairs built carry the input's on state
        bool logIoPastEnd;        // getIo past the end logs the offset
        bool type0Silent;         // updateStatus skips IOs of type 0 without a line
        int ledFollowInput;       // getLedIOInput: 0 base answer, 1 silent, 2 with log lines
        int otherKindCount;       // getIoCountOfKind of a kind the module has no list of (0 or -1)
    };

    MyKeyLedBaseModule(const TModule *record, const QTextCodec *codec, const Traits &traits);
    MyKeyLedBaseModule(quint32 serial, QVersionNumber version, const Traits &traits);

    int getParamType() const override;
    QString getNodeIcon() const override;
    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    QBaseIo *getInputOfLedFollow(QBaseIo *led) const override;
    QBaseIo *getLedIOInput(QBaseIo *input) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    QBaseIo *getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SParamJEX *record, const QTextCodec *codec) const override;

    QParamBacklight *getBacklightParam() const { return m_backlight; }

protected:
    // Makes the module's own IOs, once, as it is built.
    virtual void createIos() = 0;
    // One row per key of a model.
    struct KeyLook {
        QString inputOff, inputOn, ledOff, ledOn;
        quint16 inputImage0, inputImage1;
        bool inputHidden;
    };
    // Builds n inputs (indexes 0..n-1) then n LEDs (n..2n-1) named
    // "Input/Output <reference> <k>" in the caller's translation context.
    void createKeys(int n, const KeyLook &look, const char *context);
    // The built-in sensor of index 2n, with the legacy images 32/165/164.
    QTempIo *addSensor(const QString &name, const QString &icon);
    // Makes `param` the module's block (owned).
    void installBacklight(QParamBacklight *param);
    // The LED object of the family for IO index `index`.
    virtual QBaseIo *makeLed(quint8 index) = 0;

private:
    bool isLed(const QBaseIo *io) const;
    bool isLedKind(quint32 kind) const;
    static bool setLedState(QBaseIo *led, bool on);

    Traits m_traits;
    QParamBacklight *m_backlight = nullptr;
    QList<QInputIo *> m_inputs;
    QList<QBaseIo *> m_leds;
    QList<QTempIo *> m_sensors;

protected:
    ~MyKeyLedBaseModule() override;
};

#endif // MYKEYLEDBASEMODULE_H
