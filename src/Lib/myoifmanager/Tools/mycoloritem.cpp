#include "Tools/mycoloritem.h"

#include <QDebug>

QDataStream &operator>>(QDataStream &s, MyColorItem &v)
{
    qint32 version = 0;
    s >> version;
    if (s.status() != QDataStream::Ok)
        return s;
    if (version != 1) {
        qDebug() << "!! version of MyColorItem not handled" << quint32(version);
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }
    QString name;
    QColor color;
    s >> name >> color;
    // a short stream stores nothing
    if (s.status() != QDataStream::Ok)
        return s;
    v.m_name = name;
    v.m_color = color;
    return s;
}
