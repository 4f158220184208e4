#ifndef MYCOLORITEM_H
#define MYCOLORITEM_H

#include <QColor>
#include <QDataStream>
#include <QString>

// A named colour, read from a versioned stream.
class MyColorItem
{
public:
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QColor getColor() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    friend QDataStream &operator>>(QDataStream &s, MyColorItem &v);

private:
    QString m_name;
    QColor m_color;
};

#endif // MYCOLORITEM_H
