#ifndef QIN10VMODULE_H
#define QIN10VMODULE_H

#include "ModuleObj/qbasemodule.h"

class QIn10VIo;
class QParamAnalogInput;
class QTempIo;
class SParamAnalogInput;

namespace In10VTypes {
enum InType { TypeIn10VIo = 0, TypeIn10VSensor = 1 };
}

// 0-10 V input module OZA10J02: one physical input used either as a 0-10 V
// input or as a temperature sensor. Both IOs exist; only the one the
// configuration type selects is handed out. They share the parameter block
// of the 0-10 V IO and one record index of the IO table.
class QIn10VModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QIn10VModule)
public:
    QIn10VModule(const TModule *record, const QTextCodec *codec);
    QIn10VModule(quint32 serial, QVersionNumber version);

    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/In10VIco"); }

    In10VTypes::InType getConfigurationType() const { return m_type; }
    QIn10VIo *getIn10VIo() const { return m_in10VIo; }
    QTempIo *getTempIo() const;

    bool fillParamFromStruct(SParamAnalogInput *record, const QTextCodec *codec);
    // The record of its own beside the base's records, not in place of them.
    using QBaseModule::fillOv2Table;
    bool fillOv2Table(SParamAnalogInput *record, const QTextCodec *codec) const;

    QString getUnit() const;
    void setUnit(const QString &unit);
    float getMinValue() const;
    void setMinValue(const float &v);
    float getMaxValue() const;
    void setMaxValue(const float &v);
    float getVoltMin() const;
    void setVoltMin(const float &v);
    float getVoltMax() const;
    void setVoltMax(const float &v);
    quint16 getDataOffset() const;
    void setDataOffset(const quint16 &v);
    quint16 getDataPeriod() const;
    void setDataPeriod(const quint16 &v);
    quint16 getThirdInterval() const;
    void setThirdInterval(const quint16 &v);
    bool isParamInUse() const { return m_inUse; }

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return m_ioCount; }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getInputIo(int index) const override;
    QBaseIo *getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;

private:
    // The use hides one IO and hands out the other: what names the hidden
    // one names an IO the module no longer shows. The installation's
    // changes switch it, the file's records set it.
    friend class MyOifChanges;
    friend class MyOifFileReader;
    friend struct MyOifManagerTestAccess;
    // Refused while the IO that would be hidden owns a link: its links
    // would stay on an IO the trees no longer show and be lost on save.
    bool setConfigurationType(const In10VTypes::InType &type);
    void createIos();
    QParamAnalogInput *param() const;
    // A level of the input as a temperature on the configured scale.
    double levelToTemperature(quint8 level) const;

    int m_ioCount = 1;
    QIn10VIo *m_in10VIo = nullptr;
    QTempIo *m_tempIo = nullptr;
    In10VTypes::InType m_type = In10VTypes::TypeIn10VIo;
    bool m_inUse = true;

protected:
    ~QIn10VModule() override;
};

#endif // QIN10VMODULE_H
