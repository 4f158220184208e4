#ifndef QB1MODULE_H
#define QB1MODULE_H

#include "ModuleObj/mybxbasemodule.h"

// Push-button module with 1 key and its LED; the product line
// (and so the model name) follows the push-button family of the firmware.
class QB1Module : public MyBxBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QB1Module)
public:
    static constexpr int kKeyCount = 1;

    QB1Module(const TModule *record, const QTextCodec *codec);
    QB1Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;

    static QString getStaticNodeIcon(const QVersionNumber &version);

protected:
    void createIos() override;
    ~QB1Module() override;
};

#endif // QB1MODULE_H
