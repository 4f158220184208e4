#ifndef MYOYUK0XMODULE_H
#define MYOYUK0XMODULE_H

#include "ModuleObj/myiolistmodule.h"

// DALI power supplies OYUK04 and OYUK05: one power-supply IO.
class MyOyuk0xModule : public MyIoListModule
{
public:
    MyOyuk0xModule(const TModule *record, const QTextCodec *codec);
    MyOyuk0xModule(quint32 serial, QVersionNumber version);

    static QString getStaticIcon() { return QStringLiteral(":/Icons/Oyuk0xIco"); }
    QString getNodeIcon() const override { return getStaticIcon(); }
    QBaseIo *getOutputIo(int) const override { return nullptr; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override { return false; }
    bool isStm32Updatable() const override { return false; }

protected:
    void createIos();
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;

private:
    void init();

protected:
    ~MyOyuk0xModule() override = default;
};

#endif // MYOYUK0XMODULE_H
