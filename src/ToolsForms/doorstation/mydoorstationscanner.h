#ifndef MYDOORSTATIONSCANNER_H
#define MYDOORSTATIONSCANNER_H

#include <QDataStream>
#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>

#include "containers/mydoorstationitems/mydoorstationitem.h"
#include "myframedec.h"
#include "myownframes.h"
#include "mytreatcompc.h"

class QBaseModule;

// The PC side of the door-station exchange with a network gateway: asks the
// gateway which IP door stations it sees and sends their logins. One task at
// a time; the engine's signals reach the scanner only while a task runs, and
// only frames sent by the gateway itself are read. The info answer ends the
// logins only as the engine matched it to their request.
class MyDoorstationScanner : public QObject
{
    Q_OBJECT
public:
    enum MyDoorStationTaskType { TaskNone = 0, TaskScan = 1, TaskLogins = 2, TaskIdle = 4 };
    Q_ENUM(MyDoorStationTaskType)

    static constexpr int kScanLimitMs = 20000;
    static constexpr int kLoginLimitMs = 60000;
    // Sub-commands of the exchange (data byte 1).
    static constexpr quint8 kAskList = 0x0C;
    static constexpr quint8 kLogins = 0x0D;
    static constexpr quint8 kListAnswer = 0x0D;
    static constexpr quint8 kInfoAnswer = 0x0F;

    MyDoorstationScanner(QObject *parent, MyTreatComPc *treatCom, QBaseModule *gatewayModule);
    ~MyDoorstationScanner() override;

    // Tests shorten the task limits.
    void setTaskLimits(int scanMs, int loginMs);
    MyDoorStationTaskType currentTask() const { return m_task; }
    bool isRunning() const { return m_timer.isActive(); }

    // The request data, for the tests and the gateway peer.
    static QByteArray scanRequestData(quint8 gatewayType);
    static QByteArray loginRequestData(quint8 gatewayType, const QList<QSharedPointer<MyDoorStationItem>> &stations);
    // An answer's data: type, sub-command, count, then type and record per station.
    static QByteArray answerData(quint8 gatewayType, quint8 subCommand,
                                 const QList<QSharedPointer<MyDoorStationItem>> &stations);

public slots:
    void cb_myDoorStationScanForm_startDoorStationScan();
    void cb_myDoorStationScanForm_pbSendLogins(QList<QSharedPointer<MyDoorStationItem>> doorStationList);

private slots:
    void cb_treatCom_transfertFrame(MyFrameDec frame);
    void cb_treatCom_errorSendFrame(MyTreatComPc::ComError error, const MyFrameDec &frame);
    void cb_treatCom_timeoutOccurs(MyFrameDec frame);
    void cb_qTimer_timeout();

signals:
    void scanDoorStationStarted();
    void scanDoorStationEnded();
    void pbSendLoginStart();
    void pbSendLoginEnd();
    void scanError(QString error);
    void doorStationFound(QSharedPointer<MyDoorStationItem> item);
    void doorStationInfo(QList<QSharedPointer<MyDoorStationItem>> items);
    void timeout();

private:
    bool canStart();
    bool startTask(MyDoorStationTaskType type);
    void endTask(MyDoorStationTaskType type);
    void stopTask();
    void failTask(const QString &text);
    MyTreatComPc::ComError sendScanCommand();
    MyTreatComPc::ComError sendLoginCommand(const QList<QSharedPointer<MyDoorStationItem>> &doorStationList);
    void reportSendResult(MyTreatComPc::ComError result, MyDoorStationTaskType task);
    void connectEngine();
    void disconnectEngine();
    static bool isLoginAnswer(const MyFrameDec &frame);
    // An answer the engine took for the request it waits for.
    void treatLoginAnswer(const MyFrameDec &frame);
    void treatGatewayFrame(const MyFrameDec &frame);
    void treatConack(const MyFrameDec &frame);
    void treatCodata(const MyFrameDec &frame);
    void treatDoorStationSearch(QDataStream &stream);
    void treatDoorStationInfo(QDataStream &stream);
    // One entry: the station (null for an unknown type), false when its type
    // could not be read.
    bool readEntry(QDataStream &stream, QSharedPointer<MyDoorStationItem> &item);
    quint8 gatewayType() const;

    MyTreatComPc *m_treatCom;
    MyOwnFrames m_ownFrames; // the scan's and the logins' requests
    QBaseModule *m_gatewayModule;
    QTimer m_timer;
    MyDoorStationTaskType m_task = TaskNone;
    int m_scanLimitMs = kScanLimitMs;
    int m_loginLimitMs = kLoginLimitMs;
    QList<QMetaObject::Connection> m_connections;
};

#endif // MYDOORSTATIONSCANNER_H
