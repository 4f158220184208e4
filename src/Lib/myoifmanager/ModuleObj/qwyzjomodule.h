#ifndef QWYZJOMODULE_H
#define QWYZJOMODULE_H

#include "ModuleObj/mywyzbasemodule.h"

class QParamWyzjo;
class SParamWYZJO;

// One-output shutter module with current sensing and its own parameter block.
class QWyzjoModule : public MyWyzBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QWyzjoModule)
public:
    QWyzjoModule(const TModule *record, const QTextCodec *codec);
    QWyzjoModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/WyzjoIcoUp"); }
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionFlag, const QTextCodec *codec) override;
    using MyWyzBaseModule::fillOv2Table;
    // Both 20-byte forms of table 13 take the shutter record.
    bool fillOv2Table(SData16 *record, const QTextCodec *codec) const override;
    bool fillOv2Table(SParamJEX *record, const QTextCodec *codec) const override;

    QParamWyzjo *getParamWyzjo() const { return m_param; }

private:
    void createIos();
    bool fillShutterRecord(QOv2Record *record, const QTextCodec *codec) const;
    QParamWyzjo *m_param = nullptr;

protected:
    ~QWyzjoModule() override;
};

#endif // QWYZJOMODULE_H
