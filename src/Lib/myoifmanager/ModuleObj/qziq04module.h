#ifndef QZIQ04MODULE_H
#define QZIQ04MODULE_H

#include "ModuleObj/myziq0xbasemodule.h"

// Push-button module with 4 keys and their LEDs.
class QZiq04Module : public MyZiq0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QZiq04Module)
public:
    static constexpr int kKeyCount = 4;

    QZiq04Module(const TModule *record, const QTextCodec *codec);
    QZiq04Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QZiq04Module() override;
};

#endif // QZIQ04MODULE_H
