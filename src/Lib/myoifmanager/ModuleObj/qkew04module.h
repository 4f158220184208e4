/*
 * Declares a thin variant of the shared input base that adds its own type, count and icons.
 */
#ifndef QKEW04MODULE_H
#define QKEW04MODULE_H

#include "ModuleObj/mykew0xbasemodule.h"

// Dry-contact input module with 4 inputs.
class QKew04Module : public MyKew0xBaseModule {
    Q_DECLARE_TR_FUNCTIONS(QKew04Module)
public:
    // createIos passes this count to createInputs, so it sets how many inputs are requested.
    static constexpr int kInputCount = 4;

    QKew04Module(const TModule *record, const QTextCodec *codec);
    QKew04Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    static QString getStaticNodeIcon();

private:
    void createIos();

protected:
    ~QKew04Module() override;
};

#endif // QKEW04MODULE_H
