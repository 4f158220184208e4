#ifndef MYHUV04MODULE_H
#define MYHUV04MODULE_H

#include "ModuleObj/mybasehuvngmodule.h"

// The OHUV04 master: a master without built-in IOs.
class MyHuv04Module : public MyBaseHuvNgModule {
    Q_OBJECT
public:
    MyHuv04Module(const TModule *record, const QTextCodec *codec);
    MyHuv04Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override;
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    static QString getStaticIcon();

private:
    void initHuv04();

protected:
    ~MyHuv04Module() override;
};

#endif // MYHUV04MODULE_H
