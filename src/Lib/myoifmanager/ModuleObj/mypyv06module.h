#ifndef MYPYV06MODULE_H
#define MYPYV06MODULE_H

#include "ModuleObj/mybasesmartruzmodule.h"

// Smart motion detector OPYV06: one motion input and one light sensor. Its
// detector runs the smart timer from firmware 8.
class MyPyv06Module : public MyBaseSmartRuzModule
{
public:
    MyPyv06Module(const TModule *record, const QTextCodec *codec);
    MyPyv06Module(quint32 serial, QVersionNumber version);

    void setVersion(const QVersionNumber &version) override;
    QString getNodeIcon() const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    // Older files keep the settings in a table-13 record.
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;

    static QString getStaticIcon();

protected:
    void createIos() override;
    ~MyPyv06Module() override;
};

#endif // MYPYV06MODULE_H
