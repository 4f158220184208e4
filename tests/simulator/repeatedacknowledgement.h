#ifndef REPEATEDACKNOWLEDGEMENT_H
#define REPEATEDACKNOWLEDGEMENT_H

// A bus that repeats a module's acknowledgement late, for requests of one
// kind (those `isRequest` picks): the first request's first try is lost and
// its retry goes through (unless `loseFirstTry` is false: then it is
// answered at its first try, as every request until the next). Once `loseNextRequest` is called, every try of the
// next request is lost, and when its first try reaches the master (or the
// version request the engine asks the module before it), the last
// acknowledgement of `serial` the program got is sent again, byte for byte,
// as the bus's repeat of the earlier request's answer: a bus that repeats
// an answer doubled it, so that answer is first doubled at once. A held
// answer comes as the next frame reaches the module, whichever it is; with
// `loseProbes`, the version and hello the engine asks the module before the
// request are lost on their way, so that none reaches it, and the held
// answer comes a while later, as the request's first try reaches the master.
#include <functional>

#include <QObject>
#include <QTest>

#include "mastersimulator.h"
#include "mytreatcompc.h"

class RepeatedAcknowledgement {
public:
    using Pick = std::function<bool(const MyFrameDec &)>;

    RepeatedAcknowledgement(MyTreatComPc *engine, MasterSimulator &master, quint32 serial, Pick isRequest,
                            bool loseFirstTry = true)
        : m_master(master), m_loseFirstTry(loseFirstTry)
    {
        m_links << QObject::connect(engine, &MyTreatComPc::transfertFrame, [this, serial](const MyFrameDec &frame) {
            if (frame.getCommand() == MyFrameDecEnum::COACKN && frame.getTxAbsAddress() == serial) {
                m_acknowledgement = frame;
                ++m_acknowledgementsRead;
                // until the repeat, the bus doubles each of them
                if (m_doubleUntilRepeated && !m_repeated && !(m_copies > 0 && m_copies--)) {
                    ++m_copies;
                    m_master.sendFrame(frame);
                }
            }
        });
        m_links << QObject::connect(&master, &MasterSimulator::frameReceived,
                                    [this, &master, isRequest](const MyFrameDec &frame) {
                                        const bool request = isRequest(frame);
                                        m_tries += request;
                                        // the master looks at the switch once this signal returns
                                        master.switches().dropFrames = request && (m_loseAll || (m_loseFirstTry && m_tries == 1));
                                        const bool toModule =
                                            frame.getRxAbsAddress() == m_acknowledgement.getTxAbsAddress();
                                        const bool probe = frame.getCommand() == MyFrameDecEnum::COASKVERSION && toModule;
                                        // the engine's questions go unacknowledged
                                        const bool question = toModule && frame.getAckRequest() == 0
                                            && (probe || frame.getCommand() == MyFrameDecEnum::COHELLO);
                                        if (m_loseProbes && m_loseAll && question) {
                                            master.switches().dropFrames = true;
                                            return;
                                        }
                                        if (!(request || probe) || !m_loseAll || m_repeated || !m_acknowledgement.isValid())
                                            return;
                                        m_repeated = true;
                                        master.sendFrame(m_acknowledgement);
                                    });
    }
    ~RepeatedAcknowledgement()
    {
        for (const QMetaObject::Connection &c : qAsConst(m_links))
            QObject::disconnect(c);
    }
    RepeatedAcknowledgement(const RepeatedAcknowledgement &) = delete;
    RepeatedAcknowledgement &operator=(const RepeatedAcknowledgement &) = delete;

    // Unless the first request's first try was lost, the bus doubles the
    // last acknowledgement the module gave (so that it may repeat it; before
    // any, each one it gives until the repeat), and
    // loses the next picked request: the acknowledgement comes again as that
    // request reaches the master.
    void loseNextRequest()
    {
        // where the first request's first try was lost, its late answer is
        // what the bus repeats
        if (m_loseFirstTry) {
        } else if (m_acknowledgement.isValid()) {
            const int read = m_acknowledgementsRead;
            m_master.sendFrame(m_acknowledgement);
            (void)QTest::qWaitFor([&] { return m_acknowledgementsRead > read; }, 5000);
        } else {
            m_doubleUntilRepeated = true;
        }
        m_loseAll = true;
    }
    // From the next picked request on, the engine's version and hello before
    // it are lost before the module (see above).
    void loseProbes() { m_loseProbes = true; }
    // Tries of the picked requests the master received.
    int tries() const { return m_tries; }
    bool repeated() const { return m_repeated; }

private:
    MasterSimulator &m_master;
    MyFrameDec m_acknowledgement;
    int m_acknowledgementsRead = 0;
    bool m_doubleUntilRepeated = false;
    int m_copies = 0; // doubles sent and not read back yet
    bool m_loseFirstTry = true;
    int m_tries = 0;
    bool m_loseAll = false;
    bool m_loseProbes = false;
    bool m_repeated = false;
    QList<QMetaObject::Connection> m_links;
};

#endif // REPEATEDACKNOWLEDGEMENT_H
