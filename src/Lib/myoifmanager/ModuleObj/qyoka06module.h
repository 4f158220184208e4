#ifndef QYOKA06MODULE_H
#define QYOKA06MODULE_H

#include "ModuleObj/myyoka0xbasemodule.h"

// Push-button module with 6 keys and their LEDs.
class QYoka06Module : public MyYoka0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QYoka06Module)
public:
    static constexpr int kKeyCount = 6;

    QYoka06Module(const TModule *record, const QTextCodec *codec);
    QYoka06Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QYoka06Module() override;
};

#endif // QYOKA06MODULE_H
