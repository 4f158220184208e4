#ifndef SIMDMXMODULE_H
#define SIMDMXMODULE_H

#include <QByteArray>
#include <QList>
#include <QMap>

#include "simbusmodule.h"

// A DMX module behind the simulated master, of either model (the model is
// the type in the serial's top byte). It keeps a configuration and the
// values of each output it knows, answers the configuration and value
// requests of the live test with them, takes new configurations and values,
// and acknowledges every other DMX function. An output it does not know is
// refused with CONACK 45. `silent` makes it ignore every DMX frame.
class SimDmxModule : public SimBusModule {
    Q_OBJECT
public:
    using SimBusModule::SimBusModule;

    static constexpr quint8 kReadStatus = 0x17;

    struct Output {
        quint16 base = 1;
        quint8 layout = 1;              // the second model reports it
        QList<QPair<quint8, quint8>> bounds; // minimum, maximum of each channel
        QByteArray values;
    };
    // By IO index (first output 0).
    QMap<int, Output> outputs;
    bool silent = false;
    // DMX functions (first data byte) the module refuses with CONACK 45.
    QList<quint8> refused;

    // The data of each DMX frame the module was sent, in order.
    QList<QByteArray> dmxFrames;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    bool secondModel() const;
    QByteArray configAnswer(int index, const Output &o) const;
    QByteArray valuesAnswer(int index, const Output &o) const;
};

#endif // SIMDMXMODULE_H
