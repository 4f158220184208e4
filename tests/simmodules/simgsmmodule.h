#ifndef SIMGSMMODULE_H
#define SIMGSMMODULE_H

#include <QByteArray>
#include <QHash>
#include <QList>

#include "simmodule.h"

// The GSM module behind the master: it answers the presence check (52 with
// a hello), its status pages 0 to 9 (128, answered 121) from scripted page
// contents, and keeps the PUK frames (105) it acknowledges.
class SimGsmModule : public SimModule {
public:
    SimGsmModule(quint32 serial, const QVersionNumber &version);

    // The content of each page, after its page number.
    QHash<int, QByteArray> pages;
    // Sends the status answers as if from this serial, 0: its own.
    quint32 answerSerial = 0;
    bool silent = false;          // answers nothing
    bool refusesHello = false;    // answers the presence check with CONACK
    QList<QByteArray> pukFrames;
    QList<QByteArray> statusRequests;  // the data of each 128

    bool acknowledgesItself() const override { return true; }
    void handleFrame(const MyFrameDec &request, QList<MyFrameDec> &answers) override;

private:
    MyFrameDec answerFrom(quint32 serial, const MyFrameDec &request, int command, const QByteArray &data) const;
};

#endif // SIMGSMMODULE_H
