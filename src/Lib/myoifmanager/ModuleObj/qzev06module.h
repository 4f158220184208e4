#ifndef QZEV06MODULE_H
#define QZEV06MODULE_H

#include "ModuleObj/mybasezevxmodule.h"

// Push-button module with 6 keys and their LEDs.
class QZev06Module : public MyBaseZevxModule {
    Q_DECLARE_TR_FUNCTIONS(QZev06Module)
public:
    static constexpr int kKeyCount = 6;

    QZev06Module(const TModule *record, const QTextCodec *codec);
    QZev06Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QZev06Module() override;
};

#endif // QZEV06MODULE_H
