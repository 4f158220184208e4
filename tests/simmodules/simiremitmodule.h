#ifndef SIMIREMITMODULE_H
#define SIMIREMITMODULE_H

#include <QByteArray>
#include <QList>

#include "simbusmodule.h"

// An IR emitter behind the simulated master. Put into learning mode it
// acknowledges, then sends the scripted code in pieces, as when a key of a
// remote control is pressed in front of it; it acknowledges emit commands
// and keeps their data. Its code memory is that of every bus module.
class SimIrEmitModule : public SimBusModule {
    Q_OBJECT
public:
    SimIrEmitModule(quint32 serial, quint8 version, QObject *parent = nullptr);

    // The raw code a learning captures (little-endian values) and how many
    // pieces it comes in; none: no key is pressed.
    QByteArray learnedCode;
    int pieces = 1;
    bool answerEmits = true;
    bool answerLearnStarts = true; // false: a learning start is lost on the way

    QList<QByteArray> emits;  // data of each emit command received
    int learnStarts = 0;

    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;
};

#endif // SIMIREMITMODULE_H
