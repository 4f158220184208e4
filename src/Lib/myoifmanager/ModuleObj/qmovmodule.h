#ifndef QMOVMODULE_H
#define QMOVMODULE_H

#include "ModuleObj/mybaseruzmodule.h"

// The first motion detector OPYV01: one motion input and the detection
// sensitivity.
class QRuzModule : public MyBaseRuzModule
{
    Q_DECLARE_TR_FUNCTIONS(QRuzModule)
public:
    QRuzModule(const TModule *record, const QTextCodec *codec);
    QRuzModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    bool isIpModule() const override;
    QBaseIo *getInputIo(int index) const override;
    QDataStream &serializeParam(QDataStream &s) const override;
    QDataStream &deSerializeParam(QDataStream &s) override;
    // Table 0: `record` is the address of a QByteArray holding the module's
    // option bytes; the first is the sensitivity.
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;

    static QString getStaticNodeIcon();

protected:
    void createIos() override;
    ~QRuzModule() override;
};

#endif // QMOVMODULE_H
