#ifndef QYOKA01MODULE_H
#define QYOKA01MODULE_H

#include "ModuleObj/myyoka0xbasemodule.h"

// Push-button module with 1 keys and their LEDs.
class QYoka01Module : public MyYoka0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QYoka01Module)
public:
    static constexpr int kKeyCount = 1;

    QYoka01Module(const TModule *record, const QTextCodec *codec);
    QYoka01Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QYoka01Module() override;
};

#endif // QYOKA01MODULE_H
