#ifndef QB6MODULE_H
#define QB6MODULE_H

#include "ModuleObj/mybxbasemodule.h"

// Push-button module with 6 keys and their LEDs; the product line
// (and so the model name) follows the push-button family of the firmware.
class QB6Module : public MyBxBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QB6Module)
public:
    static constexpr int kKeyCount = 6;

    QB6Module(const TModule *record, const QTextCodec *codec);
    QB6Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;

    static QString getStaticNodeIcon(const QVersionNumber &version);

protected:
    void createIos() override;
    ~QB6Module() override;
};

#endif // QB6MODULE_H
