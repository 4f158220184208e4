/*
 * Adapts the single-sensor base to one module type: createIos hands the type, name and icon to
 * createSensor.
 */
#ifndef QKAFO01MODULE_H
#define QKAFO01MODULE_H

#include "ModuleObj/mysinglesensormodule.h"

// The OKAF01 temperature module: one temperature sensor.
class QKafo01Module : public MySingleSensorModule
{
    Q_DECLARE_TR_FUNCTIONS(QKafo01Module)
public:
    QKafo01Module(const TModule *record, const QTextCodec *codec);
    QKafo01Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override { return getStaticNodeIcon(); }
    static QString getStaticNodeIcon() { return QStringLiteral(":/Icons/T1Ico"); }

private:
    // The module's reference name replaces %1, so a name of "X" gives "Sensor X" before
    // translation.
    void createIos() { createSensor(QBaseModuleDefs::TypeOkaf01, tr("Sensor %1").arg(getReferenceName()), getStaticNodeIcon()); }

protected:
    ~QKafo01Module() override = default;
};

#endif // QKAFO01MODULE_H
