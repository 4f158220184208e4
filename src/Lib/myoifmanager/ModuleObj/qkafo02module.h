/*
 * Adapts the single-sensor base to one module type, which differs by the type code and icon given
 * to createSensor.
 */
#ifndef QKAFO02MODULE_H
#define QKAFO02MODULE_H

#include "ModuleObj/mysinglesensormodule.h"

// The OKAF02 thermostat module: one temperature sensor.
class QKafo02Module : public MySingleSensorModule
{
    Q_DECLARE_TR_FUNCTIONS(QKafo02Module)
public:
    QKafo02Module(const TModule *record, const QTextCodec *codec);
    QKafo02Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/T2Ico"); }

private:
    // The sensor shares the node icon, so changing getStaticNodeIcon changes both.
    void createIos() { createSensor(QBaseModuleDefs::TypeOkaf02, tr("Sensor %1").arg(getReferenceName()), getStaticNodeIcon()); }

protected:
    ~QKafo02Module() override = default;
};

#endif // QKAFO02MODULE_H
