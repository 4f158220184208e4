#ifndef QB4MODULE_H
#define QB4MODULE_H

#include "ModuleObj/mybxbasemodule.h"

// Push-button module with 4 keys and their LEDs; the product line
// (and so the model name) follows the push-button family of the firmware.
class QB4Module : public MyBxBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QB4Module)
public:
    static constexpr int kKeyCount = 4;

    QB4Module(const TModule *record, const QTextCodec *codec);
    QB4Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;

    static QString getStaticNodeIcon(const QVersionNumber &version);

protected:
    void createIos() override;
    ~QB4Module() override;
};

#endif // QB4MODULE_H
