#ifndef MYMASTERIDENTIFIER_H
#define MYMASTERIDENTIFIER_H

#include "myframedec.h"
#include "myovcomdevice.h"
#include "mytreatcompc.h"

#include <QObject>
#include <QPointer>

class MyOifManager;
class QBaseModule;
class QWidget;
class UserPrompts;

// Identifies the master of a freshly opened session: asks its id, refuses
// the masters this program cannot serve, matches it with the master of the
// installation (adopting its serial, or asking first when it differs), then
// asks its version and its absolute address. Each request waits 5000 ms and
// is sent at most twice.
class MyMasterIdentifier : public QObject {
    Q_OBJECT

public:
    enum PrepareResult { PrepareOk, PrepareMismatch, PrepareCancelled };

    MyMasterIdentifier(MyTreatComPc *engine, UserPrompts *prompts, QWidget *dialogParent = nullptr,
                       QObject *parent = nullptr);

    // Before a connection: an installation without a master, or with only
    // an unused master, takes a master of the device's model (82 to 84; any
    // other type leaves the installation alone); replacing a master of
    // another model is asked first. Otherwise the first master must be of
    // the device's type; `error` then gets the refusal text.
    static PrepareResult prepareInstallation(MyOifManager &oif, const MyOvComDevice &device, UserPrompts *prompts,
                                             QWidget *parent, QString *error);

    // Sends the id request and listens to the engine until the exchange ends.
    void start();
    void stop();
    bool isRunning() const { return m_running; }
    quint32 getMasterId() const { return m_masterId; }
    // A session state change makes the id stale.
    void clearMasterId() { m_masterId = 0; }

signals:
    // The window tells the installer and disconnects.
    void masterRefused(quint32 masterId);
    // The master of the installation took the connected master's serial.
    void serialAdopted(QBaseModule *master);
    void finished(quint32 masterSerial);
    // A request of the exchange went unanswered: the exchange ended there.
    void failed(const QString &text);

public slots:
    void cb_com_TreatFrame(MyFrameDec myFrame);

private:
    void treatMasterId(const MyFrameDec &frame);
    void adopt(QBaseModule *master);
    void askVersion();
    void send(int command, int expected, const QString &what);
    void cb_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);

    MyTreatComPc *m_engine;
    UserPrompts *m_prompts;
    QPointer<QWidget> m_dialogParent;
    quint32 m_masterId = 0;
    bool m_running = false;
    // The answer awaited now: a keep-alive hello or a late version answer
    // outside its step is not taken for the exchange.
    int m_awaitedAnswer = 0;
    MyFrameDec m_sentFrame;
    QString m_sentWhat; // what the request asks, for a message
};

#endif // MYMASTERIDENTIFIER_H
