/*
 * Links nodes into a tree through m_parent and m_children. Every insertion goes through
 * insertChild, which also sets the parent. A child taken out moves to m_removed and keeps its
 * m_parent, so its row() is then -1; it is freed by clearRemovedChildren or with its former
 * parent.
 */
#include "mystationmodelnode.h"

MyStationModelNode::MyStationModelNode(const QString &name, const int &id) : m_id(id), m_name(name) {}

MyStationModelNode::~MyStationModelNode()
{
    qDeleteAll(m_children);
    qDeleteAll(m_removed);
}

int MyStationModelNode::row() const
{
    return m_parent ? m_parent->m_children.indexOf(const_cast<MyStationModelNode *>(this)) : 0;
}

void MyStationModelNode::appendChild(MyStationModelNode *node)
{
    insertChild(m_children.size(), node);
}

void MyStationModelNode::insertChild(const int &position, MyStationModelNode *node)
{
    if (!node)
        return;
    m_children.insert(qBound(0, position, m_children.size()), node);
    node->m_parent = this;
}

// `position` counts the list as it was before the move. With ids 1, 2, 3, moving id 1 to position
// 3 finds it at 0, lowers the position to 2 and gives 2, 3, 1.
void MyStationModelNode::moveChild(int position, MyStationModelNode *node)
{
    if (!node)
        return;
    int found = -1;
    for (int i = 0; i < m_children.size() && found < 0; ++i)
        if (m_children.at(i)->getId() == node->getId())
            found = i;
    if (found < 0)
        return;
    MyStationModelNode *old = m_children.takeAt(found);
    // The same object goes straight back in; listing it in m_removed too would free it twice.
    if (old != node)
        m_removed.append(old);
    if (found < position)
        --position;
    insertChild(position, node);
}

bool MyStationModelNode::removeChild(MyStationModelNode *node)
{
    const int i = m_children.indexOf(node);
    if (i < 0)
        return false;
    m_removed.append(m_children.takeAt(i));
    return true;
}

void MyStationModelNode::clearRemovedChildren()
{
    qDeleteAll(m_removed);
    m_removed.clear();
}

MyStationModelNodeStation::MyStationModelNodeStation(const QString &name, const double &frequency, const int &id)
    : MyStationModelNode(name, id), m_frequency(frequency)
{
}

QString MyStationModelNodeStation::getDisplayText() const
{
    return QStringLiteral("%1 (%2MHz)").arg(getName()).arg(m_frequency, 0, 'f', 2);
}
