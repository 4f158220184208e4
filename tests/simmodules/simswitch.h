#ifndef SIMSWITCH_H
#define SIMSWITCH_H

#include <QScopedPointer>

#include "simmodule.h"

// A module behind the simulated master whose answers come from another
// serial: it takes the frames addressed to the module it stands in for,
// lets that module answer and sends the answers as `answerSerial`, as a
// neighbour on the bus would. A dialog that reads only its own module's
// frames must ignore them.
class SimSwitch : public SimModule {
public:
    // Owns `inner`.
    SimSwitch(SimModule *inner, quint32 answerSerial);

    SimModule *inner() const { return m_inner.data(); }
    int answered = 0;

    bool acknowledgesItself() const override { return m_inner->acknowledgesItself(); }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    QScopedPointer<SimModule> m_inner;
    quint32 m_answerSerial;
};

#endif // SIMSWITCH_H
