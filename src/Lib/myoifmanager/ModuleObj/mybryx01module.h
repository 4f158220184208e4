#ifndef MYBRYX01MODULE_H
#define MYBRYX01MODULE_H

#include "ModuleObj/qbasemodule.h"

class MyWindIo;

// Wind sensor OBRYX01: one wind input.
class MyBryx01Module : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(MyBryx01Module)
public:
    MyBryx01Module(const TModule *record, const QTextCodec *codec);
    MyBryx01Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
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

    static QString getStaticIcon();

private:
    void createIos();

    QList<MyWindIo *> m_windIos;

protected:
    ~MyBryx01Module() override;
};

#endif // MYBRYX01MODULE_H
