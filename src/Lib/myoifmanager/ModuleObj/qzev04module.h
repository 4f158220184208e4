#ifndef QZEV04MODULE_H
#define QZEV04MODULE_H

#include "ModuleObj/mybasezevxmodule.h"

// Push-button module with 4 keys and their LEDs.
class QZev04Module : public MyBaseZevxModule {
    Q_DECLARE_TR_FUNCTIONS(QZev04Module)
public:
    static constexpr int kKeyCount = 4;

    QZev04Module(const TModule *record, const QTextCodec *codec);
    QZev04Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QZev04Module() override;
};

#endif // QZEV04MODULE_H
