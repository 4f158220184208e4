/*
 * Builds and searches the tree of sensors, slaves and options that the inheritance model shows.
 * Each item keeps a pointer to its parent and a list of its children, and the two are set
 * separately: the constructor stores the parent, appendChild fills the list. A slave adds its own
 * three options as it is built, and its getters find them again by position.
 */
#include "mytemperatureinheritanceitem.h"

#include "IoObj/qtempio.h"

// The new item is not yet among the parent's children; the caller must also pass it to
// appendChild, or row() gives -1 and the parent will not delete it.
MyTemperatureInheritanceItem::MyTemperatureInheritanceItem(QTempIo *sensor, MyTemperatureInheritanceItem *parent)
    : m_sensor(sensor), m_parent(parent)
{
}

MyTemperatureInheritanceItem::~MyTemperatureInheritanceItem()
{
    // Each child deletes its own children in turn, so deleting the root frees the whole tree. An
    // item taken out with removeChild is no longer reached from here.
    qDeleteAll(m_children);
}

QString MyTemperatureInheritanceItem::getText() const
{
    return m_sensor ? m_sensor->getIoText(false, false, false) : QString();
}

QIcon MyTemperatureInheritanceItem::getIcon(bool withState) const
{
    return m_sensor ? QIcon(m_sensor->getNodeIcon(withState)) : QIcon();
}

int MyTemperatureInheritanceItem::row() const
{
    // A linear search in the parent's list, so the row stays right after a sibling is removed. An
    // item without a parent counts as row 0.
    return m_parent ? m_parent->m_children.indexOf(const_cast<MyTemperatureInheritanceItem *>(this)) : 0;
}

MyTemperatureInheritanceItem *MyTemperatureInheritanceItem::child(const int &row) const
{
    return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr;
}

bool MyTemperatureInheritanceItem::removeChild(MyTemperatureInheritanceItem *item)
{
    // False if the item is not a direct child. The item taken out still points to its former
    // parent.
    return m_children.removeOne(item);
}

bool MyTemperatureInheritanceItem::hasChildSensor(QTempIo *sensor) const
{
    for (const MyTemperatureInheritanceItem *item : m_children)
        if (item->getSensor() == sensor)
            return true;
    return false;
}

MyTemperatureInheritanceItemSlave::MyTemperatureInheritanceItemSlave(QTempIo *sensor, const bool &temperatureMode,
                                                                     const bool &regulationMode, const bool &setpoint,
                                                                     MyTemperatureInheritanceItem *parent)
    : MyTemperatureInheritanceItem(sensor, parent)
{
    // The order is fixed: the getters below cast child 0, 1 and 2 without a check, so a new option
    // belongs after these three.
    appendChild(new MyTemperatureInheritanceItemOption(temperatureMode, tr("Temperature mode inheritance"), this));
    appendChild(new MyTemperatureInheritanceItemOption(regulationMode, tr("Regulation mode inheritance"), this));
    appendChild(new MyTemperatureInheritanceItemOption(setpoint, tr("Setpoint inheritance"), this));
}

MyTemperatureInheritanceItemOption *MyTemperatureInheritanceItemSlave::getTemperatureModeOption() const
{
    return static_cast<MyTemperatureInheritanceItemOption *>(child(0));
}

MyTemperatureInheritanceItemOption *MyTemperatureInheritanceItemSlave::getRegulationModeOption() const
{
    return static_cast<MyTemperatureInheritanceItemOption *>(child(1));
}

MyTemperatureInheritanceItemOption *MyTemperatureInheritanceItemSlave::getSetpointOption() const
{
    return static_cast<MyTemperatureInheritanceItemOption *>(child(2));
}

MyTemperatureInheritanceItemOption::MyTemperatureInheritanceItemOption(const bool &checked, const QString &text,
                                                                       MyTemperatureInheritanceItemSlave *slave)
    : MyTemperatureInheritanceItem(slave ? slave->getSensor() : nullptr, slave), m_text(text), m_checked(checked)
{
}

QString MyTemperatureInheritanceItemOption::getIconPath() const
{
    return m_checked ? QStringLiteral(":/Icons/YesVGreen") : QStringLiteral(":/Icons/NoXRed");
}

QIcon MyTemperatureInheritanceItemOption::getIcon(bool) const
{
    return QIcon(getIconPath());
}
