#ifndef QHOVIZ01MODULE_H
#define QHOVIZ01MODULE_H

#include "ModuleObj/qhovizmodule.h"

// LCD push button; an odd firmware major means the model with a sensor.
class QHoViz01Module : public QHovizModule {
    Q_DECLARE_TR_FUNCTIONS(QHoViz01Module)
public:
    QHoViz01Module(const TModule *record, const QTextCodec *codec);
    QHoViz01Module(quint32 serial, QVersionNumber version);

    QString getNodeIcon() const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    bool hasTemperatureSensor() const override;

    static QString getStaticNodeIcon(const QVersionNumber &version);
    static QVersionNumber createVirtualVersion(bool withSensor);
    static bool hasSensorVersion(const QVersionNumber &version);

private:
    // The menus are made at once for a new module; a module made from a file's
    // record is given them by the reader, once its tiles are read.
    void build(bool withScreenLayout);

protected:
    ~QHoViz01Module() override;
};

#endif // QHOVIZ01MODULE_H
