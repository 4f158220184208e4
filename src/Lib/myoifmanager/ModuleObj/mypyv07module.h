#ifndef MYPYV07MODULE_H
#define MYPYV07MODULE_H

#include "ModuleObj/mybasesmartruzmodule.h"

// Smart motion detector OPYV07: one motion input and one light sensor.
// Its stream is at version 2; the flat version 1 of older files is read.
class MyPyv07Module : public MyBaseSmartRuzModule
{
public:
    MyPyv07Module(const TModule *record, const QTextCodec *codec);
    MyPyv07Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;

    static QString getStaticIcon();

protected:
    void createIos() override;
    ~MyPyv07Module() override;
};

#endif // MYPYV07MODULE_H
