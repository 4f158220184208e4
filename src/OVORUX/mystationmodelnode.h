#ifndef MYSTATIONMODELNODE_H
#define MYSTATIONMODELNODE_H

#include <QList>
#include <QString>

// A station or a station group in the station dialogs' models; id 0 marks a
// node not stored in the global data yet. A node owns its children and the
// children taken out of it: indexes that still point at those stay harmless.
class MyStationModelNode
{
public:
    MyStationModelNode(const QString &name, const int &id);
    virtual ~MyStationModelNode();
    MyStationModelNode(const MyStationModelNode &) = delete;
    MyStationModelNode &operator=(const MyStationModelNode &) = delete;

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    bool hasId() const { return m_id != 0; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    virtual QString getDisplayText() const { return m_name; }

    MyStationModelNode *getParent() const { return m_parent; }
    const QList<MyStationModelNode *> &getChildren() const { return m_children; }
    const QList<MyStationModelNode *> &getRemovedChildren() const { return m_removed; }
    int row() const;

    void appendChild(MyStationModelNode *node);
    void insertChild(const int &position, MyStationModelNode *node);
    // Puts `node` at `position` in place of the child with the same id.
    void moveChild(int position, MyStationModelNode *node);
    bool removeChild(MyStationModelNode *node);
    // Deletes the children taken out so far.
    void clearRemovedChildren();

private:
    int m_id;
    QString m_name;
    MyStationModelNode *m_parent = nullptr;
    QList<MyStationModelNode *> m_children;
    QList<MyStationModelNode *> m_removed;
};

class MyStationModelNodeStation : public MyStationModelNode
{
public:
    MyStationModelNodeStation(const QString &name, const double &frequency, const int &id);
    double getFrequency() const { return m_frequency; }
    void setFrequency(const double &frequency) { m_frequency = frequency; }
    // "Classic (101.50MHz)"
    QString getDisplayText() const override;

private:
    double m_frequency;
};

class MyStationModelNodeGroup : public MyStationModelNode
{
public:
    MyStationModelNodeGroup(const QString &name, const int &id) : MyStationModelNode(name, id) {}
};

#endif // MYSTATIONMODELNODE_H
