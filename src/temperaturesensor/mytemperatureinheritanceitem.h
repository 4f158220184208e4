#ifndef MYTEMPERATUREINHERITANCEITEM_H
#define MYTEMPERATUREINHERITANCEITEM_H

#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QString>

class QTempIo;

// One row of the inheritance tree: the root, a master sensor, or (below)
// a slave or one of its options. It owns its children.
class MyTemperatureInheritanceItem
{
public:
    MyTemperatureInheritanceItem(QTempIo *sensor, MyTemperatureInheritanceItem *parent);
    virtual ~MyTemperatureInheritanceItem();
    MyTemperatureInheritanceItem(const MyTemperatureInheritanceItem &) = delete;
    MyTemperatureInheritanceItem &operator=(const MyTemperatureInheritanceItem &) = delete;

    virtual QString getText() const;
    virtual QIcon getIcon(bool withState) const;

    QTempIo *getSensor() const { return m_sensor; }
    MyTemperatureInheritanceItem *getParent() const { return m_parent; }
    int row() const;
    int childCount() const { return m_children.size(); }
    MyTemperatureInheritanceItem *child(const int &row) const;
    void appendChild(MyTemperatureInheritanceItem *item) { m_children.append(item); }
    // Takes the item out without deleting it: views may still hold it.
    bool removeChild(MyTemperatureInheritanceItem *item);
    bool hasChildSensor(QTempIo *sensor) const;

private:
    QTempIo *m_sensor = nullptr;
    MyTemperatureInheritanceItem *m_parent = nullptr;
    QList<MyTemperatureInheritanceItem *> m_children;
};

class MyTemperatureInheritanceItemOption;

// A slave of a master, with its three options: temperature mode,
// regulation mode, set point.
class MyTemperatureInheritanceItemSlave : public MyTemperatureInheritanceItem
{
    Q_DECLARE_TR_FUNCTIONS(MyTemperatureInheritanceItemSlave)
public:
    MyTemperatureInheritanceItemSlave(QTempIo *sensor, const bool &temperatureMode, const bool &regulationMode,
                                      const bool &setpoint, MyTemperatureInheritanceItem *parent);
    MyTemperatureInheritanceItemOption *getTemperatureModeOption() const;
    MyTemperatureInheritanceItemOption *getRegulationModeOption() const;
    MyTemperatureInheritanceItemOption *getSetpointOption() const;
};

// One inheritance choice of a slave, shown as a yes or no icon.
class MyTemperatureInheritanceItemOption : public MyTemperatureInheritanceItem
{
public:
    MyTemperatureInheritanceItemOption(const bool &checked, const QString &text,
                                       MyTemperatureInheritanceItemSlave *slave);
    QString getText() const override { return m_text; }
    QIcon getIcon(bool withState) const override;
    QString getIconPath() const;
    bool isChecked() const { return m_checked; }
    void toggle() { m_checked = !m_checked; }
    void setChecked() { m_checked = true; }
    void setUnchecked() { m_checked = false; }

private:
    QString m_text;
    bool m_checked = false;
};

#endif // MYTEMPERATUREINHERITANCEITEM_H
