#ifndef QZIQ01MODULE_H
#define QZIQ01MODULE_H

#include "ModuleObj/myziq0xbasemodule.h"

// Push-button module with 1 keys and their LEDs.
class QZiq01Module : public MyZiq0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QZiq01Module)
public:
    static constexpr int kKeyCount = 1;

    QZiq01Module(const TModule *record, const QTextCodec *codec);
    QZiq01Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QZiq01Module() override;
};

#endif // QZIQ01MODULE_H
