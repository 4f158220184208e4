#ifndef SIMUDPMASTER_H
#define SIMUDPMASTER_H

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QUdpSocket>

#include "myframedec.h"

class SimBusModule;

// A master on 127.0.0.1 that opens a UDP session without password and passes
// every frame addressed to a module to that module, sending its answers back
// as the master does: one frame per datagram, in the ASCII text form.
class SimUdpMaster : public QObject {
    Q_OBJECT
public:
    explicit SimUdpMaster(QObject *parent = nullptr);

    bool listen();
    quint16 port() const { return m_socket.localPort(); }
    QString url() const;

    void addModule(SimBusModule *module) { m_modules.append(module); }
    // Every frame the program sent, in arrival order.
    const QList<MyFrameDec> &received() const { return m_received; }
    void clearReceived() { m_received.clear(); }
    // The session texts the program sent (LOGIN, HELLO, LOGOUT, TIMEOUT=...).
    const QList<QByteArray> &texts() const { return m_texts; }
    // Sends a frame to the program as the master does.
    void sendToProgram(const MyFrameDec &frame);
    void sendRaw(const QByteArray &datagram);

    // Drop every datagram from the program while set (a link gone silent).
    bool deaf = false;

signals:
    void frameReceived(const MyFrameDec &frame);

private slots:
    void readDatagrams();

private:
    QUdpSocket m_socket;
    QHostAddress m_peer;
    quint16 m_peerPort = 0;
    QList<SimBusModule *> m_modules;
    QList<MyFrameDec> m_received;
    QList<QByteArray> m_texts;
};

#endif // SIMUDPMASTER_H
