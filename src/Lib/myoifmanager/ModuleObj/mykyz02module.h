#ifndef MYKYZ02MODULE_H
#define MYKYZ02MODULE_H

#include "ModuleObj/mybasekyzmodule.h"

// Air-quality sensor OKYZ02: CO2, temperature and humidity.
class MyKyz02Module : public MyBaseKyzModule
{
public:
    MyKyz02Module(const TModule *record, const QTextCodec *codec);
    MyKyz02Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticIcon();

private:
    void createIos();

protected:
    ~MyKyz02Module() override;
};

#endif // MYKYZ02MODULE_H
