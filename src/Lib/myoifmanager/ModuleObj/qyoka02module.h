#ifndef QYOKA02MODULE_H
#define QYOKA02MODULE_H

#include "ModuleObj/myyoka0xbasemodule.h"

// Push-button module with 2 keys and their LEDs.
class QYoka02Module : public MyYoka0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QYoka02Module)
public:
    static constexpr int kKeyCount = 2;

    QYoka02Module(const TModule *record, const QTextCodec *codec);
    QYoka02Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QYoka02Module() override;
};

#endif // QYOKA02MODULE_H
