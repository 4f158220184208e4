/*
 * Declares a list module that exposes one dimmer at index 0 and answers the status and update
 * questions for it.
 */
#ifndef MYXW01MODULE_H
#define MYXW01MODULE_H

#include "ModuleObj/myiolistmodule.h"

// Light-bus LED driver OXWN500: one dimmable output.
class MyXw01Module : public MyIoListModule
{
public:
    MyXw01Module(const TModule *record, const QTextCodec *codec);
    MyXw01Module(quint32 serial, QVersionNumber version);

    static QString getStaticIcon() { return QStringLiteral(":/Icons/Oxw01Dim000"); }
    QString getNodeIcon() const override { return getStaticIcon(); }
    // An index other than 0 gives null before the base list is asked.
    QBaseIo *getIo(int index) const override { return index == 0 ? MyIoListModule::getIo(0) : nullptr; }
    int getIoTypeIndex(const QBaseIo *io) const override;
    bool isUpdatable() const override { return true; }
    // Unlike isUpdatable, this one is false for a virtual module.
    bool isStm32Updatable() const override { return !isVirtualModule(); }

protected:
    bool applyStatus(QBaseIo *io, const QVariant &value) override;
    QVariant statusValue(const QBaseIo *io) const override;
    int snapshotKind() const override { return 0; }

private:
    void createIos();

protected:
    // Protected, so a module can't live on the stack or be deleted directly by outside code.
    ~MyXw01Module() override = default;
};

#endif // MYXW01MODULE_H
