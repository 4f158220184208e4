#ifndef MYSINGLESENSORMODULE_H
#define MYSINGLESENSORMODULE_H

#include "ModuleObj/qbasemodule.h"

class QTempIo;

// Base of the modules that carry exactly one temperature sensor (IO index 0):
// IO queries by kind, bus status applied to the sensor, the sensor's status
// snapshot. The subclass names the sensor and gives the icon.
class MySingleSensorModule : public QBaseModule
{
public:

    bool isIpModule() const override { return false; }
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatusData(const quint32 &kind) const override;
    int getIoCount() const override { return 1; }
    int getIoCountOfKind(const quint32 &kind) const override;
    QBaseIo *getIo(int index) const override;
    QBaseIo *getIoOfKind(const quint32 &kind, int index) const override;
    QBaseIo *getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo *io) const override;

protected:
    MySingleSensorModule(const TModule *record, const QTextCodec *codec);
    MySingleSensorModule(quint32 serial, QVersionNumber version);
    // Sets the type code and makes the sensor with its images, name and icons.
    void createSensor(QBaseModuleDefs::ModuleType type, const QString &name, const QString &icon);

    QTempIo *m_sensor = nullptr;

    ~MySingleSensorModule() override;
};

#endif // MYSINGLESENSORMODULE_H
