#ifndef MYJOQEW01MODULE_H
#define MYJOQEW01MODULE_H

#include "ModuleObj/myiolistmodule.h"

class MyXwIo;

// Light-bus dimmer driver OJOQEW01: the drivers found on its light bus are
// its IOs (at most 64); it hands out the light-bus group numbers its drivers
// do not use yet.
class MyJoqew01Module : public MyIoListModule
{
public:
    static constexpr int kMaxDevices = 64;

    MyJoqew01Module(const TModule *record, const QTextCodec *codec);
    MyJoqew01Module(quint32 serial, QVersionNumber version);

    static QString getStaticIcon() { return QStringLiteral(":/Icons/DaliIco"); }
    QString getNodeIcon() const override { return getStaticIcon(); }
    int getOutputCount() const override { return kMaxDevices; }
    bool isUpdatable() const override { return !isVirtualModule() && isStm32Updatable(); }
    bool isStm32Updatable() const override { return !isVirtualModule(); }
    MyStatusData updateStatus(MyStatusData status) override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    QList<MyXwIo *> getIoList() const;
    MyXwIo *getIoBySerial(quint32 serial) const;
    // Lowest group 1..63 no device uses, 0 when none is left.
    int getFreeHwGroup() const;

protected:
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;

private:
    // A driver leaves through the installation's changes, which ask every
    // use first, and comes through them or the file.
    friend class MyOifChanges;
    friend class MyOifFileReader;
    friend struct MyOifManagerTestAccess;
    // False (and a log line) for a null device or a 65th one.
    bool addIo(MyXwIo *io);
    void removeIo(MyXwIo *io);
    void init();

protected:
    ~MyJoqew01Module() override = default;
};

#endif // MYJOQEW01MODULE_H
