/*
 * Declares a thin variant of the shared input base that adds its own type, count and icons.
 */
#ifndef QKEW08MODULE_H
#define QKEW08MODULE_H

#include "ModuleObj/mykew0xbasemodule.h"

// Dry-contact input module with 8 inputs.
class QKew08Module : public MyKew0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QKew08Module)
public:
    // createIos passes this count to createInputs, so it sets how many inputs are requested.
    static constexpr int kInputCount = 8;

    QKew08Module(const TModule *record, const QTextCodec *codec);
    QKew08Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();

private:
    void createIos();

protected:
    ~QKew08Module() override;
};

#endif // QKEW08MODULE_H
