#ifndef MYBASERUZMODULE_H
#define MYBASERUZMODULE_H

#include "ModuleObj/qbasemodule.h"

class MyLuxIo;
class QRuzIo;

// Base of every motion detector module: the motion inputs and the
// light-level sensors, numbered in that order, and the detection
// sensitivity (0 to 100). The concrete class sets its type code and builds
// its IOs.
class MyBaseRuzModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseRuzModule)
public:
    static constexpr quint8 kDefaultSensitivity = 50;

    MyBaseRuzModule(const TModule *record, const QTextCodec *codec);
    MyBaseRuzModule(quint32 serial, QVersionNumber version);

    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;

    quint8 getSensitivity() const { return m_sensitivity; }
    void setSensitivity(const quint8 &sensitivity) { m_sensitivity = sensitivity; }
    // The module's option bytes: the first one is the sensitivity.
    void update(const void *record);
    // The lux sensor paired with the given IO (same position in its list).
    MyLuxIo *getLuxIo(const QBaseIo *io) const;

protected:
    // The subclass builds its IOs: motion inputs first, then lux sensors.
    // Makes the module's own IOs, once, as it is built.
    virtual void createIos() = 0;
    // The int32 version that opens a stream block; false, after the warning
    // `unreadable`, when the stream ends before it.
    static bool readBlockVersion(QDataStream &s, const char *unreadable, qint32 *version);
    // A version the reader does not know: the rest of the block cannot be
    // read, so the stream is marked corrupt after the warning.
    static void refuseBlockVersion(QDataStream &s);

    QList<QRuzIo *> m_motionIos;
    QList<MyLuxIo *> m_luxIos;

private:
    quint8 m_sensitivity = kDefaultSensitivity;

protected:
    ~MyBaseRuzModule() override;
};

#endif // MYBASERUZMODULE_H
