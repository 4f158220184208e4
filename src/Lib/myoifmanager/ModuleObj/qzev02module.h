#ifndef QZEV02MODULE_H
#define QZEV02MODULE_H

#include "ModuleObj/mybasezevxmodule.h"

// Push-button module with 2 keys and their LEDs.
class QZev02Module : public MyBaseZevxModule {
    Q_DECLARE_TR_FUNCTIONS(QZev02Module)
public:
    static constexpr int kKeyCount = 2;

    QZev02Module(const TModule *record, const QTextCodec *codec);
    QZev02Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();
    static QString getStaticIcon() { return getStaticNodeIcon(); }

protected:
    void createIos() override;
    ~QZev02Module() override;
};

#endif // QZEV02MODULE_H
