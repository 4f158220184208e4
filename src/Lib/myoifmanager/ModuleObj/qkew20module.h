/*
 * Declares a thin variant of the shared input base that adds its own type, count and icons.
 */
#ifndef QKEW20MODULE_H
#define QKEW20MODULE_H

#include "ModuleObj/mykew0xbasemodule.h"

// Dry-contact input module with 20 inputs.
class QKew20Module : public MyKew0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QKew20Module)
public:
    // createIos passes this count to createInputs, so it sets how many inputs are requested.
    static constexpr int kInputCount = 20;

    QKew20Module(const TModule *record, const QTextCodec *codec);
    QKew20Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();

private:
    void createIos();

protected:
    ~QKew20Module() override;
};

#endif // QKEW20MODULE_H
