#ifndef MYKYZ01MODULE_H
#define MYKYZ01MODULE_H

#include "ModuleObj/mybasekyzmodule.h"

// Environment sensor OKYZ01: temperature, humidity, pressure and light level.
class MyKyz01Module : public MyBaseKyzModule
{
public:
    MyKyz01Module(const TModule *record, const QTextCodec *codec);
    MyKyz01Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticIcon();

private:
    void createIos();

protected:
    ~MyKyz01Module() override;
};

#endif // MYKYZ01MODULE_H
