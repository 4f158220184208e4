#ifndef MYTEMPSLAVEITEM_H
#define MYTEMPSLAVEITEM_H

class QTempIo;

// A slave sensor of a master sensor and what it inherits from it.
class MyTempSlaveItem
{
public:
    MyTempSlaveItem() = default;
    MyTempSlaveItem(QTempIo *slave, bool setPoint, bool modeTemperature, bool modeRegulation)
        : sensor(slave), setPointInheritance(setPoint), modeTemperatureInheritance(modeTemperature),
          modeRegulationInheritance(modeRegulation)
    {
    }

    QTempIo *sensor = nullptr; // not owned
    bool setPointInheritance = false;
    bool modeTemperatureInheritance = false;
    bool modeRegulationInheritance = false;
};

#endif // MYTEMPSLAVEITEM_H
