#ifndef ETHSTATUSTASK_H
#define ETHSTATUSTASK_H

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class QBaseModule;

// Asks an Ethernet module, through the engine, whether it holds a session
// password (and which) and its MAC address; one request at a time, once.
class EthStatusTask : public QObject
{
    Q_OBJECT
public:
    enum Index { Start = 0, PasswordAwaited = 1, MacAwaited = 2, Ended = 3 };

    EthStatusTask(MyTreatComPc *engine, QBaseModule *module, QObject *parent = nullptr);
    int index() const { return m_index; }
    // Without the password the task asks the MAC address only.
    void start(bool askPassword = true);

    // Decoders of the replies' data; false for a reply to ignore. A reply
    // that holds the guard word in bytes 1 to 5 is not the module's.
    static bool decodePassword(const QByteArray &data, bool *set, QString *password);
    enum class Mac { Ignored, BadSize, Ok };
    static Mac decodeMac(const QByteArray &data, QString *text);

signals:
    void passwordReported(bool set, const QString &password);
    void macReported(const QString &mac);
    void finished(MyTreatComPc::returnOfTaskStatus status);

private slots:
    void cb_formTaskManager(MyTreatComPc::returnOfTaskStatus status);
    void cb_formTreatFrame(MyFrameDec frame);
    void cb_formErrorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_formEndOfTask(MyTreatComPc::returnOfTaskStatus status);

private:
    bool send(quint8 request, quint8 answer);

    MyTreatComPc *m_engine;
    MyOwnFrames m_ownFrames; // the status requests
    QBaseModule *m_module;
    int m_index = Start;
    bool m_askPassword = true;
    QList<QMetaObject::Connection> m_connections;
};

#endif // ETHSTATUSTASK_H
