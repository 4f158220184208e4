#ifndef QZIQ02MODULE_H
#define QZIQ02MODULE_H

#include "ModuleObj/myziq0xbasemodule.h"

// Push-button module with 2 keys and their LEDs.
class QZiq02Module : public MyZiq0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QZiq02Module)
public:
    static constexpr int kKeyCount = 2;

    QZiq02Module(const TModule *record, const QTextCodec *codec);
    QZiq02Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QZiq02Module() override;
};

#endif // QZIQ02MODULE_H
