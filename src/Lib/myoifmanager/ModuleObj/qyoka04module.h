#ifndef QYOKA04MODULE_H
#define QYOKA04MODULE_H

#include "ModuleObj/myyoka0xbasemodule.h"

// Push-button module with 4 keys and their LEDs.
class QYoka04Module : public MyYoka0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QYoka04Module)
public:
    static constexpr int kKeyCount = 4;

    QYoka04Module(const TModule *record, const QTextCodec *codec);
    QYoka04Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QYoka04Module() override;
};

#endif // QYOKA04MODULE_H
