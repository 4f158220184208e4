#ifndef MYKEW0XBASEMODULE_H
#define MYKEW0XBASEMODULE_H

#include <QList>
#include <functional>

#include "ModuleObj/qbasemodule.h"

class QInputIo;

// Base of the dry-contact input modules: one ordered list of key inputs,
// input i with IO index i, reported like push buttons. No outputs and no
// parameter record.
class MyKew0xBaseModule : public QBaseModule {
public:
    MyKew0xBaseModule(const TModule *record, const QTextCodec *codec);
    MyKew0xBaseModule(quint32 serial, QVersionNumber version);

    bool isIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;

protected:
    // Builds `count` inputs named "Input <prefix> <k>" through `name`, with
    // the legacy images 155/154, hidden in the house layout.
    void createInputs(int count, const std::function<QString(int)> &name, const QString &iconOff,
                      const QString &iconOn);

private:
    QList<QInputIo *> m_inputs;

protected:
    ~MyKew0xBaseModule() override;
};

#endif // MYKEW0XBASEMODULE_H
