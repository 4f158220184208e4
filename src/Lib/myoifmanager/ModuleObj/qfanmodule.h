#ifndef QFANMODULE_H
#define QFANMODULE_H

#include <QMap>

#include "ModuleObj/qbasemodule.h"

class MyOwejComboIo;
class MyParamOwej;
class QBaseIo;
class QTempIo;

// The OWEJ01 fan-coil module: one combined IO (fan speed and heating or
// cooling) at IO index 0, placeholders at 1-5, its speed-offset parameters
// and the sensor whose regulation link drives it.
class QFanModule : public QBaseModule
{
    Q_DECLARE_TR_FUNCTIONS(QFanModule)
public:
    static constexpr int kIoCount = 6;

    QFanModule(const TModule *record, const QTextCodec *codec);
    QFanModule(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return kIoCount; }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getOutputIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;
    int getParamTypeOv2() const override;
    bool setParamFromStruct(char table, qintptr record, quint8 versionChecked, const QTextCodec *codec) override;
    bool fillOv2Table(SData16 *record, const QTextCodec *codec) const override;
    using QBaseModule::fillOv2Table;

    MyParamOwej *getParamOwej() const { return m_param; }
    MyOwejComboIo *getComboIo() const;
    QTempIo *getRegulationSensor() const { return m_regulationSensor; }
    void setRegulationSensor(QTempIo *sensor) { m_regulationSensor = sensor; }

    // `sensor` no longer regulates `output`: a fan coil whose combined IO is
    // `output` forgets `sensor`. Compares pointers only, so the output may be gone.
    static void regulationLinkRemoved(const QTempIo *sensor, const QBaseIo *output);

    static QMap<QString, int> getSpeedMap();
    // The names of the three speeds by number, as link texts show them.
    static QMap<int, QString> getSpeedTexts();
    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/OWejOff"); }

private:
    void createIos();

    QBaseIo *m_ios[kIoCount] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    MyParamOwej *m_param = nullptr;
    QTempIo *m_regulationSensor = nullptr;

protected:
    ~QFanModule() override;
};

#endif // QFANMODULE_H
