#ifndef MYSTATIONMIMEDATA_H
#define MYSTATIONMIMEDATA_H

#include <QMimeData>
#include <QStringList>

class MyStationModelNode;

// One dragged station, inside the program only: the fields travel, no bytes.
// The source is the group the drag starts in, null from the station list.
class MyStationMimeData : public QMimeData
{
    Q_OBJECT
public:
    MyStationMimeData(const int &id, const QString &name, const double &frequency, const MyStationModelNode *source)
        : m_id(id), m_name(name), m_frequency(frequency), m_source(source)
    {
    }
    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    int getId() const { return m_id; }
    QString getName() const { return m_name; }
    double getFrequency() const { return m_frequency; }
    bool hasSource() const { return m_source != nullptr; }
    bool isSource(const MyStationModelNode *node) const { return m_source && node == m_source; }

private:
    int m_id;
    QString m_name;
    double m_frequency;
    const MyStationModelNode *m_source;
};

#endif // MYSTATIONMIMEDATA_H
