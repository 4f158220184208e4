#ifndef QB2MODULE_H
#define QB2MODULE_H

#include "ModuleObj/mybxbasemodule.h"

// Push-button module with 2 keys and their LEDs; the product line
// (and so the model name) follows the push-button family of the firmware.
class QB2Module : public MyBxBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QB2Module)
public:
    static constexpr int kKeyCount = 2;

    QB2Module(const TModule *record, const QTextCodec *codec);
    QB2Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;

    static QString getStaticNodeIcon(const QVersionNumber &version);

protected:
    void createIos() override;
    ~QB2Module() override;
};

#endif // QB2MODULE_H
